// The settings family on the family-parser frame: its token reader (option
// words handed over by the form of their value, operands read by the main
// grammar's expression rules as one token, raw rests of a line), the entry
// point of the family, and the small state the grammar's actions collect
// while a statement is read (the compound request, dash and hatch values,
// tolerance items, axes, the Python file name).
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// The family's entry point (statement_hooks().family_grammar).
int parse_set_statement(void);

int set_yylex(SemanticValue *value);
void set_yyerror(const char *message);

// A head word was reduced: its words are registered and the reader told
// what its first operand is.
void settings_head(int command);
// An option word was reduced (its "=" read): its value words are
// registered and the reader told the form of its value.
void settings_option_word(int option);
// The option's value was read: its value words are withdrawn.
void settings_option_done(int option);
// A number value of a SET option (number, integer, ds or cursor forms).
void settings_option_value(int option, double value, int percent);
// What the reader reads next.
void settings_expect_number();
void settings_expect_point();
void settings_expect_text();
// A text, or the unquoted words up to a comma or the end, as a file name.
void settings_expect_file_words();
void settings_expect_raw();
void settings_end_of_input();

// Compound options: on/off, an item ('m' pen, 't' thickness, '$' dash, 's'
// size, 'c' crosses, 'l' lines), then the apply at the end.
void settings_compound_on(int on);
void settings_compound_item(char item, double value);
void settings_compound_apply();

// DEFAULT items by form.
void settings_default_number(int item, double value);
void settings_default_onoff(int item, int on);
void settings_default_raw(int item, const char *text);
// as=: the string variables from first to last (numbered names of one
// letter run, such as S3\S8; last null: first alone) become attribute
// texts 1, 2, ...; a variable that cannot be read leaves its slot.
// A string array alone stands for all its elements.
void settings_default_strings(const char *first, const char *last);
// as= with elements first to last of a string array (last -1: to its end).
void settings_default_string_slice(const char *array, int first, int last);
// An attribute item was read: no option word is known for the rest of the
// statement, and the table's suspension is not left for a later resume.
void settings_attribute_done();

// Single statements.
void settings_dash_value(double value);
void settings_dash_actual();
void settings_dash_define(int n);
void settings_tolerance_value(int axis, double value);  // axis 3: all three
void settings_tolerance_point(const double point[3]);
void settings_tolerance_apply();
void settings_axis(int axis, const double point[3]);
void settings_axes_apply();
void settings_switch(int word);
void settings_drawing(int what);
void settings_hatch_begin();
void settings_hatch_fill(int mode);
void settings_hatch_angle(double angle);
void settings_hatch_value(double value);
void settings_hatch_actual();
void settings_hatch_family();
void settings_hatch_attribute(char item, int value);
void settings_hatch_define(int n);
// TILE's options ('m' m=, 'b' b=, 'k' keyed, 'f' fit) with their range
// checks, and the load at the end.
void settings_tile_option(char item, int value);
void settings_tile_load(int n, const char *name);
// PREVIEW's items ('f' file= text, 'w' width=, 'h' height=) and the
// write at the end.
void settings_preview_item(char item, double value, const char *text);
void settings_preview_write();
void settings_python_file(const char *name);
const char *settings_python_name();

// ATTRIBUTE: attributes first..last (each 1..10, else "parameter out of
// range"; last < first selects nothing) are selected; the on or off word
// (the last one given) is kept; at the end the selection is displayed or
// hidden, or, without on or off, an error line with empty text is shown.
void settings_attribute_select(int first, int last);
void settings_attribute_word(int word);
void settings_attribute_apply();
