// The wildcard file search: folders read once per search, names matched by
// the kernel's wildcard matcher and handed out in byte order.
#include "commands/files/listing/file_search.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <sys/stat.h>

#include "kernel/file_layer/file_names.h"
#include "kernel/text/wildcards.h"
#include "model/text/name_services.h"

namespace velko {

namespace {

struct SearchState {
    bool open = false;
    std::string folder_shown;
    std::string folder_host;
    std::vector<std::string> names;
    size_t next = 0;
};

SearchState &search() {
    static SearchState s;
    return s;
}

std::string lower(std::string text) {
    for (char &c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool is_folder(const std::string &host) {
    struct stat st;
    return !host.empty() && ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string host_of_folder(const std::string &folder) {
    if (folder.empty()) return ".";
    if (folder == "/") return "/";
    return layer_host_path(folder);
}

std::string join(const std::string &folder, const std::string &name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Captures of each wildcard of the pattern when it matches the text.
bool match_capture(const char *p, const char *t, std::vector<std::string> *caps) {
    if (!*p) return !*t;
    const char c = *p;
    if (c == '*') {
        for (const char *end = t;; ++end) {
            caps->push_back(std::string(t, size_t(end - t)));
            if (match_capture(p + 1, end, caps)) return true;
            caps->pop_back();
            if (!*end) return false;
        }
    }
    if (!*t) return false;
    const unsigned char ch = static_cast<unsigned char>(*t);
    bool ok;
    if (c == '?') ok = true;
    else if (c == '#') ok = std::isdigit(ch) || ch == '#';
    else if (c == '~') ok = std::isalpha(ch) || ch == '~';
    else ok = c == *t;
    if (!ok) return false;
    const bool wild = c == '?' || c == '#' || c == '~';
    if (wild) caps->push_back(std::string(1, *t));
    if (match_capture(p + 1, t + 1, caps)) return true;
    if (wild) caps->pop_back();
    return false;
}

}  // namespace

bool has_name_wildcard(const std::string &text) { return text.find_first_of("*?#~") != std::string::npos; }

bool name_matches(const std::string &pattern, const std::string &name) {
    if (pattern == "*") return true;
    const std::string p = lower(pattern), n = lower(name);
    const int length = int(n.size());
    return wildcard_match(n.c_str(), length, p.c_str()) != 0;
}

SearchSpec split_search_spec(const std::string &spec) {
    SearchSpec s;
    if (spec.empty()) {
        s.pattern = "*";
        return s;
    }
    if (spec.back() == '/' || (!has_name_wildcard(spec) && is_folder(layer_host_path(spec)))) {
        s.folder = spec;
        s.pattern = "*";
        return s;
    }
    const size_t slash = spec.find_last_of('/');
    if (slash == std::string::npos) {
        s.pattern = spec;
    } else {
        s.folder = slash == 0 ? "/" : spec.substr(0, slash);
        s.pattern = spec.substr(slash + 1);
        if (s.pattern.empty()) s.pattern = "*";
    }
    return s;
}

bool file_search_start(const std::string &spec) {
    SearchState &s = search();
    s = SearchState();
    const SearchSpec split = split_search_spec(spec);
    s.folder_shown = split.folder;
    s.folder_host = host_of_folder(split.folder);
    DIR *dir = ::opendir(s.folder_host.c_str());
    if (!dir) return false;
    while (const dirent *e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.empty() || name[0] == '.') continue;
        if (name_matches(split.pattern, name)) s.names.push_back(name);
    }
    ::closedir(dir);
    std::sort(s.names.begin(), s.names.end());
    s.open = true;
    return true;
}

bool file_search_next(FoundFile *found) {
    SearchState &s = search();
    if (!s.open || s.next >= s.names.size()) return false;
    const std::string &name = s.names[s.next++];
    found->shown = join(s.folder_shown, name);
    found->host = join(s.folder_host == "." ? std::string() : s.folder_host, name);
    return true;
}

void file_search_end() { search() = SearchState(); }

std::string wildcard_target_name(const std::string &name, const std::string &target_pattern,
                                 const std::string &source_pattern) {
    std::vector<std::string> caps;
    if (!match_capture(lower(source_pattern).c_str(), lower(name).c_str(), &caps)) return std::string();
    // The target is rebuilt by the name services' pattern substitution
    // (names handed over comma-ended).
    const std::string actual = name + ",", target = target_pattern + ",", source = source_pattern + ",";
    std::vector<char> result(std::max<size_t>(134, actual.size() + target.size() + 2));
    int length = 0;
    name_pattern_substitute(result.data(), &length, actual.c_str(), int(actual.size()), target.c_str(),
                            int(target.size()), source.c_str(), int(source.size()));
    return length > 1 ? std::string(result.data(), size_t(length - 1)) : std::string();
}

}  // namespace velko
