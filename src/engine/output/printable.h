#pragma once
// Text from a file or the command line made safe for a terminal: written out as it stands, a name
// could set the terminal's title, clear the screen or start a line that looks like a message of
// the program's own. Both programs write every message through printableText.
#include <string>
#include <string_view>

namespace engine {

enum class LineFeeds { Escape, Keep };

// `text` (UTF-8, or any bytes) with every character that drives a terminal written as an escape:
// the C0 controls (U+0000 to U+001F) and DEL as "\u001b", the C1 controls (U+0080 to U+009F) as
// "\u009b", the embedding, override and isolate marks of bidirectional text (U+202A to U+202E,
// U+2066 to U+2069), which reorder what follows them on screen, likewise, and a byte that is not
// part of UTF-8 as "\xff". Everything else, backslashes too, stays as it is, so the result is
// valid UTF-8 and printableText of it changes nothing. A name is escaped whole
// (LineFeeds::Escape); a message keeps its own line feeds (LineFeeds::Keep), and the names in it
// were escaped when they were put in.
std::string printableText(std::string_view text, LineFeeds lineFeeds = LineFeeds::Escape);

} // namespace engine
