// Tests of the shape-layer items in the hidden-line scene, with the shape
// layer's services played by the test: a curve's edges placed by the item
// as polylines in its pen, and a body's triangles as faces whose edges are
// drawn where they bound the shape and left out inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hiddenline/collect/hl_collect_tile.h"
#include "hiddenline/tests/hl_collect_fixture.h"
#include "hiddenline/tests/hl_test_scene.h"
#include "model/build/item_builders.h"
#include "model/geometry/service_hooks.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"

namespace {

// The service hooks are one shared table that each test overwrites with its own lambda. The
// fixture copies the table before the test and puts it back afterwards, so a lambda made for one
// shape cannot answer for another test's items.
class HlShapeItemsTest : public HlCollectTest {
protected:
    void SetUp() override {
        HlCollectTest::SetUp();
        saved_ = model_service_hooks();
    }
    void TearDown() override {
        model_service_hooks() = saved_;
        HlCollectTest::TearDown();
    }
    ModelServiceHooks saved_;
};

// The box and the status are dropped; callers see only the return value and the two lists.
int collect(HlObject **objects, HlLineSet **lines) {
    double box[6];
    int status = 0;
    return hl_collect_tile(5, 0, "", 0, 0, 0, 1, 0, 1.0, objects, lines, box, &status);
}

TEST_F(HlShapeItemsTest, ACurveIsPlacedByItsItemAndDrawnInItsPen) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 0, 1};
    int id = 0;
    ASSERT_EQ(build_shape_curve_item(7, &id, lo, hi), 1);
    ItemRecord *item = item_find_by_id(id);
    item_set_int(item, shape_layout::pen, 0x8003);
    const double origin[3] = {3, 1, 4}, scale[3] = {2, 1, 2};
    item_set_point(item, shape_layout::origin, origin);
    item_set_point(item, shape_layout::scale, scale);
    // The hook answers only for shape 7, the number the item was built with. Its one edge is a
    // flat list of x, y, z triples: three points, hence two segments.
    model_service_hooks().edge_curves = [](int shape, std::vector<std::vector<double>> *edges) {
        if (shape != 7) return 0;
        *edges = {{0, 0, 0, 2, 0, 0, 2, 0, 1}};
        return 1;
    };
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    ASSERT_EQ(collect(&objects, &lines), 1);
    ASSERT_NE(lines, nullptr);
    std::vector<std::vector<double>> seen;
    for (const HlEdge *e = lines->segments; e; e = e->next_segment) {
        EXPECT_EQ(e->colour, 3);
        seen.push_back({e->point->x, e->point->z, e->segment_end->point->x, e->segment_end->point->z});
    }
    // Sorting makes the comparison independent of the order of the segments in the list. Each
    // point is scaled, then moved to the origin: (2, 0, 1) gives x = 2 * 2 + 3 = 7 and z = 1 * 2 +
    // 4 = 6.
    std::sort(seen.begin(), seen.end());
    const std::vector<std::vector<double>> expected = {{3, 4, 7, 4}, {7, 4, 7, 6}};
    EXPECT_EQ(seen, expected);
}

TEST_F(HlShapeItemsTest, ABodysTrianglesDrawTheShapesOutlineOnly) {
    const double lo[3] = {1, 2, 1}, hi[3] = {5, 2, 5};
    int id = 0;
    ASSERT_EQ(build_shape_body_item(9, &id, lo, hi), 1);
    item_set_int(item_find_by_id(id), shape_layout::body_pen, 0x8002);
    // Six corners make two triangles that share the diagonal from (1, 2, 1) to (5, 2, 5). There is
    // one normal per corner, all equal, so the surface is flat across the diagonal.
    model_service_hooks().face_triangles = [](int, std::vector<double> *corners, std::vector<double> *normals) {
        *corners = {1, 2, 1, 5, 2, 1, 5, 2, 5, /**/ 1, 2, 1, 5, 2, 5, 1, 2, 5};
        normals->clear();
        for (int k = 0; k < 6; ++k) normals->insert(normals->end(), {0, -1, 0});
        return 1;
    };
    HlObject *objects = nullptr;
    HlLineSet *lines = nullptr;
    ASSERT_EQ(collect(&objects, &lines), 1);
    const auto faces = hl_faces_of(objects);
    ASSERT_EQ(faces.size(), 2u);
    int drawn = 0, undrawn = 0;
    for (const HlObject *o : faces) {
        const HlRingCount r = hl_test_ring_count(static_cast<const HlFace *>(o->body)->contours);
        EXPECT_EQ(r.nodes, 3);
        // Each triangle has three ring nodes, one of them undrawn for the diagonal, so the sums
        // are 2 + 2 = 4 drawn and 1 + 1 = 2 undrawn.
        undrawn += r.undrawn;
        drawn += r.nodes - r.undrawn;
    }
    EXPECT_EQ(drawn, 4);    // the square's four sides
    EXPECT_EQ(undrawn, 2);  // the diagonal, once from each triangle
}

}  // namespace
