// The file layer's locations, search paths and working folder.
#include "kernel/file_layer/file_locations.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"

namespace velko {

namespace {

FileLocations g_locations;

// Longest folder path of the settings that the layer takes.
constexpr int kFolderMax = 132;
static_assert(kFolderMax >= kSettingValueMax, "a settings value fits a folder path");

// A folder value of the settings ("" when unset), ending with "/".
std::string config_folder(const char *section, const char *key) {
    char text[kFolderMax + 2] = {};
    int length = 0;
    config_get_value(section, key, 0, text, &length, 2);
    if (length <= 0) return std::string();
    mf_normalize_path(text, &length);
    return std::string(text, size_t(length));
}

std::string current_folder() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::string with_slash(const std::string &f) {
    if (f.empty() || f.back() == '/') return f;
    return f + "/";
}

std::string without_slash(const std::string &f) {
    std::string s = f;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

void add_search_path(int kind, const std::string &folder) {
    if (folder.empty()) return;
    std::string f = without_slash(folder);
    for (const auto &p : g_locations.search_paths)
        if (p.second == f) return;
    g_locations.search_paths.emplace_back(kind, f);
}

// Reads everything that comes from the settings.
void read_settings() {
    FileLocations &l = g_locations;
    l.std_folder = config_folder("locations", "STD");
    l.at_folder = config_folder("locations", "@");
    for (int i = 0; i < 4; ++i) {
        std::string key = "Library" + std::to_string(i + 1);
        l.library[i] = config_folder("libraries", key.c_str());
    }
    l.search_paths.clear();
    add_search_path(3, l.std_folder);
    add_search_path(4, l.at_folder);
    for (int i = 0; i < 4; ++i) add_search_path(5 + i, l.library[i]);
    char *env = vel_getenv("ENVCHAR");
    l.envchar = env && env[0] && env[0] != ' ' ? env[0] : 0;
    std::free(env);
}

void start(bool keep_case) {
    FileLocations &l = g_locations;
    l.initialised = true;
    l.keep_case = keep_case;
    l.start_folder = current_folder();
    mode_t m = umask(0);
    umask(m);
    l.umask_bits = int(m & 0777);
    read_settings();
}

// A counted name of the caller as text (cut at a comma, trailing blanks off).
std::string counted_name(const char *name, const int *length) {
    if (!name || !length || *length <= 0) return std::string();
    std::string s(name, size_t(*length));
    size_t comma = s.find(',');
    if (comma != std::string::npos) s.resize(comma);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

}  // namespace

FileLocations &file_locations() {
    if (!g_locations.initialised) start(false);
    return g_locations;
}

PathRules kernel_path_rules() {
    FileLocations &l = file_locations();
    PathRules r;
    r.drive_folder = [](char drive) {
        std::string key(1, drive);
        std::string f = config_folder("locations", (key + ":").c_str());
        return f.empty() ? config_folder("locations", key.c_str()) : f;
    };
    r.location_folder = [](const std::string &word) {
        const FileLocations &loc = g_locations;
        return word == "@" ? loc.at_folder : loc.std_folder;
    };
    r.envchar = l.envchar;
    r.setting_value = [](const std::string &name, std::string *value) {
        char *v = vel_getenv(name.c_str());
        if (!v) return false;
        *value = v;
        std::free(v);
        return true;
    };
    return r;
}

}  // namespace velko

using velko::file_locations;
using velko::FileLocations;

extern "C" {

void mf_init_locations(int *status) {
    if (!velko::g_locations.initialised) velko::start(status && *status == 12345);
    if (status) *status = 0;
}

void file_locations_init(void) {
    file_locations();
    velko::read_settings();
}

void mf_normalize_path(char *path, int *length) {
    const int asked = *length < 0 ? 0 : (*length > velko::kFolderMax ? velko::kFolderMax : *length);
    std::string p(path, strnlen(path, size_t(asked)));
    const char *space = " \t\r\n";
    const size_t first = p.find_first_not_of(space);
    p = first == std::string::npos ? std::string() : p.substr(first, p.find_last_not_of(space) - first + 1);
    for (char &c : p)
        if (c == '\\') c = '/';
    if (!p.empty() && p.back() != '/') p += '/';
    std::memcpy(path, p.c_str(), p.size() + 1);
    *length = int(p.size());
}

void mf_enter_default_library(void) {
    char folder[velko::kFolderMax + 2] = {};
    int length = 0;
    config_get_value("libraries", "defaultlibrary", 0, folder, &length, 2);
    if (length <= 0) return;
    mf_normalize_path(folder, &length);
    if (length <= 0) return;
    int status = 0;
    mf_chdir(folder, length, &status);
    report_error_code(folder, length, status, 3);
}

void mf_chdir(const char *name, int length, int *status) {
    FileLocations &l = file_locations();
    std::string folder = velko::counted_name(name, &length);
    std::string path = folder.empty() ? l.start_folder : velko::layer_host_path(folder);
    int st = path.empty() ? kFileNoAccess : (chdir(path.c_str()) == 0 ? kFileDone : file_status_from_errno(errno));
    if (status) *status = st;
}

void mf_refresh_workdir(void) {
    FileLocations &l = file_locations();
    if (!l.start_folder.empty() && chdir(l.start_folder.c_str()) != 0) {
        // The start folder is gone: the working folder stays where it is.
    }
}

void mf_add_search_path(const int *kind, const char *folder, const int *length) {
    std::string text = velko::counted_name(folder, length);
    size_t b = 0;
    while (b < text.size() && (text[b] == ' ' || text[b] == '\t')) ++b;
    text = text.substr(b);
    if (text.empty()) return;
    file_locations();
    velko::add_search_path(kind ? *kind : 0, velko::absolute_path(velko::layer_host_path(text)));
}

void mf_inquire_location(const int *index, char *buffer, int *length, int *status) {
    FileLocations &l = file_locations();
    std::string text;
    int i = index ? *index : 0;
    if (i == 1)
        text = velko::with_slash(l.start_folder);
    else if (i == 2)
        text = velko::with_slash(velko::current_folder());
    else if (i == 3)
        text = l.std_folder;
    else if (i == 4)
        text = l.at_folder;
    else if (i >= 5 && i <= 8)
        text = l.library[i - 5];
    else if (i == 9) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03o", 0666 & ~l.umask_bits);
        text = digits;
    }
    if (text.size() > 255) text.clear();  // does not fit the caller's buffer
    if (buffer) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = 0;
    }
    if (length) *length = int(text.size());
    if (status) *status = text.empty() ? 1 : 0;
}

void mf_make_directory(const char *name, const int *length, int *error) {
    std::string text = velko::counted_name(name, length);
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    int st = kFileNoAccess;
    if (!text.empty()) {
        std::string path = velko::without_slash(velko::layer_host_path(text));
        st = mkdir(path.c_str(), 0777) == 0 ? kFileDone : file_status_from_errno(errno);
    }
    if (error) *error = st;
}

}  // extern "C"
