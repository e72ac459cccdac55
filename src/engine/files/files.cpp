#include "engine/files/files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FileReading readRegularFile(const std::string& path, std::size_t maxBytes, bool followLink)
{
    FileReading reading;
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        reading.fault = FileFault::CannotOpen;
        return reading;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reading.fault = FileFault::NotRegular;
        return reading;
    }
    // A regular file never blocks; the bound holds even when it grows while being read.
    const std::size_t wanted = maxBytes + 1;
    reading.bytes.reserve(std::min<std::size_t>(wanted, std::size_t(std::max<off_t>(st.st_size, 0)) + 1));
    char chunk[65536];
    while (reading.bytes.size() < wanted) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, wanted - reading.bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return {FileFault::CannotOpen, {}, false};
        }
        if (n == 0)
            break;
        reading.bytes.append(chunk, std::size_t(n));
    }
    ::close(fd);
    reading.truncated = reading.bytes.size() > maxBytes;
    if (reading.truncated)
        reading.bytes.resize(maxBytes);
    return reading;
}

} // namespace engine
