// The dimension kinds' hooks and the dimension construction.
#include "commands/creation/annotations/dimension_construct.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/annotations/annotation_construct.h"
#include "commands/creation/annotations/text_compose.h"
#include "commands/creation/arcs/arc_construct.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/projection/view_angles.h"
#include "cmdlang/messages/message_lines.h"
#include "kernel/containers/bits.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "kernel/geometry/vectors.h"
#include "model/build/placed_item_rules.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"
#include "model/edit/item_edit.h"
#include "model/public/velko_api.h"

namespace {

const double kAlongTheDimension = 12345.0;
// Terminator codes that draw nothing.
bool no_arrowhead(int code) { return code == 0 || code == 16; }

void move_along(double p[3], const double n[3], double distance) {
    for (int k = 0; k < 3; ++k) p[k] += distance * n[k];
}

// The in-plane perpendicular of d in the view whose rotation rows are given
// (horizontal and vertical axes); false when d runs nearly along the depth.
bool perpendicular_in_view(const double rows[9], const double d[3], double n[3]) {
    const double *h = rows, *v = rows + 6;
    const double dh = vec_dot(d, h), dv = vec_dot(d, v);
    const double length = std::sqrt(dh * dh + dv * dv);
    if (length < 1e-4) return false;
    for (int k = 0; k < 3; ++k) n[k] = (-dv * h[k] + dh * v[k]) / length;
    return true;
}

// Moves p along its direction from the centre so that it lies radius
// farther out; a point at the centre stays.
void move_radially(double p[3], const double centre[3], double by) {
    double r[3], length = 0;
    for (int k = 0; k < 3; ++k) r[k] = p[k] - centre[k];
    if (vec_normalise(r, r, &length)) move_along(p, r, by);
}

// The offset of an arc dimension: the dimension arc stays concentric with
// the measured arc (so it measures the same angle), its radius grown by w;
// its three points Q1, Q2, Q3 and the text move out from the centre. False
// when the points make no circle or the offset would take the arc through
// its centre.
bool offset_arc(DimensionGeometryResult &g, double w) {
    double centre[3], radius = 0, start[3], normal[3], sweep = 0;
    int status = 0;
    frame_from_points(g.p1, g.p2, g.p3, centre, &radius, start, normal, &sweep, &status);
    if (status != 0 || radius + w <= 1e-9) return false;
    const double *p[3] = {g.p1, g.p2, g.p3};
    double *q[3] = {g.q1, g.q2, g.q3};
    for (int i = 0; i < 3; ++i) {
        std::memcpy(q[i], p[i], 3 * sizeof(double));
        move_radially(q[i], centre, w);
    }
    move_radially(g.text_position, centre, w);
    g.extension = 1;
    return true;
}

// The offset of the dimension line: Q1 and Q2 and the text position moved
// across the dimension by the offsets w1 and w2; an arc dimension by w1
// alone (see offset_arc).
bool offset_line(DimensionGeometryResult &g, double w1, double w2) {
    if (g.arc) return offset_arc(g, w1);
    double d[3], length = 0;
    const double diff[3] = {g.p2[0] - g.p1[0], g.p2[1] - g.p1[1], g.p2[2] - g.p1[2]};
    vec_normalise(diff, d, &length);
    std::memcpy(g.q1, g.p1, sizeof g.q1);
    std::memset(g.q2, 0, sizeof g.q2);
    g.extension = 1;
    const ViewState &v = view_state();
    if (!v.is_3d && v.view_kind <= 6) {
        bool no_isometric = true;
        for (int type = 7; type <= 10; ++type) no_isometric = no_isometric && !view_mask_has(g.occurrence, type);
        for (int type = 1; type <= 6; ++type) {
            if (!view_mask_has(g.occurrence, type) && !(type == 6 && no_isometric)) continue;
            double rows[9], n[3];
            if (!standard_view_rows(type, rows) || !perpendicular_in_view(rows, d, n)) continue;
            move_along(g.q1, n, w1);
            move_along(g.q2, n, w2);
            move_along(g.text_position, n, w1);
        }
    } else {
        // Across the dimension in the plane of its points and its text.
        double a[3], b[3], normal[3], n[3], ln = 0;
        for (int k = 0; k < 3; ++k) {
            a[k] = g.p2[k] - g.p1[k];
            b[k] = g.text_position[k] - g.p1[k];
        }
        vecpro(a, b, normal);
        vecpro(d, normal, n);
        if (vec_normalise(n, n, &ln)) {
            move_along(g.q1, n, w1);
            move_along(g.q2, n, w2);
            move_along(g.text_position, n, w1);
        }
    }
    vec_add(g.q2, g.p2);
    return true;
}

void arc_offset_refused() {
    cmd_report_line("An arc dimension's offset w= must leave its arc a radius above 0", kSeverityError, 0, 0, 1, 0);
}

// A set DIMENSION_MID_POINT of "NEW" moves the text off the end without an
// arrowhead by half that end's size.
void dimension_text_offset(const DimensionGeometryResult &g, double position[3]) {
    char *setting = vel_getenv("DIMENSION_MID_POINT");
    const bool wanted = setting && (std::strcmp(setting, "NEW") == 0 || std::strcmp(setting, "new") == 0);
    std::free(setting);
    if (!wanted) return;
    const ItemCreationParams &p = creation_params();
    if (p.integer_given[25]) {
        const int j = p.integer_value[25];
        if (j != 0 && j != 4 && j != 8) return;
    }
    const bool first = no_arrowhead(g.codes[0]), second = no_arrowhead(g.codes[1]);
    if (!first && !second) return;
    double d[3], length = 0;
    const double diff[3] = {g.p2[0] - g.p1[0], g.p2[1] - g.p1[1], g.p2[2] - g.p1[2]};
    if (!vec_normalise(diff, d, &length)) return;
    if (first) move_along(position, d, -0.5 * g.sizes[0]);
    else move_along(position, d, 0.5 * g.sizes[1]);
}

}  // namespace

DimensionStyle &dimension_style() {
    static DimensionStyle style;
    return style;
}

extern "C" {

void smt_ite_dimension_init(int variant) {
    ItemCreationParams &p = creation_params();
    text_defaults_at(20);
    p.integer_given[27] = 0;
    smt_vec_get_cc(p.point[20]);
    p.point_given[20] = 0;
    dimension_style() = DimensionStyle{};
    creation_side_state().variant = variant;
}

void smt_ite_dimension_execute(void) {
    const ItemCreationParams &p = creation_params();
    // The line at the index counts too (it may be empty).
    int count = p.text_index + 1;
    char *patch = vel_getenv("PATCH3502");
    const bool patched = patch && (std::strcmp(patch, "no") == 0 || std::strcmp(patch, "NO") == 0);
    std::free(patch);
    if (creation_side_state().variant == 1 && patched) count = p.text_index;
    copy_text_lines(count);
    // An arc dimension measures the arc its end's options give.
    if (p.integer_given[29] && p.integer_value[29]) {
        const int compute_only = -2;
        arc_construct(compute_only);
    }
    dimension_construct();
}

void dimension_set_arrow1(int value) { dimension_style().arrow1 = value; }
void dimension_set_arrow2(int value) { dimension_style().arrow2 = value; }
void dimension_set_fill(int value) { dimension_style().fill = value; }
void dimension_set_intern(int value) { dimension_style().intern = value; }
void dimension_set_ptext(int value) { dimension_style().ptext = value; }

}  // extern "C"

void dimension_stored_points(const DimensionGeometryResult &g, double points3[9], double points4[12]) {
    // The dimension line runs between the ends of the offset line; the
    // extension lines from each measured point to its end. An offset arc
    // dimension keeps its offset arc and extension lines from the measured
    // arc's two ends.
    const bool arc = g.arc && g.extension;
    std::memcpy(points3, g.extension ? g.q1 : g.p1, 3 * sizeof(double));
    std::memcpy(points3 + 3, g.extension ? g.q2 : g.p2, 3 * sizeof(double));
    std::memcpy(points3 + 6, arc ? g.q3 : g.p3, 3 * sizeof(double));
    std::memcpy(points4, g.p1, 3 * sizeof(double));
    std::memcpy(points4 + 3, g.q1, 3 * sizeof(double));
    std::memcpy(points4 + 6, arc ? g.p3 : g.p2, 3 * sizeof(double));
    std::memcpy(points4 + 9, arc ? g.q3 : g.q2, 3 * sizeof(double));
}

int dimension_geometry(DimensionGeometryResult *out) {
    DimensionGeometryResult &g = *out;
    const ItemCreationParams &p = creation_params();
    const CurrentAttributes &c = current_attributes();
    // The arrows are sized with the dimension's text (its c=, else the
    // current character size): there is no arrow-size setting.
    g.codes[0] = g.codes[1] = 1;
    g.sizes[0] = g.sizes[1] = p.value_given[21] ? p.value[21] : c.char_size;
    g.occurrence = p.integer_value[26] ? p.integer_value[26] : current_view_occurrence_bit();
    if (p.integer_given[29] && p.integer_value[29]) {
        const ArcResult &a = arc_result();
        if (a.failed) {
            smt_vec_set_cc(p.track.start);
            return -1;
        }
        const double c = a.radius * std::cos(0.5 * a.angle), s = a.radius * std::sin(0.5 * a.angle);
        for (int k = 0; k < 3; ++k) {
            g.p1[k] = a.start[k];
            g.p2[k] = a.centre[k] + c * a.u[k] + s * a.v[k];
            g.p3[k] = a.end[k];
        }
        g.arc = 1;
    } else {
        std::memcpy(g.p1, p.point[20], sizeof g.p1);
        std::memcpy(g.p2, p.point[21], sizeof g.p2);
    }
    if (vec_equal(g.p1, g.p2)) {
        smt_vec_set_cc(p.track.start);
        return -1;
    }
    // Pens: the lines in the colour option, the extension lines in the
    // current pen (pen 0 when the end was reached without drawing).
    const int stored_thickness = c.thickness;
    const int dash = p.integer_value[31] ? c.dash : 0;
    const int colour = p.integer_value[20] >= 1 && p.integer_value[20] <= 255 ? p.integer_value[20] : c.pen;
    if (p.integer_value[28]) {
        g.extension_pen = 0;
        g.line_pen = pack_pen_word(c.pen, dash, stored_thickness);
    } else {
        g.line_pen = pack_pen_word(colour, dash, stored_thickness);
        g.extension_pen = pack_pen_word(c.pen, dash, stored_thickness);
    }
    smt_vec_set_cc(g.p2);
    if (p.point_given[22]) {
        std::memcpy(g.text_position, p.point[22], sizeof g.text_position);
    } else {
        for (int k = 0; k < 3; ++k) g.text_position[k] = 0.5 * (g.p1[k] + g.p2[k]);
    }
    const double w1 = p.value_given[27] ? p.value[27] : 0.0;
    const double w2 = p.value_given[28] ? p.value[28] : w1;
    if ((w1 != 0.0 || w2 != 0.0) && !offset_line(g, w1, w2)) {
        arc_offset_refused();
        smt_vec_set_cc(p.track.start);
        return -1;
    }
    if (p.value_given[23]) g.codes[0] = int(p.value[23]);
    if (p.value_given[24]) g.sizes[0] = p.value[24];
    if (p.value_given[25]) g.codes[1] = int(p.value[25]);
    if (p.value_given[26]) g.sizes[1] = p.value[26];
    const DimensionStyle &style = dimension_style();
    if (style.arrow1 > 0) code_set_half(&g.codes[0], style.arrow1, 2);
    if (style.arrow2 > 0) code_set_half(&g.codes[1], style.arrow2, 2);
    code_set_low_mode(&g.placement, style.fill);
    code_set_side(&g.placement, style.intern);
    return p.copied_count > 0 && p.copied_length[0] > 0 ? 1 : 0;
}

int dimension_construct() {
    const ItemCreationParams &p = creation_params();
    const CurrentAttributes &c = current_attributes();
    AnnotationRecord &r = annotation_record();
    text_record_clear();
    DimensionGeometryResult g;
    const int status = dimension_geometry(&g);
    if (status < 0) return 0;
    r.height = p.value[21];
    r.ratio = p.value[22];
    r.angle = p.value_given[20] ? p.value[20] * angle_unit_factor() : kAlongTheDimension;
    int justification = p.integer_given[25] ? p.integer_value[25] : (c.justification < 0 ? c.justification : 8);
    r.font = p.integer_value[24] > 0 ? p.integer_value[24] - 1 : 0;
    r.text_flags = (p.integer_value[23] ? 2 : 0) + (p.integer_value[22] ? 1 : 0);
    int flags = 0;
    if (status == 1) {
        // An empty last line (the one the definition stood at) adds nothing.
        int count = p.copied_count;
        while (count > 0 && p.copied_length[count - 1] == 0) --count;
        for (int k = 0; k < count; ++k) {
            int failed = 0;
            text_compose_line(2, k, &failed);
            if (failed < 0) {
                set_iferr(3);
                return 0;
            }
        }
        if (r.line_count > 0) flags |= 1;
    }
    if (flags & 1) dimension_text_offset(g, g.text_position);
    if (r.angle == kAlongTheDimension) r.angle = segment_angle_across_view(g.p1, g.p2);
    if (p.point_given[22]) std::memcpy(g.text_position, p.point[22], sizeof g.text_position);
    g.occurrence = view_mask_without(view_mask_without(g.occurrence, 11), 12);
    if (g.extension) flags |= 8;
    if (g.arc) flags |= 4;
    // q=r: an arc dimension shows the radius of its arc instead of its angle.
    if (g.arc && p.integer_given[27] && p.integer_value[27] == 2) flags |= 32;
    if (justification < 0) {
        flags |= 16;
        justification = ~justification;
    }
    double points3[9] = {0}, points4[12];
    dimension_stored_points(g, points3, points4);
    const double arrows[2] = {g.sizes[0], g.sizes[1]}, values[2] = {0.0, double(g.placement)};
    const double text_values[3] = {r.angle, r.height, r.ratio};
    const int pens[3] = {g.line_pen, g.extension_pen, g.line_pen};
    chain_mark();
    record_last_item_info();
    int id = 0;
    const bool made = add_dimension_item(p.fragment, arrows, values, points3, points4, g.text_position, text_values,
                                         g.occurrence, flags, pens, g.codes, r.font, r.text_flags, justification,
                                         r.line_count, r.lengths, r.text, &id) != 0;
    const int redraw = 1, active_only = 1;
    commit_new_items(redraw, active_only);
    if (!made) {
        set_iferr(3);
        return 0;
    }
    return 1;
}

namespace {

// The measured arc of a stored arc dimension (start, middle, end) and its
// text position before an earlier offset moved it out with the arc.
bool stored_measured_arc(const ItemRecord *item, DimensionGeometryResult &g) {
    return dimension_measured_arc(item, g.p1, g.p2, g.p3, g.text_position);
}

}  // namespace

int dimension_item_value_kind(ItemRecord *item, int q) {
    if (!item || (item->type < 0 ? -item->type : item->type) != kDimension) return 0;
    const int flags = item_int(item, dimension_layout::flags);
    if (!(flags & 4)) return 0;
    item_set_int(item, dimension_layout::flags, q == 2 ? (flags | 32) : (flags & ~32));
    return 1;
}

int dimension_item_offsets(ItemRecord *item, double w1, double w2) {
    using namespace dimension_layout;
    if (!item || (item->type < 0 ? -item->type : item->type) != kDimension) return 0;
    const int flags = item_int(item, dimension_layout::flags);
    DimensionGeometryResult g;
    if (flags & 4) {
        g.arc = 1;
        if (!stored_measured_arc(item, g)) return 0;
    } else {
        item_point(item, points4, g.p1);
        item_point(item, points4 + 48, g.p2);
        // The text position as it stood before an earlier offset moved it
        // with the dimension line's first end.
        double q1[3];
        item_point(item, points4 + 24, q1);
        item_point(item, text_pos, g.text_position);
        if (flags & 8)
            for (int k = 0; k < 3; ++k) g.text_position[k] -= q1[k] - g.p1[k];
    }
    g.occurrence = item_int(item, word);
    if ((w1 != 0.0 || w2 != 0.0) && !offset_line(g, w1, w2)) {
        arc_offset_refused();
        return 0;
    }
    // As the construction stores it.
    double points3_values[9], points4_values[12];
    dimension_stored_points(g, points3_values, points4_values);
    for (int k = 0; k < 3; ++k) item_set_point(item, points3 + 24 * size_t(k), points3_values + 3 * k);
    for (int k = 0; k < 4; ++k) item_set_point(item, points4 + 24 * size_t(k), points4_values + 3 * k);
    item_set_point(item, text_pos, g.text_position);
    item_set_int(item, dimension_layout::flags, g.extension ? (flags | 8) : (flags & ~8));
    return 1;
}
