// Code pages of drawings: the DWG code-page numbers (1..44 named; 0 and
// every other number undefined), the name a DXF file's header gives each,
// and the conversions between the program's texts (code page 1252) and a
// drawing's: its code page, or UTF-8 from R2007 (AC1021) on, through iconv.
#pragma once

#include <string>

namespace kit {

// The header name of code page n ("ANSI_1252" for 30); "UNDEFINED" when n
// has none.
const char *code_page_name(int n);
// The program's text (code page 1252 bytes) in code page n. Characters the
// code page lacks become "?"; an undefined code page keeps the bytes.
std::string text_in_code_page(const std::string &text, int n);

// A text of the model as a drawing of code page n holds it: the stroke
// fonts' degree (byte 1) and plus-minus (byte 4) signs as the control
// codes "%%d" and "%%p", their two quotes (bytes 2 and 3) as the code page
// 1252 characters they came from, then text_in_code_page.
std::string text_for_drawing(const std::string &text, int n);

// The same for a drawing whose texts are UTF-8 (R2007 and later).
std::string text_for_drawing_utf8(const std::string &text);

// The number of the code page a DXF header names ("ANSI_1251" gives 29);
// 0 when the name is none of them.
int code_page_number(const std::string &name);

// True for the releases whose texts are UTF-8: $ACADVER AC1021 and later.
bool version_is_utf8(const std::string &acadver);

// A drawing's text in the program's code page 1252: decoded from UTF-8
// (utf8 set) or from code page n. A character code page 1252 lacks is kept
// as the drawing's own escape "\U+XXXX", and such escapes in the drawing
// become their character where code page 1252 has it; bytes that are not
// valid in the source encoding become "?".
std::string text_from_drawing(const std::string &text, int n, bool utf8);

}  // namespace kit
