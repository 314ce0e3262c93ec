// Token arrays: a piece of text held one character code per int word
// (word 0 the count, words 1..count the codes) with a read position shared
// by its readers. Older code reads numbers, signed sums of terms, quoted
// texts, reserved words and variable references from them with these
// readers; a reader that fails puts the position back where it started.
// A second token array with its own position serves tok2_read_number and
// tok2_accept. Also here: the names of numbered variables (X, Y, Z, V<n>,
// P<n>, S<n>) and variable access by a name given as pointer and length.
#pragma once

// LastValue: what the name readers found.
struct LastValue {
    char name[17];
    int name_length;
    double number;
    int index;
    char text[134];
    int text_length;
    double point[3];
};

// The command families' expression reader (value_expression_read): 1 with
// the value and the position moved past the expression. Empty: the
// decoder's own readings alone.
struct TokenValueHooks {
    int (*value_expression_read)(const int *tokens, int *position, double *value) = nullptr;
};
TokenValueHooks &token_value_hooks();

extern "C" {
// Fills the token array with the characters of text (at most 1024) and puts
// the read position on the first.
void tok_set_text(const char *text);
// The read position (1-based) of the token array, and setting it.
int tok_position(void);
void tok_set_position(int position);

// True when the position is past the last character.
int tok_at_end(void);
// The character at the position without moving it; -1 at the end.
int tok_peek(void);
// The character code at a 1-based position; 0 outside 1..count.
int tok_char_at(int position);
// The count of characters held.
int tok_count(void);
// Steps over the character at the position when it equals code; true then.
int tok_accept(int code);
// As tok_accept, a letter matching in either case.
int tok_accept_letter(int code);
// Skips blanks and reads a number (sign, digits, point, exponent); true
// with the value.
int tok_read_number(double *value);
int tok2_read_number(double *value);
int tok2_accept(int code);
// True for a character that cannot continue a name (not a letter, digit
// or "_").
int is_name_delimiter(int code);

// A reserved number word LN, RN, MN, BN or WT (values of the last polling
// event) followed by a character that cannot continue a name.
int tok_read_reserved_number(double *value);
// One operand: a reserved number word, a numeric variable or element
// name(index), a number, the word V (the view value, as the main grammar
// reads it) or VB, or a point variable or element followed by
// "[" X|Y|Z "]"; a following I or F multiplies by the inch or foot length
// in model units.
int tok_read_operand(double *value);
// A sum of terms: an optional leading "-", terms joined by "+" and "-",
// operands within a term multiplied ("*" or side by side) or divided ("/");
// a "-" right after "*" or "/" negates the term. A division by exactly 0
// prints message (4, 45), sets the IF-error flag to 3 and leaves the term
// undivided.
int tok_read_number_expr(double *value);
// Reads a name (at most 16 characters, upper-cased) and classifies it:
// 2 numeric variable, -1 string variable, 1 point variable, with "(" index
// ")" 3, 4, 5 for elements of numeric, string and point arrays; then the
// numbered forms V(n), Vn, V<numeric variable>, S(n), Sn, P(n), Pn. The
// value goes into the last value; 0 (position kept) when nothing matched.
int tok_read_name_value(void);

// The value decoder: the expression reader of the command families when
// one is installed (token_value_hooks), else a numeric variable or element
// name(index), else a sum of terms, and last a reserved name as the whole
// value when that reader is installed. 1 with the value; 0 with the
// position and the value unchanged.
int tok_read_value(double *value);
// tok_read_value rounded to the nearest integer (halves away from zero);
// fails above the largest integer, and gives minus the largest integer for
// values below it.
int tok_read_int(int *value);
// One of the direction letters E N U (the x, y, z axis) or W S D (the same
// negated), either case: 1..3 with the vector, else 0.
int tok_read_axis_letter(double vector[3]);
// A component letter X, Y or Z (either case): 1..3, else 0.
int tok_read_component_index(void);
// Step over a run of expression characters (parentheses, operators,
// digits, letters, "_", ".") or of name characters (blank, digits, letters,
// "_"; at most 14); the number of characters passed.
int tok_skip_expression_text(void);
int tok_skip_name(void);
// Shows the message box "This command is not supported yet !"; 0.
int not_supported_yet(void);

// Reads a quoted text from the position up to its closing apostrophe,
// with the tilde escapes (~" ~^ ~~ and ~c for the control code of c); with
// double_quote set a '"' is stored as an apostrophe. *length counts the
// characters stored (text has room for them and a zero); *last receives the
// last character read. 1 when the apostrophe was reached, 0 when the text
// ended first.
int read_quoted_text(char *text, int *length, int *last, int double_quote);
// Reads a number with optional sign, point, exponent and colon-separated
// sexagesimal parts (10:30 is 10.5), limited to -1e30..1e30; 1 with the
// value, 0 with the position restored.
int read_token_number(double *value);

// The numbered variable name of kind 2 numeric (1 X, 2 Y, 3 Z, n V<n-3>),
// 1 point (P<n>) or -1 string (S<n>) into name (at least 16 bytes); its
// length, 0 for another kind or a number below 1.
int make_numbered_var_name(int number, int kind, char *name);
// Set numbered variables through the variable store; the store's status.
int set_numbered_num_var(int number, double value);
int set_numbered_str_var(int number, const char *text);
int set_num_var_by_kind(int number, int kind, double value);

// Variable access by name as pointer and length (cut to 16 characters);
// status 0 done, 1 not found or invalid name, 2 wrong type or undefined.
int fvar_get_num(const char *name, int length, double *value);
int fvar_get_num_element(const char *name, int length, int index, double *value);
int fvar_get_pnt(const char *name, int length, double point[3]);
int fvar_get_pnt_element(const char *name, int length, int index, double point[3]);
int fvar_set_pnt_element(const char *name, int length, int index, const double point[3]);
int fvar_get_str(const char *name, int length, char *text);
int fvar_get_str_element(const char *name, int length, int index, char *text);
}
