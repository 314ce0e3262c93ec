// The built-in functions with numeric results: trigonometry in the current
// angle unit, the rounding family, logarithms, RAND, the text and name
// tests, the inquiries, and the distances and angles of points.
#include <cmath>
#include <cstring>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/io/process_channels.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/functions/model_values.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/point_functions.h"
#include "kernel/geometry/random_numbers.h"
#include "kernel/geometry/rounding.h"

namespace {

// Conversion to a 32-bit integer by truncation, as the processor does it:
// a value outside the range (or not a number) gives the lowest integer.
double truncate32(double x) {
    // The test is written as a negation so that NaN, for which both comparisons are false, takes
    // this branch too. The limits are exclusive: -2147483648.7 still passes and truncates to
    // -2147483648.
    if (!(x > -2147483649.0 && x < 2147483648.0)) return -2147483648.0;
    return double(int(x));
}

// Halves round away from zero: 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
double nint(double x) { return truncate32(x >= 0 ? x + 0.5 : x - 0.5); }

// Rounds away from zero to the next whole number: 2.1 gives 3 and -2.1 gives -3, while 2.0 stays
// 2.
double hint(double x) {
    const double t = truncate32(x);
    if (x - t == 0.0) return x;
    return truncate32(x > 0 ? x + 1.0 : x - 1.0);
}

double rem(double a, double b) {
    // Both operands are made whole before the division, so the remainder is one of integers.
    const int ra = round_to_window(&a);
    const int rb = round_to_window(&b);
    // A divisor that rounds to 0 returns the dividend as it came, unrounded, and avoids an integer
    // division by zero.
    if (rb == 0) return a;
    // The 64-bit type matters for the lowest 32-bit integer divided by -1, whose quotient does not
    // fit into 32 bits. For signs: -7 and 3 give -1, 7 and -3 give 1.
    const long long r = (long long)ra % (long long)rb;  // the sign of the dividend
    // The step through float keeps about seven digits, so a remainder of 16777217 comes out as
    // 16777216.
    return double(float(r));
}

// Radians to the current angle unit by way of degrees: with one unit per degree, kPi / 2 gives 90.
// The sine, cosine and tangent cases convert the other way with angle_to_radians.
double arc(double r) { return r / kPi * 180.0 * angle_unit_state().units_per_degree; }

}  // namespace

extern "C" {

// The angle unit applies to the argument of SIN, COS and TAN and to the result of ASIN, ACOS and
// ATAN. An unlisted token gives 0.
double fn_number_of_number(int token, double x) {
    switch (token) {
        case FN_SIN: return std::sin(angle_to_radians(x));
        case FN_COS: return std::cos(angle_to_radians(x));
        case FN_TAN: return std::tan(angle_to_radians(x));
        case FN_ASIN: return arc(std::asin(x));
        case FN_ACOS: return arc(std::acos(x));
        case FN_ATAN: return arc(std::atan(x));
        case FN_SQRT: return fn_square_root(x);
        case FN_ABS: return std::fabs(x);
        case FN_INT: return truncate32(x);
        case FN_NINT: return nint(x);
        case CMD_HINT: return hint(x);
        case FN_EXP: return expr_exp(x);
        case FN_LOG: return expr_log(x);
        case FN_LOGX: return expr_log10(x);
        case FN_RAND: return double(random_uniform(float(x)));
        default: return 0.0;
    }
}

double fn_number_of_two(int token, double a, double b) {
    if (token == FN_REM) return rem(a, b);
    if (token == FN_NVAL) return round_to_step(&a, &b);
    return 0.0;
}

// An expression can use one number only, so of an inquiry with several values the first is taken.
// A failed or empty inquiry gives 0, which the expression cannot tell from a real 0.
double fn_number_of_int(int token, int n) {
    double values[256];
    int count = 0;
    switch (token) {
        case TK_SYS_IN_EXPR:
            if (!vh_inquire_values(n, values, 256, &count) || count == 0) return 0.0;
            return values[0];
        case TK_INF_IN_EXPR:
        case TK_INFI_IN_EXPR: {
            const int chain = token == TK_INF_IN_EXPR ? kChainPartition : kChainAuxB;
            if (mv_item_values(chain, n, values, 256, &count) != 0 || count == 0) return 0.0;
            return values[0];
        }
        case FN_ZIRM: return pipe_state(n);
        default: return 0.0;
    }
}

// The token decides how many points are read: three for FN_ANG3, two for the others. The caller
// must supply at least that many.
double fn_number_of_points(int token, const double (*p)[3]) {
    double angle = 0;
    switch (token) {
        case FN_DOT: return p[0][0] * p[1][0] + p[0][1] * p[1][1] + p[0][2] * p[1][2];
        case FN_DIST: return point_distance(p[0], p[1]);
        case FN_ANG: fang(p[0], p[1], &angle); return angle;
        case FN_HANG: elevation_angle(p[0], p[1], &angle); return angle;
        case FN_ANG3: fang3(p[0], p[1], p[2], &angle); return angle;
        default: return 0.0;
    }
}

double fn_len(const char *text) { return double(std::strlen(text)); }

double fn_isnum(const char *text) { return text_is_number(text) ? 1.0 : 0.0; }

// Both texts are compared in upper case, so the search ignores case. The position starts at 0 for
// the case that text_index leaves it alone.
double fn_cpos(const char *text, const char *part) {
    int position = 0;
    text_index(&position, upper_copy(text).c_str(), upper_copy(part).c_str());
    return position;
}

double fn_decl(const char *name) {
    // Translates the kind numbers of the variable store into those of the language. Kinds 2 and 3
    // change places, as do 5 and 6; the others stay. A kind outside 0..6 gives 0, so the table is
    // never read beyond its ends.
    static const int kDeclOf[7] = {0, 1, 3, 2, 4, 6, 5};
    const int kind = var_kind(upper_copy(name).c_str());
    return kind >= 0 && kind <= 6 ? kDeclOf[kind] : 0;
}

double fn_index(const char *name) {
    int count = 0;
    mv_index_count(upper_copy(name).c_str(), &count);
    return count;
}

// The result of the hook is not tested: handle starts at 0, and that is returned if the hook sets
// nothing.
double fn_panel(int a, int b) {
    double handle = 0;
    vh_panel_handle(a, b, &handle);
    return handle;
}

}  // extern "C"
