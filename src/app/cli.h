#pragma once
// korvane-cli: trajectory tables and ballistic coefficients for scripts and range cards, computed
// by the same engine calls as the windows. The executable's main() only hands its arguments here.
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

enum ExitCode { Computed = 0, Refused = 1, UsageError = 2 };

// args: the command line without the program name. The table or coefficient goes to `out`,
// messages and usage errors to `err`. Returns an ExitCode.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage text printed with a usage error and for --help.
std::string usage();

} // namespace cli
