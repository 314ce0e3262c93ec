// File-name building of the kernel on the one resolver.
#include "kernel/file_layer/file_names.h"

#include <cctype>
#include <cstring>

#include "kernel/file_layer/file_locations.h"
#include "platform/path_resolver.h"
#include "platform/shipped_files.h"

namespace velko {

namespace {

std::string lower(const std::string &s) {
    std::string r = s;
    for (char &c : r) c = char(std::tolower((unsigned char)c));
    return r;
}

// Position where the last path component of a name begins.
size_t last_component_start(const std::string &name) {
    size_t sep = name.find_last_of("/\\");
    return sep == std::string::npos ? 0 : sep + 1;
}

bool has_extension(const std::string &name) {
    return name.find('.', last_component_start(name)) != std::string::npos;
}

// The caller's extension as ".ext" (blanks removed); empty for none.
std::string extension_text(const char *extension) {
    std::string e;
    // The program's own default extensions are written in lower case.
    for (const char *p = extension; p && *p; ++p)
        if (*p != ' ') e += char(std::tolower((unsigned char)*p));
    if (!e.empty() && e[0] != '.') e = "." + e;
    return e;
}

// A C string with a comma ending it and blanks around it removed.
std::string trimmed_name(const char *name) {
    std::string s = name ? name : "";
    size_t comma = s.find(',');
    if (comma != std::string::npos) s.resize(comma);
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Whether a name was typed with lower-case letters. Only the part before
// the extension of its last component is looked at: a default extension
// added in lower case does not make a name typed in capitals a quoted one.
bool has_lower_case(const std::string &name) {
    const size_t dot = name.find('.', last_component_start(name));
    const size_t end = dot == std::string::npos || dot == last_component_start(name) ? name.size() : dot;
    for (size_t i = 0; i < end; ++i)
        if (std::islower((unsigned char)name[i])) return true;
    return false;
}

// The case of a name for the layer (name_case), keeping the case of the
// components that name settings (ENVCHAR) and of everything when the layer
// keeps case.
std::string layer_name_case(const std::string &name) {
    const FileLocations &l = file_locations();
    if (l.keep_case || has_lower_case(name)) return name;
    std::string out;
    bool keep = false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool start = i == 0 || name[i - 1] == '/' || name[i - 1] == '\\';
        if (start) keep = l.envchar && c == l.envchar;
        out += keep ? c : char(std::tolower((unsigned char)c));
    }
    return out;
}

void copy_out(char *out, const std::string &text) {
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = 0;
}

}  // namespace

std::string unit_name_text(const char *name) {
    if (!name) return std::string();
    size_t i = 0;
    while (i < 1023 && name[i] == ' ') ++i;
    std::string s;
    for (; i < 1023 && name[i] && name[i] != ',' && name[i] != ' '; ++i) s += name[i];
    return s;
}

std::string layer_host_path(const std::string &name) {
    return resolve_path(layer_name_case(name), kernel_path_rules());
}

std::string layer_rewritten_path(const std::string &name) {
    return rewrite_path(layer_name_case(name), kernel_path_rules());
}

std::string layer_search_path(const std::string &name) {
    PathRules rules = kernel_path_rules();
    std::string rewritten = rewrite_path(layer_name_case(name), rules);
    std::string here = match_existing_case(rewritten);
    if (path_exists(here) || rewritten.empty() || rewritten[0] == '/') return here;
    for (const auto &sp : file_locations().search_paths) {
        std::string candidate = match_existing_case(sp.second + "/" + rewritten);
        if (path_exists(candidate)) return candidate;
    }
    // Last, the files that come with the program (its share/velko folder):
    // the shipped menus run their command files by such names.
    const std::string shipped = shipped_file(rewritten);
    return shipped.empty() ? here : shipped;
}

std::string name_case(const std::string &name) { return has_lower_case(name) ? name : lower(name); }

std::string name_on_disk(const std::string &name) { return layer_host_path(name); }

std::string name_with_default_extension(const std::string &name, const char *extension) {
    if (name.empty() || has_extension(name)) return name;
    return name + extension_text(extension);
}

}  // namespace velko

extern "C" {

void efname(char *out, const char *name, const char *extension) {
    std::string n = velko::name_with_default_extension(velko::name_case(velko::trimmed_name(name)), extension);
    std::string full = velko::rewrite_path(n, velko::kernel_path_rules());
    if (full.size() <= size_t(kFileNameMax))
        n = full;
    else if (n.size() > size_t(kFileNameMax))
        n.clear();
    velko::copy_out(out, n);
}

int add_default_extension(char *name, const char *extension) {
    std::string n = name;
    if (velko::has_extension(n)) return 0;
    std::string e = velko::extension_text(extension);
    if (n.size() + e.size() > size_t(kFileNameMax)) return -1;
    velko::copy_out(name, n + e);
    return 1;
}

int get_extension_word(const char *name, int *word) {
    std::string n = velko::unit_name_text(name);
    size_t dot = n.find('.', velko::last_component_start(n));
    int w = 0;
    if (dot != std::string::npos) {
        char chars[4] = {' ', ' ', ' ', ' '};
        for (size_t i = 0; i < 4 && dot + 1 + i < n.size(); ++i)
            chars[i] = char(std::toupper((unsigned char)n[dot + 1 + i]));
        std::memcpy(&w, chars, 4);
    }
    if (word) *word = w;
    return w;
}

const char *envchar_expand_path(const char *path, char *buffer) {
    if (!path) return nullptr;
    std::string out;
    if (!velko::expand_envchar_components(path, velko::kernel_path_rules(), &out)) return path;
    if (out.size() >= size_t(kFullPathBuffer)) return nullptr;
    velko::copy_out(buffer, out);
    return buffer;
}

void set_underscore_mode(int on) { velko::file_locations().underscore_mode = on ? 1 : 0; }

void to_unix_path(char *out, const char *name) {
    std::string n = name ? name : "";
    if (velko::file_locations().unix_path_option) {
        if (n.size() >= 2 && std::isalpha((unsigned char)n[0]) && n[1] == ':') {
            std::string rest = n.substr(2);
            if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest = rest.substr(1);
            n = std::string("//") + n[0] + "/" + rest;
        }
        for (char &c : n)
            if (c == '\\') c = '/';
    }
    velko::copy_out(out, n);
}

void mf_full_path(const char *name, char *out, int *length) {
    std::string p = velko::absolute_path(velko::layer_host_path(velko::unit_name_text(name)));
    if (p.size() >= size_t(kFullPathBuffer)) p.clear();
    velko::copy_out(out, p);
    if (length) *length = int(p.size());
}

void mfnam(const char *name, char *out, int *length) {
    std::string p = velko::absolute_path(velko::layer_search_path(velko::unit_name_text(name))) + ",";
    if (p.size() >= size_t(kFullPathBuffer)) p.clear();
    velko::copy_out(out, p);
    if (length) *length = int(p.size());
}

void file_name_complete(char *out, const char *name, const char *extension) {
    std::string n = velko::name_with_default_extension(velko::name_case(velko::trimmed_name(name)), extension);
    std::string found = n.empty() ? n : velko::layer_search_path(n);
    if (found.size() <= size_t(kFileNameMax))
        velko::copy_out(out, found);
    else
        efname(out, name, extension);
}

}  // extern "C"
