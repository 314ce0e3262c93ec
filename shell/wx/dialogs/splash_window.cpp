// The splash window and its picture.
#include "shell/wx/dialogs/splash_window.h"

#include <wx/app.h>
#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "shell/core/bars/splash_rules.h"
#include "shell/wx/dialogs/splash_window_internal.h"

namespace shell_internal {
// Keeps at most one splash window at a time in g_splash and paints the latest text over its
// picture. splash_at_startup creates it when the settings enable it, and splash_show_text creates
// it on the first text and removes it on an empty one. splash_phase and splash_raise act only on a
// window that exists. Painting is forced at once with Update, so a new text shows even while the
// caller is not back in the event loop.
CVelkoSplashWnd *g_splash = nullptr;
}  // namespace shell_internal

using shell_internal::g_splash;

namespace {

// The program's own picture when no file is named or the file does not
// load: a blue band with the program's name.
wxBitmap builtin_picture() {
    const int w = 420, h = 260;
    wxBitmap bitmap(w, h, 24);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(0, 0, w, h), wxColour(40, 70, 130), wxColour(170, 200, 235), wxSOUTH);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFont(wxFontInfo(30).Bold().Family(wxFONTFAMILY_SWISS)));
    const wxString name = "velko-occ";
    const wxSize size = dc.GetTextExtent(name);
    dc.DrawText(name, (w - size.x) / 2, 60);
    // Takes the bitmap out of the drawing context before it is returned, so that the drawing is
    // complete and the bitmap free for use elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap load_picture(const std::string &file) {
    if (!file.empty() && wxFileExists(wxString::FromUTF8(file))) {
        wxBitmap b(wxString::FromUTF8(file), wxBITMAP_TYPE_BMP);
        if (b.IsOk()) return b;
    }
    return builtin_picture();
}

}  // namespace

// The text colour is packed as 0xRRGGBB: 0x284682 gives red 40, green 70, blue 130.
CVelkoSplashWnd::CVelkoSplashWnd(wxWindow *parent, const SplashSettings &s)
    : wxFrame(parent, wxID_ANY, "Application initializing ...", wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | (parent ? wxFRAME_FLOAT_ON_PARENT : 0)),
      picture_(load_picture(s.bitmap)),
      colour_((s.text_colour >> 16) & 0xFF, (s.text_colour >> 8) & 0xFF, s.text_colour & 0xFF) {
    // A size of 0 leaves font_ invalid, and on_paint then keeps the context's own font.
    if (s.font_size > 0) {
        wxFontInfo info(s.font_size);
        info.FaceName(wxString::FromUTF8(s.font_name)).Family(wxFONTFAMILY_SWISS);
        if (s.bold) info.Bold();
        if (s.italic) info.Italic();
        if (s.underlined) info.Underlined();
        font_ = wxFont(info);
    }
    // wxAutoBufferedPaintDC requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(picture_.GetSize());
    int x = 0, y = 0;
    bool desktop = false;
    splash_position(picture_.GetWidth(), picture_.GetHeight(), &x, &y, &desktop);
    if (desktop) {
        // Adding the screen's origin matters when display 0 does not begin at (0, 0).
        const wxRect screen = wxDisplay(0u).GetGeometry();
        x = screen.x + (screen.width - picture_.GetWidth()) / 2;
        y = screen.y + (screen.height - picture_.GetHeight()) / 2;
    }
    Move(x, y);
    SetCursor(wxCursor(wxCURSOR_WAIT));
    Bind(wxEVT_PAINT, &CVelkoSplashWnd::on_paint, this);
    Show();
    Update();
}

CVelkoSplashWnd::~CVelkoSplashWnd() {
    // Its parent may take it along.
    if (g_splash == this) g_splash = nullptr;
}

void CVelkoSplashWnd::SetText(const std::string &text) {
    // A repeated text is neither recorded again nor repainted.
    if (text == text_) return;
    text_ = text;
    shown_.push_back(text);
    if (IsShown()) {
        Refresh();
        Update();
    }
}

void CVelkoSplashWnd::on_paint(wxPaintEvent &) {
    wxAutoBufferedPaintDC dc(this);
    dc.DrawBitmap(picture_, 0, 0);
    if (text_.empty()) return;
    if (font_.IsOk()) dc.SetFont(font_);
    dc.SetTextForeground(colour_);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const SplashBand b = splash_text_band(picture_.GetWidth(), picture_.GetHeight());
    // Text too wide for the band is cut at its end with an ellipsis, measured in the font set
    // above.
    const wxString shown = wxControl::Ellipsize(wxString::FromUTF8(text_), dc, wxELLIPSIZE_END, b.width);
    dc.DrawLabel(shown, wxRect(b.x, b.y, b.width, b.height), wxALIGN_CENTRE);
}

void splash_show_text(wxWindow *parent, const std::string &text) {
    if (text.empty()) {
        if (!g_splash) return;
        g_splash->Hide();
        g_splash->Destroy();
        // Cleared at once, so the next text creates a new window instead of using the one being
        // destroyed.
        g_splash = nullptr;
        return;
    }
    if (!g_splash) g_splash = new CVelkoSplashWnd(parent, read_splash_settings());
    g_splash->SetText(text);
    g_splash->Raise();
}

void splash_at_startup(void) {
    if (!g_splash && read_splash_settings().enabled) g_splash = new CVelkoSplashWnd(nullptr, read_splash_settings());
    // Lets pending events run so the window can appear; the true argument makes a nested Yield do
    // nothing.
    if (g_splash && wxTheApp) wxTheApp->Yield(true);
}

void splash_phase(const std::string &title) {
    if (!g_splash) return;
    g_splash->SetText(title);
    const int pause = read_splash_settings().sleep_ms;
    // This blocks the calling thread, so each phase lengthens the start by the pause.
    if (pause > 0) wxMilliSleep(unsigned(pause));
}

void splash_raise(void) {
    if (!g_splash) return;
    g_splash->Raise();
    g_splash->Update();
}
