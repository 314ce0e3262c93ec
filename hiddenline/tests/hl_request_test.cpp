// Tests of the tiles of a hidden-line request: tile limits, the order of the
// tiles, the window restored after each, the pools freed between tiles and
// the bytes and seconds reported.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "hiddenline/hl_request.h"
#include "hiddenline/hl_scene_pools.h"
#include "hiddenline/hl_state.h"
#include "hiddenline/hl_tiles.h"
#include "hiddenline/testing/hiddenline_testing.h"

namespace {

// Windows are laid out as xmin, xmax, ymin, ymax. Three columns over x 0 to 3 are each 1 wide, so
// tile 1 runs from 1 to 2, while the single row keeps the full y range.
TEST(HlTiles, ColumnsSplitTheWindowEvenly) {
    const double window[4] = {0, 3, -1, 1};
    const double expected[3][2] = {{0, 1}, {1, 2}, {2, 3}};
    for (int i = 0; i < 3; ++i) {
        double tile[4];
        hl_tile_window(window, 3, 1, i, 0, tile);
        EXPECT_EQ(tile[0], expected[i][0]);
        EXPECT_EQ(tile[1], expected[i][1]);
        EXPECT_EQ(tile[2], -1.0);
        EXPECT_EQ(tile[3], 1.0);
    }
}

// The limits are compared exactly, with bounds that binary doubles can't hold exactly: a rounding
// difference between neighbours would leave a gap or an overlap along their common edge.
TEST(HlTiles, NeighbouringTilesShareTheirEdgeAndOuterTilesMeetTheWindow) {
    const double window[4] = {0.1, 0.7, -0.3, 2.9};
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 5; ++j) {
            double t[4], right[4], up[4];
            hl_tile_window(window, 7, 5, i, j, t);
            // On the last column or row this asks for an index one past the end; the guards below
            // leave that result unused.
            hl_tile_window(window, 7, 5, i + 1, j, right);
            hl_tile_window(window, 7, 5, i, j + 1, up);
            if (i + 1 < 7) {
                EXPECT_EQ(t[1], right[0]);
            }
            if (j + 1 < 5) {
                EXPECT_EQ(t[3], up[2]);
            }
            if (i == 0) {
                EXPECT_EQ(t[0], window[0]);
            }
            if (i == 6) {
                EXPECT_EQ(t[1], window[1]);
            }
            if (j == 0) {
                EXPECT_EQ(t[2], window[2]);
            }
            if (j == 4) {
                EXPECT_EQ(t[3], window[3]);
            }
        }
    }
}

// Sets just the four window limits; the other fields stay as default initialisation leaves them.
ViewParameters view_over(double xmin, double xmax, double ymin, double ymax) {
    ViewParameters v;
    v.xmin = xmin;
    v.xmax = xmax;
    v.ymin = ymin;
    v.ymax = ymax;
    return v;
}

// Four tiles run column by column, each sees its own window and an empty
// pool, the window is restored bit for bit and every tile's blocks counted.
TEST(HlRequest, TilesRunInOrderOverTheirWindowsWithFreshPools) {
    ViewParameters view = view_over(0.1, 0.7, -0.3, 2.9);
    const ViewParameters before = view;
    std::vector<std::pair<int, int>> order;
    std::vector<std::vector<double>> windows;
    uint32_t bytes = 0;
    double seconds = -1;
    // The callback gets only the tile's indices. It reads the window from the captured view, which
    // the loop narrows in place before each call.
    int rc = hl_run_tiles(
        &view, 2, 2,
        [&](int i, int j) {
            order.emplace_back(i, j);
            windows.push_back({view.xmin, view.xmax, view.ymin, view.ymax});
            // The previous tile left a point behind, so a count of zero here shows that the loop
            // frees the pools before the next tile starts.
            EXPECT_EQ(hl_records_outstanding(), 0);
            HlPoint *p = hl_point_new();  // left for the loop to free
            EXPECT_NE(p, nullptr);
            return kHlTileDone;
        },
        &bytes, &seconds);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    const double window[4] = {0.1, 0.7, -0.3, 2.9};
    for (size_t k = 0; k < order.size(); ++k) {
        double t[4];
        hl_tile_window(window, 2, 2, order[k].first, order[k].second, t);
        EXPECT_EQ(windows[k], (std::vector<double>{t[0], t[1], t[2], t[3]}));
    }
    // Comparing all the bytes also catches a limit that was recomputed with a rounding error
    // instead of being put back from a saved value.
    EXPECT_EQ(std::memcmp(&view, &before, sizeof view), 0);
    EXPECT_EQ(hl_records_outstanding(), 0);
    // The first point a tile takes costs a whole block: 255 points plus one pointer. Four tiles
    // with fresh pools make four blocks; a pool kept across tiles would have needed just one.
    EXPECT_EQ(bytes, 4 * (255 * sizeof(HlPoint) + sizeof(void *)));
    EXPECT_GE(seconds, 0.0);
}

TEST(HlRequest, OneTileIsTheWholeWindow) {
    ViewParameters view = view_over(-0.7, 1.3, 0.11, 0.9);
    const ViewParameters before = view;
    // Starts nonzero so that the final zero must have been written by the call; the callback takes
    // no records, so no block is counted.
    uint32_t bytes = 1;
    double seconds = -1;
    int calls = 0;
    EXPECT_EQ(hl_run_tiles(
                  &view, 1, 1,
                  [&](int, int) {
                      ++calls;
                      EXPECT_EQ(std::memcmp(&view, &before, sizeof view), 0);
                      return kHlTileDone;
                  },
                  &bytes, &seconds),
              1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bytes, 0u);
}

// Both results end the run at the second of nine tiles; only the return value tells them apart, 1
// for a stop and 0 for a failure.
TEST(HlRequest, AStopOrAFailureEndsTheRequestWithTheResultsStored) {
    struct Case {
        HlTileResult at_second;
        int rc;
    } cases[] = {{kHlTileStop, 1}, {kHlTileFail, 0}};
    for (const Case &c : cases) {
        ViewParameters view = view_over(0, 4, 0, 4);
        int calls = 0;
        uint32_t bytes = 0;
        double seconds = -1;
        int rc = hl_run_tiles(
            &view, 3, 3,
            [&](int, int) {
                hl_face_new();
                // The increment comes first, so the second call is the one that returns the case's
                // result.
                return ++calls == 2 ? c.at_second : kHlTileDone;
            },
            &bytes, &seconds);
        EXPECT_EQ(rc, c.rc);
        EXPECT_EQ(calls, 2);
        // The second tile is column 0, row 1, whose upper limits are about 1.33 and 2.67; reading
        // 4 again shows that the window is restored on an early end too.
        EXPECT_EQ(view.xmax, 4.0);
        EXPECT_EQ(view.ymax, 4.0);
        // The tile that ends the run is counted as well: one block of 73 faces for each of the two
        // calls.
        EXPECT_EQ(bytes, 2 * (73 * sizeof(HlFace) + sizeof(void *)));
        EXPECT_GE(seconds, 0.0);
        EXPECT_EQ(hl_records_outstanding(), 0);
    }
}

// Zero and negative counts fail before any tile runs, yet both outputs are still overwritten with
// zero.
TEST(HlRequest, BadTileCountsAreRefused) {
    ViewParameters view = view_over(0, 1, 0, 1);
    uint32_t bytes = 5;
    double seconds = -1;
    int calls = 0;
    auto work = [&](int, int) {
        ++calls;
        return kHlTileDone;
    };
    EXPECT_EQ(hl_run_tiles(&view, 0, 1, work, &bytes, &seconds), 0);
    EXPECT_EQ(hl_run_tiles(&view, 1, -2, work, &bytes, &seconds), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(bytes, 0u);
    EXPECT_EQ(seconds, 0.0);
}

TEST(HlRequest, SecondsAreMeasuredInMilliseconds) {
    ViewParameters view = view_over(0, 1, 0, 1);
    uint32_t bytes = 0;
    double seconds = 0;
    hl_run_tiles(
        &view, 1, 1,
        [](int, int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return kHlTileDone;
        },
        &bytes, &seconds);
    EXPECT_GE(seconds, 0.03);
    // The sleep may overrun on a busy machine, so the upper bound is loose.
    EXPECT_LT(seconds, 5.0);
    // Adding 0.5 and truncating gives the nearest whole millisecond, so 0.031 s becomes 31.5 and
    // then 31. The comparison allows a few units in the last place because the product with 1000
    // may itself be rounded.
    EXPECT_DOUBLE_EQ(seconds * 1000.0, static_cast<double>(static_cast<long>(seconds * 1000.0 + 0.5)));
}

}  // namespace
