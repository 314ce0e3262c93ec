// The graphics area: painting and the graphics windows' events.
#include "shell/wx/graphics_view.h"

#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/image.h>

#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/poll_wait.h"
#include "gwin/window_events.h"

namespace {

// Events a graphics window's queue may hold before pointer moves and
// paints are dropped.
constexpr int kQueueBound = 1024;

// Key and mouse events both derive from wxKeyboardState, so on_key and on_mouse share this; Shift
// and Ctrl held together give kModShift | kModControl, no key gives 0.
int modifiers_of(const wxKeyboardState &k) {
    return (k.ShiftDown() ? kModShift : 0) | (k.ControlDown() ? kModControl : 0) | (k.AltDown() ? kModAlt : 0);
}

// Files dragged from the desktop onto the graphics area.
class DropTarget : public wxFileDropTarget {
public:
    explicit DropTarget(GraphicsView *view) : view_(view) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString &files) override {
        std::vector<std::string> names;
        for (const wxString &f : files) names.push_back(f.ToStdString());
        view_->drop_files(x, y, names);
        return true;
    }

private:
    GraphicsView *view_;
};

}  // namespace

GraphicsView::GraphicsView(wxWindow *parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {
    // With this style the toolkit leaves the background alone, so on_paint has to clear the whole
    // area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GraphicsView::on_paint, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
                      wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
        Bind(type, &GraphicsView::on_mouse, this);
    Bind(wxEVT_KEY_DOWN, &GraphicsView::on_key, this);
    // The window takes ownership of the drop target and deletes it, so the target's plain pointer
    // back to the view needs no release.
    SetDropTarget(new DropTarget(this));
}

// Three files dropped at once become three kDrop events with the same position, in the order of
// the list. They are posted as not droppable, so a full queue does not lose a name, and are
// dispatched together once the last is queued.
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

// The event goes to the window current at this moment and is discarded when there is none. The
// bound holds only for droppable events: with 1024 pending, a pointer move is dropped while a
// click or key is still queued.
void GraphicsView::post(const GwinEvent &event, bool droppable) {
    const int id = gwin_current();
    if (!id || (droppable && gwin_pending_events(id) >= kQueueBound)) return;
    gwin_post_event(id, event);
}

void GraphicsView::on_paint(wxPaintEvent &) {
    // The paint DC must be made even when the handler returns early below, since it is what marks
    // the area as painted.
    wxPaintDC dc(this);
    ++paints_;
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    int w = 0, h = 0;
    if (!gwin_target_size(kTargetWindow, &w, &h) || w <= 0 || h <= 0) return;
    // Widening before the multiplication keeps the product from overflowing int.
    pixels_.resize(size_t(w) * size_t(h));
    if (!gwin_copy_pixels(kTargetWindow, pixels_.data(), w, h)) return;
    width_ = w;
    height_ = h;
    wxImage image(w, h, false);
    unsigned char *rgb = image.GetData();
    // Each pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 becomes
    // the bytes 255, 128, 0. The loop writes the whole image, which was therefore made without
    // clearing.
    for (size_t i = 0; i < pixels_.size(); ++i) {
        rgb[3 * i] = (pixels_[i] >> 16) & 0xFF;
        rgb[3 * i + 1] = (pixels_[i] >> 8) & 0xFF;
        rgb[3 * i + 2] = pixels_[i] & 0xFF;
    }
    dc.DrawBitmap(wxBitmap(image), 0, 0);
    // Posted only after a picture was drawn; the early returns above send no paint event.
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
        // A rotation of 240 with a wheel delta of 120 gives 2 steps, -120 gives -1; a reported
        // delta of 0 is replaced by 1 to avoid dividing by zero.
        const int step = event.GetWheelDelta() ? event.GetWheelDelta() : 1;
        e.delta = event.GetWheelRotation() / step;
    } else {
        const bool down = t == wxEVT_LEFT_DOWN || t == wxEVT_MIDDLE_DOWN || t == wxEVT_RIGHT_DOWN;
        e.kind = down ? GwinEventKind::kButtonDown : GwinEventKind::kButtonUp;
        e.button = event.LeftIsDown() || t == wxEVT_LEFT_UP || t == wxEVT_LEFT_DOWN ? 1
                   : (t == wxEVT_MIDDLE_DOWN || t == wxEVT_MIDDLE_UP)                ? 2
                                                                                      : 3;
        // Key events go to the focused window, so a press here brings the keys that follow to
        // on_key.
        if (down) SetFocus();
    }
    post(e, droppable);
    event.Skip();
}

void GraphicsView::on_key(wxKeyEvent &event) {
    GwinEvent e;
    e.kind = GwinEventKind::kKeyDown;
    // Keys without a character, such as the arrows, have no Unicode value and fall back to the
    // toolkit's key code. Key-down events carry the untranslated key, so the A key gives 65 with
    // or without Shift, and the modifiers tell the two apart.
    e.key = event.GetUnicodeKey() != WXK_NONE ? int(event.GetUnicodeKey()) : event.GetKeyCode();
    e.modifiers = modifiers_of(event);
    post(e, false);
    event.Skip();
}
