// The loop-skip scanner: finds the NEXT that closes the FOR loop open at
// the start of a text, so that a loop whose body must not run is passed
// over. Comments and quoted texts are consumed whole, so loop words inside
// them do not count. FOR and NEXT count only as statement words (at a line
// start or after a blank, tab or ";") followed by blanks and a name.
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/command_files/text_lines.h"

#include <cctype>
#include <cstring>

namespace {

using text_lines::is_blank;
using text_lines::is_name_char;
using text_lines::is_name_start;
using text_lines::past_comment_line;
using text_lines::past_line;

// When the word (upper case) stands at i followed by blanks and a name,
// the offset just behind the name; else 0.
size_t loop_word_at(const char *text, size_t i, const char *word) {
    if (i > 0 && !(is_blank(text[i - 1]) || text[i - 1] == ';' || text[i - 1] == '\n')) return 0;
    const size_t n = std::strlen(word);
    for (size_t k = 0; k < n; ++k)
        if (std::toupper(static_cast<unsigned char>(text[i + k])) != word[k]) return 0;
    size_t j = i + n;
    if (!is_blank(text[j])) return 0;
    while (is_blank(text[j])) ++j;
    if (!is_name_start(text[j])) return 0;
    while (is_name_char(text[j])) ++j;
    return j;
}


}  // namespace

int skip_to_loop_end(const char *text, int level) {
    if (!text) return 0;
    int depth = level == 1 ? 1 : 0;
    size_t i = 0;
    while (text[i]) {
        const bool line_start = i == 0 || text[i - 1] == '\n';
        if (line_start) {
            if (size_t next = past_comment_line(text, i)) {
                i = next;
                continue;
            }
        }
        const char c = text[i];
        if (c == ';') {
            size_t j = i + 1;
            while (is_blank(text[j])) ++j;
            if (text[j] == '#') {
                i = past_line(text, j);
                continue;
            }
            ++i;
            continue;
        }
        if (c == '\'') {
            size_t j = i + 1;
            while (text[j] && text[j] != '\n' && text[j] != '\'') ++j;
            i = text[j] == '\'' ? j + 1 : i + 1;
            continue;
        }
        if (size_t end = loop_word_at(text, i, "FOR")) {
            depth += 1;
            i = end;
            continue;
        }
        if (size_t end = loop_word_at(text, i, "NEXT")) {
            if (depth == 1 && level == 1) return static_cast<int>(end);
            depth -= 1;
            i = end;
            continue;
        }
        ++i;
    }
    return 0;
}
