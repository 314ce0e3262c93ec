// A dimension text beside its line: the text moved beyond one end of the
// dimension line with the line extended under it, or a leader to the
// nearer end (graphics/dimensions/dimensions.h).
#include <cmath>

#include "graphics/dimensions/dimensions.h"
#include "graphics/text/stroke_text.h"

namespace {

double distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

bool place_text_beside_line(const DimensionGeometry &g, const double end1[3], const double end2[3],
                            double text_at[3], int *drawn) {
    if (g.text_side != 1 && g.text_side != 2) return false;
    const double l = distance(end1, end2);
    if (l < 1e-12) return false;
    double u[3];
    for (int i = 0; i < 3; ++i) u[i] = (end2[i] - end1[i]) / l;
    const double *r = g.text_reference;
    const double along = (r[0] - end1[0]) * u[0] + (r[1] - end1[1]) * u[1] + (r[2] - end1[2]) * u[2];
    if (along < -1e-9 || along > l + 1e-9) {
        const double *nearer = distance(r, end1) <= distance(r, end2) ? end1 : end2;
        dimension_stroke(r, nearer, g.pen, drawn);
        return false;
    }
    const double h = sheet_relative_size(&g.text_height);
    const double advance = g.text_width * h, full = (g.text_widest + 1) * advance;
    const int j = g.text_justification < 0 ? -1 - g.text_justification : g.text_justification;
    // Columns 0 and 3 (and the row-only codes) centre the text beyond the end.
    const int column = j % 4;
    const bool second = g.text_side == 2;
    double beyond = full / 2.0;
    if (column == 1) beyond = second ? advance : full;
    if (column == 2) beyond = second ? full : advance;
    const double *end = second ? end2 : end1;
    const double sign = second ? 1.0 : -1.0;
    double far[3];
    for (int i = 0; i < 3; ++i) {
        const double foot = end1[i] + along * u[i];
        text_at[i] = end[i] + sign * beyond * u[i] + (r[i] - foot);
        far[i] = end[i] + sign * full * u[i];
    }
    dimension_stroke(far, end, g.pen, drawn);
    return true;
}
