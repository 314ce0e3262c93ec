/*
 * Copies a window's pixels from the screen into a bitmap, trims and rescales them, and writes the
 * result to a file. Captured pixels arrive as top-down RGB, while scaling and saving work on Dib24
 * pictures, so ToDib24 and Assign convert between the two layouts and must stay exact mirrors of
 * each other. shell_save_window_image runs the steps in order: capture, trim, scale, save. The
 * shell's preview call applies it to the frame's graphics view.
 */
#include "shell/wx/frame/window_image.h"

#include <gdk/gdk.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>

#include "gwin/transfer/window_preview.h"
#include "shell/wx/frame/graphics_view.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/wx_shell.h"

// Because the source is the screen and not the window's own drawing, whatever covers the window at
// that moment is in the picture too.
std::unique_ptr<CEBitmap> CEBitmap::CaptureWindow(wxWindow *window, bool client_only) {
    if (!window || !window->IsShownOnScreen()) return nullptr;
    // Both rectangles are in screen coordinates, as the read from the root window below needs.
    const wxRect r = client_only ? wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize())
                                 : window->GetScreenRect();
    if (r.width < 1 || r.height < 1) return nullptr;
    // The screen's pixels are read from its root window: the toolkit's
    // screen context draws but does not give its pixels back on GTK 3.
    GdkWindow *root = gdk_get_default_root_window();
    GdkPixbuf *pixels = root ? gdk_pixbuf_get_from_window(root, r.x, r.y, r.width, r.height) : nullptr;
    if (!pixels) return nullptr;
    // The loops run over the size the pixbuf reports, not over r, so they stay inside its data
    // even if the two differ.
    const int w = gdk_pixbuf_get_width(pixels), h = gdk_pixbuf_get_height(pixels);
    const int channels = gdk_pixbuf_get_n_channels(pixels), stride = gdk_pixbuf_get_rowstride(pixels);
    const guchar *data = gdk_pixbuf_get_pixels(pixels);
    wxImage image(w, h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stride bytes apart, which can exceed width times channels because of
            // padding. With 4 channels and a stride of 48, pixel x = 2, y = 1 starts at byte 48 +
            // 8 = 56. A fourth channel (alpha) is skipped, as wxImage data holds three bytes per
            // pixel.
            const guchar *p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
            unsigned char *q = image.GetData() + 3 * (size_t(y) * size_t(w) + size_t(x));
            q[0] = p[0];
            q[1] = p[1];
            q[2] = p[2];
        }
    // The pixbuf belongs to this function, and data points into it, so it is released only after
    // the copy.
    g_object_unref(pixels);
    const wxBitmap bitmap(image, 24);
    if (!bitmap.IsOk()) return nullptr;
    return std::make_unique<CEBitmap>(bitmap);
}

int CEBitmap::DialogFrame(wxWindow *window) {
    const int metric = wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_Y, window);
    // Only a metric from 1 to 63 is accepted; the toolkit reports -1 for one it lacks. Otherwise
    // half the height difference counts as the border: a window 130 high with a client area of 120
    // gives 5.
    if (metric > 0 && metric < 64) return metric;
    if (!window) return 0;
    return std::max(0, (window->GetSize().y - window->GetClientSize().y) / 2);
}

// The top left corner stays fixed: 200 x 100 with a frame of 5 becomes 195 x 95. A frame that is
// not positive, or that would leave no pixels, changes nothing.
void CEBitmap::TrimDialogFrame(int frame) {
    const int w = GetWidth() - frame, h = GetHeight() - frame;
    if (frame <= 0 || w < 1 || h < 1) return;
    bitmap_ = bitmap_.GetSubBitmap(wxRect(0, 0, w, h));
}

void CEBitmap::StretchTo(int width, int height) {
    if (width < 1 || height < 1 || (width == GetWidth() && height == GetHeight())) return;
    Assign(stretch_dib24(ToDib24(), width, height));
}

void CEBitmap::Assign(const Dib24 &picture) {
    if (picture.width < 1) return;
    wxImage image(picture.width, picture.height, false);
    unsigned char *rgb = image.GetData();
    for (int top = 0; top < picture.height; ++top)
        for (int x = 0; x < picture.width; ++x) {
            // Dib24 row 0 is the bottom row and its bytes run blue, green, red. In a picture 10
            // high, top = 0 reads row 9, and bytes 0 and 2 change places.
            const uint8_t *p = picture.at(x, picture.height - 1 - top);
            unsigned char *q = rgb + 3 * (size_t(top) * size_t(picture.width) + size_t(x));
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    bitmap_ = wxBitmap(image, 24);
}

Dib24 CEBitmap::ToDib24() const {
    if (!bitmap_.IsOk()) return Dib24();
    const wxImage image = bitmap_.ConvertToImage();
    Dib24 d = make_dib24(image.GetWidth(), image.GetHeight());
    if (d.width == 0) return d;
    const unsigned char *rgb = image.GetData();
    for (int top = 0; top < d.height; ++top)
        for (int x = 0; x < d.width; ++x) {
            const unsigned char *p = rgb + 3 * (size_t(top) * size_t(d.width) + size_t(x));
            uint8_t *q = d.at(x, d.height - 1 - top);
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    return d;
}

bool CEBitmap::SaveToFile(const char *file) const { return gwin_save_dib24(ToDib24(), file) == 1; }

bool shell_save_window_image(wxWindow *window, const char *file, int width, int height) {
    std::unique_ptr<CEBitmap> picture = CEBitmap::CaptureWindow(window, false);
    if (!picture) return false;
    picture->TrimDialogFrame(CEBitmap::DialogFrame(window));
    // Both sides must shrink for averaging: 400 x 300 to 200 x 150 is averaged, but 400 x 300 to
    // 200 x 300 is stretched. The sizes compared are those after the trim.
    if (width < picture->GetWidth() && height < picture->GetHeight())
        picture->Assign(resample_dib24(picture->ToDib24(), width, height));
    else
        picture->StretchTo(width, height);
    return picture->SaveToFile(file);
}

// The window handle passed in is ignored. Returns 1 when the file was written, and 0 without a
// frame or view or when capturing or saving fails.
int WxShell::write_window_preview(WindowHandle, const char *file, int width, int height) {
    // The OpenGL picture shows in the current window's view.
    GraphicsView *view = frame_ ? frame_->graphics_view() : nullptr;
    return view && shell_save_window_image(view, file, width, height) ? 1 : 0;
}
