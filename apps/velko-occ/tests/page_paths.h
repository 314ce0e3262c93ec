// The paths a developer page (the architecture map, the glossary, a folder's
// README.md) names, and whether each exists in the source tree. A page
// names a path as a code span or as a link target:
//
// - a span is taken as a path when it is made of path characters only and
//   has a "/" or ends in a source file's extension (`kernel/file_layer/`,
//   `main_grammar.y`); spans with blanks or other characters are words
//   (`HIDE alg`, `<prefix>/lib/velko/`, `-alpha`), and names under the build
//   folder are not sources;
// - a path with a "/" is looked up from the page's folder, then from the
//   root of the tree (a README may write `tests/` for its own tests or
//   `graphics/plot/plot_writer.h` for another folder's file);
// - a bare file name must exist somewhere under the page's folder (the
//   whole tree for the pages at the root);
// - a "*" in the last part matches any characters (`*_attach.cpp`).
#pragma once

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace page_paths {

namespace fs = std::filesystem;

inline std::string read_text(const fs::path &file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The code spans and link targets of a Markdown text, in order. Fenced
// blocks (a drawing, an example) are left out; a span may run over a line
// end, which counts as a blank, as Markdown reads it.
inline std::vector<std::string> named_spans(const std::string &text) {
    std::string prose;
    std::istringstream lines(text);
    bool fenced = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (!fenced) prose += line + "\n";
    }
    std::vector<std::string> spans;
    for (size_t i = 0; i < prose.size(); ++i) {
        if (prose[i] == '`') {
            const size_t end = prose.find('`', i + 1);
            if (end == std::string::npos) break;
            std::string span = prose.substr(i + 1, end - i - 1);
            for (char &c : span)
                if (c == '\n') c = ' ';
            if (!span.empty()) spans.push_back(span);
            i = end;
        } else if (prose.compare(i, 2, "](") == 0) {
            const size_t end = prose.find(')', i + 2);
            if (end == std::string::npos) break;
            std::string target = prose.substr(i + 2, end - i - 2);
            target = target.substr(0, target.find('#'));
            if (!target.empty() && target.find("://") == std::string::npos) spans.push_back(target);
            i = end;
        }
    }
    return spans;
}

inline bool ends_with(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether a span names a path of the tree (see the file comment).
inline bool is_path(const std::string &span) {
    if (span.empty() || span[0] == '-' || span[0] == '/') return false;
    if (span[0] == '.' && span.rfind("../", 0) != 0) return false;
    for (char c : span)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-' ||
              c == '*'))
            return false;
    if (span.rfind("build", 0) == 0 && (span.size() == 5 || span[5] == '/' || span[5] == '-')) return false;
    static const char *const kExtensions[] = {".cpp", ".h", ".c", ".y", ".txt", ".sh", ".cmake", ".md",
                                              ".py", ".svg", ".png", ".cmd", ".out", ".in"};
    if (span.find('/') != std::string::npos) return true;
    for (const char *ext : kExtensions)
        if (ends_with(span, ext) && span.size() > std::string(ext).size()) return true;
    return false;
}

// Whether some entry under folder (at any depth when deep) has a name that
// pattern matches. From the tree's root (at_root) the build folders are
// passed over: they hold copies of sources.
inline bool folder_has(const fs::path &folder, const std::string &pattern, bool deep, bool at_root = false) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return false;
    auto matches = [&](const fs::directory_entry &entry) {
        return fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0;
    };
    if (!deep) {
        for (const auto &entry : fs::directory_iterator(folder, error))
            if (matches(entry)) return true;
        return false;
    }
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name[0] == '.' || (at_root && it.depth() == 0 && it->is_directory() && name.rfind("build", 0) == 0)) {
            it.disable_recursion_pending();
            continue;
        }
        if (matches(*it)) return true;
    }
    return false;
}

// Whether the path a page in folder names exists (root: the tree's root).
inline bool path_exists(const fs::path &root, const fs::path &folder, const std::string &span) {
    std::string path = span;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos && span.find('/') == std::string::npos) {
        std::error_code error;
        return folder_has(folder, path, true, fs::equivalent(folder, root, error));
    }
    const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const fs::path &base : {folder, root}) {
        if (last.find('*') != std::string::npos) {
            if (folder_has(base / parent, last, false)) return true;
        } else if (fs::exists(base / path)) {
            return true;
        }
    }
    return false;
}

// The top-level folders of the sources under root (hidden and build folders
// are not).
inline std::vector<fs::path> top_level_folders(const fs::path &root) {
    std::vector<fs::path> folders;
    for (const auto &entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name[0] != '.' && name.rfind("build", 0) != 0) folders.push_back(entry.path());
    }
    return folders;
}

// Every file under the top-level folders.
inline std::vector<fs::path> source_files(const fs::path &root) {
    std::vector<fs::path> files;
    for (const fs::path &top : top_level_folders(root))
        for (const auto &entry : fs::recursive_directory_iterator(top))
            if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

// Whether path (from the tree's root, with "/" between its parts) or one of
// the folders above it matches one of the patterns ("*" may stand for
// several parts: `*/tests`).
inline bool under_pattern(const std::string &path, const std::vector<std::string> &patterns) {
    for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        for (const std::string &pattern : patterns)
            if (fnmatch(pattern.c_str(), part.c_str(), 0) == 0) return true;
        if (end == std::string::npos) return false;
    }
}

// The sub-folders of the top-level folders that hold a file of their own
// but no README.md, as paths from root, sorted; a folder under one of the
// exceptions is passed over, as are hidden folders. A folder holding only
// sub-folders needs no README: its sub-folders each have theirs.
inline std::vector<std::string> folders_without_readme(const fs::path &root,
                                                       const std::vector<std::string> &exceptions) {
    std::vector<std::string> missing;
    for (const fs::path &top : top_level_folders(root)) {
        for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
            if (!it->is_directory()) continue;
            const std::string rel = fs::relative(it->path(), root).generic_string();
            if (it->path().filename().string()[0] == '.' || under_pattern(rel, exceptions)) {
                it.disable_recursion_pending();
                continue;
            }
            bool holds_file = false;
            for (const auto &entry : fs::directory_iterator(it->path()))
                if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') holds_file = true;
            if (holds_file && !fs::exists(it->path() / "README.md")) missing.push_back(rel);
        }
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

// The paths the page names that do not exist.
inline std::vector<std::string> missing_paths(const fs::path &root, const fs::path &page) {
    std::vector<std::string> missing;
    for (const std::string &span : named_spans(read_text(page)))
        if (is_path(span) && !path_exists(root, page.parent_path(), span)) missing.push_back(span);
    return missing;
}

}  // namespace page_paths
