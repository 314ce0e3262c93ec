// The output pass of a hidden-line drawing: hides the edges of the scene's
// objects and line sets behind its faces, then draws every object and line
// set once, with its own pens or, for hidden parts, with the hidden pen.
#pragma once

#include "hiddenline/hl_records.h"

// Modes: 0 after the polygon computation (only objects with status bit 4
// and the line sets), 1 every object, 2 the objects with status bit 2 (the
// edges over a shaded drawing). draw_hidden: hidden parts are drawn with
// hidden_pen (a pen word; its zero components keep the edge's own); without
// it they are not drawn. 1 done (also after a break), 0 memory exhausted.
int hl_output_pass(HlObject *objects, HlLineSet *lines, int mode, int draw_hidden, int hidden_pen);

// Draws the segment from p to q (x and z) with the pen word; with hidden
// set, nothing when the pen is not positive, and otherwise from the end with
// the smaller x (or, at equal x, smaller z), so that dashes of hidden edges
// line up. new_stroke: move to p first. Returns whether something was drawn.
int hl_draw_segment(const HlPoint *p, const HlPoint *q, int hidden, int new_stroke, int pen_word);

// Fills the output and intersection stages of the hidden-line request.
void hl_output_attach(void);
