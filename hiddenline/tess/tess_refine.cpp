// Adaptive subdivision of curves and patches; see tess_refine.h.
#include "hiddenline/tess/tess_refine.h"

#include <cmath>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/hl_state.h"

namespace {

// Beyond this many segments per turn nothing is split, whatever the limit:
// a guard against endless splitting of pieces straddling the eye plane.
const int kCountGuard = 1 << 16;

void position_of(const TessPoint *p, double out[3]) {
    out[0] = p->point->x;
    out[1] = p->point->y;
    out[2] = p->point->z;
}

bool limit_reached(int count) {
    const int max = hl_collect().max_segments;
    // A max_segments below 1 sets no limit of its own, leaving only the guard. The callers double
    // count at each level, so a start of 4 reaches 65536 after 14 levels.
    return (max >= 1 && count >= max) || count >= kCountGuard;
}

// Whether the side's curve point S lies within the chord tolerance of the
// midpoint of its chord.
bool chord_fine(const double s[3], const TessPoint *a, const TessPoint *b) {
    double pa[3], pb[3], m[3];
    position_of(a, pa);
    position_of(b, pb);
    for (int k = 0; k < 3; ++k) m[k] = (pa[k] + pb[k]) / 2;
    double d;
    // A pair that cannot be projected counts as coarse, so a piece crossing the eye plane goes on
    // being split until the count limit stops it.
    return tess_screen_distance(s, m, &d) && d <= hl_collect().chord_tol;
}

// A new smooth edge a -> b of the current item and the two sides along it.
bool make_cut(TessPoint *a, TessPoint *b, double ua, double ub, TessSide **ab, TessSide **ba) {
    TessEdge *e = tess_new_edge();
    TessSide *s1 = e ? tess_new_side() : nullptr;
    // Each allocation depends on the one before, so testing s2 covers all three. Records taken
    // before a failure stay out until their pool is reset.
    TessSide *s2 = s1 ? tess_new_side() : nullptr;
    if (!s2) return false;
    e->start = a;
    e->end = b;
    // A cut lies inside a smooth surface, so it carries no outline bit. Its forward and backward
    // patches are filled in later by finish_split, once both neighbours exist.
    e->flags = kTessSmooth;
    e->item = hl_collect().current_item;
    s1->start = a;
    s1->end = b;
    s1->edge = e;
    // ua and ub are the unwrapped parameters; the stored u of the ends cannot tell 0 from a full
    // turn.
    tess_side_set_wrap(s1, ua, ub);
    s2->start = b;
    s2->end = a;
    s2->edge = e;
    tess_side_set_wrap(s2, ub, ua);
    *ab = s1;
    *ba = s2;
    return true;
}

// Splits the side at (u, v) on the surface; the halves take the wrap flags
// of the unwrapped interval (us, ue).
TessSide *split_at(TessSide *side, const TessSurface &surface, double u, double v, double us, double ue,
                   TessPoint **list) {
    double p[3];
    tess_surface_point(surface, u, v, p);
    TessSide *second = tess_split_side(side, u, v, p, list);
    if (!second) return nullptr;
    // side is now only the first half and ends at the new point, so its flags are worked out again
    // as well as those of the second half.
    tess_side_set_wrap(side, us, u);
    tess_side_set_wrap(second, u, ue);
    return second;
}

// The parameter frame of a patch: u at its first and second corner (side
// 0's interval) and v along side 1.
struct Frame {
    double u0, u1, v0, v1;
};

Frame frame_of(const TessPatch *patch) {
    Frame f;
    double vs, ve, a, b;
    // Every child loop is built with side 0 running along u and side 1 along v, which is what lets
    // two sides describe the whole patch. The other two values read from each side are dropped.
    tess_side_interval(tess_patch_side(patch, 0), &f.u0, &f.u1, &vs, &ve);
    tess_side_interval(tess_patch_side(patch, 1), &a, &b, &f.v0, &f.v1);
    return f;
}

TessPatch *child(TessPatch *parent, int n, TessSide *const *sides, int count) {
    TessPatch *c = tess_new_patch();
    if (!c) return nullptr;
    // This relinks the sides into the child's loop, so the parent's loop is broken from the first
    // child on. Sides are handed over, not copied.
    tess_patch_set_loop(c, sides, count);
    if (count == 3) c->flags |= kTessThreeSided;
    parent->children[n] = c;
    return c;
}

void finish_split(TessPatch *parent) {
    // Edges still name the parent until this point; claiming them for the children runs after all
    // allocations of the split have succeeded.
    for (TessPatch *c : parent->children)
        if (c) tess_patch_claim_edges(c);
    // The children own the sides now. A null head keeps the parent from walking or releasing them.
    parent->head = nullptr;
}

// Halves the patch in u by a cut of constant u from the midpoint of side 0 to the midpoint of side
// 2, or to the pole of a three-sided patch. A patch from u = 0 to pi/2 is cut at pi/4, and v keeps
// its range in both children.
int split_u(TessPatch *p, const TessSurface &s, TessPoint **list) {
    const bool three = p->flags & kTessThreeSided;
    const Frame f = frame_of(p);
    const double mid = (f.u0 + f.u1) / 2;
    // All sides are looked up before the first split, since splitting inserts a side into the loop
    // and shifts the positions that tess_patch_side counts.
    TessSide *s0 = tess_patch_side(p, 0), *s1 = tess_patch_side(p, 1), *s2 = tess_patch_side(p, 2);
    TessSide *s3 = three ? nullptr : tess_patch_side(p, 3);
    TessSide *s0b = split_at(s0, s, mid, s0->start->v, f.u0, f.u1, list);
    if (!s0b) return 0;
    TessSide *up, *down;
    if (three) {
        // Side 1 ends at the pole, so the cut runs there and only side 0 gains a point; both
        // children stay three-sided and share the pole.
        if (!make_cut(s0b->start, s1->end, mid, mid, &up, &down)) return 0;
        TessSide *a[3] = {s0, up, s2}, *b[3] = {s0b, s1, down};
        if (!child(p, 0, a, 3) || !child(p, 1, b, 3)) return 0;
    } else {
        // Side 2 runs back from u1 to u0, hence the swapped interval. s2 keeps the half by the
        // second corner's side and s2b the half leading to side 3.
        TessSide *s2b = split_at(s2, s, mid, s2->start->v, f.u1, f.u0, list);
        if (!s2b || !make_cut(s0b->start, s2b->start, mid, mid, &up, &down)) return 0;
        // Each loop follows on end to start and begins with its part of side 0, which keeps the
        // side order that frame_of reads. The two children use the cut in opposite directions.
        TessSide *a[4] = {s0, up, s2b, s3}, *b[4] = {s0b, s1, s2, down};
        if (!child(p, 0, a, 4) || !child(p, 1, b, 4)) return 0;
    }
    finish_split(p);
    return 1;
}

// Halves the patch in v by a cut of constant v between side 1 and the side facing it. For a
// three-sided patch the half away from the pole becomes four-sided and the half at the pole stays
// three-sided.
int split_v(TessPatch *p, const TessSurface &s, TessPoint **list) {
    const bool three = p->flags & kTessThreeSided;
    const Frame f = frame_of(p);
    const double mv = (f.v0 + f.v1) / 2;
    TessSide *s0 = tess_patch_side(p, 0), *s1 = tess_patch_side(p, 1), *s2 = tess_patch_side(p, 2);
    // In a three-sided patch the side facing side 1 is side 2, which runs from the pole back to
    // the first corner.
    TessSide *opposite = three ? s2 : tess_patch_side(p, 3);
    TessSide *s1b = split_at(s1, s, f.u1, mv, f.u1, f.u1, list);
    if (!s1b) return 0;
    TessSide *ob = split_at(opposite, s, f.u0, mv, f.u0, f.u0, list);
    TessSide *across, *back;  // first midpoint to second, and back
    // The cut runs from u1 to u0, so the parameters are passed in that order for the wrap flags.
    if (!ob || !make_cut(s1b->start, ob->start, f.u1, f.u0, &across, &back)) return 0;
    // After the split ob is the part from the midpoint to the first corner, so it closes the lower
    // child; opposite is the part above the cut.
    TessSide *a[4] = {s0, s1, across, ob};
    if (!child(p, 0, a, 4)) return 0;
    if (three) {
        // The upper child starts with back, which runs from u0 to u1 like the parent's side 0.
        TessSide *b[3] = {back, s1b, opposite};
        if (!child(p, 1, b, 3)) return 0;
    } else {
        TessSide *b[4] = {back, s1b, s2, opposite};
        if (!child(p, 1, b, 4)) return 0;
    }
    finish_split(p);
    return 1;
}

// Splits in both directions around a new centre point joined to the midpoints of the sides. With a
// pole the fourth spoke goes to the pole itself, giving two four-sided children away from it and
// two three-sided ones touching it.
int split_four(TessPatch *p, const TessSurface &s, TessPoint **list) {
    const bool three = p->flags & kTessThreeSided;
    const Frame f = frame_of(p);
    const double mid = (f.u0 + f.u1) / 2, mv = (f.v0 + f.v1) / 2;
    TessSide *s0 = tess_patch_side(p, 0), *s1 = tess_patch_side(p, 1), *s2 = tess_patch_side(p, 2);
    TessSide *s3 = three ? nullptr : tess_patch_side(p, 3);
    // The pole has to be saved now: splitting side 1 below makes s1 end at its midpoint.
    TessPoint *pole = three ? s1->end : nullptr;
    TessSide *s0b = split_at(s0, s, mid, s0->start->v, f.u0, f.u1, list);
    if (!s0b) return 0;
    TessSide *s1b = split_at(s1, s, f.u1, mv, f.u1, f.u1, list);
    if (!s1b) return 0;
    double c[3];
    tess_surface_point(s, mid, mv, c);
    // The centre gets the generation of the midpoint of side 0, so cuts ending at it are numbered
    // consistently when they are split later.
    TessPoint *centre = tess_make_point(mid, mv, s0b->start->generation, c, list);
    if (!centre) return 0;
    TessSide *m0c, *cm0, *m1c, *cm1, *m2c, *cm2, *m3c, *cm3;
    if (!make_cut(s0b->start, centre, mid, mid, &m0c, &cm0) || !make_cut(s1b->start, centre, f.u1, mid, &m1c, &cm1))
        return 0;
    if (three) {
        TessSide *s2b = split_at(s2, s, f.u0, mv, f.u0, f.u0, list);  // pole -> M, M -> corner 0
        if (!s2b || !make_cut(s2b->start, centre, f.u0, mid, &m3c, &cm3) ||
            !make_cut(pole, centre, mid, mid, &m2c, &cm2))
            return 0;
        TessSide *a[4] = {s0, m0c, cm3, s2b}, *b[4] = {s0b, s1, m1c, cm0};
        // Both children at the pole start with a spoke of constant v from lower to higher u, then
        // climb to the pole: c2 covers mid to u1, c3 covers u0 to mid.
        TessSide *c2[3] = {cm1, s1b, m2c}, *c3[3] = {m3c, cm2, s2};
        if (!child(p, 0, a, 4) || !child(p, 1, b, 4) || !child(p, 2, c2, 3) || !child(p, 3, c3, 3)) return 0;
    } else {
        TessSide *s2b = split_at(s2, s, mid, s2->start->v, f.u1, f.u0, list);
        if (!s2b) return 0;
        TessSide *s3b = split_at(s3, s, f.u0, mv, f.u0, f.u0, list);
        if (!s3b || !make_cut(s2b->start, centre, mid, mid, &m2c, &cm2) ||
            !make_cut(s3b->start, centre, f.u0, mid, &m3c, &cm3))
            return 0;
        TessSide *a[4] = {s0, m0c, cm3, s3b}, *b[4] = {s0b, s1, m1c, cm0};
        // The upper children likewise start with a spoke at mv in rising u, followed by a side
        // climbing in v.
        TessSide *c2[4] = {cm1, s1b, s2, m2c}, *c3[4] = {m3c, cm2, s2b, s3};
        if (!child(p, 0, a, 4) || !child(p, 1, b, 4) || !child(p, 2, c2, 4) || !child(p, 3, c3, 4)) return 0;
    }
    finish_split(p);
    return 1;
}

// Sums Newell's normal over the corners, which also serves polygons that are not quite flat; its
// length is twice the area. The unit square (0,0,0), (1,0,0), (1,0,1), (0,0,1) sums to (0, -2, 0),
// so a parallel view gives -1. Negative values face the viewer, as sight runs along +y.
double newell_facing(TessPoint *const *points, int n, double normal_len2[1], bool *ok) {
    double nx = 0, ny = 0, nz = 0, avg[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const HlPoint *a = points[i]->point, *b = points[(i + 1) % n]->point;
        nx += (a->y - b->y) * (a->z + b->z);
        ny += (a->z - b->z) * (a->x + b->x);
        nz += (a->x - b->x) * (a->y + b->y);
        avg[0] += a->x / n;
        avg[1] += a->y / n;
        avg[2] += a->z / n;
    }
    const double len2 = nx * nx + ny * ny + nz * nz;
    normal_len2[0] = len2;
    *ok = len2 > hl_state().tol * hl_state().tol;
    // A polygon with almost no area has no reliable normal. The 0 returned then means nothing, and
    // the callers must look at ok first.
    if (!*ok) return 0;
    const double len = std::sqrt(len2);
    if (!hl_collect().perspective) return ny / len;
    // Toward the average corner (unit in the patch test, as it is for the
    // polygon test by the caller).
    return (avg[0] * nx + avg[1] * ny + avg[2] * nz) / len;
}

}  // namespace

TessSide *tess_patch_side(const TessPatch *patch, int n) {
    TessSide *s = patch->head;
    for (int i = 0; i < n && s; ++i) s = s->next;
    return s;
}

// The array order is the loop order, and sides[0] becomes the head. That side must run along u,
// because frame_of and the split test rely on the position of a side to know its direction.
void tess_patch_set_loop(TessPatch *patch, TessSide *const *sides, int n) {
    for (int i = 0; i < n; ++i) {
        sides[i]->next = sides[(i + 1) % n];
        sides[i]->previous = sides[(i + n - 1) % n];
    }
    patch->head = sides[0];
}

// A side without an edge gives false, so false alone does not mean that the side runs against its
// edge.
bool tess_side_runs_with(const TessSide *side) { return side->edge && side->edge->start == side->start; }

bool tess_screen_distance(const double s[3], const double m[3], double *distance) {
    const HlCollectState &c = hl_collect();
    double sx = s[0], sz = s[2], mx = m[0], mz = m[2];
    if (c.perspective) {
        // Both points must lie in front of the eye plane before the division. On failure distance
        // is left unset, so callers test the result first.
        if (s[1] < 1e-4 || m[1] < 1e-4) return false;
        // Scaling by eye over depth: with eye 100, a point at x = 10 and depth 200 lands at 5.
        sx *= c.eye / s[1];
        sz *= c.eye / s[1];
        mx *= c.eye / m[1];
        mz *= c.eye / m[1];
    }
    *distance = std::hypot(sx - mx, sz - mz);
    return true;
}

// Splits a side in place: the given side keeps the first half and the new one is linked in behind
// it. Two patches share an edge, so the second to split it must find the first one's midpoint
// rather than make another, or the mesh would crack there. In that case the passed u, v and
// position go unused.
TessSide *tess_split_side(TessSide *side, double u, double v, const double position[3], TessPoint **list) {
    // Both neighbours see the same two ends and so compute the same generation; this is what
    // identifies a shared midpoint.
    const uint32_t g = std::max(side->start->generation, side->end->generation) + 1;
    TessPoint *mid = nullptr;
    TessEdge *first_half = side->edge, *second_half = side->edge;
    if (side->edge) {
        const bool with = tess_side_runs_with(side);
        // Pieces are chained in the edge's own direction, so for a side running against it the
        // last piece ends at the side's start.
        TessPoint *far_end = with ? side->end : side->start;
        TessEdge *piece = side->edge;
        // One piece still covers the whole side, so nobody has split it yet.
        if (piece->end == far_end) {
            mid = tess_make_point(u, v, g, position, list);
            TessEdge *cut = mid ? tess_new_edge() : nullptr;
            if (!cut) return nullptr;
            cut->start = mid;
            cut->end = piece->end;
            cut->forward = piece->forward;
            cut->backward = piece->backward;
            cut->pen = piece->pen;
            cut->item = piece->item;
            // Only the outline, at-start and smooth bits pass to the new piece. The facing bits
            // are set by tess_patch_facing from the patches finally lying along each piece.
            cut->flags = piece->flags & 7u;
            cut->next_piece = piece->next_piece;
            if (piece->next_piece) piece->next_piece->previous_piece = cut;
            cut->previous_piece = piece;
            piece->next_piece = cut;
            piece->end = mid;
            // cut is the later piece in chain order. That is the second half for a side running
            // with the edge and the first half for one running against it.
            if (with) second_half = cut;
            else first_half = cut;
        } else {
            // The neighbour split this edge already: its midpoint is the
            // first piece start of the midpoint's generation.
            TessEdge *found = nullptr;
            for (TessEdge *p = piece->next_piece; p; p = p->next_piece) {
                // Deeper splits of the neighbour have higher generations. If the ends have
                // generation 1 and the chain's inner points are 3, 2, 3, the midpoint sought is
                // the 2.
                if (p->start->generation == g) {
                    found = p;
                    break;
                }
                if (p->end == far_end) break;
            }
            if (!found) {
                // Without a matching generation the middle of the chain is used: n pieces cover
                // the side, and of 4 pieces the third starts at the midpoint.
                int n = 0;
                for (TessEdge *p = piece; p && p->start != far_end; p = p->next_piece) {
                    ++n;
                    if (p->end == far_end) break;
                }
                found = piece;
                for (int i = 0; i < (n + 1) / 2; ++i) found = found->next_piece;
            }
            mid = found->start;
            if (with) second_half = found;
            else first_half = found;
        }
    } else {
        mid = tess_make_point(u, v, g, position, list);
        if (!mid) return nullptr;
    }
    TessSide *second = tess_new_side();
    if (!second) return nullptr;
    second->start = mid;
    second->end = side->end;
    second->next = side->next;
    second->previous = side;
    // The curve chain may end here, while a patch loop has a following side whose back link must
    // be moved.
    if (side->next) side->next->previous = second;
    side->next = second;
    side->end = mid;
    side->edge = first_half;
    second->edge = second_half;
    return second;
}

void tess_patch_claim_edges(TessPatch *patch) {
    TessSide *s = patch->head;
    if (!s) return;
    do {
        if (s->edge) {
            const bool with = tess_side_runs_with(s);
            TessPoint *far_end = with ? s->end : s->start;
            // The chain can run on past this side into pieces that belong to other sides, so the
            // walk stops at the far end. Only the pointer for this patch's direction is written;
            // the other belongs to the neighbour.
            for (TessEdge *p = s->edge; p; p = p->next_piece) {
                if (with) p->forward = patch;
                else p->backward = patch;
                if (p->end == far_end) break;
            }
        }
        s = s->next;
    } while (s && s != patch->head);
}

// Marks the edge pieces around the patch with its facing. Bits are only added, so this belongs
// after refinement, when the loop and its pieces are final.
void tess_patch_facing(TessPatch *patch) {
    TessPoint *corners[64];
    int n = 0;
    TessSide *s = patch->head;
    do {
        if (n < 64) corners[n++] = s->start;
        s = s->next;
    } while (s && s != patch->head);
    double len2;
    bool ok;
    const double f = newell_facing(corners, n, &len2, &ok);
    // A patch too small to have a normal counts as both facing away and edge on.
    bool away = true, edge_on = true;
    if (ok) {
        double value = f;
        if (hl_collect().perspective) {
            double avg[3] = {0, 0, 0};
            for (int i = 0; i < n; ++i) {
                avg[0] += corners[i]->point->x;
                avg[1] += corners[i]->point->y;
                avg[2] += corners[i]->point->z;
            }
            const double l = std::sqrt(avg[0] * avg[0] + avg[1] * avg[1] + avg[2] * avg[2]);
            // Dividing by the distance to the mean corner turns the value into a cosine, so
            // facing_tol means the same near the eye and far from it.
            value = l > 0 ? f / l : f;
        }
        away = value >= 0;
        edge_on = std::fabs(value) < hl_collect().facing_tol;
        // A patch plainly facing the viewer sets no bits, so there is nothing to write.
        if (!away && !edge_on) return;
    }
    s = patch->head;
    do {
        if (s->edge) {
            const bool with = tess_side_runs_with(s);
            TessPoint *far_end = with ? s->end : s->start;
            for (TessEdge *p = s->edge; p; p = p->next_piece) {
                // Each piece keeps separate bits for the patch on either side, chosen by the
                // direction in which this side uses it.
                if (with) p->flags |= (away ? kTessForwardAway : 0) | (edge_on ? kTessForwardEdgeOn : 0);
                else p->flags |= (away ? kTessBackwardAway : 0) | (edge_on ? kTessBackwardEdgeOn : 0);
                if (p->end == far_end) break;
            }
        }
        s = s->next;
    } while (s && s != patch->head);
}

void tess_polygon_facing(TessPoint *const *points, int n, int *away, int *edge_on) {
    double len2;
    bool ok;
    // Unlike the patch test, the perspective value is not divided by the distance to the mean
    // corner, so there the tolerance applies to a length.
    const double value = newell_facing(points, n, &len2, &ok);
    if (!ok) {
        *away = *edge_on = 1;
        return;
    }
    const double t = hl_state().tol;
    *away = !(value < -t);
    *edge_on = std::fabs(value) <= t;
}

// Halves the segment at its middle angle until it is fine on screen, outside the limits or at the
// count limit. count stands for the segments in a whole turn at this level: with max_segments 32
// and a start of 4, splitting happens at 4, 8 and 16.
int tess_refine_curve(TessSide *side, const TessCircle &circle, int count, TessPoint **list) {
    if (limit_reached(count)) return 1;
    double us, ue, vs, ve;
    tess_side_interval(side, &us, &ue, &vs, &ve);
    const double mid = (us + ue) / 2;
    double s[3];
    tess_circle_point(circle, mid, s);
    // The curve point is included with the ends, because an arc can bulge into the window while
    // both its ends lie beyond it.
    if (tess_codes_outside(tess_position_codes(s) | side->start->codes | side->end->codes)) return 1;
    if (chord_fine(s, side->start, side->end)) return 1;
    TessSide *second = tess_split_side(side, mid, 0, s, list);
    if (!second) return 0;
    tess_side_set_wrap(side, us, mid);
    tess_side_set_wrap(second, mid, ue);
    // side has become the first half, so the two calls together cover the original interval. A
    // failure in the first skips the second.
    return tess_refine_curve(side, circle, count * 2, list) && tess_refine_curve(second, circle, count * 2, list);
}

// Returns 1 when the patch is too coarse and still in range, with along_u and along_v naming the
// coarse directions. Returning 0 ends the refinement, and the live bit then tells whether the
// patch is kept or dropped.
int tess_patch_needs_split(TessPatch *patch, const TessSurface &surface, int count, int *along_u, int *along_v) {
    *along_u = *along_v = 0;
    const bool three = patch->flags & kTessThreeSided;
    uint32_t corners = 0;
    TessSide *s = patch->head;
    do {
        corners |= s->start->codes;
        s = s->next;
    } while (s != patch->head);
    if (limit_reached(count)) {
        // At the limit no midpoints have been evaluated, so the corners alone decide whether the
        // patch is dropped.
        if (tess_codes_outside(corners)) patch->flags &= ~kTessLive;
        return 0;
    }
    uint32_t with_mids = corners;
    int index = 0;
    s = patch->head;
    do {
        double us, ue, vs, ve, p[3];
        tess_side_interval(s, &us, &ue, &vs, &ve);
        tess_surface_point(surface, (us + ue) / 2, (vs + ve) / 2, p);
        with_mids |= tess_position_codes(p);
        if (!chord_fine(p, s->start, s->end)) {
            // Sides 0 and 2 run along u, so a coarse chord there calls for a cut in u. In a
            // three-sided patch side 2 leads from the pole and counts for v.
            if (index == 0 || (index == 2 && !three)) *along_u = 1;
            else *along_v = 1;
        }
        ++index;
        s = s->next;
    } while (s != patch->head);
    // All sides can be fine while the middle still bulges, so the surface point at the centre is
    // compared with the mean of the corners.
    if (!*along_u && !*along_v) {
        double us, ue, vs, ve, a, b, v0, v1, p[3], m[3] = {0, 0, 0};
        tess_side_interval(patch->head, &us, &ue, &vs, &ve);
        tess_side_interval(patch->head->next, &a, &b, &v0, &v1);
        tess_surface_point(surface, (us + ue) / 2, (v0 + v1) / 2, p);
        TessPoint *pts[4];
        int n = 0;
        s = patch->head;
        do {
            pts[n++] = s->start;
            s = s->next;
        } while (s != patch->head && n < 4);
        // The pole is counted twice, making a triangle a quadrilateral with one collapsed side;
        // the mean then lies halfway up in v, like the surface point.
        if (three) pts[n++] = patch->head->next->end;
        for (int i = 0; i < 4; ++i) {
            m[0] += pts[i]->point->x / 4;
            m[1] += pts[i]->point->y / 4;
            m[2] += pts[i]->point->z / 4;
        }
        double d;
        // If this test fails, both flags remain 0 and 1 is returned, which the caller answers with
        // a split in both directions.
        if (tess_screen_distance(p, m, &d) && d <= hl_collect().chord_tol) {
            if (tess_codes_outside(corners)) patch->flags &= ~kTessLive;
            return 0;
        }
    }
    const uint32_t x = with_mids & 31u, depth = (with_mids >> 5) & 31u, z = (with_mids >> 10) & 31u;
    const uint32_t keep = kRegionInside | kRegionBelow | kRegionAtLower;
    // A coarse patch is judged with its side midpoints included, since the curved surface can
    // reach further than its corners. Window codes are zero only if every tested point lies too
    // near the eye plane to project, and the z test then drops the patch.
    if ((x && !(x & keep)) || (depth && !(depth & keep)) || !(z & keep)) {
        patch->flags &= ~kTessLive;
        return 0;
    }
    return 1;
}

int tess_refine_patch(TessPatch *patch, const TessSurface &surface, int count, TessPoint **list) {
    int au, av;
    if (tess_patch_needs_split(patch, surface, count, &au, &av)) {
        int ok;
        // Mode 1 overrides the flags. Otherwise a single coarse direction gives two children,
        // while both or neither give four.
        if (surface.split_mode == 1 || (au && !av)) ok = split_u(patch, surface, list);
        else if (av && !au) ok = split_v(patch, surface, list);
        else ok = split_four(patch, surface, list);
        if (!ok) return 0;
        // Unused child slots are null after a split in two. Memory running out in one child stops
        // the whole refinement.
        for (TessPatch *c : patch->children)
            if (c && !tess_refine_patch(c, surface, count * 2, list)) return 0;
        return 1;
    }
    if (!(patch->flags & kTessLive) && patch->head) {
        TessSide *head = patch->head, *s = head->next;
        while (s && s != head) {
            // The next link is read before the side goes back to its pool, and the head is
            // released last because the loop uses it as its end mark.
            TessSide *next = s->next;
            tess_release_side(s);
            s = next;
        }
        tess_release_side(head);
        // Dropped patches keep no loop; a later walk over the patch tree has to test for a null
        // head.
        patch->head = nullptr;
    }
    return 1;
}
