// Stroke-font slots, FONT and stroke text (plotutil/drawing/stroke_fonts.h).
#include "plotutil/drawing/stroke_fonts.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/text/stroke_font.h"
#include "graphics/text/stroke_text.h"
#include "kernel/file_layer/file_names.h"
#include "plotutil/command_line.h"
#include "plotutil/device/plot_output.h"
#include "plotutil/drawing/draw_state.h"
#include "plotutil/drawing/line_render.h"
#include "plotutil/plot_messages.h"
#include "plotutil/startup/console_messages.h"
#include "plotutil/settings/set_command.h"

namespace {

// Keeps a table of stroke fonts and draws text with them. cmd_font reads the command line and
// either passes a file to font_slot_load or leaves the line to set_command; stroke_text gets its
// font through loaded and sends the decoded strokes to the line renderer. The table is one shared
// object indexed from 1, and an empty word list marks a font not read yet. font_slots_reset has to
// run first for slot 1 to have a file to fall back on.
struct Slots {
    std::string names[kPlotFontSlots + 1];
    std::vector<int32_t> words[kPlotFontSlots + 1];  // read when first used
    int current = 1;
};

Slots &slots() {
    static Slots s;
    return s;
}

// The font of a slot, read on first use; false when it cannot be read.
bool loaded(int slot, FontArea *area) {
    Slots &s = slots();
    if (slot < 1 || slot > kPlotFontSlots || s.names[slot].empty()) return false;
    std::vector<int32_t> &w = s.words[slot];
    if (w.empty()) {
        std::string why;
        if (read_font_file(s.names[slot], &w, &why) != 0) {
            // Emptying the words keeps the slot marked as unread, so the next use tries the file
            // again.
            w.clear();
            plot_print(" Invalid format for font file %ld \n", long(slot));
            return false;
        }
    }
    // The area points into the slot's own words and copies nothing; it is good only until the slot
    // is loaded again or reset. Word 1 is the stroke length in 4-byte words and word 2 the grid.
    area->grid = w[2];
    area->index = w.data() + 3;
    area->strokes = reinterpret_cast<const uint8_t *>(w.data() + kFontHeaderWords);
    area->stroke_bytes = 4 * w[1];
    // A grid of zero or less is refused because stroke_text divides by it.
    return area->grid > 0;
}

bool interrupted() {
    int flag = 0;
    plot_interrupt_flag(&flag);
    return flag != 0;
}

}  // namespace

void font_slots_reset() {
    // This also drops fonts already read and makes slot 1 current again.
    slots() = Slots();
    slots().names[1] = default_font_folder() + "/velko.fnt";
}

const std::string &font_slot_name(int slot) {
    static const std::string none;
    return slot >= 1 && slot <= kPlotFontSlots ? slots().names[slot] : none;
}

int &current_stroke_font() { return slots().current; }

// The slot number is used as an index without a check here, so the caller must keep it in 1..16,
// as cmd_font does.
int font_slot_load(int slot, const std::string &name) {
    const std::string host = velko::layer_search_path(name);
    std::vector<int32_t> words;
    std::string why;
    const int status = read_font_file(host, &words, &why);
    // The file was read into a local list, so a failure leaves the slot's former font in place.
    if (status != 0) {
        report_file_error(name.c_str(), int(name.size()), status, 2);
        // What is wrong inside a damaged file, on the same line.
        if (!why.empty()) msg_cont((" (" + why + ")").c_str(), int(why.size()) + 3);
        return status;
    }
    char full[4096];
    // An absolute path still finds the file after a change of working directory.
    slots().names[slot] = realpath(host.c_str(), full) ? std::string(full) : host;
    slots().words[slot] = std::move(words);
    return 0;
}

void cmd_font() {
    char token[kCommandLineLength + 1];
    int length = 0;
    char delimiter = 0;
    next_token(token, &length, &delimiter);
    if (length == 0) {
        plot_print(" Invalid parameter for FONT command /%s/ \n", "");
        return;
    }
    const std::string word(token, size_t(length));
    char name[kCommandLineLength + 1];
    int name_length = 0;
    next_token(name, &name_length, &delimiter);
    if (name_length == 0) {
        // FONT n alone is SET FONT n.
        command_line_position() = 0;
        // With the position back at 0 the whole line is parsed again, this time by the SET code.
        set_command();
        return;
    }
    char *end = nullptr;
    const long slot = std::strtol(word.c_str(), &end, 10);
    // Text left after the digits, as in 3x, is refused as well as a number out of range.
    if (*end != '\0' || slot < 1 || slot > kPlotFontSlots) {
        plot_print(" Invalid parameter for FONT command /%s/ \n", word.c_str());
        return;
    }
    std::string file(name, size_t(name_length));
    // The dot is looked for after the last slash only: fonts.d/plain becomes fonts.d/plain.fnt,
    // while plain.dat stays as it is.
    const size_t slash = file.find_last_of('/');
    if (file.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) file += ".fnt";
    font_slot_load(int(slot), file);
}

void stroke_text(const double origin[2], const char *text, double angle, double height, double width, int length,
                 double spacing, int strokes) {
    if (length < 1) return;
    FontArea font;
    int slot = slots().current;
    if (!loaded(slot, &font)) {
        // Slot 1 stands in for this text only; the current slot is not changed.
        slot = 1;
        if (!loaded(1, &font)) return;
    }
    const double d = font.grid;
    const double c = std::cos(angle), s = std::sin(angle);
    // These are the steps of one grid unit along and across the text. At angle 0 with grid 20,
    // width 1 and height 2, the glyph point (10, 20) lands 0.5 to the right and 2 up.
    const double cx = c * width / d, sx = s * width / d, cy = -s * height / d, sy = c * height / d;
    double x0 = origin[0], y0 = origin[1];
    DrawState &st = draw_state();
    const int keep = st.thickness;
    st.thickness = strokes;
    double previous[2] = {x0, y0};
    for (int i = 0; i < length; ++i) {
        if (interrupted()) break;
        const int code = static_cast<unsigned char>(text[i]);
        decode_glyph(font, code, [&](int gx, int gy, bool new_stroke, bool) {
            const double p[2] = {x0 + cx * gx + cy * gy, y0 + sx * gx + sy * gy};
            // A thick segment needs both its ends, so the last point is kept from one callback to
            // the next.
            if (strokes > 1 && !new_stroke) {
                plot_move_draw(previous, 0);
                plot_thick_segment(spacing, previous, p);
            } else {
                plot_move_draw(p, new_stroke ? 0 : 1);
            }
            previous[0] = p[0];
            previous[1] = p[1];
        });
        // The advance is one full cell width whatever the glyph, so the pitch is fixed.
        x0 += cx * d;
        y0 += sx * d;
        const double next[2] = {x0, y0};
        plot_move_draw(next, 0);
    }
    // Reached after an interrupt too, since the loop is left by break and not by return.
    st.thickness = keep;
}
