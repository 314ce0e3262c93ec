// The formula evaluator's table (built on demand, freed after use) and its
// text calculator.
#include "cmdlang/statements/formula_evaluator.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "cmdlang/statements/formula_evaluator_state.h"
#include "cmdlang/statements/parameter_table.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"

namespace {

constexpr size_t kTextMax = 135;  // characters of a name, formula or working text
constexpr char kNoOperation = 'n';

}  // namespace

std::vector<FormulaEntry> &formulas() {
    static std::vector<FormulaEntry> table;
    return table;
}

namespace {

FormulaEntry *find_entry(const std::string &name) {
    for (FormulaEntry &e : formulas())
        if (e.name == name) return &e;
    return nullptr;
}

// The thirteen functions and their operation codes ("sctquvzrabfgh").
struct FormulaFunction {
    const char *name;
    char code;
};
const FormulaFunction kFunctions[] = {{"SIN", 's'},  {"COS", 'c'},  {"TAN", 't'}, {"SQRT", 'q'}, {"ASIN", 'u'},
                                      {"ACOS", 'v'}, {"ATAN", 'z'}, {"ABS", 'r'}, {"EXP", 'a'},  {"INT", 'b'},
                                      {"LOG", 'f'},  {"LOGX", 'g'}, {"NINT", 'h'}};

char function_code(const std::string &name) {
    for (const FormulaFunction &f : kFunctions)
        if (name == f.name) return f.code;
    return 0;
}

double apply_function(char code, double x) {
    const double to_radians = kPi / 180.0;
    switch (code) {
    case 's': return std::sin(x * to_radians);
    case 'c': return std::cos(x * to_radians);
    case 't': return std::tan(x * to_radians);
    case 'q': return std::sqrt(std::fabs(x));
    case 'u': return std::asin(x) / to_radians;
    case 'v': return std::acos(x) / to_radians;
    case 'z': return std::atan(x) / to_radians;
    case 'r': return std::fabs(x);
    case 'a': return std::exp(x);
    case 'b': return std::trunc(x);
    case 'f': return x > 0 ? std::log(x) : 0.0;
    case 'g': return x > 0 ? std::log10(x) : 0.0;
    case 'h': return std::trunc(x >= 0 ? x + 0.5 : x - 0.5);
    default: return x;
    }
}

bool is_operator(char c) { return c == '*' || c == '+' || c == '-' || c == '/'; }

// A decimal number at p (optional sign, digits with an optional point,
// optional exponent); its length, 0 when there is none.
size_t number_length(const std::string &s, size_t p) {
    size_t i = p;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && s[i] == 'E') {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && std::isdigit((unsigned char)s[j])) {
            while (j < s.size() && std::isdigit((unsigned char)s[j])) ++j;
            i = j;
        }
    }
    return i - p;
}

enum class Pending { None, Add, Subtract, Multiply, Divide, Power };

double apply(Pending op, double acc, double operand) {
    switch (op) {
    case Pending::None: return operand;
    case Pending::Add: return acc + operand;
    case Pending::Subtract: return acc - operand;
    case Pending::Multiply: return acc * operand;
    case Pending::Divide: return operand == 0.0 ? DBL_MAX : acc / operand;
    case Pending::Power: return std::pow(acc, operand);
    }
    return acc;
}

class Calculator {
public:
    explicit Calculator(std::string text) : s_(std::move(text)) {}

    bool run(double *value) {
        size_t p = 0;
        const double v = level(p);
        if (failed_) return false;
        *value = v;
        return true;
    }

private:
    // One operand at p: a number or a parenthesised part. False when none
    // stands there.
    bool operand(size_t &p, double *value) {
        if (const size_t n = number_length(s_, p)) {
            *value = std::strtod(s_.substr(p, n).c_str(), nullptr);
            p += n;
            return true;
        }
        if (p < s_.size() && s_[p] == '(') {
            ++p;
            *value = level(p);
            // The ")" that ended the inner level is used up, so that every
            // outer level finds its own.
            if (p < s_.size()) s_[p++] = kNoOperation;
            return true;
        }
        return false;
    }

    // Calculates from p up to the ")" of this level (p is left on it) or to
    // the end of the text.
    double level(size_t &p) {
        double acc = 0.0;
        Pending pending = Pending::None;
        while (p < s_.size() && !failed_) {
            double value = 0.0;
            const char c = s_[p];
            if (number_length(s_, p) || c == '(') {
                operand(p, &value);
                acc = apply(pending, acc, value);
                pending = Pending::None;
                continue;
            }
            if (c == ')') return acc;
            if (c == kNoOperation) {
                ++p;
            } else if (c == '+' || c == '-') {
                pending = c == '+' ? Pending::Add : Pending::Subtract;
                ++p;
            } else if (c == '*' || c == '/') {
                if (c == '*' && p + 1 < s_.size() && s_[p + 1] == '*') {
                    pending = Pending::Power;
                    p += 2;
                } else {
                    pending = c == '*' ? Pending::Multiply : Pending::Divide;
                    ++p;
                }
                if (p < s_.size() && s_[p] == '+') ++p;
            } else if (std::isupper((unsigned char)c)) {
                size_t end = p;
                while (end < s_.size() && end - p < kTextMax &&
                       (std::isupper((unsigned char)s_[end]) || std::isdigit((unsigned char)s_[end])))
                    ++end;
                const std::string name = s_.substr(p, end - p);
                p = end;
                if (const char code = function_code(name)) {
                    if (!operand(p, &value)) {
                        failed_ = true;
                        break;
                    }
                    value = apply_function(code, value);
                } else {
                    const FormulaEntry *e = find_entry(name);
                    if (!e || !e->evaluated) {
                        failed_ = true;
                        break;
                    }
                    value = e->value;
                }
                acc = apply(pending, acc, value);
                pending = Pending::None;
            } else {
                failed_ = true;  // "=" or another sign no formula can use
            }
        }
        return acc;
    }

    std::string s_;
    bool failed_ = false;
};

}  // namespace

std::string formula_normalize(const std::string &text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::islower(c)) out += char(std::toupper(c));
        else if (std::isupper(c) || std::isdigit(c) || std::strchr("()*+-./=", c)) out += char(c);
    }
    return out;
}

std::string formula_expand_power(const std::string &text) {
    std::string s = text;
    size_t from = 0;
    for (size_t at; (at = s.find("**", from)) != std::string::npos;) {
        // Back over the left operand.
        size_t j = at;
        int depth = 0;
        while (j > 0) {
            const char c = s[j - 1];
            if (c == ')') ++depth;
            else if (c == '(' && depth-- == 0) break;
            else if (depth == 0 && is_operator(c)) break;
            --j;
        }
        s.insert(j, "(");
        const size_t after = at + 3;  // behind "**", now one further on
        size_t k = after;
        depth = 0;
        while (k < s.size()) {
            const char c = s[k];
            if (c == '(') ++depth;
            else if (c == ')' && depth-- == 0) break;
            else if (depth == 0 && is_operator(c)) break;
            ++k;
        }
        s.insert(k, ")");
        from = after;
    }
    return s;
}

std::string formula_group_sums(const std::string &text) {
    std::string out;
    std::vector<int> opened{0};
    for (const char c : text) {
        if (c == '+' || c == '-') {
            out += c == '+' ? "+(" : "+(-";
            ++opened.back();
        } else if (c == '(') {
            out += c;
            opened.push_back(0);
        } else if (c == ')') {
            out.append(size_t(opened.back()), ')');
            if (opened.size() > 1) opened.pop_back();
            else opened.back() = 0;
            out += c;
        } else {
            out += c;
        }
    }
    for (const int n : opened) out.append(size_t(n), ')');
    return out;
}

bool formula_compute(const std::string &text, double *value) {
    std::string work = text.substr(0, kTextMax);
    work = formula_group_sums(formula_expand_power(work));
    return Calculator(work).run(value);
}

extern "C" {

int formula_add(const char *name, const char *formula, double value, int flag) {
    const std::string key = formula_normalize(std::string(name ? name : "").substr(0, kTextMax));
    const std::string text = formula_normalize(std::string(formula ? formula : "").substr(0, kTextMax));
    FormulaEntry *e = find_entry(key);
    try {
        if (!e) {
            std::vector<FormulaEntry> &t = formulas();
            if (t.size() == t.capacity()) t.reserve(t.capacity() + 20);
            t.push_back(FormulaEntry{key, text, false, 0.0});
            e = &t.back();
        }
    } catch (const std::bad_alloc &) {
        vel_printf("(formula) Not enought memory !\n");
        return 0;
    }
    e->formula = text;
    if (flag) {
        e->value = value;
        e->evaluated = true;
    }
    return 1;
}

int formula_evaluate_all(void) {
    formula_free();
    param_rewind();
    for (;;) {
        char name[16], text[133];
        int name_length = 0, text_length = 0, status = 0;
        param_next(name, &name_length, text, &text_length, &status);
        if (status) break;
        if (!formula_add(std::string(name, size_t(name_length)).c_str(),
                         std::string(text, size_t(text_length)).c_str(), 0.0, 0))
            break;
    }
    bool progress = true;
    while (progress) {
        progress = false;
        for (FormulaEntry &e : formulas()) {
            if (e.evaluated) continue;
            double value = 0.0;
            if (formula_compute(e.formula, &value)) {
                e.value = value;
                e.evaluated = true;
                progress = true;
            }
        }
    }
    int left = 0;
    for (const FormulaEntry &e : formulas()) left += !e.evaluated;
    return left;
}

void formula_value(const char *name, int name_length, double *value, int *status) {
    const std::string key = formula_normalize(std::string(name ? name : "", name ? size_t(name_length) : 0));
    const FormulaEntry *e = find_entry(key);
    if (e && e->evaluated) {
        *value = e->value;
        *status = 0;
    } else {
        *value = -1.0;
        *status = 1;
    }
}

void formula_free(void) {
    std::vector<FormulaEntry>().swap(formulas());
    formulas().reserve(20);
}

}  // extern "C"
