// The wildcard file search of the file utilities and the directory listing:
// a specification (a folder, a file, or a folder and a name pattern) is
// split into the folder that is searched and the pattern its names must
// match ("*" any run, "?" one character, "#" one digit, "~" one letter).
// Names that begin with "." are never handed out. One search is open at a
// time; names come in byte order of their texts, so that listings and the
// order of the work done do not depend on the file system.
#pragma once
#include <string>
#include <vector>

namespace velko {

// One name found: as the user wrote its folder (relative stays relative)
// and as the host path the program works on.
struct FoundFile {
    std::string shown;
    std::string host;
};

// The folder and pattern of a specification as typed (already completed
// with its extension). An empty specification is every name of the working
// folder; an existing folder is every name in it; otherwise the text after
// the last "/" is the pattern and the text before it the folder.
struct SearchSpec {
    std::string folder;   // as typed, empty for the working folder
    std::string pattern;  // "*" for every name
};
SearchSpec split_search_spec(const std::string &spec);

// Starts the search of spec; false (nothing found later) when its folder
// cannot be read. The pattern matches the whole name; letters are compared
// without regard to case, as the file layer folds the case of names.
bool file_search_start(const std::string &spec);
// The next matching name; false when there is none (or no search).
bool file_search_next(FoundFile *found);
void file_search_end();

// 1 when the name matches the pattern (both compared in lower case).
bool name_matches(const std::string &pattern, const std::string &name);
// 1 when the text holds one of the wildcard characters of a name pattern.
bool has_name_wildcard(const std::string &text);

// The target name of one match of a wildcard copy: the parts of the source
// name matched by the source pattern's "*", "?", "#" and "~" fill the
// target pattern's wildcards in turn (a "*" of the target takes the next
// captured run, "?" its first character); a target without wildcards is
// taken as it stands. Empty when the name does not match the source
// pattern.
std::string wildcard_target_name(const std::string &name, const std::string &target_pattern,
                                 const std::string &source_pattern);

}  // namespace velko
