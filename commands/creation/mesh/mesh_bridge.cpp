// Vertex contacts of the mesh-to-solid builder. A surface that touches
// itself (or another surface) at a single corner would leave the solid
// pinched at that corner; instead the unbuilt triangle's corner is moved a
// small step into it and four thin triangles fill the gap between the free
// sides at the contact, so the surfaces grow on as one piece.
#include <algorithm>
#include <array>
#include <cmath>

#include "commands/creation/mesh/mesh_internal.h"
#include "kernel/messages/output.h"
#include "modeller/brep_store.h"

namespace {

using Point = std::array<double, 3>;

Point at(const MeshBuild &b, int t, int i) {
    const double *p = mesh_point(b, t, i);
    return {p[0], p[1], p[2]};
}

double dist_xy(const Point &p, const Point &q) { return std::hypot(q[0] - p[0], q[1] - p[1]); }

// 1 when p and q lie within the tolerance of each other in x and y.
bool near_xy(const MeshBuild &b, const Point &p, const Point &q) {
    const double dx = p[0] - q[0], dy = p[1] - q[1];
    return dx * dx + dy * dy < b.tol;
}

// The length of a probe or step along a span of this length: one unit,
// but never more than a quarter of the span, so small meshes are not
// folded over.
double step_along(double span) { return std::min(1.0, 0.25 * span); }

// The point the step from p towards q (in x and y).
Point probe(const Point &p, const Point &q) {
    const double len = dist_xy(p, q), s = step_along(len);
    return {p[0] + s * (q[0] - p[0]) / len, p[1] + s * (q[1] - p[1]) / len, p[2]};
}

// 1 when point p lies strictly inside triangle t in x and y (on its border
// counts as outside).
bool inside_triangle_xy(const MeshBuild &b, int t, const Point &p) {
    const Point v[3] = {at(b, t, 0), at(b, t, 1), at(b, t, 2)};
    const double area = (v[1][0] - v[0][0]) * (v[2][1] - v[0][1]) - (v[1][1] - v[0][1]) * (v[2][0] - v[0][0]);
    const double sign = area < 0 ? -1.0 : 1.0;
    for (int k = 0; k < 3; ++k) {
        const Point &a = v[k], &c = v[(k + 1) % 3];
        const double side = sign * ((c[0] - a[0]) * (p[1] - a[1]) - (c[1] - a[1]) * (p[0] - a[0]));
        if (side <= b.tol * std::max(1.0, dist_xy(a, c))) return false;
    }
    return true;
}

// The far corners of the free sides of triangle t at its corner c (-1 for
// a side that is not free): towards corner c+1, then towards corner c+2.
std::array<int, 2> free_far(const MeshBuild &b, int t, int c) {
    const MeshAdjacency &a = b.adj[size_t(t)];
    return {a.n[c] == 0 ? (c + 1) % 3 : -1, a.n[(c + 2) % 3] == 0 ? (c + 2) % 3 : -1};
}

// 1 when the segment from corner f of t (a far corner) to corner p of u
// leaves both triangles: the step from each end towards the other lies
// inside neither triangle.
bool opens_away(const MeshBuild &b, int t, int f, int u, int p) {
    const Point F = at(b, t, f), P = at(b, u, p);
    if (dist_xy(F, P) <= b.tol) return false;
    return !inside_triangle_xy(b, t, probe(F, P)) && !inside_triangle_xy(b, u, probe(P, F));
}

// The corner of triangle t near point p; -1 when none is.
int corner_near(const MeshBuild &b, int t, const Point &p) {
    for (int i = 0; i < 3; ++i)
        if (near_xy(b, at(b, t, i), p)) return i;
    return -1;
}

// The first built triangle of the current piece (other than t) that
// touches unbuilt t at its corner c with free sides there opening away
// from t's free sides; -1 when none does.
int find_touching(const MeshBuild &b, int t, int c) {
    const std::array<int, 2> mine = free_far(b, t, c);
    if (mine[0] < 0 && mine[1] < 0) return -1;
    const Point C = at(b, t, c);
    for (int i = 0; i < b.n; ++i) {
        if (i == t || !b.built[size_t(i)] || b.piece_of[size_t(i)] != b.piece) continue;
        const int j = corner_near(b, i, C);
        if (j < 0) continue;
        for (int f : free_far(b, i, j))
            for (int p : mine)
                if (f >= 0 && p >= 0 && opens_away(b, i, f, t, p)) return i;
    }
    return -1;
}

// The unit vector from p towards the foot of p on the line through x and
// y (in 3D); false when p lies on the line.
bool towards_line(const Point &p, const Point &x, const Point &y, Point *u) {
    const Point d{y[0] - x[0], y[1] - x[1], y[2] - x[2]}, w{p[0] - x[0], p[1] - x[1], p[2] - x[2]};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (dd <= 0.0) return false;
    const double s = (w[0] * d[0] + w[1] * d[1] + w[2] * d[2]) / dd;
    const Point to{x[0] + s * d[0] - p[0], x[1] + s * d[1] - p[1], x[2] + s * d[2] - p[2]};
    const double len = std::sqrt(to[0] * to[0] + to[1] * to[1] + to[2] * to[2]);
    if (len <= 0.0) return false;
    *u = {to[0] / len, to[1] / len, to[2] / len};
    return true;
}

// The distance in x and y from p to the line through x and y.
double line_distance_xy(const Point &p, const Point &x, const Point &y) {
    const double len = dist_xy(x, y);
    return len > 0 ? std::fabs((y[0] - x[0]) * (p[1] - x[1]) - (y[1] - x[1]) * (p[0] - x[0])) / len : 0.0;
}

// p moved by s times the x and y parts of u (z kept).
Point moved(const Point &p, const Point &u, double s) { return {p[0] + s * u[0], p[1] + s * u[1], p[2]}; }

// Appends the triangle with these corners and the neighbours of its sides
// (corner i to i+1), turned counter-clockwise seen from above.
void append_triangle(MeshBuild &b, Point v0, Point v1, Point v2, std::array<int32_t, 3> links) {
    const double area = (v1[0] - v0[0]) * (v2[1] - v0[1]) - (v1[1] - v0[1]) * (v2[0] - v0[0]);
    if (area < 0) {
        std::swap(v1, v2);
        std::swap(links[0], links[2]);
    }
    MeshTriangle tri;
    std::copy(v0.begin(), v0.end(), tri.v);
    std::copy(v1.begin(), v1.end(), tri.v + 3);
    std::copy(v2.begin(), v2.end(), tri.v + 6);
    MeshAdjacency adj;
    std::copy(links.begin(), links.end(), adj.n);
    b.tri.push_back(tri);
    b.adj.push_back(adj);
    for (int k = 0; k < 3; ++k) b.edge.push_back(0);
    b.face.push_back(0);
    b.built.push_back(0);
    b.piece_of.push_back(0);
    ++b.n;
}

int bridge_fails(int t) {
    vel_printf("(E) mesh triangle %d touches the surface at a corner that cannot be bridged\n", t + 1);
    return 0;
}

}  // namespace

bool mesh_next_touching(const MeshBuild &b, int *t, int *c, int *t2) {
    for (int i = 0; i < b.n; ++i) {
        if (b.built[size_t(i)]) continue;
        for (int k = 0; k < 3; ++k) {
            const double *p = mesh_point(b, i, k);
            const bool placed = std::any_of(b.placed.begin(), b.placed.end(),
                                            [&](const MeshPlaced &m) { return mesh_same_point(b, m.p, p); });
            if (!placed) continue;
            const int other = find_touching(b, i, k);
            if (other < 0) continue;
            *t = i;
            *c = k;
            *t2 = other;
            return true;
        }
    }
    return false;
}

int mesh_bridge(MeshBuild &b, int t, int c, int t2) {
    const int j = corner_near(b, t2, at(b, t, c));
    if (j < 0) return bridge_fails(t);
    const Point C = at(b, t, c), A = at(b, t, (c + 1) % 3), B = at(b, t, (c + 2) % 3);
    // The far corners of the free sides on either side, paired: the
    // nearest pair whose joining segment leaves both triangles is bridged;
    // on a tie the last pair is.
    const std::array<int, 2> xs = free_far(b, t, c), ys = free_far(b, t2, j);
    double best = 99999.9;
    int best_x = xs[1], best_y = ys[1], count_best = 0;
    for (int x : xs)
        for (int y : ys) {
            const double d = x >= 0 && y >= 0 && opens_away(b, t, x, t2, y) ? dist_xy(at(b, t, x), at(b, t2, y)) : 99999.9;
            if (d < best) {
                best = d;
                best_x = x;
                best_y = y;
                count_best = 1;
            } else if (d == best) {
                ++count_best;
            }
        }
    if (count_best != 1) {
        best_x = xs[1];
        best_y = ys[1];
    }
    if (best_x < 0 || best_y < 0 || !opens_away(b, t, best_x, t2, best_y)) return bridge_fails(t);
    const Point X = at(b, t, best_x), Y = at(b, t2, best_y);
    const Point mid{(A[0] + B[0]) / 2, (A[1] + B[1]) / 2, (A[2] + B[2]) / 2};
    const double to_mid = std::sqrt((mid[0] - C[0]) * (mid[0] - C[0]) + (mid[1] - C[1]) * (mid[1] - C[1]) +
                                    (mid[2] - C[2]) * (mid[2] - C[2]));
    const double gap = line_distance_xy(C, X, Y);
    if (to_mid <= 0.0 || gap <= b.tol) return bridge_fails(t);
    // One step moves the corner into its triangle and both new corners
    // towards the line XY; it stays well short of either.
    const double s = std::min(step_along(dist_xy(C, mid)), step_along(gap));
    const Point u{(mid[0] - C[0]) / to_mid, (mid[1] - C[1]) / to_mid, (mid[2] - C[2]) / to_mid};
    const Point D = moved(C, u, s);
    Point u1, u2;
    if (!towards_line(D, X, Y, &u1) || !towards_line(C, X, Y, &u2)) return bridge_fails(t);
    const Point P1 = moved(D, u1, s), P2 = moved(C, u2, s);
    // Every unbuilt triangle at the contact moves its corner with t.
    for (int i = 0; i < b.n; ++i) {
        if (b.built[size_t(i)]) continue;
        for (int k = 0; k < 3; ++k)
            if (near_xy(b, at(b, i, k), C)) std::copy(D.begin(), D.end(), b.tri[size_t(i)].v + 3 * k);
    }
    const int32_t n1 = b.n + 1, n2 = n1 + 1, n3 = n1 + 2, n4 = n1 + 3;
    append_triangle(b, Y, P2, C, {0, n2, t2 + 1});
    append_triangle(b, D, P2, C, {n3, n1, 0});
    append_triangle(b, D, P1, P2, {n4, 0, n2});
    append_triangle(b, X, P1, D, {0, n3, t + 1});
    // t's side from the contact towards X, and t2's side between the
    // contact and Y, now lead into the bridge.
    b.adj[size_t(t)].n[best_x == (c + 1) % 3 ? c : (c + 2) % 3] = n4;
    const int side2 = best_y == (j + 1) % 3 ? j : (j + 2) % 3;
    b.adj[size_t(t2)].n[side2] = n1;
    BrepEdge *e = brep_find_edge(b.def, b.edge[size_t(3 * t2 + side2)]);
    if (!e) return bridge_fails(t);
    e->tag = 1;
    return 1;
}
