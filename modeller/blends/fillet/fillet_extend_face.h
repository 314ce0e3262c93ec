// The end of an edge fillet at a vertex where one of the edge's faces runs
// on past the vertex (a convex edge ending at an inside corner, as at the
// step of an L-shaped block): the tangent line in that face goes on past
// the end vertex to the plane of the end face, and the end profile lies in
// that plane inside the solid. The corner between the profile and the end
// vertex becomes part of the end face, and the end face's edge along the
// running-on face is lengthened to the tangent line.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/brep_records.h"

// Tests that the end at vertex v (of edge e, wings w1 and w2) may run on
// in face f (the face of wing index 0 or n) to the profile point p at
// index 0 or n of profile (n + 1 points in the end face's plane, normal
// end_normal): the segment from v to p crosses nothing of f, and the
// corner cut by the profile has no edge of the solid through it and the
// solid behind it (in front of it when filled is set: a concave round's
// end faces away from the material it adds). 1 when it may; 0 after a
// message.
int fillet_extend_face_check(const SolidDefinition *def, const BrepEdge *e, int32_t v, const BrepEdge *w1,
                             const BrepEdge *w2, int32_t f, const double end_normal[3],
                             const std::vector<double> &profile, int n, int index, bool filled = false);

// Lays the profile from t1 (profile point 0) through its points 1 .. n - 1
// to t2 (point n) across the strip face *strip, which runs up to the end
// vertex v, the closing cut in the plane normal: *corner receives the part
// holding v, *strip the other part. The profile's vertices into *ids. 0
// after a message.
int fillet_cut_strip_corner(SolidDefinition *def, int32_t v, int n, int32_t *strip, int32_t t1, int32_t t2,
                            const std::vector<double> &profile, const double normal[3], BrepFace **corner,
                            std::vector<int32_t> *ids);

// Lays the profile from t1 (profile point 0) to t2 (point n) across the
// strip face *strip, which runs up to the end vertex v; split is the one
// of t1, t2 on a wing of v (the other was grown from v into its face).
// The corner goes into the end face and v is removed; *strip becomes the
// part left for the round's facets. The profile's vertices into *ids.
// 0 after a message.
int fillet_extend_face_build(SolidDefinition *def, int32_t v, int32_t split, int n, int32_t *strip, int32_t t1,
                             int32_t t2, const std::vector<double> &profile, const double end_normal[3],
                             std::vector<int32_t> *ids);
