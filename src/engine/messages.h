#pragma once
// A message the engine asks a window to show: the text exactly as the user reads it and its icon.
// The engine never shows anything itself; the window (or the command-line tool) does.
#include <string>
#include <vector>

namespace engine {

enum class Icon { None, Warning, Information };

struct Message {
    std::string text; // may hold "\n" line feeds
    Icon icon = Icon::None;
    bool operator==(const Message&) const = default;
};

using Messages = std::vector<Message>;

} // namespace engine
