// Resolved paths through the system's own name of an open file.
#include "platform/real_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace velko {

bool real_path(const std::string &path, std::string *real) {
    if (path.empty()) return false;
    // The file opened for its name only (no read access needed, as
    // realpath needs none): the system then names it by its resolved path.
    const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) return false;
    char link[32], buffer[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, buffer, sizeof buffer);
    ::close(fd);
    // Without /proc (or with a name too long for it) the slow way.
    if (n > 0 && size_t(n) < sizeof buffer && buffer[0] == '/') {
        real->assign(buffer, size_t(n));
        return true;
    }
    if (!::realpath(path.c_str(), buffer)) return false;
    *real = buffer;
    return true;
}

}  // namespace velko
