// EVALUATE, REVALUATE, GCHANGE, GSEARCH and DRAG: the parameter blocks of
// the generic-dimension evaluation, search and drag, and the runs of these
// statements. EVALUATE reports the g-dimensions of the partition (REVALUATE
// those of the model, then draws the screen again), GCHANGE replaces the
// text of the first partition item, GSEARCH takes the g-dimensions tied to
// it into the partition. The drag of a text is not carried: DRAG says so
// with an "(E) " line and sets the IF-error flag.
#pragma once

#include <string>

// EVALUATE's block.
struct GdimEvalParams {
    int flag[7] = {};  // f, undo, h, a, b, p, rep
    int m = 0;         // 1..15
    std::string name;  // x=, upper-cased
};

struct GsearchParams {
    int type = 1;  // 1..6
    int m = 0;     // 1..15
};

struct DragParams {
    std::string text_variable;    // os=
    std::string number_variable;  // sin=
};

struct GchangeParams {
    std::string text;
    int e = 0;
};

GdimEvalParams &gdim_eval_params();
GsearchParams &gsearch_params();
DragParams &drag_params();
GchangeParams &gchange_params();

// The blocks of the command cleared at its command word.
void gdim_statement_begin(int command);

// EVALUATE: flag n (0 f, 1 undo, 2 h, 3 a, 4 b, 5 p, 6 rep), m= (1..15,
// else the range message and m unchanged), x= name.
void gdim_evaluate_flag(int n);
void gdim_evaluate_m(double m);
void gdim_evaluate_name(const char *name);
// The evaluation with code 1 (EVALUATE, the partition) or 2 (REVALUATE,
// the model); the flags, m= and x= are kept for the caller. A g-dimension
// that cannot be evaluated sets IF-error 3.
void gdim_evaluate_run(int code);

void gdim_change_text(const char *text);
void gdim_change_e(void);
void gdim_change_run(void);

// typ= 1..6 and m= 1..15: a value out of range prints the range message
// and keeps the previous one.
void gdim_search_type(double type);
void gdim_search_m(double m);
void gdim_search_run(void);

// os= (kind 0, a text variable) or sin= (kind 1, a number variable).
void gdim_drag_variable(int kind, const char *name);
// The drag with mode 1 ("r", at once) or 0 (the statement end).
void gdim_drag_run(int mode);
