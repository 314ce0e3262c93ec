// The token reader of the display grammar: the option words each statement
// registers when its command word is reduced, number and point operands
// read by the main grammar's expression rules, the variable that receives
// the HIDE and SHADE statistics, and the entry that runs one statement.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Tokens of the display grammar beyond the scanner's own (their numbers
// are declared again in display_grammar.y).
enum DisplayToken {
    kDwOn = 5001, kDwOff, kDwAll, kDwBackground, kDwDisplay, kDwPartition, kDwModel, kDwBox, kDwCurcor,
    kDwSelected, kDwM, kDwT, kDwX, kDwY, kDwS, kDwApp, kDwPix, kDwAlg, kDwL, kDwB, kDwP, kDwV, kDwD,
    kDwDDigits, kDwInput, kDwOutput, kDwUp, kDwDown, kDwLeft, kDwRight, kDwWindow,

    kDtNumber = 5101,  // a number expression (value.number)
    kDtPoint,          // a point expression (value.point)
    kDtJ,              // the cursor-point word of VISTA
    kDtVNumbered,      // a numbered variable V n (value.ref)
};

// The grammar's reader and error routine.
int dsp_next_token(SemanticValue *value);
void dsp_report_error(const char *message);

// The statement's command word was reduced: its blocks are reset and its
// option words registered before the next token is scanned.
void dsp_command(int command);

// A number where the statement wants an integer: truncated toward zero.
int dsp_int(double number);
// A variable designator (name cut to 31 characters, element index).
void dsp_variable(SemanticValue &value, const char *name, int index);

// BOX and CUBE: 1 when the rest of the statement (its variable references
// expanded) holds no comma; the input is left as it was.
int dsp_box_words_allowed(void);

// The generated parser (display_grammar.y).
int dsp_parse_statement();

// Runs one display statement whose command word is queued: 0 accepted, 1
// after a syntax error or the end of input inside it.
int parse_display_statement(void);
