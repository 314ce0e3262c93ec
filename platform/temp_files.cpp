// Temporary folder and unique temporary files.
#include "platform/temp_files.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velko {

// Finds the temporary folder and makes uniquely named files and folders from a template whose X's
// the system fills in. The environment is read again on each call, so a changed TMPDIR takes
// effect at once.
std::string temp_folder() {
    for (const char *var : {"TMPDIR", "TMP"}) {
        const char *v = std::getenv(var);
        struct stat st;
        if (v && *v && stat(v, &st) == 0 && S_ISDIR(st.st_mode)) {
            std::string f(v);
            while (f.size() > 1 && f.back() == '/') f.pop_back();
            return f;
        }
    }
    return "/tmp";
}

int make_temp_file(const std::string &prefix, std::string *path) {
    std::string templ = temp_folder() + "/" + prefix + "XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated copy,
    // from which the path is then read.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd >= 0 && path) *path = buf.data();
    return fd;
}

std::string make_private_folder(const std::string &parent, const std::string &prefix) {
    std::string templ = parent + "/" + prefix + "XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

}  // namespace velko
