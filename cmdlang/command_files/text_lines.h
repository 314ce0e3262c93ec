// Small helpers for scanners that walk a whole command-file text line by
// line (the label pre-scanner and the loop-skip scanner).
#pragma once
#include <cctype>
#include <cstddef>

namespace text_lines {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
inline bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The offset of the first character of the next line (or of the text's end).
inline size_t past_line(const char *text, size_t i) {
    while (text[i] && text[i] != '\n') ++i;
    return text[i] ? i + 1 : i;
}

// When a comment line ("#" after leading blanks) starts at the line start i,
// the offset of the next line; otherwise 0.
inline size_t past_comment_line(const char *text, size_t i) {
    size_t j = i;
    while (is_blank(text[j])) ++j;
    return text[j] == '#' ? past_line(text, j) : 0;
}

}  // namespace text_lines
