// The two lookups of the hatch mapping table (TABHATCH) that the hatch
// import and the hatched surface export share.
#pragma once

#include <string>

// The fill of a drawing's pattern: the model's hatch number (*number) and
// the fill colour (*colour) of the record named so (case ignored) whose
// scale times HATCH_DRAWING_SCALE and angle (degrees) lie within 0.01 of
// the given ones, else of the first record named so; both 0 when none is.
void dwg_hatch_map_by_name(const char *name, double scale, double angle_degrees, int *colour, int *number);
// The drawing pattern of a hatch number: the first record whose number
// matches gives its name, scale (times HATCH_DRAWING_SCALE) and angle
// (degrees), and its last integer in *line_flag (not 0: the hatch goes
// as lines). 0 when no table is loaded or no record has the number.
int dwg_hatch_map_by_number(int number, std::string *name, double *scale, double *angle_degrees,
                            int *line_flag = nullptr);
