// Box corners of the B qualifier: the four corners, in the current view, of
// the rectangle whose diagonal runs from P to Q.
#pragma once

// The box service of the digitizing input, which the display fills at
// start-up: 1 with the four corners, 0 when the rectangle is degenerate in
// the current view.
struct BoxCornerHooks {
    int (*view_box_corners)(const double p[3], const double q[3], double corners[4][3]) = nullptr;
};

BoxCornerHooks &box_corner_hooks();

extern "C" {
// The four corners of the box with diagonal P->Q into c1..c4. When the box
// is degenerate all four are P and message (4, 10) is printed (unless
// messages are suppressed); without a box service all four are P, an
// "(E) " line says so and the IF-error flag is 3. 1 when the corners were
// produced, else 0.
int coord_box_corners(const double p[3], const double q[3], double c1[3], double c2[3], double c3[3],
                      double c4[3]);
}
