// The selection group of the model family: SELECT, NEAREST, IDENTIFY,
// INCLUDE, EXCLUDE, HIGHLIGHT, CHECK, QCHECK and LOCI. Its option-word
// tokens, how the shared token reader treats some tokens of its statements,
// and the actions its grammar (selection_grammar.y) calls.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Option-word tokens of the group (its own range of the family).
enum SelectionToken {
    kSwHighlight = 4201, kSwBuffer, kSwAny, kSwPfile, kSwLetter, kSwShapeLetter, kSwTolerance, kSwAll, kSwOff,
    kSwSkip, kSwPartition, kSwBackground, kSwX, kSwFile, kSwLong, kSwOn, kSwTrace, kSwInc,
    kSwPointTarget,  // a point variable that receives the picked point (value.text)
};

// How the shared token reader passes a token of a selection statement on.
enum SelectionTokenUse {
    kSelUsual = 0,       // as for any model statement
    kSelAsIs,            // the token itself (the sign of SELECT and NEAREST)
    kSelNumberTarget,    // kMtTarget
    kSelTextTarget,      // kMtTextTarget
    kSelPointTarget,     // kSwPointTarget
    kSelNameNext,        // the token; the next is a name read with the option table suspended
    kSelFileNameNext,    // the token; the next tokens up to a comma or the end are one file name (kMtText)
};
// command: the statement's command word; previous: the token handed to the
// grammar before this one.
int selection_token_use(int command, int previous, int token);

// --- actions of the grammar ---
// A pick statement's sign (-1, +1).
void sel_sign(int sign);
// The pick point.
void sel_point(const SemanticValue &point);
// A type letter of either list (the word typed), a type number, "any".
void sel_type_letter(const char *letter);
void sel_type_number(double number);
void sel_any(void);
// $ model file name.
void sel_model_name(const char *name);
// Result words: "buffer", "append"/"all", "tolerance", "highlight", "pfile=".
void sel_result_word(int token);
void sel_pick_file(const char *name);
// A number variable: at the start of the type list its value is the type number,
// elsewhere it receives the picked item's id. kind 0 number, 1 text, 2 point.
void sel_target(int kind, const char *name);
// The statement end of a pick statement; SELECT all and off.
void sel_run_pick(void);
void sel_run_select_word(int token);
// HIGHLIGHT: alone; skip= values (first..last; -1 clears the list).
void sel_highlight(void);
void sel_skip_begin(void);
void sel_skip_values(double first, double last);
void sel_skip_end(void);
// CHECK and QCHECK: what to list and where.
void sel_check_what(int token, const char *name);
void sel_check_file(const char *name);
void sel_check_long(void);
void sel_run_check(void);
// LOCI elements and its end.
void sel_loci_word(int token);
// A point range P<a>\P<b> or P<a>\<b>: the first register number and the
// last index (a named point variable counts as 0).
void sel_loci_range(const char *first, const char *last_name, int last);
void sel_loci_file(const char *name);
void sel_loci_increment(double value);
void sel_run_loci(void);
