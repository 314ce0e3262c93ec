// Loop blends over faces that give nothing at the blend's radius, and
// over corners and coplanar faces along the chain: a narrow chamfer at an
// end of an open chain or inside it, a small tooth along a closed loop
// whose neighbours lie in one plane, a step out of the side (refused, the
// solid unchanged), a corner of two faces of different slopes and a top
// split into two coplanar faces. Every result goes through the invariant
// checker, its faces flat and facing out, its volume between bounds.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/loop/blend_state.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

class BlendShortFaces : public BlendEngineTest {};

using Point2 = std::array<double, 2>;

// A prism 30 high over the outline (counter-clockwise).
int32_t prism(const std::vector<Point2> &outline) {
    const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    std::vector<std::array<double, 3>> bottom, top;
    for (const Point2 &p : outline) {
        bottom.push_back({p[0], p[1], 0});
        top.push_back({p[0], p[1], 30});
    }
    int32_t id = 0;
    EXPECT_EQ(create_regular(int(outline.size()), nullptr, lo, down,
                             reinterpret_cast<const double(*)[3]>(bottom.data()), up,
                             reinterpret_cast<const double(*)[3]>(top.data()), &id),
              1);
    return id;
}

// The top edge between outline corners a and b; 0 when there is none.
int32_t top_edge(SolidDefinition *def, const Point2 &a, const Point2 &b) {
    auto at = [&](int32_t v, const Point2 &q) {
        const double *p = brep_vertex_point(def, brep_find_vertex(def, v));
        return p[2] == 30 && std::fabs(p[0] - q[0]) < 1e-12 && std::fabs(p[1] - q[1]) < 1e-12;
    };
    int32_t found = 0;
    brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) {
        if ((at(e.vstart, a) && at(e.vend, b)) || (at(e.vstart, b) && at(e.vend, a))) found = e.id;
    });
    return found;
}

// The front top edge (0, 0)-(10, 0) of the prism, then a chamfer 0.5 by
// 0.5 across the corner, and an end face square to the chamfer from its
// far corner (10.5, 0.5) back to (8, 3): the top face's corner there is
// square, so a round of radius above about 1.7 along the chamfer would lie
// outside it. The chain is the front and the chamfer, with or without the
// left top edge before them; mirrored in x = 0 the chain runs the other
// way round the outline and starts at the chamfer.
TEST_F(BlendShortFaces, AShortChamferAtAnEndOfTheChainIsPassedOver) {
    const std::vector<Point2> outline = {{0, 0}, {10, 0}, {10.5, 0.5}, {8, 3}, {8, 20}, {0, 20}};
    struct Case {
        bool left, mirror;
        double r;
    };
    const Case cases[] = {
        {false, false, 2.0}, {false, false, 3.0}, {true, false, 2.0},
        {true, false, 3.0},  {false, true, 2.0},  {true, true, 3.0},
    };
    const int count = 8;
    for (const Case &c : cases) {
        const std::string name = std::string(c.left ? "left, " : "") + "front and chamfer" +
                                 (c.mirror ? " mirrored" : "") + " r " + std::to_string(c.r);
        new_case();
        const double m = c.mirror ? -1 : 1;
        std::vector<Point2> o;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Point2 &p = outline[c.mirror ? outline.size() - 1 - i : i];
            o.push_back({m * p[0], p[1]});
        }
        const int32_t id = prism(o);
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        std::vector<int32_t> chain;
        if (c.left) chain.push_back(top_edge(def, {0, 20}, {0, 0}));
        chain.push_back(top_edge(def, {0, 0}, {m * 10, 0}));
        chain.push_back(top_edge(def, {m * 10, 0}, {m * 10.5, 0.5}));
        int32_t result = 0, err = 0;
        for (size_t k = 0; k < chain.size(); ++k) {
            ASSERT_NE(chain[k], 0) << name;
            ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &result, &err), 1)
                << name << capture.text();
        }
        const int32_t highest = def->highest_face_tag;
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, c.r), 1) << name << capture.text();
        EXPECT_EQ(capture.text(), "") << name;
        const BrepCounts after = expect_valid(def, name.c_str());
        EXPECT_EQ(after.shells, 1) << name;
        EXPECT_EQ(after.genus, 0) << name;
        expect_flat_faces(def, name.c_str());
        int blend_faces = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { blend_faces += f.tag == -(highest + 1); });
        EXPECT_GE(blend_faces, count * int(chain.size() - 1)) << name;
        // The top face is cut back to the line at r from the front (and
        // from the left side), all the way to the slanted end face: no
        // corner of the chain is left, and the solid is not grown.
        const double r = c.r;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *q = brep_vertex_point(def, &v);
            const double p[3] = {m * q[0], q[1], q[2]};
            EXPECT_TRUE(p[0] >= -1e-9 && p[1] >= -1e-9 && p[1] <= 20 + 1e-9 && p[0] - p[1] <= 10 + 1e-9 &&
                        (p[0] + p[1] <= 11 + 1e-9 || p[0] <= 8 + 1e-9))
                << name << " outside at " << p[0] << " " << p[1] << " " << p[2];
            if (std::fabs(p[2] - 30) > 1e-9) return;
            EXPECT_GE(p[1], r - 1e-9) << name << " at " << p[0] << " " << p[1];
            if (c.left) {
                EXPECT_GE(p[0], r - 1e-9) << name << " at " << p[0] << " " << p[1];
            }
        });
        // What goes: at least the exact round along the chain's square
        // edges (mitred at the left corner), at most that carried on by
        // one more unit to the slanted end face, with the facets' chords.
        const double length = c.left ? 30 : 10, corners = c.left ? 1 : 0;
        const double sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
        const double step = M_PI / (2 * count), chords = count * 0.5 * r * r * (step - std::sin(step));
        const double off = before - volume(def);
        EXPECT_GE(off, length * sec - 2 * mitre * corners) << name;
        EXPECT_LE(off, (length + 1) * (sec + 1.5 * chords) - 2 * mitre * corners) << name;
    }
}

}  // namespace

namespace {

// An open chain over two top edges of a frustum whose front and right
// faces slope differently: the side track turns where the two faces'
// offsets meet, on the plane between the two faces through their common
// edge, and the round's corner section lies in that plane (not in the
// plane halving the tracks' turn), one section of the round's points.
TEST_F(BlendShortFaces, AChainTurningAtACornerOfSlopedFacesIsMitredOnThePlaneBetweenThem) {
    struct Case {
        double front, right;  // how far the top is set in at the front and at the right
        double r;
    };
    const Case cases[] = {{6, 2, 1.0}, {6, 2, 2.0}, {2, 6, 1.5}};
    const int count = 6;
    for (const Case &c : cases) {
        const std::string name = "set in " + std::to_string(c.front) + " and " + std::to_string(c.right) + " r " +
                                 std::to_string(c.r);
        new_case();
        const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        const double xr = 20 - c.right, yf = c.front;
        const double bottom[4][3] = {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}};
        const double top[4][3] = {{0, yf, 30}, {xr, yf, 30}, {xr, 20, 30}, {0, 20, 30}};
        int32_t id = 0;
        ASSERT_EQ(create_regular(4, nullptr, lo, down, bottom, up, top, &id), 1);
        SolidDefinition *def = definition(id);
        const double before = volume(def);
        const std::vector<int32_t> chain = {top_edge(def, {0, yf}, {xr, yf}), top_edge(def, {xr, yf}, {xr, 20})};
        int32_t result = 0, err = 0;
        for (size_t k = 0; k < chain.size(); ++k) {
            ASSERT_NE(chain[k], 0) << name;
            ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &result, &err), 1)
                << name << capture.text();
        }
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, c.r), 1) << name << capture.text();
        EXPECT_EQ(capture.text(), "") << name;
        const BrepCounts after = expect_valid(def, name.c_str());
        EXPECT_EQ(after.genus, 0) << name;
        expect_flat_faces(def, name.c_str());
        // The plane between the front and the right face, through the
        // edge from (20, 0, 0) up to the top's corner.
        double nf[3] = {0, -30, yf}, nr[3] = {30, 0, c.right}, w[3];
        vec_unit3(nf, nf);
        vec_unit3(nr, nr);
        vec_sub3(nr, nf, w);
        vec_unit3(w, w);
        const double corner[3] = {20, 0, 0};
        int on_plane = 0;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[2] < 30 - c.r - 1e-9 || p[0] < xr - 2 * c.r || p[1] > yf + 2 * c.r) return;
            double d[3];
            vec_sub3(p, corner, d);
            EXPECT_NEAR(vec_dot3(d, w), 0.0, 1e-9) << name << " at " << p[0] << " " << p[1] << " " << p[2];
            ++on_plane;
        });
        EXPECT_EQ(on_plane, count + 1) << name;
        // What goes along each edge: at least the exact round away from
        // the edge's ends, at most the band between the edge and the
        // round's contact lines, a little longer than the edge.
        auto dihedral = [](const double a[3], const double b[3]) { return M_PI - std::acos(vec_dot3(a, b)); };
        const double z[3] = {0, 0, 1};
        const double r = c.r, lf = xr, lr = 20 - yf, pf = dihedral(z, nf), pr = dihedral(z, nr);
        auto band = [&](double phi) { return r * r / std::tan(phi / 2); };
        auto round = [&](double phi) { return band(phi) - r * r * (M_PI - phi) / 2; };
        const double off = before - volume(def);
        EXPECT_GE(off, round(pf) * (lf - 2 * r) + round(pr) * (lr - 2 * r)) << name;
        EXPECT_LE(off, band(pf) * (lf + r) + band(pr) * (lr + r)) << name;
    }
}

}  // namespace

namespace {

// A closed loop round the top of a box with a small tooth on its front:
// at a radius above the tooth's size its two faces give nothing, the
// front faces either side of it lie in one plane and are offset as one
// run, and the round runs straight past the tooth, taking its top off,
// wherever the loop starts. A step out of the front instead (faces
// parallel to the front either side of the step, not in one plane) is
// refused, the solid unchanged.
TEST_F(BlendShortFaces, AToothAlongAClosedLoopIsPassedOverByTheFrontInOnePlane) {
    const std::vector<Point2> tooth = {{0, 0}, {4, 0}, {4.3, -0.3}, {4.6, 0}, {10, 0}, {10, 20}, {0, 20}};
    const std::vector<Point2> step = {{0, 0}, {4, 0}, {4, -0.2}, {4.4, -0.2}, {4.4, 0}, {10, 0}, {10, 20}, {0, 20}};
    const int count = 6;
    for (const bool refused : {false, true})
        for (size_t at = 0; at < (refused ? 1 : tooth.size()); ++at)
            for (double r : {1.0, 2.0}) {
                const std::vector<Point2> &o = refused ? step : tooth;
                const std::string name =
                    std::string(refused ? "step" : "tooth") + " from " + std::to_string(at) + " r " + std::to_string(r);
                new_case();
                const int32_t id = prism(o);
                SolidDefinition *def = definition(id);
                const double before = volume(def);
                int32_t top_face = 0;
                brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                    if (brep_point(def, f.normal)[2] > 0.5) top_face = f.id;
                });
                const int32_t e0 = top_edge(def, o[at], o[(at + 1) % o.size()]);
                int32_t result = 0, err = 0;
                ASSERT_EQ(ufo_blend_pick(id, e0, top_face, 1, 1, kIdentity, 0, &result, &err), 1)
                    << name << capture.text();
                ASSERT_EQ(result, 1) << name;
                BrepCounts counts;
                ASSERT_EQ(brep_check(def, &counts, nullptr), 1) << name;
                capture.clear();
                if (refused) {
                    EXPECT_EQ(ufo_blend_edges(id, 2, count, 0, r), 0) << name;
                    EXPECT_NE(capture.text().find("\nError - cannot blend this loop with this offset\n"),
                              std::string::npos)
                        << capture.text();
                    BrepCounts after;
                    ASSERT_EQ(brep_check(def, &after, nullptr), 1) << name;
                    EXPECT_EQ(after.faces, counts.faces) << name;
                    EXPECT_EQ(after.edges, counts.edges) << name;
                    EXPECT_EQ(volume(def), before) << name;
                    continue;
                }
                ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << name << capture.text();
                EXPECT_EQ(capture.text(), "") << name;
                const BrepCounts after = expect_valid(def, name.c_str());
                EXPECT_EQ(after.shells, 1) << name;
                EXPECT_EQ(after.genus, 0) << name;
                expect_flat_faces(def, name.c_str());
                // The top is cut back to the rectangle at r from the box's
                // sides; nothing of the tooth's top is left.
                brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
                    const double *p = brep_vertex_point(def, &v);
                    if (std::fabs(p[2] - 30) > 1e-9) return;
                    const bool on_x = std::fabs(p[0] - r) < 1e-9 || std::fabs(p[0] - (10 - r)) < 1e-9;
                    const bool on_y = std::fabs(p[1] - r) < 1e-9 || std::fabs(p[1] - (20 - r)) < 1e-9;
                    const bool in_x = p[0] > r - 1e-9 && p[0] < 10 - r + 1e-9;
                    const bool in_y = p[1] > r - 1e-9 && p[1] < 20 - r + 1e-9;
                    EXPECT_TRUE((on_x && in_y) || (on_y && in_x)) << name << " at " << p[0] << " " << p[1];
                });
                // What goes: at least the exact round of the box without
                // the tooth, at most that with the facets' chords and the
                // tooth's top as deep as the round.
                const double sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
                const double step_angle = M_PI / (2 * count);
                const double chords = count * 0.5 * r * r * (step_angle - std::sin(step_angle));
                const double off = before - volume(def);
                EXPECT_GE(off, 60 * sec - 8 * mitre) << name;
                EXPECT_LE(off, 60 * (sec + 1.5 * chords) - 8 * mitre + 0.09 * r) << name;
            }
}

}  // namespace

namespace {

// An open chain over the front top edge, a narrow corner chamfer and the
// right top edge: the chamfer gives nothing at a radius above its size,
// and the rounds of the front and the right face meet in a mitre across
// it, as at a square corner; the same with the chain running the other
// way round.
TEST_F(BlendShortFaces, AShortChamferInsideAnOpenChainIsPassedOver) {
    const std::vector<Point2> outline = {{0, 0}, {10, 0}, {10.5, 0.5}, {10.5, 20}, {0, 20}};
    const int count = 6;
    for (const bool mirror : {false, true})
        for (double r : {2.0, 3.0}) {
            const std::string name = std::string(mirror ? "mirrored " : "") + "r " + std::to_string(r);
            new_case();
            const double m = mirror ? -1 : 1;
            std::vector<Point2> o;
            for (size_t i = 0; i < outline.size(); ++i) {
                const Point2 &p = outline[mirror ? outline.size() - 1 - i : i];
                o.push_back({m * p[0], p[1]});
            }
            const int32_t id = prism(o);
            SolidDefinition *def = definition(id);
            const double before = volume(def);
            const std::vector<int32_t> chain = {top_edge(def, {0, 0}, {m * 10, 0}),
                                                top_edge(def, {m * 10, 0}, {m * 10.5, 0.5}),
                                                top_edge(def, {m * 10.5, 0.5}, {m * 10.5, 20})};
            int32_t result = 0, err = 0;
            for (size_t k = 0; k < chain.size(); ++k) {
                ASSERT_NE(chain[k], 0) << name;
                ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &result, &err), 1)
                    << name << capture.text();
            }
            capture.clear();
            ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << name << capture.text();
            EXPECT_EQ(capture.text(), "") << name;
            const BrepCounts after = expect_valid(def, name.c_str());
            EXPECT_EQ(after.genus, 0) << name;
            expect_flat_faces(def, name.c_str());
            // The top is cut back to r from the front and the right side,
            // the chamfer's corners included.
            brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
                const double *q = brep_vertex_point(def, &v);
                if (std::fabs(q[2] - 30) > 1e-9) return;
                const double x = m * q[0], y = q[1];
                EXPECT_TRUE(y > r - 1e-9 && x < 10.5 - r + 1e-9) << name << " at " << x << " " << y;
            });
            // What goes: the exact round of the square corner's two edges,
            // mitred, less the chamfer's corner as deep as the round; at
            // most that with the facets' chords and the two mitre pieces
            // (the sections fanning across the chamfer cut the corner
            // flatter than the mitre).
            const double sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
            const double step = M_PI / (2 * count), chords = count * 0.5 * r * r * (step - std::sin(step));
            const double exact = 30.5 * sec - 2 * mitre, off = before - volume(def);
            EXPECT_GE(off, exact - 0.125 * r) << name;
            EXPECT_LE(off, exact + 1.5 * chords * 30.5 + 2 * mitre) << name;
        }
}

}  // namespace

namespace {

// Two top edges of a box whose top is split into two faces in one plane
// along its diagonal from the chain's corner: the top side is one run, the
// side track turns at the corner and the round is mitred on the plane
// between the two side faces there; the volume is that of the mitred
// round within the facets' chords.
TEST_F(BlendShortFaces, AnOpenChainOverATopSplitInOnePlaneIsMitredAtItsCorner) {
    const int count = 6;
    for (double r : {1.0, 2.0}) {
        const std::string name = "r " + std::to_string(r);
        new_case();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        ASSERT_TRUE(split_top_along(def, {10, 0}, {0, 20})) << name;
        const double before = volume(def);
        const std::vector<int32_t> chain = {top_edge(def, {0, 0}, {10, 0}), top_edge(def, {10, 0}, {10, 20})};
        int32_t result = 0, err = 0;
        for (size_t k = 0; k < chain.size(); ++k)
            ASSERT_EQ(ufo_blend_pick(id, chain[k], 0, 1, k == 0, kIdentity, 0, &result, &err), 1)
                << name << capture.text();
        capture.clear();
        ASSERT_EQ(ufo_blend_edges(id, 2, count, 0, r), 1) << name << capture.text();
        EXPECT_EQ(capture.text(), "") << name;
        const BrepCounts after = expect_valid(def, name.c_str());
        EXPECT_EQ(after.genus, 0) << name;
        expect_flat_faces(def, name.c_str());
        int on_mitre = 0;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (std::fabs(p[2] - 30) < 1e-9) {
                EXPECT_TRUE(p[1] > r - 1e-9 && p[0] < 10 - r + 1e-9) << name << " at " << p[0] << " " << p[1];
            }
            on_mitre += p[2] > 30 - r - 1e-9 && std::fabs(p[0] + p[1] - 10) < 1e-9;
        });
        EXPECT_EQ(on_mitre, count + 1) << name;
        const double sec = (1 - M_PI / 4) * r * r, mitre = r * r * r * (5.0 / 6 - M_PI / 4);
        const double step = M_PI / (2 * count), chords = count * 0.5 * r * r * (step - std::sin(step));
        const double exact = 30 * sec - 2 * mitre, off = before - volume(def);
        EXPECT_GE(off, exact) << name;
        EXPECT_LE(off, exact + 1.5 * chords * 30) << name;
    }
}

}  // namespace
