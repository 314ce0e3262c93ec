// Item tests against the selection region: the segment and line test of
// every region kind, the item box tests, and inside and crossing of every
// item type against a view rectangle, a view circle, a model box, a sphere
// and a polygon; the partial pick of vector series and the walk's use of
// the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/store/item_access.h"
#include "model/store/item_list.h"
#include "model/geometry/region_tests.h"
#include "model/index/selection_criteria.h"
#include "model/index/selection_walk.h"
#include "model/geometry/service_hooks.h"
#include "model/tests/model2_fixture.h"

namespace {

enum Region { kViewRect, kViewCircle, kModelBox, kSphere, kPolygon };
const char *const kRegionNames[] = {"view rectangle", "view circle", "model box", "sphere", "polygon"};

// The test view looks down the z axis: across is x, up is y, the depth z.
void test_world_to_view(const double p[3], double out[3]) {
    const double v[3] = {p[0], p[2], p[1]};
    for (int i = 0; i < 3; ++i) out[i] = v[i];
}
void test_view_xy(const double v[3], double *x, double *vertical) {
    *x = v[0];
    *vertical = v[2];
}

// The polygon region of the tests: the square 0..10 in x and y.
bool in_square(const double p[3]) { return p[0] >= 0 && p[0] <= 10 && p[1] >= 0 && p[1] <= 10; }
bool segments_meet(const double *a, const double *b, const double *c, const double *d) {
    auto side = [](const double *p, const double *q, const double *r) {
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
    };
    return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}
int polygon_point(const double p[3]) { return in_square(p) ? 1 : 0; }
int polygon_segment(const double a[3], const double b[3], int line) {
    double q[3] = {b[0], b[1], b[2]}, p[3] = {a[0], a[1], a[2]};
    if (line)
        for (int i = 0; i < 3; ++i) p[i] = a[i] - 1e4 * b[i], q[i] = a[i] + 1e4 * b[i];
    if (in_square(p) || in_square(q)) return 1;
    const double square[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int k = 0; k < 4; ++k)
        if (segments_meet(p, q, square[k], square[k + 1])) return 1;
    return 0;
}

// Shape-layer edges of the tests, by shape id.
std::map<int, std::vector<std::vector<double>>> g_shape_edges;
// The two computed points of generic dimensions, by id.
std::map<int, std::vector<double>> g_gdim_points;

class RegionTest : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        model_service_hooks() = ModelServiceHooks();
        ModelServiceHooks &h = model_service_hooks();
        h.world_to_view = test_world_to_view;
        h.view_xy = test_view_xy;
        h.polygon_region_point = polygon_point;
        h.polygon_region_segment = polygon_segment;
        h.shape_exists = [](int id) { return g_shape_edges.count(id) ? 1 : 0; };
        h.edge_curves = [](int id, std::vector<std::vector<double>> *edges) {
            *edges = g_shape_edges[id];
            return 1;
        };
        api_display_hooks().gdim_evaluate = [](ItemRecord *gdim, int, double points[6]) {
            const std::vector<double> &p = g_gdim_points[gdim->id];
            for (int i = 0; i < 6; ++i) points[i] = p[i];
            return 1;
        };
        g_shape_edges.clear();
        g_gdim_points.clear();
        selection_region() = SelectionRegion();
    }
    void TearDown() override {
        model_service_hooks() = ModelServiceHooks();
        api_display_hooks().gdim_evaluate = nullptr;
        selection_region() = SelectionRegion();
        Model2Test::TearDown();
    }

    // The region 0..10 on every axis (a sphere and circle of radius 5 about
    // its middle), its corners and centre as the region statement passes
    // them.
    void use(Region kind) {
        SelectionRegion &r = selection_region();
        r = SelectionRegion();
        r.polygon = kind == kPolygon;
        r.model_space = kind == kModelBox || kind == kSphere;
        r.circular = kind == kViewCircle || kind == kSphere;
        r.radius = 5;
        for (int i = 0; i < 3; ++i) {
            r.minimum[i] = r.circular ? 5 : 0;
            r.maximum[i] = 10;
            centre_[i] = 5;
        }
        if (kind == kViewCircle) r.minimum[2] = 0;  // the depth range stays 0..10
        const double box[8][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0},
                                  {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
        for (int k = 0; k < 8; ++k)
            for (int i = 0; i < 3; ++i) corners_[3 * k + i] = box[k][i];
    }
    int segment(const std::vector<double> &a, const std::vector<double> &b, int line = 0) {
        return segment_region_test(a.data(), b.data(), line, corners_);
    }
    // Picked and whole flags of the item of the id.
    std::pair<int, int> test(int id, int crossing) {
        ItemRecord *item = item_find_by_id(id);
        EXPECT_NE(item, nullptr);
        int selector = -id, type = item ? std::abs(item->type) : 0, picked = -1, whole = -1;
        item_region_test(&selector, &type, &id, &crossing, corners_, centre_, &picked, &whole);
        return {picked, whole};
    }

    double corners_[24] = {};
    double centre_[3] = {};
};

TEST_F(RegionTest, SegmentsAndLinesAgainstEveryRegion) {
    struct Case {
        const char *what;
        std::vector<double> a, b;
        int line;
        int expected[5];  // view rectangle, view circle, model box, sphere, polygon
    };
    const double r2 = std::sqrt(0.5);
    const std::vector<Case> cases = {
        {"through the middle", {-5, 5, 5}, {15, 5, 5}, 0, {1, 1, 1, 1, 1}},
        {"wholly inside", {4, 5, 5}, {6, 5, 5}, 0, {1, 1, 1, 1, 1}},
        {"far away", {30, 30, 30}, {40, 30, 30}, 0, {0, 0, 0, 0, 0}},
        {"stops short", {-5, 5, 5}, {-1, 5, 5}, 0, {0, 0, 0, 0, 0}},
        // Beyond the box's corner (10, 10): every axis range overlaps.
        {"past a corner", {11, 9.5, 5}, {9.5, 11, 5}, 0, {0, 0, 0, 0, 0}},
        // Inside the box's corner but outside the round regions.
        {"cuts a box corner", {11, 8.5, 5}, {8.5, 11, 5}, 0, {1, 0, 1, 0, 1}},
        // A short chord near the round regions' rim: both ends lie outside,
        // each farther from the centre than the chord is long.
        {"short chord near the rim", {3.5, 9.9, 5}, {6.5, 9.9, 5}, 0, {1, 1, 1, 1, 1}},
        {"above the box in depth", {-5, 5, 20}, {15, 5, 20}, 0, {1, 1, 0, 0, 1}},
        {"line along x through the middle", {50, 5, 5}, {1, 0, 0}, 1, {1, 1, 1, 1, 1}},
        {"line along x far off", {50, 30, 30}, {1, 0, 0}, 1, {0, 0, 0, 0, 0}},
        {"diagonal line past the corner", {11, 9.5, 5}, {-r2, r2, 0}, 1, {0, 0, 0, 0, 0}},
        {"vertical line through the middle", {5, 5, -50}, {0, 0, 1}, 1, {1, 1, 1, 1, 1}},
    };
    for (const Case &c : cases)
        for (int kind = kViewRect; kind <= kPolygon; ++kind) {
            use(Region(kind));
            EXPECT_EQ(segment(c.a, c.b, c.line), c.expected[kind]) << c.what << " / " << kRegionNames[kind];
        }
}

TEST_F(RegionTest, PointsAgainstEveryRegion) {
    struct Case {
        const char *what;
        double p[3];
        int expected[5];  // view rectangle, view circle, model box, sphere, polygon
    };
    const Case cases[] = {
        {"the middle", {5, 5, 5}, {1, 1, 1, 1, 1}},
        {"near a corner of the box", {9.5, 9.5, 5}, {1, 0, 1, 0, 1}},
        {"beside the box", {12, 5, 5}, {0, 0, 0, 0, 0}},
        // The view regions hold the depth range too; the polygon does not.
        {"above the box in depth", {5, 5, 20}, {0, 0, 0, 0, 1}},
        // Over the circle in plan but low: outside the sphere.
        {"over the circle, low", {5, 9, 1}, {1, 1, 1, 0, 1}},
    };
    for (const Case &c : cases)
        for (int kind = kViewRect; kind <= kPolygon; ++kind) {
            use(Region(kind));
            EXPECT_EQ(point_in_view_box(c.p), c.expected[kind]) << c.what << " / " << kRegionNames[kind];
        }
}

TEST_F(RegionTest, ShortSegmentNearTheSphereCentreIsFound) {
    use(kSphere);
    // 3 long, 4.9 from the centre: its ends lie outside, farther from the
    // centre than the segment is long, which must not hide it.
    EXPECT_EQ(segment({3.5, 9.9, 5}, {6.5, 9.9, 5}), 1);
    EXPECT_EQ(segment({6.5, 9.9, 5}, {3.5, 9.9, 5}), 1);
    EXPECT_EQ(segment({4.9, 10.5, 5}, {5.1, 10.5, 5}), 0);
    // A segment whose carrier passes the sphere beyond its end.
    EXPECT_EQ(segment({-5, 5, 5}, {-1, 5, 5}), 0);
}

TEST_F(RegionTest, SphereSegmentsAndLinesOffTheMiddlePlane) {
    // The sphere of radius 5 about (5, 5, 5): every case lies over the
    // circle in plan, so only the heights decide.
    struct Case {
        const char *what;
        std::vector<double> a, b;
        int line, expected;
    };
    const std::vector<Case> cases = {
        {"on the axis, low but inside", {5, 5, 0.5}, {5, 5, 1}, 0, 1},
        {"on the axis, below the sphere", {5, 5, -1}, {5, 5, -0.5}, 0, 0},
        {"short chord near the top", {3.5, 5, 9.9}, {6.5, 5, 9.9}, 0, 1},
        {"short segment over the top", {4.9, 5, 10.5}, {5.1, 5, 10.5}, 0, 0},
        {"diagonal through the centre", {1, 1, 1}, {9, 9, 9}, 0, 1},
        {"line along y, 4 up", {5, 50, 9}, {0, 1, 0}, 1, 1},
        {"line along x, 6 up", {50, 5, 11}, {1, 0, 0}, 1, 0},
    };
    use(kSphere);
    for (const Case &c : cases) {
        EXPECT_EQ(segment(c.a, c.b, c.line), c.expected) << c.what;
        if (!c.line) {
            EXPECT_EQ(segment(c.b, c.a), c.expected) << c.what << ", reversed";
        }
    }
    // Points over the centre in plan, on the diagonal, and on the surface
    // itself (inside).
    const struct {
        double p[3];
        int inside;
    } points[] = {{{5, 5, 0.5}, 1}, {{5, 5, -0.5}, 0}, {{5, 5, 10.5}, 0}, {{7, 7, 7}, 1},
                  {{8, 8, 8}, 0},   {{5, 5, 10}, 1},   {{5, 5, 0}, 1}};
    for (const auto &c : points) EXPECT_EQ(point_in_view_box(c.p), c.inside) << c.p[0] << " " << c.p[1] << " " << c.p[2];
}

TEST_F(RegionTest, CornerOutcodesPerAxis) {
    use(kModelBox);
    int flags[3][3] = {};
    const double inside[3] = {5, 5, 5}, below_x[3] = {-1, 5, 12};
    EXPECT_EQ(corner_region_outcode(inside, flags), 1);
    EXPECT_EQ(corner_region_outcode(below_x, flags), 0);
    const int expected[3][3] = {{1, 1, 0}, {0, 1, 0}, {0, 1, 1}};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(flags[k][j], expected[k][j]) << k << j;
    use(kViewRect);  // two axes, the depth not classified
    int view_flags[3][3] = {};
    const double deep[3] = {5, 5, 50};
    EXPECT_EQ(corner_region_outcode(deep, view_flags), 1);
    EXPECT_EQ(view_flags[2][0] + view_flags[2][1] + view_flags[2][2], 0);
}

TEST_F(RegionTest, PointInItemBoxInModelAndView) {
    // Item box numbering: 1 (max, max, max), 2 (max, min, max), 3 (max, min,
    // min), 4 (max, max, min), 5-8 the same at minimum x; box 2..4 on x,
    // 0..6 on y and z.
    const double corners[24] = {4, 6, 6, 4, 0, 6, 4, 0, 0, 4, 6, 0, 2, 6, 6, 2, 0, 6, 2, 0, 0, 2, 6, 0};
    struct Case {
        double p[3];
        int model, view;
    } cases[] = {
        {{3, 3, 3}, 1, 1}, {{5, 3, 3}, 0, 0}, {{3, -1, 3}, 0, 0}, {{3, 3, 7}, 0, 1}, {{3, 6, 3}, 1, 1},
    };
    for (const Case &c : cases) {
        use(kModelBox);
        EXPECT_EQ(point_in_item_box(c.p, corners), c.model) << c.p[0] << " " << c.p[1] << " " << c.p[2];
        use(kViewRect);
        const double view_point[3] = {c.p[0], c.p[1], 0};
        EXPECT_EQ(point_in_item_box(view_point, corners), c.view) << c.p[0] << " " << c.p[1];
    }
}

TEST_F(RegionTest, FacesTouchingTheRegion) {
    // A slab far wider than the region, 8..20 in z: its bottom face cuts
    // the sphere and the box, its corners and edges lie far outside.
    const double slab[24] = {100, 100, 20, 100, -100, 20, 100, -100, 8, 100, 100, 8,
                             -100, 100, 20, -100, -100, 20, -100, -100, 8, -100, 100, 8};
    const double high[24] = {100, 100, 40, 100, -100, 40, 100, -100, 18, 100, 100, 18,
                             -100, 100, 40, -100, -100, 40, -100, -100, 18, -100, 100, 18};
    use(kSphere);
    EXPECT_EQ(item_box_face_touches_region(slab), 1);
    EXPECT_EQ(item_box_face_touches_region(high), 0);
    use(kModelBox);
    EXPECT_EQ(item_box_face_touches_region(slab), 1);
    EXPECT_EQ(item_box_face_touches_region(high), 0);
    // In view the projected faces cover the rectangle's minimum corner.
    use(kViewRect);
    EXPECT_EQ(item_box_face_touches_region(slab), 1);
    const double aside[24] = {40, 40, 1, 40, 20, 1, 40, 20, 0, 40, 40, 0, 20, 40, 1, 20, 20, 1, 20, 20, 0, 20, 40, 0};
    EXPECT_EQ(item_box_face_touches_region(aside), 0);
}

TEST_F(RegionTest, FaceBoxOverlapCases) {
    use(kModelBox);
    const double up[3] = {0, 0, 1}, tilted[3] = {0, std::sqrt(0.5), std::sqrt(0.5)};
    struct Case {
        const char *what;
        double face[12];
        const double *normal;
        int expected;
    } cases[] = {
        {"a vertical face through the box", {5, -5, -5, 5, 15, -5, 5, 15, 15, 5, -5, 15}, nullptr, 1},
        {"a vertical face beside the box", {12, -5, -5, 12, 15, -5, 12, 15, 15, 12, -5, 15}, nullptr, 0},
        {"a tilted face cutting off a box edge", {-5, 8, 11, 15, 8, 11, 15, 11, 8, -5, 11, 8}, tilted, 1},
        {"a tilted face past the box edge", {-5, 11, 11, 15, 11, 11, 15, 15, 7, -5, 15, 7}, tilted, 0},
        {"a horizontal face through the middle", {-5, -5, 5, 15, -5, 5, 15, 15, 5, -5, 15, 5}, up, 1},
        {"a horizontal face above the box", {-5, -5, 12, 15, -5, 12, 15, 15, 12, -5, 15, 12}, up, 0},
    };
    const double x_normal[3] = {1, 0, 0};
    for (const Case &c : cases)
        EXPECT_EQ(face_box_overlap(c.face, c.normal ? c.normal : x_normal), c.expected) << c.what;
}

// Items built about a centre c with a size s, for the table below.
class RegionItemsTest : public RegionTest {
protected:
    int make(int type, const double c[3], double s) {
        int id = 0;
        auto at = [&](double dx, double dy, double dz) { return std::vector<double>{c[0] + dx, c[1] + dy, c[2] + dz}; };
        const double x_axis[3] = {1, 0, 0}, z_axis[3] = {0, 0, 1};
        switch (type) {
        case kSurface: case kSolid: case kIrregular: {
            const double z = type == kSurface ? 0.0 : -0.5 * s;
            std::vector<std::vector<double>> square = {at(-s, -s, z), at(s, -s, z), at(s, s, z), at(-s, s, z)};
            const int base = vertex_array(square, {1, 1, 1, 1});
            if (type == kSurface) {
                EXPECT_EQ(build_surface_item(1, 4, base, z_axis, 0, 0, nullptr, &id), 1);
            } else if (type == kSolid) {
                EXPECT_EQ(build_solid_item(1, 4, z_axis, base, 0, 0, 0, z_axis, s, 0, 0, nullptr, &id), 1);
            } else {
                for (auto &p : square) p[2] += s;
                const int top = vertex_array(square, {1, 1, 1, 1});
                EXPECT_EQ(build_irregular_item(1, 4, z_axis, z_axis, base, top, 0, 0, 0, 0, 0, nullptr, &id), 1);
                mafree(&top);
            }
            mafree(&base);
            break;
        }
        case kVectorSeries: {
            const int points = vertex_array({at(-s, 0, 0), at(0, 0, 0), at(s, 0, 0)}, {0, 1, 1});
            EXPECT_EQ(build_vector_series_item(1, 3, points, 1, 0, nullptr, nullptr, &id), 1);
            mafree(&points);
            break;
        }
        case 4: {
            const auto a = at(-s, 0, 0), b = at(s, 0, 0);
            EXPECT_EQ(build_pipe_item(4, 1, a.data(), b.data(), z_axis, 0.1, 0.1, 0, 0, 1, nullptr, 0, &id), 1);
            break;
        }
        case kBend: {
            double points[21] = {};
            const std::vector<double> p[4] = {at(-s, 0, 0), at(0, s, 0), at(s, 0, 0), at(0, 0, 0)};
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i < 3; ++i) points[3 * k + i] = p[k][i];
            EXPECT_EQ(build_bend_item(1, points, 0.1 * s, 0.2 * s, 1, nullptr, &id), 1);
            break;
        }
        case kTee: {
            const auto p = at(-s, 0, 0);
            const double points[9] = {p[0], p[1], p[2], 1, 0, 0, 0, 1, 0};
            EXPECT_EQ(build_tee_item(1, points, 0.5 * s, 2 * s, 1, nullptr, &id), 1);
            break;
        }
        case kSubmodel: {
            double box[6] = {c[0] - s, c[1] - s, c[2] - s, c[0] + s, c[1] + s, c[2] + s};
            const double origin[3] = {0, 0, 0}, scale[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
            int second = 0;
            EXPECT_EQ(build_submodel_item(origin, 1, 0, scale, 0, axes, 1, 4, "NONE", box, 0, 0, 0, 0, &id, &second),
                      1);
            break;
        }
        case kArc: {
            const double minus_x[3] = {-1, 0, 0};
            EXPECT_EQ(build_arc_item(1, c, minus_x, z_axis, s, 1.5707963, 1, &id), 1);
            break;
        }
        case kAnnotation:
            EXPECT_EQ(build_annotation_item(c, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, nullptr, nullptr, &id), 1);
            break;
        case kDimension: {
            const auto a = at(-s, 0, 0), b = at(s, 0, 0);
            const double arrows[2] = {1, 1}, values[2] = {0, 0}, text_values[3] = {0, 1, 1};
            double points3[9] = {a[0], a[1], a[2], b[0], b[1], b[2], a[0], a[1], a[2]}, points4[12] = {};
            const int pens[3] = {1, 1, 1}, arrow_words[2] = {0, 0};
            const double far_text[3] = {90, 90, 90};
            EXPECT_EQ(build_dimension_item(1, arrows, values, points3, points4, far_text, text_values, 0, 0, pens,
                                           arrow_words, 0, 0, 0, 0, nullptr, nullptr, &id),
                      1);
            break;
        }
        case kPoint: EXPECT_EQ(build_point_item(1, 1, 43, c, &id), 1); break;
        case kLine: EXPECT_EQ(build_line_item(1, 1, 0, c, x_axis, &id), 1); break;
        case kGdim: {
            ItemRecord *refs[4] = {};
            const int elements[4] = {}, modes[2] = {};
            const double values[7] = {};
            const auto text = at(0, 0, 0);
            EXPECT_EQ(add_gdim(2, refs, elements, text.data(), values, 1, 0.1, 0, 1023, 1, modes, 0, 0, nullptr,
                               &id),
                      1);
            const auto a = at(-s, 0, 0), b = at(s, 0, 0);
            g_gdim_points[id] = {a[0], a[1], a[2], b[0], b[1], b[2]};
            break;
        }
        case kShapeBody: {
            const int shape = int(g_shape_edges.size()) + 1;
            const auto a = at(-s, -s, 0), b = at(s, -s, 0), d = at(s, s, 0);
            g_shape_edges[shape] = {{a[0], a[1], a[2], b[0], b[1], b[2]}, {b[0], b[1], b[2], d[0], d[1], d[2]}};
            const double lo[3] = {c[0] - s, c[1] - s, c[2]}, hi[3] = {c[0] + s, c[1] + s, c[2]};
            EXPECT_EQ(build_shape_body_item(shape, &id, lo, hi), 1);
            break;
        }
        case kProfile: {
            const double box[6] = {c[0] - s, c[1] - s, c[2] - s, c[0] + s, c[1] + s, c[2] + s};
            EXPECT_EQ(build_profile_item(box, 1, 1, 0, 1, &id), 1);
            break;
        }
        default: ADD_FAILURE() << "no builder for type " << type;
        }
        return id;
    }
};

TEST_F(RegionItemsTest, InsideAndCrossingOfEveryItemType) {
    // Three placements: well inside (c = (5, 5, 5), s = 1), straddling the
    // side x = 10 (c = (10.5, 5, 5), s = 3: from 7.5 to 13.5 in x) and far
    // outside. Expected per placement: picked inside, picked crossing.
    struct Case {
        int type;
        int inner[2], straddling[2];
    };
    const std::vector<Case> cases = {
        {kSurface, {1, 1}, {0, 1}},     {kSolid, {1, 1}, {0, 1}},     {kIrregular, {1, 1}, {0, 1}},
        {kVectorSeries, {1, 1}, {0, 1}}, {4, {1, 1}, {0, 1}},         {kBend, {1, 1}, {0, 1}},
        {kTee, {1, 1}, {0, 1}},         {kSubmodel, {1, 1}, {0, 1}},  {kArc, {1, 1}, {0, 1}},
        {kAnnotation, {1, 1}, {0, 0}},  {kDimension, {1, 1}, {0, 1}}, {kPoint, {1, 1}, {0, 0}},
        {kLine, {0, 1}, {0, 1}},        {kGdim, {1, 1}, {0, 1}},      {kShapeBody, {1, 1}, {0, 1}},
        {kProfile, {0, 0}, {0, 0}},
    };
    const double inner[3] = {5, 5, 5}, straddling[3] = {10.5, 5, 5}, outside[3] = {30, 30, 30};
    for (const Case &c : cases) {
        const int in_id = make(c.type, inner, 1), across_id = make(c.type, straddling, 3),
                  out_id = make(c.type, outside, 1);
        for (int kind = kViewRect; kind <= kPolygon; ++kind) {
            use(Region(kind));
            const std::string what = "type " + std::to_string(c.type) + " / " + kRegionNames[kind];
            for (int crossing = 0; crossing < 2; ++crossing) {
                EXPECT_EQ(test(in_id, crossing).first, c.inner[crossing]) << what << " inner, crossing " << crossing;
                EXPECT_EQ(test(across_id, crossing).first, c.straddling[crossing])
                    << what << " straddling, crossing " << crossing;
                EXPECT_EQ(test(out_id, crossing).first, 0) << what << " outside, crossing " << crossing;
            }
        }
    }
}

TEST_F(RegionItemsTest, VectorSeriesPickedInPart) {
    // Segment 1 -> 2 inside, 2 -> 3 leaving the box, 3 -> 4 outside.
    const int points = vertex_array({{2, 5, 5}, {6, 5, 5}, {20, 5, 5}, {30, 5, 5}}, {0, 1, 1, 1});
    int id = 0;
    ASSERT_EQ(build_vector_series_item(1, 4, points, 1, 0, nullptr, nullptr, &id), 1);
    use(kModelBox);
    EXPECT_EQ(test(id, 0), std::make_pair(1, 0));
    EXPECT_EQ(selection_point_matches().bits.at(0), 1u << 1);  // the inside segment's end point
    EXPECT_EQ(selection_point_matches().count, 4);
    EXPECT_EQ(test(id, 1), std::make_pair(1, 0));
    EXPECT_EQ(selection_point_matches().bits.at(0), (1u << 1) | (1u << 2));

    // Flag bits above the point count: rejected inside, picked whole crossing.
    ItemRecord *series = item_find_by_id(id);
    item_set_int(series, series_layout::header, 4 + 4096);
    EXPECT_EQ(test(id, 0).first, 0);
    EXPECT_EQ(test(id, 1), std::make_pair(1, 1));

    // A series wholly inside is picked whole; moves alone are not counted.
    const int inside = vertex_array({{2, 5, 5}, {3, 5, 5}, {4, 5, 5}}, {0, 1, 1});
    ASSERT_EQ(build_vector_series_item(1, 3, inside, 1, 0, nullptr, nullptr, &id), 1);
    EXPECT_EQ(test(id, 0), std::make_pair(1, 1));
    EXPECT_EQ(selection_point_matches().bits.at(0), (1u << 1) | (1u << 2));
    mafree(&points);
    mafree(&inside);
}

TEST_F(RegionItemsTest, ArcsAndDimensionsByTheirOwnRules) {
    use(kModelBox);
    const double centre[3] = {5, 5, 5}, x_axis[3] = {1, 0, 0}, z_axis[3] = {0, 0, 1};
    int id = 0;
    // Three quarters of a circle of radius 4: the samples between the
    // quarter points stay in the box, the end at (5, 1) too; a radius 6 arc
    // leaves it.
    ASSERT_EQ(build_arc_item(1, centre, x_axis, z_axis, 4, 4.71, 1, &id), 1);
    EXPECT_EQ(test(id, 0).first, 1);
    // An arc whose end point alone lies outside is not inside.
    ASSERT_EQ(build_arc_item(1, centre, x_axis, z_axis, 4.5, 4.71, 1, &id), 1);
    item_set_real(item_find_by_id(id), arc_layout::radius, 5.5);
    EXPECT_EQ(test(id, 0).first, 0);
    EXPECT_EQ(test(id, 1).first, 1);

    // A dimension with bit 1 of its flags is picked by its text point.
    const double arrows[2] = {1, 1}, values[2] = {0, 0}, text_values[3] = {0, 1, 1};
    double points3[9] = {50, 50, 50, 60, 50, 50, 5, 5, 5}, points4[12] = {5, 5, 5, 50, 50, 50, 5, 5, 5, 5, 5, 5};
    const int pens[3] = {1, 1, 1}, arrow_words[2] = {0, 0};
    ASSERT_EQ(build_dimension_item(1, arrows, values, points3, points4, centre, text_values, 0, 0, pens, arrow_words,
                                   0, 0, 0, 0, nullptr, nullptr, &id),
              1);
    ItemRecord *dimension = item_find_by_id(id);
    EXPECT_EQ(test(id, 1).first, 0);  // its two points far away, the text not asked
    item_set_int(dimension, dimension_layout::flags, 1);
    EXPECT_EQ(test(id, 0).first, 1);
    // Bit 3 adds the third point, bit 4 the four extension points: the
    // outline from (60, 50, 50) to (5, 5, 5) crosses the box.
    item_set_int(dimension, dimension_layout::flags, 4);
    EXPECT_EQ(test(id, 1).first, 1);
    EXPECT_EQ(test(id, 0).first, 0);
}

TEST_F(RegionItemsTest, SubmodelEnclosingTheRegionIsCrossed) {
    const double big[3] = {5, 5, 5};
    const int id = make(kSubmodel, big, 100);
    for (int kind = kViewRect; kind <= kSphere; ++kind) {
        use(Region(kind));
        EXPECT_EQ(test(id, 1).first, 1) << kRegionNames[kind];
        EXPECT_EQ(test(id, 0).first, 0) << kRegionNames[kind];
    }
    // A box beside the region on one axis is rejected by its outcodes.
    const double beside[3] = {30, 5, 5};
    const int aside = make(kSubmodel, beside, 2);
    use(kModelBox);
    EXPECT_EQ(test(aside, 1).first, 0);
}

TEST_F(RegionItemsTest, MissingServicesPickNothing) {
    const double centre[3] = {5, 5, 5};
    const int id = make(kPoint, centre, 1), shape_item = make(kShapeBody, centre, 1);
    model_service_hooks() = ModelServiceHooks();
    {
        // The missing view is reported, but not while messages are suppressed.
        OutputCapture capture;
        use(kViewRect);
        EXPECT_EQ(test(id, 1).first, 0);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("view projection"), std::string::npos) << capture.lines()[0];
        set_messages_suppressed(1);
        capture.clear();
        EXPECT_EQ(test(id, 1).first, 0);
        EXPECT_TRUE(capture.lines().empty());
    }
    for (int kind : {kViewRect, kPolygon}) {
        use(Region(kind));
        EXPECT_EQ(test(id, 1).first, 0) << kRegionNames[kind];
    }
    use(kModelBox);
    EXPECT_EQ(test(id, 1).first, 1);
    EXPECT_EQ(test(shape_item, 1).first, 0);
    // A wrong id or type is not picked.
    int selector = -id, type = kLine, crossing = 1, picked = -1, whole = -1;
    item_region_test(&selector, &type, &id, &crossing, corners_, centre_, &picked, &whole);
    EXPECT_EQ(picked, 0);
}

TEST_F(RegionItemsTest, WalkTakesTheRegionTest) {
    ASSERT_EQ(partition_on(), 1);
    const double inner[3] = {5, 5, 5}, outside[3] = {30, 30, 30};
    const int a = make(kPoint, inner, 1);
    make(kPoint, outside, 1);
    const int points = vertex_array({{2, 5, 5}, {6, 5, 5}, {20, 5, 5}}, {0, 1, 1});
    int series = 0;
    ASSERT_EQ(build_vector_series_item(1, 3, points, 1, 0, nullptr, nullptr, &series), 1);
    mafree(&points);
    use(kModelBox);
    unsigned char layers[33];
    std::memset(layers, 0xff, sizeof layers);
    ItemList *list = nullptr;
    SelectionRequest request;
    request.action = 1;
    request.layer_set = layers;
    for (int &flag : request.type_flags) flag = 1;
    request.result = &list;
    request.region_flag = 1;
    request.region_crossing = 0;
    request.region_corners = corners_;
    request.region_centre = centre_;
    set_messages_suppressed(1);
    selection_walk(&request);
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (int k = 0; k < list_length(list); ++k) ids.push_back(list_item_at(list, k)->id);
    // The point inside is listed, the one outside not; the series, picked
    // in part, goes to the split, which lists the part that was picked.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), a);
    EXPECT_EQ(ids.size(), 2u);
    list_delete(list);
}

}  // namespace
