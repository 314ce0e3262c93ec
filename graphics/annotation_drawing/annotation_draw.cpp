// The drawers of annotation and dimension items: pens, the expanded text,
// the item's display list while drawing goes through OpenGL, the text block,
// the dimension geometry and the extension lines
// (graphics/annotation_drawing/dimensions.h).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/annotation_drawing/dimensions.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/opengl/grove.h"
#include "graphics/opengl/item_objects.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/text/text_block.h"
#include "graphics/text/text_expand.h"
#include "graphics/text/text_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/store/item_access.h"
#include "model/edit/item_edit.h"
#include "model/store/item_layout.h"

namespace {

const double kAlongTheLine = 12345.0;

double g_max_dim_offset = 100.0;

bool expand_item_text(const ItemRecord *item, const std::string &value, ExpandedText *out) {
    const int lines = item_text_line_count(item);
    int chars = 0;
    const char *text = item_text(item, &chars);
    if (lines <= 0 || !text) return false;
    std::vector<int> lengths(static_cast<size_t>(lines));
    int total = 0;
    for (int k = 0; k < lines; ++k) {
        lengths[size_t(k)] = item_text_line_length(item, k);
        total += std::abs(lengths[size_t(k)]);
    }
    if (total > chars) return false;
    expand_text_variables(lines, lengths.data(), text, value.data(), int(value.size()), &out->count, &out->lengths,
                          &out->text, &out->display_lines, &out->widest);
    return true;
}

bool has_value_field(const ItemRecord *item) {
    for (int k = 0; k < item_text_line_count(item); ++k)
        if (item_text_line_length(item, k) < 0) return true;
    return false;
}

// The pen word an item's pen word draws with: a forced pen number (not 0)
// replaces it whole (solid, thinnest), else the override pen applies.
int pen_of(int forced_pen, int word) {
    if (forced_pen <= 0) return apply_override_pen(word);
    return pack_pen_word(forced_pen, 0, 0);
}

// Runs a drawing in the item's display list while drawing goes through
// OpenGL, else directly; draw_item's result. A text object's list is marked
// as one, so that switching texts on or off drops it.
template <class Draw>
int in_item_object(ItemRecord *item, bool text_object, Draw drawing, int *drawn) {
    if (!is_opengl_drawing()) {
        drawing();
        return 1;
    }
    if (text_object) OGL_beginTextObjects();
    const int opened = begin_item_object(item->id, 0, 0, -1, -1, -1, 0, item->layer + 1);
    if (text_object) OGL_endTextObjects();
    if (opened == 1) return 1;
    if (opened == 0) return grove_has_object(item->id, OGL_getRenderMode()) ? 1 : 0;
    int produced = 0;
    drawing();
    OGL_endObject(0);
    *drawn = 1;
    (void)produced;
    return 1;
}

// Through OpenGL a dimension text not laid in the dimension's own plane in
// a view other than the principal ones lies in the window's plane at its
// angle, as the window's own path draws it; the plane of a principal view
// would turn a text along a slanted line across it.
void text_in_window_plane(double angle) {
    const double *r = view_parameters().rotation;
    TextState &t = text_state();
    const double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 3; ++i) {
        t.direction[i] = c * r[3 * i] + s * r[3 * i + 2];
        t.up[i] = -s * r[3 * i] + c * r[3 * i + 2];
    }
    t.direction_reversed = 0;
}

}  // namespace

void read_dimension_item(const ItemRecord *item, int forced_pen, DimensionGeometry *out, ExpandedText *t) {
    using namespace dimension_layout;
    DimensionGeometry &g = *out;
    const int flags = item_int(item, dimension_layout::flags);
    item_point(item, points3, g.p1);
    item_point(item, points3 + 24, g.p2);
    item_point(item, points3 + 48, g.p3);
    g.angular = (flags & 4) != 0;
    g.codes[0] = item_int(item, arrow_type1);
    g.codes[1] = item_int(item, arrow_type2);
    g.sizes[0] = item_real(item, arrow1);
    g.sizes[1] = item_real(item, arrow2);
    g.pen = pen_of(forced_pen, item_int(item, pen));
    item_point(item, text_pos, g.text_reference);
    // The placement code (held as a real) gives the triangle mode and the
    // side the text goes to.
    const double placement_code = item_real(item, value2);
    const int code = std::fabs(placement_code) < 1e9 ? int(placement_code) : -1;
    set_dim_text_mode(code);
    set_dim_text_side(code);
    g.triangle_mode = dim_text_mode();
    if ((flags & 1) == 0) return;
    // The text with its measured value, and its layout for the others.
    const double height = item_real(item, text_height), width = item_real(item, text_width);
    const int justification = item_int(item, anchor);
    std::string value;
    // An arc dimension shows its angle, or its radius when flag 32 asks.
    // The radius is the measured arc's, not that of an offset dimension arc.
    const int kind = !g.angular ? 0 : (flags & 32) ? 2 : 1;
    double start[3], middle[3], end[3], text_before[3];
    if (has_value_field(item)) {
        if (kind == 2 && dimension_measured_arc(item, start, middle, end, text_before))
            value = format_dimension_value(start, middle, end, kind);
        else
            value = format_dimension_value(g.p1, g.p2, g.p3, kind);
    }
    if (!expand_item_text(item, value, t)) return;
    DimensionTextLayout &layout = dimension_text_layout();
    layout.height = height;
    layout.width_factor = width;
    layout.lines = t->display_lines;
    layout.justification = justification;
    layout.widest = t->widest;
    g.has_text = 1;
    g.text_side = dim_text_side();
    // Where the text lies against the line (read back by the text beside
    // the line).
    double placed[3];
    std::memcpy(placed, g.text_reference, sizeof placed);
    const double stored_angle = item_real(item, dimension_layout::text_angle);
    place_dimension_text(placed, g.p1, g.p2, &stored_angle, &height, &width, &t->display_lines, &t->widest,
                         &justification);
}

extern "C" {

void read_max_dim_offset(void) {
    char *value = vel_getenv("MAX_DIM_OFFSET");
    g_max_dim_offset = value ? std::atof(value) : 100.0;
    std::free(value);
}

int draw_annotation(ItemRecord *item, int *drawn, int forced_pen) {
    ExpandedText t;
    if (!expand_item_text(item, "", &t)) return 1;
    const int pen = pen_of(forced_pen, item_int(item, annotation_layout::pen));
    double at[3];
    item_point(item, annotation_layout::position, at);
    const double angle = item_real(item, annotation_layout::angle);
    const double height = item_real(item, annotation_layout::height);
    const double width = item_real(item, annotation_layout::width);
    const int placement = item_int(item, annotation_layout::font);
    const int justification = item_int(item, annotation_layout::anchor);
    const int on = 1, off = 0;
    set_point_thinning(on);
    if (is_opengl_drawing()) {
        const unsigned char *mask = item->data + annotation_layout::occurrence;
        set_text_direction_for_views(mask, &angle);
        if (device_text_in_use()) {
            // Device texts of OpenGL views are outline glyphs over the model.
            set_point_thinning(off);
            if (pen_state().highlight_flag) {
                OGL_forgetTextObject(item->id);
                return 1;
            }
            int word = pen, number, dash, thickness;
            unpack_pen_word(word, &number, &dash, &thickness);
            // One outline text a line, each the line step below the one
            // before it in the text's plane (turned about z by the angle).
            const double step = height * (1.0 + text_state().line_spacing);
            const double down[3] = {std::sin(angle), -std::cos(angle), 0.0};
            size_t offset = 0;
            for (int k = 0; k < t.count; ++k) {
                const int length = t.lengths[size_t(k)];
                double p[3];
                for (int i = 0; i < 3; ++i) p[i] = at[i] + k * step * down[i];
                OGL_addOutlineText(placement / 256 + 1, p, t.text.data() + offset, length, number, height, width,
                                   angle * 180.0 / kPi, item->id, mask, k);
                offset += size_t(std::max(length, 0));
            }
            *drawn = 1;
            return 1;
        }
    }
    const int result = in_item_object(item, true, [&] {
        set_plane_text_switch(off);
        draw_text_block(at, &height, &width, &angle, &placement, &justification, &t.count, t.lengths.data(),
                        t.text.data(), &pen, &off, &t.display_lines, &t.widest, &on, drawn);
    }, drawn);
    set_point_thinning(off);
    return result;
}

int draw_dimension(ItemRecord *item, int *drawn, int forced_pen) {
    using namespace dimension_layout;
    const int flags = item_int(item, dimension_layout::flags);
    DimensionGeometry g;
    ExpandedText t;
    read_dimension_item(item, forced_pen, &g, &t);
    const int extension_pen = pen_of(forced_pen, item_int(item, pen2));
    const int text_pen = pen_of(forced_pen, item_int(item, dimension_layout::text_pen));
    const bool has_text = g.has_text != 0;
    const double height = item_real(item, text_height), width = item_real(item, text_width);
    const int placement = item_int(item, font), justification = item_int(item, anchor);
    return in_item_object(item, false, [&] {
        double text_angle = 0.0;
        int status = 0, text_moved = 0;
        double moved_text[3];
        draw_dimension_geometry(g, &text_angle, drawn, &status, moved_text, &text_moved);
        kernel_flags().global_status = status;
        double angle = item_real(item, dimension_layout::text_angle);
        const bool along_line = std::fabs(angle - kAlongTheLine) < 1e-7;
        if (along_line) angle = text_angle;
        // Through OpenGL the text lies in the plane of the item's view kind,
        // unless the geometry laid it in the dimension's own plane.
        const TextState &ts = text_state();
        if (is_opengl_drawing() && !(ts.placed_3d && ts.direction_valid)) {
            if (!dimension_special_drawing() && view_state().view_kind <= 6)
                set_text_direction_for_views(item->data + word, &angle);
            else
                text_in_window_plane(angle);
        }
        if (flags & 8) {
            for (int k = 0; k < 2; ++k) {
                double a[3], b[3];
                item_point(item, points4 + 48 * size_t(k), a);
                item_point(item, points4 + 48 * size_t(k) + 24, b);
                const double gap = item_real(item, value1);
                const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
                const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                if (std::fabs(gap) > 1e-7 && std::fabs(gap) < g_max_dim_offset && l >= 1e-7)
                    for (int i = 0; i < 3; ++i) b[i] += gap * d[i] / l;
                dimension_stroke(a, b, extension_pen, drawn);
            }
        }
        if (has_text && t.count > 0) {
            const int on = 1, off = 0;
            // The text runs along the line (either way): the row shift of
            // aligned texts applies.
            const double off_line = std::remainder(angle - text_angle, kPi);
            const int aligned = std::fabs(off_line) < 1e-7 ? 1 : 0;
            double at[3];
            item_point(item, text_pos, at);
            if (text_moved) std::memcpy(at, moved_text, sizeof at);
            set_plane_text_switch(on);
            text_state().aligned_text = aligned;
            draw_text_block(at, &height, &width, &angle, &placement, &justification, &t.count, t.lengths.data(),
                            t.text.data(), &text_pen, &off, &t.display_lines, &t.widest, &on, drawn);
            text_state().aligned_text = 0;
            set_plane_text_switch(off);
        }
        // A text laid in the dimension's plane ends with the text.
        text_state().placed_3d = 0;
        text_state().direction_valid = 0;
    }, drawn);
}
}
