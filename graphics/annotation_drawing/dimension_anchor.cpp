// Where a dimension's text lies along its dimension line, worked out again
// from the item for writers that store the text apart from the drawing
// (graphics/annotation_drawing/dimensions.h).
#include <cstdlib>

#include "graphics/annotation_drawing/dimensions.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

extern "C" int dimension_text_anchor(ItemRecord *item, const int *kind, double first[3], double second[3]) {
    if (!item || std::abs(item->type) != kDimension || (*kind != 1 && *kind != 2)) return 0;
    DimensionGeometry g;
    ExpandedText t;
    read_dimension_item(item, 0, &g, &t);
    if (g.angular || !g.has_text) return 0;
    int coincident = 0;
    double d[3];
    dir3d_status(g.p1, g.p2, d, &coincident);
    if (coincident) return 0;
    // The text starts at the foot of its placed reference on that line.
    double placed[3];
    int visible = 0, fits = 0, far_side = 0;
    get_dimension_text_placement(placed, &visible, &fits, &far_side);
    const double *from = *kind == 2 ? g.p1 : g.p2;
    const double sign = *kind == 2 ? 1.0 : -1.0;
    double offset[3];
    for (int i = 0; i < 3; ++i) offset[i] = placed[i] - from[i];
    const double start = sign * vec_dot(offset, d);
    const KeptText k = kept_dimension_text();
    const double length = (k.widest + 1) * k.advance;
    for (int i = 0; i < 3; ++i) {
        first[i] = from[i] + sign * start * d[i];
        second[i] = from[i] + sign * (start + length) * d[i];
    }
    return 1;
}
