// Where the program keeps its per-user files on Linux: the settings folder
// (the "Windows folder" of the settings store) and the registry key files.
#pragma once
#include <string>

namespace velko {

// $VELKO_HOME when set, else ~/.config/velko. No trailing slash.
std::string settings_folder();
// The file that holds a registry key: one ini-format file per key under
// <settings folder>/registry/. Characters that could leave that folder are
// replaced by '_'.
std::string registry_key_file(const std::string &key);
// Creates a folder and its parents; true when it exists afterwards.
bool make_folders(const std::string &path);
// The folder of the running program (no trailing slash), empty when unknown.
std::string program_folder();

}  // namespace velko
