// The table of off-screen graphics windows and the current window.
#include "gwin/graphics_targets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "graphics/primitives/cursor_cross.h"
#include "graphics/window_layer.h"
#include "gwin/gdi_device_text.h"
#include "gwin/fonts/graphics_font.h"
#include "gwin/gdi_drawing.h"
#include "gwin/gwin_attach.h"
#include "gwin/input/input_services.h"
#include "gwin/palette.h"
#include "gwin/pixel_ops.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/target_surfaces.h"
#include "kernel/file_layer/file_replace.h"

namespace {

GraphicsTarget g_windows[kGraphicsWindows + 1];  // 1..16; entry 0 unused
int g_current = 0;
cairo_surface_t *g_printer_page = nullptr;

void graphics_off() {
    WindowLayerWords &w = window_layer_words();
    w.graphics_available = 0;
    w.current_window = 0;
}

}  // namespace

cairo_status_t surface_bytes_out(void *file, const unsigned char *data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<FILE *>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                             : CAIRO_STATUS_WRITE_ERROR;
}

Surface make_surface(int width, int height, uint32_t colour) {
    if (width <= 0 || height <= 0) return Surface();
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return Surface();
    // A new image surface starts cleared to 0, so a black one needs no fill:
    // its pages are then first touched when something is drawn on them.
    if ((colour & 0x00FFFFFFu) != 0) surface_fill(s.get(), 0, 0, width, height, colour);
    return s;
}

namespace {

// The copy a flush left owed: the back buffer over the window, then what
// is drawn over the picture (the band, the snap marker, the cursor cross)
// put back as it stands now. The word is cleared first, so that those
// drawings reach the window instead of coming here again.
void pay_window_copy(GraphicsTarget *t) {
    window_layer_words().window_copy_owed = 0;
    if (!t->back_buffer) return;
    gwin_overlays_hide();
    surface_blit(t->window.get(), 0, 0, t->back_buffer.get(), 0, 0, t->width, t->height, 0);
    toggle_cursor_if_shown();
    gwin_overlays_show();
}

}  // namespace

cairo_surface_t *target_window(GraphicsTarget *t) {
    if (!t) return nullptr;
    if (t->window_pending) {
        t->window_pending = false;
        t->window = make_surface(t->width, t->height, t->window_colour);
    }
    if (window_layer_words().window_copy_owed && t == current_target() && t->window) pay_window_copy(t);
    return t->window.get();
}

void owe_window_copy() {
    GraphicsTarget *t = current_target();
    if (t && target_buffers(t)) window_layer_words().window_copy_owed = 1;
}

bool target_buffers(GraphicsTarget *t) {
    if (!t) return false;
    if (t->buffers_pending) {
        t->buffers_pending = false;
        t->back_buffer = make_surface(t->width, t->height, palette_pixel(0));
        // The save-under copy only while save-under is on (SAVE_UNDER).
        if (window_layer_words().save_under) {
            t->save_under = make_surface(t->width, t->height, palette_pixel(0));
            surface_blit(t->save_under.get(), 0, 0, target_window(t), 0, 0, t->width, t->height, 0);
        }
    }
    return bool(t->back_buffer);
}

GraphicsTarget *current_target() { return g_current ? &g_windows[g_current] : nullptr; }

namespace {

// Only the current window can owe a copy (the cursor cross and the band
// belong to it): another window made current, or this one resized, is
// brought up to date first.
void settle_current() {
    if (window_layer_words().window_copy_owed) target_window(current_target());
}

}  // namespace

void set_printer_surface(cairo_surface_t *page) { g_printer_page = page; }

cairo_surface_t *target_surface(int selector) {
    if (selector == kTargetPrinter) return g_printer_page;
    GraphicsTarget *t = current_target();
    if (!t) return nullptr;
    switch (selector) {
        case kTargetWindow:
            return target_window(t);
        case kTargetRaster:
            return t->sprite.get();
        case kTargetBackBuffer:
            return target_buffers(t) ? t->back_buffer.get() : nullptr;
        default:
            return nullptr;
    }
}

extern "C" {

int gwin_open_offscreen(int n, int width, int height) {
    if (n < 1 || n > kGraphicsWindows || width <= 0 || height <= 0) return 0;
    gwin_attach();
    settle_current();
    GraphicsTarget t;
    t.window_pending = true;
    t.window_colour = palette_pixel(0);
    t.open = 1;
    t.width = width;
    t.height = height;
    g_windows[n] = std::move(t);
    g_current = n;
    WindowLayerWords &w = window_layer_words();
    w.graphics_available = 1;
    w.current_window = n;
    w.partial_clear = 1;
    return 1;
}

int gwin_resize_window(int n, int width, int height, int keep_picture) {
    if (n < 1 || n > kGraphicsWindows || !g_windows[n].open || width <= 0 || height <= 0) return 0;
    GraphicsTarget &t = g_windows[n];
    if (t.width == width && t.height == height) return 0;
    if (n == g_current) settle_current();
    const bool buffers = bool(t.back_buffer) || t.buffers_pending;
    Surface kept;
    if (keep_picture && !t.window_pending && t.window) {
        // The picture stays where the page has it, on the bottom edge (the
        // page counts upwards from there), until the window is drawn anew.
        kept = make_surface(width, height, t.window_colour);
        if (kept) {
            const int w = std::min(width, t.width), h = std::min(height, t.height);
            surface_blit(kept.get(), 0, std::max(0, height - t.height), t.window.get(), 0, std::max(0, t.height - height),
                         w, h, 0);
        }
    }
    t.width = width;
    t.height = height;
    // Otherwise the surfaces are made anew at the new size when next used;
    // the caller draws the picture again.
    t.window = std::move(kept);
    t.window_pending = !t.window;
    t.back_buffer.reset();
    t.save_under.reset();
    t.buffers_pending = buffers;
    return 1;
}

void gwin_close(int n) {
    if (n < 1 || n > kGraphicsWindows) return;
    g_windows[n] = GraphicsTarget();
    if (n == g_current) {
        window_layer_words().window_copy_owed = 0;
        g_current = 0;
        graphics_off();
    }
}

void gwin_close_all(void) {
    for (int n = 1; n <= kGraphicsWindows; ++n) g_windows[n] = GraphicsTarget();
    window_layer_words().window_copy_owed = 0;
    g_current = 0;
    graphics_off();
    GIF2_make_palette();
    gdi_pens_reset();
    GIF2_delete_dib();
    graphics_fonts_reset();
}

void gwin_release_static_data(void) {
    gwin_close_all();
    // Cairo's and fontconfig's own caches are left to the process's end:
    // their debug resets assert that no font is alive, and the text
    // layouts' fonts may still be on their way out at that moment, which
    // aborted the program now and then at its end (the leak checks are
    // told about fontconfig's part).
    device_text_release();
}

int gwin_select(int n) {
    if (n < 1 || n > kGraphicsWindows || !g_windows[n].open) return 0;
    if (n != g_current) settle_current();
    g_current = n;
    WindowLayerWords &w = window_layer_words();
    w.graphics_available = 1;
    w.current_window = n;
    return 1;
}

void gwin_restore_window(int n) {
    if (n < 1 || n > kGraphicsWindows) return;
    GraphicsTarget &t = g_windows[n];
    if (!t.open || !t.back_buffer) return;
    const bool current = n == g_current;
    if (current) gwin_overlays_hide();
    surface_blit(target_window(&t), 0, 0, t.back_buffer.get(), 0, 0, t.width, t.height, 0);
    if (current) gwin_overlays_show();
}

void gwin_settle_window(void) { settle_current(); }

int gwin_current(void) { return g_current; }

int gwin_target_size(int target, int *width, int *height) {
    // A window or back buffer not yet made has the window's size; the
    // question alone does not make it.
    GraphicsTarget *t = current_target();
    if (t && ((target == kTargetBackBuffer && t->buffers_pending) || (target == kTargetWindow && t->window_pending))) {
        *width = t->width;
        *height = t->height;
        return 1;
    }
    cairo_surface_t *s = target_surface(target);
    if (!s) return 0;
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    return 1;
}

// Copies a surface's pixels row after row; 0 when it is missing or has
// another size.
static int copy_surface_pixels(cairo_surface_t *s, uint32_t *out, int width, int height) {
    if (!s || !out || width != cairo_image_surface_get_width(s) || height != cairo_image_surface_get_height(s))
        return 0;
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y)
        std::memcpy(out + size_t(y) * size_t(width), data + size_t(y) * size_t(stride), size_t(width) * 4);
    return 1;
}

static cairo_surface_t *window_surface(int n) {
    if (n < 1 || n > kGraphicsWindows || !g_windows[n].open) return nullptr;
    return target_window(&g_windows[n]);
}

int gwin_copy_pixels(int target, uint32_t *out, int width, int height) {
    return copy_surface_pixels(target_surface(target), out, width, height);
}

int gwin_window_size(int n, int *width, int *height) {
    cairo_surface_t *s = window_surface(n);
    if (!s) return 0;
    *width = cairo_image_surface_get_width(s);
    *height = cairo_image_surface_get_height(s);
    return 1;
}

int gwin_copy_window_pixels(int n, uint32_t *out, int width, int height) {
    return copy_surface_pixels(window_surface(n), out, width, height);
}

namespace {
// Writes a surface as a PNG file through a whole-file replacement.
int write_surface_png(cairo_surface_t *s, const char *path) {
    velko::FileReplacement out;
    if (!s || !path || velko::replacement_open(path, &out) != 0) return 0;
    if (cairo_surface_write_to_png_stream(s, surface_bytes_out, out.fp) != CAIRO_STATUS_SUCCESS) {
        velko::replacement_abandon(&out);
        return 0;
    }
    return velko::replacement_commit(&out, 0) == 0 ? 1 : 0;
}
}  // namespace

int gwin_write_png(int target, const char *path) { return write_surface_png(target_surface(target), path); }

int gwin_write_pixels_png(const uint32_t *pixels, int width, int height, const char *path) {
    if (!pixels || width < 1 || height < 1) return 0;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return 0;
    }
    cairo_surface_flush(s);
    unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y)
        std::memcpy(data + size_t(y) * size_t(stride), pixels + size_t(y) * size_t(width), size_t(width) * 4);
    cairo_surface_mark_dirty(s);
    const int done = write_surface_png(s, path);
    cairo_surface_destroy(s);
    return done;
}

int gwin_write_png_scaled(int target, const char *path, int width, int height) {
    cairo_surface_t *s = target_surface(target);
    if (!s || width < 1 || height < 1) return 0;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w < 1 || h < 1) return 0;
    cairo_surface_t *scaled = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(scaled);
    cairo_scale(cr, double(width) / w, double(height) / h);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(scaled);
    const int done = cairo_surface_status(scaled) == CAIRO_STATUS_SUCCESS ? write_surface_png(scaled, path) : 0;
    cairo_surface_destroy(scaled);
    return done;
}

}  // extern "C"
