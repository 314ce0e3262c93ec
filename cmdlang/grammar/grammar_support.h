// What the main grammar's actions share: the entry that runs one statement
// line, the token reader that feeds the generated parser, the result of a
// run, the step after every statement, and small helpers that build and
// read semantic values (numbers, points, texts, variable references) and
// keep the point accumulators of point expressions.
#pragma once

#include <cstddef>
#include <string>

#include "cmdlang/grammar/semantic_value.h"

// Tokens that the main grammar's reader puts in place of a statement's
// command word: a command word of a command family (its own token is kept
// for the hand-off) and a command word whose statement this grammar does
// not parse (yet).
constexpr int kTokenFamilyWord = 760;
constexpr int kTokenUnbuiltStatement = 761;

extern "C" {
// Parses one statement line from the current input level. 0 after a line
// or at the end of input; 1 after a syntax error or when the input layer
// asks to stop after a statement; 999 while a question awaits its answer;
// for a command-family statement the family grammar's result.
int parse_main_statement(void);
// The same where the line has no kept form to run (kept_line_run declined):
// the parser reads it.
int parse_main_statement_parsed(void);
}

// One run of the grammar's auxiliary start symbol (aux_grammar.h): 0 when
// its statement was accepted, 1 otherwise, without a message.
int main_grammar_parse_aux();
// 1 while the auxiliary start symbol is being parsed: command words keep
// their own tokens and blanks are skipped after them, and a syntax error
// prints nothing.
int grammar_aux_mode();
void grammar_set_aux_mode(int on);
// After a syntax error of an auxiliary run: the rest of its statement is
// dropped and its ";" or line end left in the input.
void grammar_aux_recover();

// The reader of the generated parser: the input layer's next token with
// its value. A command word read at statement start becomes
// kTokenFamilyWord or kTokenUnbuiltStatement when the main grammar does not
// parse its statement itself.
int main_grammar_token(SemanticValue *value);
// The command word (token and text as typed) behind the last
// kTokenFamilyWord or kTokenUnbuiltStatement.
int main_grammar_word_token();
const char *main_grammar_word_text();
// 1 when the main grammar parses statements of this command token.
int main_grammar_knows_command(int token);
// A prompt token of a family grammar that the main grammar passes on to
// that family like a command word.
void main_grammar_register_prompt_token(int token, int family);

// What a run of the grammar keeps for itself. A run can start inside
// another (a command line run at once by a statement of the outer one), so
// a run begins by putting the outer run's state aside and ends by bringing
// it back.
struct GrammarRunState {
    int result = 0;
    int word_token = 0;
    char word_text[256];  // a string: the bytes after its end are not set
    int previous_token = 0;
    bool previous_at_start = false;
    size_t accumulators = 0;
};
// A run starts: no result yet, and the next token stands at statement
// start. Returns the state of the run it interrupts.
GrammarRunState grammar_begin_run();
// The run ends: its result is returned and the state put aside is back.
int grammar_end_run(const GrammarRunState &saved);
// The result of the current run, set by statements that end it.
void grammar_set_result(int result);
// The step after every statement: statement mark cleared, statement reset,
// and the input layer asked whether to stop; its answer (0: go on).
int grammar_statement_done();
// Reports a syntax error (or the parser's stack overflow) as an error line.
void grammar_report_error(const char *message);
// The statement's terminator (";" or newline) is pushed back so that the
// line level reads it again.
void grammar_push_back_end(int terminator);
// Reads the rest of the statement through the token reader and pushes its
// terminator back; "(E) Statement not available: " and the word.
void grammar_unbuilt_statement(const char *word);
// The hand-off of a family statement: the command word is queued again and
// the family's grammar parses the statement; its result.
int grammar_family_statement(int token, const char *word);
// The same for a command word led by an at sign ("@DIMENSION;..."), a
// form of its own; while its family parses it, main_grammar_after_at() is 1.
int grammar_family_statement_after_at(int token, const char *word);
int main_grammar_after_at();

// --- values ---
void gv_point(SemanticValue &v, const double p[3]);
void gv_point3(SemanticValue &v, double x, double y, double z);
// Texts are cut to 255 characters.
void gv_text(SemanticValue &v, const std::string &text);
void gv_append(SemanticValue &v, const char *text);
// A variable reference: the name upper-cased (31 characters at most).
void gv_ref(SemanticValue &v, const char *name, int index, int last = 0);
// The numbered variable of the letter and number (V, S or P).
void gv_numbered_ref(SemanticValue &v, char letter, double number);
// The value of a number token's text, as strtod reads it; a short run of
// digits with or without a decimal point (every integer and most reals a
// loop meets) is read without strtod.
double gv_number_of(const char *text);
// An int_expr: the number truncated toward zero (out of range: the lowest
// int, as the processor's conversion gives it).
int gv_int(double x);
// A number as text (format_number) and a point as text (format_point).
std::string gv_number_text(double x);
std::string gv_point_text(const double p[3]);

// Reads of variables inside expressions (warning and 0, the origin or the
// empty text when they fail).
double gv_read_num(const SemanticValue &ref);
// The value of the plain numeric variable a token names, as gv_read_num
// of its reference would give, without building the reference.
double gv_read_named_num(const char *name);
void gv_read_pnt(const SemanticValue &ref, double out[3]);
std::string gv_read_str(const SemanticValue &ref);

// Ranges: a whole array (its first and last element) and a range of two
// numbered or named variables (letter V, S or P; a first name that is no
// numbered name stands for the value of that numeric variable; the last is
// a numbered name, or the value of a named numeric variable, or number).
// The value gets the first name, index 0 and the last number; an empty
// name when the range was refused.
void gv_whole_array(SemanticValue &v, const char *name, int kind);
void gv_named_range(SemanticValue &v, char letter, const char *first, const char *last_name, int last_number);

// --- point accumulators of point expressions ---
// A term that works on the point built so far finds it on top of a stack:
// pushed when the term starts, changed by its components, popped into the
// expression's value when it ends. Point expressions nested in a term
// (function arguments) push and pop their own entries.
void acc_push(const double p[3]);
double *acc_top();
void acc_pop(double out[3]);
// The first term of a relative point: the current point is pushed, the
// construction mode is relative and the next step is the first component.
void acc_begin_relative();
// The direction word of a component: axis and sign selected, and the rest
// of the word pushed back as the component's value ("0" when none is
// left). A token whose rest the scanner gave back already pushes nothing.
void acc_direction(int token, const char *text, bool first_term);

// The option words of a statement, registered when its command word is
// reduced (option token, word, minimum).
void grammar_option(int token, const char *word, int minimum);
// The file-name reader's scanner flags: on at the first token of a name,
// off at its end.
void grammar_file_name_begin();
std::string grammar_file_name_end(const std::string &joined);
// Ends a name read like a file name but kept as written (a plug-in library
// name): the blanks around it are dropped, the path is not normalised.
std::string grammar_plain_name_end(const std::string &joined);
// The rest of the line read raw (blanks kept) for the command of a menu
// row; the newline stays in the input.
std::string grammar_rest_of_line();

// --- what the kept forms of lines (kept_lines.h) ask of the reader ---
// (the inline ones are in grammar_state.h)
// Reads the token after a statement whose end was handed back, as the
// parser reads it there (the token before it was the line end).
int grammar_read_line_end(SemanticValue *value);
