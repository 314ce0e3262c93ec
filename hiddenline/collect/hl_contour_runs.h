// The contours of a polygon item's vertex list: runs that end at the first
// vertex with a negative pen word (or at the end of the list). The first run
// is the outer contour and uses all its vertices; every later run is a hole
// that uses all its vertices but the last (which repeats its first). Runs
// of fewer than three usable vertices are left out.
#pragma once

#include <cstdint>
#include <vector>

struct HlContourRun {
    int first;  // index of its first vertex
    int count;  // vertices used
    bool hole;
};

std::vector<HlContourRun> hl_contour_runs(const std::vector<int32_t> &words);
