// The windowed shell's probes, through the internal headers beside the
// files whose state they read, or through the toolkit itself.
#include "shell/wx/testing/shell_wx_probes.h"

#include <dlfcn.h>

#include <wx/aui/framemanager.h>
#include <wx/combo.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

#include <functional>

#include "shell/core/controls/menu_bar_rules.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/dialogs/splash_window_internal.h"
#include "shell/wx/dialogs/standard_dialogs_internal.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/frame_toolbars.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/panels/panel_shell_wx_internal.h"
#include "shell/wx/panels/panel_trees_wx_internal.h"

// Reads the windowed shell's state for the window scenarios without changing it. Some probes
// return the shell's internal globals, some walk the window tree down from the main frame, and
// others are members of the shell's classes that look into their private tables. What is not found
// comes back as null, -1, false or an empty value, and the pointers handed out stay owned by the
// shell.
CVelkoSplashWnd *splash_window() { return shell_internal::g_splash; }

wxFileDialog *shell_open_file_dialog() { return shell_internal::g_open_chooser; }

std::string shell_file_dialog_name_label(wxFileDialog &dialog) {
    return shell_internal::chooser_name_label(dialog, std::string());
}

int list_box_extent(wxListBox *box) {
#ifdef __WXGTK__
    // The list box on GTK is a tree view of one column; its least width is
    // read back through the GTK library the toolkit runs on.
    auto get_column = reinterpret_cast<void *(*)(void *, int)>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_column"));
    auto min_width = reinterpret_cast<int (*)(void *)>(dlsym(RTLD_DEFAULT, "gtk_tree_view_column_get_min_width"));
    if (!box || !box->m_treeview || !get_column || !min_width) return -1;
    void *column = get_column(box->m_treeview, 0);
    return column ? min_width(column) : -1;
#else
    (void)box;
    return -1;
#endif
}

int multicolumn_row_height(wxWindow *window) {
    // A grid combo is a combo control whose popup is a grid.
    auto *combo = dynamic_cast<wxComboCtrl *>(window);
    // Each step may give null, for another kind of window, a combo without a popup or a popup that
    // is no grid; all of them end in -1.
    wxComboPopup *popup = combo ? combo->GetPopupControl() : nullptr;
    auto *grid = popup ? dynamic_cast<wxGrid *>(popup->GetControl()) : nullptr;
    if (!grid) return -1;
    // A grid without rows gives 0, which tells it from -1 for no grid; row 0 is asked for only
    // when it exists.
    return grid->GetNumberRows() > 0 ? grid->GetRowSize(0) : 0;
}

namespace {

// The first window at or under top of the class that satisfies the test.
template <class T>
T *find_under(wxWindow *top, const std::function<bool(T *)> &test) {
    // Ends the search for a null top, so callers may pass main_frame() unchecked.
    if (!top) return nullptr;
    if (auto *w = dynamic_cast<T *>(top))
        if (test(w)) return w;
    // Depth first, with a window tested before its children. A window of the right class that
    // fails the test is still searched below.
    for (wxWindow *child : top->GetChildren())
        if (T *found = find_under<T>(child, test)) return found;
    return nullptr;
}

}  // namespace

wxWindow *ribbon_window() {
    // The ribbon stands in a row of its own in the main frame's top pane.
    auto *bar = find_under<wxRibbonBar>(main_frame(), [](wxRibbonBar *) { return true; });
    wxWindow *row = bar ? bar->GetParent() : nullptr;
    // IsShown tells the row's own flag only, not whether its parents are visible.
    return row && row->IsShown() ? row : nullptr;
}

wxRibbonButtonBar *ribbon_button_bar_of(int command_id) {
    return find_under<wxRibbonButtonBar>(
        main_frame(), [command_id](wxRibbonButtonBar *b) { return b->GetItemById(command_id) != nullptr; });
}

// The first menu wins among equal titles. The loop counts titles_ but compares the bar's own
// labels, so index i must mean the same menu in both.
int CEnhancedMenuBar::FindMenu(const wxString &title) const {
    const std::string wanted = menu_title_text(title.ToStdString(wxConvUTF8));
    for (size_t i = 0; i < titles_.size(); ++i)
        if (GetMenuLabelText(i).ToStdString(wxConvUTF8) == wanted) return int(i);
    return wxNOT_FOUND;
}

wxWindow *WxListBars::list_window(int list) const {
    // find rather than operator[], which would add an entry for an unknown list and is not allowed
    // in a const method.
    const auto at = lists_.find(list);
    return at == lists_.end() ? nullptr : at->second.list;
}

// Compares addresses only and never follows the pointer it is given.
wxWindow *FrameBars::caption_of(const wxWindow *bar) const {
    for (const Held &b : bars_)
        if (b.bar == bar) return b.caption;
    return nullptr;
}

wxString CMainFrame::message_caption() {
    const wxAuiPaneInfo &pane = bars_.GetPane(message_host_);
    // For a window it does not manage, GetPane returns an invalid pane instead of failing, so IsOk
    // comes first. A pane without a caption also gives the empty text.
    return pane.IsOk() && pane.HasCaption() ? pane.caption : wxString();
}

// The two kinds use different coordinates: a child frame's rectangle is relative to its parent, a
// floating frame's to the screen. A number that is neither gives a default FrameRect.
FrameRect MdiArea::frame_rect(int window) {
    auto rect_of = [](const wxRect &r) { return FrameRect{r.x, r.y, r.width, r.height}; };
    if (CChildFrame *c = child(window)) return rect_of(c->GetRect());
    if (CChildExtFrame *f = floating(window)) return rect_of(f->GetScreenRect());
    return FrameRect();
}

// Returns a copy of the fields as they are now; an unknown panel and button pair gives a default
// view.
WxPanelShell::ControlView WxPanelShell::control_view(int panel, int button) const {
    ControlView v;
    const auto c = controls_.find({panel, button});
    if (c == controls_.end()) return v;
    v.window = c->second->window;
    v.kind = c->second->kind;
    v.command_id = c->second->command_id;
    return v;
}

wxWindow *WxPanelShell::bar_window(int panel) const {
    const auto b = bars_.find(panel);
    return b == bars_.end() ? nullptr : b->second->container;
}

// Null has two meanings here: an unknown panel, or a panel bar that holds no book.
wxBookCtrlBase *WxPanelShell::pages(int panel) const {
    const auto b = bars_.find(panel);
    return b == bars_.end() ? nullptr : b->second->book;
}

// False also covers an unknown tree or node, so it does not prove that a disabled node exists.
bool WxPanelTrees::enabled(WindowHandle tree, int number) const {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return false;
    const auto n = it->second->nodes.find(number);
    return n != it->second->nodes.end() && n->second.enabled;
}

std::string WxPanelTrees::path(WindowHandle tree, int number) const {
    const auto it = trees_.find(tree);
    if (it == trees_.end()) return std::string();
    const auto n = it->second->nodes.find(number);
    return n == it->second->nodes.end() ? std::string() : n->second.path;
}

// The pointer is borrowed from the tree's record and must not be kept beyond it; null may also
// mean a known tree without boxes.
const TreeBoxes *WxPanelTrees::boxes(WindowHandle tree) const {
    const auto it = trees_.find(tree);
    return it == trees_.end() ? nullptr : it->second->boxes.get();
}
