// The extension replacement shared by the description files of SAVE and
// the journal's data file.
#include "kernel/file_layer/name_extensions.h"

#include <cctype>
#include <cstring>
#include <vector>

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

extern "C" void set_name_extension(char *name, int *length, const char *word) {
    const size_t n = *length > 0 ? strnlen(name, size_t(*length)) : 0;
    char extension[6] = {'.'};
    for (int k = 0; k < 4 && word[k] && word[k] != ' '; ++k)
        extension[k + 1] = char(std::tolower(static_cast<unsigned char>(word[k])));
    const std::string source(name, n);
    std::vector<char> result(n + sizeof extension, '\0');
    des_path_build(result.data(), source.c_str(), extension);
    std::strcpy(name, result.data());
    *length = int(std::strlen(name));
}

std::string velko::name_with_extension_word(const std::string &name, const char *word) {
    std::vector<char> buffer(name.size() + 6, '\0');
    std::memcpy(buffer.data(), name.data(), name.size());
    int length = int(name.size());
    set_name_extension(buffer.data(), &length, word);
    return std::string(buffer.data(), size_t(length));
}
