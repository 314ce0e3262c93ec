// Name rewriting (separators, drive letters, location words, ENVCHAR
// components) and the case-insensitive match of names on the disk.
#include "platform/path_resolver.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/ini_file.h"

namespace velko {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

std::vector<std::string> split_components(const std::string &path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

std::string collapse_separators(const std::string &path) {
    std::string out;
    for (char c : path)
        if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
    return out;
}

// Joins a folder and a rest with exactly one "/" between them.
std::string join(const std::string &folder, const std::string &rest) {
    if (folder.empty()) return rest;
    if (rest.empty()) return folder;
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    size_t b = 0;
    while (b < rest.size() && rest[b] == '/') ++b;
    return f == "/" ? "/" + rest.substr(b) : f + "/" + rest.substr(b);
}

bool starts_with_nocase(const std::string &text, const std::string &prefix) {
    return text.size() >= prefix.size() && names_equal_nocase(text.substr(0, prefix.size()), prefix);
}

// The entry of a folder whose name equals name without regard to case; the
// first in name order when there are several, empty when none.
std::string find_entry_nocase(const std::string &folder, const std::string &name) {
    DIR *d = opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return std::string();
    std::string best;
    while (struct dirent *e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (names_equal_nocase(n, name) && (best.empty() || n < best)) best = n;
    }
    closedir(d);
    return best;
}

}  // namespace

bool path_exists(const std::string &path) {
    struct stat st;
    return !path.empty() && lstat(path.c_str(), &st) == 0;
}

bool expand_envchar_components(const std::string &path, const PathRules &rules, std::string *out) {
    *out = path;
    if (rules.envchar == 0 || !rules.setting_value) return false;
    std::string result;
    bool changed = false;
    size_t i = 0;
    while (i <= path.size()) {
        size_t end = i;
        while (end < path.size() && !is_separator(path[end])) ++end;
        std::string comp = path.substr(i, end - i);
        std::string value;
        if (comp.size() > 1 && comp[0] == rules.envchar && rules.setting_value(comp.substr(1), &value)) {
            result += value;
            changed = true;
        } else {
            result += comp;
        }
        if (end < path.size()) result += path[end];
        i = end + 1;
    }
    if (changed) *out = result;
    return changed;
}

std::string rewrite_path(const std::string &name, const PathRules &rules) {
    std::string p;
    expand_envchar_components(name, rules, &p);
    std::replace(p.begin(), p.end(), '\\', '/');

    // A drive letter, written "X:" or in the rewritten form "//x/".
    char drive = 0;
    std::string rest;
    if (p.size() >= 2 && std::isalpha((unsigned char)p[0]) && p[1] == ':') {
        drive = char(std::toupper((unsigned char)p[0]));
        rest = p.substr(2);
    } else if (p.size() >= 3 && p[0] == '/' && p[1] == '/' && std::isalpha((unsigned char)p[2]) &&
               (p.size() == 3 || p[3] == '/')) {
        drive = char(std::toupper((unsigned char)p[2]));
        rest = p.substr(3);
    }
    if (drive) {
        std::string folder = rules.drive_folder ? rules.drive_folder(drive) : std::string();
        size_t b = 0;
        while (b < rest.size() && rest[b] == '/') ++b;
        rest = rest.substr(b);
        p = folder.empty() ? rest : join(folder, rest);
        return collapse_separators(p);
    }

    // Location words: "std/" for the standard folder, "@" for the working
    // folder of the location section.
    if (starts_with_nocase(p, "std/")) {
        std::string folder = rules.location_folder ? rules.location_folder("STD") : std::string();
        if (!folder.empty()) p = join(folder, p.substr(4));
    } else if (!p.empty() && p[0] == '@') {
        std::string folder = rules.location_folder ? rules.location_folder("@") : std::string();
        std::string r = p.substr(1);
        p = folder.empty() ? r : join(folder, r);
    }
    return collapse_separators(p);
}

std::string match_existing_case(const std::string &path) {
    if (path.empty() || path_exists(path)) return path;
    bool absolute = path[0] == '/';
    std::vector<std::string> parts = split_components(path);
    std::string base = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string &comp = parts[i];
        std::string candidate = base + comp;
        if (comp != "." && comp != ".." && !path_exists(candidate)) {
            std::string match = find_entry_nocase(base.empty() ? "." : base, comp);
            if (match.empty()) {
                // Nothing matches from here on: the rest stays as formed.
                std::string result = base;
                for (size_t j = i; j < parts.size(); ++j) result += (j > i ? "/" : "") + parts[j];
                if (!path.empty() && path.back() == '/') result += '/';
                return result;
            }
            candidate = base + match;
        }
        base = candidate + (i + 1 < parts.size() ? "/" : "");
    }
    if (path.back() == '/' && (base.empty() || base.back() != '/')) base += '/';
    return base;
}

std::string resolve_path(const std::string &name, const PathRules &rules) {
    return match_existing_case(rewrite_path(name, rules));
}

std::string absolute_path(const std::string &path) {
    std::string full = path;
    if (full.empty() || full[0] != '/') {
        char cwd[PATH_MAX];
        std::string here = getcwd(cwd, sizeof cwd) ? cwd : "/";
        full = join(here, full);
    }
    std::vector<std::string> kept;
    for (const std::string &c : split_components(full)) {
        if (c == ".") continue;
        if (c == "..") {
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(c);
    }
    std::string out;
    for (const std::string &c : kept) out += "/" + c;
    if (out.empty()) out = "/";
    if (path.size() > 1 && path.back() == '/' && out != "/") out += '/';
    return out;
}

}  // namespace velko
