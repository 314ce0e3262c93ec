// Solids grown section by section.
#include "commands/solids/builders/section_solid.h"

#include <cmath>

#include "kernel/messages/output.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_loop_walk.h"
#include "modeller/euler_support.h"
#include "modeller/ufo_euler_by_id.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// The loop of face f (its first loop).
const BrepLoop *outer_loop(const SolidDefinition *def, int32_t f) {
    const BrepFace *face = brep_find_face(def, f);
    return face ? brep_find_loop(def, face->first_loop) : nullptr;
}

// An edge at v with a side whose loop belongs to face f: that edge and the
// side. false when v has no edge on f.
bool corner(const SolidDefinition *def, int32_t v, int32_t f, BrepEdge **edge, int *side) {
    const BrepVertex *vertex = brep_find_vertex(def, v);
    if (!vertex || vertex->edge <= 0) return false;
    BrepEdge *e = brep_find_edge(def, vertex->edge);
    for (int guard = 0; e && guard <= vertex->valence + 1; ++guard) {
        for (int s = 0; s < 2; ++s) {
            const BrepLoop *l = brep_find_loop(def, side_rule_loop(e, v, s));
            if (l && l->face == f) {
                *edge = e;
                *side = s;
                return true;
            }
        }
        const int32_t next = ccw_wing_at(e, v);
        if (next <= 0 || next == vertex->edge) break;
        e = brep_find_edge(def, next);
    }
    return false;
}

// Whether vertex v lies on face f: an edge at v borders it.
bool loop_has_vertex(const SolidDefinition *def, int32_t f, int32_t v) {
    BrepEdge *e = nullptr;
    int side = 0;
    return corner(def, v, f, &e, &side);
}

// The normal of a loop walked in its own sense (Newell's sums), made a unit
// vector when it is not zero; its length before that, or -1 when the loop
// cannot be walked.
double loop_unit_normal(const SolidDefinition *def, const BrepLoop *l, double n[3]) {
    n[0] = n[1] = n[2] = 0.0;
    if (!brep_walk_loop_sides(def, l, [&](const double *a, const double *b) {
            n[0] += (a[1] - b[1]) * (a[2] + b[2]);
            n[1] += (a[2] - b[2]) * (a[0] + b[0]);
            n[2] += (a[0] - b[0]) * (a[1] + b[1]);
            return true;
        }))
        return -1.0;
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len > 0.0)
        for (int i = 0; i < 3; ++i) n[i] /= len;
    return len;
}

}  // namespace

bool face_corner(const SolidDefinition *def, int32_t v, int32_t f, BrepEdge **edge, int *side) {
    return corner(def, v, f, edge, side);
}

bool face_plane_from_loop(SolidDefinition *def, int32_t f) {
    BrepFace *face = brep_find_face(def, f);
    const BrepLoop *l = outer_loop(def, f);
    if (!face || !l) return false;
    double n[3];
    if (loop_unit_normal(def, l, n) <= 0.0) return false;
    BrepGeometry *g = face->normal > 0 ? brep_find_geometry(def, face->normal) : brep_new_geometry(def);
    if (!g) return false;
    for (int i = 0; i < 3; ++i) g->xyz[i] = n[i];
    face->normal = g->id;
    return true;
}

bool SectionSolid::fail() {
    discard();
    return false;
}

void SectionSolid::discard() {
    if (id) ufo_kill(id);
    id = 0;
    def_ = nullptr;
}

// The face's plane: the unit normal of its boundary walked in its own
// sense (Newell's sums), which points out of the solid.
bool SectionSolid::plane_from_loop(int32_t face, int32_t tag) {
    const BrepLoop *l = outer_loop(def_, face);
    if (!l) return false;
    double n[3];
    if (loop_unit_normal(def_, l, n) < 0.0) return false;
    int32_t err = 0;
    ufo_set_face_plane(&id, &face, n, &err);
    if (!err) ufo_set_face_tag(id, face, tag, &err);
    return !err;
}

// A new edge from a to b across face; the part that is the new quad (the
// face holding marker when only one does, else the one of fewer edges) is
// returned in *quad, the other face is the return value (0 on failure).
int32_t SectionSolid::split(int32_t face, int32_t a, int32_t b, int32_t tag, int32_t marker, int32_t *quad) {
    BrepEdge *ea = nullptr, *eb = nullptr;
    int sa = 0, sb = 0;
    if (!corner(def_, a, face, &ea, &sa) || !corner(def_, b, face, &eb, &sb)) return 0;
    BrepVertex *va = brep_find_vertex(def_, a), *vb = brep_find_vertex(def_, b);
    BrepEdge *n = nullptr;
    BrepFace *nf = nullptr;
    if (!brep_mef(def_, va, sa, ea, vb, sb, eb, tag, 0, nullptr, &n, &nf)) return 0;
    const int32_t other = nf->id;
    bool new_is_quad;
    const bool in_old = marker && loop_has_vertex(def_, face, marker);
    const bool in_new = marker && loop_has_vertex(def_, other, marker);
    if (in_old != in_new) {
        new_is_quad = in_new;
    } else {
        const BrepLoop *lo = outer_loop(def_, face), *ln = outer_loop(def_, other);
        if (!lo || !ln) return 0;
        new_is_quad = ln->edge_count <= lo->edge_count;
    }
    *quad = new_is_quad ? other : face;
    return new_is_quad ? face : other;
}

bool SectionSolid::begin(const std::vector<Point3> &points, const double forward[3], int32_t ring_tag) {
    const int m = int(points.size());
    int32_t err = 0;
    if (m < 3) return false;
    ufo_create_instance(&id, &err);
    UfoInstance *inst = nullptr;
    if (err || !ufo_find_instance(id, &inst)) {
        id = 0;
        return false;
    }
    def_ = inst->def;
    BrepVertex *v = nullptr;
    BrepFace *f = nullptr;
    BrepShell *s = nullptr;
    if (!brep_mvfs(def_, points[0].v, nullptr, &v, &f, &s)) return fail();
    vert_.assign(1, v->id);
    BrepEdge *e = nullptr;
    for (int j = 1; j < m; ++j) {
        BrepVertex *w = nullptr;
        BrepEdge *ne = nullptr;
        if (!brep_mev(def_, v, 0, e, ring_tag, 0, points[size_t(j)].v, &w, &ne)) return fail();
        v = w;
        e = ne;
        vert_.push_back(w->id);
    }
    BrepVertex *v1 = brep_find_vertex(def_, vert_[0]);
    BrepEdge *e1 = brep_find_edge(def_, v1->edge);
    BrepEdge *n = nullptr;
    BrepFace *nf = nullptr;
    if (!brep_mef(def_, v, 0, e, v1, 0, e1, ring_tag, 0, nullptr, &n, &nf)) return fail();
    // The face whose boundary turns about the forward direction is the
    // one in front.
    double normal[3] = {0, 0, 0};
    const BrepLoop *l = outer_loop(def_, nf->id);
    if (!l || !brep_walk_loop_sides(def_, l, [&](const double *a, const double *b) {
            normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
            normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
            normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
            return true;
        }))
        return fail();
    const bool new_in_front = normal[0] * forward[0] + normal[1] * forward[1] + normal[2] * forward[2] > 0.0;
    end_face = new_in_front ? nf->id : f->id;
    start_face = new_in_front ? f->id : nf->id;
    first_ = vert_;
    at_ = points;
    return true;
}

bool SectionSolid::step(const std::vector<Point3> &next, const std::vector<int32_t> &edge_tags, int32_t ring_tag,
                        const std::vector<int32_t> &face_tags, bool diagonals) {
    const size_t m = vert_.size();
    if (!def_ || next.size() != m) return fail();
    std::vector<int32_t> moved(m, 0);
    std::vector<int32_t> nv = vert_;
    for (size_t j = 0; j < m; ++j) {
        if (point_distance_tol(next[j].v, at_[j].v) <= 1e-4) continue;
        BrepEdge *e = nullptr;
        int side = 0;
        if (!corner(def_, vert_[j], end_face, &e, &side)) return fail();
        BrepVertex *w = nullptr;
        BrepEdge *ne = nullptr;
        if (!brep_mev(def_, brep_find_vertex(def_, vert_[j]), side, e, edge_tags[j], 0, next[j].v, &w, &ne))
            return fail();
        nv[j] = w->id;
        moved[j] = 1;
    }
    for (size_t j = 0; j < m; ++j) {
        const size_t k = (j + 1) % m;
        if (!moved[j] && !moved[k]) continue;
        int32_t marker = 0;
        if (moved[j] && j >= 1) marker = vert_[j];
        else if (moved[k] && k == 0) marker = vert_[k];
        int32_t quad = 0;
        const int32_t rest = split(end_face, nv[k], nv[j], ring_tag, marker, &quad);
        if (!rest || !plane_from_loop(quad, face_tags[j])) return fail();
        end_face = rest;
        if (diagonals && moved[j] && moved[k]) {
            int32_t lower = 0;
            const int32_t upper = split(quad, nv[k], vert_[j], 1, vert_[k], &lower);
            if (!upper || !plane_from_loop(lower, face_tags[j]) || !plane_from_loop(upper, face_tags[j]))
                return fail();
        }
    }
    vert_ = nv;
    at_ = next;
    return true;
}

bool SectionSolid::caps(int32_t start_tag, int32_t end_tag) {
    if (!def_ || !plane_from_loop(start_face, start_tag) || !plane_from_loop(end_face, end_tag)) return fail();
    return true;
}

// The edge between vertices a and b, or null.
static BrepEdge *edge_between(const SolidDefinition *def, int32_t a, int32_t b) {
    const BrepVertex *vertex = brep_find_vertex(def, a);
    if (!vertex || vertex->edge <= 0) return nullptr;
    BrepEdge *e = brep_find_edge(def, vertex->edge);
    for (int guard = 0; e && guard <= vertex->valence + 1; ++guard) {
        if ((e->vstart == a && e->vend == b) || (e->vstart == b && e->vend == a)) return e;
        const int32_t next = ccw_wing_at(e, a);
        if (next <= 0 || next == vertex->edge) break;
        e = brep_find_edge(def, next);
    }
    return nullptr;
}

bool SectionSolid::weld(const std::vector<int32_t> &edge_tags, const std::vector<int32_t> &face_tags,
                        bool diagonals) {
    const size_t m = vert_.size();
    if (!def_) return fail();
    // Points that never moved lie on the axis. One run of two of them is
    // an edge both caps share: killing it joins the caps into one face.
    std::vector<size_t> still;
    for (size_t j = 0; j < m; ++j)
        if (vert_[j] == first_[j]) still.push_back(j);
    size_t start = 0;
    int32_t face = start_face;
    if (!still.empty()) {
        const bool pair = still.size() == 2 && (still[1] == still[0] + 1 || (still[0] == 0 && still[1] == m - 1));
        if (!pair) return fail();
        const size_t a = (still[0] == 0 && still[1] == m - 1) ? m - 1 : still[0];
        const size_t b = (a + 1) % m;
        BrepEdge *axis = edge_between(def_, first_[a], first_[b]);
        BrepFace *cap = brep_find_face(def_, end_face);
        if (!axis || !cap || !brep_kef(def_, axis, cap)) return fail();
        // The faces from the point after the axis edge round to the point
        // before it.
        int32_t marker = first_[b];
        for (size_t k = 2; k < m; ++k) {
            const size_t j = (b + k - 1) % m;
            int32_t quad = 0;
            const int32_t rest = split(face, vert_[j], first_[j], edge_tags[j], marker, &quad);
            if (!rest || !plane_from_loop(quad, face_tags[(j + m - 1) % m])) return fail();
            face = rest;
            marker = vert_[j];
        }
        if (!plane_from_loop(face, face_tags[(a + m - 1) % m])) return fail();
        start_face = end_face = 0;
        return true;
    }
    int32_t err = 0;
    ufo_kfmrg(&id, &end_face, &start_face, &err);
    if (err) return fail();
    // The edge of point 1 joins the two rings of the start face into one
    // loop; each further point's edge then cuts off the face before it.
    BrepEdge *ea = nullptr, *eb = nullptr;
    int sa = 0, sb = 0;
    if (!corner(def_, vert_[start], face, &ea, &sa) || !corner(def_, first_[start], face, &eb, &sb))
        return fail();
    BrepEdge *n = nullptr;
    if (!brep_mekr(def_, brep_find_vertex(def_, vert_[0]), sa, ea, brep_find_vertex(def_, first_[0]), sb, eb,
                   edge_tags[0], &n))
        return fail();
    // With diagonals each face is split from its point on the first
    // section to its earlier point on the last, as step splits them.
    auto halves = [&](int32_t quad, size_t j, int32_t tag) {
        if (!diagonals) return plane_from_loop(quad, tag);
        const size_t k = (j + 1) % m;
        int32_t lower = 0;
        const int32_t upper = split(quad, first_[k], vert_[j], 1, 0, &lower);
        return upper && plane_from_loop(lower, tag) && plane_from_loop(upper, tag);
    };
    for (size_t j = 1; j < m; ++j) {
        const int32_t marker = j >= 2 ? vert_[j - 1] : 0;
        int32_t quad = 0;
        const int32_t rest = split(face, vert_[j], first_[j], edge_tags[j], marker, &quad);
        if (!rest || !halves(quad, j - 1, face_tags[j - 1])) return fail();
        face = rest;
    }
    if (!halves(face, m - 1, face_tags[m - 1])) return fail();
    start_face = end_face = 0;
    return true;
}
