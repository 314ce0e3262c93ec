// The value expression reader: the text at the token array's reading
// position becomes a code list of operands and operators, which is then
// run once over a stack of parenthesis levels. Owns the code list, the
// value table and the level stack (emptied at each call; the reader does
// not call itself).
#include "cmdlang/families/value_reader.h"

#include <cmath>
#include <vector>

#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/families/token_array.h"
#include "cmdlang/scanner/tokens.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

// Limits of the lists; an expression that would pass them is refused.
constexpr size_t kMaxCodes = 198;
constexpr size_t kMaxValues = 200;
constexpr size_t kMaxLevels = 38;

// Code-list entries; an operand is -k, k the 1-based slot in the values.
enum Code { kAdd = 0, kMultiply = 1, kDivide = 2, kPower = 3, kOpen = 4, kClose = 5, kOpenNegated = 6 };

enum Pending { kNone, kPendMultiply, kPendDivide, kPowerAfterNothing, kPowerAfterMultiply, kPowerAfterDivide };

struct Level {
    double sum = 0, term = 0;
    double last_factor = 0;  // the last factor without a minus written before it
    Pending pending = kNone;
    double sign = 1;
    double base = 0;          // the base of a power after nothing, without its minus
    bool base_negated = false;  // a minus stood before that base
};

struct ReaderLists {
    std::vector<int> codes;
    std::vector<double> values;  // values[k - 1] is operand k
    std::vector<Level> levels;
};

ReaderLists &lists() {
    static ReaderLists l;
    return l;
}

int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
bool is_letter_or_digit(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The operand of a reserved name (F, I, M, T, PI in either case) standing
// at position p and followed by a name delimiter; its length, 0 for none.
int reserved_operand(int p, double *value) {
    const int c = upper(tok_char_at(p));
    if (c == 'P' && upper(tok_char_at(p + 1)) == 'I' && is_name_delimiter(tok_char_at(p + 2))) {
        *value = rw_number(TK_RW_PI);
        return 2;
    }
    if (!is_name_delimiter(tok_char_at(p + 1))) return 0;
    switch (c) {
    case 'F': *value = rw_number(TK_FEET); return 1;
    case 'I': *value = rw_number(TK_INCH); return 1;
    case 'M': *value = rw_colour(); return 1;
    case 'T': *value = rw_thickness(); return 1;
    default: return 0;
    }
}

// The reading: fills the code list and the value table. Returns the
// status (0 when a list to evaluate was read); *position ends where the
// expression ended.
class ExpressionScanner {
public:
    explicit ExpressionScanner(int position) : pos_(position) {}

    int scan() {
        ReaderLists &l = lists();
        const int n = tok_count();
        for (;;) {
            while (pos_ <= n && (tok_char_at(pos_) == ' ' || tok_char_at(pos_) == '\t')) ++pos_;
            if (pos_ > n) break;
            const int c = tok_char_at(pos_);
            if (c == ',' || c == '&' || c == '|' || c == '<' || c == '=' || c == '>' || c == ':' || c == '\\') break;
            if (upper(c) == 'T' && upper(tok_char_at(pos_ + 1)) == 'H' && upper(tok_char_at(pos_ + 2)) == 'E' &&
                upper(tok_char_at(pos_ + 3)) == 'N') {
                --pos_;
                break;
            }
            if (c == '-') {
                if (after_operand_ && !code(kAdd)) return 1;
                sign_ = -sign_;
                expect_ = true;
                after_operand_ = false;
                ++pos_;
            } else if (c == '+') {
                if (after_operand_) {
                    if (!code(kAdd)) return 1;
                    expect_ = true;
                    after_operand_ = false;
                }
                ++pos_;
            } else if (c == '*' || c == '/') {
                if (expect_) return 1;
                ++pos_;
                int entry = c == '*' ? kMultiply : kDivide;
                if (c == '*' && tok_char_at(pos_) == '*') {
                    entry = kPower;
                    ++pos_;
                }
                if (!code(entry)) return 1;
                expect_ = true;
                after_operand_ = false;
            } else if (c == '%') {
                ++pos_;
                if (!operand(rw_memory_percent())) return 1;
            } else if (c == ')') {
                if (expect_) return 1;
                if (!code(kClose)) return 1;
                ++pos_;
                expect_ = false;
                after_operand_ = true;
            } else if (c == '$') {
                ++pos_;
                if (!operand(rw_dash())) return 1;
            } else if (c == '(') {
                if (after_operand_ && !code(kMultiply)) return 1;
                const bool negated = expect_ && sign_ < 0;
                if (!code(negated ? kOpenNegated : kOpen) || !code(1)) return 1;
                ++pos_;
                sign_ = 1;
                expect_ = true;
                after_operand_ = false;
            } else {
                double v = 0;
                tok_set_position(pos_);
                if (tok_read_operand(&v)) {
                    pos_ = tok_position();
                } else {
                    // The operand reader cannot tell here why a name was
                    // refused; the reserved names are tried in every case
                    // and anything else is no expression.
                    const int length = reserved_operand(pos_, &v);
                    if (!length) return 1;
                    pos_ += length;
                }
                if (!operand(v)) return 1;
            }
        }
        if (l.codes.empty() || expect_) return 1;
        return 0;
    }

    int position() const { return pos_; }

private:
    static bool code(int entry) {
        ReaderLists &l = lists();
        if (l.codes.size() >= kMaxCodes) return false;
        l.codes.push_back(entry);
        return true;
    }

    bool operand(double v) {
        ReaderLists &l = lists();
        if (after_operand_ && !code(kMultiply)) return false;
        if (l.values.size() >= kMaxValues) return false;
        l.values.push_back(v);
        const int k = int(l.values.size());
        if (sign_ > 0) {
            if (!code(-k)) return false;
        } else if (!code(kOpenNegated) || !code(1) || !code(-k) || !code(kClose)) {
            return false;
        }
        sign_ = 1;
        expect_ = false;
        after_operand_ = true;
        return true;
    }

    int pos_;
    double sign_ = 1;
    bool expect_ = true;
    bool after_operand_ = false;
};

// Truncates an exponent toward zero.
double whole(double y) { return std::trunc(y); }

// Combines operand v (u: its value without a minus written before it) with
// the level's pending operator. False when evaluation must stop.
void combine(Level &lv, double v, double u, bool negated) {
    switch (lv.pending) {
    case kNone:
        lv.term = v;
        lv.base = u;
        lv.base_negated = negated;
        break;
    case kPendMultiply:
        lv.term *= v;
        lv.last_factor = u;
        break;
    case kPendDivide:
        if (v == 0.0) {
            print_message_by_value(4, 45);
            v = 1.0;
            u = 1.0;
        }
        lv.term /= v;
        lv.last_factor = u;
        break;
    case kPowerAfterNothing: {
        double y = v;
        if (lv.base < 0) y = whole(y);
        const double r = std::pow(lv.base, y);
        lv.term = lv.base_negated ? -r : r;
        break;
    }
    case kPowerAfterMultiply:
    case kPowerAfterDivide: {
        const double x = lv.last_factor;
        if (x >= -1e-14 && x <= 1e-14) break;
        double y = v;
        if (x < -1e-14) y = whole(y);
        if (lv.pending == kPowerAfterMultiply) lv.term = lv.term / x * std::pow(x, y);
        else lv.term = lv.term * x / std::pow(x, y);
        break;
    }
    }
}

// Runs the code list; 0 with the value, or -1.
int evaluate(double *result) {
    ReaderLists &l = lists();
    l.levels.assign(1, Level{});
    for (size_t i = 0; i < l.codes.size(); ++i) {
        Level &lv = l.levels.back();
        const int c = l.codes[i];
        if (c < 0) {
            const double v = l.values[size_t(-c - 1)];
            combine(lv, v, v, false);
            continue;
        }
        switch (c) {
        case kAdd:
            lv.sum += lv.term;
            lv.term = 0;
            lv.pending = kNone;
            break;
        case kMultiply: lv.pending = kPendMultiply; break;
        case kDivide: lv.pending = kPendDivide; break;
        case kPower:
            if (lv.pending == kNone) lv.pending = kPowerAfterNothing;
            else if (lv.pending == kPendMultiply) lv.pending = kPowerAfterMultiply;
            else if (lv.pending == kPendDivide) lv.pending = kPowerAfterDivide;
            else return -1;
            break;
        case kOpen:
        case kOpenNegated: {
            if (l.levels.size() >= kMaxLevels) return -1;
            Level inner;
            inner.sign = c == kOpenNegated ? -1 : 1;
            l.levels.push_back(inner);
            ++i;  // the entry 1 that follows an open
            break;
        }
        case kClose: {
            if (l.levels.size() == 1) return -1;
            const Level closed = lv;
            l.levels.pop_back();
            const double v = (closed.sum + closed.term) * closed.sign;
            combine(l.levels.back(), v, v * closed.sign, closed.sign < 0);
            break;
        }
        default: return -1;
        }
    }
    if (l.levels.size() != 1) return -1;
    *result = l.levels[0].sum + l.levels[0].term;
    return 0;
}

int expression_hook(const int *, int *position, double *value) {
    tok_set_position(*position);
    double v = 0;
    const int status = value_expression_read(&v);
    *position = tok_position();
    if (status != 0) return 0;
    *value = v;
    return 1;
}

}  // namespace

extern "C" {

int value_expression_read(double *value) {
    ReaderLists &l = lists();
    l.codes.clear();
    l.values.clear();
    l.levels.clear();
    ExpressionScanner scanner(tok_position());
    int status = scanner.scan();
    double result = 0;
    if (status == 0) status = evaluate(&result);
    tok_set_position(scanner.position());
    set_last_status(status);
    if (status == 0) *value = result;
    return status;
}

int named_value_read(double *value) {
    const int p = tok_position();
    const int c = upper(tok_char_at(p));
    int length = 0;
    double v = 0;
    if (c == 'M') {
        v = rw_colour();
        length = 1;
    } else if (c == 'T') {
        v = rw_thickness();
        length = 1;
    } else if (c == '$') {
        v = rw_dash();
        length = 1;
    } else if (c == 'P') {
        if (upper(tok_char_at(p + 1)) != 'I') return 0;
        v = rw_number(TK_RW_PI);
        length = 2;
    } else if (c == '%') {
        v = rw_memory_percent();
        length = 1;
    } else if (c == 'V') {
        if (upper(tok_char_at(p + 1)) != 'B') return 0;
        v = rw_number(TK_RW_VB);
        length = 2;
    } else {
        return 0;
    }
    *value = v;
    if (is_letter_or_digit(tok_char_at(p + length))) return 0;
    tok_set_position(p + length);
    return 1;
}

void value_reader_attach(void) {
    token_value_hooks().value_expression_read = expression_hook;
}
}
