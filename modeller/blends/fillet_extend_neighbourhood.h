// The end of an edge fillet at a vertex where the corner beyond the edge
// is two faces (the edge, one more edge in each of its faces and the edge
// between the two end faces meet there): the end profile runs across the
// first end face, crosses the edge between them and goes on across the
// second, each of its points where a generator line of the round leaves
// the solid; the step that crosses keeps its crossing point as a vertex.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletTwoFaceEnd {
    int32_t vertex = 0;
    int32_t between = 0;          // the edge between the end faces
    int32_t faces[2] = {0, 0};    // the end face beside wing 1 and beside wing 2
    double normals[2][3];
    int last_first = 0;           // profile points 0 .. last_first lie in the first face
    int on_edge = -1;             // the profile point on the edge between, or -1
    double crossing[3];           // where the profile crosses it otherwise
};

// Whether the end at vertex v of edge e (wings w1 in f1 and w2 in f2) is
// such a corner and the round's end fits it. 1 with *end and the profile
// (3 (n + 1) doubles) filled; 0 when it is not a two-face corner, or the
// round's end does not run from the first end face into the second
// (nothing printed); -1 after a message when it is one and the round is
// too large for it or would cut into the faces' other edges.
int fillet_extend_neighbourhood_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                                      const BrepEdge *w2, int32_t f1, int32_t f2, const FilletArcs &arcs, bool start,
                                      FilletTwoFaceEnd *end, std::vector<double> *profile);

// Lays the profile from t1 (on wing 1) to t2 and removes the corner into
// the strip face. The profile's vertices into *ids. 0 after a message.
int fillet_extend_neighbourhood_build(SolidDefinition *def, const FilletTwoFaceEnd &end, int n, int32_t strip,
                                      int32_t t1, int32_t t2, const std::vector<double> &profile,
                                      std::vector<int32_t> *ids);
