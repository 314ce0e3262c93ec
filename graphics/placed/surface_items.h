// Surface items (planar areas with holes) on the GDI path: the outline in
// its pens, filled and hatched through draw_hatch_pattern in the area's own
// plane, and the module words that the hatch drawer and the window layer's
// pattern fill read about the surface being drawn.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

struct ItemRecord;

// The loops of an outline (points with the pen word of the edge leaving
// each): an edge of word -1 is a pen-up move into or out of a hole, so the
// runs of points between such moves are the loops, the outline's own run
// joined across the closing edge. Each loop is a list of point indexes
// (a last point repeating the loop's first dropped), the loop holding
// point 0 first and starting there.
std::vector<std::vector<size_t>> outline_loops(const std::vector<std::array<double, 3>> &points,
                                               const std::vector<int> &words);

extern "C" {
// Draws a surface: the outline edges in their pen words (a word of 0 or
// below leaves that side out; a forced pen above 0 replaces every pen
// number, else the override pen does), then the fill record (fill index,
// first and second display value) fills or hatches it while the hatch
// switch is on. Result 1 done, 0 failure (no kernel array).
int draw_surface_item(const ItemRecord *item, int *drawn, int forced_pen);
// The outline point of smallest y; among those within 1e-7 of it, the one
// of smallest x. 0 for an item without points.
int lowest_outline_point(const ItemRecord *item, double point[3]);
// The box of the surface being drawn; 0 when none is.
int current_surface_bbox(double min[3], double max[3]);
// Whether a named hatch pattern draws the surface (never while no hatch
// pattern file is loaded), and the third display value of the surface
// being drawn.
int is_hatch_pattern_active(void);
int get_surface_hatch_value(void);
}
