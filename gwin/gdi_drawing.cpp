// Pens and the drawing services of the graphics windows: lines, arcs,
// circles, filled polygons, XOR lines and inversion.
#include "gwin/gdi_drawing.h"

#include <cmath>

#include "graphics/primitives/pen_state.h"
#include "graphics/window_layer.h"
#include "gwin/palette.h"
#include "gwin/pixel_ops.h"
#include "gwin/target_surfaces.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/graphics_targets.h"
#include "gwin/transfer/print_page.h"

namespace {

// Keeps the pens and draws lines, arcs, circles and polygons on the surface that a selector names,
// in the pen that pen_for picks. Outlines and single lines go pixel by pixel through surface_line,
// while arcs and solid fills go through a short-lived Context. For the printer page the shapes are
// repeated as paths on the context from print_page_vector, when there is one. The two XOR pens are
// made on first use and kept, so a new palette or cursor colour reaches them after a forget call
// or gdi_pens_reset.
struct GdiPens {
    uint32_t pen = 0xFFFFFF;       // the drawing pen of the window and back buffer
    uint32_t sprite_pen = 0xFFFFFF;
    bool cursor_valid = false;
    uint32_t cursor = 0;
    bool highlight_valid = false;
    uint32_t highlight = 0;
};

GdiPens g_pens;

// The raster target has a pen of its own; the window, the back buffer and the printer page share
// the other one.
uint32_t pen_for(int selector) { return selector == kTargetRaster ? g_pens.sprite_pen : g_pens.pen; }

// The pixel is 0xRRGGBB and Cairo wants 0.0 to 1.0 per channel: 0xFF8000 becomes 1.0, 0.502, 0.0.
// Bits above the colour are masked off.
void set_source(cairo_t *cr, uint32_t pixel) {
    cairo_set_source_rgb(cr, (pixel >> 16 & 0xFF) / 255.0, (pixel >> 8 & 0xFF) / 255.0, (pixel & 0xFF) / 255.0);
}

// A Cairo context for one drawing in window-system style: no antialiasing,
// one-pixel lines through the pixel centres.
struct Context {
    explicit Context(cairo_surface_t *s) : cr(cairo_create(s)) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1.0);
    }
    ~Context() { cairo_destroy(cr); }
    // The destructor gives up cr, so a copy would destroy the same context twice.
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;
    cairo_t *cr;
};

// The printer page's paths: what is drawn on the page is drawn there too.
cairo_t *page_paths(int selector) { return selector == kTargetPrinter ? print_page_vector() : nullptr; }

// With y downward, falling angles run counter-clockwise on the screen, hence cairo_arc_negative,
// which lowers a2 by full turns when it lies above a1. A radius of zero or less draws nothing.
void stroke_arc(int selector, int cx, int cy, int r, double a1, double a2) {
    cairo_surface_t *s = target_surface(selector);
    if (!s || r <= 0) return;
    if (cairo_t *v = page_paths(selector)) {
        print_page_vector_source(v, pen_for(selector));
        cairo_new_path(v);
        cairo_arc_negative(v, cx + 0.5, cy + 0.5, r, a1, a2);
        cairo_stroke(v);
    }
    Context c(s);
    set_source(c.cr, pen_for(selector));
    // The added 0.5 moves the centre from the pixel's corner to its middle; otherwise a one-pixel
    // stroke would straddle two rows or columns.
    cairo_new_path(c.cr);
    cairo_arc_negative(c.cr, cx + 0.5, cy + 0.5, r, a1, a2);
    cairo_stroke(c.cr);
}

}  // namespace

// Both pens go back to white, and the XOR pens are dropped by clearing their valid flags.
void gdi_pens_reset() {
    g_pens = GdiPens();
    window_layer_words().composition = 0;
}

// XORing the pen onto the background gives the wanted colour, and doing it again restores the
// background. With cursor 0xFFFF00 on background 0x0000FF the pen is 0xFFFFFF, and 0x0000FF ^
// 0xFFFFFF is 0xFFFF00.
uint32_t gdi_xor_pen(int highlight) {
    const uint32_t background = palette_pixel(0);
    if (highlight) {
        if (!g_pens.highlight_valid) {
            g_pens.highlight = palette_pixel(get_rubber_band_colour()) ^ background;
            g_pens.highlight_valid = true;
        }
        return g_pens.highlight;
    }
    if (!g_pens.cursor_valid) {
        g_pens.cursor = palette_pixel(get_cursor_colour()) ^ background;
        g_pens.cursor_valid = true;
    }
    return g_pens.cursor;
}

uint32_t gdi_current_pen(int selector) { return pen_for(selector); }

extern "C" {

// Mind the order of the arguments: ymax comes before xmax, and the compiler cannot notice a swap.
// A 640 x 480 window gives x 0 to 639 and y 2 to 477. Without a window planes is still 1.
int GIF2_drawing_area(int *xmin, int *ymin, int *ymax, int *xmax, int *planes, int *colours) {
    const GraphicsTarget *t = current_target();
    *planes = 1;
    *colours = t ? GIF2_palette_size() : 0;
    *xmin = 0;
    *ymin = t ? 2 : 0;
    *xmax = t ? t->width - 1 : 0;
    *ymax = t ? t->height - 3 : 0;
    return *colours;
}

void GIF2_set_pen_colour(int colour) {
    g_pens.pen = palette_pixel(colour);
    // The raster target is XOR-copied onto the window: over black the result is the pen's own
    // colour, over another background white inverts what lies there.
    g_pens.sprite_pen = palette_pixel(0) == 0 ? g_pens.pen : 0xFFFFFF;
}

void GIF2_reapply_pen(void) {
    // Read before invalidate_pen, which forgets the colour.
    const int colour = pen_state().current_colour;
    invalidate_pen();
    GIF2_set_pen_colour(colour);
}

void GIF2_forget_cursor_pen(void) { g_pens.cursor_valid = false; }

int GIF2_forget_highlight_pen(void) {
    const int had = g_pens.highlight_valid;
    g_pens.highlight_valid = false;
    return had;
}

void GIF_line(int selector, int x1, int y1, int x2, int y2) {
    surface_line(target_surface(selector), x1, y1, x2, y2, pen_for(selector), kMixCopy);
    if (cairo_t *v = page_paths(selector)) {
        print_page_vector_source(v, pen_for(selector));
        cairo_move_to(v, x1 + 0.5, y1 + 0.5);
        cairo_line_to(v, x2 + 0.5, y2 + 0.5);
        cairo_stroke(v);
    }
}

// Just the directions of the two points count, not their distance from the centre. About (100,
// 100), start (110, 100) gives angle 0 and end (100, 90) gives -pi/2, the upper right quarter.
void GIF2_arc(int selector, int cx, int cy, int r, int sx, int sy, int ex, int ey) {
    const double a1 = std::atan2(double(sy - cy), double(sx - cx));
    double a2 = std::atan2(double(ey - cy), double(ex - cx));
    // Equal angles would give an arc of no length, so a whole turn is taken off.
    if (a2 == a1) a2 = a1 - 2.0 * M_PI;
    stroke_arc(selector, cx, cy, r, a1, a2);
}

void GIF2_circle(int selector, int cx, int cy, int px, int py) {
    const float dx = float(std::abs(px - cx)), dy = float(std::abs(py - cy));
    // An offset of (2, 2) gives 2.83, cut to radius 2. A point on the centre gives 0, and
    // stroke_arc then draws nothing.
    const int r = int(std::sqrt(dx * dx + dy * dy));
    stroke_arc(selector, cx, cy, r, 0.0, -2.0 * M_PI);
}

void GIF2_fill_polygon(int selector, const int *points, int count, int colour, int bitmap) {
    cairo_surface_t *s = target_surface(selector);
    if (!s || count < 2) return;
    if (bitmap != -1) {
        gdi_fill_polygon_pattern(s, points, count, bitmap);
    } else {
        Context c(s);
        // Under this rule an area enclosed twice stays empty, such as the middle of a five-pointed
        // star drawn in one stroke. The page path below must use the same rule to match.
        cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
        set_source(c.cr, palette_pixel(colour));
        cairo_new_path(c.cr);
        cairo_move_to(c.cr, points[0] + 0.5, points[1] + 0.5);
        for (int i = 1; i < count; ++i) cairo_line_to(c.cr, points[2 * i] + 0.5, points[2 * i + 1] + 0.5);
        cairo_close_path(c.cr);
        cairo_fill(c.cr);
        if (cairo_t *v = page_paths(selector)) {
            print_page_vector_source(v, palette_pixel(colour));
            cairo_set_fill_rule(v, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_new_path(v);
            cairo_move_to(v, points[0] + 0.5, points[1] + 0.5);
            for (int i = 1; i < count; ++i) cairo_line_to(v, points[2 * i] + 0.5, points[2 * i + 1] + 0.5);
            cairo_close_path(v);
            cairo_fill(v);
        }
    }
    // The outline follows the fill so that it lies on top. It is not closed: four points give
    // three sides, and repeating the first point as a fifth draws the last side.
    if (cairo_t *v = page_paths(selector)) {
        print_page_vector_source(v, pen_for(selector));
        cairo_new_path(v);
        cairo_move_to(v, points[0] + 0.5, points[1] + 0.5);
        for (int i = 1; i < count; ++i) cairo_line_to(v, points[2 * i] + 0.5, points[2 * i + 1] + 0.5);
        cairo_stroke(v);
    }
    // Each line leaves out its end pixel, which the next line sets as its start.
    for (int i = 0; i + 1 < count; ++i)
        surface_line(s, points[2 * i], points[2 * i + 1], points[2 * i + 2], points[2 * i + 3], pen_for(selector),
                     kMixCopy);
}

void GIF2_flush_polyline(void) {}

// The same call again erases the line, as long as the pen was not remade with other colours in
// between.
void GIF2_xor_line(int x1, int y1, int x2, int y2, int highlight) {
    surface_line(target_surface(kTargetWindow), x1, y1, x2, y2, gdi_xor_pen(highlight), kMixXor);
}

void GIF2_invert_area(int selector, int x, int y, int width, int height) {
    if (selector != kTargetWindow && selector != kTargetBackBuffer) return;
    surface_invert(target_surface(selector), x, y, x + width, y + height);
}

}  // extern "C"
