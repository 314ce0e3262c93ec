// The object coordinate system of a plane normal, by the arbitrary-axis
// rule of the drawing format: the x axis is (0, 1, 0) x N when N lies
// within 1/64 of the z axis in x and y, else (0, 0, 1) x N; y = N x x.
// Planar entities whose normal is not the z axis keep their points and
// angles in this system.
#pragma once

#include <cmath>

#include "exchange/dxf/kit/kit_database.h"

struct Ocs {
    kit::Point3 x, y, z;
    bool plan = true;  // the normal is the z axis (within 1e-7)
    kit::Point3 to_ocs(const kit::Point3 &p) const {
        return kit::Point3{p.x * x.x + p.y * x.y + p.z * x.z, p.x * y.x + p.y * y.y + p.z * y.z,
                           p.x * z.x + p.y * z.y + p.z * z.z};
    }
    kit::Point3 to_world(const kit::Point3 &p) const {
        return kit::Point3{p.x * x.x + p.y * y.x + p.z * z.x, p.x * x.y + p.y * y.y + p.z * z.y,
                           p.x * x.z + p.y * y.z + p.z * z.z};
    }
    // The angle of a direction (in world axes) about the normal, from x.
    double angle_of(const kit::Point3 &d) const {
        return std::atan2(d.x * y.x + d.y * y.y + d.z * y.z, d.x * x.x + d.y * x.y + d.z * x.z);
    }
};

inline kit::Point3 ocs_cross(const kit::Point3 &a, const kit::Point3 &b) {
    return kit::Point3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline kit::Point3 ocs_unit(const kit::Point3 &v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? kit::Point3{v.x / l, v.y / l, v.z / l} : kit::Point3{0, 0, 1};
}

inline Ocs ocs_of(const kit::Point3 &normal) {
    Ocs o;
    o.z = ocs_unit(normal);
    o.plan = std::fabs(o.z.x) < 1e-7 && std::fabs(o.z.y) < 1e-7 && o.z.z > 0;
    if (o.plan) {
        o.z = kit::Point3{0, 0, 1};
        o.x = kit::Point3{1, 0, 0};
        o.y = kit::Point3{0, 1, 0};
        return o;
    }
    const double limit = 1.0 / 64;
    const kit::Point3 w = std::fabs(o.z.x) < limit && std::fabs(o.z.y) < limit ? kit::Point3{0, 1, 0}
                                                                               : kit::Point3{0, 0, 1};
    o.x = ocs_unit(ocs_cross(w, o.z));
    o.y = ocs_cross(o.z, o.x);
    return o;
}
