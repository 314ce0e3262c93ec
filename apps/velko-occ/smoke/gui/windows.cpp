// velko_gui_smoke's scenarios of the graphics windows' frames: MDI frames
// tiled, cascaded, closed, floated and resized, tabbed frames and their
// looks, and the toolbars, dialog bars and description bars of a window's
// frame.
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/bmpbuttn.h>
#include <wx/bookctrl.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include <algorithm>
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
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/dialogs/history_dialog.h"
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

namespace {

// Pixels of a view on the screen that differ from its window's off-screen
// picture (over the part both cover); -1 when the window has no picture.
long screen_differs_from_window(wxWindow *view, int window) {
    int w = 0, h = 0;
    // Callers wait for a result of 0, so the -1 for a window without a picture keeps them waiting
    // and does not pass for a match.
    if (!gwin_window_size(window, &w, &h)) return -1;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    gwin_copy_window_pixels(window, px.data(), w, h);
    const wxImage shown = smoke_screen_image(view);
    long n = 0;
    // Only the common part is compared, so a result of 0 proves the whole view only when the two
    // sizes agree. Where that matters, the sizes have to be checked separately.
    for (int y = 0; y < std::min(h, shown.GetHeight()); ++y)
        for (int x = 0; x < std::min(w, shown.GetWidth()); ++x) {
            // The copy is stored row by row: in a picture 300 wide, pixel (5,2) is entry 605. Each
            // entry holds red, green and blue from the high byte to the low one, and a difference
            // of 1 in one of them is enough to count the pixel.
            const uint32_t p = px[size_t(y) * size_t(w) + size_t(x)];
            if (shown.GetRed(x, y) != ((p >> 16) & 0xFF) || shown.GetGreen(x, y) != ((p >> 8) & 0xFF) ||
                shown.GetBlue(x, y) != (p & 0xFF))
                ++n;
        }
    return n;
}

}  // namespace

// The main window made larger and smaller: the graphics window's bitmap
// follows the view's size each time and the screen shows its picture
// whole, the model drawn again into it.
void resize(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    smoke_type_line(frame, "LINES;A (0,0,0),(100,100,0),(200,0,0);;");
    smoke_type_line(frame, "FIT");
    const wxSize start = frame.GetSize();
    // From 1000 x 800 these become 1150 x 600, 1050 x 500 and 1000 x 800 again. The width differs
    // at every step, which the loop depends on: it notices a resize by the view's width alone. A
    // new size that kept the width of the one before would time out.
    const wxSize sizes[] = {start + wxSize(150, -200), start + wxSize(50, -300), start};
    wxSize last_view = frame.graphics_view()->GetClientSize();
    for (const wxSize &size : sizes) {
        // Without a window manager the toolkit's own resize of a top-level
        // window waits for one: the X window is resized as a desktop does.
        const std::string command = "xdotool search --onlyvisible --name '^" + frame.GetTitle().ToStdString() +
                                    "$' windowsize %@ " + std::to_string(size.x) + " " + std::to_string(size.y);
        // The title is matched from start to end as a pattern, and %@ applies the size to each
        // window found. A non-zero result covers a failed command as well as a missing xdotool.
        if (std::system(command.c_str()) != 0) smoke_fail("xdotool could not resize the main window");
        GraphicsView *view = frame.graphics_view();
        const std::string to = std::to_string(size.x) + "x" + std::to_string(size.y);
        if (!smoke_wait_for([&] { return view->GetClientSize().x != last_view.x; }))
            smoke_fail("at " + to + " the graphics view kept its width " + std::to_string(last_view.x) + " (frame " +
                       std::to_string(frame.GetSize().x) + "x" + std::to_string(frame.GetSize().y) + ", area " +
                       std::to_string(frame.area()->GetSize().x) + ")");
        // Stored only after the change was seen, as the starting point for the next size.
        last_view = view->GetClientSize();
        // The view may still be changing, so both sizes are read on each poll and compared with
        // each other, not with a size noted earlier.
        if (!smoke_wait_for([&] {
                      int w = 0, h = 0;
                      return gwin_window_size(1, &w, &h) && wxSize(w, h) == view->GetClientSize();
                  })) {
            // Read again for the message, since the values inside the wait's lambda are gone.
            int w = 0, h = 0;
            gwin_window_size(1, &w, &h);
            smoke_fail("at " + to + " the graphics window is " + std::to_string(w) + "x" + std::to_string(h) +
                       ", its view " + std::to_string(view->GetClientSize().x) + "x" +
                       std::to_string(view->GetClientSize().y));
        }
        // With the sizes already equal, the compared part is the whole view, so 0 means that the
        // screen shows the picture complete.
        if (!smoke_wait_for([&] { return screen_differs_from_window(view, 1) == 0; }))
            smoke_fail("at " + to + " the screen does not show the graphics window's picture");
        // An empty picture shown correctly would pass the comparison above. Counting drawn pixels
        // proves that the model was drawn again after the resize.
        if (smoke_non_background_pixels(smoke_screen_image(view)) < 20)
            smoke_fail("at " + to + " the model is not drawn again");
    }
    smoke_end_program(frame);
}

namespace {

// The frames' rectangles in the MDI area.
FrameRect rect_of(CMainFrame &frame, int window) { return frame.area()->frame_rect(window); }

// Gives position and size in the form "0,24 300x200" for the failure messages.
std::string text_of(const FrameRect &r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

}  // namespace

// One long sequence in which each part starts from the state the last one left: window 2 is made,
// drawn in, tiled, cascaded, floated, docked and closed, and then windows are made again. Most
// checks read the area's frame table, and some also look at the screen. The macros are files from
// setup_mdi_frames that print the number of the window they ran for.
void mdi_frames(CMainFrame &frame) {
    MdiArea *area = frame.area();
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    if (GIF2_get_windowing_mode() != kModeMdi) smoke_fail("-mdi did not choose the MDI mode");
    CChildFrame *one = area->child(1);
    // Ids are handed out downwards from 42048, so the second frame is expected to have 42047.
    if (!one || one->command_id() != 42048) smoke_fail("window 1's frame is not registered with the first dynamic id");
    if (!one->document_icon()) smoke_fail("window 1's caption has no VELKO_DOCUMENT_ICON");
    if (!smoke_wait_for([&] { return one->document_icon()->IsShownOnScreen(); }))
        smoke_fail("window 1's caption does not show VELKO_DOCUMENT_ICON");
    // Gives both windows a model to show, so that a blank frame can be told from a drawn one
    // later.
    smoke_type_line(frame, "LINES;A (0,0,0),(10,10,0);;");

    // A second window: a frame of its own with the next id, showing its own
    // view; made while window 1 is current, it runs window 1's lose macro
    // and then its own get macro, once each.
    setenv("GWINDOW_LOOSE_FOCUS", "lose.cmd", 1);
    // Both variables are set only while window 2 is made. Left in place, they would let later
    // changes of the current window print more "lost" and "got" lines.
    setenv("GWINDOW_GET_FOCUS", "get.cmd", 1);
    if (window_menu_new_window() != 2)
        smoke_fail("the second graphics window was not made: [" + smoke_message_text(frame) + "]");
    unsetenv("GWINDOW_LOOSE_FOCUS");
    unsetenv("GWINDOW_GET_FOCUS");
    {
        const std::string m = smoke_message_text(frame);
        const size_t lose = m.find("lost 1"), get = m.find("got 2");
        // The text must hold "lost 1" before "got 2", and each kind once in all. A macro run twice
        // or for the wrong window therefore fails, as does a missing one.
        if (lose == std::string::npos || get == std::string::npos || get < lose || count_of(m, "lost ") != 1 ||
            count_of(m, "got ") != 1)
            smoke_fail("making window 2 did not run lose 1, then get 2, once each: [" + m + "]");
    }
    CChildFrame *two = area->child(2);
    if (!two || two->command_id() != 42047 || !two->IsShown()) smoke_fail("window 2 has no frame of its own");
    // The graphics side and the frame registry each keep a current window, and the two have to
    // agree.
    if (gwin_current() != 2 || frame_registry().current_window != 2) smoke_fail("window 2 did not become current");
    if (two->title() != "Graphic Window 2") smoke_fail("window 2's frame has the title " + two->title());
    // Its caption does not lie on window 1's, and the caption buttons are
    // pictures, not letters.
    {
        const FrameRect r1 = rect_of(frame, 1), r2 = rect_of(frame, 2);
        // The captions collide only when the frames are close in both directions. An offset of one
        // caption height across or down is enough.
        if (std::abs(r1.x - r2.x) < kCaptionHeight && std::abs(r1.y - r2.y) < kCaptionHeight)
            smoke_fail("window 2's caption covers window 1's: " + text_of(r2) + " over " + text_of(r1));
        auto *close = dynamic_cast<wxBitmapButton *>(two->close_box());
        if (!close || !close->GetBitmap().IsOk() || !close->GetLabel().empty())
            smoke_fail("window 2's close box is not a picture button");
    }
    // Its frame shows window 2's own picture: the model drawn in it, pixel
    // for pixel, and so does window 1's frame with its own.
    if (!smoke_wait_for([&] { return screen_differs_from_window(two->view(), 2) == 0; }))
        smoke_fail("window 2's frame does not show window 2's picture (" +
                   std::to_string(screen_differs_from_window(two->view(), 2)) + " pixels differ)");
    if (smoke_non_background_pixels(smoke_screen_image(two->view())) < 5) smoke_fail("window 2 shows no model");
    // Drawn while window 2 is current, this shows that the frame follows later changes and not
    // only its first picture.
    smoke_type_line(frame, "LINES;A (0,0,0),(5,8,0);;");
    if (!smoke_wait_for([&] { return screen_differs_from_window(two->view(), 2) == 0; }))
        smoke_fail("window 2's frame does not follow what is drawn in it");

    // Tiling side by side, then one above the other, then cascading. A
    // minimised window 1 comes back first, without its restore macro.
    setenv("GWINDOW_RESTORED_MACRO", "restored.cmd", 1);
    // The macro is set just for the tiling, so that a restore which ran it would print "restored
    // for". The absence of that text is the proof.
    area->minimize(1);
    smoke_pump(100);
    if (!one->minimised()) smoke_fail("window 1 did not minimise");
    // The area's size is taken before arranging, as the measure that the tiled frames must fill
    // exactly.
    const wxSize client = area->GetClientSize();
    window_menu_arrange(2);
    smoke_pump(100);
    unsetenv("GWINDOW_RESTORED_MACRO");
    if (one->minimised()) smoke_fail("tiling did not restore window 1 first");
    if (smoke_message_text(frame).find("restored for") != std::string::npos)
        smoke_fail("restoring window 1 for the tiling ran its macro");
    smoke_pump(100);
    FrameRect a = rect_of(frame, 2), b = rect_of(frame, 1);  // the active frame first
    // Window 2 is active and takes the left place. The widths need only add up to the area's, so
    // an uneven split such as 400 and 401 of 801 is accepted, but a gap or an overlap is not.
    if (!(a.x == 0 && a.y == 0 && b.y == 0 && b.x == a.width && a.width + b.width == client.x &&
          a.height == client.y && b.height == client.y))
        smoke_fail("side by side: " + text_of(a) + " and " + text_of(b) + " in " + std::to_string(client.x) + "x" +
                   std::to_string(client.y));
    // The rectangles above are the area's own record. This looks at where the real windows are on
    // the screen.
    const wxRect on_screen_1 = one->GetScreenRect(), on_screen_2 = two->GetScreenRect();
    if (on_screen_1.Intersects(on_screen_2)) smoke_fail("the tiled frames overlap on the screen");
    if (smoke_non_background_pixels(smoke_screen_image(one->view())) < 5 || smoke_non_background_pixels(smoke_screen_image(two->view())) < 5)
        smoke_fail("a tiled frame does not show its window's picture (" +
                   std::to_string(smoke_non_background_pixels(smoke_screen_image(one->view()))) + " and " +
                   std::to_string(smoke_non_background_pixels(smoke_screen_image(two->view()))) + " drawn pixels; window 1 " +
                   [] { int w = 0, h = 0; gwin_window_size(1, &w, &h); return std::to_string(w) + "x" + std::to_string(h); }() +
                   " differs in " + std::to_string(screen_differs_from_window(one->view(), 1)) + ", view " +
                   std::to_string(one->view()->GetClientSize().x) + "x" + std::to_string(one->view()->GetClientSize().y) + ")");
    window_menu_arrange(3);
    smoke_pump(100);
    a = rect_of(frame, 2);
    b = rect_of(frame, 1);
    // The same rule turned by a quarter: both frames as wide as the area, and the heights adding
    // up to its height.
    if (!(a.x == 0 && a.y == 0 && b.x == 0 && b.y == a.height && a.height + b.height == client.y &&
          a.width == client.x))
        smoke_fail("one above the other: " + text_of(a) + " and " + text_of(b));
    window_menu_arrange(1);
    smoke_pump(100);
    a = rect_of(frame, 2);
    b = rect_of(frame, 1);
    // The active frame comes last in the cascade, 24 pixels right of and below window 1, with both
    // frames the same size.
    if (!(b.x == 0 && b.y == 0 && a.x == 24 && a.y == 24 && a.width == b.width && a.height == b.height))
        smoke_fail("cascaded: " + text_of(b) + " then " + text_of(a));

    // The close box runs the close macro with the window number and closes nothing.
    setenv("GWINDOW_CLOSE_MACRO", "shut.cmd", 1);
    wxUIActionSimulator sim;
    // Five pixels in from the corner lies on the button itself. The pump then lets the move arrive
    // before the click.
    sim.MouseMove(two->close_box()->GetScreenRect().GetPosition() + wxPoint(5, 5));
    smoke_pump(50);
    sim.MouseClick();
    smoke_expect_message(frame, "close asked for 2", "the close box did not run the close macro");
    // Compares the frame pointer, so a frame closed and quickly made again would not pass.
    if (area->child(2) != two) smoke_fail("the close box closed the frame");

    // Floating out and docking back keep the title and the view.
    GraphicsView *view = two->view();
    window_menu_float(1);
    smoke_pump(100);
    if (area->child(2) || !area->floating(2) || area->floating(2)->view() != view)
        smoke_fail("window 2 did not float out with its view");
    window_menu_float(0);
    smoke_pump(100);
    // The frame must be looked up again after docking: while the window floated, the area had no
    // frame for it, and the old pointer must not be used.
    two = area->child(2);
    if (!two || area->floating(2) || two->view() != view || two->title() != "Graphic Window 2")
        smoke_fail("window 2 did not dock back with its title and view");

    // Closing the window gives its frame's id back: the next frame takes it.
    const int id = two->command_id();
    window_menu_close_window();
    smoke_pump(100);
    if (area->child(2) || frame_registry().FindMdiChild(2)) smoke_fail("closing window 2 left its frame");
    // The id went back to the pool: the pool hands it out first again.
    if (window_menu_new_window() != 2 || !area->child(2) || area->child(2)->command_id() != id)
        smoke_fail("the new frame did not take the id the closed one gave back");

    // The GWINDOW statement typed: a third window with its title in a frame
    // of its own, made current; deleted, its frame goes.
    smoke_type_line(frame, "GWINDOW 3, title='abc', width=200, height=150");
    if (!smoke_wait_for([&] { return area->child(3) != nullptr; }))
        smoke_fail("GWINDOW 3 made no frame: [" + smoke_message_text(frame) + "]");
    // The title comes from the statement here, in place of the "Graphic Window 2" kind of name
    // that a window from the menu gets.
    if (area->child(3)->title() != "abc" || gwin_current() != 3)
        smoke_fail("GWINDOW 3's frame has the title " + area->child(3)->title() + " or is not current");
    smoke_type_line(frame, "GWINDOW 3, delete");
    if (!smoke_wait_for([&] { return area->child(3) == nullptr; })) smoke_fail("GWINDOW 3, delete left its frame");
    smoke_end_program(frame);
}


namespace {

// Window 2 made from the Window menu, its frame shown; fails unless the
// menu made window 2 with a frame of its own.
CChildFrame *open_second_window(CMainFrame &frame) {
    // The number must be 2, because the scenarios that call this name window=2 or INFOGUI(2) in
    // the lines they type.
    if (window_menu_new_window() != 2)
        smoke_fail("the second graphics window was not made: [" + smoke_message_text(frame) + "]");
    CChildFrame *two = frame.area()->child(2);
    if (!two) smoke_fail("window 2 has no frame");
    // Callers measure the view straight after this, so the new frame gets time to be laid out
    // first.
    smoke_pump(300);
    return two;
}

}  // namespace

// Follows two toolbars in window 2's frame through placing, clicking, listing, floating, docking
// and removal. The count of free command ids is the running account: whatever is made takes ids,
// and at the end the count must be back at its first value.
void frame_toolbars(CMainFrame &frame) {
    MdiArea *area = frame.area();
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    // Taken before any bar or window is made, so it can be compared after the first toolbar goes
    // and again at the very end.
    const size_t free_before = dynamic_command_ids().free_count();
    // Window 5 does not exist: the panel statement says so and docks the
    // toolbar on the main window instead.
    smoke_type_line(frame, "PANEL panel=6, pin=-5, window=5, title='Nowhere'");
    smoke_expect_message(frame, "graphics window does not exist", "a toolbar for window 5 was not refused");
    // The message alone is not enough: the bar must also exist, and as a pane of the main window.
    if (!panels.bar_window(6) || !frame.bars().GetPane(panels.bar_window(6)).IsOk())
        smoke_fail("the toolbar for window 5 is not on the main window");
    smoke_type_line(frame, "PANEL off, panel=6");
    if (!smoke_wait_for([&] { return panels.bar_window(6) == nullptr; }) || dynamic_command_ids().free_count() != free_before)
        smoke_fail("the main window's toolbar did not go with its id");

    CChildFrame *two = open_second_window(frame);
    const size_t free_with_two = dynamic_command_ids().free_count();
    // The view's place without bars is the reference for how much room the bars take and give
    // back.
    const wxRect view_alone = two->view()->GetRect();

    smoke_type_line(frame, "PANEL panel=6, pin=-5, window=2, title='Frame tools'");
    smoke_type_line(frame, "OPTIONS panel=6, file=tb");
    smoke_type_line(frame, "PANEL panel=8, pin=-2, window=2, title='Side'");
    smoke_type_line(frame, "OPTIONS panel=8, file=tb2");
    // Buttons are made after the typed lines have run. Waiting for button 1 of both panels means
    // that both tables have been read.
    if (!smoke_wait_for([&] { return panels.control_view(6, 1).window && panels.control_view(8, 1).window; }))
        smoke_fail("the frame's toolbar buttons were not made: [" + smoke_message_text(frame) + "]");
    auto *top = dynamic_cast<wxAuiToolBar *>(panels.bar_window(6));
    auto *side = dynamic_cast<wxAuiToolBar *>(panels.bar_window(8));
    if (!top || !side) smoke_fail("panels 6 and 8 are no toolbars");
    // A bar inside the frame is a direct child of it. The next check rules out that the main
    // window manages it as well.
    if (top->GetParent() != two || side->GetParent() != two) smoke_fail("the toolbars are not in window 2's frame");
    if (frame.bars().GetPane(top).IsOk()) smoke_fail("the frame's toolbar is a pane of the main window");
    wxWindow *cross = panels.control_view(6, 1).window;
    if (!smoke_wait_for([&] { return cross->IsShownOnScreen() && two->view()->GetRect().y > view_alone.y; }))
        smoke_fail("the toolbar did not take its row above window 2's view");
    {
        const wxRect t = top->GetRect(), l = side->GetRect(), v = two->view()->GetRect();
        // The measured places are printed before the check, and flushed so that they are in the
        // output even if the check fails.
        std::printf("top bar %d,%d %dx%d, left bar %d,%d %dx%d, view %d,%d %dx%d (alone %d,%d %dx%d)\n", t.x, t.y,
                    t.width, t.height, l.x, l.y, l.width, l.height, v.x, v.y, v.width, v.height, view_alone.x,
                    view_alone.y, view_alone.width, view_alone.height);
        std::fflush(stdout);
        // wxRect's GetBottom and GetRight give the last pixel inside, hence the + 1 for touching
        // neighbours: a bar at y 30 and 28 high ends at 57, and the view starts at 58. The top bar
        // takes the full row, the left bar begins below it, and the view keeps its former right
        // and bottom edges.
        if (t.y != view_alone.y || v.y != t.GetBottom() + 1 || l.y != v.y || v.x != l.GetRight() + 1 ||
            v.GetRight() != view_alone.GetRight() || v.GetBottom() != view_alone.GetBottom())
            smoke_fail("the bars and the view do not share the frame's client area");
    }
    if (!two->GetScreenRect().Contains(cross->GetScreenRect()))
        smoke_fail("the toolbar's button lies outside window 2's frame");
    smoke_pump(300);
    save_frame_shot(frame, "frame_toolbars.png");
    // Taken with the bars already in place, so only what the click draws counts as a change.
    const wxImage before = smoke_screen_image(two->view());
    click_at(centre_of(cross));
    if (!smoke_wait_for([&] { return changed_pixels(before, smoke_screen_image(two->view())) >= 5; }))
        smoke_fail("the frame toolbar's button drew nothing: [" + smoke_message_text(frame) + "]");
    // The click leaves the panel's number 6, the button's number 1 and WT 5 behind for this line
    // to print.
    smoke_type_line(frame, "TELL 'tool', MN, BN, WT");
    smoke_expect_message(frame, "tool 6 1 5", "the frame toolbar's button did not post 6, 1, 5");
    smoke_type_line(frame, "NUMERICS V1\\V4, V11\\V18");
    // INFOGUI fills the variables from V1 on and ends the list with 0, so V1 to V3 read 6, 8 and 0
    // for the two bars.
    smoke_type_line(frame, "V1 = INFOGUI(2)");
    smoke_type_line(frame, "TELL 'bars of 2', V1, V2, V3");
    // The left bar's record: docked left (-2, -1), its place from the
    // corner of window 2's frame, unlocked, its size.
    smoke_type_line(frame, "V11 = INFOPANEL(8)");
    smoke_type_line(frame, "TELL 'left bar', V12, V13, V14, V15, V16, V17, V18");
    {
        const wxRect l = side->GetRect();
        // The bar's parent is the frame, so its GetRect already counts from the frame's corner.
        // For a bar at (4,58) of 36 x 200 the text would be "left bar -2 -1 4 58 0 36 200".
        const std::string expected = "left bar -2 -1 " + std::to_string(l.x) + " " + std::to_string(l.y) + " 0 " +
                                     std::to_string(l.width) + " " + std::to_string(l.height);
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find(expected) != std::string::npos; }))
            smoke_fail("the frame toolbar's record is not [" + expected + "]: [" + smoke_message_text(frame) + "]");
    }
    // The main window's list has none of them.
    smoke_type_line(frame, "V1 = 0");
    // V1 still held 6 from window 2's list and is cleared first, so that an old value cannot be
    // taken for a bar of the main window.
    smoke_type_line(frame, "V1 = INFOGUI(0)");
    smoke_type_line(frame, "TELL 'bars of 0', V1");
    smoke_expect_message(frame, "bars of 0", "INFOGUI did not answer");
    {
        const std::string m = smoke_message_text(frame);
        if (m.find("bars of 2 6 8 0") == std::string::npos || m.find("bars of 0 0") == std::string::npos)
            smoke_fail("INFOGUI does not list window 2's toolbars apart from the main window's: [" + m + "]");
    }
    save_frame_shot(frame, "frame_toolbars_clicked.png");

    // Floating the window out takes its bars along, docking it back too.
    window_menu_float(1);
    smoke_pump(300);
    CChildExtFrame *floating = area->floating(2);
    // The same toolbar windows must have a new parent. Comparing the old pointers shows that they
    // were moved and not made again.
    if (!floating || top->GetParent() != floating || side->GetParent() != floating)
        smoke_fail("the toolbars did not float out with window 2");
    // The floating frame is laid out on its own, so the view's place under the bar is checked anew
    // and with a wait.
    if (!smoke_wait_for([&] { return floating->view()->GetRect().y >= top->GetRect().GetBottom(); }))
        smoke_fail("the floating frame's view lies under its toolbar");
    window_menu_float(0);
    smoke_pump(300);
    // Docking needs a fresh lookup, since the earlier frame pointer belonged to the time before
    // floating.
    two = area->child(2);
    if (!two || top->GetParent() != two || side->GetParent() != two)
        smoke_fail("the toolbars did not dock back with window 2");
    if (!smoke_wait_for([&] { return two->view()->GetRect().y > top->GetRect().y; }))
        smoke_fail("the docked frame's view is not under its toolbar");
    smoke_pump(300);
    save_frame_shot(frame, "frame_toolbars_docked.png");

    // PANEL off takes one bar away and the view takes its room back.
    smoke_type_line(frame, "PANEL off, panel=8");
    // With the left bar gone, the view must start directly at the frame's border again.
    if (!smoke_wait_for([&] { return panels.bar_window(8) == nullptr && two->view()->GetRect().x == two->border(); }))
        smoke_fail("PANEL off left the side toolbar or its room");
    // Closing the window takes the other one down: every id goes back.
    window_menu_close_window();
    smoke_pump(300);
    if (area->child(2) || panels.bar_window(6)) smoke_fail("closing window 2 left its frame or its toolbar");
    // Equality with the first count covers the frame's id and those of both toolbars and their
    // buttons. The message also gives the count with the window open, which helps to see which ids
    // stayed taken.
    if (dynamic_command_ids().free_count() != free_before)
        smoke_fail("closing window 2 did not give its frame's and toolbars' ids back (" +
                   std::to_string(dynamic_command_ids().free_count()) + " free, " + std::to_string(free_before) +
                   " before, " + std::to_string(free_with_two) + " with the window)");
    smoke_end_program(frame);
}

// The tab strip of the tabbed mode: a tab per graphics window; a click on
// a tab makes its window current, a right click runs TMDI_CONTEXT_MENU,
// the tab's close button runs the window's close macro.
void tabs(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    MdiTabs *strip = frame.tabs();
    if (!strip) smoke_fail("-tdi made no tab strip");
    // The strip lists window numbers in the order of its tabs, so this also rules out an extra
    // tab.
    if (!smoke_wait_for([&] { return strip->windows() == std::vector<int>{1}; }))
        smoke_fail("the strip does not hold window 1");
    if (window_menu_new_window() != 2)
        smoke_fail("the second graphics window was not made: [" + smoke_message_text(frame) + "]");
    // Tabs count from 0, so selection 1 is the tab of window 2, the window just made.
    if (!smoke_wait_for([&] { return strip->windows() == std::vector<int>{1, 2} && strip->GetSelection() == 1; }))
        smoke_fail("the strip does not hold windows 1 and 2 with 2 chosen");
    if (strip->GetPageText(1) != "Graphic Window 2")
        smoke_fail("the second tab is titled " + strip->GetPageText(1).ToStdString());
    if (!strip->GetPageBitmap(0).IsOk() || !strip->GetPageBitmap(1).IsOk())
        smoke_fail("the tabs do not show VELKO_DOCUMENT_ICON");
    if (strip->GetScreenRect().GetBottom() > frame.area()->GetScreenRect().GetTop())
        smoke_fail("the strip is not over the windows");
    smoke_pump(300);
    save_frame_shot(frame, "tabs_two.png");
    // The first tab's place: the tab control's own hit test.
    wxAuiTabCtrl *control = nullptr;
    // The notebook gives no direct way here to its tab control, so its child windows are searched
    // for one.
    for (wxWindow *child : strip->GetChildren())
        if (auto *c = dynamic_cast<wxAuiTabCtrl *>(child)) control = c;
    if (!control) smoke_fail("the strip has no tab control");
    wxPoint first(-1, -1);
    // Walks along the middle of the strip in steps of 2 until a point belongs to page 0. The click
    // goes 6 pixels further in, away from the tab's edge: a first hit at 4 gives 10. The x of -1
    // marks "not found" and also ends the loop.
    for (int x = 2; x < control->GetSize().x && first.x < 0; x += 2) {
        wxWindow *page = nullptr;
        if (control->TabHitTest(x, control->GetSize().y / 2, &page) && strip->GetPageIndex(page) == 0)
            first = wxPoint(x + 6, control->GetSize().y / 2);
    }
    if (first.x < 0) smoke_fail("the first tab was not found");
    click_at(control->ClientToScreen(first));
    // Both records of the current window must follow the tab, as with a click on a frame.
    if (!smoke_wait_for([&] { return gwin_current() == 1 && frame_registry().current_window == 1; }))
        smoke_fail("clicking the first tab did not make window 1 current");
    // A right click on a tab runs the context file with the menu mark.
    {
        wxUIActionSimulator sim;
        sim.MouseMove(control->ClientToScreen(first));
        // The pointer is still moved and given time here, although it was on this tab before,
        // because the click acts wherever the pointer is.
        smoke_pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
    }
    smoke_expect_message(frame, "tab context", "a right click on a tab did not run TMDI_CONTEXT_MENU");
    // The close button of the active tab asks for the close macro.
    const wxRect tab_rect = control->GetScreenRect();
    smoke_pump(300);
    save_frame_shot(frame, "tabs_first.png");
    // The extent is measured now and not taken from the earlier search, because the first tab has
    // become the active one and its look may have changed its width.
    int left = -1, right = -1;
    for (int x = 0; x < tab_rect.width; ++x) {
        wxWindow *page = nullptr;
        // The first hit gives the left end and each later one moves the right end on, so the last
        // hit remains. For a tab from 2 to 121 the click then goes to 111.
        if (control->TabHitTest(x, tab_rect.height / 2, &page) && strip->GetPageIndex(page) == 0) {
            if (left < 0) left = x;
            right = x;
        }
    }
    if (left < 0) smoke_fail("the first tab's extent was not found");
    // The close button sits at the right end of the active tab.
    click_at(control->ClientToScreen(wxPoint(right - 10, tab_rect.height / 2)));
    const bool closed = smoke_wait_for([&] { return smoke_message_text(frame).find("close asked for 1") != std::string::npos; });
    if (!closed) smoke_fail("the tab's close button did not run the close macro: [" + smoke_message_text(frame) + "]");
    // Closing is left to the macro, which only prints here, so both tabs must still be there.
    if (strip->windows() != std::vector<int>({1, 2})) smoke_fail("the close button closed the tab itself");
    smoke_end_program(frame);
}

// A docked dialog bar asked for in graphics window 2 lies in that window's
// frame: at the left of its view, with a working button; INFOGUI(2) lists
// it and INFOGUI(0) does not, its record reads side -17 with its place from
// the frame's corner; closing the window takes it down with its ids.
void frame_dialog_bar(CMainFrame &frame) {
    MdiArea *area = frame.area();
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    // Two counts are kept: this one must be reached again at the end, while the one taken with
    // window 2 open must drop once the bar has its ids.
    const size_t free_before = dynamic_command_ids().free_count();
    CChildFrame *two = open_second_window(frame);
    const size_t free_with_two = dynamic_command_ids().free_count();
    const wxRect view_alone = two->view()->GetRect();
    smoke_type_line(frame, "PANEL panel=9, pin=-17, window=2, unit=10, columns=8, row=6, title='Frame tools'");
    smoke_type_line(frame, "OPTIONS panel=9, file=lines");
    if (!smoke_wait_for([&] { return panels.control_view(9, 1).window != nullptr; }))
        smoke_fail("the bar's button was not made: [" + smoke_message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(9);
    // Being absent from the main window's panes is what sets this bar apart from a docked bar
    // asked for without a window.
    if (!bar || frame.bars().GetPane(bar).IsOk()) smoke_fail("the dialog bar is a pane of the main window");
    wxWindow *button = panels.control_view(9, 1).window;
    if (!two->GetScreenRect().Contains(button->GetScreenRect()) || !smoke_wait_for([&] { return button->IsShownOnScreen(); }))
        smoke_fail("the bar's button does not lie in window 2's frame");
    smoke_pump(300);
    // Screen coordinates are used because the bar, its caption and the view are compared with one
    // another, whatever their parents are.
    const wxRect b = bar->GetScreenRect(), v = two->view()->GetScreenRect();
    std::printf("bar %d,%d %dx%d, view %d,%d %dx%d\n", b.x, b.y, b.width, b.height, v.x, v.y, v.width, v.height);
    std::fflush(stdout);
    // The bar lies under its caption, both beside the view.
    wxWindow *caption = two->bars().caption_of(bar);
    // The caption starts level with the view and the bar follows without a gap: a caption at y 100
    // and 20 high puts the bar at 120.
    if (!caption || caption->GetScreenRect().y != v.y || caption->GetScreenRect().GetBottom() + 1 != b.y)
        smoke_fail("the bar has no caption over it");
    // The bar ends where the view begins and both end at the same bottom row. The view's right
    // edge stays where it was, so the room for the bar comes from the view's left side.
    if (b.width < 40 || v.x != b.GetRight() + 1 || b.GetBottom() != v.GetBottom() ||
        two->view()->GetRect().GetRight() != view_alone.GetRight() ||
        two->view()->GetRect().width >= view_alone.width)
        smoke_fail("the bar and the view do not share the frame's client area");
    save_frame_shot(frame, "frame_dialog_bar.png");
    const wxImage before = smoke_screen_image(two->view());
    click_at(centre_of(button));
    if (!smoke_wait_for([&] { return changed_pixels(before, smoke_screen_image(two->view())) >= 5; }))
        smoke_fail("the bar's button drew nothing: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "NUMERICS V1\\V4, V11\\V18");
    smoke_type_line(frame, "V1 = INFOGUI(2)");
    smoke_type_line(frame, "TELL 'bars of 2', V1, V2");
    // The 0 after the 9 closes the list, which shows that this bar is the only one in window 2.
    smoke_expect_message(frame, "bars of 2 9 0", "INFOGUI(2) does not list the bar alone");
    smoke_type_line(frame, "V11 = INFOPANEL(9)");
    smoke_type_line(frame, "TELL 'frame bar', V12, V13, V14, V15");
    {
        // The bar was measured on the screen, so the corner of the frame's client area is
        // subtracted to get the place the record uses. A bar at (310,220) with the corner at
        // (300,200) gives 10 and 20.
        const wxPoint corner = two->ClientToScreen(wxPoint(0, 0));
        const std::string expected = "frame bar -17 -1 " + std::to_string(b.x - corner.x) + " " + std::to_string(b.y - corner.y);
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find(expected) != std::string::npos; }))
            smoke_fail("the bar's record is not [" + expected + "]: [" + smoke_message_text(frame) + "]");
    }
    smoke_type_line(frame, "V1 = 0");
    smoke_type_line(frame, "V1 = INFOGUI(0)");
    smoke_type_line(frame, "TELL 'bars of 0', V1");
    smoke_expect_message(frame, "bars of 0 0", "INFOGUI(0) lists the frame's bar");
    // Makes the final count meaningful: had the bar taken no id, there would be nothing to give
    // back.
    if (dynamic_command_ids().free_count() >= free_with_two) smoke_fail("the bar took no command id");
    window_menu_close_window();
    smoke_pump(300);
    if (area->child(2) || panels.bar_window(9)) smoke_fail("closing window 2 left its frame or its bar");
    if (dynamic_command_ids().free_count() != free_before)
        smoke_fail("closing window 2 did not give every id back: " + std::to_string(dynamic_command_ids().free_count()) +
                   " free, " + std::to_string(free_before) + " before");
    smoke_end_program(frame);
}

namespace {

// The first tab of a tab bar as the screen shows it (found by the book's
// own hit test), with the size it has.
wxImage first_tab_image(wxBookCtrlBase *book) {
    wxRect tab;
    const wxSize size = book->GetSize();
    // Only the top 60 rows are searched, which keeps the pixel-by-pixel hit test short. A tab
    // lower than that is not found and fails below.
    for (int y = 0; y < std::min(size.y, 60); ++y)
        for (int x = 0; x < size.x; ++x)
            if (book->HitTest(wxPoint(x, y)) == 0) tab = tab.IsEmpty() ? wxRect(x, y, 1, 1) : tab.Union(wxRect(x, y, 1, 1));
    if (tab.IsEmpty()) smoke_fail("a tab bar's first tab was not found");
    // The rectangle is the smallest one around all the points that belong to tab 0, so for a
    // rounded tab it also holds some of the background at its corners.
    return smoke_screen_rect(wxRect(book->ClientToScreen(tab.GetTopLeft()), tab.GetSize()));
}

}  // namespace

// Tab styles draw the tabs in their family: flat (no style), rounded
// (tabbed) and notebook tabs (paged) in the page's own colours.
void tab_looks(CMainFrame &frame) {
    // Puts the same page title 'One' first on three tab bars that differ in their style, then
    // compares pictures of those first tabs. Since the label is alike, large differences must come
    // from the drawing of the tab.
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window did not show");
    WxPanelShell &panels = wx_panel_shell();
    smoke_type_line(frame, "PANEL panel=12, pin=-17, container=tab, unit=10, columns=20, row=10, title='Flat'");
    smoke_type_line(frame, "PANEL panel=13, pin=-17, container=tab, tabbed, unit=10, columns=20, row=10, title='Rounded'");
    smoke_type_line(frame, "PANEL panel=14, pin=-17, container=tab, paged, unit=10, columns=20, row=10, title='Notebook'");
    smoke_type_line(frame, "PANEL panel=21, pageof=12, title='One'");
    smoke_type_line(frame, "PANEL panel=22, pageof=12, title='Two'");
    smoke_type_line(frame, "PANEL panel=23, pageof=13, title='One'");
    smoke_type_line(frame, "PANEL panel=24, pageof=13, title='Two'");
    smoke_type_line(frame, "PANEL panel=25, pageof=14, title='One', col1=(100,60,0), col2=(60,20,0)");
    smoke_type_line(frame, "PANEL panel=26, pageof=14, title='Two'");
    if (!smoke_wait_for([&] {
                  // A page counts only once it is in its bar, so bars made without their pages
                  // keep the wait going.
                  for (int p : {12, 13, 14})
                      if (!panels.pages(p) || panels.pages(p)->GetPageCount() != 2) return false;
                  return true;
              }))
        smoke_fail("the three tab bars do not hold two pages each: [" + smoke_message_text(frame) + "]");
    smoke_pump(600);
    save_frame_shot(frame, "tab_looks.png");
    const wxImage flat = first_tab_image(panels.pages(12)), rounded = first_tab_image(panels.pages(13)),
                  notebook = first_tab_image(panels.pages(14));
    // The same label in three families: the tabs look different.
    const auto differ = [](const wxImage &a, const wxImage &b) {
        // Tabs of different families can differ in size, so both pictures are cut to the part they
        // share.
        const int w = std::min(a.GetWidth(), b.GetWidth()), h = std::min(a.GetHeight(), b.GetHeight());
        // More than a tenth must differ: for 60 x 20 pixels, more than 120. Small differences at
        // the edges are not enough.
        return changed_pixels(a.GetSubImage(wxRect(0, 0, w, h)), b.GetSubImage(wxRect(0, 0, w, h))) > w * h / 10;
    };
    if (!differ(flat, rounded) || !differ(rounded, notebook) || !differ(flat, notebook))
        smoke_fail("the tab families are drawn alike");
    // The notebook tab of page 25 is shaded from its light colour (255,
    // 153, 0) to its dark one (153, 51, 0).
    long orange = 0;
    // The limits enclose the whole range between the two colours with some margin: red runs from
    // 255 to 153, green from 153 to 51, and blue stays at 0. The colours come from the panel's
    // percentages, 60 percent of 255 being 153.
    for (int y = 0; y < notebook.GetHeight(); ++y)
        for (int x = 0; x < notebook.GetWidth(); ++x)
            if (notebook.GetRed(x, y) > 140 && notebook.GetGreen(x, y) > 40 && notebook.GetGreen(x, y) < 170 &&
                notebook.GetBlue(x, y) < 40)
                ++orange;
    // A quarter of the tab is asked for, because the label and the border take pixels of their
    // own: 80 x 20 pixels need at least 400.
    if (orange < notebook.GetWidth() * notebook.GetHeight() / 4)
        smoke_fail("the notebook tab is not in its page's colours (" + std::to_string(orange) + " pixels)");
    smoke_expect_no_error(frame, "an error was printed");
    smoke_end_program(frame);
}

// Started with -mdi: a description toolbar with Att 2 sits in window 2's
// frame, above its view, and its button runs its command there.
void window_description_bar(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    CChildFrame *two = open_second_window(frame);
    // Measured before the toolbar is typed in, so that the view's move downwards can be seen.
    const wxRect view_alone = two->view()->GetRect();
    smoke_type_line(frame, "TOOLBAR p=6, file=winbar.xml, on");
    if (!smoke_wait_for([&] { return panels.control_view(6, 1).window != nullptr; }))
        smoke_fail("the toolbar's button was not made: [" + smoke_message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(6);
    wxWindow *button = panels.control_view(6, 1).window;
    // Checked through the parent window, as for a toolbar made by PANEL: the bar belongs to the
    // frame and must not be a pane of the main window.
    if (!bar || bar->GetParent() != two) smoke_fail("the Att 2 toolbar is not in window 2's frame");
    if (frame.bars().GetPane(bar).IsOk()) smoke_fail("the Att 2 toolbar is a pane of the main window");
    if (!smoke_wait_for([&] { return button->IsShownOnScreen() && two->view()->GetRect().y > view_alone.y; }))
        smoke_fail("the toolbar did not take its row above window 2's view");
    if (!two->GetScreenRect().Contains(button->GetScreenRect())) smoke_fail("the button lies outside window 2's frame");
    smoke_pump(300);
    save_frame_shot(frame, "window_description_bar.png");
    click_at(centre_of(button));
    // The text comes from the control's Command in winbar.xml, so it appears only if the
    // description was read and the click reached the button.
    smoke_expect_message(frame, "in window two", "the button did not run its command");
    smoke_expect_no_error(frame, "an error was printed");
    smoke_end_program(frame);
}

namespace {

// The frames' document icon, named by VELKO_DOCUMENT_ICON.
void write_document_icon() {
    setenv("VELKO_DOCUMENT_ICON", "doc.png", 1);
    // Registers the PNG handler that SaveFile needs below.
    wxInitAllImageHandlers();
    wxImage doc(16, 16);
    // A white square with a blue block inside it: the block is 10 wide and 12 high with its corner
    // at (3,2), which leaves a white edge all round.
    doc.SetRGB(wxRect(0, 0, 16, 16), 255, 255, 255);
    doc.SetRGB(wxRect(3, 2, 10, 12), 30, 120, 200);
    if (!doc.SaveFile("doc.png", wxBITMAP_TYPE_PNG)) smoke_fail("cannot write the document icon");
}

}  // namespace

// Only writes the macro files; mdi_frames sets the variables that name them itself, each just
// before the step that needs it. Every macro prints its own words and the window number it is
// given as N, so the runs can be told apart and counted.
void setup_mdi_frames() {
    smoke_write("shut.cmd", "ARGUMENTS NUMERICS N\nTELL 'close asked for', N\n");
    smoke_write("lose.cmd", "ARGUMENTS NUMERICS N\nTELL 'lost', N\n");
    smoke_write("get.cmd", "ARGUMENTS NUMERICS N\nTELL 'got', N\n");
    smoke_write("restored.cmd", "ARGUMENTS NUMERICS N\nTELL 'restored for', N\n");
    write_document_icon();
}

// Each table row makes one button: its number comes first, and the command follows the colon.
// Button 1 draws a line, which frame_toolbars sees in window 2's picture. The OPTIONS lines name
// the files without the .tab ending.
void setup_frame_toolbars() {
    smoke_write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n"
                          "2,1,9,8,3,0,1,4,'none.bmp#Other':TELL 'other';;\n");
    smoke_write("tb2.tab", "1,1,1,8,3,0,1,4,'none.bmp#Up':TELL 'up';;\n"
                           "2,1,9,8,3,0,1,4,'none.bmp#Down':TELL 'down';;\n");
}

void setup_frame_dialog_bar() {
    // Button 1 again draws a line, so frame_dialog_bar can recognise the click by changed pixels.
    smoke_write("lines.tab", "1,1,1,8,3,0,1,1,'Line':LINES;A (0,0,0),(300,300,0);;\n");
}

void setup_window_description_bar() {
    // Id 6 of the toolbar and Id 1 of the control are the numbers under which
    // window_description_bar looks them up. Att 2 stands for the window, so window 2 has to exist
    // before the TOOLBAR line is typed.
    smoke_write("winbar.xml", "<Kiro><ToolBar Id=\"6\" Pin=\"-5\" Att=\"2\" Width=\"200\" Height=\"30\"><Panel Title=\"Two\">"
                              "<Control Id=\"1\" Type=\"4\" Command=\"TELL 'in window two'\">"
                              "<ImageButton Label=\"Here\"/></Control></Panel></ToolBar></Kiro>");
}

void setup_tabs() {
    write_document_icon();
    setenv("TMDI_CONTEXT_MENU", "tabmenu.cmd", 1);
    smoke_write("tabmenu.cmd", "TELL 'tab context'\n");
    // Puts the close button on the active tab, which is why tabs first makes window 1 current and
    // then clicks near the right end of its tab.
    setenv("TAB_CLOSE_ON_PAGE", "active", 1);
    setenv("TAB_ORIENTATION", "top", 1);
    // The macro only prints the window number and closes nothing, so tabs can check that both tabs
    // are still there afterwards.
    setenv("GWINDOW_CLOSE_MACRO", "shut.cmd", 1);
    smoke_write("shut.cmd", "ARGUMENTS NUMERICS N\nTELL 'close asked for', N\n");
}

}  // namespace gui_scenario
