// The graphics-window frames: the MDI child with its caption strip and the
// floating frame.
#include "shell/wx/frame/child_frames.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "gwin/shell_interface.h"
#include "gwin/window_table.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/controls/setting_pictures.h"

namespace {

// Ids of the caption buttons within a frame.
enum { kMinimiseButton = 1, kMaximiseButton, kCloseButton };

bool mdi_mode() {
    const int mode = GIF2_get_windowing_mode();
    return mode == kModeMdi || mode == kModeTabbedMdi;
}

// A system command's macro for window id and its result, run where the
// frames run them (nothing in the single-frame mode).
void run_macro(WindowMacro macro, int id) {
    if (macro != WindowMacro::kNone) shell_run_window_macro(macro, id);
}

// The picture of a caption button, drawn as the desktop's frames draw
// theirs: a bar for minimise, a window outline for maximise, a cross for
// close, in the caption text's colour on a clear ground.
wxBitmap caption_glyph(int id) {
    const int n = 12;
    wxImage image(n, n);
    image.InitAlpha();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) image.SetAlpha(x, y, 0);
    const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    auto dot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= n || y >= n) return;
        image.SetRGB(x, y, ink.Red(), ink.Green(), ink.Blue());
        image.SetAlpha(x, y, 255);
    };
    for (int i = 1; i < n - 1; ++i) {
        if (id == kMinimiseButton) {
            dot(i, n - 3);
            dot(i, n - 2);
        } else if (id == kMaximiseButton) {
            dot(i, 1), dot(i, 2), dot(i, n - 2), dot(1, i), dot(n - 2, i);
        } else {
            dot(i, i), dot(i + 1, i), dot(n - 1 - i, i), dot(n - 2 - i, i);
        }
    }
    return wxBitmap(image);
}

}  // namespace

CChildFrame::CChildFrame(MdiArea *area, int window, const std::string &title, int command_id, GraphicsView *view)
    : wxPanel(area, wxID_ANY), area_(area), window_(window), command_id_(command_id), title_(title) {
    caption_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, kCaptionHeight));
    caption_text_ = new wxStaticText(caption_, wxID_ANY, wxString::FromUTF8(title));
    auto *row = new wxBoxSizer(wxHORIZONTAL);
    // VELKO_DOCUMENT_ICON: the document's icon at the caption's left (the
    // MDI modes, where frames have captions).
    const wxBitmap icon = !area->children_maximised() ? setting_picture("VELKO_DOCUMENT_ICON", 16) : wxBitmap();
    if (icon.IsOk()) {
        document_icon_ = new wxStaticBitmap(caption_, wxID_ANY, icon);
        row->Add(document_icon_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
    }
    row->Add(caption_text_, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    const struct {
        int id;
        const char *tip;
        FrameCommand command;
    } buttons[] = {{kMinimiseButton, "Minimise", FrameCommand::kMinimize},
                   {kMaximiseButton, "Maximise", FrameCommand::kMaximize},
                   {kCloseButton, "Close", FrameCommand::kClose}};
    for (const auto &b : buttons) {
        auto *button = new wxBitmapButton(caption_, b.id, caption_glyph(b.id), wxDefaultPosition,
                                          wxSize(kCaptionHeight + 4, kCaptionHeight), wxBORDER_NONE);
        button->SetToolTip(b.tip);
        const FrameCommand command = b.command;
        const int id = b.id;
        button->Bind(wxEVT_BUTTON, [this, command, id](wxCommandEvent &) {
            if (command == FrameCommand::kClose) {
                system_command(command);
                return;
            }
            // The kernel's frame records follow through the shell, which
            // then gives the command to this frame. The middle button
            // restores a maximised or minimised frame, the first one a
            // minimised frame.
            GwinShell &shell = gwin_shell();
            if ((id == kMaximiseButton && (zoomed_ || minimised_)) || (id == kMinimiseButton && minimised_))
                shell.restore_gwindow(window_);
            else if (id == kMaximiseButton)
                shell.maximize_gwindow(window_);
            else
                shell.minimize_gwindow(window_);
        });
        if (id == kCloseButton) close_box_ = button;
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL);
    }
    caption_->SetSizer(row);
    if (view) {
        view->Reparent(this);
        view_ = view;
    } else {
        view_ = new GraphicsView(this, window);
    }
    Bind(wxEVT_SIZE, &CChildFrame::on_size, this);
    Bind(wxEVT_PAINT, &CChildFrame::on_paint, this);
    mark_active(false);
}

int CChildFrame::border() const {
    return zoomed_ || minimised_ || area_->children_maximised() ? 0 : kFrameBorder;
}

GraphicsView *CChildFrame::release_view() {
    GraphicsView *v = view_;
    view_ = nullptr;
    return v;
}

void CChildFrame::set_title(const std::string &title) {
    title_ = title;
    caption_text_->SetLabel(wxString::FromUTF8(title));
    if (MdiChildRecord *r = frame_registry().FindMdiChild(window_)) r->title = title;
}

void CChildFrame::set_normal_rect(const FrameRect &r) {
    normal_ = r;
    if (!zoomed_ && !minimised_) lay_out();
}

void CChildFrame::set_state(bool zoomed, bool minimised) {
    zoomed_ = zoomed;
    minimised_ = minimised;
    lay_out();
}

void CChildFrame::lay_out() {
    // A maximised frame of the single-frame and tabbed modes shows no
    // caption: its view fills the area; in the plain MDI mode its buttons
    // move to the menu bar.
    const bool caption = !(zoomed_ && (area_->children_maximised() || area_->captions_on_bar()));
    caption_->Show(caption);
    if (view_) view_->Show(!minimised_);
    if (minimised_) return;  // the area places minimised frames
    if (zoomed_) {
        const wxSize a = area_->GetClientSize();
        SetSize(0, 0, a.x, a.y);
    } else {
        SetSize(normal_.x, normal_.y, normal_.width, normal_.height);
    }
    wxSizeEvent e(GetSize());
    on_size(e);
}

void CChildFrame::on_size(wxSizeEvent &) {
    const wxSize s = GetClientSize();
    const int b = border();
    const int top = b + (caption_->IsShown() ? kCaptionHeight : 0);
    const int inner = std::max(0, s.x - 2 * b);
    caption_->SetSize(b, b, inner, kCaptionHeight);
    bars_.place(wxRect(b, top, inner, std::max(0, s.y - top - b)), view_ && view_->GetParent() == this ? view_ : nullptr);
    Refresh();
}

void CChildFrame::on_paint(wxPaintEvent &) {
    // The border in the caption's colours (active or not), its outer edge
    // in the shadow colour: the parts of the frame the caption, the bars and the view leave.
    wxPaintDC dc(this);
    const int b = border();
    if (b == 0) return;
    const wxSize s = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(active_ ? wxSYS_COLOUR_ACTIVECAPTION : wxSYS_COLOUR_INACTIVECAPTION)));
    dc.DrawRectangle(0, 0, s.x, s.y);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawRectangle(0, 0, s.x, s.y);
}

void CChildFrame::mark_active(bool active) {
    active_ = active;
    Refresh();
    caption_->SetBackgroundColour(wxSystemSettings::GetColour(active ? wxSYS_COLOUR_ACTIVECAPTION
                                                                     : wxSYS_COLOUR_INACTIVECAPTION));
    caption_text_->SetForegroundColour(wxSystemSettings::GetColour(active ? wxSYS_COLOUR_CAPTIONTEXT
                                                                          : wxSYS_COLOUR_INACTIVECAPTIONTEXT));
    caption_->Refresh();
}

FrameCommand CChildFrame::system_command(FrameCommand command) {
    // The single-frame and tabbed modes carry commands out without macros.
    FrameCommand effective = command;
    const WindowMacro macro = mdi_mode() ? frame_system_command(macros_, command, zoomed_, minimised_, IsShown(),
                                                                frame_registry().arranging != 0, &effective)
                                         : WindowMacro::kNone;
    switch (effective) {
        case FrameCommand::kMaximize: set_state(true, false); break;
        case FrameCommand::kMinimize: set_state(false, true); break;
        case FrameCommand::kRestore: set_state(false, false); break;
        default: break;
    }
    area_->arrange_minimised();
    run_macro(macro, window_);  // the close box closes nothing itself
    return effective;
}

CChildExtFrame::CChildExtFrame(wxWindow *owner, int window, const std::string &title, int command_id,
                               GraphicsView *view)
    : wxFrame(owner, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxSize(100, 100),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT),
      window_(window), command_id_(command_id), view_(view) {
    view_->Reparent(this);
    const wxBitmap icon = setting_picture("VELKO_DOCUMENT_ICON", 16);
    if (icon.IsOk()) {
        wxIcon small;
        small.CopyFromBitmap(icon);
        SetIcon(small);
    }
    Bind(wxEVT_SIZE, &CChildExtFrame::on_size, this);
    Bind(wxEVT_CLOSE_WINDOW, &CChildExtFrame::on_close, this);
    Bind(wxEVT_ICONIZE, &CChildExtFrame::on_iconize, this);
    Bind(wxEVT_MAXIMIZE, &CChildExtFrame::on_maximize, this);
    Bind(wxEVT_ACTIVATE, &CChildExtFrame::on_activate, this);
}

GraphicsView *CChildExtFrame::release_view() {
    GraphicsView *v = view_;
    view_ = nullptr;
    return v;
}

void CChildExtFrame::lay_out() {
    const wxSize s = GetClientSize();
    bars_.place(wxRect(0, 0, s.x, s.y), view_ && view_->GetParent() == this ? view_ : nullptr);
}

void CChildExtFrame::on_size(wxSizeEvent &) { lay_out(); }

void CChildExtFrame::on_close(wxCloseEvent &event) {
    // The close box runs the close macro; the frame goes when a command
    // deletes or docks its window. Destroying the main frame takes it along.
    if (!event.CanVeto()) {
        event.Skip();
        return;
    }
    event.Veto();
    run_macro(WindowMacro::kClose, window_);
}

void CChildExtFrame::size_command(FrameCommand command) {
    FrameCommand effective = command;
    const WindowMacro macro = floating_system_command(macros_, command, zoomed_, minimised_, IsShown(), &effective);
    run_macro(macro, window_);
}

void CChildExtFrame::on_iconize(wxIconizeEvent &event) {
    const bool was_minimised = minimised_;
    minimised_ = event.IsIconized();
    if (minimised_) {
        size_command(FrameCommand::kMinimize);
    } else {
        minimised_ = was_minimised;  // the rule reads the state the command finds
        size_command(FrameCommand::kRestore);
        minimised_ = false;
    }
    event.Skip();
}

void CChildExtFrame::on_maximize(wxMaximizeEvent &event) {
    size_command(FrameCommand::kMaximize);
    zoomed_ = true;
    event.Skip();
}

void CChildExtFrame::on_activate(wxActivateEvent &event) {
    if (event.GetActive()) {
        FrameRegistry &r = frame_registry();
        r.floating_active = 1;
        r.current_window = window_;
        gwin_shell().activate_gwindow(window_);
    }
    event.Skip();
}
