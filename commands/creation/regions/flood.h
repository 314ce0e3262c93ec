// FLOOD: the parameter block of a flooded area, its setters, the worker
// that traces the boundary around the seed into a new surface (or a
// point-record file) with the boundaries around the island points as
// holes, and the insertion of such a hole into a surface.
#pragma once

#include <vector>

#include "kernel/geometry/point_records.h"

struct FloodParams {
    int hatch = -1, colour = -1, tile = -1, fragment = -1;
    int approximation = 0;
    int mark = 0;
    int partition = 0;
    int ask_islands = 0;
    double tolerance = 1e-4;
    double seed[3] = {0, 0, 0};
    int seed_given = 0;
    double islands[16][3] = {};
    int island_count = 0;
    char point_file[134] = "";  // with the trailing comma
    int point_file_length = 0;
};

// The one block of the FLOOD statement.
FloodParams &flood_params();

extern "C" {
// Each range setter checks with check_range_message and stores only an
// accepted value; 1 stored, 0 refused.
void flood_reset(void);
int flood_set_hatch(int n);          // 1..256
int flood_set_colour(int n);         // 1..255
int flood_set_tile(int n);           // 1..16
int flood_set_fragment(int n);       // 0..256
void flood_set_approximation(int n);
void flood_set_mark(void);
void flood_set_partition(void);
void flood_set_ask_islands(void);
void flood_set_tolerance(double tolerance);
void flood_set_seed(const double point[3]);
// The next island point while fewer than 16 are stored.
void flood_add_island(const double point[3]);
// The elements first..last of a point array as island points while fewer
// than 16 are stored; an element that cannot be read is skipped.
void flood_add_island_range(const char *name, int first, int last);
// The point file: the name with the default extension ".pfi" and a
// trailing comma. A name too long for the block is refused (0).
int flood_set_point_file(const char *name);
// Runs flood_area.
void flood_execute(void);
// The worker: the area of the block (IF-yes 1 on success, -1 on failure;
// IF-error 3 on failure).
void flood_area(void);
}

// Inserts a closed loop as a hole into the surface of the id: the surface's
// vertices P(1)..P(n), then Q(1)..Q(m), Q(1) again (pen -1, the bridge
// back) and P(n) again (its own pen), P(n) at its first place getting pen
// -1 (the bridge in); island pens below 0 take the first positive pen of
// the surface. 0 done; 1 when the item is no surface, its plane is seen
// edge-on, an island vertex lies outside it, or it cannot be rewritten.
int add_island_loop(int id, const std::vector<PointPen> &island, const double normal[3]);
