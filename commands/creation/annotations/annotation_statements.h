// The actions of ANNOTATE, QANNOTATE, DIMENSION and QDIMENSION: the
// statement line, the data items into the annotation or dimension slots of
// the definition (by the kind being defined), the word values (AR values,
// justification, occurrence) and the steps of QDIMENSION.
#pragma once

extern "C" {
// AR value of a word: its first three letters "tto" 6, "tmo" 7, "tbo" 8;
// its first four "none" 0; its first two "bi" 1, "bo" 2, "tm" 3, "tt" 4,
// "tb" 5 (case does not count). Anything else: the error line "Invalid AR
// value: " and the word, 0 returned; 1 done.
int parse_ar_value(const char *word, int *out);
// The justification code of a word; an error line (message (14,2) and the
// word) and 0 when it is none.
int parse_justification_option(const char *word, int *out);
// The occurrence mask of a word; 0 (its message printed) when it is none.
int parse_occurrence_option(const char *word, int *out);
// Prints "\nText Reposition\n".
void print_text_reposition(void);
}

// Which statement a continuation line belongs to.
enum AnnotationStatement {
    kStatementAnnotate = 1,
    kStatementQannotate,
    kStatementDimension,
};

// The statement line of ANNOTATE (15) or DIMENSION (16): the definition
// starts with the kind's settings.
void ann_statement_begin(int kind);
// The fragment of the statement line or of a "fragment=" item; 0 (after
// the range message) when out of range.
int ann_fragment(int n);
// The statement line ended alone at the keyboard: the definition starts
// and, for ANNOTATE and DIMENSION, the kind's dialogue runs; 1 when it asks
// (the statement waits).
int ann_line_alone(void);
// The statement line ended with data to follow: the definition starts.
void ann_data_begin(void);
// The statement whose data a continuation line carries.
int ann_statement(void);

// Data items. Slots are given for an annotation (0..6); a dimension uses
// them 20 higher.
void ann_set_value(int slot, double x);
void ann_set_integer(int slot, int n);
void ann_set_point(int slot, const double p[3]);
// "justification=" (slot 5), "occurence=" (6), "ar1=" (101), "ar2=" (102)
// and "q=" (27) with their word.
void ann_set_word(int code, const char *word);
// "fill=" (1), "intern=" (2), "ptext=" (3).
void ann_set_style(int code, int n);
void ann_add_text(const char *text);
// "text=" with a number: the number as a text line; a later bare number
// adds another.
void ann_add_number_text(double x);
// A bare number: a text line of an annotation; for a dimension it goes
// where the pending number kind says.
void ann_bare_number(double x);
// "e=" p: the end of the dimension with the qualifiers of the point.
void ann_set_end(const double p[3]);
// "e=" "ac(" options ")": the qualifiers typed before "ac" are the end's
// (taken when "ac(" is read); after the options, which are in the arc
// slots, integer slot 29 marks the dimension as measured along that arc.
void ann_end_arc_qualifiers(void);
void ann_set_end_arc(void);
// "w=" x; "<=" (3), ">=" (4), both (5) with x, or their second values only
// (x2 after ",").
void ann_set_width(double x);
void ann_set_bound(int kind, double x);
void ann_set_second_bound(int kind, double x);

// The end of a dimension given as an answer: the point with its
// qualifiers, and the question counts one answer.
void dimension_end_answer(const double p[3]);

// QANNOTATE: the anchor digitised; 0 when not confirmed (the statement
// ends), else the text question is armed.
int qannotate_begin(void);
// QDIMENSION.
void qdim_begin(void);
void qdim_set_digitise(void);
// The statement ended: the start step's prompt (or, digitising, the start
// and end digitised and the text question); 999 while a step waits, 0.
int qdim_statement_end(void);
// The steps: each returns 999 while a further step waits, 0 at the end.
int qdim_start_point(const double p[3]);
int qdim_end_point(const double p[3]);
int qdim_text(const char *text);
int qdim_text_done(void);
int qdim_position(int yes);
int qdim_again(void);
int qdim_cancel(void);
