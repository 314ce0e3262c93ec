// The explore walk over a solid's loops and edges through the solid
// modeller's hook table, shared by the pipe solids and the solid instance
// drawing: starting it under a placement and reading one loop at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Where the walk puts the solid: a translation, scale factors and an axis
// matrix (row by row, as instance items keep it), each with its flag.
struct SolidPlacement {
    int32_t translate = 0;
    double translation[3] = {0, 0, 0};
    int32_t scale = 0;
    double scales[3] = {1, 1, 1};
    int32_t rotate = 0;
    double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// How the walk tests edges against the viewer: with silhouettes on, a
// smooth edge (between facets of one curved face) is visible only where
// the surface turns away from the eye; hard edges stay visible. The view
// axes are the three rows of the view rotation, stored column by column
// as the modeller reads them; perspective tests from the eye point.
struct SolidViewTest {
    int32_t silhouettes = 0;
    int32_t perspective = 0;
    double view_axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double eye[3] = {0, 0, 0};
};

// The edge test of the current view (silhouettes on).
SolidViewTest current_view_test();

// One loop of the walk: the start points of its edges (at most 4096) with
// each edge's visible flag, the face normal and whether it is a hole of the
// face before it.
struct SolidLoop {
    std::vector<std::array<double, 3>> points;
    std::vector<int> visible;
    // The modeller's id of each edge (a closed shell uses every edge twice).
    std::vector<int32_t> edges;
    double normal[3] = {0, 0, 0};
    int hole = 0;
};

// True when the walk's three entries are filled; otherwise the missing
// walk is reported with an "(E) " line.
bool solid_explore_ready();
// Starts the walk over solid id; err as the modeller sets it (0 done).
// With a view test the points stay in world coordinates and each edge's
// visible flag follows the test; without one every edge is visible.
void solid_explore_start(int32_t id, const SolidPlacement &at, int32_t *err, const SolidViewTest *view = nullptr);
// The walk's next loop and whether another follows; err set on failure.
SolidLoop solid_explore_next_loop(int32_t *follows, int32_t *err);
