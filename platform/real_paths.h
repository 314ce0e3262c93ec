// The path a file really has: every symbolic link on the way followed and
// no "." or ".." left, as realpath gives it, in one look-up of the system
// where it can (realpath asks for each component of the path in turn, a
// dozen calls for a file under a deep folder).
#pragma once
#include <string>

namespace velko {

// True with *real set to the resolved path of the existing file or folder
// at path; false (*real untouched) when it does not exist or cannot be
// reached.
bool real_path(const std::string &path, std::string *real);

}  // namespace velko
