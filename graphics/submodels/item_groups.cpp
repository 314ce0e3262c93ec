// The members of an item group drawn on top of the model: each in one
// forced pen, or their characteristic points marked with crosses
// (graphics/submodels/submodels.h).
#include <cmath>
#include <cstdlib>
#include <vector>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/generic_dimensions/gdims.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/projected_drawing.h"
#include "graphics/submodels/submodels.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/pen_word.h"
#include "kernel/geometry/vectors.h"
#include "model/store/item_access.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_layout.h"
#include "model/store/layer_state.h"
#include "model/index/name_index.h"

namespace {

// Draws the visible members of a named item group over the model, either in a forced pen or as
// crosses at their characteristic points. The group is walked through traversal slot 7, which
// holds the position between steps, so nothing called for a member may restart that slot. A
// nonzero pen sends each member to the drawer for its kind, with the pen passed directly or set as
// a temporary override. Pen 0 picks the points by item type and draws each as a cross of fixed
// pixel size.
const int kGroupCursor = 7;
const int kCrossPixels = 4;

int pen_word_of(int pen) {
    int word = pack_pen_word(pen, 0, 0);
    return word;
}

// A cross at a model point in the current colour.
void mark(const double p[3]) {
    double v[3], x = 0, y = 0;
    world_to_view(p, v);
    view_xy(v, &x, &y);
    int colour = 0;
    get_current_colour(&colour);
    // A current colour of 0 or less is replaced by pen 1, so the cross is drawn with a positive
    // pen number.
    const int kind = 1, word = pen_word_of(colour > 0 ? colour : 1);
    // Pixels are turned into window units so that the cross keeps its size on the screen at every
    // zoom: at 0.5 units per pixel, half is 2.
    const double half = kCrossPixels * view_parameters().units_per_pixel;
    draw_window_cross(x, y, kind, half, word);
}

// Marks the points that characterise the item.
void mark_characteristic_points(const ItemRecord *item) {
    double p[3];
    // The sign of the type is ignored, so an item stored with a negative type is marked like its
    // positive counterpart.
    switch (std::abs(item->type)) {
        case kSurface:
        case kVectorSeries:
            for (int k = 0; k < item_vertex_count(item); ++k)
                if (item_vertex(item, kFirstPolygon, k, p)) mark(p);
            return;
        case kSubmodel: {
            double corners[8][3];
            if (item_placed_box_corners(item, corners))
                for (const auto &c : corners) mark(c);
            return;
        }
        case kArc: {
            double centre[3], start[3], normal[3], across[3];
            item_point(item, arc_layout::centre, centre);
            item_point(item, arc_layout::start_dir, start);
            item_point(item, arc_layout::normal, normal);
            const double r = item_real(item, arc_layout::radius), sweep = item_real(item, arc_layout::sweep);
            mark(centre);
            // A full turn is recognised within 1e-7, since a stored sweep may differ from two pi
            // by rounding. Its start and end would fall on the same place, so it takes other marks
            // than an open arc.
            if (std::fabs(sweep - kTwoPi) < 1e-7) {
                for (int axis = 0; axis < 2; ++axis)
                    for (double side : {r, -r}) {
                        vec_copy(p, centre);
                        p[axis] += side;
                        mark(p);
                    }
                return;
            }
            movdc(centre, p, start, r);
            mark(p);
            // The product of normal and start direction is the in-plane direction a quarter turn
            // on. With normal z, start x and a sweep of 90 degrees, across is y and the end point
            // lies at centre + r along y.
            vecpro(normal, start, across);
            for (int i = 0; i < 3; ++i)
                p[i] = centre[i] + r * (std::cos(sweep) * start[i] + std::sin(sweep) * across[i]);
            mark(p);
            return;
        }
        case kAnnotation:
            item_point(item, annotation_layout::position, p);
            mark(p);
            return;
        case kPoint:
            item_point(item, point_layout::position, p);
            mark(p);
            return;
        case kDimension: {
            double a[3], b[3];
            // Offsets count bytes, so the second point begins 24 further on, after three doubles
            // of 8 bytes.
            item_point(item, dimension_layout::points3, a);
            item_point(item, dimension_layout::points3 + 24, b);
            mark(a);
            mark(b);
            // Bit 0 of the flags selects the stored text position; otherwise the midpoint serves,
            // (5, 2, 0) for ends (0, 0, 0) and (10, 4, 0).
            if (item_int(item, dimension_layout::flags) & 1) {
                item_point(item, dimension_layout::text_pos, p);
            } else {
                for (int i = 0; i < 3; ++i) p[i] = (a[i] + b[i]) / 2;
            }
            mark(p);
            mark(p);
            return;
        }
        default:
            return;
    }
}

}  // namespace

extern "C" {

int draw_item_in_pen(ItemRecord *item, int pen) {
    const int code = std::abs(item->type);
    int drawn = 0, skip = 0, carry = 0;
    // Only these three kinds are tested against the view here; a hidden one returns 0, the same
    // value as a failed drawing.
    if ((code == kAnnotation || code == kDimension || code == kGdim) && !item_shown_in_view(item)) return 0;
    switch (code) {
        case kAnnotation: return draw_annotation(item, &drawn, pen);
        case kDimension: return draw_dimension(item, &drawn, pen);
        case kGdim: return draw_gdimension(item, &drawn, pen);
        // Submodels take a packed pen word, whereas the three drawers above take the plain pen
        // number.
        case kSubmodel: return draw_submodel(item, &skip, &carry, &drawn, pen_word_of(pen));
        case kTee:
        case 12:
        case 21:
        case 22:
            return 1;
        case kSolid:
        case kIrregular:
        case kProfile:
        case kShapeBody:
        case kShapeShell:
        case kShapeSurface:
        case kShapeCurve:
            // Drawn in their own pens.
            return draw_item(item, &skip, &carry, &drawn);
        default: {
            // Types beyond the last shape code have no drawer here and count as done.
            if (code > kShapeCurve) return 1;
            // Every pen number replaced, dash and thickness kept.
            const int saved = pen_state().override_colour;
            set_override_colour(&pen);
            const int done = draw_item(item, &skip, &carry, &drawn);
            // The override is shared state, so it is put back before returning, also when
            // draw_item failed. Otherwise later drawing would keep the forced pen.
            set_override_colour(&saved);
            return done;
        }
    }
}

void draw_index_members(const char *name, int length, int pen) {
    IndexHeader *index = index_lookup(name, length, 0);
    if (!index) return;
    for (ItemRecord *item = index_first_item(index, kGroupCursor, 0); item; item = index_next_item(kGroupCursor)) {
        // Tested per member, since one group can hold items of several layers. The result of
        // drawing a member is not used, so a failure does not stop the walk.
        if (!layer_is_visible(item->layer)) continue;
        if (pen != 0)
            draw_item_in_pen(item, pen);
        else
            mark_characteristic_points(item);
    }
}

}  // extern "C"
