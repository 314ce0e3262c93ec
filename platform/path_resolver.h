// The one resolver that turns the program's file names into host paths.
//
// Names reach the program written for another file system: "\" and "/" both
// separate, a name may begin with a drive letter ("C:\models\a.mod", or its
// rewritten form "//c/models/a.mod"), with a location word ("std/a.cmd",
// "@a.cmd") or with components that name a setting (the ENVCHAR mechanism,
// "$MODELS/a.mod" when ENVCHAR is "$"). The rules that give those words their
// folders come from the settings and are handed in by the kernel as a
// PathRules record, so this layer knows nothing of the settings store.
//
// On the disk, names are matched without regard to case when the exact name
// does not exist, so that the program's habit of upper- or lower-casing names
// stays harmless; a name that matches nothing is used as it was formed.
#pragma once
#include <functional>
#include <string>

namespace velko {

struct PathRules {
    // The host folder that a drive letter (given upper-cased) stands for;
    // empty when the letter is not mapped: the rest of the name is then taken
    // relative to the working folder.
    std::function<std::string(char drive)> drive_folder;
    // The host folder of a location word ("STD" or "@"); empty when the word
    // has no folder.
    std::function<std::string(const std::string &word)> location_folder;
    // The ENVCHAR character (0: none) and the lookup of the setting that a
    // component beginning with it names (false when the setting is unset).
    char envchar = 0;
    std::function<bool(const std::string &name, std::string *value)> setting_value;
};

// Replaces every path component that begins with the ENVCHAR character by
// the value of the setting it names (the component without that character);
// components whose setting is unset stay as they are. True when something
// was replaced; *out always receives the (possibly unchanged) path.
bool expand_envchar_components(const std::string &path, const PathRules &rules, std::string *out);

// Rewrites a name into a host path text without looking at the disk: ENVCHAR
// components expanded, "\" turned into "/", a drive letter (or "//x/") and a
// leading location word ("std/", "@") replaced by their folders, repeated
// separators collapsed.
std::string rewrite_path(const std::string &name, const PathRules &rules);

// The host path as it exists: the path itself when it exists; otherwise each
// component that does not exist is replaced by the existing entry of its
// folder whose name differs only in case (the first in name order). From the
// first component that matches nothing on, the rest is kept as formed, so a
// new file is created with its name as given, in the existing folders.
std::string match_existing_case(const std::string &path);

// rewrite_path followed by match_existing_case.
std::string resolve_path(const std::string &name, const PathRules &rules);

// The path made absolute (working folder in front of a relative path) with
// ".", ".." and repeated separators removed lexically.
std::string absolute_path(const std::string &path);

// True when something exists under the path (a file, a folder or a link).
bool path_exists(const std::string &path);

}  // namespace velko
