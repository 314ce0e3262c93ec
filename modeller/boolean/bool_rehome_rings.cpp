// Holes left in the wrong piece of a cut face: where the intersection
// edges part a face into two, a hole (a prism hanging from a ceiling, the
// foot of a post) must go with the piece whose outline surrounds it. A
// hole that the face's outline does not surround is moved to the face of
// the same plane whose outline does; left where it is, it ties the two
// pieces of the operand together and one is kept with the other's cap.
#include <array>
#include <cmath>
#include <vector>

#include "modeller/boolean/bool_loops.h"
#include "modeller/brep_store.h"
#include "modeller/brep_store_walk.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"

namespace {

using Corners = std::vector<std::array<double, 3>>;

// The corners of loop l in walk order; false when the walk breaks.
bool loop_corners(const SolidDefinition *def, const BrepLoop *l, Corners *out) {
    const BrepEdge *first = brep_find_edge(def, l->ring_edge);
    if (!first) return false;
    const int32_t start = first->ploop == l->id ? first->vstart : first->vend;
    const BrepEdge *k = first;
    int32_t at = start;
    for (int guard = loop_walk_limit(l) + 1; guard > 0; --guard) {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, at));
        if (!p) return false;
        out->push_back({p[0], p[1], p[2]});
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        if (!(k = brep_find_edge(def, next))) return false;
        if (k == first && at == start) return true;
    }
    return false;
}

// The loop's area (Newell's sums) along n: outlines and holes have
// opposite signs.
double turn_along(const Corners &p, const double n[3]) {
    double s[3] = {0, 0, 0};
    for (size_t i = 0; i < p.size(); ++i) {
        const auto &a = p[i], &b = p[(i + 1) % p.size()];
        s[0] += (a[1] - b[1]) * (a[2] + b[2]);
        s[1] += (a[2] - b[2]) * (a[0] + b[0]);
        s[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return 0.5 * vec_dot3(s, n);
}

// Whether p lies strictly inside the outline (off its corners).
bool surrounds(const Corners &outline, const double n[3], const double p[3]) {
    for (const auto &c : outline)
        if (pt_coincident(c.data(), p, 0)) return false;
    const auto *pts = reinterpret_cast<const double(*)[3]>(outline.data());
    return pnt_in_poly_exact(pts, n, p, int(outline.size())) == 1;
}

// A face's outline: its loop of the largest area, which turns positive
// along the face normal (the modeller's winding of an outer loop). Its
// first loop need not be it: a cut can leave a hole first.
struct Outline {
    BrepFace *face;
    BrepLoop *loop;
    Corners corners;
    double turn;
};

}  // namespace

int bool_rehome_rings(SolidDefinition *def) {
    std::vector<Outline> outlines;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *n = brep_point(def, f.normal);
        if (!n) return;
        Outline o{&f, nullptr, {}, 0.0};
        for (BrepLoop *l = brep_find_loop(def, f.first_loop); l; l = brep_find_loop(def, l->next)) {
            Corners c;
            if (l->ring_edge <= 0 || !loop_corners(def, l, &c) || c.size() < 3) continue;
            const double t = turn_along(c, n);
            if (!o.loop || std::fabs(t) > std::fabs(o.turn)) o = {&f, l, std::move(c), t};
        }
        if (o.loop && o.turn > 0.0) outlines.push_back(std::move(o));
    });
    for (const Outline &from : outlines) {
        BrepFace *f = from.face;
        const double *n = brep_point(def, f->normal);
        std::vector<BrepLoop *> stray;
        for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next)) {
            if (l == from.loop || l->ring_edge <= 0) continue;
            Corners c;
            if (!loop_corners(def, l, &c) || c.size() < 3) continue;
            // Only a hole that the outline does not surround.
            if (turn_along(c, n) >= 0.0 || surrounds(from.corners, n, c.front().data())) continue;
            stray.push_back(l);
        }
        for (BrepLoop *l : stray) {
            Corners c;
            loop_corners(def, l, &c);
            const Outline *best = nullptr;
            for (const Outline &to : outlines) {
                if (to.face == f) continue;
                const double *m = brep_point(def, to.face->normal);
                if (!m || !vec_same_dir(m, n) ||
                    !tol_zero(vec_dot3(n, to.corners.front().data()) - vec_dot3(n, c.front().data())))
                    continue;
                if (!surrounds(to.corners, n, c.front().data())) continue;
                if (!best || to.turn < best->turn) best = &to;
            }
            if (!best) continue;
            if (!brep_unlink_loop(def, f, l) || !brep_append_loop(def, best->face, l)) return 0;
        }
    }
    return 1;
}
