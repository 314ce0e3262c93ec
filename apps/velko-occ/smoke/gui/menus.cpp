// velko_gui_smoke's scenarios of the menu bar: BAR's menus frozen and
// thawed, Esc handing the keyboard back, the menu bar's keys, and the bar
// floated and docked.
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/velko-occ/smoke/gui/scenarios.h"
#include "apps/velko-occ/smoke/gui/steps.h"
#include "apps/velko-occ/smoke/smoke_support.h"
#include "apps/velko-occ/window_layer.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services.h"
#include "gwin/panels/panel_table.h"
#include "gwin/window_table.h"
#include "platform/event_loop.h"
#include "shell/command_line.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/core/text/master_menu.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/tree_boxes_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/dialogs/about_dialog.h"
#include "shell/wx/dialogs/folder_dialog.h"
#include "shell/wx/dialogs/history_dialog.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/dialogs/prompt_dialog.h"
#include "shell/wx/dialogs/splash_window.h"
#include "shell/wx/testing/shell_wx_probes.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_tabs.h"
#include "shell/wx/frame/page_stack.h"
#include "shell/wx/frame/ribbon_view.h"
#include "shell/wx/frame/status_bar.h"
#include "shell/wx/frame/window_menu.h"
#include "shell/wx/panels/panel_grids_wx.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/panels/panel_trees_wx.h"
#include "shell/wx/windowed_app.h"

namespace gui_scenario {

void menus(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    smoke_pump(300);
    const size_t free_ids = dynamic_command_ids().free_count();
    CEnhancedMenuBar *bar = kernel_menus().bar();
    if (!bar || bar->GetMenuCount() != 1 || bar->GetMenuLabelText(0) != "Window")
        smoke_fail("the bar does not start with the Window menu alone");
    smoke_type_line(frame, "BAR file=bar, on");
    if (!smoke_wait_for([&] { return bar->FindMenu("Tools") == 1 && bar->FindMenu("Windows") == 2; })) {
        std::string titles;
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) titles += "<" + bar->GetMenuLabelText(m).ToStdString() + ">";
        smoke_fail("BAR did not put Tools and Windows into the menu bar: " + titles + " [" + smoke_message_text(frame) + "]");
    }
    // Grid carries its shortcut and a check mark, Mark its image.
    wxMenu *tools_menu = bar->GetMenu(1);
    const int grid_at = tools_menu->FindItem("Grid");
    wxMenuItem *grid = grid_at == wxNOT_FOUND ? nullptr : tools_menu->FindItem(grid_at);
    if (!grid || !grid->IsCheckable() || !grid->IsChecked() || grid->GetItemLabel() != "Grid\tCtrl+G")
        smoke_fail("the item Grid has no shortcut or no check mark");
    const int mark_at = tools_menu->FindItem("Mark");
    if (mark_at == wxNOT_FOUND || !tools_menu->FindItem(mark_at)->GetBitmap().IsOk())
        smoke_fail("the item Mark has no image");
    smoke_pump(300);
    save_frame_shot(frame, "menus_bar.png");
    const wxRect strip = menu_strip(frame);
    const wxImage shown = smoke_screen_rect(strip);
    if (const char *folder = std::getenv("VELKO_GUI_SHOTS"))
        shown.SaveFile(wxString(folder) + "/menus_strip.png", wxBITMAP_TYPE_PNG);
    const auto words = words_of(shown);
    if (words.size() < 2) smoke_fail("the menu bar does not show two menu titles");
    const std::pair<int, int> tools = words[1];
    const int tools_dark = darkest(shown, tools.first, tools.second);
    std::printf("menu titles at %d-%d and %d-%d, Tools darkest %d\n", words[0].first, words[0].second, tools.first,
                tools.second, tools_dark);
    std::fflush(stdout);

    // A click on Tools, then on its first item Line: the line is drawn and
    // the menu posted WT 4.
    const wxImage before = screen_pixels(frame);
    const wxPoint title(strip.x + (tools.first + tools.second) / 2, strip.y + strip.height / 2);
    // Mark's picture (run.png: an 8 by 8 green square) shows beside its
    // label while the menu is open; the status bar's button shows the same
    // picture all the time, so the open menu adds one square.
    const auto picture_pixels = [] { return screen_pixels_of(0, 128, 0); };
    const long closed_green = picture_pixels();
    click_at(title);
    smoke_pump(400);
    save_frame_shot(frame, "menus_open.png");
    const long open_green = picture_pixels();
    if (open_green - closed_green < 40)
        smoke_fail("the item Mark's picture does not show in the open menu: " + std::to_string(open_green - closed_green) +
                   " more pixels of it");
    click_at(wxPoint(title.x + 10, strip.GetBottom() + 16));
    if (!smoke_wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        smoke_fail("choosing Tools, Line did not draw the line: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "TELL 'menu', WT");
    smoke_expect_message(frame, "menu 4", "the menu item did not post WT 4");
    // The menu marked as the window list lists the graphics windows when
    // it opens.
    if (words.size() < 3) smoke_fail("the menu bar does not show the Windows title");
    const wxPoint windows_title(strip.x + (words[2].first + words[2].second) / 2, strip.y + strip.height / 2);
    click_at(windows_title);
    smoke_pump(400);
    save_frame_shot(frame, "menus_window_list.png");
    wxMenu *windows = bar->GetMenu(2);
    bool listed = false;
    for (wxMenuItem *item : windows->GetMenuItems())
        if (item->GetItemLabelText().StartsWith("1 ") && item->IsChecked()) listed = true;
    click_at(windows_title);  // closes it again
    smoke_pump(300);
    if (!listed) smoke_fail("the window list does not list graphics window 1");

    // FREEZE greys the kernel's menus (the Window menu stays), UNFREEZE
    // brings them back.
    smoke_type_line(frame, "FREEZE mb");
    if (!smoke_wait_for([&] { return !bar->IsEnabledTop(1) && bar->IsEnabledTop(0); }))
        smoke_fail("FREEZE mb did not grey Tools alone");
    smoke_pump(300);
    const int frozen_dark = darkest(smoke_screen_rect(strip), tools.first, tools.second);
    if (frozen_dark < tools_dark + 40)
        smoke_fail("the greyed Tools title looks as dark as before (" + std::to_string(frozen_dark) + ")");
    smoke_type_line(frame, "UNFREEZE mb");
    if (!smoke_wait_for([&] { return bar->IsEnabledTop(1); })) smoke_fail("UNFREEZE mb did not enable Tools");
    smoke_pump(300);
    if (darkest(smoke_screen_rect(strip), tools.first, tools.second) > tools_dark + 20)
        smoke_fail("the Tools title stayed grey");

    // A toolbar at the top with two buttons; a click on the first runs its
    // command and posts panel 6, button 1, WT 5.
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=6, pin=-5, title='Draw'");
    smoke_type_line(frame, "OPTIONS panel=6, file=tb");
    if (!smoke_wait_for([&] { return panels.control_view(6, 1).window && panels.control_view(6, 2).window; }))
        smoke_fail("the toolbar's buttons were not made: [" + smoke_message_text(frame) + "]");
    auto *toolbar = dynamic_cast<wxAuiToolBar *>(panels.bar_window(6));
    if (!toolbar) smoke_fail("panel 6 is no toolbar");
    wxAuiPaneInfo &pane = frame.bars().GetPane(toolbar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP)
        smoke_fail("the toolbar is not docked at the top");
    wxWindow *first = panels.control_view(6, 1).window;
    if (!smoke_wait_for([&] { return first->IsShownOnScreen() && first->GetScreenRect().y < frame.graphics_view()->GetScreenRect().y; }))
        smoke_fail("the toolbar's button is not shown above the graphics area");
    if (panels.toolbars_edge_of(0x2000) < first->GetScreenRect().GetBottom())
        smoke_fail("the top toolbars' edge is above the button");
    smoke_pump(300);
    save_frame_shot(frame, "menus_toolbar.png");
    const wxImage before_tool = screen_pixels(frame);
    click_at(centre_of(first));
    if (!smoke_wait_for([&] { return changed_pixels(before_tool, screen_pixels(frame)) >= 5; }))
        smoke_fail("the toolbar button did not draw its line: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "TELL 'tool', MN, BN, WT");
    smoke_expect_message(frame, "tool 6 1 5", "the toolbar button's event is not 6, 1, 5");
    save_frame_shot(frame, "menus_tool_clicked.png");
    // Tab and Shift+Tab go round the toolbar's edit and check box (the bar
    // buttons are not in its tab list).
    {
        wxWindow *edit = panels.control_view(6, 3).window, *box = panels.control_view(6, 4).window;
        if (!dynamic_cast<wxTextCtrl *>(edit) || !dynamic_cast<wxCheckBox *>(box))
            smoke_fail("the toolbar's edit and check box were not made");
        edit->SetFocus();
        if (!smoke_wait_for([&] { return wxWindow::FindFocus() == edit; }))
            smoke_fail("the toolbar's edit does not take the focus");
        wxUIActionSimulator sim;
        sim.KeyDown(WXK_SHIFT);
        sim.Char(WXK_TAB, wxMOD_SHIFT);
        sim.KeyUp(WXK_SHIFT);
        if (!smoke_wait_for([&] { return wxWindow::FindFocus() == box; }))
            smoke_fail("Shift+Tab on the first entry did not go to the last");
        sim.Char(WXK_TAB);
        if (!smoke_wait_for([&] { return wxWindow::FindFocus() == edit; }))
            smoke_fail("Tab on the last entry did not go to the first");
    }
    // A right click on the bar's empty part runs TOOLBAR_CONTEXT_ACTION.
    {
        const wxRect t = toolbar->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(wxPoint(t.GetRight() - 30, t.y + t.height / 2));
        smoke_pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        smoke_expect_message(frame, "context of the bar",
                             "the right click on the toolbar did not run its context action");
    }

    // The coordinate pane follows the pointer while an input waits.
    CEnhancedStatusBar *status = frame.status_bar();
    if (!status->coordinates_on()) smoke_fail("STATUSBAR_COORDINATES did not switch the coordinate pane on");
    smoke_type_line(frame, "COORDINATE panel=6, button=2, on");
    const wxRect view = frame.graphics_view()->GetScreenRect();
    std::vector<std::string> seen;
    wxTimer mover;
    int step = 0;
    mover.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        wxUIActionSimulator sim;
        sim.MouseMove(view.GetPosition() + wxPoint(60 + 80 * (step % 3), 60 + 50 * (step % 3)));
        seen.push_back(status->GetStatusText(1).ToStdString());
        if (++step == 8) mover.Stop();
    });
    mover.Start(250);
    smoke_type_line(frame, "POLLING t=3000; 'move';;");
    smoke_wait_for([&] { return step >= 8; });
    mover.Stop();
    std::string texts;
    for (const std::string &t : seen) texts += "[" + t + "]";
    std::printf("coordinate pane: %s\n", texts.c_str());
    std::fflush(stdout);
    std::vector<std::string> distinct;
    for (const std::string &t : seen)
        if (!t.empty() && std::find(distinct.begin(), distinct.end(), t) == distinct.end()) distinct.push_back(t);
    if (distinct.size() < 2)
        smoke_fail("the coordinate pane did not follow the pointer: " + texts + " [" + smoke_message_text(frame) + "]");
    save_frame_shot(frame, "menus_status.png");
    smoke_type_line(frame, "COORDINATE off");

    // The status-bar panel puts its button and check box into panes of
    // their own; its button posts panel 7; off, only the prompt pane and
    // the coordinate pane stay.
    const int status_height = status->GetSize().y;
    smoke_type_line(frame, "PANEL panel=7, pin=-6, row=3");
    smoke_type_line(frame, "OPTIONS panel=7, file=sb");
    if (!smoke_wait_for([&] { return panels.control_view(7, 1).window && panels.control_view(7, 2).window; }))
        smoke_fail("the status bar's controls were not made: [" + smoke_message_text(frame) + "]");
    if (status->control_panes() != 2 || status->GetFieldsCount() != 4)
        smoke_fail("the status bar has no panes for its controls");
    wxWindow *run = panels.control_view(7, 1).window;
    if (run->GetParent() != status || run->GetLabel() != "Run") smoke_fail("the status bar's button is not Run");
    // Its image's magenta (the default transparency colour) is transparent.
    const wxImage icon = static_cast<wxButton *>(run)->GetBitmap().ConvertToImage();
    if (!icon.IsOk() || !icon.HasAlpha() || icon.GetAlpha(0, 0) != 0 || icon.GetAlpha(8, 8) != 255)
        smoke_fail("the status bar button's image did not take the transparency colour");
    smoke_pump(300);
    save_frame_shot(frame, "menus_status_controls.png");
    click_at(centre_of(run));
    smoke_type_line(frame, "TELL 'sb', MN, BN, WT");
    smoke_expect_message(frame, "sb 7 1 5", "the status bar's button did not post 7, 1, 5");
    smoke_type_line(frame, "PANEL off, panel=7");
    if (!smoke_wait_for([&] { return status->control_panes() == 0; }))
        smoke_fail("PANEL off left the status bar's controls");
    if (status->GetFieldsCount() != 2 || status->GetStatusText(0).empty()) smoke_fail("the prompt pane did not stay");
    if (!smoke_wait_for([&] { return status->GetSize().y == status_height; }))
        smoke_fail("the status bar kept the panel's height");

    // The toolbar and the bar go; their ids return to the pool.
    smoke_type_line(frame, "PANEL off, panel=6");
    if (!smoke_wait_for([&] { return panels.bar_window(6) == nullptr; })) smoke_fail("PANEL off left the toolbar");
    smoke_type_line(frame, "BAR off");
    if (!smoke_wait_for([&] { return bar->FindMenu("Tools") == wxNOT_FOUND; }))
        smoke_fail("BAR off left Tools in the menu bar");
    if (bar->GetMenuCount() != 1) smoke_fail("BAR off did not leave the Window menu alone");
    if (dynamic_command_ids().free_count() != free_ids)
        smoke_fail("the menus' and toolbar's ids did not return to the pool");
    smoke_pump(300);
    save_frame_shot(frame, "menus_off.png");
    smoke_end_program(frame);
}

// A menu of the bar opened with a click and closed with Esc gives the
// keyboard back to the command line: the letters typed next, with no click
// into the command edit first, land there and the line runs. Once with the
// pointer still on the title, once with it on the menu's first item.
void menu_escape(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    smoke_pump(300);
    int opened = 0, closed = 0;
    frame.Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent &event) {
        ++opened;
        event.Skip();
    });
    frame.Bind(wxEVT_MENU_CLOSE, [&closed](wxMenuEvent &event) {
        ++closed;
        event.Skip();
    });
    const wxRect strip = menu_strip(frame);
    const auto words = words_of(smoke_screen_rect(strip));
    if (words.empty()) smoke_fail("the menu bar shows no title");
    const wxPoint title(strip.x + (words[0].first + words[0].second) / 2, strip.y + strip.height / 2);
    for (int round = 1; round <= 2; ++round) {
        frame.Raise();
        frame.command_edit()->SetFocus();
        smoke_pump(200);
        click_at(title);
        if (!smoke_wait_for([&] { return opened == round; }))
            smoke_fail("a click on the Window title did not open its menu");
        smoke_pump(300);
        if (round == 1) save_frame_shot(frame, "escape_open.png");
        wxUIActionSimulator sim;
        // The second time the pointer rests on the menu's first item, so
        // that the menu has an item chosen when Esc comes.
        if (round == 2) {
            sim.MouseMove(wxPoint(title.x + 20, strip.GetBottom() + 12));
            smoke_pump(300);
        }
        sim.Char(WXK_ESCAPE);
        if (!smoke_wait_for([&] { return closed == round; })) smoke_fail("Esc did not close the menu");
        if (round == 2) sim.MouseMove(title);
        smoke_pump(300);
        if (round == 1) save_frame_shot(frame, "escape_closed.png");
        const std::string line = "TELL 'after esc', " + std::to_string(round);
        if (!sim.Text(line.c_str())) smoke_fail("the input simulation cannot type");
        smoke_pump(300);
        const std::string typed = frame.command_edit()->GetValue().ToStdString();
        if (typed != line) smoke_fail("after Esc the typed letters did not reach the command edit: [" + typed + "]");
        sim.Char(WXK_RETURN);
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find("after esc " + std::to_string(round)) != std::string::npos; }))
            smoke_fail("the line typed after Esc did not run: [" + smoke_message_text(frame) + "]");
    }
    smoke_end_program(frame);
}

// The menu bar and the keyboard: a press on one title released on another
// opens nothing; Alt and a title's letter opens its menu
// with the first item selected, Right and Left move to the next and the
// previous menu, Esc closes it and the keys go back to the command line,
// F10 opens the first menu (unless FUNKEY gave it a text, which runs),
// Enter runs the selected item.
void menubar_keys(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    smoke_pump(300);
    CEnhancedMenuBar *bar = kernel_menus().bar();
    smoke_type_line(frame, "BAR file=bar, on");
    if (!smoke_wait_for([&] { return bar->FindMenu("Tools") == 1 && bar->FindMenu("Windows") == 2; }))
        smoke_fail("BAR did not put Tools and Windows into the menu bar: [" + smoke_message_text(frame) + "]");
    int opened = 0;
    frame.Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent &event) {
        ++opened;
        event.Skip();
    });
    const auto key = [&](int code, int modifiers, int open_after, const char *what) {
        wxUIActionSimulator sim;
        sim.Char(code, modifiers);
        if (!smoke_wait_for([&] { return bar->open_menu_at() == open_after; }))
            smoke_fail(std::string(what) + ": the open menu is " + std::to_string(bar->open_menu_at()) + ", not " +
                       std::to_string(open_after));
        smoke_pump(200);
    };
    frame.Raise();
    // A press on Tools and a release on Windows opens neither menu.
    drag(bar->ClientToScreen(bar->title_rect(1).GetPosition() + wxPoint(10, 8)),
         bar->ClientToScreen(bar->title_rect(2).GetPosition() + wxPoint(10, 8)));
    smoke_pump(300);
    if (bar->open_menu_at() != -1 || opened != 0)
        smoke_fail("a press on one title and a release on another opened a menu");
    frame.command_edit()->SetFocus();
    smoke_pump(200);
    key('t', wxMOD_ALT, 1, "Alt+T");
    if (opened < 1) smoke_fail("the frame did not hear the menu open");
    save_frame_shot(frame, "menubar_keys_alt.png");
    key(WXK_RIGHT, wxMOD_NONE, 2, "Right");
    key(WXK_RIGHT, wxMOD_NONE, 0, "Right on the last menu");
    key(WXK_LEFT, wxMOD_NONE, 2, "Left on the first menu");
    key(WXK_ESCAPE, wxMOD_NONE, -1, "Esc");
    {
        wxUIActionSimulator sim;
        if (!sim.Text("TELL 'keys back'")) smoke_fail("the input simulation cannot type");
        smoke_pump(300);
        if (frame.command_edit()->GetValue() != "TELL 'keys back'")
            smoke_fail("after Esc the letters did not reach the command edit: [" + frame.command_edit()->GetValue().ToStdString() + "]");
        sim.Char(WXK_RETURN);
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find("keys back") != std::string::npos; }))
            smoke_fail("the line typed after Esc did not run");
    }
    key(WXK_F10, wxMOD_NONE, 0, "F10");
    key(WXK_ESCAPE, wxMOD_NONE, -1, "Esc after F10");
    // With a menu open, the pointer moved onto another title opens that
    // title's menu.
    click_at(bar->ClientToScreen(bar->title_rect(1).GetPosition() + wxPoint(10, 8)));
    if (!smoke_wait_for([&] { return bar->open_menu_at() == 1; })) smoke_fail("a click on Tools did not open its menu");
    {
        wxUIActionSimulator sim;
        const wxPoint over = bar->ClientToScreen(bar->title_rect(2).GetPosition() + wxPoint(10, 8));
        sim.MouseMove(over - wxPoint(4, 0));
        smoke_pump(100);
        sim.MouseMove(over);
    }
    if (!smoke_wait_for([&] { return bar->open_menu_at() == 2; }))
        smoke_fail("the pointer on Windows did not open its menu");
    smoke_pump(200);
    save_frame_shot(frame, "menubar_keys_hover.png");
    key(WXK_ESCAPE, wxMOD_NONE, -1, "Esc after the pointer moved");
    // F10 with a text of its own runs that text and opens no menu.
    smoke_type_line(frame, "FUNKEY 10, 'TELL ''key ten'''");
    frame.command_edit()->SetFocus();
    {
        wxUIActionSimulator sim;
        sim.Char(WXK_F10);
        smoke_expect_message(frame, "key ten", "F10 with a text did not run it");
        smoke_pump(300);
        if (bar->open_menu_at() != -1) smoke_fail("F10 with a text opened a menu");
    }
    // The first item of the menu Alt+T opened is selected: Enter runs it.
    const wxImage before = screen_pixels(frame);
    key('t', wxMOD_ALT, 1, "Alt+T again");
    key(WXK_RETURN, wxMOD_NONE, -1, "Enter");
    if (!smoke_wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        smoke_fail("Enter on Line did not draw the line: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "TELL 'chosen', WT");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("chosen 4") != std::string::npos; }))
        smoke_fail("the item chosen with the keys did not post WT 4");
    // An item's shortcut runs it from the command line.
    frame.command_edit()->SetFocus();
    {
        wxUIActionSimulator sim;
        sim.Char('g', wxMOD_CONTROL);
        if (!smoke_wait_for([&] { return count_of(smoke_message_text(frame), "grid key") == 1; }))
            smoke_fail("Ctrl+G did not run the Grid item: [" + smoke_message_text(frame) + "]");
    }
    // A greyed title does not open from its letter, nor do its items'
    // shortcuts run.
    smoke_type_line(frame, "FREEZE mb");
    if (!smoke_wait_for([&] { return !bar->IsEnabledTop(1); })) smoke_fail("FREEZE mb did not grey Tools");
    frame.command_edit()->SetFocus();
    {
        wxUIActionSimulator sim;
        sim.Char('t', wxMOD_ALT);
        smoke_pump(500);
        if (bar->open_menu_at() != -1) smoke_fail("Alt+T opened the greyed Tools menu");
        sim.Char('g', wxMOD_CONTROL);
        smoke_pump(500);
        if (count_of(smoke_message_text(frame), "grid key") != 1) smoke_fail("Ctrl+G ran the item of the greyed menu");
    }
    save_frame_shot(frame, "menubar_keys_frozen.png");
    smoke_end_program(frame);
}

// The menu bar floats and docks: started with -mdi, window 1 maximised
// shows its document buttons at the bar's end, whose restore button
// restores it; dragged by its gripper the bar floats in a frame of its own
// whose menus still open; that frame's close button runs BAR_CLOSE_ACTION
// with -1 and posts MN -1, BN -1, WT 5, and the bar stays. With
// BAR_DOCKING_ENABLED=no (menubar_fixed) it has no gripper and a drag
// leaves it docked at the top.
void menubar_float(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    smoke_pump(300);
    CEnhancedMenuBar *bar = kernel_menus().bar();
    wxAuiPaneInfo &pane = frame.bars().GetPane(bar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP)
        smoke_fail("the menu bar is not docked at the top");
    const wxRect docked = bar->GetScreenRect();
    const int gripper = frame.bars().GetArtProvider()->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE);
    const wxPoint centre = frame.graphics_view()->GetScreenRect().GetPosition() + wxPoint(300, 250);
    if (smoke_scenario() == "menubar_fixed") {
        if (pane.HasGripper() || pane.IsFloatable()) smoke_fail("BAR_DOCKING_ENABLED=no left the bar its gripper");
        drag(wxPoint(docked.x + 2, docked.y + docked.height / 2), centre);
        drag(wxPoint(docked.x - gripper / 2, docked.y + docked.height / 2), centre);
        smoke_pump(300);
        if (!pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP || bar->GetScreenRect() != docked)
            smoke_fail("the drag moved the bar that may not be dragged");
        if (bar->open_menu_at() >= 0) smoke_fail("the drag opened a menu");
        save_frame_shot(frame, "menubar_fixed.png");
        smoke_end_program(frame);
    }
    // The document buttons of the maximised window.
    frame.area()->maximize(1);
    if (!smoke_wait_for([&] { return bar->document_buttons_shown(); }))
        smoke_fail("the maximised window's buttons do not show");
    smoke_pump(300);
    save_frame_shot(frame, "menubar_document_buttons.png");
    click_at(bar->ClientToScreen(bar->document_button_rect(1).GetPosition() + wxPoint(8, 8)));
    if (!smoke_wait_for([&] { return !frame.area()->child(1)->zoomed() && !bar->document_buttons_shown(); }))
        smoke_fail("the restore button did not restore the window");
    // Dragged out by its gripper, the bar floats.
    drag(wxPoint(docked.x - gripper / 2, docked.y + docked.height / 2), centre);
    if (!smoke_wait_for([&] { return pane.IsFloating() && pane.frame && pane.frame->IsShown(); }))
        smoke_fail("the bar dragged by its gripper does not float");
    smoke_pump(500);
    smoke_save_screen("menubar_floating.png");
    // Menus put into the floating bar show in full.
    smoke_type_line(frame, "BAR file=bar, on");
    if (!smoke_wait_for([&] {
                  return bar->FindMenu("Tools") == 1 && bar->title_rect(1).GetRight() < bar->GetClientSize().x &&
                         bar->GetScreenRect().GetRight() <= pane.frame->GetScreenRect().GetRight();
              }))
        smoke_fail("the floating bar does not show its new Tools title");
    // Without a window manager the raised main window hides the floating
    // frame (a window manager keeps it over its parent).
    pane.frame->Raise();
    smoke_pump(300);
    smoke_save_screen("menubar_floating_tools.png");
    // Its menus open from the floating frame.
    int opened = 0;
    frame.Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent &event) {
        ++opened;
        event.Skip();
    });
    click_at(bar->ClientToScreen(bar->title_rect(0).GetPosition() + wxPoint(10, 8)));
    if (!smoke_wait_for([&] { return opened == 1 && bar->open_menu_at() == 0; }))
        smoke_fail("the floating bar's Window title did not open its menu");
    smoke_pump(300);
    smoke_save_screen("menubar_floating_open.png");
    {
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
    }
    if (!smoke_wait_for([&] { return bar->open_menu_at() == -1; }))
        smoke_fail("Esc did not close the floating bar's menu");
    // The floating frame's close button runs the bar's close action (once
    // the closed menu has given the keys back, which raises the main
    // window).
    smoke_pump(300);
    pane.frame->Raise();
    smoke_pump(300);
    const wxRect outer = pane.frame->GetScreenRect();
    click_at(wxPoint(outer.GetRight() - 10, outer.y + 10));
    smoke_expect_message(frame, "bar closed -1", "the close button did not run BAR_CLOSE_ACTION with -1");
    smoke_type_line(frame, "TELL 'closing', MN, BN, WT");
    smoke_expect_message(frame, "closing -1 -1 5", "the close button did not post -1, -1, 5");
    if (!pane.IsFloating() || !bar->IsShownOnScreen()) smoke_fail("the close button closed the bar itself");
    // Its floating frame dragged back over the top edge docks it there.
    smoke_pump(300);
    pane.frame->Raise();
    smoke_pump(300);
    const wxRect out = pane.frame->GetScreenRect();
    const wxPoint client_origin = frame.ClientToScreen(wxPoint(0, 0));
    {
        const wxPoint from(out.x + 40, out.y + 8), to = client_origin + wxPoint(frame.GetClientSize().x / 2, 2);
        drag_slowing_down(from, to + wxPoint(0, 30), to);
    }
    if (!smoke_wait_for([&] { return pane.IsDocked() && pane.dock_direction == wxAUI_DOCK_TOP && bar->IsShownOnScreen(); }))
        smoke_fail("the floating bar dragged to the top edge did not dock there");
    smoke_pump(300);
    save_frame_shot(frame, "menubar_docked_again.png");
    smoke_end_program(frame);
}

void setup_menus() {
    setenv("STATUSBAR_COORDINATES", "y", 1);
    setenv("TOOLBAR_CONTEXT_ACTION", "ctx.cmd", 1);
    smoke_write("ctx.cmd", "TELL 'context of the bar'\n");
    smoke_write("tools.men", "'Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n2 'Grid^Ctrl+G#ON' : TELL 'grid'\n"
                             "3 'Mark@run.png' : TELL 'mark'\n");
    smoke_write("bar.tab", "tools\nwin\n");
    smoke_write("win.men", "'Windows'\n1 'Redraw' : REDRAW\n999 'list' : TELL 'list'\n");
    smoke_write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n"
                          "2,1,9,8,3,0,1,4,'none.bmp#Other':TELL 'other';;\n"
                          "3,1,17,8,3,0,1,6,'text':\n"
                          "4,1,25,8,3,0,1,8,'Snap':\n");
    smoke_write("sb.tab", "1,1,1,8,2,0,1,4,'run.png#Run':TELL 'status run';;\n"
                          "2,10,1,8,2,0,1,8,'Snap':\n");
    write_icon("run.png", "the status button's image");
}

void setup_menubar_keys() {
    smoke_write("tools.men", "'&Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n2 'Grid^Ctrl+G' : TELL 'grid key'\n");
    smoke_write("bar.tab", "tools\nwin\n");
    smoke_write("win.men", "'&Windows'\n1 'Redraw' : REDRAW\n");
}

void setup_menubar_fixed() { setenv("BAR_DOCKING_ENABLED", "No", 1); }

void setup_menubar_float() {
    smoke_write("tools.men", "'Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n");
    smoke_write("bar.tab", "tools\n");
    setenv("BAR_CLOSE_ACTION", "barshut.cmd", 1);
    smoke_write("barshut.cmd", "ARGUMENTS NUMERICS N\nTELL 'bar closed', N\n");
}

}  // namespace gui_scenario
