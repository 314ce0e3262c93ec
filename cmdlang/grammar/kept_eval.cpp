// The runner of kept forms (kept_form.h): a stack machine over the
// program's steps. Every value is computed by the routine the grammar's
// action calls (the arithmetic in the same order and precision, the
// functions themselves), so only the reading of the tokens is saved.
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/kept_form.h"
#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/variables/variable_slots.h"

namespace {

constexpr int kDepth = kKeptDepth + 1;
constexpr size_t kText = sizeof KeptValue::text;

// The stacks; their depths are the runner's own locals, so that they
// stay in registers while the stacks' addresses go to the routines called.
struct Machine {
    double numbers[kDepth];
    char texts[kDepth][kText];
    double points[kDepth][3];
};

// gv_append: in place, cut at 255 characters.
void append(char *to, const char *text) {
    size_t n = strnlen(to, kText - 1);
    for (const char *q = text; *q && n + 1 < kText; ++q) to[n++] = *q;
    to[n] = 0;
}

// expr_divide warns for other divisors: the parser does it.
inline bool divisor_plain(double divisor) { return std::fabs(divisor) >= 5e-324; }

inline double var(const KeptStep &s) { return *static_cast<const double *>(s.slot); }

}  // namespace

// The top of the stack stays in a register: a push puts the one below it
// in memory.
bool kept_number(const KeptForm &form, double *number) {
    double below[kDepth];
    double *sp = below;
    double top = 0;
    for (const KeptStep &s : form.steps) {
        switch (s.op) {
            case KeptOp::Number: *sp++ = top; top = s.number; break;
            case KeptOp::NumVar: *sp++ = top; top = var(s); break;
            case KeptOp::Add: top = *--sp + top; break;
            case KeptOp::Sub: top = *--sp - top; break;
            case KeptOp::Mul: top = *--sp * top; break;
            case KeptOp::Div:
                if (!divisor_plain(top)) return false;
                top = expr_divide(*--sp, top);
                break;
            case KeptOp::Power: top = std::pow(*--sp, top); break;
            case KeptOp::Negate: top = -top; break;
            case KeptOp::Function: top = fn_number_of_number(s.arg, top); break;
            case KeptOp::AddNumber: top = top + s.number; break;
            case KeptOp::SubNumber: top = top - s.number; break;
            case KeptOp::MulNumber: top = top * s.number; break;
            case KeptOp::DivNumber:
                if (!divisor_plain(s.number)) return false;
                top = expr_divide(top, s.number);
                break;
            case KeptOp::AddVar: top = top + var(s); break;
            case KeptOp::SubVar: top = top - var(s); break;
            case KeptOp::MulVar: top = top * var(s); break;
            case KeptOp::DivVar:
                if (!divisor_plain(var(s))) return false;
                top = expr_divide(top, var(s));
                break;
            case KeptOp::SquareRoot: top = fn_square_root(top); break;
            case KeptOp::SquareRootVar: *sp++ = top; top = fn_square_root(var(s)); break;
            default: return false;  // the compiler marks such programs
        }
    }
    *number = top;
    return true;
}

// The compiler keeps every program within the stacks (kKeptDepth).
bool kept_evaluate(const KeptForm &form, KeptValue *value) {
    Machine m;
    int n = 0, t = 0, p = 0;
    // A point term's steps read the plane's axes once (coord_axes_read).
    CoordAxes axes;
    bool axes_read = false;
    auto step = [&](int code, double by, double point[3]) {
        if (!axes_read) axes_read = true, coord_axes_read(&axes);
        if (axes.known) coord_step_along(axes, code, by, point);
        else coord_step(code, by, point);
    };
    for (const KeptStep &s : form.steps) {
        switch (s.op) {
            case KeptOp::Number: m.numbers[n++] = s.number; break;
            case KeptOp::NumVar: m.numbers[n++] = *static_cast<const double *>(s.slot); break;
            case KeptOp::Add: --n; m.numbers[n - 1] = m.numbers[n - 1] + m.numbers[n]; break;
            case KeptOp::Sub: --n; m.numbers[n - 1] = m.numbers[n - 1] - m.numbers[n]; break;
            case KeptOp::Mul: --n; m.numbers[n - 1] = m.numbers[n - 1] * m.numbers[n]; break;
            case KeptOp::Div:
                --n;
                if (!divisor_plain(m.numbers[n])) return false;
                m.numbers[n - 1] = expr_divide(m.numbers[n - 1], m.numbers[n]);
                break;
            case KeptOp::Power: --n; m.numbers[n - 1] = std::pow(m.numbers[n - 1], m.numbers[n]); break;
            case KeptOp::Negate: m.numbers[n - 1] = -m.numbers[n - 1]; break;
            case KeptOp::Function: m.numbers[n - 1] = fn_number_of_number(s.arg, m.numbers[n - 1]); break;
            case KeptOp::Length: m.numbers[n++] = fn_len(m.texts[--t]); break;
            case KeptOp::Text: text_copy_cut(m.texts[t++], form.texts[size_t(s.arg)].c_str(), kText); break;
            case KeptOp::TextVar: {
                char read[140];
                if (!var_str_slot_read(s.slot, read)) return false;
                text_copy_cut(m.texts[t++], read, kText);
                break;
            }
            case KeptOp::TextFunction: {
                char out[kText];
                fn_text_of_text(s.arg, m.texts[t - 1], out);
                std::memcpy(m.texts[t - 1], out, kText);
                break;
            }
            case KeptOp::Format: {
                const int decimals = gv_int(m.numbers[--n]);
                const double x = m.numbers[--n];
                fn_fmt(x, decimals, m.texts[t++]);
                break;
            }
            case KeptOp::Join: --t; append(m.texts[t - 1], m.texts[t]); break;
            case KeptOp::Empty: m.texts[t++][0] = 0; break;
            case KeptOp::PointVar:
                if (!var_pnt_slot_read(s.slot, m.points[p])) return false;
                ++p;
                break;
            case KeptOp::Point3:
                n -= 3;
                m.points[p][0] = m.numbers[n];
                m.points[p][1] = m.numbers[n + 1];
                m.points[p][2] = m.numbers[n + 2];
                ++p;
                break;
            case KeptOp::PlainMode: coord_set_mode(0); break;
            case KeptOp::Direction:
                coord_set_first_flag(0);
                coord_select_axis(s.arg);
                break;
            case KeptOp::Component: coord_add_component(m.numbers[--n], m.points[p - 1]); break;
            case KeptOp::AddNumber: m.numbers[n - 1] = m.numbers[n - 1] + s.number; break;
            case KeptOp::SubNumber: m.numbers[n - 1] = m.numbers[n - 1] - s.number; break;
            case KeptOp::MulNumber: m.numbers[n - 1] = m.numbers[n - 1] * s.number; break;
            case KeptOp::DivNumber:
                if (!divisor_plain(s.number)) return false;
                m.numbers[n - 1] = expr_divide(m.numbers[n - 1], s.number);
                break;
            case KeptOp::AddVar: m.numbers[n - 1] = m.numbers[n - 1] + var(s); break;
            case KeptOp::SubVar: m.numbers[n - 1] = m.numbers[n - 1] - var(s); break;
            case KeptOp::MulVar: m.numbers[n - 1] = m.numbers[n - 1] * var(s); break;
            case KeptOp::DivVar:
                if (!divisor_plain(var(s))) return false;
                m.numbers[n - 1] = expr_divide(m.numbers[n - 1], var(s));
                break;
            case KeptOp::SquareRoot: m.numbers[n - 1] = fn_square_root(m.numbers[n - 1]); break;
            case KeptOp::SquareRootVar: m.numbers[n++] = fn_square_root(var(s)); break;
            case KeptOp::StepNumber: step(s.arg, s.number, m.points[p - 1]); break;
            case KeptOp::StepVar: step(s.arg, var(s), m.points[p - 1]); break;
        }
    }
    if (n > 0) value->number = m.numbers[n - 1];
    if (t > 0) std::memcpy(value->text, m.texts[t - 1], kText);
    if (p > 0) std::memcpy(value->point, m.points[p - 1], sizeof value->point);
    return true;
}
