// The last recorded event, the button register, the values of the last
// polling event, the event flag and the cursor shape of a poll code.
#include "gwin/input/event_store.h"

#include <algorithm>
#include <cstring>

#include "cmdlang/functions/value_hooks.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_start.h"
#include "gwin/input/event_store_internal.h"
#include "gwin/public/velko_gwin.h"

namespace gwin_internal {
// Holds -1 when empty and ready for a code, 0 when idle, or the kept code. It starts at 0, so no
// code is kept until set_button_register is called.
int g_button_register = 0;
}
using gwin_internal::g_button_register;

namespace {

PointerEventRecord g_pointer;
GuiEventRecord g_gui;
int g_event_flag = 0;

// The first code wins: after set_button_register, codes 58 and then 40 leave 58. Reading it sets
// 0, and later codes are passed over until the register is emptied again.
void offer_to_register(int code) {
    if (g_button_register == -1) g_button_register = code;
}

// The service gives ymax before xmax, hence the order of the arguments.
int drawing_ymax() {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    return ymax;
}

}  // namespace

PointerEventRecord &pointer_event_record() { return g_pointer; }
GuiEventRecord &gui_event_record() { return g_gui; }

void gwin_raise_event_flag() { g_event_flag = 1; }
void gwin_lower_event_flag() { g_event_flag = 0; }
int gwin_event_flag() { return g_event_flag; }

int gwin_polling_value(int which, double *value) {
    switch (which) {
        case kPollWT: *value = g_gui.wt; break;
        case kPollRN: *value = g_gui.rn; break;
        case kPollLN: *value = g_gui.ln; break;
        case kPollMN: *value = g_gui.mn; break;
        case kPollBN: *value = g_gui.bn; break;
        case kPollVB: *value = g_pointer.vb; break;
        // An unknown selector still writes a value, 0, and is told apart by the result 0.
        default: *value = 0; return 0;
    }
    return 1;
}

int gwin_polling_text(char *text) {
    const int n = std::min(g_gui.st_length, 131);
    std::memcpy(text, g_gui.st, size_t(n));
    text[n] = 0;
    return 1;
}

extern "C" {

void GUI_record_button_event(int x, int y, int code) {
    PointerEventRecord &p = g_pointer;
    // The old position has to be saved before x and y are overwritten below.
    p.previous_x = p.x;
    p.previous_y = p.y;
    p.event_code = code;
    p.vb = code;
    p.key_character = 32;
    p.x = p.input_x = p.locator_x = p.anchor_x = x;
    p.y = p.input_y = p.anchor_y = y;
    // Turns the downward y into one counted from the bottom: with ymax 479, a y of 100 gives 379.
    p.locator_y = drawing_ymax() - y;
    offer_to_register(code);
}

// Changes VB only; the event code and the position stay those of the last recorded event.
void GUI_set_event_code(int code) {
    g_pointer.vb = code;
    offer_to_register(code);
}

void GUI_set_key_event_code(int code) {
    g_pointer.event_code = code;
    g_pointer.vb = code;
    offer_to_register(code);
}

void get_button_register(int *value) {
    *value = g_button_register;
    // A waiting -1 is left alone, so reading the register before any event has come does not stop
    // it from taking the next code.
    if (g_button_register > 0) g_button_register = 0;
}

void set_button_register(void) { g_button_register = -1; }

void set_polling_value(const int *code, const int *value) {
    switch (*code) {
        case 2: g_gui.rn = *value; break;
        case 3: g_gui.mn = *value; break;
        case 4: g_gui.bn = *value; break;
        case 5: g_gui.wt = *value; break;
        default: g_gui.ln = *value; break;
    }
}

void set_polling_text(const char *text, const int *length) {
    // A length of 600 becomes 532 and -5 becomes 0. The buffer has one byte more than the limit,
    // so the terminator below fits even after a full copy.
    const int n = std::clamp(*length, 0, kPollingTextMax);
    // With nothing to copy, text is not read at all.
    if (n > 0) std::memcpy(g_gui.st, text, size_t(n));
    g_gui.st[n] = 0;
    g_gui.st_length = n;
}

void GUI_set_poll_cursor(int shape, int code) {
    int s = shape;
    if (s == 0) {
        switch (code) {
            case 16: s = 6; break;
            case 18: s = 11; break;
            case 24: s = 10; break;
            case 36: s = 5; break;
            case 40:
            case 122: s = 4; break;
            case 41: s = 29; break;
            case 58: s = 1; break;
            default: s = code < 64 ? code : 1; break;
        }
    }
    // Both conditions must hold before shape 1 steps in: a number inside the table is kept even
    // when no cursor handle comes back for it. Negative poll codes pass the choice above unchanged
    // and are tested here.
    if (gwin_cursor(s) == kNoWindow && (s < 0 || s >= kCursorShapes)) s = 1;
    gwin_set_cursor_shape(s);
}

}  // extern "C"
