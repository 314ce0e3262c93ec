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

// One loop of the walk: the start points of its edges (at most 4096) with
// each edge's visible flag, the face normal and whether it is a hole of the
// face before it.
struct SolidLoop {
    std::vector<std::array<double, 3>> points;
    std::vector<int> visible;
    double normal[3] = {0, 0, 0};
    int hole = 0;
};

// True when the walk's three entries are filled; otherwise the missing
// walk is reported with an "(E) " line.
bool solid_explore_ready();
// Starts the walk over solid id; err as the modeller sets it (0 done).
void solid_explore_start(int32_t id, const SolidPlacement &at, int32_t *err);
// The walk's next loop and whether another follows; err set on failure.
SolidLoop solid_explore_next_loop(int32_t *follows, int32_t *err);
