// The item summary (inqsc) and the item values by code (inqvv) of the
// by-reference interface: a uniform record of 28 integers and 16 reals for
// any item, and the values a code picks out of it.
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/index/name_index.h"
#include "model/edit/pen_word_forms.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"
#include "kernel/geometry/vectors.h"

namespace {

// The words of the summary that every type shares.
void fill_common(const ItemRecord *item, int integers[28]) {
    // The stored type may be negative; the summary reports its magnitude, and fill_type switches
    // on this word, not on the record.
    integers[0] = std::abs(item->type);
    // Layers are stored from 0 and reported from 1, so a stored layer 0 reads as 1.
    integers[1] = item->layer + 1;
    integers[18] = item_named_index_count(item);
    integers[19] = item->id;
}

// The display values of attribute slot 3, when the item has them, in words
// 13 (colour byte), 17 (upper part) and 15 (second value).
void fill_display(const ItemRecord *item, int integers[28]) {
    // Without attributes, or with both display values 0, words 13, 15 and 17 keep what fill_type
    // left in them, which matters for the types that put their own flags in word 13.
    if (!item->attr_off) return;
    int display[2];
    inquiry_display_values(item, display);
    if (display[0] == 0 && display[1] == 0) return;
    // A first display value of 773 (3 * 256 + 5) gives 5 in word 13 and 3 in word 17.
    integers[13] = display[0] & 255;
    integers[17] = display[0] >> 8;
    integers[15] = display[1];
}

// Splits a packed font word: bit 0 goes to word 11, bit 1 to word 12, and everything from bit 8 up
// is the font number in word 10. Bits 2 to 7 are dropped. With one_based_font, 515 (2 * 256 + 3)
// gives font 3 and both flags 1; without it the font would be 2.
void fill_text_words(int font_word, int anchor, int integers[28], bool one_based_font) {
    integers[10] = (font_word >> 8) + (one_based_font ? 1 : 0);
    integers[11] = font_word & 1;
    integers[12] = (font_word >> 1) & 1;
    integers[14] = anchor;
}

// Reals 0 and 7..10 of items with a placement: the rotation about z of the
// axis matrix's x axis (first row) when the axes are on and that axis is not
// vertical, brought into 0..2 pi; the scale factors divided by the smallest
// absolute one (not when all three are equal) and that smallest factor.
void placement_reals(const ItemRecord *item, bool axes_on, double reals[16]) {
    // Reads through placement_layout offsets even for shape-layer and custom items, so their
    // headers must keep scale and axes at the same offsets. put_placement writes them that way for
    // all these types.
    double scale[3], axes[9];
    item_point(item, placement_layout::scale, scale);
    for (int k = 0; k < 3; ++k) item_point(item, placement_layout::axes + 24 * k, axes + 3 * k);
    double smallest = std::fmin(std::fabs(scale[0]), std::fmin(std::fabs(scale[1]), std::fabs(scale[2])));
    bool equal = scale[0] == scale[1] && scale[1] == scale[2];
    // Factors 2, -4, 6 have the smallest absolute value 2 and come out as 1, -2, 3 with 2 in real
    // 10; signs survive because the divisor is an absolute value. A zero factor makes the divisor
    // 0, so the factors are then passed on undivided.
    for (int k = 0; k < 3; ++k) reals[7 + k] = equal || smallest == 0 ? scale[k] : scale[k] / smallest;
    reals[10] = equal ? std::fabs(scale[0]) : smallest;
    // The test is on the squared length of the axis's xy part, so an axis whose xy part is 0.01 or
    // shorter counts as vertical and real 0 keeps the 0 set by the caller. atan2 of so short a
    // part would give an angle that is mostly noise.
    if (axes_on && axes[0] * axes[0] + axes[1] * axes[1] > 0.0001) {
        double angle = std::atan2(axes[1], axes[0]);
        // atan2 answers in -pi..pi. An x axis of (0, -1, 0) gives -pi/2, which becomes 3 pi/2
        // here.
        if (angle < 0) angle += 2 * kPi;
        reals[0] = angle;
    }
}

// 1 when the axis matrix of a shape-layer header is not the identity.
bool shape_axes_on(const ItemRecord *item) {
    // Elements 0, 4 and 8 are the diagonal of the nine stored row by row, hence k % 4 == 0 picks
    // where 1 is expected. The tolerance of 1e-7 keeps rounding noise from switching the axes on.
    for (int k = 0; k < 9; ++k)
        if (std::fabs(item_real(item, shape_layout::axes + 8 * size_t(k)) - (k % 4 == 0 ? 1.0 : 0.0)) > 1e-7)
            return true;
    return false;
}

// The words of each type, after the common ones.
void fill_type(const ItemRecord *item, int integers[28], double reals[16]) {
    // Stays 0 unless item_vertex_word delivers a word; when it reports failure, word 3 is left at
    // its cleared value.
    int32_t word = 0;
    // Word 0 must already hold the absolute type, so fill_common has to run first. Words a case
    // does not set stay as the caller cleared them, and a type without a case gets only the common
    // words.
    switch (integers[0]) {
    case kSurface: {
        int style = item_int(item, surface_layout::style);
        integers[2] = item_int(item, surface_layout::count);
        if (item_vertex_word(item, kFirstWords, 0, &word)) integers[3] = word;
        // The style packs two values: the low three bits go to word 10 and the rest to word 6. A
        // style of 43 (5 * 8 + 3) gives 3 and 5.
        integers[6] = style >> 3;
        integers[10] = style & 7;
        break;
    }
    case kSolid: {
        int flags = item_int(item, solid_layout::flags);
        integers[2] = item_int(item, solid_layout::count);
        if (item_vertex_word(item, kFirstWords, 0, &word)) integers[3] = word;
        // Flags of 30 (binary 11110) give 3 in word 6, 1 in word 7 from bit 1 and 1 in word 10
        // from bit 2. Bit 0 is not reported.
        integers[6] = flags >> 3;
        integers[7] = (flags >> 1) & 1;
        integers[10] = (flags >> 2) & 1;
        reals[5] = item_real(item, solid_layout::depth);
        break;
    }
    case kVectorSeries: {
        int header = item_int(item, series_layout::header);
        // The header holds the count in its low 12 bits and a second value above them: 8195 is 2 *
        // 4096 + 3, so word 2 gets 3 and word 10 gets 2.
        integers[2] = header & 4095;
        if (item_vertex_word(item, kFirstWords, 0, &word)) integers[3] = word;
        integers[10] = header / 4096;
        break;
    }
    case 4: case 5: case 6: case 7:
        integers[2] = 2;
        integers[3] = item_int(item, pipe_layout::pen);
        integers[8] = item_int(item, pipe_layout::word1);
        integers[9] = item_int(item, pipe_layout::word2);
        reals[3] = item_real(item, pipe_layout::size1);
        reals[4] = item_real(item, pipe_layout::size2);
        break;
    case kTee:
        integers[2] = 2;
        integers[3] = item_int(item, tee_layout::pen);
        reals[3] = item_real(item, tee_layout::size1);
        reals[4] = item_real(item, tee_layout::size2);
        break;
    case kBend: {
        integers[2] = 4;
        integers[3] = item_int(item, bend_layout::pen);
        reals[3] = item_real(item, bend_layout::size1);
        reals[4] = item_real(item, bend_layout::size2);
        // Angle between the legs: from the fourth point to the first and the third.
        double p[4][3];
        for (int k = 0; k < 4; ++k) item_point(item, bend_layout::points + 24 * k, p[k]);
        double a[3], b[3], la = 0, lb = 0, dot = 0;
        for (int i = 0; i < 3; ++i) {
            a[i] = p[0][i] - p[3][i];
            b[i] = p[2][i] - p[3][i];
            la += a[i] * a[i];
            lb += b[i] * b[i];
            dot += a[i] * b[i];
        }
        // la and lb are squared lengths, so the root of their product is the product of the leg
        // lengths. The quotient is clamped because rounding can push it just past 1 for legs in
        // line, and acos would then return NaN. A leg of zero length leaves the angle at 0 instead
        // of dividing by zero. Perpendicular legs have dot 0 and give pi/2.
        if (la > 0 && lb > 0) reals[1] = std::acos(std::fmax(-1.0, std::fmin(1.0, dot / std::sqrt(la * lb))));
        break;
    }
    case kArc: {
        double sweep = item_real(item, arc_layout::sweep);
        // A sweep within 0.0001 radians of a full turn counts as a circle: word 10 becomes 0 and
        // the reported sweep is set to exactly 2 pi, so callers need no tolerance of their own.
        bool full = std::fabs(sweep - 2 * kPi) < 0.0001;
        integers[2] = 4;
        integers[3] = item_int(item, arc_layout::pen);
        integers[10] = full ? 0 : 1;
        reals[1] = full ? 2 * kPi : sweep;
        reals[3] = item_real(item, arc_layout::radius);
        break;
    }
    case kAnnotation:
        integers[2] = 1;
        integers[3] = integers[4] = item_int(item, annotation_layout::pen);
        integers[7] = item_int(item, annotation_layout::lines);
        fill_text_words(item_int(item, annotation_layout::font), item_int(item, annotation_layout::anchor), integers,
                        true);
        reals[0] = item_real(item, annotation_layout::angle);
        reals[2] = item_real(item, annotation_layout::height);
        reals[7] = item_real(item, annotation_layout::width);
        break;
    case kDimension: {
        int flags = item_int(item, dimension_layout::flags);
        // Starts at 2, adds 2 for bit 2 of the flags and 1 for bit 0. Flags of 5 (bits 0 and 2)
        // give 2 + 2 + 1 = 5.
        integers[2] = 2 + ((flags >> 2) & 1) * 2 + (flags & 1);
        integers[3] = item_int(item, dimension_layout::pen);
        // Bit 0 guards the text values: the text pen, the line count and reals 0, 2 and 7 are read
        // only when it is set and are 0 otherwise. The second pen depends on bit 3 in the same
        // way.
        if (flags & 1) integers[4] = item_int(item, dimension_layout::text_pen);
        if (flags & 8) integers[5] = item_int(item, dimension_layout::pen2);
        integers[7] = (flags & 1) ? item_int(item, dimension_layout::lines) : 0;
        integers[8] = item_int(item, dimension_layout::arrow_type1) & 0xffff;
        integers[9] = item_int(item, dimension_layout::arrow_type2) & 0xffff;
        fill_text_words(item_int(item, dimension_layout::font), item_int(item, dimension_layout::anchor), integers,
                        true);
        if (flags & 1) {
            reals[0] = item_real(item, dimension_layout::text_angle);
            reals[2] = item_real(item, dimension_layout::text_height);
            reals[7] = item_real(item, dimension_layout::text_width);
        }
        reals[8] = item_real(item, dimension_layout::arrow1);
        reals[9] = item_real(item, dimension_layout::arrow2);
        // Reals 11 and 12 are filled only with bit 1 set. Code 37 does not go through them; it
        // reads value2 from the item itself.
        if (flags & 2) {
            reals[11] = item_real(item, dimension_layout::value1);
            reals[12] = item_real(item, dimension_layout::value2);
        }
        break;
    }
    case kPoint:
        integers[2] = 1;
        integers[3] = item_int(item, point_layout::pen);
        break;
    case kLine:
        integers[2] = 1;
        integers[3] = item_int(item, line_layout::pen);
        break;
    case kSubmodel:
    case kInstance: {
        integers[2] = 5;
        integers[3] = item_int(item, placement_layout::pen);
        // For a submodel, build_submodel_item keeps one flag bit above the axes bit of flags2, so
        // the part above bit 0 is reported as plain 0 or 1.
        if (integers[0] == kSubmodel) integers[10] = item_int(item, placement_layout::flags2) / 2 != 0 ? 1 : 0;
        if (integers[0] == kInstance) {
            // build_instance_item stores its flag inverted in bit 0 of flags3, so word 10 is 1
            // when that argument was 0.
            integers[10] = item_int(item, placement_layout::flags3) & 1;
            // The solid's number sits above the axes bit: flags2 of 15 means solid 7 with the axes
            // on.
            integers[14] = item_int(item, placement_layout::flags2) / 2;
        }
        // These two types carry an explicit axes bit; the shape-layer and custom types below have
        // none read here, so shape_axes_on derives it from the matrix.
        placement_reals(item, (item_int(item, placement_layout::flags2) & 1) != 0, reals);
        break;
    }
    case kGdim: {
        namespace gl = gdim_layout;
        integers[2] = 1;
        integers[3] = item_int(item, gl::pen);
        integers[4] = item_int(item, gl::text_pen);
        // The font number is passed on as stored here, unlike for annotations and dimensions,
        // where 1 is added.
        fill_text_words(item_int(item, gl::font), item_int(item, gl::anchor), integers, false);
        const size_t elements[4] = {gl::elem1, gl::elem2, gl::elem3, gl::elem4};
        for (int k = 0; k < 4; ++k) {
            ItemRecord *target = gdim_reference(item, k);
            // Words 20 to 27 are four pairs of referenced item id and element number. For k = 2
            // these are words 24 and 25. An id of 0 means the reference does not resolve to an
            // item; its element number is still reported. Code 29 returns all eight.
            integers[20 + 2 * k] = target ? target->id : 0;
            integers[21 + 2 * k] = item_int(item, elements[k]);
        }
        reals[0] = item_real(item, gl::values + 24);  // the angle value
        reals[2] = item_real(item, gl::values);       // the first text height
        reals[7] = item_real(item, gl::values + 16);  // the width ratio
        reals[8] = reals[9] = item_real(item, gl::arrow);
        break;
    }
    case kProfile:
    case kShapeCurve:
        integers[2] = integers[0] == kProfile ? item_int(item, shape_layout::count) : 0;
        integers[3] = item_int(item, shape_layout::pen);
        placement_reals(item, shape_axes_on(item), reals);
        break;
    case kShapeBody:
    case kShapeShell:
    case kShapeSurface:
        integers[3] = item_int(item, shape_layout::body_pen);
        integers[6] = item_int(item, shape_layout::body_style);
        // fill_display runs afterwards and replaces this word when the item has non-zero display
        // values.
        integers[13] = item_int(item, shape_layout::body_flags);
        placement_reals(item, shape_axes_on(item), reals);
        break;
    case kCustom:
        integers[3] = item_int(item, custom_layout::pen);
        integers[13] = item_int(item, custom_layout::flags);
        placement_reals(item, shape_axes_on(item), reals);
        break;
    default:
        break;
    }
}

// 1 when the points lie in one plane: none is further from the plane through
// the first point with the polygon's (Newell) normal than 1e-7 of the
// polygon's extent.
bool points_planar(const std::vector<std::array<double, 3>> &p) {
    // Three points or fewer lie in one plane whatever their positions.
    if (p.size() < 4) return true;
    double n[3] = {0, 0, 0}, extent = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        // The index wraps round so that the edge from the last point back to the first is counted;
        // the Newell normal is only right for a closed polygon.
        const auto &a = p[i], &b = p[(i + 1) % p.size()];
        vec_newell_add(n, a.data(), b.data());
        for (int k = 0; k < 3; ++k) extent = std::fmax(extent, std::fabs(a[k] - p[0][k]));
    }
    double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A zero normal, as collinear or coincident points give, defines no plane; the points count as
    // planar and the division below is avoided.
    if (length == 0) return true;
    for (const auto &a : p) {
        double d = ((a[0] - p[0][0]) * n[0] + (a[1] - p[0][1]) * n[1] + (a[2] - p[0][2]) * n[2]) / length;
        // The added 1 keeps the tolerance from shrinking to nothing for tiny polygons: an extent
        // of 9 allows 1e-6, an extent near 0 still allows 1e-7.
        if (std::fabs(d) > 1e-7 * (extent + 1)) return false;
    }
    return true;
}

// Code 32: 1.0 when a surface, a solid's base polygon or an irregular
// solid's first polygon is planar; 0.0 otherwise and for other types
// (profiles need the shape layer, which answers for their shapes).
double planar_value(const ItemRecord *item) {
    int type = std::abs(item->type);
    if (type != kSurface && type != kSolid && type != kIrregular) return 0.0;
    std::vector<std::array<double, 3>> points(size_t(item_vertex_count(item)));
    for (size_t k = 0; k < points.size(); ++k) item_vertex(item, kFirstPolygon, int(k), points[k].data());
    return points_planar(points) ? 1.0 : 0.0;
}

}  // namespace

extern "C" {

int inquire_summary(int selector, int integers[28], double reals[16], int *error) {
    std::memset(integers, 0, 24 * sizeof(int));
    for (int k = 0; k < 16; ++k) reals[k] = 0.0;
    // Both record arrays are cleared before the lookup, so a selector that finds no item does not
    // leave the caller with the previous item's reals.
    ItemRecord *item = inquiry_item(selector, -1000000, 1000000);
    if (!item) {
        *error = 1;
        return 0;
    }
    *error = 0;
    // The order matters: fill_type switches on the type word set by fill_common, and fill_display
    // comes last so that its values win over the flags fill_type may put in word 13.
    fill_common(item, integers);
    fill_type(item, integers, reals);
    fill_display(item, integers);
    return 1;
}

int inqsc(const int *selector, int integers[28], double reals[16], int *error) {
    return inquire_summary(*selector, integers, reals, error);
}

// Builds the whole summary first and picks from it; the few values it does not carry are read from
// the item through the selector again. The return value and error run opposite ways: 1 with error
// 0 on success, 0 with error 1 on failure. When the summary fails, values and count are not
// touched. Count is preset to 1, and cases that return more overwrite it.
int inquire_item_value(int selector, int code, double values[14], int *count, int *error) {
    int in[28];
    double re[16];
    if (!inquire_summary(selector, in, re, error)) return 0;
    const double degree = kernel_constants().rad_per_degree;
    *count = 1;
    switch (code) {
    case 1: values[0] = in[0]; break;
    case 2: values[0] = in[1]; break;
    case 3: values[0] = in[2]; break;
    case 4: {
        int word = in[3];
        // The conversion works in place, so it is given a copy of the summary word.
        pen_word_to_bytes(&word);
        // For submodels the converted word is mirrored below zero: 0 becomes -1 and 5 becomes -6.
        values[0] = in[0] == kSubmodel ? -1 - word : word;
        break;
    }
    case 5: case 6: case 7: {
        int pen = 0, dash = 0, thickness = 0;
        int word = in[3];
        pen_word_to_bytes(&word);
        pen_bytes_split(word, &pen, &dash, &thickness);
        // Thickness is reported from 1, except for submodels, where the split value is passed on:
        // a split thickness of 0 gives 1 for a line and 0 for a submodel.
        values[0] = code == 5 ? pen : code == 6 ? dash : thickness + (in[0] == kSubmodel ? 0 : 1);
        break;
    }
    case 8: values[0] = in[10]; break;
    case 9: values[0] = in[6]; break;
    case 10: values[0] = re[2]; break;
    case 11: values[0] = re[7]; break;
    case 12: values[0] = in[8]; values[1] = in[9]; *count = 2; break;
    case 13: values[0] = re[8]; values[1] = re[9]; *count = 2; break;
    case 14: values[0] = in[11]; break;
    case 15: values[0] = in[12]; break;
    // Angles are kept in radians and returned in degrees, so pi/2 gives 90. The value 12345.0 is
    // passed through without conversion, as in code 19.
    case 16: values[0] = re[0] == 12345.0 ? re[0] : re[0] / degree; break;
    case 17: values[0] = re[3]; break;
    case 18: values[0] = re[4]; break;
    case 19: values[0] = re[1] == 12345.0 ? re[1] : re[1] / degree; break;
    case 20: values[0] = in[7]; break;
    case 21: for (int k = 0; k < 3; ++k) values[k] = re[7 + k] * re[10]; *count = 3; break;
    case 22: {
        values[0] = in[13];
        values[1] = 0;
        *count = 2;
        // The summary has no word for the second value, so it is read from the item, and only for
        // the three body types whose layout has that field.
        if (in[0] == kShapeBody || in[0] == kShapeShell || in[0] == kShapeSurface)
            values[1] = item_int(item_by_selector(selector), shape_layout::body_spare);
        break;
    }
    case 23: values[0] = in[15]; break;
    case 24: values[0] = in[10]; break;
    // Codes 25 to 28 map to words 16 to 19: code 27 gives the index count and code 28 the item id,
    // both set by fill_common.
    case 25: case 26: case 27: case 28: values[0] = in[16 + code - 25]; break;
    case 29: for (int k = 0; k < 8; ++k) values[k] = in[20 + k]; *count = 8; break;
    case 30: values[0] = in[2]; break;
    case 31: {
        // A profile is closed when the first and the last point of its shape
        // coincide; the shape's points come from the shape layer.
        values[0] = 0.0;
        if (in[0] != kProfile) break;
        ModelServiceHooks &shapes = model_service_hooks();
        std::vector<double> points;
        const int shape = item_int(item_by_selector(selector), shape_layout::shape_id);
        // A missing service and a failing one are treated alike: message, error 1 and return 0.
        // Items that are not profiles have already left with 0.0 and success.
        if (!shapes.curve_points || !shapes.curve_points(shape, &points)) {
            print_message_by_value(16, 244);
            *error = 1;
            return 0;
        }
        // The points are a flat list of three coordinates each, so 6 numbers are the two points
        // needed for a comparison. Shorter lists count as open, and the check also keeps the index
        // size() - 3 valid.
        if (points.size() >= 6) {
            const double *a = &points[0], *b = &points[points.size() - 3];
            const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                       (a[2] - b[2]) * (a[2] - b[2]));
            values[0] = d < 1e-7 ? 1.0 : 0.0;
        }
        break;
    }
    case 38: case 39: case 40: case 41: {
        // The descriptions of the shapes behind shape-layer curves and
        // surfaces are the shape layer's.
        const bool curve = in[0] == kShapeCurve, surface = code == 38 && in[0] == kShapeSurface;
        if (!curve && !surface) break;
        ApiServiceHooks &h = api_service_hooks();
        ItemRecord *item = item_by_selector(selector);
        const int shape = item_int(item, curve ? shape_layout::shape_id : shape_layout::body_shape_id);
        if (!h.shape_description_values || !h.shape_description_values(shape, code, values, count)) {
            print_message_by_value(16, 244);
            *error = 1;
            return 0;
        }
        break;
    }
    case 32: values[0] = planar_value(item_by_selector(selector)); break;
    case 37: {
        values[0] = values[1] = 0.0;
        *count = 2;
        ItemRecord *item = item_by_selector(selector);
        if (in[0] != kDimension) break;
        // The value packs two choices as k + 256 * m: 513 is 2 * 256 + 1 and gives 1 and 2. Unless
        // both lie in 0..2 the pair stays 0, 0. The test for a negative value is needed because
        // its remainder would be negative too and would pass k <= 2.
        int code37 = int(item_real(item, dimension_layout::value2));
        int k = code37 % 256, m = code37 / 256;
        if (code37 >= 0 && k <= 2 && m <= 2) {
            values[0] = k;
            values[1] = m;
        }
        break;
    }
    case 42: case 43: {
        ItemRecord *item = item_by_selector(selector);
        // The two words exist only in the custom layout, so the type is checked before the offset
        // is used.
        if (in[0] == kCustom) values[0] = item_int(item, code == 42 ? custom_layout::word1 : custom_layout::word2);
        break;
    }
    default: break;  // 33..36 nothing; 38..41 the shape layer's descriptions
    }
    return 1;
}

int inqvv(const int *selector, const int *code, double values[14], int *count, int *error) {
    return inquire_item_value(*selector, *code, values, count, error);
}

}  // extern "C"
