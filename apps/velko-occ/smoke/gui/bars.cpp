// velko_gui_smoke's scenarios of toolbars and the ribbon: toolbar panels and
// list bars, RIBBON and TOOLBAR descriptions, fonts and buttons of bars,
// drop-down buttons and a toolbar's own close and context actions.
#include <wx/aui/framemanager.h>
#include <wx/image.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/scrolbar.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <cstdlib>
#include <set>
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
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/dialogs/history_dialog.h"
#include "shell/wx/dialogs/message_box_dialog.h"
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

// The bars' layout as the kernel asks for it: INFOGUI lists the bars in
// the order they lie and writes each one's place into its panel's record;
// a double click floats an unlocked toolbar, not a locked one; a bar
// button that opens a toolbar with x=-2 opens it as a fly-out under the
// button.
void bars(CMainFrame &frame) {
    // The steps below compare screen positions and pixels, so they wait until the graphics area
    // has a painted width. Before that the frame's layout could still move under the checks.
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    // The tables named here as tb and tb2 are the files tb.tab and tb2.tab that setup_bars writes,
    // so that setup has to run first. The panel numbers 6, 7 and 20 come back below as the values
    // INFOGUI lists.
    smoke_type_line(frame, "PANEL panel=6, pin=-5, title='Draw'");
    smoke_type_line(frame, "OPTIONS panel=6, file=tb");
    smoke_type_line(frame, "PANEL panel=7, pin=-5, title='Edit'");
    smoke_type_line(frame, "OPTIONS panel=7, file=tb2");
    smoke_type_line(frame, "PANEL panel=20, pin=-17, unit=10, columns=20, row=10, title='Side'");
    wxWindow *six = nullptr, *seven = nullptr;
    // Each poll fetches the window pointers anew and tests them for null before asking whether
    // they show, so a bar that is not made yet just means another round. The pointers left by the
    // last round serve the rest of the scenario.
    if (!smoke_wait_for([&] {
                  six = panels.bar_window(6);
                  seven = panels.bar_window(7);
                  return six && seven && six->IsShownOnScreen() && seven->IsShownOnScreen() && panels.bar_window(20) &&
                         panels.bar_window(20)->IsShownOnScreen();
              }))
        smoke_fail("the toolbars and the side bar were not shown: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "LOCK panel=7, on");
    smoke_pump(500);
    // Two separate ranges keep both answers at hand: the list of bars goes to V1 onwards, a
    // panel's record to V11 onwards. In the record V12 and V13 tell the docking, V14 and V15 the
    // place, V16 the lock, V17 and V18 the size.
    smoke_type_line(frame, "NUMERICS V1\\V8, V11\\V18");
    // The lock reports itself into the panel's record at once.
    smoke_type_line(frame, "V11 = INFOPANEL(7)");
    smoke_type_line(frame, "TELL 'lock reported', V16");
    smoke_expect_message(frame, "lock reported 1", "the lock did not report the locked flag");
    // INFOGUI has to come before INFOPANEL here, since it writes the places that the record then
    // returns. The earlier INFOPANEL was used for the lock flag alone, which does not wait for
    // INFOGUI.
    smoke_type_line(frame, "V1 = INFOGUI(0)");
    smoke_type_line(frame, "V11 = INFOPANEL(7)");
    smoke_type_line(frame, "TELL 'order', V1, V2, V3");
    smoke_type_line(frame, "TELL 'seven', V12, V13, V14, V15, V16, V17, V18");
    smoke_expect_message(frame, "order 6 7 20",
                         "INFOGUI did not list the top toolbars left to right, then the side bar");
    // The locked toolbar's record: docked at the top (-5, -1), its place
    // under the menu bar, locked, its size.
    const wxPoint at = seven->GetScreenPosition() - frame.ClientToScreen(wxPoint(0, 0));
    // The place is counted from the corner of the frame's client area, not from the screen. With
    // that corner at (100,80), and the bar at (100,105) and 200 by 30 in size, the text must be
    // "seven -5 -1 0 25 1 200 30".
    const std::string expected = "seven -5 -1 " + std::to_string(at.x) + " " + std::to_string(at.y) + " 1 " +
                                 std::to_string(seven->GetSize().x) + " " + std::to_string(seven->GetSize().y);
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find(expected) != std::string::npos; }))
        smoke_fail("the toolbar's record is not [" + expected + "]: [" + smoke_message_text(frame) + "]");
    save_frame_shot(frame, "bars_docked.png");
    // The toolbars take the theme's bar colour.
    const wxImage nine = smoke_screen_image(seven);
    // The picture in the old theme is taken before this statement, because the bar is repainted in
    // place and its former colours cannot be read afterwards.
    smoke_type_line(frame, "THEME 6");
    if (!smoke_wait_for([&] { return frame.theme() == 6; })) smoke_fail("THEME 6 did not switch the theme");
    smoke_pump(300);
    const wxImage theme_six = smoke_screen_image(seven);
    // Equal sizes come first, as the pixel comparison below sets one picture against the other and
    // takes its threshold from the first one's size.
    if (theme_six.GetSize() != nine.GetSize())
        smoke_fail("the toolbar changed its size with the theme: " + std::to_string(nine.GetWidth()) + "x" +
                   std::to_string(nine.GetHeight()) + " to " + std::to_string(theme_six.GetWidth()) + "x" +
                   std::to_string(theme_six.GetHeight()));
    save_frame_shot(frame, "bars_theme6.png");
    // At least a quarter of the bar has to change: a bar of 200 by 30 has 6000 pixels, so 1500
    // must differ. A change in the caption's edges alone would stay below that. The cast makes the
    // product a long before it is formed.
    if (changed_pixels(nine, theme_six) < long(nine.GetWidth()) * nine.GetHeight() / 4)
        smoke_fail("the toolbar looks the same in themes 9 and 6");
    // The rest of the scenario runs in theme 9 again, so its pictures are comparable with
    // bars_docked.png.
    smoke_type_line(frame, "THEME 9");
    if (!smoke_wait_for([&] { return frame.theme() == 9; })) smoke_fail("THEME 9 did not switch the theme");
    smoke_pump(300);

    // A double click on the locked bar leaves it docked; on the other one
    // floats it.
    const auto double_click = [](wxWindow *bar) {
        // The rectangle is read at each call, since a bar may have moved since the last one.
        // GetRight() is the last column inside, so a bar at x 100 with width 200 is hit at x 298,
        // halfway down.
        const wxRect r = bar->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(r.GetRight() - 1, r.y + r.height / 2);
        // The pause lets the move be handled before the click, so that the bar under the pointer
        // is the one that gets the double click.
        smoke_pump(100);
        sim.MouseDblClick();
        smoke_pump(500);
    };
    // The pause at the end of double_click matters here: a check for something that must not
    // happen needs time for it to happen, or it would pass too early.
    double_click(seven);
    if (!frame.bars().GetPane(seven).IsDocked()) smoke_fail("a double click floated the locked toolbar");
    // This is read while the bar is still docked. Once it floats, its old left edge is gone, and
    // the comparison with the floating frame below would have nothing to go by.
    const wxRect docked = six->GetScreenRect();
    double_click(six);
    if (!smoke_wait_for([&] { return frame.bars().GetPane(six).IsFloating(); }))
        smoke_fail("a double click did not float the toolbar");
    // INFOGUI is asked again before the record, so that the record shows the new state. Bar 6 led
    // the list while docked and now follows 7, while the side bar 20 stays last; its V13 goes from
    // the docked form to -999.
    smoke_type_line(frame, "V1 = INFOGUI(0)");
    smoke_type_line(frame, "V11 = INFOPANEL(6)");
    smoke_type_line(frame, "TELL 'floated', V1, V2, V3, V12, V13");
    smoke_expect_message(frame, "floated 7 6 20 -5 -999",
                         "the floated toolbar is not listed after the docked one with -5 -999");
    // The pane's frame is the window that wxAUI puts around a floating bar, so it is read after
    // the wait for IsFloating(). Two pixels of difference are allowed against the docked left
    // edge.
    const wxRect floated = frame.bars().GetPane(six).frame->GetScreenRect();
    if (std::abs(floated.x - docked.x) > 2) smoke_fail("the toolbar did not float at its own left");
    smoke_pump(300);
    smoke_save_screen("bars_floated.png");

    // A toolbar asked for at x -2 after a press on a button of a docked
    // bar opens as a fly-out under that button. The panel statement clamps
    // negative positions, so the shell is asked directly.
    wxWindow *button = panels.control_view(7, 1).window;
    if (!button) smoke_fail("the fly-out's button was not made");
    // The button's place is kept from before the click, as the fly-out's expected corner is worked
    // out from it.
    const wxRect pressed = button->GetScreenRect();
    // The press is part of the set-up, not just a check of the command: the fly-out is placed by
    // the button pressed last. Waiting for the command's text makes sure that the press has been
    // handled before the panel is requested.
    click_at(centre_of(button));
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("more pressed") != std::string::npos; }))
        smoke_fail("the button's command did not run");
    // The request carries what a PANEL statement would: kind -5 is the pin of the two toolbars
    // above, and x -2 is the value that asks for the fly-out.
    PanelRequest request;
    request.panel = 8;
    request.kind = -5;
    request.x = -2;
    request.y = 2;
    request.gwindow = -1;
    request.title = "Fly";
    panels.create_panel_bar(request);
    // Window, floating state and frame are tested in this order, because the rectangle below is
    // read through the frame.
    wxWindow *fly = panels.bar_window(8);
    if (!fly || !frame.bars().GetPane(fly).IsFloating() || !frame.bars().GetPane(fly).frame)
        smoke_fail("the fly-out does not float");
    smoke_pump(500);
    const wxRect flyout = frame.bars().GetPane(fly).frame->GetScreenRect();
    // GetBottom() is the last row inside the button, so the first free row is one further. A
    // button at y 40 with height 28 ends at 67; the fly-out is expected at 68, and 66 to 70 pass.
    if (std::abs(flyout.x - pressed.x) > 2 || std::abs(flyout.y - (pressed.GetBottom() + 1)) > 2)
        smoke_fail("the fly-out is not under the button: at " + std::to_string(flyout.x) + "," + std::to_string(flyout.y) +
                   ", the button's corner " + std::to_string(pressed.x) + "," + std::to_string(pressed.GetBottom() + 1));
    smoke_save_screen("bars_flyout.png");
    smoke_end_program(frame);
}

namespace {

// The command id of the ribbon item with that page Id and item Id.
int ribbon_item(int page_id, int item_id) {
    // Both Ids are compared, since an item Id is unique within its page only: ribbon.xml has an
    // item 1 on each of its two pages. The result 0 stands for no match, which the callers use to
    // wait for a loaded ribbon or to report a lost item.
    for (const RibbonPage &p : ribbon_bar().pages())
        for (const RibbonGroup &g : p.groups)
            for (int id : g.items)
                if (ribbon_bar().item(id)->page_id == page_id && ribbon_bar().item(id)->item_id == item_id) return id;
    return 0;
}

// Clicks the middle of a ribbon button through the real pointer. The id is the one ribbon_item
// returns, not the Id written in the file. GetItemRect counts from the button bar's own corner, so
// the point is turned into screen coordinates before the click.
void click_ribbon_item(int id) {
    wxRibbonButtonBar *buttons = ribbon_button_bar_of(id);
    if (!buttons) smoke_fail("the ribbon item " + std::to_string(id) + " has no button");
    const wxRect r = buttons->GetItemRect(id);
    click_at(buttons->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
}

}  // namespace

// Takes one ribbon from load through clicks, freezing and a second load to its removal. The steps
// lean on each other: the event values left by the toggle are what the frozen button is checked
// against, and the toolbar is opened while the ribbon still shows. The files come from
// setup_ribbon.
void ribbon(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    smoke_type_line(frame, "RIBBON pos=0, file=ribbon.xml");
    // A window alone is not enough, as the clicks below need the items too; ribbon_item gives 0
    // until the description has been read.
    if (!smoke_wait_for([&] { return ribbon_window() != nullptr && ribbon_item(1, 1) != 0; }))
        smoke_fail("the ribbon does not show");
    smoke_pump(500);
    save_frame_shot(frame, "ribbon_loaded.png");
    if (ribbon_bar().pages().size() != 2) smoke_fail("the ribbon does not have its two pages");
    // The ribbon takes the menu bar's place at the top.
    if (!frame.ribbon_active() || !kernel_menus().bar() || kernel_menus().bar()->IsShown())
        smoke_fail("the menu bar still shows beside the ribbon");
    // Being hidden and taking no keys are two states, so both are tested. The bar pointer was
    // found not null just above, which this line relies on.
    if (kernel_menus().bar()->takes_keys()) smoke_fail("the menu bar hidden by the ribbon still takes keys");
    if (std::abs(ribbon_window()->GetScreenPosition().y - frame.ClientToScreen(wxPoint(0, 0)).y) > 2)
        smoke_fail("the ribbon is not at the top of the main window");

    // The picture has to be taken before the click, because the drawn line is recognised by the
    // pixels that differ from it.
    const wxImage before = screen_pixels(frame);
    click_ribbon_item(ribbon_item(1, 1));
    if (!smoke_wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        smoke_fail("the Line button did not draw its line");
    // WT tells the kind of source: 12 for this ribbon item, 5 for the toolbar's button further
    // down. MN is the page's Id and BN the item's.
    smoke_type_line(frame, "TELL 'line', WT, MN, BN");
    smoke_expect_message(frame, "line 12 1 1", "the Line button did not post WT 12 with its page and item");

    // Item 2 has no command, so its event is the sole trace of the click. It starts off, hence ST
    // 1 after one click. The BN 2 it leaves behind is needed again in the check of the frozen
    // button.
    click_ribbon_item(ribbon_item(1, 2));
    smoke_type_line(frame, "TELL 'toggle', BN, ST");
    smoke_expect_message(frame, "toggle 2 1", "the toggle did not post its state");

    // Frozen by number, the button stays frozen when the ribbon's own file
    // is loaded again: a click then posts nothing.
    smoke_type_line(frame, "RIBBON freeze, pos=1, button=1");
    smoke_type_line(frame, "RIBBON pos=0, file=ribbon.xml");
    smoke_pump(500);
    // The item is looked up by its Ids again after the load, rather than by an id kept from before
    // it, as the load reads the whole description anew.
    const int line = ribbon_item(1, 1);
    if (!line || ribbon_bar().enabled(line)) smoke_fail("the frozen button is enabled after the load");
    // Had the click gone through, BN would now be 1, the number of this button. It still holds the
    // 2 of the toggle, so "frozen 2" proves that no event was posted. The short wait gives a wrong
    // event time to arrive.
    click_ribbon_item(line);
    smoke_pump(300);
    smoke_type_line(frame, "TELL 'frozen', BN");
    smoke_expect_message(frame, "frozen 2", "the frozen button posted its event");
    save_frame_shot(frame, "ribbon_frozen.png");

    // The number after p= picks the ToolBar with that Id from the file, here the one toolbar of
    // bar.xml; its button is then control 1 of panel 2.
    smoke_type_line(frame, "TOOLBAR on, p=2, file=bar.xml");
    if (!smoke_wait_for([&] { return wx_panel_shell().control_view(2, 1).window != nullptr; }))
        smoke_fail("the toolbar from the description does not show");
    smoke_pump(300);
    save_frame_shot(frame, "ribbon_toolbar.png");
    // The shipped toolbar and the ribbon each keep a row of their own at
    // the top: the ribbon spans the frame, the bar lies beside none of it.
    {
        // Two tests are needed: a bar beside the ribbon could leave the rectangles apart and still
        // take width from it. In a client area 1000 pixels wide the ribbon must have at least 900.
        wxWindow *bar = wx_panel_shell().bar_window(kMasterToolbarPanel);
        const wxRect ribbon_rect = ribbon_window()->GetScreenRect();
        if (!bar || ribbon_rect.Intersects(bar->GetScreenRect()))
            smoke_fail("the toolbar shares the ribbon's row");
        if (ribbon_rect.width < frame.GetClientSize().x * 9 / 10)
            smoke_fail("the ribbon is squeezed to " + std::to_string(ribbon_rect.width) + " pixels");
    }
    click_at(centre_of(wx_panel_shell().control_view(2, 1).window));
    smoke_type_line(frame, "TELL 'bar', WT, MN, BN");
    // The button does two things, running its command and posting its event, and the wait needs
    // the text of both. "bar 5 2 1" reads as WT 5, panel 2, button 1.
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("from the bar") != std::string::npos &&
                                           smoke_message_text(frame).find("bar 5 2 1") != std::string::npos; }))
        smoke_fail("the toolbar's button did not run its command: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "TOOLBAR off, p=2");
    if (!smoke_wait_for([&] { return GUI_panel_exists(2) == 0; })) smoke_fail("TOOLBAR off left the toolbar");
    // Without the ribbon the menu bar is back and takes its keys again.
    smoke_type_line(frame, "RIBBON off");
    // Two things are awaited, the ribbon's end and the menu bar on the screen, because the check
    // of the keys that follows has sense only once the bar is back.
    if (!smoke_wait_for([&] { return !frame.ribbon_active() && kernel_menus().bar()->IsShownOnScreen(); }))
        smoke_fail("RIBBON off did not bring the menu bar back");
    if (!kernel_menus().bar()->takes_keys()) smoke_fail("the menu bar came back without its keys");
    smoke_end_program(frame);
}

// Tries the same kind of button in three places: a toolbar (panel 9), a page inside a container
// (panel 31 in 30) and the status bar (panel 12). The tables are those of setup_bar_buttons, and
// an error message from any of the steps fails the run at the end.
void bar_buttons(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=9, pin=-5, title='Fonts'");
    smoke_type_line(frame, "OPTIONS panel=9, file=fonts");
    if (!smoke_wait_for([&] { return panels.control_view(9, 1).window && panels.control_view(9, 2).window; }))
        smoke_fail("the toolbar's buttons were not made: [" + smoke_message_text(frame) + "]");
    smoke_pump(400);
    save_frame_shot(frame, "bar_buttons_fonts.png");
    wxWindow *big = panels.control_view(9, 1).window, *plain = panels.control_view(9, 2).window;
    const wxFont big_font = big->GetFont(), plain_font = plain->GetFont();
    // The measured fonts are printed and flushed before the checks, so that the numbers stand in
    // the log when one of them fails. The temporary from utf8_str() lives until the end of this
    // statement, long enough for printf to read it.
    std::printf("big font %d px %s, %d high; plain %d px, %d high\n", big_font.GetPixelSize().y,
                big_font.GetFaceName().utf8_str().data(), big->GetSize().y, plain_font.GetPixelSize().y, plain->GetSize().y);
    std::fflush(stdout);
    // Both halves are needed: a font laid on the whole bar would make the first button bold as
    // well, and just the second test tells the difference.
    if (big_font.GetWeight() != wxFONTWEIGHT_BOLD || plain_font.GetWeight() == wxFONTWEIGHT_BOLD)
        smoke_fail("the font entry did not make only its own button bold");
    // Two grid units at the toolbar's unit: about 30 pixels, and the bar
    // grows so that the caption fits.
    if (big_font.GetPixelSize().y < 24 || plain_font.GetPixelSize().y > 20 || big->GetSize().y < big_font.GetPixelSize().y)
        smoke_fail("the font entry's height did not reach its button");
    // CLICK flips a toolbar button's pressed look; a click on the button
    // runs its command and keeps the look; a second CLICK takes it back.
    auto *toggle = dynamic_cast<wxToggleButton *>(plain);
    // The button must really be a wxToggleButton, since its value is what holds the pressed look;
    // the cast gives null for any other class, and that is tested before the value is read.
    if (!toggle || toggle->GetValue()) smoke_fail("the toolbar button does not start released");
    smoke_type_line(frame, "CLICK panel=9, button=2");
    if (!smoke_wait_for([&] { return toggle->GetValue(); }))
        smoke_fail("CLICK did not press the toolbar button: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);
    save_frame_shot(frame, "bar_buttons_pressed.png");
    // A wxToggleButton flips its value by itself when clicked, so the bar has to undo that. The
    // value is therefore checked after the command has run and a further pause, when a late flip
    // would show.
    click_at(centre_of(plain));
    smoke_expect_message(frame, "plain", "the pressed toolbar button did not run its command");
    smoke_pump(200);
    if (!toggle->GetValue()) smoke_fail("a click took the pressed look away");
    smoke_type_line(frame, "CLICK panel=9, button=2");
    if (!smoke_wait_for([&] { return !toggle->GetValue(); }))
        smoke_fail("a second CLICK did not release the toolbar button");
    // The container comes first, because panel 31 names it in pageof. The event further down
    // carries 31, the page's own number, not the container's 30.
    smoke_type_line(frame, "PANEL panel=30, pin=-17, container=page, unit=10, columns=20, row=20, title='Pages'");
    smoke_type_line(frame, "PANEL panel=31, pageof=30, title='Runs'");
    smoke_type_line(frame, "OPTIONS panel=31, file=runs");
    if (!smoke_wait_for([&] { return panels.control_view(31, 1).window != nullptr; }))
        smoke_fail("the page's button was not made: [" + smoke_message_text(frame) + "]");
    smoke_pump(400);
    save_frame_shot(frame, "bar_buttons.png");
    click_at(centre_of(panels.control_view(31, 1).window));
    smoke_expect_message(frame, "page command ran", "the button on the page did not run its command");
    smoke_type_line(frame, "TELL 'page event', MN, BN, WT");
    smoke_expect_message(frame, "page event 31 1 5", "the page's button did not post its event");
    // A scroll bar and a zoom bar in the status bar: each in a pane of its
    // own, and a click on the scroll bar runs its command.
    smoke_type_line(frame, "STRINGS S3[4]");
    // The array is filled before the table is loaded, as both entries of sbars.tab name 'S3' as
    // their source.
    smoke_type_line(frame, "S3[1] = '0'; S3[2] = '20'; S3[3] = '5'; S3[4] = '4'");
    smoke_type_line(frame, "PANEL panel=12, pin=-6, row=3");
    smoke_type_line(frame, "OPTIONS panel=12, file=sbars");
    if (!smoke_wait_for([&] { return panels.control_view(12, 1).window && panels.control_view(12, 2).window; }))
        smoke_fail("the status bar's scroll and zoom bars were not made: [" + smoke_message_text(frame) + "]");
    // The zoom bar is expected to be a wxScrollBar too, so both casts use that class, and a
    // control of another kind ends up as null in the check below.
    auto *scroll = dynamic_cast<wxScrollBar *>(panels.control_view(12, 1).window);
    auto *zoom = dynamic_cast<wxScrollBar *>(panels.control_view(12, 2).window);
    CEnhancedStatusBar *status = frame.status_bar();
    // The null tests stand first, since the parents are read through the same pointers. Two panes
    // for two controls means that they do not share one.
    if (!scroll || !zoom || scroll->GetParent() != status || zoom->GetParent() != status || status->control_panes() != 2)
        smoke_fail("the scroll and zoom bars are not in panes of the status bar");
    smoke_pump(300);
    if (!scroll->IsShownOnScreen() || !zoom->IsShownOnScreen() || scroll->GetSize().x < 40)
        smoke_fail("the status bar's scroll bar does not show");
    save_frame_shot(frame, "bar_buttons_status.png");
    const wxRect track = scroll->GetScreenRect();
    // The click goes to the right end of the bar, halfway down: with x 500 and width 120 it lands
    // at 616, three pixels inside the last column.
    click_at(wxPoint(track.x + track.width - 4, track.y + track.height / 2));
    smoke_expect_message(frame, "status scroll", "a click on the status bar's scroll bar ran nothing");
    smoke_expect_no_error(frame, "an error was printed");
    smoke_end_program(frame);
}

// A toolbar button from a description file with a drop-down menu: the
// arrow beside it opens the menu; a choice runs its command once the menu
// has gone and posts the button's event; a dismissed menu runs nothing;
// the button itself still runs its own command.
void drop_down_button(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "TOOLBAR p=7, file=dropbar.xml, on");
    if (!smoke_wait_for([&] { return panels.control_view(7, 1).window != nullptr; }))
        smoke_fail("the toolbar's button was not made: [" + smoke_message_text(frame) + "]");
    wxWindow *button = panels.control_view(7, 1).window;
    // Button and arrow are found through their common parent. Control 2 has no DropDownMenu in the
    // file, so the same question about its parent must give null; this also shows that the arrow
    // belongs to one button and not to the whole bar.
    wxWindow *arrow = drop_down_arrow_of(button->GetParent());
    if (!arrow) smoke_fail("the button has no drop-down arrow");
    if (drop_down_arrow_of(panels.control_view(7, 2).window->GetParent()))
        smoke_fail("a button without a menu has an arrow");
    smoke_pump(400);
    if (!arrow->IsShownOnScreen() || arrow->GetScreenRect().GetLeft() <= button->GetScreenRect().GetLeft())
        smoke_fail("the arrow does not show at the button's right");
    save_frame_shot(frame, "drop_down_button.png");

    // The menu is modal: its keys come from a timer once it is up.
    const auto choose = [&](const std::vector<int> &keys, const char *shot) {
        // Timer and counter are local and the handler holds them by reference, so choose must not
        // return before the keys are done; the wait at its end sees to that. The list must have at
        // least one key, as the first tick reads keys[0].
        wxTimer timer;
        size_t pressed = 0;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            // The picture is taken just before the last key, which closes the menu. With three
            // keys that is the tick where pressed is 2, after both arrow keys have moved the
            // highlight.
            if (pressed + 1 == keys.size() && shot) smoke_save_screen(shot);
            wxUIActionSimulator sim;
            sim.Char(keys[pressed]);
            // The timer stops in the tick that sends the last key, so that no later tick reads
            // past the end of the list.
            if (++pressed == keys.size()) timer.Stop();
        });
        // The timer has to run before the click: once the menu is open, its own loop holds the
        // flow here, and the ticks handled inside that loop are what can still send keys. Three
        // keys take about 1200 ms.
        timer.Start(400);
        click_at(centre_of(arrow));
        if (!smoke_wait_for([&] { return pressed == keys.size(); }))
            smoke_fail("the drop-down menu did not take its keys");
        timer.Stop();
        smoke_pump(300);
    };
    const wxImage before = screen_pixels(frame);
    // The first Down lands on the first entry, Circle, and the second on Line, which Return then
    // chooses. The number of Downs thus depends on the order of the options in dropbar.xml.
    choose({WXK_DOWN, WXK_DOWN, WXK_RETURN}, "drop_down_menu.png");
    if (!smoke_wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        smoke_fail("the Line entry did not draw its line: [" + smoke_message_text(frame) + "]");
    if (smoke_message_text(frame).find("circle chosen") != std::string::npos || smoke_message_text(frame).find("own command") != std::string::npos)
        smoke_fail("another command ran beside the chosen one: [" + smoke_message_text(frame) + "]");
    // The event names the button, not the entry: Line is option 2 of the menu, yet BN is 1, the
    // control's Id, with 7 for the toolbar.
    smoke_type_line(frame, "TELL 'drop', WT, MN, BN");
    smoke_expect_message(frame, "drop 5 7 1", "the choice did not post the button's event");
    smoke_pump(300);
    save_frame_shot(frame, "drop_down_chosen.png");

    // Escape closes the menu: nothing runs, no event.
    smoke_type_line(frame, "TELL 'before escape'");
    // Down highlights Circle before Escape, so "circle chosen" is the text that a wrongly run
    // entry would print. A choice runs its command after the menu has gone, hence the longer pause
    // before the text is read.
    choose({WXK_DOWN, WXK_ESCAPE}, nullptr);
    smoke_pump(600);
    const std::string after = smoke_message_text(frame);
    // The search starts at the marker told just before the menu was opened, so that the verdict
    // rests on what was printed since then.
    if (after.substr(after.find("before escape")).find("circle chosen") != std::string::npos)
        smoke_fail("a dismissed menu ran its entry: [" + after + "]");
    // The first entry runs its own command; the button runs the button's.
    choose({WXK_DOWN, WXK_RETURN}, nullptr);
    smoke_expect_message(frame, "circle chosen", "the first entry did not run");
    click_at(centre_of(button));
    smoke_expect_message(frame, "own command", "the button did not run its own command");
    // An entry's mnemonic chooses it from the keys, and its picture shows
    // beside its label while the menu is open.
    {
        // The value -1 means that the timer has not fired yet; any count from 0 up ends the wait,
        // so a menu without the picture is reported as such and not as one that did not open.
        long green = -1;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            // One tick is enough here, so the timer stops itself first; a second tick would send
            // the key again after the menu has closed.
            timer.Stop();
            // The colour is the one setup_drop_down_button fills grid.png with. The pixels have to
            // be counted before the key is sent, as the menu closes with it.
            green = screen_pixels_of(0, 160, 0);
            smoke_save_screen("drop_down_pictures.png");
            wxUIActionSimulator sim;
            sim.Char('g');
        });
        timer.Start(400);
        click_at(centre_of(arrow));
        if (!smoke_wait_for([&] { return green >= 0; })) smoke_fail("the drop-down menu did not open for its mnemonic");
        // The picture is 16 by 16, which makes 256 pixels at full size. The limit of 100 leaves
        // room for a smaller drawing or a few covered pixels.
        if (green < 100)
            smoke_fail("the entry's picture does not show in the menu: " + std::to_string(green) + " pixels");
        smoke_expect_message(frame, "grid by key", "the entry's mnemonic did not choose it");
    }
    // FREEZE greys the arrow with its button; UNFREEZE gives it back.
    smoke_type_line(frame, "FREEZE panel=7, button=1");
    // The arrow is a window of its own, so its state is tested beside the button's; greying the
    // button alone would leave the menu open to a click.
    if (!smoke_wait_for([&] { return !arrow->IsEnabled() && !button->IsEnabled(); }))
        smoke_fail("FREEZE did not grey the drop-down arrow: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);
    save_frame_shot(frame, "drop_down_frozen.png");
    smoke_type_line(frame, "UNFREEZE panel=7, button=1");
    if (!smoke_wait_for([&] { return arrow->IsEnabled(); })) smoke_fail("UNFREEZE did not give the arrow back");

    // A floating toolbar of the file (Att -999) with Width 2: its four
    // buttons stand in two columns of two.
    smoke_type_line(frame, "TOOLBAR p=8, file=dropbar.xml, on");
    if (!smoke_wait_for([&] { return panels.control_view(8, 4).window != nullptr; }))
        smoke_fail("the floating toolbar's buttons were not made: [" + smoke_message_text(frame) + "]");
    smoke_pump(800);
    // The sets keep each left and top edge once. Buttons at x 300 and 380 and y 300 and 330 give 2
    // and 2, while a single row of four would give 4 and 1. All edges in a column or row must
    // match to the pixel.
    std::set<int> xs, ys;
    for (int n = 1; n <= 4; ++n) {
        const wxRect r = panels.control_view(8, n).window->GetScreenRect();
        xs.insert(r.x);
        ys.insert(r.y);
    }
    smoke_save_screen("drop_down_wrap.png");
    if (xs.size() != 2 || ys.size() != 2)
        smoke_fail("the floating toolbar's buttons are not in two columns of two: " + std::to_string(xs.size()) + " x " +
                   std::to_string(ys.size()));
    smoke_expect_no_error(frame, "an error was printed");
    smoke_end_program(frame);
}

// Toolbars of a description file with their own actions: a right click on
// the bar runs its own context text and the close button of its floating
// frame its own close text; a toolbar without them keeps the settings.
void toolbar_actions(CMainFrame &frame) {
    // No p= is given below, and both toolbars of ownbars.xml are expected: 10 with actions of its
    // own and 11 without. Each action prints a text of its own, so the messages tell which one
    // ran.
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "TOOLBAR file=ownbars.xml, on");
    if (!smoke_wait_for([&] { return panels.control_view(10, 1).window && panels.control_view(11, 1).window; }))
        smoke_fail("the toolbars were not made: [" + smoke_message_text(frame) + "]");
    smoke_pump(400);
    wxWindow *own = panels.bar_window(10);
    const wxRect t = own->GetScreenRect();
    {
        wxUIActionSimulator sim;
        sim.MouseMove(wxPoint(t.GetRight() - 20, t.y + t.height / 2));
        smoke_pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
    }
    smoke_expect_message(frame, "own context 10", "the right click did not run the toolbar's own context text");
    // This check follows the wait for the bar's own text, so the right click has been dealt with
    // by then and a second action would have had its chance to print.
    if (smoke_message_text(frame).find("setting context") != std::string::npos)
        smoke_fail("the right click ran TOOLBAR_CONTEXT_ACTION as well: [" + smoke_message_text(frame) + "]");
    save_frame_shot(frame, "toolbar_actions.png");
    // Floated, its frame's close button runs its own close text.
    wxAuiPaneInfo &pane = frame.bars().GetPane(own);
    // GetPane returns a reference to the manager's own record, so these calls change the pane
    // itself, but nothing moves until Update() applies them. The pane's frame is there after that,
    // which is why the wait tests it first.
    pane.Float().FloatingPosition(frame.GetScreenPosition() + wxPoint(250, 250));
    frame.bars().Update();
    if (!smoke_wait_for([&] { return pane.frame && pane.frame->IsShownOnScreen(); }))
        smoke_fail("the toolbar did not float");
    smoke_pump(400);
    // Shared by both floating bars. The frame is raised first, so that the click reaches it and
    // not a window lying over it. The close button is hit 10 pixels in from the top right corner:
    // a frame at x 400 with width 200 is clicked at x 589.
    const auto close_of = [&](wxAuiPaneInfo &p, const char *expected, const char *what) {
        p.frame->Raise();
        smoke_pump(300);
        const wxRect outer = p.frame->GetScreenRect();
        click_at(wxPoint(outer.GetRight() - 10, outer.y + 10));
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find(expected) != std::string::npos; }))
            smoke_fail(std::string(what) + ": [" + smoke_message_text(frame) + "]");
    };
    smoke_save_screen("toolbar_actions_floating.png");
    close_of(pane, "own close 10", "the close button did not run the toolbar's own close text");
    // The close button is no control of the bar, so its event has -1 where a button's number would
    // stand, with the bar's 10 and the WT 5 of toolbar events.
    smoke_type_line(frame, "TELL 'closing', MN, BN, WT");
    smoke_expect_message(frame, "closing 10 -1 5", "the close button did not post 10, -1, 5");
    if (smoke_message_text(frame).find("setting close") != std::string::npos)
        smoke_fail("the own close text ran MENU_CLOSE_ACTION as well: [" + smoke_message_text(frame) + "]");
    // A close text takes the place of the closing itself: the bar must still float and show after
    // it has run.
    if (!pane.IsFloating() || !own->IsShownOnScreen()) smoke_fail("the close button closed the bar itself");
    // The floating toolbar without own actions runs MENU_CLOSE_ACTION.
    wxAuiPaneInfo &plain = frame.bars().GetPane(panels.bar_window(11));
    // Toolbar 11 has Att -999 in its file and so floats from the start, with no Float() call as
    // for toolbar 10. The frame is tested before close_of uses it.
    if (!plain.IsFloating() || !plain.frame) smoke_fail("the Att -999 toolbar does not float");
    close_of(plain, "setting close 11", "the close button of a toolbar without own actions did not run MENU_CLOSE_ACTION");
    smoke_pump(300);
    smoke_save_screen("toolbar_actions_closed.png");
    smoke_expect_no_error(frame, "an error was printed");
    smoke_end_program(frame);
}

// Writes the button tables for bars(). The text 'more pressed' is what that scenario waits for
// after its click, so the two have to be changed together.
void setup_bars() {
    smoke_write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n");
    smoke_write("tb2.tab", "1,1,1,8,3,0,1,4,'none.bmp#More':TELL 'more pressed';;\n");
}

void setup_ribbon() {
    // The ribbon scenario keeps the shipped toolbar, docked at the top where
    // the ribbon goes too.
    std::remove("velko.ini");
    // Item 1 stands on both pages on purpose of the lookup by page and item. Line has a command
    // that draws, whereas Snap has none and is seen through its event; ribbon() also counts on
    // exactly two pages.
    smoke_write("ribbon.xml",
                "<Kiro><RibbonBar>\n"
                "<RibbonPage Id=\"1\" Label=\"Draw\"><RibbonGroup Label=\"Lines\">\n"
                "<RibbonButton Id=\"1\" Type=\"4\" Command=\"LINES;A (0,0,0),(300,300,0);;\">"
                "<ImageButton Label=\"Line\" Size=\"big\"/></RibbonButton>\n"
                "<RibbonButton Id=\"2\" Type=\"8\"><CheckBoxButton Text=\"Snap\"/></RibbonButton>\n"
                "</RibbonGroup></RibbonPage>\n"
                "<RibbonPage Id=\"2\" Label=\"View\"><RibbonGroup Label=\"Zoom\">"
                "<RibbonButton Id=\"1\" Type=\"4\" Command=\"TELL 'zoom'\"><ImageButton Label=\"Fit\" Size=\"big\"/>"
                "</RibbonButton></RibbonGroup></RibbonPage>\n"
                "</RibbonBar></Kiro>\n");
    // The Id 2 is the number that ribbon() gives as p=2 and later finds in MN, and the command's
    // text is the one it waits for.
    smoke_write("bar.xml", "<Kiro><ToolBar Id=\"2\" Pin=\"-2\" Width=\"200\" Height=\"34\"><Panel Title=\"Shop\">"
                           "<Control Id=\"1\" Type=\"1\" Command=\"TELL 'from the bar'\" Posx=\"2\" Posy=\"2\" "
                           "Width=\"80\" Height=\"28\"><PushButton Text=\"Press\"/></Control></Panel></ToolBar></Kiro>\n");
}

// In fonts.tab the entry with 'Serif' stands ahead of Big, the button that has to come out bold,
// while Plain must keep the ordinary font. The captions' commands print what bar_buttons() looks
// for, such as 'plain' after the click on the pressed button.
void setup_bar_buttons() {
    smoke_write("fonts.tab", "888,0,0,2,0,1,0,888,'Serif':\n1,1,1,8,3,0,1,4,'none.bmp#Big':TELL 'big'\n"
                             "2,1,1,8,3,0,1,4,'none.bmp#Plain':TELL 'plain'\n");
    smoke_write("runs.tab", "1,1,1,8,3,0,1,1,'Run':TELL 'page command ran'\n");
    smoke_write("sbars.tab", "1,1,1,20,2,0,1,410,'S3':TELL 'status scroll'\n2,1,1,20,2,0,1,610,'S3':TELL 'status zoom'\n");
}

void setup_drop_down_button() {
    // SaveFile needs the PNG handler to be registered, and without it the picture could not be
    // written.
    wxInitAllImageHandlers();
    wxImage grid(16, 16);
    grid.SetRGB(wxRect(0, 0, 16, 16), 0, 160, 0);
    if (!grid.SaveFile("grid.png", wxBITMAP_TYPE_PNG)) smoke_fail("cannot write the entry's picture");
    // The options' order counts, as drop_down_button() reaches Circle with one Down and Line with
    // two; Grid is chosen by its mnemonic. Toolbar 8 has Width 2 for its four buttons, from which
    // the scenario expects two columns of two.
    smoke_write("dropbar.xml",
                "<Kiro><ToolBar Id=\"7\" Pin=\"-5\" Width=\"200\" Height=\"30\"><Panel Title=\"Draw\">"
                "<Control Id=\"1\" Type=\"4\" Command=\"TELL 'own command'\"><ImageButton Label=\"Shapes\">"
                "<DropDownMenu Id=\"1\"><Option Id=\"1\" Label=\"Circle\" Command=\"TELL 'circle chosen'\"/>"
                "<Option Id=\"2\" Label=\"Line\" Command=\"LINES;A (0,0,0),(300,300,0);;\"/>"
                "<Option Id=\"3\" Label=\"Grid\" Mnemonic=\"G\" Image=\"grid.png\" Command=\"TELL 'grid by key'\"/>"
                "</DropDownMenu></ImageButton></Control>"
                "<Control Id=\"2\" Type=\"4\" Command=\"TELL 'plain'\"><ImageButton Label=\"Plain\"/></Control>"
                "</Panel></ToolBar>"
                "<ToolBar Id=\"8\" Pin=\"-5\" Att=\"-999\" Posx=\"300\" Posy=\"300\" Width=\"2\"><Panel Title=\"Wrap\">"
                "<Control Id=\"1\" Type=\"4\"><ImageButton Label=\"One\"/></Control>"
                "<Control Id=\"2\" Type=\"4\"><ImageButton Label=\"Two\"/></Control>"
                "<Control Id=\"3\" Type=\"4\"><ImageButton Label=\"Three\"/></Control>"
                "<Control Id=\"4\" Type=\"4\"><ImageButton Label=\"Four\"/></Control>"
                "</Panel></ToolBar></Kiro>");
}

// Gives toolbar 10 its own close and context texts and leaves toolbar 11 without, so that the
// second falls back on the settings.
void setup_toolbar_actions() {
    smoke_write("ownbars.xml",
                "<Kiro><ToolBar Id=\"10\" Pin=\"-5\" Width=\"300\" Height=\"30\" CloseAction=\"ownclose.cmd\" "
                "ContextAction=\"ownctx.cmd\"><Panel Title=\"Own\">"
                "<Control Id=\"1\" Type=\"4\" Command=\"TELL 'own'\"><ImageButton Label=\"Own\"/></Control>"
                "</Panel></ToolBar>"
                "<ToolBar Id=\"11\" Pin=\"-5\" Att=\"-999\" Posx=\"400\" Posy=\"150\" Width=\"1\"><Panel Title=\"Plain\">"
                "<Control Id=\"1\" Type=\"4\"><ImageButton Label=\"Plain\"/></Control>"
                "</Panel></ToolBar></Kiro>");
    // The close texts print the argument N that they are given, while the context text reads the
    // bar's number from MN. Own and setting texts differ in their first word, which is how
    // toolbar_actions() tells them apart.
    smoke_write("ownclose.cmd", "ARGUMENTS NUMERICS N\nTELL 'own close', N\n");
    smoke_write("ownctx.cmd", "TELL 'own context', MN\n");
    smoke_write("menushut.cmd", "ARGUMENTS NUMERICS N\nTELL 'setting close', N\n");
    smoke_write("setctx.cmd", "TELL 'setting context'\n");
    // The last argument 1 replaces a value already in the environment, so settings from the
    // caller's shell do not decide the outcome.
    setenv("MENU_CLOSE_ACTION", "menushut.cmd", 1);
    setenv("TOOLBAR_CONTEXT_ACTION", "setctx.cmd", 1);
}

}  // namespace gui_scenario
