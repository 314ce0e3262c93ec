// Parsing of the program's command line.
#include "shell/command_line.h"

#include <cstring>
#include <strings.h>

#include "kernel/state/settings.h"
#include "kernel/state/startup.h"

const char *const kDefaultRegistryKey = "Velko";

// Owns the strings whose pointers command_line_value hands out; they become invalid when
// set_command_line_values replaces the list.
static std::vector<std::pair<std::string, std::string>> g_values;

CommandLineOptions parse_command_line(int argc, const char *const *argv) {
    CommandLineOptions o;
    // The window mode follows three flags: a later option overrides an
    // earlier one, except that -tmdi's flag survives a later -mdi.
    int single = 1, tabbed = 0, tabbed_mdi = 0;
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (!a || a[0] != '-') {
            o.ignored.push_back(a ? a : "");
            continue;
        }
        const char *word = a + 1;
        const char *eq = std::strchr(word, '=');
        std::string name = eq ? std::string(word, size_t(eq - word)) : std::string(word);
        std::string value = eq ? std::string(eq + 1) : std::string();
        // The plain flags match only without an equals sign, so "-mdi=1" is kept as a free pair
        // instead.
        if (!eq && strcasecmp(word, "mdi") == 0) {
            single = tabbed = 0;
        } else if (!eq && strcasecmp(word, "tdi") == 0) {
            single = tabbed = 1;
        } else if (!eq && strcasecmp(word, "tmdi") == 0) {
            single = tabbed = 0;
            tabbed_mdi = 1;
        } else if (!eq && strcasecmp(word, "alpha") == 0) {
            o.alpha = true;
        } else if (strcasecmp(name.c_str(), "reg") == 0) {
            // Both "-reg" and "-reg=" end up with the default key, as an empty value counts as
            // none.
            o.use_registry = true;
            o.registry_key = value.empty() ? kDefaultRegistryKey : value;
        } else if (eq && strcasecmp(name.c_str(), "ini") == 0) {
            o.ini_file = value;
        } else if (eq && strcasecmp(name.c_str(), "cmd") == 0) {
            o.startup_file = value;
        } else if (eq && !name.empty()) {
            o.values.emplace_back(name, value);
        } else {
            // An "-ini" or "-cmd" without an equals sign lands here, as does "-=x" with its empty
            // name.
            o.ignored.push_back(a);
        }
    }
    // "-tmdi -mdi" leaves single 0 and tabbed_mdi 1, which gives 3; "-tmdi -tdi" sets single and
    // tabbed to 1 and gives 2.
    o.window_mode = single ? (tabbed ? 2 : 0) : (tabbed_mdi ? 3 : 1);
    return o;
}

// The registry wins when both -reg and -ini were given; the ini file is then not used.
void apply_settings_source(const CommandLineOptions &o) {
    if (o.use_registry)
        config_use_registry_key(o.registry_key.c_str());
    else if (!o.ini_file.empty())
        config_use_ini_file(o.ini_file.c_str());
    if (o.alpha) set_alpha_mode(1);
}

void set_command_line_values(const CommandLineOptions &o) { g_values = o.values; }

const char *command_line_value(const char *name) {
    // The first match wins, so of "-a=1 -A=2" the value is "1".
    for (const auto &v : g_values)
        if (name && strcasecmp(v.first.c_str(), name) == 0) return v.second.c_str();
    return nullptr;
}
