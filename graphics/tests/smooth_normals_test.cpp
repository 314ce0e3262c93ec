// Corner normals of faceted curved surfaces: a six-sided prism's wall
// shades as one round surface, its ends stay flat, and a crease angle
// below the facets' angle keeps every facet flat.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/solid_drawing/smooth_normals.h"
#include "kernel/geometry/constants.h"

namespace {

using V = std::array<double, 3>;

// Six wall quads about the z axis (radius 2, height 5) and the two ends.
std::vector<SmoothFacet> hexagonal_prism(double jitter) {
    std::vector<SmoothFacet> facets;
    // The same corner reached from its two facets may differ in the last
    // digits: the odd facets see theirs moved by the jitter.
    auto corner = [&](int i, double z, int facet = 0) {
        const double a = 2.0 * kPi * i / 6.0;
        return V{2.0 * std::cos(a) + (facet % 2 ? jitter : 0.0), 2.0 * std::sin(a), z};
    };
    for (int i = 0; i < 6; ++i) {
        SmoothFacet f;
        f.points = {corner(i, 0, i), corner(i + 1, 0, i), corner(i + 1, 5, i), corner(i, 5, i)};
        const double mid = 2.0 * kPi * (i + 0.5) / 6.0;
        f.normal = {std::cos(mid), std::sin(mid), 0};
        facets.push_back(f);
    }
    SmoothFacet bottom, top;
    for (int i = 0; i < 6; ++i) {
        bottom.points.push_back(corner(6 - i, 0));
        top.points.push_back(corner(i, 5));
    }
    bottom.normal = {0, 0, -1};
    top.normal = {0, 0, 1};
    facets.push_back(bottom);
    facets.push_back(top);
    return facets;
}

TEST(SmoothNormals, APrismWallShadesRoundAndItsEndsStayFlat) {
    struct Case {
        double jitter, crease_cos;
        bool round;
    } cases[] = {{0.0, 0.4, true}, {1e-12, 0.4, true}, {0.0, 0.6, false}, {1e-12, 0.9, false}};
    for (const Case &c : cases) {
        const std::vector<SmoothFacet> facets = hexagonal_prism(c.jitter);
        const auto normals = smooth_vertex_normals(facets, c.crease_cos);
        ASSERT_EQ(normals.size(), facets.size());
        for (size_t f = 0; f < 6; ++f) {
            ASSERT_EQ(normals[f].size(), 4u);
            for (size_t k = 0; k < 4; ++k) {
                const V &p = facets[f].points[k], &n = normals[f][k];
                // Round: the corner's normal points straight out from the
                // axis through the corner; flat: it is the facet's own.
                const double r = std::hypot(p[0], p[1]);
                const V want = c.round ? V{p[0] / r, p[1] / r, 0} : facets[f].normal;
                const double tolerance = c.jitter > 0.0 ? 1e-6 : 1e-9;
                for (int i = 0; i < 3; ++i)
                    EXPECT_NEAR(n[size_t(i)], want[size_t(i)], tolerance)
                        << "jitter " << c.jitter << " crease " << c.crease_cos << " facet " << f << " corner " << k;
            }
        }
        for (size_t f = 6; f < 8; ++f)
            for (const V &n : normals[f]) EXPECT_EQ(n, facets[f].normal) << "end " << f;
    }
}

}  // namespace
