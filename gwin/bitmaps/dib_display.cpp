// The device-independent bitmap of image parts: made, shown, freed.
#include "gwin/bitmaps/dib_display.h"

#include <algorithm>
#include <cstdint>

#include "gwin/mixmodes/raster_ops.h"
#include "gwin/mixmodes/rop_drawing.h"
#include "gwin/palette.h"
#include "gwin/pixel_access.h"
#include "gwin/shell_interface.h"
#include "gwin/target_surfaces.h"
#include "graphics/window_layer.h"

namespace {

struct Dib {
    Surface bitmap;
    int bit_offset = 0;
};

Dib g_dib;

uint32_t rgb(unsigned r, unsigned g, unsigned b) { return (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF); }

// The colour-table entry i of a map of n colours (black beyond them).
uint32_t table_colour(int i, int n, const unsigned short *red, const unsigned short *green,
                      const unsigned short *blue) {
    if (i >= n || !red || !green || !blue) return 0;
    return rgb(red[i] / 257u, green[i] / 257u, blue[i] / 257u);
}

// The surface a show draws on: -3 printer, -2 off-screen, -1 raster target,
// any other selector the window.
cairo_surface_t *show_target(int selector) {
    if (selector == kTargetPrinter || selector == kTargetBackBuffer || selector == kTargetRaster)
        return target_surface(selector);
    return target_surface(kTargetWindow);
}

}  // namespace

void raster_error_box(const char *text) { gwin_shell().error_box(text, "Velko Graphic Driver"); }

extern "C" {

int GIF2_make_dib(const unsigned char *pixels, const int part[6], int bits, int n, const unsigned short *red,
                  const unsigned short *green, const unsigned short *blue) {
    g_dib.bitmap.reset();
    g_dib.bit_offset = 0;
    if (!pixels || !part) return 0;
    const int W = part[0], H = part[1], X0 = part[2], Y0 = part[3];
    // A part reaching past the image is cut at its edge (never read beyond
    // the rows).
    const int w = std::min(part[4], W - X0), h = std::min(part[5], H - Y0);
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0 || X0 < 0 || Y0 < 0) {
        raster_error_box("Can't allocate memory.");
        return 0;
    }
    const int depth = bits <= 1 ? 1 : bits <= 8 ? 8 : 24;
    // A 1-bit part starts at the byte holding column X0; the bitmap keeps
    // the bits before X0 in that byte and every show skips them. Its width
    // takes them in as well, so that the part's last columns are kept.
    const int offset = depth == 1 ? X0 % 8 : 0;
    const int columns = w + offset;
    Surface s = make_surface(columns, h, 0);
    if (!s) {
        raster_error_box("Can't allocate memory.");
        return 0;
    }
    const int colours = depth == 1 ? std::min(n, 2) : depth == 8 ? std::min(n, 256) : 0;
    {
        PixelAccess px(s.get());
        const size_t stride = depth == 1 ? size_t(W + 7) / 8 : depth == 8 ? size_t(W) : size_t(W) * 3;
        // The colours of a map looked up in a table made once.
        uint32_t table[256] = {};
        const int entries = depth == 1 ? 2 : depth == 8 ? 256 : 0;
        for (int i = 0; i < entries; ++i) table[i] = table_colour(i, colours, red, green, blue);
        for (int k = 0; k < h; ++k) {
            const unsigned char *row = pixels + size_t(Y0 + k) * stride;
            uint32_t *out = px.at(0, k);
            if (depth == 1) {
                for (int i = 0; i < columns; ++i) {
                    const int column = X0 - offset + i;
                    out[i] = table[row[column / 8] >> (7 - column % 8) & 1];
                }
            } else if (depth == 8) {
                const unsigned char *in = row + X0;
                for (int i = 0; i < columns; ++i) out[i] = table[in[i]];
            } else {
                // Red, green, blue bytes; the bitmap stores them blue first,
                // which its pixels read back as the same colour.
                const unsigned char *p = row + size_t(X0) * 3;
                for (int i = 0; i < columns; ++i, p += 3) out[i] = rgb(p[0], p[1], p[2]);
            }
        }
    }
    g_dib.bitmap = std::move(s);
    g_dib.bit_offset = offset;
    return 1;
}

void GIF2_show_dib(int selector, int kind, int x, int y, int width, int height, int sx, int sy) {
    if (!g_dib.bitmap) {
        raster_error_box("There is no bitmap to display");
        return;
    }
    cairo_surface_t *to = show_target(selector);
    if (!to) {
        raster_error_box("Can't create hdcDIB");
        return;
    }
    surface_blit_rop3(to, x, y, g_dib.bitmap.get(), sx + g_dib.bit_offset, sy, width, height, kind,
                      palette_pixel(0));
}

void GIF2_blit_dib(int x, int y, int width, int height, int sx, int sy) {
    if (!g_dib.bitmap) {
        raster_error_box("There is no bitmap to display");
        return;
    }
    surface_blit_rop3(target_surface(kTargetWindow), x, y, g_dib.bitmap.get(), sx, sy, width, height, kRopSrcCopy,
                      0);
}

int GIF2_delete_dib(void) {
    if (!g_dib.bitmap) return 0;
    g_dib.bitmap.reset();
    g_dib.bit_offset = 0;
    return 1;
}

}  // extern "C"
