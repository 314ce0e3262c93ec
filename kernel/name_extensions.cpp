// The extension replacement shared by the description files of SAVE and
// the journal's data file.
#include "kernel/name_extensions.h"

#include <cstring>

extern "C" void des_path_build(char *result, const char *name, const char *extension) {
    size_t length = std::strlen(name);
    if (length > 0 && name[length - 1] == ',') --length;
    size_t cut = length;
    for (size_t i = length; i > 0; --i) {
        const char c = name[i - 1];
        if (c == '/' || c == '\\') break;
        if (c == '.') {
            cut = i - 1;
            break;
        }
    }
    std::memcpy(result, name, cut);
    std::strcpy(result + cut, extension);
}
