// Hatch blocks of the export (exchange/dxf/hatches/dwg_hatch_blocks.h).
#include "exchange/dxf/hatches/dwg_hatch_blocks.h"

#include <cmath>
#include <cstdio>

#include "exchange/dxf/export/dwg_database_fill.h"
#include "exchange/dxf/export/dwg_entity_writers.h"
#include "exchange/dxf/export/dwg_export_state.h"
#include "exchange/dxf/dwg_settings.h"
#include "graphics/styles/hatches.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"

using kit::ObjectId;
using kit::Point3;

namespace {

using P = std::array<double, 3>;

// A family of more lines than this over one area is far too fine for it
// (a gap meant for another unit): it is left out rather than writing
// millions of lines.
const double kMostLines = 100000;

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

// Each call uses up a number, so ask once per block and keep the result: for prefix P and hatch 12
// the first two calls give "P-H12-1" and "P-H12-2".
std::string dwg_hatch_block_name(int hatch_index) {
    DwgExportState &s = dwg_export_conversion_state();
    char name[200];
    std::snprintf(name, sizeof name, "%s-H%d-%d", dwg_export_state().hatch_block_prefix.c_str(), hatch_index,
                  s.hatch_blocks++);
    return name;
}

namespace {

struct HatchLine {
    Point3 ends[2];
    int pen_word = 0;
};

// The lines of the hatch index over the loops, each with its family's pen.
std::vector<HatchLine> hatch_lines(const std::vector<std::vector<P>> &loops, const double normal[3], int hatch_index) {
    std::vector<HatchLine> out;
    const HatchEntry *entry = hatch_entry_at(hatch_index);
    if (!entry || !entry->defined || entry->pens[0] <= 0 || loops.empty() || loops[0].size() < 3) return out;
    const double length = std::sqrt(dot(normal, normal));
    if (length < 1e-12) return out;
    double u[3], v[3], n[3];
    hatch_plane_axes(normal, u, v);
    // Needs two points in the outer loop, which the size test above ensures.
    hatch_axes_from_first_edge(hatch_index, normal, loops[0][0].data(), loops[0][1].data(), u, v);
    for (int i = 0; i < 3; ++i) n[i] = normal[i] / length;
    // The plane's distance from the origin along the unit normal. The flat coordinates lose it and
    // each line gets it back below: normal (0, 0, 2) and a first point at z = 5 give a depth of 5.
    const double depth = dot(loops[0][0].data(), n);
    std::vector<std::vector<double>> rings;
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const std::vector<P> &loop : loops) {
        std::vector<double> xy;
        for (const P &p : loop) {
            const double c[2] = {dot(p.data(), u), dot(p.data(), v)};
            for (int k = 0; k < 2; ++k) {
                lo[k] = std::fmin(lo[k], c[k]);
                hi[k] = std::fmax(hi[k], c[k]);
            }
            xy.push_back(c[0]);
            xy.push_back(c[1]);
        }
        // Two numbers per point, so 6 means three points; a shorter loop encloses no area and is
        // not passed on.
        if (xy.size() >= 6) rings.push_back(xy);
    }
    const double extent = std::hypot(hi[0] - lo[0], hi[1] - lo[1]);
    // The first absent family ends the loop, while a family without a positive pen is merely
    // passed over.
    for (int f = 0; f < 2 && std::fabs(entry->angles[f] - kNoFamily) > 0.001; ++f) {
        if (entry->pens[f] <= 0) continue;
        double gaps[4], period = 0;
        int n_gaps = 0;
        // Family f has its gaps at 4 * f to 4 * f + 3, and a zero ends the list early.
        for (int g = 0; g < 4 && entry->gaps[4 * f + g] != 0.0; ++g) {
            gaps[n_gaps] = std::fabs(hatch_gap_units(entry->gaps[4 * f + g], 1.0));
            period += gaps[n_gaps++];
        }
        // Estimates the line count from the area's diagonal, the longest distance a family can
        // have to cross: diagonal 1000 with gaps 2 and 3 gives 1000 / 5 * 2 = 400 lines. The tests
        // on the count and the period come first and keep the division from a zero period.
        if (n_gaps == 0 || !(period > 0) || extent / period * n_gaps > kMostLines) {
            if (!messages_are_suppressed())
                vel_printf(" \n **** Hatch %d: family %d is too fine for its area and has been left out **** \n",
                           hatch_index, f + 1);
            continue;
        }
        const int pen = entry->pens[f];
        hatch_family_segments(rings, entry->angles[f], gaps, n_gaps, -HUGE_VAL, HUGE_VAL,
                              [&](const double a[2], const double b[2]) {
                                  if (std::hypot(b[0] - a[0], b[1] - a[1]) <= 1e-7) return;
                                  HatchLine line;
                                  line.pen_word = pen;
                                  const double *c[2] = {a, b};
                                  // Back from the plane's axes to model coordinates: u and v carry
                                  // the flat position, n the depth.
                                  for (int k = 0; k < 2; ++k)
                                      line.ends[k] = Point3{c[k][0] * u[0] + c[k][1] * v[0] + depth * n[0],
                                                            c[k][0] * u[1] + c[k][1] * v[1] + depth * n[1],
                                                            c[k][0] * u[2] + c[k][1] * v[2] + depth * n[2]};
                                  out.push_back(line);
                              });
    }
    return out;
}

// Lines come grouped by family, so the pen is set only where it changes. No line has a pen of -1,
// hence the first one sets it. The result counts the segments the writer accepted.
int write_lines(const std::vector<HatchLine> &lines) {
    int written = 0, pen = -1, colour = 0;
    for (const HatchLine &l : lines) {
        if (l.pen_word != pen) colour = dwg_export_pen(pen = l.pen_word);
        for (const Point3 &p : l.ends) dwg_export_extents_add(p);
        if (dwg_model_write_segments(l.ends, 2, colour, 0)) ++written;
    }
    return written;
}

}  // namespace

// Writes straight to the current target and leaves the last family's colour and linetype current;
// the block variant below restores them.
int dwg_export_hatch_lines(const std::vector<std::vector<P>> &loops, const double normal[3], int hatch_index) {
    return write_lines(hatch_lines(loops, normal, hatch_index));
}

// Works out the lines before asking for a block, so an area without lines uses up no number. The
// block is then filled with the lines in model coordinates and a reference to it is written for
// the surface's owner. Returns 1 only when at least one line was written.
int dwg_export_hatch_block(const std::vector<std::vector<P>> &loops, const double normal[3], int hatch_index) {
    DwgExportState &s = dwg_export_conversion_state();
    // Owner, target, colour and linetype are taken before the block is fetched and the pens are
    // set, since both change the state.
    const int owner = dwg_write_owner();
    const ObjectId target = s.target_block;
    const int in_block = s.in_block, colour = s.colour;
    const std::string linetype = s.linetype;
    const std::vector<HatchLine> lines = hatch_lines(loops, normal, hatch_index);
    // No lines, no block.
    if (lines.empty()) return 0;
    int written = 0;
    try {
        // The name is new to this export; a block of it made by something
        // else (a clashing prefix) is not ours to fill, and the surface gets
        // no hatch.
        const ObjectId block = dwg_block_get(dwg_hatch_block_name(hatch_index));
        if (!block.is_null() && s.in_block && s.target_block == block) {
            written = write_lines(lines);
            // Restored before the reference is written, so that it goes where the surface itself
            // goes and not into the hatch block.
            s.target_block = target;
            s.in_block = in_block;
            s.colour = colour;
            s.linetype = linetype;
            if (written > 0) dwg_write_block_reference(block, owner);
        }
    } catch (const kit::KitError &) {
        written = 0;
    }
    // Repeated for the paths that missed the restore above: a block that was refused, or an error
    // thrown while filling it.
    s.target_block = target;
    s.in_block = in_block;
    s.colour = colour;
    s.linetype = linetype;
    return written > 0 ? 1 : 0;
}
