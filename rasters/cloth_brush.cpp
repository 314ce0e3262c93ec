// The strokes come one report at a time from the window layer's stroke
// input; between two reports of a stroke the straight line is walked
// pixel by pixel, so a fast stroke leaves no gaps.
#include "rasters/cloth_brush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/projection/window_mapping.h"
#include "graphics/redraw/redraw.h"
#include "gwin/input/input_polls.h"
#include "gwin/input/poll_wait.h"
#include "gwin/gdi_drawing.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/window_table.h"
#include "images/colour_maps.h"
#include "images/image_rectangles.h"

namespace {

// The value a pixel of the image takes for a pen: its map entry (found or
// added) for a colour-mapped image, 1 or 0 for a bitmap, the RGB packed
// for a true-colour one.
long pen_value(ClothRecord *c, int pen) {
    int r = 0, g = 0, b = 0;
    GIF2_nearest_rgb(pen, &r, &g, &b);
    ImageRecord *im = c->image;
    if (im->kind == kImageBitmap) return pen != 0 ? 1 : 0;
    if (im->kind == kImageTrueColour) return long(r) << 16 | long(g) << 8 | long(b);
    unsigned char index = 0;
    const unsigned R = unsigned(r) * 257, G = unsigned(g) * 257, B = unsigned(b) * 257;
    if (image_find_colour(im, R, G, B, &index) != 0) {
        if (image_add_colour(im, R, G, B, &index))
            c->changed = 1;
        else
            image_find_colour(im, R, G, B, &index);  // the map is full: the nearest
    }
    return index;
}

void fill_block(ImageRecord *im, int x, int y, int size, long value) {
    if (im->kind != kImageTrueColour) {
        image_fill_rectangle(im, x, y, size, size, int(value));
        return;
    }
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(int(im->width), x + size), y1 = std::min(int(im->height), y + size);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
            unsigned char *p = im->data + (size_t(j) * im->width + size_t(i)) * 3;
            p[0] = static_cast<unsigned char>(value >> 16), p[1] = static_cast<unsigned char>(value >> 8);
            p[2] = static_cast<unsigned char>(value);
        }
}

// The cloth on the page: its top-left corner (the row above its first
// row) and the screen pixels an image pixel spans.
bool placement(const ClothRecord *c, double *left, double *top, double *m) {
    const double top_left[3] = {c->position[0], c->position[1] + c->image->height * c->scale, c->position[2]};
    const double top_right[3] = {c->position[0] + c->image->width * c->scale, top_left[1], c->position[2]};
    int lx = 0, ty = 0, rx = 0, ry = 0;
    world_to_pixel(top_left, &lx, &ty);
    world_to_pixel(top_right, &rx, &ry);
    *left = lx, *top = ty, *m = double(rx - lx) / c->image->width;
    return *m > 0;
}

}  // namespace

bool cloth_paint(ClothRecord *c, int viewport, int size, int pen) {
    if (!c || !c->image) return false;
    double left = 0, top = 0, m = 0;
    if (!placement(c, &left, &top, &m)) return false;
    if (size < 1 || size > 64) size = 4;
    if (pen < 0 || pen > 255) pen = 1;
    const long values[2] = {pen_value(c, pen), pen_value(c, 0)};
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    const int button_paint = 1, flush = 2;
    bool down = false;
    int last_x = 0, last_y = 0, painting = button_paint;
    int x = 0, y = 0, state = 0, key = 0, reports = 0;
    gwin_capture_strokes(GIF2_get_current_window());
    while (GIF2_stroke_input(&x, &y, &state, &key)) {
        ++reports;
        if (state < 0) {
            if (key == 27) break;  // Esc ends; other keys do nothing
            continue;
        }
        if (state == 2) break;
        // A release finishes the stroke at its own position, then lifts.
        const bool release = state != 1 && state != 3;
        if (release && !down) continue;
        if (!release) painting = state;
        const long value = values[painting == button_paint ? 0 : 1];
        const int px = x, py = ymax - y;  // page pixels, y upward
        const int fx = down ? last_x : px, fy = down ? last_y : py;
        const int steps = std::max(std::abs(px - fx), std::abs(py - fy));
        int area[4] = {std::min(fx, px), std::max(fx, px), std::min(fy, py), std::max(fy, py)};
        bool touched = false;
        for (int k = 0; k <= steps; ++k) {
            const double t = steps ? double(k) / steps : 0;
            const double sx = fx + (px - fx) * t, sy = fy + (py - fy) * t;
            const int col = int(std::floor((sx - left) / m)), row = int(std::floor((top - 1 - sy) / m));
            if (col < 0 || row < 0 || col >= int(c->image->width) || row >= int(c->image->height)) continue;
            fill_block(c->image, col - size / 2, row - size / 2, size, value);
            touched = true;
        }
        down = !release;
        last_x = px, last_y = py;
        if (!touched) continue;
        // The cells of the blocks on the screen, then the window.
        const int reach = int(std::ceil(m * (size + 1)));
        area[0] -= reach, area[1] += reach, area[2] -= reach, area[3] += reach;
        cloth_draw_window_area(viewport, area);
        display_flush(flush);
    }
    gwin_capture_strokes(0);
    return reports > 0;
}
