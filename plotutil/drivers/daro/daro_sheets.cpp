// Plots of A-series sizes packed along roll paper: each plot gets the
// smallest sheet that holds it; small sheets share the roll's width side
// by side, sheets are turned by 90 degrees where that saves roll, and a
// half or quarter left free when a larger sheet follows is used by the
// next plot of its size. Every placement moves the device origin (a pen
// request of code 23) to the sheet's corner and sets the device rotation;
// it can draw the sheet's frame and set the device window to the sheet.
#include <algorithm>
#include <cmath>

#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"
#include "plotutil/drivers/daro/daro_sheets_state.h"

DaroSheetsState &daro_sheets_state() {
    static DaroSheetsState state;
    return state;
}

namespace {

using Sheet = DaroSheet;
using Pending = DaroSheetPending;
using Layout = DaroSheetLayout;
using Memory = DaroSheetMemory;

Layout &layout(bool wide) { return wide ? daro_sheets_state().wide : daro_sheets_state().narrow; }

Memory &memory() { return daro_sheets_state().memory; }

DaroPenRequest mover() {
    const DaroPenRequest m = daro_sheets_state().mover;
    return m ? m : daro_move_request;
}

void request(float x, float y, int code) { mover()(&x, &y, code); }

void op(int operation, int a1) {
    int a2 = 0;
    daro_operation(&a1, &a2, operation, nullptr);
}

void codes(std::initializer_list<int> values) {
    op(6, int(values.size()));
    for (int c : values) op(0, c);
}

int size_for(const Layout &l, float length, float width) {
    int s = 0;
    while (s < l.sizes && l.table[s].length < length) ++s;
    for (int k = s; k < l.sizes; ++k)
        if (width <= l.table[k].width) return k;
    return l.sizes - 1;
}

// The extent along the roll of a sheet: A0 takes the plot's own length;
// a plot longer than the largest sheet takes its own length too, so the
// next plot never lands on it.
float extent(const Sheet &sheet, float length) {
    const float e = sheet.extent > 0 ? sheet.extent : length;
    return sheet.turned ? e : std::max(e, length);
}

// Back to the sheet's origin, unturned, the window as it was.
void return_to_sheet(Layout &l, int frame) {
    request(0, 0, 3);
    request(0, 0, 1103);
    daro_set_rotation(0);
    request(l.back_x, l.back_y, 23);
    l.back_x = l.back_y = 0;
    if (frame != 0 && frame != 2) daro_set_window(1000, 0, 0, 0, 0);
}

void place(Layout &l, const Sheet &sheet, float x, float across, float length, int frame) {
    const float ox = x + (sheet.turned ? sheet.width : 0), oy = across;
    request(ox, oy, 23);
    request(0, 0, 1103);
    const int rotation = sheet.turned ? 90 : 0;
    daro_set_rotation(rotation);
    request(float(rotation), 0, 1103);
    l.back_x = -ox;
    l.back_y = -oy;
    // An unturned sheet is as long as its extent along the roll (A0 is cut
    // to the plot), so its frame never reaches into the next sheet.
    const float sheet_length = sheet.turned ? sheet.length : extent(sheet, length);
    if (frame >= 2) {
        request(0, 0, 3);
        request(sheet_length, 0, 2);
        request(sheet_length, sheet.width, 2);
        request(0, sheet.width, 2);
        request(0, 0, 2);
    }
    if (frame != 0 && frame != 2) daro_set_window(1000, 0, 0, sheet_length, sheet.width);
}

void layout_plot(bool wide, float length, float width, int frame) {
    Layout &l = layout(wide);
    if (!(length > 0)) {
        if (l.current >= 0) {
            return_to_sheet(l, frame);
            request(l.advance, 0, 23);
        }
        l = Layout(l.table, l.sizes);
        return;
    }
    const int s = size_for(l, length, width);
    const Sheet &sheet = l.table[s];
    // The halves and quarters that can stay free: A4, A3 and, on the wide
    // roll, A2.
    const int halves = wide ? 3 : 2;
    if (l.current < 0) {
        request(20, 0, 23);  // paper before the first sheet
    } else {
        return_to_sheet(l, frame);
        if (s < halves && l.pending[s].free) {
            Pending &p = l.pending[s];
            const float x = p.x;
            float across = sheet.across;
            if (s == 0) {
                across = float(p.quarter) * sheet.across;
                if (++p.quarter > sheet.places - 1) p = Pending();
            } else {
                p.free = false;
            }
            place(l, sheet, x, across, length, frame);
            return;
        }
        if (s == l.current && l.used < sheet.places) {
            place(l, sheet, 0, float(l.used++) * sheet.across, length, frame);
            return;
        }
    }
    if (l.current >= 0 && l.current < halves && l.used < l.table[l.current].places) {
        Pending &p = l.pending[l.current];
        p.free = true;
        p.x = 0;
        p.quarter = l.current == 0 ? l.used : 0;
    }
    if (l.current >= 0) request(l.advance, 0, 23);
    for (Pending &p : l.pending) p.x -= l.advance;
    l.current = s;
    l.used = 1;
    l.advance = extent(sheet, length);
    place(l, sheet, 0, 0, length, frame);
}

}  // namespace

void daro_sheet_layout(const float *roll_width, const float *length, const float *width, const int *frame_mode) {
    Memory &m = memory();
    if (m.roll_mode == 0) {
        for (int mode = 1; mode <= 3; ++mode) {
            const float nominal = mode == 1 ? 60.0f : mode == 2 ? 90.0f : 110.0f;
            if (std::fabs(*roll_width - nominal) <= 10) {
                m.roll_mode = mode;
                break;
            }
        }
    }
    layout_plot(m.roll_mode >= 2, *length, *width, *frame_mode);
    if (int(std::trunc(*length)) == 0) m.roll_mode = 0;
}

void daro_set_rotation(int delta) {
    Memory &m = memory();
    float angle = 0, unused = 0;
    int code = 1104;
    daro_move_request(&angle, &unused, code);
    int rotation = (int(std::trunc(angle)) + delta) % 360;
    if (rotation < 0) rotation += 360;  // the instruction carries 0..359 only
    if (rotation == m.rotation) return;
    codes({14, 31, rotation / 16, rotation % 16});
    m.rotation = rotation;
}

void daro_set_window(int mode, float x1, float y1, float x2, float y2) {
    Memory &m = memory();
    float pen_x = 0, pen_y = 0, ratio = 0, unused = 0;
    int code = 1002;
    daro_move_request(&pen_x, &pen_y, code);
    code = 1003;
    daro_move_request(&ratio, &unused, code);
    if (mode == 1000) {
        m.window[0] = x1, m.window[1] = y1, m.window[2] = x2, m.window[3] = y2;
        m.window_ratio = ratio;
        mode = 0;
    }
    if (mode != 0 && mode != 1) return;
    float ox = 0, oy = 0;
    code = 1101;
    daro_move_request(&ox, &oy, code);
    const float *w = m.window;
    const bool stored = w[0] != 0 || w[1] != 0 || w[2] != 0 || w[3] != 0;
    if (std::fabs(x1) + std::fabs(y1) + std::fabs(x2) + std::fabs(y2) != 0) {
        if (stored) {
            x1 = std::max(x1, w[0] - ox), y1 = std::max(y1, w[1] - oy);
            x2 = std::min(x2, w[2] - ox), y2 = std::min(y2, w[3] - oy);
        }
    } else {
        const float f = ratio != 0 ? m.window_ratio / ratio : 1;
        x1 = w[0] * f - ox, y1 = w[1] * f - oy, x2 = w[2] * f - ox, y2 = w[3] * f - oy;
    }
    request(x1, y1, 3);
    codes({14, 30, mode, 0});
    request(x2, y2, 3);
    codes({14, 30, mode, 1});
    request(pen_x, pen_y, 3);
}
