// The shared objects the program loads when it first needs them (the
// window, exchange and scripting layers): found beside the program or in
// its lib/velko folder, the build tree and an installed tree alike.
#pragma once

#include <string>

// Opens FILE beside the program or in ../lib/velko with the dlopen flags
// and gives its ENTRY symbol. Null when none of the two places holds the
// file (*path left empty) or when it holds one that cannot be loaded or
// lacks the entry (*path the file, *why what went wrong).
void *layer_entry(const char *file, const char *entry, int flags, std::string *path, std::string *why);
