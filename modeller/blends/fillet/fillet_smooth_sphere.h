// The end of an edge fillet at a corner where two earlier rounds already
// meet (the third edge of a box corner whose other two edges are rounded).
// When both earlier rounds have the new round's radius and facet count
// and share its centre there, the corner is closed by a faceted sphere:
// each earlier round is cut by the plane through the new round's tangent
// point square to its own run, the corner beyond the cuts and the new
// round's end profile goes, and the hole left between the three arcs is
// filled with n rows of n patches that close at one pole.
#pragma once
#include <cstdint>
#include <vector>

#include "modeller/blends/fillet/fillet_geometry.h"
#include "modeller/brep_records.h"

struct FilletSphereEnd {
    int n = 0;
    double centre[3];                    // the sphere's centre
    double radius = 0;
    int sense = 0;                       // +1 convex, -1 concave
    int32_t tags[2] = {0, 0};            // the earlier rounds beyond wing 1 and wing 2
    int32_t pole = 0;                    // where the earlier rounds' cuts meet
    std::vector<int32_t> corner;         // vertices of the corner that go
    std::vector<int32_t> generators[2];  // generator edges each cut crosses (index 1 .. n - 1)
    std::vector<double> points;          // row j, point i at 3 (j (n + 1) + i): row 0 the end profile
    std::vector<double> normals;         // patch (j, i), j, i in 1 .. n, at 3 ((j - 1) n + i - 1)
    const double *at(int j, int i) const { return &points[size_t(3 * (j * (n + 1) + i))]; }
    const double *normal(int j, int i) const { return &normals[size_t(3 * ((j - 1) * n + i - 1))]; }
};

// Whether the end at vertex v (wing w1 in face f1, w2 in f2, each the
// tangent line of an earlier round) is such a corner. 1 with *end and the
// new round's end profile (3 (n + 1) doubles: the tangent points on the
// wings and the profile points between) filled; 0 when it is not (nothing
// printed, nothing changed).
int fillet_smooth_sphere_setup(const SolidDefinition *def, int32_t v, const BrepEdge *w1, const BrepEdge *w2,
                               int32_t f1, int32_t f2, const FilletArcs &arcs, bool start, FilletSphereEnd *end,
                               std::vector<double> *profile);

// Builds the sphere end once the tangent lines exist (t1 and t2 their
// vertices on the wings) and the edge is gone: the earlier rounds cut, the
// end profile laid across the strip face *strip (which names the strip's
// part afterwards), the corner removed and the patches made. The
// profile's vertices into *ids. 0 after a message.
int fillet_smooth_sphere_build(SolidDefinition *def, const FilletSphereEnd &end, int32_t *strip, int32_t t1,
                               int32_t t2, std::vector<int32_t> *ids);
