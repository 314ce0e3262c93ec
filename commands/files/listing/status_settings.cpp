// Sections 6 and 8 to 10 of the status listing: the digitiser, the display
// tables, the switches and the word records.
#include <cmath>
#include <cstdio>

#include "cmdlang/coordinates/working_plane.h"
#include "commands/files/listing/status_listing.h"
#include "commands/files/listing/status_sections.h"
#include "commands/files/save_actions.h"
#include "graphics/picking/tablet.h"
#include "graphics/styles/hatches.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/api/api_settings.h"
#include "model/store/model_stack.h"

namespace {

constexpr int kMenuSquares = 80;

void integer_after(int value) {
    char text[16];
    std::snprintf(text, sizeof text, " %d", value);
    message_text_out(text, -1);
}

void on_off(int number, int on) { status_on_off(8, number, on); }

bool thickness_differs() {
    const ThicknessTable &t = thickness_table();
    for (int n = 1; n <= t.entries; ++n)
        if (t.value[n] != 1.0) return true;
    return false;
}

}  // namespace

void status_integer(int group, int number, int value) {
    status_label(group, number);
    print_integer(value);
}

void status_on_off(int group, int number, int on) {
    status_label(group, number);
    print_message_cont_by_value(8, on ? 75 : 76);
}

void status_digitiser(void) {
    const TabletTables &t = tablet_tables();
    status_label(3, 23);
    if (!t.configured) {
        print_message_cont_by_value(3, 24);
        return;
    }
    for (int r = 0; r < t.region_count && !paged_output_stopped(); ++r) {
        const TabletRegion &g = t.regions[r];
        status_label(3, 25);
        integer_after(r + 1);
        const double scale_x = g.length != 0 ? g.range[0] / g.length : 0.0;
        const double scale_y = g.width != 0 ? g.range[1] / g.width : 0.0;
        print_real(scale_x);
        print_real(scale_y);
        print_real(g.offset[0]);
        print_real(g.offset[1]);
        print_real(std::atan2(g.s, g.c) * kDegreesPerRadian);
    }
    status_label(3, 26);
    for (int square = 1; square <= kMenuSquares && !paged_output_stopped(); ++square) {
        if (square > 1 && (square - 1) % 10 == 0) message_line_out("", 0);
        integer_after(t.pad_chars[square]);
    }
}

void status_tables(void) {
    status_label(8, 53);
    message_flush();
    list_dash_table_paged();
    if (paged_output_stopped()) return;
    status_label(8, 54);
    message_flush();
    hatch_table_list();
    if (paged_output_stopped()) return;
    if (thickness_differs()) {
        status_label(8, 55);
        message_flush();
        thickness_list();
        if (paged_output_stopped()) return;
    }
    status_label(8, 58);
    message_flush();
    list_font_table_paged();
}

void status_switches(void) {
    const ProgramSwitches &s = program_switches();
    status_label(8, 59);
    static const int kOptions[][2] = {{1, 60}, {3, 61}, {4, 62}, {5, 63}, {6, 64}, {8, 65}, {12, 66}};
    for (const auto &o : kOptions) on_off(o[1], s.option[o[0]]);
    for (int code = 1; code <= 4; ++code) on_off(66 + code, s.drawing[code]);
    on_off(71, vane_display().shown);
    const ModelStack *stack = active_stack();
    on_off(72, stack && stack->partitions_on);
    const RecoverySave &recovery = recovery_save();
    on_off(77, recovery.on);
    if (recovery.on) {
        message_text_out_separated(recovery.name, -1);
        print_integer(recovery.interval);
    }
}

void status_word_records(void) {
    status_label(8, 56);
    message_flush();
    if (status_listing_hooks().word_records) status_listing_hooks().word_records();
    else print_message_by_value(8, 57);
}
