// The one frame that every command-family grammar runs in. The main
// grammar recognises a family's command word, queues its token again and
// calls the family's hook (statement_hooks.h); the hook hands a
// FamilyGrammar to family_run_statement, which reads the word, runs the
// family's generated parser over the statement and tidies up after it.
//
// How a family is built on it:
//
// 1. Command words. The family lists the tokens it parses in
//    FamilyGrammar::parses. A word of the family that it does not parse
//    yet gets the main grammar's "(E) ... not available" answer
//    (family_refuse_statement), so the statement is read and dropped.
//    Register the entry point at start-up:
//        statement_hooks().family_grammar[kFamilyX] = parse_x_statement;
//    where parse_x_statement() { return family_run_statement(kXGrammar); }.
//
// 2. Tokens. The bison grammar (%define api.pure full, value type
//    SemanticValue, its own api.prefix) calls the family's yylex, which
//    takes its tokens from family_next_token: first the tokens held in
//    the reader's queue (the command word itself, tokens read ahead by an
//    operand), then the scanner. Option words are registered in the
//    scanner's option-word table (option_words.h) by the action of the
//    command word's own production: that production must reduce without a
//    look-ahead (give the word a rule of its own, "word: CMD_X { ... }"),
//    so that every later token is scanned with the words in place. A table
//    of FamilyOptionWord rows and family_register_words do the
//    registering; FamilyReader::before_scan runs before every scan for a
//    family that changes its words inside a statement.
//
// 3. Operands. A token that begins a number, point or text expression
//    (family_operands.h) is handed to family_operand: the main grammar's
//    expression rules read the expression, the token after it is held for
//    the next read, and the family's yylex returns one token standing for
//    the whole operand (value.number, value.point or value.text). A
//    refused expression returns kFamilyUndefinedToken, which no grammar
//    declares, so the family's parser reports "Syntax error".
//
// 4. The end of a statement. The production that reduces the terminator
//    (";" or a line end) calls family_push_back_end, so the main grammar
//    reads it again after the family returns. The family's yyerror calls
//    family_report_error: "Syntax error", or "Parser stack overflow" when
//    the parser's stack of kFamilyStackStates states is full; grammars set
//    it with
//        #define YYINITDEPTH FAMILY_STACK_STATES
//        #define YYMAXDEPTH FAMILY_STACK_STATES
//    in their %code block.
//
// 5. The result. family_run_statement returns 0 for a statement accepted,
//    1 after a syntax error or the end of input inside the statement, and
//    whatever the statement's actions set with family_set_result: 999
//    while a question the statement asked waits for its answer (the
//    command loop then shows the prompt and reads the answer line as the
//    next statement).
//
// commands/display/ is a small complete family on this frame (its grammar,
// reader and actions); commands/files/ shows a reader that registers its
// words before every scan.
//
// Runs nest: an action of one family may run a statement of another (or
// of the same) family inside its own statement (queue the word with
// cmd_set_pending_token, then call shook_family_grammar(family, word)). The inner run puts the
// outer run's reader and option words aside and brings them back when it
// ends.
#pragma once

#include "cmdlang/families/held_tokens.h"
#include "cmdlang/grammar/semantic_value.h"

// The stack limit of every family parser, in states (a number the
// preprocessor can use in the grammars' %code blocks).
#define FAMILY_STACK_STATES 150
constexpr int kFamilyStackStates = FAMILY_STACK_STATES;

// A token no family grammar declares: returned by a reader it makes the
// parser report a syntax error.
constexpr int kFamilyUndefinedToken = 9999;

// What a family's token reader keeps while one statement is read.
struct FamilyReader {
    HeldTokens held;           // tokens read ahead, handed out first
    int command = 0;           // the statement's command-word token
    int result = 0;            // the result of the run (family_set_result)
    // Set by a family's reader once the scanner reported the end of the
    // input: its syntax errors then print nothing.
    bool end_of_input = false;
    // After a syntax error the held tokens are dropped unless this is set;
    // then a terminator among them goes back to the input.
    bool release_after_error = false;
    // Set by a statement whose read-ahead tokens belong to the next
    // statement (the answer of a question it asked): they stay held and
    // follow the next statement's first token.
    bool keep_held = false;
    // The statement's option words stay registered after it (a family
    // whose questions take option words in their answers).
    bool keep_words = false;
    // A terminator that goes back to the input once the statement has run
    // (for a family whose workers run after the terminator was read and may
    // read input of their own); 0 for none.
    int end_after_run = 0;
    // Runs before the scanner is asked for a token (optional).
    void (*before_scan)() = nullptr;
};

// One family grammar as family_run_statement runs it.
struct FamilyGrammar {
    int family;           // CommandFamily (statement_hooks.h)
    FamilyReader *reader; // the family's reader (one per family)
    // 1 for a command word (or prompt token) this grammar parses.
    bool (*parses)(int token);
    // The statement opens: the reader's own fields for the statement are
    // reset here (optional). The command word is not yet held; setting
    // reader->command here makes that token the parser's first instead.
    void (*open)(int token);
    // The generated parser: 0 accepted, anything else not.
    int (*parse)();
    // After the parser, before the read-ahead is released (optional):
    // parsed is the parser's answer.
    void (*close)(int parsed);
    // The answer for a first token parses() refused, which has been read
    // (optional; default family_refuse_statement). Its result.
    int (*refuse)(int token) = nullptr;
};

// One option word of a statement: its token, its text as option_words.h
// takes it ("m=", "d?", ...) and its minimum abbreviation.
struct FamilyOptionWord {
    int token;
    const char *text;
    int minimum;
};

// Runs one statement of the family whose command word is queued. Its
// result: 0, 1 or what the actions set (see above).
int family_run_statement(const FamilyGrammar &grammar);

// The main grammar's answer for a word of the family that the family does
// not parse yet: "(E) " line, statement dropped. Its result.
int family_refuse_statement(int family);
// The same answer naming the word given (a statement run inside another,
// whose word is not the main grammar's).
int family_refuse_word(int family, const char *word);

// The next token of the statement: the first held one, else the scanner's
// (after before_scan). *value receives its value.
int family_next_token(FamilyReader &reader, SemanticValue *value);
// Holds a token to be read next (in front of any held already).
void family_hold_front(FamilyReader &reader, int token, const SemanticValue &value);

// Reads a file name: the tokens up to a comma or the statement's end,
// joined without blanks and normalised as file names are, with no option
// word matched inside it (the table is put aside meanwhile; before_scan is
// not run). first is its first token with first_value when the caller has
// read it already, or -1. The token that ends the name is held for the
// next read. *out receives the name's text (empty when the name is empty).
// A closing character (non-zero) ends the name as well (the ">" of a
// model-file reference).
void family_read_file_name(FamilyReader &reader, int first, const SemanticValue &first_value, SemanticValue *out,
                           int closing = 0);

// Reads an operand of the kind (FamilyOperandKind) whose first token is
// read already: ok_token with *out the operand's value, or
// kFamilyUndefinedToken when the expression is refused. The token after
// the expression is held.
int family_operand(FamilyReader &reader, int kind, int first, const SemanticValue &first_value, SemanticValue *out,
                   int ok_token);

// Registers rows of option words (primer_add in order).
void family_register_words(const FamilyOptionWord *words, int count);
template <int N>
void family_register_words(const FamilyOptionWord (&words)[N]) {
    family_register_words(words, N);
}

// The terminator (";" or newline; 0 at the end of input) goes back to the
// input for the main grammar.
void family_push_back_end(int terminator);

// The result of the current run (999: a question waits for its answer).
void family_set_result(FamilyReader &reader, int result);

// The family grammar's error routine: "Syntax error" or "Parser stack
// overflow" as an error line; nothing once the end of input was read.
void family_report_error(const FamilyReader &reader, const char *message);

// True for a token that ends a statement: ";", a line end or the end of the
// input (0).
bool family_ends_statement(int token);

// Runs, inside the current statement, the statement of another family (or
// of the same one) whose command word (command, its text word) was just
// read, exactly as the main grammar would run it. With refused set (a word
// the family does not parse) the main grammar's "not available" answer is
// given instead. Where that answer, or a family without a grammar, would
// read the statement through its terminator, the statement is read here
// first and its terminator held for the current statement's end. The inner
// result goes to value->number, and the scanner expects a command word
// again.
void family_run_inner_statement(FamilyReader &reader, int family, int command, const char *word, bool refused,
                                SemanticValue *value);
