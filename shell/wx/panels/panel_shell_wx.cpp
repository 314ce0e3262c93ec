// Panels as bars of the main frame, and their controls as widgets.
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/panels/panel_shell_wx_internal.h"
#include "shell/wx/panels/panel_graphics_wx.h"

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "gwin/palette.h"
#include "gwin/startup/panel_settings.h"
#include "gwin/trees/tree_views.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "gwin/graphics_start.h"
#include "shell/wx/frame/page_stack.h"
#include "shell/core/bars/appearance_settings.h"
#include "shell/core/bars/bar_registry.h"
#include "shell/core/controls/command_states.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/bars/frame_bars.h"
#include "shell/core/text/list_file.h"
#include "shell/core/gui_event.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/bars/tab_pages.h"
#include "shell/core/bars/tab_styles.h"
#include "shell/core/bars/toolbar_lock.h"
#include "shell/core/bars/toolbar_rules.h"
#include "kernel/state/settings.h"
#include "shell/wx/controls/bar_images.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/controls/control_fonts_wx.h"
#include "shell/wx/controls/frame_controls_wx.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/scroll_bars_wx.h"
#include "shell/wx/frame/frame_toolbars.h"
#include "shell/wx/panels/list_events_wx.h"
#include "shell/wx/panels/panel_grids_wx.h"
#include "shell/wx/panels/panel_trees_wx.h"
#include "shell/wx/panels/rich_edit_wx.h"
#include "shell/wx/frame/status_bar.h"
#include "shell/wx/frame/tab_looks.h"
#include "shell/wx/panels/value_controls_wx.h"
#include "shell/wx/frame/main_frame.h"

namespace {

// A window's address serves as its handle. The lookups below compare handles and do not turn one
// back into a pointer, so the handle of a window that has gone simply finds nothing.
WindowHandle handle_of(const wxWindow *w) { return WindowHandle(reinterpret_cast<std::uintptr_t>(w)); }
PanelWindowId id_of(const wxWindow *w) { return reinterpret_cast<std::uintptr_t>(w); }

// The kernel's colours are 0xRRGGBB: 0xFF8000 becomes red 255, green 128, blue 0. rgb_of goes the
// other way and drops the alpha.
wxColour colour_of(uint32_t rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
uint32_t rgb_of(const wxColour &c) { return uint32_t(c.Red()) << 16 | uint32_t(c.Green()) << 8 | c.Blue(); }

// The room a panel sized to its controls leaves beyond them.
constexpr int kFitMargin = 8;

// The slider kinds are 10, 110, 210 and so on up to 710.
bool is_slider(int kind) { return kind % 100 == 10 && kind >= 10 && kind <= 710; }

// The event is posted and the command text runs once the handler has
// returned: the command may remove the control itself.
void post_later(const ControlCore &core, const std::string &text) {
    // The core is copied into the deferred call, which can then run after the control it came from
    // is gone.
    wxTheApp->CallAfter([core, text] { core.PostButtonAction(text); });
}

// A colour button shows its colour as its face.
void paint_colour_button(wxWindow *button, uint32_t rgb) {
    button->SetBackgroundColour(colour_of(rgb));
    // Brightness with red, green and blue weighted 3, 6 and 1 in ten, to keep the caption
    // readable. Pure red gives 76 and white letters, yellow (0xFFFF00) gives 229 and black ones.
    const int grey = int(((rgb >> 16) & 0xFF) * 3 + ((rgb >> 8) & 0xFF) * 6 + (rgb & 0xFF)) / 10;
    button->SetForegroundColour(grey < 128 ? *wxWHITE : *wxBLACK);
    button->Refresh();
}

// An image file of a button (the transparency colour made transparent);
// half: at half its size. A file that cannot be read gives no image (and
// no message box of the toolkit's).
wxBitmap panel_image(const std::string &file, bool half) {
    const wxBitmap full = load_bar_image(file, 0, 0, false);
    // A picture one pixel wide or high stays whole, since half of it would be an image of size
    // zero.
    if (!half || !full.IsOk() || full.GetWidth() < 2 || full.GetHeight() < 2) return full;
    wxImage image = full.ConvertToImage();
    image.Rescale(image.GetWidth() / 2, image.GetHeight() / 2, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

// The least size of a panel's pane. The docking manager gives a dock at
// most a third of the frame from the panes' best sizes, which left a
// panel narrower than its columns (its labels cut): a docked panel keeps
// the width (at the left or right) or the height (at the top or bottom)
// it asks for; the other way a resizable one may shrink.
wxSize docked_minimum(bool resizable, DockSide side, const wxSize &size) {
    // A fixed bar may not shrink at all. A resizable one of 200 by 300 docked at the left gets a
    // least size of 200 by 20, at the top 20 by 300.
    if (!resizable) return size;
    const bool across = side == DockSide::kLeft || side == DockSide::kRight;
    return across ? wxSize(size.x, 20) : wxSize(20, size.y);
}

// The toolkit's direction for a side; side_of is its inverse. Both take the top for whatever they
// do not list, as side_of_bit does for the kAlign bits.
int dock_direction(DockSide side) {
    switch (side) {
    case DockSide::kLeft: return wxAUI_DOCK_LEFT;
    case DockSide::kRight: return wxAUI_DOCK_RIGHT;
    case DockSide::kBottom: return wxAUI_DOCK_BOTTOM;
    default: return wxAUI_DOCK_TOP;
    }
}

DockSide side_of(int direction) {
    switch (direction) {
    case wxAUI_DOCK_LEFT: return DockSide::kLeft;
    case wxAUI_DOCK_RIGHT: return DockSide::kRight;
    case wxAUI_DOCK_BOTTOM: return DockSide::kBottom;
    default: return DockSide::kTop;
    }
}

DockSide side_of_bit(int bit) {
    switch (bit) {
    case kAlignLeft: return DockSide::kLeft;
    case kAlignRight: return DockSide::kRight;
    case kAlignBottom: return DockSide::kBottom;
    default: return DockSide::kTop;
    }
}

// Handed to the toolbar's button table, which calls it for each command id it gives up.
void release_id(int id) { dynamic_command_ids().Release(id); }

// A toolbar painted in its theme's bar colour; the toolkit's system colours
// do not replace it.
class ThemedToolBarArt : public wxAuiGenericToolBarArt {
public:
    explicit ThemedToolBarArt(const wxColour &colour) { m_baseColour = colour; }
    // A clone must be of the same class, or the copy would take up the system colours again.
    wxAuiToolBarArt *Clone() override { return new ThemedToolBarArt(m_baseColour); }
    void UpdateColoursFromSystem() override {}
};

wxColour theme_bar_colour(const CMainFrame *frame) {
    const uint32_t rgb = theme_colours(frame->theme()).bar_background;
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// PATCH5468 beginning with y or Y puts the polling prefix before a toolbar
// button's command.
bool polling_prefix_on() {
    const std::string v = setting_text_or("PATCH5468", "", 8);
    return !v.empty() && (v[0] == 'y' || v[0] == 'Y');
}

// The docked toolbar kinds are -5 to -2, and -14 is the one fixed at the top. The status bar's -6
// is left out, because create_panel_bar treats it apart.
bool toolbar_kind(int kind) { return (kind >= -5 && kind <= -2) || kind == -14; }

bool is_separator_text(const std::string &text) {
    std::string t;
    // The cast keeps bytes above 127, as in UTF-8 text, from reaching tolower as negative values,
    // for which its result is undefined.
    for (char ch : text) t += char(std::tolower(static_cast<unsigned char>(ch)));
    return t == "separator";
}

// Tells report whether a bar has moved, changed size or changed its docking since the last report.
bool same(const BarPlace &a, const BarPlace &b) {
    return a.floating == b.floating && a.docked == b.docked && a.side == b.side && a.x == b.x && a.y == b.y &&
           a.width == b.width && a.height == b.height;
}

}  // namespace

// Detaching also takes the closing hook away, which would otherwise still lead here.
WxPanelShell::~WxPanelShell() { detach(); }

void WxPanelShell::attach(CMainFrame *frame) {
    frame_ = frame;
    // The hook fetches the shell when it is called and keeps no pointer to it.
    set_frame_closing_hook([](int window) { wx_panel_shell().frame_closing(window); });
    // A bar's close button runs the close action; the bar stays until the
    // action closes its panel.
    frame->Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent &event) {
        // The closed pane is matched with a panel by its container window. Panes that are no
        // panel's, such as the command bar, fall through to the Skip below.
        for (const auto &b : bars_)
            if (event.GetPane() && event.GetPane()->window == b.second->container) {
                event.Veto();
                const int panel = b.first;
                // A docked fixed dialog bar posts no close event.
                const bool post = !(b.second->plan.bar == BarKind::kFixedBar && event.GetPane()->IsDocked());
                // Deferred, because the close action may destroy the bar while the docking manager
                // is still handling its event.
                wxTheApp->CallAfter([panel, post] { shell_panel_bar_close(panel, post); });
                return;
            }
        event.Skip();
    });
    // Clearing a panel destroys the records' controls as well.
    records_.shell_destroys = 1;
}

void WxPanelShell::detach() {
    // The frame destroys the windows; the ids and registry entries go.
    for (auto &c : controls_) dynamic_command_ids().Release(c.second->command_id);
    // Each bar returns its own command id and those of its buttons before the maps are cleared;
    // after that nothing would know them any more.
    for (auto &b : bars_) {
        dynamic_command_ids().Release(b.second->command_id);
        b.second->tools.remove_all(release_id);
        bar_registry().forget_panel(b.first);
    }
    controls_.clear();
    bars_.clear();
    // Without a frame the methods that check frame_ go to records_, so panel commands that arrive
    // after the frame has closed still find something to act on.
    frame_ = nullptr;
    set_frame_closing_hook(nullptr);
}

// Null for a panel without a bar here; most callers then pass the request on to records_. The
// pointer holds until the bar's entry is erased, as the map owns the Bar through a unique_ptr.
WxPanelShell::Bar *WxPanelShell::bar_of(int panel) {
    const auto b = bars_.find(panel);
    return b == bars_.end() ? nullptr : b->second.get();
}

// Looks for the panel's inner window, not for its container: for a scrolled panel the two differ,
// and the kernel knows the inner one.
WxPanelShell::Bar *WxPanelShell::bar_of_window(WindowHandle window) {
    for (auto &b : bars_)
        if (handle_of(b.second->window) == window) return b.second.get();
    return nullptr;
}

WxPanelShell::Control *WxPanelShell::control_of(int panel, int button) {
    const auto c = controls_.find({panel, button});
    return c == controls_.end() ? nullptr : c->second.get();
}

// Finds a control by way of the bar registry, which may lead from the panel named to a page of a
// tab or page bar; the page's panel number in the answer then replaces the one given. Null sends
// the callers to records_.
WxPanelShell::Control *WxPanelShell::dispatched(int panel, int button) {
    const BarRegistry::Target t = bar_registry().dispatch(panel, false);
    // Dialog bars, fixed bars and the pages of tab and page bars hold
    // their controls alike.
    if (t.route == BarRegistry::Route::kTabPage || t.route == BarRegistry::Route::kPagePage)
        return control_of(t.panel, button);
    if (t.route != BarRegistry::Route::kFamily) return nullptr;
    if (t.kind != BarKind::kDialogBar && t.kind != BarKind::kFixedBar && t.kind != BarKind::kToolBar &&
        t.kind != BarKind::kStatusBar)
        return nullptr;
    return control_of(panel, button);
}

// --- panels ---

void WxPanelShell::main_client_size(int *width, int *height) {
    // Before the frame exists, and after it has closed, the records give the size.
    if (!frame_) return records_.main_client_size(width, height);
    const wxSize s = frame_->GetClientSize();
    *width = s.x;
    *height = s.y;
}

// Makes the status bar's panel (-6) or a toolbar. Requests that no frame can take, or of another
// kind, go to records_. A toolbar for a graphics window takes a road of its own; the rest become
// panes of the main frame's docking manager.
WindowHandle WxPanelShell::create_panel_bar(const PanelRequest &r) {
    if (!frame_ || !shell_valid_panel(r.panel) || (r.kind != -6 && !toolbar_kind(r.kind)))
        return records_.create_panel_bar(r);
    if (r.kind != -6 && r.gwindow > 0) return create_frame_toolbar(r);
    // A panel defined again gives up its old bar first, so its ids and registry entries are
    // released before new ones are made.
    if (bars_.count(r.panel)) destroy_panel_bar(r.panel, handle_of(bars_[r.panel]->window));
    auto bar = std::make_unique<Bar>();
    bar->panel = r.panel;
    bar->kind = r.kind;
    // b stays valid after the unique_ptr moves into bars_, because the Bar itself does not move.
    Bar *b = bar.get();
    if (r.kind == -6) {
        // The status bar itself holds the panel's controls: a panel that
        // had it before gives it up, and its controls go.
        CEnhancedStatusBar *status = frame_->status_bar();
        // The holders are collected first, since destroy_panel_bar erases from bars_ and would
        // break a loop running over it.
        std::vector<int> holders;
        for (const auto &o : bars_)
            if (o.second->status) holders.push_back(o.first);
        for (int h : holders) destroy_panel_bar(h, handle_of(status));
        bar->status = true;
        // Window and container are both the frame's own status bar, which the panel borrows;
        // destroy_panel_bar must therefore not destroy it.
        bar->window = bar->container = status;
        bars_[r.panel] = std::move(bar);
        bar_registry().register_panel(r.panel, id_of(status));
        bar_registry().set_status_bar(id_of(status), b);
        status->set_panel_height(r.height);
        return handle_of(status);
    }
    // A toolbar docks on its side after the toolbars already there; -14
    // stays at the top where the frame puts it.
    const int side = r.kind == -2 ? wxAUI_DOCK_LEFT : r.kind == -3 ? wxAUI_DOCK_BOTTOM
                     : r.kind == -4                 ? wxAUI_DOCK_RIGHT
                                                    : wxAUI_DOCK_TOP;
    bool upright = side == wxAUI_DOCK_LEFT || side == wxAUI_DOCK_RIGHT;
    // x -2 or -3 in the main frame: a fly-out beside the bar button pressed
    // last, its buttons in rows or columns of |y|.
    bar->reported_x = r.x;
    bar->reported_y = r.y;
    bar->caption = r.title;
    // A fly-out needs a known last press, and that is recorded only for a button on a docked
    // toolbar. Without one, x -2 or -3 has no special meaning here.
    if ((r.x == -2 || r.x == -3) && r.gwindow <= 0 && r.kind != -14 && last_press_.known) {
        bar->flyout = flyout_anchor(r.x, last_press_.side, last_press_.left, last_press_.top, last_press_.right,
                                    last_press_.bottom);
        bar->flyout_side = last_press_.side;
        if (bar->flyout.stored) {
            bar->layout.flyout = true;
            bar->layout.flyout_horizontal = bar->flyout.horizontal;
            // The sign of y is dropped: -3 asks for 3, just as 3 does.
            bar->layout.flyout_columns = std::abs(r.y);
            // The fly-out's own direction overrides the one that came from the kind's side.
            upright = !bar->flyout.horizontal;
        }
    }
    auto *toolbar = new wxAuiToolBar(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_TEXT |
                                         (upright ? wxAUI_TB_VERTICAL : wxAUI_TB_HORIZONTAL));
    // The toolbar takes over the art object, so each toolbar gets one of its own.
    toolbar->SetArtProvider(new ThemedToolBarArt(theme_bar_colour(frame_)));
    bar->toolbar = toolbar;
    bar->window = bar->container = toolbar;
    // A right click on the bar itself (not on a hosted control) runs the
    // toolbar's context action.
    const int panel = r.panel;
    // The panel number is captured, not the bar, because the bar may be gone when the deferred
    // call runs.
    toolbar->Bind(wxEVT_RIGHT_DOWN, [panel](wxMouseEvent &event) {
        wxTheApp->CallAfter([panel] { shell_toolbar_context_click(panel); });
        event.Skip();
    });
    bar->plan.bar = BarKind::kToolBar;
    bar->command_id = dynamic_command_ids().Allocate();
    // Stored before the registrations and the docking, which use b from here on.
    bars_[r.panel] = std::move(bar);
    bar_registry().register_panel(r.panel, id_of(toolbar));
    bar_registry().register_bar(BarKind::kToolBar, id_of(toolbar), b, b->command_id);
    // The new bar goes one place after the highest on its side: with bars at 0 and 2 there it
    // takes 3, with none it takes 0. Floating bars do not count.
    int position = 0;
    for (const auto &o : bars_)
        if (o.second->toolbar && o.second.get() != b) {
            const wxAuiPaneInfo &p = frame_->bars().GetPane(o.second->toolbar);
            if (p.IsOk() && p.IsDocked() && p.dock_direction == side) position = std::max(position, p.dock_pos + 1);
        }
    wxAuiPaneInfo info;
    // ToolbarPane resets the pane's options to a toolbar's defaults, so the close button here, and
    // the options of a -14 bar below, must be set after it.
    info.Name(wxString::Format("panel%d", r.panel))
        .Caption(wxString::FromUTF8(r.title))
        .ToolbarPane()
        .Direction(side)
        .Layer(10)
        .Row(0)
        .Position(position)
        .CloseButton(r.kind != -14);
    if (r.kind == -14) info.Floatable(false).Movable(false).Gripper(false).Dockable(false);
    if (b->flyout.stored) {
        int x = 0, y = 0;
        // No button has been added yet, so the corner is worked out for a size of zero;
        // fit_toolbar places the fly-out again as its buttons come.
        flyout_corner(b->flyout, b->flyout_side, 0, 0, &x, &y);
        info.Float().FloatingPosition(wxPoint(x, y));
    } else if (r.gwindow == -999 && r.kind != -14) {
        wxPoint at = frame_->GetScreenPosition() + wxPoint(r.x, r.y);
        // Only when both coordinates are negative does the bar open at the middle of the frame: a
        // frame at 100, 50 of 800 by 600 puts it at 500, 350.
        if (r.x < 0 && r.y < 0) {
            const wxRect f = frame_->GetScreenRect();
            at = wxPoint(f.x + f.width / 2, f.y + f.height / 2);
        }
        info.Float().FloatingPosition(at);
        // A floating bar given column counts lays its buttons out by them.
        if (r.outer_width > 0 || r.outer_height > 0) b->layout.set_wrap_counts(true, r.outer_width, r.outer_height);
    }
    // A lock asked for before the bar is first shown holds from its first
    // paint.
    toolbar->Bind(wxEVT_PAINT, [this, panel](wxPaintEvent &event) {
        event.Skip();
        Bar *bar = bar_of(panel);
        // Applying the lock lays the bars out anew, which must not happen inside a paint; the
        // deferred call looks the bar up again, as it may have gone meanwhile.
        if (bar && bar->lock.pending())
            wxTheApp->CallAfter([this, panel] {
                if (Bar *again = bar_of(panel)) apply_lock(*again, int(again->lock.first_paint()));
            });
    });
    // A double click on the docked bar floats it.
    toolbar->Bind(wxEVT_LEFT_DCLICK, [this, panel](wxMouseEvent &event) {
        event.Skip();
        wxTheApp->CallAfter([this, panel] { float_from_dock(panel); });
    });
    // Realize works out the toolbar's size, which the docking manager needs when the pane is
    // added.
    toolbar->Realize();
    frame_->bars().AddPane(toolbar, info);
    frame_->bars().Update();
    // The mark that the docking manager holds the bar. Showing, moving and destroying choose their
    // road by it.
    b->pane = true;
    report_toolbar(*b, true);
    return handle_of(toolbar);
}

WindowHandle WxPanelShell::create_frame_toolbar(const PanelRequest &r) {
    wxWindow *owner = nullptr;
    FrameBars *host = frame_bars_of(r.gwindow, &owner);
    // Without a frame to hold it no bar is made, and an older bar of the panel is left as it was.
    if (!host) {
        vel_printf("(E) Graphics window %d has no frame to hold the toolbar of panel %d\n", r.gwindow, r.panel);
        return kNoWindow;
    }
    if (bars_.count(r.panel)) destroy_panel_bar(r.panel, handle_of(bars_[r.panel]->window));
    auto bar = std::make_unique<Bar>();
    bar->panel = r.panel;
    bar->kind = r.kind;
    bar->gwindow = r.gwindow;
    bar->caption = r.title;
    Bar *b = bar.get();
    // The side comes from the kind as a kAlign bit, not as one of the toolkit's dock directions
    // that the main frame's toolbars use.
    const int side = frame_bar_side(r.kind);
    const bool upright = side == kAlignLeft || side == kAlignRight;
    auto *toolbar = new wxAuiToolBar(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_HORZ_TEXT | (upright ? wxAUI_TB_VERTICAL : wxAUI_TB_HORIZONTAL));
    toolbar->SetArtProvider(new ThemedToolBarArt(theme_bar_colour(frame_)));
    b->toolbar = toolbar;
    b->window = b->container = toolbar;
    const int panel = r.panel;
    toolbar->Bind(wxEVT_RIGHT_DOWN, [panel](wxMouseEvent &event) {
        wxTheApp->CallAfter([panel] { shell_toolbar_context_click(panel); });
        event.Skip();
    });
    b->plan.bar = BarKind::kToolBar;
    b->command_id = dynamic_command_ids().Allocate();
    bars_[r.panel] = std::move(bar);
    bar_registry().register_panel(r.panel, id_of(toolbar));
    bar_registry().register_bar(BarKind::kToolBar, id_of(toolbar), b, b->command_id);
    toolbar->Realize();
    // The graphics window's frame arranges this bar, not the docking manager. pane therefore stays
    // unset and gwindow tells the other methods where the bar lives.
    host->add(toolbar, side);
    frame_bars_changed(r.gwindow);
    report_toolbar(*b, true);
    return handle_of(toolbar);
}

void WxPanelShell::update_frame_toolbar_position(Bar &b) {
    wxWindow *owner = nullptr;
    // A hidden toolbar keeps the place it last reported.
    if (!frame_bars_of(b.gwindow, &owner) || !b.toolbar->IsShown()) return;
    // Measured from the corner of the graphics window frame's client area, so moving the whole
    // frame does not change it.
    const wxPoint at = b.toolbar->GetScreenPosition() - owner->ClientToScreen(wxPoint(0, 0));
    b.reported_x = at.x;
    b.reported_y = at.y;
}

void WxPanelShell::frame_closing(int window) {
    // The panel numbers are gathered first, because each destruction erases an entry of bars_. The
    // bars must go before their frame does, so that they can still be taken out of it.
    std::vector<int> panels;
    for (const auto &o : bars_)
        if (o.second->gwindow == window) panels.push_back(o.first);
    for (int panel : panels) destroy_panel_bar(panel, handle_of(bars_[panel]->window));
}

void WxPanelShell::restyle_tabs(Bar &owner) {
    // A page bar has no tabs to colour, and without a frame there is no theme to take the accent
    // from.
    if (owner.tab_family < 0 || !owner.book || !frame_) return;
    std::vector<TabPageColours> pages;
    // The colours are gathered in the order of the tabs, since the style sheet tells tabs apart by
    // position. A page whose panel is not found keeps the default colours, so that the later ones
    // do not shift.
    for (size_t k = 0; k < owner.book->GetPageCount(); ++k) {
        TabPageColours c;
        for (const auto &p : bars_)
            if (p.second->page_of == owner.panel && p.second->window == owner.book->GetPage(k)) c = p.second->tab_colours;
        pages.push_back(c);
    }
    set_tab_style_sheet(owner.book, tab_family_css(TabFamily(owner.tab_family),
                                                   theme_colours(frame_->theme()).caption_active, pages,
                                                   first_tab_node(owner.book)));
}

// Puts the buttons of a wrapped bar into rows or columns and returns the room they take, or an
// empty size when the bar stays in one line. It can be called again at any time, as it starts from
// the sizes the buttons were added with.
wxSize WxPanelShell::place_in_lines(Bar &b) {
    std::vector<wxWindow *> cells;
    std::vector<wxSize> sizes;
    for (int i = 0; i < int(b.toolbar->GetToolCount()); ++i) {
        wxAuiToolBarItem *it = b.toolbar->FindToolByIndex(i);
        // Separators have no window and take no cell.
        if (!it || !it->GetWindow()) continue;
        cells.push_back(it->GetWindow());
        // The size it was added with (the one-line layout squeezes or
        // hides what does not fit its line).
        const wxSize added = it->GetMinSize();
        // An item without a stored size is measured by its window's best size.
        sizes.push_back(added.x > 0 && added.y > 0 ? added : it->GetWindow()->GetBestSize());
    }
    // Wrap counts hold while the bar floats.
    const wxAuiPaneInfo &pane = frame_->bars().GetPane(b.toolbar);
    b.layout.floating = pane.IsOk() && pane.IsFloating();
    const ToolbarLines lines = toolbar_lines(b.layout, int(cells.size()));
    if (lines.per_line <= 0 || cells.empty()) return wxSize();
    // The toolkit's toolbar lays its tools out in one line: the buttons
    // are put in rows (or columns) of per_line here, each row as high and
    // each column as wide as its largest button.
    const int n = int(cells.size()), per = lines.per_line, count = (n + per - 1) / per;
    // Seven buttons, three per line, make (7 + 2) / 3 = 3 lines. Two buttons with room for four
    // make one line only two long, so no empty columns are measured.
    const int columns = lines.rows ? std::min(per, n) : count, rows = lines.rows ? count : std::min(per, n);
    // The sixth button (i = 5) at three per line lies in row 1, column 2 when lines are rows, and
    // in row 2, column 1 when they are columns, counted from zero.
    const auto row_of = [&](int i) { return lines.rows ? i / per : i % per; };
    const auto column_of = [&](int i) { return lines.rows ? i % per : i / per; };
    std::vector<int> widths(size_t(columns), 0), heights(size_t(rows), 0);
    // The largest button sets the width of its column and the height of its row, so buttons of
    // mixed sizes still line up.
    for (int i = 0; i < n; ++i) {
        const wxSize size = sizes[size_t(i)];
        widths[size_t(column_of(i))] = std::max(widths[size_t(column_of(i))], size.x);
        heights[size_t(row_of(i))] = std::max(heights[size_t(row_of(i))], size.y);
    }
    constexpr int kGap = 2;
    // Clear of the gripper: at the left of a bar laid out in a row, at the
    // top of an upright one.
    const int gripper = b.toolbar->GetGripperVisible() && b.toolbar->GetArtProvider()
                            ? b.toolbar->GetArtProvider()->GetElementSize(wxAUI_TBART_GRIPPER_SIZE)
                            : 0;
    const bool upright = b.toolbar->HasFlag(wxAUI_TB_VERTICAL);
    // The gripper's room is added on one axis only: with a gripper of 7, a bar lying flat starts
    // at x 9 and y 2, an upright one at x 2 and y 9.
    std::vector<int> xs(size_t(columns), kGap + (upright ? 0 : gripper)),
        ys(size_t(rows), kGap + (upright ? gripper : 0));
    // Each start is the one before plus its width and the gap. Without a gripper, columns 20 and
    // 30 wide start at 2 and 24, and the bar ends up 24 + 30 + 2 = 56 wide.
    for (int c = 1; c < columns; ++c) xs[size_t(c)] = xs[size_t(c - 1)] + widths[size_t(c - 1)] + kGap;
    for (int r = 1; r < rows; ++r) ys[size_t(r)] = ys[size_t(r - 1)] + heights[size_t(r - 1)] + kGap;
    for (int i = 0; i < n; ++i) {
        cells[size_t(i)]->SetSize(xs[size_t(column_of(i))], ys[size_t(row_of(i))], sizes[size_t(i)].x, sizes[size_t(i)].y);
        // The one-line layout may have hidden a button that did not fit, so each is shown again.
        cells[size_t(i)]->Show();
    }
    return wxSize(xs.back() + widths.back() + kGap, ys.back() + heights.back() + kGap);
}

// Called after each change to a toolbar's buttons. It lets the toolkit lay out its single line,
// replaces that by rows or columns where the bar wraps, and then gives the new size to whoever
// holds the bar.
void WxPanelShell::fit_toolbar(Bar &b) {
    b.toolbar->Realize();
    // A toolbar in a graphics window's frame has no pane in this manager; the IsOk tests below
    // keep the invalid answer from being changed.
    wxAuiPaneInfo &p = frame_->bars().GetPane(b.toolbar);
    wxSize best = b.toolbar->GetBestSize();
    const wxSize lines = place_in_lines(b);
    if (lines.x > 0) {
        best = lines;
        b.toolbar->SetMinSize(best);
        // The size handler is bound once for each bar, however often its buttons change.
        if (!b.lines_bound) {
            // The toolbar's own layout puts the buttons back in one line
            // whenever it is sized: they go back into their lines after it.
            b.lines_bound = true;
            const int panel = b.panel;
            b.toolbar->Bind(wxEVT_SIZE, [this, panel](wxSizeEvent &event) {
                event.Skip();
                // Deferred, so that it runs after the toolbar's own size handling. The bar is
                // looked up again and may be gone.
                wxTheApp->CallAfter([this, panel] {
                    if (Bar *again = bar_of(panel); again && again->toolbar) place_in_lines(*again);
                });
            });
        }
    }
    // The least size equals the best one, so docking cannot squeeze buttons out of the bar.
    if (p.IsOk()) p.BestSize(best).MinSize(best).FloatingSize(best);
    if (p.IsOk() && p.IsFloating()) {
        // A floating bar's frame holds its caption and border besides the
        // bar, so that the buttons added to a fly-out show.
        wxAuiDockArt *art = frame_->bars().GetArtProvider();
        const int border = art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
        // With a border of 1 and a caption of 20, a bar of 100 by 30 needs a frame of 102 by 52.
        p.FloatingSize(best + wxSize(2 * border, art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) + 2 * border));
        // A bar in lines grows its frame as its buttons come.
        if (lines.x > 0 && p.frame)
            p.frame->SetClientSize(best + wxSize(2 * border, art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) + 2 * border));
    }
    // A fly-out opens beside the pressed button, over it or to its left
    // when the source bar docks at the bottom or on the right.
    if (p.IsOk() && b.flyout.stored && b.layout.flyout && p.IsFloating()) {
        // The corner is worked out again with the real size, because a fly-out opening upwards or
        // to the left shifts as it grows.
        int x = 0, y = 0;
        flyout_corner(b.flyout, b.flyout_side, best.x, best.y, &x, &y);
        p.FloatingPosition(wxPoint(x, y));
        // A frame that exists already is moved directly besides storing the position in the pane.
        if (p.frame) p.frame->Move(x, y);
    }
    // The holder of the bar lays itself out last, once the sizes are set.
    if (b.gwindow > 0)
        frame_bars_changed(b.gwindow);
    else
        frame_->bars().Update();
}

namespace {

// A toolkit dock direction as a kAlign bit, the form that the fly-out and floating rules work
// with.
int side_bit(int direction) {
    switch (direction) {
    case wxAUI_DOCK_LEFT: return kAlignLeft;
    case wxAUI_DOCK_RIGHT: return kAlignRight;
    case wxAUI_DOCK_BOTTOM: return kAlignBottom;
    default: return kAlignTop;
    }
}

}  // namespace

void WxPanelShell::update_reported_position(Bar &b) {
    const wxAuiPaneInfo &p = frame_->bars().GetPane(b.toolbar);
    // A floating or hidden bar keeps the position of its last docking, or the one it was asked
    // for.
    if (!p.IsOk() || !p.IsDocked() || !b.toolbar->IsShown()) return;
    // Docked: relative to the corner of the frame's client area (under the
    // menu bar).
    const wxPoint at = b.toolbar->GetScreenPosition() - frame_->ClientToScreen(wxPoint(0, 0));
    b.reported_x = at.x;
    b.reported_y = at.y;
}

// Sends a toolbar's placement to the kernel. Unless always is set, nothing is sent when the code,
// place, size and lock are those of the last report.
void WxPanelShell::report_toolbar(Bar &b, bool always) {
    if (!frame_ || !b.toolbar) return;
    PlacementCodes c;
    if (b.gwindow > 0) {
        // In a graphics window's frame: docked on its side, placed from
        // the corner of that frame.
        update_frame_toolbar_position(b);
        // Given as docked and not floating, since a bar of this sort has no pane to ask.
        c = toolbar_placement_codes(b.kind, false, true, side_of_bit(frame_bar_side(b.kind)));
    } else {
        const wxAuiPaneInfo &p = frame_->bars().GetPane(b.toolbar);
        if (!p.IsOk()) return;
        update_reported_position(b);
        c = toolbar_placement_codes(b.kind, p.IsFloating(), p.IsDocked(), side_of(p.dock_direction));
    }
    const wxSize size = b.toolbar->GetSize();
    // The seven values are kept together so that one comparison tells whether anything changed.
    // The lock comes last here but goes before the size in the call below.
    const std::array<int, 7> words = {c.code, c.second, b.reported_x, b.reported_y, size.x, size.y,
                                      b.lock.locked() ? 1 : 0};
    if (!always && b.reported && words == b.toolbar_words) return;
    b.reported = true;
    b.toolbar_words = words;
    shell_kernel_port().store_panel_placement(b.panel, c.code, c.second, b.reported_x, b.reported_y,
                                              words[6], size.x, size.y);
}

void WxPanelShell::report_all_toolbars() {
    for (auto &o : bars_)
        if (o.second->toolbar) report_toolbar(*o.second, true);
}

void WxPanelShell::float_from_dock(int panel) {
    Bar *b = frame_ ? bar_of(panel) : nullptr;
    // A locked bar and the fixed -14 bar stay docked whatever is clicked.
    if (!b || !b->toolbar || b->lock.locked() || b->kind == -14) return;
    wxAuiPaneInfo &p = frame_->bars().GetPane(b->toolbar);
    if (!p.IsOk() || !p.IsDocked()) return;
    // The side and the screen place are read while the bar is still docked; once it floats they
    // would be lost.
    const int side = side_bit(p.dock_direction);
    const wxRect r = b->toolbar->GetScreenRect();
    int x = 0, y = 0;
    float_position(side, r.x, r.y, toolbars_edge_of(side), &x, &y);
    p.Float().FloatingPosition(wxPoint(x, y)).FloatingSize(b->toolbar->GetBestSize());
    frame_->bars().Update();
    // Without a window manager the new frame may lie under the main window.
    if (wxWindow *floating = p.frame) {
        floating->Show();
        floating->Raise();
    }
    report_toolbar(*b, true);
    // The other bars may move up when this one leaves its dock, so their places are sent as well.
    report_all_toolbars();
}

// Gathers what the bar lists tell of one bar. The docking manager is asked for a pane; a bar in a
// graphics window's frame counts as docked on its planned side.
BarView WxPanelShell::view_of(const Bar &b) const {
    BarView v;
    v.panel = b.panel;
    v.kind = b.kind;
    v.bar = b.toolbar ? BarKind::kToolBar : b.plan.bar;
    v.caption = b.caption;
    wxRect rect = b.container->GetScreenRect();
    if (b.pane) {
        const wxAuiPaneInfo &p = frame_->bars().GetPane(b.container);
        if (p.IsOk()) {
            v.visible = p.IsShown();
            v.floating = p.IsFloating();
            v.docked = p.IsDocked();
            v.side = side_of(p.dock_direction);
            // A bar without a caption of its own is listed under its pane's.
            if (v.caption.empty()) v.caption = p.caption.ToStdString(wxConvUTF8);
            // While it floats, the small frame around the bar is what is measured.
            if (v.floating && p.frame) rect = p.frame->GetScreenRect();
        }
    } else {
        v.visible = b.container->IsShown();
        if (b.gwindow > 0) {
            v.docked = true;
            v.side = b.toolbar ? side_of_bit(frame_bar_side(b.kind)) : b.plan.side;
        }
    }
    v.width = rect.width;
    v.height = rect.height;
    if (b.toolbar) {
        // The toolbar's reported position, its own window's size.
        v.x = b.reported_x;
        v.y = b.reported_y;
        // The bar's own window, not the frame around it, gives the size, as in the placement
        // reports.
        v.width = b.toolbar->GetSize().x;
        v.height = b.toolbar->GetSize().y;
        v.locked = b.lock.locked();
    } else {
        wxPoint origin = frame_->GetScreenPosition();
        wxWindow *owner = nullptr;
        // A bar in a graphics window's frame is measured from that frame's client area, others
        // from the main frame's corner.
        if (b.gwindow > 0 && frame_bars_of(b.gwindow, &owner)) origin = owner->ClientToScreen(wxPoint(0, 0));
        v.x = rect.x - origin.x;
        v.y = rect.y - origin.y;
    }
    return v;
}

// Lists the bars of the main frame for window 0, or of one graphics window's frame. Toolbars and
// the other bars are collected apart, and their positions are brought up to date before they are
// read.
int WxPanelShell::bar_states(int window, int *ids, int capacity) {
    if (!frame_) return records_.bar_states(window, ids, capacity);
    std::vector<BarView> toolbars, panel_bars;
    if (window != 0) {
        // A graphics window's frame holds toolbars and docked dialog bars.
        for (auto &o : bars_)
            if (o.second->toolbar && o.second->gwindow == window) {
                update_frame_toolbar_position(*o.second);
                toolbars.push_back(view_of(*o.second));
            }
        for (const auto &o : bars_)
            if (!o.second->toolbar && o.second->gwindow == window && o.second->container)
                panel_bars.push_back(view_of(*o.second));
        return shell_report_bar_states(collect_bar_states(toolbars, panel_bars, false, frame_->theme()), ids,
                                       capacity);
    }
    // Bars that live in a graphics window's frame are left out of the main frame's list.
    for (auto &o : bars_)
        if (o.second->toolbar && o.second->gwindow <= 0) {
            update_reported_position(*o.second);
            toolbars.push_back(view_of(*o.second));
        }
    // The order is by kind first, then by panel number, as bars_ is sorted by it. Pages are left
    // out because their container stands for them, and so is the status bar.
    for (BarKind kind : {BarKind::kDialogBar, BarKind::kFixedBar, BarKind::kTabBar, BarKind::kPageBar})
        for (const auto &o : bars_)
            if (!o.second->toolbar && !o.second->status && !o.second->page_of && o.second->plan.bar == kind &&
                o.second->container && o.second->gwindow <= 0)
                panel_bars.push_back(view_of(*o.second));
    return shell_report_bar_states(collect_bar_states(toolbars, panel_bars, true, frame_->theme()), ids, capacity);
}

std::vector<DockedToolbar> WxPanelShell::docked_toolbars() const {
    std::vector<DockedToolbar> out;
    if (!frame_) return out;
    for (const auto &o : bars_) {
        if (!o.second->toolbar) continue;
        const wxAuiPaneInfo &p = frame_->bars().GetPane(o.second->toolbar);
        // Hidden bars and those in graphics windows' frames take no edge of the main frame.
        // Floating ones are kept, with a mark.
        if (!p.IsOk() || !p.IsShown()) continue;
        DockedToolbar d;
        d.floating = p.IsFloating();
        d.side = p.dock_direction == wxAUI_DOCK_LEFT ? kAlignLeft : p.dock_direction == wxAUI_DOCK_RIGHT ? kAlignRight
                 : p.dock_direction == wxAUI_DOCK_BOTTOM                                                ? kAlignBottom
                                                                                                          : kAlignTop;
        const wxRect r = o.second->toolbar->GetScreenRect();
        d.left = r.x;
        d.top = r.y;
        // GetRight is the last pixel inside: a bar at x 10, 20 wide, ends at pixel 29, and the
        // edge stored is 30.
        d.right = r.GetRight() + 1;
        d.bottom = r.GetBottom() + 1;
        out.push_back(d);
    }
    return out;
}

int WxPanelShell::toolbars_edge_of(int side) const { return toolbars_edge(docked_toolbars(), side); }

WindowHandle WxPanelShell::create_container_page(const PanelRequest &r) {
    // Tab bars and page bars dock and float as dialog bars do; their
    // pages are the panels defined with pageof= (create_panel_window).
    BarPlan plan = plan_dialog_bar(r.kind, r.width, r.height, r.gwindow == -999 ? -999 : -1);
    // The plan of a dialog bar is used to check the kind: what would not dock or float as one, or
    // would lie in the frame itself, goes to records_.
    if (!frame_ || !shell_valid_panel(r.panel) || plan.bar != BarKind::kDialogBar || plan.in_window)
        return records_.create_container_page(r);
    if (bars_.count(r.panel)) destroy_panel_bar(r.panel, handle_of(bars_[r.panel]->window));
    // Changed only after the test above, which needs the plan as it was made.
    plan.bar = r.container == 1 ? BarKind::kTabBar : BarKind::kPageBar;
    auto bar = std::make_unique<Bar>();
    bar->panel = r.panel;
    bar->kind = r.kind;
    bar->plan = plan;
    bar->window = new wxPanel(frame_, wxID_ANY, wxDefaultPosition, wxSize(plan.width, plan.height));
    // Hidden until add_pane docks it, so that it does not flash at the frame's corner.
    bar->window->Hide();
    bar->container = bar->window;
    if (r.container == 1) {
        // The tab style puts the tabs on their side of the bar.
        static const long kSides[] = {wxNB_TOP, wxNB_BOTTOM, wxNB_LEFT, wxNB_RIGHT};
        // kSides is indexed by the edge of the tab style, so its order must stay that of the
        // edge's values.
        bar->book = new wxNotebook(bar->window, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   kSides[int(tab_style_look(r.option).edge)]);
        bar->tab_family = int(tab_style_look(r.option).family);
        wxWindow *book = bar->book;
        book->Bind(wxEVT_DESTROY, [book](wxWindowDestroyEvent &event) {
            // Destroy events of windows inside the book arrive here too; the style sheet is
            // dropped only for the book itself, whose address is its key.
            if (event.GetEventObject() == book) forget_tab_style_sheet(book);
            event.Skip();
        });
        // A switch by the user posts the tab bar's panel as WT and the
        // page's panel as MN.
        const int tab_panel = r.panel;
        bar->book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this, tab_panel](wxBookCtrlEvent &event) {
            event.Skip();
            Bar *tab = bar_of(tab_panel);
            const int index = event.GetSelection();
            // reports turns down the page changes that the shell causes itself while it adds or
            // removes a page.
            if (!tab || !tab->book || !tab->switches.reports(index) || size_t(index) >= tab->book->GetPageCount())
                return;
            wxWindow *page = tab->book->GetPage(size_t(index));
            for (const auto &p : bars_)
                if (p.second->page_of == tab_panel && p.second->window == page) {
                    const int page_panel = p.first;
                    // Only the two panel numbers are carried over, since the event's action may
                    // remove the tab bar.
                    wxTheApp->CallAfter([tab_panel, page_panel] { shell_tab_page_switch(tab_panel, page_panel); });
                    return;
                }
        });
    } else {
        // A page bar shows its pages without tabs, so it gets neither a tab family nor a switch
        // handler.
        bar->book = new PageStack(bar->window, wxID_ANY);
    }
    auto *sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bar->book, 1, wxEXPAND);
    bar->window->SetSizer(sizer);
    bar->command_id = dynamic_command_ids().Allocate();
    Bar *b = bar.get();
    bars_[r.panel] = std::move(bar);
    bar_registry().register_panel(r.panel, id_of(b->window));
    // plan.bar is by now the tab or page kind, under which the registry finds the pages' owner.
    bar_registry().register_bar(plan.bar, id_of(b->window), b, b->command_id);
    add_pane(*b, r);
    return handle_of(b->window);
}

// Makes the window that a panel's controls lie on. As a page it goes straight into its container;
// otherwise it sits hidden in a scrolled window until dock_panel_window gives it a place.
WindowHandle WxPanelShell::create_panel_window(const PanelRequest &r) {
    if (!frame_ || !shell_valid_panel(r.panel)) return records_.create_panel_window(r);
    if (bars_.count(r.panel)) destroy_panel_bar(r.panel, handle_of(bars_[r.panel]->window));
    auto bar = std::make_unique<Bar>();
    bar->panel = r.panel;
    bar->kind = r.kind;
    // A panel defined without a size takes the size of its controls.
    bar->fit = r.client_width <= 0 || r.client_height <= 0;
    // size is the outer window and inner the area for controls. Both are at least 1 by 1, as a
    // panel without a size has to exist before refit can measure it.
    const wxSize size(std::max(r.width, 1), std::max(r.height, 1));
    const wxSize inner(std::max(r.client_width, 1), std::max(r.client_height, 1));
    // A page of a tab bar or page bar is a panel window in its container.
    Bar *owner = r.option2 > 0 ? bar_of(r.option2) : nullptr;
    // An option2 that names no tab or page bar is passed over, and the panel becomes one of its
    // own.
    if (owner && owner->book) {
        std::string text, image;
        split_page_caption(r.title, &text, &image);
        bar->page_of = r.option2;
        bar->window = new wxPanel(owner->book, wxID_ANY, wxPoint(0, 0), inner);
        // Adding a page may select it, which the handler would take for a switch by the user; the
        // mark covers the call.
        owner->switches.begin_removal();
        owner->book->AddPage(bar->window, wxString::FromUTF8(text));
        owner->switches.end_removal();
        bar->tab_colours = tab_page_colours(r.colour1, r.colour2);
        const WindowHandle h = handle_of(bar->window);
        bar_registry().register_panel(r.panel, id_of(bar->window));
        bar_registry().register_page(owner->plan.bar, r.panel, id_of(bar->window), owner, id_of(owner->window));
        bars_[r.panel] = std::move(bar);
        // Only after the page is stored, since restyle_tabs looks the pages up in bars_.
        restyle_tabs(*owner);
        return h;
    }
    bar->scroller = new wxScrolledWindow(frame_, wxID_ANY, wxDefaultPosition, size, wxHSCROLL | wxVSCROLL);
    bar->container = bar->scroller;
    bar->container->Hide();
    bar->window = new wxPanel(bar->scroller, wxID_ANY, wxPoint(0, 0), inner);
    // The panel keeps its full inner size, and scroll bars come when the pane is smaller, moving
    // in steps of 10 pixels.
    bar->scroller->SetVirtualSize(inner);
    bar->scroller->SetScrollRate(10, 10);
    const WindowHandle h = handle_of(bar->window);
    bar_registry().register_panel(r.panel, id_of(bar->window));
    bars_[r.panel] = std::move(bar);
    return h;
}

WindowHandle WxPanelShell::create_coloured_panel(WindowHandle panel_window, const PanelRequest &r) {
    return records_.create_coloured_panel(panel_window, r);
}

WindowHandle WxPanelShell::create_dialog_panel(const PanelRequest &r) { return records_.create_dialog_panel(r); }

void WxPanelShell::dock_panel_window(WindowHandle panel_window, const PanelRequest &r) {
    Bar *b = bar_of_window(panel_window);
    if (!b || !frame_) return records_.dock_panel_window(panel_window, r);
    if (b->page_of) return;  // shown by its container
    // The floating placement of the kernel (-999) floats a dialog bar.
    b->plan = plan_dialog_bar(r.kind, r.width, r.height, r.gwindow == -999 ? -999 : -1);
    b->kind = r.kind;
    // A kind that gives no bar is left to records_, before a command id is taken for it.
    if (b->plan.bar == BarKind::kNone) return records_.dock_panel_window(panel_window, r);
    b->command_id = dynamic_command_ids().Allocate();
    bar_registry().register_bar(b->plan.bar, id_of(b->window), b, b->command_id);
    add_pane(*b, r);
}

// Gives a finished bar its place, in one of three ways: straight in the main frame, in a graphics
// window's frame, or as a pane of the docking manager. Only the last sets pane, and only the
// second sets gwindow.
void WxPanelShell::add_pane(Bar &bar, const PanelRequest &r) {
    Bar *b = &bar;
    const wxSize size(b->plan.width, b->plan.height);
    if (b->plan.in_window) {
        // Placed in the frame itself, over its windows; no bar is shown.
        b->container->Reparent(frame_->centre());
        b->container->SetSize(r.x, r.y, size.x, size.y);
        b->container->Show();
        // The siblings in the frame's centre would otherwise cover it.
        b->container->Raise();
        return;
    }
    // A docked dialog bar asked for in a graphics window lies in that
    // window's frame beside its toolbars; it goes with the frame.
    wxWindow *owner = nullptr;
    // A floating bar is never put into a graphics window's frame. When that window has no frame,
    // host is null and the bar docks in the main frame instead.
    FrameBars *host = r.gwindow > 0 && !b->plan.floats && !b->toolbar ? frame_bars_of(r.gwindow, &owner) : nullptr;
    if (host) {
        // Indexed by DockSide, so the order top, left, right, bottom must be that of its values.
        static const int kBits[] = {kAlignTop, kAlignLeft, kAlignRight, kAlignBottom};
        b->gwindow = r.gwindow;
        b->container->Reparent(owner);
        b->container->SetMinSize(size);
        b->container->SetSize(size);
        // The bar's ground in the theme's bar colour, set apart from the view.
        b->container->SetBackgroundColour(theme_bar_colour(frame_));
        // A panel that was given a ground colour of its own keeps it.
        if (b->window != b->container && !b->window->UseBgCol()) b->window->SetBackgroundColour(theme_bar_colour(frame_));
        b->container->Show();
        // The container is handed over with a caption in any case; a blank stands in for an empty
        // title.
        host->add(b->container, kBits[int(b->plan.side)], r.title.empty() ? " " : r.title);
        frame_bars_changed(r.gwindow);
        report(*b, true);
        return;
    }
    wxAuiPaneInfo info;
    // The pane is not destroyed when closed: the shell destroys the container itself in
    // destroy_panel_bar, and its controls first. The floating size leaves 8 by 28 for the frame
    // around it.
    info.Name(wxString::Format("panel%d", r.panel))
        .Caption(wxString::FromUTF8(r.title))
        .Direction(dock_direction(b->plan.side))
        .BestSize(size)
        .MinSize(docked_minimum(b->plan.resizable, b->plan.side, size))
        .FloatingSize(size + wxSize(8, 28))
        .CloseButton(true)
        .DestroyOnClose(false)
        .Floatable(b->plan.can_float)
        .Dockable(b->plan.can_dock);
    if (!b->plan.resizable) info.Fixed();
    if (b->plan.floats) {
        wxPoint at = frame_->GetScreenPosition() + wxPoint(r.x, r.y);
        if (r.x < 0 && r.y < 0) {
            const wxRect f = frame_->GetScreenRect();
            // Half of the bar's size is taken off so that its middle meets the frame's: a bar of
            // 200 by 100 over a frame of 800 by 600 at the origin opens at 300, 250.
            at = wxPoint(f.x + f.width / 2 - size.x / 2, f.y + f.height / 2 - size.y / 2);
        }
        info.Float().FloatingPosition(at);
    }
    // The container was made hidden and is shown before the manager takes it over.
    b->container->Show();
    frame_->bars().AddPane(b->container, info);
    frame_->bars().Update();
    b->pane = true;
    report(*b, true);
}

void WxPanelShell::set_panel_docking(int panel, int sides) {
    Bar *b = bar_of(panel);
    if (!b || !b->pane) return records_.set_panel_docking(panel, sides);
    wxAuiPaneInfo &p = frame_->bars().GetPane(b->container);
    // 0 allows all four sides, 1 the left and right only, 2 the top and bottom only. Other values,
    // and bars that cannot dock, change nothing.
    if (sides < 0 || sides > 2 || !b->plan.can_dock) return;
    p.LeftDockable(sides != 2).RightDockable(sides != 2).TopDockable(sides != 1).BottomDockable(sides != 1);
}

WindowHandle WxPanelShell::create_tab_strip(WindowHandle window, int width, int height) {
    return records_.create_tab_strip(window, width, height);
}

// How a bar is shown depends on who holds it: a pane through the docking manager, a bar in a
// graphics window's frame with a new layout of that frame, one in the main frame directly. A page
// matches none of these, because its container shows it.
void WxPanelShell::show_window(WindowHandle window, int show) {
    Bar *b = bar_of_window(window);
    if (!b) return records_.show_window(window, show);
    if (b->pane) {
        frame_->bars().GetPane(b->container).Show(show != 0);
        frame_->bars().Update();
    } else if (b->gwindow > 0) {
        b->container->Show(show != 0);
        frame_bars_changed(b->gwindow);
    } else if (b->plan.in_window) {
        b->container->Show(show != 0);
    }
}

void WxPanelShell::show_panel_bar(int panel) { records_.show_panel_bar(panel); }

void WxPanelShell::show_bar_by_kind(int kind_or_panel, int show) {
    // The command window's bar: hidden, the graphics area takes its room.
    if (kind_or_panel == kCommandBarPanel && frame_) {
        wxAuiPaneInfo &pane = frame_->bars().GetPane(frame_->command_bar());
        // The layout is done again only when the state really changes.
        if (pane.IsOk() && pane.IsShown() != (show != 0)) {
            pane.Show(show != 0);
            frame_->bars().Update();
        }
        return;
    }
    Bar *b = kind_or_panel > 0 ? bar_of(kind_or_panel) : nullptr;
    if (!b || b->plan.bar == BarKind::kNone) return records_.show_bar_by_kind(kind_or_panel, show);
    if (show) {
        b->hidden_mark = false;
    } else {
        b->hidden_mark = true;
    }
    show_window(handle_of(b->window), show);
}

void WxPanelShell::notify_panel(WindowHandle window, const std::string &message, int wparam) {
    records_.notify_panel(window, message, wparam);
}

wxControl *WxPanelShell::with_drop_down(Bar &b, wxWindow *button_window, int button,
                                        const std::vector<ControlMenuItem> &items) {
    // The callbacks keep the panel and button numbers, not the Bar.
    const int panel = b.panel;
    // The bar is looked up at each use: the arrow may outlive nothing of it,
    // but the lookup keeps a removed bar's entries out of reach.
    return add_drop_down_arrow(
        b.toolbar, button_window, items,
        [this, panel, button] {
            Bar *owner = bar_of(panel);
            return owner && owner->toolbar && !owner->tools.disabled(button);
        },
        [this, panel, button](const std::string &command) {
            Bar *owner = bar_of(panel);
            // menu_closed puts the chosen command into queued_, and its answer tells whether there
            // is one to run.
            if (!owner || !owner->tools.menu_closed(button, &command, panel, &queued_)) return;
            // The frame runs it at its next turn, once the menu has gone.
            wxTheApp->CallAfter([this] { run_queued(); });
        });
}

void WxPanelShell::run_queued() {
    // The event is posted before the command text runs, as for a plain click on a bar button.
    run_queued_command(
        &queued_,
        [](int panel, int button) {
            GuiEvent e;
            e.mn = panel;
            e.bn = button;
            e.wt = kWtControl;
            e.st = " ";
            shell_post_gui_event(e);
        },
        [](const std::string &text) { shell_execute_control_command(text.c_str()); });
}

// Removes one control from each place that knows it: id pool, toolbar or status bar, registry, Tab
// order, window and table. An unknown key does nothing, so make_control can call it before storing
// a control. The key comes by value, as the entry it may have been read from is erased here.
void WxPanelShell::destroy_one(std::pair<int, int> key) {
    const auto c = controls_.find(key);
    if (c == controls_.end()) return;
    dynamic_command_ids().Release(c->second->command_id);
    Bar *b = bar_of(key.first);
    if (b && b->toolbar) {
        // The toolbar holds the control's id: it goes back once, with the
        // control's entries.
        b->tools.remove(key.second, release_id);
        if (wxWindow *w = c->second->window) {
            // The toolbar's item is either the control itself or the holder around it, whichever
            // is the toolbar's direct child. The item must be deleted by that window's id.
            wxWindow *tool = w->GetParent() == b->toolbar ? w : w->GetParent();
            b->toolbar->DeleteTool(tool->GetId());
            // The holder of a window that is no control goes with it.
            if (tool != w) c->second->window = tool;
        }
    }
    if (b && b->status && c->second->window) frame_->status_bar()->remove_control(c->second->window);
    if (b) {
        bar_registry().forget_control(id_of(b->window), key.second);
        // Taken out so that the Tab key no longer comes to the number.
        b->tab_list.erase(std::remove(b->tab_list.begin(), b->tab_list.end(), key.second), b->tab_list.end());
    }
    if (c->second->window) c->second->window->Destroy();
    controls_.erase(c);
    // Last, when the window and the entry are gone, so that the removed button is not measured.
    if (b && b->toolbar && frame_) fit_toolbar(*b);
}

int WxPanelShell::clear_bar_controls(int panel, WindowHandle window) {
    records_.clear_bar_controls(panel, window);
    // The keys are copied first, because destroy_one erases from controls_.
    std::vector<std::pair<int, int>> keys;
    for (const auto &c : controls_)
        if (c.first.first == panel) keys.push_back(c.first);
    for (const auto &k : keys) destroy_one(k);
    if (Bar *b = bar_of(panel)) {
        if (b->toolbar) {
            // Separators are in the button table without a control of their own, so the loop above
            // does not reach them.
            b->tools.remove_all(release_id);
            b->toolbar->ClearTools();
            fit_toolbar(*b);
        }
        if (b->status) frame_->status_bar()->remove_all();
    }
    return 1;
}

int WxPanelShell::destroy_panel_bar(int panel, WindowHandle window) {
    Bar *b = bar_of(panel);
    if (!b) return records_.destroy_panel_bar(panel, window);
    // The controls go while the bar is still in bars_: destroy_one needs it to clear the toolbar,
    // the status bar and the registry entries.
    shell_clear_toolbar_actions(panel);
    clear_bar_controls(panel, window);
    if (b->status) {
        // The status bar stays with its prompt pane; the panel keeps its
        // window in the kernel's table (answer 2).
        bar_registry().forget_panel(panel);
        bar_registry().set_status_bar(0, nullptr);
        bars_.erase(panel);
        if (frame_) frame_->status_bar()->set_panel_height(0);
        return 2;
    }
    if (b->book) {
        // The pages go with their container.
        std::vector<int> pages;
        for (const auto &p : bars_)
            if (p.second->page_of == panel) pages.push_back(p.first);
        // The page windows are children of the book and end with it, so only their controls,
        // registry entries and records are removed here. Without it bars_ would keep pointers to
        // windows that are gone.
        for (int page : pages) {
            clear_bar_controls(page, handle_of(bars_[page]->window));
            bar_registry().forget_panel(page);
            bars_.erase(page);
        }
    }
    if (b->page_of) {
        Bar *owner = bar_of(b->page_of);
        if (frame_ && owner && owner->book) {
            const int at = owner->book->FindPage(b->window);
            if (at != wxNOT_FOUND) {
                // The selection change the removal makes is no switch; the
                // mark goes again so that the user's next switch counts.
                owner->switches.begin_removal();
                // DeletePage destroys the page's window as well, so there is no Destroy for it
                // here.
                owner->book->DeletePage(size_t(at));
                owner->switches.end_removal();
                // Copied, because b is erased before the deferred call runs.
                const int owner_panel = b->page_of;
                // The page's own colours go with it (the later tabs move up).
                wxTheApp->CallAfter([this, owner_panel] {
                    if (Bar *tabs = bar_of(owner_panel)) restyle_tabs(*tabs);
                });
            }
        }
    } else if (frame_ && b->gwindow > 0) {
        // Taken out of its host before it is destroyed, so that the next layout does not meet a
        // dead window. The docked case below detaches its pane for the same reason.
        if (FrameBars *host = frame_bars_of(b->gwindow, nullptr)) host->remove(b->container);
        b->container->Destroy();
        frame_bars_changed(b->gwindow);
    } else if (frame_) {
        if (b->pane) frame_->bars().DetachPane(b->container);
        b->container->Destroy();
        frame_->bars().Update();
    }
    bar_registry().forget_panel(panel);
    dynamic_command_ids().Release(b->command_id);
    // Erased last: b points into this entry and is used up to here.
    bars_.erase(panel);
    return 1;
}

void WxPanelShell::apply_layout(int panel, WindowHandle window, const std::string &layout) {
    records_.apply_layout(panel, window, layout);
}

// Sizes a panel that was defined without a size to the controls it holds by now. Runs deferred
// from make_control, once for a batch of controls.
void WxPanelShell::refit(int panel) {
    Bar *b = frame_ ? bar_of(panel) : nullptr;
    if (!b) return;
    // Cleared first, so that a control added later asks for a new fit.
    b->refit_pending = false;
    wxSize content(1, 1);
    for (const wxWindow *child : b->window->GetChildren()) {
        const wxRect r = child->GetRect();
        content.IncTo(wxSize(r.GetRight() + 1, r.GetBottom() + 1));
    }
    // Controls reaching to 200 by 120 make a panel of 208 by 128. A panel without children comes
    // to 9 by 9.
    content += wxSize(kFitMargin, kFitMargin);
    b->window->SetSize(content);
    // A page has no scroller; its container decides the room it gets.
    if (!b->scroller) return;
    b->scroller->SetVirtualSize(content);
    // The plan is made again from the measured size, with the same floating or docked choice as
    // before.
    const BarPlan plan = plan_dialog_bar(b->kind, content.x, content.y, b->plan.floats ? -999 : -1);
    const wxSize size(plan.width, plan.height);
    if (b->pane) {
        wxAuiPaneInfo &p = frame_->bars().GetPane(b->container);
        p.BestSize(size).FloatingSize(size + wxSize(8, 28));
        if (!b->plan.resizable) p.MinSize(size).MaxSize(size);
        // A docked pane takes a new best size only when it is laid out anew.
        if (p.IsDocked()) {
            // Hiding the pane for one layout and showing it in the next makes the manager build
            // its dock again with the new best size.
            p.Hide();
            frame_->bars().Update();
            p.Show();
        }
        frame_->bars().Update();
    } else if (b->plan.in_window) {
        b->container->SetSize(size);
    }
}

// --- placement reports ---

void WxPanelShell::report(Bar &b, bool always) {
    // A panel placed in the frame itself is never dragged: it keeps its
    // record as the panel command wrote it.
    if (frame_ && b.toolbar) return report_toolbar(b, always);
    // Pages drop out as well when they have no bar plan of their own, and so does a panel that has
    // not been docked yet.
    if (!frame_ || b.plan.bar == BarKind::kNone || b.plan.in_window || b.status) return;
    BarPlace place;
    wxRect rect = b.container->GetScreenRect();
    if (b.pane) {
        wxAuiPaneInfo &p = frame_->bars().GetPane(b.container);
        // A hidden pane keeps its last report.
        if (!p.IsOk() || !p.IsShown()) return;
        place.floating = p.IsFloating();
        place.docked = p.IsDocked();
        place.side = side_of(p.dock_direction);
        if (place.floating && p.frame) {
            rect = p.frame->GetScreenRect();
        } else if (!p.rect.IsEmpty()) {
            // The pane's rectangle is in the frame's client area and is turned into screen
            // coordinates here, so that the origin can be taken off below in the same way for each
            // case.
            rect = wxRect(frame_->ClientToScreen(p.rect.GetPosition()), p.rect.GetSize());
        }
    }
    wxPoint origin = frame_->GetScreenPosition();
    wxWindow *owner = nullptr;
    if (!b.pane && b.gwindow > 0 && frame_bars_of(b.gwindow, &owner)) {
        // A bar in a graphics window's frame reports its side and its
        // place from the frame's corner.
        place.docked = true;
        place.side = b.plan.side;
        origin = owner->ClientToScreen(wxPoint(0, 0));
    }
    place.x = rect.x - origin.x;
    place.y = rect.y - origin.y;
    place.width = rect.width;
    place.height = rect.height;
    // Without always, a bar that has not moved since its last report is passed over; this lets
    // report_placements be called often.
    if (!always && b.reported && same(place, b.last)) return;
    b.last = place;
    b.reported = true;
    shell_report_bar_placement(b.panel, b.kind, place);
}

// Moves the focus to the next control of the toolbar or status bar that has it now. False leaves
// the key to be handled elsewhere: nothing is focused, the focus is on no such bar, or no other
// control can take it.
bool WxPanelShell::tab_key(bool backwards) {
    wxWindow *focused = wxWindow::FindFocus();
    if (!focused) return false;
    for (auto &o : bars_) {
        Bar &b = *o.second;
        if ((!b.toolbar && !b.status) || b.tab_list.empty()) continue;
        const int panel = o.first;
        const auto holds = [focused](const Control *c) {
            if (!c || !c->window) return false;
            // The focus may be on a radio button inside a group; the group then counts as the
            // place to go on from.
            if (c->window == focused) return true;
            for (wxWindow *m : c->members)
                if (m == focused) return true;
            return false;
        };
        int from = -1;
        for (size_t i = 0; i < b.tab_list.size() && from < 0; ++i)
            if (holds(control_of(panel, b.tab_list[i]))) from = int(i);
        if (from < 0) continue;
        // Entries that are gone, disabled or hidden are passed over.
        const int to = next_tab_entry(int(b.tab_list.size()), from, backwards, [&](int e) {
            const Control *c = control_of(panel, b.tab_list[size_t(e)]);
            return c && c->window && c->window->IsEnabled() && c->window->IsShown();
        });
        if (to < 0) return false;
        Control *c = control_of(panel, b.tab_list[size_t(to)]);
        wxWindow *target = c->members.empty() ? c->window : c->members.front();
        // A radio group takes the focus on its checked button, or on its first when none is
        // checked. The cast relies on members holding radio buttons and nothing else.
        for (wxWindow *m : c->members)
            if (static_cast<wxRadioButton *>(m)->GetValue()) target = m;
        target->SetFocus();
        // The text is selected so that typing replaces it.
        if (auto *edit = dynamic_cast<wxTextCtrl *>(target)) edit->SelectAll();
        return true;
    }
    return false;
}

void WxPanelShell::report_placements() {
    // Sends only what changed since the last report of each bar.
    for (auto &b : bars_) report(*b.second, false);
}

// --- controls ---

ControlMade WxPanelShell::make_control(const ControlRequest &r) {
    Bar *b = frame_ ? bar_of(r.panel) : nullptr;
    if (!b || handle_of(b->window) != r.parent || !shell_valid_control(r.button)) return records_.make_control(r);
    ControlMade made;
    wxWindow *parent = b->window;
    const wxPoint at(r.x, r.y);
    const wxSize size(std::max(r.width, 1), std::max(r.height, 1));
    const wxString text = wxString::FromUTF8(r.text);
    auto c = std::make_unique<Control>();
    c->panel = r.panel;
    c->button = r.button;
    c->kind = r.kind;
    c->command_id = dynamic_command_ids().Allocate();
    // The core carries the numbers that the posted events need, so a copy of it is enough to post
    // one later.
    c->core.SetEventFields(r.button, c->command_id, r.panel);
    // The handlers keep cp. It stays valid when c moves into controls_, because only the
    // unique_ptr moves.
    Control *cp = c.get();
    if (b->toolbar && r.kind == 4 && is_separator_text(r.text)) {
        // A separator keeps no id and no window.
        b->tools.add(r.button, c->command_id, ToolbarButtons::Kind::kSeparator, release_id);
        b->toolbar->AddSeparator();
        fit_toolbar(*b);
        return made;
    }
    if (b->toolbar && r.kind == 4) {
        // A bar button: "icon#caption"; a doubled "#" puts the caption under
        // the icon. It runs the command text it was given last.
        std::string icon, caption;
        split_icon_text(r.text, &icon, &caption);
        // "open.bmp##Open" splits at its last "#" into "open.bmp#" and "Open"; the "#" left over
        // at the end of the icon asks for the caption underneath and is cut off.
        const bool under = !icon.empty() && icon.back() == '#';
        if (under) icon.pop_back();
        // A toggle button, so that it can show a pressed look that the
        // kernel flips (CLICK on the button); a click alone keeps its look.
        auto *w = new wxToggleButton(parent, wxID_ANY, wxString::FromUTF8(caption), wxDefaultPosition, wxDefaultSize,
                                     wxBU_EXACTFIT);
        const wxBitmap picture = load_bar_image(icon, r.width > 0 ? r.width : 0, r.height > 0 ? r.height : 0, true);
        if (picture.IsOk()) {
            w->SetBitmap(picture);
            w->SetBitmapPosition(under ? wxTOP : wxLEFT);
        }
        const int panel = r.panel, button = r.button;
        Bar *owner = b;
        w->Bind(wxEVT_TOGGLEBUTTON, [this, owner, w, cp, panel, button](wxCommandEvent &) {
            // The toolkit has flipped the button by the time the event comes; the look is set back
            // to what the kernel last gave it.
            w->SetValue(cp->pushed != 0);
            // Kept for a fly-out the button's command may open.
            const wxRect at = w->GetScreenRect();
            const wxAuiPaneInfo &pane = frame_->bars().GetPane(owner->toolbar);
            // Only a press on a docked bar can anchor a fly-out; one on a floating bar clears the
            // mark.
            last_press_.known = pane.IsOk() && pane.IsDocked();
            last_press_.left = at.x;
            last_press_.top = at.y;
            last_press_.right = at.GetRight() + 1;
            last_press_.bottom = at.GetBottom() + 1;
            last_press_.side = pane.IsOk() ? side_bit(pane.dock_direction) : 0;
            bool runs = false;
            // The table gives the command's text and tells whether the button runs one at all;
            // when it does not, no event is posted either.
            const std::string text = owner->tools.click(button, polling_prefix_on(), &runs);
            if (!runs) return;
            // Numbers and text are captured by value, because the command may remove the button or
            // its whole bar.
            wxTheApp->CallAfter([panel, button, text] {
                GuiEvent e;
                e.mn = panel;
                e.bn = button;
                e.wt = kWtControl;
                e.st = " ";
                shell_post_gui_event(e);
                shell_execute_control_command(text.c_str());
            });
        });
        c->window = w;
    }
    // Edits, combo boxes and spin controls (value_controls_wx.cpp), tree
    // views (panel_trees_wx.cpp).
    if (!c->window) c->window = make_value_control(r, parent, &c->core);
    // Each maker is asked only while there is no window yet, and answers null for a kind that is
    // not its own. The order therefore counts where two of them could take the same kind.
    if (!c->window && r.kind == kTreeViewKind) c->window = wx_panel_trees().create(r, parent, &c->core);
    if (!c->window) c->window = make_rich_edit(r, parent);
    // Group and radio boxes, scroll and zoom bars, multicolumn combos
    // (shell/wx/controls/).
    if (!c->window) {
        c->window = make_frame_control(r, parent, &c->core, &c->members);
        // The kernel is given the handle of each radio button besides that of the group.
        for (wxWindow *m : c->members) made.members.push_back(handle_of(m));
    }
    if (!c->window) c->window = make_scroll_bar(r, parent, &c->core);
    // A graphics window inside the panel (panel_graphics_wx.cpp).
    if (!c->window && r.kind == 502) c->window = make_graphics_host(r, parent, r.values[0]);
    if (!c->window) c->window = make_multicolumn_combo(r, parent, &c->core);
    // The widgets keep the toolkit's own window ids: the pool's command ids
    // lie above the range the toolkit allows for windows.
    if (!c->window) switch (r.kind) {
    case 1:
    case 4: {
        // An image button's text is the image file, "#" and the caption; a
        // doubled "#" puts the caption under a half-size image.
        std::string caption = r.text, image;
        // Only kind 4 has an image; in the text of kind 1 a "#" is an ordinary character.
        const size_t hash = r.kind == 4 ? r.text.find('#') : std::string::npos;
        bool under = false;
        if (hash != std::string::npos && b->status) {
            // A status-bar button splits at the last "#".
            split_icon_text(r.text, &image, &caption);
        } else if (hash != std::string::npos) {
            // Here the split is at the first "#": "a.bmp##Save" gives the image "a.bmp" and
            // "#Save", whose leading "#" asks for the caption underneath and is dropped.
            image = r.text.substr(0, hash);
            caption = r.text.substr(hash + 1);
            under = !caption.empty() && caption[0] == '#';
            if (under) caption.erase(0, 1);
        }
        auto *w = new wxButton(parent, wxID_ANY, wxString::FromUTF8(caption), at, size);
        if (!image.empty()) {
            wxBitmap picture = panel_image(image, under);
            if (picture.IsOk()) {
                w->SetBitmap(picture);
                if (under) w->SetBitmapPosition(wxTOP);
            }
        }
        w->Bind(wxEVT_BUTTON, [cp](wxCommandEvent &) {
            // A real click ends a pressed state that the kernel had set with CLICK.
            cp->pushed = 0;
            post_later(cp->core, " ");
        });
        c->window = w;
        break;
    }
    case 8:
    case 18: {
        const bool three = r.kind == 18;
        auto *w = new wxCheckBox(parent, wxID_ANY, text, at, size, three ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : 0);
        w->Bind(wxEVT_CHECKBOX, [cp, w, three](wxCommandEvent &) {
            if (three) {
                // The next state is worked out from the one stored and then set, so the box
                // follows the kernel's order of states and not the toolkit's.
                cp->state = next_check_state(cp->state);
                w->Set3StateValue(cp->state == CheckState::kChecked         ? wxCHK_CHECKED
                                  : cp->state == CheckState::kIndeterminate ? wxCHK_UNDETERMINED
                                                                            : wxCHK_UNCHECKED);
            } else {
                cp->state = w->GetValue() ? CheckState::kChecked : CheckState::kUnchecked;
            }
            post_later(cp->core, check_box_event_text(cp->state, three, true));
        });
        c->window = w;
        break;
    }
    case 501: {
        // The toolkit does not accept a link whose label and address are both empty, so a blank
        // serves as the address.
        auto *w = new wxHyperlinkCtrl(parent, wxID_ANY, text, text.empty() ? wxString(" ") : text, at, size);
        // Handling the event without Skip also keeps the toolkit from opening the text as an
        // address in the browser.
        w->Bind(wxEVT_HYPERLINK, [cp](wxHyperlinkEvent &) { post_later(cp->core, " "); });
        c->window = w;
        break;
    }
    case 500: {
        // Black unless a colour was given. The choice keeps the nearest palette index beside the
        // colour.
        const uint32_t rgb = r.colours_given ? r.text_rgb : 0;
        c->colour = std::make_unique<ColourChoice>(rgb, palette_nearest_index(rgb, 0));
        auto *w = new wxButton(parent, wxID_ANY, text, at, size);
        paint_colour_button(w, rgb);
        CMainFrame *frame = frame_;
        w->Bind(wxEVT_BUTTON, [cp, w, frame](wxCommandEvent &) {
            wxColourData data;
            data.SetColour(colour_of(cp->colour->colour()));
            wxColourDialog dialog(frame, &data);
            uint32_t chosen = cp->colour->colour();
            // A cancelled dialog leaves chosen at the present colour.
            if (dialog.ShowModal() == wxID_OK) chosen = rgb_of(dialog.GetColourData().GetColour());
            const std::string event_text = cp->colour->pick(chosen, palette_nearest_index(chosen, 0));
            paint_colour_button(w, chosen);
            // pick answers with an empty text when there is nothing to tell, and then no event is
            // posted.
            if (!event_text.empty()) post_later(cp->core, event_text);
        });
        c->window = w;
        break;
    }
    case 5:
    case 220: {
        auto *w = new wxStaticText(parent, wxID_ANY, text, at, size);
        if (r.colours_given) w->SetForegroundColour(colour_of(r.text_rgb));
        c->window = w;
        break;
    }
    case 12: {
        auto *w = new wxPanel(parent, wxID_ANY, at, size, wxBORDER_SIMPLE);
        w->SetBackgroundColour(colour_of(r.colours_given ? r.back_rgb : 0xFFFFFF));
        c->window = w;
        break;
    }
    case 14: c->window = new wxGauge(parent, wxID_ANY, 100, at, size); break;
    case 505:
    case 506: {
        if (r.kind == 505)
            c->window = new wxListBox(parent, wxID_ANY, at, size, 0, nullptr, wxLB_EXTENDED | wxLB_HSCROLL);
        else
            c->window = new wxListCtrl(parent, wxID_ANY, at, size, wxLC_REPORT | wxBORDER_SIMPLE);
        // For both kinds of list the control's text is the name of the file that holds the rows,
        // not a caption.
        fill_from_list_file(*c, r.text, r.separator);
        bind_list_events(c->window, &c->core, r.separator);
        break;
    }
    default:
        if (is_slider(r.kind)) {
            // On the status bar the kind helps decide the direction; elsewhere a slider higher
            // than wide stands upright, and a square one lies flat.
            const bool upright = b->status ? status_slider_vertical(r.kind, size.x, size.y) : size.y > size.x;
            c->window = make_panel_slider(parent, r, upright, &c->core);
            break;
        }
        // Kinds without a widget yet stay records.
        dynamic_command_ids().Release(c->command_id);
        return records_.make_control(r);
    }
    if (!r.tooltip.empty()) c->window->SetToolTip(wxString::FromUTF8(r.tooltip));
    // A font given for this control (the panel's default leaves the
    // toolkit's own).
    if (r.own_font)
        apply_control_font(c->window, kernel_font(r.font), kernel_font_height(r.font),
                           r.text.find(".rtf") != std::string::npos);
    c->window->Show();
    made.window = handle_of(c->window);
    const std::pair<int, int> key(r.panel, r.button);
    if (b->toolbar) {
        // An older control of the same number goes only now, after the new window could be made,
        // and before the new entry takes its key.
        destroy_one(key);
        // The toolbar keeps the id of each of its controls.
        const bool bar_button = r.kind == 4;
        b->tools.add(r.button, c->command_id,
                     bar_button ? ToolbarButtons::Kind::kBarButton : ToolbarButtons::Kind::kHosted, release_id);
        // The id now belongs to the toolbar's table. Left here as well, it would be given back
        // twice when the control goes.
        c->command_id = 0;
        // A width of 1 means that none was given. Bar buttons take their best size in any case, as
        // their width and height were used for the picture.
        c->window->SetSize(size.x > 1 && !bar_button ? size : c->window->GetBestSize());
        // The toolbar hosts controls only: a window of another kind (a
        // colour box, a radio group) sits in a control of its own size; a
        // bar button with a drop-down menu shares a holder with its arrow.
        auto *tool = bar_button && !r.menu.empty() ? with_drop_down(*b, c->window, r.button, r.menu)
                                                   : dynamic_cast<wxControl *>(c->window);
        if (!tool) {
            tool = new wxControl(b->toolbar, wxID_ANY, wxDefaultPosition, c->window->GetSize(), wxBORDER_NONE);
            // The window keeps its size inside the holder and is moved to its corner. destroy_one
            // finds the holder again as the window's parent.
            c->window->Reparent(tool);
            c->window->Move(0, 0);
        }
        b->toolbar->AddControl(tool);
        controls_[key] = std::move(c);
        if (tab_list_kind(r.kind)) b->tab_list.push_back(r.button);
        // Comes after the control is stored and listed, so that the bar is measured with it.
        fit_toolbar(*b);
        return made;
    }
    if (b->status) {
        // Here too the old control leaves the status bar before the new one is added under the
        // same number.
        destroy_one(key);
        frame_->status_bar()->add_control(r.button, c->window, size.x);
        controls_[key] = std::move(c);
        if (tab_list_kind(r.kind)) b->tab_list.push_back(r.button);
        return made;
    }
    // The first control of a batch asks for the fit and the later ones find it pending, so the
    // panel is measured once, after the last has been added.
    if (b->fit && !b->refit_pending) {
        b->refit_pending = true;
        const int panel = r.panel;
        wxTheApp->CallAfter([this, panel] { refit(panel); });
    }
    destroy_one(key);
    controls_[key] = std::move(c);
    return made;
}

// Fills a list control from a file, for a new control as well as for a later fill. A file that
// cannot be read is reported and leaves the present rows alone.
void WxPanelShell::fill_from_list_file(Control &c, const std::string &file, char separator) {
    std::vector<std::string> lines;
    const std::string path = velko::layer_host_path(file);
    if (!read_list_file(path, &lines)) {
        vel_printf("\n Error in opening %s\n", path.c_str());
        return;
    }
    // Kind 506 has titled columns, 505 plain lines.
    const bool multi = c.kind == 506;
    const ListFileContent content = list_file_content(lines, multi, separator, panel_settings().tab_spaces);
    if (auto *box = dynamic_cast<wxListBox *>(c.window)) {
        box->Clear();
        for (const auto &row : content.rows) box->Append(wxString::FromUTF8(row.columns[0]));
        return;
    }
    auto *list = dynamic_cast<wxListCtrl *>(c.window);
    if (!list) return;
    // Removes the columns as well as the rows, since the new file may bring other titles.
    list->ClearAll();
    for (size_t i = 0; i < content.titles.size(); ++i)
        list->InsertColumn(long(i), wxString::FromUTF8(content.titles[i]));
    for (const auto &row : content.rows) {
        const long item = list->InsertItem(list->GetItemCount(), wxString::FromUTF8(row.columns[0]));
        // Columns beyond the titles are dropped: a row of four under three titles shows its first
        // three.
        for (size_t k = 1; k < row.columns.size() && k < content.titles.size(); ++k)
            list->SetItem(item, long(k), wxString::FromUTF8(row.columns[k]));
    }
}

int WxPanelShell::remove_control(int panel, int button) {
    if (!control_of(panel, button)) return records_.remove_control(panel, button);
    destroy_one({panel, button});
    return 1;
}

void WxPanelShell::destroy_control(WindowHandle control) {
    for (auto &c : controls_) {
        // The loop is left at once, because destroy_one erases the entry that it stands on.
        if (handle_of(c.second->window) == control) return destroy_one(c.first);
        // A radio button of a group goes with its group.
        for (wxWindow *m : c.second->members)
            if (handle_of(m) == control) return;
    }
    records_.destroy_control(control);
}

void WxPanelShell::set_control_font(int panel, int button, WindowHandle font) {
    // The records keep the font too, whether or not there is a window to show it.
    records_.set_control_font(panel, button, font);
    const auto it = controls_.find({panel, button});
    if (it != controls_.end() && it->second->window)
        apply_control_font(it->second->window, kernel_font(font), kernel_font_height(font), false);
}

void WxPanelShell::set_control_command(WindowHandle panel_window, int panel, int button, const std::string &command) {
    Control *c = control_of(panel, button);
    if (!c) return records_.set_control_command(panel_window, panel, button, command);
    // The core's copy serves the control's own events; a bar button runs the text in the toolbar's
    // table, so both are set. A lone ";" does not replace the table's text.
    c->core.SetCommandText(command);
    if (Bar *b = bar_of(panel))
        if (b->toolbar && command != ";") b->tools.set_text(button, command);
    bar_registry().note_control_text(PanelWindowId(panel_window), button);
}

void WxPanelShell::set_control_window_text(int panel, int button, const std::string &text) {
    Control *c = control_of(panel, button);
    if (!c) return records_.set_control_window_text(panel, button, text);
    // The value controls are asked first, because some of them are built from several widgets and
    // a label set on the outer window would not reach the text.
    if (set_value_control_text(c->window, text)) return;
    // ChangeValue, unlike SetValue, sends no text event, so a text set by the kernel is not taken
    // for typing.
    if (auto *edit = dynamic_cast<wxTextCtrl *>(c->window))
        edit->ChangeValue(wxString::FromUTF8(text));
    else
        c->window->SetLabel(wxString::FromUTF8(text));
}

std::string WxPanelShell::control_window_text(int panel, int button) {
    Control *c = control_of(panel, button);
    if (!c) return records_.control_window_text(panel, button);
    std::string value;
    // Each reader answers false for a window that is not of its sort. Plain edits and choices
    // follow, and the label is the last resort, as for buttons and texts.
    if (value_control_text(c->window, &value) || rich_edit_text(c->window, &value) ||
        multicolumn_combo_text(c->window, &value))
        return value;
    if (auto *edit = dynamic_cast<wxTextCtrl *>(c->window)) return edit->GetValue().ToStdString(wxConvUTF8);
    if (auto *choice = dynamic_cast<wxChoice *>(c->window)) return choice->GetStringSelection().ToStdString(wxConvUTF8);
    return c->window->GetLabel().ToStdString(wxConvUTF8);
}

int WxPanelShell::slider_position(int panel, int button) {
    Control *c = control_of(panel, button);
    int value = 0;
    // Scroll bars come first; what is no slider either is answered by the records.
    if (c && scroll_bar_value(c->window, &value)) return value;
    auto *slider = c ? dynamic_cast<wxSlider *>(c->window) : nullptr;
    return slider ? slider->GetValue() : records_.slider_position(panel, button);
}

void WxPanelShell::set_slider(int panel, int button, int minimum, int maximum, int position, int step) {
    Control *c = control_of(panel, button);
    if (c && set_scroll_bar(c->window, minimum, maximum, position, step)) return;
    auto *slider = c ? dynamic_cast<wxSlider *>(c->window) : nullptr;
    if (!slider) return records_.set_slider(panel, button, minimum, maximum, position, step);
    set_panel_slider(slider, minimum, maximum, position, step);
}

// A negative colour means that it is left as it is. Only an edit of kind 6 takes both colours
// here; texts and links take the text colour.
void WxPanelShell::set_control_colours(int panel, int button, int64_t text_rgb, int64_t back_rgb) {
    Control *c = dispatched(panel, button);
    if (!c) return records_.set_control_colours(panel, button, text_rgb, back_rgb);
    switch (c->kind) {
    case 12:  // a colour box: frame and face both take the text colour
        // The box has no text, so the text colour becomes its ground and back_rgb is not used.
        if (text_rgb >= 0) c->window->SetBackgroundColour(colour_of(uint32_t(text_rgb)));
        break;
    case 6:
        if (text_rgb >= 0) c->window->SetForegroundColour(colour_of(uint32_t(text_rgb)));
        if (back_rgb >= 0) c->window->SetBackgroundColour(colour_of(uint32_t(back_rgb)));
        break;
    case 5:
    case 220:
    case 501:
        if (text_rgb >= 0) c->window->SetForegroundColour(colour_of(uint32_t(text_rgb)));
        break;
    // Other kinds keep the toolkit's colours, and no repaint is needed.
    default: return;
    }
    c->window->Refresh();
}

void WxPanelShell::set_button_colour(int panel, int button, uint32_t rgb) {
    Control *c = dispatched(panel, button);
    // Only colour buttons have a ColourChoice; others go to records_.
    if (!c || !c->colour) return records_.set_button_colour(panel, button, rgb);
    c->colour->set(rgb);
    paint_colour_button(c->window, rgb);
    c->window->SetFocus();
}

// Sets a control from the kernel without posting an event. A check box goes on to its next state
// whatever the index; lists of choices and groups take the index, counted from zero.
void WxPanelShell::set_control_selection(int kind, int panel, int button, int index) {
    Control *c = dispatched(panel, button);
    if (!c) return records_.set_control_selection(kind, panel, button, index);
    if (auto *box = dynamic_cast<wxCheckBox *>(c->window)) {
        if (c->kind == 18) {
            c->state = next_check_state(c->state);
            box->Set3StateValue(c->state == CheckState::kChecked         ? wxCHK_CHECKED
                                : c->state == CheckState::kIndeterminate ? wxCHK_UNDETERMINED
                                                                         : wxCHK_UNCHECKED);
        } else {
            box->SetValue(!box->GetValue());
            c->state = box->GetValue() ? CheckState::kChecked : CheckState::kUnchecked;
        }
    } else if (auto *choice = dynamic_cast<wxChoice *>(c->window)) {
        // An index outside the list leaves the selection as it was.
        if (index >= 0 && index < int(choice->GetCount())) choice->SetSelection(index);
    } else if (radio_box_select(c->window, index + 1)) {
    } else if (select_multicolumn_row(c->window, index)) {
    }
}

int WxPanelShell::trigger_control(int panel, int button) {
    Control *c = control_of(panel, button);
    if (!c) return records_.trigger_control(panel, button);
    // Only the stored mark flips; a bar button takes up the look at its next click, a plain button
    // clears the mark then.
    c->pushed = !c->pushed;
    return 1;
}

// Takes 1 to enable, 0 to disable and -999 to flip the pressed state. For a toolbar's button any
// other value changes nothing and returns its command id; elsewhere it enables.
int WxPanelShell::enable_control(int panel, int button, int value) {
    Control *c = control_of(panel, button);
    if (!c) return records_.enable_control(panel, button, value);
    Bar *b = bar_of(panel);
    if (b && b->toolbar) {
        if (value == 0 || value == 1) b->tools.set_mode(button, value);
        else if (value != -999) return b->tools.command_id(button);
    }
    if (value == -999) {
        c->pushed = !c->pushed;
        if (auto *toggle = dynamic_cast<wxToggleButton *>(c->window)) {
            // Bar buttons are toggle buttons, so they can show the flipped state; other controls
            // only remember it.
            toggle->SetValue(c->pushed != 0);
            toggle->Refresh();
        }
        return 1;
    }
    // The status bar's controls share the frame's table with the toolbars.
    if (b && b->status && (value == 0 || value == 1)) {
        // The table is keyed by the command id, which a status-bar control keeps for itself, while
        // a toolbar's control has handed it over.
        if (value == 0) disabled_commands().disable(c->command_id, button);
        else disabled_commands().enable(c->command_id);
    }
    c->window->Enable(value != 0);
    // The members are told apart from their group, as they are windows of their own.
    for (wxWindow *m : c->members) m->Enable(value != 0);
    // A drop-down button's arrow greys with it.
    if (wxWindow *arrow = drop_down_arrow_of(c->window->GetParent())) {
        arrow->Enable(value != 0);
        arrow->Refresh();
    }
    return 1;
}

void WxPanelShell::select_inner_entry(int restriction, int panel, int index) {
    records_.select_inner_entry(restriction, panel, index);
}

void WxPanelShell::focus_control(WindowHandle panel_window, int panel, int button) {
    Control *c = control_of(panel, button);
    if (!c) return records_.focus_control(panel_window, panel, button);
    c->window->SetFocus();
    if (auto *edit = dynamic_cast<wxTextCtrl *>(c->window)) edit->SelectAll();
}

void WxPanelShell::lock_toolbar(int panel, WindowHandle window, int value) {
    Bar *b = bar_of(panel);
    if (!frame_ || !b || !b->toolbar) {
        records_.lock_toolbar(panel, window, value);
        return;
    }
    // The lock object decides on the step. A bar not yet on screen keeps the request pending, and
    // the paint handler bound in create_panel_bar applies it at the first paint.
    apply_lock(*b, int(b->lock.set(value, b->toolbar->IsShownOnScreen())));
}

void WxPanelShell::apply_lock(Bar &b, int step) {
    // No step means that nothing has changed or that the lock waits for the first paint.
    if (step == int(ToolbarLock::Step::kNone) || !frame_) return;
    wxAuiPaneInfo &p = frame_->bars().GetPane(b.toolbar);
    if (!p.IsOk()) return;
    // A locked bar has no close button and stays where it is; unlocked, it
    // moves again (a -14 bar never moves).
    const bool free = step == int(ToolbarLock::Step::kUnlock) && b.kind != -14;
    // The four options go together: a bar that could still float or close would not be locked.
    p.CloseButton(free).Movable(free).Floatable(free).Gripper(free);
    // The bar's own gripper starts drags of its own.
    b.toolbar->SetGripperVisible(free);
    b.toolbar->Realize();
    frame_->bars().Update();
    // The lock is part of the report, and without the gripper the other bars of the dock may have
    // moved.
    report_toolbar(b, true);
    report_all_toolbars();
}

void WxPanelShell::place_control(int panel, WindowHandle control, const int position[4]) {
    for (auto &c : controls_)
        if (c.first.first == panel && handle_of(c.second->window) == control) {
            // position holds x, y, width and height, in that order.
            c.second->window->SetSize(position[0], position[1], position[2], position[3]);
            return;
        }
    records_.place_control(panel, control, position);
}

// --- plug-in controls ---

WindowHandle WxPanelShell::create_plugin_control(const PluginControlRequest &r) {
    Bar *b = bar_of(r.panel);
    if (!b || b->plan.bar == BarKind::kNone) return records_.create_plugin_control(r);
    // Only a docking dialog bar takes a plug-in's control; the other bars
    // are named and take none (a page bar silently).
    if (b->plan.bar != BarKind::kDialogBar) {
        const char *named = b->plan.bar == BarKind::kToolBar     ? "MFCVK_TOOLBAR"
                            : b->plan.bar == BarKind::kStatusBar ? "MFCVK_STATUSBAR"
                            : b->plan.bar == BarKind::kTabBar    ? "MFCVK_TABBEDBAR"
                            : b->plan.bar == BarKind::kFixedBar  ? "MFCVK_FIXEDDIALOGBAR"
                                                                 : nullptr;
        // kNoWindow is returned for each of these bars, whether or not a name was printed.
        if (named) vel_printf("%s\n", named);
        return kNoWindow;
    }
    const wxPoint at(r.x, r.y);
    const wxSize size(std::max(r.width, 1), std::max(r.height, 1));
    wxWindow *w = nullptr;
    // An id from 1 to 32766 is used for the window; others let the toolkit choose. A registered
    // control is given the id as it came.
    const int id = r.id > 0 && r.id < 32767 ? r.id : wxID_ANY;
    switch (r.code) {
    case 80: w = new wxButton(b->window, id, wxString::FromUTF8(r.text), at, size); break;
    case 81: w = new wxChoice(b->window, id, at, size); break;
    case 99: w = make_registered_control(r.class_name, r.text, r.id, b->window, at, size); break;
    default: return kNoWindow;
    }
    if (!w) return kNoWindow;
    w->Show();
    // These windows are not entered in controls_. They are children of the bar's window and end
    // with it.
    return handle_of(w);
}

int WxPanelShell::override_control(int panel, int button, WindowHandle window) {
    Bar *b = bar_of(panel);
    if (!b || b->plan.bar == BarKind::kNone) return records_.override_control(panel, button, window);
    // The bar shown decides: a tab or page bar has no dialog of its own.
    if (b->plan.bar != BarKind::kDialogBar || !b->window) {
        vel_printf("(W) override control is possible oonly on a DialogBar.\n");
        return 0;
    }
    // Only a window of the bar's own dialog takes a place in its keyboard
    // order: any other handle is no window of ours to touch.
    wxWindow *own = nullptr;
    for (wxWindow *child : b->window->GetChildren())
        if (handle_of(child) == window) own = child;
    // An unknown window changes nothing, yet the answer is 1 as for a success.
    if (!own) return 1;
    // The window takes the control's place in the order; the control stays
    // on the bar but Tab no longer stops at it.
    // (A control inside a holder of its own is placed by its holder.)
    const auto on_dialog = [b](wxWindow *w) {
        while (w && w->GetParent() != b->window) w = w->GetParent();
        return w;
    };
    Control *c = control_of(panel, button);
    // A control that sits in a holder is represented by that holder, because the Tab order is
    // among the direct children of the dialog.
    wxWindow *place = c && c->window && c->window != own ? on_dialog(c->window) : nullptr;
    // Without such a control the nearest lower number is taken: for button 5, when 4 does not
    // exist but 3 does, the window follows 3. With none below it keeps its place.
    for (int k = button - 1; !place && k >= 1; --k)
        if (Control *before = control_of(panel, k)) place = on_dialog(before->window);
    if (place && place != own) own->MoveAfterInTabOrder(place);
    if (c && c->window && c->window != own) {
        // A radio group's buttons take the focus one by one, so each has to be left out too.
        c->window->DisableFocusFromKeyboard();
        for (wxWindow *m : c->members) m->DisableFocusFromKeyboard();
    }
    return 1;
}

void WxPanelShell::show_status_coordinates(double x, double y, double z) {
    if (!frame_) return records_.show_status_coordinates(x, y, z);
    frame_->status_bar()->show_coordinates(x, y, z);
    // Gives the keyboard back to the command line after the coordinates are shown.
    shell_focus_command_edit();
}

// --- what stays records for now ---

// The kernel's list windows: bars of their own, or lists in a panel's
// window (shell/wx/controls/list_bars_wx.cpp).
WindowHandle WxPanelShell::make_list(const ListRequest &r, WindowHandle *inner) {
    Bar *b = frame_ && r.panel >= 0 ? bar_of(r.panel) : nullptr;
    // A negative panel number asks for a bar of its own. A list meant for a panel without a window
    // here goes to records_.
    if (!frame_ || (r.panel >= 0 && (!b || !b->window))) return records_.make_list(r, inner);
    // An older record of the same list number goes first, so that the later list calls do not find
    // two.
    records_.list_destroy(r.list);
    wxWindow *list = nullptr;
    wxWindow *made = wx_list_bars().make(r, frame_, b ? b->window : nullptr, &list);
    if (!made) return records_.make_list(r, inner);
    *inner = handle_of(list);
    return handle_of(made);
}
void WxPanelShell::list_add(int list, int row, const std::vector<std::string> &columns) {
    // The list calls go to the window when there is one of that number, and to the records
    // otherwise. The grid and tree calls below choose in the same way.
    if (wx_list_bars().has(list)) return wx_list_bars().add(list, row, columns);
    records_.list_add(list, row, columns);
}
void WxPanelShell::list_change(int list, int row, const std::vector<std::string> &columns) {
    if (wx_list_bars().has(list)) return wx_list_bars().change(list, row, columns);
    records_.list_change(list, row, columns);
}
void WxPanelShell::list_delete_item(int list, int item) {
    if (wx_list_bars().has(list)) return wx_list_bars().delete_item(list, item);
    records_.list_delete_item(list, item);
}
void WxPanelShell::list_destroy(int list) {
    if (wx_list_bars().has(list)) return wx_list_bars().destroy(list);
    records_.list_destroy(list);
}
void WxPanelShell::list_select_item(int list, int item) {
    if (wx_list_bars().has(list)) return wx_list_bars().select(list, item);
    records_.list_select_item(list, item);
}
void WxPanelShell::list_set_extent(WindowHandle window, int pixels) {
    if (!wx_list_bars().set_extent(window, pixels)) records_.list_set_extent(window, pixels);
}
std::string WxPanelShell::dump_control(int panel, int button) { return records_.dump_control(panel, button); }
std::string WxPanelShell::dump_list_bar(int list) {
    return wx_list_bars().has(list) ? wx_list_bars().dump(list) : records_.dump_list_bar(list);
}
void WxPanelShell::fill_list_control(int panel, int button, const std::string &file, char separator) {
    Control *c = control_of(panel, button);
    // Only the two list kinds can be filled from a file here.
    if (!c || (c->kind != 505 && c->kind != 506)) return records_.fill_list_control(panel, button, file, separator);
    fill_from_list_file(*c, file, separator);
}
void WxPanelShell::control_list_delete(int panel, int button, int item) {
    records_.control_list_delete(panel, button, item);
}
void WxPanelShell::control_list_change(int panel, int button, int row, const std::vector<std::string> &columns) {
    records_.control_list_change(panel, button, row, columns);
}
WindowHandle WxPanelShell::create_grid(const GridRequest &r) {
    Bar *b = frame_ ? bar_of(r.panel) : nullptr;
    // A page of a page bar takes no grid.
    if (!b || handle_of(b->window) != r.parent || b->toolbar || b->status) return records_.create_grid(r);
    // A page of a tab bar may hold a grid. A page of another container gets none, and the answer
    // is kNoWindow, not a record.
    if (b->page_of) {
        const Bar *owner = bar_of(b->page_of);
        if (owner && owner->plan.bar != BarKind::kTabBar) return kNoWindow;
    }
    if (!wx_panel_grids().create(r, b->window)) return kNoWindow;
    // The grid window's handle is looked up after create, which stored it under the request's id.
    return handle_of(wx_panel_grids().grid(r.id));
}
void WxPanelShell::grid_add_column(int id, int column, const std::string &title, int type, int size, int read_only,
                                   int align) {
    if (!wx_panel_grids().has(id)) return records_.grid_add_column(id, column, title, type, size, read_only, align);
    wx_panel_grids().add_column(id, column, title, type, size, read_only, align);
}
void WxPanelShell::grid_add_row(int id, int row, const std::string &title, int header, int size) {
    if (!wx_panel_grids().has(id)) return records_.grid_add_row(id, row, title, header, size);
    wx_panel_grids().add_row(id, row, title, header, size);
}
void WxPanelShell::grid_delete_column(int id, int column) {
    if (!wx_panel_grids().has(id)) return records_.grid_delete_column(id, column);
    wx_panel_grids().delete_column(id, column);
}
void WxPanelShell::grid_delete_row(int id, int row) {
    if (!wx_panel_grids().has(id)) return records_.grid_delete_row(id, row);
    wx_panel_grids().delete_row(id, row);
}
void WxPanelShell::grid_remove(int id) {
    if (!wx_panel_grids().has(id)) return records_.grid_remove(id);
    wx_panel_grids().remove(id);
}
std::string WxPanelShell::grid_cell(int id, int column, int row, char cell_separator, char line_separator) {
    if (!wx_panel_grids().has(id)) return records_.grid_cell(id, column, row, cell_separator, line_separator);
    return wx_panel_grids().cell(id, column, row, cell_separator, line_separator);
}
void WxPanelShell::grid_set_cell(int id, int column, int row, const std::string &text,
                                 const std::vector<std::string> &options) {
    if (!wx_panel_grids().has(id)) return records_.grid_set_cell(id, column, row, text, options);
    wx_panel_grids().set_cell(id, column, row, text, options);
}
void WxPanelShell::add_tree_node(WindowHandle tree, WindowHandle panel_window, const TreeNodeRecord &node) {
    if (!wx_panel_trees().has(tree)) return records_.add_tree_node(tree, panel_window, node);
    wx_panel_trees().add(tree, node);
}
void WxPanelShell::delete_tree_node(WindowHandle tree, int number) {
    if (!wx_panel_trees().has(tree)) return records_.delete_tree_node(tree, number);
    wx_panel_trees().remove(tree, number);
}
int WxPanelShell::find_tree_node(WindowHandle tree, int mode, const std::string &key) {
    if (!wx_panel_trees().has(tree)) return records_.find_tree_node(tree, mode, key);
    return wx_panel_trees().find(tree, mode, key);
}
void WxPanelShell::set_tree_node(WindowHandle tree, int number, TreeAttribute attribute, const std::string &value) {
    if (!wx_panel_trees().has(tree)) return records_.set_tree_node(tree, number, attribute, value);
    wx_panel_trees().set(tree, number, attribute, value);
}
void WxPanelShell::select_tree_node(WindowHandle tree, int number, int quiet) {
    if (!wx_panel_trees().has(tree)) return records_.select_tree_node(tree, number, quiet);
    wx_panel_trees().select(tree, number, quiet != 0);
}
void WxPanelShell::enable_tree_node(WindowHandle tree, int number, int enable) {
    if (!wx_panel_trees().has(tree)) return records_.enable_tree_node(tree, number, enable);
    // Only 1 enables; other values disable the node.
    wx_panel_trees().enable(tree, number, enable == 1);
}
int WxPanelShell::put_rich_text(int panel, int button, const std::string &file, int append) {
    Control *c = control_of(panel, button);
    if (!c) return records_.put_rich_text(panel, button, file, append);
    // Appends only for 1; other values replace the text.
    return put_rich_file(c->window, file, append == 1);
}

WxPanelShell &wx_panel_shell() {
    // Lives to the process's end: the end sequence still destroys panels.
    static WxPanelShell *const shell = new WxPanelShell;
    return *shell;
}

// Called while the frame still exists, so that ids and registry entries are given back before its
// windows go.
void wx_panels_frame_closing() { wx_panel_shell().detach(); }

bool wx_panels_tab_key(bool backwards) { return wx_panel_shell().tab_key(backwards); }

void WxPanelShell::theme_changed(uint32_t background) {
    for (auto &b : bars_) {
        Bar &bar = *b.second;
        if (bar.toolbar) {
            // A new art object for each toolbar, because the toolbar owns and deletes it. Realize
            // lays the bar out with it.
            bar.toolbar->SetArtProvider(new ThemedToolBarArt(wx_colour(background)));
            bar.toolbar->Realize();
            bar.toolbar->Refresh();
            continue;
        }
        // The status bar belongs to the frame and is not coloured here.
        if (bar.status || !bar.container) continue;
        bar.container->SetBackgroundColour(wx_colour(background));
        bar.container->Refresh();
        // The tabs' accent is the theme's caption colour.
        restyle_tabs(bar);
    }
    if (frame_) frame_->bars().Update();
}

void wx_panels_theme_changed() {
    // Without a main frame there is no theme to read, and nothing is done.
    if (CMainFrame *f = main_frame()) wx_panel_shell().theme_changed(theme_colours(f->theme()).bar_background);
}

void wx_panels_report_placements() { wx_panel_shell().report_placements(); }
