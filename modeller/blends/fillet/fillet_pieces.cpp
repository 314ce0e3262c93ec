// Regions as unions of tetrahedra.
#include "modeller/blends/fillet/fillet_pieces.h"

#include <algorithm>
#include <cmath>

#include "modeller/modeller_geometry.h"

FilletPiece fillet_tetrahedron(const double *a, const double *b, const double *c, const double *d) {
    const double *p[4] = {a, b, c, d};
    double centre[3];
    for (int i = 0; i < 3; ++i) centre[i] = (a[i] + b[i] + c[i] + d[i]) / 4.0;
    FilletPiece piece;
    const int faces[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    for (const auto &f : faces) {
        double pq[3], pr[3];
        FilletHalfSpace h;
        vec_sub3(p[f[1]], p[f[0]], pq);
        vec_sub3(p[f[2]], p[f[0]], pr);
        vec_cross(pq, pr, h.n);
        if (!vec_unit3(h.n, h.n)) return {};
        // The cross product's sign depends on the corner order, so the centroid, which is inside,
        // decides which way the normal points.
        if (vec_dot3(h.n, centre) > vec_dot3(h.n, p[f[0]]))
            for (double &x : h.n) x = -x;
        h.d = vec_dot3(h.n, p[f[0]]);
        // The centroid is a quarter of the height from each face, so near-flat slivers are dropped
        // too.
        if (tol_zero(h.d - vec_dot3(h.n, centre))) return {};
        piece.push_back(h);
    }
    return piece;
}

void fillet_prism_pieces(const double *a0, const double *a1, const double *a2, const double *b0, const double *b1,
                         const double *b2, std::vector<FilletPiece> *pieces) {
    // An empty piece must not get in: with no half-space to clip against, any segment longer than
    // the pull would count as entering it.
    for (FilletPiece t : {fillet_tetrahedron(a0, a1, a2, b2), fillet_tetrahedron(a0, a1, b1, b2),
                          fillet_tetrahedron(a0, b0, b1, b2)})
        if (!t.empty()) pieces->push_back(t);
}

// Clips the parameter range lo to hi of the segment by each half-space in turn.
bool fillet_segment_enters(const FilletPiece &piece, const double a[3], const double b[3]) {
    double lo = 0.0, hi = 1.0, ab[3];
    vec_sub3(b, a, ab);
    const double len = vec_len3(ab), pull = 10.0 * modeller_tol;
    for (const FilletHalfSpace &h : piece) {
        // Inside is fa + t * slope < 0. With n = (1,0,0), d = 5, x from 0 to 10 and pull 0.01, fa
        // is -4.99 and hi becomes 0.499.
        const double fa = vec_dot3(h.n, a) - h.d + pull, slope = vec_dot3(h.n, ab);
        if (std::fabs(slope) < 1e-300) {
            if (fa >= 0) return false;
            continue;
        }
        const double t = -fa / slope;
        if (slope > 0)
            hi = std::min(hi, t);
        else
            lo = std::max(lo, t);
        if (lo >= hi) return false;
    }
    return (hi - lo) * len > pull;
}
