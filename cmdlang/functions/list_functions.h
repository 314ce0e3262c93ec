// The function forms that stand only as the whole right side of an
// assignment, because they yield several values: the values are stored
// into the target and the variables after it through the list stores
// (numbered variables count upwards, array elements index upwards), and
// nothing is stored when the function fails.
#pragma once

extern "C" {
// V = SYS(n), V = INF(n), V = INFI(n) (token TK_FN_SYS, TK_FN_INF,
// TK_FN_INFI): every value of the inquiry.
void stmt_inquiry_numbers(const char *name, int index, int token, int n);
// P = SYS(n), P = INF(n), P = INFI(n): the point values of the inquiry.
void stmt_inquiry_points(const char *name, int index, int token, int n);
// S = SYS(n): its text; S = INF(n), S = INFI(n): up to four text pieces,
// stored up to the last one that is not empty.
void stmt_inquiry_texts(const char *name, int index, int token, int n);
// V = FRAG(n): the two fragment bits; V = COL(n): red, green and blue in
// percent. A number out of range: message (2,1) and the number.
void stmt_fragment(const char *name, int index, int n);
void stmt_colour(const char *name, int index, int n);
// V = NORM(A, B, C): the unit normal and its distance term; V = ONIT(P, A,
// B): on-line flag and position along AB.
void stmt_norm(const char *name, int index, const double (*points)[3]);
void stmt_onit(const char *name, int index, const double (*points)[3]);
// P = SIZE(file): the corners recorded in the model file's header.
void stmt_size(const char *name, int index, const char *file);
// P = SURX(A..F), P = CRUD(A..D), P = CRUX(A..D) (marks of the first and
// third point), P = DERIVATIVES(A), P = UPOS(t), P = UVPOS(u, v).
void stmt_surx(const char *name, int index, const double (*points)[3]);
void stmt_crud(const char *name, int index, const double (*points)[3]);
void stmt_crux(const char *name, int index, const double (*points)[3], int mark_first, int mark_third);
void stmt_derivatives(const char *name, int index, const double at[3]);
void stmt_upos(const char *name, int index, double t);
void stmt_uvpos(const char *name, int index, double u, double v);
}
