// opt_get over the console's argument list.
#include "plotutil/startup/program_options.h"

#include <cctype>
#include <cstring>
#include <string>

#include "plotutil/console.h"

namespace {

// Walks the arguments from index 1 and stops at the first one that matches, so of two matching
// arguments the earlier decides. Name and key are both lowered before the comparison, and the name
// is cut at its first blank.
std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool abbreviates(const std::string &key, const std::string &name) {
    return name.size() >= key.size() && name.compare(0, key.size(), key) == 0;
}

}  // namespace

void opt_get(const char *name, char *value, int capacity, int *result) {
    *result = -2;
    std::string wanted = name ? name : "";
    wanted = lower(wanted.substr(0, wanted.find(' ')));
    const std::vector<std::string> &args = con_args();
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg.empty() || arg[0] != '-') continue;
        const size_t equals = arg.find('=');
        const std::string key = lower(arg.substr(1, equals == std::string::npos ? std::string::npos : equals - 1));
        // Tested before the "no" form, so a name that itself begins with "no" can still be found
        // by "-no".
        if (abbreviates(key, wanted)) {
            const std::string v = equals == std::string::npos ? std::string() : arg.substr(equals + 1);
            // With capacity 8 a ten-character value is cut to 7, leaving value[7] for the NUL;
            // result is then 7, not 10.
            const size_t n = capacity > 0 && v.size() >= size_t(capacity) ? size_t(capacity) - 1 : v.size();
            if (capacity > 0) {
                std::memcpy(value, v.data(), n);
                value[n] = 0;
            }
            *result = int(n);
            return;
        }
        if (key.compare(0, 2, "no") == 0 && abbreviates(key.substr(2), wanted)) {
            *result = -1;
            return;
        }
    }
}
