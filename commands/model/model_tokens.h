// The token reader of the model grammar and the actions its statements
// share: the option words each command registers, number operands read by
// the main grammar's expression rules, the type letters that live only
// inside the value of i=, and the run of a statement's worker.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Tokens of the model grammar beyond the scanner's own. Option-word tokens
// are local to the statement that registers them.
enum ModelToken {
    kMwI = 4001, kMwF, kMwM, kMwTh, kMwCol, kMwHatch, kMwTil, kMwFont, kMwRen, kMwX, kMwL, kMwClass,
    kMwAttribute, kMwShm, kMwUid, kMwPen, kMwOn, kMwOff, kMwReverse, kMwKill, kMwPartition,
    kMwBackground, kMwSubmodel, kMwAppend, kMwErase, kMwRestore, kMwReset, kMwTypeLetter, kMwAll, kMwAxisX, kMwAxisY, kMwAxisZ,
    kMtNumber = 4101,  // a number expression (value.number)
    kMtTarget,         // a number variable that receives a result (value.text)
    kMtName,           // a name read with the option table suspended (value.text)
    kMtText,           // a free text read up to a comma or the statement end (value.text)
    kMtSemicolon,
    kMtLineEnd,
    kMtEndOfInput,
    kMtPoint,          // a point expression (value.point)
    kMtTextTarget,     // a text variable that receives a result (value.text)
};

int mdl_yylex(SemanticValue *value);
void mdl_yyerror(const char *message);
// A free text read straight from the input (after an optional "=") up to a
// comma or the statement end, as the next token (kMtText).
int mdl_read_text(SemanticValue *value);
// The next token straight from the scanner (option words matched, nothing
// read as an operand), for a group that decides itself what follows.
int mdl_raw_token(SemanticValue *value);
// A file name as the next token (kMtText): the tokens up to a comma or the
// statement end joined and normalised, first (with first_value) its first
// token when read already, else -1; the token that ends it is read again.
int mdl_read_file_name(int first, const SemanticValue &first_value, SemanticValue *value);
// Puts a token back to be read next (the token after an operand).
void mdl_hold_token(int token, const SemanticValue &value);
// A point operand whose first token (with its value) was read: the main
// grammar's expression rules read it into value.point; kMtPoint, or
// kFamilyUndefinedToken when the expression is refused.
int mdl_read_point(int first, const SemanticValue &first_value, SemanticValue *value);
// A file name read up to a comma or the statement end (kMtText).
int mdl_read_file_name(SemanticValue *value);
// The statement's result (999 while a dialogue waits for its next line).
void mdl_set_result(int result);

// The statement's terminator (';' or '\n') was read: it goes back to the
// input after the statement has run, so the main grammar ends the
// statement there and a worker's own questions never read it.
void mdl_end_read(int terminator);

// The statement's command word was reduced: its block is reset and its
// option words registered.
void mdl_command(int command);
// A filter option word with its kind (FilterValueKind) was read.
void mdl_value_option(int kind);
// A value or range of the current option.
void mdl_values(const SemanticValue &first, const SemanticValue &last);
// A flag word of the statement (kMwPartition, kMwErase ...).
void mdl_flag(int token);
// The count of KILL, LAST and ADVANCE (KILL's words as -1001 partition,
// -1002 background, -1003 submodels, -1004 all).
void mdl_set_count(int count);
// A number typed where the statement wants an integer: its integer part
// (-2147483647..2147483647, so that it may be negated), or 0 after the
// range message, the statement then refused at its end.
int mdl_int(double number);
// 1 when an operand of the statement being read was refused by mdl_int:
// the statement's worker does not run.
int mdl_refused(void);
// The point of a transform (SHIFT's target, the others' centre).
void mdl_point(const SemanticValue &point);
// A result variable of WHAT or FRAGMENT: kind 0 a number variable, 1 a text
// variable.
void mdl_target(int kind, const char *name);
// FRAGMENT alone, with "?" or a text variable: the list of fragments in
// use, printed when print is 1, stored into the text target when one was
// named.
void mdl_fragment_list(int print);
// The statement end: the worker runs unless an operand was refused.
void mdl_run(void);

// Runs the family grammar on the statement whose command word is queued.
// 0 done, 1 not parsed (syntax error or end of input).
int prs_model_grammar(void);
