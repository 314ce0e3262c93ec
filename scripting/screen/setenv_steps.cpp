// Writing a setting by name and value, in the two steps of the statement.
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/text/string_services.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/settings.h"
#include "scripting/screen/screen_methods.h"

namespace {

// The language's text size: 131 characters and the zero byte.
constexpr size_t kText = 132;
// The stored "NAME=value" holds at most 255 characters.
constexpr size_t kSettingMax = 255;

std::string g_pending_name;

// The caret references expanded; a cut result is reported by the expansion.
std::string expanded(const char *text) {
    char source[kText];
    std::snprintf(source, sizeof source, "%s", text);
    char out[kText] = "";
    text_expand_or_report(out, source);
    return out;
}

}  // namespace

void setenv_take_name(const char *name) {
    const std::string e = expanded(name);
    char out[kText];
    text_remove_tabs_newlines(out, e.c_str());
    g_pending_name = out;
}

void setenv_take_value(const char *value) {
    const std::string e = expanded(value);
    char stripped[kText];
    text_strip(stripped, e.c_str());
    std::string v = stripped;
    if (!v.empty() && v[0] == '-') {
        char path[kFullPathBuffer];
        if (const char *p = envchar_expand_path(v.c_str() + 1, path)) v = p;
    }
    char unquoted[kFullPathBuffer];
    std::snprintf(unquoted, sizeof unquoted, "%s", v.c_str());
    text_unquote(unquoted, unquoted);
    char name[kText];
    string_upper(name, g_pending_name.c_str());
    std::string setting = std::string(name) + "=" + unquoted;
    if (setting.size() > kSettingMax) setting.resize(kSettingMax);
    vel_putenv(setting.c_str());
}
