// define_display_colour: the top colour of the background gradient, pen
// colours set, replayed from the input journal or listed, and the ramps of
// darker shades that colours get.
#include <algorithm>

#include "graphics/display_hooks.h"
#include "graphics/opengl/ogl_viewing.h"
#include "graphics/primitives/pen_colours.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/views/view_operations.h"
#include "graphics/window_layer.h"
#include "kernel/state/flags.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Palette entries 0..15 are the base colours; ramps start above them.
constexpr int kFirstFreePaletteIndex = 16;
constexpr int kRampEnd = 4096;

int palette_entries() {
    const WindowLayerHooks &h = window_layer_hooks();
    return h.palette_size ? h.palette_size() : 0;
}

void set_colour(int c, const int rgb[3]) { set_pen_rgb_percent(c, rgb[0], rgb[1], rgb[2]); }

// The ramp of colour c made again from its present colour.
void rebuild_ramp(int c) {
    ColourRamp ramp = colour_ramp(c);
    if (ramp.length <= 0) return;
    int r = 0, g = 0, b = 0;
    get_pen_rgb_percent(c, &r, &g, &b);
    define_colour_ramp(c, r, g, b, ramp.start, ramp.length);
}

// Colour c gets the ramp [start, end] (start 0: its ramp is removed).
bool give_ramp(int c, const int ramp[2]) {
    if (c <= 0) return true;
    if (ramp[0] == 0) {
        colour_ramp(c) = ColourRamp();
        return true;
    }
    if (ramp[0] < kFirstFreePaletteIndex || ramp[1] < ramp[0] || ramp[1] > kRampEnd) {
        print_message_by_value(14, 5);
        print_message_by_value(14, 4);
        print_integer(kFirstFreePaletteIndex);
        print_integer(kFirstFreePaletteIndex);
        message_flush();
        set_iferr(2);
        return false;
    }
    const int length = ramp[1] - ramp[0] + 1;
    make_room_for_ramp(c, ramp[0], length);
    int r = 0, g = 0, b = 0;
    get_pen_rgb_percent(c, &r, &g, &b);
    define_colour_ramp(c, r, g, b, ramp[0], length);
    return true;
}

// Colour records (index and three percentages) replayed from the input
// journal until one fails or has a negative index; while a journal records,
// the base colours so read are written back followed by an end record.
void replay_colours() {
    double record[4];
    while (journal_read_value(kJournalKeyPoint, record, 4) && record[0] >= 0) {
        const int c = int(record[0]);
        const int rgb[3] = {int(record[1]), int(record[2]), int(record[3])};
        set_colour(c, rgb);
        rebuild_ramp(c);
        if (c <= 15) {
            int out[3];
            get_pen_rgb_percent(c, &out[0], &out[1], &out[2]);
            const double back[4] = {double(c), double(out[0]), double(out[1]), double(out[2])};
            journal_write_value(kJournalKeyPoint, back, 4);
        }
    }
    const double end[4] = {-1, 0, 0, 0};
    journal_write_value(kJournalKeyPoint, end, 4);
}

// The pen colours in percent, one line each.
void list_colours() {
    const int count = std::min(palette_entries(), 256);
    for (int c = 0; c < count; ++c) {
        int r = 0, g = 0, b = 0;
        get_pen_rgb_percent(c, &r, &g, &b);
        print_integer(c);
        print_integer(r);
        print_integer(g);
        print_integer(b);
        const ColourRamp &ramp = colour_ramp(c);
        if (ramp.length > 0) {
            print_integer(ramp.start);
            print_integer(ramp.start + ramp.length - 1);
        }
        message_flush();
    }
}

}  // namespace

extern "C" {

void define_display_colour(const int *mode, const int *colour, const int rgb[3], const int ramp[2]) {
    const int c = *colour;
    if (c == -1) {
        for (int i = 0; i < 3; ++i) ogl_viewing().gradient_rgb[i] = int(rgb[i] * 2.55);
        return;
    }
    if (c == -2) return set_xor_colour_b(&rgb[0], &rgb[1], &rgb[2]);
    if (c == -3) return set_xor_colour_a(&rgb[0], &rgb[1], &rgb[2]);
    if (palette_entries() <= 0) return;
    switch (*mode) {
    case 1:
        print_text_line("This command is not supported yet !");
        if (journal_is_replaying()) replay_colours();
        break;
    case 2: list_colours(); break;
    case 3:
        set_colour(c, rgb);
        if (c >= 1 && c <= 15) rebuild_ramp(c);
        break;
    case 4:
        set_colour(c, rgb);
        give_ramp(c, ramp);
        break;
    case 5: give_ramp(c, ramp); break;
    default: break;
    }
}

}  // extern "C"
