// Error lines of the variable services: a numbered message or a text,
// followed either by ": " and the name concerned or by the source line of
// the statement. They set the IF-error flag and leave the rest of the
// statement to be read, so that a failed item of a list does not stop the
// items after it.
#pragma once

#include <string>

// The text of message (group, number) of the message file.
std::string var_message_text(int group, int number);
// text followed by ": " and name, as an error line without the source line.
void var_error_with_name(const std::string &text, const std::string &name);
// text as an error line followed by the source line of the statement.
void var_error_with_input(const std::string &text);
