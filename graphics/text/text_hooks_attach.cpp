// The seams that the stroke texts fill at start-up: stroke text for the
// labels and plot texts of the display pipeline, the font loading of the
// FONT settings, and the item being drawn for the text expansion of the
// model's attribute texts.
#include "graphics/text/text_hooks_attach.h"

#include <cmath>
#include <string>

#include "cmdlang/coordinates/working_plane.h"
#include "graphics/display_hooks.h"
#include "graphics/redraw/item_draw.h"
#include "graphics/text/stroke_text.h"
#include "graphics/projection/window_mapping.h"
#include "model/geometry/service_hooks.h"

namespace {

// A text of length bytes with its start at window point (x, y) in font 0.
void window_stroke_text(const char *text, int length, double x, double y, double height, double width_factor,
                        double angle, int pen_word) {
    const int move = 0, first = 1, font = 0;
    int drawn = 0;
    move_draw_world(x, y, move, &drawn);
    const double direction[2] = {std::cos(angle), std::sin(angle)};
    draw_stroke_text(text, first, length, direction, height, width_factor, angle, pen_word, font, &drawn);
}

// The FONT settings' loader: the name ends at its ",".
int load_font_slot(int slot, const char *name) {
    std::string file(name);
    const size_t comma = file.find(',');
    if (comma != std::string::npos) file.resize(comma);
    const int length = int(file.size());
    int status = 0;
    load_font_file(&slot, file.c_str(), &length, &status);
    return status == 0;
}

}  // namespace

void attach_text_drawing(void) {
    display_hooks().draw_stroke_text = window_stroke_text;
    working_plane_hooks().load_font = load_font_slot;
    model_service_hooks().item_being_drawn = item_being_drawn;
}
