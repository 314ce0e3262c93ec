// Record-level steps of the edge fillet: the faces and edges met at a
// vertex, a new edge across a face (splitting it) or into it (from a
// vertex), a face's plane, and the test that a region of a face about to
// be cut off holds none of the face's other edges and vertices.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/brep_records.h"

int32_t fillet_face_of_loop(const SolidDefinition *def, int32_t loop);
const double *fillet_vertex_point(const SolidDefinition *def, int32_t v);
int32_t fillet_far_end(const BrepEdge *e, int32_t v);
// The edges at v, walked round it.
std::vector<BrepEdge *> fillet_edges_at(const SolidDefinition *def, int32_t v);
bool fillet_edge_borders(const SolidDefinition *def, const BrepEdge *e, int32_t f);
// A face both edges border other than not1 and not2; 0 when none.
int32_t fillet_shared_face(const SolidDefinition *def, const BrepEdge *a, const BrepEdge *b, int32_t not1,
                           int32_t not2);
// The edge from a to b, or null.
BrepEdge *fillet_edge_between(const SolidDefinition *def, int32_t a, int32_t b);
bool fillet_face_has_vertex(const SolidDefinition *def, int32_t f, int32_t v);
// Stores face f's plane normal. false when no record can be had.
bool fillet_set_plane(SolidDefinition *def, BrepFace *f, const double normal[3]);

// A new edge (tag edge_tag) from a to b across face f, which they must
// share one loop of; the new face gets normal. 0 after a message.
int fillet_cut_face(SolidDefinition *def, int32_t f, int32_t a, int32_t b, const double normal[3], int32_t edge_tag,
                    BrepEdge **edge, BrepFace **face);
// A new edge from v into face f to a new vertex at point. 0 after the
// operator's message.
int fillet_grow(SolidDefinition *def, int32_t v, int32_t f, const double point[3], BrepVertex **vertex,
                BrepEdge **edge);
// A profile of n pieces laid across face f from vertex t1 to vertex t2:
// its inner points (points, three doubles each, the first and last being
// t1's and t2's) grown one edge after another from t1, then f cut from
// the last to t2, the new face *made getting normal. ids gets the n + 1
// vertex ids along it. 0 after a message.
int fillet_lay_profile(SolidDefinition *def, int32_t f, int32_t t1, int32_t t2, const std::vector<double> &points,
                       int n, const double normal[3], std::vector<int32_t> *ids, BrepFace **made);

// Whether the closed polygon (in face f's plane) may be cut off the face:
// no vertex of f other than those named lies inside it or on its new
// sides (polygon sides new_from .. new_to - 1, side i running from point i
// to point i + 1), and no edge of f other than those named meets a new
// side.
bool fillet_region_clear(const SolidDefinition *def, int32_t f, const std::vector<const double *> &polygon,
                         int new_from, int new_to, const std::vector<int32_t> &own_vertices,
                         const std::vector<int32_t> &own_edges);

// Where the line p + s u meets the segment from a to b: true with the
// point when they meet (closer than ten tolerances) strictly inside the
// segment.
bool fillet_line_meets_segment(const double p[3], const double u[3], const double a[3], const double b[3],
                               double out[3]);

// Removes every edge at the corner's vertices: first those between two
// faces (the corner's faces merge into one, keep surviving when it is
// one of them), then the dangling rest with the vertices. 0 after a
// message.
int fillet_kill_corner(SolidDefinition *def, const std::vector<int32_t> &corner, int32_t keep);
