// Shapes of the HP-GL/2 library: polygons of several rings (filled band by
// band when they have more points than the device's polygon buffer takes),
// rectangles, wedges, ellipses and elliptic arcs, cubic splines through
// points and plain polylines. Filled shapes follow the fill mode: 1
// outline, 2 filled, 3 filled and edged, in the fill pen when one is set.
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "kernel/geometry/constants.h"
#include "plotutil/console.h"
#include "plotutil/drivers/hpgl2/hpb_driver.h"
#include "plotutil/drivers/hpgl2/hpf_fill.h"

namespace {

// The ellipse loops add this to a float again and again, so their last step need not land on the
// end angle; both close with an explicit move to the end point.
constexpr float kStep = 0.0436332312999f;  // 2.5 degrees
constexpr float kFirstStep = 0.04363323f;

// Scales a length without the origin offset a position would need; the fraction is cut off, not
// rounded.
int32_t length_units(double length) {
    const HpbDriverState &s = hpb_state();
    return int32_t(s.units_f * float(length) * s.scale);
}

// The fill pen, when one is set and is not the current pen, for the fill.
void select_fill_pen() {
    // A negative fill pen means none is set. PE must already be closed, because PUSP is plain
    // HP-GL/2 text.
    const HpbDriverState &s = hpb_state();
    if (s.fill_pen < 0 || s.fill_pen == s.current_pen) return;
    hpb_put_string("PUSP");
    hpb_put_int(s.fill_pen);
}

// Tests the same condition as select_fill_pen, so the two send their pen changes as a pair, or not
// at all. Neither pen may change between the two calls.
void select_current_pen() {
    const HpbDriverState &s = hpb_state();
    if (s.fill_pen < 0 || s.fill_pen == s.current_pen) return;
    hpb_put_string("PUSP");
    hpb_put_int(s.current_pen);
}

// Brings an angle into 0 up to but not including 360: -90 gives 270, and 360 gives 0, which
// callers with full turns must allow for.
double reduce_degrees(double angle) { return angle - 360 * hpb_floor(angle / 360); }

// Points of an ellipse by its parametric angle, in single precision.
struct Ellipse {
    double cx, cy;
    float ac, bs, as, bc;
    // Multiplies the axes by the rotation once, so that each point needs just one cosine and one
    // sine. With rotation 90, a = 2 and b = 1, t = 0 gives the point (cx, cy + 2).
    Ellipse(double x, double y, double rotation, double a, double b) : cx(x), cy(y) {
        const float r = float(reduce_degrees(rotation) * kRadiansPerDegree);
        ac = float(a) * std::cos(r);
        bs = -float(b) * std::sin(r);
        as = float(a) * std::sin(r);
        bc = float(b) * std::cos(r);
    }
    void move(float t, int draw) const {
        const float c = std::cos(t), s = std::sin(t);
        hpb_pe_move(cx + double(ac * c + bs * s), cy + double(as * c + bc * s), draw);
    }
};

// Counts the distinct points of a polygon, up to three.
int distinct_points(const float *x, const float *y, int total) {
    // Works on a sorted copy, since unique drops only neighbouring duplicates and the caller's
    // point order must survive. Points are compared exactly, without a tolerance.
    std::vector<std::pair<float, float>> points;
    points.reserve(size_t(total));
    for (int i = 0; i < total; ++i) points.emplace_back(x[i], y[i]);
    std::sort(points.begin(), points.end());
    return int(std::unique(points.begin(), points.end()) - points.begin());
}

}  // namespace

// A negative count restores 512; 0 is kept and sends every filled polygon through the band
// splitter.
void hpb_set_polygon_limit(int count) { hpb_state().polygon_limit = count < 0 ? 512 : count; }

// Compacts ring_sizes in place, so the caller's array changes: {4, 0, 3} becomes {4, 3, 3} with
// two rings. The points need no shifting, as a dropped ring has none.
void hpb_polygon(const float *x, const float *y, int *ring_sizes, int rings) {
    HpbDriverState &s = hpb_state();
    s.text_continues = false;
    int kept = 0;
    for (int r = 0; r < rings; ++r)
        if (ring_sizes[r] > 0) ring_sizes[kept++] = ring_sizes[r];
    rings = kept;
    long long total = 0;
    for (int r = 0; r < rings; ++r) total += ring_sizes[r];
    if (total > 0x7fffffff) total = 0x7fffffff;
    // An empty polygon also leaves here, so the first point read below exists.
    if (distinct_points(x, y, int(total)) < 3) {
        con_printf("(E) A polygon needs at least three distinct points\n");
        return;
    }
    if (total > s.polygon_limit) {
        // Counts the rings whose last point does not repeat the first, for the splitter: a square
        // given as four points is open, one given as five is not.
        int open = 0, at = 0;
        for (int r = 0; r < rings; ++r) {
            const int last = at + ring_sizes[r] - 1;
            if (x[at] != x[last] || y[at] != y[last]) ++open;
            at = last + 1;
        }
        // An outline does not need the polygon buffer, so its size does not matter and it goes out
        // as plain lines.
        if (s.fill_mode == 1) {
            hpb_polygon_rings(x, y, ring_sizes, rings);
            return;
        }
        if (s.fill_mode != 2 && s.fill_mode != 3) return;
        if (s.fill_pen >= 0) {
            hpb_end_pe();
            hpb_put_string("PUSP");
            hpb_put_int(s.fill_pen);
        }
        // Only 0 is reported here, because a result of -1 has already printed its own line. The
        // current pen is restored below whatever the result.
        if (hpf_split_polygon(int(total), x, y, ring_sizes, rings, open) == 0)
            con_printf("Insufficient memory for polygon splitter!\n");
        if (s.fill_pen >= 0) {
            hpb_end_pe();
            hpb_put_string("PUSP");
            hpb_put_int(s.current_pen);
        }
        // The edge follows the fill and the return to the current pen, so it lies on top in that
        // pen's colour.
        if (s.fill_mode == 3) hpb_polygon_rings(x, y, ring_sizes, rings);
        return;
    }
    // PM0 takes the current pen position as the polygon's first point. The PM1 sent right after it
    // closes that point off as a subpolygon, so that every ring, the first included, can start
    // alike with its own PD.
    hpb_pe_move(x[0], y[0], 0);
    hpb_end_pe();
    s.absolute_next = true;
    hpb_put_string("PUPAPM0PM1");
    int at = 0;
    for (int r = 0; r < rings; ++r) {
        hpb_put_string("PD");
        hpb_put_int(hpb_device_x(x[at]));
        hpb_put_char(',');
        hpb_put_int(hpb_device_y(y[at]));
        s.absolute_next = true;
        // Starts at 1 because PD has just sent the ring's first point. PE must be closed before
        // PM1 can end the subpolygon.
        for (int i = 1; i < ring_sizes[r]; ++i) hpb_pe_move(x[at + i], y[at + i], 1);
        hpb_end_pe();
        s.absolute_next = true;
        hpb_put_string("PM1");
        at += ring_sizes[r];
    }
    if (s.fill_mode == 2 || s.fill_mode == 3) {
        hpb_polygon_end(s.fill_mode);
    } else {
        hpb_end_pe();
        hpb_put_string("PUPM2EP");
    }
    s.absolute_next = true;
}

void hpb_rectangle(double x0, double y0, double x1, double y1) {
    const HpbDriverState &s = hpb_state();
    if (s.fill_mode == 1) {
        hpb_pe_move(x0, y0, 0);
        hpb_pe_move(x0, y1, 1);
        hpb_pe_move(x1, y1, 1);
        hpb_pe_move(x1, y0, 1);
        hpb_pe_move(x0, y0, 1);
    } else if (s.fill_mode == 2 || s.fill_mode == 3) {
        // RA draws from the current position to the opposite corner, so this move must reach the
        // device first.
        hpb_pe_move(x0, y0, 0);
        hpb_end_pe();
        select_fill_pen();
        hpb_put_string("RA");
        hpb_put_int(hpb_device_x(x1));
        hpb_put_char(',');
        hpb_put_int(hpb_device_y(y1));
        select_current_pen();
        // EP edges the rectangle that RA left in the polygon buffer, and comes after the pen
        // change so that the edge gets the current pen.
        if (s.fill_mode == 3) hpb_put_string("EP");
    }
    hpb_end_pe();
    hpb_put_string("PU");
}

void hpb_wedge(double x, double y, double radius, double start, double end) {
    HpbDriverState &s = hpb_state();
    s.text_continues = false;
    start = reduce_degrees(start);
    // An end of 360 is kept, as reducing it to 0 would turn the full circle 0 to 360 into a sweep
    // of 0. A wedge across zero wraps: 350 to 10 gives 360 - 350 + 10 = 20.
    if (end != 360) end = reduce_degrees(end);
    const float sweep = start <= end ? float(end - start) : float(360 - start + end);
    if (s.fill_mode >= 1 && s.fill_mode <= 3) {
        // EW and WG take the current pen position as the centre.
        hpb_pe_move(x, y, 0);
        hpb_end_pe();
        if (s.fill_mode != 1) select_fill_pen();
        hpb_put_string(s.fill_mode == 1 ? "EW" : "WG");
        hpb_put_int(length_units(radius));
        hpb_put_char(',');
        hpb_put_real(start);
        hpb_put_char(',');
        hpb_put_real(double(sweep));
        if (s.fill_mode != 1) select_current_pen();
        if (s.fill_mode == 3) hpb_put_string("EP");
    }
    hpb_end_pe();
    hpb_put_string("PU");
    s.absolute_next = true;
}

void hpb_ellipse(double x, double y, double rotation, double a, double b) {
    HpbDriverState &s = hpb_state();
    s.text_continues = false;
    // Written as a negated test so that NaN axes are refused along with zero and negative ones.
    if (!(a > 0 && b > 0)) return;
    const Ellipse e(x, y, rotation, a, b);
    const bool filled = s.fill_mode == 2 || s.fill_mode == 3;
    e.move(0, 0);
    if (filled) {
        hpb_end_pe();
        s.absolute_next = true;
        // The start point is already current and becomes the first vertex of the polygon, so the
        // loop begins one step further on.
        hpb_put_string("PM0");
    }
    for (float t = kFirstStep; t < kTwoPiFloat; t += kStep) e.move(t, 1);
    e.move(0, 1);
    if (filled) {
        hpb_polygon_end(s.fill_mode);
    } else {
        hpb_end_pe();
        hpb_put_string("PU");
    }
    s.absolute_next = true;
}

void hpb_elliptic_arc(double x, double y, double rotation, double a, double b, double start, double end) {
    // Must be decided before the angles are reduced: afterwards 0 and 360 are equal and the sweep
    // would come out as 0.
    const bool full = start == 0 && end == 360;
    if (!(a > 0 && b > 0)) return;
    const double rho = reduce_degrees(rotation);
    // Ellipse adds the rotation itself, so the angles are first made relative to the a axis: with
    // rotation 30, a start of 45 becomes 15.
    start = reduce_degrees(start - rho);
    end = reduce_degrees(end - rho);
    const float two_pi = kTwoPiFloat;
    auto reduce_radians = [two_pi](float t) { return float(t - two_pi * hpb_floor(t / two_pi)); };
    const float ts = hpb_ellipse_angle(start, a / b), te = hpb_ellipse_angle(end, a / b);
    // An arc that passes zero wraps: ts = 6 and te = 1 give about 6.283 - 6 + 1 = 1.283. Equal
    // angles give a full turn or nothing.
    const float sweep = ts < te ? te - ts : ts > te ? two_pi - ts + te : full ? two_pi : 0.0f;
    const Ellipse e(x, y, rotation, a, b);
    e.move(ts, 0);
    for (float u = kFirstStep; u < sweep; u += kStep) e.move(reduce_radians(ts + u), 1);
    e.move(reduce_radians(te), 1);
    hpb_end_pe();
    hpb_put_string("PU");
}

// Splines x and y separately over the summed chord length, so the curve may turn back or loop.
// Repeated points are removed from the caller's arrays themselves.
void hpb_spline(float *x, float *y, int n) {
    if (n <= 0) return;
    std::vector<float> s, second_x, second_y;
    if (n >= 3) {
        try {
            s.assign(size_t(n), 0.0f);
            second_x.assign(size_t(n), 0.0f);
            second_y.assign(size_t(n), 0.0f);
        } catch (const std::bad_alloc &) {
            return;
        }
        // Repeated points are dropped: they give no chord to bend along.
        for (int i = 1; i < n;) {
            const float dx = std::fabs(x[i] - x[i - 1]), dy = std::fabs(y[i] - y[i - 1]);
            const float step = dx + dy > 0.00001f ? std::sqrt(dx * dx + dy * dy) : 0.0f;
            if (step == 0) {
                // The index stays where it is, so the next point is compared with the same kept
                // one and a whole run collapses. A zero step left in would make h zero and the
                // divisions below fail.
                std::copy(x + i + 1, x + n, x + i);
                std::copy(y + i + 1, y + n, y + i);
                --n;
                continue;
            }
            s[size_t(i)] = s[size_t(i - 1)] + step;
            ++i;
        }
    }
    // Tested after the removal, since three equal points end up here as one; PDPU then marks a
    // dot.
    if (n == 1) {
        hpb_pe_move(x[0], y[0], 0);
        hpb_end_pe();
        hpb_put_string("PDPU");
        return;
    }
    if (n == 2) {
        hpb_pe_move(x[0], y[0], 0);
        hpb_pe_move(x[1], y[1], 1);
        return;
    }
    if (!hpb_spline_slopes(s.data(), x, n, 0, 0, second_x.data()) ||
        !hpb_spline_slopes(s.data(), y, n, 0, 0, second_y.data()))
        return;
    hpb_pe_move(x[0], y[0], 0);
    // Stopping short of n - 1 keeps i + 1 a valid index; the last point is sent exactly after the
    // loop. Each segment gets about 50 points whatever its length.
    const float end = float(n - 1) - 0.02f;
    for (float tau = 0.02f; tau <= end; tau += 0.02f) {
        const int i = int(std::floor(tau));
        const float f = tau - float(i), h = s[size_t(i) + 1] - s[size_t(i)];
        const float u = s[size_t(i)] + h * f;
        // A and B weigh the two ends, and the cubic terms vanish at both, so the curve meets the
        // given points. Halfway, A = B = 0.5 and ca = cb = -0.375.
        const float A = (s[size_t(i) + 1] - u) / h, B = (u - s[size_t(i)]) / h;
        const float ca = A * A * A - A, cb = B * B * B - B, h2 = h * h / 6.0f;
        const float px = A * x[i] + B * x[i + 1] + (ca * second_x[size_t(i)] + cb * second_x[size_t(i) + 1]) * h2;
        const float py = A * y[i] + B * y[i + 1] + (ca * second_y[size_t(i)] + cb * second_y[size_t(i) + 1]) * h2;
        hpb_pe_move(px, py, 1);
    }
    hpb_pe_move(x[n - 1], y[n - 1], 1);
}

// PE stays open at the end, and a single point just moves the raised pen.
void hpb_polyline(const float *x, const float *y, int n) {
    if (n < 1) return;
    hpb_pe_move(x[0], y[0], 0);
    for (int i = 1; i < n; ++i) hpb_pe_move(x[i], y[i], 1);
}
