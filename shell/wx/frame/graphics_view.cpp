// The graphics area: painting and the graphics windows' events.
#include "shell/wx/frame/graphics_view.h"

#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <cstring>

#include "graphics/window_layer.h"
#include "gwin/dyninput/dynamic_input.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/input_services.h"
#include "gwin/input/poll_wait.h"
#include "gwin/window_events.h"
#include "shell/core/controls/popup_cancel.h"
#include "kernel/messages/output.h"
#include "shell/core/controls/tree_rules.h"
#include "shell/wx/frame/mdi_area.h"

namespace {

// Events a graphics window's queue may hold before pointer moves and
// paints are dropped.
constexpr int kQueueBound = 1024;

int modifiers_of(const wxKeyboardState &k) {
    return (k.ShiftDown() ? kModShift : 0) | (k.ControlDown() ? kModControl : 0) | (k.AltDown() ? kModAlt : 0);
}

// The key-state word of a mouse event: the keys and the buttons held (the
// view drags tell a drag from a move by them).
int modifiers_of(const wxMouseEvent &m) {
    return modifiers_of(static_cast<const wxKeyboardState &>(m)) | (m.LeftIsDown() ? kModLeft : 0) |
           (m.MiddleIsDown() ? kModMiddle : 0) | (m.RightIsDown() ? kModRight : 0);
}

// Files dragged from the desktop onto the graphics area.
class DropTarget : public wxFileDropTarget {
public:
    explicit DropTarget(GraphicsView *view) : view_(view) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString &files) override {
        std::vector<std::string> names;
        for (const wxString &f : files) {
            const std::string name = f.ToStdString();
            // "!" names a command file to run: only the program's own tree
            // hands such names over.
            if (!dropped_name_allowed(name)) {
                vel_printf("(E) A command file dropped from another program is not run: %s\n", name.c_str());
                continue;
            }
            names.push_back(name);
        }
        if (names.empty()) return false;
        view_->drop_files(x, y, names);
        return true;
    }

private:
    GraphicsView *view_;
};

}  // namespace

GraphicsView::GraphicsView(wxWindow *parent, int window)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      window_(window) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GraphicsView::on_paint, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                      wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
        Bind(type, &GraphicsView::on_mouse, this);
    Bind(wxEVT_KEY_DOWN, &GraphicsView::on_key, this);
    Bind(wxEVT_SIZE, &GraphicsView::on_size, this);
    SetDropTarget(new DropTarget(this));
}

void GraphicsView::on_size(wxSizeEvent &event) {
    GwinEvent e;
    e.kind = GwinEventKind::kSize;
    e.x = event.GetSize().GetWidth();
    e.y = event.GetSize().GetHeight();
    const wxTopLevelWindow *frame = dynamic_cast<const wxTopLevelWindow *>(wxGetTopLevelParent(this));
    // A view hidden in a minimised frame counts as minimised: its window
    // keeps its size and picture until the frame comes back.
    e.button = (frame && frame->IsIconized()) || !IsShown() ? 1 : 0;
    post(e, false);
    event.Skip();
}

void GraphicsView::paint_dynamic_input(wxDC &dc) {
    const DynamicInputBox &box = dynamic_input_box();
    if (!box.open || window_ != gwin_current()) return;
    const DynamicInputParameters &p = dynamic_input_parameters();
    const wxColour background(p.background[0], p.background[1], p.background[2]);
    const wxColour text(p.text_colour[0], p.text_colour[1], p.text_colour[2]);
    dc.SetPen(wxPen(*wxBLACK));
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(box.x, box.y, box.box_width, box.box_height);
    dc.SetTextForeground(text);
    dc.DrawText(wxString::FromUTF8(box.caption.c_str()), box.x + 1, box.y);
    const int widths[2] = {p.width1, p.width2};
    int x = box.x;
    for (int i = 0; i < p.fields && i < 2; ++i) {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(x, box.y + box.line_height, widths[i], box.line_height);
        dc.SetTextForeground(box.focus == i + 1 ? *wxBLUE : *wxBLACK);
        dc.DrawText(wxString::FromUTF8(box.field[i].c_str()), x + 2, box.y + box.line_height);
        x += widths[i];
    }
}

void GraphicsView::drop_files(int x, int y, const std::vector<std::string> &names) {
    for (const std::string &name : names) {
        GwinEvent e;
        e.kind = GwinEventKind::kDrop;
        e.x = x;
        e.y = y;
        e.text = name;
        post(e, false);
    }
    gwin_dispatch_events();
}

void GraphicsView::post(const GwinEvent &event, bool droppable) {
    const int id = window_;
    if (droppable && gwin_pending_events(id) >= kQueueBound) return;
    gwin_post_event(id, event);
}

bool GraphicsView::copy_image() {
    int w = 0, h = 0;
    if (!gwin_window_size(window_, &w, &h) || w <= 0 || h <= 0) return false;
    pixels_.resize(size_t(w) * size_t(h));
    if (!gwin_copy_window_pixels(window_, pixels_.data(), w, h)) return false;
    width_ = w;
    height_ = h;
    return true;
}

void GraphicsView::refresh_if_changed() {
    if (!IsShownOnScreen() || !copy_image()) return;
    if (pixels_.size() == shown_.size() && std::memcmp(pixels_.data(), shown_.data(), pixels_.size() * 4) == 0) return;
    Refresh(false);
}

void GraphicsView::on_paint(wxPaintEvent &) {
    wxPaintDC dc(this);
    ++paints_;
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!copy_image()) return;
    shown_ = pixels_;
    const int w = width_, h = height_;
    wxImage image(w, h, false);
    unsigned char *rgb = image.GetData();
    for (size_t i = 0; i < pixels_.size(); ++i) {
        rgb[3 * i] = (pixels_[i] >> 16) & 0xFF;
        rgb[3 * i + 1] = (pixels_[i] >> 8) & 0xFF;
        rgb[3 * i + 2] = pixels_[i] & 0xFF;
    }
    dc.DrawBitmap(wxBitmap(image), 0, 0);
    paint_dynamic_input(dc);
    // A size change that reached the view before its window could follow
    // it (while the window was being made) is handed over again, so that
    // the picture does not stay cut or short of the view.
    const wxSize view = GetClientSize();
    if ((view.x != w || view.y != h) && view.x > 0 && view.y > 0 && window_ == gwin_current()) {
        GwinEvent size;
        size.kind = GwinEventKind::kSize;
        size.x = view.x;
        size.y = view.y;
        post(size, true);
    }
    GwinEvent e;
    e.kind = GwinEventKind::kPaint;
    post(e, true);
}

void GraphicsView::on_mouse(wxMouseEvent &event) {
    GwinEvent e;
    e.x = event.GetX();
    e.y = event.GetY();
    e.modifiers = modifiers_of(event);
    const wxEventType t = event.GetEventType();
    bool droppable = false;
    if (t == wxEVT_MOTION) {
        e.kind = GwinEventKind::kPointerMove;
        droppable = true;
    } else if (t == wxEVT_MOUSEWHEEL) {
        e.kind = GwinEventKind::kWheel;
        const int step = event.GetWheelDelta() ? event.GetWheelDelta() : 1;
        e.delta = event.GetWheelRotation() / step;
    } else {
        const bool down = t == wxEVT_LEFT_DOWN || t == wxEVT_MIDDLE_DOWN || t == wxEVT_RIGHT_DOWN;
        e.kind = down ? GwinEventKind::kButtonDown : GwinEventKind::kButtonUp;
        e.button = event.LeftIsDown() || t == wxEVT_LEFT_UP || t == wxEVT_LEFT_DOWN ? 1
                   : (t == wxEVT_MIDDLE_DOWN || t == wxEVT_MIDDLE_UP)                ? 2
                                                                                      : 3;
        if (down) {
            // A popup closed without a choice is cancelled for the kernel
            // before the press goes on.
            shell_cancel_popup();
            if (window_ != gwin_current()) graphics_frame_clicked(window_);
            SetFocus();
        }
    }
    post(e, droppable);
    event.Skip();
}

void GraphicsView::on_key(wxKeyEvent &event) {
    GwinEvent e;
    e.kind = GwinEventKind::kKeyDown;
    e.key = event.GetUnicodeKey() != WXK_NONE ? int(event.GetUnicodeKey()) : event.GetKeyCode();
    e.modifiers = modifiers_of(event);
    post(e, false);
    event.Skip();
}
