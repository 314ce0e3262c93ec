// Evaluating the starred sub-expressions of a ROUTE statement through the
// auxiliary grammar, and the construction worker's answer to them.
#include "commands/creation/strips/star_expressions.h"

#include <cstring>
#include <string>

#include "cmdlang/aux_grammar.h"
#include "cmdlang/input_levels.h"
#include "cmdlang/input_state.h"
#include "cmdlang/lexer_state.h"
#include "commands/creation/strips/face_strip.h"
#include "kernel/flags.h"
#include "kernel/output.h"

namespace {

constexpr int kMaxStars = 64;

// Consumes the input up to and including the next ";" (the end of the
// auxiliary statement that was pushed back).
void drop_aux_statement() {
    for (int c = cmd_raw_char(); c != 0 && c != ';'; c = cmd_raw_char()) {
    }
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
    // While the rest of the line stands in the level's text it is looked at
    // where it stands and left there (a repeat group behind finds its
    // brackets there); otherwise it is read and put back.
    const bool from_text = input_state().frame->push_count == 0;
    std::string line;
    if (from_text) {
        bool quoted = false;
        for (const char *p = cmd_get_position(); p && *p && (quoted || (*p != ';' && *p != '\n')); ++p) {
            if (*p == '\'' || *p == '"') quoted = !quoted;
            line += *p;
        }
    } else {
        char buffer[1024] = "";
        cmd_read_word(buffer, ";\n");
        line = buffer;
    }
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
    if (refused < 0) {
        if (!from_text) cmd_push_back_string(line.c_str());
        return;
    }
    // The line without the refused sub-expression.
    if (from_text) {
        char buffer[1024] = "";
        cmd_read_word(buffer, ";\n");
    }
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
