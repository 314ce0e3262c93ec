// The sweep that turns a face's sorted intercepts into intervals: crossings
// of edges, ring vertices, and the sector of the face at a boundary vertex
// read from the edges around it.
#include "modeller/boolean/bool_intervals.h"

#include <cmath>
#include <vector>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_pools.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_euler_by_id.h"

namespace {

// Turns one face's sorted intercepts into the intervals where the line runs inside the face or
// along its boundary. bool_form_intervals feeds the intercepts in order to one of three handlers:
// a crossing inside an edge, a ring vertex, or a boundary vertex whose corner is first read into a
// Sector. They share a Sweep, whose status says where the line stands just past the last
// intercept. Each handler closes the open interval, opens a new one, or does both, so an intercept
// out of order would break the sweep.
const char *const kMsgInconsistent = "\nError - intersection intervals inconsistent\n";

// The same loop runs along both sides of a bridge, so the face lies on both sides too and crossing
// it never switches between inside and outside.
bool is_bridge(const BrepEdge *e) { return e->ploop == e->nloop; }

bool loop_in_face(const SolidDefinition *def, int32_t loop_id, int32_t face_id) {
    const BrepLoop *l = loop_id > 0 ? brep_find_loop(def, loop_id) : nullptr;
    return l && l->face == face_id;
}

// Where an edge at vertex V points relative to the line: side +1 right of
// it, -1 left, 0 along it with angle pi (ahead) or 0 (behind); otherwise
// angle = atan2(y, -(w . d)).
struct EdgeDirection {
    int side;
    double angle;
};

// The sweep's state and the topology gathered at one vertex.
struct Sweep {
    SolidDefinition *def;
    int op;
    int32_t face;
    // d runs along the line and s, the unit vector of n x d, across it. A positive component along
    // s is left of the line, seen with the normal pointing at the viewer.
    const double *d, *s;
    int status = 1;  // 1 outside, -1 inside, 0 along a boundary edge
    // Set exactly while status is not 1, between handlers. close_interval uses it unchecked, so
    // callers test status first.
    Interval *open = nullptr;
    // The link that receives the next closed interval. The open one is not reachable from the
    // output list until it is closed.
    Interval **tail = nullptr;
};

// What one vertex V gives the sweep: e1 and e2 go to the interval that opens at V, e3 and e4 to
// the one that closes there. incoming is an edge lying on the line behind V, outgoing one lying on
// it ahead. Null means the corner gives nothing there.
struct Sector {
    BrepEdge *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *e4 = nullptr;
    BrepEdge *incoming = nullptr, *outgoing = nullptr;
};

int direction_at(const Sweep &sw, const BrepEdge *e, const BrepVertex *v, EdgeDirection *out) {
    const BrepVertex *other = brep_find_vertex(sw.def, e->vstart == v->id ? e->vend : e->vstart);
    const double *q = other ? brep_vertex_point(sw.def, other) : nullptr;
    const double *p = brep_vertex_point(sw.def, v);
    if (!q || !p) return modeller_fail(kMsgFailedToFindAddress);
    double w[3];
    vec_sub3(q, p, w);
    const double y = vec_dot3(w, sw.s), x = vec_dot3(w, sw.d);
    // s is a unit vector, so y is the distance of the far end from the line. Within the band the
    // edge counts as lying on the line, and only the sign of x matters.
    if (tol_zero(y, kBoolBand)) {
        out->side = 0;
        out->angle = x > 0 ? M_PI : 0.0;
    } else {
        out->side = y < 0 ? 1 : -1;
        // Right of the line the angle runs from -pi (ahead) up to 0 (behind), left of it from 0
        // (behind) up to pi (ahead). An edge with x = 1, y = -1 gets side 1 and angle -3pi/4.
        // sector_pair compares angles only between edges on the same side.
        out->angle = std::atan2(y, -x);
    }
    return 1;
}

// One step around v from e (sense 1 counter-clockwise, 0 clockwise).
BrepEdge *step_around(const Sweep &sw, const BrepEdge *e, const BrepVertex *v, int sense) {
    BrepEdge *next;
    BrepVertex *far;
    const double *far_point;
    if (!brep_edge_from_edge_vertex(sw.def, e, v->id, sense, &next, &far, &far_point)) {
        vel_printf("\nError - failed to get edge from edge\n");
        return nullptr;
    }
    return next;
}

void open_at(Sweep *sw, const Intercept *c, BrepVertex *v, BrepEdge *along, BrepEdge *e1, BrepEdge *e2,
             Interval *r) {
    r->start_parameter = c->parameter;
    vec_copy3(c->point, r->start_point);
    r->start_vertex = v;
    r->along = along;
    // Tells whether the boundary edge followed by the line starts at V, so that its own direction
    // agrees with the line's.
    r->direction_flag = along && v && along->vstart == v->id ? 1 : 0;
    r->edge1 = e1;
    r->edge2 = e2;
    sw->open = r;
}

int open_interval(Sweep *sw, const Intercept *c, BrepVertex *v, BrepEdge *along, BrepEdge *e1, BrepEdge *e2) {
    Interval *r = pool_get_interval();
    if (!r) return 0;
    open_at(sw, c, v, along, e1, e2, r);
    return 1;
}

void close_interval(Sweep *sw, const Intercept *c, BrepVertex *v, BrepEdge *e3, BrepEdge *e4) {
    Interval *r = sw->open;
    r->end_parameter = c->parameter;
    vec_copy3(c->point, r->end_point);
    r->end_vertex = v;
    r->edge3 = e3;
    r->edge4 = e4;
    // The tail then points into this record, so next must be null for the list to end here until
    // another interval is closed.
    r->next = nullptr;
    *sw->tail = r;
    sw->tail = &r->next;
    sw->open = nullptr;
}

// The line crosses edge E inside it.
int edge_crossing(Sweep *sw, const Intercept *c) {
    BrepEdge *e = c->edge;
    // C to D in the direction this face's loop runs along E.
    const bool forward = is_bridge(e) || loop_in_face(sw->def, e->ploop, sw->face);
    const double *a = brep_vertex_point(sw->def, brep_find_vertex(sw->def, forward ? e->vstart : e->vend));
    const double *b = brep_vertex_point(sw->def, brep_find_vertex(sw->def, forward ? e->vend : e->vstart));
    if (!a || !b) return modeller_fail(kMsgFailedToFindAddress);
    double cd[3];
    vec_sub3(b, a, cd);
    // Tells which way the edge passes over the line: with s = (0,1,0), an edge from (0,1,0) to
    // (0,-1,0) gives -2, so left is true. The result picks the slot of the interval that receives
    // the edge.
    const bool left = vec_dot3(cd, sw->s) <= 0;  // q <= 0
    // A bridge cuts the open interval in two at the crossing and leaves status as it was. Outside
    // the face it has no effect.
    if (is_bridge(e)) {
        if (sw->status == 1) return 1;
        close_interval(sw, c, nullptr, nullptr, left ? e : nullptr);
        return open_interval(sw, c, nullptr, nullptr, left ? e : nullptr, left ? nullptr : e);
    }
    // While the line follows a boundary edge it can leave that edge only at a vertex, so a
    // crossing inside another edge contradicts the sweep. The self-intersection test fails here
    // without the message.
    if (sw->status == 0) return sw->op == kBoolSelfIntersection ? 0 : modeller_fail(kMsgInconsistent);
    if (sw->status == 1) {
        sw->status = -1;
        return open_interval(sw, c, nullptr, nullptr, left ? e : nullptr, left ? nullptr : e);
    }
    sw->status = 1;
    close_interval(sw, c, nullptr, left ? nullptr : e, left ? e : nullptr);
    return 1;
}

// The sector rules for the pair (S, N) met turning clockwise around V.
int sector_pair(Sector *x, BrepEdge *S, const EdgeDirection &ds, BrepEdge *N, const EdgeDirection &dn,
                const BrepEdge *F) {
    // A real edge on the line has the face on one side only, so it also bounds the interval along
    // it. A bridge there has the face on both sides, and the next pair, which starts from it,
    // supplies the other side.
    const bool n_real = !is_bridge(N);
    if (ds.side != 0) {
        const bool plus = ds.side == 1;
        if (dn.side == ds.side) {
            const double diff = dn.angle - ds.angle, t = (std::fabs(diff) + 1.0) * modeller_tol;
            if (std::fabs(diff) <= t) return modeller_fail("\nError - the solid has coincident edges\n");
            // With both edges on one side, a growing angle means the corner takes in the line both
            // behind and ahead of V: on the right, S at -3pi/4 and N at -pi/4 give e2 = S and e3 =
            // N. A falling angle means the corner lies wholly beside the line, and nothing is set.
            if (diff > t) {
                if (plus) {
                    x->e2 = S;
                    x->e3 = N;
                } else {
                    x->e4 = S;
                    x->e1 = N;
                }
            }
        } else if (dn.side != 0) {
            if (plus) {
                x->e2 = S;
                x->e1 = N;
            } else {
                x->e4 = S;
                x->e3 = N;
            }
        } else if (dn.angle == 0.0) {
            x->incoming = N;
            if (n_real) x->e3 = N;
            if (plus) {
                x->e1 = N;
                x->e2 = S;
            } else {
                x->e4 = S;
            }
        } else {
            x->outgoing = N;
            if (n_real) x->e1 = N;
            if (plus) {
                x->e2 = S;
            } else {
                x->e4 = S;
                x->e3 = N;
            }
        }
        return 1;
    }
    // S lies on the line behind V, so the line arrives along it. Where N is decides whether it
    // goes on into the face (N left), leaves it (N right) or follows N ahead.
    if (ds.angle == 0.0) {
        x->incoming = S;
        // S equals F only for the pair that starts the walk. A later S is a bridge stepped over,
        // and its slot was handled as N of the pair before.
        if (S == F) x->e4 = S;
        if (dn.side == 1) {
            x->e3 = N;
        } else if (dn.side == -1) {
            x->e2 = S;
            x->e1 = N;
        } else {
            x->e2 = S;
            x->outgoing = N;
            x->e3 = N;
            if (n_real) x->e1 = N;
        }
        return 1;
    }
    // S lies on the line ahead of V, so the sweep goes on along it whatever N is. N decides only
    // whether the line came from inside the face, from outside, or along N.
    x->outgoing = S;
    if (S == F) x->e2 = S;
    if (dn.side == -1) {
        x->e1 = N;
    } else if (dn.side == 1) {
        x->e4 = S;
        x->e3 = N;
    } else {
        x->e4 = S;
        x->e1 = N;
        x->incoming = N;
        if (n_real) x->e3 = N;
    }
    return 1;
}

// Reads the sector at the intercept's vertex into x; *f and *g receive the
// reference edge and the last non-bridge edge met.
int read_sector(Sweep *sw, Intercept *c, Sector *x, BrepEdge **f_out, BrepEdge **g_out) {
    BrepVertex *v = c->vertex;
    BrepEdge *e = c->edge;
    // True when this face's loop runs along e away from V. The corner is read from such a leaving
    // edge, so an arriving one has to be exchanged for it below.
    const bool leaves = (e->vstart == v->id && loop_in_face(sw->def, e->ploop, sw->face)) ||
                        (e->vend == v->id && loop_in_face(sw->def, e->nloop, sw->face));
    if (is_bridge(e) && ccw_wing_at(e, v->id) <= 0) {  // the tip of a dangling edge
        EdgeDirection de;
        if (!direction_at(*sw, e, v, &de)) return 0;
        // The face surrounds the tip, so the same edge serves both the interval that closes and
        // the one that opens. If the edge lies on the line, it is also the incoming or outgoing
        // edge.
        if (de.side == -1) x->e1 = x->e4 = e;
        if (de.side == 1) x->e2 = x->e3 = e;
        if (de.side == 0) {
            x->e1 = x->e2 = x->e3 = x->e4 = e;
            (de.angle == 0.0 ? x->incoming : x->outgoing) = e;
        }
        *f_out = *g_out = e;
        return 1;
    }
    BrepEdge *F = nullptr;
    if (leaves) {
        F = e;
    } else {
        for (BrepEdge *k = step_around(*sw, e, v, 1); k; k = step_around(*sw, k, v, 1)) {
            if (k == e) break;
            if (!is_bridge(k)) {
                F = k;
                break;
            }
        }
        if (!F) return modeller_fail(kMsgInconsistent);  // only bridge edges at the vertex
    }
    // This changes the caller's intercept: from here on its edge is the reference edge of the
    // corner.
    c->edge = F;
    *f_out = F;
    BrepEdge *S = F, *N = nullptr;
    EdgeDirection ds, dn;
    if (!direction_at(*sw, S, v, &ds)) return 0;
    const int guard = v->valence + 2;
    // Bridges inside the corner are taken pair by pair, each N becoming the next S, and the slots
    // add up in x. The walk ends at the first real edge, or back at F when there are only bridges.
    // The guard stops a ring of edges that never closes.
    for (int step = 0; step < guard; ++step) {
        N = step_around(*sw, S, v, 0);
        if (!N || !direction_at(*sw, N, v, &dn)) return 0;
        if (!sector_pair(x, S, ds, N, dn, F)) return 0;
        if (!is_bridge(N)) *g_out = N;
        if (!is_bridge(N) || N == F) return 1;
        S = N;
        ds = dn;
    }
    return modeller_fail("\nError - failed to get edge from edge\n");
}

// The edges of the face's loops that leave v in their loop's direction,
// other than skip and bridges: one per further visit of a loop to v.
int other_visits(const Sweep &sw, const BrepVertex *v, const BrepEdge *skip, std::vector<BrepEdge *> *out) {
    const BrepFace *f = brep_find_face(sw.def, sw.face);
    if (!f) return modeller_fail(kMsgFailedToFindAddress);
    for (int32_t lid = f->first_loop; lid > 0;) {
        const BrepLoop *l = brep_find_loop(sw.def, lid);
        if (!l) return modeller_fail(kMsgFailedToFindAddress);
        if (l->ring_edge > 0) {
            BrepEdge *ring = brep_find_edge(sw.def, l->ring_edge), *k = ring;
            if (!ring) return modeller_fail(kMsgFailedToFindAddress);
            const int32_t start = ring->ploop == l->id ? ring->vstart : ring->vend;
            int32_t at = start;
            const int guard = loop_walk_limit(l);
            for (int steps = 0;; ++steps) {
                if (steps > guard) return modeller_fail("\nError - failed to get edge from edge\n");
                const bool positive = at == k->vstart;
                // The test is made before at moves on, so k is an edge the loop walks away from v.
                // Edges arriving at v are not listed.
                if (at == v->id && k != skip && !is_bridge(k)) out->push_back(k);
                const int32_t next = positive ? k->pccw : k->nccw;
                at = positive ? k->vend : k->vstart;
                if (next > 0 && !(k = brep_find_edge(sw.def, next))) return modeller_fail(kMsgFailedToFindAddress);
                if (k == ring && at == start) break;
            }
        }
        lid = l->next;
    }
    return 1;
}

bool sector_consistent(const Sweep &sw, const Sector &x) {
    // Closing edges mean that the line reached V from inside. They must be present when status is
    // -1 and absent when it is 1; when it is 0, the incoming edge must be the very one the open
    // interval follows.
    const bool ends = x.e3 || x.e4;
    return sw.status == 1    ? !x.incoming && !ends
           : sw.status == -1 ? !x.incoming && ends
                             : x.incoming && sw.open && x.incoming == sw.open->along;
}

// Where the face's loops pass through v more than once (two corners of
// the face meeting at a point), the line may come in through one corner
// and leave through another: the sector is then the union of the corners,
// each adding what the first left unset.
int merge_other_visits(Sweep *sw, const Intercept *c, BrepEdge *F, Sector *x) {
    std::vector<BrepEdge *> leaving;
    if (!other_visits(*sw, c->vertex, F, &leaving)) return 0;
    for (BrepEdge *e : leaving) {
        // read_sector writes to the intercept it is given, so each further visit works on a copy
        // and the listed intercept keeps its own reference edge.
        Intercept visit = *c;
        visit.edge = e;
        Sector y;
        BrepEdge *f = nullptr, *g = nullptr;
        if (!read_sector(sw, &visit, &y, &f, &g)) return 0;
        if (f == F) continue;
        BrepEdge **mine[6] = {&x->e1, &x->e2, &x->e3, &x->e4, &x->incoming, &x->outgoing};
        BrepEdge *theirs[6] = {y.e1, y.e2, y.e3, y.e4, y.incoming, y.outgoing};
        for (int k = 0; k < 6; ++k)
            if (!*mine[k]) *mine[k] = theirs[k];
    }
    return 1;
}

int vertex_intercept(Sweep *sw, Intercept *c) {
    Sector x;
    BrepEdge *F = nullptr, *G = nullptr;
    if (!read_sector(sw, c, &x, &F, &G)) return 0;
    // The other corners are read only when the first one contradicts the status, since this walks
    // every loop of the face.
    if (!sector_consistent(*sw, x) && !is_bridge(F)) {
        if (!merge_other_visits(sw, c, F, &x)) return 0;
    }
    if (!sector_consistent(*sw, x)) return modeller_fail(kMsgInconsistent);
    const int old_status = sw->status;
    // An edge ahead on the line takes precedence over e1 and e2, which may be set along with it.
    // With none of the three, the line is outside past V.
    sw->status = x.outgoing ? 0 : (x.e1 || x.e2) ? -1 : 1;
    if (old_status != 1) close_interval(sw, c, c->vertex, x.e3, x.e4);
    if (sw->status != 1) return open_interval(sw, c, c->vertex, x.outgoing, x.e1, x.e2);
    // The line is outside both before and after V, so it only touches the face there. The
    // touching-points operation records this as an interval of zero length with point_flag set.
    if (old_status == 1 && sw->op == kBoolTouchingPoints) {
        if (!open_interval(sw, c, c->vertex, nullptr, F, G)) return 0;
        sw->open->point_flag = 1;
        close_interval(sw, c, c->vertex, F, G);
    }
    return 1;
}

int ring_vertex(Sweep *sw, const Intercept *c) {
    // A lone vertex lies inside the face, so meeting one while outside is a contradiction.
    // Otherwise the interval is split at the vertex and status stays.
    if (sw->status == 1) return modeller_fail(kMsgInconsistent);
    close_interval(sw, c, c->vertex, nullptr, nullptr);
    return open_interval(sw, c, c->vertex, nullptr, nullptr, nullptr);
}

}  // namespace

int bool_form_intervals(SolidDefinition *def, int op, int32_t face_id, Intercept *list, const double d[3],
                        const double n[3], Interval **out) {
    *out = nullptr;
    // The face of uptr_b stands for its whole plane in a split, so one interval is stretched by
    // its own length at both ends: intercepts from 2 to 5 give -1 to 8. Only the parameters are
    // filled in, and fewer than two intercepts give no interval.
    if (def == uptr_b && op == kBoolSplit) {
        if (!list || !list->next) return 1;
        const Intercept *last = list;
        while (last->next) last = last->next;
        const double f = list->parameter, l = last->parameter;
        Interval *r = pool_get_interval();
        if (!r) return 0;
        r->start_parameter = f - (l - f);
        r->end_parameter = l + (l - f);
        r->next = nullptr;
        *out = r;
        return 1;
    }
    double s[3], cross[3];
    vec_cross(n, d, cross);
    if (!vec_unit3(cross, s)) return 0;
    Sweep sw{def, op, face_id, d, s, 1, nullptr, out};
    for (Intercept *c = list; c; c = c->next) {
        int ok;
        if (!c->vertex)
            ok = edge_crossing(&sw, c);
        else if (!c->edge)
            ok = ring_vertex(&sw, c);
        else
            ok = vertex_intercept(&sw, c);
        if (!ok) {
            // The open interval is not yet in *out, so it is returned to the pool on its own.
            // Those already closed stay in *out for the caller, even on failure.
            if (sw.open) {
                sw.open->next = nullptr;
                pool_put_intervals(sw.open);
            }
            return 0;
        }
    }
    // An interval still open after the last intercept has no end, so it is dropped and the call
    // still returns 1.
    if (sw.open) {
        sw.open->next = nullptr;
        pool_put_intervals(sw.open);
    }
    return 1;
}
