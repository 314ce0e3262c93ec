// The hatch mapping lookups (exchange/dxf/hatches/dwg_hatch_mapping.h).
#include "exchange/dxf/hatches/dwg_hatch_mapping.h"

#include <strings.h>

#include <cmath>

#include "exchange/dxf/hatches/hatch_pattern_file.h"
#include "exchange/dxf/mapping_tables.h"

void dwg_hatch_map_by_name(const char *name, double scale, double angle_degrees, int *colour, int *number) {
    *colour = *number = 0;
    const MapTable<HatchMapRecord> &t = hatch_map_table();
    if (!t.present) return;
    const double k = hatch_drawing_scale();
    // One pass serves both outcomes: first keeps the earliest record of that name as the fallback,
    // while best ends the search at a full match.
    const HatchMapRecord *first = nullptr, *best = nullptr;
    for (const HatchMapRecord &r : t.records) {
        if (strcasecmp(r.name.c_str(), name) != 0) continue;
        if (!first) first = &r;
        // The record's scale is brought to drawing units before comparing: with a drawing scale of
        // 25, a record scale of 2 gives 50, so 50.005 matches and 50.02 does not.
        if (std::fabs(r.real[0] * k - scale) <= 0.01 && std::fabs(r.real[2] - angle_degrees) <= 0.01) {
            best = &r;
            break;
        }
    }
    const HatchMapRecord *r = best ? best : first;
    if (!r) return;
    // A negative entry in the record leaves that output at the 0 set on entry.
    if (r->first >= 0) *colour = r->first;
    if (r->number >= 0) *number = r->number;
}

int dwg_hatch_map_by_number(int number, std::string *name, double *scale, double *angle_degrees, int *line_flag) {
    const MapTable<HatchMapRecord> &t = hatch_map_table();
    // On a 0 return the outputs are left untouched, unlike the lookup by name, so callers must
    // test the result before reading them.
    if (!t.present) return 0;
    for (const HatchMapRecord &r : t.records)
        if (r.number == number) {
            *name = r.name;
            *scale = r.real[0] * hatch_drawing_scale();
            *angle_degrees = r.real[2];
            if (line_flag) *line_flag = r.last;
            return 1;
        }
    return 0;
}
