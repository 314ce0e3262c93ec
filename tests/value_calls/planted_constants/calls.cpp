// Calls that pass a named constant by address to a routine that takes
// values (marked "found"), and look-alikes the check must let pass.
#include "planted_constants/routines.h"

namespace {
const double kStep = 2.5;
const int kFramePen = 3, kMove = 0;
const double kOrigin[3] = {0, 0, 0};
}  // namespace

void drawn_frame(double out[3], int *status) {
    const int yes = 1, none{0};
    const double ten = 10;
    double moved[3] = {0, 0, 0};
    int pen = 2, x = 0, y = 0;
    movdc(kOrigin, out, out, &ten);  // found
    movdc(kOrigin, out,  // found
          out, &kStep);
    eline(&x, &y, &kFramePen);  // found
    eline(&x, &y,  // found
          &
          kMove);
    if (*status == 0) select_viewport(&yes, &none, &none, status);  // found
    eline(x, y, pen);
    eline(&x, &y, &pen);
    movdc(kOrigin, moved, out, step_of(&ten));
    movdc(kOrigin, moved, &kOrigin[0], 0.5);
    viewer.eline(&x, &y, &kMove);
    viewer->eline(&x, &y, &kMove);
    ::draw::eline(&x, &y, &kMove);
    moved_eline(&x, &y, &kMove);
    elines(&x, &y, &kMove);
    // eline(&x, &y, &kMove);
    /* movdc(kOrigin, out, out, &ten); */
    const char *note = "eline(&x, &y, &kMove)";
    const char mark = ')';
    /* over
       lines: eline(&x, &y, &kMove) */
    (void)note;
    (void)mark;
}

void eline(int x, int y, int pen);
int select_with(const int &yes, const double &ten) { return yes + int(ten); }

// A variable of a name another function gives a constant is not one here.
void other_frame(int *status) {
    int ten = 0;
    eline(&ten, &ten, status);
}
