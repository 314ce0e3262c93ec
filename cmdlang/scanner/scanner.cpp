// The main scanner: 43 rules tried as a longest-match automaton would try
// them. Characters come from the input layer's reader (cmd_next_char, which
// already drops blanks after most command words); each rule measures its
// match on the characters read so far, reading more as it needs them. The
// longest match wins, counting a rule's trailing context; among equal
// lengths the lower rule number. Characters read beyond the chosen match,
// trailing context included, go back to the input before the rule's action
// runs, as a generated scanner's unput would put them. A match made again
// from the same place of a level text in the same state is replayed from
// the cache of matches (scan_cache.h).
#include "cmdlang/scanner/scanner.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/aux_grammar.h"
#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/scanner/command_word.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/scan_cache.h"
#include "cmdlang/scanner/token_cache.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/scanner/word_classifier.h"

namespace {

// The characters of one match attempt, read on demand. Nothing is read
// past the end of the text (character 0). A token and its look-ahead fit
// the inline buffer; only a longer run (a long comment line) takes the heap.
class Lookahead {
public:
    // The rules ask mostly for characters already read: that test stays
    // inline, reading more does not.
    int at(size_t i) { return i < size_ ? chars_[i] : read_to(i); }
    // Hands back every character from position n on, last first.
    void give_back_from(size_t n) {
        for (size_t i = size_; i > n; --i)
            if (chars_[i - 1] != 0) cmd_unget_scanned_char(chars_[i - 1]);
        if (n < size_) size_ = n;
    }
    std::string text(size_t n) const {
        std::string out;
        if (n > size_) n = size_;
        out.reserve(n);
        for (size_t i = 0; i < n; ++i) out += char(chars_[i]);
        return out;
    }

private:
    static constexpr size_t kInline = 256;
    // Reads characters until position i is held or the text ends; the
    // character at i, 0 past the end.
    __attribute__((noinline)) int read_to(size_t i) {
        while (size_ <= i) {
            if (size_ > 0 && chars_[size_ - 1] == 0) return 0;
            push(cmd_next_char());
        }
        return chars_[i];
    }
    void push(int c) {
        if (size_ == kInline && chars_ == inline_) {
            heap_.assign(inline_, inline_ + kInline);
            chars_ = heap_.data();
        }
        if (chars_ != inline_) {
            heap_.resize(size_);
            heap_.push_back(c);
            chars_ = heap_.data();
            ++size_;
            return;
        }
        chars_[size_++] = c;
    }
    int inline_[kInline];
    int *chars_ = inline_;
    size_t size_ = 0;
    std::vector<int> heap_;
};

// A rule's match: the whole length (with trailing context) and the length
// of the part that becomes the token text.
struct Match {
    int total = -1;
    int lead = -1;
    bool ok() const { return total > 0; }
};

// The winning rule so far: the longest match, counting trailing context;
// among equal lengths the lower rule number. Rules are offered as their
// matches are found, in any order.
struct Best {
    int rule = 0;
    Match match;
    void offer(int r, const Match &m) {
        if (!m.ok()) return;
        if (rule == 0 || m.total > match.total || (m.total == match.total && r < rule)) {
            rule = r;
            match = m;
        }
    }
};

bool is_blank(int c) { return c == ' ' || c == '\t'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_name_start(int c) { return is_letter(c) || c == '_'; }
bool is_name_char(int c) { return is_letter(c) || is_digit(c) || c == '_' || c == '.'; }
bool is_operator(int c) { return c == '*' || c == '+' || c == '-' || c == '/'; }
bool is_comparison(int c) { return c == '<' || c == '=' || c == '>'; }
bool is_one_of(int c, const char *set) { return c != 0 && std::strchr(set, c) != nullptr; }

size_t blanks_end(Lookahead &la, size_t i) {
    while (is_blank(la.at(i))) ++i;
    return i;
}

// End of a name starting at i, or 0 when none starts there.
size_t name_end(Lookahead &la, size_t i) {
    if (!is_name_start(la.at(i))) return 0;
    ++i;
    while (is_name_char(la.at(i))) ++i;
    return i;
}

size_t digits_end(Lookahead &la, size_t i) {
    while (is_digit(la.at(i))) ++i;
    return i;
}

// End of digits or a name starting at i, or 0.
size_t digits_or_name_end(Lookahead &la, size_t i) {
    if (is_digit(la.at(i))) return digits_end(la, i);
    return name_end(la, i);
}

Match whole(size_t n) { return Match{int(n), int(n)}; }
Match with_context(size_t total, size_t lead) { return Match{int(total), int(lead)}; }

// The rest of a line up to (not including) its newline; 0 when the text
// ends before a newline.
size_t rest_of_line_end(Lookahead &la, size_t i) {
    while (la.at(i) != '\n' && la.at(i) != 0) ++i;
    return la.at(i) == '\n' ? i : 0;
}

// Rule 8: a run of name characters and blanks holding carets, each followed
// by digits or a name and optionally an index in brackets.
Match caret_run(Lookahead &la) {
    auto run_char = [](int c) { return is_name_char(c) || is_blank(c); };
    size_t i = 0;
    size_t accept = 0;
    bool have_caret = false;
    for (;;) {
        while (run_char(la.at(i))) ++i;
        if (have_caret) accept = i;
        if (la.at(i) != '^') break;
        size_t j = blanks_end(la, i + 1);
        const size_t reference = digits_or_name_end(la, j);
        if (!reference) break;
        have_caret = true;
        j = reference;
        size_t k = blanks_end(la, j);
        if (la.at(k) == '[') {
            k = blanks_end(la, k + 1);
            while (is_name_char(la.at(k))) ++k;
            k = blanks_end(la, k);
            if (la.at(k) == ']') j = k + 1;
        }
        i = j;
    }
    return have_caret ? whole(accept) : Match{};
}

// The end of an exponent ("e" or "E", an optional sign, digits) starting
// at i, or i itself when none starts there: "2e" alone keeps its letter.
size_t exponent_end(Lookahead &la, size_t i) {
    if (la.at(i) != 'e' && la.at(i) != 'E') return i;
    size_t j = i + 1;
    if (la.at(j) == '+' || la.at(j) == '-') ++j;
    const size_t end = digits_end(la, j);
    return end > j ? end : i;
}

// Numbers: digits; digits "." digits-or-none; "." digits; each with an
// optional exponent. Rules 11..13, and with I or F directly after them rules
// 14..19. Digits with an exponent are a real number (rule 12), as 2e3 may
// stand for no integer the language can hold.
void number_rules(Lookahead &la, Best &best) {
    size_t forms[3] = {0, 0, 0};
    const size_t d = digits_end(la, 0);
    if (d > 0) {
        forms[0] = d;
        if (la.at(d) == '.') forms[1] = digits_end(la, d + 1);
    } else if (la.at(0) == '.' && is_digit(la.at(1))) {
        forms[2] = digits_end(la, 1);
    }
    for (int f = 0; f < 3; ++f) {
        if (!forms[f]) continue;
        const size_t end = exponent_end(la, forms[f]);
        const int form = (f == 0 && end > forms[f]) ? 1 : f;
        best.offer(11 + form, whole(end));
        const int unit = la.at(end);
        if (unit == 'I' || unit == 'i') best.offer(14 + form, whole(end + 1));
        if (unit == 'F' || unit == 'f') best.offer(17 + form, whole(end + 1));
    }
}

// "(" blanks letter blanks ")": the position after ")", or 0.
size_t qualifier_head(Lookahead &la, int upper_letter) {
    if (la.at(0) != '(') return 0;
    size_t i = blanks_end(la, 1);
    if (std::toupper(la.at(i)) != upper_letter) return 0;
    i = blanks_end(la, i + 1);
    return la.at(i) == ')' ? i + 1 : 0;
}

// Rule 36's format head directly after "(" at p: the longest of its forms,
// or 0.
size_t format_head(Lookahead &la, size_t p) {
    size_t best = 0;
    auto take = [&](size_t end) {
        if (end > best) best = end;
    };
    auto blanks_a = [&](size_t i) -> size_t {
        i = blanks_end(la, i);
        return (la.at(i) == 'A' || la.at(i) == 'a') ? i + 1 : 0;
    };
    auto m_form = [&](size_t i) -> size_t {
        if (la.at(i) != 'M' && la.at(i) != 'm') return 0;
        return digits_or_name_end(la, blanks_end(la, i + 1));
    };
    if (la.at(p) == '$') take(p + 1);
    take(blanks_a(p));
    take(m_form(p));
    const size_t count = digits_or_name_end(la, blanks_end(la, p));
    if (count && la.at(count) == '*') {
        if (la.at(count + 1) == '$') take(count + 2);
        take(blanks_a(count + 1));
        take(m_form(count + 1));
    }
    return best;
}

// Every rule's match at the current position, offered to best.
void match_rules(Lookahead &la, bool at_line_start, Best &best) {
    const int c = la.at(0);
    if (at_line_start) {  // rule 1: a comment line
        const size_t hash = blanks_end(la, 0);
        if (la.at(hash) == '#') {
            const size_t end = rest_of_line_end(la, hash + 1);
            if (end) best.offer(1, with_context(end + 1, end));
        }
    }
    if (c == ';') {  // rule 2: a trailing comment
        const size_t hash = blanks_end(la, 1);
        if (la.at(hash) == '#') {
            const size_t end = rest_of_line_end(la, hash + 1);
            if (end) best.offer(2, with_context(end + 1, end));
        }
    }
    if (c == '\n') best.offer(3, whole(1));
    if (const size_t e = name_end(la, 0)) {
        if (la.at(e) == ':') best.offer(4, whole(e + 1));
        best.offer(5, whole(e));
        const size_t b = blanks_end(la, e);
        if (la.at(b) == '=') best.offer(6, with_context(b + 1, e));
        if (la.at(b) == '[') best.offer(7, with_context(b + 1, e));
        if (la.at(b) == '(') best.offer(9, with_context(b + 1, e));
    }
    best.offer(8, caret_run(la));
    if (c == '=') {  // rule 10: "=" before a function call
        const size_t b = blanks_end(la, 1);
        if (const size_t e = name_end(la, b)) {
            const size_t b2 = blanks_end(la, e);
            if (la.at(b2) == '(') best.offer(10, with_context(b2 + 1, b));
        }
    }
    number_rules(la, best);
    if (is_operator(c) && is_one_of(la.at(1), "IiFf")) best.offer(20, with_context(2, 1));
    if (c == 'I' || c == 'i' || c == 'F' || c == 'f') {
        const size_t b = blanks_end(la, 1);
        if (is_operator(la.at(b))) best.offer((c == 'I' || c == 'i') ? 21 : 22, with_context(b + 1, 1));
    }
    if (c == '*') {
        const size_t b = blanks_end(la, 1);
        if (la.at(b) == '*') best.offer(23, whole(b + 1));
    }
    if (c == '\'') {
        size_t i = 1;
        while (la.at(i) != '\'' && la.at(i) != '\n' && la.at(i) != 0) ++i;
        if (la.at(i) == '\'') best.offer(24, whole(i + 1));
    }
    if (c == '<') {
        const size_t i = blanks_end(la, 1);
        const int letter = std::toupper(la.at(i));
        const size_t j = blanks_end(la, i + 1);
        if (la.at(j) == '>') {
            if (letter == 'T') best.offer(25, whole(j + 1));
            if (letter == 'D') best.offer(26, whole(j + 1));
        }
    }
    if (c == '&' || c == '|') {
        const size_t b = blanks_end(la, 1);
        if (is_comparison(la.at(b))) best.offer(c == '&' ? 27 : 28, with_context(b + 1, 1));
    }
    if (c == '(') {
        if (const size_t q = qualifier_head(la, 'T')) {
            const size_t b = blanks_end(la, q);
            if (is_name_char(la.at(b))) best.offer(29, with_context(b + 1, q));
        }
        static const int kLetters[3] = {'A', 'B', 'H'};
        for (int k = 0; k < 3; ++k)
            if (const size_t q = qualifier_head(la, kLetters[k]))
                if (const size_t e = name_end(la, blanks_end(la, q))) best.offer(30 + k, with_context(e, q));
    }
    if (c == '/') {
        const size_t b = blanks_end(la, 1);
        if (la.at(b) == '/') best.offer(33, whole(b + 1));
    }
    if (c == '\t') {
        size_t i = 1;
        while (la.at(i) == '\t') ++i;
        best.offer(34, whole(i));
    }
    if (c == ' ') best.offer(35, whole(1));
    {  // rule 36: an optional "*" and blanks, "(", and a format head
        size_t open = 0;
        if (c == '*') open = blanks_end(la, 1);
        if (la.at(open) == '(') {
            if (const size_t head = format_head(la, open + 1)) best.offer(36, with_context(head, open + 1));
        }
    }
    if (c == '*') best.offer(37, whole(1));
    if (is_one_of(c, ":!?{}")) best.offer(38 + int(std::strchr(":!?{}", c) - ":!?{}"), whole(1));
    if (c != 0 && c != '\n') best.offer(43, whole(1));
}

// The rule number of the longest match, 0 at the end of input. The matched
// text (without trailing context) is left in *text; everything read past
// it has gone back to the input. *replayable is cleared unless the match
// was replayed from the cache of matches or recorded in it.
int yylook(std::string *text, bool *replayable) {
    LexState &ls = lex_state();
    const bool line_start = ls.last_match_char == '\n';
    ScanCacheKey key;
    const bool cacheable = scan_cache_key(line_start, &key);
    if (!cacheable) *replayable = false;
    if (cacheable) {
        if (const int rule = scan_cache_replay(key, text)) {
            if (!text->empty()) ls.last_match_char = static_cast<unsigned char>(text->back());
            return rule;
        }
    }
    Lookahead la;
    if (la.at(0) == 0) return 0;
    Best best;
    match_rules(la, line_start, best);
    const size_t lead = best.rule ? size_t(best.match.lead) : 0;
    *text = la.text(lead);
    la.give_back_from(lead);
    if (!text->empty()) ls.last_match_char = static_cast<unsigned char>(text->back());
    if (cacheable && !scan_cache_store(key, best.rule, *text)) *replayable = false;
    return best.rule;
}

void set_value_text(const std::string &text) {
    SemanticValue &v = lex_value();
    const size_t n = text.size() < size_t(kTokenTextMax) ? text.size() : size_t(kTokenTextMax);
    std::memcpy(v.text, text.data(), n);
    v.text[n] = 0;
}

// Rule 7: a name followed by "[".
int classify_bracket_word(const char *word) {
    if (lex_state().word_state == -1) return TK_SKIPPED_WORD;
    if ((word[0] == 'R' || word[0] == 'r') && word[1] == 0) {
        const int token = primer_match(0, word);
        if (token) return token;
    }
    const int token = lex_classify_operand(1, word);
    if (token != TK_WORD) return token;
    const int option = primer_match(0, word);
    return option ? option : TK_WORD;
}

// Rule 8: the caret references are replaced and the result is read again.
void substitute_carets(const std::string &text) {
    classify_side_effect();  // the references read the variables' values
    char expanded[256];
    hook_lex_expand_carets(expanded, text.c_str());
    cmd_push_back_string(expanded);
}

// The next token, scanned and classified; *replayable as for yylook.
int scan_token(bool *replayable) {
    LexState &ls = lex_state();
    for (;;) {
        std::string text;
        const int rule = yylook(&text, replayable);
        if (rule == 0) {
            set_value_text("");
            return TK_END_OF_INPUT;
        }
        set_value_text(text);
        const int first = static_cast<unsigned char>(text[0]);
        switch (rule) {
            case 1:
            case 2:
            case 34:
                continue;  // comments and tabs
            case 3:
                return TK_NEWLINE;
            case 4: {
                char name[256];
                const int token = lex_label_alias(name, text.c_str(), 1);
                if (token < 0) continue;  // an alias text follows
                set_value_text(name);
                return token;
            }
            case 5:
                return lex_classify_word(0, text.c_str());
            case 6:
                return lex_classify_word(1, text.c_str());
            case 7:
                return classify_bracket_word(text.c_str());
            case 8:
                substitute_carets(text);
                continue;
            case 9: {
                const int after_equals = ls.equals_call;
                ls.equals_call = 0;
                return lex_classify_call_word(text.c_str(), after_equals);
            }
            case 10:
                ls.equals_call = 1;
                return '=';
            case 11:
                return TK_INTEGER;
            case 12:
            case 13:
                return TK_REAL;
            case 14:
            case 15:
            case 16:
                return TK_INCH_NUMBER;
            case 17:
            case 18:
            case 19:
                return TK_FEET_NUMBER;
            case 20:
                ls.unit_flag = 1;
                return first;
            case 21:
                return TK_INCH;
            case 22:
                return TK_FEET;
            case 23:
                return TK_POWER;
            case 24:
                set_value_text(text.substr(1, text.size() - 2));
                return TK_STRING;
            case 25:
                return TK_TEXT_MARK;
            case 26:
                return TK_DATE_MARK;
            case 27:
                return TK_AND_CMP;
            case 28:
                return TK_OR_CMP;
            case 29:
                return TK_QUAL_T;
            case 30:
                return TK_QUAL_A;
            case 31:
                return TK_QUAL_B;
            case 32:
                return TK_QUAL_H;
            case 33:
                return TK_CONCAT;
            case 35:
                if (ls.blank_token) return ' ';
                continue;
            case 36:
                if (ls.paren_mode == 2) {
                    ls.paren_mode = 0;
                    return TK_FORMAT_OPEN;
                }
                // Outside format mode the characters are ordinary tokens:
                // the "*" now, the "(" at the next call.
                if (first == '*') {
                    cmd_unget_scanned_char('(');
                    set_value_text("*");
                    return '*';
                }
                return '(';
            case 37:
                if (ls.paren_mode == 1) {
                    ls.paren_mode = 0;
                    return TK_STAR_SPECIAL;
                }
                return '*';
            case 38:
            case 39:
            case 40:
            case 41:
            case 42:
                if (ls.word_state == 0) {
                    const int token = lex_command_word(text.c_str());
                    if (token) return token;
                }
                return first;
            default:
                return first;
        }
    }
}

}  // namespace

extern "C" {

int lex_main_scanner(void) {
    int token = 0;
    if (token_cache_replay(&token)) return token;
    TokenCacheKey key;
    const bool cacheable = token_cache_key(&key);
    const TokenCacheMark mark = token_cache_mark();
    bool replayable = true;
    token = scan_token(&replayable);
    // The scan wrote the lexer state through references it took before
    // nested reads could have replayed tokens: its number is stale.
    lex_state_forget_id();
    if (cacheable && replayable && token != TK_END_OF_INPUT) token_cache_store(key, mark, token);
    return token;
}

int lex_run_aux_statement(const char *text) {
    set_lex_mode(0);
    cmd_push_back_string(text);
    return parse_aux_statement();
}

void prs_error(const char *text) { cmd_error(text); }

}  // extern "C"
