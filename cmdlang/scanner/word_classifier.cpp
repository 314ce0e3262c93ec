// The word classifier of the main scanner: the command-word step at
// statement start, the option words of the statement, variables, reserved
// words, function words, the P/PN/PNS/S/V name forms and the qualifier- and
// direction-shaped words.
#include "cmdlang/scanner/word_classifier.h"

#include <cstring>
#include <string>

#include "cmdlang/scanner/classify_state.h"
#include "cmdlang/scanner/command_word.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/plugins/plugin_table.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/scanner/word_case.h"
#include "cmdlang/text/string_services.h"

namespace {

// Names are stored in upper case and compared byte by byte, so a word must be upper-cased before
// the lookup.
struct ReservedWord {
    const char *name;
    int token;
};

// Sorted by name in byte order: searched by halving the range.
const ReservedWord kReservedWords[] = {
    {"B1", TK_RW_B1}, {"B2", TK_RW_B2}, {"BN", TK_RW_BN}, {"C", TK_RW_C},   {"D", TK_RW_D},   {"F", TK_KW_F},
    {"I", TK_KW_I},   {"LN", TK_RW_LN}, {"M", TK_RW_M},   {"MN", TK_RW_MN}, {"P0", TK_RW_P0}, {"PI", TK_RW_PI},
    {"RN", TK_RW_RN}, {"SB", TK_RW_SB}, {"SE", TK_RW_SE}, {"SL", TK_RW_SL}, {"ST", TK_RW_ST}, {"T", TK_RW_T},
    {"V", TK_RW_V},   {"VB", TK_RW_VB}, {"WT", TK_RW_WT},
};

// Kinds 1 to 3 are single numeric, string and point variables, 4 to 6 the arrays in the same
// order. Any other kind gives 0, which callers take as "no variable" and go on to the next test.
int var_token(int kind) {
    switch (kind) {
        case 1: return TK_NUMVAR;
        case 2: return TK_STRVAR;
        case 3: return TK_PNTVAR;
        case 4: return TK_NUMARRAY;
        case 5: return TK_STRARRAY;
        case 6: return TK_PNTARRAY;
        default: return 0;
    }
}

int qualifier_then_direction(const char *upper_word) {
    int token = qualifier_word_token(upper_word);
    return token ? token : direction_word_token(upper_word);
}

}  // namespace

extern "C" {

// A match uses up unit_flag whichever word it is, while a word not in the table leaves the flag
// set. With the flag set "F" gives TK_FEET, without it TK_KW_F; "PI" gives TK_RW_PI either way but
// still clears it.
int reserved_word_token(const char *upper_word) {
    int low = 0, high = int(sizeof kReservedWords / sizeof kReservedWords[0]) - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int cmp = std::strcmp(upper_word, kReservedWords[mid].name);
        if (cmp == 0) {
            int token = kReservedWords[mid].token;
            LexState &ls = lex_state();
            if (ls.unit_flag) {
                ls.unit_flag = 0;
                if (token == TK_KW_I) token = TK_INCH;
                else if (token == TK_KW_F) token = TK_FEET;
            }
            return token;
        }
        if (cmp < 0) high = mid - 1;
        else low = mid + 1;
    }
    return 0;
}

// Strips an optional A, AB, B or H, then accepts J, G, L, or L with one more letter from a fixed
// set. "ABLE" loses "AB" and matches as L plus E, giving TK_QUAL_L; a prefix alone, such as "AB",
// gives 0.
int qualifier_word_token(const char *upper_word) {
    const char *p = upper_word;
    if (*p == 'A') {
        ++p;
        if (*p == 'B') ++p;
    } else if (*p == 'B' || *p == 'H') {
        ++p;
    }
    if (*p == 0) return 0;
    if (p[1] == 0) {
        if (*p == 'J') return TK_QUAL_J;
        if (*p == 'G') return TK_QUAL_G;
        if (*p == 'L') return TK_QUAL_L;
        return 0;
    }
    // The one-letter case has returned above, so p[1] is not the terminator here; strchr would
    // otherwise find it and report a match.
    if (*p == 'L' && p[2] == 0 && std::strchr("ENTXL$CDGPS", p[1])) return TK_QUAL_L;
    return 0;
}

// The prefixes differ from those of the qualifiers: A or H may be followed by B, so "HBN" is a
// direction too.
int direction_word_token(const char *upper_word) {
    const char *p = upper_word;
    if (*p == 'A' || *p == 'H') ++p;
    if (*p == 'B') ++p;
    int token = 0;
    switch (*p) {
        case 'D': token = TK_DIR_D; break;
        case 'E': token = TK_DIR_E; break;
        case 'N': token = TK_DIR_N; break;
        case 'S': token = TK_DIR_S; break;
        case 'U': token = TK_DIR_U; break;
        case 'W': token = TK_DIR_W; break;
        default: return 0;
    }
    const char *rest = p + 1;
    return (*rest == 0 || text_is_unit_number(rest) || text_is_value(rest)) ? token : 0;
}

int lex_qualifier_token(const char *name) { return qualifier_then_direction(upper_copy(name).c_str()); }

// word_state drives the choice: -1 skips the word, 0 is the start of a statement, anything else is
// inside one. Only at the start is a command word looked up, and not before an equals sign, so an
// assignment target may share a command's name.
int lex_classify_word(int before_equals, const char *word) {
    LexState &ls = lex_state();
    if (ls.word_state == -1) return TK_SKIPPED_WORD;
    if (ls.word_state == 0) {
        cmd_set_blank_skipping(1);
        ls.word_state = 1;
        if (before_equals) return lex_classify_operand(0, word);  // an assignment target
        const int token = lex_command_word(word);
        return token ? token : lex_classify_operand(0, word);
    }
    // Registered option words are tried before reserved words and variables, so they hide a
    // variable of the same name.
    const int token = primer_match(before_equals, word);
    return token ? token : lex_classify_operand(0, word);
}

int lex_classify_call_word(const char *word, int after_equals) {
    LexState &ls = lex_state();
    if (ls.word_state == -1) return TK_SKIPPED_WORD;
    const std::string upper = upper_copy(word);
    if (!ls.no_function) {
        const int kind = cus_call_function(upper.c_str());
        // Kinds 1 to 3 map onto consecutive token codes: kind 2 gives 354 + 2 - 1 = 355,
        // TK_PLUGIN_FN_2.
        if (kind >= 1 && kind <= 3) return TK_PLUGIN_FN_1 + kind - 1;
        int token = fn_word_token(upper.c_str());
        if (token) {
            ls.word_state = 1;
            if (token >= TK_FN_SYS && token <= TK_FN_INFI) {
                // The list forms stand only as the whole right-hand side.
                const bool whole_rhs = after_equals && !lex_rhs_has_operator(after_equals);
                // Both groups of three codes run in the same order, so one offset of 3 converts
                // them: TK_FN_INF, 622, becomes 625, TK_INF_IN_EXPR.
                if (!whole_rhs) token += TK_SYS_IN_EXPR - TK_FN_SYS;
            }
            return token;
        }
    }
    return lex_classify_word(0, lower_copy(word).c_str());
}

// The first test that matches wins, so the order is part of the language. "BN" is normally the
// reserved word TK_RW_BN, but with qualifier_first set it is the direction TK_DIR_N.
int lex_classify_operand(int bracket, const char *word) {
    LexState &ls = lex_state();
    if (ls.word_state == 0) cmd_set_blank_skipping(1);
    ls.word_state = 1;
    if (ls.plain_words) return TK_WORD;
    const std::string upper = upper_copy(word);
    if (ls.qualifier_first) {
        const int token = qualifier_then_direction(upper.c_str());
        if (token) return token;
    }
    int token = reserved_word_token(upper.c_str());
    if (token) return token;
    token = var_token(hook_var_kind(upper.c_str()));
    if (token) return token;
    // Runs after the variable lookup, so a variable whose full name is "PX" wins over P applied to
    // a variable X.
    token = lex_name_form(bracket, upper.c_str());
    if (token) return token;
    if (!ls.no_qualifier) {
        token = qualifier_then_direction(upper.c_str());
        if (token) return token;
    }
    return TK_WORD;
}

// Splits a word into a prefix and a known variable. If X is numeric, "PX" pushes "X" back and
// returns TK_P_PREFIX, and the next scan reads X. The tests go from the shorter prefix to the
// longer: "PNX" is P with a numeric NX before it is PN with a string X.
int lex_name_form(int bracket, const char *word) {
    const std::string w = upper_copy(word);
    auto kind_of = [](const std::string &name) { return hook_var_kind(name.c_str()); };
    auto prefixed = [&](size_t letters, int token) {
        cmd_push_back_string(word + letters);  // the variable follows as its own token
        return token;
    };
    if (w == "P") return TK_P_WORD;
    if (w[0] == 'P' && kind_of(w.substr(1)) == 1) return prefixed(1, TK_P_PREFIX);
    if (w == "PN") return TK_PN_WORD;
    if (w.compare(0, 2, "PN") == 0 && w.size() > 2) {
        const int kind = kind_of(w.substr(2));
        if (kind == 2) return TK_PN_STRVAR;
        if (kind == 5) return TK_PN_STRARRAY;
    }
    if (w == "PNS") return TK_PNS_WORD;
    if (w.compare(0, 3, "PNS") == 0 && w.size() > 3 && kind_of(w.substr(3)) == 1) return TK_PNS_PREFIX;
    if (w == "S") return bracket ? TK_S_INDEX_WORD : TK_S_WORD;
    if (w[0] == 'S' && w.size() > 1 && kind_of(w.substr(1)) == 1) return prefixed(1, TK_S_PREFIX);
    if (w[0] == 'V' && w.size() > 1 && kind_of(w.substr(1)) == 1) return prefixed(1, TK_V_PREFIX);
    return 0;
}

// Returns -1 when the word was an alias: its text is now on the input and the caller has no token
// yet. Otherwise the label is classified without its final colon, which goes back to the input if
// push is set. A given dst must have room for the whole name.
int lex_label_alias(char *dst, const char *word, int push) {
    std::string name(word ? word : "");
    // As for command words, a label read from an alias text is not expanded
    // again, so that an alias naming itself cannot loop.
    if (lex_state().word_state == 0 && !cmd_get_alias_flag()) {
        // Counted before the lookup, so token_cache_store refuses this token whether or not an
        // alias is found.
        classify_side_effect();
        const std::string key = upper_copy(name.substr(0, 64).c_str());
        char text[133];
        const int length = hook_alias_text(key.c_str(), text, sizeof text);
        if (length >= 1 && length <= 131) {
            cmd_set_alias_flag(1);
            cmd_push_back_string(text);
            return -1;
        }
    }
    if (!name.empty() && name.back() == ':') name.pop_back();
    if (dst) std::strcpy(dst, name.c_str());
    if (push) cmd_unget_char(':');
    return lex_classify_word(0, name.c_str());
}

// Reads ahead to the end of the right-hand side, then hands everything back. In "(3,2)+1" the plus
// stands outside the parentheses and gives 1; in "(3+2)" it is inside and gives 0.
int lex_rhs_has_operator(int flag) {
    if (!flag) return 1;
    classify_side_effect();  // the text read ahead may end a level
    std::string read;
    int depth = 0;
    bool found = false;
    for (;;) {
        const int c = cmd_next_char();
        if (c == 0) break;
        read += char(c);
        if (c == '\n' || c == ';' || c == ':' || c == '&' || c == '|') break;
        // A comma inside parentheses separates arguments and does not end
        // the right-hand side.
        if (c == ',' && depth == 0) break;
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (depth <= 0 && std::strchr("*+-/", c)) found = true;
    }
    // Handed back last character first, so the next reads see the original order; the cast keeps
    // bytes above 127 from turning negative.
    for (size_t i = read.size(); i > 0; --i) cmd_unget_scanned_char(static_cast<unsigned char>(read[i - 1]));
    return found ? 1 : 0;
}

}  // extern "C"
