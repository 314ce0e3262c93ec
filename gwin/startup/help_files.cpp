// The help call without a help viewer.
#include "gwin/startup/help_files.h"

#include <algorithm>
#include <cctype>

#include "kernel/files/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

namespace {

constexpr size_t kHelpDirectoryMax = 95;

bool ends_with_no_case(const std::string &s, const char *tail) {
    const std::string t = tail;
    if (s.size() < t.size()) return false;
    return std::equal(t.begin(), t.end(), s.end() - std::ptrdiff_t(t.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

HelpRequest help_request(const std::string &directory, const std::string &topic, const std::string &file) {
    std::string name = file;
    if (name.empty()) {
        const std::string d = directory.substr(0, kHelpDirectoryMax);
        name = ends_with_no_case(d, "hlp") || ends_with_no_case(d, "chm") ? d : d + "velko.hlp";
    }
    char expanded[kFullPathBuffer];
    const char *path = envchar_expand_path(name.c_str(), expanded);
    HelpRequest r;
    r.file = path ? path : name;
    r.html = ends_with_no_case(r.file, ".chm");
    r.topic = topic;
    return r;
}

extern "C" {

int GUI_show_help(const char *directory, int directory_length, const char *topic, const char *file) {
    const std::string d = directory && directory_length > 0 ? std::string(directory, size_t(directory_length)) : "";
    const HelpRequest r = help_request(d, topic ? topic : "", file ? file : "");
    if (r.topic.empty())
        vel_printf("(E) There is no help viewer on this platform: the help file %s cannot be shown.\n", r.file.c_str());
    else
        vel_printf("(E) There is no help viewer on this platform: the help file %s (topic %s) cannot be shown.\n",
                   r.file.c_str(), r.topic.c_str());
    return 1;
}

int gwin_help_show(const char *topic, const char *file) {
    char directory[kSettingValueMax + 1] = "";
    int length = 0;
    config_get_value("locations", "VelkoHelp", 0, directory, &length, 0);
    return GUI_show_help(directory, length, topic, file);
}

}  // extern "C"
