// Emission of tessellated faces; see tess_emit.h.
#include "hiddenline/tess/tess_emit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_collect_faces.h"
#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/collect/hl_sections.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/tess/tess_refine.h"

namespace {

// A side of a polygon to emit: its points from corner to corner and the
// pieces between them (null for a cut made during emission).
struct Run {
    // pts has one entry more than pieces: pieces[k] lies between pts[k] and pts[k + 1]. The
    // splitting code indexes both lists by this rule.
    std::vector<TessPoint *> pts;
    std::vector<TessEdge *> pieces;
    // The number of points strictly inside the side; 0 means a single piece that needs no split.
    int extra() const { return int(pieces.size()) - 1; }
};

// What a polygon made along one of its sides: the face (null when none) and
// the ring vertex whose edge runs along the side.
struct Made {
    HlObject *face = nullptr;
    HlVertex *vertex = nullptr;
};

struct Context {
    // The leaf being emitted. emit_tree sets it for each leaf, and forward_of compares with it.
    TessPatch *patch;
    int pass, item_type, cull;
    std::vector<HlObject *> faces;
};

Run cut(TessPoint *a, TessPoint *b) { return Run{{a, b}, {nullptr}}; }

// from and to are point indices, both included: part(r, 0, 2) takes points 0, 1, 2 and pieces 0,
// 1. from must be below to, because emit_polygon reads the first piece of each run.
Run part(const Run &r, int from, int to) {
    Run out;
    out.pts.assign(r.pts.begin() + from, r.pts.begin() + to + 1);
    out.pieces.assign(r.pieces.begin() + from, r.pieces.begin() + to);
    return out;
}

// The index of the side's midpoint: the point of the generation one above
// the larger of its corners' (the middle point when none has it).
int midpoint(const Run &r) {
    // Corners of generations 0 and 2, for example, are split at a point of generation 3.
    const uint32_t g = std::max(r.pts.front()->generation, r.pts.back()->generation) + 1;
    for (size_t k = 1; k + 1 < r.pts.size(); ++k)
        if (r.pts[k]->generation == g) return int(k);
    // With at least one inner point the result is never a corner (3 points give 1, 4 give 2). Both
    // halves then have a piece, and the recursive splitting comes to an end.
    return int(r.pts.size() / 2);
}

// The side of a leaf as a run: its pieces from its start corner on.
Run run_of(const TessSide *s) {
    Run r;
    r.pts.push_back(s->start);
    if (!s->edge) {
        r.pts.push_back(s->end);
        r.pieces.push_back(nullptr);
        return r;
    }
    const bool with = tess_side_runs_with(s);
    std::vector<TessEdge *> chain;
    // The pieces are chained in the edge's own direction, so for a side running against it the
    // walk ends at the side's start. Turning the chain round then restores the side's order:
    // pieces C-B, B-A of a side from A to C become B-A, C-B, whose start points complete A, B, C.
    TessPoint *far_end = with ? s->end : s->start;
    for (TessEdge *p = s->edge; p; p = p->next_piece) {
        chain.push_back(p);
        if (p->end == far_end) break;
    }
    if (!with) std::reverse(chain.begin(), chain.end());
    for (TessEdge *p : chain) {
        r.pieces.push_back(p);
        r.pts.push_back(with ? p->end : p->start);
    }
    return r;
}

// A piece keeps one set of facing flags for the patch it runs forward in and another for the patch
// on its other side; this picks the set of the current leaf.
bool forward_of(const Context &c, const TessEdge *p) { return p->forward == c.patch; }

void set_current_pen(HlVertex *v) {
    const HlCollectState &c = hl_collect();
    v->colour = uint8_t(c.colour);
    v->dash = uint8_t(c.dash);
    v->thickness = uint8_t(c.thickness);
    v->fragment = uint8_t(c.fragment);
    v->item = c.current_item;
}

HlPoint *crossing(const HlPoint *a, const HlPoint *b, double depth) {
    HlPoint *p = hl_point_new();
    if (!p) return nullptr;
    // Equal depths would divide by zero, so the first point is taken then. Otherwise depths 2 and
    // 6 cut at 3 give t = 0.25.
    const double t = (b->y == a->y) ? 0 : (depth - a->y) / (b->y - a->y);
    p->x = a->x + t * (b->x - a->x);
    // The depth is stored as given, not interpolated, so rounding cannot move the point off the
    // plane.
    p->y = depth;
    p->z = a->z + t * (b->z - a->z);
    return p;
}

// Pass 1 marks the polygon's facing on its pieces and makes nothing; pass 2 reads the marks back,
// clips in depth and builds the face. Both passes must therefore cut the patches into the same
// polygons. A result of 1 with a null face means there was nothing to make; 0 means a failure.
int emit_face(Context &c, const std::vector<TessPoint *> &pts, const std::vector<TessEdge *> &pieces,
              std::vector<HlVertex *> *verts, HlObject **face_out) {
    const int n = int(pts.size());
    *face_out = nullptr;
    if (verts) verts->assign(size_t(n), nullptr);
    int away = 0, edge_on = 0;
    if (c.pass == 1) {
        tess_polygon_facing(pts.data(), n, &away, &edge_on);
        if (away || edge_on)
            for (TessEdge *p : pieces) {
                if (!p) continue;
                if (forward_of(c, p)) p->flags |= (away ? kTessForwardAway : 0) | (edge_on ? kTessForwardEdgeOn : 0);
                else p->flags |= (away ? kTessBackwardAway : 0) | (edge_on ? kTessBackwardEdgeOn : 0);
            }
        return 1;
    }
    // Pass 1 gave all pieces of the polygon the same marks, so the first one found is enough. A
    // polygon bounded by cuts alone carries no marks and is measured again.
    const TessEdge *marked = nullptr;
    for (const TessEdge *p : pieces)
        if (p) {
            marked = p;
            break;
        }
    if (marked) {
        const bool fwd = forward_of(c, marked);
        away = (marked->flags & (fwd ? kTessForwardAway : kTessBackwardAway)) != 0;
        edge_on = (marked->flags & (fwd ? kTessForwardEdgeOn : kTessBackwardEdgeOn)) != 0;
    } else {
        tess_polygon_facing(pts.data(), n, &away, &edge_on);
    }
    // The clip puts out at most two points per corner, the corner and a crossing or two crossings,
    // so 2n entries are enough.
    std::vector<HlPoint *> clipped(size_t(2 * n + 4)), made(size_t(2 * n + 4));
    std::vector<int> index(size_t(2 * n + 4));
    int m = 0, made_count = 0;
    // The clip comes before the tests for edge-on and culled polygons, so these still add their
    // segment on the near plane.
    const int clip_ok =
        tess_clip_polygon_depth(pieces.data(), pts.data(), n, clipped.data(), index.data(), &m, made.data(), &made_count);
    auto release_made = [&] {
        for (int k = 0; k < made_count; ++k) hl_point_release_unused(made[size_t(k)]);
    };
    if (!clip_ok) {
        release_made();
        return 0;
    }
    // Fewer than three points left means the polygon lies outside the depth range or merely
    // touches it. This is a normal result, not a failure.
    if (m < 3 || edge_on || (away && c.cull)) {
        release_made();
        return 1;
    }
    const HlCollectState &cs = hl_collect();
    HlObject *o = hl_object_new();
    HlFace *f = o ? hl_face_new() : nullptr;
    HlBoxNode *node = f ? hl_box_new() : nullptr;
    // Each allocation is tried only if the one before it succeeded, so this one test covers all
    // three. The face is not yet attached to the object and has to be released by itself.
    if (!node) {
        if (o) hl_object_release(o);
        if (f) hl_face_release(f);
        release_made();
        return 0;
    }
    // The item type starts at bit 2, the colour at bit 7 and the thickness at bit 15: item type 3,
    // colour 5 and thickness 1 add 12 + 640 + 32768 to the object kind.
    o->type_word = kHlObjectFace | (uint32_t(c.item_type & 31) << 2) | (uint32_t(cs.colour & 255) << 7) |
                   (uint32_t(cs.thickness & 255) << 15);
    o->dash = uint8_t(cs.dash);
    o->fragment = uint8_t(cs.fragment);
    o->item = cs.current_item;
    o->body = f;
    HlLoop *loop = &node->loop;
    f->contours = loop;
    if (away) f->flags |= kHlFaceBackFacing;
    // The ring of a face turned away is linked in reverse below, and the normal is negated to
    // agree with it.
    const double sign = away ? -1 : 1;
    double normal[3] = {0, 0, 0}, sum[3] = {0, 0, 0};
    for (int j = 0; j < m; ++j) {
        HlPoint *p = clipped[size_t(j)], *q = clipped[size_t((j + 1) % m)];
        HlVertex *v = hl_vertex_new();
        if (!v) {
            release_made();
            hl_object_release(o);
            return 0;
        }
        v->flags = kHlVertexBase;
        v->point = p;
        // The count has to go up before release_made runs, which is meant for crossing points that
        // nothing uses.
        ++p->use_count;
        sum[0] += p->x;
        sum[1] += p->y;
        sum[2] += p->z;
        double a[3] = {p->x, p->y, p->z}, b[3] = {q->x, q->y, q->z}, t[3] = {0, 0, 0};
        hl_newell_add(t, a, b);
        for (int k = 0; k < 3; ++k) normal[k] += sign * t[k];
        loop->box[0] = std::min(loop->box[0], p->x);
        loop->box[1] = std::min(loop->box[1], p->z);
        loop->box[2] = std::max(loop->box[2], p->x);
        loop->box[3] = std::max(loop->box[3], p->z);
        o->ymin = std::min(o->ymin, p->y);
        o->ymax = std::max(o->ymax, p->y);
        // index[j] names the side that leaves point j in input order. In a reversed ring the
        // vertex leads back to point j - 1 instead, so its edge is the side of that point: with 4
        // points, vertex 0 takes index[3].
        const int pi = away ? index[size_t((j + m - 1) % m)] : index[size_t(j)];
        const TessEdge *piece = pi >= 0 ? pieces[size_t(pi)] : nullptr;
        if (piece) {
            // The pen word holds the colour in bits 0 to 7, dash in 8 to 11, thickness in 12 to 15
            // and fragment in 16 to 23: 0x21305 is colour 5, dash 3, thickness 1, fragment 2.
            v->colour = uint8_t(piece->pen & 255u);
            v->dash = uint8_t((piece->pen >> 8) & 15u);
            v->thickness = uint8_t((piece->pen >> 12) & 15u);
            v->fragment = uint8_t((piece->pen >> 16) & 255u);
            v->item = piece->item;
            const bool fwd = forward_of(c, piece);
            // These are the marks of the patch across the piece, so pass 1 must have covered that
            // patch as well before pass 2 comes here.
            const bool across_away = piece->flags & (fwd ? kTessBackwardAway : kTessForwardAway);
            const bool across_edge_on = piece->flags & (fwd ? kTessBackwardEdgeOn : kTessForwardEdgeOn);
            if (piece->flags & kTessOutline) {
                if (piece->flags & kTessAtStart) {
                    v->flags |= kHlVertexStartOutline;
                    f->flags |= kHlFaceStartOutline;
                } else {
                    v->flags |= kHlVertexEndOutline;
                    f->flags |= kHlFaceEndOutline;
                }
                // On a face turned away the pen survives, flagged hidden, if the face across is
                // turned away too. If that one faces the viewer, its own vertex carries the pen,
                // and clearing it here keeps the edge from being drawn twice.
                if (away && v->colour) {
                    if (across_away && !across_edge_on) {
                        v->flags |= kHlVertexHidden;
                    } else {
                        v->colour = v->dash = v->thickness = v->fragment = 0;
                    }
                    v->item = 0;
                }
            } else if ((piece->flags & kTessSmooth) && !away && (across_away || across_edge_on)) {
                set_current_pen(v);
            }
            if (verts) (*verts)[size_t(pi)] = v;
        }
        // Tested after the cases above, since they can clear or set the colour.
        if (v->colour) f->flags |= kHlFaceHasDrawnEdge;
        if (!loop->ring) {
            v->next = v->previous = v;
            loop->ring = v;
        } else if (!away) {
            // Linking before the head keeps the input order.
            HlVertex *head = loop->ring, *last = head->previous;
            v->previous = last;
            v->next = head;
            last->next = v;
            head->previous = v;
        } else {
            // Linking right after the head reverses the order: points 0, 1, 2, 3 end up as the
            // ring 0, 3, 2, 1.
            HlVertex *head = loop->ring, *after = head->next;
            v->previous = head;
            v->next = after;
            after->previous = v;
            head->next = v;
        }
    }
    const double len = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    // A polygon without area keeps a zero normal instead of being divided by zero.
    if (len > 0)
        for (double &x : normal) x /= len;
    for (int k = 0; k < 3; ++k) f->plane[k] = normal[k];
    // The offset is the mean of normal times point over all corners, so a polygon that is not
    // quite flat gets a plane through the average of its corners.
    f->plane[3] = (normal[0] * sum[0] + normal[1] * sum[1] + normal[2] * sum[2]) / m;
    release_made();
    *face_out = o;
    c.faces.push_back(o);
    return 1;
}

// The silhouette on a cut shared by two polygons: drawn in the one that
// faces the viewer when the other faces away or was not made.
void cut_silhouette(const Context &c, const Made &a, const Made &b) {
    if (c.pass != 2) return;
    auto away = [](const Made &m) {
        return !m.face || (static_cast<const HlFace *>(m.face->body)->flags & kHlFaceBackFacing);
    };
    const bool aa = away(a), ba = away(b);
    if (aa == ba) return;
    const Made &front = aa ? b : a;
    if (!front.vertex) return;  // the cut lies in front of the near plane
    set_current_pen(front.vertex);
    static_cast<HlFace *>(front.face->body)->flags |= kHlFaceHasDrawnEdge;
}

// Takes just the first point and first piece of each side, so every side must be down to one
// piece. The end of a side is not stored, as it is the start of the next.
int emit_polygon(Context &c, const Run *const *sides, int n, Made *out) {
    std::vector<TessPoint *> pts;
    std::vector<TessEdge *> pieces;
    for (int i = 0; i < n; ++i) {
        pts.push_back(sides[i]->pts[0]);
        pieces.push_back(sides[i]->pieces[0]);
    }
    std::vector<HlVertex *> verts;
    HlObject *face;
    if (!emit_face(c, pts, pieces, &verts, &face)) return 0;
    for (int i = 0; i < n; ++i) out[i] = Made{face, face ? verts[size_t(i)] : nullptr};
    return 1;
}

int emit_triangle(Context &c, const Run s[3], Made out[3]);

// The sides follow each other round the ring, each starting where the one before ends. The quad is
// divided until no side has an inner point, so each point a finer neighbour put on a side becomes
// a polygon corner.
int emit_quad(Context &c, const Run s[4], Made out[4]) {
    const int c0 = s[0].extra(), c1 = s[1].extra(), c2 = s[2].extra(), c3 = s[3].extra();
    if (!c0 && !c1 && !c2 && !c3) {
        const Run *sides[4] = {&s[0], &s[1], &s[2], &s[3]};
        return emit_polygon(c, sides, 4, out);
    }
    // Two opposite sides with inner points: a cut between their midpoints leaves two quads. The
    // cut runs in opposite directions in the two, so both keep the ring direction.
    if (c0 > 0 && c2 > 0) {
        const int k0 = midpoint(s[0]), k2 = midpoint(s[2]);
        TessPoint *m0 = s[0].pts[size_t(k0)], *m2 = s[2].pts[size_t(k2)];
        const Run a[4] = {part(s[0], 0, k0), cut(m0, m2), part(s[2], k2, int(s[2].pieces.size())), s[3]};
        const Run b[4] = {part(s[0], k0, int(s[0].pieces.size())), s[1], part(s[2], 0, k2), cut(m2, m0)};
        Made ma[4], mb[4];
        if (!emit_quad(c, a, ma) || !emit_quad(c, b, mb)) return 0;
        // A halved side is reported through one of its halves. That is enough, because the entries
        // handed to cut_silhouette belong to cuts, which have a single piece.
        out[0] = ma[0];
        out[1] = mb[1];
        out[2] = mb[2];
        out[3] = ma[3];
        cut_silhouette(c, ma[1], mb[3]);
        return 1;
    }
    if (c1 > 0 && c3 > 0) {
        const int k1 = midpoint(s[1]), k3 = midpoint(s[3]);
        TessPoint *m1 = s[1].pts[size_t(k1)], *m3 = s[3].pts[size_t(k3)];
        const Run a[4] = {s[0], part(s[1], 0, k1), cut(m1, m3), part(s[3], k3, int(s[3].pieces.size()))};
        const Run b[4] = {cut(m3, m1), part(s[1], k1, int(s[1].pieces.size())), s[2], part(s[3], 0, k3)};
        Made ma[4], mb[4];
        if (!emit_quad(c, a, ma) || !emit_quad(c, b, mb)) return 0;
        out[0] = ma[0];
        out[1] = ma[1];
        out[2] = mb[2];
        out[3] = mb[3];
        cut_silhouette(c, ma[2], mb[0]);
        return 1;
    }
    // No opposite pair is left here, so either one side has inner points or two adjacent ones do.
    // The chosen side is halved and its midpoint joined to the two far corners, which makes three
    // triangles; a second divided side passes whole into one of them.
    int h = 0;
    for (int cand : {0, 2, 3, 1})
        if (s[cand].extra() > 0) {
            h = cand;
            break;
        }
    const Run &sh = s[h], &s1 = s[(h + 1) % 4], &s2 = s[(h + 2) % 4], &s3 = s[(h + 3) % 4];
    const int k = midpoint(sh);
    TessPoint *m = sh.pts[size_t(k)];
    const Run t1[3] = {part(sh, 0, k), cut(m, s3.pts[0]), s3};
    const Run t2[3] = {part(sh, k, int(sh.pieces.size())), s1, cut(s2.pts[0], m)};
    const Run t3[3] = {s2, cut(s3.pts[0], m), cut(m, s2.pts[0])};
    Made m1[3], m2[3], m3[3];
    if (!emit_triangle(c, t1, m1) || !emit_triangle(c, t2, m2) || !emit_triangle(c, t3, m3)) return 0;
    out[h] = m1[0];
    out[(h + 1) % 4] = m2[1];
    out[(h + 2) % 4] = m3[0];
    out[(h + 3) % 4] = m1[2];
    cut_silhouette(c, m1[1], m3[1]);
    cut_silhouette(c, m2[2], m3[2]);
    return 1;
}

// One triangle per piece of side `fan` with the opposite corner.
int emit_fan(Context &c, const Run s[3], int fan, Made out[3]) {
    // The two other sides must be single pieces, since emit_polygon would drop their inner points.
    // emit_triangle calls this when just one side is divided.
    const Run &side = s[fan], &before = s[(fan + 2) % 3], &after = s[(fan + 1) % 3];
    TessPoint *apex = before.pts[0];
    const int n = int(side.pieces.size());
    Made previous_cut;
    for (int j = 0; j < n; ++j) {
        // The outermost triangles use the real sides of the big one and the inner ones use cuts:
        // three pieces give apex-0-1, apex-1-2 and apex-2-3, with cuts at points 1 and 2.
        const Run first = j == 0 ? before : cut(apex, side.pts[size_t(j)]);
        const Run piece = part(side, j, j + 1);
        const Run last = j == n - 1 ? after : cut(side.pts[size_t(j + 1)], apex);
        const Run *sides[3] = {&first, &piece, &last};
        Made m[3];
        if (!emit_polygon(c, sides, 3, m)) return 0;
        if (j == 0) out[(fan + 2) % 3] = m[0];
        else cut_silhouette(c, previous_cut, m[0]);
        if (j == 0) out[fan] = m[1];
        if (j == n - 1) out[(fan + 1) % 3] = m[2];
        previous_cut = m[2];
    }
    return 1;
}

int emit_triangle(Context &c, const Run s[3], Made out[3]) {
    const int c0 = s[0].extra(), c1 = s[1].extra(), c2 = s[2].extra();
    if (!c0 && !c1 && !c2) {
        const Run *sides[3] = {&s[0], &s[1], &s[2]};
        return emit_polygon(c, sides, 3, out);
    }
    // The corner between sides 1 and 2 is cut off as a triangle, and the rest is a quad that may
    // still have inner points on side 0. With one inner point on each side this gives four
    // triangles: the corner and three from the quad.
    if (c1 > 0 && c2 > 0) {
        const int k1 = midpoint(s[1]), k2 = midpoint(s[2]);
        TessPoint *m1 = s[1].pts[size_t(k1)], *m2 = s[2].pts[size_t(k2)];
        const Run t[3] = {cut(m2, m1), part(s[1], k1, int(s[1].pieces.size())), part(s[2], 0, k2)};
        const Run q[4] = {s[0], part(s[1], 0, k1), cut(m1, m2), part(s[2], k2, int(s[2].pieces.size()))};
        Made mt[3], mq[4];
        if (!emit_triangle(c, t, mt) || !emit_quad(c, q, mq)) return 0;
        out[0] = mq[0];
        out[1] = mq[1];
        out[2] = mt[2];
        cut_silhouette(c, mt[0], mq[2]);
        return 1;
    }
    // At most one of the other sides is divided here. It goes whole into its half and is dealt
    // with by the next call.
    if (c0 > 0) {
        const int k0 = midpoint(s[0]);
        TessPoint *m0 = s[0].pts[size_t(k0)];
        const Run a[3] = {part(s[0], 0, k0), cut(m0, s[2].pts[0]), s[2]};
        const Run b[3] = {part(s[0], k0, int(s[0].pieces.size())), s[1], cut(s[2].pts[0], m0)};
        Made ma[3], mb[3];
        if (!emit_triangle(c, a, ma) || !emit_triangle(c, b, mb)) return 0;
        out[0] = ma[0];
        out[1] = mb[1];
        out[2] = ma[2];
        cut_silhouette(c, ma[1], mb[2]);
        return 1;
    }
    return emit_fan(c, s, c1 > 0 ? 1 : 2, out);
}

int emit_tree(Context &c, TessPatch *patch, int cap) {
    bool has_children = false;
    for (TessPatch *child : patch->children)
        if (child) {
            has_children = true;
            if (!emit_tree(c, child, 0)) return 0;
        }
    // Patches that have children make nothing themselves, as the children cover them. A leaf that
    // is not live is passed over without an error.
    if (has_children || !(patch->flags & kTessLive) || !patch->head) return 1;
    c.patch = patch;
    std::vector<Run> runs;
    const TessSide *s = patch->head;
    do {
        runs.push_back(run_of(s));
        s = s->next;
    } while (s && s != patch->head);
    // A cap stays one polygon, with all piece points of its sides as corners. Children are called
    // with cap 0, so this applies to an undivided top patch.
    if (cap) {
        std::vector<TessPoint *> pts;
        std::vector<TessEdge *> pieces;
        for (const Run &r : runs)
            for (size_t k = 0; k < r.pieces.size(); ++k) {
                pts.push_back(r.pts[k]);
                pieces.push_back(r.pieces[k]);
            }
        HlObject *face;
        return emit_face(c, pts, pieces, nullptr, &face);
    }
    if (runs.size() == 3) {
        Made out[3];
        return emit_triangle(c, runs.data(), out);
    }
    if (runs.size() == 4) {
        Made out[4];
        return emit_quad(c, runs.data(), out);
    }
    return 1;
}

}  // namespace

// For each point put out, index gives the input side that runs on from it, or -1 where the outline
// goes on along a clipping plane. made lists the new crossing points and is valid on failure too,
// so the caller can release them.
int tess_clip_polygon_depth(TessEdge *const *pieces, TessPoint *const *corners, int n, HlPoint **points, int *index,
                            int *count, HlPoint **made, int *made_count) {
    const HlCollectState &cs = hl_collect();
    int m = 0;
    int exit_at = -1, entry_at = -1;
    // Indices wrap at both ends: corner -1 of 4 is corner 3.
    auto code = [&](int i) { return (corners[(i % n + n) % n]->codes >> 5) & 31u; };
    auto emit = [&](HlPoint *p, int idx) {
        points[m] = p;
        index[m] = idx;
        return m++;
    };
    auto cross_at = [&](int i, double depth) -> HlPoint * {
        HlPoint *p = crossing(corners[i]->point, corners[(i + 1) % n]->point, depth);
        if (p) made[(*made_count)++] = p;
        return p;
    };
    *made_count = 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t P = code(i - 1), J = code(i), L = code(i + 1);
        HlPoint *corner = corners[i]->point;
        const auto front_or_on = [](uint32_t k) { return k == kRegionBelow || k == kRegionAtLower; };
        const auto beyond_or_on = [](uint32_t k) { return k == kRegionAbove || k == kRegionAtUpper; };
        bool kept = false;
        switch (J) {
            case kRegionInside:
                emit(corner, i);
                if (L == kRegionBelow) {
                    HlPoint *p = cross_at(i, cs.near);
                    if (!p) return 0;
                    exit_at = emit(p, -1);
                } else if (L == kRegionAbove) {
                    HlPoint *p = cross_at(i, cs.far);
                    if (!p) return 0;
                    emit(p, -1);
                }
                break;
            case kRegionBelow:
                // A side that stays in front of the near plane, or ends on it, gives nothing here;
                // an end on the plane is handled when its own turn comes.
                if (front_or_on(L)) break;
                {
                    HlPoint *p = cross_at(i, cs.near);
                    if (!p) return 0;
                    // The point opens the remaining part of side i, so it keeps that index; a
                    // point where the outline leaves the range gets -1.
                    entry_at = emit(p, i);
                }
                if (L == kRegionAbove) {
                    HlPoint *p = cross_at(i, cs.far);
                    if (!p) return 0;
                    emit(p, -1);
                }
                break;
            case kRegionAbove:
                if (beyond_or_on(L)) break;
                {
                    HlPoint *p = cross_at(i, cs.far);
                    if (!p) return 0;
                    emit(p, i);
                }
                if (L == kRegionBelow) {
                    HlPoint *p = cross_at(i, cs.near);
                    if (!p) return 0;
                    exit_at = emit(p, -1);
                }
                break;
            case kRegionAtLower:
                // With both neighbours in front of or on the plane the corner is a mere touch, or
                // the middle of a straight run on the plane, and is dropped.
                if (front_or_on(P) && front_or_on(L)) break;
                kept = true;
                // The side itself lies on the near plane. Keeping its index lets the segment below
                // take that side's pen.
                if (L == kRegionAtLower) exit_at = emit(corner, i);
                else if (front_or_on(P)) entry_at = emit(corner, i);
                else if (L == kRegionBelow) exit_at = emit(corner, -1);
                else emit(corner, i);
                if (kept && L == kRegionAbove) {
                    HlPoint *p = cross_at(i, cs.far);
                    if (!p) return 0;
                    emit(p, -1);
                }
                break;
            case kRegionAtUpper:
                if (beyond_or_on(P) && beyond_or_on(L)) break;
                kept = true;
                if (L == kRegionAbove) emit(corner, -1);
                else emit(corner, i);
                if (kept && L == kRegionBelow) {
                    HlPoint *p = cross_at(i, cs.near);
                    if (!p) return 0;
                    exit_at = emit(p, -1);
                }
                break;
            default: emit(corner, i); break;
        }
    }
    *count = m;
    // A segment needs both ends: the point where the outline reaches the near plane and the one
    // where it leaves it again.
    if (exit_at >= 0 && entry_at >= 0) {
        HlCollectState &c = hl_collect();
        int colour = c.colour, dash = c.dash, thickness = c.thickness, fragment = c.fragment;
        const int piece_index = index[exit_at];
        const TessEdge *piece = piece_index >= 0 ? pieces[piece_index] : nullptr;
        // The modulus covers an exit that is the last point put out, with the entry at 0. A side
        // lying on the plane lends its pen if it has a colour; otherwise the current pen stays.
        if (piece && (exit_at + 1) % m == entry_at && (piece->pen & 255u)) {
            colour = int(piece->pen & 255u);
            dash = int((piece->pen >> 8) & 15u);
            thickness = int((piece->pen >> 12) & 15u);
            fragment = int((piece->pen >> 16) & 255u);
            c.current_item = piece->item;
        }
        if (!hl_add_section_segment(points[entry_at], points[exit_at], colour, dash, thickness, fragment)) return 0;
    }
    return 1;
}

int tess_emit_patches(TessPatch *patch, int cap, int pass, int item_type, int shade, int cull, HlItemOut *out) {
    Context c{patch, pass, item_type, cull, {}};
    const int ok = emit_tree(c, patch, cap);
    // Not tied to ok: after a failure the faces already made are still linked into the caller's
    // list, which would otherwise lose them.
    if (pass == 2) {
        for (HlObject *o : c.faces) {
            HlFace *f = static_cast<HlFace *>(o->body);
            // The two cap bits are cleared before the new value goes in, leaving the other flags
            // as they are.
            f->flags = (f->flags & ~(3u << kHlFaceCapShift)) | (uint32_t(cap & 3) << kHlFaceCapShift);
            if (shade > 0) hl_face_shade(o, shade);
            // Read after shading. The values combine as bits, so a mix of shaded and unshaded
            // faces gives 3.
            out->status |= (o->status & kHlObjectUnshaded) ? 2 : 1;
            // Each face goes to the head of the list, so the last one made comes first.
            o->next = out->objects;
            out->objects = o;
            hl_widen_face_box(out, o);
        }
    }
    return ok;
}
