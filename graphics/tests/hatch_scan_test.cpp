// The built-in hatch generator and its sparse kinds, the outline filler
// with its slabs, the piece iterators, and the direction rule of hatch
// lines, on a recording window layer whose page shows the window 0..10 x
// 0..10 at 10 pixels to the unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "display_fixture.h"
#include "graphics/projection/view_projection.h"
#include "graphics/styles/hatch_scan.h"
#include "graphics/styles/hatches.h"
#include "graphics/styles/polygon_pieces.h"
#include "graphics/testing/graphics_testing.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/state/pen_word.h"

namespace {

// A drawn segment in window units.
struct Stroke {
    double x1, y1, x2, y2;
};

class HatchScan : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        start_graphics(200, 103);
        const int x0 = 0, x1 = 100, y0 = 0, y1 = 100;
        set_page_rectangle(&x0, &x1, &y0, &y1);
        const double lo = 0, hi = 10;
        compute_window_mapping(lo, hi, lo, hi);
        // View axes are model axes: x across, depth along y, z up.
        const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(identity, identity + 9, view_parameters().rotation);
        std::fill(view_parameters().origin, view_parameters().origin + 3, 0.0);
        hatch_table_reset();
        window_calls().clear();
    }
    void TearDown() override {
        hatch_table_reset();
        hatch_polygon_splitting(1);
        DisplayTest::TearDown();
    }
    // The lines drawn since the last call, back in window units (the layer
    // counts rows from the top of the 100-pixel page).
    static std::vector<Stroke> strokes() {
        std::vector<Stroke> out;
        for (const std::vector<int> &l : calls_of("line"))
            out.push_back({l[1] / 10.0, (100 - l[2]) / 10.0, l[3] / 10.0, (100 - l[4]) / 10.0});
        window_calls().clear();
        return out;
    }
    static double length(const std::vector<Stroke> &s) {
        double total = 0;
        for (const Stroke &k : s) total += std::hypot(k.x2 - k.x1, k.y2 - k.y1);
        return total;
    }
    static int pen(int n) {
        int w = 0, zero = 0;
        forpen(&w, &n, &zero, &zero);
        return w;
    }
};

const double kSquare[8] = {1, 1, 9, 1, 9, 9, 1, 9};

// Lines across the square 1..9 at whole spacings from the window origin:
// the line on the lowest side is not drawn, nor the one on the highest,
// and each line runs the other way from the one before.
TEST_F(HatchScan, LinesStepThroughTheSpacingsBetweenTheSidesAndAlternate) {
    struct Case {
        std::vector<double> spacings;
        std::vector<double> at;
    } cases[] = {
        {{1}, {2, 3, 4, 5, 6, 7, 8}},
        {{1, 2}, {3, 4, 6, 7}},
        {{2, 0, 5}, {2, 4, 6, 8}},  // the spacings end at the first that is not positive
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spacings.size());
        hatch_scan_fill(4, kSquare, int(c.spacings.size()), c.spacings.data(), 0.0, pen(3), 0);
        const std::vector<Stroke> s = strokes();
        ASSERT_EQ(s.size(), c.at.size());
        for (size_t k = 0; k < s.size(); ++k) {
            EXPECT_NEAR(s[k].y1, c.at[k], 0.11);
            EXPECT_NEAR(s[k].y2, c.at[k], 0.11);
            const double from = k % 2 == 0 ? 1 : 9, to = k % 2 == 0 ? 9 : 1;
            EXPECT_NEAR(s[k].x1, from, 0.11) << k;
            EXPECT_NEAR(s[k].x2, to, 0.11) << k;
        }
    }
}

// A break asked for by the user stops the hatching before its next point.
TEST_F(HatchScan, ABreakStopsTheLines) {
    const double gap = 1;
    kernel_hooks().poll_break_key = [] { return int(window_calls().size() >= 6); };
    set_break_polling(1);
    hatch_scan_fill(4, kSquare, 1, &gap, 0.0, pen(3), 0);
    const size_t drawn = strokes().size();
    kernel_hooks().poll_break_key = nullptr;
    set_break_polling(0);
    kernel_flags().break_state = 0;
    EXPECT_GE(drawn, 1u);
    EXPECT_LT(drawn, 7u);
    hatch_scan_fill(4, kSquare, 1, &gap, 0.0, pen(3), 0);
    EXPECT_EQ(strokes().size(), 7u);
}

// A hole cut by the outline's own path: two crossings pair up on each
// side of it (a U shape opening upwards).
TEST_F(HatchScan, AnOutlineWithANotchGivesTwoStrokesWhereALineCrossesItFourTimes) {
    const double u[16] = {1, 1, 9, 1, 9, 9, 6, 9, 6, 4, 4, 4, 4, 9, 1, 9};
    const double gap = 1;
    hatch_scan_fill(8, u, 1, &gap, 0.0, pen(2), 0);
    int split_lines = 0;
    double total = 0;
    for (const Stroke &s : strokes()) {
        total += std::fabs(s.x2 - s.x1);
        if (s.y1 > 4.5) ++split_lines;
    }
    EXPECT_EQ(split_lines, 8);  // lines 5..8, two strokes each
    EXPECT_NEAR(total, 2 * 8 + 5 * (3 + 3), 0.5);  // lines 2, 3 whole; 4..8 in two
}

// Kinds 1..5: the lines turn to 45 degrees and only the last of every 3,
// 5, 7, 9 or 11 strokes is drawn, counted across the lines of the call.
TEST_F(HatchScan, TheSparseKindsDrawOneStrokeInEveryOddCountAt45Degrees) {
    const double gap = 0.25;
    hatch_scan_fill(4, kSquare, 1, &gap, 45.0, pen(2), 0);
    const std::vector<Stroke> every = strokes();
    ASSERT_GT(every.size(), 40u);
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        hatch_scan_fill(4, kSquare, 1, &gap, 10.0, pen(2), kind);  // the angle given is overridden
        const std::vector<Stroke> sparse = strokes();
        const size_t each = size_t(2 * kind + 1);
        ASSERT_EQ(sparse.size(), every.size() / each);
        for (size_t k = 0; k < sparse.size(); ++k) {
            const Stroke &e = every[(k + 1) * each - 1];
            EXPECT_NEAR(sparse[k].x1, e.x1, 1e-9);
            EXPECT_NEAR(sparse[k].y1, e.y1, 1e-9);
            EXPECT_NEAR(sparse[k].x2, e.x2, 1e-9);
            EXPECT_NEAR(sparse[k].y2, e.y2, 1e-9);
        }
    }
    // Not a kind: every stroke at the angle given.
    hatch_scan_fill(4, kSquare, 1, &gap, 0.0, pen(2), 9);
    const std::vector<Stroke> flat = strokes();
    ASSERT_FALSE(flat.empty());
    EXPECT_NEAR(flat[0].y1, flat[0].y2, 1e-9);
}

// The outline filler: a hatch index that is not defined draws no lines,
// only the outline when asked; a defined one in a sparse kind draws the
// kind's lines; index 0 draws nothing.
TEST_F(HatchScan, TheFillerHatchesDefinedIndexesInTheirKindAndOutlinesWhenAsked) {
    // The square 1..9 facing the viewer of the plan view: view x across,
    // view z up, depth 0.
    const double square[12] = {1, 0, 1, 9, 0, 1, 9, 0, 9, 1, 0, 9};
    const int words[4] = {pen(4), pen(4), pen(4), pen(4)};
    const int undefined[3] = {7, 0, 0};
    EXPECT_EQ(hatch_fill_polygon_record(square, 4, undefined, 0, words), 0);
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(hatch_fill_polygon_record(square, 4, undefined, 1, words), 1);
    EXPECT_NEAR(length(strokes()), 32, 0.5);

    const int pens[2] = {pen(2), 0};
    const double angles[2] = {0, kNoFamily}, gaps[8] = {0.25, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(hatch_table_set(7, pens, angles, gaps), 1);
    const int plain[3] = {7, 0, 0}, sparse[3] = {7, 2, 0}, none[3] = {0, 0, 0};
    EXPECT_EQ(hatch_fill_polygon_record(square, 4, plain, 0, words), 1);
    const std::vector<Stroke> all = strokes();
    EXPECT_EQ(all.size(), 31u);  // 1.25 .. 8.75
    EXPECT_EQ(hatch_fill_polygon_record(square, 4, sparse, 0, words), 1);
    const std::vector<Stroke> fifth = strokes();
    ASSERT_FALSE(fifth.empty());
    for (const Stroke &s : fifth) EXPECT_NEAR(std::fabs(s.x2 - s.x1), std::fabs(s.y2 - s.y1), 0.21);
    EXPECT_EQ(hatch_fill_polygon_record(square, 4, none, 0, words), 0);
    EXPECT_TRUE(strokes().empty());
}

// An outline of 400 points hatched in slabs of at most 100 points gives
// the lines it gives whole.
TEST_F(HatchScan, AnOutlineHatchedInSlabsGivesTheLinesOfTheWhole) {
    std::vector<double> circle;
    for (int k = 0; k < 400; ++k) {
        const double a = 2 * M_PI * k / 400;
        circle.insert(circle.end(), {5 + 4 * std::cos(a), 0, 5 + 4 * std::sin(a)});
    }
    const int pens[2] = {pen(2), 0};
    const double angles[2] = {30, kNoFamily}, gaps[8] = {0.5, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(hatch_table_set(5, pens, angles, gaps), 1);
    const int record[3] = {5, 0, 0};
    hatch_polygon_splitting(0);
    ASSERT_EQ(hatch_fill_polygon_record(circle.data(), 400, record, 0, nullptr), 1);
    const std::vector<Stroke> whole = strokes();
    hatch_polygon_splitting(1);
    ASSERT_EQ(hatch_fill_polygon_record(circle.data(), 400, record, 0, nullptr), 1);
    const std::vector<Stroke> pieces = strokes();
    EXPECT_GT(pieces.size(), whole.size());  // lines cut where the slabs meet
    EXPECT_NEAR(length(pieces), length(whole), 0.01 * length(whole));
    // Lines of the slabs lie on the lines of the whole.
    for (const Stroke &s : pieces) {
        bool on = false;
        for (const Stroke &w : whole) {
            const double dx = w.x2 - w.x1, dy = w.y2 - w.y1, l = std::hypot(dx, dy);
            const double off1 = std::fabs((s.x1 - w.x1) * dy - (s.y1 - w.y1) * dx) / l;
            const double off2 = std::fabs((s.x2 - w.x1) * dy - (s.y2 - w.y1) * dx) / l;
            on |= off1 < 0.15 && off2 < 0.15;
        }
        EXPECT_TRUE(on) << s.x1 << "," << s.y1;
    }
}

double area_xy(const double *p, int n, int u, int v) {
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const double *q = p + 3 * i, *r = p + 3 * ((i + 1) % n);
        a += q[u] * r[v] - r[u] * q[v];
    }
    return a / 2;
}

TEST(PolygonPieces, ASmallOutlineComesBackWholeAndALongOneInSlabsOfBoundedCounts) {
    std::vector<double> small;
    for (int k = 0; k < 80; ++k) small.insert(small.end(), {std::cos(k * 0.0785), std::sin(k * 0.0785), 0});
    const double *piece = nullptr;
    int count = 0, more = 0;
    polygon_split_pieces(small.data(), 80, &piece, &count, &more, 100);
    EXPECT_EQ(piece, small.data());
    EXPECT_EQ(count, 80);
    EXPECT_EQ(more, 0);

    // A comb of 1000 vertices spread evenly along x: teeth up from y = 1.
    std::vector<double> comb;
    for (int k = 0; k < 499; ++k) comb.insert(comb.end(), {k * 0.1, k % 2 ? 3.0 : 1.0, 0});
    comb.insert(comb.end(), {49.8, 0, 0});
    for (int k = 499; k-- > 0;) comb.insert(comb.end(), {k * 0.1 + 0.05, 0.5, 0});
    comb.insert(comb.end(), {0, 0, 0});
    const int n = int(comb.size() / 3);
    ASSERT_EQ(n, 1000);
    const double whole = area_xy(comb.data(), n, 0, 1);
    double sum = 0, last_hi = -1e9;
    int pieces = 0;
    more = 0;
    polygon_split_pieces(comb.data(), n, &piece, &count, &more, 100);
    while (count > 0) {
        ++pieces;
        int original = 0;
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < count; ++i) {
            lo = std::min(lo, piece[3 * i]);
            hi = std::max(hi, piece[3 * i]);
            for (int j = 0; j < n; ++j)
                if (piece[3 * i] == comb[3 * size_t(j)] && piece[3 * i + 1] == comb[3 * size_t(j) + 1]) {
                    ++original;
                    break;
                }
        }
        EXPECT_LE(original, 90);
        EXPECT_GE(lo, last_hi - 1e-9);  // slabs follow each other along x
        last_hi = hi;
        sum += area_xy(piece, count, 0, 1);
        if (!more) break;
        polygon_split_pieces(comb.data(), n, &piece, &count, &more, 100);
    }
    EXPECT_GE(pieces, 11);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(more, 0);
    EXPECT_NEAR(sum, whole, 1e-6 * std::fabs(whole));
}

TEST_F(HatchScan, ThePieceIteratorClipsToTheWindowAndSplitsIntoConvexPieces) {
    // A triangle inside the window: one piece of 3 points, then none.
    const double triangle[9] = {1, 0, 1, 5, 0, 1, 3, 0, 4};
    int reset = 1, count = -1;
    const double *piece = nullptr;
    polygon_next_piece(&reset, triangle, 3, 0, 0, 1, 1, &piece, &count, nullptr);
    EXPECT_EQ(reset, 0);
    ASSERT_EQ(count, 3);
    polygon_next_piece(&reset, nullptr, 0, 0, 0, 1, 1, &piece, &count, nullptr);
    EXPECT_EQ(count, 0);

    // Model points taken into view axes first: the view's origin at
    // (2, 0, 1) moves them by (-2, 0, -1); the first point's pixel is
    // given (10 pixels to the unit, rows from the top of the page).
    view_parameters().origin[0] = 2;
    view_parameters().origin[2] = 1;
    const double model[9] = {3, 0, 2, 7, 0, 2, 5, 0, 5};
    int pixel[2] = {-1, -1};
    reset = 1;
    polygon_next_piece(&reset, model, 3, 1, 0, 1, 1, &piece, &count, pixel);
    ASSERT_EQ(count, 3);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(piece[i], triangle[i], 1e-12) << i;
    int px = 0, py = 0;
    window_to_pixel(triangle[0], triangle[2], &px, &py);
    EXPECT_EQ(pixel[0], px);
    EXPECT_EQ(pixel[1], py);
    std::fill(view_parameters().origin, view_parameters().origin + 3, 0.0);

    // A square reaching out of the window on the right: only 6..10 stays.
    const double wide[12] = {6, 0, 2, 14, 0, 2, 14, 0, 4, 6, 0, 4};
    reset = 1;
    polygon_next_piece(&reset, wide, 4, 0, 0, 0, 1, &piece, &count, nullptr);
    ASSERT_GE(count, 3);
    EXPECT_NEAR(std::fabs(area_xy(piece, count, 0, 2)), 8.0, 1e-9);
    for (int i = 0; i < count; ++i) EXPECT_LE(piece[3 * i], 10.0);

    // An L of 8 points: convex pieces that add up to its area.
    const double l_shape[24] = {1, 0, 1, 6, 0, 1, 6, 0, 2, 3, 0, 2, 3, 0, 7, 2, 0, 7, 2, 0, 3, 1, 0, 3};
    reset = 1;
    double sum = 0;
    int pieces = 0;
    for (polygon_next_piece(&reset, l_shape, 8, 0, 1, 0, 1, &piece, &count, nullptr); count > 0;
         polygon_next_piece(&reset, nullptr, 0, 0, 1, 0, 1, &piece, &count, nullptr)) {
        ++pieces;
        // Convex: every corner turns the same way.
        const double first = area_xy(piece, 3, 0, 2);
        for (int i = 0; i < count; ++i) {
            const double c[9] = {piece[3 * i],
                                 0,
                                 piece[3 * i + 2],
                                 piece[3 * ((i + 1) % count)],
                                 0,
                                 piece[3 * ((i + 1) % count) + 2],
                                 piece[3 * ((i + 2) % count)],
                                 0,
                                 piece[3 * ((i + 2) % count) + 2]};
            EXPECT_GE(area_xy(c, 3, 0, 2) * first, -1e-12);
        }
        sum += std::fabs(area_xy(piece, count, 0, 2));
    }
    EXPECT_GT(pieces, 1);
    EXPECT_NEAR(sum, std::fabs(area_xy(l_shape, 8, 0, 2)), 1e-9);
}

// The direction rule, in the plan view of the model (view axes = model
// axes): edge-on faces are not hatched; a level face starts from the
// default axis, a sloping one from its horizontal; the flag tells that
// axis and cross lie off the view direction.
// A filled area whose outline leaves the window and comes back is filled
// as one polygon for each part inside: a fork whose two prongs reach out
// of the window's right side (x = 10) and join outside it leaves two bars
// in the window, 6..10 by 2..4 and 6..10 by 6..8, and nothing of the fork's
// back or of the gap between the prongs may be filled.
TEST_F(HatchScan, AFilledAreaLeavingTheWindowIsFilledAsOnePolygonPerPartInside) {
    struct Case {
        const char *what;
        std::vector<double> xy;
        int right;                              // pixel column of the parts' right side
        std::vector<std::pair<int, int>> rows;  // pixel rows of each part, from the top
    };
    const std::vector<Case> cases = {
        {"fork reaching out on the right", {6, 2, 14, 2, 14, 8, 6, 8, 6, 6, 12, 6, 12, 4, 6, 4}, 100, {{60, 80}, {20, 40}}},
        {"the same fork run the other way", {6, 4, 12, 4, 12, 6, 6, 6, 6, 8, 14, 8, 14, 2, 6, 2}, 100, {{60, 80}, {20, 40}}},
        {"a square wholly inside", {6, 2, 9, 2, 9, 8, 6, 8}, 90, {{20, 80}}},
        {"a square wholly outside", {12, 2, 14, 2, 14, 8, 12, 8}, 100, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int n = int(c.xy.size() / 2), size = 16;
        int handle = 0, status = 1;
        kernel_array_alloc(size, n, &handle, &status);
        ASSERT_EQ(status, 0);
        for (int i = 0; i < n; ++i) kernel_array_store(handle, i + 1, 1, &c.xy[2 * size_t(i)]);
        window_calls().clear();
        const int fill[3] = {0, 5, 0};
        const double u[3] = {1, 0, 0}, v[3] = {0, 0, 1};
        draw_hatch_pattern(n, handle, fill, 1.0, 0, u, v);
        kernel_array_free(handle);
        const std::vector<std::vector<int>> fills = calls_of("fill");
        ASSERT_EQ(fills.size(), c.rows.size());
        std::vector<std::pair<int, int>> rows;
        for (const std::vector<int> &f : fills) {
            // target, point count, colour, slot, then the pixels
            ASSERT_GE(f.size(), 4u + 2 * size_t(f[1]));
            EXPECT_EQ(f[2], 5);
            int top = 1000, bottom = -1000;
            double twice_area = 0;
            for (int i = 0; i < f[1]; ++i) {
                const int *a = &f[4 + 2 * size_t(i)], *b = &f[4 + 2 * size_t((i + 1) % f[1])];
                EXPECT_GE(a[0], 60);
                EXPECT_LE(a[0], 100);  // the window's right side
                top = std::min(top, a[1]);
                bottom = std::max(bottom, a[1]);
                twice_area += double(a[0]) * b[1] - double(b[0]) * a[1];
            }
            // Every part is a full rectangle from column 60 to its right side.
            EXPECT_NEAR(std::fabs(twice_area) / 2, double(c.right - 60) * (bottom - top), 1.0);
            rows.push_back({top, bottom});
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::pair<int, int>> want = c.rows;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(rows, want);
    }
}

TEST_F(HatchScan, TheDirectionOfHatchLinesFollowsTheFace) {
    const double view[3] = {0, 1, 0};
    struct Case {
        const char *what;
        double normal[3], direction[3];
        int flag_in;
        double axis_in[3];
        int visible, flag;
        double axis[3];
    } cases[] = {
        {"edge-on", {0, 0, 1}, {0, 0.01, 1}, 1, {7, 7, 7}, 0, 0, {7, 7, 7}},
        {"level, facing the viewer", {0, -1, 0}, {0, -1, 0}, 0, {7, 7, 7}, 1, 1, {1, 0, 0}},
        {"level in the model", {0, 0, 1}, {0, -0.5, 0.866}, 0, {7, 7, 7}, 1, 1, {1, 0, 0}},
        {"sloping across x", {1, 0, 0.2}, {0, -0.6, 0.8}, 0, {7, 7, 7}, 1, 0, {0, 1, 0}},
        {"set before and facing straight", {0, -1, 0}, {0, -1, 0}, 1, {0, 0, 1}, 1, 1, {0, 0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int flag = c.flag_in, visible = -1;
        double axis[3] = {c.axis_in[0], c.axis_in[1], c.axis_in[2]}, cross[3] = {0, 0, 0};
        hatch_line_direction(c.normal, c.direction, view, &flag, axis, cross, &visible);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(flag, c.flag);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(axis[i], c.axis[i], 1e-9) << i;
        if (c.flag) {
            // cross = direction x axis
            const double *d = c.direction, *a = axis;
            EXPECT_NEAR(cross[0], d[1] * a[2] - d[2] * a[1], 1e-12);
            EXPECT_NEAR(cross[2], d[0] * a[1] - d[1] * a[0], 1e-12);
        }
    }
}

}  // namespace
