// The geometry routines for hidden lines, picking and export, each fed a
// small item and its result read back: tees and their branches, text
// lists and boxes, shared edges and triangle merging, planarity, shape
// points and placement boxes, arc polylines and pick records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "kernel/geometry/constants.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/pen_word.h"
#include "model/geometry/geometry_arcs.h"
#include "model/geometry/geometry_placements.h"
#include "model/geometry/geometry_surfaces.h"
#include "model/geometry/geometry_tees.h"
#include "model/geometry/geometry_texts.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_list.h"
#include "model/model_files/model_file_write.h"
#include "model/geometry/service_hooks.h"
#include "model/tests/model2_fixture.h"
#include "model/testing/model_testing.h"

namespace {

// A tee at a with main direction u and branch vector v, sizes r1, r2.
ItemRecord *tee(std::vector<double> a, std::vector<double> u, std::vector<double> v, double r1, double r2) {
    // Point, main direction and branch vector lie one after the other, three doubles or 24 bytes
    // each, so the vectors passed in must hold at least three values.
    double points[9];
    std::memcpy(points, a.data(), 24);
    std::memcpy(points + 3, u.data(), 24);
    std::memcpy(points + 6, v.data(), 24);
    int id = 0;
    EXPECT_EQ(build_tee_item(1, points, r1, r2, 0, nullptr, &id), 1);
    return item_find_by_id(id);
}

// The service hooks are global, so they are reset both before and after a test; otherwise a hook
// set by one test would answer in the next. Most tests here install captureless lambdas, which
// reach test data only through static variables.
class GeometryTest : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        model_service_hooks() = ModelServiceHooks();
    }
    void TearDown() override {
        // The tee list refers to item records and may have loaded submodel items, so it is given
        // up before the base class takes its turn.
        tee_list_free();
        model_service_hooks() = ModelServiceHooks();
        Model2Test::TearDown();
    }
    static int surface(const std::vector<std::vector<double>> &points) {
        const int v = vertex_array(points, std::vector<int32_t>(points.size(), 1));
        const double z[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_surface_item(1, int(points.size()), v, z, 0, 0, nullptr, &id), 1);
        // The vertex array is released once the item is built. The tests go on using the surface
        // afterwards, so the item must not depend on this handle.
        mafree(&v);
        return id;
    }
};

TEST_F(GeometryTest, TeeBranchesReplaceSegmentsThatEndAtATee) {
    // U = x, V = (1, 1, 0): W = -y, |W.V| = 1, L = 1 * 2 + 3 = 5.
    ItemRecord *t = tee({10, 0, 0}, {1, 0, 0}, {1, 1, 0}, 2, 3);
    double length = 0;
    EXPECT_EQ(tee_branch_length(t, &length), 1);
    EXPECT_DOUBLE_EQ(length, 5.0);
    ItemRecord *flat = tee({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 2, 3);  // branch along the main line
    // With the branch vector parallel to the main direction, nothing of it is left across the main
    // line. The call fails and overwrites the earlier 5.0 with 0.
    EXPECT_EQ(tee_branch_length(flat, &length), 0);
    EXPECT_EQ(length, 0.0);

    TeeSegment out{};
    const TeeSegment far{{50, 50, 0}, {60, 50, 0}, {1, 2, 3, 4}};
    EXPECT_EQ(tee_branch_for_segment(&far, &out), 0);  // no list yet
    // The stamp has to be set before the list is built, since building writes it into the mark of
    // the tees it collects. Both tees are listed, even the one whose branch length cannot be
    // computed.
    set_tee_pass_stamp(7);
    ASSERT_EQ(tee_list_build(), 1);
    EXPECT_EQ(list_length(tee_list()), 2);
    EXPECT_EQ(item_int(t, kTeeMarkOffset), 7);

    struct Case {
        // The branch runs from A = (10, 0, 0) over its length 5 along the main direction to (15,
        // 0, 0). A segment touching one of these ends gets the other end as its start, and its far
        // point always becomes the end, whichever way round it came in.
        TeeSegment in;
        int found;
        double start[3], end[3];
    } cases[] = {
        {{{10, 0, 0}, {10, 9, 0}, {1, 2, 3, 4}}, 1, {15, 0, 0}, {10, 9, 0}},  // starts at A
        {{{15, 0, 0}, {10, 9, 0}, {1, 2, 3, 4}}, 1, {10, 0, 0}, {10, 9, 0}},  // starts at the branch end
        {{{10, 9, 0}, {10, 0, 0}, {1, 2, 3, 4}}, 1, {15, 0, 0}, {10, 9, 0}},  // ends at A: reversed
        {{{10, 9, 0}, {15, 0, 0}, {1, 2, 3, 4}}, 1, {10, 0, 0}, {10, 9, 0}},  // ends at the branch end
        {far, 0, {}, {}},
    };
    for (const Case &c : cases) {
        out = TeeSegment{};
        ASSERT_EQ(tee_branch_for_segment(&c.in, &out), c.found);
        if (!c.found) continue;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(out.start[i], c.start[i], 1e-12);
            EXPECT_NEAR(out.end[i], c.end[i], 1e-12);
        }
        // The segment's words are carried over to the result along with the new points.
        EXPECT_EQ(out.words[3], 4);
    }

    // Marks: set through an equal tee, read through a segment across A.
    ItemRecord *twin = tee({10, 0, 0}, {0, 1, 0}, {0, 1, 1}, 2, 3);
    tee_mark_set(twin, 42);
    EXPECT_EQ(item_int(t, kTeeMarkOffset), 42);
    EXPECT_EQ(item_int(twin, kTeeMarkOffset), 0);  // not in the list
    int mark = -1;
    const double p[3] = {5, 0, 0}, q[3] = {20, 0, 0}, r[3] = {5, 1, 0};
    // A at x = 10 lies between x = 5 and x = 20, so the mark is found. The segment from p to r
    // stays at x = 5 and misses it, and the caller's -1 is then left untouched.
    tee_mark_on_segment(p, q, &mark);
    EXPECT_EQ(mark, 42);
    mark = -1;
    tee_mark_on_segment(p, r, &mark);
    EXPECT_EQ(mark, -1);
}

TEST_F(GeometryTest, TeeListLoadsEachSubmodelOnceIntoChainA) {
    // a.mod: a tee and a submodel of b.mod; b.mod: a tee and a submodel of
    // a.mod again, which must not be followed round and round.
    char folder[] = "/tmp/velko-tees-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string a = std::string(folder) + "/a.mod", b = std::string(folder) + "/b.mod";
    const double s[3] = {1, 1, 1}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, zero[3] = {0, 0, 0};
    // The item is placed at the given origin with unit scale and axes, so any shift seen in the
    // loaded tees comes from the origin alone.
    auto submodel_of = [&](const std::string &file, const double origin[3]) {
        double box[6] = {0, 0, 0, 1, 1, 1};
        int id = 0, second = 0;
        EXPECT_EQ(build_submodel_item(origin, 2, 0, s, 0, axes, 0, int(file.size()), file.c_str(), box, 0, 0, 0, 0,
                                      &id, &second),
                  1);
    };
    // The file name is passed to mfopen with a comma as its end mark. Resetting the stacks after
    // the write empties the model, so that the next file does not also contain the items of the
    // previous one. A failed assertion here leaves only the lambda, not the test.
    auto write = [](const std::string &file) {
        int unit = 0, status = 0, w = 1, text = 0;
        mfopen((file + ",").c_str(), &w, &text, &unit, &status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(model_file_write_items(2, 0, nullptr, int(file.size()), file.c_str(), unit, 1, 0, 0,
                                         "                ", 1, 0),
                  1);
        mf_close(unit, &status);
        MUSTK_resetStacks();
    };
    tee({5, 5, 5}, {1, 0, 0}, {0, 1, 0}, 1, 1);
    submodel_of(b, zero);
    write(a);
    tee({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 1, 1);
    submodel_of(a, zero);
    write(b);

    tee({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 1);
    const double moved[3] = {10, 0, 0};
    submodel_of(a, moved);
    set_tee_pass_stamp(3);
    ASSERT_EQ(tee_list_build(), 1);
    // The chain is model, a.mod, b.mod and then a.mod again. Three tees mean that the second visit
    // to a.mod added nothing.
    ASSERT_EQ(list_length(tee_list()), 3);
    std::vector<std::vector<double>> points;
    for (int k = 0; k < 3; ++k) {
        const ItemRecord *t = list_item_at(tee_list(), k);
        // Loaded tees get the pass stamp just as the model's own does.
        EXPECT_EQ(item_int(t, kTeeMarkOffset), 3);
        double p[3];
        item_point(t, tee_layout::point, p);
        points.push_back({p[0], p[1], p[2]});
    }
    // The model's tee, then a.mod's placed by its submodel, then b.mod's
    // placed by the submodel inside a.mod, which came in moved with a.mod.
    EXPECT_EQ(points, (std::vector<std::vector<double>>{{0, 0, 0}, {15, 5, 5}, {11, 2, 3}}));
    EXPECT_EQ(list_item_at(tee_list(), 1)->layer, 1);  // the submodel's layer
    // Freeing has to give up the loaded items as well as the list, which is why the auxiliary
    // chain is checked too.
    tee_list_free();
    EXPECT_EQ(aux_chain_first(1), nullptr);
    EXPECT_EQ(tee_list(), nullptr);

    // A submodel whose file does not exist: the loader reports it and the
    // list holds the model's tees alone.
    MUSTK_resetStacks();
    tee({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 1);
    submodel_of(std::string(folder) + "/missing.mod", zero);
    OutputCapture capture;
    EXPECT_EQ(tee_list_build(), 1);
    EXPECT_EQ(list_length(tee_list()), 1);
    EXPECT_FALSE(capture.lines().empty());
    // The files go first because rmdir removes only an empty directory.
    std::remove(b.c_str());
    std::remove(a.c_str());
    rmdir(folder);
}

TEST_F(GeometryTest, TextListsSubmodelsAndViewRelativeHeights) {
    const double p[3] = {0, 0, 0};
    const int lengths[1] = {2};
    int ann = 0;
    // The line is there to be passed over: the list must hold the annotation alone.
    line();
    ASSERT_EQ(build_annotation_item(p, 1, 1023, 0, 1, 1, 0, 0, 0, 0, 1, lengths, "AB", &ann), 1);
    ItemList *list = nullptr;
    ASSERT_EQ(text_items_list(&list), 1);
    ASSERT_EQ(list_length(list), 1);
    EXPECT_EQ(list_item_at(list, 0)->id, ann);
    // The list is handed to the caller, who deletes it.
    list_delete(list);
    EXPECT_EQ(model_has_submodel(), 0);

    double h = 0;
    // A positive height is used as it stands and needs no view. A negative one is relative to the
    // view and fails with one message while no view hook is set.
    EXPECT_EQ(text_height_effective(2.5, &h), 1);
    EXPECT_EQ(h, 2.5);
    {
        OutputCapture capture;
        EXPECT_EQ(text_height_effective(-2.0, &h), 0);  // no view
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // Being static, the variable can be read by a captureless lambda, and changing it later
    // changes what the installed hook returns.
    static double scale = 0.5;
    ModelServiceHooks &hooks = model_service_hooks();
    hooks.view_scale = [] { return scale; };
    hooks.text_unit_factor = [] { return 10.0; };
    hooks.window_height = [] { return 300.0; };
    EXPECT_EQ(text_height_effective(-2.0, &h), 1);
    // The size of the height times view scale times unit factor: 2 * 0.5 * 10 = 10.
    EXPECT_DOUBLE_EQ(h, 10.0);
    scale = 0;
    EXPECT_EQ(text_height_effective(-2.0, &h), 1);
    // Without a usable view scale the height counts as a percentage of the window height: 2
    // percent of 300 is 6.
    EXPECT_DOUBLE_EQ(h, 6.0);
}

TEST_F(GeometryTest, AnnotationTextBoxFollowsAnchorAndAngle) {
    model_service_hooks().text_box_size = [](const std::vector<const char *> &lines, const std::vector<int> &lengths,
                                             int, double height, double width_height, double *w, double *h,
                                             double *spacing) {
        // The box is made predictable: four characters at 2 each give a width of 8, two lines at 2
        // give a height of 4, and the spacing is 1. The second length of -2 cannot become the
        // longest.
        int longest = 0;
        for (int n : lengths) longest = std::max(longest, n);
        *w = longest * width_height;
        *h = double(lines.size()) * height;
        *spacing = height / 2;
        return 1;
    };
    const double p[3] = {10, 20, 0};
    const int lengths[2] = {4, -2};
    struct Case {
        // The anchor says which point of the box sits on (10, 20, 0), so the lower left corner is
        // found by stepping back from there. For the top right that is (10 - 8, 20 - 4) = (2, 16).
        // When the text is turned, the steps follow the turned directions: half the height, 2,
        // against across = (-1, 0) gives (12, 20).
        int anchor;
        double angle;
        bool dim;
        double corner[3];
    } cases[] = {
        {9, 0, false, {10, 20, 0}},          // BL: the position is the lower left corner
        {6, 0, false, {2, 16, 0}},           // TR: box 8 wide, 4 high below and left
        {0, 0, false, {6, 18, 0}},           // M
        {~5, 0, false, {10, 16, 0}},         // TL as its complement
        {9, M_PI / 2, false, {10, 20, 0}},   // turned: the box runs up from the corner
        {1, M_PI / 2, false, {12, 20, 0}},   // LM turned: half the height to the right
        {6, 0, true, {2, 15, 0}},            // top row, generic-dimension text: one spacing down
        {9, 0, true, {10, 21, 0}},           // bottom row: one spacing up
    };
    for (const Case &c : cases) {
        MUSTK_resetStacks();
        int id = 0;
        ASSERT_EQ(build_annotation_item(p, 1, 1023, c.angle, 2, 1, 0, 0, 0, c.anchor, 2, lengths, "TEXTAB", &id), 1);
        double corner[3], opposite[3], along[3], across[3], w = 0, h = 0;
        const ItemRecord *item = item_find_by_id(id);
        ASSERT_EQ((c.dim ? annotation_text_box_dim : annotation_text_box)(item, corner, opposite, &w, along, &h,
                                                                           across),
                  1);
        EXPECT_DOUBLE_EQ(w, 8.0);
        EXPECT_DOUBLE_EQ(h, 4.0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(corner[i], c.corner[i], 1e-12) << c.anchor << " " << i;
            // The two corners must agree with the returned sizes and directions, so a box that is
            // right in one corner only is caught.
            EXPECT_NEAR(opposite[i], corner[i] + w * along[i] + h * across[i], 1e-12);
        }
        EXPECT_NEAR(across[0], -std::sin(c.angle), 1e-12);
        EXPECT_NEAR(across[1], std::cos(c.angle), 1e-12);
    }
}

TEST_F(GeometryTest, DrawnItemAttribute) {
    // The hook below has no captures and can return this item only because the variable is static.
    static ItemRecord *drawn = nullptr;
    drawn = item_find_by_id(line());
    const int values[2] = {5, 6};
    ASSERT_EQ(item_set_attribute(drawn, 4, 2, 2, values, 1), 1);
    int buffer[2] = {0, 0}, count = 0, kind = 0;
    const int slot = 4, capacity = 2, small = 1;
    EXPECT_EQ(drawn_item_attribute(&slot, &capacity, buffer, &count, &kind), 0);  // nothing drawn
    model_service_hooks().item_being_drawn = [] { return drawn; };
    EXPECT_EQ(drawn_item_attribute(&slot, &capacity, buffer, &count, &kind), 1);
    EXPECT_EQ(buffer[1], 6);
    // With room for one value and two stored, the call fails instead of returning a part of them.
    EXPECT_EQ(drawn_item_attribute(&slot, &small, buffer, &count, &kind), 0);
}

TEST_F(GeometryTest, SharedEdgesAndPlanarity) {
    ItemRecord *a = item_find_by_id(surface({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    // The closing edge of b runs from (0, 1, 0) to (1, 0, 0), against the second edge of a.
    // Neighbours with the same orientation meet in this way, and the order of the arguments does
    // not matter.
    ItemRecord *b = item_find_by_id(surface({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));  // shares 1-2 reversed
    ItemRecord *c = item_find_by_id(surface({{5, 5, 0}, {6, 5, 0}, {5, 6, 0}}));
    ItemRecord *stub = item_find_by_id(surface({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));  // zero first edge
    EXPECT_EQ(surfaces_share_edge(a, b), 1);
    EXPECT_EQ(surfaces_share_edge(b, a), 1);
    EXPECT_EQ(surfaces_share_edge(a, c), 0);
    // The stub also contains the edge from (1, 0, 0) to (0, 1, 0), but with a first edge of no
    // length the answer is 0.
    EXPECT_EQ(surfaces_share_edge(stub, a), 0);

    // The lifts bracket the tolerance: raising one corner of a unit square by 1e-6 breaks
    // planarity, by 1e-8 does not.
    const double lift1 = 1e-6, lift2 = 1e-8;
    const double square1[12] = {0, 0, 0, 1, 0, 0, 1, 1, lift1, 0, 1, 0};
    const double square2[12] = {0, 0, 0, 1, 0, 0, 1, 1, lift2, 0, 1, 0};
    const double line3[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    const double bent[12] = {0, 0, 0, 1, 0, 0, 2, 0, 0, 2, 1, 1e-3};
    EXPECT_EQ(polygon_is_planar(4, square1), 0);
    EXPECT_EQ(polygon_is_planar(4, square2), 1);
    // Points on one line, or fewer than three of them, cannot leave a plane and count as planar.
    EXPECT_EQ(polygon_is_planar(3, line3), 1);
    EXPECT_EQ(polygon_is_planar(2, square1), 1);
    EXPECT_EQ(polygon_is_planar(4, bent), 1);  // three collinear, then a plane
}

TEST_F(GeometryTest, AdjacentTrianglesAreJoinedUntilNoPairIsLeft) {
    surface({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    surface({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    surface({{5, 5, 0}, {6, 5, 0}, {5, 6, 0}});
    {
        OutputCapture capture;
        // Two triangles could be joined here, but with no punch hook set the merge reports once
        // and fails.
        EXPECT_EQ(adjacent_triangles_merge(), 0);
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // The punch replaces the two by one quadrilateral.
    static std::vector<std::pair<int, int>> punched;
    punched.clear();
    model_service_hooks().polygon_punch = [](int first, int second, int operation) {
        EXPECT_EQ(operation, 1);
        punched.push_back({first, second});
        item_delete(item_find_by_id(first), 0);
        item_delete(item_find_by_id(second), 0);
        surface({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        return 1;
    };
    EXPECT_EQ(adjacent_triangles_merge(), 1);
    ASSERT_EQ(punched.size(), 1u);
    // The pair arrives with the later item first.
    EXPECT_EQ(punched[0], (std::pair<int, int>{102, 101}));
    // A punch that fails ends the merge at once.
    surface({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
    surface({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // The first of the two new rings repeats its starting point, so it has four vertices but the
    // outline of a triangle, and the pair still reaches the punch.
    model_service_hooks().polygon_punch = [](int, int, int) { return 0; };
    EXPECT_EQ(adjacent_triangles_merge(), 0);
}

TEST_F(GeometryTest, ShapePointsAndPlacementBoxes) {
    const double min[3] = {-1, -2, -3}, max[3] = {1, 2, 3};
    int surface_id = 0, curve_id = 0;
    ASSERT_EQ(build_shape_surface_item(7, &surface_id, min, max), 1);
    ASSERT_EQ(build_shape_curve_item(8, &curve_id, min, max), 1);
    ItemRecord *item = item_find_by_id(surface_id);
    // A newly built shape item has no placement of its own yet, so its box and corners are the
    // stored ones.
    EXPECT_EQ(placement_is_transform(item), 0);
    double lo[3], hi[3];
    ASSERT_EQ(placement_item_box(item, lo, hi), 1);
    EXPECT_EQ(std::vector<double>(lo, lo + 3), std::vector<double>(min, min + 3));
    EXPECT_EQ(std::vector<double>(hi, hi + 3), std::vector<double>(max, max + 3));
    double corners[24];
    ASSERT_EQ(placement_item_corners(item, corners), 1);
    EXPECT_EQ(std::vector<double>(corners + 3, corners + 6), (std::vector<double>{-1, 2, -3}));
    EXPECT_EQ(std::vector<double>(corners + 21, corners + 24), (std::vector<double>{1, -2, 3}));

    ModelServiceHooks &h = model_service_hooks();
    h.shape_exists = [](int id) { return id == 7 || id == 8 ? 1 : 0; };
    // A net of 20 by 20 gives 400 points, more than the 255 that are returned below, so this
    // exercises the limit. All lie at (1, 1, 1) to make the placed value easy to tell.
    h.surface_control_net = [](int, int *u, int *v, std::vector<double> *points) {
        *u = *v = 20;
        points->assign(3 * 400, 1.0);
        return 1;
    };
    h.curve_points = [](int, std::vector<double> *points) {
        *points = {0, 0, 0, 1, 0, 0};
        return 1;
    };
    h.edge_points = [](int, std::vector<double> *points) {
        *points = {0, 0, 0, 2, 1, 0, -1, 0, 4};
        return 1;
    };
    // Moved by (10, 0, 0), scaled by 2 along x and turned a quarter about z.
    const double origin[3] = {10, 0, 0}, scale[3] = {2, 1, 1}, turn[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    // The order is scale, turn, move. (1, 1, 1) becomes (2, 1, 1), then (-1, 2, 1), then (9, 2,
    // 1); turning before scaling would give another result. The rows of the axes are stored 24
    // bytes apart.
    for (int id : {surface_id, curve_id}) {
        ItemRecord *placed = item_find_by_id(id);
        item_set_point(placed, shape_layout::origin, origin);
        item_set_point(placed, shape_layout::scale, scale);
        for (int row = 0; row < 3; ++row) item_set_point(placed, shape_layout::axes + 24 * size_t(row), &turn[3 * row]);
        EXPECT_EQ(placement_is_transform(placed), 1);
    }
    std::vector<double> points(3 * kShapePointMax);
    int count = 0;
    // The point routines are given the item ids negated.
    const int surface_selector = -surface_id, curve_selector = -curve_id;
    ASSERT_EQ(shape_surface_points(&surface_selector, &count, points.data()), 1);
    ASSERT_EQ(count, 255);
    EXPECT_EQ(std::vector<double>(points.begin(), points.begin() + 3), (std::vector<double>{9, 2, 1}));
    // The last place holds the placement's origin (10, 0, 0), not a net point, which would read
    // (9, 2, 1). It keeps its place even when the net is cut short. The curve below likewise
    // returns three points for its two.
    EXPECT_EQ(std::vector<double>(points.begin() + 3 * 254, points.begin() + 3 * 255), (std::vector<double>{10, 0, 0}));
    ASSERT_EQ(shape_curve_points(&curve_selector, &count, points.data()), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<double>(points.begin() + 3, points.begin() + 6), (std::vector<double>{10, 2, 0}));
    EXPECT_EQ(shape_curve_points(&surface_selector, &count, points.data()), 0);  // not a curve

    // The box of the placed edge points: (0,0,0) -> (10,0,0), (2,1,0) ->
    // (9,4,0), (-1,0,4) -> (10,-2,4).
    ASSERT_EQ(placement_item_box(item, lo, hi), 1);
    EXPECT_EQ(std::vector<double>(lo, lo + 3), (std::vector<double>{9, -2, 0}));
    EXPECT_EQ(std::vector<double>(hi, hi + 3), (std::vector<double>{10, 4, 4}));
    h.shape_exists = [](int) { return 0; };  // the shape is gone: the stored box
    ASSERT_EQ(placement_item_box(item, lo, hi), 1);
    // The stored box comes back without the placement applied: its low x is -1, not a value around
    // 10.
    EXPECT_EQ(lo[0], -1.0);
    EXPECT_EQ(shape_surface_points(&surface_selector, &count, points.data()), 0);
    // The count still held 3 from the curve, so a failing call has to clear it.
    EXPECT_EQ(count, 0);
}

TEST_F(GeometryTest, InstanceExplorationUsesItsPlacement) {
    static std::vector<double> seen;
    static int solid_seen = 0;
    ModelServiceHooks &h = model_service_hooks();
    h.explore_start = [](int solid, const double scale[3], const double axes[9], const double origin[3]) {
        // The arguments are copied into statics because the arrays belong to the caller of the
        // hook and the test reads them after it has returned.
        solid_seen = solid;
        seen.assign(scale, scale + 3);
        seen.insert(seen.end(), axes, axes + 9);
        seen.insert(seen.end(), origin, origin + 3);
        return 1;
    };
    model_store_hooks().solid_bbox = [](int *, const char *, int, double box[6]) {
        for (int k = 0; k < 6; ++k) box[k] = k < 3 ? 0 : 1;
        return 1;
    };
    const double origin[3] = {1, 2, 3}, scale[3] = {2, 2, 2}, axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    double box[6];
    int id = 0;
    ASSERT_EQ(build_instance_item(origin, 1, 0, scale, 1, axes, 0, 0, 0, 1, "S", box, nullptr, 150, &id), 1);
    ItemRecord *instance = item_find_by_id(id);
    EXPECT_EQ(instance_explore_start(instance), 1);
    EXPECT_EQ(solid_seen, 150);
    // The instance stores a scale of 2 with its flag at 0, so the exploration must see 1, 1, 1.
    // The axes come with their flag at 1 and are passed on as stored, followed by the origin.
    const std::vector<double> expected = {1, 1, 1, 0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3};  // scale flag off
    EXPECT_EQ(seen, expected);
    // A refusal by the hook has to come back as 0 together with a message.
    h.explore_start = [](int, const double *, const double *, const double *) { return 0; };
    OutputCapture capture;
    EXPECT_EQ(instance_explore_start(instance), 0);
    EXPECT_NE(capture.text().find("Error in exinit"), std::string::npos);
}

TEST_F(GeometryTest, ArcPolylinesAndPickRecords) {
    kernel_constants_compute();  // 2 pi in full precision, as after start-up
    const double c[3] = {1, 1, 0}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    struct Case {
        double sweep;
        // The count passed in is segments for a full circle; the one returned is for this arc. A
        // quarter at 36 gives 9 and one more, 10; a half turn at 10 gives 5 and one more, 6,
        // whatever its sign. A full circle keeps its 16, and the tiny sweep is raised to 3.
        int per_circle, segments;
    } cases[] = {{M_PI / 2, 36, 10}, {2 * M_PI, 16, 16}, {0.01, 36, 3}, {-M_PI, 10, 6}};
    for (const Case &k : cases) {
        MUSTK_resetStacks();
        int id = 0;
        ASSERT_EQ(build_arc_item(1, c, x, z, 2.0, k.sweep, 0, &id), 1);
        int n = k.per_circle;
        std::vector<double> points;
        ASSERT_EQ(arc_polyline_points(item_find_by_id(id), &n, &points), 1);
        EXPECT_EQ(n, k.segments) << k.sweep;
        // There is one point more than there are segments, as both ends are included, even for a
        // full circle.
        ASSERT_EQ(points.size(), size_t(3 * (n + 1)));
        EXPECT_NEAR(points[0], 3.0, 1e-12);
        EXPECT_NEAR(points[3 * size_t(n)], 1 + 2 * std::cos(k.sweep), 1e-12);
        EXPECT_NEAR(points[3 * size_t(n) + 1], 1 + 2 * std::sin(k.sweep), 1e-12);
    }

    MUSTK_resetStacks();
    int quarter = 0, full = 0;
    ASSERT_EQ(build_arc_item(1, c, x, z, 2.0, M_PI / 2, 0, &quarter), 1);
    ASSERT_EQ(build_arc_item(1, c, x, z, 2.0, 2 * M_PI, 0, &full), 1);
    PickRecord r;
    int status = -1;
    pick_record_of_item(item_find_by_id(quarter), &r, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.type, kArc);
    EXPECT_NEAR(r.end[0], 1.0, 1e-12);
    EXPECT_NEAR(r.end[1], 3.0, 1e-12);
    // Halfway through the quarter the angle is 45 degrees, so x = 1 + 2 * cos 45 = 1 + sqrt 2.
    EXPECT_NEAR(r.middle[0], 1 + std::sqrt(2.0), 1e-12);
    pick_record_of_item(item_find_by_id(full), &r, &status);
    // For a full circle the end must equal the start exactly, without the rounding of a sine or
    // cosine of 2 pi. The middle is given as the start point too.
    EXPECT_EQ(std::vector<double>(r.end, r.end + 3), std::vector<double>(r.start, r.start + 3));
    EXPECT_EQ(std::vector<double>(r.middle, r.middle + 3), (std::vector<double>{3, 1, 0}));

    // The bend takes seven triples. The first leg is the first, the second leg the third and the
    // corner the fourth; the rest stay zero here. The legs from the corner have lengths 3 and 4,
    // and the second one points along +y.
    double bend[21] = {};
    const double corner[3] = {0, 0, 0}, leg1[3] = {3, 0, 0}, leg2[3] = {0, 4, 0};
    std::memcpy(bend, leg1, 24);
    std::memcpy(bend + 6, leg2, 24);
    std::memcpy(bend + 9, corner, 24);
    int bend_id = 0;
    ASSERT_EQ(build_bend_item(1, bend, 1, 1, 0, nullptr, &bend_id), 1);
    pick_record_of_item(item_find_by_id(bend_id), &r, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(r.type, kBend);
    EXPECT_DOUBLE_EQ(r.leg_lengths[0], 3.0);
    EXPECT_DOUBLE_EQ(r.leg_lengths[1], 4.0);
    EXPECT_EQ(r.leg_directions[1][1], 1.0);

    OutputCapture capture;
    // A null item is reported through the status and one message. The status was 0 from the bend,
    // so the 1 must come from this call.
    pick_record_of_item(nullptr, &r, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(capture.lines().size(), 1u);
    // The constants are global, so the values computed at the top are put back to their defaults
    // for whatever runs next.
    kernel_constants() = KernelConstants();
}

}  // namespace
