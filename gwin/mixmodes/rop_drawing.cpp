// Mixed drawing on the window surfaces: rectangles, pattern polygons,
// circles, the rubber-band box and circle, the box brushes.
#include "gwin/mixmodes/rop_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "graphics/display_hooks.h"
#include "graphics/window_layer.h"
#include "gwin/mixmodes/raster_ops.h"
#include "gwin/mixmodes/rop_drawing_internal.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_start.h"
#include "gwin/input/input_state.h"
#include "gwin/palette.h"
#include "gwin/pixel_access.h"
#include "gwin/pixel_ops.h"
#include "gwin/target_surfaces.h"

namespace gwin_internal {
// Draws shapes by reading the pixels already on a surface, combining them with a colour or pattern
// and writing them back. The GIF2_ calls find the target surface and the pen or palette colour,
// then hand both to the surface_ routines, which clip. XOR shapes can be erased by drawing them
// again, which is why outlines are built so that shared corners and mirrored points are mixed
// once. The box brushes are cached from palette entry 0 and the tints, and registered patterns are
// kept in a map by handle.
BoxBrushes g_box;
std::map<int, Surface> g_patterns;
// Deleting a pattern does not lower this counter, so a stale handle finds nothing instead of a
// newer pattern.
int g_next_pattern = 0;
}  // namespace gwin_internal
using gwin_internal::g_box;
using gwin_internal::g_next_pattern;
using gwin_internal::g_patterns;

namespace {

void mix(PixelAccess &px, int x, int y, uint32_t colour, int mode) {
    if (!px.inside(x, y)) return;
    uint32_t *p = px.at(x, y);
    *p = rop2_apply(mode, colour, *p);
}

uint32_t tinted(uint32_t c, const int tint[3]) {
    // Each tint number is a raw byte mask, not scaled: 50 flips the bits of 0x32, and only the low
    // eight bits count.
    return c ^ ((uint32_t(tint[0] & 0xFF) << 16) | (uint32_t(tint[1] & 0xFF) << 8) | uint32_t(tint[2] & 0xFF));
}

// The radius through (px, py): the distance in single precision, truncated.
int radius_through(int cx, int cy, int px, int py) {
    const float dx = float(std::abs(px - cx)), dy = float(std::abs(py - cy));
    // The fraction is dropped, so the circle may pass just inside the given point: offsets 3 and 4
    // give 5, but 2 and 2 give 2 (from 2.83).
    return int(std::sqrt(dx * dx + dy * dy));
}

// A line under a mix mode, leaving out its end pixel (the pixels of
// surface_line, mixed).
void line_rop(cairo_surface_t *s, int x1, int y1, int x2, int y2, uint32_t colour) {
    surface_line(s, x1, y1, x2, y2, colour, kMixXor);
}

// 1 when the output window of messages is above 0.
int output_window_above_zero() {
    const DisplayHooks &h = display_hooks();
    if (!h.select_output_window) return 0;
    const int n = h.select_output_window(0);
    // Selecting 0 was only a way to learn the number, so n is selected again; without this call
    // messages would stay on window 0.
    h.select_output_window(n);
    return n > 0;
}

}  // namespace

void surface_fill_rop(cairo_surface_t *s, int left, int top, int right, int bottom, uint32_t colour, int mode) {
    if (!s) return;
    PixelAccess px(s);
    // Clipping comes before any pixel address is formed: on a surface 8 wide, columns -5 to 10
    // become 0 to 8, and a rectangle wholly outside ends up empty and returns.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, px.width());
    bottom = std::min(bottom, px.height());
    if (left >= right || top >= bottom) return;
    // Clipped once for the whole rectangle; the common XOR fill of the
    // rubber-band box mixes without going through the mode at each pixel.
    const uint32_t pen = colour & kColourBits;
    for (int y = top; y < bottom; ++y) {
        uint32_t *row = px.at(left, y);
        const int n = right - left;
        // This shortcut must give the same pixels as rop2_apply with R2_XORPEN, including a
        // cleared top byte.
        if (mode == R2_XORPEN)
            for (int i = 0; i < n; ++i) row[i] = (row[i] ^ pen) & kColourBits;
        else
            for (int i = 0; i < n; ++i) row[i] = rop2_apply(mode, colour, row[i]);
    }
}

void surface_circle_rop(cairo_surface_t *s, int cx, int cy, int r, uint32_t colour, int mode) {
    if (!s || r < 0) return;
    // Midpoint circle; the eight mirrored points of each step coincide on
    // the axes and diagonals, so the points are gathered once each.
    std::vector<std::pair<int, int>> points;
    // Walks one eighth of the circle, with err telling whether the next step must also move
    // inward. For r = 2 the steps are (2, 0) and (2, 1); their 16 mirrored points reduce to 12
    // different pixels.
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto &p : pts) points.emplace_back(cx + p[0], cy + p[1]);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    // unique drops only neighbouring duplicates, so the sort must come first. A point left in
    // twice would be XORed back to its old colour and leave a gap.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    PixelAccess px(s);
    for (const auto &p : points) mix(px, p.first, p.second, colour, mode);
}

void surface_polygon_pattern(cairo_surface_t *s, const int *points, int count, cairo_surface_t *pattern,
                             int mode) {
    if (!s || !pattern || count < 2) return;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The coverage: the polygon filled into a mask exactly as the solid
    // fills draw it (no antialiasing, alternate rule, pixel centres).
    cairo_surface_t *mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t *cr = cairo_create(mask);
    // Without antialiasing a mask byte is either zero or full, so the loop below can treat it as a
    // plain yes or no.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, points[0] + 0.5, points[1] + 0.5);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, points[2 * i] + 0.5, points[2 * i + 1] + 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel data is read directly.
    cairo_surface_flush(mask);
    const unsigned char *m = cairo_image_surface_get_data(mask);
    // Rows are stepped by the stride, which can be larger than the width because of padding.
    const int mstride = cairo_image_surface_get_stride(mask);
    {
        PixelAccess brush(pattern);
        PixelAccess px(s);
        const int pw = brush.width(), ph = brush.height();
        // Besides a mask without data, this keeps an empty pattern from causing a division by zero
        // in the tiling. Tiles are counted from the surface's corner, not the polygon's: with an 8
        // x 8 pattern, pixel (10, 3) takes (2, 3), so neighbouring polygons join without a seam.
        if (m && pw > 0 && ph > 0) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (m[y * mstride + x]) mix(px, x, y, *brush.at(x % pw, y % ph), mode);
        }
    }
    cairo_surface_destroy(mask);
}

void surface_blit_rop3(cairo_surface_t *dst, int dx, int dy, cairo_surface_t *src, int sx, int sy, int width,
                       int height, int kind, uint32_t brush) {
    surface_copy_rows(dst, dx, dy, src, sx, sy, width, height, [kind, brush](const uint32_t *in, uint32_t *out, int n) {
        // out holds the destination pixels on entry, and each is read before it is overwritten.
        for (int i = 0; i < n; ++i) out[i] = rop3_apply(kind, brush, in[i], out[i]);
    });
}

int gdi_register_pattern(cairo_surface_t *pattern) {
    if (!pattern) return -1;
    g_patterns[g_next_pattern] = Surface(pattern);
    return g_next_pattern++;
}

// A pointer obtained earlier from gdi_pattern is only borrowed and must not be used after this.
void gdi_delete_pattern(int handle) { g_patterns.erase(handle); }

cairo_surface_t *gdi_pattern(int handle) {
    auto it = g_patterns.find(handle);
    return it == g_patterns.end() ? nullptr : it->second.get();
}

void gdi_fill_polygon_pattern(cairo_surface_t *s, const int *points, int count, int bitmap) {
    const int named = rop2_from_mask_mode(graphics_start_state().mask_mode);
    // An unknown handle arrives as a null pattern, which surface_polygon_pattern ignores.
    surface_polygon_pattern(s, points, count, gdi_pattern(bitmap), named ? named : R2_COPYPEN);
}

uint32_t gdi_box_brush(int which_b) {
    if (!g_box.made) GIF2_make_box_brushes();
    return which_b ? g_box.b : g_box.a;
}

extern "C" {

void GIF2_fill_rectangle(int selector, int x1, int y1, int x2, int y2, int colour) {
    cairo_surface_t *s = target_surface(selector);
    if (!s) return;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left >= right || top >= bottom) return;
    surface_fill(s, left, top, right, bottom, palette_pixel(colour));
    const uint32_t pen = gdi_current_pen(selector);
    // The outline lies on the outermost filled pixels: corners (2, 3) and (10, 8) fill columns 2
    // to 9 and rows 3 to 7, so the lines run through (9, 3) and (9, 7). It is drawn after the
    // fill, which would otherwise cover it.
    const int corners[5][2] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
    for (int i = 0; i < 4; ++i)
        surface_line(s, corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], pen, kMixCopy);
}

void GIF2_xor_box(int x1, int y1, int x2, int y2) {
    cairo_surface_t *s = target_surface(kTargetWindow);
    if (!s) return;
    // Erasing works only if the second call sees the same polling state, colour setting, brushes
    // and output window as the first, since these decide which pixels are mixed.
    const bool polling = graphics_input_state().input_active != 0;
    if (graphics_start_state().rubberbox_colors && polling) {
        const int left = std::min(x1, x2), right = std::max(x1, x2) + 1;
        const int top = std::min(y1, y2), bottom = std::max(y1, y2) + 1;
        // The fill stays one pixel inside the frame so that neither mixes the other's pixels: for
        // (10, 10) to (20, 15) it covers columns 11 to 19 and rows 11 to 14, and the frame runs
        // along 10 and 20, 10 and 15.
        surface_fill_rop(s, left + 1, top + 1, right - 1, bottom - 1, gdi_box_brush(x1 > x2), R2_XORPEN);
        const int frame[5][2] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
        for (int i = 0; i < 4; ++i) line_rop(s, frame[i][0], frame[i][1], frame[i + 1][0], frame[i + 1][1], palette_pixel(0));
    }
    const uint32_t pen = gdi_xor_pen(0);
    if (polling) {
        // Each line omits its end pixel and the next starts there, so the corner (x1, y1) is mixed
        // once. The two optional edges continue the same loop from (x1, y2).
        line_rop(s, x2, y1, x1, y1, pen);
        line_rop(s, x1, y1, x1, y2, pen);
        if (output_window_above_zero()) {
            line_rop(s, x1, y2, x2, y2, pen);
            line_rop(s, x2, y2, x2, y1, pen);
        }
    } else {
        const int box[5][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
        for (int i = 0; i < 4; ++i) line_rop(s, box[i][0], box[i][1], box[i + 1][0], box[i + 1][1], pen);
    }
}

void GIF2_xor_circle(int cx, int cy, int px, int py) {
    surface_circle_rop(target_surface(kTargetWindow), cx, cy, radius_through(cx, cy, px, py), gdi_xor_pen(0),
                       R2_XORPEN);
}

void GIF2_set_box_tint_a(int red, int green, int blue) {
    g_box.tint_a[0] = red;
    g_box.tint_a[1] = green;
    g_box.tint_a[2] = blue;
    GIF2_make_box_brushes();
}

void GIF2_set_box_tint_b(int red, int green, int blue) {
    g_box.tint_b[0] = red;
    g_box.tint_b[1] = green;
    g_box.tint_b[2] = blue;
    GIF2_make_box_brushes();
}

void GIF2_make_box_brushes(void) {
    const uint32_t c = palette_pixel(0);
    // XOR with a brush turns background pixels into the bare tint: on 0x00FFFFFF, tint A of 0, 0,
    // 50 makes the brush 0x00FFFFCD, which leaves 0x00000032.
    g_box.a = tinted(c, g_box.tint_a);
    g_box.b = tinted(c, g_box.tint_b);
    g_box.made = true;
}

}  // extern "C"
