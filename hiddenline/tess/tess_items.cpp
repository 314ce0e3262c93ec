// The tessellation of arcs, cones, bends and dished ends; see tess_items.h.
#include "hiddenline/tess/tess_items.h"

#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/collect/hl_polylines.h"
#include "hiddenline/collect/hl_sections.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/tess/tess_emit.h"
#include "hiddenline/tess/tess_refine.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"

namespace {

// A pen split into its parts. The zero defaults stand for a pen word of 0, and outline() passes
// them on unchanged.
struct Pen {
    int colour = 0, dash = 0, thickness = 0;
};

// A word of 0 is not unpacked, so the three parts stay 0. The callers test the original word when
// they need to know whether a pen was given.
Pen unpack(int word) {
    Pen p;
    if (word) unpack_pen_word(word, &p.colour, &p.dash, &p.thickness);
    return p;
}

// The points of the item being tessellated; their HlPoints are released
// and the pools reset when it is done, whichever way it ends.
struct Mesh {
    // Head of the point chain. Refinement is given its address too, so points made while splitting
    // join the same chain and are released with the rest.
    TessPoint *list = nullptr;
    int mask;
    // The destructor releases what the list holds, so a copy would release it twice; pass a Mesh
    // by reference, as circle_polyline does.
    explicit Mesh(int reset_mask) : mask(reset_mask) {}
    ~Mesh() {
        // The points go before the pools, because the release still has to walk the list.
        tess_release_point_list(list);
        tess_pools_reset(mask);
    }
    TessPoint *point(double u, double v, const double p[3]) { return tess_make_point(u, v, 1, p, &list); }
    // A u of -1 marks a point where u has no single value, the tip of a cone or the pole of a
    // dome. The position is computed with u = 0, but the point keeps the -1 so that later code can
    // recognise it.
    TessPoint *on_surface(double u, double v) {
        double p[3];
        tess_surface_point(tess_surface(), u == -1.0 ? 0 : u, v, p);
        return point(u, v, p);
    }
};

// An edge on the rim of the surface, with its own pen and the current fragment and item. at_start
// tells the start rim from the end rim. Returns null when no edge can be had.
TessEdge *outline(TessPoint *a, TessPoint *b, const Pen &pen, bool at_start) {
    TessEdge *e = tess_new_edge();
    if (!e) return nullptr;
    const HlCollectState &c = hl_collect();
    e->start = a;
    e->end = b;
    e->pen = tess_pen(pen.colour, pen.dash, pen.thickness, c.fragment);
    e->item = c.current_item;
    e->flags = kTessOutline | (at_start ? kTessAtStart : 0);
    return e;
}

// An inner edge between patches of one curved surface. It gets no pen here.
TessEdge *smooth(TessPoint *a, TessPoint *b) {
    TessEdge *e = tess_new_edge();
    if (!e) return nullptr;
    e->start = a;
    e->end = b;
    e->item = hl_collect().current_item;
    e->flags = kTessSmooth;
    return e;
}

// A side from a to b along the edge (in either direction), standing for the
// unwrapped parameters us and ue.
TessSide *side(TessPoint *a, TessPoint *b, TessEdge *edge, double us, double ue) {
    TessSide *s = tess_new_side();
    if (!s) return nullptr;
    s->start = a;
    s->end = b;
    s->edge = edge;
    // The unwrapped values matter where the ring closes: the fourth side of a bend runs from
    // 3*pi/2 to 2*pi, although its end point is the first one, stored with u = 0. Read from the
    // points alone, it would seem to run backwards over three quarters of the ring.
    tess_side_set_wrap(s, us, ue);
    return s;
}

// Joins sides, given in loop order, into a patch. A null among them gives null, so callers can
// build the sides inside an array initialiser and test only the patch.
TessPatch *patch_of(TessSide *const *sides, int n) {
    for (int i = 0; i < n; ++i)
        if (!sides[i]) return nullptr;
    TessPatch *p = tess_new_patch();
    if (!p) return nullptr;
    tess_patch_set_loop(p, sides, n);
    if (n == 3) p->flags |= kTessThreeSided;
    // Comes after the loop is set, because the edges to claim are those of its sides. The rim pen
    // code later finds the patch across a piece through these claims.
    tess_patch_claim_edges(p);
    return p;
}

// An end cap over a ring of four points with its four ring edges: the
// start form runs against them (loop 0, 3, 2, 1), the end form with them.
TessPatch *cap(TessPoint *const ring[4], TessEdge *const edges[4], const double u[5], bool start) {
    TessSide *s[4];
    if (start) {
        // With this order the sides run 1 to 0, 0 to 3, 3 to 2 and 2 to 1, so each starts where
        // the last one ended. The surface patches use the start ring edges forwards and the end
        // ring edges backwards; the caps do the opposite, so a rim edge has one patch on either
        // side.
        const int order[4] = {0, 3, 2, 1};
        for (int k = 0; k < 4; ++k) {
            const int j = order[k];
            // For j = 3 the side runs from point 0 to point 3 and from u[4] to u[3], which is why
            // u needs a fifth value one turn after the first.
            s[k] = side(ring[(j + 1) % 4], ring[j], edges[j], u[j + 1], u[j]);
        }
    } else {
        for (int j = 0; j < 4; ++j) s[j] = side(ring[j], ring[(j + 1) % 4], edges[j], u[j], u[j + 1]);
    }
    return patch_of(s, 4);
}

// Makes one vertex of a polyline, an edge record with a point of its own, and widens the line box
// of out by it. The box must already hold starting limits. Returns null when either record is
// unobtainable.
HlEdge *polyline_node(const double p[3], int mark, HlItemOut *out) {
    HlPoint *point = hl_point_new();
    HlEdge *e = point ? hl_edge_new() : nullptr;
    if (!e) {
        // The point has no owner yet, so it is given back here when the edge could not be made.
        if (point) hl_point_release_unused(point);
        return nullptr;
    }
    point->x = p[0];
    point->y = p[1];
    point->z = p[2];
    point->use_count = 1;
    e->point = point;
    e->flags = 2u | (mark ? 4u : 0u);
    for (int k = 0; k < 3; ++k) {
        out->line_min[k] = std::fmin(out->line_min[k], p[k]);
        out->line_max[k] = std::fmax(out->line_max[k], p[k]);
    }
    return e;
}

void position_of(const TessPoint *p, double out[3]) {
    out[0] = p->point->x;
    out[1] = p->point->y;
    out[2] = p->point->z;
}

// The chain of sides from first (through next) as polylines of out.
int emit_polyline(TessSide *first, int mark, HlItemOut *out) {
    const HlCollectState &c = hl_collect();
    HlEdge *current = nullptr;
    // Set when the next visible side needs a new start vertex instead of continuing from the
    // previous end.
    bool fresh = true;
    for (TessSide *s = first; s; s = s->next) {
        double a[3], b[3], ca[3], cb[3];
        position_of(s->start, a);
        position_of(s->end, b);
        int moved = 0;
        // A side wholly outside the limits leaves a gap. With three sides and the middle one
        // hidden, the first and third each get their own two vertices.
        if (!hl_clip_segment(a, b, ca, cb, &moved)) {
            fresh = true;
        } else {
            if (fresh && !(current = polyline_node(ca, mark, out))) return 0;
            // The pen goes on the vertex that starts a segment. A continued end vertex gets its
            // pen when the following side makes it a start.
            current->colour = uint8_t(c.colour);
            current->thickness = uint8_t(c.thickness);
            current->dash = uint8_t(c.dash);
            current->fragment = uint8_t(c.fragment);
            current->item = c.current_item;
            // Only segment starts are linked into out->segments; the last vertex of a run is
            // reached through segment_end alone.
            current->next_segment = out->segments;
            out->segments = current;
            HlEdge *end = polyline_node(cb, mark, out);
            if (!end) return 0;
            current->segment_end = end;
            current = end;
            // If clipping moved an end of this side, the next one starts a new run rather than
            // being joined to a cut point.
            fresh = moved != 0;
        }
        // Ends the walk on a closed loop; an open chain ends at its null next.
        if (s->next == first) break;
    }
    return 1;
}

// A full circle (or, with sweep below a turn, an arc) of the current circle
// descriptor as a refined open chain, emitted as polylines.
int circle_polyline(Mesh &mesh, int initial, int full, const double angles[2], HlItemOut *out) {
    const TessCircle &circle = tess_circle();
    std::vector<double> u;
    if (full) {
        double t[4];
        tess_initial_parameters(angles, t);
        u.assign(t, t + 4);
        // Closes the turn: four starting parameters make five values and so four sides.
        u.push_back(t[0] + kTwoPi);
    } else {
        // Equal steps including both ends: a sweep of pi/2 with initial 2 gives 0, pi/4 and pi/2.
        for (int i = 0; i <= initial; ++i) u.push_back(i * circle.sweep / initial);
    }
    std::vector<TessPoint *> pts;
    for (size_t i = 0; i < u.size(); ++i) {
        // The last vertex of a full circle is the first point again, so the curve closes exactly
        // and no second point is made at the same place.
        if (full && i + 1 == u.size()) {
            pts.push_back(pts.front());
            break;
        }
        double p[3];
        tess_circle_point(circle, u[i], p);
        TessPoint *tp = mesh.point(u[i], 0, p);
        if (!tp) return 0;
        pts.push_back(tp);
    }
    std::vector<TessSide *> sides;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // A bare curve has no patches to share an edge with, hence the null edge.
        TessSide *s = side(pts[i], pts[i + 1], nullptr, u[i], u[i + 1]);
        if (!s) return 0;
        if (!sides.empty()) {
            sides.back()->next = s;
            s->previous = sides.back();
        }
        sides.push_back(s);
    }
    // Goes over the starting sides only, not those that refinement links in between. Emission then
    // follows next from the first side, which must therefore remain the head of the chain.
    for (TessSide *s : sides)
        if (!tess_refine_curve(s, circle, 4, &mesh.list)) return 0;
    return emit_polyline(sides.front(), 1, out);
}

// The pen of a cap piece from the facing of the patch across it (marked in
// pass 1) and the way the rim there is seen.
void give_rim_pen(TessEdge *piece, bool cap_forward, bool seen_from_inside) {
    const bool across_away = piece->flags & (cap_forward ? kTessBackwardAway : kTessForwardAway);
    if (seen_from_inside != across_away) return;
    const HlCollectState &c = hl_collect();
    piece->pen = tess_pen(c.colour, c.dash, c.thickness, c.fragment);
    piece->item = c.current_item;
}

// Calls f for the edge pieces under the sides of a patch. The pieces come in the direction of the
// edge, not of the loop, so f is also told whether the side runs with the edge.
template <typename F>
void for_each_piece(TessPatch *patch, F f) {
    TessSide *s = patch->head;
    do {
        if (s->edge) {
            const bool with = tess_side_runs_with(s);
            // Pieces follow the edge, so for a side running against it the last piece ends at the
            // side's start. The chain may go on beyond that point, and the walk must stop there.
            TessPoint *far_end = with ? s->end : s->start;
            for (TessEdge *p = s->edge; p; p = p->next_piece) {
                f(s, p, with);
                if (p->end == far_end) break;
            }
        }
        s = s->next;
    } while (s && s != patch->head);
}

// The part of d that points along the line of sight at a position: y in a parallel view, the ray
// from the origin in perspective. For at = (3, 4, 0) and d = (1, 0, 0) it is 0 in parallel and 3/5
// in perspective. At the origin itself there is no ray, so y is used.
double view_component(const double d[3], const double at[3]) {
    if (!hl_collect().perspective) return d[1];
    const double l = std::sqrt(at[0] * at[0] + at[1] * at[1] + at[2] * at[2]);
    return l > 0 ? (d[0] * at[0] + d[1] * at[1] + d[2] * at[2]) / l : d[1];
}

// Chooses the pens of a bend's rim when none was given. It needs the marks of pass 1 and must run
// before pass 2 draws the rim.
void bend_rim_pens(TessPatch *cap_patch, const double centre[3]) {
    for_each_piece(cap_patch, [&](TessSide *, TessEdge *p, bool with) {
        const TessPatch *across = with ? p->backward : p->forward;
        if (!across || !(across->flags & kTessLive)) return;
        double a[3], b[3], m[3], d[3];
        position_of(p->start, a);
        position_of(p->end, b);
        for (int k = 0; k < 3; ++k) {
            m[k] = (a[k] + b[k]) / 2;
            // The direction from the centre of the opening to the middle of the piece. A negative
            // view component means this part of the rim is on the viewer's side of the centre.
            d[k] = m[k] - centre[k];
        }
        const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        // A piece centred on the opening's centre keeps a zero direction, which counts as not
        // negative.
        if (l > 0)
            for (double &x : d) x /= l;
        give_rim_pen(p, with, view_component(d, m) < 0);
    });
}

// Does for a dished end what bend_rim_pens does for a bend, but tests a plane instead of a radius.
// The plane passes through the rim piece and a point of the dome mirrored in the rim plane.
void dished_rim_pens(TessPatch *disc) {
    const TessSurface &surface = tess_surface();
    for_each_piece(disc, [&](TessSide *, TessEdge *p, bool with) {
        const TessPatch *dome = with ? p->backward : p->forward;
        if (!dome || !(dome->flags & kTessLive) || !dome->head) return;
        const TessSide *rim = nullptr, *s = dome->head;
        do {
            // The rim side is recognised by its outline edge, since the other edges of a dome
            // patch are smooth. A patch without one is skipped.
            if (s->edge && (s->edge->flags & kTessOutline)) rim = s;
            s = s->next;
        } while (s != dome->head && !rim);
        if (!rim) return;
        const TessSide *n = rim->next;
        double q0[3], q1[3], q2[3];
        // v is 0 on the rim and pi/2 at the pole, so negating v gives the matching point beyond
        // the rim. u comes from the side's start because its end may be the pole, whose u is -1.
        tess_surface_point(surface, n->start->u == -1.0 ? 0 : n->start->u, -n->end->v, q2);
        // The piece's points in the direction of the disc's loop.
        position_of(with ? p->start : p->end, q0);
        position_of(with ? p->end : p->start, q1);
        double normal[3] = {0, 0, 0};
        hl_newell_add(normal, q0, q1);
        hl_newell_add(normal, q1, q2);
        hl_newell_add(normal, q2, q0);
        const double l = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
        // The three points lie on a line or coincide, so there is no facing to compare and the
        // piece simply gets the current pen.
        if (l == 0) {
            const HlCollectState &c = hl_collect();
            p->pen = tess_pen(c.colour, c.dash, c.thickness, c.fragment);
            p->item = c.current_item;
            return;
        }
        for (double &x : normal) x /= l;
        give_rim_pen(p, with, view_component(normal, q1) < 0);
    });
}

// The near-plane section of the open start of a tee branch.
int cap_near_section(TessPatch *cap_patch) {
    const HlCollectState &cs = hl_collect();
    std::vector<TessSide *> sides;
    TessSide *s = cap_patch->head;
    do {
        sides.push_back(s);
        s = s->next;
    } while (s != cap_patch->head);
    const int n = int(sides.size());
    // Takes the five bits that place the point against the near limit.
    auto code = [](const TessPoint *p) { return (p->codes >> 5) & 31u; };
    HlPoint *entry = nullptr, *exit = nullptr;
    int entry_side = -1, exit_side = -1;
    std::vector<HlPoint *> made;
    auto crossing = [&](const TessSide *side) -> HlPoint * {
        const HlPoint *a = side->start->point, *b = side->end->point;
        HlPoint *p = hl_point_new();
        if (!p) return nullptr;
        // Linear interpolation to the near plane: from y = 2 to y = 6 with near = 3, t is 0.25. A
        // side of constant y takes its start point, avoiding a division by zero.
        const double t = b->y == a->y ? 0 : (cs.near - a->y) / (b->y - a->y);
        p->x = a->x + t * (b->x - a->x);
        // Set directly instead of interpolated, so that rounding cannot move the point off the
        // plane.
        p->y = cs.near;
        p->z = a->z + t * (b->z - a->z);
        made.push_back(p);
        return p;
    };
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) {
        // Regions of the previous corner, this one and the next. A corner exactly on the plane
        // counts as in front; it is handled when it is the middle one, so a crossing there is not
        // also found on the sides next to it.
        const uint32_t P = code(sides[size_t((i + n - 1) % n)]->start), J = code(sides[size_t(i)]->start),
                       L = code(sides[size_t(i)]->end);
        const bool p_front = P == kRegionBelow || P == kRegionAtLower, l_front = L == kRegionBelow || L == kRegionAtLower;
        if (J == kRegionBelow && !l_front) {
            if (!(entry = crossing(sides[size_t(i)]))) ok = false;
            entry_side = -1;
        } else if ((J == kRegionAbove || J == kRegionAtUpper || J == kRegionInside) && L == kRegionBelow) {
            if (!(exit = crossing(sides[size_t(i)]))) ok = false;
            exit_side = -1;
        } else if (J == kRegionAtLower) {
            // The loop touches the plane here and goes on in front of it, so the corner itself is
            // the exit and no new point is needed. The side is noted for the pen choice below.
            if (!p_front && l_front) {
                exit = sides[size_t(i)]->start->point;
                exit_side = i;
            } else if (p_front && !l_front) {
                entry = sides[size_t(i)]->start->point;
                entry_side = i;
            }
        }
    }
    if (ok && entry && exit) {
        HlCollectState &c = hl_collect();
        int colour = c.colour, dash = c.dash, thickness = c.thickness, fragment = c.fragment;
        // Exit at one corner and entry at the next means the side between them lies in the near
        // plane, so the section takes that edge's pen if it has a colour. The modulo covers exit
        // at the last side and entry at side 0.
        if (exit_side >= 0 && entry_side == (exit_side + 1) % n) {
            const TessEdge *piece = sides[size_t(exit_side)]->edge;
            if (piece && (piece->pen & 255u)) {
                // Unpacks the edge's pen: 0x031205 gives colour 5, dash 2, thickness 1 and
                // fragment 3.
                colour = int(piece->pen & 255u);
                dash = int((piece->pen >> 8) & 15u);
                thickness = int((piece->pen >> 12) & 15u);
                fragment = int((piece->pen >> 16) & 255u);
                c.current_item = piece->item;
            }
        }
        ok = hl_add_section_segment(entry, exit, colour, dash, thickness, fragment) != 0;
    }
    // Runs on failure too. Only crossing points are in this list; corners used as entry or exit
    // belong to the mesh and are released with it.
    for (HlPoint *p : made) hl_point_release_unused(p);
    return ok ? 1 : 0;
}

}  // namespace

// The pen must be set first, because the polyline takes its colours from the collection state. A
// sweep over one turn is cut to 2*pi so that the curve does not overlap itself.
int tess_arc(const double centre[3], const double normal[3], const double start[3], double radius, double sweep,
             int pen_word, HlItemOut *out) {
    hl_set_current_pen(pen_word);
    double angles[2];
    int full = 0;
    const int n = tess_circle_setup(centre, normal, start, radius, std::fmin(sweep, kTwoPi), &tess_circle(), angles,
                                    &full);
    Mesh mesh(5);
    return circle_polyline(mesh, n, full, angles, out);
}

// Builds four side patches and the caps on shared edges, refines the sides, then emits. Failures
// return at once and leave the clean-up to the Mesh.
int tess_cone(const double start[3], const double end[3], const double axis[3], double r1, double r2, int item_type,
              int pen_word, int start_pen, int end_pen, int shade, int cull, HlItemOut *out) {
    hl_set_current_pen(pen_word);
    const Pen sp = unpack(start_pen), ep = unpack(end_pen);
    double angles[2];
    const int r = tess_cone_setup(start, end, axis, r1, r2, &tess_surface(), item_type == 4, angles);
    // In this case just the circle of radius r1 at the start is drawn, and only if a rim pen was
    // given. The rim pens decide whether it appears; it is drawn with the current pen.
    if (r == -1) {
        if (!start_pen && !end_pen) return 1;
        double a[2];
        int full = 0;
        tess_circle_setup(start, axis, nullptr, r1, kTwoPi, &tess_circle(), a, &full);
        Mesh mesh(5);
        return circle_polyline(mesh, 4, 1, a, out);
    }
    Mesh mesh(15);
    double t[4];
    tess_initial_parameters(angles, t);
    const double u[5] = {t[0], t[1], t[2], t[3], t[0] + kTwoPi};
    // With r2 exactly 0 the end ring shrinks to one shared point: the sides become triangles, and
    // the end ring, its edges and its cap stay null.
    const bool apex = r2 == 0;
    TessPoint *sr[4], *er[4] = {nullptr, nullptr, nullptr, nullptr}, *top = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (!(sr[i] = mesh.on_surface(t[i], 0))) return 0;
        if (!apex && !(er[i] = mesh.on_surface(t[i], 1.0))) return 0;
    }
    if (apex && !(top = mesh.on_surface(-1.0, 1.0))) return 0;
    TessEdge *se[4], *ee[4] = {nullptr, nullptr, nullptr, nullptr}, *ge[4];
    for (int i = 0; i < 4; ++i) {
        if (!(se[i] = outline(sr[i], sr[(i + 1) % 4], sp, true))) return 0;
        if (!apex && !(ee[i] = outline(er[i], er[(i + 1) % 4], ep, false))) return 0;
        if (!(ge[i] = smooth(sr[i], apex ? top : er[i]))) return 0;
    }
    TessPatch *sides[4];
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (apex) {
            // Along the two sides that meet at the tip u is constant, so both give their own u
            // there and the tip's stored -1 is not used.
            TessSide *s[3] = {side(sr[i], sr[j], se[i], u[i], u[i + 1]), side(sr[j], top, ge[j], u[i + 1], u[i + 1]),
                              side(top, sr[i], ge[i], u[i], u[i])};
            if (!(sides[i] = patch_of(s, 3))) return 0;
        } else {
            TessSide *s[4] = {side(sr[i], sr[j], se[i], u[i], u[i + 1]), side(sr[j], er[j], ge[j], u[i + 1], u[i + 1]),
                              side(er[j], er[i], ee[i], u[i + 1], u[i]), side(er[i], sr[i], ge[i], u[i], u[i])};
            if (!(sides[i] = patch_of(s, 4))) return 0;
        }
    }
    // The caps are made before refinement, while the rim edges are still whole, and they share
    // those edges with the side patches.
    TessPatch *start_cap = cap(sr, se, u, true);
    TessPatch *end_cap = apex ? nullptr : cap(er, ee, u, false);
    if (!start_cap || (!apex && !end_cap)) return 0;
    for (TessPatch *p : sides)
        if (!tess_refine_patch(p, tess_surface(), 4, &mesh.list)) return 0;
    // The caps are flat and take no part in pass 1. Their facing is set here, before the sides are
    // drawn, since pass 2 looks across the rim edges.
    tess_patch_facing(start_cap);
    if (end_cap) tess_patch_facing(end_cap);
    // Pass 1 must finish for the four sides before pass 2 starts, because a side also reads its
    // neighbours' marks.
    for (int pass = 1; pass <= 2; ++pass)
        for (TessPatch *p : sides)
            if (!tess_emit_patches(p, 0, pass, item_type, shade, cull, out)) return 0;
    // For this item type the start is left open: no face is made, only its near-plane section.
    if (item_type == 9) {
        if (!cap_near_section(start_cap)) return 0;
    } else if (!tess_emit_patches(start_cap, 1, 2, item_type, shade, cull, out)) {
        return 0;
    }
    if (end_cap && !tess_emit_patches(end_cap, 2, 2, item_type, shade, cull, out)) return 0;
    return 1;
}

int tess_bend(const double centre[3], const double normal[3], const double start[3], const double end[3],
              double bend_radius, double tube_radius, int item_type, int pen_word, int end_pen, int shade, int cull,
              HlItemOut *out) {
    hl_set_current_pen(pen_word);
    const Pen ep = unpack(end_pen);
    // Fills the shared surface descriptor that on_surface and the refinement read, and returns the
    // angle the bend turns through.
    const double a = tess_torus_setup(centre, normal, start, end, bend_radius, tube_radius, &tess_surface());
    // A bend of more than a quarter turn gets a ring in the middle: for pi the rings stand at 0,
    // pi/2 and pi. The small tolerance keeps a quarter turn with rounding error at two rings.
    const int k = a > kPi / 2 + 1e-4 ? 3 : 2;
    Mesh mesh(15);
    const double u[5] = {0, kPi / 2, kPi, 3 * kPi / 2, kTwoPi};
    std::vector<std::vector<TessPoint *>> ring(size_t(k), std::vector<TessPoint *>(4));
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < 4; ++i)
            if (!(ring[size_t(j)][size_t(i)] = mesh.on_surface(u[i], j * a / (k - 1)))) return 0;
    // re holds the edges around each ring, le those along the tube. There is one row fewer of the
    // latter, as they join ring j to ring j + 1.
    std::vector<std::vector<TessEdge *>> re(size_t(k), std::vector<TessEdge *>(4)), le(size_t(k - 1), std::vector<TessEdge *>(4));
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < 4; ++i) {
            TessPoint *p = ring[size_t(j)][size_t(i)], *q = ring[size_t(j)][size_t((i + 1) % 4)];
            // Only the first and last rings are rims. A middle ring lies within the curved surface
            // and must not be drawn as an outline.
            TessEdge *e = (j == 0 || j == k - 1) ? outline(p, q, ep, j == 0) : smooth(p, q);
            if (!e) return 0;
            re[size_t(j)][size_t(i)] = e;
            if (j + 1 < k && !(le[size_t(j)][size_t(i)] = smooth(p, ring[size_t(j + 1)][size_t(i)]))) return 0;
        }
    std::vector<TessPatch *> tube;
    for (int j = 0; j + 1 < k; ++j)
        for (int i = 0; i < 4; ++i) {
            const size_t J = size_t(j), I = size_t(i), N = size_t((i + 1) % 4);
            TessSide *s[4] = {side(ring[J][I], ring[J][N], re[J][I], u[i], u[i + 1]),
                              side(ring[J][N], ring[J + 1][N], le[J][N], u[i + 1], u[i + 1]),
                              side(ring[J + 1][N], ring[J + 1][I], re[J + 1][I], u[i + 1], u[i]),
                              side(ring[J + 1][I], ring[J][I], le[J][I], u[i], u[i])};
            TessPatch *p = patch_of(s, 4);
            if (!p) return 0;
            tube.push_back(p);
        }
    TessPatch *start_cap = cap(ring[0].data(), re[0].data(), u, true);
    TessPatch *end_cap = cap(ring[size_t(k - 1)].data(), re[size_t(k - 1)].data(), u, false);
    if (!start_cap || !end_cap) return 0;
    for (TessPatch *p : tube)
        if (!tess_refine_patch(p, tess_surface(), 4, &mesh.list)) return 0;
    tess_patch_facing(start_cap);
    tess_patch_facing(end_cap);
    // The passes are separate loops here so that the rim pens can be chosen between them, from the
    // marks of pass 1 and in time for pass 2.
    for (TessPatch *p : tube)
        if (!tess_emit_patches(p, 0, 1, item_type, shade, cull, out)) return 0;
    if (!end_pen) {
        bend_rim_pens(start_cap, start);
        bend_rim_pens(end_cap, end);
    }
    for (TessPatch *p : tube)
        if (!tess_emit_patches(p, 0, 2, item_type, shade, cull, out)) return 0;
    return tess_emit_patches(start_cap, 1, 2, item_type, shade, cull, out) &&
           tess_emit_patches(end_cap, 2, 2, item_type, shade, cull, out);
}

// Four triangular patches from the rim to the pole, closed by one flat disc. The order of steps is
// that of a bend.
int tess_dished_end(const double centre[3], const double axis[3], double radius, double height, int item_type,
                    int pen_word, int rim_pen, int shade, int cull, HlItemOut *out) {
    hl_set_current_pen(pen_word);
    const Pen rp = unpack(rim_pen);
    tess_ellipsoid_setup(centre, axis, radius, height, &tess_surface());
    Mesh mesh(15);
    const double u[5] = {0, kPi / 2, kPi, 3 * kPi / 2, kTwoPi};
    TessPoint *rim[4], *pole;
    for (int i = 0; i < 4; ++i)
        if (!(rim[i] = mesh.on_surface(u[i], 0))) return 0;
    // The pole is one point shared by the four quarters, made with u = -1 because the meridians
    // meet there.
    if (!(pole = mesh.on_surface(-1.0, kPi / 2))) return 0;
    TessEdge *re[4], *me[4];
    for (int i = 0; i < 4; ++i)
        if (!(re[i] = outline(rim[i], rim[(i + 1) % 4], rp, true)) || !(me[i] = smooth(rim[i], pole))) return 0;
    TessPatch *quarters[4];
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        TessSide *s[3] = {side(rim[i], rim[j], re[i], u[i], u[i + 1]), side(rim[j], pole, me[j], u[i + 1], u[i + 1]),
                          side(pole, rim[i], me[i], u[i], u[i])};
        if (!(quarters[i] = patch_of(s, 3))) return 0;
    }
    // The quarters use the rim edges forwards, so the disc takes the start form, which runs
    // against them.
    TessPatch *disc = cap(rim, re, u, true);
    if (!disc) return 0;
    for (TessPatch *p : quarters)
        if (!tess_refine_patch(p, tess_surface(), 4, &mesh.list)) return 0;
    tess_patch_facing(disc);
    for (TessPatch *p : quarters)
        if (!tess_emit_patches(p, 0, 1, item_type, shade, cull, out)) return 0;
    // With no rim pen given, the pens depend on the view. This needs the quarters' marks and the
    // pens must be in place before pass 2.
    if (!rim_pen) dished_rim_pens(disc);
    for (TessPatch *p : quarters)
        if (!tess_emit_patches(p, 0, 2, item_type, shade, cull, out)) return 0;
    return tess_emit_patches(disc, 1, 2, item_type, shade, cull, out);
}
