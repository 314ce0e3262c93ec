// Placed items: the current item placement of shape-layer items, solid
// instances drawn through a small stand-in for the modeller's explore walk
// and through the modeller itself (outlines, section cuts),
// and shape-layer items through a stand-in shape layer, on the back buffer
// of the front view (x across, z up, 10 pixels to the unit).
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/placed/item_placement.h"
#include "graphics/placed/surface_items.h"
#include "graphics/solid_drawing/modeller_hooks.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/line_styles.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/tests/redraw_fixture.h"
#include "model/store/item_access.h"
#include "model/geometry/service_hooks.h"
#include "modeller/boolean/bool_front.h"
#include "modeller/explore/explore_state.h"
#include "modeller/interface/ufo_interface.h"
#include "modeller/ufo_assembly.h"
#include "modeller/primitives/primitive_fronts.h"
#include "modeller/ufo_instances.h"

namespace {

bool near(const double a[3], const double b[3]) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-12) return false;
    return true;
}

}  // namespace

TEST(ItemPlacement, TransformTestsAndMaps) {
    MUSTK_resetStacks();
    int id = 0;
    const double lo[3] = {0, 0, 0}, hi[3] = {1, 1, 1};
    ASSERT_EQ(build_shape_curve_item(7, &id, lo, hi), 1);
    ItemRecord *item = item_find_by_id(id);
    const double axes_swap[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    struct Case {
        const char *what;
        double origin[3], scale[3], axes[9];
        int expected;
    };
    const Case cases[] = {
        {"origin within the tolerance", {1e-8, 0, 0}, {1, 1, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0},
        {"origin beyond it", {2e-7, 0, 0}, {1, 1, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1},
        {"a scale", {0, 0, 0}, {1, 1, 1.001}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1},
        {"turned axes", {0, 0, 0}, {1, 1, 1}, {0, -1, 0, 1, 0, 0, 0, 0, 1}, 1},
    };
    for (const Case &c : cases) {
        item_set_point(item, shape_layout::origin, c.origin);
        item_set_point(item, shape_layout::scale, c.scale);
        for (int r = 0; r < 3; ++r) item_set_point(item, shape_layout::axes + 24 * size_t(r), c.axes + 3 * r);
        EXPECT_EQ(has_item_transform(item), c.expected) << c.what;
    }
    // Items of other types never have one.
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    ASSERT_EQ(build_vector_series_item(1, 0, 0, 0, 0, a, b, &id), 1);
    EXPECT_EQ(has_item_transform(item_find_by_id(id)), 0);

    // Local x goes to world y: axis matrix rows (0 -1 0), (1 0 0), (0 0 1),
    // scales (2, 3, 1), origin (10, 20, 30).
    const double origin[3] = {10, 20, 30}, scales[3] = {2, 3, 1};
    set_item_transform(1, axes_swap, origin, scales);
    double p[3] = {1, 1, 1};
    transform_by_item_placement(p);
    const double placed[3] = {10 - 3, 20 + 2, 31};
    EXPECT_TRUE(near(p, placed)) << p[0] << " " << p[1] << " " << p[2];
    // With the flag clear the axes are not used, the scales are.
    set_item_transform(0, axes_swap, origin, scales);
    double q[3] = {1, 1, 1};
    transform_by_item_placement(q);
    const double unturned[3] = {12, 23, 31};
    EXPECT_TRUE(near(q, unturned));
    // A normal under the scales (2, 1, 1): divided, not normalised.
    const double unit_scales[3] = {2, 1, 1}, zero[3] = {0, 0, 0};
    set_item_transform(0, axes_swap, zero, unit_scales);
    double n[3] = {1, 0, 0};
    transform_normal_by_item_placement(n);
    const double halved[3] = {0.5, 0, 0};
    EXPECT_TRUE(near(n, halved));
    MUSTK_resetStacks();
}

namespace {

// The stand-in modeller: one live solid, a unit square in the x-z plane,
// walked as one loop whose last edge is hidden; the walk applies the
// scales and translation it is given, and records them.
struct FakeWalk {
    int32_t started_id = 0;
    double translation[3] = {0, 0, 0};
    int edge = 0;
    int32_t read_id = 0;
    std::string read_name;
} g_walk;

const double kSquare[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
double g_scales[3], g_translation[3];

void fake_init(int32_t id, int32_t, const int32_t *, int32_t, int32_t translate, const double translation[3],
               int32_t scale, const double scales[3], int32_t, const double *, const double *, const double *,
               int32_t *count, int32_t *err) {
    g_walk.started_id = id;
    for (int i = 0; i < 3; ++i) {
        g_translation[i] = translate ? translation[i] : 0.0;
        g_scales[i] = scale ? scales[i] : 1.0;
        g_walk.translation[i] = g_translation[i];
    }
    g_walk.edge = 0;
    *count = 4;
    *err = id == 150 || id == 222 ? 0 : 1;
}

void fake_loop(int32_t *word, double normal[3], int32_t *hole, int32_t *follows, int32_t *err) {
    *word = 1;
    normal[0] = 0, normal[1] = -1, normal[2] = 0;
    *hole = 0;
    *follows = 0;
    *err = 0;
}

void fake_edge(int32_t *edge, int32_t *v1, int32_t *v2, double start[3], double normal[3], int32_t *visible,
               int32_t *more, int32_t *err) {
    const int k = g_walk.edge++;
    *edge = k, *v1 = k, *v2 = (k + 1) % 4;
    for (int i = 0; i < 3; ++i) {
        start[i] = kSquare[k][i] * g_scales[i] + g_translation[i];
        normal[i] = 0;
    }
    *visible = k < 3 ? 1 : 0;
    *more = k < 3 ? 1 : 0;
    *err = 0;
}

void fake_read(const char *name, int32_t *id, int32_t *err) {
    g_walk.read_name = name;
    *id = g_walk.read_id;
    *err = *id ? 0 : 1;
}

class PlacedItems : public RedrawTest {
protected:
    SolidModellerHooks saved_solids;
    ModelStoreHooks saved_store;
    ModelServiceHooks saved_service;

    void SetUp() override {
        RedrawTest::SetUp();
        saved_solids = solid_modeller_hooks();
        saved_store = model_store_hooks();
        saved_service = model_service_hooks();
        g_walk = FakeWalk();
        model_store_hooks().solid_bbox = [](int *, const char *, int, double box[6]) {
            for (int i = 0; i < 6; ++i) box[i] = i < 3 ? 0 : 1;
            return 1;
        };
    }
    void TearDown() override {
        solid_modeller_hooks() = saved_solids;
        model_store_hooks() = saved_store;
        model_service_hooks() = saved_service;
        RedrawTest::TearDown();
    }
    static void attach_walk() {
        SolidModellerHooks &h = solid_modeller_hooks();
        h.ex_init_ufo = fake_init;
        h.exnxlo = fake_loop;
        h.exnxed = fake_edge;
        h.coread = fake_read;
    }
    // An instance at (2, 0, 3) scaled (4, 1, 4) of solid id (0: by file).
    static ItemRecord *instance(int solid_id, const char *name = "") {
        const double origin[3] = {2, 0, 3}, scale[3] = {4, 1, 4}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double box[6];
        int id = 0;
        EXPECT_EQ(build_instance_item(origin, 1, 1, scale, 0, axes, pen(2), 0, 0, int(std::strlen(name)), name, box,
                                      nullptr, solid_id, &id),
                  1);
        return item_find_by_id(id);
    }
};

}  // namespace

// The walk starts on the instance's solid with its placement; its visible
// edges are drawn where the placement puts them, the hidden one is not.
TEST_F(PlacedItems, SolidInstanceEdgesAtTheirPlacement) {
    attach_walk();
    instance(150);
    redraw(9);
    EXPECT_EQ(g_walk.started_id, 150);
    EXPECT_EQ(g_walk.translation[0], 2);
    EXPECT_EQ(g_walk.translation[2], 3);
    for (int x = 22; x <= 58; x += 4) {
        EXPECT_TRUE(near_pixel(x, 30, kRed)) << x;
        EXPECT_TRUE(near_pixel(x, 70, kRed)) << x;
    }
    for (int y = 34; y <= 66; y += 4) {
        EXPECT_TRUE(near_pixel(60, y, kRed)) << y;
        EXPECT_EQ(back(20, y), kBlack) << y;
    }
}

// An instance naming its solid by file reads it once and keeps the new
// solid's number (times 2, plus the axes bit).
TEST_F(PlacedItems, AFileReferencedInstanceReadsItsSolidOnce) {
    attach_walk();
    g_walk.read_id = 222;
    ItemRecord *item = instance(0, "box.ufo");
    redraw(9);
    EXPECT_EQ(g_walk.read_name, "box.ufo");
    EXPECT_EQ(item_int(item, placement_layout::flags2), 222 * 2);
    EXPECT_EQ(g_walk.started_id, 222);
    g_walk.read_name.clear();
    redraw(9);
    EXPECT_TRUE(g_walk.read_name.empty());
    EXPECT_TRUE(near_pixel(40, 30, kRed));
}

// Without the explore walk the instance is not drawn and the missing
// service is named.
TEST_F(PlacedItems, AnInstanceWithoutTheExploreWalkFailsVisibly) {
    instance(150);
    testing::internal::CaptureStdout();
    redraw(9);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("(E) "), std::string::npos) << out;
    EXPECT_NE(out.find("explore walk"), std::string::npos) << out;
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());
}

// A cylinder of eight facets about a vertical axis, seen from the front
// through the modeller's own walk: the rims and the two outline edges at
// x = 3 and 7 are drawn; the facet edges in front of and behind the axis
// (x = 5) and between (x = 3.59, 6.41) are not.
TEST_F(PlacedItems, ACylinderInstanceShowsItsOutlineNotItsFacets) {
    SolidModellerHooks &h = solid_modeller_hooks();
    h.ex_init_ufo = ex_init_ufo;
    h.exnxlo = exnxlo;
    h.exnxed = exnxed;
    const double c1[3] = {0, 0, -2}, c2[3] = {0, 0, 2}, r = 2;
    const int32_t n = 8;
    int32_t solid = 0, err = 0;
    MAKCYL(c1, c2, &r, &n, &solid, &err);
    ASSERT_EQ(err, 0);
    const double origin[3] = {5, 0, 5}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6];
    int id = 0;
    ASSERT_EQ(build_instance_item(origin, 1, 1, ones, 0, axes, pen(2), 0, 0, 0, "", box, nullptr, solid, &id), 1);
    redraw(9);
    ufo_reset_instances();
    for (int y = 34; y <= 66; y += 4) {
        EXPECT_TRUE(near_pixel(30, y, kRed)) << y;
        EXPECT_TRUE(near_pixel(70, y, kRed)) << y;
        for (int x : {36, 50, 64}) EXPECT_EQ(back(x, y), kBlack) << x << " " << y;
    }
    for (int x = 34; x <= 66; x += 4) {
        EXPECT_TRUE(near_pixel(x, 30, kRed)) << x;
        EXPECT_TRUE(near_pixel(x, 70, kRed)) << x;
    }
}

namespace {

int shape_exists_fake(int id) { return id == 7; }
int edge_curves_fake(int, std::vector<std::vector<double>> *edges) {
    *edges = {{0, 0, 0, 2, 0, 0, 2, 0, 1}};
    return 1;
}

}  // namespace

// A shape-layer curve's edge polyline is placed by the item's header:
// origin (3, 0, 4), scales (2, 1, 2). Without the shape layer the item is
// not drawn and the missing service is named.
TEST_F(PlacedItems, ShapeItemsAtTheirPlacement) {
    const double lo[3] = {0, 0, 0}, hi[3] = {2, 0, 1};
    int id = 0;
    ASSERT_EQ(build_shape_curve_item(7, &id, lo, hi), 1);
    ItemRecord *item = item_find_by_id(id);
    item_set_int(item, shape_layout::pen, pen(2));
    const double origin[3] = {3, 0, 4}, scale[3] = {2, 1, 2};
    item_set_point(item, shape_layout::origin, origin);
    item_set_point(item, shape_layout::scale, scale);

    testing::internal::CaptureStdout();
    redraw(9);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("(E) "), std::string::npos) << out;
    EXPECT_TRUE(positions(kTargetBackBuffer).empty());

    model_service_hooks().shape_exists = shape_exists_fake;
    model_service_hooks().edge_curves = edge_curves_fake;
    redraw(9);
    for (int x = 32; x <= 68; x += 4) EXPECT_TRUE(near_pixel(x, 40, kRed)) << x;
    for (int y = 42; y <= 58; y += 4) EXPECT_TRUE(near_pixel(70, y, kRed)) << y;
    EXPECT_EQ(back(50, 50), kBlack);
}

namespace {

}  // namespace

// A cone along the view's depth axis (radius 4 at depth -2, 1 at depth 2,
// centred on (5, 5) of the window) cut by the near limit of the view: the
// cut face is hatched in pen 3 inside the radius the cone has at the cut,
// its rim drawn in the item's pen, and nothing of the part in front of
// the cut remains. A far limit cuts away what lies behind it, and one in
// front of the whole cone leaves nothing. The model's solid itself is
// never cut.
TEST_F(PlacedItems, ANearCutHatchesTheSectionFaceWhereTheCutIs) {
    SolidModellerHooks &h = solid_modeller_hooks();
    h.ex_init_ufo = ex_init_ufo;
    h.exnxlo = exnxlo;
    h.exnxed = exnxed;
    h.ex_next_face_of_ufo = ex_next_face_of_ufo;
    h.ufo_place_copy = ufo_place_copy;
    h.ufo_operate = ufo_operate;
    h.ufo_kill = ufo_kill;
    model_store_hooks().solid_bbox = [](int *, const char *, int, double box[6]) {
        const double b[6] = {-4, -2, -4, 4, 2, 4};
        std::memcpy(box, b, sizeof b);
        return 1;
    };
    const double c1[3] = {0, -2, 0}, c2[3] = {0, 2, 0}, r1 = 4, r2 = 1;
    double v[3] = {0, -1, 0};
    const int32_t n = 32;
    int32_t solid = 0, err = 0;
    MAKCON(c1, c2, v, &r1, &r2, &n, &solid, &err);
    ASSERT_EQ(err, 0);
    const int pens[2] = {pen(3), 0};
    const double angles[2] = {0, -999}, gaps[8] = {0.3};
    ASSERT_EQ(hatch_table_set(5, pens, angles, gaps), 1);
    const double origin[3] = {5, 0, 5}, ones[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double box[6];
    int id = 0;
    ASSERT_EQ(build_instance_item(origin, 1, 1, ones, 0, axes, pen(2), 0, 5, 0, "", box, nullptr, solid, &id), 1);
    ItemRecord *item = item_find_by_id(id);
    // Pixels of one colour at a distance from (50, 50) between lo and hi.
    const auto count_in_ring = [](uint32_t colour, double lo, double hi) {
        int n = 0;
        for (int y = 0; y <= 100; ++y)
            for (int x = 0; x <= 100; ++x) {
                const double r = std::hypot(x - 50, y - 50);
                if (r >= lo && r <= hi && back(x, y) == colour) ++n;
            }
        return n;
    };

    struct Case {
        const char *what;
        double near;    // world y of the near limit (none: 99)
        int section;    // the item's section word
        int hatching;   // the hatch switch
        double rim;     // pixel radius of the outline left in front
        bool hatched;
    };
    const Case cases[] = {
        {"cut at y = 1", 1, 5 * 8, 1, 17.5, true},
        {"cut at y = 0", 0, 5 * 8, 1, 25, true},
        {"cut at y = -1", -1, 5 * 8, 1, 32.5, true},
        {"no section hatch (bit 0)", 0, 5 * 8 + 1, 1, 25, false},
        {"hatch switch off", 0, 5 * 8, 0, 25, false},
        {"no depth limits", 99, 5 * 8, 1, 40, false},
    };
    for (const Case &c : cases) {
        item_set_int(item, placement_layout::flags3, c.section);
        style_state().hatching = c.hatching;
        view_state().planes[0].mode = c.near == 99 ? 0 : 1;
        view_parameters().origin[1] = c.near == 99 ? 0 : c.near;
        view_parameters().depth_extent = 100;
        spage();
        redraw(9);
        EXPECT_EQ(ufo_exists(solid), 1) << c.what;
        const int hatch_inside = count_in_ring(kGreen, 0, c.rim - 2);
        if (c.hatched) {
            EXPECT_GT(hatch_inside, 100) << c.what;
        } else {
            EXPECT_EQ(hatch_inside, 0) << c.what;
        }
        EXPECT_EQ(count_in_ring(kGreen, c.rim + 1.5, 60), 0) << c.what;
        EXPECT_GT(count_in_ring(kRed, c.rim - 1.5, c.rim + 1.5), 3 * c.rim) << c.what;
        // Beyond the rim left in front nothing: the wider part of the cone
        // lay in front of the cut.
        if (c.rim < 38) {
            EXPECT_EQ(count_in_ring(kRed, c.rim + 1.5, 60), 0) << c.what;
        }
    }
    // A far limit through the cone's middle (depth 10 from y = -10): its
    // back half is cut away, the rim of radius 1 with it; the far cut is
    // not hatched.
    view_state().planes[0].mode = 1;
    view_parameters().origin[1] = -10;
    view_parameters().depth_extent = 10;
    spage();
    redraw(9);
    EXPECT_GT(count_in_ring(kRed, 38.5, 41.5), 3 * 40);
    EXPECT_GT(count_in_ring(kRed, 23.5, 26.5), 3 * 25);
    EXPECT_EQ(count_in_ring(kRed, 0, 20), 0);
    EXPECT_EQ(count_in_ring(kGreen, 0, 60), 0);
    // A far limit in front of the whole cone: nothing left to draw.
    view_parameters().origin[1] = -10;
    view_parameters().depth_extent = 5;
    spage();
    redraw(9);
    EXPECT_EQ(count_in_ring(kRed, 0, 60), 0);
    EXPECT_EQ(ufo_exists(solid), 1);
    style_state().hatching = 1;
    view_reset();
    ufo_reset_instances();
}

// The loops of an outline between its pen-up edges: holes bridged from the
// outline's last point, an invisible edge that is no move, and the loop of
// point 0 first.
TEST(OutlineLoops, HolesBetweenPenUpEdges) {
    using P = std::array<double, 3>;
    const P a{0, 0, 0}, b{10, 0, 0}, c{10, 10, 0}, d{0, 10, 0};
    const P h0{2, 2, 0}, h1{4, 2, 0}, h2{4, 4, 0}, g0{6, 6, 0}, g1{8, 6, 0}, g2{8, 8, 0};
    struct Case {
        const char *what;
        std::vector<P> points;
        std::vector<int> words;
        std::vector<std::vector<size_t>> loops;
    };
    const Case cases[] = {
        {"no hole", {a, b, c, d}, {1, 1, 0, 1}, {{0, 1, 2, 3}}},
        {"a closing move", {a, b, c, d}, {1, 1, 1, -1}, {{0, 1, 2, 3}}},
        {"one hole", {a, b, c, d, h0, h1, h2, h0, d}, {1, 1, 1, -1, 1, 1, 1, -1, 1}, {{0, 1, 2, 8}, {4, 5, 6}}},
        {"two holes",
         {a, b, c, d, h0, h1, h2, h0, d, g0, g1, g2, g0, d},
         {1, 1, 1, -1, 1, 1, 1, -1, -1, 1, 1, 1, -1, 1},
         {{0, 1, 2, 13}, {4, 5, 6}, {9, 10, 11}}},
    };
    for (const Case &k : cases) {
        const std::vector<std::vector<size_t>> got = outline_loops(k.points, k.words);
        EXPECT_EQ(got, k.loops) << k.what;
    }
}
