// velko_gui_smoke's scenarios of popup menus (chosen, cancelled and opened
// again) and of flyout toolbars opened under a pressed button.
#include <wx/aui/framemanager.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/velko-occ/smoke/gui/scenarios.h"
#include "apps/velko-occ/smoke/gui/steps.h"
#include "apps/velko-occ/smoke/smoke_support.h"
#include "apps/velko-occ/window_layer.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services.h"
#include "gwin/panels/panel_table.h"
#include "gwin/window_table.h"
#include "platform/event_loop.h"
#include "shell/command_line.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/dialogs/prompt_dialog.h"
#include "shell/wx/testing/shell_wx_probes.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/ribbon_view.h"
#include "shell/wx/frame/status_bar.h"
#include "shell/wx/frame/window_menu.h"
#include "shell/wx/panels/panel_grids_wx.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/panels/panel_trees_wx.h"
#include "shell/wx/windowed_app.h"

namespace gui_scenario {

void popup(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    // The popup is modal: the keys that choose its second item (the heading
    // is greyed and skipped) are pressed from a timer once the line runs.
    // The first item's picture (pop.png: an 8 by 8 green square) shows
    // beside its label while the popup is up; nothing else is that green.
    // The popup's items take ids of the pool while it is up, and all of
    // them come back once its choice is made.
    const size_t free_ids = dynamic_command_ids().free_count();
    size_t free_while_shown = free_ids;
    wxTimer keys;
    int presses = 0, looks = 0;
    long picture_green = -1;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        if (smoke_message_text(frame).find("DO pop") == std::string::npos) return;  // not typed yet
        if (presses == 0) free_while_shown = std::min(free_while_shown, dynamic_command_ids().free_count());
        // The keys go once the popup shows its picture (or after a few
        // looks, when the check below then fails).
        if (presses == 0) {
            const long green = screen_pixels_of(0, 128, 0);
            if (green > picture_green) {
                picture_green = green;
                smoke_save_screen("popup_open.png");
            }
            if (picture_green < 40 && ++looks < 20) return;
        }
        wxUIActionSimulator sim;
        sim.Char(presses < 2 ? WXK_DOWN : WXK_RETURN);
        if (++presses == 3) keys.Stop();
    });
    keys.Start(400);
    smoke_type_line(frame, "DO pop");
    smoke_expect_message(frame, "chosen from the popup", "the popup's item did not run");
    if (smoke_message_text(frame).find("the first item") != std::string::npos) smoke_fail("the wrong item ran");
    if (picture_green < 40)
        smoke_fail("the first item's picture does not show in the popup: " + std::to_string(picture_green) + " pixels of it");
    if (free_while_shown >= free_ids) smoke_fail("the popup's items took no ids of the pool");
    if (dynamic_command_ids().free_count() != free_ids)
        smoke_fail("the popup's ids did not return to the pool: " + std::to_string(free_ids - dynamic_command_ids().free_count()) +
                   " still taken");
    smoke_end_program(frame);
}

// A right press in the graphics area while a popup is up opens it again at
// the press; its items still run.
void popup_reopen(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    const wxRect view = frame.graphics_view()->GetScreenRect();
    const wxPoint again(view.x + view.width * 2 / 3, view.y + view.height / 2);
    wxTimer keys;
    int step = 0;
    wxPoint first_place;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        wxUIActionSimulator sim;
        if (step == 0) {
            if (kernel_menus().popups_opened() != 1) return;  // not shown yet
            first_place = kernel_menus().last_popup_place();
            sim.MouseMove(again);
            smoke_pump(100);
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            ++step;
        } else if (step == 1) {
            if (kernel_menus().popups_opened() != 2) return;
            ++step;
        } else {
            if (step == 2) save_shot(&frame, "popup_reopened.png");
            sim.Char(step < 4 ? WXK_DOWN : WXK_RETURN);
            if (++step == 5) keys.Stop();
        }
    });
    keys.Start(400);
    smoke_type_line(frame, "DO pop");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("chosen from the popup") != std::string::npos; }))
        smoke_fail("the reopened popup's item did not run (opened " + std::to_string(kernel_menus().popups_opened()) +
                   " times): [" + smoke_message_text(frame) + "]");
    if (kernel_menus().popups_opened() != 2) smoke_fail("the right press did not open the popup again");
    const wxPoint at = kernel_menus().last_popup_place();
    if (std::abs(at.x - again.x) > 1 || std::abs(at.y - again.y) > 1 || at == first_place)
        smoke_fail("the popup did not open again at the press: " + std::to_string(at.x) + "," + std::to_string(at.y));
    smoke_end_program(frame);
}

void popup_cancel(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    wxTimer keys;
    bool pressed = false;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        if (smoke_message_text(frame).find("DO pop") == std::string::npos) return;
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        pressed = true;
        keys.Stop();
    });
    keys.Start(400);
    smoke_type_line(frame, "DO pop");
    if (!smoke_wait_for([&] { return pressed; })) smoke_fail("the popup was never closed");
    smoke_pump(300);
    smoke_type_line(frame, "TELL 'closed', WT");
    smoke_expect_message(frame, "closed ", "the line after the popup did not run");
    if (smoke_message_text(frame).find("closed 3") != std::string::npos || smoke_message_text(frame).find("the first item") != std::string::npos ||
                    smoke_message_text(frame).find("chosen from the popup") != std::string::npos)
        smoke_fail("closing the popup with Esc ran an item or posted its event: [" + smoke_message_text(frame) + "]");
    click_at(centre_of(frame.graphics_view()));
    smoke_pump(300);
    smoke_type_line(frame, "TELL 'cancelled', WT, MN, BN");
    smoke_expect_message(frame, "cancelled 3 0 0", "the press on the graphics area did not cancel the popup");
    // Once: after an empty Enter (WT 7) a second press posts no cancel.
    smoke_type_line(frame, "");
    click_at(centre_of(frame.graphics_view()));
    smoke_pump(300);
    smoke_type_line(frame, "TELL 'again', WT");
    smoke_expect_message(frame, "again 7", "a second press cancelled the popup again");
    smoke_end_program(frame);
}

namespace {

// Toolbar 7 with the button of more.tab, whose command opens the fly-out.
void open_more_toolbar(CMainFrame &frame) {
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=7, pin=-5, title='More'");
    smoke_type_line(frame, "OPTIONS panel=7, file=more");
    if (!smoke_wait_for([&] { return panels.control_view(7, 1).window != nullptr; }))
        smoke_fail("the toolbar's button was not made: [" + smoke_message_text(frame) + "]");
    smoke_pump(400);
}

}  // namespace

// A toolbar button whose command asks for a toolbar at j=-2 opens that bar
// as a fly-out: floating, its corner under the pressed button.
void flyout_statement(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    open_more_toolbar(frame);
    wxWindow *button = panels.control_view(7, 1).window;
    const wxRect pressed = button->GetScreenRect();
    click_at(centre_of(button));
    if (!smoke_wait_for([&] { return panels.control_view(8, 1).window != nullptr; }))
        smoke_fail("the button's command did not open the fly-out: [" + smoke_message_text(frame) + "]");
    wxWindow *fly = panels.bar_window(8);
    if (!smoke_wait_for([&] { return fly && frame.bars().GetPane(fly).IsFloating() && frame.bars().GetPane(fly).frame; }))
        smoke_fail("the fly-out does not float");
    smoke_pump(300);
    const wxRect flyout = frame.bars().GetPane(fly).frame->GetScreenRect();
    std::printf("button %d,%d %dx%d, fly-out %d,%d\n", pressed.x, pressed.y, pressed.width, pressed.height, flyout.x, flyout.y);
    std::fflush(stdout);
    if (std::abs(flyout.x - pressed.x) > 2 || std::abs(flyout.y - (pressed.GetBottom() + 1)) > 2)
        smoke_fail("the fly-out is not under the pressed button");
    // Its own button shows inside the floating frame, not squeezed flat.
    const wxRect deep = panels.control_view(8, 1).window->GetScreenRect();
    const int deep_height = panels.control_view(8, 1).window->GetBestSize().y;
    if (!frame.bars().GetPane(fly).frame->GetScreenRect().Contains(deep) || 2 * deep.height < deep_height)
        smoke_fail("the fly-out's frame does not hold its button: button at " + std::to_string(deep.x) + "," +
                   std::to_string(deep.y) + " " + std::to_string(deep.width) + "x" + std::to_string(deep.height) + ", frame " +
                   std::to_string(flyout.width) + "x" + std::to_string(flyout.height));
    smoke_save_screen("flyout_statement.png");
    smoke_expect_no_error(frame, "opening the fly-out printed an error");
    smoke_end_program(frame);
}

// A fly-out asked for with two per row (j=-2,2 under a top-docked bar)
// lays its five buttons out in three rows, all inside its frame.
void flyout_rows(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    open_more_toolbar(frame);
    click_at(centre_of(panels.control_view(7, 1).window));
    if (!smoke_wait_for([&] { return panels.control_view(8, 5).window != nullptr; }))
        smoke_fail("the button's command did not open the fly-out: [" + smoke_message_text(frame) + "]");
    wxWindow *fly = panels.bar_window(8);
    if (!smoke_wait_for([&] { return fly && frame.bars().GetPane(fly).IsFloating() && frame.bars().GetPane(fly).frame; }))
        smoke_fail("the fly-out does not float");
    smoke_pump(600);
    std::vector<wxRect> at;
    for (int b = 1; b <= 5; ++b) at.push_back(panels.control_view(8, b).window->GetScreenRect());
    for (const wxRect &r : at) std::printf("button %d,%d %dx%d\n", r.x, r.y, r.width, r.height);
    std::fflush(stdout);
    smoke_save_screen("flyout_rows.png");
    const auto same_row = [](const wxRect &a, const wxRect &b) { return a.y == b.y && b.x >= a.GetRight(); };
    const auto below = [](const wxRect &a, const wxRect &b) { return b.x == a.x && b.y >= a.GetBottom(); };
    if (!same_row(at[0], at[1]) || !same_row(at[2], at[3]) || !below(at[0], at[2]) || !below(at[2], at[4]) ||
        at[4].y == at[3].y)
        smoke_fail("the fly-out's buttons are not in rows of two");
    const wxRect inside = frame.bars().GetPane(fly).frame->GetScreenRect();
    for (const wxRect &r : at)
        if (!inside.Contains(r)) smoke_fail("a fly-out button lies outside its frame");
    click_at(centre_of(panels.control_view(8, 5).window));
    smoke_expect_message(frame, "fifth ran", "the fifth button did not run its command");
    smoke_expect_no_error(frame, "an error was printed");
    smoke_end_program(frame);
}

// The popup scenarios' command file of popup rows and its first row's
// picture.
void setup_popup() {
    smoke_write("pop.cmd", "@Popup;'Choose'\n@Popup;1 'First@pop.png' : TELL 'the first item'\n"
                           "@Popup;2 'Second' : TELL 'chosen from the popup'\n@Popup;%\n");
    write_icon("pop.png", "the popup item's image");
}

void setup_flyout_rows() {
    smoke_write("more.tab", "1,1,1,8,3,0,1,4,'none.bmp#More':DO fly\n");
    smoke_write("fly.cmd", "PANEL panel=8, pin=-5, j=-2,2, title='Rows'\nOPTIONS panel=8, file=flyb\n");
    smoke_write("flyb.tab", "1,1,1,8,3,0,1,4,'none.bmp#One':TELL 'first'\n2,1,1,8,3,0,1,4,'none.bmp#Two':TELL 'second'\n"
                            "3,1,1,8,3,0,1,4,'none.bmp#Three':TELL 'third'\n4,1,1,8,3,0,1,4,'none.bmp#Four':TELL 'fourth'\n"
                            "5,1,1,8,3,0,1,4,'none.bmp#Five':TELL 'fifth ran'\n");
}

void setup_flyout_statement() {
    smoke_write("more.tab", "1,1,1,8,3,0,1,4,'none.bmp#More':DO fly\n");
    smoke_write("fly.cmd", "PANEL panel=8, pin=-5, j=-2,2, title='Fly'\nOPTIONS panel=8, file=flyb\n");
    smoke_write("flyb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Deep':TELL 'deep'\n");
}

}  // namespace gui_scenario
