// Temporary files of the program: made with mkstemp in the temporary folder,
// never under a fixed name.
#pragma once
#include <string>

namespace velko {

// The temporary folder: $TMPDIR, else $TMP, when it names a folder; else /tmp.
// No trailing slash.
std::string temp_folder();

// Creates a new empty file "<prefix>XXXXXX" (the X's replaced by mkstemp) in
// the temporary folder, open for reading and writing with mode 0600. Returns
// its descriptor and stores its path in *path (when not null); -1 when it
// cannot be made (errno tells why).
int make_temp_file(const std::string &prefix, std::string *path);

// Creates a new folder "<prefix>XXXXXX" (the X's replaced by mkdtemp) in
// the folder parent, readable and writable by the user alone (mode 0700).
// Returns its path; empty when it cannot be made (errno tells why).
std::string make_private_folder(const std::string &parent, const std::string &prefix);

}  // namespace velko
