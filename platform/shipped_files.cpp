// The folders of the files shipped with the program, found from its own folder.
#include "platform/shipped_files.h"

#include <cstdlib>
#include <unistd.h>

#include "platform/real_paths.h"
#include "platform/user_folders.h"

namespace velko {

namespace {

std::string beside_program(const char *relative) {
    const std::string program = program_folder();
    if (program.empty()) return std::string();
    // The parent of bin/ by name, so that the paths shown to a user read
    // <prefix>/share/velko rather than <prefix>/bin/../share/velko.
    const size_t slash = program.rfind('/');
    const std::string prefix = slash == std::string::npos ? program + "/.." : program.substr(0, slash);
    return (prefix.empty() ? std::string() : prefix) + relative;
}

}  // namespace

std::string shipped_folder() { return beside_program("/share/velko"); }

std::string shipped_file(const std::string &relative) {
    const std::string folder = shipped_folder();
    if (folder.empty() || relative.empty()) return std::string();
    const std::string path = folder + "/" + relative;
    // The file's own path: in the build tree share/velko's folders are
    // links into the sources, and a name shown or compared is the file's.
    std::string real;
    if (real_path(path, &real)) return real;
    return access(path.c_str(), F_OK) == 0 ? path : std::string();
}

std::string user_or_shipped_file(const std::string &relative) {
    if (relative.empty()) return std::string();
    const std::string own = settings_folder() + "/" + relative;
    if (access(own.c_str(), F_OK) == 0) return own;
    return shipped_file(relative);
}

}  // namespace velko
