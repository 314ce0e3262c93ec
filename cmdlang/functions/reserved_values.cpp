// The reserved value words of expressions: PI, the current colour, dash and
// thickness of new items, the memory use, the view code, the values of the
// last polling event, the time, date and trace texts, and the reserved
// points B1, B2, C, P0, F and I.
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/functions/model_values.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/functions/value_hooks.h"
#include "kernel/state/current_attributes.h"

extern "C" {

// Each case ends in a return. The variables passed to the hooks start at 0, so a hook that sets
// nothing yields 0, the same as an unlisted token.
double rw_number(int token) {
    double value = 0;
    switch (token) {
        case TK_RW_PI: return expr_pi();
        case TK_RW_M: return rw_colour();
        case TK_RW_V: {
            int code = 0;
            vh_view_code(&code);
            return code;
        }
        case TK_RW_WT: vh_polling_value(kPollWT, &value); return value;
        case TK_RW_RN: vh_polling_value(kPollRN, &value); return value;
        case TK_RW_LN: vh_polling_value(kPollLN, &value); return value;
        case TK_RW_MN: vh_polling_value(kPollMN, &value); return value;
        case TK_RW_BN: vh_polling_value(kPollBN, &value); return value;
        case TK_RW_VB: vh_polling_value(kPollVB, &value); return value;
        // The length words give millimetres: 25.4 for the inch and twelve times that, 304.8, for
        // the foot. In an expression they act as plain factors, so 2 times the inch is 50.8.
        case TK_INCH: return 25.4;
        case TK_FEET: return 304.8;
        default: return 0.0;
    }
}

// The current pen number, converted from int to double. rw_number answers TK_RW_M through this
// function, so both ways give the same value.
double rw_colour(void) {
    int pen = 0;
    get_current_colour(&pen);
    return pen;
}

double rw_dash(void) {
    int dash = 0;
    get_current_dash(&dash);
    return dash;
}

double rw_thickness(void) {
    int thickness = 0;
    get_current_thickness(&thickness);
    // The language counts thickness one higher than the kernel state does: a stored 0 reads as 1,
    // a stored 2 as 3. Code that sets the thickness from such a value has to take the 1 off again.
    return thickness + 1;
}

// The status of the call is not needed, as mv_memory_percent sets the value in every case, to 0
// when there is no memory limit.
double rw_memory_percent(void) {
    double percent = 0;
    mv_memory_percent(&percent);
    return percent;
}

void rw_text(int token, char *out) {
    // The text is emptied first, so an unlisted token leaves a valid empty text in out. No size is
    // passed to the sources below, so the caller must provide room for the longest of them.
    out[0] = 0;
    switch (token) {
        case TK_RW_T:
        case TK_TEXT_MARK: vh_time_text(out); break;
        case TK_RW_D:
        case TK_DATE_MARK: vh_date_text(out); break;
        case TK_RW_SE: lex_copy_trace_source(out); break;
        case TK_RW_SB: vh_locator_vb_char(out); break;
        case TK_RW_SL: vh_locator_last_char(out); break;
        case TK_RW_ST: vh_polling_text(out); break;
        default: break;
    }
}

void rw_point(int token, double out[3]) {
    switch (token) {
        case TK_RW_B1: coord_get_point_a(out); break;
        case TK_RW_B2: coord_get_point_b(out); break;
        case TK_RW_C: smt_vec_get_cc(out); break;
        case TK_KW_F: coord_get_point_c(out); break;
        case TK_KW_I: vh_eye_point(out); break;
        // A token without a case of its own gives the origin, so out is set for any token that
        // arrives here.
        default: out[0] = out[1] = out[2] = 0; break;
    }
}

}  // extern "C"
