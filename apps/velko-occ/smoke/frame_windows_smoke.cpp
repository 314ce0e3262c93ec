// Window scenarios of the graphics windows' frames and their pictures, each
// on a virtual X server of its own (on_private_display.sh):
//
//   velko_gui_frame_windows frame_border with -mdi, GWINDOW 2 with
//                                    background=3 and no title: its frame
//                                    shows at once its border round the
//                                    caption and the view, the default
//                                    title, and the background colour over
//                                    the view; a window without one shows
//                                    its border against window 1's black;
//                                    the window made active again comes
//                                    to the front
//   velko_gui_frame_windows frame_bar with -mdi, one dialog bar asked for
//                                    in window 2's frame lies at once at
//                                    the frame's left under a caption with
//                                    the panel's title, the view beside
//                                    it; PANEL off takes bar and caption
//                                    away and the view fills the frame
//   velko_gui_frame_windows window_image PREVIEW of a window that renders
//                                    through OpenGL writes the screen's
//                                    picture of its view, scaled down by
//                                    area averaging (a BMP file read with
//                                    PIL and compared with the screen); a
//                                    GDI window's preview enlarged is its
//                                    bitmap; a capture of a bordered window
//                                    loses the border at its right and
//                                    bottom edge only
//   velko_gui_frame_windows first_frame with -mdi, window 1's frame lies in
//                                    the area the command and message
//                                    windows leave, its window as large as
//                                    its view; a FIT picture (lines, then
//                                    shaded through OpenGL) shows whole in
//                                    the view; a dialog bar docked at the
//                                    frame's bottom lies above the message
//                                    window
//   velko_gui_frame_windows page_background with -mdi, a window's
//                                    background colour reaches every row
//                                    and column of its view, the rows
//                                    outside the page included
#include <unistd.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/velko-occ/smoke/smoke_support.h"
#include "gwin/graphics_targets.h"
#include "gwin/window_table.h"
#include "gwin/palette.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/graphics_view.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/frame/window_image.h"
#include "shell/wx/panels/panel_shell_wx.h"

namespace {

// The share of the image's pixels that have the colour (0x00RRGGBB).
double share_of(const wxImage &image, uint32_t colour) {
    const long n = long(image.GetWidth()) * image.GetHeight();
    if (n == 0) return 0;
    return double(smoke_pixels_of(image, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF)) / double(n);
}

std::string colour_text(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", unsigned(c));
    return text;
}

// The frame's border: the ring of kFrameBorder pixels round the caption and
// the view, on the screen; its pixels that are the colour given.
double border_share(CChildFrame *c, uint32_t colour) {
    const wxRect r = c->GetScreenRect();
    const int b = kFrameBorder;
    long hits = 0, n = 0;
    for (const wxRect &side : {wxRect(r.x, r.y, b, r.height), wxRect(r.GetRight() - b + 1, r.y, b, r.height),
                               wxRect(r.x, r.GetBottom() - b + 1, r.width, b), wxRect(r.x, r.y, r.width, b)}) {
        const wxImage strip = smoke_screen_rect(side);
        n += long(strip.GetWidth()) * strip.GetHeight();
        hits += long(share_of(strip, colour) * strip.GetWidth() * strip.GetHeight() + 0.5);
    }
    return n ? double(hits) / double(n) : 0;
}

void frame_border(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    MdiArea *area = frame.area();
    smoke_type_line(frame, "LINES;A (0,0,0),(100,100,0);;");
    smoke_type_line(frame, "GWINDOW 2, width=400, height=300, background=3");
    if (!smoke_wait_for([&] { return area->child(2) && area->child(2)->IsShownOnScreen(); }))
        smoke_fail("GWINDOW 2 made no frame: [" + smoke_message_text(frame) + "]");
    CChildFrame *two = area->child(2);
    if (two->title() != "Graphic Window 2") smoke_fail("window 2's frame has the title [" + two->title() + "]");
    // The view's picture on the screen, at once: the background colour over
    // (nearly) all of it; the line drawn before shows in it too.
    const uint32_t green = palette_pixel(3) & 0xFFFFFF;
    if (!smoke_wait_for([&] { return share_of(smoke_screen_image(two->view()), green) > 0.9; })) {
        smoke_save_screen("frame-border-failed.png");
        smoke_fail("window 2's view does not show its background " + colour_text(green) + " (" +
                   std::to_string(share_of(smoke_screen_image(two->view()), green)) + " of it)");
    }
    // The border: none of it is window 1's black or the view's green; it
    // lies round the caption and the view.
    const wxRect f = two->GetScreenRect(), v = two->view()->GetScreenRect();
    if (v.x - f.x != kFrameBorder || f.GetRight() - v.GetRight() != kFrameBorder ||
        f.GetBottom() - v.GetBottom() != kFrameBorder || v.y - f.y != kFrameBorder + kCaptionHeight)
        smoke_fail("window 2's view does not lie inside a border: frame " + std::to_string(f.x) + "," +
                   std::to_string(f.y) + " " + std::to_string(f.width) + "x" + std::to_string(f.height) + ", view " +
                   std::to_string(v.x) + "," + std::to_string(v.y) + " " + std::to_string(v.width) + "x" +
                   std::to_string(v.height));
    if (v.width != 400 || v.height != 300)
        smoke_fail("window 2's view is not 400x300: " + std::to_string(v.width) + "x" + std::to_string(v.height));
    if (border_share(two, 0) > 0 || border_share(two, green) > 0)
        smoke_fail("window 2's border shows black or the background (" + std::to_string(border_share(two, 0)) + ", " +
                   std::to_string(border_share(two, green)) + ")");
    smoke_save_screen("frame-border.png");

    // A window without a background: black, like window 1 under it, and
    // still set apart from it by its border.
    smoke_type_line(frame, "GWINDOW 3, width=300, height=200, pos=60,200, title='three'");
    if (!smoke_wait_for([&] { return area->child(3) && area->child(3)->IsShownOnScreen(); }))
        smoke_fail("GWINDOW 3 made no frame: [" + smoke_message_text(frame) + "]");
    CChildFrame *three = area->child(3);
    if (!smoke_wait_for([&] { return share_of(smoke_screen_image(three->view()), 0) > 0.9; }))
        smoke_fail("window 3's view is not black");
    if (border_share(three, 0) > 0) smoke_fail("window 3's border runs into black");
    // The border changes with the activation: window 2 made active again
    // shows its border in the active colour, window 3's in the other.
    const wxImage active_before = smoke_screen_rect(wxRect(three->GetScreenPosition(), wxSize(kFrameBorder, 40)));
    smoke_type_line(frame, "GWINDOW 2");
    if (!smoke_wait_for([&] {
            const wxImage now = smoke_screen_rect(wxRect(three->GetScreenPosition(), wxSize(kFrameBorder, 40)));
            return std::memcmp(now.GetData(), active_before.GetData(), size_t(kFrameBorder) * 40 * 3) != 0;
        }))
        smoke_fail("window 3's border did not change when it lost the activation");
    // Window 2 comes to the front: where the two views overlap, window 2's
    // background shows.
    const wxRect overlap = two->view()->GetScreenRect().Intersect(three->view()->GetScreenRect());
    if (overlap.IsEmpty()) smoke_fail("windows 2 and 3 do not overlap");
    if (!smoke_wait_for([&] { return share_of(smoke_screen_rect(overlap), green) > 0.95; }))
        smoke_fail("window 2 made active did not come to the front");
    smoke_save_screen("frame-border-three.png");
    smoke_end_program(frame);
}

void frame_bar(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    MdiArea *area = frame.area();
    smoke_type_line(frame, "GWINDOW 2, width=400, height=300, title='two'");
    if (!smoke_wait_for([&] { return area->child(2) && area->child(2)->IsShownOnScreen(); }))
        smoke_fail("GWINDOW 2 made no frame: [" + smoke_message_text(frame) + "]");
    CChildFrame *two = area->child(2);
    const wxRect alone = two->view()->GetScreenRect();
    WxPanelShell &panels = wx_panel_shell();
    // One bar, and nothing else that would lay the frame out again.
    smoke_type_line(frame, "PANEL panel=9, pin=-17, window=2, unit=10, columns=8, row=6, title='Frame tools'");
    smoke_type_line(frame, "OPTIONS panel=9, file=lines");
    if (!smoke_wait_for([&] { return panels.control_view(9, 1).window != nullptr; }))
        smoke_fail("the bar's button was not made: [" + smoke_message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(9);
    if (!bar) smoke_fail("panel 9 has no bar");
    wxWindow *caption = two->bars().caption_of(bar);
    if (!caption) smoke_fail("the bar in window 2's frame has no caption");
    const auto laid_out = [&] {
        const wxRect b = bar->GetScreenRect(), c = caption->GetScreenRect(), v = two->view()->GetScreenRect();
        return bar->IsShownOnScreen() && caption->IsShownOnScreen() && b.width >= 80 && c.x == b.x &&
               c.width == b.width && c.GetBottom() + 1 == b.y && c.y == alone.y && c.height == kFrameBarCaptionHeight &&
               v.x == b.GetRight() + 1 && v.y == alone.y && v.GetRight() == alone.GetRight() &&
               b.GetBottom() == alone.GetBottom();
    };
    if (!smoke_wait_for(laid_out)) {
        smoke_save_screen("frame-bar-failed.png");
        const wxRect b = bar->GetScreenRect(), c = caption->GetScreenRect(), v = two->view()->GetScreenRect();
        smoke_fail("the one bar is not laid out in the frame: caption " + std::to_string(c.x) + "," + std::to_string(c.y) +
                   " " + std::to_string(c.width) + "x" + std::to_string(c.height) + ", bar " + std::to_string(b.x) + "," +
                   std::to_string(b.y) + " " + std::to_string(b.width) + "x" + std::to_string(b.height) + ", view " +
                   std::to_string(v.x) + "," + std::to_string(v.y) + " " + std::to_string(v.width) + "x" +
                   std::to_string(v.height));
    }
    // The caption says the panel's title, and its letters show.
    wxStaticText *title = nullptr;
    for (wxWindow *w : caption->GetChildren())
        if (auto *t = dynamic_cast<wxStaticText *>(w)) title = t;
    if (!title || title->GetLabel() != "Frame tools") smoke_fail("the bar's caption does not say 'Frame tools'");
    if (!smoke_wait_for([&] { return smoke_non_background_pixels(smoke_screen_image(caption)) > 30; }))
        smoke_fail("the bar's caption shows no letters");
    smoke_save_screen("frame-bar.png");
    // The bar goes with its caption; the view takes the frame again.
    smoke_type_line(frame, "PANEL off, panel=9");
    if (!smoke_wait_for([&] {
            return !panels.bar_window(9) && two->bars().empty() && two->view()->GetScreenRect() == alone;
        }))
        smoke_fail("PANEL off left the bar or its room in window 2's frame");
    for (wxWindow *w : two->GetChildren())
        if (w != two->view() && w->IsShown() && w->GetScreenRect().y >= alone.y)
            smoke_fail("PANEL off left a window in the frame beside the view");
    smoke_end_program(frame);
}

// Runs a Python check with PIL; its first line of output.
std::string run_pil(const std::string &script, const std::string &args) {
    smoke_write("check.py", script);
    const std::string py = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    FILE *p = popen((py + " check.py " + args + " 2>&1").c_str(), "r");
    if (!p) smoke_fail("cannot run python3");
    char line[512] = {};
    std::string out;
    while (std::fgets(line, sizeof line, p)) out += line;
    pclose(p);
    return out;
}

// The written picture's kind, size and how far it lies from the screen's
// picture (saved by the test) area-averaged to its size: the mean
// difference of a channel, and the per cent of pixels more apart than the
// last argument allows.
const char *kComparePictures = R"(import sys
from PIL import Image, ImageChops, ImageStat
written = Image.open(sys.argv[1])
screen = Image.open(sys.argv[2]).convert('RGB')
kind, mode, size = written.format, written.mode, written.size
expected = screen.resize(size, Image.BOX) if sys.argv[3] == 'box' else screen.resize(size, Image.NEAREST)
diff = ImageChops.difference(written.convert('RGB'), expected)
mean = sum(ImageStat.Stat(diff).mean) / 3
far = sum(1 for p in diff.getdata() if max(p) > int(sys.argv[4]))
print(kind, mode, size[0], size[1], round(mean, 2), round(100.0 * far / (size[0] * size[1]), 2))
)";

void window_image(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    wxInitAllImageHandlers();
    GraphicsView *view = frame.graphics_view();
    // A picture of many colours through OpenGL.
    smoke_type_line(frame, "MOVE (0,0,0)");
    smoke_type_line(frame, "SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0),u400;");
    smoke_type_line(frame, "LAST 1");
    smoke_type_line(frame, "MODIFY col=3");
    smoke_type_line(frame, "ZROTATE 20");
    smoke_type_line(frame, "OPENGL on");
    smoke_type_line(frame, "SET glmode=shade");
    smoke_type_line(frame, "ISOMETRIC 1");
    smoke_type_line(frame, "FIT");
    smoke_type_line(frame, "TELL 'drawn'");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("\ndrawn") != std::string::npos; }))
        smoke_fail("the solid was not drawn: [" + smoke_message_text(frame) + "]");
    // The screen settles on the shaded picture.
    wxImage screen;
    if (!smoke_wait_for([&] {
            const wxImage a = smoke_screen_image(view);
            smoke_pump(300);
            screen = smoke_screen_image(view);
            return std::memcmp(a.GetData(), screen.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0 &&
                   smoke_non_background_pixels(screen) > 2000;
        }))
        smoke_fail("the shaded picture does not settle on the screen");
    screen.SaveFile("screen.png", wxBITMAP_TYPE_PNG);
    // Sizes that divide the view's by whole numbers: each picture pixel
    // then averages whole screen pixels, as PIL's box filter does, and only
    // the truncation of the fixed-point weights may set them a step apart.
    const auto divisor = [](int n) {
        for (int d = 2; d <= 9; ++d)
            if (n % d == 0) return d;
        return 0;
    };
    const int dx = divisor(screen.GetWidth()), dy = divisor(screen.GetHeight());
    const bool exact = dx > 0 && dy > 0;
    const int w = exact ? screen.GetWidth() / dx : screen.GetWidth() / 2,
              h = exact ? screen.GetHeight() / dy : screen.GetHeight() / 2;
    smoke_type_line(frame, "PREVIEW file='shaded.bmp', width=" + std::to_string(w) + ", height=" + std::to_string(h));
    smoke_type_line(frame, "TELL 'previewed'");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("\npreviewed") != std::string::npos; }))
        smoke_fail("PREVIEW did not end");
    {
        const std::string out = run_pil(kComparePictures, std::string("shaded.bmp screen.png box ") + (exact ? "2" : "8"));
        std::printf("OpenGL preview: %s", out.c_str());
        char kind[16] = {}, mode[16] = {};
        int pw = 0, ph = 0;
        double mean = 99, far = 100;
        if (std::sscanf(out.c_str(), "%15s %15s %d %d %lf %lf", kind, mode, &pw, &ph, &mean, &far) != 6)
            smoke_fail("PIL could not read the preview: " + out);
        if (std::string(kind) != "BMP" || std::string(mode) != "RGB" || pw != w || ph != h)
            smoke_fail("the preview is not a " + std::to_string(w) + "x" + std::to_string(h) + " 24-bit BMP: " + out);
        // Otherwise the two filters share the pixels on a cell boundary a
        // little differently: a few edge pixels stand apart.
        if (exact ? (mean > 0.6 || far > 0.05) : (mean > 1.5 || far > 1.0)) smoke_fail("the preview is not the screen's picture averaged down: " + out);
    }

    // A GDI window's preview: its bitmap, enlarged by area averaging (each
    // pixel of the bitmap a block of the picture).
    smoke_type_line(frame, "OPENGL off");
    smoke_type_line(frame, "LINES;A (0,0,0),(300,300,0);;");
    smoke_type_line(frame, "TELL 'lines'");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("\nlines") != std::string::npos; }))
        smoke_fail("the lines were not drawn");
    {
        int bw = 0, bh = 0;
        if (!gwin_window_size(gwin_current(), &bw, &bh)) smoke_fail("no window size");
        std::vector<uint32_t> px(size_t(bw) * size_t(bh));
        gwin_copy_window_pixels(gwin_current(), px.data(), bw, bh);
        wxImage bitmap(bw, bh, false);
        for (size_t i = 0; i < px.size(); ++i) {
            bitmap.GetData()[3 * i] = px[i] >> 16 & 0xFF;
            bitmap.GetData()[3 * i + 1] = px[i] >> 8 & 0xFF;
            bitmap.GetData()[3 * i + 2] = px[i] & 0xFF;
        }
        bitmap.SaveFile("bitmap.png", wxBITMAP_TYPE_PNG);
        smoke_type_line(frame, "PREVIEW file='lines.bmp', width=" + std::to_string(bw * 2) + ", height=" +
                                   std::to_string(bh * 2));
        smoke_type_line(frame, "TELL 'previewed again'");
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find("\npreviewed again") != std::string::npos; }))
            smoke_fail("the second PREVIEW did not end");
        const std::string out = run_pil(kComparePictures, "lines.bmp bitmap.png nearest 0");
        std::printf("GDI preview: %s", out.c_str());
        char kind[16] = {}, mode[16] = {};
        int pw = 0, ph = 0;
        double mean = 99, far = 100;
        if (std::sscanf(out.c_str(), "%15s %15s %d %d %lf %lf", kind, mode, &pw, &ph, &mean, &far) != 6)
            smoke_fail("PIL could not read the second preview: " + out);
        if (std::string(kind) != "BMP" || pw != bw * 2 || ph != bh * 2 || mean != 0 || far != 0)
            smoke_fail("the enlarged preview is not the window's bitmap doubled: " + out);
    }

    // The capture of a window with a frame of its own (here two pixels of
    // blue along its right and bottom edge, of red elsewhere): the whole
    // window, then trimmed at the right and the bottom edge only.
    const int kFrame = 2;
    auto *boxed = new wxPanel(&frame, wxID_ANY, wxPoint(40, 40), wxSize(60, 50), wxBORDER_NONE);
    boxed->SetBackgroundColour(wxColour(200, 40, 40));
    for (const wxRect &edge : {wxRect(60 - kFrame, 0, kFrame, 50), wxRect(0, 50 - kFrame, 60, kFrame)})
        (new wxPanel(boxed, wxID_ANY, edge.GetPosition(), edge.GetSize(), wxBORDER_NONE))
            ->SetBackgroundColour(wxColour(40, 40, 200));
    boxed->Raise();
    const uint32_t inside = 0xC82828, edge = 0x2828C8;
    if (!smoke_wait_for([&] {
            const wxImage seen = smoke_screen_image(boxed);
            return boxed->IsShownOnScreen() && share_of(seen, inside) > 0.9 && share_of(seen, edge) > 0.03;
        }))
        smoke_fail("the framed test window does not show");
    std::unique_ptr<CEBitmap> shot = CEBitmap::CaptureWindow(boxed, false);
    if (!shot || shot->GetWidth() != 60 || shot->GetHeight() != 50) smoke_fail("the whole-window capture is not 60x50");
    const Dib24 whole = shot->ToDib24();
    if (dib24_word(whole, 0, 0) != inside || dib24_word(whole, 59, 10) != edge || dib24_word(whole, 10, 49) != edge)
        smoke_fail("the capture is not the window's pixels");
    shot->TrimDialogFrame(kFrame);
    const Dib24 trimmed = shot->ToDib24();
    if (trimmed.width != 60 - kFrame || trimmed.height != 50 - kFrame)
        smoke_fail("the trimmed capture is " + std::to_string(trimmed.width) + "x" + std::to_string(trimmed.height));
    for (int y = 0; y < trimmed.height; ++y)
        for (int x = 0; x < trimmed.width; ++x)
            if (dib24_word(trimmed, x, y) != inside)
                smoke_fail("the trim left " + colour_text(dib24_word(trimmed, x, y)) + " at " + std::to_string(x) + "," +
                           std::to_string(y));
    // The graphics window's view has no frame of its own: its capture is
    // not cut.
    if (CEBitmap::DialogFrame(view) != 0) smoke_fail("the view has a frame to trim");
    boxed->Destroy();
    smoke_save_screen("window-image.png");
    smoke_end_program(frame);
}

std::string rect_text(const wxRect &r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The first and last rows of the image with a pixel other than its
// top-left one; -1, -1 when there is none.
std::pair<int, int> drawn_rows(const wxImage &image) {
    const unsigned char *p = image.GetData();
    const int w = image.GetWidth();
    int first = -1, last = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char *q = p + 3 * (size_t(y) * size_t(w) + size_t(x));
            if (q[0] != p[0] || q[1] != p[1] || q[2] != p[2]) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    return {first, last};
}

void first_frame(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    MdiArea *area = frame.area();
    CChildFrame *one = area->child(1);
    if (!one) smoke_fail("window 1 has no MDI frame");
    // The frame fills the area, and so lies all inside it.
    const wxSize room = area->GetClientSize();
    if (one->GetRect() != wxRect(wxPoint(0, 0), room))
        smoke_fail("window 1's frame " + rect_text(one->GetRect()) + " is not placed in the area " +
                   std::to_string(room.x) + "x" + std::to_string(room.y));
    GraphicsView *view = one->view();
    const wxRect seen = view->GetScreenRect().Intersect(area->GetScreenRect());
    if (!smoke_wait_for([&] {
            int w = 0, h = 0;
            return gwin_window_size(1, &w, &h) && wxSize(w, h) == view->GetClientSize();
        })) {
        int w = 0, h = 0;
        gwin_window_size(1, &w, &h);
        smoke_fail("window 1 is " + std::to_string(w) + "x" + std::to_string(h) + ", its view " +
                   std::to_string(view->GetClientSize().x) + "x" + std::to_string(view->GetClientSize().y));
    }
    if (seen != view->GetScreenRect()) smoke_fail("window 1's view " + rect_text(view->GetScreenRect()) + " is cut by the area");
    // A FIT picture: all of it on the screen, with room above and below.
    smoke_type_line(frame, "MOVE (0,0,0)");
    smoke_type_line(frame, "SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0),u400;");
    smoke_type_line(frame, "ISOMETRIC 1");
    smoke_type_line(frame, "FIT");
    smoke_type_line(frame, "TELL 'drawn'");
    const auto fitted_whole = [&](const char *how) {
        std::pair<int, int> rows;
        const bool whole = smoke_wait_for([&] {
            rows = drawn_rows(smoke_screen_rect(seen));
            return rows.first > 4 && rows.second >= 0 && rows.second < seen.height - 5 &&
                   std::abs((seen.height - 1 - rows.second) - rows.first) < seen.height / 5;
        });
        if (!whole) {
            smoke_save_screen("first-frame-failed.png");
            smoke_fail(std::string(how) + " FIT picture is not whole in the view seen (" + rect_text(seen) +
                       "): rows " + std::to_string(rows.first) + " to " + std::to_string(rows.second));
        }
    };
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("\ndrawn") != std::string::npos; }))
        smoke_fail("the solid was not drawn: [" + smoke_message_text(frame) + "]");
    fitted_whole("the lines'");
    smoke_save_screen("first-frame.png");
    smoke_type_line(frame, "OPENGL on");
    smoke_type_line(frame, "SET glmode=shade");
    smoke_type_line(frame, "FIT");
    smoke_type_line(frame, "TELL 'shaded'");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("\nshaded") != std::string::npos; }))
        smoke_fail("the shaded solid was not drawn: [" + smoke_message_text(frame) + "]");
    fitted_whole("the shaded");
    smoke_save_screen("first-frame-shaded.png");
    smoke_type_line(frame, "OPENGL off");
    // A dialog bar at the frame's bottom: above the message window.
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=9, pin=-18, window=1, unit=10, columns=8, row=6, title='Low tools'");
    smoke_type_line(frame, "OPTIONS panel=9, file=lines");
    if (!smoke_wait_for([&] { return panels.control_view(9, 1).window != nullptr; }))
        smoke_fail("the bar's button was not made: [" + smoke_message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(9);
    if (!bar) smoke_fail("panel 9 has no bar");
    if (!smoke_wait_for([&] {
            const wxRect b = bar->GetScreenRect();
            return bar->IsShownOnScreen() && b.height > 20 && area->GetScreenRect().Contains(b) &&
                   one->GetScreenRect().Contains(b);
        })) {
        smoke_save_screen("first-frame-bar-failed.png");
        smoke_fail("the bottom bar " + rect_text(bar->GetScreenRect()) + " is not inside the area " +
                   rect_text(area->GetScreenRect()));
    }
    smoke_save_screen("first-frame-bar.png");
    smoke_end_program(frame);
}

void page_background(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    MdiArea *area = frame.area();
    smoke_type_line(frame, "GWINDOW 2, width=400, height=300, background=3");
    if (!smoke_wait_for([&] { return area->child(2) && area->child(2)->IsShownOnScreen(); }))
        smoke_fail("GWINDOW 2 made no frame: [" + smoke_message_text(frame) + "]");
    GraphicsView *view = area->child(2)->view();
    const uint32_t green = palette_pixel(3) & 0xFFFFFF;
    const wxRect v = view->GetScreenRect();
    // The four edges of the view: the background, with no black of the
    // window's clear, the bottom rows (below the page) and the last column
    // among them. The cursor's cross may lie over a few of their pixels.
    const wxRect edges[4] = {wxRect(v.x, v.GetBottom() - 3, v.width, 4), wxRect(v.x, v.y, v.width, 2),
                             wxRect(v.GetRight(), v.y, 1, v.height), wxRect(v.x, v.y, 1, v.height)};
    const char *names[4] = {"bottom rows", "top rows", "last column", "first column"};
    for (int i = 0; i < 4; ++i)
        if (!smoke_wait_for([&] { return share_of(smoke_screen_rect(edges[i]), 0) == 0 && share_of(smoke_screen_rect(edges[i]), green) > 0.98; })) {
            smoke_save_screen("page-background-failed.png");
            smoke_fail(std::string("the view's ") + names[i] + " are not all the background (" +
                       std::to_string(share_of(smoke_screen_rect(edges[i]), green)) + ")");
        }
    // A clear of the page (a new drawing) keeps them so.
    smoke_type_line(frame, "LINES;A (0,0,0),(100,100,0);;");
    smoke_type_line(frame, "REDRAW");
    smoke_type_line(frame, "TELL 'again'");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("\nagain") != std::string::npos; }))
        smoke_fail("REDRAW did not end: [" + smoke_message_text(frame) + "]");
    if (!smoke_wait_for([&] { return share_of(smoke_screen_rect(edges[0]), 0) == 0 && share_of(smoke_screen_rect(edges[0]), green) > 0.98; }))
        smoke_fail("after REDRAW the view's bottom rows are not the background");
    smoke_save_screen("page-background.png");
    smoke_end_program(frame);
}

// A tool file every scenario may open.
void write_tool_file() { smoke_write("lines.tab", "1,1,1,8,3,0,1,1,'Line':LINES;A (0,0,0),(300,300,0);;\n"); }

const SmokeScenario kScenarios[] = {
    {"frame_border", frame_border, "-mdi"},
    {"frame_bar", frame_bar, "-mdi"},
    {"window_image", window_image},
    {"first_frame", first_frame, "-mdi"},
    {"page_background", page_background, "-mdi"},
};

}  // namespace

int main(int argc, char **argv) { smoke_main(argc, argv, kScenarios, write_tool_file); }
