// A point of a given set picked and dragged to a new place with the
// cursor, as SLIDE asks.
#pragma once

extern "C" {
// The points (three doubles each, count of them) are marked in the
// window; the click nearest one of them picks it, and a line band from it
// follows the pointer to the click that drops it. The dropped point (at the
// picked point's depth) becomes the current point, is echoed with message
// (13,22) and comes back in moved, with IF-yes 1. A given point outside
// the current viewport, or the drop outside it, gives message (5,63) with
// that point; the cancel key at either click gives (5,4); each failure
// leaves IF-yes -1 and IF-error 3 and moved untouched. The pick and the
// drop are replayed from and recorded in the input journal.
void slide_one_of_points(const double *points, const int *count, double moved[3]);
}
