// item_region_test (model/geometry/region_tests.h): the geometry each item type is
// tested by, inside or crossing the selection region.
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/constants.h"
#include "kernel/geometry/vectors.h"
#include "model/api/api_model_ops.h"
#include "model/geometry/geometry_placements.h"
#include "model/geometry/geometry_tees.h"
#include "model/store/item_access.h"
#include "model/geometry/item_bbox.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"
#include "model/geometry/region_tests.h"
#include "model/index/selection_criteria.h"
#include "model/geometry/service_hooks.h"

namespace {

using Points = std::vector<std::array<double, 3>>;

// Decides for one item whether it lies in the selection region or, in crossing mode, meets it.
// item_region_test finds the record, packs the mode and the region's corners into a Test and hands
// both to the routine for the item's type. Most routines reduce the item to points and let Test
// judge them as single points, a closed outline or a pair of outlines. Placed boxes also use the
// box tests, and vector series write their own results along with the shared point matches.
struct Test {
    // False asks for every tested point to be inside; true is satisfied by one hit.
    bool crossing;
    // Borrowed from the caller and not copied, so it must outlive the Test.
    const double *corners;

    bool inside(const double p[3]) const { return point_in_view_box(p) == 1; }
    bool segment(const double a[3], const double b[3]) const {
        // 0 makes b an end point; the line item passes 1, and then the second argument is a
        // direction.
        const int line = 0;
        return segment_region_test(a, b, line, corners) == 1;
    }
    // True for an empty list, which is why outline and two_outlines turn empty input away first.
    bool all_inside(const Points &points) const {
        for (const auto &p : points)
            if (!inside(p.data())) return false;
        return true;
    }
    // A closed outline: segments n -> 1, 1 -> 2, ..., n-1 -> n.
    bool outline_crosses(const Points &points) const {
        const size_t n = points.size();
        for (size_t k = 0; k < n; ++k)
            if (segment(points[(k + n - 1) % n].data(), points[k].data())) return true;
        return false;
    }
    bool outline(const Points &points) const {
        if (points.empty()) return false;
        return crossing ? outline_crosses(points) : all_inside(points);
    }
    // A base and a top outline joined point by point.
    bool two_outlines(const Points &base, const Points &top) const {
        // Points are paired by index, so outlines of different length cannot be joined and count
        // as no hit.
        if (base.empty() || base.size() != top.size()) return false;
        if (!crossing) return all_inside(base) && all_inside(top);
        if (outline_crosses(base)) return true;
        const size_t n = base.size();
        // The base edges were tested above; these three segments are the other sides of the side
        // face between points i and before.
        for (size_t i = 0; i < n; ++i) {
            const size_t before = (i + n - 1) % n;
            if (segment(base[i].data(), top[i].data()) || segment(top[i].data(), top[before].data()) ||
                segment(top[before].data(), base[before].data()))
                return true;
        }
        return false;
    }
};

std::array<double, 3> field(const ItemRecord *item, size_t offset) {
    std::array<double, 3> p;
    item_point(item, offset, p.data());
    return p;
}

Points vertices(const ItemRecord *item, VertexArray array) {
    Points points;
    std::array<double, 3> p;
    // Vertices count from 0 and the first failed read ends the list, so an item without vertices
    // gives an empty list.
    for (int k = 0; item_vertex(item, array, k, p.data()); ++k) points.push_back(p);
    return points;
}

bool arc_test(const ItemRecord *item, const Test &t) {
    const auto centre = field(item, arc_layout::centre), start = field(item, arc_layout::start_dir),
               normal = field(item, arc_layout::normal);
    const double radius = item_real(item, arc_layout::radius), sweep = item_real(item, arc_layout::sweep);
    double side[3];
    // start and side span the arc's plane; a positive sweep turns from start towards side.
    vecpro(normal.data(), start.data(), side);
    // The arc is tested by its chords. A sweep of 270 degrees takes 15 steps of 18 degrees, and
    // one of 90 degrees takes 7 steps of about 13.
    const int steps = std::fabs(sweep) > kTablePi ? 15 : 7;
    Points points;
    for (int k = 0; k <= steps; ++k) {
        const double angle = sweep / steps * k, c = radius * std::cos(angle), s = radius * std::sin(angle);
        std::array<double, 3> p;
        movd2(centre.data(), p.data(), start.data(), c, side, s);
        points.push_back(p);
    }
    if (!t.crossing) return t.all_inside(points);
    // Starts at 1 because an arc is open: outline would add a chord from the last point back to
    // the first.
    for (size_t k = 1; k < points.size(); ++k)
        if (t.segment(points[k - 1].data(), points[k].data())) return true;
    return false;
}

bool bend_test(const ItemRecord *item, const Test &t) {
    std::array<double, 3> p[4];
    // The four points lie one after another, 24 bytes (three doubles) each.
    for (int k = 0; k < 4; ++k) p[k] = field(item, bend_layout::points + 24 * size_t(k));
    const double a = item_real(item, bend_layout::size1), b = item_real(item, bend_layout::size2);
    double u[3];
    ros3d(p[3].data(), p[1].data(), u);
    Points points(4);
    // Both distances run from the fourth point towards the second. Sizes of 20 and 100 put the
    // replaced points at 120 and 80.
    const double far = a + b, near = b - a;
    points[0] = p[0];
    movdc(p[3].data(), points[1].data(), u, far);
    points[2] = p[2];
    movdc(p[3].data(), points[3].data(), u, near);
    if (!t.crossing) return t.all_inside(points);
    // Crossing is decided by the four points here, not by the segments between them.
    for (const auto &q : points)
        if (t.inside(q.data())) return true;
    return false;
}

bool tee_test(const ItemRecord *item, const Test &t) {
    // The starting 0 matters: if no length is set, both points coincide and the outline shrinks to
    // the tee's point.
    double length = 0.0, direction[3];
    const auto point = field(item, tee_layout::point), u = field(item, tee_layout::u);
    // A branch parallel to the main direction has no finite end: the tee is
    // tested by its point alone.
    tee_branch_length(item, &length);
    vec_normalize(u.data(), direction);
    Points points = {point, point};
    movdc(point.data(), points[1].data(), direction, length);
    return t.outline(points);
}

bool dimension_test(const ItemRecord *item, const Test &t) {
    const int flags = item_int(item, dimension_layout::flags);
    // A text position inside is enough in both modes, even when the outline is not inside.
    if ((flags & 1) && t.inside(field(item, dimension_layout::text_pos).data())) return true;
    Points points;
    // Bit 4 adds a third point and bit 8 four more, so flags of 12 give an outline of seven
    // points, closed in this order.
    for (int k = 0; k < ((flags & 4) ? 3 : 2); ++k) points.push_back(field(item, dimension_layout::points3 + 24 * size_t(k)));
    if (flags & 8)
        for (int k = 0; k < 4; ++k) points.push_back(field(item, dimension_layout::points4 + 24 * size_t(k)));
    return t.outline(points);
}

bool gdim_test(const ItemRecord *item, const Test &t) {
    int layer = 0, words[24] = {};
    double reals[8], points[9];
    if (!inquire_gdim(-item->id, &layer, &reals[0], &reals[1], &reals[2], points, &reals[3], &reals[4], &reals[5],
                      &reals[6], &reals[7], &words[0], &words[1], &words[2], &words[3], &words[4], &words[5], &words[6],
                      &words[7], &words[8], &words[9], &words[10], &words[11], &words[12], &words[13], &words[14],
                      &words[15], &words[16], &words[17], &words[18], &words[19], &words[20], &words[21], &words[22]))
        return false;
    // Only the points are used here, so the array is released before the first return that follows
    // a successful inquiry.
    if (words[21]) kernel_array_free(words[21]);  // the text array the inquiry made
    if (t.inside(points + 6)) return true;
    // The third point stands between the first and the second, so the outline runs through it
    // before closing.
    Points outline = {{points[0], points[1], points[2]}, {points[6], points[7], points[8]},
                      {points[3], points[4], points[5]}};
    return t.outline(outline);
}

bool shape_test(const ItemRecord *item, const Test &t) {
    ModelServiceHooks &h = model_service_hooks();
    const int shape = placement_shape_id(item);
    std::vector<std::vector<double>> edges;
    if (!h.shape_exists || !h.edge_curves) {
        service_missing("shape edges");
        return false;
    }
    if (!h.shape_exists(shape) || !h.edge_curves(shape, &edges)) return false;
    bool any_point = false;
    for (const std::vector<double> &raw : edges) {
        Points points;
        // Takes whole triples only; one or two doubles left at the end are ignored.
        for (size_t k = 0; k + 2 < raw.size(); k += 3) {
            std::array<double, 3> p;
            // Edge points come in the shape's own coordinates and must be placed before they are
            // compared with the region.
            placement_place_point(item, &raw[k], p.data());
            points.push_back(p);
        }
        for (size_t k = 1; k < points.size(); ++k) {
            any_point = true;
            if (t.crossing && t.segment(points[k - 1].data(), points[k].data())) return true;
            if (!t.crossing && !t.inside(points[k].data())) return false;
        }
    }
    // A shape that gave no segments must not count as inside; in crossing mode, getting here means
    // that no segment hit.
    return !t.crossing && any_point;
}

// Submodels and solid instances by their placed box.
bool box_test(const ItemRecord *item, const Test &t, const double centre[3]) {
    double placed[8][3];
    if (!item_placed_box_corners(item, placed)) return false;
    const double *box = &placed[0][0];
    if (!t.crossing) {
        for (const double *c : placed)
            if (!t.inside(c)) return false;
        return true;
    }
    const SelectionRegion &r = selection_region();
    // The quick rejection below works on axis ranges, so it is limited to plain box regions.
    if (!r.circular && !r.polygon) {
        int flags[3][3] = {};
        for (const double *c : placed)
            if (corner_region_outcode(c, flags)) return true;
        // If no corner fell in slot 1 of an axis and slots 0 and 2 are not both filled, all eight
        // lie on the same side and the box cannot meet the region. In a view only two axes are
        // compared.
        for (int k = 0; k < (r.model_space ? 3 : 2); ++k)
            if (!flags[k][1] && !(flags[k][0] && flags[k][2])) return false;
    }
    // The twelve edges and two space diagonals, 1-7 and 2-8; the diagonals can meet a region
    // inside the box that no edge reaches. Corners count from 1.
    static const int segments[14][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8},
                                        {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {1, 7}, {2, 8}};
    for (const auto &s : segments)
        if (t.segment(placed[s[0] - 1], placed[s[1] - 1])) return true;
    // Covers a region enclosed by the item box, where the region's corners are inside but no box
    // edge comes near.
    if (r.model_space)
        for (int k = 0; k < 8; ++k)
            if (point_in_item_box(&t.corners[3 * k], box)) return true;
    // Comes last, for a region that meets a face without touching any segment tested above.
    return point_in_item_box(centre, box) || item_box_face_touches_region(box);
}

// Vector series: per drawn segment, with the point bits of a partial pick.
void series_test(const ItemRecord *item, const Test &t, int *picked, int *whole) {
    PointMatches &m = selection_point_matches();
    const int count = item_vertex_count(item);
    m.count = count;
    // Cleared before the early return below, so a short series leaves no bits from the item tested
    // before. The extra word keeps index k / 32 in range for every k below count.
    m.bits.assign(size_t(count / 32 + 1), 0u);
    m.all_points = 1;
    *picked = *whole = 0;
    if (count < 2) return;
    // True from a header of 4096 upwards. Such a series is picked whole or not at all.
    const bool flagged = item_int(item, series_layout::header) / 4096 > 0;
    const int id = item->id;
    int counted = 0;
    double previous[3], point[3];
    item_vertex(item, kFirstPolygon, 0, previous);
    // The copy sits in the loop header so that it also runs on continue; after a skipped segment
    // the next one still starts at the right vertex.
    for (int k = 1; k < count; ++k, vec_copy(previous, point)) {
        int32_t pen = 0;
        item_vertex(item, kFirstPolygon, k, point);
        item_vertex_word(item, kFirstWords, k, &pen);
        // A pen of 0 or less is a move without a drawn line: it is neither tested nor held against
        // all_points.
        if (pen <= 0) continue;
        if (t.crossing) {
            if (!t.segment(previous, point)) {
                m.all_points = 0;
                continue;
            }
            if (flagged || item_in_gdim(id)) {
                *picked = *whole = 1;
                return;
            }
        } else if (!(t.inside(previous) && t.inside(point))) {
            // One segment outside rejects a flagged series; picked is still 0, whatever bits were
            // set before.
            if (flagged) return;
            m.all_points = 0;
            continue;
        }
        // Bit k stands for the segment ending at vertex k: k = 35 sets bit 3 of word 1. Bit 0 of
        // word 0 stays clear, as k starts at 1.
        m.bits[size_t(k / 32)] |= 1u << (k % 32);
        ++counted;
    }
    if (counted == 0) return;
    *picked = 1;
    *whole = m.all_points ? 1 : 0;
}

}  // namespace

extern "C" {

void item_region_test(const int *selector, const int *type, const int *id, const int *crossing,
                      const double corners[24], const double centre[3], int *picked, int *whole) {
    *picked = 0;
    *whole = 1;
    ItemRecord *item = item_by_selector(*selector);
    const int kind = std::abs(*type);
    // The selector may lead to a record that holds another item by now, so id and type must both
    // agree; the sign of the type is ignored. A mismatch leaves picked at 0.
    if (!item || item->id != *id || std::abs(item->type) != kind) return;
    const Test t{*crossing != 0, corners};
    bool hit = false;
    switch (kind) {
    // Returns at once, because the assignment after the switch would overwrite the series' own
    // result.
    case kVectorSeries: series_test(item, t, picked, whole); return;
    case 4: case 5: case 6: case 7:
        hit = t.outline({field(item, pipe_layout::start), field(item, pipe_layout::end)});
        break;
    case kBend: hit = bend_test(item, t); break;
    case kTee: hit = tee_test(item, t); break;
    case kSubmodel: case kInstance: hit = box_test(item, t, centre); break;
    case kArc: hit = arc_test(item, t); break;
    case kAnnotation: hit = t.inside(field(item, annotation_layout::position).data()); break;
    case kDimension: hit = dimension_test(item, t); break;
    case kPoint: hit = t.inside(field(item, point_layout::position).data()); break;
    case kLine: {
        const int line = 1;
        const auto point = field(item, line_layout::point), direction = field(item, line_layout::direction);
        // An endless line can never be wholly inside, so it is hit in crossing mode only.
        hit = t.crossing && segment_region_test(point.data(), direction.data(), line, corners) == 1;
        break;
    }
    case kGdim: hit = gdim_test(item, t); break;
    case kShapeBody: case kShapeShell: case kShapeSurface: case kShapeCurve: hit = shape_test(item, t); break;
    case kSurface: hit = t.outline(vertices(item, kFirstPolygon)); break;
    case kSolid: {
        const Points base = vertices(item, kFirstPolygon);
        auto shift = field(item, solid_layout::direction);
        const double depth = item_real(item, solid_layout::depth);
        Points top = base;
        // Moves each point in place; top keeps the size and order of base, as two_outlines needs.
        for (auto &p : top) movdc(p.data(), p.data(), shift.data(), depth);
        hit = t.two_outlines(base, top);
        break;
    }
    case kIrregular: hit = t.two_outlines(vertices(item, kFirstPolygon), vertices(item, kSecondPolygon)); break;
    default: break;  // 12, profiles and custom items are never picked
    }
    *picked = hit ? 1 : 0;
}
}
