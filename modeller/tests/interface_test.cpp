// Tests of the modeller's entries for the rest of the program and of the
// inquiries over the explore walk: extruded solids from profile arrays
// (either winding, with a hole, refused definitions), transformed copies,
// the volume integrals of placed solids (a box minus a through-cylinder),
// the point classification and the nearest face, edge and vertex.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/containers/arrays.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/explore/explore_nearest.h"
#include "modeller/explore/explore_state.h"
#include "modeller/explore/solid_measure.h"
#include "modeller/operations/blend_engine_hooks.h"
#include "modeller/interface/ufo_front_entries.h"
#include "modeller/interface/ufo_interface.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

// The neutral placement: no shift, unit scales and the three unit axes, nine numbers in a row.
// These stand before placed_volume because its default arguments name them.
const double kOrigin[3] = {0, 0, 0}, kOnes[3] = {1, 1, 1}, kAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A kernel array of profile elements (x, y, z, marker).
int32_t profile_array(const std::vector<std::array<double, 4>> &elements) {
    // The element size of 32 bytes is four doubles, so the vector's contiguous storage can be
    // handed to mastor in one call, with the position of the first element given as 1. The handle
    // returned belongs to the caller, who releases it with mafree.
    const int size = 32, n = int(elements.size()), first = 1;
    int32_t handle = 0, status = 0;
    maallc(&size, &n, &handle, &status);
    mastor(&handle, &first, &n, elements.data());
    return handle;
}

// Bottom and top arrays of a profile lifted by dz.
struct Profile {
    // The object owns both arrays, and its destructor releases them, so it has to outlive the
    // calls that take the handles. The count is of array elements, not of corners: the holed
    // outline below has four outer corners and four hole corners, yet counts ten because of the
    // repeated point and the bridge.
    int32_t bottom, top, count;
    Profile(const std::vector<std::array<double, 4>> &b, double dz) {
        std::vector<std::array<double, 4>> t = b;
        // Only z moves. The marker in the fourth place is carried over, so both arrays describe
        // the same loops. With a dz of 0 the two outlines coincide.
        for (auto &e : t) e[2] += dz;
        bottom = profile_array(b);
        top = profile_array(t);
        count = int32_t(b.size());
    }
    ~Profile() {
        mafree(&bottom);
        mafree(&top);
    }
};

// The measure is asked for the volume alone and returns it as three times the volume, hence the
// division by 3. The scale and axes given here are a placement applied for the measuring, so one
// solid can be measured under several placements.
double placed_volume(int32_t id, const double scale[3] = kOnes, const double axes[9] = kAxes) {
    MeasureFlags f;
    f.volume = 1;
    MassSums sums;
    EXPECT_EQ(ufo_measure_solid(id, scale, axes, kOrigin, 1.0, f, &sums), 1);
    return sums.volume3 / 3.0;
}

class InterfaceTest : public ::testing::Test {
protected:
    // Solids made by a test stay in the shared instance list until this reset. The tests therefore
    // make boxes and results freely without releasing each one.
    void TearDown() override { ufo_reset_instances(); }
    OutputCapture capture;
};

TEST_F(InterfaceTest, ExtrudedSolidsFromProfileArrays) {
    const double up[3] = {0, 0, 1};
    const int32_t regular = 0;
    // The outer square in either winding, and the square with a hole in
    // the outline form (outer closed by -1, the hole's first point again
    // with -1, then the bridge back to the outer's last point).
    const std::vector<std::array<double, 4>> ccw = {{0, 0, 0, 1}, {10, 0, 0, 1}, {10, 10, 0, 1}, {0, 10, 0, 1}};
    const std::vector<std::array<double, 4>> cw = {{0, 0, 0, 1}, {0, 10, 0, 1}, {10, 10, 0, 1}, {10, 0, 0, 1}};
    const std::vector<std::array<double, 4>> holed = {{0, 0, 0, 1}, {10, 0, 0, 1}, {10, 10, 0, 1},
                                                      {0, 10, 0, -1}, {3, 3, 0, 1}, {7, 3, 0, 1},
                                                      {7, 7, 0, 1},  {3, 7, 0, 1},  {3, 3, 0, -1},
                                                      {0, 10, 0, 1}};
    // The expected volumes are area times the lift of 5: 10 x 10 x 5 = 500, and the hole from 3 to
    // 7 both ways takes 4 x 4 x 5 = 80, leaving 420. That the clockwise square also gives +500
    // shows that the builder settles the orientation itself.
    const struct {
        const char *name;
        std::vector<std::array<double, 4>> elements;
        double volume;
    } cases[] = {{"counter-clockwise", ccw, 500}, {"clockwise", cw, 500}, {"with a hole", holed, 500 - 80}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Profile p(c.elements, 5);
        int32_t id = 0, err = 0;
        make_extruded_solid(&p.bottom, &p.top, up, &p.count, &regular, &id, &err);
        ASSERT_EQ(err, 0) << capture.text();
        ASSERT_NE(id, 0);
        UfoInstance *inst = nullptr;
        ASSERT_TRUE(ufo_find_instance(id, &inst));
        expect_valid(inst->def, c.name);
        EXPECT_NEAR(placed_volume(id), c.volume, 1e-9);
        // The starting 9 is no possible verdict, so a call that leaves the variable alone cannot
        // pass. A verdict is 1 inside, 0 on the surface and -1 outside, the opposite sign to the
        // classify helper of the primitive tests.
        int verdict = 9;
        const double inside[3] = {1, 1, 1}, in_hole[3] = {5, 5, 2.5};
        ASSERT_EQ(ufo_point_classify(id, kOnes, kAxes, kOrigin, inside, &verdict), 1);
        EXPECT_EQ(verdict, 1);
        ASSERT_EQ(ufo_point_classify(id, kOnes, kAxes, kOrigin, in_hole, &verdict), 1);
        // The volume tells the cases apart: (5, 5, 2.5) is in the middle of the hole when the
        // expected volume is 420, and in solid material when it is 500.
        EXPECT_EQ(verdict, c.volume < 500 ? -1 : 1);
    }

    // The extrusion running in the profile's plane is refused, nothing left.
    const UfoInstance *before = ufo_state.ufo_instance_list;
    Profile flat(ccw, 0);
    std::vector<std::array<double, 4>> sideways = ccw;
    // The shifted top stays at z = 0, so the sweep is (3, 0, 0), at right angles to the normal (0,
    // 0, 1): the two outlines differ but enclose no height. The flat profile is the other refused
    // case, where the sweep is zero.
    for (auto &e : sideways) e[0] += 3;
    Profile tilted(ccw, 0);
    // This array is made outside a Profile, so no destructor releases it and the mafree at the end
    // of the test has to.
    const int32_t shifted = profile_array(sideways);
    int32_t id = 0, err = 0;
    make_extruded_solid(&tilted.bottom, &shifted, up, &tilted.count, &regular, &id, &err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(id, 0);
    EXPECT_NE(capture.text().find("Error - invalid extrusion definition"), std::string::npos);
    make_extruded_solid(&flat.bottom, &flat.top, up, &flat.count, &regular, &id, &err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(ufo_state.ufo_instance_list, before);
    mafree(&shifted);
}

TEST_F(InterfaceTest, TransformedCopiesKeepTheirOwnDefinition) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 2, 3};
    const int32_t box = make_box(lo, hi);
    const int32_t on = 1, off = 0;
    // Each flag passed before a translation, scale or matrix switches that part on or off. The
    // mirror turns x into -x, which would give a negative volume if the copy's faces were not
    // turned with it.
    const double t[3] = {10, 0, 0}, s[3] = {2, 2, 2}, mirror[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t copy = 0, err = 0;
    ufo_instance_transform(&box, &on, t, &on, s, &on, mirror, &copy, &err);
    ASSERT_EQ(err, 0) << capture.text();
    UfoInstance *a = nullptr, *b = nullptr;
    ASSERT_TRUE(ufo_find_instance(box, &a) && ufo_find_instance(copy, &b));
    // A transformed copy gets a definition of its own, while the plain duplicate further down
    // shares the definition of its source. Code that edits a definition in place has to know which
    // of the two it holds.
    EXPECT_NE(a->def, b->def);
    // Scaled by 2 and mirrored: eight times the volume, still positive.
    EXPECT_NEAR(placed_volume(copy), 48.0, 1e-9);
    int32_t count = 0;
    const int32_t none[8] = {0, 0, 0, 0, 0, 0, 0, 0}, mode = 0, face = 0;
    // The walk is opened with its own translation, scale and matrix switched off, so the box
    // reported comes from the copy alone. exbbox takes no solid: it answers for the walk that
    // exinit opened, which therefore has to come first.
    exinit(&copy, &mode, none, &face, &off, t, &off, s, &off, mirror, mirror, t, &count, &err);
    double mn[3], mx[3];
    exbbox(mn, mx, &err);
    // The original x range 0 to 1 is scaled to 0 to 2, mirrored to -2 to 0, then moved by 10 to 8
    // to 10. Scaling and mirroring come before the translation; with the shift first, the range
    // would differ. In z, 3 becomes 6.
    EXPECT_NEAR(mn[0], 8.0, 1e-9);
    EXPECT_NEAR(mx[0], 10.0, 1e-9);
    EXPECT_NEAR(mx[2], 6.0, 1e-9);

    int32_t twin = 0;
    ufo_duplicate_by_id(&box, &twin, &err);
    ASSERT_EQ(err, 0);
    ASSERT_TRUE(ufo_find_instance(twin, &b));
    EXPECT_EQ(a->def, b->def);
    // No solid has this id. The failed call also sets copy to 0, so the id from the earlier
    // success does not survive in the caller's variable.
    const int32_t missing = 4242;
    ufo_instance_transform(&missing, &off, t, &off, s, &off, mirror, &copy, &err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(copy, 0);
}

TEST_F(InterfaceTest, BoxMinusThroughCylinderVolumeAndPoints) {
    const double up[3] = {0, 0, 1};
    const int32_t regular = 0;
    Profile square({{0, 0, 0, 1}, {10, 0, 0, 1}, {10, 10, 0, 1}, {0, 10, 0, 1}}, 10);
    // The cylinder runs from z = -5 to 15 and so passes the box's faces at 0 and 10 by 5 on either
    // side. Its caps never lie in a face of the box, and the cut goes right through.
    const double c1[3] = {5, 5, -5}, c2[3] = {5, 5, 15}, r = 2;
    for (const int32_t facets : {16, 128}) {
        SCOPED_TRACE(facets);
        int32_t box = 0, cyl = 0, result = 0, err = 0, second = 0, third = 0;
        make_extruded_solid(&square.bottom, &square.top, up, &square.count, &regular, &box, &err);
        ASSERT_EQ(err, 0) << capture.text();
        MAKCYL(c1, c2, &r, &facets, &cyl, &err);
        ASSERT_EQ(err, 0) << capture.text();
        const int32_t difference = 1, zero = 0;
        ufo_operation(&difference, &box, &cyl, &zero, &zero, up, c1, &result, &second, &third, &err);
        ASSERT_EQ(err, 0) << capture.text();
        // The hole is the cylinder's polygon swept through the box.
        const double hole = 10.0 * facets / 2.0 * r * r * std::sin(2 * M_PI / facets);
        const double v = placed_volume(result);
        EXPECT_NEAR(v, 1000.0 - hole, 1e-6);
        if (facets == 128) {
            // The faceting leaves the round hole's volume within 1e-4.
            EXPECT_NEAR(v, 1000.0 - 40.0 * M_PI, 1e-4 * 1000.0);
        }
        // Twice the size in x only: twice the volume.
        const double wide[3] = {2, 1, 1};
        EXPECT_NEAR(placed_volume(result, wide), 2 * v, 1e-6);
        // The points cover the hole (5, 5, 5), the space beside the box, the space above it in
        // line with the hole, two faces, and solid material near two corners.
        const struct {
            double p[3];
            int verdict;
        } points[] = {{{1, 1, 1}, 1}, {{5, 5, 5}, -1}, {{20, 5, 5}, -1}, {{5, 5, 20}, -1}, {{0, 5, 5}, 0},
                      {{1, 1, 10}, 0}, {{9, 9, 9.5}, 1}};
        for (const auto &pt : points) {
            int verdict = 9;
            ASSERT_EQ(ufo_point_classify(result, kOnes, kAxes, kOrigin, pt.p, &verdict), 1) << capture.text();
            EXPECT_EQ(verdict, pt.verdict) << pt.p[0] << " " << pt.p[1] << " " << pt.p[2];
        }
        // The second facet count starts from an empty instance list. The square's arrays are not
        // instances, so they last until the test ends and serve both rounds.
        ufo_reset_instances();
    }
}

TEST_F(InterfaceTest, NearestFaceEdgeAndVertex) {
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    const int32_t box = make_box(lo, hi);
    const int32_t none[8] = {0, 0, 0, 0, 0, 0, 0, 0}, mode = 0, face = 0, on = 1, off = 0;
    const double t[3] = {100, 0, 0};
    int32_t count = 0, err = 0;
    // The walk carries the solid and its placement for the searches below, which take no id. With
    // the translation of 100 switched on the unit box spans x = 100 to 101, and the results come
    // back in those moved coordinates.
    exinit(&box, &mode, none, &face, &on, t, &off, kOnes, &off, kAxes, kAxes, kOrigin, &count, &err);
    ASSERT_EQ(err, 0);
    // A point beside the face x = 1, nearer its edge at y = 1.
    const double x[3] = {101.5, 0.9, 0.5}, dmax = 10;
    // The mask 7 asks for face, edge and vertex together; the later search passes 4 for the face
    // alone. Entries 0, 1 and 4 of the result are tested for the face, the edge and the vertex
    // found, and 0 there means none.
    const int32_t all = 7, keep = 0;
    int32_t result[6];
    double normal[3], es[3], ee[3], vp[3], best = 0;
    ex_nearest_to_point(x, &dmax, &off, &all, &keep, result, normal, es, ee, vp, &best, &err);
    ASSERT_EQ(err, 0) << capture.text();
    ASSERT_NE(result[0], 0);
    // The point at x = 101.5 is 0.5 from the face at 101, which is the distance returned.
    EXPECT_NEAR(normal[0], 1.0, 1e-12);
    EXPECT_NEAR(best, 0.5, 1e-12);
    ASSERT_NE(result[1], 0);
    // The nearest hard edge around that face: the vertical one at y = 1.
    EXPECT_NEAR(es[0], 101.0, 1e-12);
    EXPECT_NEAR(ee[0], 101.0, 1e-12);
    EXPECT_NEAR(es[1], 1.0, 1e-12);
    EXPECT_NEAR(ee[1], 1.0, 1e-12);
    EXPECT_NE(result[4], 0);
    // z is left unchecked, since the point's z of 0.5 is midway between the edge's ends at 0 and 1
    // and either vertex is equally near.
    EXPECT_NEAR(vp[0], 101.0, 1e-12);
    EXPECT_NEAR(vp[1], 1.0, 1e-12);
    // Beyond the limit nothing is found.
    const double small = 0.1;
    ex_nearest_to_point(x, &small, &off, &all, &keep, result, normal, es, ee, vp, &best, &err);
    EXPECT_EQ(result[0], 0);

    // A selection line along x meets the face at x = 0 first.
    const double a[3] = {90, 0.5, 0.5}, b[3] = {110, 0.5, 0.5};
    double best2[2] = {0, 0};
    const int32_t face_only = 4;
    ex_nearest_to_line(a, b, dmax, off, off, face_only, keep, result, normal, es, ee, vp, best2, &err);
    ASSERT_EQ(err, 0) << capture.text();
    ASSERT_NE(result[0], 0);
    EXPECT_NEAR(normal[0], -1.0, 1e-12);
    EXPECT_NEAR(best2[0], 0.0, 1e-12);
    // The first number is the distance from the line to the hit, 0 as the line pierces the face.
    // The second runs along the line from its start: x = 90 to the face at 100 gives 10. The far
    // face at 101 would give 11.
    EXPECT_NEAR(best2[1], 10.0, 1e-9);
    ex_nearest_to_line(a, a, dmax, off, off, face_only, keep, result, normal, es, ee, vp, best2, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - selection line has zero length"), std::string::npos);
}

TEST_F(InterfaceTest, DefaultExtrusionAndApproximation) {
    // The columns are the answers with default_extrusion_xy at 0 and at 1. The z direction counts
    // either way round, as does a zero vector, and 1e-8 in x is within tolerance. The switch adds
    // the x direction, but the slanted (0, 0.5, 0.5) stays refused.
    const struct {
        double v[3];
        int plain, with_xy;
    } cases[] = {{{0, 0, 1}, 1, 1}, {{0, 0, -1}, 1, 1}, {{0, 0, 0}, 1, 1},
                 {{1, 0, 0}, 0, 1}, {{0, 0.5, 0.5}, 0, 0}, {{1e-8, 0, 1}, 1, 1}};
    for (const auto &c : cases) {
        default_extrusion_xy = 0;
        EXPECT_EQ(is_default_extrusion(c.v), c.plain);
        default_extrusion_xy = 1;
        EXPECT_EQ(is_default_extrusion(c.v), c.with_xy);
    }
    // The switch is a global, so it goes back to 0 for later tests. The loop uses EXPECT, which
    // carries on after a failure, so this line is still reached.
    default_extrusion_xy = 0;
    int32_t n = 0;
    EXPECT_EQ(get_approx(&n), n);
    EXPECT_GE(n, 4);
}

}  // namespace

namespace {

// The blend engine stand-in: every selection accepted.
int accept_segment(int32_t, int32_t, int32_t, int32_t, int32_t *result, int32_t *) {
    *result = 0;
    return 1;
}
int accept_undo(int32_t, int32_t *result) {
    *result = 0;
    return 1;
}

class FrontEntriesTest : public InterfaceTest {
protected:
    void TearDown() override {
        blend_engine_hooks() = BlendEngineHooks();
        ufo_blend_select_reset();
        InterfaceTest::TearDown();
    }
};

TEST_F(FrontEntriesTest, ClashAndValidityByReference) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 2, 2};
    const struct {
        double b_lo[3], b_hi[3];
        int32_t clash;
    } cases[] = {{{1, 1, 1}, {3, 3, 3}, 1}, {{5, 5, 5}, {6, 6, 6}, 0}};
    const int32_t option = 0, mode = 0;
    const double distance = 0;
    for (const auto &c : cases) {
        const int32_t a = make_box(lo, hi), b = make_box(c.b_lo, c.b_hi);
        int32_t verdict = 9, err = 9;
        ufo_clash(a, b, option, mode, distance, &verdict, &err);
        EXPECT_EQ(err, 0) << capture.text();
        EXPECT_EQ(verdict, c.clash);
    }
    const int32_t box = make_box(lo, hi), missing = 4321;
    int32_t verdict = 9, err = 9;
    // The same id given twice asks for a test of the solid against itself, as the message for the
    // missing id confirms.
    ufo_clash(box, box, option, mode, distance, &verdict, &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(verdict, 0);  // every face planar
    ufo_clash(missing, missing, option, mode, distance, &verdict, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - failed to test for self-intersection"), std::string::npos);
}

TEST_F(FrontEntriesTest, BlendKindsAndTheSelectionWithUndo) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 2, 2};
    const int32_t box = make_box(lo, hi), edge = 1, arcs = 4, check = 0;
    // The variables start away from the values the fillet call should write: 7 must become 0, and
    // r2 must change from 0.25 to the 0.5 of r1.
    int32_t vertex = 7, cleared = 5, err = 0;
    double r1 = 0.5, r2 = 0.25;
    const int32_t unknown = 9;
    ufo_blend(&box, &unknown, &edge, &vertex, &cleared, &arcs, &check, &r1, &r2, &err);
    EXPECT_EQ(err, 1);
    EXPECT_NE(capture.text().find("Error - non-existent blending requested"), std::string::npos);
    // A one-radius fillet sets the vertex and the second radius in the
    // caller's variables before the engine is asked (here it is absent).
    const int32_t fillet = 1;
    ufo_blend(&box, &fillet, &edge, &vertex, &cleared, &arcs, &check, &r1, &r2, &err);
    EXPECT_EQ(vertex, 0);
    EXPECT_EQ(r2, 0.5);
    EXPECT_EQ(err, 1);

    blend_engine_hooks().blend_select_segment = accept_segment;
    blend_engine_hooks().blend_selection_undo = accept_undo;
    const double t[3] = {0, 0, 0}, s[3] = {1, 1, 1}, g[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int32_t off = 0, kind = 3, selection = 0, engine = 0, one = 1, undo = -1, finish = 0;
    int32_t second = 2, result = 9;
    // The count chooses the action: 1 adds a selection, -1 undoes one and 0 finishes. The result
    // is 0 when the action is accepted and 1 when it is refused.
    const auto select = [&](const int32_t *count, int32_t id) {
        ufo_blend_select(*count, id, kind, edge, &second, off, t, off, s, off, g, selection, engine, &result);
        return result;
    };
    capture.clear();
    EXPECT_EQ(select(&undo, box), 1);
    EXPECT_NE(capture.text().find("Error - there are no selections to undo"), std::string::npos);
    EXPECT_EQ(select(&one, box), 0) << capture.text();
    const double lo2[3] = {5, 5, 5}, hi2[3] = {6, 6, 6};
    const int32_t other = make_box(lo2, hi2);
    EXPECT_EQ(select(&one, other), 1);
    EXPECT_NE(capture.text().find("Error - a different ufo has been selected"), std::string::npos);
    // The refused solid leaves the selection on the first box, so this second segment is accepted.
    // One undo then succeeds and the next is refused although two segments had been accepted: a
    // single step back is kept.
    EXPECT_EQ(select(&one, box), 0);
    EXPECT_EQ(select(&undo, box), 0);
    EXPECT_EQ(select(&undo, box), 1);
    EXPECT_NE(capture.text().find("Error - previous selection is undone already"), std::string::npos);
    EXPECT_EQ(select(&finish, box), 0);
    // Finished: another solid may be selected now.
    EXPECT_EQ(select(&one, other), 0);
}

}  // namespace
