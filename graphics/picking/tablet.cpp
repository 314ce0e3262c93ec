// Tablet regions and menu areas, the mapping of tablet positions, the key
// of a digitized point, and the point input of the vector-drawing commands.
#include "graphics/picking/tablet.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/functions/value_hooks.h"
#include "graphics/display_hooks.h"
#include "graphics/picking/point_input.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/pen_word.h"

namespace {

TabletTables g_tables;
double g_last_point[3] = {0, 0, 0};
int g_has_last = 0;

// The cell of a box divided into columns along its axis and rows across
// it; the row nearest the axis holds the highest numbers.
int cell_of(double along, double across, const TabletMenuArea &a, int columns, int rows) {
    int column = int(std::floor(along / (a.length / columns)));
    if (column >= columns) column = columns - 1;  // along == length: the last column
    const int row = int(std::floor(across / (a.width / rows)));
    return column - columns * row + columns * (rows - 1) + 1;
}

}  // namespace

TabletTables &tablet_tables() { return g_tables; }

bool point_in_oriented_box(double px, double py, int ox, int oy, double c, double s, double length, double width,
                           double *along, double *across) {
    const double dx = px - ox, dy = py - oy;
    *along = c * dx + s * dy;
    *across = c * dy - s * dx;
    return *along >= 0 && *along <= length && *across >= 0 && *across < width;
}

int find_hot_area(double px, double py, int *cell) {
    *cell = 0;
    for (int i = 0; i < g_tables.area_count && i < 20; ++i) {
        const TabletMenuArea &a = g_tables.areas[i];
        double along = 0, across = 0;
        if (!point_in_oriented_box(px, py, a.x, a.y, a.c, a.s, a.length, a.width, &along, &across)) continue;
        *cell = cell_of(along, across, a, 5, 4);
        return i + 1;
    }
    return 0;
}

int find_main_menu_cell(double px, double py) {
    if (!g_tables.has_main_menu) return 0;
    const TabletMenuArea &a = g_tables.main_menu;
    double along = 0, across = 0;
    if (!point_in_oriented_box(px, py, a.x, a.y, a.c, a.s, a.length, a.width, &along, &across)) return 0;
    return cell_of(along, across, a, 10, 8);
}

int tablet_to_model(double x, double y, double point[3]) {
    for (int i = 0; i < g_tables.region_count && i < kTabletRegions; ++i) {
        const TabletRegion &r = g_tables.regions[i];
        double g = 0, h = 0;
        if (!point_in_oriented_box(x, y, r.x, r.y, r.c, r.s, r.length, r.width, &g, &h)) continue;
        double u = 0, v = 0;
        int code = r.view_code;
        if (code > 0) {
            u = g / r.length * r.range[0] + r.offset[0];
            v = h / r.width * r.range[1] + r.offset[1];
        } else {
            code = -code;
            u = r.affine[0] * x + r.affine[1] * y + r.affine[2];
            v = r.affine[3] * x + r.affine[4] * y + r.affine[5];
        }
        const int first = code == 3 ? 1 : 0, second = code == 1 ? 1 : 2;
        point[first] = u;
        point[second] = v;
        return i + 1;
    }
    return 0;
}

namespace {
// A configured tablet would deliver its position through the locator; no
// tablet device is read by this program, so every request meets this.
void refuse_without_tablet() {
    print_message_by_value(12, 28);
    set_iferr(3);
}
}  // namespace

int input_point_command(double point[3]) {
    if (!g_tables.configured || g_tables.region_count == 0) {
        refuse_without_tablet();
        set_ifyes(0);  // IF-yes -1
        return 'F';
    }
    // The tablet's positions arrive as locator events of the graphics
    // window; the third coordinate of the point is the current point's.
    int key = ' ', px = 0, py = 0;
    smt_vec_get_cc(point);
    if (locate_position(&key, &px, &py) == 1 && std::toupper(key) != 'F' && tablet_to_model(px, py, point)) {
        set_ifyes(1);
        return key;
    }
    // A position in no calibrated area gives no point: as a cancel.
    set_ifyes(0);  // IF-yes -1
    return 'F';
}

void tablet_tracking(int request, const double *first, const double *second) {
    (void)request;
    (void)first;
    (void)second;
    refuse_without_tablet();
}

int apply_digitised_key(int key, int *pen_word, int from_tablet) {
    const int k = std::toupper(key & 0xff);
    if (k == 'F') return 1;
    if (k == 'A' || (k == '0' && !from_tablet)) {
        *pen_word = 0;
    } else if (k == '$') {
        get_current_pen_word(pen_word);
    } else if (k >= '1' && k <= '9' && !from_tablet) {
        int pen = 0, dash = 0, thickness = 0;
        unpack_pen_word(*pen_word, &pen, &dash, &thickness);
        pen = k - '0';
        *pen_word = pack_pen_word(pen, dash, thickness);
    }
    return 0;
}

void digitize_command_point(int mode, int *pen_word, int window_flag, int, int *end_status, double point[3]) {
    *end_status = 0;
    if (mode == 2) {
        g_has_last = 0;
        return;
    }
    if (mode == 1) g_has_last = 0;
    int key = ' ';
    const bool tablet = !window_flag;
    if (tablet) {
        smt_vec_get_cc(point);
        key = input_point_command(point);
        if (std::toupper(key) == 'F') {
            *end_status = 1;
            return;
        }
    } else {
        const int given = digitise_world_point(&key, point);
        if (given < 0) vh_not_available("Interactive point input is");
        if (given != 1) {
            *end_status = 1;
            return;
        }
    }
    if (apply_digitised_key(key, pen_word, tablet) ||
        (g_has_last && std::memcmp(point, g_last_point, sizeof g_last_point) == 0)) {
        *end_status = 1;
        return;
    }
    std::memcpy(g_last_point, point, sizeof g_last_point);
    g_has_last = 1;
    smt_vec_set_cc(point);
}
