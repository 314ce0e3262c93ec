// Ellipses and elliptical arcs of the drawing import as polygons.
#include "modeller/interface/ellipse_polygon.h"

#include <cmath>
#include <vector>

#include "kernel/state/current_attributes.h"

int32_t ellipse_quarter_steps = 0;

namespace {

int quarter_steps() {
    int n = ellipse_quarter_steps;
    if (n <= 0) get_current_approximation(&n);
    return n > 0 ? n : 1;
}

struct Ellipse {
    double cx, cy, ax, ay, bx, by;
    // The point at angle t; the cosine and sine are exactly 0 at the
    // quarter angles, so the axis ends come out exact.
    void at(double t, double out[3]) const {
        double c = std::cos(t), s = std::sin(t);
        if (std::fabs(c) < 1e-12) c = 0;
        if (std::fabs(s) < 1e-12) s = 0;
        out[0] = cx + c * ax + s * bx;
        out[1] = cy + c * ay + s * by;
        out[2] = 0;
    }
};

double distance2(const double a[3], const double b[3]) {
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
}

// The index (0 .. samples-1) of the sample nearest p.
int nearest(const std::vector<double> &samples, int n, const double p[3]) {
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (distance2(&samples[3 * size_t(i)], p) < distance2(&samples[3 * size_t(best)], p)) best = i;
    return best;
}

}  // namespace

int32_t ellipse_polygon_room(void) { return 4 * quarter_steps() + 3; }

void ellipse_polygon(double cx, double cy, double ax, double ay, double ratio, double a0, double a1,
                     const int32_t *, double *points, int32_t *count) {
    const double two_pi = 2 * M_PI;
    const Ellipse e{cx, cy, ax, ay, -ratio * ay, ratio * ax};
    if (std::fabs(a0) <= 1e-4 && std::fabs(a1 - two_pi) <= 1e-4) a0 -= M_PI, a1 -= M_PI;
    const int total = 4 * quarter_steps();
    const double step = two_pi / total;
    int n = 0;
    auto put = [&](const double p[3]) {
        for (int i = 0; i < 3; ++i) points[3 * n + i] = p[i];
        ++n;
    };
    if (std::fabs(std::fabs(a0 - a1) - two_pi) <= 1e-4) {
        for (int i = 0; i <= total; ++i) {
            double p[3];
            e.at(i == total ? a0 : a0 + i * step, p);
            put(p);
        }
        *count = n;
        return;
    }
    std::vector<double> samples(3 * size_t(total));
    for (int i = 0; i < total; ++i) e.at(i * step, &samples[3 * size_t(i)]);
    double start[3], end[3];
    e.at(a0, start);
    e.at(a1, end);
    const int i0 = nearest(samples, total, start), i1 = nearest(samples, total, end);
    // Samples walked anticlockwise from i0 to i1; an arc of more than half
    // a turn whose ends share their nearest sample goes all the way round.
    double span = std::fmod(a1 - a0, two_pi);
    if (span < 0) span += two_pi;
    int steps = ((i1 - i0) % total + total) % total;
    if (steps == 0 && span > M_PI) steps = total;
    if (std::sqrt(distance2(start, &samples[3 * size_t(i0)])) > 1e-7) put(start);
    for (int k = 0; k <= steps; ++k) put(&samples[3 * size_t((i0 + k) % total)]);
    if (std::sqrt(distance2(end, &samples[3 * size_t(i1)])) > 1e-7) put(end);
    *count = n;
}
