// The driver of the Bezier and cubic-spline curves (BEZIER and CSPLINE
// built as vector series) and the step every curve construction ends
// with: its points stored as point variables when asked and added to the
// model as vector series.
#pragma once

#include <vector>

#include "commands/creation/curves/bezier_spline.h"

// The most points one vector series holds; a longer curve continues in a
// further series that starts at the previous one's last point.
constexpr int kSeriesPointLimit = 4095;

// Adds the points as vector series with the pen word on the layer and,
// unless target is -12345, stores them: into the elements target, target+1,
// ... of the curve point source's output variable when it names one, else
// into the numbered points P<target> ... 0 done; 1 when an item could not
// be built (the IF-error flag is then 3).
int curve_points_to_item(const std::vector<CurvePoint> &points, int pen_word, int layer, int target);

extern "C" {
// mode 2: the Bezier curve; any other value: the cubic spline. Builds the
// curve of spline_range_params() as vector series and commits it. A
// refused request, a curve beyond the work arrays' capacity or a singular
// system creates nothing and leaves the IF-error flag 3.
void curve_spline_driver(int mode);
}
