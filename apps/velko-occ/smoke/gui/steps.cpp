// The steps that several of velko_gui_smoke's scenarios take.
#include "apps/velko-occ/smoke/gui/steps.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <initializer_list>

#include "apps/velko-occ/smoke/smoke_support.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/frame/main_frame.h"

namespace gui_scenario {

namespace {

// Integer weights of 3, 6 and 1 tenths keep the result within 0 to 255: white gives 255, pure
// green 153. p must point at three bytes in the order red, green, blue, as wxImage stores them.
int luminance(const unsigned char *p) { return (p[0] * 3 + p[1] * 6 + p[2]) / 10; }

}  // namespace

size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    // The search resumes one character after the start of a match, not after its end, so "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

long screen_pixels_of(unsigned char r, unsigned char g, unsigned char b) {
    const wxSize size = wxGetDisplaySize();
    return smoke_pixels_of(smoke_screen_rect(wxRect(0, 0, size.x, size.y)), r, g, b);
}

wxImage screen_pixels(CMainFrame &frame) { return smoke_screen_image(frame.graphics_view()); }

long changed_pixels(const wxImage &a, const wxImage &b) {
    // One index walks both buffers below, so equal sizes are what keep it inside b.
    if (a.GetSize() != b.GetSize()) smoke_fail("the graphics area changed its size");
    long n = 0;
    const unsigned char *p = a.GetData(), *q = b.GetData();
    for (long i = 0; i < long(a.GetWidth()) * a.GetHeight(); ++i)
        if (p[3 * i] != q[3 * i] || p[3 * i + 1] != q[3 * i + 1] || p[3 * i + 2] != q[3 * i + 2]) ++n;
    return n;
}

CMessageBoxDialog *open_box() { return smoke_shown_dialog<CMessageBoxDialog>(); }

std::string labels_of(CMessageBoxDialog *box) {
    std::string text;
    for (wxButton *b : box->buttons()) text += b->GetLabel().ToStdString() + "|";
    return text;
}

// The handle is the pointer's own value, so the same window gives the same handle each time and it
// can serve as a lookup key.
WindowHandle handle_of_window(const wxWindow *w) { return WindowHandle(reinterpret_cast<std::uintptr_t>(w)); }

wxHtmlWindow *help_view(wxString *title) {
    for (wxWindow *top : wxTopLevelWindows) {
        auto *frame = dynamic_cast<wxFrame *>(top);
        // wxTopLevelWindows also lists dialogs and hidden frames; the cast and IsShown() drop
        // those before the title is compared.
        if (!frame || !frame->IsShown() || !frame->GetTitle().StartsWith("Help - ")) continue;
        for (wxWindow *child : frame->GetChildren())
            if (auto *html = dynamic_cast<wxHtmlWindow *>(child)) {
                *title = frame->GetTitle();
                // The title is written only on a find, so with a null result the caller's string
                // keeps its old value.
                return html;
            }
    }
    return nullptr;
}

void save_shot(wxWindow *window, const char *name) {
    smoke_save_screen_rect(wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()), name);
}

void save_frame_shot(CMainFrame &frame, const char *name) {
    // A frame may reach past the display's edge; the intersection keeps only the part that has
    // screen pixels.
    smoke_save_screen_rect(frame.GetScreenRect().Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize())), name);
}

void write_icon(const char *file, const char *what) {
    wxImage icon(16, 16);
    icon.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);  // the transparency colour
    // The square covers columns and rows 4 to 11, which leaves a magenta border of 4 pixels on
    // each side.
    icon.SetRGB(wxRect(4, 4, 8, 8), 0, 128, 0);
    // SaveFile() can write a PNG only once a handler for that type is registered.
    wxInitAllImageHandlers();
    if (!icon.SaveFile(file, wxBITMAP_TYPE_PNG)) smoke_fail(std::string("cannot write ") + what);
}

wxPoint centre_of(wxWindow *w) {
    const wxRect r = w->GetScreenRect();
    return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

void click_at(const wxPoint &at) {
    smoke_click(at);
    smoke_pump(100);
}

namespace {

// One stretch of a drag: to where, in how many steps, each followed by how
// many milliseconds of the events it caused.
struct Stretch {
    wxPoint to;
    int steps, pump;
};

void drag_along(const wxPoint &from, std::initializer_list<Stretch> stretches) {
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    // The pointer rests at the start before the press, and the press is handled before the first
    // move.
    smoke_pump(100);
    sim.MouseDown();
    smoke_pump(100);
    wxPoint at = from;
    for (const Stretch &s : stretches) {
        for (int step = 1; step <= s.steps; ++step) {
            // Each position is worked out from the start of the stretch, not from the previous
            // step, so rounding does not add up and the last step lands exactly on s.to.
            sim.MouseMove(at + (s.to - at) * step / s.steps);
            smoke_pump(s.pump);
        }
        at = s.to;
    }
    // The last move is handled before the button goes up, so the drop happens at the end point.
    smoke_pump(200);
    sim.MouseUp();
    smoke_pump(300);
}

}  // namespace

void drag(const wxPoint &from, const wxPoint &to) { drag_along(from, {{to, 20, 40}}); }

void drag_slowing_down(const wxPoint &from, const wxPoint &near, const wxPoint &to) {
    drag_along(from, {{near, 10, 40}, {to, 15, 60}});
}

wxRect menu_strip(CMainFrame &) { return kernel_menus().bar()->GetScreenRect(); }

std::vector<std::pair<int, int>> words_of(const wxImage &strip) {
    std::vector<std::pair<int, int>> words;
    // The top left pixel stands for the background, so the strip must not be empty and must not
    // begin with text there.
    const int background = luminance(strip.GetData());
    // A gap that starts above the limit of 8 makes the first inked column open a word; start stays
    // -1 until then.
    int gap = 100, start = -1, last = -1;
    for (int x = 0; x < strip.GetWidth(); ++x) {
        bool ink = false;
        // A column counts as ink as soon as one pixel is more than 60 darker than the background:
        // with a background of 240, a luminance below 180.
        for (int y = 0; y < strip.GetHeight() && !ink; ++y)
            ink = background - luminance(strip.GetData() + 3 * (size_t(y) * size_t(strip.GetWidth()) + size_t(x))) > 60;
        if (ink) {
            // Ink in columns 5 to 7 and 12 to 14 has a gap of 4 and stays one word, [5, 14]. Ink
            // next at 24 follows 9 blank columns, so that word is stored and another starts at 24.
            if (gap > 8) {
                if (start >= 0) words.emplace_back(start, last);
                start = x;
            }
            last = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    // The last word has no later ink to close it, so it is stored here; a strip without ink gives
    // an empty list.
    if (start >= 0) words.emplace_back(start, last);
    return words;
}

// Both ends are included, so a pair from words_of() can be passed as it stands. Both must lie
// inside the strip; with from greater than to the result is 255.
int darkest(const wxImage &strip, int from, int to) {
    int d = 255;
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < strip.GetHeight(); ++y)
            d = std::min(d, luminance(strip.GetData() + 3 * (size_t(y) * size_t(strip.GetWidth()) + size_t(x))));
    return d;
}

}  // namespace gui_scenario
