// Picked item geometry into variables: the per-type rows of points, values
// and texts, the nearer-end ordering against the pick point, and the
// storing into numbered variables or array elements.
#include "graphics/picking/item_geometry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/families/token_array.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/picking/pick_state.h"
#include "graphics/projection/view_projection.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "model/api/api_inquiry.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_record.h"

namespace {

// Tolerance in radians for taking an arc's sweep as a full circle, and in model units for the
// shortest xy run of a segment that still has a plan angle.
const double kFlat = 1e-4;

// Shared by arcs and segments: while nonzero, the sign of an arc's sweep and the angle of a
// segment depend on which end was picked. Callers change it through the reference from
// pick_direction_switch.
int g_pick_direction = 1;

// The destinations of one hand-over.
class Store {
public:
    explicit Store(const GeometryTargets &t) : t_(t) {}

    // Position k counts from the start counter. With t_.p = 5, k = 2 goes to P7; with t_.p = -5 it
    // goes to element 7 of the named array, and with 0 to element 2. Does nothing when points are
    // not wanted, so callers need not test first.
    void point(int k, const double p[3]) {
        if (!t_.points) return;
        ++points_stored_;
        if (t_.p >= 1) hst_set_pnt(("P" + std::to_string(t_.p + k)).c_str(), 0, p);
        else fvar_set_pnt_element(t_.point_array.c_str(), int(t_.point_array.size()), std::abs(t_.p) + k, p);
    }
    void value(int k, double v) {
        if (!t_.values) return;
        if (t_.v >= 1) set_numbered_num_var(t_.v + k, v);
        else hst_set_num(t_.number_array.c_str(), std::abs(t_.v) + k, v == std::trunc(v) ? double(float(v)) : v);
    }
    void text(int k, const std::string &s) {
        if (!t_.texts) return;
        if (t_.t >= 1) set_numbered_str_var(t_.t + k, s.c_str());
        else hst_set_str(t_.text_array.c_str(), std::abs(t_.t) + k, s.c_str());
    }
    // The number of the last of n points stored from position 0 (n when no
    // points are stored).
    int last_point_number(int n) const { return t_.points ? std::abs(t_.p) + n - 1 : n; }
    bool wants_points() const { return t_.points != 0; }
    bool wants_values() const { return t_.values != 0; }

private:
    // Held by reference, so the targets must outlive the Store; each extract function builds one
    // on its stack for a single call.
    const GeometryTargets &t_;
    int points_stored_ = 0;
};

// Gives the callers their 0 result and raises IF-error 3 in one step.
int failed() {
    set_iferr(3);
    return 0;
}

// Puts the two points in order so that the one nearer to the pick point
// comes first: by window positions while picking in the view plane (a tie
// keeps the order), otherwise by distance in space (a tie swaps them).
void nearer_end_order(double first[3], double second[3]) {
    // Both branches measure from the pick state as it stands now, so the geometry has to be
    // extracted before another pick replaces it.
    const PickState &s = pick_state();
    bool swap = false;
    if (s.plane_pick) {
        auto window_distance = [&](const double p[3]) {
            double v[3], x = 0, y = 0;
            world_to_view(p, v);
            view_xy(v, &x, &y);
            return std::hypot(x - s.plane[0], y - s.plane[1]);
        };
        swap = window_distance(second) < window_distance(first);
    } else {
        auto space_distance = [&](const double p[3]) {
            return std::sqrt((p[0] - s.point[0]) * (p[0] - s.point[0]) + (p[1] - s.point[1]) * (p[1] - s.point[1]) +
                             (p[2] - s.point[2]) * (p[2] - s.point[2]));
        };
        swap = space_distance(second) <= space_distance(first);
    }
    if (!swap) return;
    double keep[3];
    std::memcpy(keep, first, sizeof keep);
    std::memcpy(first, second, sizeof keep);
    std::memcpy(second, keep, sizeof keep);
}

// The two ends in nearer-end order into first and second, stored at
// positions k and k + 1; the nearer one becomes the current point.
void store_nearer_first(Store &s, int k, const double a[3], const double b[3], double first[3], double second[3]) {
    std::memcpy(first, a, 3 * sizeof(double));
    std::memcpy(second, b, 3 * sizeof(double));
    nearer_end_order(first, second);
    // Done whether or not points are wanted, so a request for values alone still moves the current
    // point.
    smt_vec_set_cc(first);
    s.point(k, first);
    s.point(k + 1, second);
}

void pen_and_dash(int word, int *pen, int *dash) {
    int thickness = 0;
    unpack_pen_word(word, pen, dash, &thickness);
}

void store_pen_dash(Store &s, int word) {
    int pen = 0, dash = 0;
    pen_and_dash(word, &pen, &dash);
    s.value(1, pen);
    s.value(2, dash);
}

// Stores the vertices of the first polygon from position 0. A vertex that cannot be read ends the
// work with false, leaving the earlier ones stored.
bool series(const ItemRecord *item, const GeometryTargets &t, Store &s) {
    const int n = item_vertex_count(item);
    if (n <= 0) return false;
    double p[3];
    // Returns before values 1 and 2, so these are not set in this case. Without points wanted,
    // ends_only has no effect and the values are stored as usual. A series of one vertex gives the
    // same point twice.
    if (t.ends_only && t.points) {
        if (!item_vertex(item, kFirstPolygon, 0, p)) return false;
        s.point(0, p);
        if (!item_vertex(item, kFirstPolygon, n - 1, p)) return false;
        s.point(1, p);
        return true;
    }
    for (int i = 0; i < n; ++i) {
        if (!item_vertex(item, kFirstPolygon, i, p)) return false;
        s.point(i, p);
    }
    // With the counter at P10 and 4 vertices this is 13, the number of the last point; when points
    // are not wanted it is the vertex count 4.
    s.value(1, s.last_point_number(n));
    // The integer division drops the low 12 bits of the header word.
    s.value(2, item_int(item, series_layout::header) / 4096);
    return true;
}

// A point on the circle at the given angle in radians, measured from u towards w; u and w must be
// perpendicular unit vectors for r to be the true radius.
void arc_point(const double c[3], const double u[3], const double w[3], double r, double angle, double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = c[k] + r * (std::cos(angle) * u[k] + std::sin(angle) * w[k]);
}

// Positions 0 to 2 take centre, start and end, 3 and 4 the nearer and farther end, and 5 the point
// one radius from the centre along the normal.
bool arc(const ItemRecord *item, Store &s) {
    double c[3], u[3], n[3], w[3], start[3], end[3], top[3];
    item_point(item, arc_layout::centre, c);
    item_point(item, arc_layout::start_dir, u);
    item_point(item, arc_layout::normal, n);
    const double r = item_real(item, arc_layout::radius);
    double angle = item_real(item, arc_layout::sweep);
    // w is the normal crossed with the start direction, so a positive sweep turns counterclockwise
    // seen from the tip of the normal.
    w[0] = n[1] * u[2] - n[2] * u[1];
    w[1] = n[2] * u[0] - n[0] * u[2];
    w[2] = n[0] * u[1] - n[1] * u[0];
    // A sweep within the tolerance is set to exactly one turn and the end copied from the start,
    // so rounding leaves no gap between them.
    const bool full = std::fabs(angle - kTwoPi) < kFlat;
    if (full) angle = kTwoPi;
    arc_point(c, u, w, r, 0.0, start);
    if (full) std::memcpy(end, start, sizeof end);
    else arc_point(c, u, w, r, angle, end);
    for (int k = 0; k < 3; ++k) top[k] = c[k] + r * n[k];
    s.point(0, c);
    s.point(1, start);
    s.point(2, end);
    s.point(5, top);
    store_pen_dash(s, item_int(item, arc_layout::pen));
    double degrees = angle / kTableRadiansPerDegree;
    // The sweep counts as positive only when the normal points almost straight up in z; for a
    // tilted or downward normal the sign is reversed.
    if (n[2] < 0.999) degrees = -degrees;
    s.value(4, r);
    if (!full) {
        double a[3], b[3];
        store_nearer_first(s, 3, start, end, a, b);
        // Picked nearer the end than the start: the angle runs backwards.
        if (s.wants_points() && s.wants_values() && g_pick_direction && std::memcmp(a, end, sizeof a) == 0)
            degrees = -degrees;
        s.value(3, degrees);
        return true;
    }
    s.value(3, degrees);
    // A closed circle has no nearer end, so positions 2 to 4 all take the start point and the
    // current point stays as it was. Nothing is stored here when the start's x is the undefined
    // value.
    if (s.wants_points() && start[0] != undefined_point_value()) {
        s.point(2, start);
        s.point(3, start);
        s.point(4, start);
    }
    return true;
}

// Positions 0 and 1 keep the stored direction of the item, while 2 and 3 hold the same ends
// ordered by the pick.
bool pipe(const ItemRecord *item, int type, Store &s) {
    double a[3], b[3], nearer[3], farther[3];
    item_point(item, pipe_layout::start, a);
    item_point(item, pipe_layout::end, b);
    s.point(0, a);
    s.point(1, b);
    store_nearer_first(s, 2, a, b, nearer, farther);
    int pen = 0, dash = 0;
    pen_and_dash(item_int(item, pipe_layout::pen), &pen, &dash);
    s.value(1, type);
    s.value(2, pen);
    s.value(3, item_real(item, pipe_layout::size1));
    // Type 4 has one size only, so value 4 keeps whatever it held before.
    if (type != 4) s.value(4, item_real(item, pipe_layout::size2));
    return true;
}

// The lines lie end to end in one buffer without separators, so each start is the sum of the
// lengths before it: lengths 5 and 3 start at 0 and 5. The count is stored first and stays the
// full number even if the loop stops early.
bool texts_of(const ItemRecord *item, Store &s, int count_position) {
    const int lines = item_text_line_count(item);
    s.value(count_position, lines);
    int chars = 0;
    const char *text = item_text(item, &chars);
    int at = 0;
    for (int k = 0; k < lines && text; ++k) {
        // A stored length may be negative; its size alone is the number of characters.
        const int length = std::abs(item_text_line_length(item, k));
        // Stops before a line that would read past the end of the text.
        if (at + length > chars) break;
        s.text(k, std::string(text + at, size_t(length)));
        at += length;
    }
    return true;
}

// Surfaces and solids: the outline (and for a solid its top's first point).
bool outline(const ItemRecord *item, int type, Store &s) {
    const std::vector<double> pts = item_defining_points(item);
    const int n = int(pts.size() / 3);
    if (n == 0) return false;
    for (int i = 0; i < n; ++i) s.point(i, &pts[3 * size_t(i)]);
    if (type == 1) {
        const int style = item_int(item, surface_layout::style);
        s.value(1, s.last_point_number(n));
        // One word carries two numbers, the low three bits and the rest: 19 gives 3 here and 2 in
        // the next value.
        s.value(2, style % 8);
        s.value(3, style / 8);
        return true;
    }
    if (type != 2) return false;
    double direction[3], top[3];
    item_point(item, solid_layout::direction, direction);
    const double depth = item_real(item, solid_layout::depth);
    // The outline's first point moved by the depth along the direction; it follows the outline at
    // position n.
    for (int k = 0; k < 3; ++k) top[k] = pts[size_t(k)] + depth * direction[k];
    s.point(n, top);
    // The number of the top point, one past the outline: with P10 and 4 outline points, 14. It is
    // 0 when points are not wanted, unlike the surface case, which then gives the outline count.
    s.value(1, s.wants_points() ? s.last_point_number(n) + 1 : 0);
    s.value(2, depth);
    s.value(3, item_int(item, solid_layout::flags) / 8);
    return true;
}

}  // namespace

int &pick_direction_switch() { return g_pick_direction; }

int extract_item_points(int item_id, const GeometryTargets &targets) {
    const ItemRecord *item = item_find_by_id(item_id);
    if (!item) return failed();
    Store s(targets);
    // Stored before the type is looked at, so it is set even for a type that then fails.
    s.value(0, item->layer + 1);
    // A negative type is handled like its positive counterpart.
    const int type = std::abs(item->type);
    bool ok = false;
    double p[3];
    switch (type) {
        case 1: case 2: ok = outline(item, type, s); break;
        case 3: ok = series(item, targets, s); break;
        case 4: case 5: case 6: case 7: ok = pipe(item, type, s); break;
        case 11: ok = arc(item, s); break;
        // This type has no points or texts to give; the layer value alone counts as success.
        case 12: ok = true; break;
        case 15:
            item_point(item, annotation_layout::position, p);
            s.point(0, p);
            ok = texts_of(item, s, 1);
            break;
        case 17: {
            item_point(item, point_layout::position, p);
            s.point(0, p);
            s.value(1, item_int(item, point_layout::pen));
            const char marker = char(item_int(item, point_layout::marker) & 0xff);
            // A zero marker byte becomes a blank, so the string does not hold a null character.
            s.text(0, std::string(1, marker ? marker : ' '));
            ok = true;
            break;
        }
        case 18: {
            double d[3], q[3];
            item_point(item, line_layout::point, p);
            item_point(item, line_layout::direction, d);
            // The second point lies ten direction lengths along the line, giving two distinct
            // points to build on; the direction itself goes to position 2 as if it were a point.
            for (int k = 0; k < 3; ++k) q[k] = p[k] + 10.0 * d[k];
            s.point(0, p);
            s.point(1, q);
            s.point(2, d);
            store_pen_dash(s, item_int(item, line_layout::pen));
            ok = true;
            break;
        }
        default: ok = false; break;
    }
    return ok ? 1 : failed();
}

int extract_segment_points(const GeometryTargets &targets, const double a[3], const double b[3], int pen_word,
                           double segment_value, int profile) {
    Store s(targets);
    s.point(0, a);
    s.point(1, b);
    double first[3], second[3];
    store_nearer_first(s, 2, a, b, first, second);
    s.value(0, segment_value);
    store_pen_dash(s, pen_word);
    if (profile) return 1;
    // For a = (0,0,0) and b = (0,5,0) picked nearer b, the direction runs from b to a and the
    // angle is 270; with the switch off it is 90. The length is 5 either way.
    const double *from = g_pick_direction ? first : a, *to = g_pick_direction ? second : b;
    const double dx = to[0] - from[0], dy = to[1] - from[1], dz = to[2] - from[2];
    s.value(3, std::sqrt(dx * dx + dy * dy + dz * dz));
    double degrees = 0;
    // A segment parallel to z has no direction in plan, so its angle stays 0 instead of following
    // rounding noise.
    if (std::hypot(dx, dy) > kFlat) {
        degrees = std::atan2(dy, dx) / kTableRadiansPerDegree;
        // Moves the range of atan2 from -180..180 to 0..360, so -90 becomes 270.
        if (degrees < 0) degrees += 360.0;
    }
    s.value(4, degrees);
    return 1;
}
