// The export's conversion state and the extents of what was written. The
// walk over the model's items delivers nothing yet: no item type has its
// converter, so a drawing carries the fixed content alone.
#include "exchange/dwg/dwg_export_state.h"

#include <algorithm>

DwgExportState &dwg_export_conversion_state() {
    static DwgExportState s;
    return s;
}

void dwg_export_walk_start() {
    DwgExportState &s = dwg_export_conversion_state();
    for (int i = 0; i < 3; ++i) {
        s.min[i] = kExtentsStart;
        s.max[i] = -kExtentsStart;
    }
}

bool dwg_export_next_item() { return false; }

void dwg_export_extents_get(double min[3], double max[3]) {
    const DwgExportState &s = dwg_export_conversion_state();
    for (int i = 0; i < 3; ++i) {
        min[i] = s.min[i];
        max[i] = s.max[i];
    }
}

void dwg_export_extents_add(const kit::Point3 &p) {
    DwgExportState &s = dwg_export_conversion_state();
    const double v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        s.min[i] = std::min(s.min[i], v[i]);
        s.max[i] = std::max(s.max[i], v[i]);
    }
}
