// Text of the display pipeline in the graphics windows, with the current
// graphics font (at start a monospaced face sized to the 6 x 13 pixel text
// cell).
#include <algorithm>
#include <string>

#include "graphics/window_layer.h"
#include "gwin/fonts/graphics_font.h"
#include "gwin/gdi_device_text.h"
#include "gwin/gdi_drawing.h"
#include "gwin/palette.h"
#include "gwin/target_surfaces.h"

namespace {

// Draws one run of text on a target with a Cairo context made for that call. The run is converted
// to UTF-8 and measured first, because its width sets both the centring and the background box;
// the box is filled before the glyphs so that they stay visible.
constexpr int kCellHeight = 13;

void set_source(cairo_t *cr, uint32_t pixel) {
    cairo_set_source_rgb(cr, (pixel >> 16 & 0xFF) / 255.0, (pixel >> 8 & 0xFF) / 255.0, (pixel & 0xFF) / 255.0);
}

}  // namespace

extern "C" void GIF2_text_out(int selector, int x, int y, const char *text, int n, int colour, int left) {
    cairo_surface_t *s = target_surface(selector);
    if (!s || n <= 0) return;
    // The program's texts are bytes of code page 1252; Cairo takes UTF-8.
    const std::string utf8 = cp1252_to_utf8(text, n);
    cairo_t *cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t *options = cairo_font_options_create();
    // Glyphs have an antialias setting apart from that of shapes; with both off, text pixels carry
    // the plain colour without blended edges.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    const FontDescription &f = graphics_font();
    cairo_select_font_face(cr, f.face.c_str(), f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           f.weight >= 700 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, f.height);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    const double width = extents.x_advance;
    // Centred text 36 pixels wide at x 100 starts at 82.
    const double x0 = left ? x : x - width / 2.0;
    const uint32_t background = palette_pixel(0);
    if (!window_layer_words().printing) {
        set_source(cr, background);
        // Fonts lower than the cell still clear all 13 rows: ascent 9 and descent 2 give 13,
        // ascent 12 and descent 4 give 16.
        cairo_rectangle(cr, x0, y, width, std::max(double(kCellHeight), font.ascent + font.descent));
        cairo_fill(cr);
    }
    set_source(cr, colour == 0 ? background : palette_pixel(colour));
    // Cairo places text by its baseline, while y is the top.
    cairo_move_to(cr, x0, y + font.ascent);
    cairo_show_text(cr, utf8.c_str());
    cairo_destroy(cr);
}
