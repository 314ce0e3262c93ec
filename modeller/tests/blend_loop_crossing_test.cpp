// Closed loops blended after earlier loop blends: the outline of a face
// cut back by earlier rounds runs along their tangent lines and across
// their mitres, so the faces along it include the earlier rounds' facets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "modeller/blends/loop/blend_loop.h"
#include "modeller/blends/loop/blend_select.h"
#include "modeller/blends/fillet/fillet_edge.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/operations/ufo_blend.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/blend_loop_fixture.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

class BlendLoopCrossing : public BlendEngineTest {};

// The plain face (positive tag) whose normal is n, 0 when there is none.
int32_t face_facing(SolidDefinition *def, const double n[3]) {
    int32_t found = 0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *m = brep_point(def, f.normal);
        if (!found && f.tag > 0 && m && vec_dot3(m, n) > 1 - 1e-9) found = f.id;
    });
    return found;
}

// Blends the whole outline of the face facing n with radius r in count
// facets: 1 done, 0 refused, -1 when the loop could not be picked.
int blend_outline(int32_t id, const double n[3], double r, int count) {
    SolidDefinition *def = definition(id);
    const int32_t f = face_facing(def, n);
    const BrepFace *face = brep_find_face(def, f);
    const BrepLoop *l = face ? brep_find_loop(def, face->first_loop) : nullptr;
    if (!l) return -1;
    int32_t result = 0, err = 0;
    if (ufo_blend_pick(id, l->ring_edge, f, 1, 1, kIdentity, 0, &result, &err) != 1 || result != 1) return -1;
    return ufo_blend_edges(id, 2, count, 0, r);
}

// A 10 x 20 x 30 box whose top and (or) bottom outline was blended first
// (radius 2 in 4 facets, or in more), then the outline of its front face (y = 0)
// blended: the faces beside that loop are the earlier rounds' facets at
// the top and bottom, which its track crosses from the side faces, over
// the earlier rounds' mitres, and back. One valid convex solid with flat
// faces; nothing changed farther than the radius behind the front face;
// and the material taken off lies between two bounds: at least the exact
// round's section less its chords along both vertical sides, where both
// tracks run straight beside them (the height of what is left of the
// front face), and at most the radius times the part of the front that
// is no longer front face.
TEST_F(BlendLoopCrossing, AFaceOutlineAlongEarlierLoopBlendsIsBlended) {
    struct Case {
        const char *name;
        bool top, bottom;
        const double *facing;  // the face whose outline is blended last
        double r;
        int count;
        int earlier_count = 4;  // facets of the earlier top and bottom rounds
    };
    const double front[3] = {0, -1, 0}, right[3] = {1, 0, 0};
    const Case cases[] = {
        {"front after top and bottom", true, true, front, 1.0, 4},
        {"front after top and bottom, 6 facets", true, true, front, 0.5, 6},
        {"front after the top only", true, false, front, 1.0, 4},
        {"right side after top and bottom", true, true, right, 1.5, 5},
        // Earlier rounds of many facets, each narrower than the new radius:
        // the sections fanned over them give warped quadrilaterals, which
        // must be split rather than taken as flat.
        {"front after a 16-facet top only", true, false, front, 1.0, 16, 16},
        {"front at 0.5 after 16-facet rounds", true, true, front, 0.5, 16, 16},
        {"front after 8-facet rounds", true, true, front, 1.0, 8, 8},
        {"right side after a 12-facet top only", true, false, right, 1.0, 12, 12},
    };
    const double up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    for (const Case &c : cases) {
        new_case();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        if (c.top) {
            ASSERT_EQ(blend_outline(id, up, 2, c.earlier_count), 1) << c.name << capture.text();
        }
        if (c.bottom) {
            ASSERT_EQ(blend_outline(id, down, 2, c.earlier_count), 1) << c.name << capture.text();
        }
        // The side's own axis a (x for the right side, y for the front),
        // the face's plane there and its width along the other axis b.
        const int a = c.facing == front ? 1 : 0, b = 1 - a;
        const double plane = c.facing[a] < 0 ? 0.0 : hi[a], width = hi[b];
        auto depth = [&](const double *p) { return std::fabs(p[a] - plane); };
        std::vector<std::array<double, 3>> deep;
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (depth(p) > c.r + 1e-9) deep.push_back({p[0], p[1], p[2]});
        });
        const double v0 = volume(def);
        const int32_t highest = def->highest_face_tag;
        capture.clear();
        ASSERT_EQ(blend_outline(id, c.facing, c.r, c.count), 1) << c.name << capture.text();
        EXPECT_EQ(capture.text(), "") << c.name;
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.shells, 1) << c.name;
        EXPECT_EQ(after.genus, 0) << c.name;
        expect_flat_faces(def, c.name);
        int marked = 0, strips = 0;
        brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) { marked += e.class_word != 0; });
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) { marked += v.class_word != 0; });
        brep_for_each_live<BrepFace>(def, [&](BrepFace &f) { strips += f.tag == -(highest + 1); });
        EXPECT_EQ(marked, 0) << c.name;
        EXPECT_GE(strips, 4 * c.count) << c.name;
        // Every vertex farther behind the face than the radius was there
        // before, unmoved.
        brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) {
            const double *p = brep_vertex_point(def, &v);
            if (depth(p) <= c.r + 1e-9) return;
            bool known = false;
            for (const auto &q : deep) known = known || pt_coincident(p, q.data(), 1);
            if (!known) ADD_FAILURE() << c.name << " new vertex at " << p[0] << " " << p[1] << " " << p[2];
        });
        // What is left of the face: its extent along b and z.
        const int32_t fid = face_facing(def, c.facing);
        ASSERT_NE(fid, 0) << c.name;
        double b_lo = 1e9, b_hi = -1e9, z_lo = 1e9, z_hi = -1e9;
        for (const auto &p : loop_points(def, brep_find_loop(def, brep_find_face(def, fid)->first_loop))) {
            b_lo = std::min(b_lo, p[size_t(b)]), b_hi = std::max(b_hi, p[size_t(b)]);
            z_lo = std::min(z_lo, p[2]), z_hi = std::max(z_hi, p[2]);
        }
        EXPECT_NEAR(b_lo, c.r, 1e-9) << c.name;
        EXPECT_NEAR(b_hi, width - c.r, 1e-9) << c.name;
        const double r = c.r, sec = (1 - M_PI / 4) * r * r, step = M_PI / (2 * c.count);
        const double chords = c.count * 0.5 * r * r * (step - std::sin(step));
        const double removed = v0 - volume(def);
        EXPECT_GE(removed, 2 * (z_hi - z_lo) * (sec - 1.5 * chords)) << c.name;
        EXPECT_LE(removed, r * (width * 30 - (b_hi - b_lo) * (z_hi - z_lo))) << c.name;
    }
}

// The track a face beside the loop gives on the blended face lies at the
// radius from that face's plane, so an earlier round's first facet, nearly
// in the blended face's plane, throws it far across: radius / sin(angle
// between the planes). Where the tracks from the top and the bottom
// rounds would pass each other the two strips would overlap, and the
// blend is refused with the solid left as it was.
TEST_F(BlendLoopCrossing, StripsThatWouldOverlapOnTheFaceAreRefused) {
    struct Case {
        const char *name;
        const double *facing;
        double r;
        int count, earlier_count;
    };
    const double front[3] = {0, -1, 0}, right[3] = {1, 0, 0};
    const Case cases[] = {
        {"front after 16-facet rounds", front, 1.0, 16, 16},
        {"front after 12-facet rounds", front, 1.0, 12, 12},
        {"front at 1.5 after 8-facet rounds", front, 1.5, 8, 8},
        {"right side after 16-facet rounds", right, 1.0, 6, 16},
    };
    const double up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    for (const Case &c : cases) {
        new_case();
        const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
        const int32_t id = make_box(lo, hi);
        SolidDefinition *def = definition(id);
        ASSERT_EQ(blend_outline(id, up, 2, c.earlier_count), 1) << c.name << capture.text();
        ASSERT_EQ(blend_outline(id, down, 2, c.earlier_count), 1) << c.name << capture.text();
        const BrepCounts before = expect_valid(def, c.name);
        const double v0 = volume(def);
        auto marks = [&] {
            std::vector<std::array<int32_t, 3>> m;
            brep_for_each_live<BrepEdge>(def, [&](BrepEdge &e) { m.push_back({e.id, e.class_word, e.flags}); });
            brep_for_each_live<BrepVertex>(def, [&](BrepVertex &v) { m.push_back({-v.id, v.class_word, 0}); });
            return m;
        };
        const auto marks0 = marks();
        capture.clear();
        EXPECT_EQ(blend_outline(id, c.facing, c.r, c.count), 0) << c.name;
        EXPECT_NE(capture.text().find("cannot compute boundary of blend"), std::string::npos)
            << c.name << capture.text();
        const BrepCounts after = expect_valid(def, c.name);
        EXPECT_EQ(after.faces, before.faces) << c.name;
        EXPECT_EQ(after.edges, before.edges) << c.name;
        EXPECT_NEAR(volume(def), v0, 1e-9) << c.name;
        EXPECT_TRUE(marks() == marks0) << c.name << ": marks or work flags left behind";
        // The same outline can be picked again and blended with a smaller
        // radius.
        capture.clear();
        EXPECT_EQ(blend_outline(id, c.facing, 0.25, 4), 1) << c.name << capture.text();
        expect_valid(def, c.name);
    }
}

// Where the two strips begin to overlap follows from the faces alone: the
// track the bottom round's first facet (normal tilted by a from the
// front's) gives on the front lies r / sin(a) above the front's lower
// edge, the top round's as far below its upper edge, and the side faces'
// tracks between them shrink to nothing as the two meet, at r = h sin(a) / 2
// for a front of height h. Just short of that radius the outline is
// blended into one valid solid; just past it the blend is refused and the
// solid is left as it was. A walk that refused too early, or built a strip
// over the other one, fails one side.
TEST_F(BlendLoopCrossing, TheRefusalComesWhereTheTracksWouldPass) {
    const double front[3] = {0, -1, 0}, up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    for (const int earlier : {8, 12, 16}) {
        for (const double share : {0.97, 1.03}) {
            new_case();
            const double lo[3] = {0, 0, 0}, hi[3] = {10, 20, 30};
            const int32_t id = make_box(lo, hi);
            SolidDefinition *def = definition(id);
            ASSERT_EQ(blend_outline(id, up, 2, earlier), 1) << earlier << capture.text();
            ASSERT_EQ(blend_outline(id, down, 2, earlier), 1) << earlier << capture.text();
            // The facet nearest the front's plane on the bottom round, and
            // the front's height between the two rounds.
            double sin_a = 1;
            brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
                const double *m = brep_point(def, f.normal);
                if (m && std::fabs(m[0]) < 1e-9 && m[1] < -0.9 && m[2] < -1e-9) sin_a = std::min(sin_a, -m[2]);
            });
            const BrepFace *ff = brep_find_face(def, face_facing(def, front));
            ASSERT_NE(ff, nullptr) << earlier;
            double z_lo = 1e9, z_hi = -1e9;
            for (const auto &p : loop_points(def, brep_find_loop(def, ff->first_loop)))
                z_lo = std::min(z_lo, p[2]), z_hi = std::max(z_hi, p[2]);
            const double limit = (z_hi - z_lo) * sin_a / 2, r = share * limit;
            const double v0 = volume(def);
            capture.clear();
            const int done = blend_outline(id, front, r, 4);
            const std::string name = std::to_string(earlier) + " facets, r " + std::to_string(r);
            if (share < 1) {
                ASSERT_EQ(done, 1) << name << capture.text();
                const BrepCounts after = expect_valid(def, name.c_str());
                EXPECT_EQ(after.shells, 1) << name;
                EXPECT_EQ(after.genus, 0) << name;
                EXPECT_LT(volume(def), v0 - 1e-6) << name;
            } else {
                EXPECT_EQ(done, 0) << name;
                EXPECT_NE(capture.text().find("cannot compute boundary of blend"), std::string::npos)
                    << name << capture.text();
                expect_valid(def, name.c_str());
                EXPECT_NEAR(volume(def), v0, 1e-9) << name;
            }
        }
    }
}

}  // namespace
