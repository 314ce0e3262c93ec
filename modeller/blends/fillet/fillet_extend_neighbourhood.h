// The end of an edge fillet at a vertex where the corner beyond the edge
// is two or more faces (the edge, one more edge in each of its faces and
// the edges between the end faces meet there): the end profile runs
// across the end faces in turn, crossing the edges between them, each of
// its points where a generator line of the round leaves the solid; a step
// that crosses keeps its crossing point as a vertex.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletEndFaces {
    int32_t vertex = 0;
    std::vector<int32_t> between;     // the edges between the end faces, from wing 1's side
    std::vector<int32_t> faces;       // the end faces from beside wing 1 to beside wing 2
    std::vector<double> normals;      // their planes, 3 doubles each
    std::vector<int> label;           // per profile point: 2 s in face s, 2 i + 1 on edge i between
    std::vector<double> crossings;    // where the profile crosses each edge between
    std::vector<int32_t> corner;      // the vertices cut off with the corner (empty: the vertex alone)
    std::vector<int32_t> through;     // per crossing: a vertex the profile passes through instead (0: split)
};    // the end face beside wing 1 and beside wing 2

// Whether the end at vertex v of edge e (wings w1 in f1 and w2 in f2) is
// such a corner and the round's end fits it. 1 with *end and the profile
// (3 (n + 1) doubles) filled; 0 when it is not such a corner, or the
// round's end does not run from the first end face to the last in turn
// (nothing printed); -1 after a message when it is one and the round is
// too large for it or would cut into the faces' other edges.
int fillet_extend_neighbourhood_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                                      const BrepEdge *w2, int32_t f1, int32_t f2, const FilletArcs &arcs, bool start,
                                      FilletEndFaces *end, std::vector<double> *profile);

// Lays the profile from t1 (on wing 1) to t2 and removes the corner into
// the strip face. The profile's vertices into *ids. 0 after a message.
int fillet_extend_neighbourhood_build(SolidDefinition *def, const FilletEndFaces &end, int n, int32_t strip,
                                      int32_t t1, int32_t t2, const std::vector<double> &profile,
                                      std::vector<int32_t> *ids);
