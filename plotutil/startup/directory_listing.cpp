// Folder listings through the file layer's name rules.
#include "plotutil/startup/directory_listing.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/text/wildcards.h"
#include "plotutil/startup/console_messages.h"

namespace {

constexpr int kColumn = 20;
constexpr int kNamesPerLine = 3;

std::string upper(std::string s) {
    for (char &c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void dir_list(const char *pattern, int length, int names_only, int count_only, int *count, int *status) {
    *count = 0;
    *status = 0;
    const std::string text(pattern ? pattern : "", size_t(length > 0 ? length : 0));
    const size_t slash = text.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : text.substr(0, slash + 1);
    std::string name_pattern = upper(slash == std::string::npos ? text : text.substr(slash + 1));
    if (name_pattern.empty()) name_pattern = "*";  // a folder alone lists all of it
    const std::string host = folder == "." ? folder : velko::layer_host_path(folder);
    DIR *dir = opendir(host.empty() ? "/nonexistent-folder" : host.c_str());
    if (!dir) {
        *status = file_status_from_errno(errno);
        if (*status == 0) *status = kFileNotFound;
        return;
    }
    std::vector<std::string> names;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue;
        const std::string key = upper(name);
        const int n = int(key.size());
        if (wildcard_match(key.c_str(), n, name_pattern.c_str())) names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        const std::string ua = upper(a), ub = upper(b);
        return ua != ub ? ua < ub : a < b;
    });
    *count = int(names.size());
    if (count_only) return;
    if (names_only) {
        for (const std::string &name : names) msg_line(name.c_str(), int(name.size()));
        return;
    }
    msg_line("", 0);  // an empty line
    plot_message(8, 30);
    msg_cont(" ", 1);
    msg_cont(text.c_str(), int(text.size()));
    for (size_t i = 0; i < names.size(); i += kNamesPerLine) {
        std::string row;
        for (size_t k = i; k < names.size() && k < i + kNamesPerLine; ++k) {
            std::string cell = names[k];
            if (k + 1 < i + kNamesPerLine && k + 1 < names.size()) cell.resize(std::max(cell.size() + 1, size_t(kColumn)), ' ');
            row += cell;
        }
        msg_line(row.c_str(), int(row.size()));
    }
    msg_line("", 0);  // an empty line
    plot_message(8, 34);
    msg_int(*count);
}
