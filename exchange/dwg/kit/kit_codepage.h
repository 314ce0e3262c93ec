// Code pages of drawings: the DWG code-page numbers (1..44 named; 0 and
// every other number undefined), the name a DXF file's header gives each,
// and the conversion of the program's texts (code page 1252) into the
// drawing's code page through iconv.
#pragma once

#include <string>

namespace kit {

// The header name of code page n ("ANSI_1252" for 30); "UNDEFINED" when n
// has none.
const char *code_page_name(int n);
// The program's text (code page 1252 bytes) in code page n. Characters the
// code page lacks become "?"; an undefined code page keeps the bytes.
std::string text_in_code_page(const std::string &text, int n);

}  // namespace kit
