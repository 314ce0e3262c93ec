// The ruled solid between two profiles.
#include "commands/solids/ruled_solid.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "commands/solids/point_data.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/geometry/geometry.h"
#include "kernel/geometry/vectors.h"
#include "kernel/messages/output.h"
#include "model/geometry/polygon_normals.h"
#include "model/public/velko_api.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_euler_by_id.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

// Fewer than three points have no normal and give 0 without a call. The points must lie one after
// another in memory, as only the address of the first is passed.
int profile_normal(const double (*points)[3], int count, double normal[3]) {
    return count >= 3 && polygon_newell_normal(points[0], count, normal) == 0;
}

namespace {

// One construction: the instance, the profiles and the edge and vertex
// bookkeeping of the walk along them.
struct Ruled {
    // Stays 0 until the instance exists; fail() kills only a non-zero id.
    int32_t id = 0;
    int n = 0;
    double tol = 1e-7;
    const double (*B)[3] = nullptr;  // B[k] for k = 1..n at B[k - 1]
    const double (*T)[3] = nullptr;
    // Points into the caller's flag string, which must not be resized or reassigned while the
    // construction runs.
    const char *f = nullptr;
    // Sticky: after the first failure the operators below do nothing and return 0, so the walk can
    // go on without testing each call and the result is checked once at the end.
    bool failed = false;

    const double *b(int k) const { return B[k - 1]; }
    const double *t(int k) const { return T[k - 1]; }
    bool crease(int k) const { return f[k - 1] != '0'; }
    // Crease edges get tag 0, smooth ones 1, the tag the splitting diagonals also get.
    int32_t vertical_tag(int k) const { return crease(k) ? 0 : 1; }
    // point_distance_tol gives 0 up to 0.01, so with the default tolerance of 1e-7 the real limit
    // is 0.01: points 0.005 apart count as one.
    bool apart(const double *p, const double *q) const { return point_distance_tol(p, q) > tol; }

    // Grows a new edge from vertex v to a new vertex at p; returns the edge and puts the vertex in
    // *nv.
    int32_t mev(int32_t v, int32_t side, int32_t e, const double *p, int32_t tag, int32_t *nv) {
        int32_t ne = 0, err = 0;
        if (!failed) ufo_mev(id, v, side, e, nv, p, &ne, tag, &err);
        if (err) failed = true;
        return ne;
    }
    // Joins two existing vertices by a new edge, which splits a face; returns the edge and puts
    // the new face in *face.
    int32_t mef(int32_t v1, int32_t s1, int32_t e1, int32_t v2, int32_t s2, int32_t e2, int32_t tag, int32_t *face) {
        int32_t ne = 0, err = 0;
        if (!failed) ufo_mef(id, v1, s1, e1, v2, s2, e2, &ne, tag, face, &err);
        if (err) failed = true;
        return ne;
    }
    void face(int32_t face, const double normal[3], int32_t tag) {
        int32_t err = 0;
        if (failed) return;
        ufo_set_face_plane(&id, &face, normal, &err);
        if (!err) ufo_set_face_tag(id, face, tag, &err);
        if (err) failed = true;
    }
    // Sets the plane alone, so the face keeps the tag it has.
    void plane(int32_t face, const double normal[3]) {
        int32_t err = 0;
        if (!failed) ufo_set_face_plane(&id, &face, normal, &err);
        if (err) failed = true;
    }
    void face3(int32_t f3, const double *p1, const double *p2, const double *p3, int32_t tag) {
        // Zeroed because tri_normal writes nothing for three points in line.
        double normal[3] = {0.0, 0.0, 0.0};
        tri_normal(p1, p2, p3, normal);
        face(f3, normal, tag);
    }
    // The sum of the absolute differences of two triangles' unit normals.
    double normal_gap(const double *a1, const double *a2, const double *a3, const double *b1, const double *b2,
                      const double *b3) const {
        // Applied to the two triangles of a quad this measures how far it is from planar: equal
        // normals give 0, perpendicular ones such as (1,0,0) and (0,0,1) give 2.
        double n1[3] = {0, 0, 0}, n2[3] = {0, 0, 0};
        tri_normal(a1, a2, a3, n1);
        tri_normal(b1, b2, b3, n2);
        return std::fabs(n1[0] - n2[0]) + std::fabs(n1[1] - n2[1]) + std::fabs(n1[2] - n2[2]);
    }
    // After an earlier failure the query is skipped and the face ids keep the caller's values;
    // face() and plane() then do nothing either.
    int32_t edge_faces(int32_t edge, int32_t *nface, int32_t *pface) {
        int32_t shell, nl, pl, w[4], vs, ve, tag, cls, err = 0;
        if (!failed) ufo_inq_edge(&id, &edge, &shell, &nl, &pl, nface, pface, &w[0], &w[1], &w[2], &w[3], &vs, &ve, &tag,
                                  &cls, &err);
        if (err) failed = true;
        return !err;
    }
};

// Turns the order round but keeps point 1 first: 1 2 3 4 5 becomes 1 5 4 3 2. The flags belong to
// both profiles, so only the call for the bottom array turns them; a second swap would undo the
// first.
void reverse_tail(std::vector<Point3> &v, std::string &f, int n) {
    for (int k = 1; k <= (n - 1) / 2; ++k) {
        std::swap(v[size_t(k)], v[size_t(n - k)]);
        if (&v == &advops_shared().bottom) std::swap(f[size_t(k)], f[size_t(n - k)]);
    }
}

// The common way out of doextr: it kills a half-built instance, clears the id and raises the
// shared error flag.
int fail(Ruled &r, int32_t *id) {
    vel_printf("ADVOPS : error doextr \n");
    if (r.id) ufo_kill(r.id);
    *id = 0;
    advops_shared().error = 1;
    return 0;
}

}  // namespace

// Builds the solid as a walk along both profiles, one side face per pair of points, then closes
// top, last side and bottom. The shared arrays and the flags may come back in reversed order. On
// success the instance stays alive and its id passes to the caller.
int doextr(const char *name, int32_t *id, int count, std::string *flags) {
    AdvopsShared &sh = advops_shared();
    sh.error = 0;
    *id = 0;
    Ruled r;
    r.n = count;
    r.tol = sh.tolerance;
    if (count < 2 || int(sh.bottom.size()) < count || int(sh.top.size()) < count) return fail(r, id);
    // Points without a flag count as creases, and surplus flags are cut off.
    flags->resize(size_t(count), '1');
    auto pts = [](std::vector<Point3> &v) { return reinterpret_cast<const double(*)[3]>(v.data()); };

    // Preparation: the bottom normal, T[1]'s foot on the bottom plane and
    // the profiles' turning sense about the direction down to it.
    double nb[3];
    if (!profile_normal(pts(sh.bottom), count, nb)) return fail(r, id);
    // Finds the first bottom point away from point 1. None means the profile is a single spot;
    // otherwise the point serves to place the bottom plane below.
    int k = 2;
    while (k <= count && point_distance_tol(sh.bottom[size_t(k - 1)].v, sh.bottom[0].v) <= r.tol) ++k;
    if (k > count) return fail(r, id);
    double q[3];
    int status = 0;
    line_plane_intersection(sh.top[0].v, nb, sh.bottom[size_t(k - 1)].v, nb, q, &status);
    if (status) return fail(r, id);
    double down[3];
    ros3d(sh.top[0].v, q, down);
    int reverse = 0;
    dorien(pts(sh.bottom), count, 0, down, &reverse);
    if (reverse) {
        // Both profiles are turned together, so that point k of the bottom still faces point k of
        // the top.
        reverse_tail(sh.bottom, *flags, count);
        reverse_tail(sh.top, *flags, count);
    }
    r.B = pts(sh.bottom);
    r.T = pts(sh.top);
    r.f = flags->c_str();
    const int n = count;

    int32_t err = 0;
    ufo_create_instance(&r.id, &err);
    if (err) {
        // Cleared so that fail() does not kill an instance that was never made.
        r.id = 0;
        return fail(r, id);
    }
    int32_t v1 = 0, shell = 0, bottom_face = 0;
    // The seed vertex is bottom point 1. The face created with it is what remains as the bottom
    // face once the walls are split off.
    ufo_mvfs(&r.id, &v1, r.b(1), &shell, &bottom_face, &err);
    if (err) return fail(r, id);
    int32_t v2 = 0;
    const int32_t edge1 = r.mev(v1, 0, 0, r.t(1), r.vertical_tag(1), &v2);
    // U is the latest edge between the profiles, c and p the latest top and bottom edges. c1 and
    // p1 are the first of each, needed to close the loops, and stay 0 until that profile has
    // moved. g is the tag of the current group of side faces.
    int32_t U = edge1, c = 0, p = 0, c1 = 0, p1 = 0, cur_top = v2, cur_bottom = v1, g = 1, nf = 0;

    // The first side face, between points 1 and 2.
    const bool top_moves = r.apart(r.t(2), r.t(1));
    const bool bottom_moves = r.apart(r.b(2), r.b(1));
    bool diagonal = false;
    // A point that stays put on both profiles would close a face of two
    // edges: the closing operator has no edge to work from.
    if (!top_moves && !bottom_moves) return fail(r, id);
    if (top_moves) {
        int32_t nv = 0;
        c = c1 = r.mev(cur_top, 0, U, r.t(2), 0, &nv);
        cur_top = nv;
        // Compares the triangles B1 T1 T2 and B1 T2 B2; if their normals differ the quad is split
        // along B1-T2.
        if (bottom_moves && r.normal_gap(r.b(1), r.t(1), r.t(2), r.b(1), r.t(2), r.b(2)) > r.tol) {
            U = r.mef(v1, 1, U, cur_top, 0, c, 1, &nf);
            r.face3(nf, r.b(1), r.t(1), r.t(2), g);
            diagonal = true;
        }
    }
    if (bottom_moves) {
        int32_t nv = 0;
        // The new edge must start after the edge that reached the current top vertex: the diagonal
        // if there is one, else the top edge, else the first upright.
        const int32_t after = diagonal ? U : (top_moves ? c : U);
        const int32_t previous = U;
        U = r.mev(cur_top, 0, after, r.b(2), r.vertical_tag(2), &nv);
        cur_bottom = nv;
        p = p1 = r.mef(v1, 1, previous, cur_bottom, 0, U, 0, &nf);
        r.face3(nf, r.b(1), r.t(2), r.b(2), g);
    } else {
        // With the bottom standing still the face is the triangle B1 T1 T2. No bottom edge exists
        // yet, so p and p1 stay 0 for the loop to fill.
        U = r.mef(v1, 1, edge1, cur_top, 0, c, r.vertical_tag(2), &nf);
        r.face3(nf, r.b(1), r.t(1), r.t(2), g);
    }

    // The further side faces.
    bool top_closed = false, bottom_closed = false;
    int32_t top_face = 0;
    for (int i = 3; i <= n && !r.failed; ++i) {
        // Faces between two creases share a tag. With flags "10010" the faces 1-2, 2-3 and 3-4 get
        // 1, and face 4-5 gets 2 because point 4 is a crease.
        if (r.crease(i - 1)) ++g;
        // Neither profile moves, which would again leave a face of two edges.
        if (!r.apart(r.t(i), r.t(i - 1)) && !r.apart(r.b(i), r.b(i - 1))) {
            r.failed = true;
            break;
        }
        bool top_edge = false, diag = false;
        if (r.apart(r.t(i), r.t(i - 1))) {
            // A top point that comes back to point 1 closes the loop onto the existing vertex
            // instead of adding a second one there; this is also where the top face arises.
            if (!r.apart(r.t(i), r.t(1))) {
                if (!top_closed) {
                    c = r.mef(cur_top, 1, c, v2, 0, c1, 0, &top_face);
                    cur_top = v2;
                    top_closed = true;
                    top_edge = true;
                }
            } else {
                int32_t nv = 0;
                c = r.mev(cur_top, 0, U, r.t(i), 0, &nv);
                // Catches the first top edge when the top stood still in the first side face.
                if (!c1) c1 = c;
                cur_top = nv;
                top_edge = true;
                if (r.apart(r.b(i), r.b(i - 1)) &&
                    r.normal_gap(r.t(i - 1), r.t(i), r.b(i - 1), r.t(i), r.b(i), r.b(i - 1)) > r.tol) {
                    // The diagonal takes over as U, so the edge that completes this side face
                    // attaches to it.
                    U = r.mef(cur_bottom, 1, U, cur_top, 0, c, 1, &nf);
                    r.face3(nf, r.t(i - 1), r.t(i), r.b(i - 1), g);
                    diag = true;
                }
            }
        }
        bool bottom_edge = false;
        int32_t tag = r.vertical_tag(i);
        // The default triangle is for a bottom that stands still; the branches below change it
        // when the bottom moves.
        const double *n1 = r.t(i - 1), *n2 = r.t(i), *n3 = r.b(i - 1);
        if (r.apart(r.b(i), r.b(i - 1))) {
            if (!r.apart(r.b(i), r.b(1))) {
                if (!bottom_closed) {
                    p = r.mef(cur_bottom, 0, p, v1, 1, p1, 0, &nf);
                    cur_bottom = v1;
                    bottom_closed = true;
                    bottom_edge = true;
                    n1 = r.t(i - 1), n2 = r.b(i), n3 = r.b(i - 1);
                } else {
                    n1 = r.t(i - 1), n2 = r.t(i), n3 = r.b(i);
                    tag = 1;
                }
            } else {
                int32_t nv = 0;
                p = r.mev(cur_bottom, 1, U, r.b(i), 0, &nv);
                if (!p1) p1 = p;
                cur_bottom = nv;
                bottom_edge = true;
                // After a split only the triangle T(i), B(i), B(i-1) is left to describe.
                // Otherwise T(i-1) is used, which also holds when the top did not move.
                n1 = diag ? r.t(i) : r.t(i - 1), n2 = r.b(i), n3 = r.b(i - 1);
            }
        }
        // Completes the side face with the edge between the points i, which is the U of the next
        // round. Each end attaches to the profile edge just made, or to U where that profile stood
        // still or a diagonal already reaches the top vertex.
        U = r.mef(cur_bottom, 1, bottom_edge ? p : U, cur_top, 0, (diag || !top_edge) ? U : c, tag, &nf);
        r.face3(nf, n1, n2, n3, g);
    }

    // The top face.
    if (!top_closed) c = r.mef(cur_top, 1, c, v2, 0, c1, 0, &top_face);
    double nt[3];
    if (!r.failed && !profile_normal(r.T, n, nt)) r.failed = true;
    if (!r.failed) {
        for (double &x : nt) x = -x;
        const double *b1 = r.b(1), *t1 = r.t(1);
        // Projects B1 onto the top plane to get the upward direction. The sign of nt cancels: B1
        // (0,0,0), T1 (3,0,10) and nt (0,0,-1) give a lift of -10 and the foot (0,0,10).
        const double lift = (nt[0] * t1[0] + nt[1] * t1[1] + nt[2] * t1[2]) - (nt[0] * b1[0] + nt[1] * b1[1] + nt[2] * b1[2]);
        const double foot[3] = {b1[0] + lift * nt[0], b1[1] + lift * nt[1], b1[2] + lift * nt[2]};
        double up[3];
        ros3d(b1, foot, up);
        // g + 1 may go to the closing side face, so top and bottom take g + 2 and g + 3 to keep
        // tags of their own.
        r.face(top_face, up, g + 2);
    }

    // The last side face, back to point 1.
    const int32_t closing_tag = (!r.crease(n) && (r.crease(n - 1) || r.crease(1))) ? g : g + 1;
    // Steps back over end points that repeat point 1, so that the closing face is measured from a
    // bottom point distinct from it.
    int kk = n;
    while (kk > 2 && !r.apart(r.b(kk), r.b(1))) --kk;
    if (!bottom_closed) {
        if (kk <= 2) r.failed = true;
        p = r.mef(cur_bottom, 0, p, v1, 1, p1, 0, &nf);
        r.face3(nf, r.t(kk), r.b(1), r.b(kk), closing_tag);
    } else {
        // The bottom loop was closed during the walk, so the last side face already exists: it is
        // the face on the other side of the last bottom edge from the bottom face.
        int32_t nface = 0, pface = 0;
        if (r.edge_faces(p, &nface, &pface)) {
            const int32_t last = nface == bottom_face ? pface : nface;
            r.face3(last, r.b(1), r.t(n), r.t(1), closing_tag);
        }
    }
    r.face(bottom_face, down, g + 3);

    // The closing quad, split when it is not planar.
    if (!r.failed && !bottom_closed && r.apart(r.t(kk), r.t(1)) && r.apart(r.b(kk), r.b(1))) {
        double na[3] = {0, 0, 0}, nb2[3] = {0, 0, 0};
        tri_normal(r.t(1), r.b(1), r.t(kk), na);
        tri_normal(r.t(kk), r.b(1), r.b(kk), nb2);
        const double d[3] = {na[0] - nb2[0], na[1] - nb2[1], na[2] - nb2[2]};
        if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) > r.tol) {
            int32_t face_made = 0, nface = 0, pface = 0;
            // Splits the closing face from the last top vertex to bottom point 1. One half gets
            // the new tag g + 4; the other only has its plane corrected and keeps the closing tag.
            const int32_t e = r.mef(cur_top, 1, c, v1, 0, edge1, 1, &face_made);
            if (r.edge_faces(e, &nface, &pface)) {
                r.face(nface, na, g + 4);
                r.plane(pface, nb2);
            }
        }
    }
    // Collects any failure since the walk began, before a file is written.
    if (r.failed) return fail(r, id);

    // The solid file.
    char path[kFullPathBuffer];
    int length = 0;
    mfnam(name, path, &length);
    if (length < 2) return fail(r, id);
    const std::string file(path, size_t(length - 1));
    // A failed write also kills the finished instance, so a caller never holds a solid that has no
    // file.
    if (!ufo_file_write(file.c_str(), r.id)) return fail(r, id);
    *id = r.id;
    return 1;
}
