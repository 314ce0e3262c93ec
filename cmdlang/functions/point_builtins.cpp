// The built-in functions with point results (MIDP, DIRC, CROS, FRST, NRST,
// DROP, PLAX, PERP) and the coordinate of a point selected by a letter.
#include <cstring>

#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/point_functions.h"
#include "kernel/geometry/vectors.h"

extern "C" {

void fn_point_of_points(int token, const double (*p)[3], int mark, double out[3]) {
    double result[3] = {0, 0, 0};
    switch (token) {
        case FN_MIDP: point_midpoint(p[0], p[1], result); break;
        case FN_DIRC: direction_or_x_axis(p[0], p[1], result); break;
        case FN_CROS: vecpro(p[0], p[1], result); break;
        case FN_FRST: point_farther(p[0], p[1], p[2], result); break;
        case FN_NRST: point_nearer(p[0], p[1], p[2], result); break;
        case FN_DROP: fdrop(p[0], p[1], p[2], p[3], result); break;
        case FN_PERP: fperp(p[0], p[1], p[2], result, mark); break;
        case FN_PLAX:
            fplax(p[0], p[1], p[2], p[3], p[4], result);
            // A point assignment whose right side failed stores nothing.
            if (get_last_status() == 3) cmd_set_statement_mark(3);
            break;
        default: break;
    }
    std::memcpy(out, result, sizeof result);
}

double fn_point_component(const double point[3], const char *letter) {
    const std::string l = upper_copy(letter);
    if (l == "Y") return point[1];
    if (l == "Z") return point[2];
    if (l != "X") {
        char text[200];
        get_message_text_by_value(1, 1, text);
        cmd_error(text);
    }
    return point[0];
}

}  // extern "C"
