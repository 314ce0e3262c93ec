// Lookups by tag over the boundary-representation records of a solid
// definition, for the modeller's face gluing and boolean code: the pair of
// faces of a tag, the edge of a face with a class, and the step around a
// vertex to the edge that borders a face. The records are the modeller's;
// it hands them out by id through the lookup table below. Records are
// named by their ids here; nothing is changed but the outputs. The views
// are named apart from the modeller's own records, whose layouts differ.
#pragma once

struct TaggedShell {
    int id, next_shell, first_face;
};
struct TaggedFace {
    int id, next_face, face_class, first_loop;
};
struct TaggedLoop {
    int id, next_loop, face, first_edge;
};
// An edge: its two loops (first and second side), its four neighbour
// edges, its start and end vertex and its class.
struct TaggedEdge {
    int id;
    int loops[2];
    int neighbours[4];
    int vertices[2];
    int edge_class;
};
struct TaggedVertex {
    int id, edge, geometry;
};
struct TaggedGeometry {
    int id;
    double point[3];
};

// The modeller's record lookups; each returns null when the solid holds no
// record of that id. An empty entry finds nothing.
struct BrepLookups {
    int (*first_shell)(const void *solid) = nullptr;
    const TaggedShell *(*shell)(const void *solid, int id) = nullptr;
    const TaggedFace *(*face)(const void *solid, int id) = nullptr;
    const TaggedLoop *(*loop)(const void *solid, int id) = nullptr;
    const TaggedEdge *(*edge)(const void *solid, int id) = nullptr;
    const TaggedVertex *(*vertex)(const void *solid, int id) = nullptr;
    const TaggedGeometry *(*geometry)(const void *solid, int id) = nullptr;
    // 1 while the modeller's trace switch is on.
    int (*trace_on)() = nullptr;
};

BrepLookups &brep_lookups();

extern "C" {
// Walks the shells and their faces in order; 1 as soon as two faces of
// class tag are found (the first in *first). 0 when the shells end first,
// or after "\nError - failed to find address\n" when a record is missing.
int tagged_face_pair(const void *solid, int tag, int *first, int *second);
// Walks the loops of the face and, in each, its edges in loop order; 1 with
// the loop and the first edge of class tag. 0 when the loops end, or after
// the message above when a record is missing.
int tagged_edge_of_face(const void *solid, int face, int tag, int *loop, int *edge);
// From the edge that the vertex names, turns about the vertex to the first
// edge with a loop on the face and reports it with its two loops; then
// steps once along the face (direction 0 or 1; again when the new edge has
// the same loop on both sides) and reports the far vertex of that edge and
// its point. 1 when found; 0 when a record is missing or no edge about the
// vertex borders the face.
int vertex_edge_step(const void *solid, int vertex, int face, int direction, int *edge, int *first_loop,
                     int *second_loop, int *far_vertex, double point[3]);
}
