// The label pre-scanner: before a command file runs, its whole text is read
// once and every LABEL statement at the start of a line is recorded with
// the position after its line and the brace depth it stands at, so that
// GOTO can jump forward as well as back. Comment lines and quoted texts
// cannot start a label or a block.
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/command_files/text_lines.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using text_lines::is_blank;
using text_lines::is_name_char;
using text_lines::is_name_start;
using text_lines::past_comment_line;
using text_lines::past_line;


// A brace line "{" or "}" alone (blanks aside) ending in a newline: the
// offset after the newline, else 0.
size_t brace_line(const char *text, size_t i, char brace) {
    while (is_blank(text[i])) ++i;
    if (text[i] != brace) return 0;
    ++i;
    while (is_blank(text[i])) ++i;
    return text[i] == '\n' ? i + 1 : 0;
}

// LAB or LABEL, blanks, a number or a name, blanks, then a newline or ";".
// Returns the offset after the terminator and fills the label; 0 when the
// line holds no such statement.
size_t label_line(const char *text, size_t i, std::string &label, bool &numbered) {
    while (is_blank(text[i])) ++i;
    static const char *const kWords[] = {"LABEL", "LAB"};
    size_t j = 0;
    for (const char *word : kWords) {
        const size_t n = std::strlen(word);
        size_t k = 0;
        while (k < n && std::toupper(static_cast<unsigned char>(text[i + k])) == word[k]) ++k;
        if (k == n && is_blank(text[i + n])) {
            j = i + n;
            break;
        }
    }
    if (!j) return 0;
    while (is_blank(text[j])) ++j;
    const size_t start = j;
    if (std::isdigit(static_cast<unsigned char>(text[j]))) {
        while (std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        numbered = true;
    } else if (is_name_start(text[j])) {
        while (is_name_char(text[j])) ++j;
        numbered = false;
    } else {
        return 0;
    }
    label.assign(text + start, j - start);
    while (is_blank(text[j])) ++j;
    if (text[j] != '\n' && text[j] != ';') return 0;
    return j + 1;
}

}  // namespace

int label_prescan(char *text) {
    if (!text) return 0;
    int depth = 0;
    int blocks = 0;
    size_t i = 0;
    while (text[i]) {
        const bool line_start = i == 0 || text[i - 1] == '\n';
        if (line_start) {
            if (size_t next = past_comment_line(text, i)) {
                i = next;
                continue;
            }
            std::string label;
            bool numbered = false;
            if (size_t end = label_line(text, i, label, numbered)) {
                if (numbered)
                    cmd_label_define_number(static_cast<int>(end), std::atoi(label.c_str()), depth, blocks);
                else
                    cmd_label_define(label.c_str(), static_cast<int>(end), depth, blocks);
                i = end;
                continue;
            }
            if (size_t end = brace_line(text, i, '{')) {
                depth += 1;
                blocks += 1;
                i = end;
                continue;
            }
            if (size_t end = brace_line(text, i, '}')) {
                depth -= 1;
                i = end;
                continue;
            }
        }
        if (text[i] == ';') {
            size_t j = i + 1;
            while (is_blank(text[j])) ++j;
            if (text[j] == '#') {
                i = past_line(text, j);
                continue;
            }
        }
        if (text[i] == '\'') {
            size_t j = i + 1;
            while (text[j] && text[j] != '\n' && text[j] != '\'') ++j;
            if (text[j] == '\'') {
                i = j + 1;
                continue;
            }
        }
        ++i;
    }
    return 0;
}
