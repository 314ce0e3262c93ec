// Replacing the extension of a file name.
#pragma once

extern "C" {
// result := name with its extension replaced by extension (".des"): the
// extension is what follows the last "." when no "/" or "\" comes after
// it; a name without one gets the extension appended. A trailing comma (the
// unit layer's terminator) is dropped first. result holds strlen(name) +
// strlen(extension) + 1 bytes and may not be name.
void des_path_build(char *result, const char *name, const char *extension);
}
