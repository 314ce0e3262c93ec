// COLOUR's block, its checks and its hand-over to the display colours.
#include "commands/gui/colour_statement.h"

#include "cmdlang/messages/message_lines.h"
#include "graphics/views/view_operations.h"
#include "kernel/messages/messages.h"

namespace {

void out_of_range() { cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0); }

// The callee takes addresses, so the components and the ramp are gathered into local arrays that
// live for the call.
void set_table(int mode, const ColourParams &p) {
    const int rgb[3] = {p.red, p.green, p.blue};
    const int ramp[2] = {p.shade_from, p.shade_to};
    define_display_colour(&mode, &p.entry, rgb, ramp);
}

}  // namespace

// One block shared by all the functions below: the setters fill it and apply or request reads it.
// Its values last until the next reset, so a reset must come before each new statement.
ColourParams &colour_params() {
    static ColourParams p;
    return p;
}

void gst_colour_reset(void) { colour_params() = ColourParams(); }

void gst_colour_entry(double index) {
    // The fraction is cut before the range test, so 256.9 is taken as entry 256.
    const int n = int(index);
    if (!check_range_message(n, 0, 256)) {
        // The mark stays until the reset, so a later valid entry does not revive the statement.
        colour_params().refused = 1;
        return;
    }
    colour_params().entry = n;
}

void gst_colour_special(int entry) { colour_params().entry = entry; }

void gst_colour_component(int which, double percent) {
    if (percent < 0 || percent > 100) return out_of_range();
    ColourParams &p = colour_params();
    const int v = int(percent);
    if (which == 0) p.red = v;
    else if (which == 1) p.green = v;
    else p.blue = v;
    p.components_given = 1;
}

void gst_colour_shades(double from, double to) {
    if (from < 256 || from > 4095 || to < 256 || to > 4095 || from >= to) return out_of_range();
    ColourParams &p = colour_params();
    p.shade_from = int(from);
    p.shade_to = int(to);
    p.shades_given = 1;
}

void gst_colour_apply(void) {
    const ColourParams &p = colour_params();
    if (p.refused) return;
    // Only entry 0 is the background; the special colours are negative and may have shades.
    if (p.shades_given && p.entry == 0) {
        cmd_report_line("no shades for background colour !", kSeverityError, 1, 1, 1, 0);
        return;
    }
    // Components without shades give mode 3, both give 4, shades alone give 5; with neither,
    // nothing is sent.
    if (p.components_given) set_table(p.shades_given ? 4 : 3, p);
    else if (p.shades_given) set_table(5, p);
}

void gst_colour_request(int mode) { set_table(mode, colour_params()); }
