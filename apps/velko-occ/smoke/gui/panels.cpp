// velko_gui_smoke's scenarios of panels: a docked, floated and redocked panel
// with its controls, a page stack, the message window as a bar of its own,
// and panels, grids and menus built by scripts.
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "apps/velko-occ/smoke/gui/scenarios.h"
#include "apps/velko-occ/smoke/gui/steps.h"
#include "apps/velko-occ/smoke/smoke_support.h"
#include "apps/velko-occ/window_layer.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/event_store.h"
#include "gwin/input/poll_wait.h"
#include "gwin/input/input_services.h"
#include "gwin/panels/panel_table.h"
#include "gwin/window_table.h"
#include "platform/event_loop.h"
#include "platform/testing/platform_testing.h"
#include "scripting/host.h"
#include "shell/command_line.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/dialogs/about_dialog.h"
#include "shell/wx/dialogs/folder_dialog.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/dialogs/prompt_dialog.h"
#include "shell/wx/dialogs/splash_window.h"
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

void panel(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    // Counted before the first PANEL line, so it is the level that the pool must reach again after
    // panel 5 and after panel 6. An id kept by a closed bar or control would leave the later count
    // lower.
    const size_t free_ids = dynamic_command_ids().free_count();
    WxPanelShell &panels = wx_panel_shell();
    // wxImage can write a PNG only once the handler for that type is registered, so this comes
    // before SaveFile.
    wxInitAllImageHandlers();
    // The third entry of tools.tab names go.png, so the file has to exist before the OPTIONS line
    // loads that table. Its width of 16 is what the check of button 3 compares with.
    wxImage go(16, 16);
    go.SetRGB(wxRect(0, 0, 16, 16), 0, 160, 0);
    if (!go.SaveFile("go.png", wxBITMAP_TYPE_PNG)) smoke_fail("cannot write the button's image");
    smoke_type_line(frame, "PANEL panel=5, pin=-17, title='Tools'");
    smoke_type_line(frame, "OPTIONS panel=5, file=tools");
    // control_view gives a null window until the control is made, so both are polled before any
    // pointer is taken from them.
    if (!smoke_wait_for([&] { return panels.control_view(5, 1).window && panels.control_view(5, 2).window; }))
        smoke_fail("the panel's button and check box were not made: [" + smoke_message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(5);
    // For a window it doesn't manage, GetPane returns a reference to an empty pane rather than
    // failing, so IsOk has to be asked before the dock state means anything.
    wxAuiPaneInfo &pane = frame.bars().GetPane(bar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_LEFT)
        smoke_fail("the bar is not docked at the left");
    wxWindow *line = panels.control_view(5, 1).window, *snap = panels.control_view(5, 2).window;
    // The cast tests the kind of control and also catches a null pointer, so the label is read
    // only from a real button.
    if (!dynamic_cast<wxButton *>(line) || line->GetLabel() != "Line")
        smoke_fail("button 1 is not the push button Line");
    if (!dynamic_cast<wxCheckBox *>(snap) || snap->GetLabel() != "Snap")
        smoke_fail("button 2 is not the check box Snap");
    if (!line->IsShownOnScreen() || !snap->IsShownOnScreen()) smoke_fail("the controls are not on the screen");
    auto *image_button = dynamic_cast<wxButton *>(panels.control_view(5, 3).window);
    // The table's text 'go.png#Go' has to split at the # into an image and the label Go. The
    // bitmap's width of 16 shows that the picture drawn above was loaded.
    if (!image_button || image_button->GetLabel() != "Go" || !image_button->GetBitmap().IsOk() ||
        image_button->GetBitmap().GetWidth() != 16)
        smoke_fail("button 3 is not the image button Go with its image");
    // The two words are read together: -17 with -1 means docked at the left, and the same -17 with
    // -999 is expected once the bar floats.
    if (!smoke_wait_for([&] { return GUI_panel_word(5, kPwKind) == -17 && GUI_panel_word(5, kPwGwindow) == -1; }))
        smoke_fail("the docked bar did not report -17, -1 into the panel's record");
    // The report follows the layout: a slow program may still be laying the
    // bar out, so the place is measured again until the report holds it.
    auto report_holds_bar = [&] {
        // Both positions are screen coordinates, so their difference is the bar's left edge
        // counted from the frame's. With the bar at 108 and the frame at 100, l is 8, and a
        // reported x of 0 to 8 passes if the reported width is at least the bar's. The test for a
        // width over 0 turns away a record not yet filled in.
        const wxRect r = bar->GetScreenRect();
        const int l = r.x - frame.GetScreenPosition().x;
        return GUI_panel_word(5, kPwWidth) > 0 && GUI_panel_word(5, kPwX) <= l && GUI_panel_word(5, kPwWidth) >= r.width;
    };
    // The result is not tested here: on a timeout the numbers are still printed first, and the
    // check after the printout then decides.
    smoke_wait_for(report_holds_bar);
    const wxRect shown = bar->GetScreenRect();
    const int left = shown.x - frame.GetScreenPosition().x;
    smoke_pump(300);
    save_shot(&frame, "panel_docked.png");
    std::printf("panel 5 docked: code %d, second %d, at %d,%d size %dx%d; bar window at %d size %dx%d\n",
                GUI_panel_word(5, kPwKind), GUI_panel_word(5, kPwGwindow), GUI_panel_word(5, kPwX),
                GUI_panel_word(5, kPwY), GUI_panel_word(5, kPwWidth), GUI_panel_word(5, kPwHeight), left,
                shown.width, shown.height);
    // Flushed so that the measurements are already out if the next check ends the program.
    std::fflush(stdout);
    if (GUI_panel_word(5, kPwX) > left || GUI_panel_word(5, kPwWidth) < shown.width)
        smoke_fail("the reported place does not hold the bar");

    // A click on Line posts its event and draws the line.
    const wxImage before = screen_pixels(frame);
    // The picture to compare with has to be taken before this click, or the new line would be in
    // both images and no pixel would differ.
    click_at(centre_of(line));
    wxImage after;
    if (!smoke_wait_for([&] {
                  // Each poll takes a fresh picture, since drawing may finish well after the
                  // click. At least 5 changed pixels are asked for, which the line to 300,300 from
                  // tools.tab has to supply.
                  after = screen_pixels(frame);
                  return changed_pixels(before, after) >= 5;
              }))
        smoke_fail("the click on Line did not draw the line: [" + smoke_message_text(frame) + "]");
    // Typed only after the drawn line was seen, so the button's event has been handled by the time
    // MN, BN and WT are read.
    smoke_type_line(frame, "TELL 'ev', MN, BN, WT");
    smoke_expect_message(frame, "ev 5 1 5", "the button's event is not panel 5, button 1, WT 5");
    // The check box posts its state.
    click_at(centre_of(snap));
    smoke_type_line(frame, "TELL 'box', BN, ST");
    smoke_expect_message(frame, "box 2 1", "the check box's click did not post its state 1");
    save_shot(&frame, "panel_clicked.png");

    // Dragged by its caption the bar floats and reports -17 with -999;
    // its floating frame dragged on over the bottom edge docks it there and
    // it reports -18 with -1.
    const int caption = frame.bars().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const wxRect docked = bar->GetScreenRect();
    const wxPoint client_origin = frame.ClientToScreen(wxPoint(0, 0));
    const wxSize client = frame.GetClientSize();
    // The caption is drawn by the dock manager outside the bar's own window, so the grab point
    // lies half a caption above the window's top. With a top of 200 and a caption of 18 that is y
    // 191. The drop point stays 2 pixels inside the client area.
    drag(wxPoint(docked.x + docked.width / 2, docked.y - caption / 2),
         client_origin + wxPoint(client.x / 2, client.y - 2));
    // The first word stays -17 while the bar floats, so only the second word, going from -1 to
    // -999, tells that it has left its side.
    if (!smoke_wait_for([&] { return GUI_panel_word(5, kPwKind) == -17 && GUI_panel_word(5, kPwGwindow) == -999; }))
        smoke_fail("the bar dragged off its side did not report -17, -999 (code " +
                   std::to_string(GUI_panel_word(5, kPwKind)) + ", second " + std::to_string(GUI_panel_word(5, kPwGwindow)) +
                   ")");
    // A pane has a frame of its own only while it floats, so the pointer is taken after the wait
    // and tested before use.
    wxTopLevelWindow *floating = frame.bars().GetPane(bar).frame;
    if (!frame.bars().GetPane(bar).IsFloating() || !floating) smoke_fail("the dragged bar does not float");
    smoke_pump(300);
    const wxRect out = floating->GetScreenRect();
    // This time the grab is 10 pixels below the top of the floating frame, and the drop is 5
    // pixels past the client area's bottom edge. The first drag stopped 2 pixels short of that
    // edge and had to leave the bar floating.
    drag(wxPoint(out.x + out.width / 2, out.y + 10), client_origin + wxPoint(client.x / 2, client.y + 5));
    if (!smoke_wait_for([&] { return GUI_panel_word(5, kPwKind) == -18; }))
        smoke_fail("the bar dragged to the bottom edge did not report -18 (code " +
                   std::to_string(GUI_panel_word(5, kPwKind)) + ", second " + std::to_string(GUI_panel_word(5, kPwGwindow)) +
                   ")");
    if (GUI_panel_word(5, kPwGwindow) != -1 || frame.bars().GetPane(bar).dock_direction != wxAUI_DOCK_BOTTOM)
        smoke_fail("the bar is not docked at the bottom");
    smoke_pump(300);
    save_shot(&frame, "panel_bottom.png");

    // Off: the bar goes and its ids go back to the pool.
    smoke_type_line(frame, "PANEL off, panel=5");
    // From here on bar, line and snap belong to a closed panel, so the rest of the scenario asks
    // the panel shell for its windows again.
    if (!smoke_wait_for([&] { return panels.bar_window(5) == nullptr; })) smoke_fail("PANEL off left the bar");
    // Compared as soon as bar_window gives null, so the ids have to be back in the pool by the
    // time the shell forgets the bar.
    if (dynamic_command_ids().free_count() != free_ids)
        smoke_fail("the bar's and controls' ids did not return to the pool");

    // A tab bar docked at the right with two pages, the first filled from
    // the definition file; its button posts the page's panel number.
    smoke_type_line(frame, "PANEL panel=6, pin=-19, container=tab, unit=10, columns=20, row=15, title='Sheets'");
    smoke_type_line(frame, "PANEL panel=7, pageof=6, title='First'");
    // Only the part before the # may show on the tab, so the page's text has to be Second. The
    // setup writes no none.bmp, so the page must also come up without its image.
    smoke_type_line(frame, "PANEL panel=8, pageof=6, title='Second#none.bmp'");
    smoke_type_line(frame, "OPTIONS panel=7, file=tools");
    if (!smoke_wait_for([&] { return panels.control_view(7, 1).window != nullptr; }))
        smoke_fail("the tab page's controls were not made: [" + smoke_message_text(frame) + "]");
    wxBookCtrlBase *book = panels.pages(6);
    // Pages are expected in the order in which they were made: panel 7 at index 0 and panel 8 at
    // index 1.
    if (!book || book->GetPageCount() != 2 || book->GetPageText(0) != "First" || book->GetPageText(1) != "Second")
        smoke_fail("the tab bar does not show the pages First and Second");
    wxAuiPaneInfo &tabs = frame.bars().GetPane(panels.bar_window(6));
    if (!tabs.IsOk() || !tabs.IsDocked() || tabs.dock_direction != wxAUI_DOCK_RIGHT)
        smoke_fail("the tab bar is not docked at the right");
    smoke_pump(300);
    click_at(centre_of(panels.control_view(7, 1).window));
    smoke_type_line(frame, "TELL 'page', MN, BN, WT");
    smoke_expect_message(frame, "page 7 1 5", "the page's button did not post panel 7, button 1, WT 5");
    save_shot(&frame, "panel_tabs.png");
    // Only the container is closed by name. The id count afterwards shows whether pages 7 and 8
    // and the button on page 7 gave their ids back with it.
    smoke_type_line(frame, "PANEL off, panel=6");
    if (!smoke_wait_for([&] { return panels.bar_window(6) == nullptr; })) smoke_fail("PANEL off left the tab bar");
    if (dynamic_command_ids().free_count() != free_ids) smoke_fail("the tab bar's ids did not return to the pool");

    // A fixed bar docks at the bottom, cannot float and reports its own
    // code; the program ends with it still open.
    smoke_type_line(frame, "PANEL panel=9, pin=-38, unit=10, columns=30, row=3, title='Fixed'");
    if (!smoke_wait_for([&] { return panels.bar_window(9) != nullptr && GUI_panel_word(9, kPwKind) == -38; }))
        smoke_fail("the fixed bar did not report -38: [" + smoke_message_text(frame) + "]");
    wxAuiPaneInfo &fixed = frame.bars().GetPane(panels.bar_window(9));
    if (!fixed.IsDocked() || fixed.dock_direction != wxAUI_DOCK_BOTTOM || fixed.IsFloatable() ||
        GUI_panel_word(9, kPwGwindow) != -1)
        smoke_fail("the fixed bar is not docked at the bottom for good");
    // Its close button runs MENU_CLOSE_ACTION with the panel number; the
    // bar stays.
    smoke_pump(300);
    const wxRect fixed_rect = panels.bar_window(9)->GetScreenRect();
    // The close button sits at the right end of the caption, so the click goes 9 pixels in from
    // the bar's right edge and half a caption above its window.
    click_at(wxPoint(fixed_rect.GetRight() - 9, fixed_rect.y - caption / 2));
    // The text comes from barclose.cmd, which setup_panel names in MENU_CLOSE_ACTION and which
    // prints the number it is given.
    smoke_expect_message(frame, "close asked for 9", "the close button did not run MENU_CLOSE_ACTION with 9");
    if (!panels.bar_window(9) || !frame.bars().GetPane(panels.bar_window(9)).IsShown())
        smoke_fail("the close button closed the bar itself");
    save_shot(&frame, "panel_fixed.png");
    smoke_end_program(frame);
}

// Each PYTHON line runs one of the small files from setup_scripts, and their order matters: build
// makes the panel that read fetches from, and menu makes the entry that freeze, thaw and drop work
// on. Results come back as printed lines in the message window or as the state of real controls.
void scripts(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PYTHON build");
    smoke_expect_message(frame, "fetched bolt", "the script's panel did not hand back its text");
    auto *field = dynamic_cast<wxTextCtrl *>(panels.control_view(5, 1).window);
    if (!field || field->GetValue() != "bolt" || !field->IsShownOnScreen())
        smoke_fail("the panel's field does not show the text the script inserted");
    smoke_pump(300);
    smoke_save_screen("scripts_panel.png");
    // A text typed into the field is what the next script fetches.
    field->SetFocus();
    // With all the text selected, typing replaces it. Without this the field would hold bolt and
    // nut together, and the script would not print "typed nut".
    field->SelectAll();
    smoke_pump(50);
    wxUIActionSimulator sim;
    sim.Text("nut");
    smoke_pump(100);
    smoke_type_line(frame, "PYTHON read");
    smoke_expect_message(frame, "typed nut", "the typed text did not reach the script");
    // The script's question: the program's box, the timer stopped while it
    // is open; Yes answers 1.
    bool seen = false;
    // Starts at neither 0 nor 1, so a box that was never looked at can't pass for one with the
    // timer stopped.
    int timer_while_open = -1;
    wxTimer look;
    // The script waits for its answer, so the box has to be answered from a timer that is already
    // running when the ask line is typed.
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        CMessageBoxDialog *box = open_box();
        if (!box || seen) return;
        // Set before anything below pumps events: the box is still open then, and another tick
        // arriving during smoke_pump would otherwise click a second time.
        seen = true;
        timer_while_open = event_loop_timer_active(kPythonTimerId);
        // labels_of puts a | after each label, and the & marks the shortcut letter. This also
        // fixes the order, so buttons()[0] below is Yes.
        if (labels_of(box) != "&Yes|&No|") smoke_fail("the script's box: " + labels_of(box));
        smoke_save_screen("scripts_box.png");
        wxUIActionSimulator click;
        click.MouseMove(box->buttons()[0]->GetScreenRect().GetPosition() + wxPoint(5, 5));
        smoke_pump(50);
        click.MouseClick();
    });
    look.Start(100);
    smoke_type_line(frame, "PYTHON ask");
    smoke_expect_message(frame, "answered 1", "the script's box did not answer 1");
    look.Stop();
    if (!seen || timer_while_open != 0) smoke_fail("the scripting timer ran while the box was open");
    // The script's menu bar: Tools after the Window menu, greyed by
    // Menu.freeze, back with Menu.unfreeze, gone with Menu.destroy.
    CEnhancedMenuBar *bar = kernel_menus().bar();
    smoke_type_line(frame, "PYTHON menu");
    // Index 1 is the place right after the Window menu at 0, and freeze.py and thaw.py pass the
    // same number.
    if (!smoke_wait_for([&] { return bar->FindMenu("Tools") == 1; }))
        smoke_fail("Menu.create did not put Tools into the bar");
    smoke_type_line(frame, "PYTHON freeze");
    // Entry 0 must stay enabled as well, so greying the whole bar would not pass.
    if (!smoke_wait_for([&] { return !bar->IsEnabledTop(1) && bar->IsEnabledTop(0); }))
        smoke_fail("Menu.freeze did not grey Tools alone");
    smoke_pump(200);
    save_frame_shot(frame, "scripts_menu.png");
    smoke_type_line(frame, "PYTHON thaw");
    if (!smoke_wait_for([&] { return bar->IsEnabledTop(1); })) smoke_fail("Menu.unfreeze did not enable Tools");
    smoke_type_line(frame, "PYTHON drop");
    if (!smoke_wait_for([&] { return bar->FindMenu("Tools") == wxNOT_FOUND; }))
        smoke_fail("Menu.destroy left Tools in the bar");
    smoke_end_program(frame);
}

// A page bar shows its pages as a stack of captions with one page open
// under its caption: the first page starts open, a click on the last
// caption opens that page (its button then posts its page and number) and moves the
// captions in between up; removing a page takes its caption away.
void page_stack(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=20, pin=-17, container=page, unit=10, columns=20, row=20, title='Stack'");
    smoke_type_line(frame, "PANEL panel=21, pageof=20, title='Shapes'");
    smoke_type_line(frame, "PANEL panel=22, pageof=20, title='Views'");
    smoke_type_line(frame, "PANEL panel=23, pageof=20, title='Lines'");
    smoke_type_line(frame, "OPTIONS panel=23, file=lines");
    auto *stack = dynamic_cast<PageStack *>(panels.pages(20));
    if (!stack) smoke_fail("panel 20 is no page stack: [" + smoke_message_text(frame) + "]");
    // The page count alone is not enough: the button of page 23 comes from the OPTIONS line and is
    // clicked later on.
    if (!smoke_wait_for([&] { return stack->GetPageCount() == 3 && panels.control_view(23, 1).window; }))
        smoke_fail("the page bar does not hold three pages with the button: [" + smoke_message_text(frame) + "]");
    smoke_pump(400);
    if (stack->GetSelection() != 0 || !stack->GetPage(0)->IsShown() || stack->GetPage(2)->IsShown())
        smoke_fail("the first page is not the one open");
    // Captions must be on show for the closed pages too, since they are what opens them.
    for (size_t i = 0; i < 3; ++i)
        if (!stack->caption(i) || !stack->caption(i)->IsShown()) smoke_fail("a page has no caption on show");
    if (stack->caption(0)->GetLabel() != "Shapes" || stack->caption(2)->GetLabel() != "Lines")
        smoke_fail("the captions do not carry the pages' titles");
    // Open first page: its caption on top, the page under it, the other
    // two captions at the bottom of the bar.
    const auto top_of = [](wxWindow *w) { return w->GetPosition().y; };
    // GetPosition is relative to the parent, so these tops are compared within the stack. The
    // order asked for is caption 0, page 0, caption 1, caption 2.
    if (!(top_of(stack->caption(0)) < top_of(stack->GetPage(0)) && top_of(stack->GetPage(0)) < top_of(stack->caption(1)) &&
          top_of(stack->caption(1)) < top_of(stack->caption(2))))
        smoke_fail("the first page does not sit between its caption and the later ones");
    // Allows a gap of 2 pixels under the last caption: in a client area 400 high, a caption 20
    // high may start at 378 but not at 377.
    if (stack->GetClientSize().y - (top_of(stack->caption(2)) + stack->caption(2)->GetSize().y) > 2)
        smoke_fail("the later captions do not sit at the bottom of the bar");
    save_frame_shot(frame, "page_stack_first.png");
    click_at(centre_of(stack->caption(2)));
    if (!smoke_wait_for([&] { return stack->GetSelection() == 2; }))
        smoke_fail("a click on the last caption did not open its page");
    smoke_pump(300);
    if (stack->GetPage(0)->IsShown() || !stack->GetPage(2)->IsShown()) smoke_fail("the first page stayed open");
    // With the last page open no caption is left below it, so the order becomes caption 1, caption
    // 2, page 2.
    if (!(top_of(stack->caption(1)) < top_of(stack->caption(2)) && top_of(stack->caption(2)) < top_of(stack->GetPage(2))))
        smoke_fail("the captions before the open page are not above it");
    save_frame_shot(frame, "page_stack_last.png");
    click_at(centre_of(panels.control_view(23, 1).window));
    smoke_pump(300);
    smoke_type_line(frame, "TELL 'page button', MN, BN, WT");
    smoke_expect_message(frame, "page button 23 1 5",
                         "the button on the opened page did not post its page, button and WT 5");
    smoke_type_line(frame, "PANEL off, panel=22");
    // Two pages are left at indexes 0 and 1, so caption(2) has to give null.
    if (!smoke_wait_for([&] { return stack->GetPageCount() == 2 && !stack->caption(2); }))
        smoke_fail("PANEL off left the page's caption");
    // Removing the middle page moves the later ones down by one, so Lines, caption 2 until now, is
    // found at 1.
    if (stack->caption(1)->GetLabel() != "Lines") smoke_fail("the caption of the removed page is still there");
    smoke_end_program(frame);
}

// Buttons of bars: a font entry before a toolbar button gives that button
// its own font (the next button keeps the bar's), and a push button on a
// page of a page bar runs its command as one on a dialog bar does.
// The message window is a bar of its own: dragged by its caption it floats
// and docks on another side; with MESSAGE_WINDOW_FIXED=yes (message_fixed)
// the same drag leaves it where it is.
void message_bar(CMainFrame &frame) {
    // One function serves message_float, message_fixed and the plain drag. They share the checks
    // of the docked bar, and then each of the first two takes its own branch and ends the program
    // there.
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    smoke_pump(300);
    const bool fixed = smoke_scenario() == "message_fixed";
    wxAuiManager &bars = frame.bars();
    wxWindow *bar = frame.message_bar();
    if (frame.message_caption() != "Messages") smoke_fail("the message bar does not show its title as its caption");
    if (bars.GetPane(bar).dock_direction != wxAUI_DOCK_BOTTOM)
        smoke_fail("the message bar is not docked at the bottom");
    // Screen rectangles are used because the windows compared may have different parents.
    // GetBottom is the last row inside a rectangle, so an area at y 100 and 400 high ends at 499,
    // and a bar starting at 500 counts as under it.
    const wxRect area = frame.area()->GetScreenRect(), before = bar->GetScreenRect();
    if (before.y < area.GetBottom()) smoke_fail("the message bar is not under the graphics area");
    if (before.GetBottom() > frame.command_edit()->GetScreenRect().y)
        smoke_fail("the message bar is not over the command window");
    save_frame_shot(frame, fixed ? "message_fixed_before.png" : "message_docked.png");
    const int caption = bars.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const wxPoint client_origin = frame.ClientToScreen(wxPoint(0, 0));
    const wxSize client = frame.GetClientSize();
    const wxPoint on_caption(before.x + before.width / 3, before.y - caption / 2);
    if (smoke_scenario() == "message_float") {
        // A double click on its caption floats it at half the main
        // window's right and bottom edges.
        wxUIActionSimulator sim;
        sim.MouseMove(on_caption);
        smoke_pump(100);
        sim.MouseDblClick();
        const wxRect main = frame.GetScreenRect();
        if (!smoke_wait_for([&] { return bars.GetPane(bar).IsFloating() && bars.GetPane(bar).frame; }))
            smoke_fail("a double click on the message bar's caption did not float it");
        smoke_pump(300);
        const wxPoint at = bars.GetPane(bar).frame->GetScreenPosition();
        // For a main window at x 0 and 1200 wide, GetRight is 1199 and its half 599, so a left
        // edge from 597 to 601 passes.
        if (std::abs(at.x - main.GetRight() / 2) > 2 || std::abs(at.y - main.GetBottom() / 2) > 2)
            smoke_fail("the message bar floats at " + std::to_string(at.x) + "," + std::to_string(at.y));
        smoke_save_screen("message_float.png");
        // The scenario has to end here: on_caption was measured on the docked bar, and the drag
        // below would no longer meet the caption.
        smoke_end_program(frame);
    }
    // The drop point is the middle of the client area, away from the edges, so the bar should
    // float rather than dock on another side.
    drag(on_caption, client_origin + wxPoint(client.x / 2, client.y / 2));
    smoke_pump(500);
    if (fixed) {
        const wxAuiPaneInfo &pane = bars.GetPane(bar);
        // That nothing happens can't be polled for, so the 500 ms pumped above give a wrong move
        // time to show. The rectangle has to match to the pixel.
        if (pane.IsFloating() || pane.dock_direction != wxAUI_DOCK_BOTTOM || bar->GetScreenRect() != before)
            smoke_fail("a drag moved the message bar although MESSAGE_WINDOW_FIXED is yes");
        // Nor does a double click on its caption float it.
        {
            wxUIActionSimulator sim;
            // The point measured at the start still lies on the caption, as the check above has
            // just shown that the bar did not move.
            sim.MouseMove(on_caption);
            smoke_pump(100);
            sim.MouseDblClick();
            smoke_pump(500);
        }
        if (bars.GetPane(bar).IsFloating() || bar->GetScreenRect() != before)
            smoke_fail("a double click floated the message bar although MESSAGE_WINDOW_FIXED is yes");
        save_frame_shot(frame, "message_fixed_after.png");
        smoke_type_line(frame, "TELL 'still here'");
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find("still here") != std::string::npos; }))
            smoke_fail("the fixed message bar stopped showing lines");
        smoke_end_program(frame);
    }
    if (!smoke_wait_for([&] { return bars.GetPane(bar).IsFloating() && bars.GetPane(bar).frame; }))
        smoke_fail("the message bar dragged by its caption does not float");
    smoke_pump(300);
    save_shot(bars.GetPane(bar).frame, "message_floating.png");
    // The line is typed while the bar is in a frame of its own, to show that floating did not cut
    // the message window off from new output.
    smoke_type_line(frame, "TELL 'while floating'");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("while floating") != std::string::npos; }))
        smoke_fail("the floating message bar does not show new lines");
    smoke_end_program(frame);
}

void setup_panel() {
    smoke_write("barclose.cmd", "ARGUMENTS NUMERICS N\nTELL 'close asked for', N\n");
    setenv("MENU_CLOSE_ACTION", "barclose.cmd", 1);
    // Each entry starts with its button number, and the text after the last colon is the command
    // it runs. The eighth number sets the kind of control, as the checks in panel expect: 1 for
    // the push button, 8 for the check box, 4 for the image button.
    smoke_write("tools.tab", "1,1,1,8,3,0,1,1,'Line':LINES;A (0,0,0),(300,300,0);;\n"
                             "2,1,5,8,3,0,1,8,'Snap':\n"
                             "3,1,9,8,3,0,1,4,'go.png#Go':\n");
}

void setup_page_stack() {
    smoke_write("lines.tab", "1,1,1,8,3,0,1,1,'Line':LINES;A (0,0,0),(300,300,0);;\n");
}

void setup_message_bar() {
    // The bar needs a title of its own: message_bar compares the caption with Messages and then
    // grabs the bar by it.
    setenv("MESSAGE_WINDOW_TITLE", "yes", 1);
    setenv("MESSAGE_TITLE", "Messages", 1);
    if (smoke_scenario() == "message_fixed") setenv("MESSAGE_WINDOW_FIXED", "yes", 1);
}

void setup_scripts() {
    // The panel has to exist before a field is added and the field before text is inserted, so the
    // order of these calls is fixed. The last line prints what the panel and the grid hand back.
    smoke_write("build.py", "Panel.create(5, 16, 12, 16, 12, 16, 'Parts', 0.0, 0.0, 0, -17, 0, -1, 0)\n"
                            "Panel.addButton(5, 1, '1,8,8,160,24,0,1,6,Name:')\n"
                            "Panel.insert(5, 1, 'bolt')\n"
                            "Grid.create(1, 5, 8, 60, 180, 90, 1, 0, 1)\n"
                            "Grid.addColumn(1, title='Part'); Grid.addColumn(1, title='Count')\n"
                            "Grid.addRow(1, title='1'); Grid.addRow(1, title='2')\n"
                            "Grid.setCell(id=1, column=1, row=1, text='bolt')\n"
                            "Grid.setCell(id=1, column=2, row=1, text='12')\n"
                            "print('fetched', Panel.fetch(5, 1), Grid.fetch(1, 2, 1))\n");
    // Kept apart from build.py so that the scenario can type into the field between the two runs.
    smoke_write("read.py", "print('typed', Panel.fetch(5, 1))\n");
    smoke_write("ask.py", "print('answered', DialogBox.notify(type='que', message='Go on?', title='Script'))\n");
    smoke_write("tools.men", "'Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n2 'Grid' : TELL 'grid'\n");
    // Menu.create is given the name bar, and this table lists tools, the menu in tools.men whose
    // first line is the title Tools that FindMenu looks for.
    smoke_write("bar.tab", "# the script's bar\ntools\n");
    smoke_write("menu.py", "Menu.create('bar')\n");
    smoke_write("freeze.py", "Menu.freeze(1, 0)\n");
    smoke_write("thaw.py", "Menu.unfreeze(1, 0)\n");
    smoke_write("drop.py", "Menu.destroy()\n");
}

}  // namespace gui_scenario
