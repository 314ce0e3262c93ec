// Linking identical pens and loading them into turret positions.
#include "plotutil/settings/pen_loading.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "plotutil/console.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plotfile/plot_scan.h"
#include "plotutil/settings/plotter_setup.h"
#include "plotutil/text_temps.h"

namespace {

// Two pens are the same when colour, type, plot colour and the three motion values agree exactly
// and the widths differ by less than 0.001. Only the low byte of the type is compared, because the
// bits above it hold the link to another pen.
bool same_definition(int a, int b) {
    const PlotSettings &ps = plot_settings();
    if (ps.pen_colour[a] != ps.pen_colour[b] || (ps.pen_type[a] & 0xff) != (ps.pen_type[b] & 0xff) ||
        ps.pen_plot_colour[a] != ps.pen_plot_colour[b])
        return false;
    for (int k = 0; k < 3; ++k)
        if (ps.pen_motion[a][k] != ps.pen_motion[b][k]) return false;
    return std::fabs(ps.pen_width[a] - ps.pen_width[b]) < 0.001f;
}

// The pen linked to pen (0 at the end of the chain).
int next_linked(int pen) { return plot_settings().pen_type[pen] >> 8; }

// A turret count that is zero, negative or above the array size falls back to the full number of
// positions.
int positions() {
    const int n = plot_settings().turret_count;
    return n > 0 && n <= kTurretPositions ? n : kTurretPositions;
}

// Indexes count from 1; one outside the list gives an empty name.
std::string name_at(const std::vector<std::string> &names, int index) {
    return index >= 1 && size_t(index) <= names.size() ? names[size_t(index - 1)] : std::string();
}

}  // namespace

TurretLoad &turret_load() {
    static TurretLoad load;
    return load;
}

void pen_find_duplicates(int *status) {
    PlotSettings &ps = plot_settings();
    // Old links are removed first, since the new ones are added to the type and would otherwise
    // pile up.
    for (int pen = 1; pen <= kPenCount; ++pen) ps.pen_type[pen] &= 0xff;
    *status = 0;
    // Each used pen with a colour is linked to the nearest higher pen with the same definition, so
    // chains run upwards. If 2, 5 and 9 are identical, 5 gets 256 * 9 and 2 gets 256 * 5 added to
    // its type.
    for (int pen = kPenCount - 1; pen >= 1; --pen) {
        if (ps.pen_map[pen] >= 0) continue;
        if (ps.pen_colour[pen] == 0) {
            if (*status == 0) *status = 1;
            continue;
        }
        *status = 2;
        for (int other = pen + 1; other <= kPenCount; ++other) {
            if (ps.pen_map[other] >= 0 || !same_definition(pen, other)) continue;
            ps.pen_type[pen] += 256 * other;
            break;
        }
    }
}

// Gives each chain of linked pens one position, in order of its lowest pen. It relies on the links
// from pen_find_duplicates having been made beforehand; a pen without a link takes a position of
// its own.
void pen_load_turrets(int *status) {
    PlotSettings &ps = plot_settings();
    TurretLoad &t = turret_load();
    *status = 0;
    const int n = positions();
    // The previous assignment is undone: every pen that holds a position
    // loses it, and a pen the files use waits for one again. (Walking the
    // chains from the first pen of a position would miss the pens linked
    // behind it, whose entries point backwards.)
    for (int pen = 1; pen <= kPenCount; ++pen)
        if (ps.pen_map[pen] > 0) ps.pen_map[pen] = nominated_files().pen_used[pen] ? -1 : 0;
    for (int position = 1; position <= n; ++position) t.turret_use[position] = 0;
    t.records.assign(size_t(n), TurretRecord());
    bool linked_in[kPenCount + 1] = {};
    int position = std::max(ps.first_turret, 1);
    bool assigned = false;
    for (int pen = 1; pen <= kPenCount && position <= n; ++pen) {
        // Pens that are not waiting, and those already placed through an earlier pen's chain, are
        // passed over.
        if (ps.pen_map[pen] >= 0 || linked_in[pen]) continue;
        while (position <= n && ps.turret_masked[position]) ++position;
        // When the positions run out, the remaining pens keep their negative entry and go without
        // a position.
        if (position > n) break;
        int previous = 0;
        // The guard limits the walk, so that a chain running in a circle could not hang the loop.
        for (int p = pen, guard = 0; p > 0 && guard <= kPenCount; p = next_linked(p), ++guard) {
            linked_in[p] = true;
            // The entry holds the position and, times 256, the pen before it in the chain. For
            // pens 2, 5 and 9 in position 3 the entries are 3, 2 * 256 + 3 = 515 and 5 * 256 + 3 =
            // 1283.
            ps.pen_map[p] = 256 * previous + position;
            previous = p;
        }
        t.turret_use[position] = pen;
        TurretRecord &r = t.records[size_t(position - 1)];
        r.pen = pen;
        // The device is told the force, speed and acceleration of the first pen only, which
        // suffices because linked pens agree in all three.
        for (int k = 0; k < 3; ++k) r.motion[k] = ps.pen_motion[pen][k];
        assigned = true;
        ++position;
    }
    if (!assigned) return;
    *status = 1;
    if (ps.output_mode == 1 && !device_model().raster) {
        int listed = 0;
        for (int p = 1; p <= n; ++p) {
            const int pen = t.turret_use[p];
            // Positions whose pen has no type or no colour are left out of the list, as there
            // would be nothing to tell the user to load.
            if (pen == 0 || (ps.pen_type[pen] & 0xff) == 0 || ps.pen_colour[pen] == 0) continue;
            if (listed++ == 0) {
                dev_pen_home(1);
                plot_print("Please load the following pens ...\n");
                plot_print("Turret Type            Colour           Width\n");
            }
            char line[96];
            std::snprintf(line, sizeof line, " %4d  %s%s%8.3f", p,
                          padded_field(name_at(ps.pen_type_names, ps.pen_type[pen] & 0xff), 16).c_str(),
                          padded_field(name_at(ps.colour_names, ps.pen_colour[pen]), 16).c_str(), double(ps.pen_width[pen]));
            plot_print("%s\n", std::string(line).substr(0, 46).c_str());
        }
        if (listed == 0) return;
        plot_print(" Press return when ready - or (A)bort \n");
        char answer[kTurretPositions];
        const bool read = con_read_line(answer, sizeof answer) != 0;
        // Only an answer starting with A aborts; a failed read goes on like Return. After an abort
        // the assignments stay in pen_map until the next call undoes them.
        if (read && std::toupper(static_cast<unsigned char>(answer[0])) == 'A') {
            *status = 0;
            return;
        }
    }
    // The device gets the positions up to the last one in use.
    int last = 0;
    // Empty positions before the last used one, such as masked ones, are passed along as records
    // with pen 0, so a record's place in the list still gives its position.
    for (int p = 1; p <= n; ++p)
        if (t.turret_use[p]) last = p;
    dev_define_turrets(t.records.data(), last);
    dev_pen_home(0);
}
