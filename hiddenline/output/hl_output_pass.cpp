// The output pass of a hidden-line drawing; see hl_output_pass.h.
#include "hiddenline/output/hl_output_pass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/projection/window_mapping.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_stage_hooks.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/output/hl_drawn_segments.h"
#include "hiddenline/output/hl_face_cuts.h"
#include "hiddenline/output/hl_face_grid.h"
#include "hiddenline/output/hl_hatch_face.h"
#include "hiddenline/output/hl_hide_edges.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"

namespace {

// Gathers the scene's faces into one list sorted by smallest depth, marks or clears the edges of
// faces and line sets behind the faces whose screen boxes meet theirs, and then draws. The hiding
// splits edges by inserting nodes and the drawing takes nodes out again, so the hiding loops have
// to finish before the first object is drawn. Edge pieces go through HlDrawnSegments, which drops
// repeats and holds them back until finish, where hidden parts come first and visible ones after.
// The pass consumes its input: objects get a drawn bit and the line sets are released.
unsigned item_type(const HlObject *o) { return (o->type_word >> 2) & 31u; }
bool is_group(const HlObject *o) { return (o->type_word & 3u) == kHlObjectGroup; }
bool is_pipe_type(unsigned t) { return (t >= 4 && t <= 7) || t == 9; }

// A face of the scene with the top-level object it belongs to.
struct Leaf {
    HlObject *face;
    // Participation in a mode is asked of this object's status bits, not of the face's own.
    const HlObject *top;
    const HlObject *group;  // the group holding it, or null
};

// Walks the tree depth first. The top object is handed down unchanged while the group is replaced
// at each level, so a face gets the innermost group around it. An object that is no group and has
// no body yields no face.
void gather(HlObject *o, const HlObject *top, const HlObject *group, std::vector<Leaf> &faces,
            std::vector<HlObject *> &all) {
    all.push_back(o);
    if (is_group(o)) {
        const HlGroup *g = static_cast<const HlGroup *>(o->body);
        for (HlObject *c = g->children; c; c = c->next) gather(c, top, o, faces, all);
    } else if (o->body) {
        faces.push_back({o, top, group});
    }
}

bool takes_part(const HlObject *o, int mode) {
    if (mode == 0) return (o->status & kHlObjectCollected) != 0;
    if (mode == 2) return (o->status & kHlObjectUnshaded) != 0;
    return true;
}

// Boxes are x min, z min, x max, z max. A gap smaller than tol still counts as overlap: with tol
// 0.01, a box ending at x 5 meets one starting at 5.005 but not one starting at 5.02.
bool boxes_overlap(const double a[4], const double b[4], double tol) {
    return !(a[2] - b[0] <= -tol || a[0] - b[2] >= tol || a[3] - b[1] <= -tol || a[1] - b[3] >= tol);
}

// The pen of a node as drawn: its own, or for a hidden node the hidden
// pen's components where they are set; 0 when it is not drawn at all.
struct HiddenPen {
    int draw = 0, colour = 0, dash = 0, thickness = 0;
};

template <class N>
int node_pen(const N *n, bool hidden, const HiddenPen &hp) {
    int c = n->colour, d = n->dash, t = n->thickness;
    // Components of the hidden pen that are 0 leave the node's own in place: with a hidden pen of
    // colour 0, dash 2, thickness 0, a node of colour 3, dash 1, thickness 5 comes out as 3, 2, 5.
    if (hidden) {
        if (!hp.draw) return 0;
        if (hp.colour > 0) c = hp.colour;
        if (hp.dash > 0) d = hp.dash;
        if (hp.thickness > 0) t = hp.thickness;
    }
    // A part whose pen was cleared (or that never had one) is not drawn.
    if (c == 0) return 0;
    int word = pack_pen_word(c, d, t);
    return word;
}

// Draws a ring or extra-segment list and drops the nodes the hiding put in.
void draw_vertices(HlVertex *first, bool ring, const HiddenPen &hp, HlDrawnSegments &out) {
    bool new_stroke = true;
    HlVertex *v = first;
    // A node's flags and pen describe the piece from it to the next node, so a split edge changes
    // between visible and hidden at its inserted nodes.
    do {
        HlVertex *w = v->next;
        if (!w) break;
        if (v->flags & kHlVertexHidden)
            out.behind(v->point, w->point, node_pen(v, true, hp), hp.dash > 0, &new_stroke);
        else
            out.piece(v->point, w->point, node_pen(v, false, hp), false, &new_stroke);
        // Extra segments are a flat list of base pairs. With nodes a, b, c, d and h inserted after
        // a, the pieces are a-h, h-b and c-d; the jump past b keeps b-c from being drawn.
        if (!ring && (w->flags & kHlVertexBase)) {
            // w ends a pair: the next pair starts after it.
            v = w->next;
            new_stroke = true;
        } else {
            v = w;
        }
    } while (v && v != first);
    if (ring) {
        // Nodes the hiding inserted leave the ring once drawn.
        HlVertex *n = first->next;
        // The walk starts behind first and never removes it, so the caller has to pass a base
        // vertex as the start.
        while (n != first) {
            HlVertex *after = n->next;
            if (!(n->flags & kHlVertexBase)) {
                n->previous->next = after;
                after->previous = n->previous;
                n->next = n->previous = nullptr;
                hl_vertex_release(n);
            }
            n = after;
        }
    }
}

void draw_polylines(HlEdge *start, const HiddenPen &hp, HlDrawnSegments &out) {
    for (HlEdge *s = start; s; s = s->next_segment) {
        bool new_stroke = true;
        HlEdge *n = s;
        HlEdge *end = nullptr;
        // Inside one segment the nodes are chained through segment_end. Bit 1 marks the piece
        // starting at a node as hidden, bit 2 marks the real end of the segment; what lies between
        // start and end was inserted.
        while (HlEdge *m = n->segment_end) {
            if (n->flags & 1u)
                out.behind(n->point, m->point, node_pen(n, true, hp), hp.dash > 0, &new_stroke);
            else
                out.piece(n->point, m->point, node_pen(n, false, hp), false, &new_stroke);
            if (m->flags & 2u) {
                end = m;
                break;
            }
            n = m;
        }
        // The nodes inserted by the hiding drop out of the chain.
        HlEdge *m = s->segment_end;
        while (m && m != end) {
            HlEdge *after = m->segment_end;
            m->segment_end = nullptr;
            hl_edge_release(m);
            m = after;
        }
        // Restores the segment to its plain form, start directly to end, after the nodes between
        // them have been released.
        s->segment_end = end;
    }
}

void draw_face(HlObject *o, int mode, const HiddenPen &hp, HlDrawnSegments &out) {
    HlFace *f = static_cast<HlFace *>(o->body);
    if (!f) return;
    if (mode == 1 || (mode == 2 && (f->flags & kHlFaceShadeMask) == 0)) {
        for (HlLoop *c = f->contours; c; c = c->next) {
            if (!c->ring) continue;
            HlVertex *start = c->ring;
            while (!(start->flags & kHlVertexBase) && start->next != c->ring) start = start->next;
            // The contour has to hold a base vertex before drawing, because draw_vertices releases
            // the inserted ones and a ring pointer to one of those would dangle.
            c->ring = start;
            draw_vertices(start, true, hp, out);
        }
        // Hatching comes after the loops, when the rings are back to their base vertices.
        hl_hatch_face(o);
    }
    if (f->segments) draw_vertices(f->segments, false, hp, out);
}

void draw_object(HlObject *o, int mode, const HiddenPen &hp, HlDrawnSegments &out) {
    // The drawn bit makes a second visit to the same object draw nothing.
    if (o->status & kHlObjectDrawn) return;
    if (is_group(o)) {
        const HlGroup *g = static_cast<const HlGroup *>(o->body);
        // In mode 0 children are visited just for a collected group of type 10. Faces reached that
        // way draw no contours, as draw_face is skipped in that mode; their attached polylines are
        // still drawn.
        const bool children = mode != 0 || ((o->status & kHlObjectCollected) && item_type(o) == 10);
        if (children)
            for (HlObject *c = g->children; c; c = c->next)
                if (mode != 2 || (c->status & kHlObjectUnshaded)) draw_object(c, mode, hp, out);
    } else if (mode != 0) {
        draw_face(o, mode, hp, out);
    }
    if (o->edges) draw_polylines(o->edges, hp, out);
    o->status |= kHlObjectDrawn;
}

// True lets the pair be tested. It is false just when both faces have the same group and that
// group is of a pipe type; faces without a group are tested.
bool hides_own_group(const Leaf &a, const Leaf &b) {
    // The facets of one pipe, cone, dished end or tee are not tested against
    // each other: their silhouettes are marked by the tessellation.
    return !(a.group && a.group == b.group && is_pipe_type(item_type(a.group)));
}

// Where the items of two faces meet end to end with the same radius.
HlJoint joint_of(const Leaf &f, const Leaf &a) {
    HlJoint joint;
    // The default joint has zero in its fields, which means that the two do not meet.
    if (!f.group || !a.group || f.group == a.group) return joint;
    if (!(f.group->status & kHlObjectHasAxes) || !(a.group->status & kHlObjectHasAxes)) return joint;
    const HlPipeAxis *fa = static_cast<const HlGroup *>(f.group->body)->axes;
    const HlPipeAxis *aa = static_cast<const HlGroup *>(a.group->body)->axes;
    if (!hl_find_joint_axes(fa, aa, &joint)) return HlJoint();
    // End 1 is the first axis of the list and end 2 the one linked to it. A list of a single axis
    // has no second, hence the null test below.
    const HlPipeAxis *p = joint.end_face == 1 ? fa : fa->link, *q = joint.end_cover == 1 ? aa : aa->link;
    // Axes that meet with different radii, say 50 and 60, leave a step between the outlines, so
    // the faces are treated as unrelated. A fresh joint is returned because the search has already
    // filled this one.
    if (!p || !q || std::fabs(p->radius - q->radius) > hl_state().tol) return HlJoint();
    return joint;
}

}  // namespace

// Coordinates are rounded to steps of the tolerance and the smaller of both directions is taken,
// so a line has one key whichever way it runs. With a step of 0.01, (1.004, 2) to (3, 2) and its
// reverse both give 100, 200, 300, 200. The pen is part of the key.
HlDrawnSegments::Key HlDrawnSegments::key(const HlPoint *p, const HlPoint *q, int pen) const {
    const double unit = std::max(hl_hide_tolerance(), 1e-12);
    auto r = [unit](double v) { return std::llround(v / unit); };
    const Key k1{r(p->x), r(p->z), r(q->x), r(q->z), pen}, k2{r(q->x), r(q->z), r(p->x), r(p->z), pen};
    return std::min(k1, k2);
}

void HlDrawnSegments::piece(const HlPoint *p, const HlPoint *q, int pen, bool dashed, bool *new_stroke) {
    if (pen <= 0) {
        *new_stroke = true;
        return;
    }
    const Key k = key(p, q, pen);
    // A repeated piece is dropped, so the pen will not have arrived at q and the next piece must
    // begin with a move.
    if (!seen_.insert(k).second) {
        *new_stroke = true;
        return;
    }
    seen_places_.insert({std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)});
    // The points are stored by value because the nodes that own them may be released before finish
    // runs.
    seen_parts_.push_back({*p, *q, pen, dashed, *new_stroke});
    *new_stroke = dashed;
}

void HlDrawnSegments::behind(const HlPoint *p, const HlPoint *q, int pen, bool dashed, bool *new_stroke) {
    *new_stroke = true;
    // Hidden pieces wait for finish, since a visible piece at the same place may still come from
    // an object drawn later.
    if (pen > 0) hidden_.push_back({*p, *q, pen, dashed, true});
}

void HlDrawnSegments::finish() {
    for (const Kept &h : hidden_) {
        const Key k = key(&h.p, &h.q, h.pen);
        // A visible piece at the same place wins whatever its pen, which is why this set holds
        // places without pens.
        if (seen_places_.count({std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)})) continue;
        if (!seen_.insert(k).second) continue;
        hl_draw_segment(&h.p, &h.q, h.dashed ? 1 : 0, 1, h.pen);
    }
    // Visible pieces are drawn in the order they were kept. One without a new stroke relies on the
    // piece before it having left the pen at its start, so nothing may be drawn in between.
    for (const Kept &s : seen_parts_) hl_draw_segment(&s.p, &s.q, s.dashed ? 1 : 0, s.new_stroke ? 1 : 0, s.pen);
    hidden_.clear();
    seen_parts_.clear();
}

int hl_draw_segment(const HlPoint *p, const HlPoint *q, int hidden, int new_stroke, int pen_word) {
    int drawn = 0;
    const int move = 0;
    if (hidden) {
        if (pen_word <= 0) return 0;
        const double tol = hl_state().tol;
        // Going from (5, 0) to (2, 0), the x difference of -3 swaps the ends and the line starts
        // at x 2. Within the tolerance in x the order goes by z, so rounding noise on an upright
        // line cannot turn its dashes round.
        const bool swap = q->x - p->x <= -tol || (std::fabs(q->x - p->x) < tol && q->z - p->z < -tol);
        const HlPoint *a = swap ? q : p, *b = swap ? p : q;
        move_draw_world(a->x, a->z, move, &drawn);
        move_draw_world(b->x, b->z, pen_word, &drawn);
        return drawn;
    }
    if (new_stroke && pen_word > 0) move_draw_world(p->x, p->z, move, &drawn);
    move_draw_world(q->x, q->z, pen_word, &drawn);
    return drawn;
}

int hl_output_pass(HlObject *objects, HlLineSet *lines, int mode, int draw_hidden, int hidden_pen) {
    std::vector<Leaf> faces;
    std::vector<HlObject *> all;
    for (HlObject *o = objects; o; o = o->next) gather(o, o, nullptr, faces, all);
    // The depth order is what allows the loops below to stop at the first face that starts too far
    // back.
    std::sort(faces.begin(), faces.end(),
              [](const Leaf &a, const Leaf &b) { return a.face->ymin < b.face->ymin; });
    const int clear = draw_hidden ? 0 : 1;
    const double tol = hl_hide_tolerance();
    // The faces that may hide anything, by their screen boxes: an edge is
    // tested only against the faces whose boxes meet its face's.
    std::vector<const double *> boxes;
    std::vector<size_t> hider;
    for (size_t i = 0; i < faces.size(); ++i) {
        const HlFace *af = static_cast<const HlFace *>(faces[i].face->body);
        if (!hl_face_hides(faces[i].face) || !af->contours) continue;
        boxes.push_back(af->contours->box);
        // Grown together with boxes, so a grid index leads through hider to a face. If face 1 of
        // four hides nothing, hider is 0, 2, 3 and grid index 1 means face 2.
        hider.push_back(i);
    }
    HlFaceGrid grid(boxes, tol);
    // Every face's edges behind every face that may cover them.
    for (const Leaf &f : faces) {
        if (end_of_command_reset()) return 1;
        // Faces that do not take part keep their edges as they are but can still cover others,
        // since the hiders were picked from the whole scene. In mode 0 just the line sets are
        // hidden.
        if (!takes_part(f.top, mode) || mode == 0) continue;
        HlFace *ff = static_cast<HlFace *>(f.face->body);
        const bool edges = (ff->flags & (kHlFaceHasDrawnEdge | kHlFaceColouredCut)) || f.face->edges;
        if (!edges || !ff->contours) continue;
        for (const int k : grid.candidates(ff->contours->box)) {
            const Leaf &a = faces[hider[size_t(k)]];
            // With this face at depths 10 to 20, a cover starting at 25 cannot hide it, nor can
            // later ones. This holds only while the candidates come in ascending index order.
            if (a.face->ymin - f.face->ymax >= hl_state().tol2) break;  // sorted: the rest lie behind
            if (a.face == f.face || !hides_own_group(a, f)) continue;
            const HlFace *af = static_cast<const HlFace *>(a.face->body);
            if (!boxes_overlap(ff->contours->box, af->contours->box, tol)) continue;
            if (!hl_face_edges_vs_face(f.face, a.face, clear, joint_of(f, a))) return 0;
            if (f.face->edges && !hl_polylines_vs_face(f.face->edges, a.face, clear, nullptr)) return 0;
        }
    }
    // The line sets behind the faces.
    for (HlLineSet *l = lines; l; l = l->next) {
        // Starts as visible, so a line set that meets no face is drawn in full.
        int left = 1;
        for (const int k : grid.candidates(l->box)) {
            const Leaf &a = faces[hider[size_t(k)]];
            if (!left) break;
            if (a.face->ymin - l->ymax >= hl_state().tol2) break;
            const HlFace *af = static_cast<const HlFace *>(a.face->body);
            if (!boxes_overlap(l->box, af->contours->box, tol)) continue;
            if (!hl_polylines_vs_face(l->segments, a.face, clear, &left)) return 0;
        }
        // Bit 5 carries the result to the drawing loop, which skips a set with nothing visible
        // unless hidden parts are drawn.
        if (left)
            l->type_bits |= 1u << 5;
        else
            l->type_bits &= ~(1u << 5);
    }
    HiddenPen hp;
    if (draw_hidden) {
        hp.draw = 1;
        unpack_pen_word(hidden_pen, &hp.colour, &hp.dash, &hp.thickness);
    }
    HlDrawnSegments out;
    for (HlObject *o = objects; o; o = o->next) {
        if (end_of_command_reset()) return 1;
        if (mode == 1 || (mode == 2 && (o->status & kHlObjectUnshaded)) || mode == 0) draw_object(o, mode, hp, out);
    }
    // The list is used up here: each set is released after its pieces have been copied, so the
    // caller must not touch it after a completed pass.
    while (lines) {
        HlLineSet *next = lines->next;
        if ((lines->type_bits & (1u << 5)) || draw_hidden) draw_polylines(lines->segments, hp, out);
        lines->next = nullptr;
        hl_lineset_release(lines);
        lines = next;
    }
    // Up to here the edge pieces have just been collected; this call puts them out.
    out.finish();
    return 1;
}

void hl_output_attach(void) {
    HlStageHooks &h = hl_stage_hooks();
    h.output_pass = hl_output_pass;
    h.face_intersections = hl_face_intersections;
}
