// The MDI area and the management of the graphics-window frames.
#include "shell/wx/frame/mdi_area.h"

#include <algorithm>
#include <cstdlib>

#include "gwin/graphics_targets.h"
#include "gwin/shell_interface.h"
#include "gwin/window_table.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/window_macros.h"
#include "shell/wx/frame/child_frames.h"

namespace {

// Set by the constructor and cleared by the destructor, so mdi_area() gives null before the area
// exists and after it has gone. A second area would take the pointer over from the first.
MdiArea *g_area = nullptr;

// The frame maps keep both kinds of frame as the toolkit windows they are,
// so that a lookup of either kind (FindGraphicsFrame) tells them apart.
void *registered(wxWindow *frame) { return frame; }
// The cast goes back through wxWindow because that is the pointer type registered() turned into
// void*; going straight to Frame would be wrong if the base did not sit at the same address.
// Nothing is checked at run time, so the caller must pick the Frame that matches the map it reads.
template <class Frame>
Frame *frame_as(void *registered) {
    return static_cast<Frame *>(static_cast<wxWindow *>(registered));
}
// Width of a minimised child's caption.
constexpr int kMinimisedWidth = 160;

// Holds the registry's arranging flag for one arrangement.
class Arranging {
public:
    Arranging() { frame_registry().arranging = 1; }
    // Lowers the flag on every way out of the scope. It writes 0 instead of the earlier value, so
    // an arrangement started inside another would end the outer one's flag too.
    ~Arranging() { frame_registry().arranging = 0; }
};

}  // namespace

MdiArea *mdi_area() { return g_area; }

void MdiArea::bring_to_front(wxWindow *frame) {
    // The toolkit paints the area's frames in the order they joined it, a
    // raise notwithstanding: the frame brought to the front joins it again,
    // last, through a hidden holder.
    const wxWindowList &list = GetChildren();
    // The last child in the list is already in front; stopping here spares it the double
    // reparenting.
    if (list.empty() || list.GetLast()->GetData() == frame) return;
    if (!holder_) {
        holder_ = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
        holder_->Hide();
    }
    // The position is noted before the frame changes parents and is put back afterwards, so the
    // frame comes to the front without moving.
    const wxPoint at = frame->GetPosition();
    frame->Reparent(holder_);
    frame->Reparent(this);
    frame->Move(at);
    frame->Refresh();
}

void graphics_frame_clicked(int window) {
    // The shell's activation comes first because it may already make the window current; the test
    // below then finds nothing left to do.
    gwin_shell().activate_gwindow(window);
    // A window without a frame of its own (one inside a panel), or one whose
    // frame the shell already takes for the active one, becomes current here.
    if (window != gwin_current() && GIF2_get_window_handle_if_used(window) != kNoWindow) GIF2_set_window_active(window);
}

MdiArea::MdiArea(wxWindow *parent, bool children_maximised)
    : wxPanel(parent, wxID_ANY), children_maximised_(children_maximised) {
    g_area = this;
    SetBackgroundColour(wxColour(128, 128, 128));
    Bind(wxEVT_SIZE, &MdiArea::on_size, this);
}

// The two kinds of frame are taken down differently. Floating frames are children of the top-level
// window, so they are destroyed here. MDI children belong to this panel and are deleted by the
// toolkit after this body, so only their registry entries and command ids are given up.
MdiArea::~MdiArea() {
    // The frames go with the main frame: nothing of them stays registered.
    FrameRegistry &r = frame_registry();
    for (auto &entry : r.floating_frames()) {
        auto *f = frame_as<CChildExtFrame>(entry.second);
        dynamic_command_ids().Release(f->command_id());
        f->Destroy();
    }
    r.floating_frames().clear();
    // children() hands out a copy, so removing records inside the loop does not disturb the walk.
    for (CChildFrame *c : children()) {
        r.RemoveMdiChild(c->window());
        dynamic_command_ids().Release(c->command_id());
    }
    r.mdi_frames().clear();
    r.current_window = -1;
    // The pointer is cleared only if it still names this area, so a newer area stays reachable.
    if (g_area == this) g_area = nullptr;
}

// Null when the window has no frame in the area, which includes a floating one. The lookup uses
// find, since indexing the map would add an empty entry for an unknown number.
CChildFrame *MdiArea::child(int window) {
    auto &m = frame_registry().mdi_frames();
    auto it = m.find(window);
    return it == m.end() ? nullptr : frame_as<CChildFrame>(it->second);
}

CChildExtFrame *MdiArea::floating(int window) {
    auto &m = frame_registry().floating_frames();
    auto it = m.find(window);
    return it == m.end() ? nullptr : frame_as<CChildExtFrame>(it->second);
}

// A snapshot in registration records' order: callers may add or remove frames while walking it.
// The pointers were handed to the registry as CChildFrame, so they are cast straight back, without
// the step through wxWindow that the maps need.
std::vector<CChildFrame *> MdiArea::children() {
    std::vector<CChildFrame *> list;
    for (const MdiChildRecord &r : frame_registry().mdi_children()) list.push_back(static_cast<CChildFrame *>(r.frame));
    return list;
}

GraphicsView *MdiArea::view_of(int window) {
    if (CChildFrame *c = child(window)) return c->view();
    if (CChildExtFrame *f = floating(window)) return f->view();
    return nullptr;
}

std::vector<GraphicsView *> MdiArea::views() {
    std::vector<GraphicsView *> list;
    for (CChildFrame *c : children())
        if (c->view()) list.push_back(c->view());
    for (auto &entry : frame_registry().floating_frames())
        if (GraphicsView *v = frame_as<CChildExtFrame>(entry.second)->view()) list.push_back(v);
    return list;
}

// Registers the new frame under its window number, finds it a free place and gives it its first
// state. When the registry refuses it, the command id and the frame are both given back and the
// result is null.
CChildFrame *MdiArea::create_child(int window, const std::string &title, const FrameRect &client, bool maximised) {
    const int id = dynamic_command_ids().Allocate();
    auto *c = new CChildFrame(this, window, title, id, nullptr);
    if (!frame_registry().RegisterMdiChild(c, title, window, 0, id)) {
        dynamic_command_ids().Release(id);
        c->Destroy();
        return nullptr;
    }
    frame_registry().mdi_frames()[window] = registered(c);
    // A frame put where another frame's caption is would hide that caption
    // (and its buttons): it steps down and right by a caption's height
    // until both captions show, as frames cascade.
    // The frame holds the client rectangle with the caption over it and
    // the border round both.
    FrameRect r{client.x, client.y, client.width + 2 * kFrameBorder, client.height + kCaptionHeight + 2 * kFrameBorder};
    // With frames at (0,0) and one caption height down and right, a new one asked for at (0,0)
    // moves twice and stops at two caption heights. An offset of exactly one caption height counts
    // as clear, since the test is strict. After 32 moves the place is taken as it is.
    for (int step = 0; step < 32; ++step) {
        bool covers = false;
        for (CChildFrame *other : children()) {
            // The new frame is already registered and would otherwise collide with itself.
            // Minimised frames are not drawn at their normal rectangle, so they hide nothing
            // there.
            if (other == c || other->minimised()) continue;
            const FrameRect q = other->normal_rect();
            covers = covers || (std::abs(q.x - r.x) < kCaptionHeight && std::abs(q.y - r.y) < kCaptionHeight);
        }
        if (!covers) break;
        r.x += kCaptionHeight;
        r.y += kCaptionHeight;
    }
    c->set_normal_rect(r);
    c->set_state(maximised || children_maximised_, false);
    return c;
}

void MdiArea::destroy_frame(int window) {
    // The frame's toolbars go first, their ids back to the pool.
    frame_bars_closing(window);
    FrameRegistry &r = frame_registry();
    if (CChildFrame *c = child(window)) {
        // The child leaves the map and the records before arrange_minimised runs, so the remaining
        // minimised captions close the gap it leaves.
        r.mdi_frames().erase(window);
        r.RemoveMdiChild(window);
        dynamic_command_ids().Release(c->command_id());
        c->Destroy();
        arrange_minimised();
    } else if (CChildExtFrame *f = floating(window)) {
        r.floating_frames().erase(window);
        dynamic_command_ids().Release(f->command_id());
        f->Destroy();
    } else {
        return;
    }
    // The frame that becomes active next is made current by its activation.
    if (r.current_window == window) r.current_window = -1;
}

void MdiArea::show_active(int window) {
    FrameRegistry &r = frame_registry();
    // Read before it is overwritten: the focus macros below need both the window that loses the
    // focus and the one that gets it.
    const int previous = r.current_window;
    r.current_window = window;
    last_activated_ = window;
    // A floating frame takes the activity from every MDI child and returns here, so no focus macro
    // is run from this function for it.
    if (CChildExtFrame *f = floating(window)) {
        r.floating_active = 1;
        for (CChildFrame *c : children()) c->mark_active(false);
        if (!f->IsActive()) f->Raise();
        return;
    }
    CChildFrame *active = child(window);
    // A window without a frame still counts as current and last activated; only the marking,
    // raising and macros are skipped.
    if (!active) return;
    r.floating_active = 0;
    for (CChildFrame *c : children()) c->mark_active(c == active);
    active->Raise();
    bring_to_front(active);
    if (active->minimised()) active->set_state(false, false);
    const FocusChange change = frame_focus_change(active->macros(), previous, window, r.arranging != 0);
    // The old window's macro runs before the new one's, and both run once the new frame is raised
    // and no longer minimised.
    if (change.lose) shell_run_window_macro(WindowMacro::kLoseFocus, previous);
    if (change.get) shell_run_window_macro(WindowMacro::kGetFocus, window);
}

void MdiArea::set_title(int window, const std::string &title) {
    if (CChildFrame *c = child(window)) c->set_title(title);
    if (CChildExtFrame *f = floating(window)) f->SetTitle(wxString::FromUTF8(title));
}

// A value of -1 keeps that part: (2, -1, 50, -1, 300) sets the top to 50 and the height to 300,
// leaving the left edge and width. The size is that of the whole frame with caption and border,
// unlike create_child's client rectangle. Floating windows are left alone.
void MdiArea::move_child(int window, int x, int y, int width, int height) {
    CChildFrame *c = child(window);
    if (!c) return;
    FrameRect r = c->normal_rect();
    if (x != -1) r.x = x;
    if (y != -1) r.y = y;
    if (width != -1) r.width = width;
    if (height != -1) r.height = height;
    c->set_normal_rect(r);
}

void MdiArea::tile(int kind) {
    // Minimised children count towards these two, though they are not tiled: with one of two
    // minimised, the other gets the tiling to itself.
    if (frame_registry().mdi_children().size() < 2 || (kind != kTileRows && kind != kTileColumns)) return;
    std::vector<CChildFrame *> list;
    for (CChildFrame *c : children())
        if (!c->minimised()) list.push_back(c);
    auto active = std::find_if(list.begin(), list.end(),
                               [](CChildFrame *c) { return c->window() == frame_registry().current_window; });
    // The active frame gets the first tile and the others keep their order: 1, 2, 3, 4 with 3
    // active becomes 3, 1, 2, 4.
    if (active != list.end()) std::rotate(list.begin(), active, active + 1);
    const Arranging arranging;
    const wxSize a = GetClientSize();
    const std::vector<FrameRect> rects = tile_rects(int(list.size()), a.x, a.y, kind);
    for (size_t i = 0; i < list.size(); ++i) {
        // The flag must be up before set_state below takes the frame out of its zoomed state.
        if (list[i]->zoomed()) list[i]->macros().suppress_restore = 1;
        list[i]->set_normal_rect(rects[i]);
        list[i]->set_state(false, false);
    }
}

void MdiArea::cascade() {
    std::vector<CChildFrame *> list;
    CChildFrame *active = nullptr;
    for (CChildFrame *c : children()) {
        if (c->minimised()) continue;
        if (c->window() == frame_registry().current_window) active = c;
        else list.push_back(c);
    }
    // The active frame goes last, so it gets the last rectangle and, being raised last, ends on
    // top: 1, 2, 3, 4 with 2 active becomes 1, 3, 4, 2.
    if (active) list.push_back(active);
    const Arranging arranging;
    const wxSize a = GetClientSize();
    const std::vector<FrameRect> rects = cascade_rects(int(list.size()), a.x, a.y);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->zoomed()) list[i]->macros().suppress_restore = 1;
        list[i]->set_normal_rect(rects[i]);
        list[i]->set_state(false, false);
        list[i]->Raise();
    }
}

void MdiArea::set_captions_on_bar(bool on_bar) {
    if (on_bar == captions_on_bar_) return;
    // Stored before the frames are laid out again, so that a layout asking for it sees the new
    // value.
    captions_on_bar_ = on_bar;
    for (CChildFrame *c : children())
        if (c->zoomed()) c->lay_out();
}

void MdiArea::maximize(int window) {
    if (CChildFrame *c = child(window)) c->system_command(FrameCommand::kMaximize);
    else if (CChildExtFrame *f = floating(window)) f->Maximize(true);
}

void MdiArea::minimize(int window) {
    if (CChildFrame *c = child(window)) c->system_command(FrameCommand::kMinimize);
    else if (CChildExtFrame *f = floating(window)) f->Iconize(true);
}

void MdiArea::restore(int window) {
    if (CChildFrame *c = child(window)) c->system_command(FrameCommand::kRestore);
    else if (CChildExtFrame *f = floating(window)) f->Restore();
}

void MdiArea::restore_first_window() {
    CChildFrame *c = child(1);
    if (!c || (!c->minimised() && !c->zoomed())) return;
    // The flag is up only around this one command, so later restores of window 1 are not affected.
    c->macros().skip_restore_macro = 1;
    c->system_command(FrameCommand::kRestore);
    c->macros().skip_restore_macro = 0;
}

void MdiArea::show(int window, bool shown) {
    if (CChildFrame *c = child(window)) c->Show(shown);
    else if (CChildExtFrame *f = floating(window)) f->Show(shown);
}

// Lines the minimised captions up along the bottom edge from the left, without gaps: the third one
// sits at x = 2 * 160 = 320. The row does not wrap.
void MdiArea::arrange_minimised() {
    const int height = GetClientSize().y;
    int slot = 0;
    for (CChildFrame *c : children())
        if (c->minimised()) c->SetSize(slot++ * kMinimisedWidth, height - kCaptionHeight, kMinimisedWidth, kCaptionHeight);
}

void MdiArea::on_size(wxSizeEvent &event) {
    for (CChildFrame *c : children())
        if (c->zoomed()) c->lay_out();
    arrange_minimised();
    // Skipping lets the toolkit's own size handling run as well.
    event.Skip();
}

// Moves the window's view and toolbars into a new top-level frame at the same place on the screen.
// Returns false when the window has no MDI child.
bool MdiArea::float_window(int window) {
    CChildFrame *c = child(window);
    if (!c) return false;
    const wxRect screen = c->GetScreenRect();
    const std::string title = c->title();
    GraphicsView *view = c->release_view();
    const int id = dynamic_command_ids().Allocate();
    auto *f = new CChildExtFrame(wxGetTopLevelParent(this), window, title, id, view);
    // The toolbars must move before destroy_frame, which closes those still belonging to the
    // window.
    c->bars().move_to(f->bars(), f);
    destroy_frame(window);
    frame_registry().floating_frames()[window] = registered(f);
    f->SetSize(screen);
    f->Show();
    f->Raise();
    // Set again because destroy_frame resets the current window to -1 when it was this one.
    frame_registry().current_window = window;
    last_activated_ = window;
    return true;
}

// The way back from float_window: view and toolbars go into a new MDI child. Returns false when
// the window is not floating or the registry refuses the child.
bool MdiArea::dock_window(int window) {
    CChildExtFrame *f = floating(window);
    if (!f) return false;
    const std::string title = f->title();
    const wxPoint at = ScreenToClient(f->GetScreenPosition());
    const wxSize size = f->GetClientSize();
    CChildFrame *active = child(frame_registry().current_window);
    // A docked window joins in maximised when the active child is maximised, so the area keeps its
    // look.
    const bool maximised = active && active->zoomed();
    GraphicsView *view = f->release_view();
    const int id = dynamic_command_ids().Allocate();
    auto *c = new CChildFrame(this, window, title, id, view);
    if (!frame_registry().RegisterMdiChild(c, title, window, 0, id)) {
        // The refusal is printed; the new child stays hidden.
        c->Hide();
        return false;
    }
    frame_registry().mdi_frames()[window] = registered(c);
    f->bars().move_to(c->bars(), c);
    // A floating frame left of or above the area has negative coordinates here; (-40, 25) becomes
    // (0, 25), which keeps its caption within reach.
    c->set_normal_rect({std::max(0, at.x), std::max(0, at.y), size.x + 2 * kFrameBorder,
                        size.y + kCaptionHeight + 2 * kFrameBorder});
    c->set_state(maximised || children_maximised_, false);
    FrameRegistry &r = frame_registry();
    // The floating frame is removed by hand: destroy_frame looks for an MDI child first and would
    // destroy the one just made.
    r.floating_frames().erase(window);
    dynamic_command_ids().Release(f->command_id());
    f->Destroy();
    r.current_window = window;
    return true;
}

// With floating frames about, the next window is sought among all graphics windows, counting from
// the last activated one; otherwise among the MDI children, from the current one. A result of -1
// means there is none to go to. Outside the single-frame mode the focus returns to the command
// edit either way.
void MdiArea::next_window() {
    if (GIF2_get_windowing_mode() == kModeSingleFrame) return;
    FrameRegistry &r = frame_registry();
    if (!r.floating_frames().empty()) {
        const int next = next_window_after(r.GetGraphicsWindowNumbers(), last_activated_);
        if (next != -1) gwin_shell().activate_gwindow(next);
    } else if (r.mdi_children().size() > 1) {
        std::vector<int> windows;
        for (const MdiChildRecord &m : r.mdi_children()) windows.push_back(m.window);
        const int next = first_restored_after(windows, {}, r.current_window);
        if (next != -1) gwin_shell().activate_gwindow(next);
    }
    shell_focus_command_edit();
}
