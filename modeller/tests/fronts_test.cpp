// Tests of the operation fronts that change one solid against a plane or a
// distance (mirror, offset, split, section), of the clash and validity
// tests, and of the dispatcher codes that reach them. Every result is held
// to the invariant checker and to its volume from the faces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "kernel/messages/output.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/boolean/bool_state.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

// The lookup's return code is dropped, so a failed lookup shows only as null. The pointer starts
// at null because the lookup leaves it untouched for a small id (InstanceTest checks this with
// 50).
UfoInstance *instance(int32_t id) {
    UfoInstance *inst = nullptr;
    ufo_find_instance(id, &inst);
    return inst;
}

// Walks the global instance list, so it also sees leftovers a front should have released; the
// clash test relies on this to show that both operands are gone.
int instance_count() {
    int n = 0;
    for (UfoInstance *i = ufo_state.ufo_instance_list; i; i = i->next) ++n;
    return n;
}

// TearDown runs even when an ASSERT leaves a test in the middle of a loop, so no solid leaks into
// the next test through the global instance list.
class FrontsTest : public ::testing::Test {
protected:
    void TearDown() override { ufo_reset_instances(); }
    // Searches everything captured since the last clear. A case that expects a message to be
    // absent therefore has to clear the capture first, or an earlier case's text would match.
    bool said(const char *text) { return capture.text().find(text) != std::string::npos; }
    OutputCapture capture;
};

// The unit cube at the origin has volume 1, so the expected volumes below read directly as
// fractions of it.
const double kLo[3] = {0, 0, 0}, kHi[3] = {1, 1, 1};

TEST_F(FrontsTest, MirrorJoinsTheSolidToItsImage) {
    struct Case {
        const char *name;
        double lo[3], hi[3];  // the box, placed at lo
        // The point only has to lie in the plane, not on the box: (0, 5, 5) with normal (-1, 0, 0)
        // still gives x = 0, the plane of a box face.
        double n[3], p[3];    // the plane
        double volume;
        // Two boxes have 12 faces. Gluing removes the touching pair, which leaves 10, and the four
        // pairs of coplanar sides merge, which leaves 6. Clear of the plane nothing is removed, so
        // 12 remain in two shells.
        int shells, faces;
    } cases[] = {
        // On the plane: glued into one box twice as long (the faces
        // that became coplanar merge again).
        {"touching", {2, 0, 0}, {3, 1, 1}, {1, 0, 0}, {3, 0, 0}, 2.0, 1, 6},
        {"touching below", {0, 0, -1}, {1, 1, 0}, {0, 0, -1}, {0, 0, 0}, 2.0, 1, 6},
        {"oblique normal", {0, 0, 0}, {1, 2, 1}, {-1, 0, 0}, {0, 5, 5}, 4.0, 1, 6},
        // Clear of the plane: two shells.
        {"clear", {0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 3, 0}, 2.0, 2, 12},
    };
    for (const Case &c : cases) {
        const int32_t id = make_box(c.lo, c.hi);
        int32_t out = 0;
        capture.clear();
        ASSERT_EQ(ufo_mirror(id, c.n, c.p, &out), 1) << c.name << capture.text();
        // The mirror changes the solid under its own id; no second instance is handed back.
        EXPECT_EQ(out, id) << c.name;
        const BrepCounts counts = expect_valid(instance(id)->def, c.name);
        EXPECT_EQ(counts.shells, c.shells) << c.name;
        EXPECT_EQ(counts.faces, c.faces) << c.name;
        EXPECT_NEAR(volume(instance(id)->def), c.volume, 1e-9) << c.name;
        ufo_reset_instances();
    }
}

TEST_F(FrontsTest, MirrorRefusesAPlaneThatCutsTheSolid) {
    const int32_t id = make_box(kLo, kHi);
    const double n[3] = {1, 0, 0}, p[3] = {0.5, 0, 0};
    // Starts at -1 so that the 0 checked below proves the refusal wrote the output.
    int32_t out = -1;
    EXPECT_EQ(ufo_mirror(id, n, p, &out), 0);
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(said("Error - this plane cannot mirror the solid")) << capture.text();
    // Through the dispatcher: its own line follows.
    int32_t code = 5, none = 0, result = -1, second = 0, third = 0, err = 0;
    ufo_operation(&code, &id, &none, &none, &none, n, p, &result, &second, &third, &err);
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(said("Error - failed to mirror a UFOs")) << capture.text();
}

TEST_F(FrontsTest, OffsetMovesEveryFacePlane) {
    for (double d : {0.5, -0.25}) {
        const int32_t id = make_box(kLo, kHi);
        ASSERT_EQ(ufo_offset_solid(id, d), 1) << capture.text();
        // Both faces across an axis move outward by d, so a side changes by 2d: 0.5 gives side 2
        // and volume 8, -0.25 gives side 0.5 and volume 0.125.
        const double side = 1 + 2 * d;
        expect_valid(instance(id)->def, "offset");
        EXPECT_NEAR(volume(instance(id)->def), side * side * side, 1e-9) << d;
    }
    EXPECT_EQ(ufo_offset_solid(999, 1.0), 0);
    EXPECT_TRUE(said("Error - failed to find instance of the UFO"));
}

TEST_F(FrontsTest, SplitKeepsTheSideTheNormalPointsTo) {
    struct Case {
        const char *name;
        // With quiet set, a split that leaves nothing gives no warning. The missed section gives
        // none even with quiet at 0.
        int code, quiet;
        double n[3], p[3];
        // For the corner case the plane is x + y + z = 2.5, which leaves a tetrahedron at (1, 1,
        // 1) with legs of 0.5: 0.5 cubed / 6 = 1/48.
        double volume;  // 0: no result
        // uncut is 1 when the plane misses the box or only lies on one of its faces. The face
        // count includes the new cap: the oblique plane cuts all six sides, which gives 7.
        int uncut, faces;
        bool warns;
    } cases[] = {
        {"middle up", kBoolSplit, 0, {0, 0, 1}, {0, 0, 0.5}, 0.5, 0, 6, false},
        {"middle down", kBoolSplit, 0, {0, 0, -1}, {0, 0, 0.25}, 0.25, 0, 6, false},
        {"oblique", kBoolSplit, 0, {1, 1, 1}, {0.5, 0.5, 0.5}, 0.5, 0, 7, false},
        {"corner", kBoolSplit, 0, {1, 1, 1}, {1, 1, 0.5}, 1.0 / 48, 0, 4, false},
        {"through two edges", kBoolSplit, 0, {1, -1, 0}, {0, 0, 0}, 0.5, 0, 5, false},
        {"through a corner", kBoolSplit, 0, {1, 1, 0}, {1, 0, 0}, 0.5, 0, 5, false},
        {"on the top face, box below kept", kBoolSplit, 0, {0, 0, -1}, {0, 0, 1}, 1.0, 1, 6, false},
        {"on the bottom face, box above kept", kBoolSplit, 0, {0, 0, 1}, {0, 0, 0}, 1.0, 1, 6, false},
        {"on the top face, box above gone", kBoolSplit, 0, {0, 0, 1}, {0, 0, 1}, 0.0, 1, 0, true},
        {"missed, box kept", kBoolSplit, 0, {0, 0, 1}, {0, 0, -1}, 1.0, 1, 6, false},
        {"missed, box gone", kBoolSplit, 0, {0, 0, 1}, {0, 0, 2}, 0.0, 1, 0, true},
        {"missed, quiet", kBoolSplit, 1, {0, 0, 1}, {0, 0, 2}, 0.0, 1, 0, false},
        {"section missed", kBoolSection, 0, {0, 0, 1}, {0, 0, 2}, 0.0, 1, 0, false},
        {"section middle", kBoolSection, 0, {0, 1, 0}, {0, 0.5, 0}, 0.5, 0, 6, false},
    };
    for (const Case &c : cases) {
        const int32_t id = make_box(kLo, kHi);
        int32_t out = -1, uncut = -1, in_plane = -1;
        capture.clear();
        // The return value is 1 even when nothing is left on the kept side; an empty result shows
        // as out = 0, not as a failure.
        ASSERT_EQ(ufo_split(c.code, id, c.quiet, c.code == kBoolSection, c.n, c.p, &out, &uncut, &in_plane), 1)
            << c.name << capture.text();
        EXPECT_EQ(uncut, c.uncut) << c.name;
        // Holds also for the split rows whose plane lies on a box face;
        // SectionFindsAFaceInThePlane covers the section that does report one.
        EXPECT_EQ(in_plane, 0) << c.name;
        EXPECT_EQ(said("Warning - result of operation is null"), c.warns) << c.name << capture.text();
        // The source solid survives a split or section, unlike the operands of the clash test.
        EXPECT_NE(instance(id), nullptr) << c.name;
        if (c.volume == 0.0) {
            EXPECT_EQ(out, 0) << c.name;
        } else {
            // The kept part is a new instance, so its id must be higher than the source's.
            ASSERT_GT(out, id) << c.name << capture.text();
            SolidDefinition *def = instance(out)->def;
            const BrepCounts counts = expect_valid(def, c.name);
            EXPECT_EQ(counts.shells, 1) << c.name;
            EXPECT_EQ(counts.faces, c.faces) << c.name;
            EXPECT_NEAR(volume(def), c.volume, 1e-9) << c.name;
        }
        ufo_reset_instances();
    }
}

// The plane is carried into the instance's frame: a box placed at (5, 5, 5)
// split by the world plane z = 5.75 keeps its top quarter, and the result
// is placed like the box.
TEST_F(FrontsTest, SplitOfAPlacedBoxUsesTheWorldPlane) {
    const double lo[3] = {5, 5, 5}, hi[3] = {6, 6, 6}, n[3] = {0, 0, 1}, p[3] = {0, 0, 5.75};
    const int32_t id = make_box(lo, hi);
    int32_t out = 0, uncut = 0, in_plane = 0;
    ASSERT_EQ(ufo_split(kBoolSplit, id, 0, 0, n, p, &out, &uncut, &in_plane), 1) << capture.text();
    ASSERT_GT(out, 0) << capture.text();
    EXPECT_NEAR(volume(instance(out)->def), 0.25, 1e-9);
    // Compared exactly, without a tolerance, over all 16 entries of the matrix.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(instance(out)->placement[i], instance(id)->placement[i]);
}

TEST_F(FrontsTest, SplitOfACylinderAlongItsAxis) {
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 3}, r = 1, n[3] = {1, 0, 0}, p[3] = {0, 0, 0};
    const int32_t facets = 8;
    int32_t cyl = 0, err = 0, out = 0, uncut = 0, in_plane = 0;
    MAKCYL(c1, c2, &r, &facets, &cyl, &err);
    ASSERT_EQ(err, 0);
    // Measured from the faces, since a prism with eight flat sides holds less than or more than,
    // but not exactly, the round cylinder's volume.
    const double whole = volume(instance(cyl)->def);
    ASSERT_EQ(ufo_split(kBoolSplit, cyl, 0, 0, n, p, &out, &uncut, &in_plane), 1) << capture.text();
    ASSERT_GT(out, 0) << capture.text();
    expect_valid(instance(out)->def, "half cylinder");
    EXPECT_NEAR(volume(instance(out)->def), whole / 2, 1e-9);
    EXPECT_EQ(uncut, 0);
}

// The half of a cylinder split along its axis, mirrored about the cut:
// the cap in the plane is glued to its image, and a solid of the
// cylinder's volume comes back under the same id. Through corners of the
// octagon the image restores the cylinder (caps merged again: 10 faces);
// across two facets each cut facet meets its image at a crease (12).
TEST_F(FrontsTest, SplitThenMirrorGivesTheCylinderBack) {
    // At turn 0 the half has 4 sides, 2 caps and the cut face. Doubled that is 14; the glued pair
    // goes and two cap pairs merge, leaving 10. At 0.3 radians the half has 3 whole and 2 partial
    // sides, so 16 becomes 12.
    for (auto [turn, faces] : {std::pair<double, int>{0.0, 10}, {0.3, 12}}) {
        const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 3}, r = 1, p[3] = {0, 0, 0};
        const double n[3] = {std::cos(turn), std::sin(turn), 0};
        const int32_t facets = 8;
        int32_t cyl = 0, err = 0, half = 0, uncut = 0, in_plane = 0, mirrored = 0;
        MAKCYL(c1, c2, &r, &facets, &cyl, &err);
        ASSERT_EQ(err, 0);
        const double whole = volume(instance(cyl)->def);
        ASSERT_EQ(ufo_split(kBoolSplit, cyl, 0, 0, n, p, &half, &uncut, &in_plane), 1) << capture.text();
        ASSERT_GT(half, 0) << capture.text();
        // The same n and p as the split, so the cut face lies exactly in the mirror plane and can
        // be glued to its image.
        ASSERT_EQ(ufo_mirror(half, n, p, &mirrored), 1) << turn << capture.text();
        EXPECT_EQ(mirrored, half);
        const BrepCounts counts = expect_valid(instance(half)->def, "mirrored half");
        EXPECT_EQ(counts.shells, 1) << turn;
        EXPECT_EQ(counts.faces, faces) << turn;
        EXPECT_NEAR(volume(instance(half)->def), whole, 1e-9) << turn;
        ufo_reset_instances();
    }
}

TEST_F(FrontsTest, SectionFindsAFaceInThePlane) {
    const int32_t id = make_box(kLo, kHi);
    const double n[3] = {0, 0, 1}, p[3] = {0, 0, 1};
    int32_t out = -1, uncut = 0, in_plane = 0;
    ASSERT_EQ(ufo_split(kBoolSection, id, 0, 1, n, p, &out, &uncut, &in_plane), 1) << capture.text();
    EXPECT_EQ(in_plane, 1);
    int marked = 0;
    // The mark is looked for on the source box, not on a result. Exactly one face may carry it, as
    // only the top face lies in z = 1.
    brep_for_each_live<BrepFace>(instance(id)->def, [&](BrepFace &f) { marked += f.class_word == -5; });
    EXPECT_EQ(marked, 1);
}

TEST_F(FrontsTest, SplitRefusesAPlaneTheInstanceCannotCarry) {
    const int32_t id = make_box(kLo, kHi);
    // A zero normal defines no plane; the call must refuse it and still set out to 0.
    const double n[3] = {0, 0, 0}, p[3] = {0, 0, 0.5};
    int32_t out = -1, uncut = 0, in_plane = 0;
    EXPECT_EQ(ufo_split(kBoolSplit, id, 0, 0, n, p, &out, &uncut, &in_plane), 0);
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(said("Error - ufo has invalid instancing matrix")) << capture.text();
}

TEST_F(FrontsTest, DispatcherSplitsAndSections) {
    const double n[3] = {0, 0, 1}, p[3] = {0, 0, 0.5};
    // Both codes use the mid plane, so the same expected volume of 0.5 serves for each.
    for (int32_t code : {3, 10}) {
        const int32_t id = make_box(kLo, kHi), none = 0;
        int32_t result = 0, second = -1, third = -1, err = -1;
        ufo_operation(&code, &id, &none, &none, &none, n, p, &result, &second, &third, &err);
        EXPECT_EQ(err, 0) << code << capture.text();
        ASSERT_GT(result, id) << code;
        EXPECT_EQ(second, 0) << code;
        EXPECT_NEAR(volume(instance(result)->def), 0.5, 1e-9) << code;
    }
}

TEST_F(FrontsTest, ClashTestConsumesBothOperands) {
    struct Case {
        const char *name;
        double lo[3], hi[3];
        // The rows show 0 growing neither box, 2 growing one and 3 growing both. Mode 0 counts
        // bare contact as a clash, mode 1 only penetration.
        int offset_choice, mode;
        // The gap in the grown cases is 1.5 - 1 = 0.5. Growing both by 0.3 closes 0.6 and they
        // overlap; growing one closes only 0.3 and they stay apart.
        double distance;
        int clash;
    } cases[] = {
        {"touching, contact counts", {1, 0, 0}, {2, 1, 1}, 0, 0, 0.0, 1},
        {"touching, penetration only", {1, 0, 0}, {2, 1, 1}, 0, 1, 0.0, 0},
        {"overlapping", {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, 0, 1, 0.0, 1},
        {"inside", {0.25, 0.25, 0.25}, {0.75, 0.75, 0.75}, 0, 1, 0.0, 1},
        {"apart", {2, 0, 0}, {3, 1, 1}, 0, 0, 0.0, 0},
        {"apart, both grown", {1.5, 0, 0}, {2.5, 1, 1}, 3, 1, 0.3, 1},
        {"apart, one grown too little", {1.5, 0, 0}, {2.5, 1, 1}, 2, 1, 0.3, 0},
    };
    for (const Case &c : cases) {
        const int32_t a = make_box(kLo, kHi), b = make_box(c.lo, c.hi);
        int32_t clash = -1;
        capture.clear();
        ASSERT_EQ(ufo_clash_test(a, b, c.offset_choice, c.mode, c.distance, &clash), 1) << c.name << capture.text();
        EXPECT_EQ(clash, c.clash) << c.name;
        // Both operands are gone whether or not they clash, so this loop needs no reset between
        // cases.
        EXPECT_EQ(instance_count(), 0) << c.name;
    }
    int32_t clash = -1;
    EXPECT_EQ(ufo_clash_test(make_box(kLo, kHi), 999, 0, 0, 0.0, &clash), 0);
    EXPECT_TRUE(said("Error - failed to find instance of the UFO"));
}

TEST_F(FrontsTest, ValidityTestFindsAFaceOffItsPlane) {
    const int32_t id = make_box(kLo, kHi);
    int32_t invalid = -1;
    ASSERT_EQ(ufo_validity_test(id, &invalid), 1);
    EXPECT_EQ(invalid, 0);
    // One corner lifted by far more than the tolerance (1e-7).
    SolidDefinition *def = instance(id)->def;
    BrepVertex *v = brep_find_vertex(def, brep_find_shell(def, def->first_shell)->first_vertex);
    // Only the point moves; the stored face planes stay as they were. A shift along z keeps the
    // corner on its two upright faces, so it is the horizontal face that it leaves.
    brep_find_geometry(def, v->point)->xyz[2] += 1e-3;
    ASSERT_EQ(ufo_validity_test(id, &invalid), 1);
    EXPECT_EQ(invalid, 1);
    // The validity test only reports: even an invalid solid stays in the list.
    EXPECT_NE(instance(id), nullptr);
}

}  // namespace
