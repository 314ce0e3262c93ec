// The folders a "$" text line may include files from
// (graphics/text/text_include.h).
#include "graphics/text/text_include.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include <unistd.h>

#include "graphics/text/stroke_font.h"
#include "kernel/file_layer/file_names.h"

namespace {

// Decides whether a "$" line may read the file it names. The name becomes a real path with links
// and ".." resolved, which is then compared by prefix with the folders on the list.
std::string canonical(const std::string &path) {
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

std::string folder_of(const std::string &file) {
    const size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool inside(const std::string &file, const std::string &folder) {
    // An empty folder, as canonical gives on failure, must match nothing; with "/" appended it
    // would match every absolute path. The slash also keeps /a/fonts from matching /a/fonts2/x.
    if (folder.empty()) return false;
    const std::string f = folder.back() == '/' ? folder : folder + "/";
    return file.compare(0, f.size(), f) == 0;
}

}  // namespace

bool resolve_text_include(const char *line, int length, std::string *path, std::string *why) {
    path->clear();
    why->clear();
    std::string name(line + 1, size_t(length - 1));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const std::string real = canonical(velko::layer_host_path(name));
    // Both strings are still empty here, which tells the callers that the file does not exist, as
    // opposed to being refused.
    if (real.empty()) return false;
    std::vector<std::string> allowed;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd)) allowed.push_back(canonical(cwd));
    allowed.push_back(canonical(default_font_folder()));
    allowed.push_back(folder_of(font_table().names[1]));
    for (const std::string &folder : allowed)
        if (inside(real, folder)) {
            *path = real;
            return true;
        }
    *why = "text file " + name + " lies outside the working and font folders: not drawn";
    return false;
}
