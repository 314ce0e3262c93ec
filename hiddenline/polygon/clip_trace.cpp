// Tracing the joined strands into result contours: the boolean operations
// on two crossed regions, the untangling of a self-joined region, and the
// attachment of traced holes to the outer contours that contain them.
//
// A result boundary runs along these strands, with the result on its left:
//   union         Q outer forward,  P outer forward
//   difference    Q inner forward,  P outer backward
//   intersection  Q inner forward,  P inner forward
// Forward follows a link's slot 1 and takes its owner's point; backward
// follows slot 0 and takes the point of the owner's next vertex.
#include <cmath>

#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/polygon/clip_engine.h"
#include "model/store/model_memory.h"

namespace {

// How a trace reads the strands: the operation's table, or one of the two
// untangling passes (inner strands forward, outer strands backward).
enum TraceMode { kTraceOperation, kTraceUntangleInner, kTraceUntangleOuter };

struct TraceRule {
    TraceMode mode;
    int operation;
    int hidden_line;
    int mark;

    // The link of v that lies on the result's strand.
    ClipLink *strand(const ClipVertex *v) const {
        if (mode == kTraceUntangleInner) return v->inner;
        if (mode == kTraceUntangleOuter) return v->outer;
        if (clip_is_q(v)) return operation == kClipUnion ? v->outer : v->inner;
        return operation == kClipIntersection ? v->inner : v->outer;
    }
    bool forward(const ClipVertex *v) const {
        if (mode != kTraceOperation) return mode == kTraceUntangleInner;
        return clip_is_q(v) || operation != kClipDifference;
    }
};

void set_sources(ClipVertex *t, uint16_t first, uint16_t second) {
    t->source_first = first;
    t->source_second = second;
}

void replace_point(ClipVertex *t, HlPoint *q) {
    if (t->point == q) return;
    hl_point_release(t->point);
    t->point = q;
    ++q->use_count;
}

double dist2(const HlPoint *a, const HlPoint *b) {
    double dx = a->x - b->x, dz = a->z - b->z;
    return dx * dx + dz * dz;
}

bool same_pen(const ClipVertex *a, const ClipVertex *b) {
    return clip_colour(a) == clip_colour(b) && clip_thickness(a) == clip_thickness(b) && clip_dash(a) == clip_dash(b);
}

// q extends the straight run s -> t (t lies between s and q on one line).
bool collinear_extension(const HlPoint *s, const HlPoint *t, const HlPoint *q, double bound) {
    double ax = q->x - s->x, az = q->z - s->z, bx = q->x - t->x, bz = q->z - t->z;
    double la = std::hypot(ax, az), lb = std::hypot(bx, bz);
    if (la <= 0.0 || lb <= 0.0) return false;
    if ((t->x - s->x) * bx + (t->z - s->z) * bz <= 0.0) return false;
    return std::fabs((ax * bz - az * bx) / (la * lb)) <= bound;
}

// Adds the point q that the trace reached on vertex u to the contour.
bool add_traced_point(ClipRegion *region, ClipContour *contour, const ClipVertex *u, HlPoint *q,
                      uint16_t first_id, uint16_t second_id, const TraceRule &rule) {
    const ClipTolerance &tol = clip_tolerance();
    const bool untangle = rule.mode != kTraceOperation;
    const bool h = rule.hidden_line != 0;
    const bool takes_pen = untangle || clip_is_q(u) || !h;
    ClipVertex *t = contour->first ? contour->first->previous : nullptr;
    if (t && (t->point == q || dist2(t->point, q) < tol.eps2_squared)) {
        replace_point(t, q);
        clip_set_pen(t, 0, 0, 0);
        t->attributes &= ~kClipFragmentMask;
        if (takes_pen) clip_copy_pen(t, u);
        if (!untangle && clip_is_q(u) && !h) {
            t->flags = (t->flags & ~kClipSideQ) | (u->flags & kClipSideQ);
            set_sources(t, first_id, second_id);
        }
        return true;
    }
    if (!untangle && !h && t && t != contour->first && same_pen(t, u) &&
        collinear_extension(t->previous->point, t->point, q, tol.eps2_squared)) {
        replace_point(t, q);
        return true;
    }
    ClipVertex *v = clip_vertex_new();
    if (!v) return false;
    v->point = q;
    ++q->use_count;
    v->flags = kClipBase | (u->flags & kClipKindMask);
    if (takes_pen) {
        clip_copy_pen(v, u);
        if (clip_colour(u)) region->flags |= kClipRegionDrawn;
    }
    if (untangle || !h) {
        v->flags |= u->flags & kClipSideQ;
        set_sources(v, first_id, second_id);
    }
    clip_ring_insert_after(contour, t, v);
    return true;
}

// Traces one cycle from link s into a new one-contour region; *mixed tells
// whether the cycle ran on strands of both polygons.
int trace_contour(ClipLink *s, const TraceRule &rule, ClipRegion **region_out, int *p_used, int *status,
                  bool *mixed) {
    bool seen[2] = {false, false};
    *region_out = nullptr;
    ClipRegion *region = clip_region_new();
    ClipContour *contour = region ? clip_contour_new() : nullptr;
    if (!contour) {
        clip_region_release(region);
        *status = 1;
        return 0;
    }
    region->first = contour;
    ClipLink *c = s;
    const ClipVertex *previous_owner = nullptr;
    for (;;) {
        ClipVertex *u = c->vertex;
        if (clip_trace_mark(u) == rule.mark || rule.strand(u) != c) {
            clip_region_release(region);
            *status = 0;
            return 0;
        }
        if (rule.mode == kTraceOperation && !clip_is_q(u)) *p_used = 1;
        seen[clip_is_q(u) ? 1 : 0] = true;
        uint16_t first_id = 0xFFFF, second_id = 1;
        if (clip_is_q(u) || rule.mode != kTraceOperation) {
            if (clip_is_base(u)) {
                first_id = u->source_first;
                second_id = u->source_second;
            }
        } else if (previous_owner && clip_is_q(previous_owner) && clip_is_base(previous_owner->next)) {
            first_id = previous_owner->next->source_first;
            second_id = previous_owner->next->source_second;
        }
        bool forward = rule.forward(u);
        HlPoint *q = forward ? u->point : u->next->point;
        ClipLink *next = c->slot[forward ? 1 : 0];
        if (!add_traced_point(region, contour, u, q, first_id, second_id, rule)) {
            clip_region_release(region);
            *status = 1;
            return 0;
        }
        clip_contour_widen(contour, q->x, q->z);
        clip_set_trace_mark(u, rule.mark);
        previous_owner = u;
        if (next == s) break;
        if (!next) {
            clip_region_release(region);
            *status = 0;
            return 0;
        }
        c = next;
    }
    *region_out = region;
    *mixed = seen[0] && seen[1];
    return 1;
}

// A cycle that runs on the strands of one polygon only bounds a face whose
// place with respect to the other polygon no strand tells: a point just
// beside one of its edges, on the strand's side, is classified instead.
// True when the face belongs to the operation's result (also when no edge
// gives a decidable point).
bool single_cycle_belongs(const ClipRegion *traced, const ClipRegion *other, bool from_q, int operation) {
    const double offset = 10.0 * clip_tolerance().eps2;
    const double side = operation == kClipUnion ? -1.0 : 1.0;  // +1: left of the walk
    bool want_inside = operation == kClipIntersection || (operation == kClipDifference && !from_q);
    const ClipVertex *v = traced->first->first;
    do {
        double dx = v->next->point->x - v->point->x, dz = v->next->point->z - v->point->z;
        double len = std::hypot(dx, dz);
        if (len > 4.0 * offset) {
            double mx = (v->point->x + v->next->point->x) / 2 - side * offset * dz / len;
            double mz = (v->point->z + v->next->point->z) / 2 + side * offset * dx / len;
            int where = 0;
            if (clip_point_in_region(other, mx, mz, &where)) return (where == -1) == want_inside;
        }
        v = v->next;
    } while (v != traced->first->first);
    return true;
}

bool coincide(const ClipVertex *a, const ClipVertex *b) {
    return a->point == b->point || dist2(a->point, b->point) < clip_tolerance().eps2_squared;
}

// Cleans a traced contour at its closing point; false when fewer than
// three vertices remain.
bool clean_closing_point(ClipContour *contour, bool merge_collinear) {
    const double bound = clip_tolerance().eps2_squared;
    for (;;) {
        if (clip_contour_count(contour) < 3) return false;
        ClipVertex *first = contour->first;
        if (coincide(first, first->previous)) {
            clip_vertex_remove(first->previous);
            continue;
        }
        if (merge_collinear) {
            const HlPoint *p = first->previous->point, *f = first->point, *n = first->next->point;
            double ax = n->x - f->x, az = n->z - f->z, bx = f->x - p->x, bz = f->z - p->z;
            double la = std::hypot(ax, az), lb = std::hypot(bx, bz);
            if (la > 0.0 && lb > 0.0 && std::fabs((ax * bz - az * bx) / (la * lb)) <= bound && same_pen(first->previous, first)) {
                contour->first = first->next;
                clip_vertex_remove(first);
                continue;
            }
        }
        return true;
    }
}

// Files a traced region in the hole or the outer list, or releases it.
void file_traced(ClipRegion *region, bool merge_collinear, ClipRegion **outer, ClipRegion **holes) {
    if (!clean_closing_point(region->first, merge_collinear)) {
        clip_region_release(region);
        return;
    }
    ClipRegion **list = clip_contour_is_hole(region->first) ? holes : outer;
    region->next = *list;
    *list = region;
}

// Traces every cycle that starts on a vertex of the crossed contours of the
// region; 0 on a hard failure.
int trace_region(ClipRegion *r, const ClipRegion *other, const TraceRule &rule, bool crossed_only,
                 ClipRegion **outer, ClipRegion **holes, int *p_used, int *status) {
    for (ClipContour *c = r->first; c; c = c->next) {
        if (crossed_only && c->crossing_mark != -2) continue;
        ClipVertex *v = c->first;
        if (!v) continue;
        do {
            ClipLink *s = rule.strand(v);
            if (s && s->vertex == v && clip_trace_mark(v) != rule.mark) {
                ClipRegion *traced = nullptr;
                int st = 0, used = 0;
                bool mixed = false;
                if (trace_contour(s, rule, &traced, &used, &st, &mixed)) {
                    if (other && !mixed && !single_cycle_belongs(traced, other, clip_is_q(v), rule.operation)) {
                        clip_region_release(traced);
                    } else {
                        if (used) *p_used = 1;
                        file_traced(traced, rule.mode == kTraceOperation && !rule.hidden_line, outer, holes);
                    }
                } else if (st == 1) {
                    *status = 1;
                    return 0;
                }
            }
            v = v->next;
        } while (v != c->first);
    }
    return 1;
}

// Copies an untouched contour of one region that the other region takes
// into the result.
int copy_untouched(ClipRegion *from, ClipRegion *other, bool from_q, int operation, int h, ClipRegion **outer,
                   ClipRegion **holes, int *p_used, int *status) {
    for (ClipContour *c = from->first; c; c = c->next) {
        if (c->crossing_mark == -2 || !c->first) continue;
        int where = 0;
        if (!clip_point_in_region(other, c->first->point->x, c->first->point->z, &where)) {
            model_message(16, 80);
            *status = 0;
            return 0;
        }
        bool inside = where == -1;
        bool take = from_q ? (operation == kClipIntersection ? inside : !inside)
                           : (operation == kClipUnion ? !inside : inside);
        if (!take) continue;
        if (!from_q) *p_used = 1;
        ClipRegion *copy = nullptr;
        if (!clip_copy_contour(c, from_q || !h, h, &copy)) {
            *status = 1;
            return 0;
        }
        bool is_first = c == from->first;
        bool to_outer = is_first;
        if (!from_q && operation == kClipDifference) {
            clip_reverse_contour(copy->first);
            to_outer = !is_first;
        }
        ClipRegion **list = to_outer ? outer : holes;
        copy->next = *list;
        *list = copy;
    }
    return 1;
}

void clear_marks(ClipRegion *r) {
    for (ClipContour *c = r->first; c; c = c->next) {
        ClipVertex *v = c->first;
        if (!v) continue;
        do {
            clip_set_trace_mark(v, 0);
            v = v->next;
        } while (v != c->first);
    }
}

}  // namespace

int clip_boolean(int operation, int hidden_line, ClipRegion *q, ClipRegion *p, ClipRegion **outer,
                 ClipRegion **holes, int *p_used, int *status) {
    *outer = *holes = nullptr;
    *p_used = 0;
    TraceRule rule{kTraceOperation, operation, hidden_line, operation + 1};
    // Cycles that run only on P's strands (P touching Q from inside) are
    // reached from P's crossed contours.
    if (!trace_region(q, p, rule, true, outer, holes, p_used, status) ||
        !trace_region(p, q, rule, true, outer, holes, p_used, status) ||
        !copy_untouched(q, p, true, operation, hidden_line, outer, holes, p_used, status) ||
        !copy_untouched(p, q, false, operation, hidden_line, outer, holes, p_used, status)) {
        clip_region_list_release(*outer);
        clip_region_list_release(*holes);
        *outer = *holes = nullptr;
        return 0;
    }
    return 1;
}

int clip_boolean_attached(int operation, int hidden_line, ClipRegion *q, ClipRegion *p, ClipRegion **result,
                          int *p_used, int *status) {
    *result = nullptr;
    ClipRegion *outer = nullptr, *holes = nullptr;
    if (!clip_boolean(operation, hidden_line, q, p, &outer, &holes, p_used, status)) return 0;
    if (outer && clip_attach_holes(outer, &holes)) {
        *result = outer;
        return 1;
    }
    clip_region_list_release(holes);
    if (!outer) return 1;
    clip_region_list_release(outer);
    *status = 0;
    return 0;
}

int clip_untangle_trace(ClipRegion *region, ClipRegion **outer, ClipRegion **holes, int *status) {
    *outer = *holes = nullptr;
    int unused = 0;
    // Faces with the contour's interior on the left of every edge, then the
    // faces on the right of every edge (loops that run the other way round),
    // walked backwards so that both come out counter-clockwise.
    TraceRule inner{kTraceUntangleInner, kClipIntersection, 1, 1};
    TraceRule outer_rule{kTraceUntangleOuter, kClipIntersection, 1, 2};
    bool ok = trace_region(region, nullptr, inner, false, outer, holes, &unused, status);
    if (ok) {
        clear_marks(region);
        // The exterior face is bounded by outer strands too: a loop traced
        // there runs clockwise around the whole figure and is dropped.
        ClipRegion *outer2 = nullptr, *holes2 = nullptr;
        ok = trace_region(region, nullptr, outer_rule, false, &outer2, &holes2, &unused, status);
        clip_region_list_release(holes2);
        while (outer2) {
            ClipRegion *next = outer2->next;
            outer2->next = *outer;
            *outer = outer2;
            outer2 = next;
        }
    }
    clear_marks(region);
    if (!ok) {
        clip_region_list_release(*outer);
        clip_region_list_release(*holes);
        *outer = *holes = nullptr;
        return 0;
    }
    return 1;
}

int clip_attach_holes(ClipRegion *outer, ClipRegion **holes) {
    const double eps10 = clip_tolerance().eps10;
    auto overlap = [eps10](const double a[4], const double b[4]) {
        return !(a[2] < b[0] - eps10 || b[2] < a[0] - eps10 || a[3] < b[1] - eps10 || b[3] < a[1] - eps10);
    };
    // First decidable vertex of h against contour c: 1 decided.
    auto decide = [](const ClipContour *c, const ClipContour *h, int *result) {
        const ClipVertex *v = h->first;
        do {
            if (clip_point_in_contour(c, v->point->x, v->point->z, result)) return 1;
            v = v->next;
        } while (v != h->first);
        return 0;
    };
    while (*holes) {
        ClipRegion *hole_region = *holes;
        ClipContour *h = hole_region->first;
        ClipRegion *candidate = nullptr;
        for (ClipRegion *r = outer; r; r = r->next) {
            if (!overlap(r->first->box, h->box)) continue;
            int where = 0;
            if (!decide(r->first, h, &where)) {
                model_message(16, 77);
                model_message(16, 77);
                return 0;
            }
            if (where == 1) continue;
            bool in_hole = false;
            for (ClipContour *rh = r->first->next; rh && !in_hole; rh = rh->next) {
                if (!overlap(rh->box, h->box)) continue;
                int inside = 0;
                if (!decide(rh, h, &inside)) {
                    model_message(16, 77);
                    return 0;
                }
                in_hole = inside == -1;
            }
            if (in_hole) continue;
            if (!candidate) {
                candidate = r;
            } else {
                // Of two outer regions that both hold the hole, the one that
                // lies inside the other is the hole's own.
                int nested = 0;
                if (!clip_region_in_region(candidate, r->first, &nested)) return 0;
                if (nested == -1) candidate = r;
            }
        }
        if (!candidate) {
            model_message(16, 70);
            return 0;
        }
        *holes = hole_region->next;
        hole_region->first = nullptr;
        clip_region_release(hole_region);
        h->next = candidate->first->next;
        candidate->first->next = h;
    }
    return 1;
}
