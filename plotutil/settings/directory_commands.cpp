// DIRECTORY and PATH over the file layer.
#include "plotutil/settings/directory_commands.h"

#include <string>

#include "kernel/file_layer/file_locations.h"
#include "plotutil/command_line.h"
#include "plotutil/console.h"
#include "plotutil/plot_messages.h"
#include "plotutil/startup/console_messages.h"
#include "plotutil/startup/directory_listing.h"

namespace {

constexpr int kPatternLength = 79;

std::string rest_trimmed() {
    std::string rest = command_line_rest();
    const size_t first = rest.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const size_t last = rest.find_last_not_of(' ');
    return rest.substr(first, last - first + 1);
}

// The text after a message line, on the same line.
void then(const std::string &text) { con_write_lines(text.c_str(), int(text.size()), 0); }

std::string location(int index) {
    char buffer[260] = {};
    int length = 0, status = 0;
    mf_inquire_location(&index, buffer, &length, &status);
    return status == 0 ? std::string(buffer, size_t(length)) : std::string();
}

}  // namespace

void cmd_directory() {
    std::string pattern = rest_trimmed().substr(0, kPatternLength);
    if (pattern.empty()) pattern = "*";
    command_line_position() = command_line_length();
    int count = 0, status = 0;
    dir_list(pattern.c_str(), int(pattern.size()), 0, 0, &count, &status);
    if (status != 0) {
        const std::string named = pattern + " ";
        report_file_error(named.c_str(), int(named.size()), status, 10);
    }
    plot_print(" \n");
}

void cmd_path() {
    const std::string text = rest_trimmed();
    command_line_position() = command_line_length();
    int status = 0;
    if (text.empty()) {
        const int home = 0;
        mf_chdir("", home, &status);
        if (status != 0) return;  // silent, as the folder is left as it was
        msg_text("Attaching to home directory ");
        then(location(2));
        return;
    }
    if (text[0] == '?') {
        // The folder the utility works in now (location 2); the start
        // folder (location 1) would be wrong after a PATH.
        msg_text("Current directory is ");
        then(location(2));
        return;
    }
    const int length = int(text.size());
    mf_chdir(text.c_str(), length, &status);
    if (status != 0) {
        report_file_error(text.c_str(), length, status, 8);
        return;
    }
    msg_text("Attaching to ");
    then(text);
}
