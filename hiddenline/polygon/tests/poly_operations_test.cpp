// The polygon operations on items of a model: the boolean of two surfaces
// with its replaced and new lists, the punch of an index's surfaces, and
// the reading of punch arrays made of chained runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/polygon/poly_operations.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/build/item_builders.h"
#include "model/store/item_list.h"
#include "model/tests/model2_fixture.h"

namespace {

using Points = std::vector<std::vector<double>>;

class PolyOpsTest : public Model2Test {
protected:
    void TearDown() override {
        clear_lists();
        Model2Test::TearDown();
    }
    // Deletes the three result lists and frees the new items (never committed).
    void clear_lists() {
        for (int k = 0; k < list_length(made); ++k) item_record_release(list_item_at(made, k), 0);
        for (ItemList **l : {&replaced, &made, &removed}) {
            list_delete(*l);
            *l = nullptr;
        }
    }
    // A surface at z = 0 through the points (x, y), pen 1 on every edge.
    static int surface(const Points &xy) {
        Points pts;
        for (const auto &p : xy) pts.push_back({p[0], p[1], 0.0});
        const int v = vertex_array(pts, std::vector<int32_t>(pts.size(), 1));
        const double z[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_surface_item(1, int(pts.size()), v, z, 0, 0, nullptr, &id), 1);
        mafree(&v);
        return id;
    }
    static int box(double x0, double y0, double x1, double y1) {
        return surface({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    }
    static ItemRecord *item(int id) {
        ItemRecord *found = nullptr;
        items_by_id(&id, 1, &found);
        return found;
    }
    // The points of a new surface as (x, y) pairs, and its pen words.
    static std::vector<std::pair<double, double>> outline(const ItemRecord *s, std::vector<int> *pens = nullptr) {
        std::vector<std::pair<double, double>> out;
        for (int k = 0; k < item_vertex_count(s); ++k) {
            double p[3];
            int32_t w = 0;
            item_vertex(s, kFirstPolygon, k, p);
            item_vertex_word(s, kFirstWords, k, &w);
            EXPECT_NEAR(p[2], 0.0, 1e-12);
            out.push_back({std::round(p[0] * 1e9) / 1e9, std::round(p[1] * 1e9) / 1e9});
            if (pens) pens->push_back(w);
        }
        return out;
    }
    // A punch array of one contour, every marker -2 (the default pen).
    static int punch_array(const Points &xy) {
        Points pts;
        for (const auto &p : xy) pts.push_back({p[0], p[1], 0.0});
        return vertex_array(pts, std::vector<int32_t>(pts.size(), -2));
    }
    ItemList *replaced = nullptr, *made = nullptr, *removed = nullptr;
};

TEST_F(PolyOpsTest, UnionOfOverlappingSquaresIsOneSurfaceWithBothOutlines) {
    const int a = box(0, 0, 2, 2), b = box(1, 1, 3, 3);
    ASSERT_EQ(poly_surface_boolean(a, b, 0, &replaced, &made), 1);
    ASSERT_EQ(list_length(replaced), 2);
    EXPECT_EQ(list_item_at(replaced, 0), item(a));
    EXPECT_EQ(list_item_at(replaced, 1), item(b));
    ASSERT_EQ(list_length(made), 1);
    const ItemRecord *s = list_item_at(made, 0);
    EXPECT_EQ(s->id, 0);
    EXPECT_EQ(s->type, 1);
    auto pts = outline(s);
    const std::vector<std::pair<double, double>> expected = {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}, {0, 2}};
    ASSERT_EQ(pts.size(), expected.size());
    // The same ring, counter-clockwise about the normal, from wherever it starts.
    auto start = std::find(pts.begin(), pts.end(), expected[0]);
    ASSERT_NE(start, pts.end());
    std::rotate(pts.begin(), start, pts.end());
    EXPECT_EQ(pts, expected);
}

TEST_F(PolyOpsTest, DisjointSquaresIntersectToNothingAndDifferToTheFirst) {
    const int a = box(0, 0, 2, 2), b = box(5, 5, 6, 6);
    ASSERT_EQ(poly_surface_boolean(a, b, 2, &replaced, &made), 1);
    EXPECT_EQ(list_length(replaced), 2);
    EXPECT_EQ(list_length(made), 0);
    list_delete(replaced);
    replaced = nullptr;
    ASSERT_EQ(poly_surface_boolean(a, b, 1, &replaced, &made), 1);
    EXPECT_EQ(list_length(replaced), 2);
    ASSERT_EQ(list_length(made), 1);
    EXPECT_EQ(outline(list_item_at(made, 0)).size(), 4u);
}

TEST_F(PolyOpsTest, DifferenceWithAnInnerSquareLeavesAHole) {
    const int a = box(0, 0, 4, 4), b = box(1, 1, 2, 2);
    ASSERT_EQ(poly_surface_boolean(a, b, 1, &replaced, &made), 1);
    ASSERT_EQ(list_length(made), 1);
    std::vector<int> pens;
    auto pts = outline(list_item_at(made, 0), &pens);
    // Outer contour (last pen -1), the hole, its first point again with -1,
    // and the outer contour's last point with its own pen.
    ASSERT_EQ(pts.size(), 10u);
    EXPECT_EQ(pens[3], -1);
    EXPECT_EQ(pens[8], -1);
    EXPECT_EQ(pts[8], pts[4]);
    EXPECT_EQ(pts[9], pts[3]);
    EXPECT_GT(pens[9], 0);
    std::set<std::pair<double, double>> hole(pts.begin() + 4, pts.begin() + 8);
    EXPECT_EQ(hole, (std::set<std::pair<double, double>>{{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
}

TEST_F(PolyOpsTest, BadOperandsAreRefused) {
    const int a = box(0, 0, 2, 2), b = box(1, 1, 3, 3);
    const double p[3] = {0, 0, 0}, d[3] = {1, 0, 0};
    int line_id = 0;
    ASSERT_EQ(build_line_item(1, 1, 0, p, d, &line_id), 1);
    struct Case {
        int a, b, operation;
    };
    // A square standing upright on the x axis: seen edge-on from a's plane.
    Points upright = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const int v = vertex_array(upright, {1, 1, 1, 1});
    const double y[3] = {0, 1, 0};
    int wall = 0;
    ASSERT_EQ(build_surface_item(1, 4, v, y, 0, 0, nullptr, &wall), 1);
    mafree(&v);
    for (const Case &c : {Case{a, wall, 0}, Case{a, b, 3}, Case{a, 999, 0}, Case{a, line_id, 0}}) {
        EXPECT_EQ(poly_surface_boolean(c.a, c.b, c.operation, &replaced, &made), 0);
        EXPECT_EQ(replaced, nullptr);
        EXPECT_EQ(made, nullptr);
    }
}

TEST_F(PolyOpsTest, PunchInsideASurfaceMakesAHole) {
    const int a = box(0, 0, 4, 4);
    const int tools = punch_array({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    ASSERT_EQ(poly_punch_index(6, 0, 0, "", tools, 4, 0, 0, &replaced, &made, &removed), 1);
    mafree(&tools);
    ASSERT_EQ(list_length(replaced), 1);
    EXPECT_EQ(list_item_at(replaced, 0), item(a));
    ASSERT_EQ(list_length(made), 1);
    EXPECT_EQ(list_length(removed), 0);
    EXPECT_EQ(outline(list_item_at(made, 0)).size(), 10u);
}

TEST_F(PolyOpsTest, UserBreakDuringThePunchChangesNothing) {
    box(0, 0, 4, 4);
    const int tools = punch_array({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    set_break_polling(1);
    kernel_flags().break_state = 1;
    EXPECT_EQ(poly_punch_index(6, 0, 0, "", tools, 4, 0, 0, &replaced, &made, &removed), 1);
    set_break_polling(0);
    mafree(&tools);
    EXPECT_EQ(replaced, nullptr);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(removed, nullptr);
}

TEST_F(PolyOpsTest, PunchCoveringOutsideAndCuttingInTwo) {
    box(0, 0, 4, 4);
    struct Case {
        Points tools;
        int replaced, made, removed;
        size_t points;  // of the new surface
        bool warned;    // that pieces were dropped
    };
    const std::vector<Case> cases = {
        {{{-1, -1}, {5, -1}, {5, 5}, {-1, 5}}, 0, 0, 1, 0, false},
        {{{10, 10}, {11, 10}, {11, 11}, {10, 11}}, 0, 0, 0, 0, false},
        // A band that leaves a 4 x 1 piece and a 4 x 2 piece: the wider
        // stays in the surface's place, and the user is told.
        {{{-1, 1}, {5, 1}, {5, 2}, {-1, 2}}, 1, 1, 0, 4, true},
    };
    for (const Case &c : cases) {
        const int tools = punch_array(c.tools);
        OutputCapture out;
        ASSERT_EQ(poly_punch_index(6, 0, 0, "", tools, int(c.tools.size()), 0, 0, &replaced, &made, &removed), 1);
        mafree(&tools);
        EXPECT_EQ(list_length(replaced), c.replaced);
        EXPECT_EQ(list_length(made), c.made);
        EXPECT_EQ(list_length(removed), c.removed);
        EXPECT_EQ(out.text().find("(W) The punch cut item") != std::string::npos, c.warned) << out.text();
        if (c.made == 1) {
            auto pts = outline(list_item_at(made, 0));
            ASSERT_EQ(pts.size(), c.points);
            for (const auto &p : pts) EXPECT_GE(p.second, 2.0);
        }
        clear_lists();
    }
}

TEST_F(PolyOpsTest, PunchedSolidKeepsItsSideValuesAndGivesThePunchedEdgesTheNewOne) {
    const int v = vertex_array({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {1, 1, 1, 1});
    int pens = 0, size = 4, count = 4, status = 0, first = 1;
    const int32_t values[4] = {11, 12, 13, 14};
    maallc(&size, &count, &pens, &status);
    mastor(&pens, &first, &count, values);
    const double normal[3] = {0, 0, 1}, direction[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_solid_item(1, 4, normal, v, 0, 1, 0, direction, 1.0, 0, pens, nullptr, &id), 1);
    mafree(&v);
    mafree(&pens);
    const int tools = punch_array({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    ASSERT_EQ(poly_punch_index(6, 0, 0, "", tools, 4, 1, 99, &replaced, &made, &removed), 1);
    mafree(&tools);
    ASSERT_EQ(list_length(made), 1);
    const ItemRecord *s = list_item_at(made, 0);
    ASSERT_EQ(item_vertex_count(s), 10);
    EXPECT_EQ(item_int(s, solid_layout::flags) & 3, 3);
    std::set<int> outer, hole;
    for (int k = 0; k < 8; ++k) {
        int32_t w = 0;
        ASSERT_TRUE(item_vertex_word(s, kFurtherWords, k, &w));
        (k < 4 ? outer : hole).insert(w);
    }
    EXPECT_EQ(outer, (std::set<int>{11, 12, 13, 14}));
    EXPECT_EQ(hole, (std::set<int>{99}));
}

TEST_F(PolyOpsTest, IrregularSolidIsPunchedThroughBothProfilesOrNotAtAll) {
    // Bottom (0,0)-(4,4) at z = 0, top moved to (3,0)-(7,4) at z = 1; each
    // profile's normal points out of the solid.
    const int bottom = vertex_array({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {1, 1, 1, 1});
    const int top = vertex_array({{3, 0, 1}, {7, 0, 1}, {7, 4, 1}, {3, 4, 1}}, {1, 1, 1, 1});
    const double normal[3] = {0, 0, -1}, second[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_irregular_item(1, 4, normal, second, bottom, top, 0, 0, 0, 0, 0, nullptr, &id), 1);
    mafree(&bottom);
    mafree(&top);
    // Through both profiles: a new irregular solid with a hole in each.
    int tools = punch_array({{3.2, 1}, {3.8, 1}, {3.8, 2}, {3.2, 2}});
    ASSERT_EQ(poly_punch_index(6, 0, 0, "", tools, 4, 0, 0, &replaced, &made, &removed), 1);
    mafree(&tools);
    ASSERT_EQ(list_length(made), 1);
    EXPECT_EQ(item_vertex_count(list_item_at(made, 0)), 10);
    EXPECT_EQ(list_item_at(replaced, 0), item(id));
    clear_lists();
    // Through the bottom only: the whole punch fails and nothing is kept.
    tools = punch_array({{0.5, 1}, {1.5, 1}, {1.5, 2}, {0.5, 2}});
    EXPECT_EQ(poly_punch_index(6, 0, 0, "", tools, 4, 0, 0, &replaced, &made, &removed), 0);
    mafree(&tools);
    EXPECT_EQ(replaced, nullptr);
    EXPECT_EQ(made, nullptr);
}

TEST_F(PolyOpsTest, RepeatedProfilePointsMergeIntoOneVertexThatCountsThem) {
    const double normal[3] = {0, 0, 1}, origin[3] = {0, 0, 0}, lo[3] = {0, 0, 0}, hi[3] = {4, 4, 0};
    clip_set_tolerance_box(lo, hi);
    PolyFrame frame;
    poly_plane_rotation(normal, origin, &frame);
    // (4, 0) twice, and the first point again as the closing entry.
    const double points[] = {0, 0, 0, 4, 0, 0, 4, 0, 0, 4, 4, 0, 0, 4, 0, 0, 0, 0};
    const int pens[] = {1, 1, 1, 1, 1, 1};
    ClipRegion *r = nullptr;
    ASSERT_EQ(poly_profile_to_region(frame, normal, points, pens, 6, 1, &r), 1);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(clip_contour_count(r->first), 4);
    std::vector<std::pair<int, int>> ids;
    const ClipVertex *v = r->first->first;
    do {
        ids.push_back({v->source_first, v->source_second});
        v = v->next;
    } while (v != r->first->first);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {4, 1}, {5, 1}}));
    EXPECT_EQ(clip_contour_is_hole(r->first), 0);
    clip_region_release(r);
    clip_pools_free();
}

TEST_F(PolyOpsTest, PunchArrayOfChainedRunsIsReadAsAProfile) {
    // A profile with two holes written as runs: the reader gives it back.
    const Points pts = {{0, 0, 0}, {9, 0, 0}, {9, 9, 0}, {0, 9, 0},  // outer, last -1
                        {1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {1, 1, 0},  // hole 1, closed with -1
                        {0, 9, 0},                                   // back to the outer's last, -1
                        {5, 5, 0}, {5, 6, 0}, {6, 6, 0}, {5, 5, 0},  // hole 2
                        {0, 9, 0}};                                  // the outer's last with its pen
    const std::vector<int32_t> markers = {7, 7, 7, -1, 3, 3, 3, -1, -1, 4, 4, 4, -1, 7};
    const int handle = vertex_array(pts, markers);
    std::vector<double> points;
    std::vector<int> pens;
    ASSERT_EQ(poly_read_punch_array(handle, int(pts.size()), 1, &points, &pens), 1);
    EXPECT_EQ(pens, std::vector<int>(markers.begin(), markers.end()));
    for (size_t k = 0; k < pts.size(); ++k) EXPECT_EQ(points[3 * k + 1], pts[k][1]) << k;
    mafree(&handle);
    // Runs that never close are refused.
    const int open = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {-1, 5, -1});
    EXPECT_EQ(poly_read_punch_array(open, 3, 1, &points, &pens), 0);
    mafree(&open);
}

}  // namespace
