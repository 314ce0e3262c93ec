// Replacing the extension of a file name.
#pragma once
#include <string>

extern "C" {
// result := name with its extension replaced by extension (".des"): the
// extension is what follows the last "." when no "/" or "\" comes after
// it; a name without one gets the extension appended. A trailing comma (the
// unit layer's terminator) is dropped first. result holds strlen(name) +
// strlen(extension) + 1 bytes and may not be name.
void des_path_build(char *result, const char *name, const char *extension);
// The first *length characters of name (fewer when a NUL comes first) get
// the extension of the 4-character file-type word ("DAT ", "DES "): a "."
// and the word's characters up to its first blank, lower-cased as the file
// layer's names are; the name is zero-terminated and *length updated. The
// buffer holds at least *length + 6 bytes.
void set_name_extension(char *name, int *length, const char *word);
}

namespace velko {
// The name with its extension replaced by that of the file-type word.
std::string name_with_extension_word(const std::string &name, const char *word);
}  // namespace velko
