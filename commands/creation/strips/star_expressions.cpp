// Evaluating the starred sub-expressions of a ROUTE statement through the
// auxiliary grammar, and the construction worker's answer to them.
#include "commands/creation/strips/star_expressions.h"

#include <cstring>
#include <string>

#include "cmdlang/grammar/aux_grammar.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "commands/creation/strips/face_strip.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

constexpr int kMaxStars = 64;

// Consumes the input up to and including the next ";" (the end of the
// auxiliary statement that was pushed back).
void drop_aux_statement() {
    for (int c = cmd_raw_char(); c != 0 && c != ';'; c = cmd_raw_char()) {
    }
}

// The characters up to ";" or the line end (outside quotes) as the reader
// will take them: those pushed back first, then the level's text.
std::string rest_of_line() {
    MacroFrame &f = *input_state().frame;
    std::string line;
    bool quoted = false;
    auto take = [&](char c) {
        if (!quoted && (c == ';' || c == '\n')) return false;
        if (c == '\'' || c == '"') quoted = !quoted;
        line += c;
        return true;
    };
    for (int k = f.push_count; k >= 1; --k)
        if (!take(char(f.push_back[k]))) return line;
    for (const char *p = cmd_get_position(); p && *p; ++p)
        if (!take(*p)) break;
    return line;
}

}  // namespace

void star_spans(const char *line, StarSpan *spans, int capacity, int *count) {
    *count = 0;
    int depth = 0;
    bool quoted = false;
    const size_t n = std::strlen(line);
    for (size_t i = 0; i < n && *count < capacity; ++i) {
        const char c = line[i];
        if (c == '\'' || c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '(' || c == '[') ++depth;
        else if ((c == ')' || c == ']') && depth > 0) --depth;
        if (c != '*' || depth != 0) continue;
        size_t j = i + 1;
        for (int inner = 0; j < n; ++j) {
            if (line[j] == '(' || line[j] == '[') ++inner;
            else if ((line[j] == ')' || line[j] == ']') && inner > 0) --inner;
            else if (line[j] == ',' && inner == 0) break;
        }
        spans[(*count)++] = StarSpan{i, j};
        // The scan goes on behind the sub-expression: an asterisk inside it
        // multiplies and starts no sub-expression of its own.
        i = j;
    }
}

extern "C" {

void creation_star_expressions(void) {
    // The rest of the line is looked at where it stands (characters pushed
    // back, then the level's text) and left there, so that a repeat group
    // behind still finds its brackets in the text.
    const std::string line = rest_of_line();
    StarSpan spans[kMaxStars];
    int count = 0;
    star_spans(line.c_str(), spans, kMaxStars, &count);
    int refused = -1;
    for (int k = 0; k < count && refused < 0; ++k) {
        const std::string sub = line.substr(spans[k].start, spans[k].end - spans[k].start) + ";";
        cmd_push_back_string(sub.c_str());
        lex_set_paren_mode(1);
        const int parsed = parse_aux_statement();
        lex_set_paren_mode(0);
        drop_aux_statement();
        if (parsed != 0) refused = k;
    }
    if (refused < 0) return;
    // The line without the refused sub-expression.
    char buffer[1024] = "";
    cmd_read_word(buffer, ";\n");
    const StarSpan &r = spans[refused];
    cmd_push_back_string(line.substr(r.end).c_str());
    cmd_push_back_string(line.substr(0, r.start).c_str());
}

void creation_construction_point(int kind, const double point[3]) {
    if (kind == 7) {
        strip_width_from(point);
        return;
    }
    print_text_line("(E) The construction worker takes no point of this kind");
    set_iferr(3);
}

}  // extern "C"
