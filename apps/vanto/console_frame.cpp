// The console window: frame, transcript panel, nested event loops.
#include "apps/vanto/console_frame.h"

#include <wx/evtloop.h>
#include <wx/settings.h>
#include <wx/wx.h>

#include <cstring>

namespace {

// The console core drives the window through the hook functions below, and the panel's handlers
// report back through the con_on_* calls. Both sides share the two window pointers, which are null
// before the window is created and after it is destroyed, so title, redraw and scroll requests
// made then do nothing. No event loop runs between hook calls: events are handled while one of the
// two waiting hooks spins its own loop.
int g_argc = 0;
char **g_argv = nullptr;
bool g_started = false;

class ConsolePanel;
// Neither pointer owns its window: the toolkit deletes the frame, and the frame deletes the panel
// as its child.
wxFrame *g_frame = nullptr;
ConsolePanel *g_panel = nullptr;

class ConsolePanel : public wxWindow {
public:
    explicit ConsolePanel(wxWindow *parent)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {
        font_ = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        wxClientDC dc(this);
        dc.SetFont(font_);
        wxCoord w = 0, h = 0, descent = 0, leading = 0;
        dc.GetTextExtent("M", &w, &h, &descent, &leading);
        line_height_ = h + leading;
        // Row positions are multiples of this height, so zero would draw every row on top of the
        // others.
        if (line_height_ <= 0) line_height_ = 14;
        // With a thumb of 1 the positions run from 0 to kConsoleLines; the horizontal bar below
        // runs from 0 to 256, the longest row on_paint draws.
        SetScrollbar(wxVERTICAL, 0, 1, kConsoleLines + 1);
        SetScrollbar(wxHORIZONTAL, 0, 1, 257);
        Bind(wxEVT_PAINT, &ConsolePanel::on_paint, this);
        Bind(wxEVT_CHAR, &ConsolePanel::on_char, this);
        Bind(wxEVT_SIZE, &ConsolePanel::on_size, this);
        for (auto type : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE, wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM})
            Bind(type, &ConsolePanel::on_scroll, this);
    }

    int line_height() const { return line_height_; }

    // The slot counts from the top of the window, not of the transcript. With a line height of 16
    // and a client width of 400, slot 3 gives x 16, y 48, width 384, height 16.
    wxRect row_rect(int slot) const {
        const wxSize client = GetClientSize();
        return wxRect(line_height_, slot * line_height_, client.x - line_height_, line_height_);
    }

    void measure() { con_on_size(GetClientSize().y, line_height_); }

private:
    void on_paint(wxPaintEvent &) {
        wxPaintDC dc(this);
        dc.SetFont(font_);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
        dc.SetBackgroundMode(wxTRANSPARENT);
        int first = 0, last = 0;
        con_rows_shown(&first, &last);
        const int skip = con_hscroll();
        for (int row = first; row <= last; ++row) {
            const char *text = con_row_text(row);
            const int length = int(strnlen(text, 256));
            // A row scrolled wholly out to the left draws nothing, and the subtraction below stays
            // positive: skip 10 of length 25 draws the last 15 bytes.
            if (skip >= length) continue;
            dc.DrawText(wxString::FromUTF8(text + skip, size_t(length - skip)), line_height_, (row - first) * line_height_);
        }
    }

    void on_char(wxKeyEvent &event) {
        int code = event.GetKeyCode();
        if (code == WXK_NUMPAD_ENTER) code = 13;
        // Other keys, such as Tab and the arrows, are left to the toolkit.
        if (code == WXK_RETURN || code == WXK_BACK || (code >= 32 && code < 256)) con_on_char(code);
        else event.Skip();
    }

    void on_size(wxSizeEvent &event) {
        measure();
        Refresh();
        event.Skip();
    }

    void on_scroll(wxScrollWinEvent &event) {
        const wxEventType t = event.GetEventType();
        // Toolkit event types are not compile-time constants, so a switch cannot be used. Top,
        // bottom and thumb release all become kScrollOther.
        const int request = t == wxEVT_SCROLLWIN_LINEUP       ? kScrollLineUp
                            : t == wxEVT_SCROLLWIN_LINEDOWN   ? kScrollLineDown
                            : t == wxEVT_SCROLLWIN_PAGEUP     ? kScrollPageUp
                            : t == wxEVT_SCROLLWIN_PAGEDOWN   ? kScrollPageDown
                            : t == wxEVT_SCROLLWIN_THUMBTRACK ? kScrollThumbTrack
                                                              : kScrollOther;
        if (event.GetOrientation() == wxVERTICAL)
            con_on_vscroll(request, event.GetPosition());
        else
            con_on_hscroll(request, event.GetPosition());
    }

    wxFont font_;
    int line_height_ = 14;
};

bool start_toolkit() {
    if (g_started) return true;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(g_argc, g_argv)) return false;
    if (!wxTheApp || !wxTheApp->CallOnInit()) return false;
    // Set only after both steps succeed, so console_toolkit_end does nothing after a failed start.
    g_started = true;
    return true;
}

int create_window(int left, int top, int width, int height) {
    if (!start_toolkit()) return 0;
    g_frame = new wxFrame(nullptr, wxID_ANY, "Velko Utilities Dialogue Window", wxPoint(left, top), wxSize(width, height));
    g_panel = new ConsolePanel(g_frame);
    g_frame->Bind(wxEVT_DESTROY, [](wxWindowDestroyEvent &event) {
        // Destroy events also travel up from child windows; only the frame's own means the console
        // is gone.
        if (event.GetEventObject() == g_frame) {
            g_frame = nullptr;
            g_panel = nullptr;
            con_on_destroy();
        }
        event.Skip();
    });
    g_frame->Show();
    g_panel->SetFocus();
    g_panel->measure();
    // Paints at once, as no event loop is running yet.
    g_frame->Update();
    return 1;
}

void set_title(const char *text) {
    if (g_frame) g_frame->SetTitle(wxString::FromUTF8(text));
}

void invalidate_row(int slot, int erase) {
    if (g_panel) g_panel->RefreshRect(g_panel->row_rect(slot), erase != 0);
}

void set_scroll_positions(int vertical, int horizontal) {
    if (!g_panel) return;
    g_panel->SetScrollPos(wxVERTICAL, vertical);
    g_panel->SetScrollPos(wxHORIZONTAL, horizontal);
}

void update() {
    if (g_panel) g_panel->Update();
}

// Runs the toolkit's events until done() holds.
template <typename Done>
void run_events(Done done) {
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    while (!done()) {
        if (!loop.Pending()) {
            wxTheApp->ProcessIdle();
            // Idle work can delete a closed window and so satisfy done(); without this second test
            // Dispatch could block with no event left to come.
            if (done()) break;
        }
        loop.Dispatch();
    }
}

// A closed window also ends the wait, since no more typing can arrive.
void wait_for_input() {
    run_events([] { return !con_input_waiting() || con_window_gone(); });
}

void run_until_closed() {
    run_events([] { return con_window_gone() != 0; });
}

}  // namespace

const ConsoleWindowHooks *console_window_hooks(int argc, char **argv) {
    // The toolkit sees only the program name: the utility's own options are
    // not the toolkit's.
    g_argc = argc > 0 ? 1 : 0;
    // The pointer is kept, not copied, so argv must stay valid until the first create_window
    // starts the toolkit.
    g_argv = argv;
    static ConsoleWindowHooks hooks;
    hooks.create_window = create_window;
    hooks.set_title = set_title;
    hooks.invalidate_row = invalidate_row;
    hooks.set_scroll_positions = set_scroll_positions;
    hooks.update = update;
    hooks.wait_for_input = wait_for_input;
    hooks.run_until_closed = run_until_closed;
    return &hooks;
}

void console_toolkit_end() {
    if (!g_started) return;
    // The frame is already null if the user closed the window first.
    if (g_frame) g_frame->Destroy();
    wxEntryCleanup();
    g_started = false;
}
