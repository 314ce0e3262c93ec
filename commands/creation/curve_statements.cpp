// The grammar's actions of BEZIER, CSPLINE and BSPLINE (the statement
// line, the dialogue at the keyboard, the data words and the execute) and
// of the one-line shape statements.
#include <cstdlib>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "commands/creation/annotations/definition_dialogues.h"
#include "commands/creation/creation_tokens.h"
#include "commands/creation/statements/interpolation_actions.h"
#include "commands/creation/statements/spline_statements.h"

namespace {

int g_spline_kind = 0;  // 1 CSPLINE, 2 BEZIER, 3 BSPLINE

}  // namespace

void crt_spline_begin(int kind) {
    g_spline_kind = kind;
    crt_set_words(kWordsSplineLine);
}

int crt_spline_line_end(void) {
    int asked = 0;
    switch (g_spline_kind) {
        case 1: asked = dialogue_cspline_start(); break;
        case 2: asked = dialogue_bezier_start(); break;
        default: asked = dialogue_bspline_start(); break;
    }
    if (asked) cmd_unget_char('\n');
    return asked;
}

void crt_spline_data_words(void) { crt_set_words(g_spline_kind == 3 ? kWordsBsplineData : kWordsSplineData); }

void crt_spline_fragment_option(int n) {
    if (g_spline_kind == 3) spline_set_fragment(n);
    else spline_set_start_mode(n);
}

void crt_spline_execute(void) {
    switch (g_spline_kind) {
        case 1: cspline_execute(); break;
        case 2: bezier_execute(); break;
        default: bspline_execute(); break;
    }
}

void crt_statement_end(int terminator) {
    if (terminator) cmd_unget_char(terminator);
}

void crt_interpolate_points(const SemanticValue &range) {
    // A plain P<i>\P<j>: the numbered points; otherwise an array's elements.
    const std::string name = range.ref.name;
    if (range.ref.index == 0 && !name.empty() && (name[0] == 'P' || name[0] == 'p')) {
        const int first = std::atoi(name.c_str() + 1);
        interpolate_add_points("", first, range.ref.last > 0 ? range.ref.last : first);
        return;
    }
    interpolate_add_points(name.c_str(), range.ref.index, range.ref.last);
}
