// The judgement of user points before an Open CASCADE maker is built on them.
#include "exchange/shape/point_checks.h"

bool points_apart(const gp_Pnt &a, const gp_Pnt &b) { return a.Distance(b) > kCoincidence; }

bool points_apart(const double a[3], const double b[3]) { return points_apart(pnt(a), pnt(b)); }

bool vector_usable(const double v[3]) { return gp_Vec(v[0], v[1], v[2]).Magnitude() > kCoincidence; }

// The cross product's length is the length of AB times the distance of P from the endless line.
// For A (0,0,0), B (2,0,0) and P (1,3,0) that is 6 / 2 = 3.
bool point_off_line(const gp_Pnt &p, const gp_Pnt &a, const gp_Pnt &b) {
    if (!points_apart(a, b)) return false;
    const gp_Vec along(a, b), to_point(a, p);
    return along.Crossed(to_point).Magnitude() / along.Magnitude() > kCoincidence;
}

bool points_fix_circle(const gp_Pnt &a, const gp_Pnt &b, const gp_Pnt &c) {
    return points_apart(a, b) && points_apart(b, c) && points_apart(a, c) && point_off_line(c, a, b);
}

bool points_fix_circle(const double a[3], const double b[3], const double c[3]) {
    return points_fix_circle(pnt(a), pnt(b), pnt(c));
}

// The points are packed as x, y, z triples. A count of 0 or 1 passes, and the last point is not
// compared with the first.
bool consecutive_points_apart(const double *points, int count) {
    for (int k = 1; k < count; ++k)
        if (!points_apart(points + 3 * (k - 1), points + 3 * k)) return false;
    return true;
}
