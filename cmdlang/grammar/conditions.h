// Conditions of IF, WHILE and the other conditional statements: the
// comparison of two numbers, two points or two texts with one of six
// operators, the connectives and and or, and the two readers that gather a
// point or text operand from the command input. The grammars set the
// operator when they read it and then compare; the left operand of the last
// comparison of each kind is kept, so that a chain (V1 > 1 & < 5) compares
// further right operands with it.
#pragma once

// ConditionOperator codes.
enum ConditionOperator {
    kCondEqual = 1,
    kCondUnequal = 2,
    kCondLess = 3,
    kCondGreater = 4,
    kCondLessEqual = 5,
    kCondGreaterEqual = 6,
};

extern "C" {
void cond_op_eq(void);
void cond_op_ne(void);
void cond_op_lt(void);
void cond_op_gt(void);
void cond_op_le(void);
void cond_op_ge(void);
// Case mode: 1 compares texts for equality exactly, 0 in upper case.
int cond_set_state(int mode);

// Each returns 1 or 0 and keeps the left operand (the _again forms compare
// the kept one). Numbers are equal within 1e-6; points within a distance
// of 1e-6, and ordered component by component (greater and greater-or-equal
// are the negations of less-or-equal and less). Texts compare for equality
// as the case mode says and are ordered in upper case, byte by byte.
int cond_compare_num(double left, double right);
int cond_compare_num_again(double right);
int cond_compare_pnt(const double left[3], const double right[3]);
int cond_compare_pnt_again(const double right[3]);
int cond_compare_str(const char *left, const char *right);
int cond_compare_str_again(const char *right);
// Connective 1 and, 2 or; any other gives 0.
int cond_combine(int left, int connective, int right);

// Called right after a comparison operator of a point comparison: reads
// the rest of the condition up to the next comparison sign, colon or end
// of line and gives it back with a ")" inserted where the second operand
// ends.
void cond_read_operand(void);
// A raw text operand: first (what the scanner delivered) completed from
// the input up to ":", "|", "&", ")" or the end of the line, without its
// blanks; a last piece that is an option word is given back instead.
// text holds 256 bytes.
void cond_read_text_operand(char *text, const char *first);
}
