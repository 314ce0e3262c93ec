// The invariant checker of solid definitions, used after operator sequences
// to prove that the winged-edge structure is consistent.
#include "modeller/brep_check.h"

#include <cstdio>
#include <vector>

#include "modeller/brep_store.h"
#include "modeller/euler_support.h"

namespace {

// Proves a solid consistent by reaching its records in two ways and comparing the results.
// brep_check first walks the owner lists from shells down to loops, then scans the live records of
// each kind, testing loops, edges and vertices on the way and matching the live totals with the
// listed ones. Vertices come last because their test needs the edge ends counted over all edges.
// The totals finally go into the Euler-Poincare relation. The tests share one Checker, which
// gathers a line per finding, so a bad record does not end the check.
struct Checker {
    const SolidDefinition *def;
    std::string text;
    int problems = 0;

    void problem(const char *format, int a, int b = 0) {
        // A format with a single %d leaves b unused, which snprintf permits; a message beyond 159
        // characters is cut, not overrun.
        char line[160];
        std::snprintf(line, sizeof line, format, a, b);
        text += line;
        text += '\n';
        ++problems;
    }
};

// Walks an owner list, checking back links and owner words; counts it.
template <typename Record, typename Owner>
int check_list(Checker &c, Record *(*find)(const SolidDefinition *, int32_t), int32_t first, int32_t last,
               Owner owner_ok, const char *what) {
    // The second number of a message tells what broke at the id: 1 no such record, 2 back link, 3
    // owner, 4 the owner's last id. An empty list passes only when both first and last are 0.
    int count = 0, prev = 0;
    for (int32_t id = first; id > 0;) {
        const Record *r = find(c.def, id);
        if (!r) {
            c.problem(what, id, 1);
            return count;
        }
        if (r->prev != prev) c.problem(what, id, 2);
        if (!owner_ok(*r)) c.problem(what, id, 3);
        prev = id;
        id = r->next;
        // Bounds the walk when next links form a ring.
        if (++count > 100000000) break;
    }
    if (prev != last) c.problem(what, last, 4);
    return count;
}

void check_edge(Checker &c, const BrepEdge &e) {
    SolidDefinition *def = const_cast<SolidDefinition *>(c.def);
    const BrepVertex *vs = brep_find_vertex(def, e.vstart), *ve = brep_find_vertex(def, e.vend);
    if (!vs || !ve || vs->shell != e.shell || ve->shell != e.shell) c.problem("edge %d: bad end vertex", e.id);
    const BrepLoop *nl = brep_find_loop(def, e.nloop), *pl = brep_find_loop(def, e.ploop);
    if (!nl || !pl) {
        c.problem("edge %d: missing loop", e.id);
        return;
    }
    for (int end = 0; end < 2; ++end) {
        const int32_t v = end == 0 ? e.vstart : e.vend;
        const int32_t ccw = ccw_wing_at(&e, v), cw = cw_wing_at(&e, v);
        // An edge alone at a vertex has neither wing there; as soon as another edge meets it both
        // must be set, with two edges both naming the same neighbour.
        if ((ccw > 0) != (cw > 0)) c.problem("edge %d: one-sided wings at vertex %d", e.id, v);
        // Wings must mirror each other: if edge 7 is the ccw wing of edge 5 at v, then the cw wing
        // of 7 at v must be 5. The mirrored test follows for the cw wing.
        if (ccw > 0) {
            const BrepEdge *x = brep_find_edge(def, ccw);
            if (!x || (x->vstart != v && x->vend != v) || cw_wing_at(x, v) != e.id)
                c.problem("edge %d: ccw wing not reciprocal at vertex %d", e.id, v);
        }
        if (cw > 0) {
            const BrepEdge *y = brep_find_edge(def, cw);
            if (!y || (y->vstart != v && y->vend != v) || ccw_wing_at(y, v) != e.id)
                c.problem("edge %d: cw wing not reciprocal at vertex %d", e.id, v);
        }
    }
    // The loop of each side goes on along the next edge of the walk.
    LoopWalk pos{const_cast<BrepEdge *>(&e), e.vstart};
    // Leaving from vstart walks the ploop side, leaving from vend the nloop side; on each, one
    // step of the walk must stay in the same loop.
    for (int side = 0; side < 2; ++side) {
        const int32_t loop = *walk_side(pos);
        LoopWalk next = pos;
        if (!walk_next(def, &next)) {
            c.problem("edge %d: missing wing edge", e.id);
            return;
        }
        if (*walk_side(next) != loop) c.problem("edge %d: loop %d not continued by the next edge", e.id, loop);
        pos.at = e.vend;
    }
}

// ends is the number of edge ends found at this vertex by the scan of live edges, so it does not
// depend on the stored valence or the wings.
void check_vertex(Checker &c, const BrepVertex &v, int ends) {
    if (v.valence != ends) c.problem("vertex %d: valence differs from its edge ends (%d)", v.id, ends);
    if (!brep_vertex_point(c.def, &v)) c.problem("vertex %d: no point", v.id);
    // A vertex without edges is held by an edgeless loop, and the two must name each other;
    // check_loop tests the link from the loop's side.
    if (ends == 0) {
        const BrepLoop *l = brep_find_loop(c.def, v.ring_loop);
        if (!l || l->ring_vertex != v.id) c.problem("vertex %d: isolated without its ring loop", v.id);
        return;
    }
    const BrepEdge *e = brep_find_edge(c.def, v.edge);
    if (!e || (e->vstart != v.id && e->vend != v.id)) {
        c.problem("vertex %d: vertex edge %d does not end here", v.id, v.edge);
        return;
    }
    if (v.ring_loop != 0) c.problem("vertex %d: ring loop set though edges meet it", v.id);
    // Counts the edges around the vertex by ccw wings, starting with e itself. With edges 5, 7 and
    // 9 from edge 5, fan goes 1, 2, 3 and stops when the wing leads back to 5. A fan closing early
    // means the edges fall into separate groups; one that never closes stops at ends + 1 and is
    // reported too.
    int fan = 1;
    for (int32_t k = ccw_wing_at(e, v.id); k > 0 && k != e->id && fan <= ends; ++fan) {
        const BrepEdge *x = brep_find_edge(c.def, k);
        if (!x) break;
        k = ccw_wing_at(x, v.id);
    }
    if (fan != ends) c.problem("vertex %d: fan holds %d edges", v.id, fan);
}

void check_loop(Checker &c, const BrepLoop &l) {
    SolidDefinition *def = const_cast<SolidDefinition *>(c.def);
    if (l.ring_edge <= 0) {
        const BrepVertex *v = brep_find_vertex(def, l.ring_vertex);
        if (!v || v->ring_loop != l.id || l.edge_count != 0)
            c.problem("loop %d: edgeless loop without its vertex", l.id);
        return;
    }
    BrepEdge *e = brep_find_edge(def, l.ring_edge);
    if (!e || (e->ploop != l.id && e->nloop != l.id)) {
        c.problem("loop %d: ring edge %d not in the loop", l.id, l.ring_edge);
        return;
    }
    // The walk starts at the end from which the ring edge runs along this loop: vstart for ploop,
    // vend for nloop.
    const LoopWalk start{e, e->ploop == l.id ? e->vstart : e->vend};
    LoopWalk pos = start;
    int sides = 0;
    // Sides are counted, not edges: a triangle with one edge hanging inward from a corner has 3 +
    // 2 = 5, as that edge is passed once each way. The stop therefore needs both edge and vertex
    // to match the start. A walk that does not close ends at edge_count + 2 sides, which the
    // comparison below reports.
    do {
        if (*walk_side(pos) != l.id) {
            c.problem("loop %d: walk leaves the loop at edge %d", l.id, pos.edge->id);
            return;
        }
        if (!walk_next(def, &pos) || ++sides > l.edge_count + 1) break;
    } while (pos.edge != start.edge || pos.at != start.at);
    if (sides != l.edge_count) c.problem("loop %d: walk has %d sides", l.id, sides);
}

}  // namespace

int brep_check(const SolidDefinition *def, BrepCounts *counts, std::string *report) {
    Checker c{def, {}, 0};
    BrepCounts n;
    auto any_owner = [](const BrepShell &) { return true; };
    n.shells = check_list<BrepShell>(c, brep_find_shell, def->first_shell, def->last_shell, any_owner,
                                     "shell list at %d (%d)");
    for (int32_t sid = def->first_shell; sid > 0;) {
        const BrepShell *s = brep_find_shell(def, sid);
        if (!s) break;
        // Generic, so that one test of the shell word serves faces, edges and vertices.
        auto in_shell = [sid](const auto &r) { return r.shell == sid; };
        n.faces += check_list<BrepFace>(c, brep_find_face, s->first_face, s->last_face, in_shell,
                                        "face list at %d (%d)");
        n.edges += check_list<BrepEdge>(c, brep_find_edge, s->first_edge, s->last_edge, in_shell,
                                        "edge list at %d (%d)");
        n.vertices += check_list<BrepVertex>(c, brep_find_vertex, s->first_vertex, s->last_vertex, in_shell,
                                             "vertex list at %d (%d)");
        for (int32_t fid = s->first_face; fid > 0;) {
            const BrepFace *f = brep_find_face(def, fid);
            if (!f) break;
            const int loops = check_list<BrepLoop>(c, brep_find_loop, f->first_loop, f->last_loop,
                                                   [fid](const BrepLoop &l) { return l.face == fid; },
                                                   "loop list at %d (%d)");
            if (loops == 0) c.problem("face %d: no loop", fid);
            n.loops += loops;
            // One loop of a face is its outline and the others are rings; a face without loops
            // must not lower the sum.
            n.rings += loops > 0 ? loops - 1 : 0;
            fid = f->next;
        }
        sid = s->next;
    }
    // Every live record must be on a list: none lost to the walks above.
    int live[kBrepKindCount] = {};
    brep_for_each_live<BrepShell>(def, [&](const BrepShell &) { ++live[kShellKind]; });
    brep_for_each_live<BrepFace>(def, [&](const BrepFace &) { ++live[kFaceKind]; });
    brep_for_each_live<BrepLoop>(def, [&](const BrepLoop &l) {
        ++live[kLoopKind];
        check_loop(c, l);
    });
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
        ++live[kEdgeKind];
        check_edge(c, e);
    });
    // Kept in the order of the kind codes, since the loop below indexes live and listed alike. A
    // negative difference means the lists reached more records than are live.
    const int listed[] = {n.shells, n.faces, n.loops, n.edges};
    for (int k = 0; k < kVertexKind; ++k)
        if (live[k] != listed[k]) c.problem("kind %d: %d live records off their lists", k, live[k] - listed[k]);
    // Indexed by vertex id, with one entry more than the blocks hold because ids start at 1;
    // count_end drops ids outside that range.
    std::vector<int> ends(static_cast<size_t>(def->block_count[kVertexKind]) * kVerticesPerBlock + 1, 0);
    auto count_end = [&ends](int32_t v) {
        if (v > 0 && static_cast<size_t>(v) < ends.size()) ++ends[v];
    };
    brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
        count_end(e.vstart);
        count_end(e.vend);
    });
    brep_for_each_live<BrepVertex>(def, [&](const BrepVertex &v) {
        ++live[kVertexKind];
        check_vertex(c, v, ends[v.id]);
    });
    if (live[kVertexKind] != n.vertices)
        c.problem("vertices: %d live records off their lists", live[kVertexKind] - n.vertices);
    const int lhs = n.vertices - n.edges + n.faces;
    // Solves V - E + F = 2(S - G) + R for 2G over all shells together. A cube gives 2 + 0 - (8 -
    // 12 + 6) = 0; a square hole through it gives 2 + 2 - (16 - 24 + 10) = 2, genus 1. Negative or
    // odd values fit no solid.
    const int twice_genus = 2 * n.shells + n.rings - lhs;
    if (twice_genus < 0 || twice_genus % 2 != 0)
        c.problem("Euler-Poincare: V - E + F = %d against 2S + R = %d", lhs, 2 * n.shells + n.rings);
    n.genus = twice_genus / 2;
    // Both outputs are optional and are filled on failure too; the genus means something only when
    // the result is 1.
    if (counts) *counts = n;
    if (report) *report = c.text;
    return c.problems == 0 ? 1 : 0;
}
