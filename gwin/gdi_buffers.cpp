// Clears, the back buffer with its flush, and the raster target of the
// graphics windows.
#include "graphics/window_layer.h"
#include "gwin/gdi_drawing.h"
#include "gwin/graphics_start.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/input_state.h"
#include "gwin/input/input_services.h"
#include "gwin/message_output.h"
#include "gwin/palette.h"
#include "gwin/pixel_ops.h"
#include "gwin/target_surfaces.h"
#include "gwin/window_table.h"
#include "graphics/primitives/pen_state.h"

namespace {

// The flip constant: ymax of the drawing area.
int drawing_ymax() {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    return ymax;
}

}  // namespace

extern "C" {

void GIF2_clear_area(int x1, int x2, int y1, int y2) {
    const int ymax = drawing_ymax();
    surface_fill(target_surface(kTargetBackBuffer), x1, ymax - y2, x2, ymax - y1, palette_pixel(0));
}

void GIF_partialClear(int left, int top, int right, int bottom) {
    if (graphics_start_state().event_debug) GIF_message("GIF_partialClear: called", 1);
    if (window_layer_words().printing) return;
    // The band is taken off whole and forgotten: the picture under it is gone.
    gwin_overlays_hide();
    graphics_input_state().band_shown = 0;
    surface_fill(target_surface(kTargetWindow), left, top, right, bottom, palette_pixel(0));
    gwin_overlays_show();
}

void GIF2_clear_window(void) {
    GraphicsTarget *t = current_target();
    if (!t || window_layer_words().printing) return;
    // A copy still owed would be painted over whole: it is not made.
    window_layer_words().window_copy_owed = 0;
    gwin_overlays_hide();
    graphics_input_state().band_shown = 0;
    if (t->window_pending)
        t->window_colour = palette_pixel(0);  // still unmade: it will be made clear
    else
        surface_fill(t->window.get(), 0, 0, t->width, t->height, palette_pixel(0));
    gwin_overlays_show();
}

void GIF2_clear_offscreen(void) {
    GraphicsTarget *t = current_target();
    if (!t) return;
    if (target_buffers(t)) surface_fill(t->back_buffer.get(), 0, 0, t->width, t->height, palette_pixel(0));
}

void GIF2_offscreen_buffer(int mode) {
    GraphicsTarget *t = current_target();
    switch (mode) {
        case kCompositionOff:
            window_layer_words().composition = 0;
            break;
        case kCompositionOn:
            window_layer_words().composition = 1;
            GIF2_reapply_pen();
            break;
        case kBackBufferCreate:
            if (!t) break;
            gwin_settle_window();  // a copy still owed is made from the old buffer
            // Made on first use (target_buffers); nothing reads the
            // save-under copy before then.
            t->back_buffer.reset();
            t->save_under.reset();
            t->buffers_pending = true;
            GIF2_set_buffer(t->width, t->height);
            break;
        case kBackBufferFree:
            if (!t) break;
            gwin_settle_window();
            t->back_buffer.reset();
            t->save_under.reset();
            t->buffers_pending = false;
            break;
        default:
            break;
    }
}

void GIF2_flush_area(int x1, int x2, int y1, int y2) {
    const int ymax = drawing_ymax();
    gwin_overlays_hide();
    surface_blit(target_surface(kTargetWindow), x1, ymax - y2, target_surface(kTargetBackBuffer), x1, ymax - y2,
                 x2 - x1, y2 - y1, 0);
    gwin_overlays_show();
}

void GIF_saveUnder(void) {
    // Statements flush after every item they draw; the window is brought up
    // to date when it is next shown or read (target_window), so a run of
    // them copies the buffer once, and a run nobody looks at not at all.
    owe_window_copy();
}

void GIF_restoreImage(int x, int y, int width, int height) {
    const int top = drawing_ymax() - y - height;
    // The band is taken off and forgotten: the next pointer move draws it.
    gwin_overlays_hide();
    surface_blit(target_surface(kTargetWindow), x, top, target_surface(kTargetBackBuffer), x, top, width, height,
                 0);
    graphics_input_state().band_shown = 0;
    gwin_overlays_show();
}

void GIF2_restore_full_image(void) {
    int xmin, ymin, ymax, xmax, planes, colours;
    GIF2_drawing_area(&xmin, &ymin, &ymax, &xmax, &planes, &colours);
    GIF_restoreImage(0, 0, xmax, ymax);
}

void GIF2_create_sprite(int width, int height) {
    GraphicsTarget *t = current_target();
    if (t) t->sprite = make_surface(width, height, 0);
}

void GIF2_clear_sprite(int width, int height) {
    surface_fill(target_surface(kTargetRaster), 0, 0, width, height, 0);
}

void GIF2_show_sprite(int sx, int sy, int width, int height, int x, int y) {
    surface_blit(target_surface(kTargetWindow), x, y, target_surface(kTargetRaster), sx, sy, width, height, 1);
}

void GIF2_delete_sprite(void) {
    GraphicsTarget *t = current_target();
    if (t) t->sprite.reset();
}

}  // extern "C"

namespace {

// No band, snap marker or cursor cross drawn over the window's picture.
bool nothing_over_picture() {
    return !graphics_input_state().band_shown && !snap_cursor_state().drawn && !pen_state().cursor_shown;
}

// The window made to show its off-screen picture; when it was owed a copy
// and nothing is drawn over the picture, making that copy is enough, and
// the window is not gone over a second time.
void window_shows_picture() {
    const bool owed = window_layer_words().window_copy_owed != 0;
    target_surface(kTargetWindow);  // makes a copy the window is owed
    const bool copied = owed && !window_layer_words().window_copy_owed;
    if (copied && nothing_over_picture()) return;
    GIF2_restore_full_image();
}

}  // namespace

cairo_surface_t *gwin_shown_picture() {
    GraphicsTarget *t = current_target();
    // Owed a copy, the window is about to become the back buffer whole;
    // with nothing drawn over the picture the back buffer is read as it
    // stands and the copy stays owed, made when the window is next shown
    // (never, with no screen).
    if (t && t->back_buffer && window_layer_words().window_copy_owed && nothing_over_picture())
        return t->back_buffer.get();
    window_shows_picture();
    return target_surface(kTargetWindow);
}

