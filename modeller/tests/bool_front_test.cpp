// Tests of the boolean front end to end: box pairs in every relative
// position (disjoint, touching on a face or an edge, overlapping by a
// corner, one inside the other, coplanar faces overlapping, identical)
// combined by union, difference and intersection, with the result's volume
// from its faces, its counts and the invariant checker; and a box minus a
// cylinder through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/brep_store.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

UfoInstance *instance(int32_t id) {
    UfoInstance *inst = nullptr;
    ufo_find_instance(id, &inst);
    return inst;
}

// Every shell's box is the box of its vertices: a cut that took away the
// vertices on a side of the box shrinks it to those kept.
void expect_tight_shell_boxes(const SolidDefinition *def, const char *name) {
    for (const BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next)) {
        double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (const BrepVertex *v = brep_find_vertex(def, s->first_vertex); v; v = brep_find_vertex(def, v->next)) {
            const double *p = brep_vertex_point(def, v);
            ASSERT_NE(p, nullptr) << name;
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
        }
        const double *box_lo = brep_point(def, s->box_min), *box_hi = brep_point(def, s->box_max);
        ASSERT_TRUE(box_lo && box_hi) << name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(box_lo[i], lo[i], 1e-9) << name << ": shell " << s->id << " axis " << i;
            EXPECT_NEAR(box_hi[i], hi[i], 1e-9) << name << ": shell " << s->id << " axis " << i;
        }
    }
}

class BooleanTest : public ::testing::Test {
protected:
    void TearDown() override { ufo_reset_instances(); }
    OutputCapture capture;
};

TEST_F(BooleanTest, VolumeOfABoxFromItsFaces) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3};
    EXPECT_NEAR(volume(instance(make_box(lo, hi))->def), 6.0, 1e-9);
}

TEST_F(BooleanTest, BoxPairs) {
    struct Case {
        const char *name;
        double b_lo[3], b_hi[3];
        int op;
        double volume;  // 0: no result
        int faces, edges, vertices, shells;
    } cases[] = {
        {"disjoint union", {2, 2, 2}, {3, 3, 3}, kBoolUnion, 2.0, 12, 24, 16, 2},
        {"disjoint difference", {2, 2, 2}, {3, 3, 3}, kBoolDifference, 1.0, 6, 12, 8, 1},
        {"disjoint intersection", {2, 2, 2}, {3, 3, 3}, kBoolIntersection, 0.0, 0, 0, 0, 0},
        {"face union", {1, 0, 0}, {2, 1, 1}, kBoolUnion, 2.0, 6, 12, 8, 1},
        {"face difference", {1, 0, 0}, {2, 1, 1}, kBoolDifference, 1.0, 6, 12, 8, 1},
        {"face intersection", {1, 0, 0}, {2, 1, 1}, kBoolIntersection, 0.0, 0, 0, 0, 0},
        {"edge intersection", {1, 1, 0}, {2, 2, 1}, kBoolIntersection, 0.0, 0, 0, 0, 0},
        {"identical difference", {0, 0, 0}, {1, 1, 1}, kBoolDifference, 0.0, 0, 0, 0, 0},
        {"edge difference", {1, 1, 0}, {2, 2, 1}, kBoolDifference, 1.0, 6, 12, 8, 1},
        {"corner union", {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, kBoolUnion, 1.875, 12, 30, 20, 1},
        {"corner difference", {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, kBoolDifference, 0.875, 9, 21, 14, 1},
        {"corner intersection", {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, kBoolIntersection, 0.125, 6, 12, 8, 1},
        {"inside union", {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, kBoolUnion, 1.0, 6, 12, 8, 1},
        {"inside difference", {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, kBoolDifference, 0.875, 12, 24, 16, 2},
        {"inside intersection", {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, kBoolIntersection, 0.125, 6, 12, 8, 1},
        {"coplanar union", {0.5, 0, 0}, {1.5, 1, 1}, kBoolUnion, 1.5, 6, 12, 8, 1},
        {"coplanar difference", {0.5, 0, 0}, {1.5, 1, 1}, kBoolDifference, 0.5, 6, 12, 8, 1},
        {"coplanar intersection", {0.5, 0, 0}, {1.5, 1, 1}, kBoolIntersection, 0.5, 6, 12, 8, 1},
        {"coplanar corner union", {0.5, 0.5, 0}, {1.5, 1.5, 1}, kBoolUnion, 1.75, 10, 24, 16, 1},
        {"coplanar corner difference", {0.5, 0.5, 0}, {1.5, 1.5, 1}, kBoolDifference, 0.75, 8, 18, 12, 1},
        {"coplanar corner intersection", {0.5, 0.5, 0}, {1.5, 1.5, 1}, kBoolIntersection, 0.25, 6, 12, 8, 1},
        {"pierced union", {0.25, 0.25, -1}, {0.75, 0.75, 2}, kBoolUnion, 1.5, 16, 36, 24, 1},
        {"pierced difference", {0.25, 0.25, -1}, {0.75, 0.75, 2}, kBoolDifference, 0.75, 10, 24, 16, 1},
        {"pierced intersection", {0.25, 0.25, -1}, {0.75, 0.75, 2}, kBoolIntersection, 0.25, 6, 12, 8, 1},
        {"crossing slab union", {-1, 0.25, 0.25}, {2, 0.75, 0.75}, kBoolUnion, 1.5, 16, 36, 24, 1},
        {"identical union", {0, 0, 0}, {1, 1, 1}, kBoolUnion, 1.0, 6, 12, 8, 1},
        {"identical intersection", {0, 0, 0}, {1, 1, 1}, kBoolIntersection, 1.0, 6, 12, 8, 1},
    };
    for (const Case &c : cases) {
        const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
        const int32_t a = make_box(lo, hi), b = make_box(c.b_lo, c.b_hi);
        int32_t result = -1;
        capture.clear();
        const int done = ufo_boolean(c.op, a, b, &result);
        EXPECT_EQ(done, 1) << c.name << capture.text();
        if (!done) {
            ufo_reset_instances();
            continue;
        }
        if (c.volume == 0.0) {
            EXPECT_EQ(result, 0) << c.name;
            continue;
        }
        ASSERT_GT(result, 100) << c.name << capture.text();
        SolidDefinition *def = instance(result)->def;
        const BrepCounts n = expect_valid(def, c.name);
        EXPECT_NEAR(volume(def), c.volume, 1e-9) << c.name;
        EXPECT_EQ(n.faces, c.faces) << c.name;
        EXPECT_EQ(n.edges, c.edges) << c.name;
        EXPECT_EQ(n.vertices, c.vertices) << c.name;
        EXPECT_EQ(n.shells, c.shells) << c.name;
        expect_tight_shell_boxes(def, c.name);
        ufo_reset_instances();
    }
}

// A break pressed once during the intersection stops the whole operation
// quietly: success without a result, and no instance beyond the operands.
TEST_F(BooleanTest, BreakStopsTheOperationWithoutAResult) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1}, b_lo[3] = {0.5, 0.5, 0.5}, b_hi[3] = {1.5, 1.5, 1.5};
    const int32_t a = make_box(lo, hi), b = make_box(b_lo, b_hi);
    KernelHooks saved = kernel_hooks();
    static int polls;
    polls = 0;
    kernel_hooks().poll_break_key = [] { return ++polls == 1 ? 1 : 0; };
    set_break_polling(1);
    int32_t result = -1;
    capture.clear();
    EXPECT_EQ(ufo_boolean(kBoolUnion, a, b, &result), 1);
    set_break_polling(0);
    kernel_hooks() = saved;
    // The break is kept until a front starts; the tests after this one
    // that call the engine directly must not see it.
    bool_break_clear();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(polls, 1);  // seen once, kept by every later step
    int instances = 0;
    for (UfoInstance *i = ufo_state.ufo_instance_list; i; i = i->next) ++instances;
    EXPECT_EQ(instances, 2);
    EXPECT_EQ(uptr_c, nullptr);
}

// Boxes sharing only an edge cannot be united into a manifold solid.
TEST_F(BooleanTest, UnionAlongAnEdgeIsRefused) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1}, b_lo[3] = {1, 1, 0}, b_hi[3] = {2, 2, 1};
    int32_t result = -1;
    EXPECT_EQ(ufo_boolean(kBoolUnion, make_box(lo, hi), make_box(b_lo, b_hi), &result), 0);
    EXPECT_EQ(result, 0);
    EXPECT_NE(capture.text().find("Error - a non-manifold will result"), std::string::npos) << capture.text();
}

TEST_F(BooleanTest, BoxMinusCylinderHasOneThroughHole) {
    const double lo[3] = {0, 0, 0}, hi[3] = {4, 4, 2};
    const int32_t box = make_box(lo, hi);
    const double c1[3] = {2, 2, -1}, c2[3] = {2, 2, 3}, r = 1;
    const int32_t n = 8;
    int32_t cyl = 0, err = 0;
    MAKCYL(c1, c2, &r, &n, &cyl, &err);
    ASSERT_EQ(err, 0) << capture.text();
    const double cylinder_volume = volume(instance(cyl)->def);
    int32_t result = 0;
    ASSERT_EQ(ufo_boolean(kBoolDifference, box, cyl, &result), 1) << capture.text();
    ASSERT_GT(result, 100) << capture.text();
    SolidDefinition *def = instance(result)->def;
    const BrepCounts counts = expect_valid(def, "box minus cylinder");
    EXPECT_EQ(counts.genus, 1);
    EXPECT_EQ(counts.shells, 1);
    EXPECT_EQ(counts.faces, 6 + n);
    EXPECT_NEAR(volume(def), 32.0 - cylinder_volume / 2.0, 1e-9);
}

// Two crossing cylinders (8 facets; the second of each radius across the
// first): every result is valid, and the volumes obey union + intersection
// = A + B and difference = A - intersection.
TEST_F(BooleanTest, CrossingCylindersKeepTheVolumeIdentities) {
    for (double r2 : {0.5, 0.7, 0.9, 1.2}) {
        double v[3] = {0, 0, 0}, va = 0, vb = 0;
        for (int op : {kBoolUnion, kBoolDifference, kBoolIntersection}) {
            const double a1[3] = {0, 0, 0}, a2[3] = {0, 0, 4}, b1[3] = {0, -2, 2}, b2[3] = {0, 2, 2}, r = 1;
            const int32_t n = 8;
            int32_t a = 0, b = 0, err = 0, result = 0;
            MAKCYL(a1, a2, &r, &n, &a, &err);
            MAKCYL(b1, b2, &r2, &n, &b, &err);
            ASSERT_EQ(err, 0) << capture.text();
            va = volume(instance(a)->def);
            vb = volume(instance(b)->def);
            ASSERT_EQ(ufo_boolean(op, a, b, &result), 1) << r2 << " " << op << capture.text();
            ASSERT_GT(result, 100) << r2 << " " << op;
            SolidDefinition *def = instance(result)->def;
            const BrepCounts counts = expect_valid(def, "crossing cylinders");
            // A wider second cylinder cuts the first in two.
            EXPECT_EQ(counts.shells, r2 > 1 && op == kBoolDifference ? 2 : 1) << r2 << " " << op;
            v[op] = volume(def);
            ufo_reset_instances();
        }
        EXPECT_NEAR(v[kBoolUnion] + v[kBoolIntersection], va + vb, 1e-9) << r2;
        EXPECT_NEAR(v[kBoolDifference], va - v[kBoolIntersection], 1e-9) << r2;
        EXPECT_GT(v[kBoolIntersection], 0.0) << r2;
    }
}

// A second box moved over a grid of places around the unit box: every
// union, difference and intersection is valid and the volumes obey
// union + intersection = A + B and difference = A - intersection; boxes
// that touch only along an edge refuse the union as non-manifold.
TEST_F(BooleanTest, BoxesOverAGridKeepTheVolumeIdentities) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    for (double ox : {-1.0, -0.5, 0.0, 0.5, 1.0})
        for (double oy : {-1.0, -0.5, 0.0, 0.5, 1.0})
            for (double oz : {0.0, 0.5})
                for (double sx : {0.5, 1.0, 2.0}) {
                    const double b_lo[3] = {ox, oy, oz}, b_hi[3] = {ox + sx, oy + 1, oz + 1};
                    const bool x_touch = ox + sx == 0.0 || ox == 1.0, y_touch = oy == -1.0 || oy == 1.0;
                    const std::string where = std::to_string(ox) + " " + std::to_string(oy) + " " +
                                              std::to_string(oz) + " " + std::to_string(sx);
                    double v[3] = {0, 0, 0};
                    for (int op : {kBoolUnion, kBoolDifference, kBoolIntersection}) {
                        capture.clear();
                        int32_t result = 0;
                        const int done = ufo_boolean(op, make_box(lo, hi), make_box(b_lo, b_hi), &result);
                        if (x_touch && y_touch && op == kBoolUnion) {
                            EXPECT_EQ(done, 0) << where;
                            EXPECT_NE(capture.text().find("a non-manifold will result"), std::string::npos) << where;
                            v[op] = 1.0 + sx;
                            ufo_reset_instances();
                            continue;
                        }
                        ASSERT_EQ(done, 1) << where << " op " << op << capture.text();
                        if (result) {
                            expect_valid(instance(result)->def, where.c_str());
                            v[op] = volume(instance(result)->def);
                        }
                        ufo_reset_instances();
                    }
                    EXPECT_NEAR(v[kBoolUnion] + v[kBoolIntersection], 1.0 + sx, 1e-9) << where;
                    EXPECT_NEAR(v[kBoolDifference], 1.0 - v[kBoolIntersection], 1e-9) << where;
                }
}

// Boxes sharing a face plane of the unit box (from inside or outside)
// over only part of that face, in each axis: the common CAD case of a box
// resting partly on or against another. Every result is valid and the
// volumes obey the identities.
TEST_F(BooleanTest, BoxesRestingPartlyOnAFacePlane) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    const double boxes[][6] = {
        {0.5, 0.5, 0.5, 1.5, 1.5, 1},   {0.5, 0.5, 0.25, 1.5, 1.5, 1}, {0.25, 0.25, 0.5, 0.75, 0.75, 1},
        {0.25, -0.5, 0.5, 0.75, 0.5, 1}, {-0.5, 0.25, 0.5, 0.5, 0.75, 1}, {0, 0.25, 0.25, 0.5, 0.75, 0.75},
        {0, 0.5, 0.5, 0.5, 1, 1},        {0, 0.5, 0.5, 0.5, 1.5, 1},    {0, -0.5, 0, 0.5, 0.5, 1.5},
        {0.25, 0, 0.25, 0.75, 1, 1.5},   {0.5, 0.5, 0.5, 1, 1, 1},      {0, 0, 0.5, 0.5, 0.5, 1.5},
        {0.5, 0.5, 1, 1.5, 1.5, 2},      {-0.5, 0.25, 0.25, 0, 0.75, 0.75},
    };
    for (const auto &b : boxes) {
        const double b_lo[3] = {b[0], b[1], b[2]}, b_hi[3] = {b[3], b[4], b[5]};
        const double vb = (b[3] - b[0]) * (b[4] - b[1]) * (b[5] - b[2]);
        std::string where;
        for (double x : b) where += std::to_string(x) + " ";
        double v[3] = {0, 0, 0};
        for (int op : {kBoolUnion, kBoolDifference, kBoolIntersection}) {
            capture.clear();
            int32_t result = 0;
            ASSERT_EQ(ufo_boolean(op, make_box(lo, hi), make_box(b_lo, b_hi), &result), 1)
                << where << "op " << op << capture.text();
            if (result) {
                expect_valid(instance(result)->def, where.c_str());
                v[op] = volume(instance(result)->def);
            }
            ufo_reset_instances();
        }
        EXPECT_NEAR(v[kBoolUnion] + v[kBoolIntersection], 1.0 + vb, 1e-9) << where;
        EXPECT_NEAR(v[kBoolDifference], 1.0 - v[kBoolIntersection], 1e-9) << where;
    }
}

// A block resting on the floor of a step or a pocket and crossing the wall
// that rises from that floor (across one wall, or across the inner corner
// of two, or across one wall touching the other): the intersection runs along the block's bottom edges on the
// floor and then up the wall, so its corners meet existing edges of both
// solids. Every result is valid and the volumes obey the identities.
TEST_F(BooleanTest, BlocksOnAStepFloorAcrossItsWall) {
    const double plate_lo[3] = {0, 0, 0}, plate_hi[3] = {10, 10, 2};
    const struct {
        const char *name;
        double cut[6], block[6];
    } cases[] = {
        {"step, one wall", {-1, -1, 1, 5, 5, 3}, {3.5, 1, 1, 6.5, 4, 4}},
        {"step, inner corner", {-1, -1, 1, 5, 5, 3}, {3.5, 3.5, 1, 6.5, 6.5, 4}},
        {"step, low block", {-1, -1, 1, 5, 5, 3}, {4, 4, 1, 7, 7, 2}},
        // Across one wall with a side in the plane of the other, which it
        // touches: the intersection reaches the walls' corner along the
        // other wall's top edge, or leaves it that way.
        {"step, one wall, side on the other", {-1, -1, 1, 5, 5, 3}, {4, 2, 1, 7, 5, 3}},
        {"step, other wall, side on the one", {-1, -1, 1, 5, 5, 3}, {2, 4, 1, 5, 7, 3}},
        // Standing on the plate's side of a wall, flush with it.
        {"step, flush with a wall", {-1, -1, 1, 5, 5, 3}, {5, 2, 1, 8, 5, 3}},
        {"pocket, one wall", {3, 3, 1, 7, 7, 3}, {2, 4, 1, 4, 6, 3}},
        {"pocket, corner", {3, 3, 1, 7, 7, 3}, {6, 6, 1, 8, 8, 3}},
    };
    for (const auto &c : cases) {
        const double cut_lo[3] = {c.cut[0], c.cut[1], c.cut[2]}, cut_hi[3] = {c.cut[3], c.cut[4], c.cut[5]};
        const double b_lo[3] = {c.block[0], c.block[1], c.block[2]}, b_hi[3] = {c.block[3], c.block[4], c.block[5]};
        const double vb = (b_hi[0] - b_lo[0]) * (b_hi[1] - b_lo[1]) * (b_hi[2] - b_lo[2]);
        double v[3] = {0, 0, 0}, va = 0;
        for (int op : {kBoolUnion, kBoolDifference, kBoolIntersection}) {
            capture.clear();
            int32_t plate = 0, result = 0;
            ASSERT_EQ(ufo_boolean(kBoolDifference, make_box(plate_lo, plate_hi), make_box(cut_lo, cut_hi), &plate), 1);
            ASSERT_GT(plate, 0) << c.name;
            va = volume(instance(plate)->def);
            ASSERT_EQ(ufo_boolean(op, plate, make_box(b_lo, b_hi), &result), 1) << c.name << " op " << op << capture.text();
            ASSERT_GT(result, 0) << c.name << " op " << op;
            expect_valid(instance(result)->def, c.name);
            v[op] = volume(instance(result)->def);
            ufo_reset_instances();
        }
        EXPECT_NEAR(v[kBoolUnion] + v[kBoolIntersection], va + vb, 1e-9) << c.name;
        EXPECT_NEAR(v[kBoolDifference], va - v[kBoolIntersection], 1e-9) << c.name;
        EXPECT_GT(v[kBoolIntersection], 0.0) << c.name;
    }
}

// A bar with a cube standing on its side, and a block that holds the cube
// and crosses the bar's face with its top in the cube's top plane or its
// side in the plane of the cube's side: the intersection runs along an
// edge of the cube's foot, and the cube belongs to the piece inside the
// block (the intersection lost it, the difference failed to glue). The
// foot is a hole in the bar's face, or a notch in its outline where the
// cube stands flush with the bar's side or top.
TEST_F(BooleanTest, BlockOverABossCrossingItsFoot) {
    const double boss_lo[3] = {2, 3, 7}, boss_hi[3] = {3, 4, 8};
    const struct {
        double bar[6], block[6];
        double volumes[3];  // union, difference, intersection
    } cases[] = {
        {{3, 0, 0, 6, 10, 10}, {1.5, 2, 6, 4, 5, 8}, {309, 294, 7}},
        {{3, 0, 0, 6, 10, 10}, {1.5, 3, 6, 4, 5, 9}, {309, 294, 7}},
        {{3, 0, 0, 6, 10, 10}, {2.5, 3, 6, 4, 5, 9}, {303.5, 294.5, 6.5}},
        {{3, 3, 0, 6, 10, 10}, {2, 3, 5, 4, 7, 8}, {222, 198, 13}},
        {{3, 3, 0, 6, 10, 10}, {1.5, 2, 6, 4, 5, 8}, {221, 206, 5}},
        {{3, 0, 0, 6, 10, 8}, {1.5, 3, 6, 4, 5, 9}, {251, 236, 5}},
    };
    for (const auto &c : cases) {
        const double bar_lo[3] = {c.bar[0], c.bar[1], c.bar[2]}, bar_hi[3] = {c.bar[3], c.bar[4], c.bar[5]};
        const double b_lo[3] = {c.block[0], c.block[1], c.block[2]}, b_hi[3] = {c.block[3], c.block[4], c.block[5]};
        for (int op : {kBoolUnion, kBoolDifference, kBoolIntersection}) {
            capture.clear();
            int32_t bar = 0, result = 0;
            ASSERT_EQ(ufo_boolean(kBoolUnion, make_box(bar_lo, bar_hi), make_box(boss_lo, boss_hi), &bar), 1);
            ASSERT_EQ(ufo_boolean(op, bar, make_box(b_lo, b_hi), &result), 1)
                << c.bar[1] << " " << c.block[0] << " op " << op << capture.text();
            ASSERT_GT(result, 0) << op;
            expect_valid(instance(result)->def, "block over a boss");
            EXPECT_NEAR(volume(instance(result)->def), c.volumes[op], 1e-9)
                << c.bar[1] << " " << c.block[0] << " op " << op;
            ufo_reset_instances();
        }
    }
}

// A block standing in the inner corner of a step, against both walls and
// on the floor, united with the plate: the intersection runs along the
// walls' top edges, and the plate's top is split along those existing
// edges. Every face of the result keeps the plane it lies in (its first
// loop turns about its normal), so its area comes out whole.
TEST_F(BooleanTest, BlockInTheInnerCornerOfAStepKeepsEveryFacesPlane) {
    const double plate_lo[3] = {0, 0, 0}, plate_hi[3] = {10, 10, 2}, cut_lo[3] = {-1, -1, 1}, cut_hi[3] = {5, 5, 3};
    const double b_lo[3] = {2, 2, 1}, b_hi[3] = {5, 5, 3};
    int32_t plate = 0, result = 0;
    ASSERT_EQ(ufo_boolean(kBoolDifference, make_box(plate_lo, plate_hi), make_box(cut_lo, cut_hi), &plate), 1);
    ASSERT_EQ(ufo_boolean(kBoolUnion, plate, make_box(b_lo, b_hi), &result), 1) << capture.text();
    ASSERT_GT(result, 0);
    SolidDefinition *def = instance(result)->def;
    expect_valid(def, "corner block union");
    EXPECT_NEAR(volume(def), 175.0 + 18.0, 1e-9);
    double area = 0.0;
    brep_for_each_live<BrepFace>(def, [&](BrepFace &f) {
        const double *n = brep_point(def, f.normal);
        ASSERT_NE(n, nullptr) << "face " << f.id << " has no plane";
        for (const BrepLoop *l = brep_find_loop(def, f.first_loop); l; l = brep_find_loop(def, l->next)) {
            const auto pts = loop_points(def, l);
            double turn[3] = {0, 0, 0};
            for (size_t i = 0; i < pts.size(); ++i) {
                double c[3];
                vec_cross(pts[i].data(), pts[(i + 1) % pts.size()].data(), c);
                for (int k = 0; k < 3; ++k) turn[k] += c[k] / 2;
            }
            if (l->id == f.first_loop) {
                EXPECT_GT(vec_dot3(turn, n), 0.0) << "face " << f.id;
            }
            area += vec_dot3(turn, n);
        }
    });
    // The plate's 280 less the floor under the block (9) and the walls
    // behind it (6), plus the block's top (9), its two free sides (12) and
    // its sides above the walls (6).
    EXPECT_NEAR(area, 280.0 - 9 - 6 + 9 + 12 + 6, 1e-9);
}

// Tops of two boxes 2 to 20 tolerances apart (tolerance 1e-7 of the
// largest side, 20), and a box standing on the other's top with a gap or
// an overlap of that size: every result is made, valid, and has the
// volume of the exact solid (no face left half merged, some corners taken
// as on the other face's plane and some as off it).
TEST_F(BooleanTest, TopsAFewTolerancesApartGiveTheExactSolid) {
    const double a_lo[3] = {0, 0, 0}, a_hi[3] = {20, 10, 10}, tol = 1e-7 * 20;
    for (bool resting : {false, true})
        for (double k : {2.0, 5.0, 10.0, 20.0, -2.0, -5.0, -10.0, -20.0})
            for (int op : {kBoolUnion, kBoolDifference, kBoolIntersection}) {
                // B's top a few tolerances off A's top, or B standing on
                // A's top with its bottom that far off it.
                const double d = k * tol, b_lo[3] = {5, 5, resting ? 10 + d : 5},
                             b_hi[3] = {15, 15, resting ? 20 : 10 + d};
                const double b_volume = 100.0 * (b_hi[2] - b_lo[2]);
                const double common = resting ? 50.0 * std::max(0.0, -d) : 50.0 * std::min(5.0, 5.0 + d);
                const double exact[3] = {2000.0 + b_volume - common, 2000.0 - common, common};
                int32_t result = 0;
                capture.clear();
                const bool ran = ufo_boolean(op, make_box(a_lo, a_hi), make_box(b_lo, b_hi), &result) == 1;
                const std::string where = std::string(resting ? "resting" : "tops") + " k " + std::to_string(k) +
                                          " op " + std::to_string(op);
                EXPECT_TRUE(ran && (result > 0 || exact[op] == 0.0)) << where << capture.text();
                if (ran && exact[op] > 0.0) {
                    EXPECT_GT(result, 0) << where;
                    if (result > 0) {
                        expect_valid(instance(result)->def, where.c_str());
                        EXPECT_NEAR(volume(instance(result)->def), exact[op], 1e-9) << where;
                    }
                }
                ufo_reset_instances();
            }
}

// Crossing cylinders of equal radius, whose intersection curves cross each
// other at two vertices: every operation is valid and the volumes obey
// union + intersection = A + B and difference = A - intersection. The
// difference is two pieces touching at those vertices, one shell each: its
// loops must turn at the crossings so that each bounds one piece of A
// outside B. With radii a millionth apart (8 facets) the facets' corners
// lie a few tolerances off the other cylinder's faces and the same holds.
// At 32 facets an intersection point of one side lies a tolerance off the
// other cylinder's edge, across which a join cuts the face: the ring there
// must go to the side it lies on. Its pieces' corners lie within a
// tolerance of each other, so the identities hold to 1e-8 there, and the
// intersection has the volume that clipping one convex prism by the
// other's half-spaces gives (computed apart, in 40-digit arithmetic).
TEST_F(BooleanTest, EqualCrossingCylindersInEveryOperation) {
    // With radii a millionth apart, edges of the two pass within a fraction
    // of the tolerance (a quarter to nearly one, by the facets and the
    // length the tolerance follows), some crossing and some passing apart.
    const struct {
        double rb;
        int32_t n;
        double half;  // half the length of each
        double slack, clipped;  // clipped: the intersection's volume, when known
    } pairs[] = {{1.0, 8, 2, 1e-9, 0.0},
                 {1.0, 16, 2, 1e-9, 0.0},
                 {1.0 + 1e-6, 8, 2, 1e-9, 0.0},
                 {1.0 + 1e-6, 32, 2, 1e-8, 5.28210200420738},
                 {1.0 + 1e-6, 16, 2, 1e-8, 5.13035311554219},
                 // Slack 1e-9 of the operands' volumes: the crossing edges'
                 // ends meet midway, up to 4e-7 from each.
                 {1.0 + 1e-6, 32, 4, 2.5e-8, 5.28210200420738}};
    for (const auto &pair : pairs) {
        const double rb = pair.rb, h = pair.half;
        const int32_t n = pair.n;
        double v[3] = {0, 0, 0}, va = 0, vb = 0;
        for (int op : {kBoolUnion, kBoolDifference, kBoolIntersection}) {
            const double a1[3] = {0, 0, 0}, a2[3] = {0, 0, 2 * h}, b1[3] = {0, -h, h}, b2[3] = {0, h, h}, r = 1;
            int32_t a = 0, b = 0, err = 0, result = 0;
            MAKCYL(a1, a2, &r, &n, &a, &err);
            MAKCYL(b1, b2, &rb, &n, &b, &err);
            ASSERT_EQ(err, 0) << capture.text();
            va = volume(instance(a)->def);
            vb = volume(instance(b)->def);
            ASSERT_EQ(ufo_boolean(op, a, b, &result), 1) << n << " " << h << " " << op << capture.text();
            ASSERT_GT(result, 100) << n << " " << op;
            const BrepCounts counts = expect_valid(instance(result)->def, "equal crossing cylinders");
            EXPECT_EQ(counts.shells, op == kBoolDifference ? 2 : 1) << n << " " << op;
            v[op] = volume(instance(result)->def);
            ufo_reset_instances();
        }
        EXPECT_NEAR(v[kBoolUnion] + v[kBoolIntersection], va + vb, pair.slack) << n;
        EXPECT_NEAR(v[kBoolDifference], va - v[kBoolIntersection], pair.slack) << n;
        EXPECT_GT(v[kBoolIntersection], 0.0) << n;
        EXPECT_LT(v[kBoolIntersection], va) << n;
        if (pair.clipped > 0.0) {
            EXPECT_NEAR(v[kBoolIntersection], pair.clipped, 1e-9) << n << " " << h;
        }
    }
}

}  // namespace

namespace {

// The shells of a definition with their volumes, in list order.
std::vector<double> shell_volumes(SolidDefinition *def) {
    std::vector<double> out;
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next)) {
        double v = 0.0;
        brep_for_each_live<BrepLoop>(def, [&](BrepLoop &l) {
            const BrepFace *f = brep_find_face(def, l.face);
            if (!f || f->shell != s->id) return;
            const auto pts = loop_points(def, &l);
            for (size_t i = 1; i + 1 < pts.size(); ++i) {
                double c[3];
                vec_cross(pts[i].data(), pts[i + 1].data(), c);
                v += vec_dot3(pts[0].data(), c) / 6.0;
            }
        });
        out.push_back(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// The first operand's definition becomes the result: its records that the
// cut leaves keep their numbers (an edge far from the tool names the same
// edge afterwards, as FILLET's edge numbers do), its instance is left
// with an empty definition, and a cut that parts it in two leaves two
// shells, each closed; the second operand's pieces are copied in.
TEST_F(BooleanTest, TheFirstOperandKeepsItsRecordsWhereTheCutLeavesThem) {
    const struct {
        const char *name;
        double a_hi[3], b_lo[3], b_hi[3];
        int op;
        std::vector<double> shells;
    } cases[] = {
        {"plate with a hole", {10, 10, 2}, {4, 4, -1}, {6, 6, 3}, kBoolDifference, {192.0}},
        {"bar parted by a slab", {10, 1, 1}, {4, -1, -1}, {6, 2, 2}, kBoolDifference, {4.0, 4.0}},
        {"plate with a boss", {10, 10, 2}, {4, 4, 1}, {6, 6, 5}, kBoolUnion, {212.0}},
        {"plate less its far half", {10, 10, 2}, {-1, -1, -1}, {5, 11, 3}, kBoolIntersection, {100.0}},
    };
    for (const auto &c : cases) {
        const double lo[3] = {0, 0, 0};
        const int32_t a = make_box(lo, c.a_hi), b = make_box(c.b_lo, c.b_hi);
        SolidDefinition *before = instance(a)->def;
        // The edge along y at the origin, which no cut here reaches.
        const std::array<double, 3> o{0, 0, 0}, y_end{0, c.a_hi[1], 0};
        const int32_t far = edge_from_to(before, o, y_end);
        ASSERT_GT(far, 0) << c.name;
        int32_t result = 0;
        ASSERT_EQ(ufo_boolean(c.op, a, b, &result), 1) << c.name << capture.text();
        ASSERT_GT(result, 100) << c.name;
        SolidDefinition *def = instance(result)->def;
        EXPECT_EQ(def, before) << c.name;
        EXPECT_EQ(instance(a)->def->first_shell, 0) << c.name;
        expect_valid(def, c.name);
        EXPECT_EQ(edge_from_to(def, o, y_end), far) << c.name;
        const std::vector<double> v = shell_volumes(def);
        ASSERT_EQ(v.size(), c.shells.size()) << c.name;
        for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.shells[i], 1e-9) << c.name;
        ufo_reset_instances();
    }
}
