// Vertex normals for the faceted solids of curved surfaces (pipes, cones,
// bends): at each corner the normals of the facets meeting there that lie
// within the crease angle of the facet's own normal are averaged, so a
// cylinder's facets shade as one round surface while its flat ends and the
// sharp edges between them stay sharp.
#pragma once

#include <array>
#include <vector>

struct SmoothFacet {
    std::vector<std::array<double, 3>> points;
    std::array<double, 3> normal = {0, 0, 0};
};

// For every facet one normal per corner (unit length). crease_cos is the
// cosine of the largest angle between two facets shaded as one surface.
std::vector<std::vector<std::array<double, 3>>> smooth_vertex_normals(const std::vector<SmoothFacet> &facets,
                                                                      double crease_cos);
