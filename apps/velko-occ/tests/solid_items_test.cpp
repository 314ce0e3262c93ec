// Items of the model as solids of the modeller, through the program's
// start-up: pipe, reducer and bend items made into solids
// (volumes against the faceted shapes, the bend's faces and points), other
// items left alone, the mass properties of a cube item, and
// the point test of a placed solid-instance item.
#include <gtest/gtest.h>

#include <cmath>

#include "apps/velko-occ/program_startup.h"
#include "apps/velko-occ/solid_item_services.h"
#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"
#include "modeller/explore/explore_state.h"
#include "modeller/explore/solid_measure.h"
#include "modeller/ufo_instances.h"

namespace {

const double kOnes[3] = {1, 1, 1}, kZero[3] = {0, 0, 0}, kAxes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

double solid_volume(int32_t id) {
    MeasureFlags f;
    f.volume = 1;
    MassSums sums;
    EXPECT_EQ(ufo_measure_solid(id, kOnes, kAxes, kZero, 1.0, f, &sums), 1);
    return sums.volume3 / 3.0;
}

// The area of the regular n-gon of circumradius r.
double polygon_area(int n, double r) { return n / 2.0 * r * r * std::sin(2 * M_PI / n); }

class SolidItems : public ::testing::Test {
protected:
    void SetUp() override {
        program_attach_services();
        MUSTK_resetStacks();
    }
    void TearDown() override {
        MUSTK_resetStacks();
        ufo_reset_instances();
    }
    OutputCapture capture;
};

TEST_F(SolidItems, PipeItemsBecomeSolids) {
    // A reducer's reference vector runs against its axis (from the second
    // centre towards the first).
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10}, v[3] = {0, 0, -1};
    const int32_t n = 16, n2 = 8, part = 0;
    const struct {
        int kind;
        double r1, r2, volume;
    } pipes[] = {
        {4, 2, 2, 10 * polygon_area(16, 2)},
        // A frustum of regular polygons: h/3 (A1 + A2 + sqrt(A1 A2)).
        {5, 2, 1, 10.0 / 3 * (polygon_area(16, 2) + polygon_area(16, 1) + polygon_area(16, 2) * 0.5)},
    };
    for (const auto &p : pipes) {
        SCOPED_TRACE(p.kind);
        int item_id = 0;
        ASSERT_EQ(build_pipe_item(p.kind, 1, a, b, v, p.r1, p.r2, 0, 0, 1, nullptr, 0, &item_id), 1);
        int32_t id = 0, err = 9;
        boopip(item_find_by_id(item_id), &n, &n2, &part, &id, &part, &err);
        ASSERT_EQ(err, 0) << capture.text();
        ASSERT_NE(id, 0);
        EXPECT_NEAR(solid_volume(id), p.volume, 1e-9);
    }

    // A quarter bend of tube radius 1 about a bend radius of 3, turning from
    // its start to its end clockwise about its axis: 16 steps along it, 8
    // around the tube, two end caps; a point in the tube lies inside.
    double points[21] = {0};
    const double start[3] = {3, 0, 0}, end[3] = {0, 3, 0}, axis[3] = {0, 0, -1};
    for (int k = 0; k < 3; ++k) {
        points[k] = start[k];
        points[6 + k] = end[k];
        points[12 + k] = axis[k];
    }
    int bend = 0;
    ASSERT_EQ(build_bend_item(1, points, 1.0, 3.0, 1, nullptr, &bend), 1);
    int32_t id = 0, err = 9;
    boopip(item_find_by_id(bend), &n, &n2, &part, &id, &part, &err);
    ASSERT_EQ(err, 0) << capture.text();
    const int32_t mode = 0, face = 0, none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t count = 0, faces = 0, follows = 1;
    exinit(&id, &mode, none, &face, &part, kZero, &part, kOnes, &part, kAxes, kAxes, kZero, &count, &err);
    while (follows && err == 0 && faces < 1000) {
        int32_t word, hole, more = 1;
        double normal[3];
        exnxlo(&word, normal, &hole, &follows, &err);
        ++faces;
        while (more && err == 0) {
            int32_t e, v1, v2, visible;
            double p[3], vn[3];
            exnxed(&e, &v1, &v2, p, vn, &visible, &more, &err);
        }
    }
    EXPECT_EQ(err, 0);
    EXPECT_EQ(faces, 16 * 8 + 2);
    // Outward faces: a positive volume near the octagon (area 2 sqrt 2)
    // swept a quarter turn about radius 3.
    EXPECT_NEAR(solid_volume(id), 2 * std::sqrt(2.0) * 3 * M_PI / 2, 0.1);
    const double in_tube[3] = {3 * std::cos(M_PI / 4), 3 * std::sin(M_PI / 4), 0.5}, beyond[3] = {0, -3, 0};
    int verdict = 9;
    ASSERT_EQ(ufo_point_classify(id, kOnes, kAxes, kZero, in_tube, &verdict), 1);
    EXPECT_EQ(verdict, 1);
    ASSERT_EQ(ufo_point_classify(id, kOnes, kAxes, kZero, beyond, &verdict), 1);
    EXPECT_EQ(verdict, -1);

    // Another item is left alone: neither the id nor the flag change.
    const double p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0};
    int line = 0;
    ASSERT_EQ(build_vector_series_item(1, 0, 0, 1, 0, p0, p1, &line), 1);
    id = 77;
    err = 5;
    boopip(item_find_by_id(line), &n, &n2, &part, &id, &part, &err);
    EXPECT_EQ(id, 77);
    EXPECT_EQ(err, 5);
}

TEST_F(SolidItems, PointInAPlacedInstanceItem) {
    const double c1[3] = {0, 0, 0}, c2[3] = {0, 0, 4}, r = 1;
    const int32_t n = 8;
    int32_t solid = 0, err = 0;
    MAKCYL(c1, c2, &r, &n, &solid, &err);
    ASSERT_EQ(err, 0);
    // Placed at (10, 0, 0), scaled by 2 along z.
    const double origin[3] = {10, 0, 0}, scale[3] = {1, 1, 2};
    const int layer = 1, on = 1, off = 0, pen = 1, flag = 0, integer = 0, length = 0, display[2] = {0, 0};
    double box[6];
    int item = 0, error = 0;
    ASSERT_EQ(addufo(origin, &layer, &on, scale, &off, kAxes, &pen, &flag, &integer, &length, "", box, display,
                     &solid, &item, &error),
              1)
        << capture.text();
    const struct {
        double p[3];
        int32_t verdict;
    } cases[] = {{{10, 0, 7}, 1}, {{10, 0, 9}, -1}, {{0, 0, 2}, -1}, {{10, 0, 8}, 0}};
    for (const auto &c : cases) {
        int32_t verdict = 9, unused = 0;
        const int32_t id = item;
        ufo_point_in_item(id, unused, c.p, &verdict, &err);
        ASSERT_EQ(err, 0) << capture.text();
        EXPECT_EQ(verdict, c.verdict) << c.p[0] << " " << c.p[1] << " " << c.p[2];
    }
    int32_t verdict = 9, unused = 0;
    const int32_t not_an_instance = item + 1000;
    ufo_point_in_item(not_an_instance, unused, c1, &verdict, &err);
    EXPECT_EQ(err, 1);
}

}  // namespace

namespace {

TEST_F(SolidItems, MassPropertiesOfAUnitCubeItem) {
    const double square[4][4] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}};
    double lifted[4][4];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 4; ++i) lifted[k][i] = i == 2 ? 1.0 : square[k][i];
    const int size = 32, four = 4, first = 1, regular = 0;
    int bottom = 0, top = 0, status = 0, solid = 0, err = 0;
    maallc(&size, &four, &bottom, &status);
    maallc(&size, &four, &top, &status);
    mastor(&bottom, &first, &four, square);
    mastor(&top, &first, &four, lifted);
    const double up[3] = {0, 0, 1};
    make_extruded_solid(&bottom, &top, up, &four, &regular, &solid, &err);
    mafree(&bottom);
    mafree(&top);
    ASSERT_EQ(err, 0) << capture.text();
    const int layer = 1, off = 0, pen = 1, flag = 0, integer = 0, length = 0, display[2] = {0, 0};
    double box[6];
    int item = 0, error = 0;
    ASSERT_EQ(addufo(kZero, &layer, &off, kOnes, &off, kAxes, &pen, &flag, &integer, &length, "", box, display,
                     &solid, &item, &error),
              1);
    const int all[6] = {1, 1, 1, 1, 1, 1};
    double mass = 0, further[2], centre[3], moments[3], products[3];
    int found = 0;
    auto *calc = advanced_operation_hooks().mass_props_calc;
    ASSERT_NE(calc, nullptr);
    // FOREGROUND holds the new item; density 3.
    ASSERT_EQ(calc(5, 0, "", all, 1.0, 3.0, 0.01, &mass, further, centre, moments, products, &found), 1);
    ASSERT_EQ(found, 1);
    EXPECT_NEAR(mass, 3.0, 1e-12);
    EXPECT_NEAR(further[0], 6.0, 1e-12);  // the area
    EXPECT_NEAR(further[1], 1.0, 1e-12);  // the volume
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(centre[i], 0.5, 1e-12);
        EXPECT_NEAR(moments[i], 3.0 * 2.0 / 3.0, 1e-12);  // density x the integral of y^2 + z^2
        EXPECT_NEAR(products[i], -3.0 / 4.0, 1e-12);      // minus density x the integral of xy
    }
}

}  // namespace

// VOLUME of pipe items: a cylinder, a frustum either way round, and a
// conical pipe whose end radii are equal, which is the cylinder (its apex
// would lie at infinity).
TEST_F(SolidItems, PipeItemVolumesWithEqualEndRadiiTakeTheCylinder) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10}, v[3] = {0, 0, 1};
    const struct {
        int kind;
        double r1, r2, volume;
    } pipes[] = {
        {4, 2, 0, M_PI * 4 * 10},
        {5, 2, 1, M_PI * 10 / 3 * (4 + 1 + 2)},
        {5, 1, 2, M_PI * 10 / 3 * (4 + 1 + 2)},
        {5, 2, 2, M_PI * 4 * 10},
    };
    auto *calc = advanced_operation_hooks().volu_calc;
    ASSERT_NE(calc, nullptr);
    for (const auto &p : pipes) {
        int item_id = 0;
        ASSERT_EQ(build_pipe_item(p.kind, 1, a, b, v, p.r1, p.r2, 0, 0, 1, nullptr, 0, &item_id), 1);
        double values[2] = {0, 0};
        int found = 0;
        ASSERT_EQ(calc(-item_id, 0, "", 1.0, 0.01, values, &found), 1);
        EXPECT_EQ(found, 1) << p.kind << " " << p.r1 << " " << p.r2;
        EXPECT_NEAR(values[1], p.volume, 1e-9) << p.kind << " " << p.r1 << " " << p.r2;
        // In centimetres of a millimetre model: the cube of the factor.
        ASSERT_EQ(calc(-item_id, 0, "", 0.1, 0.01, values, &found), 1);
        EXPECT_NEAR(values[1], p.volume / 1000, 1e-9);
    }
}
