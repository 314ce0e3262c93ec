// The file layer's locations: the start folder, the working folder (the
// process's current folder), the folders of the location words of the
// settings (section "locations": STD, "@" and the drive letters; section
// "libraries": Library1 to Library4), the list of search paths, and the
// rules that names follow (ENVCHAR, case, the Unix-path option). All of it
// lives in one record, FileLocations, read from the settings on first use.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/path_resolver.h"

namespace velko {

struct FileLocations {
    bool initialised = false;
    bool keep_case = false;         // names keep their case (layer started with 12345)
    std::string start_folder;       // working folder when the layer started
    std::string std_folder;         // locations/STD (location 3)
    std::string at_folder;          // locations/@ (location 4)
    std::string library[4];         // libraries/Library1..Library4 (locations 5..8)
    // SET sth=: the sixth folder slot (lower-cased, no trailing "/") and its
    // full path ending in "/", read by the window procedures, the model-file
    // operations and the start-up configuration.
    std::string sth_folder;
    std::string sth_path;
    std::vector<std::pair<int, std::string>> search_paths;  // (kind, folder) in search order
    char envchar = 0;               // setting ENVCHAR, 0 when unset
    int umask_bits = 022;           // permission bits taken away from new files
    int unix_path_option = 0;       // to_unix_path rewrites drive letters while set
    int underscore_mode = 0;        // SET underscore= (set_underscore_mode); nothing reads it yet
};

// The locations, read from the settings on first use.
FileLocations &file_locations();
// The rules the resolver applies to names of this layer.
PathRules kernel_path_rules();

}  // namespace velko

extern "C" {
// Starts the layer once: start and working folder, the location words and
// libraries of the settings (which also become the first search paths),
// ENVCHAR and the permission mask. *status 12345 on entry keeps names in
// their case, any other value makes the layer lower-case names; *status is 0
// on return. Later calls return at once with status 0.
void mf_init_locations(int *status);
// Reads the location words, libraries and ENVCHAR again from the settings
// (after the settings source changed); the start folder and the case rule
// stay.
void file_locations_init(void);

// Normalises a folder path of the settings in place: the first *length
// characters (fewer when a NUL comes first; at most 132, the width of a
// settings value) without leading or trailing blanks, tabs and line ends,
// backslashes turned into "/", and a non-empty path ending with "/". The
// path is zero-terminated and *length set to its new length (0 for an empty
// path). The buffer holds at least 134 bytes.
void mf_normalize_path(char *path, int *length);
// The start-up step of the default library: the folder of the setting
// "defaultlibrary" of section "libraries", normalised, becomes the working
// folder. Nothing happens when it is not set; a folder that cannot be
// entered is reported by number and the working folder stays.
void mf_enter_default_library(void);

// Changes the working folder to the folder named by the first length
// characters of name (resolved like a file name); length 0 or less returns
// to the start folder. *status 0 when done, else the file-layer status.
void mf_chdir(const char *name, int length, int *status);
// The working folder becomes the start folder again.
void mf_refresh_workdir(void);
// Adds a folder (its text ended by a comma or after length characters) to
// the search paths under the kind number; the folder is resolved like a
// name and kept as an absolute path without a trailing "/". A folder already in the list is not
// added again.
void mf_add_search_path(const int *kind, const char *folder, const int *length);
// The text of location index: 1 start folder, 2 working folder, 3 STD, 4 "@",
// 5..8 Library1..Library4 (folders end with "/"), 9 the default permission
// digits of new files (three octal digits, e.g. "644"). The buffer holds at
// least 256 bytes; the text is zero-terminated and *length is its length.
// *status 0, or 1 with length 0 when the location is empty or index is
// outside 1..9.
void mf_inquire_location(const int *index, char *buffer, int *length, int *status);
// Creates the folder named by the first length characters of name (resolved
// like a file name, a trailing separator removed). *error 0 when done, else
// the file-layer status.
void mf_make_directory(const char *name, const int *length, int *error);
}
