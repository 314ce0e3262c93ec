// The main frame's Window menu.
#include "shell/wx/frame/window_menu.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include "gwin/graphics_targets.h"
#include "gwin/window_statements.h"
#include "gwin/window_table.h"
#include "kernel/messages/output.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_area.h"

namespace {

// Starting above wxID_HIGHEST keeps these ids clear of the toolkit's stock ids. The values run on
// from the first, so an entry put in the middle shifts those after it.
enum {
    kNewWindow = wxID_HIGHEST + 100, kCloseWindow, kCascade, kTileSideBySide, kTileStacked, kNextWindow, kFloat, kDock,
    kHistory,
};

// Does nothing while there is no main frame, so the actions below can call it unconditionally.
void refresh() {
    if (CMainFrame *f = main_frame()) f->refresh_graphics();
}

}  // namespace

// Takes the lowest free number from 2 up, as 1 is the main graphics window: with 2 and 3 in use,
// the new window is 4. Returns that number, or 0 on failure.
int window_menu_new_window(void) {
    for (int id = 2; id <= kGraphicsWindows; ++id) {
        if (GIF2_get_window_handle_if_used(id) != kNoWindow) continue;
        // The gst_gwindow calls pass no object between them, so the settings gather in shared
        // state. Each action here therefore starts with a reset and sets the window number before
        // its own option.
        gst_gwindow_reset();
        gst_gwindow_set_id(id);
        gst_gwindow_set_title("Graphic Window " + std::to_string(id));
        const int made = gst_gwindow_apply();
        refresh();
        // Success needs both a result of 1 and a handle now present under the number. A failed
        // attempt returns 0 without trying the next free number.
        return made == 1 && GIF2_get_window_handle_if_used(id) != kNoWindow ? id : 0;
    }
    vel_printf("(E) Every graphics window number is in use.\n");
    return 0;
}

void window_menu_close_window(void) {
    const int id = GIF2_get_current_window();
    // The test also catches any value below 1, so the delete statement is only built for window 2
    // and up.
    if (id <= 1) {
        vel_printf("(E) Graphics window 1 is the main graphics window: it cannot be closed.\n");
        return;
    }
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    gst_gwindow_set_delete();
    gst_gwindow_apply();
    refresh();
}

// Acts on the current window. The statement is applied only when set_arrange accepts the mode, but
// the refresh runs either way.
void window_menu_arrange(int mode) {
    gst_gwindow_reset();
    gst_gwindow_set_id(GIF2_get_current_window());
    if (gst_gwindow_set_arrange(mode)) gst_gwindow_apply();
    refresh();
}

// 1 floats the current window and 0 docks it. Unlike the other actions, this one goes through
// gst_gwindow_float with no apply call after it.
void window_menu_float(int flag) {
    gst_gwindow_reset();
    gst_gwindow_set_id(GIF2_get_current_window());
    gst_gwindow_float(flag);
    refresh();
}

// Returns a new menu for the caller to attach. The handlers are bound to the frame, not to the
// menu, so each call for the same frame adds another set of them.
wxMenu *make_window_menu(wxFrame *frame) {
    auto *menu = new wxMenu;
    // The single-frame mode has one graphics window, which can be neither
    // added to, arranged, floated nor closed: only the history is offered.
    const auto *main = dynamic_cast<const CMainFrame *>(frame);
    // A frame that is not a CMainFrame makes the cast null and gets the full menu.
    if (main && main->window_mode() == 0) {
        menu->Append(kHistory, "Command &History...");
        frame->Bind(wxEVT_MENU, [](wxCommandEvent &) {
            // The frame is looked up when the item is chosen, not captured, so the handler holds
            // no pointer that could go stale.
            if (CMainFrame *f = main_frame()) f->open_history();
        }, kHistory);
        return menu;
    }
    menu->Append(kNewWindow, "&New Window");
    menu->Append(kCloseWindow, "&Close Window");
    menu->AppendSeparator();
    menu->Append(kCascade, "C&ascade");
    menu->Append(kTileSideBySide, "Tile Side by &Side");
    menu->Append(kTileStacked, "Tile &One Above Another");
    // The text after the tab character is the accelerator: the toolkit makes Ctrl+F6 trigger the
    // item.
    menu->Append(kNextWindow, "Ne&xt Window\tCtrl+F6");
    menu->AppendSeparator();
    menu->Append(kFloat, "&Float Window");
    menu->Append(kDock, "&Dock Window");
    menu->AppendSeparator();
    menu->Append(kHistory, "Command &History...");
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) { window_menu_new_window(); }, kNewWindow);
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) { window_menu_close_window(); }, kCloseWindow);
    // The mode numbers pair with the labels above: 1 cascades, 2 tiles side by side, 3 tiles one
    // above another.
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) { window_menu_arrange(1); }, kCascade);
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) { window_menu_arrange(2); }, kTileSideBySide);
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) { window_menu_arrange(3); }, kTileStacked);
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) {
        // Without an MDI area the command does nothing.
        if (MdiArea *area = mdi_area()) area->next_window();
    }, kNextWindow);
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) { window_menu_float(1); }, kFloat);
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) { window_menu_float(0); }, kDock);
    frame->Bind(wxEVT_MENU, [](wxCommandEvent &) {
        if (CMainFrame *f = main_frame()) f->open_history();
    }, kHistory);
    return menu;
}
