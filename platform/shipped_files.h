// Where the files that come with the program lie: <prefix>/share/velko for
// the data a fresh user starts with and <prefix>/lib/velko for the shared
// objects, both found from the running program's own folder (<prefix>/bin),
// so that a build tree and an installed tree are laid out alike.
#pragma once
#include <string>

namespace velko {

// <program folder>/../share/velko (no trailing slash); empty when the
// program's folder is unknown.
std::string shipped_folder();
// The shipped file at the relative path (e.g. "menus/menu.dat") when it
// exists, else empty.
std::string shipped_file(const std::string &relative);

// The user's own copy at the relative path under the settings folder
// ($VELKO_HOME) when it exists, else the shipped file, else empty.
std::string user_or_shipped_file(const std::string &relative);

}  // namespace velko
