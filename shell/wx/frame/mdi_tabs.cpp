// The MDI tab strip.
#include "shell/wx/frame/mdi_tabs.h"

#include <wx/app.h>
#include <wx/panel.h>

#include <algorithm>

#include "shell/core/bars/frame_registry.h"
#include "shell/core/text/line_roads.h"
#include "shell/core/window_macros.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/controls/setting_pictures.h"

namespace {

long strip_style(const TabStripSettings &s) {
    long style = 0;  // one strip: tabs are never split off
    // The strip lies over or under the windows; a side strip is not
    // offered by the toolkit and lies over them.
    style |= s.side == TabSide::kBottom ? wxAUI_NB_BOTTOM : wxAUI_NB_TOP;
    if (s.dragging) style |= wxAUI_NB_TAB_MOVE;
    if (s.scroll) style |= wxAUI_NB_SCROLL_BUTTONS;
    if (s.close_on_page == 1) style |= wxAUI_NB_CLOSE_ON_ALL_TABS;
    if (s.close_on_page == 3) style |= wxAUI_NB_CLOSE_ON_ACTIVE_TAB;
    // TAB_ENABLE_GWINDOW_CLOSE alone: the chosen tab has one.
    if (s.close_buttons && s.close_on_page == 0) style |= wxAUI_NB_CLOSE_ON_ACTIVE_TAB;
    return style;
}

}  // namespace

MdiTabs::MdiTabs(wxWindow *parent, MdiArea *area, const TabStripSettings &settings)
    : wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, strip_style(settings)), area_(area) {
    if (!settings.bold_selection) SetSelectedFont(GetFont());
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent &event) {
        event.Skip();
        const int tab = event.GetSelection();
        if (following_ || tab < 0 || size_t(tab) >= windows_.size()) return;
        const int window = windows_[size_t(tab)];
        // The graphics refresh waits while the active window changes.
        wxTheApp->CallAfter([this, window] {
            graphics_frame_clicked(window);
            if (main_frame()) main_frame()->refresh_graphics();
        });
    });
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [this](wxAuiNotebookEvent &event) {
        // The window's close macro decides, as the close box of its frame
        // in the MDI modes; the tab goes when the window is deleted.
        event.Veto();
        const int tab = event.GetSelection();
        if (tab < 0 || size_t(tab) >= windows_.size()) return;
        const int window = windows_[size_t(tab)];
        wxTheApp->CallAfter([window] { shell_run_window_macro(WindowMacro::kClose, window); });
    });
    Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, [](wxAuiNotebookEvent &event) {
        const std::string menu = shell_context_menu_file("TMDI_CONTEXT_MENU");
        if (menu.empty()) {
            event.Skip();
            return;
        }
        wxTheApp->CallAfter([menu] { shell_run_menu_item(menu.c_str()); });
    });
}

// The tabs and the thin page area under them (the strip holds no pages of
// its own); 25 pixels when the toolkit has not measured its tabs yet.
int MdiTabs::strip_height() const { return std::max(GetTabCtrlHeight(), 25) + 2; }

void MdiTabs::follow() {
    std::vector<int> windows;
    std::vector<std::string> titles;
    for (CChildFrame *c : area_->children()) {
        windows.push_back(c->window());
        titles.push_back(c->title());
    }
    following_ = true;
    if (windows != windows_) {
        DeleteAllPages();
        // Each tab shows the document icon before its title.
        const wxBitmap icon = setting_picture("VELKO_DOCUMENT_ICON", 16);
        for (size_t i = 0; i < windows.size(); ++i)
            AddPage(new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1)), wxString::FromUTF8(titles[i]), false,
                    icon.IsOk() ? wxBitmapBundle(icon) : wxBitmapBundle());
        windows_ = windows;
        titles_ = titles;
    } else if (titles != titles_) {
        for (size_t i = 0; i < titles.size(); ++i) SetPageText(i, wxString::FromUTF8(titles[i]));
        titles_ = titles;
    }
    const int active = frame_registry().GetActiveWindowNumber();
    for (size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i] == active && GetSelection() != int(i)) ChangeSelection(i);
    following_ = false;
}
