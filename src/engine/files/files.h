#pragma once
// Reading a file someone else may have named or made: only a regular file is read, and never
// beyond a bound. It is opened without blocking, as a pipe or a device could hold the reader or
// never end, and judged by the open descriptor, so nothing put in the name's place after a look at
// it is read. Both programs read rifle files, the window program its help file, this way.
#include <cstddef>
#include <string>

namespace engine {

enum class FileFault {
    None,
    CannotOpen, // missing, no permission, or a symbolic link where none is followed
    NotRegular, // a folder, a device, a pipe, a socket
};

struct FileReading {
    FileFault fault = FileFault::None;
    std::string bytes;      // at most the bound
    bool truncated = false; // the file holds more than the bound
};

// The first `maxBytes` bytes of the regular file at `path` (in the file system's encoding). A
// symbolic link at `path` is followed when `followLink`, else refused as CannotOpen.
FileReading readRegularFile(const std::string& path, std::size_t maxBytes, bool followLink = true);

// The reason a message gives for a file that is not a regular one.
inline constexpr const char* NotRegularReason = "it is not a file but a device, a pipe or the like";

} // namespace engine
