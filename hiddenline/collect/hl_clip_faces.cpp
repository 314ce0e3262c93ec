// Clipping faces to the view volume; see hl_clip_faces.h. A face is cut by
// one bounding plane at a time. Every contour is split into runs: the
// stretches that lie on the kept side, each starting where the contour comes
// back from beyond the plane and ending where it leaves (a node is inserted
// where an edge crosses the plane). The run ends are the cuts along the line
// where the plane meets the face; sorted along that line they alternate
// between a leaving and a returning cut, and each leaving cut is joined,
// along the line, to the returning cut that follows it. Tracing the runs
// through these joins gives the pieces, with the holes that were cut taken
// into their outlines; holes the plane does not touch go to the piece that
// holds them.
#include "hiddenline/collect/hl_clip_faces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hiddenline/collect/hl_collect_state.h"
#include "hiddenline/collect/hl_depth_sort.h"
#include "hiddenline/collect/hl_face_build.h"
#include "hiddenline/collect/hl_sections.h"
#include "hiddenline/hl_box.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/vectors.h"
#include "model/store/model_memory.h"

namespace {

enum Slab { kSlabX = 0, kSlabDepth = 1, kSlabZ = 2 };

// The signed distance of p inside one bounding plane of a slab (positive
// inside): bound 0 the lower, 1 the upper.
double inside_value(const HlPoint *p, int slab, int bound) {
    const HlCollectState &c = hl_collect();
    const double coord = slab == kSlabX ? p->x : slab == kSlabDepth ? p->y : p->z;
    if (slab == kSlabDepth || !c.perspective) {
        const double lo = slab == kSlabX ? c.xmin : slab == kSlabDepth ? c.near : c.zmin;
        const double hi = slab == kSlabX ? c.xmax : slab == kSlabDepth ? c.far : c.zmax;
        return bound == 0 ? coord - lo : hi - coord;
    }
    const double *n = slab == kSlabX ? c.side_x[bound] : c.side_z[bound];
    return -(n[0] * coord + n[1] * p->y);
}

// The direction in which inside_value grows (unit in a parallel view).
void inward(int slab, int bound, double g[3]) {
    const HlCollectState &c = hl_collect();
    g[0] = g[1] = g[2] = 0;
    const double sign = bound == 0 ? 1 : -1;
    if (slab == kSlabDepth || !c.perspective) {
        g[slab == kSlabX ? 0 : slab == kSlabDepth ? 1 : 2] = sign;
        return;
    }
    const double *n = slab == kSlabX ? c.side_x[bound] : c.side_z[bound];
    g[slab == kSlabX ? 0 : 2] = -n[0];
    g[1] = -n[1];
}

// A node of a contour being cut: its point, the contour node whose pen its
// outgoing edge keeps, and whether that edge runs along the plane instead.
struct Node {
    HlPoint *point;
    const HlVertex *pen;
    bool along_plane;
    bool on_plane;
};
using Ring = std::vector<Node>;

// The stretch of a contour on the kept side between two cuts.
struct Run {
    Ring nodes;
    int next = -1;
    bool used = false;
};

struct Cut {
    double t;
    int run;
    bool leaving;
    const HlPoint *point;
};

// Newell's normal of a ring.
void ring_normal(const Ring &r, double n[3]) {
    n[0] = n[1] = n[2] = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const HlPoint *a = r[i].point, *b = r[(i + 1) % r.size()].point;
        hl_newell_add(n, a, b);
    }
}

Ring ring_of(const HlLoop *loop) {
    Ring r;
    const HlVertex *v = loop->ring;
    if (!v) return r;
    do {
        r.push_back({v->point, v, false, false});
        v = v->next;
    } while (v != loop->ring);
    return r;
}

// What one cut of a face by one plane needs.
struct Cutter {
    const HlObject *object;
    int slab, bound;
    bool section;
    std::vector<HlPoint *> created;  // points made at crossings

    // Splits a ring into its runs on the kept side; false: memory exhausted.
    // *whole: no node lies beyond the plane. Runs that only touch the plane
    // from beyond are left out.
    bool runs_of(const Ring &ring, std::vector<Run> *runs, bool *whole) {
        const double t2 = hl_state().tol2;
        const size_t n = ring.size();
        std::vector<double> s(n);
        size_t start = n;
        for (size_t i = 0; i < n; ++i) {
            s[i] = inside_value(ring[i].point, slab, bound);
            if (s[i] < -t2 && start == n) start = i;
        }
        *whole = start == n;
        if (*whole) return true;
        Run current;
        bool open = false;
        auto close_run = [&]() {
            bool all_on = true;
            for (const Node &x : current.nodes) all_on = all_on && x.on_plane;
            if (!all_on) runs->push_back(current);
            current = Run();
            open = false;
        };
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (start + k) % n, j = (i + 1) % n;
            const bool d_kept = s[i] >= -t2;
            if (d_kept) {
                Node node = ring[i];
                node.on_plane = std::fabs(s[i]) <= t2;
                current.nodes.push_back(node);
                open = true;
                if (s[j] < -t2 && node.on_plane) close_run();
            }
            if ((s[i] > t2 && s[j] < -t2) || (s[i] < -t2 && s[j] > t2)) {
                HlPoint *v = hl_point_new();
                if (!v) return false;
                created.push_back(v);
                const HlPoint *a = ring[i].point, *b = ring[j].point;
                const double f = s[i] / (s[i] - s[j]);
                v->x = a->x + f * (b->x - a->x);
                v->y = a->y + f * (b->y - a->y);
                v->z = a->z + f * (b->z - a->z);
                // A returning crossing keeps the pen of the edge it lies on.
                current.nodes.push_back({v, s[i] > t2 ? nullptr : ring[i].pen, false, true});
                open = true;
                if (s[i] > t2) close_run();
            }
        }
        if (open) close_run();
        return true;
    }
};

// The pen of an edge along a bounding plane: not drawn on a window bound;
// on the near or far plane the face object's pen with the override.
void plane_pen(const HlObject *object, int slab, HlVertex *v) {
    v->colour = v->dash = v->thickness = v->fragment = 0;
    v->item = 0;
    if (slab != kSlabDepth) return;
    int colour = (object->type_word >> 7) & 0xff, thickness = (object->type_word >> 15) & 0xff, dash = object->dash;
    hl_override_pen(&colour, &dash, &thickness);
    v->colour = uint8_t(colour);
    v->dash = uint8_t(dash);
    v->thickness = uint8_t(thickness);
    v->fragment = object->fragment;
    v->item = object->item;
}

// A contour of the nodes; null when memory ran out. With the section switch
// the edges along the near plane are not drawn and are recorded.
HlLoop *build_contour(const Ring &ring, const HlObject *object, const Cutter &cut, bool *ok) {
    *ok = false;
    HlBoxNode *box = hl_box_new();
    if (!box) return nullptr;
    HlLoop *loop = &box->loop;
    const bool back_facing = static_cast<const HlFace *>(object->body)->flags & kHlFaceBackFacing;
    HlVertex *first = nullptr, *last = nullptr;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Node &node = ring[i], &next = ring[(i + 1) % ring.size()];
        HlVertex *v = hl_vertex_new();
        if (!v) {
            hl_loop_release(loop);
            return nullptr;
        }
        v->point = node.point;
        ++node.point->use_count;
        v->flags = kHlVertexBase;
        if (!node.along_plane && node.pen) {
            v->colour = node.pen->colour;
            v->dash = node.pen->dash;
            v->thickness = node.pen->thickness;
            v->fragment = node.pen->fragment;
            v->item = node.pen->item;
            v->flags |= node.pen->flags & 7u;
        } else {
            plane_pen(object, cut.slab, v);
        }
        const bool near_edge = cut.section && cut.slab == kSlabDepth && cut.bound == 0 &&
                               (node.along_plane || (node.on_plane && next.on_plane));
        if (near_edge) {
            HlPoint *a = node.point, *b = next.point;
            if (!back_facing) std::swap(a, b);
            if (!hl_add_section_segment(a, b, v->colour, v->dash, v->thickness, v->fragment)) {
                hl_vertex_release(v);
                hl_loop_release(loop);
                return nullptr;
            }
            v->colour = 0;
        }
        if (!first) {
            first = v;
        } else {
            last->next = v;
            v->previous = last;
        }
        last = v;
        hl_box_widen(loop->box, node.point->x, node.point->z);
    }
    last->next = first;
    first->previous = last;
    loop->ring = first;
    *ok = true;
    return loop;
}

// A new piece of the face object with the outline: its kind, item type,
// pen, plane, hatch frame and the face flags it keeps. Null when memory ran
// out.
HlObject *new_piece(const HlObject *from, const Ring &outline, const Cutter &cut, bool *ok) {
    *ok = false;
    const HlFace *f = static_cast<const HlFace *>(from->body);
    HlObject *o = hl_object_new();
    if (!o) return nullptr;
    HlFace *g = hl_face_new();
    if (!g) {
        hl_object_release(o);
        return nullptr;
    }
    o->body = g;
    o->type_word = from->type_word;
    o->dash = from->dash;
    o->fragment = from->fragment;
    o->item = from->item;
    o->status = (o->status & ~5u) | (from->status & 5u);
    std::copy(f->plane, f->plane + 4, g->plane);
    g->hatch = f->hatch;
    if (g->hatch) ++g->hatch->use_count;
    g->flags |= f->flags & (0x1ffffu | kHlFaceNotHider | (3u << kHlFaceCapShift) | kHlFaceSection |
                            kHlFaceBackFacing);
    g->contours = build_contour(outline, o, cut, ok);
    if (!*ok) {
        hl_object_release(o);
        return nullptr;
    }
    for (const Node &n : outline) {
        o->ymin = std::min(o->ymin, n.point->y);
        o->ymax = std::max(o->ymax, n.point->y);
    }
    const HlVertex *v = g->contours->ring;
    do {
        if (v->colour) g->flags |= kHlFaceHasDrawnEdge;
        v = v->next;
    } while (v != g->contours->ring);
    return o;
}

// Reports cuts that do not alternate along the line: message (16, 49) and
// the offending point in model coordinates.
void report_bad_cuts(const HlPoint *p) {
    if (messages_are_suppressed()) return;
    const double frame[4] = {p->x, p->y, p->z, 1};
    double model[4];
    mat_vec_mult(4, &hl_state().frame_matrix[0][0], frame, model);
    const double w = model[3] != 0 ? model[3] : 1;
    print_message_by_value(16, 49);
    char text[96];
    const int n = std::snprintf(text, sizeof text, " (%g,%g,%g)", model[0] / w, model[1] / w, model[2] / w);
    message_text_out(text, n);
    message_flush();
}

// Cuts one face by one bounding plane into pieces (the face itself when the
// plane leaves it whole). *pieces receives them; the face is released when
// it was cut or dropped. false: memory exhausted or an undecidable hole.
bool cut_face(HlObject *object, int slab, int bound, bool section, std::vector<HlObject *> *pieces) {
    HlFace *face = static_cast<HlFace *>(object->body);
    if (!face->contours || !face->contours->ring) {
        hl_object_release(object);
        return true;
    }
    Cutter cut{object, slab, bound, section, {}};
    std::vector<Run> runs;
    std::vector<Ring> whole_holes;
    Ring whole_outer;
    bool any_cut = false, outer = true;
    for (const HlLoop *loop = face->contours; loop; loop = loop->next, outer = false) {
        const Ring ring = ring_of(loop);
        bool whole = false;
        if (!cut.runs_of(ring, &runs, &whole)) return false;
        if (!whole) any_cut = true;
        else if (outer) whole_outer = ring;
        else whole_holes.push_back(ring);
    }
    auto release_created = [&]() {
        for (HlPoint *p : cut.created) hl_point_release_unused(p);
    };
    if (!any_cut) {
        pieces->push_back(object);
        return true;
    }
    // The line where the plane meets the face, and the cuts along it.
    double n[3], g[3], d[3], length = 0;
    ring_normal(ring_of(face->contours), n);
    inward(slab, bound, g);
    d[0] = g[1] * n[2] - g[2] * n[1];
    d[1] = g[2] * n[0] - g[0] * n[2];
    d[2] = g[0] * n[1] - g[1] * n[0];
    if (!vec_normalise(d, d, &length)) {
        release_created();
        hl_object_release(object);
        return true;
    }
    std::vector<Cut> cuts;
    for (size_t r = 0; r < runs.size(); ++r) {
        const HlPoint *a = runs[r].nodes.front().point, *b = runs[r].nodes.back().point;
        cuts.push_back({a->x * d[0] + a->y * d[1] + a->z * d[2], int(r), false, a});
        cuts.push_back({b->x * d[0] + b->y * d[1] + b->z * d[2], int(r), true, b});
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut &a, const Cut &b) { return a.t < b.t; });
    // Cuts at one place along the line are ordered so that they alternate.
    const double t2 = hl_state().tol2;
    for (size_t i = 0; i < cuts.size();) {
        size_t j = i + 1;
        while (j < cuts.size() && cuts[j].t - cuts[i].t <= t2) ++j;
        for (size_t k = i; k < j; ++k) {
            const bool want_leaving = k % 2 == 0;
            for (size_t m = k; m < j; ++m)
                if (cuts[m].leaving == want_leaving) {
                    std::swap(cuts[k], cuts[m]);
                    break;
                }
        }
        i = j;
    }
    const HlPoint *offending = nullptr;
    for (size_t k = 0; k < cuts.size() && !offending; ++k)
        if (cuts[k].leaving != (k % 2 == 0)) offending = cuts[k].point;
    if (offending) {
        const int type = (object->type_word >> 2) & 31u;
        if (type == 1 || type == 2 || type == 13) report_bad_cuts(offending);
        release_created();
        hl_object_release(object);
        return true;
    }
    for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
        runs[size_t(cuts[k].run)].next = cuts[k + 1].run;
        runs[size_t(cuts[k].run)].nodes.back().along_plane = true;
    }
    // Trace the outlines of the pieces.
    std::vector<HlObject *> made;
    for (size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].used) continue;
        Ring outline;
        int at = int(r);
        bool closed = false;
        while (at >= 0 && !runs[size_t(at)].used) {
            runs[size_t(at)].used = true;
            outline.insert(outline.end(), runs[size_t(at)].nodes.begin(), runs[size_t(at)].nodes.end());
            at = runs[size_t(at)].next;
            closed = at == int(r);
        }
        if (!closed || outline.size() < 3) continue;
        bool ok = false;
        HlObject *piece = new_piece(object, outline, cut, &ok);
        if (!ok) return false;
        made.push_back(piece);
    }
    if (!whole_outer.empty()) {
        bool ok = false;
        HlObject *piece = new_piece(object, whole_outer, cut, &ok);
        if (!ok) return false;
        made.push_back(piece);
    }
    // Holes the plane left whole go to the piece that holds them.
    for (const Ring &hole : whole_holes) {
        bool ok = false;
        HlLoop *loop = build_contour(hole, object, cut, &ok);
        if (!ok) return false;
        for (HlObject *piece : made) {
            int result = 0;
            if (!hl_loop_in_loop(loop, piece, &result)) {
                hl_loop_release(loop);
                hl_message(12);
                return false;
            }
            if (result == -1) {
                HlFace *pf = static_cast<HlFace *>(piece->body);
                loop->next = pf->contours->next;
                pf->contours->next = loop;
                loop = nullptr;
                break;
            }
        }
        if (loop) hl_loop_release(loop);
    }
    release_created();
    hl_object_release(object);
    pieces->insert(pieces->end(), made.begin(), made.end());
    return true;
}

// Clips one face by one slab; its pieces (or itself) go to *pieces.
bool clip_face_slab(HlObject *object, int slab, bool section, std::vector<HlObject *> *pieces) {
    HlFace *face = static_cast<HlFace *>(object->body);
    if (!face->contours || !face->contours->ring) {
        hl_object_release(object);
        return true;
    }
    const double t = hl_state().tol, t2 = hl_state().tol2;
    // A face parallel to the bounding planes stays whole only strictly inside.
    const HlVertex *first = face->contours->ring;
    const double a0 = inside_value(first->point, slab, 0), b0 = inside_value(first->point, slab, 1);
    bool parallel = true;
    for (const HlVertex *v = first->next; v != first && parallel; v = v->next)
        parallel = std::fabs(inside_value(v->point, slab, 0) - a0) <= t2 &&
                   std::fabs(inside_value(v->point, slab, 1) - b0) <= t2;
    if (parallel) {
        if (a0 > t && b0 > t) pieces->push_back(object);
        else hl_object_release(object);
        return true;
    }
    std::vector<HlObject *> lower;
    if (!cut_face(object, slab, 0, section, &lower)) return false;
    for (HlObject *piece : lower)
        if (!cut_face(piece, slab, 1, section, pieces)) return false;
    return true;
}

}  // namespace

int hl_clip_faces(HlObject **list, int clip_code, int section) {
    static const struct {
        int bit, mask, slab;
    } kPasses[3] = {{kClipDepth, 7, kSlabDepth}, {kClipWindowX, 5, kSlabX}, {kClipWindowZ, 4, kSlabZ}};
    for (const auto &pass : kPasses) {
        if (!(clip_code & pass.bit)) continue;
        const int pass_section = pass.slab == kSlabDepth ? section : 0;
        HlObject *rest = *list, *kept = nullptr, **tail = &kept;
        *list = nullptr;
        auto keep = [&](HlObject *o) {
            *tail = o;
            tail = &o->next;
        };
        while (rest) {
            HlObject *o = rest;
            rest = o->next;
            o->next = nullptr;
            const HlFace *f = static_cast<const HlFace *>(o->body);
            const double *b = f->contours ? f->contours->box : nullptr;
            int code = pass.mask, outside = 0;
            if (b) hl_box_clip_code(b[0], b[2], o->ymin, o->ymax, b[1], b[3], pass_section, &code, &outside);
            if (!b || (outside && !(pass.slab == kSlabDepth && pass_section && (code & kClipDepth)))) {
                hl_object_release(o);
            } else if (code & pass.bit) {
                std::vector<HlObject *> pieces;
                // On failure what was made stays in the pools until they are freed.
                if (!clip_face_slab(o, pass.slab, pass_section != 0, &pieces)) {
                    *list = kept;
                    return 0;
                }
                for (HlObject *p : pieces) keep(p);
            } else {
                keep(o);
            }
        }
        *list = kept;
    }
    return 1;
}
