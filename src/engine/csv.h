#pragma once
// CSV as RFC 4180 writes it, for every table Korvane hands to other programs.
#include <string>
#include <string_view>

namespace engine {

// One field, quoted (its quotes doubled) only when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);

} // namespace engine
