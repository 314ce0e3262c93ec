// A dimension text beside its line: the text moved beyond one end of the
// dimension line with the line extended under it, or a leader to the
// nearer end (graphics/annotation_drawing/dimensions.h).
#include <cmath>

#include "graphics/annotation_drawing/dimensions.h"
#include "kernel/geometry/vectors.h"

namespace {

// The position of x along the unit direction u from a.
double along_from(const double a[3], const double u[3], const double x[3]) {
    return (x[0] - a[0]) * u[0] + (x[1] - a[1]) * u[1] + (x[2] - a[2]) * u[2];
}

}  // namespace

bool place_text_beside_line(const DimensionGeometry &g, const double end1[3], const double end2[3],
                            double text_at[3], int *drawn) {
    if (!g.has_text || (g.text_side != 1 && g.text_side != 2)) return false;
    double placed[3];
    int visible = 0, fits = 0, far_side = 0;
    get_dimension_text_placement(placed, &visible, &fits, &far_side);
    if (!visible && !fits) return false;
    const double l = dist3d(end1, end2);
    if (l < 1e-12) return false;
    double u[3];
    for (int i = 0; i < 3; ++i) u[i] = (end2[i] - end1[i]) / l;
    // The placed reference (the text's foot on the line, or its far end)
    // without a foot between the ends: a leader from it to the nearer end.
    const double at = along_from(end1, u, placed);
    if (at < -1e-9 || at > l + 1e-9) {
        const double *nearer = dist3d(placed, end1) <= dist3d(placed, end2) ? end1 : end2;
        dimension_stroke(placed, nearer, g.pen, drawn);
        return false;
    }
    const KeptText k = kept_dimension_text();
    const double full = (k.widest + 1) * k.advance;
    // Columns 0 and 3 (and the row-only codes) centre the text beyond the end.
    const int column = k.justification % 4;
    const bool second = g.text_side == 2;
    double beyond = full / 2.0;
    if (column == 1) beyond = second ? k.advance : full;
    if (column == 2) beyond = second ? full : k.advance;
    const double *end = second ? end2 : end1;
    const double sign = second ? 1.0 : -1.0;
    // The moved text keeps the stored reference's distance from the line.
    const double *r = g.text_reference;
    const double stored = along_from(end1, u, r);
    double far[3];
    for (int i = 0; i < 3; ++i) {
        const double foot = end1[i] + stored * u[i];
        text_at[i] = end[i] + sign * beyond * u[i] + (r[i] - foot);
        far[i] = end[i] + sign * full * u[i];
    }
    dimension_stroke(far, end, g.pen, drawn);
    return true;
}
