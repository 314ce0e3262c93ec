// Comparing the interval lists of the two faces of a pair: for booleans
// every overlap is classified (along an existing edge by the local
// classifiers), given a vertex in both operands at each end and listed as
// an intersection edge; for the clash and self-intersection tests only a
// flag is set.
#include <cmath>

#include "modeller/boolean/bool_classify.h"
#include "modeller/boolean/bool_edge_crossings.h"
#include "modeller/boolean/bool_intersect.h"
#include "modeller/boolean/bool_lists.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"

namespace {

// The tenfold tolerance band of a difference x, with which the clash and
// self-intersection tests see two intervals touch.
double t10(double x) { return (std::fabs(x) + 1.0) * 10.0 * modeller_tol; }

// The band within which a boolean takes two interval ends for one point:
// the plain tolerance, as the listing of the intercepts the intervals are
// made of. A wider band merged the ends of faces a few tolerances apart
// that the vertex-on-plane tests had kept apart, so one face was cut as
// if the two were coplanar and its neighbour as if not: a half-merged
// solid of the wrong volume, or a failure further on.
double t1(double x) { return (std::fabs(x) + 1.0) * modeller_tol; }

// The band for two interval ends at pa (of A) and pb (of B). Near two
// edges that pass within the tolerance of each other, every face pair
// takes the decision made once for them: crossing edges give one point up
// to four tolerances along the line (the farthest a line meeting them at
// a slant puts their ends), edges passing apart two points unless the
// ends agree to a thousandth of the tolerance.
double t1_at(const double pa[3], const double pb[3], double x) {
    const int decided = bool_edge_crossing_at(pa, pb);
    return decided > 0 ? 1e-3 * t1(x) : decided < 0 ? 4.0 * t1(x) : t1(x);
}

// The boundary edge at an interval's start (or end) that is split when the
// interval needs a vertex there.
BrepEdge *start_edge(const Interval *i) { return i->edge1 ? i->edge1 : i->edge2; }
BrepEdge *end_edge(const Interval *i) { return i->edge3 ? i->edge3 : i->edge4; }

// Splits edge e of def at p; the new vertex in *v and the new edge (from
// the vertex to e's old end) in *n.
int split_edge(SolidDefinition *def, BrepEdge *e, const double p[3], BrepVertex **v, BrepEdge **n) {
    if (!e || !brep_semv(def, e, p, n, v)) return modeller_fail("\nError - failed to split edge make vertex\n");
    return 1;
}

void move_vertex(SolidDefinition *def, BrepVertex *v, const double p[3]) {
    BrepGeometry *g = brep_find_geometry(def, v->point);
    if (g) vec_copy3(p, g->xyz);
}

void midpoint(const double a[3], const double b[3], double out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = 0.5 * (a[k] + b[k]);
}

// One operand's side of an overlap: its definition and interval, and the
// vertices and along edge of the intersection edge being made.
struct Side {
    SolidDefinition *def;
    Interval *iv;
    BrepVertex *start = nullptr, *end = nullptr;
    BrepEdge *along = nullptr;
};

// The side's vertex at the start point p of an overlap that begins at the
// side's own start: its start vertex, or a split of its start edge.
int own_start(Side *s, const double p[3]) {
    if (s->iv->start_vertex) {
        s->start = s->iv->start_vertex;
        return 1;
    }
    BrepEdge *n;
    return split_edge(s->def, start_edge(s->iv), p, &s->start, &n);
}

// The side's vertex at a start p inside its interval: a split of the edge
// it runs along (the interval goes on along the part beyond p), else none.
int inner_start(Side *s, const double p[3]) {
    s->start = nullptr;
    if (!s->iv->along) return 1;
    BrepEdge *n;
    if (!split_edge(s->def, s->iv->along, p, &s->start, &n)) return 0;
    if (s->iv->direction_flag) s->iv->along = n;
    return 1;
}

// The side's vertex at the end p of an overlap that ends at the side's
// own end; the listed along edge is the one the interval runs along.
int own_end(Side *s, const double p[3]) {
    s->along = s->iv->along;
    if (s->iv->end_vertex) {
        s->end = s->iv->end_vertex;
        return 1;
    }
    BrepEdge *n;
    return split_edge(s->def, end_edge(s->iv), p, &s->end, &n);
}

// The side's vertex at an end p inside its interval: the edge it runs along
// is split there, the part up to p is listed and the interval's remainder
// starts at p; an interval inside the face gets no vertex.
int inner_end(Side *s, const double p[3], double parameter) {
    s->end = nullptr;
    s->along = nullptr;
    Interval *iv = s->iv;
    if (!iv->along) return 1;
    BrepEdge *n;
    BrepVertex *w;
    if (!split_edge(s->def, iv->along, p, &w, &n)) return 0;
    BrepEdge *before = iv->direction_flag ? iv->along : n;
    BrepEdge *beyond = iv->direction_flag ? n : iv->along;
    s->end = w;
    s->along = before;
    iv->start_parameter = parameter;
    vec_copy3(p, iv->start_point);
    iv->start_vertex = w;
    iv->along = beyond;
    iv->edge1 = before;
    iv->edge2 = beyond;
    return 1;
}

// Classifies an overlap that runs along an existing edge. *skip is set for
// an edge already listed; the listing faces, direction and classes are
// written by the classifier that runs.
struct OverlapClass {
    int intersect = 1;  // an intersection edge is to be listed
    int direction = 0;  // it runs against the line
    BrepFace *face_a = nullptr, *face_b = nullptr;  // the listing faces
    bool skip = false;  // it runs along an edge listed already
};

int classify_overlap(int op, const Interval *ia, const Interval *ib, BrepFace *fa, BrepFace *fb,
                     const double na[3], const double nb[3], int *class_a, int *class_b, OverlapClass *oc) {
    int *intersect = &oc->intersect, *direction = &oc->direction;
    BrepFace **list_fa = &oc->face_a, **list_fb = &oc->face_b;
    bool *skip = &oc->skip;
    *intersect = 1;
    *direction = 0;
    *skip = false;
    *list_fa = fa;
    *list_fb = fb;
    if (!ia->along && !ib->along) return 1;
    if ((ia->along && ia->along->class_word == kEdgeClassAlongIntersection) ||
        (ib->along && ib->along->class_word == kEdgeClassAlongIntersection)) {
        *skip = true;
        return 1;
    }
    *class_a = *class_b = 0;
    if (ia->along && ib->along) {
        BrepFace *ra = nullptr, *rb = nullptr;
        const int32_t v = ia->start_vertex ? ia->start_vertex->id : 0;
        if (!EDGEONEDGE(op, ia->along, ib->along, v, intersect, direction, &ra, &rb, class_a, class_b))
            return modeller_fail("\nError - failed to classify edge on edge\n");
        if (ra) *list_fa = ra;
        if (rb) *list_fb = rb;
        return 1;
    }
    const bool side_a = ia->along != nullptr;
    const Interval *own = side_a ? ia : ib;
    BrepFace *face = nullptr;
    int edge_status, face_status;
    const int32_t v = own->start_vertex ? own->start_vertex->id : 0;
    if (!EDGEONFACE(side_a ? 0 : 2, op, own->along, v, side_a ? fb : fa, side_a ? nb : na, intersect, direction,
                    &face, &edge_status, &face_status))
        return modeller_fail("\nError - failed to classify edge on face\n");
    if (side_a) {
        if (face) *list_fa = face;
        *class_a = edge_status;
        *class_b = face_status;
    } else {
        if (face) *list_fb = face;
        *class_b = edge_status;
        *class_a = face_status;
    }
    return 1;
}

// Where both intervals start (or end) together: the point of the side that
// has a vertex there, or the midpoint, to which both vertices move when
// both sides have one.
void meeting_point(Side *a, BrepVertex *va, const double pa[3], Side *b, BrepVertex *vb, const double pb[3],
                   double p[3]) {
    if (va && vb) {
        midpoint(pa, pb, p);
        move_vertex(a->def, va, p);
        move_vertex(b->def, vb, p);
    } else if (va) {
        vec_copy3(pa, p);
    } else if (vb) {
        vec_copy3(pb, p);
    } else {
        midpoint(pa, pb, p);
    }
}

// Makes the start of the intersection edge of an overlap: the point *p and
// each side's vertex there.
int make_start(Side *a, Side *b, double p[3]) {
    const double ds = a->iv->start_parameter - b->iv->start_parameter;
    const double band = t1_at(a->iv->start_point, b->iv->start_point, ds);
    if (ds < -band) {
        vec_copy3(b->iv->start_point, p);
        return own_start(b, p) && inner_start(a, p);
    }
    if (ds > band) {
        vec_copy3(a->iv->start_point, p);
        return own_start(a, p) && inner_start(b, p);
    }
    meeting_point(a, a->iv->start_vertex, a->iv->start_point, b, b->iv->start_vertex, b->iv->start_point, p);
    return own_start(a, p) && own_start(b, p);
}

// Makes the end of the intersection edge: the point *p, each side's vertex
// and listed along edge; *advance_a and *advance_b tell which intervals
// are used up.
int make_end(Side *a, Side *b, double p[3], bool *advance_a, bool *advance_b) {
    const double de = a->iv->end_parameter - b->iv->end_parameter;
    const double band = t1_at(a->iv->end_point, b->iv->end_point, de);
    *advance_a = *advance_b = false;
    if (de < -band) {
        vec_copy3(a->iv->end_point, p);
        *advance_a = true;
        return own_end(a, p) && inner_end(b, p, a->iv->end_parameter);
    }
    if (de > band) {
        vec_copy3(b->iv->end_point, p);
        *advance_b = true;
        return own_end(b, p) && inner_end(a, p, b->iv->end_parameter);
    }
    *advance_a = *advance_b = true;
    meeting_point(a, a->iv->end_vertex, a->iv->end_point, b, b->iv->end_vertex, b->iv->end_point, p);
    return own_end(a, p) && own_end(b, p);
}

// Advances past the interval that ends first, both when the ends agree
// within scale times the tolerance.
void advance_first_end(Interval **ia, Interval **ib, double scale) {
    const double d = (*ia)->end_parameter - (*ib)->end_parameter;
    if (tol_zero(d, scale)) {
        *ia = (*ia)->next;
        *ib = (*ib)->next;
    } else if (d < 0) {
        *ia = (*ia)->next;
    } else {
        *ib = (*ib)->next;
    }
}

}  // namespace

int bool_merge_intervals(int op, BrepFace *fa, BrepFace *fb, Interval *ia, Interval *ib, const double na[3],
                         const double nb[3], IntersectionFace **list_a, IntersectionFace **list_b, int *found,
                         int *class_a, int *class_b) {
    while (ia && ib) {
        const double f = ia->end_parameter - ib->start_parameter;
        if (f < t1_at(ia->end_point, ib->start_point, f)) {
            ia = ia->next;
            continue;
        }
        const double g = ib->end_parameter - ia->start_parameter;
        if (g < t1_at(ia->start_point, ib->end_point, g)) {
            ib = ib->next;
            continue;
        }
        OverlapClass oc;
        if (!classify_overlap(op, ia, ib, fa, fb, na, nb, class_a, class_b, &oc)) return 0;
        if (oc.skip || !oc.intersect) {
            advance_first_end(&ia, &ib, 1.0);
            continue;
        }
        *found = 1;
        Side a{uptr_a, ia}, b{uptr_b, ib};
        double start[3], end[3];
        bool next_a, next_b;
        if (!make_start(&a, &b, start) || !make_end(&a, &b, end, &next_a, &next_b)) return 0;
        BrepFace *lfa = oc.face_a, *lfb = oc.face_b;
        const int listed = oc.direction ? INSERT(lfa, lfb, a.end, a.start, a.along, b.end, b.start, b.along, end,
                                                 start, list_a, list_b)
                                        : INSERT(lfa, lfb, a.start, a.end, a.along, b.start, b.end, b.along, start,
                                                 end, list_a, list_b);
        if (!listed) return modeller_fail("\nError - failed to list an intersection\n");
        if (next_a) ia = ia->next;
        if (next_b) ib = ib->next;
    }
    return 1;
}

int bool_clash_intervals(int op, BrepFace *fa, BrepFace *fb, Interval *ia, Interval *ib, const double na[3],
                         const double nb[3], int *found, int *class_a, int *class_b) {
    while (ia && ib && !*found) {
        const double f = ia->end_parameter - ib->start_parameter;
        const double g = ib->end_parameter - ia->start_parameter;
        if (f < -t10(f)) {
            ia = ia->next;
            continue;
        }
        if (g < -t10(g)) {
            ib = ib->next;
            continue;
        }
        const bool a_touches = std::fabs(f) < t10(f), b_touches = std::fabs(g) < t10(g);
        if (a_touches || b_touches) {
            // The two intervals meet in one point only.
            BrepVertex *x = a_touches ? ia->end_vertex : ib->end_vertex;
            BrepVertex *y = a_touches ? ib->start_vertex : ia->start_vertex;
            if (op == kBoolClash && clash_mode == 0) *found = 1;
            if (op == kBoolSelfIntersection && !(x && x == y)) *found = 1;
            if (a_touches)
                ia = ia->next;
            else
                ib = ib->next;
            continue;
        }
        if (op == kBoolSelfIntersection) {
            if (ia->along && ia->along == ib->along) {
                ia = ia->next;
                ib = ib->next;
            } else {
                *found = 1;
            }
            continue;
        }
        if (clash_mode == 0) {
            *found = 1;
            continue;
        }
        if (!ia->along && !ib->along) {
            *found = 1;
            continue;
        }
        OverlapClass oc;
        if (!classify_overlap(op, ia, ib, fa, fb, na, nb, class_a, class_b, &oc)) return 0;
        if (oc.intersect && !oc.skip) {
            *found = 1;
            continue;
        }
        advance_first_end(&ia, &ib, 10.0);
    }
    return 1;
}
