// The measurement group of the model commands (AREA, LENGTH, VOLUME, MASS,
// ZONE, POINTINBODY, POINTINSHAPE): the actions its grammar calls and the
// rule the shared token reader asks about variable tokens.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Option-word tokens of the group.
enum MeasureToken {
    kMwUnits = 4400,  // "units="
    kMwUnitWord,      // one word of kMeasureUnitWords, registered after "units="
    kMwDensity,       // "density="
    kMwPoint,         // "point="
    kMwId,            // "id="
    kMwResult,        // "result="
};

// True when a variable token (numeric or point variable or array) of a
// measurement statement names a result variable or a point range rather
// than beginning an expression: where an element starts, after "result="
// and after the backslash of a point range.
bool measure_keeps_variable(int command, int token);

// The grammar's token reader (the shared one, with the unit words
// registered right after "units=") and its error report.
int msr_yylex(SemanticValue *value);
void msr_yyerror(const char *message);

// --- grammar actions ---
// The command word: the statement's block is cleared and its option words
// registered.
void measure_command(int command);
// The unit word typed after "units=".
void measure_set_unit(const char *word);
// A variable operand: name and element index (0 none) in v.ref.
void measure_variable(SemanticValue &v, const char *name, int index, int last);
// An index value as an integer (out-of-range values become 0).
int measure_index(double value);
// P<a>\P<b> or P<a>\<b> (last_name empty): the point range of the block;
// other names, and a range that runs backwards, are refused with an "(E) "
// line.
void measure_register_range(const char *first, const char *last_name, int last_number);
// A[first\last] of a point array: the point range of the block; refused
// like a register range when it runs backwards or below element 1.
void measure_array_range(const char *name, int first, int last);
// The statement end: the worker of the command runs.
void measure_run(void);
