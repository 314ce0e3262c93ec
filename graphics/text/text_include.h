// Text lines that include a text file ("$name"): where such a file may be
// read from. A text may include files of the working folder (the folder of
// the model and its texts, and the folders below it) and of the font folder
// (the folder of the program's fonts and of the font in slot 1); any other
// name, whether absolute or leading out with "..", is refused.
#pragma once

#include <string>

// The host path of the file that the "$" line (line, length bytes, at
// least 2, beginning with "$") names: true with *path when it may be read;
// false with *why when it names a file outside the allowed folders; false
// with an empty *why when the file does not exist (the line is then an
// ordinary text line).
bool resolve_text_include(const char *line, int length, std::string *path, std::string *why);
