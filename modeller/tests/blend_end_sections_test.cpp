// The end sections of open chain blends: the two arcs across the end
// stretch and the section cut from them in the plane the round stops in,
// the slanted end faces that section is laid in, and the square stop of a
// chain that ran over an earlier round's end arc to its far tangent line.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_end_arcs.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

class BlendEndSections : public BlendEngineTest {};

// Picks one segment per point pair and blends the chain.
int blend_picks(int32_t id, const std::vector<std::array<double, 3>> &picks, int count, double r,
                OutputCapture *capture) {
    SolidDefinition *def = definition(id);
    for (size_t k = 0; k + 1 < picks.size(); k += 2) {
        const int32_t e = edge_at(def, picks[k].data(), picks[k + 1].data());
        int32_t result = -1, err = 0;
        if (!e || !ufo_blend_pick(id, e, 0, 1, k == 0, kIdentity, 0, &result, &err) || result != 0) return -1;
    }
    capture->clear();
    return ufo_blend_edges(id, 2, count, 0, r);
}

// The faces tagged above highest: exactly one, in the plane y = y facing
// along ny (+1 or -1 in y), holding the end vertex.
void expect_one_stop_face(SolidDefinition *def, int32_t highest, double ny, double y, const double end_vertex[3],
                          const char *name) {
    int stops = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        if (f.tag <= highest) return;
        const double *n = brep_point(def, f.normal);
        EXPECT_NEAR(n[1], ny, 1e-9) << name;
        bool holds = false;
        for (const auto &q : loop_points(def, brep_find_loop(def, f.first_loop))) {
            EXPECT_NEAR(q[1], y, 1e-9) << name;
            holds = holds || pt_coincident(q.data(), end_vertex, 1);
        }
        EXPECT_TRUE(holds) << name;
        ++stops;
    });
    EXPECT_EQ(stops, 1) << name;
}

double distance_to_line(const double p[3], const double o[3], const double dir[3]) {
    double w[3], c[3];
    vec_sub3(p, o, w);
    vec_cross(w, dir, c);
    return vec_len3(c);
}

// A stretch along x of a round of radius r between the top (normal +z)
// and the front (normal -y) of a block, its two tracks ending at given
// depths: the arcs lie square to x through the shallower end point (the
// first) and the deeper one at the stretch's other end (the second),
// every arc point at r from the round's axis; the section cut from them
// in a plane lies in that plane, on the lines through matching arc
// points.
TEST_F(BlendEndSections, TheEndArcsLieSquareAtTheStretchsEndsAndTheSectionOnTheirLines) {
    struct Case {
        const char *name;
        int at_start;
        double x1a, x1b, x2a, x2b;  // track ends along x: side 1 (front), side 2 (top)
        double plane[3];            // the stop plane's normal (through the track end)
    };
    const Case cases[] = {
        {"square at the start", 1, 0, 10, 0, 10, {1, 0, 0}},
        {"side 2 deeper at the start", 1, 0, 10, 0.7, 10, {1, 0, -0.7}},
        {"side 1 deeper at the start", 1, 0.7, 10, 0, 10, {1, 0, 0.7}},
        {"side 2 deeper at the end", 0, 0, 10, 0, 9.3, {1, 0, 0.7}},
        {"both ends slanted", 0, 0.4, 10, 0, 9.3, {1, -0.2, 0.9}},
    };
    const double r = 1.0, top = 30.0, front = 0.0;
    const double axis_point[3] = {0, front + r, top - r}, along[3] = {1, 0, 0};
    ASSERT_EQ(blend_set_profile_points(6), 1);
    for (const Case &c : cases) {
        // Side 1 on the front, side 2 on the top.
        IntervalNode i1{}, i2{};
        const double a1[3] = {c.x1a, front, top - r}, b1[3] = {c.x1b, front, top - r};
        const double a2[3] = {c.x2a, front + r, top}, b2[3] = {c.x2b, front + r, top};
        vec_copy3(a1, i1.start_point);
        vec_copy3(b1, i1.end_point);
        vec_copy3(a2, i2.start_point);
        vec_copy3(b2, i2.end_point);
        BlendProfile p{};
        p.neg_ivp = &i1;
        p.pos_ivp = &i2;
        const double n1[3] = {0, -1, 0}, n2[3] = {0, 0, 1};
        vec_copy3(n1, p.neg_norm);
        vec_copy3(n2, p.pos_norm);
        BlendEndArcs arcs;
        ASSERT_EQ(blend_end_arcs(&p, c.at_start, 6, &arcs), 1) << c.name << capture.text();
        ASSERT_EQ(arcs.first.size(), 21u) << c.name;
        // This end's shallower point and the other end's deeper one.
        const double *u1 = c.at_start ? a1 : b1, *u2 = c.at_start ? a2 : b2;
        const double *t1 = c.at_start ? b1 : a1, *t2 = c.at_start ? b2 : a2;
        const double s = c.at_start ? 1 : -1;
        const double first_x = s * u1[0] < s * u2[0] ? u1[0] : u2[0];
        const double second_x = s * t1[0] > s * t2[0] ? t1[0] : t2[0];
        for (int k = 0; k <= 6; ++k) {
            EXPECT_NEAR(arcs.first[3 * k], first_x, 1e-12) << c.name << " first " << k;
            EXPECT_NEAR(arcs.second[3 * k], second_x, 1e-12) << c.name << " second " << k;
            EXPECT_NEAR(distance_to_line(&arcs.first[3 * k], axis_point, along), r, 1e-12) << c.name << k;
            EXPECT_NEAR(distance_to_line(&arcs.second[3 * k], axis_point, along), r, 1e-12) << c.name << k;
        }
        double n[3];
        vec_unit3(c.plane, n);
        std::vector<double> section;
        ASSERT_EQ(blend_end_section(arcs, n, u1, &section), 1) << c.name;
        for (int k = 0; k <= 6; ++k) {
            const double *q = &section[3 * k];
            double w[3];
            vec_sub3(q, u1, w);
            EXPECT_NEAR(vec_dot3(w, n), 0.0, 1e-12) << c.name << " section " << k;
            EXPECT_NEAR(distance_to_line(q, axis_point, along), r, 1e-12) << c.name << " section " << k;
            EXPECT_NEAR(q[1], arcs.first[3 * k + 1], 1e-12) << c.name << " section " << k;
            EXPECT_NEAR(q[2], arcs.first[3 * k + 2], 1e-12) << c.name << " section " << k;
        }
        // The track ends are the section's ends.
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(section[size_t(i)], u1[i], 1e-12) << c.name;
            EXPECT_NEAR(section[size_t(18 + i)], u2[i], 1e-12) << c.name;
        }
    }
    // A plane the generator lines run in gives no section.
    IntervalNode i1{}, i2{};
    const double a1[3] = {0, 0, 29}, b1[3] = {10, 0, 29}, a2[3] = {0, 1, 30}, b2[3] = {10, 1, 30};
    vec_copy3(a1, i1.start_point);
    vec_copy3(b1, i1.end_point);
    vec_copy3(a2, i2.start_point);
    vec_copy3(b2, i2.end_point);
    BlendProfile p{};
    p.neg_ivp = &i1;
    p.pos_ivp = &i2;
    p.neg_norm[1] = -1;
    p.pos_norm[2] = 1;
    BlendEndArcs arcs;
    ASSERT_EQ(blend_end_arcs(&p, 1, 6, &arcs), 1);
    const double side[3] = {0, 0, 1};
    std::vector<double> section;
    EXPECT_EQ(blend_end_section(arcs, side, a1, &section), 0);
    blend_release_working_records();
}

// Open chains ending in a slanted end face (the 150-degree corner of a
// prism's top; a chamfer across a box's corner): the end section lies in
// that face on the round's generator lines, so the end strip's facets are
// flat quadrilaterals like the others (count facets per edge, none split
// into triangles), every vertex of the section at r from the round's axis.
TEST_F(BlendEndSections, ASlantedEndFaceTakesTheRoundsOwnFacetsCutOff) {
    struct Case {
        const char *name;
        std::vector<std::array<double, 2>> outline;  // the prism's outline at z 0 and 30
        std::array<double, 3> a, b;                  // the chain's edge, ending at b
        int count;
        double r;
    };
    const Case cases[] = {
        {"150-degree corner", {{0, 0}, {10, 0}, {10, 10}, {5, 18.660254037844386}, {0, 18.660254037844386}},
         {10, 0, 30}, {10, 10, 30}, 4, 2.0},
        {"chamfered corner", {{0, 0}, {8, 0}, {10, 2}, {10, 20}, {0, 20}}, {0, 0, 30}, {8, 0, 30}, 6, 1.0},
        {"chamfered corner, other way", {{0, 0}, {8, 0}, {10, 2}, {10, 20}, {0, 20}}, {8, 0, 30}, {0, 0, 30}, 5,
         1.5},
    };
    for (const Case &c : cases) {
        new_case();
        const int m = int(c.outline.size());
        std::vector<std::array<double, 3>> bottom(static_cast<size_t>(m)), top(static_cast<size_t>(m));
        for (int i = 0; i < m; ++i) {
            bottom[size_t(i)] = {c.outline[size_t(i)][0], c.outline[size_t(i)][1], 0};
            top[size_t(i)] = {c.outline[size_t(i)][0], c.outline[size_t(i)][1], 30};
        }
        const double lo[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
        int32_t id = 0;
        ASSERT_EQ(create_regular(m, nullptr, lo, down, reinterpret_cast<const double(*)[3]>(bottom.data()), up,
                                 reinterpret_cast<const double(*)[3]>(top.data()), &id),
                  1)
            << c.name;
        SolidDefinition *def = definition(id);
        BrepCounts before;
        ASSERT_EQ(brep_check(def, &before, nullptr), 1) << c.name;
        const int32_t highest = def->highest_face_tag;
        ASSERT_EQ(blend_picks(id, {c.a, c.b}, c.count, c.r, &capture), 1) << c.name << capture.text();
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.shells, 1) << c.name;
        EXPECT_EQ(after.genus, 0) << c.name;
        expect_flat_faces(def, c.name);
        int strips = 0;
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { strips += f.tag == -(highest + 1); });
        EXPECT_EQ(strips, c.count) << c.name;
        EXPECT_EQ(after.faces, before.faces + c.count) << c.name;
        // The round's axis: parallel to the edge at r inside the top and
        // inside the side face below the edge.
        double d[3], in_side[3], axis_point[3];
        vec_sub3(c.b.data(), c.a.data(), d);
        vec_unit3(d, d);
        const double z[3] = {0, 0, 1};
        vec_cross(z, d, in_side);
        // Into the top, away from the edge: towards the outline's inside.
        if (c.a[1] + c.r * in_side[1] < 0 || c.a[0] + c.r * in_side[0] > 10) vec_scale3(-1.0, in_side, in_side);
        for (int i = 0; i < 3; ++i) axis_point[i] = c.a[size_t(i)] + c.r * in_side[i] - c.r * z[i];
        int on_round = 0;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[2] < 30 - c.r - 1e-9) return;
            const double along = (p[0] - c.a[0]) * d[0] + (p[1] - c.a[1]) * d[1];
            const double dist = distance_to_line(p, axis_point, d);
            if (std::fabs(dist - c.r) < 1e-9 && along > -3 * c.r && along < 30) ++on_round;
        });
        // Both sections' points (the junctions included) on the round.
        EXPECT_EQ(on_round, 2 * (c.count + 1)) << c.name;
        EXPECT_EQ(marks_left(def), 0) << c.name;
    }
}

// Open chains of top edges over the end arc of the round on a box's
// vertical edge at (10, 0) (radius R), ending (or starting) where the arc
// does, at the round's far tangent line (10, R): the round stops square in
// the plane y = R, closed by one flat face of its own there holding the
// end vertex, and the box's top right edge runs on sharp from it (before,
// the end ran on slanted along that edge). Volume: what the section takes
// off along its centroid's line, the mitred joints at the arc's vertices
// and the stop's half joint at its end, within the facets' chords.
TEST_F(BlendEndSections, AChainEndingAtAnEarlierRoundsFarTangentLineStopsSquare) {
    struct Case {
        const char *name;
        double R;
        int facets;  // the earlier round's
        bool from_arc;  // picked from the arc: the chain's start at the stop
        bool left;      // the box's top left edge first
        double r;
        int count;
    };
    const Case cases[] = {
        {"front and round", 2, 4, false, false, 1.0, 4},
        {"front and round, picked from the arc", 2, 4, true, false, 1.0, 6},
        {"a larger round in 6 facets", 4, 6, false, false, 1.0, 6},
        {"left, front and round", 2, 4, false, true, 1.5, 5},
    };
    for (const Case &c : cases) {
        new_case();
        const double R = c.R;
        const int32_t id = box_with_rounded_edge(R, c.facets);
        SolidDefinition *def = definition(id);
        const double v0 = volume(def);
        const int32_t highest = def->highest_face_tag;
        const std::array<double, 3> front0 = {0, 0, 30}, arc0 = {10 - R, 0, 30};
        const double theta = M_PI / (2 * c.facets);
        const std::array<double, 3> arc1 = {10 - R + R * std::sin(theta), R - R * std::cos(theta), 30};
        std::vector<std::array<double, 3>> picks;
        if (c.left) picks = {{0, 20, 30}, {0, 0, 30}};
        if (c.from_arc) {
            picks.insert(picks.end(), {arc0, arc1, front0, arc0});
        } else {
            picks.insert(picks.end(), {front0, arc0, arc0, arc1});
        }
        ASSERT_EQ(blend_picks(id, picks, c.count, c.r, &capture), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        expect_sound_blend(def, c.name);
        // The stop: one new plain face, in the plane y = R, holding the end
        // vertex; the top right edge whole from there.
        const double end_vertex[3] = {10, R, 30}, back[3] = {10, 20, 30};
        EXPECT_NE(edge_at(def, end_vertex, back), 0) << c.name;
        expect_one_stop_face(def, highest, -1.0, R, end_vertex, c.name);
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[0] == 10 && p[1] > R + 1e-9 && p[1] < 20 && p[2] > 30 - c.r - 1e-9)
                ADD_FAILURE() << c.name << " vertex on the right face at y " << p[1] << " z " << p[2];
        });
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, inset = r * (5.0 / 6 - M_PI / 4) / (1 - M_PI / 4);
        const double straight = (10 - R) + (c.left ? 20 : 0);
        const double path = straight + c.facets * 2 * R * std::sin(theta / 2);
        const double turns = (c.left ? 2.0 : 0.0) + 2 * std::tan(theta / 4) + (c.facets - 1) * 2 * std::tan(theta / 2) +
                             std::tan(theta / 4);
        const double exact = v0 - sec * (path - inset * turns);
        const double step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * path;
        const double v = volume(def);
        EXPECT_LE(v, exact + 1e-9 * exact) << c.name;
        EXPECT_GE(v, exact - 1.5 * chords) << c.name;
    }
}

// A plate 20 x 20 x 10 with a 15 x 10 x 10 block standing on it flush
// with its left side, the block's vertical edge at (15, 5) rounded with
// radius R in the given facets.
int32_t make_rounded_step(double R, int facets) {
    const double lo[3] = {0, 0, 0}, hi[3] = {20, 20, 10}, b_lo[3] = {0, 5, 10}, b_hi[3] = {15, 15, 20};
    const double v_lo[3] = {15, 5, 10}, v_hi[3] = {15, 5, 20};
    int32_t id = 0;
    EXPECT_EQ(ufo_boolean(kBoolUnion, make_box(lo, hi), make_box(b_lo, b_hi), &id), 1);
    EXPECT_EQ(ufo_fillet_edge(id, edge_at(definition(id), v_lo, v_hi), 0, facets, 0, R, R), 1);
    return id;
}

// The same end for a fill: chains along the block's front foot (from the
// plate's left side) over the end arc of the round on the block's
// vertical edge, ending (or starting) at the round's far tangent line
// (15, 5 + R). The fill stops square in the plane y = 5 + R, closed by
// one flat face of its own facing on along the chain, and the foot of the
// block's right wall runs on sharp from there (before, the fill ran on
// slanted along that foot). Volume: the exact
// fill along its centroid's line (outside the foot's, so the joints add),
// within the facets' chords above it.
TEST_F(BlendEndSections, AFillEndingAtAnEarlierRoundsFarTangentLineStopsSquare) {
    struct Case {
        const char *name;
        double R;
        int facets;     // the earlier round's
        bool from_arc;  // picked from the arc: the chain's start at the stop
        double r;
        int count;
    };
    const Case cases[] = {
        {"front foot and round", 2, 4, false, 1.0, 4},
        {"picked from the arc", 2, 4, true, 1.0, 6},
        {"a larger round in 6 facets", 4, 6, false, 1.5, 6},
        {"a larger fill in 5 facets", 2, 4, false, 1.8, 5},
    };
    for (const Case &c : cases) {
        new_case();
        const double R = c.R;
        const int32_t id = make_rounded_step(R, c.facets);
        SolidDefinition *def = definition(id);
        ASSERT_EQ(brep_check(def, nullptr, nullptr), 1) << c.name << capture.text();
        const double v0 = volume(def);
        const int32_t highest = def->highest_face_tag;
        const double theta = M_PI / (2 * c.facets);
        const std::array<double, 3> front0 = {0, 5, 10}, arc0 = {15 - R, 5, 10};
        const std::array<double, 3> arc1 = {15 - R + R * std::sin(theta), 5 + R - R * std::cos(theta), 10};
        std::vector<std::array<double, 3>> picks = {front0, arc0, arc0, arc1};
        if (c.from_arc) picks = {arc0, arc1, front0, arc0};
        ASSERT_EQ(blend_picks(id, picks, c.count, c.r, &capture), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        expect_sound_blend(def, c.name);
        // The stop: one new plain face, in the plane y = 5 + R, facing +y
        // and holding the end vertex; the right wall's foot whole from it.
        const double end_vertex[3] = {15, 5 + R, 10}, back[3] = {15, 15, 10};
        EXPECT_NE(edge_at(def, end_vertex, back), 0) << c.name;
        expect_one_stop_face(def, highest, 1.0, 5 + R, end_vertex, c.name);
        // Nothing of the fill along the right wall's foot past the stop.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (p[1] > 5 + R + 1e-9 && p[1] < 15 && p[0] >= 15 - 1e-9 && p[0] < 15 + c.r + 1e-9 && p[2] >= 10 - 1e-9 &&
                p[2] < 10 + c.r + 1e-9 && !pt_coincident(p, back, 1))
                ADD_FAILURE() << c.name << " vertex by the right foot at x " << p[0] << " y " << p[1] << " z " << p[2];
        });
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, inset = r * (5.0 / 6 - M_PI / 4) / (1 - M_PI / 4);
        const double path = (15 - R) + c.facets * 2 * R * std::sin(theta / 2);
        const double turns = 2 * std::tan(theta / 4) + (c.facets - 1) * 2 * std::tan(theta / 2) + std::tan(theta / 2);
        const double exact = v0 + sec * (path + inset * turns);
        const double step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * path;
        const double v = volume(def);
        EXPECT_GE(v, exact - 1e-9 * exact) << c.name;
        EXPECT_LE(v, exact + 1.5 * chords) << c.name;
    }
}

// A tunnel through the corner the stop would close is refused before the
// solid changes.
TEST_F(BlendEndSections, ATunnelThroughTheStopsCornerIsRefused) {
    const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30}, v_lo[3] = {10, 0, 0}, v_hi[3] = {10, 0, 30};
    const double t_lo[3] = {9.7, 1.5, 29.7}, t_hi[3] = {9.8, 21, 29.8};
    int32_t id = 0;
    const int32_t box = make_box(lo, hi);
    ASSERT_EQ(ufo_fillet_edge(box, edge_at(definition(box), v_lo, v_hi), 0, 4, 0, 2, 2), 1) << capture.text();
    ASSERT_EQ(ufo_boolean(kBoolDifference, box, make_box(t_lo, t_hi), &id), 1) << capture.text();
    SolidDefinition *def = definition(id);
    BrepCounts before;
    ASSERT_EQ(brep_check(def, &before, nullptr), 1);
    const double v0 = volume(def);
    const std::array<double, 3> front0 = {0, 0, 30}, arc0 = {8, 0, 30};
    const std::array<double, 3> arc1 = {8 + 2 * std::sin(M_PI / 8), 2 - 2 * std::cos(M_PI / 8), 30};
    EXPECT_EQ(blend_picks(id, {front0, arc0, arc0, arc1}, 4, 1.0, &capture), 0);
    EXPECT_NE(capture.text().find("\nError - interference detected\n"), std::string::npos) << capture.text();
    BrepCounts after;
    ASSERT_EQ(brep_check(def, &after, nullptr), 1);
    EXPECT_EQ(after.faces, before.faces);
    EXPECT_EQ(after.edges, before.edges);
    EXPECT_EQ(volume(def), v0);
}

// Other things in the way of the stop, each refused before the solid
// changes: a tunnel whose wall lies in the stop's plane through the
// corner the stop closes; a hollow inside what the round takes off along
// the chain's end edge (a shell of its own the round would leave floating
// outside the solid); a small body standing apart where a fill fills in
// (it would end up inside the fill). A hollow deeper inside, where the
// round leaves the material, and a body beyond the fill's surface are no
// obstacle.
TEST_F(BlendEndSections, SomethingInTheStopsWayIsRefused) {
    struct Case {
        const char *name;
        bool fill;  // the fill along the rounded step's foot (else the round along the box's top)
        std::array<double, 3> lo, hi;  // the box taken out of the rounded box, or added beside the step
        bool refused;
    };
    const Case cases[] = {
        {"tunnel wall in the stop plane", false, {9.6, 2, 29.6}, {9.8, 21, 29.8}, true},
        {"hollow under the last facet", false, {9.855, 1.607, 29.93}, {9.895, 1.647, 29.97}, true},
        {"hollow deeper inside", false, {9.5, 1.607, 29.5}, {9.54, 1.647, 29.54}, false},
        {"body in the fill's way", true, {14.958, 6.592, 10.03}, {14.988, 6.622, 10.06}, true},
        {"body beyond the fill", true, {15.4, 6.5, 10.5}, {15.43, 6.53, 10.53}, false},
    };
    for (const Case &c : cases) {
        new_case();
        int32_t id = 0;
        std::vector<std::array<double, 3>> picks;
        const double theta = M_PI / 8;
        if (c.fill) {
            const int32_t step = make_rounded_step(2, 4);
            ASSERT_EQ(ufo_boolean(kBoolUnion, step, make_box(c.lo.data(), c.hi.data()), &id), 1) << capture.text();
            picks = {{0, 5, 10}, {13, 5, 10}, {13, 5, 10}, {13 + 2 * std::sin(theta), 7 - 2 * std::cos(theta), 10}};
        } else {
            const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30}, v_lo[3] = {10, 0, 0}, v_hi[3] = {10, 0, 30};
            const int32_t box = make_box(lo, hi);
            ASSERT_EQ(ufo_fillet_edge(box, edge_at(definition(box), v_lo, v_hi), 0, 4, 0, 2, 2), 1) << capture.text();
            ASSERT_EQ(ufo_boolean(kBoolDifference, box, make_box(c.lo.data(), c.hi.data()), &id), 1) << capture.text();
            picks = {{0, 0, 30}, {8, 0, 30}, {8, 0, 30}, {8 + 2 * std::sin(theta), 2 - 2 * std::cos(theta), 30}};
        }
        SolidDefinition *def = definition(id);
        BrepCounts before;
        ASSERT_EQ(brep_check(def, &before, nullptr), 1) << c.name;
        const double v0 = volume(def);
        const int made = blend_picks(id, picks, 4, 1.0, &capture);
        BrepCounts after;
        ASSERT_EQ(brep_check(def, &after, nullptr), 1) << c.name;
        if (!c.refused) {
            EXPECT_EQ(made, 1) << c.name << capture.text();
            EXPECT_EQ(after.shells, before.shells) << c.name;
            if (c.fill)
                EXPECT_GT(volume(def), v0) << c.name;
            else
                EXPECT_LT(volume(def), v0) << c.name;
            continue;
        }
        EXPECT_EQ(made, 0) << c.name;
        EXPECT_NE(capture.text().find("\nError - interference detected\n"), std::string::npos) << c.name << capture.text();
        EXPECT_EQ(after.faces, before.faces) << c.name;
        EXPECT_EQ(after.edges, before.edges) << c.name;
        EXPECT_EQ(volume(def), v0) << c.name;
    }
}

// The top edge at an L-block's inside corner, after the other top edge
// there was rounded first and its round ran on to the wall: an open chain
// of that edge meets the earlier round beyond its end arc, in a mitre when
// both rounds have one radius and facet count, along the bent crease
// where their facets cross when they do not (down the earlier round's
// wall when the new round is the larger). The solid is within the
// facets' chords of the edge fillet's own round of that edge on the same
// solid; either way along the edge, or after a turn.
TEST_F(BlendEndSections, AnEndAtAnInsideCornerMeetsTheEarlierRoundInAMitre) {
    struct Case {
        const char *name;
        double r0;   // the earlier round's radius
        int count0;  // and facets
        double r;
        int count;
        bool from_corner;  // picked from the corner's end
        bool turn;         // the edge before it at (20, 0) .. (20, 10) first
    };
    const Case cases[] = {
        {"towards the corner", 2.0, 4, 2.0, 4, false, false},
        {"from the corner", 2.0, 4, 2.0, 4, true, false},
        {"in 6 facets", 3.0, 6, 3.0, 6, false, false},
        {"after a turn", 2.0, 4, 2.0, 4, false, true},
        // The crease ends inside a chord of the earlier arc.
        {"a smaller round", 3.0, 4, 2.0, 4, false, false},
        {"a smaller round from the corner", 3.0, 6, 2.0, 4, true, false},
        // The crease ends at an arc vertex short of the arc's end.
        {"to an inner arc vertex", 2.0, 4, 2 * (1 - std::cos(3 * M_PI / 8)), 4, false, false},
        // Corners on one round's generators only, ending at the arc's end.
        {"more facets", 2.0, 4, 2.0, 6, false, false},
        {"fewer facets from the corner", 2.0, 6, 2.0, 4, true, false},
        // The crease runs on down the earlier round's wall.
        {"a larger round", 2.0, 4, 3.0, 4, false, false},
        {"a larger round in 6 facets from the corner", 2.0, 4, 3.0, 6, true, false},
    };
    const double inner[3] = {10, 20, 30}, corner[3] = {10, 10, 30};
    for (const Case &c : cases) {
        // The edge fillet's mitre, for comparison.
        new_case();
        double expected = 0;
        const std::array<double, 3> far = {20, 10, 30}, near = {10 - c.r0, 10, 30}, turn0 = {20, 0, 30};
        if (!c.turn) {
            const int32_t id = make_ell();
            ASSERT_EQ(ufo_fillet_edge(id, edge_at(definition(id), inner, corner), 0, c.count0, 0, c.r0, c.r0), 1);
            SolidDefinition *def = definition(id);
            ASSERT_EQ(ufo_fillet_edge(id, edge_at(def, far.data(), near.data()), 0, c.count, 0, c.r, c.r), 1)
                << c.name << capture.text();
            expected = volume(def);
        }
        new_case();
        const int32_t id = make_ell();
        ASSERT_EQ(ufo_fillet_edge(id, edge_at(definition(id), inner, corner), 0, c.count0, 0, c.r0, c.r0), 1);
        SolidDefinition *def = definition(id);
        const double v0 = volume(def);
        std::vector<std::array<double, 3>> picks;
        if (c.turn) picks = {turn0, far};
        if (c.from_corner)
            picks.insert(picks.end(), {near, far});
        else
            picks.insert(picks.end(), {far, near});
        ASSERT_EQ(blend_picks(id, picks, c.count, c.r, &capture), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        expect_sound_blend(def, c.name);
        // Nothing left of the old top edge or of the earlier round's end
        // on the wall y = 10 at the top.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (std::fabs(p[1] - 10) < 1e-9 && p[2] > 30 - c.r + 1e-9 && p[0] < 20)
                ADD_FAILURE() << c.name << " vertex at x " << p[0] << " z " << p[2];
        });
        if (!c.turn) {
            // The blend's sections space their facets by the conic's own
            // rule, the edge fillet's by equal angles: the two differ by
            // the difference of the areas the sections take off (the
            // blend's read from its end face at x = 20) along the round,
            // at most 10 + r0 + r long.
            double area = 0;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                const auto pts = loop_points(def, brep_find_loop(def, f.first_loop));
                bool end_face = true;
                for (const auto &p : pts) end_face = end_face && p[0] == 20;
                if (!end_face) return;
                for (size_t i = 0; i < pts.size(); ++i) {
                    const auto &p = pts[i], &q = pts[(i + 1) % pts.size()];
                    area += 0.5 * (p[1] * q[2] - q[1] * p[2]);
                }
            });
            const double step = M_PI / (2 * c.count);
            const double taken = 300 - std::fabs(area), taken_equal = c.r * c.r * (1 - c.count * 0.5 * std::sin(step));
            EXPECT_GE(taken, taken_equal - 1e-12) << c.name;
            EXPECT_LT(taken, c.r * c.r) << c.name;
            EXPECT_NEAR(volume(def), expected, (taken - taken_equal) * (10 + c.r0 + c.r) + 1e-9) << c.name;
            EXPECT_LT(volume(def), v0 - 1.0) << c.name;
        } else {
            // The mitred turn at (20, 10) and the mitre at the corner: the
            // section along its centroid's line, 10 + (10 - r) along.
            const double r = c.r, sec = (1 - M_PI / 4) * r * r, inset = r * (5.0 / 6 - M_PI / 4) / (1 - M_PI / 4);
            const double path = 10 + 10;
            const double exact = v0 - sec * (path - inset * 2.0);
            const double step = M_PI / (2 * c.count);
            const double chords = c.count * 0.5 * r * r * (step - std::sin(step)) * path;
            const double v = volume(def);
            EXPECT_LE(v, exact + 1e-9 * exact) << c.name;
            EXPECT_GE(v, exact - 1.5 * chords - sec * r) << c.name;
        }
    }
}

// The same mitre after the inside edge under the corner was rounded
// between the two rounds (its fill capped flat level with the first
// round's tangent line): the chain's round matches the edge fillet's own
// second round there within the facets' chords, in either direction.
TEST_F(BlendEndSections, AMitreOverACappedInsideEdgeMatchesTheEdgeFillets) {
    struct Case {
        const char *name;
        double r, inside;  // the top rounds' radius, the inside edge's
        int count;
        bool from_corner;
    };
    const Case cases[] = {
        {"towards the corner", 2.0, 2.0, 4, false},
        {"from the corner", 2.0, 2.0, 4, true},
        {"a smaller inside round", 3.0, 1.0, 6, false},
    };
    const double inner[3] = {10, 20, 30}, corner[3] = {10, 10, 30}, foot[3] = {10, 10, 0};
    for (const Case &c : cases) {
        const std::array<double, 3> far = {20, 10, 30}, near = {10 - c.r, 10, 30};
        double expected = 0, v0 = 0;
        SolidDefinition *def = nullptr;
        for (int loop = 0; loop <= 1; ++loop) {
            new_case();
            const int32_t id = make_ell();
            def = definition(id);
            ASSERT_EQ(ufo_fillet_edge(id, edge_at(def, inner, corner), 0, c.count, 0, c.r, c.r), 1) << capture.text();
            // The inside edge's top end is now where the first round's
            // tangent line meets the wall x = 10.
            const double top[3] = {10, 10, 30 - c.r};
            const int32_t inside = edge_at(def, foot, top);
            ASSERT_NE(inside, 0) << c.name;
            ASSERT_EQ(ufo_fillet_edge(id, inside, 0, 4, 0, c.inside, c.inside), 1) << c.name << capture.text();
            ASSERT_EQ(brep_check(def, nullptr, nullptr), 1) << c.name;
            v0 = volume(def);
            if (loop == 0) {
                ASSERT_EQ(ufo_fillet_edge(id, edge_at(def, far.data(), near.data()), 0, c.count, 0, c.r, c.r), 1)
                    << c.name << capture.text();
                expected = volume(def);
                continue;
            }
            std::vector<std::array<double, 3>> picks = {far, near};
            if (c.from_corner) picks = {near, far};
            ASSERT_EQ(blend_picks(id, picks, c.count, c.r, &capture), 1) << c.name << capture.text();
            EXPECT_EQ(capture.text(), "") << c.name;
        }
        expect_sound_blend(def, c.name);
        const double step = M_PI / (2 * c.count), length = 10 + 2 * c.r;
        const double chords = c.count * 0.5 * c.r * c.r * (step - std::sin(step)) * length;
        EXPECT_NEAR(volume(def), expected, chords) << c.name;
        EXPECT_LT(volume(def), v0 - 1.0) << c.name;
    }
}

}  // namespace
