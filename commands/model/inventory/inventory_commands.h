// The statements of the inventory group: ITEMISE and QUANTIFY (submodel
// inventories), REPLACE (the model file of submodels), POLYGON (the boolean
// of two surfaces) and the generic-dimension statements of
// gdim_statements.h. Their option words, the token reader of the group's
// grammar (inventory_grammar.y) and the actions that fill the blocks of
// the file-side workers.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Token numbers of the group's option words and of its own operands.
enum InventoryToken {
    kIwPartition = 4801, kIwAttribute, kIwP, kIwG, kIwA, kIwF, kIwH, kIwB, kIwEp, kIwRep, kIwUndo, kIwM, kIwX,
    kIwT, kIwE, kIwTyp, kIwOs, kIwSin, kIwR,
    kItFile = 4820,      // a file name (value.text)
    kItVariable = 4821,  // a variable name read up to a comma (value.text)
};

// The grammar's token source: file names read whole where an element
// begins with something other than an option word, POLYGON's operands as
// single numbers (so that its minus sign stays an operator), texts and
// variable names after their option words.
int inventory_commands_lex(SemanticValue *value);

// The command word: its block reset and its option words registered.
void inventory_begin(int command);

// ITEMISE and QUANTIFY.
void inventory_source_partition(void);
// $ name: the source model file (".mod" added; a name over 132 characters
// is refused with IF-error 3 and not stored).
void inventory_source_model(const char *name);
// The data file the lines go to (".dat" added; the same length check).
void inventory_data_file(const char *name);
// A further name pattern (upper-cased).
void inventory_name(const char *name);
// attribute= values first..last (1..10; another prints "parameter out of
// range" and stores nothing of that value or range).
void inventory_attributes(double first, double last);
// The statement end: the mode (1 partition, 3 a named model, 2 the
// workspace) and the listing worker with kind 2 (ITEMISE) or 1 (QUANTIFY).
void inventory_list_run(int kind);

// REPLACE: a name (upper-cased, ".MOD" added without an extension); a
// second name moves the first to the old slot and becomes the new one.
void inventory_replace_name(const char *name);
// The flag 'p' or 'g'.
void inventory_replace_flag(int flag);
void inventory_replace_run(void);

// POLYGON: an operand (a polygon id), the operator (1 bar, 2 minus, 3
// ampersand) and the statement end, which runs the polygon boolean.
void inventory_polygon_id(double id);
void inventory_polygon_operation(int operation);
void inventory_polygon_run(void);
