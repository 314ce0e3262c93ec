// Error lines of the declarations and of the numbered-variable routines,
// composed by the interpreter's message line.
#include "cmdlang/variables/variable_errors.h"

#include "cmdlang/messages/message_lines.h"
#include "kernel/messages/messages.h"

std::string var_message_text(int group, int number) {
    char text[133];
    get_message_text_by_value(group, number, text);
    return text;
}

void var_error_with_name(const std::string &text, const std::string &name) {
    cmd_report_line((text + ": " + name).c_str(), kSeverityError, 1, 0, 1, 0);
}

void var_error_with_input(const std::string &text) { cmd_report_line(text.c_str(), kSeverityError, 1, 1, 1, 0); }
