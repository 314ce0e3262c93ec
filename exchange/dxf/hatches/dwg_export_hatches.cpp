// Filled and hatched surfaces as hatches of the drawing: a pattern of the
// hatch pattern file with its line sets, a solid fill, or the pattern the
// hatch mapping table gives the surface's hatch number; holes are the
// hatch's inner loops. A line hatch the table has no pattern for goes into
// a hatch block.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_items.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/hatches/dwg_hatch_blocks.h"
#include "exchange/dxf/hatches/dwg_hatch_mapping.h"
#include "exchange/dxf/hatches/hatch_pattern_file.h"
#include "exchange/dxf/ocs.h"
#include "graphics/placed/surface_items.h"
#include "graphics/styles/hatches.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/pen_word.h"
#include "model/edit/hatch_description.h"
#include "model/edit/item_slot3_values.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

using kit::Point3;

namespace {

int colour_word(int colour) {
    int word = pack_pen_word(colour, 0, 0);
    return word;
}

// The line sets of the selected pattern as the drawing lays them over an
// area whose first point is at reference (in the plane's own axes).
std::vector<HatchWriteLine> pattern_lines(const HatchState &s, const double reference[2]) {
    std::vector<HatchWriteLine> out;
    const double ca = std::cos(s.angle * kRadiansPerDegree), sa = std::sin(s.angle * kRadiansPerDegree);
    for (const HatchPatternLine &l : s.lines) {
        HatchWriteLine w;
        w.angle = l.angle * kRadiansPerDegree;
        const double ox = s.origin[0] + l.x_origin, oy = s.origin[1] + l.y_origin;
        w.base[0] = reference[0] + ox * ca - oy * sa;
        w.base[1] = reference[1] + ox * sa + oy * ca;
        const double c = std::cos(w.angle), si = std::sin(w.angle);
        w.offset[0] = l.delta_x * c - l.delta_y * si;
        w.offset[1] = l.delta_x * si + l.delta_y * c;
        int n = 4;
        while (n > 0 && std::fabs(l.dash[n - 1]) <= 1e-7) --n;
        if (n >= 2)
            for (int k = 0; k < n; ++k) w.dashes.push_back(l.dash[k]);
        out.push_back(w);
    }
    return out;
}

}  // namespace

int dwg_export_surface_hatch(const ItemRecord *item) {
    std::vector<std::array<double, 3>> points;
    std::vector<int> words;
    if (!item_vertices_and_words(item, kFirstPolygon, kFirstWords, &points, &words)) return 0;
    std::vector<std::vector<Point3>> loops;
    std::vector<std::vector<std::array<double, 3>>> model_loops;
    for (const std::vector<size_t> &l : outline_loops(points, words)) {
        if (l.size() < 3 && !loops.empty()) continue;
        loops.emplace_back();
        model_loops.emplace_back();
        for (size_t i : l) {
            loops.back().push_back(Point3{points[i][0], points[i][1], points[i][2]});
            model_loops.back().push_back(points[i]);
        }
    }
    if (loops.empty()) return 0;
    if (loops[0].size() < 3) return 0;
    double nv[3];
    item_point(item, surface_layout::normal, nv);
    const Point3 normal = ocs_unit(Point3{nv[0], nv[1], nv[2]});
    HatchWriteFill fill;
    int first = 0, second = 0, third = 0;
    item_slot3_values(item, &first, &second, &third);
    const int hatch = item_int(item, surface_layout::style) / 8;
    const HatchEntry *entry = hatch > 0 ? hatch_entry_at(hatch) : nullptr;
    std::string description;
    if (hatch_file_load() && format_hatch_description(item, &description) && hatch_pattern_select(description.c_str())) {
        const HatchState &s = hatch_get_state();
        fill.pattern = s.name;
        fill.angle = s.angle * kRadiansPerDegree;
        fill.scale = s.scale;
        // The pattern is measured from the area's first point in the
        // axes the drawing lays it in.
        double u[3], v[3];
        hatch_plane_axes(nv, u, v);
        const Point3 &p = loops[0][0];
        const double reference[2] = {p.x * u[0] + p.y * u[1] + p.z * u[2], p.x * v[0] + p.y * v[1] + p.z * v[2]};
        fill.lines = pattern_lines(s, reference);
        dwg_export_pen(s.pen_word);
    } else if (first > 0 || (entry && entry->defined && entry->pens[0] <= 0)) {
        fill.solid = true;
        dwg_export_pen(colour_word(first > 0 ? first : -entry->pens[0]));
    } else if (hatch > 0) {
        double scale = 1, angle = 0;
        int line_flag = 0;
        const bool mapped = dwg_hatch_map_by_number(hatch, &fill.pattern, &scale, &angle, &line_flag) != 0;
        // Lines of a hatch index that the hatch file gives no drawing
        // pattern for, or marks as drawn by lines, go as lines into a block.
        const bool lines = entry && entry->defined && entry->pens[0] > 0;
        if (lines && (!mapped || line_flag != 0)) return dwg_export_hatch_block(model_loops, nv, hatch);
        if (!mapped) return 0;
        fill.scale = scale;
        fill.angle = angle * kRadiansPerDegree;
        if (entry && entry->defined) dwg_export_pen(entry->pens[0]);
    } else {
        return 0;
    }
    dwg_write_hatch(loops, normal, fill);
    return 1;
}
