// The by-reference setters of option, drawing and suppression switches,
// the vane settings, and the splitting of "a,b" setting values.
#include "model/api/api_settings.h"

#include <cstdlib>
#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

// Holds the program's switches and the display callbacks in two objects created on first use and
// shared by their callers, with the setters that change them. A setter stores its value before it
// calls the display hook that reacts to it, so a hook reading the switches sees the new state.
// Hooks are tested before each call, which lets the setters run with no display attached. The vane
// setters only store.
ProgramSwitches &program_switches() {
    static ProgramSwitches switches;
    return switches;
}

SettingsDisplayHooks &settings_display_hooks() {
    static SettingsDisplayHooks hooks;
    return hooks;
}

namespace {

// The common forms of the option values: 1 sets, 2 clears, 0 toggles.
int toggled(int current, int value) { return value == 0 ? !current : value == 1; }

}  // namespace

extern "C" {

void set_option_flag(int code, int value) {
    ProgramSwitches &s = program_switches();
    // Codes outside 2..12, zero and negatives included, fold to 1, so the index below stays within
    // option[1..12].
    int c = code >= 2 && code <= 12 ? code : 1;
    int v = value;
    int &sw = s.option[c];
    switch (c) {
    case 1:
    case 5:  // stored inverted: 1 stores 0, 2 stores 1
        sw = v == 0 ? !sw : v == 1 ? 0 : 1;
        break;
    case 2:
    case 6:
        sw = v == 0 ? !sw : v == 1;
        break;
    case 3:
        // Value 0 clears this switch instead of toggling it, so two calls with 0 leave it off.
        sw = v == 0 ? 0 : v == 1;
        if (sw && settings_display_hooks().redraw_pending) settings_display_hooks().redraw_pending();
        break;
    case 4:
        sw = toggled(sw, v);
        if (sw && settings_display_hooks().draw_window_frame) settings_display_hooks().draw_window_frame();
        break;
    case 7:
        sw = toggled(sw, v);
        break;
    default:  // 8..12
        sw = v == 1;
        break;
    }
}

void set_display_switch(int code, int value) {
    if (code < 1 || code > 4) return;
    program_switches().drawing[code] = value != 0;
    if (code == 4) {
        if (settings_display_hooks().text_lists_drop) settings_display_hooks().text_lists_drop();
        if (settings_display_hooks().occurrences_recompute) settings_display_hooks().occurrences_recompute();
    }
}

namespace {

void suppress(int code, int on) {
    ProgramSwitches &s = program_switches();
    if (code <= 0) {
        s.display_suppressed = on;
        if (settings_display_hooks().display_suppress) settings_display_hooks().display_suppress(on);
        return;
    }
    if (code == 1) s.view_suppressed = on;
    if (code == 2) s.messages_suppressed = on;
    if (code == 3) s.third_suppressed = on;
    // Runs for every code above 0, so the kernel's flag is set again from the stored messages
    // switch even when another switch changed.
    set_messages_suppressed(s.messages_suppressed);
}

}  // namespace

void suppress_on(int code) { suppress(code, 1); }
void suppress_off(int code) { suppress(code, 0); }

void pair_from_text(const char *text, int *first, int *second) {
    char part[32];
    const char *comma = std::strchr(text, ',');
    size_t n = comma ? size_t(comma - text) : std::strlen(text);
    // Leaves room for the terminator in part. For "12,7,9" n is 2 and first becomes 12; the rest,
    // "7,9", gives 7 because atoi stops at the comma.
    if (n > 31) n = 31;
    std::memcpy(part, text, n);
    part[n] = '\0';
    *first = std::atoi(part);
    *second = 0;
    if (comma) {
        std::strncpy(part, comma + 1, 31);
        part[31] = '\0';
        *second = std::atoi(part);
    }
}

void vane_set_pen(int pen) { program_switches().vane_pen = pen; }

void vane_set_position(const double *point) {
    ProgramSwitches &s = program_switches();
    // Only these three values together free the vane. vane_position keeps its old contents then,
    // so readers must look at vane_fixed first.
    if (!point || (point[0] == -1 && point[1] == -2 && point[2] == -3)) {
        s.vane_fixed = 0;
        return;
    }
    s.vane_fixed = 1;
    std::memcpy(s.vane_position, point, sizeof s.vane_position);
}

void vane_set_kind(int kind) { program_switches().vane_kind = kind < 3 ? 1 : 2; }

void listing_blank_line(void) {
    listing_control(3);
    output_blank_line();
    listing_control(2);
}

}  // extern "C"
