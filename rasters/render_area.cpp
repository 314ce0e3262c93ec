// The window mapping makes the drawing area's pixel span (x1 - x0, y1 - y0)
// cover the window limits, so a tile of that many pixels is exactly
// span / m model units: tiles meet without gaps or overlaps.
#include "rasters/render_area.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "cmdlang/messages/message_lines.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "images/colour_maps.h"
#include "images/image_rectangles.h"
#include "rasters/raster_display.h"

namespace {

void redraw_with(double x0, double x1, double y0, double y1) {
    compute_window_mapping(x0, x1, y0, y1);
    redraw_screen(1);
}

// Drawing into the back buffer only, the flushes to the window held, for
// the life of the object.
class OffscreenDrawing {
public:
    explicit OffscreenDrawing(bool on) : on_(on), hold_(redraw_state().refresh_hold) {
        if (!on_) return;
        GIF2_offscreen_buffer(kCompositionOn);
        redraw_state().refresh_hold = 1;
    }
    ~OffscreenDrawing() {
        if (!on_) return;
        redraw_state().refresh_hold = hold_;
        GIF2_offscreen_buffer(kCompositionOff);
    }
    OffscreenDrawing(const OffscreenDrawing &) = delete;
    OffscreenDrawing &operator=(const OffscreenDrawing &) = delete;

private:
    bool on_;
    int hold_;
};

}  // namespace

ImageRecord *cloth_render_area(double xmin, double xmax, double ymin, double ymax, double m, int kind,
                               bool offscreen) {
    if (xmin > xmax) std::swap(xmin, xmax);
    if (ymin > ymax) std::swap(ymin, ymax);
    if (!(m > 0)) m = 1;
    const double fw = (xmax - xmin) * m, fh = (ymax - ymin) * m;
    if (!(fw >= 1 && fh >= 1) || fw > 16384 || fh > 16384) {
        cmd_error("the area to render is empty or larger than 16384 pixels a side");
        return nullptr;
    }
    const int W = int(fw), H = int(fh);
    const PageRectangle &p = page_rectangle();
    const int w = p.x1 - p.x0, h = p.y1 - p.y0;
    if (w < 1 || h < 1) return nullptr;
    const ViewParameters saved = view_parameters();
    ImageRecord *big = image_create_truecolour(unsigned(W), unsigned(H));
    bool failed = big == nullptr;
    std::unique_ptr<OffscreenDrawing> hidden(new OffscreenDrawing(offscreen));
    for (int row = 0; !failed && row * h < H; ++row)
        for (int col = 0; !failed && col * w < W; ++col) {
            const double x0 = xmin + col * double(w) / m, y0 = ymin + row * double(h) / m;
            redraw_with(x0, x0 + double(w) / m, y0, y0 + double(h) / m);
            ImageRecord *grab = mras_get(p.x0, p.y0, w, h, offscreen);
            ImageRecord *tile = grab ? image_expand(grab) : nullptr;
            const int width = std::min(w, W - col * w);
            // Tile rows count from the bottom, the image's from the top.
            int dy = H - (row + 1) * h, sy = 0, height = h;
            if (dy < 0) sy = -dy, height += dy, dy = 0;
            failed = !tile || !image_copy_rectangle(big, tile, col * w, dy, width, height, 0, sy);
            if (tile != grab) image_free(tile);
            image_free(grab);
        }
    hidden.reset();
    redraw_with(saved.xmin, saved.xmax, saved.ymin, saved.ymax);
    if (failed) {
        image_free(big);
        cmd_error("the drawing could not be grabbed");
        return nullptr;
    }
    if (kind == 2) {
        ImageRecord *one = image_dither(big);
        image_free(big);
        return one;
    }
    if (kind == 3) {
        // Set wherever the drawing is not black.
        ImageRecord *mask = image_create_bitmap(unsigned(W), unsigned(H));
        for (int y = 0; mask && y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const unsigned char *c = big->data + (size_t(y) * unsigned(W) + unsigned(x)) * 3;
                if (c[0] | c[1] | c[2]) image_fill_rectangle(mask, x, y, 1, 1, 1);
            }
        image_free(big);
        return mask;
    }
    return big;
}
