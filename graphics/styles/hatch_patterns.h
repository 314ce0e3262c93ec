// Named hatch patterns: families of dashed line sets (the pattern files of
// the drawing exchange), the generator that lays them over an area's loops
// and the hook through which the drawing asks for the pattern a hatch
// description names.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// One line set: angle (degrees), origin x and y, the shift along the line
// and the distance between lines, then up to four dash lengths (above 0
// drawn, below 0 a gap, 0 a dot; all four 0 or only the first given: solid).
struct HatchPatternLine {
    float angle = 0, x_origin = 0, y_origin = 0, delta_x = 0, delta_y = 0;
    float dash[4] = {0, 0, 0, 0};
};

// A selected pattern, its values already scaled and turned: the pen word
// of its lines, the turn and origin of the whole pattern (its line sets
// carry the angle and scale folded in) and its line sets.
struct NamedHatch {
    std::string name;
    int pen_word = 0;
    double angle = 0, scale = 1, origin[2] = {0, 0};
    std::vector<HatchPatternLine> lines;
};

struct NamedHatchHooks {
    // Selects the pattern a hatch description names ("NAME=..., PEN=...,
    // LINETYPE=..., ANGLE=..., SCALE=..., ORIGIN=x,y"); 1 with *out filled,
    // 0 when the description is bad, no pattern file is loaded or the file
    // has no such pattern. Empty: named patterns are not drawn.
    int (*select)(const char *description, NamedHatch *out) = nullptr;
};
NamedHatchHooks &named_hatch_hooks();

// The strokes of the pattern over closed rings of 2D points (xy pairs; the
// first ring the outline, the others holes, cut even-odd), the pattern's
// origin measured from the reference point. A line set whose lines would
// number more than max_lines over the rings is left out (a pattern far too
// fine for the area).
void hatch_pattern_segments(const std::vector<std::vector<double>> &rings, const NamedHatch &hatch,
                            const double reference[2], int max_lines,
                            const std::function<void(const double a[2], const double b[2])> &segment);

// The strokes of the named pattern of a hatch description over the loops
// of an area (world points; the first loop the outline, the others holes)
// in its own plane (angles counted in the axes of hatch_plane_axes), the
// pattern's origin measured from the outline's first point (or from the
// reference point given: the whole area's first point when the loops are
// a piece of it). 1 when the pattern was selected (its strokes were
// given), 0 when the area draws without it.
int hatch_named_in_plane(const std::vector<std::vector<std::array<double, 3>>> &loops, const double normal[3],
                         const char *description,
                         const std::function<void(const double a[3], const double b[3], int pen_word)> &segment,
                         const double *reference_point = nullptr);
