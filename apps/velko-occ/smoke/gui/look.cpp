// velko_gui_smoke's scenario of the main window's look: titled message and
// command windows, colours, the splash window and the caption icon.
#include <wx/aui/framemanager.h>
#include <wx/bookctrl.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include <algorithm>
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
#include "shell/core/controls/dynamic_ids.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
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

// The look of the main window: the message window at the top by its
// setting, the locked close box, theme colours, the splash window and the
// page switches of a tab bar.
void look(CMainFrame &frame) {
    // The checks below read window positions and screen pixels, so nothing starts before the frame
    // is up and the graphics view reports a width above zero.
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    smoke_pump(300);
    // SPLASH_WINDOW_ENABLE=yes: the start-up's splash window with the last
    // phase, over the main window until SPLASH off.
    if (!splash_window() || !splash_window()->IsShown()) smoke_fail("the start-up showed no splash window");
    // The eight phases of the start-up, in their order.
    const std::vector<std::string> phases = {"Initializing ...", "Application Initializing",
                                             "Initializing the Command Manager", "Loading the Configuration File",
                                             "Creating the Control Bars", "Configuring Environment and Workspace",
                                             "Applying the Docking Behavior", "Defining the System Appearance",
                                             "Loading a Startup Command File"};
    // The whole vectors are compared, so a missing, repeated, extra or reordered phase fails
    // alike. The message puts each text in brackets, which keeps an empty one visible.
    if (splash_window()->texts_shown() != phases) {
        std::string shown;
        for (const std::string &t : splash_window()->texts_shown()) shown += "[" + t + "]";
        smoke_fail("the splash window showed " + shown);
    }
    // The corner expected is (90, 20), the stored point (300, 150) less 210 and 130. It is waited
    // for, since a window can still be moved after it is first shown.
    if (!smoke_wait_for([&] { return splash_window()->GetScreenPosition() == wxPoint(300 - 210, 150 - 130); }))
        smoke_fail("the splash window is not centred on the stored place of the main window");
    save_shot(splash_window(), "look_startup_splash.png");
    smoke_type_line(frame, "SPLASH off");
    // The window has to be gone, not just hidden. No pointer to it is kept across commands:
    // splash_window() is asked again at each use, as it turns null here and names a window again
    // after the next SPLASH.
    if (!smoke_wait_for([&] { return splash_window() == nullptr; }))
        smoke_fail("SPLASH off left the start-up's splash window");
    // MESSAGE_WINDOW_TYPE=top: the message window above the graphics area.
    if (frame.message_text()->GetScreenRect().GetBottom() > frame.area()->GetScreenRect().GetTop())
        smoke_fail("the message window is not above the graphics area");
    if (frame.message_caption() != "Messages")
        smoke_fail("the message window does not show its title");
    // GetBottom is the last row inside a rectangle. A title at y 500 with height 20 ends at 519,
    // so an edit starting at 520 passes, while one starting at 518 fails. The null test comes
    // first because the rest reads through the pointer.
    if (!frame.command_title() || frame.command_title()->GetLabel() != "Type here" ||
        frame.command_title()->GetScreenRect().GetBottom() > frame.command_edit()->GetScreenRect().GetTop())
        smoke_fail("the command window does not show its title over it");
    if (frame.command_edit()->GetForegroundColour() != wxColour(0x80, 0, 0))
        smoke_fail("the command window's text colour was not taken");
    // This is #204060 from setup_look, byte by byte; the text colour above is #800000 in the same
    // way.
    if (frame.area()->GetBackgroundColour() != wxColour(0x20, 0x40, 0x60))
        smoke_fail("the root background colour was not taken");
    // ROOT_CAPTION_ICON: the picture as the caption's 32 and 16 pixel icons.
    {
        const wxIconBundle icons = frame.GetIcons();
        // GetIconOfExactSize gives an invalid icon when the bundle lacks that size. The picture
        // written by setup_look is 48 by 48, so both icons have to be scaled from it, and the
        // count of 2 shows that the 48 pixel original was not added as well.
        const wxIcon large = icons.GetIconOfExactSize(wxSize(32, 32)), small = icons.GetIconOfExactSize(wxSize(16, 16));
        if (icons.GetIconCount() != 2 || !large.IsOk() || !small.IsOk())
            smoke_fail("the caption icon was not taken from ROOT_CAPTION_ICON");
        // The picture is one flat colour, which scaling leaves as it is, so its red 200 and green
        // 30 must turn up at the centre of the large icon.
        const wxImage centre = wxBitmap(large).ConvertToImage();
        if (centre.GetRed(16, 16) != 200 || centre.GetGreen(16, 16) != 30)
            smoke_fail("the caption icon is not the picture");
    }
    // Closing is locked: the window stays.
    frame.Close();
    // wxWidgets destroys a closed top-level window later, from the event loop. Without this pause
    // the checks could pass before a wrongly accepted close took effect.
    smoke_pump(300);
    if (!frame.IsShown() || main_frame() != &frame) smoke_fail("a locked main window closed");
    if (frame.HasFlag(wxCLOSE_BOX)) smoke_fail("the locked close box is still there");
    // With the smallest and the largest size both equal to the present one, the user has no room
    // to resize the window.
    if (frame.GetMinSize() != frame.GetSize() || frame.GetMaxSize() != frame.GetSize())
        smoke_fail("the locked size is not held");
    save_frame_shot(frame, "look_top.png");

    // THEME changes the colours the bars are painted with.
    if (frame.theme() != 9) smoke_fail("ROOT_THEME unset did not give theme 9");
    smoke_type_line(frame, "THEME 6");
    if (!smoke_wait_for([&] { return frame.theme() == 6; })) smoke_fail("THEME 6 did not switch the theme");
    smoke_pump(300);
    // The theme number can change before the bars are repainted, hence the pause before each of
    // the two pictures.
    const wxImage six = smoke_screen_image(frame.status_bar());
    save_frame_shot(frame, "look_theme6.png");
    smoke_type_line(frame, "THEME 9");
    if (!smoke_wait_for([&] { return frame.theme() == 9; })) smoke_fail("THEME 9 did not switch the theme");
    smoke_pump(300);
    const wxImage nine = smoke_screen_image(frame.status_bar());
    // At least a quarter of the pixels must differ, so a changed line or letter is not enough: a
    // bar of 800 by 24 has 19200 pixels and needs 4800. The cast makes the product a long.
    if (changed_pixels(six, nine) < long(six.GetWidth()) * six.GetHeight() / 4)
        smoke_fail("the status bar looks the same in themes 6 and 9");
    smoke_type_line(frame, "THEME 20");
    smoke_expect_message(frame, "Theme 20 not supported by velko", "THEME 20 was not refused");
    // Read after the message has come, when the command is known to have run; a refused number
    // must leave the 9 set before it.
    if (frame.theme() != 9) smoke_fail("THEME 20 changed the theme");

    // SPLASH shows the splash window with the text; SPLASH off removes it.
    smoke_type_line(frame, "SPLASH text='Starting'");
    if (!smoke_wait_for([&] { return splash_window() && splash_window()->IsShown(); }))
        smoke_fail("SPLASH text= showed no splash window");
    if (splash_window()->text() != "Starting") smoke_fail("the splash window does not hold the text");
    smoke_pump(300);
    const wxImage splash = smoke_screen_image(splash_window());
    if (smoke_non_background_pixels(splash) < 1000) smoke_fail("the splash window shows no picture");
    save_shot(splash_window(), "look_splash.png");
    smoke_type_line(frame, "SPLASH text='" + std::string(70, 'x') + "'");
    // The window is still up from the command before, so being shown proves nothing here; the new
    // text is what tells that the second command has run.
    if (!smoke_wait_for([&] { return splash_window() && splash_window()->text() == std::string(70, 'x'); }))
        smoke_fail("the splash window did not take the long text: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);
    save_shot(splash_window(), "look_splash_long.png");
    smoke_type_line(frame, "SPLASH off");
    if (!smoke_wait_for([&] { return splash_window() == nullptr; })) smoke_fail("SPLASH off left the splash window");

    // A tab bar with pages 15 and 16: clicking the second tab posts the tab
    // bar's panel as WT and the page's as MN.
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=12, pin=-17, container=tab, unit=10, columns=20, row=15, title='Sheets'");
    smoke_type_line(frame, "PANEL panel=15, pageof=12, title='First'");
    smoke_type_line(frame, "PANEL panel=16, pageof=12, title='Second'");
    wxBookCtrlBase *book = nullptr;
    // The panel may not exist yet on the first tries, so the pointer is fetched anew each time.
    // The value from the last try is used until panel 12 is taken off further down, and not after
    // that.
    if (!smoke_wait_for([&] {
                  book = panels.pages(12);
                  return book && book->GetPageCount() == 2;
              }))
        smoke_fail("the tab bar does not hold two pages");
    smoke_pump(300);
    smoke_type_line(frame, "TELL 'before', WT, MN");
    // The line must have arrived before the next check looks for 12 in it; otherwise its absence
    // would prove nothing.
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("before") != std::string::npos; }))
        smoke_fail("TELL did not run");
    if (smoke_message_text(frame).find("before 12") != std::string::npos)
        smoke_fail("adding pages posted a page switch");
    // The second tab's place, found by the book's own hit test.
    wxPoint second(-1, -1);
    const wxSize size = book->GetSize();
    // The scan goes down the top 60 pixels in steps of 2. HitTest returns a page index, so 1 is
    // the second tab. The break leaves just the inner loop; the test of second.x ends the outer
    // one.
    for (int y = 2; y < std::min(size.y, 60) && second.x < 0; y += 2)
        for (int x = 2; x < size.x; x += 2)
            if (book->HitTest(wxPoint(x, y)) == 1) {
                // The first hit lies on the tab's edge, so the point is moved inside: a hit at
                // (62, 4) gives (66, 8).
                second = wxPoint(x + 4, y + 4);
                break;
            }
    if (second.x < 0) smoke_fail("the second tab was not found");
    save_frame_shot(frame, "look_tabs.png");
    click_at(book->ClientToScreen(second));
    if (!smoke_wait_for([&] { return book->GetSelection() == 1; }))
        smoke_fail("clicking the second tab did not select it");
    smoke_type_line(frame, "TELL 'switch', WT, MN");
    smoke_expect_message(frame, "switch 12 16", "the page switch did not post WT 12 and MN 16");
    // Removing the page shown posts no switch (an empty Enter first sets
    // WT 7 and MN 0); after it, a switch by the user is reported again.
    smoke_type_line(frame, "");
    // Page 16 is the one selected, so the book has to turn to page 15 by itself. Had that been
    // posted as a switch, the line below would show 12 and 15 in place of 7 and 0.
    smoke_type_line(frame, "PANEL off, panel=16");
    if (!smoke_wait_for([&] { return book->GetPageCount() == 1; })) smoke_fail("PANEL off left the page");
    smoke_type_line(frame, "TELL 'removed', WT, MN");
    smoke_expect_message(frame, "removed 7 0", "removing a page posted a switch");
    smoke_type_line(frame, "PANEL panel=16, pageof=12, title='Again'");
    if (!smoke_wait_for([&] { return book->GetPageCount() == 2; })) smoke_fail("the page did not come back");
    smoke_pump(300);
    // ChangeSelection sends no page events, unlike SetSelection. The first tab has to be in front
    // again, or the click on the second would change nothing. The empty Enter that follows resets
    // WT and MN, so the 12 and 16 read later come from the click.
    book->ChangeSelection(0);
    smoke_type_line(frame, "");
    smoke_pump(100);
    click_at(book->ClientToScreen(second));
    if (!smoke_wait_for([&] { return book->GetSelection() == 1; }))
        smoke_fail("clicking the tab again did not select it");
    smoke_type_line(frame, "TELL 'again', WT, MN");
    smoke_expect_message(frame, "again 12 16", "after a page was removed the switch was not posted");
    smoke_type_line(frame, "PANEL off, panel=12");

    // LOCK on a toolbar: its close button goes and a drag of its gripper
    // leaves it where it is; LOCK off brings both back.
    smoke_type_line(frame, "PANEL panel=6, pin=-5, title='Draw'");
    smoke_type_line(frame, "OPTIONS panel=6, file=tb");
    wxWindow *toolbar = nullptr;
    if (!smoke_wait_for([&] {
                  toolbar = panels.bar_window(6);
                  return toolbar && toolbar->IsShownOnScreen();
              }))
        smoke_fail("the toolbar was not shown");
    // Checked before LOCK, so that the missing button afterwards is a change and not how the
    // toolbar began.
    if (!frame.bars().GetPane(toolbar).HasCloseButton()) smoke_fail("the unlocked toolbar has no close button");
    smoke_type_line(frame, "LOCK panel=6, on");
    if (!smoke_wait_for([&] { return !frame.bars().GetPane(toolbar).HasCloseButton(); }))
        smoke_fail("LOCK did not remove the toolbar's close button");
    smoke_pump(300);
    // Taken after the pause, because losing the close button can lay the toolbar out again, and
    // that must not count as a move by the drag.
    const wxRect before = toolbar->GetScreenRect();
    {
        wxUIActionSimulator sim;
        // The press lands 3 pixels inside the left end at half height, on the gripper. For a
        // toolbar at (0, 60) of height 28 the drag runs from (3, 74) to (303, 474), far out of the
        // dock.
        sim.MouseMove(before.x + 3, before.y + before.height / 2);
        smoke_pump(100);
        sim.MouseDown();
        smoke_pump(100);
        // Ten separate moves with pauses let the event loop see a real drag; each covers 50
        // pixels.
        for (int step = 1; step <= 10; ++step) {
            sim.MouseMove(before.x + 3 + 30 * step, before.y + before.height / 2 + 40 * step);
            smoke_pump(30);
        }
        sim.MouseUp();
        smoke_pump(500);
    }
    const wxAuiPaneInfo &locked = frame.bars().GetPane(toolbar);
    const wxRect after = toolbar->GetScreenRect();
    // Both tests are needed: a toolbar that slid along its dock is still docked, and one that
    // floated is caught even if its rectangle matched.
    if (!locked.IsDocked() || after != before)
        smoke_fail("a drag moved the locked toolbar: " + std::to_string(before.x) + "," + std::to_string(before.y) + " " +
                   std::to_string(before.width) + "x" + std::to_string(before.height) + " to " + std::to_string(after.x) +
                   "," + std::to_string(after.y) + " " + std::to_string(after.width) + "x" + std::to_string(after.height) +
                   (locked.IsDocked() ? " docked" : " floating"));
    save_frame_shot(frame, "look_locked.png");
    smoke_type_line(frame, "LOCK panel=6, off");
    if (!smoke_wait_for([&] { return frame.bars().GetPane(toolbar).HasCloseButton(); }))
        smoke_fail("LOCK off did not bring the close button back");
    // The drag is not repeated after unlocking; the pane's movable flag stands for it.
    if (!frame.bars().GetPane(toolbar).IsMovable()) smoke_fail("the unlocked toolbar cannot move");
    smoke_type_line(frame, "PANEL off, panel=6");
    smoke_end_program(frame);
}

// Prepares the environment and the files that look depends on; the colours, titles and picture set
// here are the values it compares with, so the two must be changed together.
void setup_look() {
    // The close box stays locked, as it is by default.
    unsetenv("ROOT_CLOSE_ENABLED");
    // The last argument 1 replaces a value inherited from the caller's environment, which would
    // otherwise decide the outcome.
    setenv("MESSAGE_WINDOW_TYPE", "top", 1);
    setenv("MESSAGE_LINES", "5", 1);  // the frame stays within the screen
    setenv("MESSAGE_WINDOW_TITLE", "yes", 1);
    setenv("MESSAGE_TITLE", "Messages", 1);
    setenv("ROOT_BACKGROUND_COLOR", "#204060", 1);
    setenv("COMMAND_WINDOW_TITLE", "yes", 1);
    setenv("COMMAND_TITLE", "Type here", 1);
    setenv("COMMAND_TEXT_COLOR", "#800000", 1);
    setenv("SPLASH_WINDOW_ENABLE", "yes", 1);
    setenv("SPLASH_WINDOW_BITMAP", "missing.bmp", 1);  // the program's own picture
    setenv("ROOT_CAPTION_ICON", "mark.png", 1);
    // Without the PNG handler, SaveFile below would fail.
    wxInitAllImageHandlers();
    // 48 is neither of the two icon sizes look asks for, so the program has to scale the picture.
    wxImage mark(48, 48);
    mark.SetRGB(wxRect(0, 0, 48, 48), 200, 30, 30);
    if (!mark.SaveFile("mark.png", wxBITMAP_TYPE_PNG)) smoke_fail("cannot write the caption icon");
    // Read by OPTIONS panel=6, file=tb, which gives the toolbar for the LOCK check its one button.
    smoke_write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n");
}

}  // namespace gui_scenario
