// triangIt (graphics/faces/face_triangulation.h): the limits, the
// planarity test, the clean-up pass over repeated points, touching
// vertices and straight corners, the self-intersection test, the optional
// rigid motion into the XY plane, the projection onto the nearest
// coordinate plane, the loop split at pen-up vertices, the orientation of
// the loops and the trapezoidation of the triangulation entry.
#include "graphics/faces/face_triangulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/faces/loops.h"
#include "graphics/faces/slab_clipping.h"
#include "graphics/faces/trapezoidation.h"
#include "kernel/state/flags.h"
#include "kernel/geometry/geometry.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/geometry/contour_segments.h"
#include "model/geometry/plane_tests.h"
#include "model/geometry/service_hooks.h"
#include "kernel/geometry/vectors.h"

namespace {

using Vec = std::array<double, 3>;

const char kIncorrect[] = " \n **** Incorrect solid definition near coordinates (%lf,%lf,%lf) **** \n";
const char kIncorrectLog[] = "Incorrect solid definition near coordinates ";
const char kTooMany[] = " \n **** Too many vertices in the Velko item **** \n";
const char kNotPlanar[] = "(E) Face is not planar. It will be skipped. \n";
const char kFoldBack[] = " \n **** Self intersecting object identified at (%lf,%lf,%lf) **** \n";
const char kFoldBackLog[] = "Self intersecting object identified at ";
const char kCrossing[] = "\n Polygon is self-intersecting near (%lf,%lf,%lf) \n";
const char kCrossingLog[] = "Polygon is self-intersecting near ";

struct FaceState {
    int pen_table[kTriangItMaxVertices + 1] = {};
    int motion = 0;
    void (*error_log)(const char *) = nullptr;
};

FaceState &state() {
    static FaceState s;
    return s;
}

double dot(const double *a, const double *b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec sub(const double *a, const double *b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double length(const Vec &v) { return std::sqrt(dot(v.data(), v.data())); }
double distance(const double *a, const double *b) { return length(sub(a, b)); }
Vec cross(const Vec &a, const Vec &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec unit(const Vec &v) {
    const double l = length(v);
    return l > 0 ? Vec{v[0] / l, v[1] / l, v[2] / l} : Vec{0, 0, 0};
}

// A failure that names a point: the console line (unless suppressed and
// suppressible) and the exchange log record.
void fail_at(const char *format, const char *log_text, const double *p, bool suppressible) {
    if (!suppressible || !messages_are_suppressed()) vel_printf(format, p[0], p[1], p[2]);
    if (state().error_log) {
        char record[256];
        std::snprintf(record, sizeof record, "%s (%lf,%lf,%lf)", log_text, p[0], p[1], p[2]);
        state().error_log(record);
    }
}

// The working arrays of one call, squeezed together.
struct Face {
    double (*p)[3];
    int *pen, *dash, *thick;
    int m;
    void remove(int k) {
        for (int j = k; j + 1 < m; ++j) {
            std::memcpy(p[j], p[j + 1], sizeof(double) * 3);
            pen[j] = pen[j + 1];
            dash[j] = dash[j + 1];
            thick[j] = thick[j + 1];
        }
        --m;
    }
    bool pen_up(int k) const {
        int word = pack_pen_word(pen[k], dash[k], thick[k]);
        return word < 0 || pen[k] < 0;
    }
};

// The straightness test of the corner a-b-c: every component of the scaled
// cross product (b - a) x (c - a) within |ab| x 1e-5.
bool straight(const double *a, const double *b, const double *c) {
    const Vec u = sub(b, a), v = sub(c, a);
    const double s = std::fabs(u[0] + u[1] + u[2] + v[0] + v[1] + v[2]);
    const double f = s >= 1.0 ? 6.0 / s : 1.0;
    const Vec x = cross(u, v);
    const double tol = length(u) * 1e-5;
    return std::fabs(f * x[0]) <= tol && std::fabs(f * x[1]) <= tol && std::fabs(f * x[2]) <= tol;
}

bool folds_back(const double *a, const double *b, const double *c) {
    return length(sub(unit(sub(b, a)).data(), unit(sub(c, a)).data())) > 0.001;
}

// The face test: the plane of the first three non-collinear points, every
// later vertex's unit direction from the first within 1e-7 of it.
bool planar(const Face &f) {
    double normal[3];
    int k = 2, collinear = 1;
    for (; k < f.m; ++k) {
        plane_normal3(f.p[0], f.p[k - 1], f.p[k], normal, &collinear);
        if (!collinear) break;
    }
    if (collinear) return true;
    for (int j = k + 1; j < f.m; ++j) {
        const Vec d = sub(f.p[j], f.p[0]);
        if (length(d) == 0.0) continue;
        if (std::fabs(dot(unit(d).data(), normal)) > 1e-7) return false;
    }
    return true;
}

enum class Clean { kDone, kIncorrect, kFoldBack };

// The clean-up pass (repeated successors, touching vertices, straight
// corners, the corners that close the loop); *at is the failure's point.
Clean clean_up(Face &f, int *at) {
    int i = 0;
    while (i < f.m) {
        if (i < f.m - 1 && distance(f.p[i], f.p[i + 1]) < 1e-5) {
            f.remove(i + 1);
            continue;
        }
        bool restart = false;
        for (int k = i + 2; k < f.m; ++k) {
            if (distance(f.p[i], f.p[k]) >= 1e-5) continue;
            if (i == 0 && k == f.m - 1) {
                f.remove(k);
                restart = true;
                break;
            }
            if (i == 0) {
                *at = 0;
                return Clean::kIncorrect;
            }
            if (f.pen[i - 1] != -1 && f.pen[k - 1] != -1) {
                *at = i;
                return Clean::kIncorrect;
            }
        }
        if (restart) {
            i = 0;
            continue;
        }
        if (i >= 1 && f.pen_up(i - 1)) {
            ++i;
            continue;
        }
        if (i >= 2 && straight(f.p[i - 2], f.p[i - 1], f.p[i])) {
            if (folds_back(f.p[i - 2], f.p[i - 1], f.p[i])) {
                *at = i - 2;
                return Clean::kFoldBack;
            }
            // The middle vertex goes, also at the last vertex.
            f.remove(i - 1);
            if (i == f.m && distance(f.p[i - 1], f.p[0]) < 1e-5) f.remove(i - 1);
            continue;
        }
        if (i == f.m - 1 && f.m >= 3) {
            double last[3];
            std::memcpy(last, f.p[f.m - 1], sizeof last);
            if (straight(f.p[f.m - 2], f.p[f.m - 1], f.p[0])) f.remove(f.m - 1);
            if (f.m >= 2 && straight(last, f.p[0], f.p[1])) f.remove(0);
        }
        ++i;
    }
    return Clean::kDone;
}

// Two visible edges crossing: the first vertex of the earlier edge, or -1.
int crossing(const Face &f) {
    const int m = f.m;
    for (int i = 1; i < m; ++i) {
        if (f.pen_up(i - 1)) continue;
        const double *a = f.p[i - 1], *b = f.p[i];
        for (int k = i + 1; k < m; ++k) {
            if (f.pen_up(k)) continue;
            if (i == 1 && k == m - 1) continue;
            const double *c = f.p[k], *d = f.p[(k + 1) % m];
            if (distance(b, c) < 1e-5 || distance(a, d) < 1e-5) continue;
            // Boxes apart by more than the on-segment tolerance allows: no
            // crossing (a point within 1e-5 of |AB| - |AX| - |XB| lies at
            // most sqrt(|AB| x 1e-5) off the segment).
            const double margin = 1e-5 + std::sqrt(1e-5 * std::max(distance(a, b), distance(c, d)));
            bool apart = false;
            for (int axis = 0; axis < 3 && !apart; ++axis)
                apart = std::min(a[axis], b[axis]) > std::max(c[axis], d[axis]) + margin ||
                        std::min(c[axis], d[axis]) > std::max(a[axis], b[axis]) + margin;
            if (apart) continue;
            if (segments_cross(a, b, c, d)) return i - 1;
        }
    }
    return -1;
}

// The projection plane by the face's Newell normal: 0 (x, y), 1 (y, z),
// 2 (x, z).
int projection_plane(const Face &f) {
    Vec n = {0, 0, 0};
    for (int k = 0; k < f.m; ++k) {
        const double *a = f.p[k], *b = f.p[(k + 1) % f.m];
        vec_newell_add(n.data(), a, b);
    }
    n = unit(n);
    auto from_axis = [&](int axis) {
        Vec e = {0, 0, 0};
        e[size_t(axis)] = n[size_t(axis)] < 0 ? -1.0 : 1.0;
        return length(sub(n.data(), e.data()));
    };
    const double dx = from_axis(0), dy = from_axis(1), dz = from_axis(2);
    if (dz <= dx && dz <= dy) return 0;
    if (dx <= dz && dx <= dy) return 1;
    return 2;
}

// One loop of the projected face: 2D points with the 0-based positions of
// their vertices.
struct Loop2 {
    std::vector<std::array<double, 3>> xy;  // x, y, 0
    std::vector<int> position;
};

void reverse_keep_first(Loop2 &l) {
    if (l.xy.size() < 3) return;
    std::reverse(l.xy.begin() + 1, l.xy.end());
    std::reverse(l.position.begin() + 1, l.position.end());
}

bool clockwise(const Loop2 &l) {
    const double up[3] = {0, 0, 1};
    int orientation = 1;
    dorien(reinterpret_cast<const double(*)[3]>(l.xy.data()), int(l.xy.size()), 0, up, &orientation);
    return orientation == 1;
}

}  // namespace

extern "C" {

void triangIt(double (*points)[3], int n, int *pens, int *dashes, int *thicknesses, int *triangles, int *count) {
    *count = 0;
    if (n < 3) {
        static const double origin[3] = {0, 0, 0};
        fail_at(kIncorrect, kIncorrectLog, n >= 1 ? points[0] : origin, true);
        return;
    }
    if (n > kTriangItMaxVertices) {
        if (!messages_are_suppressed()) vel_printf("%s", kTooMany);
        return;
    }
    Face f = {points, pens, dashes, thicknesses, n};
    if (!planar(f)) {
        if (!messages_are_suppressed()) vel_printf("%s", kNotPlanar);
        return;
    }
    int at = 0;
    const Clean cleaned = clean_up(f, &at);
    if (cleaned == Clean::kIncorrect) {
        fail_at(kIncorrect, kIncorrectLog, f.p[at], true);
        return;
    }
    if (cleaned == Clean::kFoldBack) {
        fail_at(kFoldBack, kFoldBackLog, f.p[at], true);
        return;
    }
    if (f.m > 3 && straight(f.p[f.m - 1], f.p[0], f.p[1])) {
        if (folds_back(f.p[f.m - 1], f.p[0], f.p[1])) {
            fail_at(kFoldBack, kFoldBackLog, f.p[f.m - 1], true);
            return;
        }
        f.remove(0);
    }
    const int crossed = f.m >= 3 ? crossing(f) : -1;
    if (crossed >= 0) {
        fail_at(kCrossing, kCrossingLog, f.p[crossed], false);
        return;
    }
    if (f.m < 3) {
        fail_at(kIncorrect, kIncorrectLog, f.p[0], true);
        return;
    }
    const bool moved = state().motion && face_to_xy_plane(&f.p[0][0], f.m);

    const int plane = projection_plane(f);
    const int ax = plane == 1 ? 1 : 0, ay = plane == 0 ? 1 : 2;
    // Pen-up vertices toggle between the outer loop and a hole.
    Loop2 outer;
    std::vector<Loop2> holes;
    bool in_hole = false;
    for (int k = 0; k < f.m; ++k) {
        if (f.pen_up(k)) {
            in_hole = !in_hole;
            if (in_hole) holes.emplace_back();
            continue;
        }
        Loop2 &l = in_hole ? holes.back() : outer;
        l.xy.push_back({f.p[k][ax], f.p[k][ay], 0.0});
        l.position.push_back(k);
    }
    std::vector<Loop2> loops = {outer};
    for (const Loop2 &h : holes)
        if (h.xy.size() >= 3) loops.push_back(h);
    int total = 0;
    for (const Loop2 &l : loops) total += int(l.xy.size());
    if (outer.xy.size() >= 3 && total <= kSegmentTableSize) {
        if (clockwise(loops[0]))
            for (Loop2 &l : loops) reverse_keep_first(l);
        for (size_t h = 1; h < loops.size(); ++h)
            if (!clockwise(loops[h])) reverse_keep_first(loops[h]);
        std::vector<int> counts;
        std::vector<double> xy;
        std::vector<int> position;
        for (const Loop2 &l : loops) {
            counts.push_back(int(l.xy.size()));
            for (size_t k = 0; k < l.xy.size(); ++k) {
                xy.push_back(l.xy[k][0]);
                xy.push_back(l.xy[k][1]);
                position.push_back(l.position[k]);
            }
        }
        const int loop_count = int(counts.size());
        auto *out = reinterpret_cast<int(*)[3]>(triangles);
        const int made = contour_edges_build(&loop_count, counts.data(), xy.data(), out);
        for (int t = 0; t < made; ++t)
            for (int c = 0; c < 3; ++c) out[t][c] = position[size_t(out[t][c] - 1)] + 1;
        *count = made > 0 ? made : 0;
    }
    // The points go back even when no triangle came out.
    if (moved) face_from_xy_plane(&f.p[0][0], f.m);
    if (*count > 0)
        for (int v = 1; v <= f.m && v <= kTriangItMaxVertices; ++v) state().pen_table[v] = f.pen[v - 1];
}

int triangle_vertex_pen(int v) { return v >= 1 && v <= kTriangItMaxVertices ? state().pen_table[v] : 0; }

void read_face_motion_setting(void) {
    char *value = vel_getenv("PATCH4079");
    state().motion = value && (std::strcmp(value, "YES") == 0 || std::strcmp(value, "yes") == 0);
    std::free(value);
}

void set_face_error_log(void (*writer)(const char *record)) { state().error_log = writer; }

void attach_face_triangulation(void) {
    model_service_hooks().triangulate_segments = triangulate_segment_table;
    read_face_motion_setting();
    read_slab_compatibility_setting();
}

}  // extern "C"
