// Reading a whole file into memory for the text utilities.
#pragma once
#include <string>

namespace velko {
// The bytes of the file at the host path; the file-layer status (0 done,
// -1 missing, -2 a folder).
int read_whole_file(const std::string &host, std::string *bytes);
}  // namespace velko
