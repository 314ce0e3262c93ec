// Device text of the graphics windows: runs of text in a named face at any
// size and angle, laid out by Pango on the targets' Cairo surfaces. The
// program's texts are bytes of code page 1252; Pango takes UTF-8, so they
// are converted here, at the window layer's edge.
#include "gwin/gdi_device_text.h"

#include <cmath>
#include <string>

#include "gwin/fonts/text_layout.h"
#include "gwin/palette.h"
#include "gwin/target_surfaces.h"

namespace {

// Code page 1252's characters 0x80..0x9F (0 where the code page has none).
const unsigned short kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void append_utf8(std::string &out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

void set_source(cairo_t *cr, uint32_t pixel) {
    cairo_set_source_rgb(cr, (pixel >> 16 & 0xFF) / 255.0, (pixel >> 8 & 0xFF) / 255.0, (pixel & 0xFF) / 255.0);
}

}  // namespace

std::string cp1252_to_utf8(const char *text, int n) {
    std::string out;
    for (int i = 0; i < n && text[i] != '\0'; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned code = c;
        if (c >= 0x80 && c < 0xA0) code = kHighControls[c - 0x80] ? kHighControls[c - 0x80] : 0xFFFD;
        append_utf8(out, code);
    }
    return out;
}

void device_text_release(void) { text_layout_release(); }

namespace {

// Draws the laid-out text centred on its base line at (x, y), stretched to
// the given length along it and turned by the angle (degrees).
void draw_layout(cairo_t *cr, const TextLayout &layout, int x, int y, int colour, double length, double angle,
                 int transparent) {
    int text_width = 0, text_height = 0;
    layout.pixel_size(&text_width, &text_height);
    // Characters width pixels wide: the layout is stretched along its base line.
    const double stretch = text_width > 0 ? length / text_width : 1.0;
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -angle * M_PI / 180.0);
    cairo_scale(cr, stretch, 1.0);
    cairo_translate(cr, 0, -text_height / 2.0);
    const uint32_t background = palette_pixel(0);
    if (!transparent) {
        set_source(cr, background);
        cairo_rectangle(cr, 0, 0, text_width, text_height);
        cairo_fill(cr);
    }
    set_source(cr, colour == 0 ? background : palette_pixel(colour));
    layout.show(cr);
}

}  // namespace

extern "C" void GIF2_device_text(int selector, int x, int y, int colour, double width, double height, double angle,
                                 const char *text, int n, const char *face, int transparent) {
    cairo_surface_t *s = target_surface(selector);
    if (!s || n <= 0 || height < 1.0) return;
    const std::string utf8 = cp1252_to_utf8(text, n);
    cairo_t *cr = cairo_create(s);
    FontDescription font;
    font.face = face ? face : "";
    font.height = height;
    {
        const TextLayout layout(cr, font, utf8);
        if (layout) draw_layout(cr, layout, x, y, colour, width * n, angle, transparent);
    }
    cairo_destroy(cr);
}
