// The arc options that fill the arc slots of the item definition (start,
// middle, end, centre, direction, the three-point queue, tangent points) as
// ARC, CIRCLE and an arc inside an outline give them; the arc worker reads
// the slots.
#pragma once

extern "C" {
// Pushes p onto the three-point queue: slot 6 moves to 5, 7 to 6, and p
// goes into slot 7 (each store with the given word, moving the cursor and
// the cursor slot as smt_ite_set_point does).
void smt_ite_arc_through_point(const double p[3], int slot, int given);
// "start=", "middle=", "end=", "center=": point slot 0, 1, 2 or 3, and
// the point becomes the cursor point at once.
void arc_option_point(int slot, const double p[3]);
// "tangent=" p: slot 5 the cursor point, slot 6 p, and the point that
// follows in the option list completes it into slot 7; for a circle
// (kind 11 with integer slot 0 given as 1) p goes into slot 5 and the two points that
// follow into slots 6 and 7.
void arc_option_tangent(const double p[3]);
// A bare point of the option list: the next tangent point while a
// "tangent=" waits for one, else a point of the three-point queue; the
// point becomes the cursor point.
void arc_option_bare_point(const double p[3]);
// Any other option ends a waiting "tangent=".
void arc_option_other(void);
}
