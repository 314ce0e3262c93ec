// The question-and-answer dialogues of ANNOTATE, DIMENSION, BEZIER, CSPLINE
// and BSPLINE typed alone at the keyboard: one question at a time on the
// command line, each answer stored into the definition (or the curve
// request), the item built after the last. One dialogue
// runs at a time; its step counter moves on by two for each question
// (even: ask, odd: take the answer).
#pragma once

extern "C" {
// At the keyboard: the dialogue starts with its first question (1);
// elsewhere nothing is asked (0).
int dialogue_annotation_start(void);
int dialogue_dimension_start(void);
int dialogue_bezier_start(void);
int dialogue_cspline_start(void);
int dialogue_bspline_start(void);
// Takes the answer to the last question and asks the next: 1 while a
// question waits, 0 when the dialogue ended (built, or cancelled by an
// escape).
int dialogue_continue(void);
}
