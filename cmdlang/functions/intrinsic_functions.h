// The built-in functions of the command language and its reserved value
// words. Angles of SIN, COS, TAN, ASIN, ACOS and ATAN are in the current
// angle unit; ANG, HANG and ANG3 always give degrees. No function stops the
// statement: a failing one reports, leaves the kernel status word 3 and
// yields 0, the origin or an empty text. Texts are at most 132 characters;
// text outputs hold 256 bytes. The tokens name the function words
// (function_tokens.h, tokens.h, command_tokens.h).
#pragma once

#include <cmath>

// SQRT: of the magnitude, so that a negative argument gives a number too.
// Inline: the kept forms of loop lines compute it in place.
inline double fn_square_root(double x) { return std::sqrt(std::fabs(x)); }

extern "C" {
// SIN COS TAN ASIN ACOS ATAN SQRT ABS INT NINT HINT EXP LOG LOGX RAND.
double fn_number_of_number(int token, double x);
// REM and NVAL.
double fn_number_of_two(int token, double a, double b);
// SYS, INF and INFI inside an expression, and ZIRM.
double fn_number_of_int(int token, int n);
// DOT, DIST, ANG, HANG (two points) and ANG3 (three points).
double fn_number_of_points(int token, const double (*points)[3]);
double fn_len(const char *text);
double fn_isnum(const char *text);
// Both texts are compared in upper case.
double fn_cpos(const char *text, const char *part);
// The kind of the variable: 0 none, 1 numeric, 2 point, 3 string, 4
// numeric array, 5 point array, 6 string array.
double fn_decl(const char *name);
double fn_index(const char *name);
double fn_panel(int a, int b);

// MIDP, DIRC, CROS (two points), FRST, NRST (three), DROP (four), PLAX
// (five), PERP (three; mark 1 when the first point carries the option o).
void fn_point_of_points(int token, const double (*points)[3], int mark, double out[3]);
// The coordinate of a point named by the letter X, Y or Z (any case);
// another letter gives the error line of message (1,1) and x.
double fn_point_component(const double point[3], const char *letter);

// UPP LOW LTRIM RTRIM TRIM PATH FILE FULL FORMAT CLAS SFB DATE TIME PARAM.
void fn_text_of_text(int token, const char *text, char *out);
// TEXT TEXI IND INDI ATT ATTI.
void fn_text_of_int(int token, int n, char *out);
// FMT: x with min(|n|, 13) decimals.
void fn_fmt(double x, int n, char *out);
// M and MESS: the text of message (g, n).
void fn_message(int g, int n, char *out);
// ENV and SYSENV: the raw name up to ")" is read from the input, its caret
// references expanded, upper-cased and looked up in the settings store or
// the process environment; empty when unset.
void fn_env(int token, char *out);

// The reserved value words: PI; M, "$" and T (colour, dash and thickness
// number of new items); "%" (memory use); V (view code); WT RN LN MN BN VB
// (the last polling event).
double rw_number(int token);
double rw_colour(void);
double rw_dash(void);
double rw_thickness(void);
double rw_memory_percent(void);
// T and D (and <T>, <D>): time and date; SE, SB, SL, ST.
void rw_text(int token, char *out);
// B1, B2, C, P0 and, as first point terms, F (focus) and I (eye).
void rw_point(int token, double out[3]);
}
