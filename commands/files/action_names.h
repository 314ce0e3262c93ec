// File names as the file actions hand them on: the 132-character limit with
// its message, and the default extension with the file names' case.
#pragma once
#include <string>

// 1 when the name has at most 132 characters; otherwise "File name is too
// long. Maximum length is 132 characters" as an error line, IF-error 3, 0.
bool file_name_length_ok(const std::string &name);
// The name trimmed of blanks, in the file names' case (velko::name_case),
// with the extension (".mod") added when its last path component has none.
std::string file_name_with_extension(const std::string &name, const char *extension);
// A name as the file layer takes it: the name followed by ",".
std::string unit_name(const std::string &name);
// The text of a numbered message (empty when absent); the buffer is reused
// by the next call.
const char *message_text(int group, int number);
// The highest point-variable number a saved model or item list carries
// (P1 up to this one, those that are defined).
constexpr int kSavedPointLast = 9999;
