// Per-user folders of the program.
#include "platform/user_folders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velko {

std::string settings_folder() {
    const char *home = std::getenv("VELKO_HOME");
    if (home && *home) {
        std::string h(home);
        while (h.size() > 1 && h.back() == '/') h.pop_back();
        return h;
    }
    const char *user_home = std::getenv("HOME");
    if (!user_home || !*user_home) {
        struct passwd *pw = getpwuid(getuid());
        user_home = pw ? pw->pw_dir : "/tmp";
    }
    return std::string(user_home) + "/.config/velko";
}

std::string registry_key_file(const std::string &key) {
    std::string safe;
    for (char c : key) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                  c == '.';
        safe += ok ? c : '_';
    }
    if (safe.empty() || safe[0] == '.') safe = "_" + safe;
    return settings_folder() + "/registry/" + safe + ".ini";
}

bool make_folders(const std::string &path) {
    if (path.empty()) return false;
    std::string part;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!part.empty() && part != "/") {
                if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
            }
        }
        if (i < path.size()) part += path[i];
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string program_folder() {
    // The program's file stays where it was started from for the whole run:
    // asked once (the start asks for every shipped file it reads).
    static const std::string folder = [] {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) return std::string();
        buf[n] = 0;
        std::string p(buf);
        size_t slash = p.rfind('/');
        return slash == std::string::npos ? std::string() : p.substr(0, slash);
    }();
    return folder;
}

}  // namespace velko
