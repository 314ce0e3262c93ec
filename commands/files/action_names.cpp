// File names of the file actions: length limit, default extension, case.
#include "commands/files/action_names.h"

#include "cmdlang/messages/message_lines.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"

// The name is measured as given, blanks included: 132 characters pass, 133 do not.
bool file_name_length_ok(const std::string &name) {
    if (name.size() <= 132) return true;
    cmd_report_line("File name is too long. Maximum length is 132 characters", kSeverityError, 1, 1, 0, 0);
    set_iferr(3);
    return false;
}

std::string file_name_with_extension(const std::string &name, const char *extension) {
    const size_t first = name.find_first_not_of(" \t");
    // Trailing commas go with the blanks, leading ones stay: " part.mod, " keeps positions 1 to 8,
    // "part.mod".
    std::string out = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" \t,") - first + 1);
    // Leaves before the extension is added, so a blank name stays empty.
    if (out.empty()) return out;
    return velko::name_with_default_extension(velko::name_case(out), extension);
}

std::string unit_name(const std::string &name) { return name + ","; }

#include "kernel/messages/messages.h"

const char *message_text(int group, int number) {
    static char text[96];
    // Cleared first, so a lookup that writes nothing cannot return the previous call's text.
    text[0] = 0;
    get_message_text_by_value(group, number, text);
    return text;
}
