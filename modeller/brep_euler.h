// The sixteen Euler operators: the only routines that change the topology
// of a solid definition. Each takes the definition first, returns 1 done or
// 0 failed (after printing its own message) and hands new records back
// through its out-parameters as soon as they exist; nothing is rolled back
// on failure. Side flags are 0 or 1 and choose one of the two loops at a
// vertex (the side rule); points and normals are three doubles.
#pragma once
#include <cstdint>

#include "modeller/brep_records.h"

// brep_mef flags.
constexpr int kMefNoGeometry = 1;    // no normal, face boxes, ring test or transfer
constexpr int kMefRingTransfer = 2;  // move inner rings inside the new loop to the new face
constexpr int kMefNoRingTest = 4;    // no ring test when an inner ring is split

// Make vertex, face, shell: a new shell holding one face whose one loop is
// the single new vertex at point; normal (or null) becomes the face's plane.
int brep_mvfs(SolidDefinition *def, const double point[3], const double normal[3], BrepVertex **vertex,
              BrepFace **face, BrepShell **shell);
// Make vertex, ring: a new loop of face holding one new vertex at point.
int brep_mvr(SolidDefinition *def, BrepFace *face, const double point[3], BrepVertex **vertex);
// Make edge, vertex: a new edge from v to a new vertex at point in the loop
// that side f of edge e (or v's ring loop when e is null) gives. With
// take-over the new vertex keeps v's edges and position and v moves.
int brep_mev(SolidDefinition *def, BrepVertex *v, int f, BrepEdge *e, int32_t tag, int take_over,
             const double point[3], BrepVertex **new_vertex, BrepEdge **new_edge);
// Make edge, face: a new edge V1 -> V2 splitting their common loop; the
// part walked from V1 back to V2 becomes the loop of a new face.
int brep_mef(SolidDefinition *def, BrepVertex *v1, int f1, BrepEdge *e1, BrepVertex *v2, int f2, BrepEdge *e2,
             int32_t tag, int flags, const double normal[3], BrepEdge **new_edge, BrepFace **new_face);
// Make edge, kill ring: a new edge joining two loops of one face into one.
int brep_mekr(SolidDefinition *def, BrepVertex *v1, int f1, BrepEdge *e1, BrepVertex *v2, int f2, BrepEdge *e2,
              int32_t tag, BrepEdge **new_edge);
// Make face, kill ring, genus: the inner ring of face holding edge becomes
// the outer loop of a new face.
int brep_mfkrg(SolidDefinition *def, BrepFace *face, BrepEdge *edge, BrepFace **new_face);
// Split edge, make vertex: a new vertex at point splits edge in two.
int brep_semv(SolidDefinition *def, BrepEdge *edge, const double point[3], BrepEdge **new_edge,
              BrepVertex **new_vertex);
// Split vertex, make edge: v is split between faces a and b by a new edge
// to a new vertex at point.
int brep_svme(SolidDefinition *def, BrepVertex *v, int32_t face_a, int32_t face_b, int32_t tag,
              const double point[3], BrepEdge **new_edge, BrepVertex **new_vertex);

// Kill edge, face: removes edge and the face on one side of it (face).
int brep_kef(SolidDefinition *def, BrepEdge *edge, BrepFace *face);
// Kill edge, join vertices: v (an end of edge) disappears into the other end.
int brep_kejv(SolidDefinition *def, BrepEdge *edge, BrepVertex *v);
// Kill edge, make ring: a strut's removal leaves a new inner ring; f picks
// the end that goes with the ring (1 the end vertex, 0 the start).
int brep_kemr(SolidDefinition *def, BrepEdge *edge, int f);
// Kill edge, vertex: removes a dangling edge and its free end v.
int brep_kev(SolidDefinition *def, BrepEdge *edge, BrepVertex *v);
// Kill face, make ring, genus: the one loop of f1 becomes a ring of f2.
int brep_kfmrg(SolidDefinition *def, BrepFace *f1, BrepFace *f2);
// Kill face, shell, make ring: f1's loops join f2 and f1's shell merges
// into f2's.
int brep_kfsmr(SolidDefinition *def, BrepFace *f1, BrepFace *f2);
// Kill vertex, join edges: a vertex of valence 2 and edge go, the other
// edge at v takes its place.
int brep_kvje(SolidDefinition *def, BrepVertex *v, BrepEdge *edge);
// Kill vertex, ring: an isolated vertex and its ring loop go.
int brep_kvr(SolidDefinition *def, BrepVertex *v);
