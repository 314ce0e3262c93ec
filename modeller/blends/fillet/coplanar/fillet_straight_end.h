// The end of an edge fillet at a vertex where the edge runs on in a
// straight line: one of the edge's faces is split into coplanar faces
// there (an outline with a point on a straight side), so the face across
// the end lies in the plane of the edge's face. The round stops square to
// the edge: its end arc is the end profile, the tangent line on the
// unsplit side is grown from the vertex into its face (and on the split
// side too when the split leans away from the round), and the corner the
// round takes off the edge (or fills in at a concave edge) becomes a new
// flat face closing the round's end, with the sharp edge beyond kept as
// it was. A split that leans over the round (its top nearer the round's
// other end than its foot) crosses the tangent line short of the end:
// the tangent line runs on across it into the face beyond, and the corner
// of that face between the split, the tangent line and the round's end
// goes with the strip.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletStraightEnd {
    double normal[3];         // of the closing face, pointing back along the edge
    bool grow[2] = {false, false};  // side 0, side 1 (round index 0, n): grown from the vertex, else split its wing
    // Per side: the wing leans over the round and the tangent line crosses
    // it at cross_point, running on into the face across the end.
    bool cross[2] = {false, false};
    double cross_point[2][3] = {{0, 0, 0}, {0, 0, 0}};
    int32_t across_face = 0;  // the face across the end (beyond the split)
};

// Whether the end at v (wings w1 in f1, w2 in f2, end face f0) is such an
// end and the round may stop there; the profile (n + 1 points) into
// *profile. -1 when f0 is not coplanar with f1 or f2; 1 when set up; 0
// after a message.
int fillet_straight_end_setup(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                              const BrepEdge *w2, int32_t f1, int32_t f2, int32_t f0, const FilletArcs &arcs,
                              bool start, FilletStraightEnd *out, std::vector<double> *profile);

// Lays the profile from t1 (point 0) to t2 (point n) across the strip
// face *strip, which runs up to v (on a crossing side t1 or t2 is the
// vertex where the tangent line crosses the wing: the line is carried on
// to the profile's end point and the corner of the face across the end
// joins the strip first); the corner between it and v becomes
// the closing face (its own tag, its plane square to the edge) and *strip
// the part left for the round's facets. The profile's vertices into *ids.
// 0 after a message.
int fillet_straight_end_build(SolidDefinition *def, const FilletStraightEnd &end, int32_t v, int n, int32_t *strip,
                              int32_t t1, int32_t t2, const std::vector<double> &profile, std::vector<int32_t> *ids);

// A later round reaching such a closing face from the other side (the
// piece beyond the split, the same radius and facets): the end face at v
// is bounded by exactly the round's end, from v along w1 to profile point
// 0, through vertices at profile points 1 .. n - 1 to point n and back
// along w2. Its n + 1 profile vertices into *ids when so, true.
bool fillet_straight_end_meets(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2,
                               int32_t face, const std::vector<double> &profile, int n, std::vector<int32_t> *ids);

// The round joins the closing face's round across the profile vertices:
// the face goes into the strip face and v with it. 0 after a message.
int fillet_straight_end_close(SolidDefinition *def, int32_t v, int32_t face, int32_t t1, int32_t t2);
