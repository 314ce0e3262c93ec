// The environment script: settings, working folder, other programs.
#include "plotutil/env_script.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/state/settings.h"
#include "plotutil/launch.h"

namespace {

// A script that calls itself, directly or through others, stops here.
constexpr int kMaxCallDepth = 16;

// Returns 0 once the file could be opened, whatever its lines did, and -1 when it could not or the
// depth is passed. Words other than the four below are skipped.
int run_script(const char *file_name, int depth) {
    if (depth > kMaxCallDepth) return -1;
    FILE *in = std::fopen(file_name, "r");
    if (!in) return -1;
    char line[257];
    // Reads at most 255 characters at a time, so the rest of a longer line is taken as a line of
    // its own.
    while (std::fgets(line, 256, in)) {
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        const size_t begin = text.find_first_not_of(" \n");
        if (begin == std::string::npos) continue;
        const size_t end = text.find_first_of(" \n", begin);
        std::string word = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        for (char &c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
        // Everything after the one blank is kept as it stands, further blanks included, so paths
        // and values may contain them.
        const std::string rest = end == std::string::npos ? std::string() : text.substr(end + 1);
        if (word == "SET") {
            const size_t eq = rest.find('=');
            // A line without "=", without a name or without a value is ignored, so "SET X=" does
            // not clear X.
            if (eq == std::string::npos || eq == 0 || eq + 1 >= rest.size()) continue;
            std::string name = rest.substr(0, eq);
            const std::string value = rest.substr(eq + 1);
            // This call must come first: it turns name into capitals in place, and setenv then
            // uses the same spelling. "set Path=/a" sets PATH in both.
            env_script_set(&name[0], value.c_str());
            setenv(name.c_str(), value.c_str(), 1);
        } else if (word == "CALL") {
            // The result is not looked at: a called script that cannot be opened is passed over
            // and this one goes on.
            run_script(rest.c_str(), depth + 1);
        } else if (word == "CD") {
            if (chdir(rest.c_str()) != 0) {
                // A folder that does not exist leaves the working folder as it was.
            }
        } else if (word == "START") {
            env_script_start(rest.c_str());
        }
    }
    std::fclose(in);
    return 0;
}

}  // namespace

// Source and destination may be the same buffer, as env_script_set uses it, because each character
// is read before its own place is written. The destination needs room for the text and its final
// zero.
void text_upper_copy(char *destination, const char *source) {
    size_t i = 0;
    for (; source[i]; ++i) destination[i] = char(std::toupper(static_cast<unsigned char>(source[i])));
    destination[i] = 0;
}

int env_script_set(char *name, const char *value) {
    text_upper_copy(name, name);
    const std::string assignment = std::string(name) + "=" + value;
    const int status = vel_putenv(assignment.c_str());
    // The settings are written back only after the assignment was accepted; otherwise the caller
    // just gets the status.
    if (status == 0) settings_write_back();
    return status;
}

int env_script_run(const char *file_name) { return run_script(file_name, 0); }
