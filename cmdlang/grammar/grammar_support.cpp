// The main grammar's token reader, run result and statement step, and the
// helpers its actions use to build and read semantic values and to keep
// the point accumulators of point expressions.
#include "cmdlang/grammar/grammar_support.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/grammar/grammar_state.h"
#include "cmdlang/grammar/kept_lines.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/scanner/scanner.h"
#include "cmdlang/scanner/token_cache.h"
#include "cmdlang/scanner/token_replay.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/scanner/word_case.h"

// Plain values, set up before the program runs: no initialisation guard
// is tested on each use.
GrammarState g_grammar_state;

namespace {

// The command words whose statements the main grammar parses itself.
constexpr int kMainGrammarWords[] = {
    '{',           '}',          CMD_LET,      CMD_IF,        CMD_ELSE,      CMD_WHILE,    CMD_FOR,
    CMD_NEXT,      CMD_GOTO,     CMD_JUMP,     CMD_LABEL,     CMD_IFERROR,   CMD_IFYES,    CMD_IFNO,
    '?', CMD_ASK,  CMD_MTHREAD,   CMD_IFOK,      CMD_SLEEP,    CMD_ECHO,     CMD_STEP,      CMD_ONINTR,    CMD_PAUSE,    CMD_BREAK,
    CMD_EXIT,      CMD_DO,       CMD_CALL,     CMD_ARGUMENTS, CMD_NUMERICS,  CMD_STRINGS,  CMD_POINTS,
    CMD_DATABASE,  CMD_ZEROISE,  CMD_END,      CMD_NONE,      CMD_TELL,      CMD_DEGREES,  CMD_RADIANS,
    CMD_GRADIANS,  CMD_SIGNIFICANCE, CMD_MOVE,   CMD_RETRIEVE,  CMD_VARIABLES, CMD_DATA,     CMD_LOAD,
    // formatted I/O
    CMD_INPUT, CMD_OUTPUT, CMD_READ, CMD_WRITE, CMD_ENCODE, CMD_DECODE, CMD_REWIND, CMD_EOF, CMD_TABULATE,
    CMD_ZIRMEL, CMD_DB, CMD_SEARCH,
    // messages, files, hooks, settings and devices
    '!', ':', CMD_SEND, CMD_BEEP, CMD_SUPPRESS, CMD_UNSUPPRESS, CMD_TIME, CMD_DATE, CMD_FUNKEY, CMD_KEYS,
    CMD_VERSION, CMD_FAULTS, CMD_LPRINT, CMD_DDE, CMD_WRAPAROUND, CMD_BAKUP, CMD_SIMULATE, CMD_EDIT, CMD_MERGE,
    CMD_PATH, CMD_TYPE, CMD_RENAME, CMD_COPY, CMD_LOWER, CMD_UPPER, CMD_LIBRARY, CMD_DELETE, CMD_HELP,
    CMD_CATALOG, CMD_DIRECTORY, CMD_SORT, CMD_IFFILE, CMD_RESET, CMD_PROTECTION, CMD_SKIP, CMD_RECORD,
    CMD_CLOSE, CMD_KOLVAR, CMD_KELDRO, CMD_ALIAS, CMD_UNALIAS, CMD_EVENT, CMD_CAPABILITY, CMD_PRINT, CMD_CACHE,
    CMD_LISTDEVICE, CMD_SETUPDEVICE, CMD_GETDEVICEINFO, CMD_ENVIRONMENT, CMD_SYSENV, CMD_PARAMETER,
};

// Words that follow "@" in the answer and definition lines the program
// builds; after "@" they are read as the line's keyword, not handed on.
const int kAnswerWords[] = {CMD_BSPLINE, CMD_POPUP, CMD_CHOICE, CMD_OPTIONS};

// Reached several times for every token.
[[gnu::always_inline]] inline GrammarState &gs() { return g_grammar_state; }

std::vector<signed char> &prompt_table() {
    static std::vector<signed char> table;
    return table;
}

[[gnu::always_inline]] inline std::vector<std::array<double, 3>> &accumulators() { return grammar_accumulators(); }

bool is_command_token(int token) {
    return (token >= 1000 && token < 2000) || token == '!' || token == ':' || token == '?' || token == '{' ||
           token == '}';
}

bool in_list(int token, const int *list, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (list[i] == token) return true;
    return false;
}

// Whether the token is a family grammar's prompt token (registered, and
// no command word).
inline bool is_prompt_token(const GrammarState &g, int token) {
    return token >= g.prompt_families_min && size_t(token) < g.prompt_families_size &&
           g.prompt_families[size_t(token)] != 0 && !is_command_token(token);
}

int family_of_token(const GrammarState &g, int token) {
    if (token >= 0 && size_t(token) < g.prompt_families_size && g.prompt_families[size_t(token)] != 0)
        return g.prompt_families[size_t(token)] - 1;
    // Only command words belong to a family: the other tokens, most of
    // those read, need not be looked up.
    return is_command_token(token) ? command_family_of(token) : -1;
}

// Prompt tokens are the family grammars' own token numbers, small positive
// numbers; the table grows to the largest one registered.
constexpr int kPromptTokenLimit = 1 << 16;

// The token the scanner makes of a text that is one number and nothing
// else (digits with an optional point and digits, or a point and digits,
// then optionally I or F), 0 for any other text.
int whole_number_token(const char *t) {
    const char *p = t;
    bool digits = false;
    while (*p >= '0' && *p <= '9') ++p, digits = true;
    bool point = false;
    if (*p == '.') {
        ++p;
        point = true;
        if (!digits && !(*p >= '0' && *p <= '9')) return 0;
        while (*p >= '0' && *p <= '9') ++p;
    }
    if (!digits && !point) return 0;
    int token = point ? TK_REAL : TK_INTEGER;
    if (*p == 'I') token = TK_INCH_NUMBER, ++p;
    else if (*p == 'F') token = TK_FEET_NUMBER, ++p;
    return *p == 0 ? token : 0;
}

// The value of a direction word is the rest of the word, upper-cased
// ("0" when nothing is left), read back as the start of the component.
// Where that rest is one number and the character after the word ends a
// number, reading it back makes exactly that number token and leaves the
// input and the lexer as they are, but for the last character matched:
// the token is handed straight to the next read instead. Anything else
// (a variable, a blank or a caret after the word, characters a prompt or
// a queued token would come before) is handed back as text and scanned.
bool hand_on_direction_value(GrammarState &g, const char *word) {
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
    // Past the qualifier (A, AB, B, H), the B of AB and HB, and the letter.
    const char first = upper(word[0]);
    if (first == 0) return false;
    const char *p = word + (first == 'A' ? (upper(word[1]) == 'B' ? 2 : 1) : (first == 'B' || first == 'H') ? 1 : 0);
    if (*p && upper(*p) == 'B') ++p;
    if (*p) ++p;
    if (*p == 0) p = "0";
    char *out = g.direction_text;
    size_t n = 0;
    for (; p[n] && n < size_t(kTokenTextMax); ++n) out[n] = upper(p[n]);
    if (p[n] != 0) return false;
    out[n] = 0;
    const int token = whole_number_token(out);
    if (!token) return false;
    const InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (s.pending_prompt_token != 0 || s.queued_token != 0 || f.push_count <= 0 ||
        f.push_count + int(n) >= kPushBackSlots)
        return false;
    // The word's scan read this character and gave it back: it stops the
    // number's scan at once and leaves the reading state as it finds it.
    const int next = f.push_back[f.push_count];
    const bool ends_number = next != 0 && next != ' ' && next != '\t' && next != '^' && next != '\'' &&
                             next != '.' && next != '_' && !(next >= '0' && next <= '9') &&
                             !((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'));
    if (!ends_number) return false;
    g.direction_value = token;
    g.direction_next = next;
    g.direction_size = int(n);
    return true;
}

// The number handed on by the direction word, as the scanner would give
// it: in the caller's value and the scanner's, its last character the
// last matched, the character after it the last read.
int take_direction_value(GrammarState &g, SemanticValue *value) {
    input_state().last_char = g.direction_next;
    const int token = g.direction_value;
    g.direction_value = 0;
    const size_t n = size_t(g.direction_size);
    // A short number is copied as one block of fixed size: the bytes after
    // its end are no part of the text.
    constexpr size_t kShort = 32;
    if (n < kShort) {
        std::memcpy(value->text, g.direction_text, kShort);
        std::memcpy(lex_value().text, g.direction_text, kShort);
    } else {
        std::memcpy(value->text, g.direction_text, n + 1);
        std::memcpy(lex_value().text, g.direction_text, n + 1);
    }
    const int last = static_cast<unsigned char>(g.direction_text[n - 1]);
    if (lex_state_view().last_match_char != last) lex_state_note_match(last);
    return token;
}

// A newline on top of the characters handed back is read as the scanner
// would read it: the newline token, made of that character alone, the
// last character read and matched. Reading it takes no other character
// and depends on no other state, so it is taken here at once. Asked only
// after a newline: a statement's end is read, handed back and read again
// by the statement list.
bool take_handed_back_newline(SemanticValue *value) {
    InputState &s = input_state();
    MacroFrame &f = *s.frame;
    if (f.push_count <= 0 || f.push_back[f.push_count] != '\n') return false;
    --f.push_count;
    s.last_char = '\n';
    value->text[0] = '\n';
    value->text[1] = 0;
    SemanticValue &scanned = lex_value();
    scanned.text[0] = '\n';
    scanned.text[1] = 0;
    if (lex_state_view().last_match_char != '\n') lex_state_note_match('\n');
    return true;
}

}  // namespace

// Command tokens are numbers below 2000 or single characters.
constexpr int kCommandTokenLimit = 2000;

// The main grammar's own command words as a table indexed by token number,
// made while compiling: the command word of every statement is asked about.
constexpr std::array<bool, kCommandTokenLimit> known_command_table() {
    std::array<bool, kCommandTokenLimit> table{};
    for (const int word : kMainGrammarWords) table[size_t(word)] = true;
    return table;
}

int main_grammar_knows_command(int token) {
    static constexpr std::array<bool, kCommandTokenLimit> kKnown = known_command_table();
    return token >= 0 && token < kCommandTokenLimit && kKnown[size_t(token)];
}

void main_grammar_register_prompt_token(int token, int family) {
    // The first family registered for a token holds.
    if (token < 0 || token >= kPromptTokenLimit || family < 0 || family > 126) return;
    std::vector<signed char> &families = prompt_table();
    if (size_t(token) >= families.size()) families.resize(size_t(token) + 1, 0);
    if (families[size_t(token)] == 0) families[size_t(token)] = static_cast<signed char>(family + 1);
    gs().prompt_families = families.data();
    gs().prompt_families_size = families.size();
    if (token < gs().prompt_families_min) gs().prompt_families_min = token;
}

int main_grammar_word_token() { return gs().word_token; }
const char *main_grammar_word_text() { return gs().word_text; }

int main_grammar_token(SemanticValue *value) {
    GrammarState &g = gs();
    // A statement's command word is read at statement start: the first
    // token of the run or the one after ";" or a newline (the scanner keeps
    // its statement-start state after a one-character command such as
    // "{", whose next word is no command word), or the word after a "@"
    // that stood there.
    const bool after_answer_mark = g.previous_token == '@' && g.previous_at_start;
    const bool statement_start =
        g.previous_token == 0 || g.previous_token == ';' || g.previous_token == '\n' || after_answer_mark;
    const bool command_position = statement_start && lex_state_view().word_state == 0;
    // The replay first, as cmd_yylex_value tries it, without the call of
    // cmd_yylex_value on every token: a token that is not replayed goes
    // there, and its replay fails again at once.
    const InputState &s = input_state();
    int token = 0;
    if (g.direction_value != 0) {
        token = take_direction_value(g, value);
    } else if (g.previous_token == '\n' && s.pending_prompt_token == 0 && s.queued_token == 0 &&
               take_handed_back_newline(value)) {
        token = TK_NEWLINE;
    } else if (s.pending_prompt_token != 0 || s.queued_token != 0 || !token_cache_replay_here(&token, value)) {
        token = cmd_yylex_value(value);
    }
    g.previous_token = token;
    g.previous_at_start = statement_start;
    if (kept_line_recording()) kept_line_note_token(token, value->text);
    if (g.aux_mode) {
        // The auxiliary statements name their command word themselves.
        if (command_position && is_command_token(token)) cmd_set_blank_skipping(1);
        return token;
    }
    // Most tokens stand inside a statement and belong to no family's
    // prompt: they go to the grammar as they are.
    if (!command_position && !is_prompt_token(g, token)) return token;
    const int family = family_of_token(g, token);
    const bool prompt_token = family >= 0 && !is_command_token(token);
    if (!prompt_token && !(command_position && is_command_token(token))) return token;
    if (after_answer_mark && in_list(token, kAnswerWords, sizeof kAnswerWords / sizeof kAnswerWords[0]))
        return token;
    if (family < 0 && main_grammar_knows_command(token)) return token;
    g.word_token = token;
    text_copy_cut(g.word_text, value->text, sizeof g.word_text);
    return family >= 0 ? kTokenFamilyWord : kTokenUnbuiltStatement;
}

GrammarRunState grammar_begin_run() {
    GrammarState &g = gs();
    GrammarRunState saved;
    saved.result = g.result;
    saved.word_token = g.word_token;
    // Every run saves and restores the word's text; most runs have none,
    // and the text is read as a string only.
    saved.word_text[0] = 0;
    if (g.word_text[0]) std::memcpy(saved.word_text, g.word_text, sizeof saved.word_text);
    saved.previous_token = g.previous_token;
    saved.previous_at_start = g.previous_at_start;
    saved.accumulators = accumulators().size();
    g.result = 0;
    g.previous_token = 0;
    g.previous_at_start = false;
    return saved;
}

int grammar_end_run(const GrammarRunState &saved) {
    GrammarState &g = gs();
    const int result = g.result;
    g.result = saved.result;
    g.word_token = saved.word_token;
    if (saved.word_text[0])
        std::memcpy(g.word_text, saved.word_text, sizeof g.word_text);
    else
        g.word_text[0] = 0;
    g.previous_token = saved.previous_token;
    g.previous_at_start = saved.previous_at_start;
    // A run ended by an error leaves the accumulators of its unfinished
    // point expressions behind.
    if (accumulators().size() > saved.accumulators) accumulators().resize(saved.accumulators);
    return result;
}

void grammar_set_result(int result) { gs().result = result; }

int grammar_aux_mode() { return gs().aux_mode; }
void grammar_set_aux_mode(int on) { gs().aux_mode = on; }

void grammar_aux_recover() {
    int token = gs().previous_token;
    while (token != ';' && token != '\n' && token != 0) token = cmd_yylex();
    if (token) grammar_push_back_end(token);
    set_lex_mode(0);
}

int grammar_statement_done() {
    cmd_set_statement_mark(0);
    lex_restart_statement();
    set_lex_mode(0);
    return hook_statement_end();
}

void grammar_report_error(const char *message) {
    const bool overflow = message && std::strstr(message, "exhausted");
    prs_error(overflow ? "Parser stack overflow" : "Syntax error");
    set_lex_mode(0);
}

void grammar_push_back_end(int terminator) { cmd_unget_char(terminator); }

void grammar_unbuilt_statement(const char *word) {
    const std::string typed = word;
    int token = 0;
    do token = cmd_yylex();
    while (token != ';' && token != '\n' && token != 0);
    cmd_report_line(("Statement not available: " + typed).c_str(), kSeverityError, 1, 0, 1, 0);
    if (token) grammar_push_back_end(token);
}

int grammar_family_statement(int token, const char *word) {
    const int family = family_of_token(gs(), token);
    const std::string typed = word;
    if (family == kFamilyCreation) lex_set_qualifier_first(1);
    cmd_set_pending_token(token);
    return shook_family_grammar(family, typed.c_str());
}

int grammar_family_statement_after_at(int token, const char *word) {
    struct Restore {
        int saved = gs().after_at;
        ~Restore() { gs().after_at = saved; }
    } restore;
    gs().after_at = 1;
    return grammar_family_statement(token, word);
}

int main_grammar_after_at() { return gs().after_at; }

void gv_point(SemanticValue &v, const double p[3]) { std::memmove(v.point, p, sizeof v.point); }

void gv_point3(SemanticValue &v, double x, double y, double z) {
    v.point[0] = x;
    v.point[1] = y;
    v.point[2] = z;
}

void gv_text(SemanticValue &v, const std::string &text) { text_copy_cut(v.text, text.c_str(), sizeof v.text); }

void gv_append(SemanticValue &v, const char *text) {
    // In place, cut as gv_text cuts: every piece of a text expression of
    // every turn of a loop is appended here.
    size_t n = strnlen(v.text, sizeof v.text - 1);
    for (const char *p = text ? text : ""; *p && n + 1 < sizeof v.text; ++p) v.text[n++] = *p;
    v.text[n] = 0;
}

void gv_ref(SemanticValue &v, const char *name, int index, int last) {
    // Written in place: only the reference layout's bytes, which are all a
    // copy of the value reads once its name has ended (semantic_value.h).
    // The name is cut and upper-cased (a-z only, as everywhere in the C
    // locale) in one pass: every variable reference of every turn of a
    // loop comes through here.
    char upper[sizeof v.ref.name];
    size_t n = 0;
    for (; name && n + 1 < sizeof upper && name[n]; ++n) {
        const char c = name[n];
        upper[n] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    upper[n] = 0;
    std::memset(&v.ref, 0, sizeof v.ref);
    std::memcpy(v.ref.name, upper, n + 1);
    v.ref.index = index;
    v.ref.last = last;
}

void gv_numbered_ref(SemanticValue &v, char letter, double number) {
    char name[40];
    const int n = gv_int(number);
    if (letter == 'V') numbered_v_name(name, n);
    else if (letter == 'S') numbered_s_name(name, n);
    else numbered_p_name(name, n);
    gv_ref(v, name, 0);
}

double gv_number_of(const char *text) {
    // Up to 15 digits the value is an integer below 2^53: exact as a double,
    // so the sum of digits equals strtod's correctly rounded result. With a
    // decimal point the digits' integer is divided by a power of ten up to
    // 10^15, exact as well: one correctly rounded division of two exact
    // values, which is strtod's result too.
    static const double kTens[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double value = 0;
    int n = 0, digits = 0, point = -1;
    for (; digits <= 15; ++n) {
        const char c = text[n];
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            ++digits;
        } else if (c == '.' && point < 0) {
            point = n;
        } else {
            break;
        }
    }
    if (digits > 0 && digits <= 15 && text[n] == 0) return point < 0 ? value : value / kTens[n - 1 - point];
    return std::strtod(text, nullptr);
}

int gv_int(double x) {
    if (!(x > -2147483649.0 && x < 2147483648.0)) return -2147483647 - 1;
    return int(x);
}

std::string gv_number_text(double x) {
    char text[64];
    format_number(text, x);
    return text;
}

std::string gv_point_text(const double p[3]) {
    char text[200];
    format_point(text, p);
    return text;
}

double gv_read_num(const SemanticValue &ref) {
    double value = 0;
    prs_check_num_var(ref.ref.name, ref.ref.index, &value);
    return value;
}

double gv_read_named_num(const char *name) {
    // The name cut and upper-cased as gv_ref does it.
    char upper[sizeof SemanticValue::ref.name];
    size_t n = 0;
    for (; name && n + 1 < sizeof upper && name[n]; ++n) {
        const char c = name[n];
        upper[n] = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    upper[n] = 0;
    double value = 0;
    prs_check_num_var(upper, 0, &value);
    return value;
}

void gv_read_pnt(const SemanticValue &ref, double out[3]) {
    out[0] = out[1] = out[2] = 0;
    prs_check_pnt_var(ref.ref.name, ref.ref.index, out);
}

std::string gv_read_str(const SemanticValue &ref) {
    char text[140] = "";
    prs_check_str_var(ref.ref.name, ref.ref.index, text);
    return text;
}

void gv_whole_array(SemanticValue &v, const char *name, int kind) {
    const std::string upper = upper_copy(name);
    int index = 1, count = 0, level = 0;
    if (kind == 1) prs_get_num_array_element(upper.c_str(), &index, &count, &level);
    else if (kind == 2) prs_get_str_array_element(upper.c_str(), &index, &count, &level);
    else prs_get_pnt_array_element(upper.c_str(), &index, &count, &level);
    gv_ref(v, upper.c_str(), 1, count);
}

void gv_named_range(SemanticValue &v, char letter, const char *first, const char *last_name, int last_number) {
    char first_text[133], first_name[133];
    text_copy_cut(first_text, upper_copy(first).c_str(), sizeof first_text);
    const bool numbered_first = first_text[0] == letter && var_name_number(first_text) >= 1;
    const std::string last = upper_copy(last_name);
    std::string last_text;
    if (!last.empty()) {
        if (last[0] == letter && var_name_number(last.c_str()) >= 1) {
            last_text = last;
        } else {
            double value = 0;
            hst_get_num(last.c_str(), 0, &value);
            last_number = gv_int(value);
        }
    }
    int status = 0, end = 0;
    int ok = 0;
    const int flag = numbered_first ? 0 : 1;
    if (letter == 'V') ok = prs_num_var_range(first_name, &status, &end, first_text, flag, last_text.c_str(), last_number);
    else if (letter == 'S') ok = prs_str_var_range(first_name, &status, &end, first_text, flag, last_text.c_str(), last_number);
    else ok = prs_pnt_var_range(first_name, &status, &end, first_text, flag, last_text.c_str(), last_number);
    if (!ok) {
        // The reader has reported; what the statement would print or store
        // from the range is dropped.
        cmd_set_statement_mark(letter == 'V' ? 1 : letter == 'S' ? 2 : 3);
        gv_ref(v, "", 0, 0);
        return;
    }
    gv_ref(v, first_name, 0, end);
}

void acc_push(const double p[3]) { accumulators().push_back({p[0], p[1], p[2]}); }

double *acc_top() {
    std::vector<std::array<double, 3>> &stack = accumulators();
    if (stack.empty()) stack.push_back({0, 0, 0});
    return stack.back().data();
}

void acc_pop(double out[3]) {
    const double *top = acc_top();
    std::memmove(out, top, 3 * sizeof(double));
    accumulators().pop_back();
}

void acc_begin_relative() {
    double c[3];
    smt_vec_get_cc(c);
    acc_push(c);
    coord_set_mode(1);
    coord_set_first_flag(1);
}

void acc_direction(int token, const char *text, bool first_term) {
    int code = 0;
    switch (token) {
        case TK_DIR_E: code = 1; break;
        case TK_DIR_W: code = 2; break;
        case TK_DIR_N: code = 3; break;
        case TK_DIR_S:
        case TK_S_WORD:
        case TK_S_PREFIX:
        case TK_STRVAR: code = 4; break;
        case TK_DIR_U: code = 5; break;
        default: code = 6; break;  // DIR_D and the reserved word D
    }
    if (first_term) acc_begin_relative();
    else coord_set_first_flag(0);
    coord_select_axis(code);
    // S glued to a numeric variable: the scanner gave the variable back.
    if (token == TK_S_PREFIX) return;
    if (!hand_on_direction_value(gs(), text)) coord_push_back_option(text);
}

void grammar_option(int token, const char *word, int minimum) { primer_add(token, word, minimum); }

void grammar_file_name_begin() {
    lex_set_flag_e(1);
    lex_set_flag_g(1);
}

std::string grammar_file_name_end(const std::string &joined) {
    lex_set_flag_e(0);
    lex_set_flag_g(0);
    std::vector<char> normal(joined.size() + 4);
    text_normalize_path(normal.data(), joined.c_str());
    return normal.data();
}

std::string grammar_plain_name_end(const std::string &joined) {
    lex_set_flag_e(0);
    lex_set_flag_g(0);
    // Blanks stay significant while the name is read; those around it are
    // no part of it.
    const size_t first = joined.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return joined.substr(first, joined.find_last_not_of(" \t") - first + 1);
}

std::string grammar_rest_of_line() {
    const int saved = cmd_get_blank_skipping();
    cmd_set_blank_skipping(0);
    char text[140];
    if (cmd_read_line(text)) cmd_unget_char('\n');
    cmd_set_blank_skipping(saved);
    return text;
}

int grammar_read_line_end(SemanticValue *value) {
    GrammarState &g = gs();
    g.previous_token = '\n';
    // The reader's own first steps for a handed-back line end, whose token
    // is no family's prompt: main_grammar_token would return it as it is.
    const InputState &s = input_state();
    const bool prompt_newline = size_t('\n') < g.prompt_families_size && g.prompt_families['\n'] != 0;
    if (g.direction_value == 0 && !g.aux_mode && !prompt_newline && s.pending_prompt_token == 0 &&
        s.queued_token == 0 && take_handed_back_newline(value)) {
        g.previous_token = TK_NEWLINE;
        g.previous_at_start = true;
        return TK_NEWLINE;
    }
    return main_grammar_token(value);
}

