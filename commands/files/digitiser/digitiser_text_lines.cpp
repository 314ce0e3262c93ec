// The lines of the ".tab" files: menu-table entries (a cell and its command
// text) and pad-key entries (a key and its character).
#include <cctype>
#include <string>

#include "commands/files/digitiser/digitiser_workers.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

size_t skip_blanks(const std::string &s, size_t at) {
    while (at < s.size() && blank(s[at])) ++at;
    return at;
}

std::string trim_end(std::string s) {
    while (!s.empty() && blank(s.back())) s.pop_back();
    return s;
}

// The number at the start of the line, then the rest after blanks and an
// optional comma: 0 a line to skip, -1 no number within low..high, 1 read.
int entry_head(const std::string &line, int low, int high, int *number, std::string *rest) {
    size_t at = skip_blanks(line, 0);
    if (at == line.size() || line[at] == '#' || (at == 0 && line[0] == '#')) return 0;
    const size_t digits = at;
    long value = 0;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) && at - digits < 6)
        value = value * 10 + (line[at++] - '0');
    if (at == digits || value < low || value > high) return -1;
    at = skip_blanks(line, at);
    if (at < line.size() && line[at] == ',') at = skip_blanks(line, at + 1);
    *number = int(value);
    *rest = trim_end(line.substr(at));
    return 1;
}

}  // namespace

int read_table_line(const std::string &line, int *cell, bool *same, std::string *text) {
    std::string rest;
    const int head = entry_head(line, 1, kDigitiserCells, cell, &rest);
    if (head <= 0) return head;
    *same = rest == "=";
    if (*same) return 1;
    if (!rest.empty() && rest.front() == '\'') {
        rest.erase(0, 1);
        if (!rest.empty() && rest.back() == '\'') rest.pop_back();
    }
    for (char &c : rest)
        if (c == '"') c = '\'';
    // A final ";" ends the command line when the text is used.
    if (!rest.empty() && rest.back() == ';') rest.back() = '\r';
    if (rest.empty()) return -1;
    *text = rest;
    return 1;
}

unsigned char read_key_character(const std::string &text) {
    const size_t at = skip_blanks(text, 0);
    if (at == text.size()) return ' ';
    if (text[at] != '"' || at + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[at + 1])))
        return static_cast<unsigned char>(text[at]);
    long code = 0;
    for (size_t k = at + 1; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])) && code < 1000; ++k)
        code = code * 10 + (text[k] - '0');
    return code >= 1 && code <= 127 ? static_cast<unsigned char>(code) : ' ';
}

int read_key_line(const std::string &line, int *key, bool *same, unsigned char *character) {
    std::string rest;
    const int head = entry_head(line, 1, kDigitiserPadKeys, key, &rest);
    if (head <= 0) return head;
    *same = rest == "=";
    if (!*same) *character = read_key_character(rest);
    return 1;
}
