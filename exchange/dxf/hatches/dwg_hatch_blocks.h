// Line hatches on export: a surface hatched with the lines of a hatch
// index (and no drawing pattern the hatch file names for it) keeps its
// lines as lines of a block of its own, placed once at the origin.
#pragma once

#include <array>
#include <string>
#include <vector>

// The next hatch block's name: "<HATCH_BLOCK_PREFIX>-H<index>-<n>" with n
// counting the hatch blocks of the export from 1.
std::string dwg_hatch_block_name(int hatch_index);
// The lines of the hatch index over the loops (the first the outline, the
// others holes; model points) in the plane of the normal, laid as the
// drawing lays them, written as two-point lines in each family's pen into
// the block being filled (model space when none is). The number written.
int dwg_export_hatch_lines(const std::vector<std::vector<std::array<double, 3>>> &loops, const double normal[3],
                           int hatch_index);
// The block of the hatch lines and its reference (scale 1, no rotation,
// at the origin) where the surface's own entities go. 1 when written.
int dwg_export_hatch_block(const std::vector<std::vector<std::array<double, 3>>> &loops, const double normal[3],
                           int hatch_index);
