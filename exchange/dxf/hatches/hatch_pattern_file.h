// The hatch pattern file (the setting DWG_HATCH_FILE): patterns of dashed
// line sets read from a text in the ISO pattern file format, hatch
// descriptions parsed, and the one current hatch state that the drawing of
// named patterns and the DWG/DXF hatch conversions read.
//
// A pattern is a header line "*NAME, free text" (the name compared without
// regard to case) and one line per line set, "angle, x-origin, y-origin,
// delta-x, delta-y, dash 1, ..., dash 4" (missing numbers 0); it ends at a
// line shorter than two characters, at the next "*" line, at a ";" line or
// at the end of the file. Lines end with CR LF or LF.
#pragma once

#include <string>
#include <vector>

#include "graphics/styles/hatch_patterns.h"

struct HatchState {
    std::string name;
    int pen_word = 0;
    int line_type = 0;
    double angle = 0;  // degrees, added to every line set's angle
    double scale = 1;  // at least 0.01, times HATCH_DRAWING_SCALE
    double origin[2] = {0, 0};  // from the area's first point, in the pattern's turned axes
    std::vector<HatchPatternLine> lines;  // at most kMaxPatternLines
};
const int kMaxPatternLines = 1000;

// Loads the file DWG_HATCH_FILE names, again whenever the setting names
// another file than the one loaded; unset (or a file that cannot be read)
// leaves no pattern file. 1 when a pattern file is loaded.
int hatch_file_load();
// Whether a pattern file is loaded (as last loaded; no setting read).
int hatch_file_loaded();
void hatch_file_free();

// Parses a hatch description into the current state and, with a pattern
// file loaded, loads the named pattern's line sets (none when the file has
// no such pattern). 1 on success; 0 for a missing or empty name, a pen or
// line type missing, below 0, not a number or not followed by a comma, or
// a bad angle, scale or origin (the state then holds no line sets).
int hatch_pattern_select(const char *description);
// The six values of a description without its name, in the order pen,
// line type, angle, scale, origin x, origin y (pen and line type required
// and at least 0; angle, scale and origin keep the values given when
// absent; the scale made positive and at least 0.01). 1 on success.
int hatch_parse_parameters(const char *text, double values[6]);
// The pattern name and the six values of a full description; 1 when the
// name is not empty and the parameters parse.
int hatch_parse_description(const char *text, std::string *name, double values[6]);

const HatchState &hatch_get_state();
// HATCH_DRAWING_SCALE when above 1e-7, else 1.
double hatch_drawing_scale();

// Fills the drawing's named-pattern hook with the selection above.
void hatch_patterns_attach();
