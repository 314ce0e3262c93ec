// Settings, locations and file names of the common library.
#include "plotutil/startup/common_settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/state/settings.h"

void setting_text(const char *name, char *buffer, int size, int *length) {
    *length = 0;
    char *value = vel_getenv(std::string(name).substr(0, 79).c_str());
    if (!value || size < 2) {
        if (size >= 1) buffer[0] = 0;
        std::free(value);
        return;
    }
    const int n = int(std::strlen(value)) < size - 2 ? int(std::strlen(value)) : size - 2;
    std::memcpy(buffer, value, size_t(n));
    buffer[n] = ' ';
    buffer[n + 1] = 0;
    *length = n;
    std::free(value);
}

void setting_store(const std::string &name, const std::string &value, int *status) {
    *status = vel_putenv((name + "=" + value).c_str());
}

std::string site_location(const std::string &name) {
    static bool warned = false;
    char *value = vel_getenv("VEVUZUROZ");
    std::string folder = value ? value : "";
    std::free(value);
    const size_t end = folder.find_last_not_of(' ');
    folder = end == std::string::npos ? std::string() : folder.substr(0, end + 1);
    if (folder.empty()) {
        if (!warned) {
            std::fwrite("\nWarning: VEVUZUROZ undefined\n", 1, 30, stdout);
            std::fflush(stdout);
            warned = true;
        }
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string name_to_native(const std::string &name) {
    size_t i = 0;
    std::string out;
    while (i < name.size() && name[i] == '\\') {
        out += "../";
        ++i;
    }
    std::string rest = name.substr(i);
    if (out.empty() && rest.size() >= 3 && rest[0] == '/' && rest[1] == '/' && std::isalpha(static_cast<unsigned char>(rest[2])) &&
        (rest.size() == 3 || rest[3] == '/'))
        return rest.substr(2, 1) + ":" + rest.substr(3);
    return out + rest;
}
