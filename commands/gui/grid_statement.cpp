// GRID's block and setters.
#include "commands/gui/grid_statement.h"

#include <cmath>

#include "cmdlang/messages/message_lines.h"
#include "commands/gui/grid_worker.h"
#include "graphics/views/grid.h"

const char *const kGridOccurrenceWords = "|n|e|u|s|w|p|i1|i2|i3|i4|o|pp|all||";

namespace {

constexpr double kLow = 0.001, kHigh = 10000000.0;

bool in_range(double magnitude) {
    if (magnitude >= kLow && magnitude <= kHigh) return true;
    cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0);
    return false;
}

DisplayGridRequest request_of(const GridParams &p, int mode) {
    DisplayGridRequest r;
    r.mode = mode;
    r.spacing[0] = p.spacing[0];
    r.spacing[1] = p.spacing[1];
    r.marks = p.marks;
    r.pen = p.pen;
    r.c = p.c;
    r.height = p.height;
    r.box_given = p.box_given;
    for (int i = 0; i < 6; ++i) r.box[i] = p.box[i];
    r.u = p.u;
    return r;
}

}  // namespace

GridParams &grid_params() {
    static GridParams p;
    return p;
}

void gst_grid_reset(void) { grid_params() = GridParams(); }

void gst_grid_spacing(double value) {
    if (!in_range(value)) return;
    GridParams &p = grid_params();
    if (p.spacing[0] == 0.0) p.spacing[0] = value;
    p.spacing[1] = value;
}

void gst_grid_c(double value, int actual) {
    if (in_range(std::fabs(value))) grid_params().c = actual ? -std::fabs(value) : value;
}

void gst_grid_height(double value) {
    if (in_range(std::fabs(value))) grid_params().height = value;
}

void gst_grid_pen(double value) {
    if (value < 1 || value > 255) {
        cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0);
        return;
    }
    grid_params().pen = int(value);
}

void gst_grid_box(const double first[3], const double second[3]) {
    GridParams &p = grid_params();
    for (int i = 0; i < 3; ++i) {
        p.box[i] = first[i];
        p.box[i + 3] = second[i];
    }
    p.box_given = 1;
}

void gst_grid_occurrence(int position) {
    if (position < 1 || position > 13) return;
    GridParams &p = grid_params();
    GridSettings &g = grid_settings();
    if (!p.occurrence[0]) g.view_mask = 0;
    p.occurrence[0] = 1;
    p.occurrence[position] = 1;
    // Words 1..12 are the view kinds; "all" is every one of them.
    if (position == 13)
        for (int kind = 1; kind <= 12; ++kind) g.view_mask |= grid_view_bit(kind);
    else
        g.view_mask |= grid_view_bit(position);
}

void gst_grid_apply(void) { grid_worker(request_of(grid_params(), grid_params().on ? 2 : 3)); }

void gst_grid_off(void) { grid_worker(request_of(grid_params(), 1)); }
