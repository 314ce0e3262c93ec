// The compiler of kept forms (kept_form.h): a descent over the tokens the
// parser read, following the main grammar's rules for the statements it
// covers. Where a token sequence could mean anything the rules below do
// not spell out, the line is refused and stays with the parser.
#include "cmdlang/grammar/kept_form.h"

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/variable_slots.h"

namespace {

class Compiler {
public:
    Compiler(const std::vector<KeptToken> &tokens, KeptForm *form) : t_(tokens), f_(*form) {}

    bool statement() {
        // The statement, its line end, and that line end read again.
        if (t_.size() < 4 || t_[t_.size() - 1].token != TK_NEWLINE || t_[t_.size() - 2].token != TK_NEWLINE)
            return false;
        end_ = t_.size() - 2;
        const int first = t_[0].token;
        if (first == CMD_NEXT) {
            if (end_ != 2 || t_[1].token != TK_NUMVAR) return false;
            f_.kind = kKeptNext;
            f_.name = reference_name(t_[1].text);
            return target_exists();
        }
        if (end_ < 3 || t_[1].token != '=') return false;
        f_.name = reference_name(t_[0].text);
        at_ = 2;
        bool done = false;
        if (first == TK_NUMVAR) {
            f_.kind = kKeptNumber;
            done = number_expression(0);
        } else if (first == TK_STRVAR) {
            f_.kind = kKeptText;
            done = raw_text();
        } else if (first == TK_PNTVAR) {
            f_.kind = kKeptPoint;
            done = point_expression();
        }
        return done && at_ == end_ && target_exists();
    }

private:
    int peek(size_t ahead = 0) const { return at_ + ahead < end_ ? t_[at_ + ahead].token : TK_NEWLINE; }
    const std::string &text() const { return t_[at_].text; }
    bool take(int token) {
        if (peek() != token) return false;
        ++at_;
        return true;
    }
    // The stacks' depth after each step, to keep every program within the
    // runner's stacks.
    void track(KeptOp op) {
        switch (op) {
            case KeptOp::Number:
            case KeptOp::NumVar:
            case KeptOp::Length: ++numbers_; break;
            case KeptOp::Add:
            case KeptOp::Sub:
            case KeptOp::Mul:
            case KeptOp::Div:
            case KeptOp::Power:
            case KeptOp::Component: --numbers_; break;
            case KeptOp::Format: numbers_ -= 2; ++texts_; break;
            case KeptOp::Text:
            case KeptOp::TextVar:
            case KeptOp::Empty: ++texts_; break;
            case KeptOp::Join: --texts_; break;
            case KeptOp::PointVar: ++points_; break;
            case KeptOp::Point3: numbers_ -= 3; ++points_; break;
            default: break;
        }
        if (op == KeptOp::Length) --texts_;
        if (numbers_ > deepest_) deepest_ = numbers_;
        if (texts_ > deepest_) deepest_ = texts_;
        if (points_ > deepest_) deepest_ = points_;
    }

public:
    bool within_stacks() const { return deepest_ <= kKeptDepth; }

private:
    void emit(KeptOp op, int arg = 0, double number = 0, void *slot = nullptr) {
        track(op);
        if (fuse(op)) return;
        KeptStep s;
        s.op = op;
        s.arg = arg;
        s.number = number;
        s.slot = slot;
        f_.steps.push_back(s);
    }

    // An operator whose right operand is the one push just emitted (a
    // complete operand that ends in a push is that push alone) takes the
    // push's number or slot into itself; so does SQRT of a variable.
    bool fuse(KeptOp op) {
        if (f_.steps.empty()) return false;
        KeptStep &last = f_.steps.back();
        const bool number = last.op == KeptOp::Number;
        if (!number && last.op != KeptOp::NumVar) return false;
        if (op == KeptOp::Component) {
            // A direction word whose value is the push: the coordinate
            // state it sets is read by nothing before the component.
            if (f_.steps.size() < 2 || f_.steps[f_.steps.size() - 2].op != KeptOp::Direction) return false;
            KeptStep &direction = f_.steps[f_.steps.size() - 2];
            direction.op = number ? KeptOp::StepNumber : KeptOp::StepVar;
            direction.number = last.number;
            direction.slot = last.slot;
            f_.steps.pop_back();
            return true;
        }
        switch (op) {
            case KeptOp::SquareRoot:
                if (number) return false;
                last.op = KeptOp::SquareRootVar;
                return true;
            case KeptOp::Add: last.op = number ? KeptOp::AddNumber : KeptOp::AddVar; return true;
            case KeptOp::Sub: last.op = number ? KeptOp::SubNumber : KeptOp::SubVar; return true;
            case KeptOp::Mul: last.op = number ? KeptOp::MulNumber : KeptOp::MulVar; return true;
            case KeptOp::Div: last.op = number ? KeptOp::DivNumber : KeptOp::DivVar; return true;
            default: return false;
        }
    }

    // The name of a variable reference (gv_ref): a-z upper-cased, at most
    // 31 characters.
    static std::string reference_name(const std::string &text) {
        std::string name;
        for (char c : text) {
            if (name.size() == 31) break;
            name += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        }
        return name;
    }

    bool target_exists() {
        if (f_.name.empty()) return false;
        if (f_.kind == kKeptNumber || f_.kind == kKeptNext) f_.target = var_num_slot(f_.name.c_str());
        else if (f_.kind == kKeptText) f_.target = var_str_slot(f_.name.c_str());
        else f_.target = var_pnt_slot(f_.name.c_str());
        return f_.target != nullptr;
    }

    // --- numbers ---

    static int binding(int token) {
        switch (token) {
            case '+':
            case '-': return 1;
            case '*':
            case '/': return 2;
            case TK_POWER: return 3;
            default: return 0;
        }
    }

    // Operators of a binding at least min, every level grouping from the
    // left (the grammar's %left declarations).
    bool number_expression(int min) {
        if (!operand()) return false;
        for (;;) {
            const int op = peek();
            const int b = binding(op);
            if (b == 0 || b < min) return true;
            ++at_;
            if (!number_expression(b + 1)) return false;
            emit(op == '+' ? KeptOp::Add : op == '-' ? KeptOp::Sub : op == '*' ? KeptOp::Mul
                 : op == '/' ? KeptOp::Div : KeptOp::Power);
        }
    }

    // A sign binds to a primary only.
    bool operand() {
        if (take('-')) {
            if (!primary()) return false;
            emit(KeptOp::Negate);
            return true;
        }
        if (take('+')) return primary();
        return primary();
    }

    static bool number_of_number(int token) {
        switch (token) {
            case FN_SIN:
            case FN_COS:
            case FN_TAN:
            case FN_ASIN:
            case FN_ACOS:
            case FN_ATAN:
            case FN_SQRT:
            case FN_ABS:
            case FN_INT:
            case FN_NINT: return true;
            default: return false;
        }
    }

    bool primary() {
        const int token = peek();
        if (token == TK_NUMVAR) {
            double *slot = var_num_slot(reference_name(text()).c_str());
            if (!slot) return false;
            ++at_;
            emit(KeptOp::NumVar, 0, 0, slot);
            // A number glued to a variable multiplies it: not covered.
            return true;
        }
        if (token == TK_INTEGER || token == TK_REAL) {
            const double value = gv_number_of(text().c_str());
            ++at_;
            // A number before a variable multiplies it (2V1): not covered.
            if (peek() == TK_NUMVAR || peek() == TK_NUMARRAY || peek() == TK_V_PREFIX || peek() == TK_RW_V)
                return false;
            emit(KeptOp::Number, 0, value);
            return true;
        }
        if (token == '(') {
            ++at_;
            return number_expression(0) && take(')');
        }
        if (number_of_number(token)) {
            ++at_;
            if (!take('(') || !number_expression(0) || !take(')')) return false;
            if (token == FN_SQRT) emit(KeptOp::SquareRoot);
            else emit(KeptOp::Function, token);
            return true;
        }
        if (token == FN_LEN) {
            ++at_;
            if (!take('(') || !text_expression() || !take(')')) return false;
            emit(KeptOp::Length);
            return true;
        }
        return false;
    }

    // --- texts ---

    static bool text_of_text(int token) {
        return token == FN_UPP || token == FN_LOW || token == FN_LTRIM || token == FN_RTRIM || token == CMD_TRIM;
    }

    static bool starts_text_primary(int token) {
        return token == TK_STRING || token == TK_STRVAR || token == FN_FMT || text_of_text(token);
    }

    bool text_primary() {
        const int token = peek();
        if (token == TK_STRING) {
            // A quoted text that expansion leaves as it is.
            const std::string &quoted = text();
            if (quoted.size() > 131 || quoted.find_first_of("^~\"") != std::string::npos) return false;
            f_.texts.push_back(quoted);
            ++at_;
            emit(KeptOp::Text, int(f_.texts.size() - 1));
            return true;
        }
        if (token == TK_STRVAR) {
            void *slot = var_str_slot(reference_name(text()).c_str());
            if (!slot) return false;
            ++at_;
            if (peek() == '[') return false;  // a formatted text
            emit(KeptOp::TextVar, 0, 0, slot);
            return true;
        }
        if (token == FN_FMT) {
            ++at_;
            if (!take('(') || !number_expression(0) || !take(',') || !number_expression(0) || !take(')'))
                return false;
            emit(KeptOp::Format);
            return true;
        }
        if (text_of_text(token)) {
            ++at_;
            if (!take('(') || !text_expression() || !take(')')) return false;
            emit(KeptOp::TextFunction, token);
            return true;
        }
        return false;
    }

    // Primaries joined, with or without "//" between them.
    bool text_expression() {
        if (!text_primary()) return false;
        for (;;) {
            if (peek() == TK_CONCAT && starts_text_primary(peek(1))) {
                ++at_;
            } else if (!starts_text_primary(peek())) {
                return true;
            }
            if (!text_primary()) return false;
            emit(KeptOp::Join);
        }
    }

    // The right side of a string assignment: primaries and "//", joined.
    bool raw_text() {
        bool first = true;
        while (at_ < end_) {
            if (take(TK_CONCAT)) {
                if (first) emit(KeptOp::Empty);
            } else {
                if (!text_primary()) return false;
                if (!first) emit(KeptOp::Join);
            }
            first = false;
        }
        return !first;
    }

    // --- points ---

    static int axis_code(int token) {
        switch (token) {
            case TK_DIR_E: return 1;
            case TK_DIR_W: return 2;
            case TK_DIR_N: return 3;
            case TK_DIR_S: return 4;
            case TK_DIR_U: return 5;
            case TK_DIR_D:
            case TK_RW_D: return 6;
            default: return 0;
        }
    }

    // A first term of three coordinates or a point variable, then later
    // terms of a direction word and its number, joined by "&".
    bool point_expression() {
        if (take('(')) {
            if (!number_expression(0) || !take(',') || !number_expression(0) || !take(',') ||
                !number_expression(0) || !take(')'))
                return false;
            emit(KeptOp::Point3);
        } else if (peek() == TK_PNTVAR) {
            const std::string name = reference_name(text());
            if (name == "P0") return false;  // the origin whatever it holds
            void *slot = var_pnt_slot(name.c_str());
            if (!slot) return false;
            ++at_;
            emit(KeptOp::PointVar, 0, 0, slot);
        } else {
            return false;
        }
        emit(KeptOp::PlainMode);
        while (take('&')) {
            const int code = axis_code(peek());
            if (code == 0) return false;
            ++at_;
            emit(KeptOp::Direction, code);
            if (!number_expression(0)) return false;
            // A polar form or a component set from a value: not covered.
            if (peek() != '&' && peek() != TK_NEWLINE) return false;
            emit(KeptOp::Component);
        }
        return true;
    }

    const std::vector<KeptToken> &t_;
    KeptForm &f_;
    size_t at_ = 0;
    size_t end_ = 0;
    int numbers_ = 0, texts_ = 0, points_ = 0, deepest_ = 0;
};

bool number_step(KeptOp op) {
    switch (op) {
        case KeptOp::Number:
        case KeptOp::NumVar:
        case KeptOp::Add:
        case KeptOp::Sub:
        case KeptOp::Mul:
        case KeptOp::Div:
        case KeptOp::Power:
        case KeptOp::Negate:
        case KeptOp::Function:
        case KeptOp::AddNumber:
        case KeptOp::SubNumber:
        case KeptOp::MulNumber:
        case KeptOp::DivNumber:
        case KeptOp::AddVar:
        case KeptOp::SubVar:
        case KeptOp::MulVar:
        case KeptOp::DivVar:
        case KeptOp::SquareRoot:
        case KeptOp::SquareRootVar: return true;
        default: return false;
    }
}

}  // namespace

bool kept_compile(const std::vector<KeptToken> &tokens, KeptForm *form) {
    *form = KeptForm();
    Compiler compiler(tokens, form);
    if (compiler.statement() && compiler.within_stacks()) {
        form->numbers_only = !form->steps.empty();
        for (const KeptStep &step : form->steps)
            if (!number_step(step.op)) form->numbers_only = false;
        return true;
    }
    *form = KeptForm();
    return false;
}
