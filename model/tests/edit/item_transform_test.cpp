// trans_item by type: mirrored arcs, the full-turn snap, vertex items and
// their normals, solids' depth, pipes' axes, the check flag, the shape-layer
// hook, and the selection routines built on trans_item.
#include <cmath>

#include "kernel/geometry/constants.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/edit/item_transform.h"
#include "model/tests/model2_fixture.h"

namespace {

const double kPi = std::acos(-1.0);

// The helpers build transforms for trans_item, run it and read coordinates back out of the record.
// trans_item changes the item in place, so a test that needs an untouched item builds a new one.
class ItemTransformTest : public Model2Test {
protected:
    // A point matrix of diagonal d and translation t.
    static ItemTransform scaling(double dx, double dy, double dz, const double t[3] = nullptr) {
        ItemTransform x = identity_transform();
        x.point_matrix[0] = dx;
        x.point_matrix[5] = dy;
        x.point_matrix[10] = dz;
        if (t)
            for (int k = 0; k < 3; ++k) x.point_matrix[4 * k + 3] = t[k];
        x.normal_matrix[0] = dx;
        x.normal_matrix[4] = dy;
        x.normal_matrix[8] = dz;
        return x;
    }
    // A mirror of the axes whose factor is -1.
    static ItemTransform mirror(double fx, double fy, double fz) {
        // The factors are also handed over separately under axis_scale_flag, because that is where
        // the arc tests expect mirroring and radius changes to come from. Nothing limits them to 1
        // and -1: mirror(3, 3, 1) serves below as a plain stretch.
        ItemTransform x = scaling(fx, fy, fz);
        x.axis_scale_flag = 1;
        x.axis_factors[0] = fx;
        x.axis_factors[1] = fy;
        x.axis_factors[2] = fz;
        return x;
    }
    static int run(ItemRecord *item, const ItemTransform &t, int check = 0) {
        // Starting at -1 exposes a call that never writes its status. The return value and the
        // status run opposite ways: 1 goes with status 0, and 0 with status 1.
        int status = -1;
        int done = trans_item(item, t.point_matrix, t.normal_matrix, t.rotation_flag, t.rotation, t.scale_flag,
                              t.scale, t.axis_scale_flag, t.axis_factors, t.offset_flag, t.offset, check, &status);
        EXPECT_EQ(status, done ? 0 : 1);
        return done;
    }
    // The arc has centre (1, 2, 0) and radius 2 and starts along +x, so a quarter sweep about +z
    // runs from (3, 2, 0) to (1, 4, 0). Without a normal given, +z is used.
    static ItemRecord *arc(double sweep, const double normal[3] = nullptr) {
        const double c[3] = {1, 2, 0}, u[3] = {1, 0, 0}, z[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_arc_item(1, c, u, normal ? normal : z, 2.0, sweep, 32769, &id), 1);
        return item_find_by_id(id);
    }
    static void expect_point(const ItemRecord *item, size_t offset, double x, double y, double z) {
        double p[3];
        item_point(item, offset, p);
        EXPECT_NEAR(p[0], x, 1e-12);
        EXPECT_NEAR(p[1], y, 1e-12);
        EXPECT_NEAR(p[2], z, 1e-12);
    }
};

TEST_F(ItemTransformTest, MirroredArcsReverseTheirSweep) {
    // Mirrored in x: the start direction turns round and the sweep reverses,
    // so the arc still ends at the mirrored end point.
    ItemRecord *a = arc(kPi / 2);
    // Traced: the centre goes to (-1, 2, 0) and the start to (-3, 2, 0). A sweep of -pi/2 about +z
    // from there ends at (-1, 4, 0), the mirror image of (1, 4, 0). With the sweep left positive
    // it would end at (-1, 0, 0).
    ASSERT_EQ(run(a, mirror(-1, 1, 1)), 1);
    expect_point(a, arc_layout::centre, -1, 2, 0);
    expect_point(a, arc_layout::start_dir, -1, 0, 0);
    expect_point(a, arc_layout::normal, 0, 0, 1);
    EXPECT_DOUBLE_EQ(item_real(a, arc_layout::sweep), -kPi / 2);
    // Mirrored in z: the normal would point down, so it is turned round
    // together with the sweep; the arc is the same.
    ItemRecord *b = arc(kPi / 2);
    ASSERT_EQ(run(b, mirror(1, 1, -1)), 1);
    expect_point(b, arc_layout::normal, 0, 0, 1);
    EXPECT_DOUBLE_EQ(item_real(b, arc_layout::sweep), kPi / 2);
    // Two mirrors reverse nothing.
    ItemRecord *c = arc(kPi / 2);
    ASSERT_EQ(run(c, mirror(-1, -1, 1)), 1);
    EXPECT_DOUBLE_EQ(item_real(c, arc_layout::sweep), kPi / 2);
    expect_point(c, arc_layout::start_dir, -1, 0, 0);
}

TEST_F(ItemTransformTest, NearlyFullTurnsSnapToTwoPi) {
    struct Case {
        // The cases bracket the tolerance: 9e-8 away from a full turn still snaps, 2e-7 away does
        // not. A nearly full negative sweep comes out as +2 pi, so its sign is lost on purpose of
        // the expected value. The identity transform is enough to trigger the snap.
        double sweep, expected;
    } cases[] = {{2 * kPi - 5e-8, 2 * kPi}, {2 * kPi + 9e-8, 2 * kPi}, {-(2 * kPi - 5e-8), 2 * kPi},
                 {2 * kPi - 2e-7, 2 * kPi - 2e-7}, {1.0, 1.0}};
    for (const Case &c : cases) {
        ItemRecord *a = arc(c.sweep);
        ASSERT_EQ(run(a, identity_transform()), 1);
        EXPECT_DOUBLE_EQ(item_real(a, arc_layout::sweep), c.expected) << c.sweep;
    }
}

TEST_F(ItemTransformTest, ArcRadiusFollowsScaleAndEqualAxisFactors) {
    ItemRecord *a = arc(1.0);
    // Equal factors in the arc's plane keep it circular, so the radius goes from 2 to 2 * 3 = 6.
    // With factors 3 and 2 no single radius fits and the stored 2 stays.
    ItemTransform t = mirror(3, 3, 1);
    ASSERT_EQ(run(a, t), 1);
    EXPECT_DOUBLE_EQ(item_real(a, arc_layout::radius), 6.0);
    ItemRecord *b = arc(1.0);
    ASSERT_EQ(run(b, mirror(3, 2, 1)), 1);  // unequal factors in the arc's plane
    EXPECT_DOUBLE_EQ(item_real(b, arc_layout::radius), 2.0);
    ItemRecord *c = arc(1.0);
    t = scaling(2, 2, 2);
    t.scale_flag = 1;
    // The radius takes the size of the scale and not its sign: 2 * |-2| = 4.
    t.scale = -2;
    ASSERT_EQ(run(c, t), 1);
    EXPECT_DOUBLE_EQ(item_real(c, arc_layout::radius), 4.0);
}

TEST_F(ItemTransformTest, VertexItemsAndSolidDepth) {
    int base = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 1, 1});
    const double up[3] = {0, 0, 1}, extrude[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_solid_item(1, 3, up, base, 1, 0, 0, extrude, 2.0, 0, 0, nullptr, &id), 1);
    ItemRecord *solid = item_find_by_id(id);
    const double shift[3] = {10, 0, 0};
    // Vertex 1 moves from (1, 0, 0) to (11, 0, 0). The extrusion direction is stretched to length
    // 3 and brought back to unit length, and that 3 goes into the depth: 2 * 3 = 6. Both have to
    // change together, or the solid would be stretched twice or not at all.
    ASSERT_EQ(run(solid, scaling(1, 1, 3, shift)), 1);
    double p[3];
    item_vertex(solid, kFirstPolygon, 1, p);
    EXPECT_DOUBLE_EQ(p[0], 11.0);
    expect_point(solid, solid_layout::direction, 0, 0, 1);
    EXPECT_DOUBLE_EQ(item_real(solid, solid_layout::depth), 6.0);
    expect_point(solid, solid_layout::normal, 0, 0, -1);  // reversed by the builder, still unit

    // A normal that degenerates fails.
    int tri = vertex_array({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {1, 1, 1});
    ASSERT_EQ(build_surface_item(1, 3, tri, up, 0, 0, nullptr, &id), 1);
    // A z factor of 0 turns the normal (0, 0, 1) into a zero vector, which has no direction to
    // normalise, so the call returns 0 and run also checks for status 1.
    EXPECT_EQ(run(item_find_by_id(id), scaling(1, 1, 0)), 0);
}

TEST_F(ItemTransformTest, PipesRecomputeTheirAxis) {
    struct Case {
        // The expected axis depends on the kind. After the turn the pipe runs along +y: kind 4
        // stores that direction, kind 7 its opposite, and kind 6 keeps the given (0, 0, 1), which
        // a turn about z leaves alone. For kind 7 size2 grows by 4, the square of the scale, and
        // for the others by 2.
        int kind;
        double axis[3];
        double size2;
    } cases[] = {{4, {0, 1, 0}, 2.0}, {7, {0, -1, 0}, 4.0}, {6, {0, 0, 1}, 2.0}};
    for (const Case &c : cases) {
        const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0}, v[3] = {0, 0, 1};
        int id = 0;
        ASSERT_EQ(build_pipe_item(c.kind, 1, a, b, v, 1.0, 1.0, 0, 0, 32769, nullptr, 0, &id), 1);
        ItemRecord *pipe = item_find_by_id(id);
        // Turned a quarter about z and doubled.
        ItemTransform t = identity_transform();
        const double turn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
        // The matrix carries turn and scale together, so the end (2, 0, 0) lands on (0, 4, 0),
        // while the rotation and the scale passed separately stay a pure turn and a plain factor.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) t.point_matrix[4 * i + j] = 2 * turn[3 * i + j];
        std::memcpy(t.rotation, turn, sizeof turn);
        t.rotation_flag = 1;
        t.scale_flag = 1;
        t.scale = 2;
        ASSERT_EQ(run(pipe, t), 1) << c.kind;
        expect_point(pipe, pipe_layout::end, 0, 4, 0);
        expect_point(pipe, pipe_layout::vector, c.axis[0], c.axis[1], c.axis[2]);
        EXPECT_DOUBLE_EQ(item_real(pipe, pipe_layout::size1), 2.0) << c.kind;
        EXPECT_DOUBLE_EQ(item_real(pipe, pipe_layout::size2), c.size2) << c.kind;
    }
}

TEST_F(ItemTransformTest, CheckFlagLeavesUndefinedPointsAndLines) {
    double undefined[3] = {undefined_point_value(), 0, 0};
    int id = 0;
    ASSERT_EQ(build_point_item(1, 1, 42, undefined, &id), 1);
    ItemRecord *point = item_find_by_id(id);
    const double shift[3] = {5, 0, 0};
    ItemTransform t = scaling(1, 1, 1, shift);
    // The call still succeeds with the check flag set; the undefined point is merely left as it
    // is, so its marker value is not shifted into an ordinary coordinate.
    ASSERT_EQ(run(point, t, 1), 1);
    double p[3];
    item_point(point, point_layout::position, p);
    EXPECT_TRUE(is_undefined_point(p));
    // An ordinary line is left in place too while the flag is 1. The same record moves by 5 once
    // the flag is 0, which shows that the flag, not the item, held it back.
    ItemRecord *l = item_find_by_id(line());
    ASSERT_EQ(run(l, t, 1), 1);
    expect_point(l, line_layout::point, 0, 0, 0);
    ASSERT_EQ(run(l, t, 0), 1);
    expect_point(l, line_layout::point, 5, 0, 0);
}

TEST_F(ItemTransformTest, ShapeItemsNeedTheShapeLayer) {
    const double box[6] = {0, 0, 0, 1, 1, 1};
    int id = 0;
    ASSERT_EQ(build_profile_item(box, 1, 7, 0, 32769, &id), 1);
    OutputCapture out;
    EXPECT_EQ(run(item_find_by_id(id), identity_transform()), 0);
    EXPECT_EQ(out.lines(),
              std::vector<std::string>{"(E) transforming shape-layer items needs the shape layer, not available"});
    // With the hook set, its return value of 1 becomes the success of trans_item.
    model_store_hooks().shape_item_transform = [](ItemRecord *, const double *) { return 1; };
    EXPECT_EQ(run(item_find_by_id(id), identity_transform()), 1);
}

TEST_F(ItemTransformTest, ShiftTurnAndScaleOfSelections) {
    std::vector<int> ids = lines(2);
    const double shift[3] = {0, 3, 0};
    // Mode 14 takes n as an item id, so the second line alone moves, from (1, 0, 0) to (1, 3, 0).
    // Further down, mode 1 takes n as a count from the end of the model.
    int mode = 14, n = ids[1], check = 0;
    ASSERT_EQ(trans_shifit(&mode, &n, nullptr, shift, &check), 1);
    expect_point(item_find_by_id(ids[0]), line_layout::point, 0, 0, 0);
    expect_point(item_find_by_id(ids[1]), line_layout::point, 1, 3, 0);
    // The last item turned a quarter about (1, 0, 0).
    mode = 1;
    n = 1;
    const double about[3] = {1, 0, 0}, turn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    // Relative to the pivot the point (1, 3, 0) is (0, 3, 0); a quarter turn makes it (-3, 0, 0),
    // and adding the pivot back gives (-2, 0, 0). The direction turns without the pivot.
    ASSERT_EQ(trans_swivit(&mode, &n, nullptr, about, turn, nullptr), 1);
    expect_point(item_find_by_id(ids[1]), line_layout::point, -2, 0, 0);
    expect_point(item_find_by_id(ids[1]), line_layout::direction, 0, 1, 0);
    ASSERT_EQ(items_transform_scalar(9, 0, nullptr, 2.0, 0), 1);
    expect_point(item_find_by_id(ids[1]), line_layout::point, -4, 0, 0);
    ItemTransform records[2] = {scaling(1, 1, 1, shift), scaling(1, 1, 1, shift)};
    // Both records are applied to both items, one after the other, so the first line goes from y =
    // 0 to 3 and then to 6.
    ASSERT_EQ(items_transform(1, 2, nullptr, records, 2, 0), 1);
    expect_point(item_find_by_id(ids[0]), line_layout::point, 0, 6, 0);
}

}  // namespace
