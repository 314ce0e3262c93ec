// Tagged face and edge lookups over the modeller's records
// (model/geometry/tagged_lookup.h).
#include "model/geometry/tagged_lookup.h"

#include <cstring>
#include <set>
#include <utility>

#include "kernel/messages/output.h"

// Answers tag and neighbourhood queries by following ids from record to record through one
// process-wide table of lookup functions, which has to be filled before a query can find anything.
// The queries keep no other state and write only to their output arguments. Two of them scan
// chains of shells, faces and loops until the next id is zero or less; the third turns about a
// vertex until an edge borders the wanted face. The two scans report a missing record with a
// message, while the vertex step returns 0 silently.
BrepLookups &brep_lookups() {
    static BrepLookups lookups;
    return lookups;
}

namespace {

// An unset table entry gives null just as an unknown id does, so callers need one null test for
// both.
template <typename Record>
const Record *find(const Record *(*lookup)(const void *, int), const void *solid, int id) {
    return lookup ? lookup(solid, id) : nullptr;
}

bool tracing() { return brep_lookups().trace_on && brep_lookups().trace_on(); }

int missing() {
    vel_printf("\nError - failed to find address\n");
    return 0;
}

// The neighbour that continues the walk of loop from edge e standing on
// vertex v: at its end vertex neighbour four for the first loop, one for
// the second; at its start vertex two for the first loop, three for the
// second.
int loop_neighbour(const TaggedEdge &e, int loop, int v) {
    // An edge with the same loop on both sides counts as first side here.
    const bool first = e.loops[0] == loop;
    // Any v other than the end vertex is taken as the start vertex, so v must be one of the edge's
    // two.
    if (v == e.vertices[1]) return first ? e.neighbours[3] : e.neighbours[0];
    return first ? e.neighbours[1] : e.neighbours[2];
}

bool on_face(const void *solid, int loop_id, int face) {
    const TaggedLoop *loop = find(brep_lookups().loop, solid, loop_id);
    return loop && loop->face == face;
}

// One step of the walk along the face from edge e about vertex v; the
// edge stays when the rule gives no neighbour.
int step(const void *solid, const TaggedEdge &e, int v, int face, int direction) {
    // Zero stands for no neighbour. With vertices {7, 9} and v = 7, direction 0 asks whether the
    // second loop is on the face and takes neighbours[2]; with v = 9 it asks about the first loop
    // and takes neighbours[3].
    int next = 0;
    if (e.vertices[0] == v) {
        if (direction == 0 && on_face(solid, e.loops[1], face)) next = e.neighbours[2];
        if (direction == 1 && on_face(solid, e.loops[0], face)) next = e.neighbours[1];
    } else {
        if (direction == 0 && on_face(solid, e.loops[0], face)) next = e.neighbours[3];
        if (direction == 1 && on_face(solid, e.loops[1], face)) next = e.neighbours[0];
    }
    return next > 0 ? next : e.id;
}

}  // namespace

extern "C" {

int tagged_face_pair(const void *solid, int tag, int *first, int *second) {
    const BrepLookups &b = brep_lookups();
    if (tracing()) vel_printf("\nTAGFACE - looking for face with tag %d\n", tag);
    int found = 0;
    // Without a first_shell entry the walk starts at 0 and the result is 0 with no message.
    for (int shell_id = b.first_shell ? b.first_shell(solid) : 0; shell_id > 0;) {
        const TaggedShell *shell = find(b.shell, solid, shell_id);
        if (!shell) return missing();
        for (int face_id = shell->first_face; face_id > 0;) {
            const TaggedFace *face = find(b.face, solid, face_id);
            if (!face) return missing();
            if (tracing()) vel_printf("        - face %d has class %d\n", face->id, face->face_class);
            // A single match leaves *first written although the result is 0, so callers must go by
            // the result.
            if (face->face_class == tag) {
                *(found == 0 ? first : second) = face->id;
                if (++found == 2) return 1;
            }
            face_id = face->next_face;
        }
        shell_id = shell->next_shell;
    }
    return 0;
}

int tagged_edge_of_face(const void *solid, int face_id, int tag, int *loop_out, int *edge_out) {
    const BrepLookups &b = brep_lookups();
    if (tracing()) vel_printf("\nTAGEDGE - looking for tag %d in face %d\n", tag, face_id);
    const TaggedFace *face = find(b.face, solid, face_id);
    if (!face) return missing();
    for (int loop_id = face->first_loop; loop_id > 0;) {
        const TaggedLoop *loop = find(b.loop, solid, loop_id);
        if (!loop) return missing();
        const TaggedEdge *start = find(b.edge, solid, loop->first_edge);
        if (!start) return missing();
        // The walk leaves the start edge by its end vertex when the loop is on its first side,
        // otherwise by its start vertex. For edges {1, 2} and {2, 3}, both on their first side, v
        // is 2 and then 3.
        const int start_vertex = start->loops[0] == loop->id ? start->vertices[1] : start->vertices[0];
        // A damaged loop that never comes back is left at its first repeat.
        std::set<std::pair<int, int>> seen;
        const TaggedEdge *e = start;
        int v = start_vertex;
        do {
            if (tracing()) vel_printf("        - edge %d has class %d\n", e->id, e->edge_class);
            if (e->edge_class == tag) {
                *loop_out = loop->id;
                *edge_out = e->id;
                return 1;
            }
            // The key includes the vertex because an edge with the loop on both sides is passed
            // twice, once each way. A repeat ends this loop only; the search goes on with the next
            // one.
            if (!seen.insert({e->id, v}).second) break;
            const TaggedEdge *next = find(b.edge, solid, loop_neighbour(*e, loop->id, v));
            if (!next) return missing();
            // v becomes the end away from the shared vertex, whichever way round the new edge is
            // stored.
            v = next->vertices[0] == v ? next->vertices[1] : next->vertices[0];
            e = next;
        } while (!(e->id == start->id && v == start_vertex));
        loop_id = loop->next_loop;
    }
    return 0;
}

int vertex_edge_step(const void *solid, int vertex_id, int face, int direction, int *edge_out, int *first_loop,
                     int *second_loop, int *far_vertex, double point[3]) {
    const BrepLookups &b = brep_lookups();
    const TaggedVertex *vertex = find(b.vertex, solid, vertex_id);
    if (!vertex) return 0;
    const TaggedEdge *e = find(b.edge, solid, vertex->edge);
    std::set<int> seen;
    while (e && !on_face(solid, e->loops[0], face) && !on_face(solid, e->loops[1], face)) {
        if (!seen.insert(e->id).second) return 0;  // about the vertex and back: no edge borders the face
        // Turns with the same neighbours that step() uses for direction 0, but without asking
        // about the face.
        e = find(b.edge, solid, e->vertices[0] == vertex_id ? e->neighbours[2] : e->neighbours[3]);
    }
    if (!e) return 0;
    *edge_out = e->id;
    *first_loop = e->loops[0];
    *second_loop = e->loops[1];
    // The edge and loop outputs are already written, so they can be set even when the result is 0.
    // When step() finds no neighbour it hands back e's own id, and e's other end is then the one
    // reported.
    const TaggedEdge *next = find(b.edge, solid, step(solid, *e, vertex_id, face, direction));
    if (next && next->loops[0] == next->loops[1]) next = find(b.edge, solid, step(solid, *next, vertex_id, face, direction));
    if (!next) return 0;
    *far_vertex = next->vertices[0] == vertex_id ? next->vertices[1] : next->vertices[0];
    // A missing far vertex or geometry record fails the call after *far_vertex was set, with point
    // left untouched.
    const TaggedVertex *far = find(b.vertex, solid, *far_vertex);
    const TaggedGeometry *geometry = far ? find(b.geometry, solid, far->geometry) : nullptr;
    if (!geometry) return 0;
    std::memcpy(point, geometry->point, sizeof geometry->point);
    return 1;
}
}
