// ConfigStore and EnvStore: the settings source and the in-memory store of
// option values.
#include "kernel/state/settings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/file_layer/file_replace.h"
#include "kernel/messages/output.h"
#include "platform/ini_file.h"
#include "platform/user_folders.h"

namespace {

constexpr int kBuckets = 101;
const char *const kUserSection = "user variables";

struct EnvEntry {
    std::string name;     // upper case, no blanks
    std::string value;
    std::string section;  // where the value came from; empty when set while running
};

struct ConfigStore {
    int mode = 0;  // 0 none, 1 ini file, 2 registry key
    std::string path;
    std::string source_name;
    velko::IniDocument doc;
    bool dirty = false;
};

struct SettingsState {
    ConfigStore config;
    std::vector<EnvEntry> buckets[kBuckets];
};

SettingsState &st() {
    static SettingsState s;
    return s;
}

std::string normalise_name(const std::string &name) {
    std::string n;
    for (char c : name)
        if (c != ' ' && c != '\t') n += char(std::toupper((unsigned char)c));
    return n;
}

int bucket_of(const std::string &name) {
    unsigned h = 0;
    for (unsigned char c : name) h = h * 31 + c;
    return int(h % kBuckets);
}

EnvEntry *find_entry(const std::string &name) {
    for (EnvEntry &e : st().buckets[bucket_of(name)])
        if (e.name == name) return &e;
    return nullptr;
}

void put_entry(const std::string &name, const std::string &value, const std::string &section, bool replace) {
    if (EnvEntry *e = find_entry(name)) {
        if (replace) e->value = value;
        return;
    }
    st().buckets[bucket_of(name)].push_back(EnvEntry{name, value, section});
}

// A value set while running: an existing key keeps the section it came
// from, a new one belongs to none (it is written into "user variables").
void set_value(const std::string &name, const std::string &value) {
    if (EnvEntry *e = find_entry(name))
        e->value = value;
    else
        put_entry(name, value, std::string(), true);
    st().config.dirty = true;
}

void clear_store() {
    for (auto &b : st().buckets) b.clear();
}

// Loads every key of the source into the store; the first section that holds
// a key gives its value.
void load_source(const std::string &path, int mode, const std::string &source_name) {
    ConfigStore &c = st().config;
    c.mode = mode;
    c.path = path;
    c.source_name = source_name;
    c.doc.load(path);
    c.dirty = false;
    clear_store();
    for (const velko::IniSection &s : c.doc.sections())
        for (const velko::IniLine &l : s.lines)
            if (!l.key.empty()) put_entry(normalise_name(l.key), l.value, s.name, false);
}

// Before any choice the default source is velko.ini in the settings folder.
void ensure_source() {
    if (st().config.mode == 0) {
        std::string p = velko::settings_folder() + "/velko.ini";
        load_source(p, 1, p);
    }
}

std::string cut(const std::string &v) { return v.size() > size_t(kSettingValueMax) ? v.substr(0, kSettingValueMax) : v; }

char *heap_copy(const std::string &v) {
    char *p = static_cast<char *>(std::malloc(v.size() + 1));
    if (!p) return nullptr;
    std::memcpy(p, v.data(), v.size());
    p[v.size()] = 0;
    return p;
}

// Splits "NAME=value": false when there is no name before "=".
bool split_assignment(const char *text, std::string *name, std::string *value) {
    if (!text) return false;
    const char *eq = std::strchr(text, '=');
    std::string n = normalise_name(eq ? std::string(text, size_t(eq - text)) : std::string(text));
    if (n.empty()) return false;
    const char *v = eq ? eq + 1 : "";
    while (*v == ' ') ++v;  // blanks after "=" are skipped
    *name = n;
    *value = v;
    return true;
}

// Writes the settings file whole (kernel/file_layer/file_replace.h), creating its
// folder when needed; a failure is said in an "(E) " line (the old file
// stays as it was), since it comes at the program's end, where nothing else
// would tell the user that the settings were not kept.
bool save_text(const std::string &path, const std::string &text, bool report) {
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) velko::make_folders(path.substr(0, slash));
    const int status = velko::replace_file_contents(path, text);
    if (status != 0 && report) vel_printf("(E) The settings could not be written to %s (file error %d)\n", path.c_str(), status);
    return status == 0;
}

bool save_document(const ConfigStore &c, bool report = true) { return save_text(c.path, c.doc.to_text(), report); }

// Puts every value of the store into the document: each key into the
// section that holds it, keys set while running into "user variables".
void store_into_document(ConfigStore &c) {
    for (const auto &bucket : st().buckets)
        for (const EnvEntry &e : bucket) {
            const std::string &section = e.section.empty() ? std::string(kUserSection) : e.section;
            // Keep the spelling the file already uses for the key.
            std::string key = e.name;
            if (const velko::IniSection *s = c.doc.find_section(section))
                for (const velko::IniLine &l : s->lines)
                    if (!l.key.empty() && velko::names_equal_nocase(l.key, e.name)) key = l.key;
            c.doc.set(section, key, e.value);
        }
}

}  // namespace

extern "C" {

void config_use_ini_file(const char *name) {
    if (!name || !*name) return;
    std::string n(name);
    std::string path = n.find('/') == std::string::npos && n.find('\\') == std::string::npos
                           ? velko::settings_folder() + "/" + n
                           : n;
    load_source(path, 1, path);
}

void config_use_registry_key(const char *key) {
    if (!key || !*key) return;
    load_source(velko::registry_key_file(key), 2, key);
}

int config_source_mode(void) { return st().config.mode; }
const char *settings_source_name(void) { return st().config.source_name.c_str(); }

int config_get_value(const char *section, const char *key, int /*selector*/, char *text, int *length, int mode) {
    ensure_source();
    const std::string *v = st().config.doc.get(section ? section : "", key ? key : "");
    std::string value = v ? *v : std::string();
    if (v && mode == 2 && !value.empty() && value.back() != '/' && value.back() != '\\') value += '/';
    value = cut(value);
    if (text) {
        std::memcpy(text, value.data(), value.size());
        text[value.size()] = 0;
    }
    int len = v ? int(value.size()) : 0;
    if (length) *length = len;
    return len;
}

namespace {

bool debug_lookups = false;

// The lookup's debug line; lookups made while printing it print none.
char *debug_result(const char *name, char *value) {
    static bool printing = false;
    if (!debug_lookups || printing) return value;
    printing = true;
    const std::string n = normalise_name(name);
    if (!value) vel_printf(" getenv %s is not set\n", name);
    else if (n == "SQL_CONNECT") vel_printf(" getenv %s is set\n", name);
    else vel_printf(" getenv %s = %s\n", name, value);
    printing = false;
    return value;
}

}  // namespace

void settings_set_debug(int on) { debug_lookups = on != 0; }

char *vel_getenv(const char *name) {
    if (!name || !*name) return nullptr;
    ensure_source();
    std::string n = normalise_name(name);
    if (const EnvEntry *e = find_entry(n)) return debug_result(name, heap_copy(cut(e->value)));
    const char *env = std::getenv(name);
    if (!env) env = std::getenv(n.c_str());
    return debug_result(name, env ? heap_copy(cut(env)) : nullptr);
}

int vel_putenv(const char *text) {
    std::string name, value;
    if (!split_assignment(text, &name, &value)) return -1;
    ensure_source();
    set_value(name, value);
    return 0;
}

int vel_setsysenv(const char *text) {
    std::string name, value;
    if (!text) return -1;
    const char *eq = std::strchr(text, '=');
    name = eq ? std::string(text, size_t(eq - text)) : std::string(text);
    if (name.empty()) return -1;
    value = eq ? eq + 1 : "";
    return setenv(name.c_str(), value.c_str(), 1) == 0 ? 0 : -1;
}

char *process_getenv(const char *name) {
    const char *v = name ? std::getenv(name) : nullptr;
    return v ? heap_copy(v) : nullptr;
}

int names_equal_normalised(const char *name, const char *text) {
    char *v = vel_getenv(name);
    if (!v) return 0;
    int eq = normalise_name(v) == normalise_name(text ? text : "");
    std::free(v);
    return eq;
}

void envstore_set(const char *name, const int *name_length, const char *value, const int *value_length, int *status) {
    std::string n = normalise_name(std::string(name, size_t(*name_length)));
    if (n.empty()) {
        if (status) *status = 1;
        return;
    }
    ensure_source();
    set_value(n, std::string(value, size_t(*value_length)));
    if (status) *status = 0;
}

void envstore_get(const char *name, const int *name_length, char *value, int *value_length, int *status) {
    ensure_source();
    const EnvEntry *e = find_entry(normalise_name(std::string(name, size_t(*name_length))));
    if (!e) {
        if (status) *status = 1;
        return;
    }
    std::string v = cut(e->value);
    std::memcpy(value, v.data(), v.size());
    value[v.size()] = 0;
    if (value_length) *value_length = int(v.size());
    if (status) *status = 0;
}

void settings_write_back(void) {
    ConfigStore &c = st().config;
    if (c.mode == 0 || !c.dirty) return;
    store_into_document(c);
    if (save_document(c)) c.dirty = false;
}

void settings_write_back_for_end(void) {
    ConfigStore &c = st().config;
    if (c.mode == 0 || !c.dirty) return;
    store_into_document(c);
    // The document keeps the user variables until they are cleared: what is
    // read from it meanwhile is what the plain write-back leaves.
    velko::IniDocument final_doc = c.doc;
    final_doc.clear_section(kUserSection);
    if (save_text(c.path, final_doc.to_text(), true)) c.dirty = false;
}

void settings_clear_user_variables(void) {
    ConfigStore &c = st().config;
    for (auto &bucket : st().buckets)
        for (size_t i = 0; i < bucket.size();)
            if (bucket[i].section.empty() || velko::names_equal_nocase(bucket[i].section, kUserSection))
                bucket.erase(bucket.begin() + long(i));
            else
                ++i;
    // Its failure was said by the write-back just before. After
    // settings_write_back_for_end the file holds these bytes already, and
    // the replacement leaves a file alone that holds exactly what it would
    // write; a file changed in between is written over as before.
    if (c.mode != 0 && c.doc.clear_section(kUserSection)) save_document(c, false);
}

void settings_reset(void) {
    debug_lookups = false;
    st().config = ConfigStore();
    clear_store();
}

}  // extern "C"

int setting_int_or(const char *name, int fallback) {
    char *v = vel_getenv(name);
    const int value = v ? std::atoi(v) : fallback;
    std::free(v);
    return value;
}

std::string setting_text_or(const char *name, const std::string &fallback, size_t longest) {
    char *v = vel_getenv(name);
    const std::string value = v ? std::string(v).substr(0, longest) : fallback;
    std::free(v);
    return value;
}
