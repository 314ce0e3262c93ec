// Smoke tests of the windowed program under a virtual X server: the real
// start-up of velko-occ with its main window, driven through wxWidgets'
// input simulation. Each scenario ends the program through the kernel
// (closing the main window, or END), so a run that passes ends with exit
// status 0; a failed check prints why and ends with status 1.
//
//   velko_gui_smoke typed_line    a line typed into the command window runs,
//                                 is echoed in the message window, and its
//                                 drawing reaches the screen's pixels; an
//                                 empty Enter posts WT 7; an error line is
//                                 red; closing the window ends the program
//   velko_gui_smoke nested        a line typed while a command waits (SLEEP
//                                 hands its wait to the message loop) is
//                                 taken at once and runs when the waiting
//                                 line has ended
//   velko_gui_smoke opengl_band   with OPENGL=yes the graphics area shows
//                                 the OpenGL child's picture of a typed
//                                 line; while an input waits, a rubber band
//                                 follows the mouse over it, and the click
//                                 that answers the input leaves the screen
//                                 as it was
//   velko_gui_smoke startup       the title line opens the message window;
//                                 LOGIN's command file runs once after the
//                                 window is up; a right click on the
//                                 message window runs MESSAGE_CONTEXT_MENU's
//                                 file; ROOT_CLOSE_ACTION keeps the window
//                                 open; END ends the program
//   velko_gui_smoke shipped_menus on a fresh machine the shipped master
//                                 menu puts File, Edit, View, Create,
//                                 Solids, Tools, Window and Help up with
//                                 the toolbar; each menu opens, and three
//                                 entries or more of each but Window run
//                                 their statements, with their prompts,
//                                 picks and dialogs; one help page after
//                                 another closed opens; the shipped
//                                 start-up file's coordinate read-out
//                                 follows the pointer in the status bar
//   velko_gui_smoke mdi_frames    started with -mdi: a second graphics
//                                 window opens a second frame that shows
//                                 its own view; tiling side by side and one
//                                 above the other and cascading place the
//                                 two frames; the close box runs the close
//                                 macro with the window number and leaves
//                                 the frame; closing the window gives its
//                                 command id back for the next frame;
//                                 floating and docking keep title and view;
//                                 a typed GWINDOW makes a titled frame and
//                                 deletes it
//   velko_gui_smoke history       the command history dialog lists the
//                                 typed lines in order; a double click puts
//                                 one back into the command edit
//   velko_gui_smoke dialogs       PROMPT's dialog answered with 42 and
//                                 Enter (and cancelled), NOTIFY's question
//                                 answered No, a file name typed into
//                                 FILE's chooser, FOLDER's dialog with the
//                                 labels of the settings, PREVIEW to a
//                                 64 x 48 BMP, the About box from the
//                                 message window's context menu, and
//                                 GWINDOW with a ProgID refused
//   velko_gui_smoke message_box   a command's message box and a Yes/No box
//                                 show the program's own message box: its
//                                 text and buttons, Enter chooses the
//                                 default, Esc does nothing without a cancel
//                                 button, a click chooses No
//   velko_gui_smoke drop          files dropped on the graphics area through
//                                 its drop target: a command file runs, one
//                                 named a;b.cmd is refused with an error
//                                 line and never runs, a model file runs
//                                 D&D_MOD_GW's file with its name as the
//                                 argument, an unknown type says that no
//                                 action is configured
//   velko_gui_smoke popup         the rows of a popup menu run from a
//                                 command file open a popup over the
//                                 graphics area; the item chosen with the
//                                 keyboard runs its command
//   velko_gui_smoke popup_cancel  a popup closed with Esc runs nothing; the
//                                 next press on the graphics area cancels
//                                 it for the kernel: WT 3 with MN and BN 0
//   velko_gui_smoke help          HELP lines opens the help view with the
//                                 guide's page on creation statements, not
//                                 the message window; HELP alone shows the
//                                 contents in the same view; an unknown
//                                 topic says so in the message window
//   velko_gui_smoke panel         a panel of kind -17 filled from a
//                                 definition file docks at the left with
//                                 its push button and check box and reports
//                                 its place; a click on the button draws
//                                 its line and posts panel, button and WT 5;
//                                 the check box posts its state; dragged by
//                                 its caption the bar floats and reports
//                                 -999, dragged on to the bottom edge it
//                                 docks there and reports -18; PANEL off
//                                 gives every id back to the pool; a tab
//                                 bar docks at the right with two pages
//                                 whose controls post the page's panel;
//                                 a fixed bar docks at the bottom and
//                                 cannot float; its close button runs
//                                 MENU_CLOSE_ACTION and the bar stays
//   velko_gui_smoke menus         BAR puts Tools behind the Window menu;
//                                 clicking Tools, Line draws the line and
//                                 posts WT 4; FREEZE mb greys Tools on the
//                                 screen, UNFREEZE mb brings it back; a
//                                 toolbar panel docks at the top and its
//                                 button runs its command with panel,
//                                 button and WT 5; the coordinate pane
//                                 follows the pointer while an input
//                                 waits; BAR off leaves the Window menu
//                                 alone and every id is back in the pool
//   velko_gui_smoke frame_toolbars started with -mdi: a toolbar panel
//                                 asked for in a window that does not exist
//                                 docks on the main window; in window 2's
//                                 frame a toolbar at the top and one at the
//                                 left sit around its view, the button runs
//                                 its command with panel, button and WT 5,
//                                 INFOGUI(2) lists both; floating the window
//                                 out and docking it back takes the bars
//                                 along; closing the window gives every id
//                                 back
//   velko_gui_smoke values        a dialog bar with an editable combo, a
//                                 spin edit, a list box, a tree and a grid:
//                                 Enter with a typed text in the combo
//                                 posts -1 and the text; the spin's up
//                                 arrow from 5 posts 1 and 6; the grid
//                                 reads back a,b;c,d and a click on row 2,
//                                 column 1 posts WT 14, LN 2, RN 1; a
//                                 click on the tree's leaf runs its command
//                                 file; a script's Grid calls reach the
//                                 same grid; PANEL off gives the ids back
//   velko_gui_smoke scripts       a script run with PYTHON builds a panel
//                                 with a field and a grid; the text it
//                                 inserted shows in the field and comes
//                                 back; a text typed into the field reaches
//                                 the next script; the script's message box
//                                 is the program's own, the scripting timer
//                                 is stopped while it is open, and Yes
//                                 comes back as 1; a script's menu bar
//                                 shows Tools, greyed while the script
//                                 freezes it, gone once it is destroyed
//   velko_gui_smoke ribbon        RIBBON loads a description of two pages:
//                                 the tab row and the buttons show; the
//                                 Line button draws its line and posts WT
//                                 12 with its page and item Ids, the toggle
//                                 posts ST 1; a button frozen by number
//                                 stays disabled when the file is loaded
//                                 again; TOOLBAR builds a toolbar from a
//                                 description whose button runs its
//                                 command, TOOLBAR off removes it
//   velko_gui_smoke menu_escape   a menu of the bar closed with Esc leaves
//                                 the keyboard to the command line: a line
//                                 typed straight after it runs
//   velko_gui_smoke page_stack    a page bar stacks its pages' captions
//                                 with one page open; a click on a caption
//                                 opens its page, whose button posts;
//                                 PANEL off takes a page's caption away
//   velko_gui_smoke graphics_keys keys typed in the graphics area while an
//                                 input waits show in the command edit;
//                                 Enter answers the input and clears it
//   velko_gui_smoke frame_dialog_bar started with -mdi: a dialog bar of
//                                 window 2 docks in that window's frame,
//                                 its button works, INFOGUI(2) lists it;
//                                 closing the window takes it down
//   velko_gui_smoke flyout_statement a toolbar button's command file asks
//                                 for a toolbar at j=-2: it opens floating
//                                 under the pressed button, its own button
//                                 inside its frame
//   velko_gui_smoke bar_buttons     a font entry reaches its toolbar button
//                                 only; a button on a page of a page bar
//                                 runs its command
//   velko_gui_smoke menubar_keys  Alt and a title's letter, F10, the arrows,
//                                 Esc and Enter on the menu bar's menus
//   velko_gui_smoke menubar_float started with -mdi: the maximised window's
//                                 document buttons; the bar dragged out
//                                 floats, its menus open, its close button
//                                 runs BAR_CLOSE_ACTION with -1; dragged
//                                 back it docks at the top
//   velko_gui_smoke menubar_fixed BAR_DOCKING_ENABLED=no: a drag leaves the
//                                 bar docked
//   velko_gui_smoke toolbar_actions a description toolbar with CloseAction
//                                 and ContextAction runs them on a right
//                                 click and on its floating close button;
//                                 one without them runs MENU_CLOSE_ACTION
//   velko_gui_smoke window_description_bar started with -mdi: a description
//                                 toolbar with Att 2 sits in window 2's
//                                 frame and its button runs its command
#include <dlfcn.h>
#include <set>
#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/bookctrl.h>
#include <wx/tglbtn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/combo.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/treectrl.h>
#include <wx/imaglist.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/evtloop.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/ribbon/buttonbar.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <algorithm>
#include <functional>
#include <vector>
#include <string>
#include <unistd.h>

#include "apps/velko-occ/program_startup.h"
#include "apps/velko-occ/shipped_login.h"
#include "apps/velko-occ/window_layer.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/panels/panel_table.h"
#include "gwin/inputsvc/input_services.h"
#include "gwin/startup/panel_settings.h"
#include "gwin/window_table.h"
#include "platform/event_loop.h"
#include "scripting/host.h"
#include "shell/command_line.h"
#include "shell/core/text/master_menu.h"
#include "shell/core/controls/dynamic_ids.h"
#include "shell/core/bars/frame_registry.h"
#include "shell/core/controls/message_box_layout.h"
#include "shell/wx/dialogs/about_dialog.h"
#include "shell/wx/controls/list_bars_wx.h"
#include "shell/wx/controls/list_extent_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/tree_boxes_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/panels/panel_grids_wx.h"
#include "shell/wx/panels/panel_trees_wx.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/dialogs/folder_dialog.h"
#include "shell/wx/dialogs/history_dialog.h"
#include "shell/wx/controls/kernel_menus.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/frame/status_bar.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_tabs.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/frame/page_stack.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/controls/drop_down_arrow_wx.h"
#include "shell/wx/dialogs/prompt_dialog.h"
#include "shell/wx/frame/ribbon_view.h"
#include "shell/ribbon/ribbon_bar.h"
#include "shell/wx/dialogs/splash_window.h"
#include "shell/wx/dialogs/standard_dialogs.h"
#include "shell/wx/frame/window_menu.h"
#include "shell/wx/windowed_app.h"
#include "apps/velko-occ/smoke/smoke_support.h"

namespace {

std::string g_scenario;
// The steps every scenario shares have one home, in smoke_support.cpp.
[[noreturn]] void fail(const std::string &why) { smoke_fail(why); }
void pump(int ms) { smoke_pump(ms); }
bool wait_for(const std::function<bool()> &test) { return smoke_wait_for(test); }
std::string message_text(CMainFrame &frame) { return smoke_message_text(frame); }
void type_line(CMainFrame &frame, const std::string &line) { smoke_type_line(frame, line); }
wxImage screen_rect(const wxRect &rect) { return smoke_screen_rect(rect); }
wxImage screen_image(wxWindow *view) { return smoke_screen_image(view); }
long non_background_pixels(const wxImage &a) { return smoke_non_background_pixels(a); }
void save_screen_shot(const char *name) { smoke_save_screen(name); }

size_t count_of(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}



// The pixels of one colour on the whole screen (a picture of that colour
// shown somewhere, counted).
long screen_pixels_of(unsigned char r, unsigned char g, unsigned char b) {
    const wxSize size = wxGetDisplaySize();
    const wxImage shot = screen_rect(wxRect(0, 0, size.x, size.y));
    long count = 0;
    const unsigned char *p = shot.GetData();
    for (long i = 0; i < long(shot.GetWidth()) * shot.GetHeight(); ++i, p += 3)
        if (p[0] == r && p[1] == g && p[2] == b) ++count;
    return count;
}


// The graphics area of the current graphics window as the screen shows it.
wxImage screen_pixels(CMainFrame &frame) { return screen_image(frame.graphics_view()); }

// Pixels of the image that differ from the other's (same size).
long changed_pixels(const wxImage &a, const wxImage &b) {
    if (a.GetSize() != b.GetSize()) fail("the graphics area changed its size");
    long n = 0;
    const unsigned char *p = a.GetData(), *q = b.GetData();
    for (long i = 0; i < long(a.GetWidth()) * a.GetHeight(); ++i)
        if (p[3 * i] != q[3 * i] || p[3 * i + 1] != q[3 * i + 1] || p[3 * i + 2] != q[3 * i + 2]) ++n;
    return n;
}


void typed_line(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    // The empty model shows the off-screen window's background.
    const wxImage before = screen_pixels(frame);
    const uint32_t background = gwin_pixel(kTargetWindow, 0, 0);
    const unsigned char *corner = before.GetData();
    if (((uint32_t(corner[0]) << 16) | (uint32_t(corner[1]) << 8) | corner[2]) != background)
        fail("the graphics area does not show the graphics window's background");

    const std::string line = "LINES;A (0,0,0),(10,10,0);;";
    type_line(frame, line);
    if (!wait_for([&] { return message_text(frame).find(line) != std::string::npos; }))
        fail("the typed line is not in the message window: [" + message_text(frame) + "]");
    if (!frame.command_edit()->GetValue().empty()) fail("the command edit was not cleared");
    wxImage after;
    if (!wait_for([&] {
            after = screen_pixels(frame);
            return changed_pixels(before, after) >= 5 && non_background_pixels(after) >= 5;
        }))
    {
        int w = 0, h = 0;
        gwin_target_size(kTargetWindow, &w, &h);
        long off = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (gwin_pixel(kTargetWindow, x, y) != background) ++off;
        wxInitAllImageHandlers();
        after.SaveFile("/tmp/g1-after.png", wxBITMAP_TYPE_PNG);
        gwin_write_png(kTargetWindow, "/tmp/g1-off.png");
        fail("the line did not reach the graphics area's pixels (" + std::to_string(off) + " drawn off-screen, " +
             std::to_string(non_background_pixels(after)) + " on the screen after " + std::to_string(frame.graphics_view()->paints()) + " paints of " + std::to_string(after.GetWidth()) + "x" + std::to_string(after.GetHeight()) + ")");
    }

    // An empty Enter posts WT 7, which the command language reads back.
    type_line(frame, "");
    type_line(frame, "TELL 'wt is', WT");
    if (!wait_for([&] { return message_text(frame).find("wt is 7") != std::string::npos; }))
        fail("WT after an empty Enter is not 7: [" + message_text(frame) + "]");

    // An error line stands without its mark, in red.
    type_line(frame, "BOGUS");
    if (!wait_for([&] { return message_text(frame).find("Syntax error: BOGUS") != std::string::npos; }))
        fail("the error line is missing: [" + message_text(frame) + "]");
    const std::string text = message_text(frame);
    if (text.find("(E)") != std::string::npos) fail("the error line kept its mark");
    wxTextAttr style;
    const long at = long(wxString::FromUTF8(text.substr(0, text.find("Syntax error: BOGUS"))).length());
    if (!frame.message_text()->GetStyle(at + 2, style) || style.GetTextColour() != *wxRED)
        fail("the error line is not red");

    // Closing the main window ends the program through the kernel.
    frame.Close();
    pump(2000);
    fail("the program did not end when its window was closed");
}

void startup(CMainFrame &frame) {
    if (!wait_for([&] { return message_text(frame).find("started by login") != std::string::npos; }))
        fail("LOGIN's command file did not run: [" + message_text(frame) + "]");
    pump(700);
    if (count_of(message_text(frame), "started by login") != 1) fail("LOGIN's command file ran more than once");
    // The start's title line comes first: the program's name (no Title is
    // set here) and the system's version text.
    const std::string shown = message_text(frame);
    if (shown.compare(shown.find_first_not_of('\n'), 12, "velko-occ | ") != 0)
        fail("the title line does not open the message window: [" + shown + "]");

    // A right click on the message window runs MESSAGE_CONTEXT_MENU's file
    // as a menu item.
    wxUIActionSimulator sim;
    const wxRect area = frame.message_text()->GetScreenRect();
    sim.MouseMove(area.x + area.width / 2, area.y + area.height / 2);
    pump(50);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    if (!wait_for([&] { return message_text(frame).find("run from the menu") != std::string::npos; }))
        fail("MESSAGE_CONTEXT_MENU's file did not run: [" + message_text(frame) + "]");

    // ROOT_CLOSE_ACTION runs and the window stays.
    frame.Close();
    if (!wait_for([&] { return message_text(frame).find("asked on close") != std::string::npos; }))
        fail("ROOT_CLOSE_ACTION did not run: [" + message_text(frame) + "]");
    if (!frame.IsShown()) fail("the window closed despite ROOT_CLOSE_ACTION");

    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program: [" + message_text(frame) + "]");
}

void nested(CMainFrame &frame) {
    // The waiting line goes in whole; once it runs (its echo stands in the
    // message window and the edit is empty) a second line is entered.
    frame.command_edit()->SetFocus();
    frame.command_edit()->set_text("SLEEP 2;TELL 'outer'");
    wxTimer later;
    later.Bind(wxEVT_TIMER, [&frame, &later](wxTimerEvent &) {
        if (!frame.command_edit()->GetValue().empty() ||
            message_text(frame).find("SLEEP 2;TELL 'outer'") == std::string::npos) {
            later.StartOnce(100);
            return;
        }
        frame.command_edit()->set_text("TELL 'inner'");
        wxUIActionSimulator().Char(WXK_RETURN);
    });
    later.StartOnce(300);
    wxUIActionSimulator().Char(WXK_RETURN);
    if (!wait_for([&] { return message_text(frame).find("outer") != std::string::npos; }))
        fail("the waiting line did not end: [" + message_text(frame) + "]");
    if (!wait_for([&] { return message_text(frame).find("\ninner") != std::string::npos; }))
        fail("the line typed during the wait never ran: [" + message_text(frame) + "]");
    const std::string text = message_text(frame);
    const size_t echo = text.find("TELL 'inner'"), inner = text.find("\ninner"), outer = text.find("\nouter");
    if (echo > outer || inner < outer || text.find("rror") != std::string::npos)
        fail("the line typed during the wait was not taken at once and run after the waiting line: [" + text + "]");
    frame.Close();
    pump(2000);
    fail("the program did not end when its window was closed");
}

void opengl_band(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    if (gwin_window_record(1).opengl != 1 || !window_layer_words().opengl_window)
        fail("the graphics window does not render through the OpenGL child");
    const wxImage empty = screen_pixels(frame);
    type_line(frame, "LINES;A (0,0,0),(500,500,0);;");
    wxImage before;
    if (!wait_for([&] {
            before = screen_pixels(frame);
            return changed_pixels(before, empty) > 100;
        }))
        fail("the OpenGL picture of the line never reached the screen");
    pump(300);
    before = screen_pixels(frame);
    // A line band from a point of the area while an input waits.
    GraphicsView *view = frame.graphics_view();
    GIF2_set_band_kind(3);
    pointer_event_record().anchor_x = 40;
    pointer_event_record().anchor_y = 40;
    pollgo();
    wxUIActionSimulator sim;
    for (int step = 0; step < 5; ++step) {
        sim.MouseMove(view->ClientToScreen(wxPoint(120 + 10 * step, 150)));
        pump(50);
    }
    if (!wait_for([&] { return changed_pixels(screen_pixels(frame), before) > 50; }))
        fail("no rubber band follows the mouse over the OpenGL picture");
    sim.MouseClick();
    if (!wait_for([&] { return graphics_input_state().input_active == 0; })) fail("the click did not answer");
    if (!wait_for([&] { return changed_pixels(screen_pixels(frame), before) == 0; }))
        fail("the band left " + std::to_string(changed_pixels(screen_pixels(frame), before)) + " pixels behind");
    frame.Close();
    pump(2000);
    fail("the program did not end when its window was closed");
}

void drop(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    wxDropTarget *target = frame.graphics_view()->GetDropTarget();
    auto *files = dynamic_cast<wxFileDropTarget *>(target);
    if (!files) fail("the graphics area takes no dropped files");
    char folder[1024];
    if (!getcwd(folder, sizeof folder)) fail("no working folder");
    const std::string here = folder;
    auto drop_one = [&](const std::string &name) {
        wxArrayString names;
        names.Add(wxString::FromUTF8(here + "/" + name));
        files->OnDropFiles(40, 30, names);
    };
    auto expect_message = [&](const std::string &part, const std::string &why) {
        if (!wait_for([&] { return message_text(frame).find(part) != std::string::npos; }))
            fail(why + ": [" + message_text(frame) + "]");
    };
    drop_one("a;b.cmd");
    expect_message("semicolon, a quote or a line end", "the dropped a;b.cmd was not refused");
    drop_one("ok.cmd");
    expect_message("dropped ok ran", "the dropped ok.cmd did not run");
    drop_one("part.mod");
    expect_message("model action for", "the model file's action did not run");
    drop_one("notes.xyz");
    expect_message("No Drag & Drop action is configured.", "an unknown type did not say that no action is configured");
    const std::string text = message_text(frame);
    if (text.find("semicolon file ran") != std::string::npos) fail("the file named a;b.cmd ran");
    if (text.find("model action for " + here + "/part.mod") == std::string::npos)
        fail("the model file's action did not get the dropped name: [" + text + "]");
    if (text.find("at (40,30)") == std::string::npos) fail("the drop point was not published: [" + text + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// Pixels of a view on the screen that differ from its window's off-screen
// picture (over the part both cover); -1 when the window has no picture.
long screen_differs_from_window(wxWindow *view, int window) {
    int w = 0, h = 0;
    if (!gwin_window_size(window, &w, &h)) return -1;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    gwin_copy_window_pixels(window, px.data(), w, h);
    const wxImage shown = screen_image(view);
    long n = 0;
    for (int y = 0; y < std::min(h, shown.GetHeight()); ++y)
        for (int x = 0; x < std::min(w, shown.GetWidth()); ++x) {
            const uint32_t p = px[size_t(y) * size_t(w) + size_t(x)];
            if (shown.GetRed(x, y) != ((p >> 16) & 0xFF) || shown.GetGreen(x, y) != ((p >> 8) & 0xFF) ||
                shown.GetBlue(x, y) != (p & 0xFF))
                ++n;
        }
    return n;
}

// The main window made larger and smaller: the graphics window's bitmap
// follows the view's size each time and the screen shows its picture
// whole, the model drawn again into it.
void resize(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    type_line(frame, "LINES;A (0,0,0),(100,100,0),(200,0,0);;");
    type_line(frame, "FIT");
    const wxSize start = frame.GetSize();
    const wxSize sizes[] = {start + wxSize(150, -200), start + wxSize(50, -300), start};
    wxSize last_view = frame.graphics_view()->GetClientSize();
    for (const wxSize &size : sizes) {
        // Without a window manager the toolkit's own resize of a top-level
        // window waits for one: the X window is resized as a desktop does.
        const std::string command = "xdotool search --onlyvisible --name '^" + frame.GetTitle().ToStdString() +
                                    "$' windowsize %@ " + std::to_string(size.x) + " " + std::to_string(size.y);
        if (std::system(command.c_str()) != 0) fail("xdotool could not resize the main window");
        GraphicsView *view = frame.graphics_view();
        const std::string to = std::to_string(size.x) + "x" + std::to_string(size.y);
        if (!wait_for([&] { return view->GetClientSize().x != last_view.x; }))
            fail("at " + to + " the graphics view kept its width " + std::to_string(last_view.x) + " (frame " +
                 std::to_string(frame.GetSize().x) + "x" + std::to_string(frame.GetSize().y) + ", area " +
                 std::to_string(frame.area()->GetSize().x) + ")");
        last_view = view->GetClientSize();
        if (!wait_for([&] {
                int w = 0, h = 0;
                return gwin_window_size(1, &w, &h) && wxSize(w, h) == view->GetClientSize();
            })) {
            int w = 0, h = 0;
            gwin_window_size(1, &w, &h);
            fail("at " + to + " the graphics window is " + std::to_string(w) + "x" + std::to_string(h) +
                 ", its view " + std::to_string(view->GetClientSize().x) + "x" +
                 std::to_string(view->GetClientSize().y));
        }
        if (!wait_for([&] { return screen_differs_from_window(view, 1) == 0; }))
            fail("at " + to + " the screen does not show the graphics window's picture");
        if (non_background_pixels(screen_image(view)) < 20) fail("at " + to + " the model is not drawn again");
    }
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The frames' rectangles in the MDI area.
FrameRect rect_of(CMainFrame &frame, int window) { return frame.area()->frame_rect(window); }

std::string text_of(const FrameRect &r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

void mdi_frames(CMainFrame &frame) {
    MdiArea *area = frame.area();
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    if (GIF2_get_windowing_mode() != kModeMdi) fail("-mdi did not choose the MDI mode");
    CChildFrame *one = area->child(1);
    if (!one || one->command_id() != 42048) fail("window 1's frame is not registered with the first dynamic id");
    if (!one->document_icon()) fail("window 1's caption has no VELKO_DOCUMENT_ICON");
    if (!wait_for([&] { return one->document_icon()->IsShownOnScreen(); }))
        fail("window 1's caption does not show VELKO_DOCUMENT_ICON");
    type_line(frame, "LINES;A (0,0,0),(10,10,0);;");

    // A second window: a frame of its own with the next id, showing its own
    // view; made while window 1 is current, it runs window 1's lose macro
    // and then its own get macro, once each.
    setenv("GWINDOW_LOOSE_FOCUS", "lose.cmd", 1);
    setenv("GWINDOW_GET_FOCUS", "get.cmd", 1);
    if (window_menu_new_window() != 2) fail("the second graphics window was not made: [" + message_text(frame) + "]");
    unsetenv("GWINDOW_LOOSE_FOCUS");
    unsetenv("GWINDOW_GET_FOCUS");
    {
        const std::string m = message_text(frame);
        const size_t lose = m.find("lost 1"), get = m.find("got 2");
        if (lose == std::string::npos || get == std::string::npos || get < lose || count_of(m, "lost ") != 1 ||
            count_of(m, "got ") != 1)
            fail("making window 2 did not run lose 1, then get 2, once each: [" + m + "]");
    }
    CChildFrame *two = area->child(2);
    if (!two || two->command_id() != 42047 || !two->IsShown()) fail("window 2 has no frame of its own");
    if (gwin_current() != 2 || frame_registry().current_window != 2) fail("window 2 did not become current");
    if (two->title() != "Graphic Window 2") fail("window 2's frame has the title " + two->title());
    // Its caption does not lie on window 1's, and the caption buttons are
    // pictures, not letters.
    {
        const FrameRect r1 = rect_of(frame, 1), r2 = rect_of(frame, 2);
        if (std::abs(r1.x - r2.x) < kCaptionHeight && std::abs(r1.y - r2.y) < kCaptionHeight)
            fail("window 2's caption covers window 1's: " + text_of(r2) + " over " + text_of(r1));
        auto *close = dynamic_cast<wxBitmapButton *>(two->close_box());
        if (!close || !close->GetBitmap().IsOk() || !close->GetLabel().empty())
            fail("window 2's close box is not a picture button");
    }
    // Its frame shows window 2's own picture: the model drawn in it, pixel
    // for pixel, and so does window 1's frame with its own.
    if (!wait_for([&] { return screen_differs_from_window(two->view(), 2) == 0; }))
        fail("window 2's frame does not show window 2's picture (" +
             std::to_string(screen_differs_from_window(two->view(), 2)) + " pixels differ)");
    if (non_background_pixels(screen_image(two->view())) < 5) fail("window 2 shows no model");
    type_line(frame, "LINES;A (0,0,0),(5,8,0);;");
    if (!wait_for([&] { return screen_differs_from_window(two->view(), 2) == 0; }))
        fail("window 2's frame does not follow what is drawn in it");

    // Tiling side by side, then one above the other, then cascading. A
    // minimised window 1 comes back first, without its restore macro.
    setenv("GWINDOW_RESTORED_MACRO", "restored.cmd", 1);
    area->minimize(1);
    pump(100);
    if (!one->minimised()) fail("window 1 did not minimise");
    const wxSize client = area->GetClientSize();
    window_menu_arrange(2);
    pump(100);
    unsetenv("GWINDOW_RESTORED_MACRO");
    if (one->minimised()) fail("tiling did not restore window 1 first");
    if (message_text(frame).find("restored for") != std::string::npos) fail("restoring window 1 for the tiling ran its macro");
    pump(100);
    FrameRect a = rect_of(frame, 2), b = rect_of(frame, 1);  // the active frame first
    if (!(a.x == 0 && a.y == 0 && b.y == 0 && b.x == a.width && a.width + b.width == client.x &&
          a.height == client.y && b.height == client.y))
        fail("side by side: " + text_of(a) + " and " + text_of(b) + " in " + std::to_string(client.x) + "x" +
             std::to_string(client.y));
    const wxRect on_screen_1 = one->GetScreenRect(), on_screen_2 = two->GetScreenRect();
    if (on_screen_1.Intersects(on_screen_2)) fail("the tiled frames overlap on the screen");
    if (non_background_pixels(screen_image(one->view())) < 5 || non_background_pixels(screen_image(two->view())) < 5)
        fail("a tiled frame does not show its window's picture (" +
             std::to_string(non_background_pixels(screen_image(one->view()))) + " and " +
             std::to_string(non_background_pixels(screen_image(two->view()))) + " drawn pixels; window 1 " +
             [] { int w = 0, h = 0; gwin_window_size(1, &w, &h); return std::to_string(w) + "x" + std::to_string(h); }() +
             " differs in " + std::to_string(screen_differs_from_window(one->view(), 1)) + ", view " +
             std::to_string(one->view()->GetClientSize().x) + "x" + std::to_string(one->view()->GetClientSize().y) + ")");
    window_menu_arrange(3);
    pump(100);
    a = rect_of(frame, 2);
    b = rect_of(frame, 1);
    if (!(a.x == 0 && a.y == 0 && b.x == 0 && b.y == a.height && a.height + b.height == client.y &&
          a.width == client.x))
        fail("one above the other: " + text_of(a) + " and " + text_of(b));
    window_menu_arrange(1);
    pump(100);
    a = rect_of(frame, 2);
    b = rect_of(frame, 1);
    if (!(b.x == 0 && b.y == 0 && a.x == 24 && a.y == 24 && a.width == b.width && a.height == b.height))
        fail("cascaded: " + text_of(b) + " then " + text_of(a));

    // The close box runs the close macro with the window number and closes nothing.
    setenv("GWINDOW_CLOSE_MACRO", "shut.cmd", 1);
    wxUIActionSimulator sim;
    sim.MouseMove(two->close_box()->GetScreenRect().GetPosition() + wxPoint(5, 5));
    pump(50);
    sim.MouseClick();
    if (!wait_for([&] { return message_text(frame).find("close asked for 2") != std::string::npos; }))
        fail("the close box did not run the close macro: [" + message_text(frame) + "]");
    if (area->child(2) != two) fail("the close box closed the frame");

    // Floating out and docking back keep the title and the view.
    GraphicsView *view = two->view();
    window_menu_float(1);
    pump(100);
    if (area->child(2) || !area->floating(2) || area->floating(2)->view() != view)
        fail("window 2 did not float out with its view");
    window_menu_float(0);
    pump(100);
    two = area->child(2);
    if (!two || area->floating(2) || two->view() != view || two->title() != "Graphic Window 2")
        fail("window 2 did not dock back with its title and view");

    // Closing the window gives its frame's id back: the next frame takes it.
    const int id = two->command_id();
    window_menu_close_window();
    pump(100);
    if (area->child(2) || frame_registry().FindMdiChild(2) || dynamic_command_ids().in_use(id))
        fail("closing window 2 left its frame or its id");
    if (window_menu_new_window() != 2 || !area->child(2) || area->child(2)->command_id() != id)
        fail("the new frame did not take the id the closed one gave back");

    // The GWINDOW statement typed: a third window with its title in a frame
    // of its own, made current; deleted, its frame goes.
    type_line(frame, "GWINDOW 3, title='abc', width=200, height=150");
    if (!wait_for([&] { return area->child(3) != nullptr; }))
        fail("GWINDOW 3 made no frame: [" + message_text(frame) + "]");
    if (area->child(3)->title() != "abc" || gwin_current() != 3)
        fail("GWINDOW 3's frame has the title " + area->child(3)->title() + " or is not current");
    type_line(frame, "GWINDOW 3, delete");
    if (!wait_for([&] { return area->child(3) == nullptr; })) fail("GWINDOW 3, delete left its frame");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

void history(CMainFrame &frame) {
    const char *lines[] = {"TELL 'first'", "TELL 'second'", "TELL 'third'"};
    for (const char *line : lines) type_line(frame, line);
    if (!wait_for([&] { return message_text(frame).find("third") != std::string::npos; }))
        fail("the typed lines did not run");
    bool checked = false;
    frame.CallAfter([&] {
        CHistoryDialog *dialog = nullptr;
        if (!wait_for([&] { return (dialog = frame.history_dialog()) && dialog->IsShown(); }))
            fail("the history dialog did not open");
        wxListCtrl *list = dialog->list();
        if (list->GetItemCount() != 3) fail("the history lists " + std::to_string(list->GetItemCount()) + " lines");
        for (int i = 0; i < 3; ++i)
            if (list->GetItemText(i).ToStdString() != lines[i])
                fail("history row " + std::to_string(i) + " is " + list->GetItemText(i).ToStdString());
        wxRect row;
        list->GetItemRect(1, row);
        wxUIActionSimulator sim;
        sim.MouseMove(list->ClientToScreen(row.GetPosition() + wxPoint(10, row.height / 2)));
        pump(50);
        sim.MouseDblClick();
        checked = true;
    });
    frame.open_history();
    if (!checked) fail("the history dialog closed before it was checked");
    if (frame.command_edit()->GetValue().ToStdString() != lines[1])
        fail("the double click put [" + frame.command_edit()->GetValue().ToStdString() + "] into the command edit");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The program's message box on the screen, null when none is open.
CMessageBoxDialog *open_box() {
    for (wxWindow *w : wxTopLevelWindows)
        if (auto *box = dynamic_cast<CMessageBoxDialog *>(w))
            if (box->IsShown()) return box;
    return nullptr;
}

std::string labels_of(CMessageBoxDialog *box) {
    std::string text;
    for (wxButton *b : box->buttons()) text += b->GetLabel().ToStdString() + "|";
    return text;
}

void message_box(CMainFrame &frame) {
    // A statement's box: the text, one OK button, Enter closes it. The box
    // is looked for from a timer, which runs inside the box's own loop.
    bool seen = false;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        CMessageBoxDialog *box = open_box();
        if (!box || seen) return;
        seen = true;
        if (box->GetTitle() != "Velko" || labels_of(box) != "&Ok|") fail("the box: " + labels_of(box));
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
    });
    look.Start(100);
    type_line(frame, "PROTECTION a, ALL");
    if (!wait_for([&] { return seen && !open_box(); })) fail("PROTECTION's box did not open and close on Enter");
    look.Stop();
    if (message_text(frame).find("Not available") != std::string::npos)
        fail("the box's text went to the message window as well");

    // A Yes/No box: Esc does nothing (no cancel button), a click on No answers it.
    frame.CallAfter([&] {
        CMessageBoxDialog *box = nullptr;
        if (!wait_for([&] { return (box = open_box()) != nullptr; })) fail("the Yes/No box did not open");
        if (labels_of(box) != "&Yes|&No|" || box->default_id() != kIdYes) fail("the Yes/No box: " + labels_of(box));
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        pump(200);
        if (open_box() != box) fail("Esc closed a box without a cancel button");
        sim.MouseMove(box->buttons()[1]->GetScreenRect().GetPosition() + wxPoint(5, 5));
        pump(50);
        sim.MouseClick();
    });
    const int answer = shell_message_box("Go on?", "Question", kMbYesNo | kMbIconQuestion);
    if (answer != kIdNo) fail("the Yes/No box answered " + std::to_string(answer));
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}


void popup(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    // The popup is modal: the keys that choose its second item (the heading
    // is greyed and skipped) are pressed from a timer once the line runs.
    // The first item's picture (pop.png: an 8 by 8 green square) shows
    // beside its label while the popup is up; nothing else is that green.
    wxTimer keys;
    int presses = 0, looks = 0;
    long picture_green = -1;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        if (message_text(frame).find("DO pop") == std::string::npos) return;  // not typed yet
        // The keys go once the popup shows its picture (or after a few
        // looks, when the check below then fails).
        if (presses == 0) {
            const long green = screen_pixels_of(0, 128, 0);
            if (green > picture_green) {
                picture_green = green;
                save_screen_shot("popup_open.png");
            }
            if (picture_green < 40 && ++looks < 20) return;
        }
        wxUIActionSimulator sim;
        sim.Char(presses < 2 ? WXK_DOWN : WXK_RETURN);
        if (++presses == 3) keys.Stop();
    });
    keys.Start(400);
    type_line(frame, "DO pop");
    if (!wait_for([&] { return message_text(frame).find("chosen from the popup") != std::string::npos; }))
        fail("the popup's item did not run: [" + message_text(frame) + "]");
    if (message_text(frame).find("the first item") != std::string::npos) fail("the wrong item ran");
    if (picture_green < 40)
        fail("the first item's picture does not show in the popup: " + std::to_string(picture_green) + " pixels of it");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The help view's frame and its HTML window, when one is open.
wxHtmlWindow *help_view(wxString *title) {
    for (wxWindow *top : wxTopLevelWindows) {
        auto *frame = dynamic_cast<wxFrame *>(top);
        if (!frame || !frame->IsShown() || !frame->GetTitle().StartsWith("Help - ")) continue;
        for (wxWindow *child : frame->GetChildren())
            if (auto *html = dynamic_cast<wxHtmlWindow *>(child)) {
                *title = frame->GetTitle();
                return html;
            }
    }
    return nullptr;
}

void help(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown(); })) fail("the main window did not show");
    wxString title;
    type_line(frame, "HELP lines");
    if (!wait_for([&] {
            wxHtmlWindow *view = help_view(&title);
            return view && view->ToText().Find("LINES builds vector series") != wxNOT_FOUND;
        }))
        fail("HELP lines showed no help view with the creation page");
    if (title != "Help - Items and creation statements") fail("the help view's title: " + title.ToStdString());
    if (message_text(frame).find("LINES builds vector series") != std::string::npos)
        fail("the page went to the message window as well");
    // The keyboard stays with the command line: a line typed next runs.
    if (!wait_for([&] { return wxWindow::FindFocus() == frame.command_edit(); }))
        fail("the help view kept the keyboard");
    {
        wxUIActionSimulator sim;
        if (!sim.Text("TELL 'typed after help'")) fail("the input simulation cannot type");
        pump(100);
        sim.Char(WXK_RETURN);
        if (!wait_for([&] { return message_text(frame).find("typed after help") != std::string::npos; }))
            fail("the line typed after HELP was lost: [" + message_text(frame) + "]");
    }
    // Esc in the help view closes it and gives the keyboard back.
    {
        wxHtmlWindow *view = help_view(&title);
        wxWindow *help_frame = view ? view->GetParent() : nullptr;
        if (!help_frame) fail("the help view went away");
        help_frame->Raise();
        view->SetFocus();
        if (!wait_for([&] { return wxWindow::FindFocus() == view || wxWindow::FindFocus() == help_frame; }))
            fail("the help view does not take the keyboard when clicked into");
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        if (!wait_for([&] { return help_view(&title) == nullptr; })) fail("Esc did not close the help view");
        if (!wait_for([&] { return wxWindow::FindFocus() == frame.command_edit(); }))
            fail("closing the help view did not give the keyboard back");
    }
    type_line(frame, "HELP lines");
    if (!wait_for([&] { return help_view(&title) != nullptr; })) fail("HELP lines did not open the help view again");
    type_line(frame, "HELP");
    if (!wait_for([&] {
            wxHtmlWindow *view = help_view(&title);
            return view && view->ToText().Find("Items and creation statements") != wxNOT_FOUND && title == "Help - User guide";
        }))
        fail("HELP alone did not show the contents in the help view");
    type_line(frame, "HELP nosuchtopic");
    if (!wait_for([&] { return message_text(frame).find("no page on nosuchtopic") != std::string::npos; }))
        fail("an unknown topic was not reported: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}


// Saves what the screen shows of the window as a PNG when VELKO_GUI_SHOTS
// names a folder (for looking at it).
void save_shot(wxWindow *window, const char *name) {
    const char *folder = std::getenv("VELKO_GUI_SHOTS");
    if (!folder || !*folder) return;
    wxInitAllImageHandlers();
    screen_image(window).SaveFile(wxString(folder) + "/" + name, wxBITMAP_TYPE_PNG);
}

wxPoint centre_of(wxWindow *w) {
    const wxRect r = w->GetScreenRect();
    return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

void click_at(const wxPoint &at) {
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    pump(100);
    sim.MouseClick();
    pump(100);
}

// Presses the left button at one point, moves to the other in steps and
// lets go.
void drag(const wxPoint &from, const wxPoint &to) {
    wxUIActionSimulator sim;
    sim.MouseMove(from);
    pump(100);
    sim.MouseDown();
    pump(100);
    for (int step = 1; step <= 20; ++step) {
        sim.MouseMove(from + (to - from) * step / 20);
        pump(40);
    }
    pump(200);
    sim.MouseUp();
    pump(300);
}

// A right press in the graphics area while a popup is up opens it again at
// the press; its items still run.
void popup_reopen(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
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
            pump(100);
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
    type_line(frame, "DO pop");
    if (!wait_for([&] { return message_text(frame).find("chosen from the popup") != std::string::npos; }))
        fail("the reopened popup's item did not run (opened " + std::to_string(kernel_menus().popups_opened()) +
             " times): [" + message_text(frame) + "]");
    if (kernel_menus().popups_opened() != 2) fail("the right press did not open the popup again");
    const wxPoint at = kernel_menus().last_popup_place();
    if (std::abs(at.x - again.x) > 1 || std::abs(at.y - again.y) > 1 || at == first_place)
        fail("the popup did not open again at the press: " + std::to_string(at.x) + "," + std::to_string(at.y));
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

void popup_cancel(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    wxTimer keys;
    bool pressed = false;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        if (message_text(frame).find("DO pop") == std::string::npos) return;
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        pressed = true;
        keys.Stop();
    });
    keys.Start(400);
    type_line(frame, "DO pop");
    if (!wait_for([&] { return pressed; })) fail("the popup was never closed");
    pump(300);
    type_line(frame, "TELL 'closed', WT");
    if (!wait_for([&] { return message_text(frame).find("closed ") != std::string::npos; }))
        fail("the line after the popup did not run: [" + message_text(frame) + "]");
    if (message_text(frame).find("closed 3") != std::string::npos || message_text(frame).find("the first item") != std::string::npos ||
        message_text(frame).find("chosen from the popup") != std::string::npos)
        fail("closing the popup with Esc ran an item or posted its event: [" + message_text(frame) + "]");
    click_at(centre_of(frame.graphics_view()));
    pump(300);
    type_line(frame, "TELL 'cancelled', WT, MN, BN");
    if (!wait_for([&] { return message_text(frame).find("cancelled 3 0 0") != std::string::npos; }))
        fail("the press on the graphics area did not cancel the popup: [" + message_text(frame) + "]");
    // Once: after an empty Enter (WT 7) a second press posts no cancel.
    type_line(frame, "");
    click_at(centre_of(frame.graphics_view()));
    pump(300);
    type_line(frame, "TELL 'again', WT");
    if (!wait_for([&] { return message_text(frame).find("again 7") != std::string::npos; }))
        fail("a second press cancelled the popup again: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

void panel(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    const size_t free_ids = dynamic_command_ids().free_count();
    WxPanelShell &panels = wx_panel_shell();
    wxInitAllImageHandlers();
    wxImage go(16, 16);
    go.SetRGB(wxRect(0, 0, 16, 16), 0, 160, 0);
    if (!go.SaveFile("go.png", wxBITMAP_TYPE_PNG)) fail("cannot write the button's image");
    type_line(frame, "PANEL panel=5, pin=-17, title='Tools'");
    type_line(frame, "OPTIONS panel=5, file=tools");
    if (!wait_for([&] { return panels.control_view(5, 1).window && panels.control_view(5, 2).window; }))
        fail("the panel's button and check box were not made: [" + message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(5);
    wxAuiPaneInfo &pane = frame.bars().GetPane(bar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_LEFT)
        fail("the bar is not docked at the left");
    wxWindow *line = panels.control_view(5, 1).window, *snap = panels.control_view(5, 2).window;
    if (!dynamic_cast<wxButton *>(line) || line->GetLabel() != "Line") fail("button 1 is not the push button Line");
    if (!dynamic_cast<wxCheckBox *>(snap) || snap->GetLabel() != "Snap") fail("button 2 is not the check box Snap");
    if (!line->IsShownOnScreen() || !snap->IsShownOnScreen()) fail("the controls are not on the screen");
    auto *image_button = dynamic_cast<wxButton *>(panels.control_view(5, 3).window);
    if (!image_button || image_button->GetLabel() != "Go" || !image_button->GetBitmap().IsOk() ||
        image_button->GetBitmap().GetWidth() != 16)
        fail("button 3 is not the image button Go with its image");
    if (!wait_for([&] { return GUI_panel_word(5, kPwKind) == -17 && GUI_panel_word(5, kPwGwindow) == -1; }))
        fail("the docked bar did not report -17, -1 into the panel's record");
    // The report follows the layout: a slow program may still be laying the
    // bar out, so the place is measured again until the report holds it.
    auto report_holds_bar = [&] {
        const wxRect r = bar->GetScreenRect();
        const int l = r.x - frame.GetScreenPosition().x;
        return GUI_panel_word(5, kPwWidth) > 0 && GUI_panel_word(5, kPwX) <= l && GUI_panel_word(5, kPwWidth) >= r.width;
    };
    wait_for(report_holds_bar);
    const wxRect shown = bar->GetScreenRect();
    const int left = shown.x - frame.GetScreenPosition().x;
    pump(300);
    save_shot(&frame, "panel_docked.png");
    std::printf("panel 5 docked: code %d, second %d, at %d,%d size %dx%d; bar window at %d size %dx%d\n",
                GUI_panel_word(5, kPwKind), GUI_panel_word(5, kPwGwindow), GUI_panel_word(5, kPwX),
                GUI_panel_word(5, kPwY), GUI_panel_word(5, kPwWidth), GUI_panel_word(5, kPwHeight), left,
                shown.width, shown.height);
    std::fflush(stdout);
    if (GUI_panel_word(5, kPwX) > left || GUI_panel_word(5, kPwWidth) < shown.width)
        fail("the reported place does not hold the bar");

    // A click on Line posts its event and draws the line.
    const wxImage before = screen_pixels(frame);
    click_at(centre_of(line));
    wxImage after;
    if (!wait_for([&] {
            after = screen_pixels(frame);
            return changed_pixels(before, after) >= 5;
        }))
        fail("the click on Line did not draw the line: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'ev', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("ev 5 1 5") != std::string::npos; }))
        fail("the button's event is not panel 5, button 1, WT 5: [" + message_text(frame) + "]");
    // The check box posts its state.
    click_at(centre_of(snap));
    type_line(frame, "TELL 'box', BN, ST");
    if (!wait_for([&] { return message_text(frame).find("box 2 1") != std::string::npos; }))
        fail("the check box's click did not post its state 1: [" + message_text(frame) + "]");
    save_shot(&frame, "panel_clicked.png");

    // Dragged by its caption the bar floats and reports -17 with -999;
    // its floating frame dragged on over the bottom edge docks it there and
    // it reports -18 with -1.
    const int caption = frame.bars().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const wxRect docked = bar->GetScreenRect();
    const wxPoint client_origin = frame.ClientToScreen(wxPoint(0, 0));
    const wxSize client = frame.GetClientSize();
    drag(wxPoint(docked.x + docked.width / 2, docked.y - caption / 2),
         client_origin + wxPoint(client.x / 2, client.y - 2));
    if (!wait_for([&] { return GUI_panel_word(5, kPwKind) == -17 && GUI_panel_word(5, kPwGwindow) == -999; }))
        fail("the bar dragged off its side did not report -17, -999 (code " +
             std::to_string(GUI_panel_word(5, kPwKind)) + ", second " + std::to_string(GUI_panel_word(5, kPwGwindow)) +
             ")");
    wxTopLevelWindow *floating = frame.bars().GetPane(bar).frame;
    if (!frame.bars().GetPane(bar).IsFloating() || !floating) fail("the dragged bar does not float");
    pump(300);
    const wxRect out = floating->GetScreenRect();
    drag(wxPoint(out.x + out.width / 2, out.y + 10), client_origin + wxPoint(client.x / 2, client.y + 5));
    if (!wait_for([&] { return GUI_panel_word(5, kPwKind) == -18; }))
        fail("the bar dragged to the bottom edge did not report -18 (code " +
             std::to_string(GUI_panel_word(5, kPwKind)) + ", second " + std::to_string(GUI_panel_word(5, kPwGwindow)) +
             ")");
    if (GUI_panel_word(5, kPwGwindow) != -1 || frame.bars().GetPane(bar).dock_direction != wxAUI_DOCK_BOTTOM)
        fail("the bar is not docked at the bottom");
    pump(300);
    save_shot(&frame, "panel_bottom.png");

    // Off: the bar goes and its ids go back to the pool.
    type_line(frame, "PANEL off, panel=5");
    if (!wait_for([&] { return panels.bar_window(5) == nullptr; })) fail("PANEL off left the bar");
    if (dynamic_command_ids().free_count() != free_ids) fail("the bar's and controls' ids did not return to the pool");

    // A tab bar docked at the right with two pages, the first filled from
    // the definition file; its button posts the page's panel number.
    type_line(frame, "PANEL panel=6, pin=-19, container=tab, unit=10, columns=20, row=15, title='Sheets'");
    type_line(frame, "PANEL panel=7, pageof=6, title='First'");
    type_line(frame, "PANEL panel=8, pageof=6, title='Second#none.bmp'");
    type_line(frame, "OPTIONS panel=7, file=tools");
    if (!wait_for([&] { return panels.control_view(7, 1).window != nullptr; }))
        fail("the tab page's controls were not made: [" + message_text(frame) + "]");
    wxBookCtrlBase *book = panels.pages(6);
    if (!book || book->GetPageCount() != 2 || book->GetPageText(0) != "First" || book->GetPageText(1) != "Second")
        fail("the tab bar does not show the pages First and Second");
    wxAuiPaneInfo &tabs = frame.bars().GetPane(panels.bar_window(6));
    if (!tabs.IsOk() || !tabs.IsDocked() || tabs.dock_direction != wxAUI_DOCK_RIGHT)
        fail("the tab bar is not docked at the right");
    pump(300);
    click_at(centre_of(panels.control_view(7, 1).window));
    type_line(frame, "TELL 'page', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("page 7 1 5") != std::string::npos; }))
        fail("the page's button did not post panel 7, button 1, WT 5: [" + message_text(frame) + "]");
    save_shot(&frame, "panel_tabs.png");
    type_line(frame, "PANEL off, panel=6");
    if (!wait_for([&] { return panels.bar_window(6) == nullptr; })) fail("PANEL off left the tab bar");
    if (dynamic_command_ids().free_count() != free_ids) fail("the tab bar's ids did not return to the pool");

    // A fixed bar docks at the bottom, cannot float and reports its own
    // code; the program ends with it still open.
    type_line(frame, "PANEL panel=9, pin=-38, unit=10, columns=30, row=3, title='Fixed'");
    if (!wait_for([&] { return panels.bar_window(9) != nullptr && GUI_panel_word(9, kPwKind) == -38; }))
        fail("the fixed bar did not report -38: [" + message_text(frame) + "]");
    wxAuiPaneInfo &fixed = frame.bars().GetPane(panels.bar_window(9));
    if (!fixed.IsDocked() || fixed.dock_direction != wxAUI_DOCK_BOTTOM || fixed.IsFloatable() ||
        GUI_panel_word(9, kPwGwindow) != -1)
        fail("the fixed bar is not docked at the bottom for good");
    // Its close button runs MENU_CLOSE_ACTION with the panel number; the
    // bar stays.
    pump(300);
    const wxRect fixed_rect = panels.bar_window(9)->GetScreenRect();
    click_at(wxPoint(fixed_rect.GetRight() - 9, fixed_rect.y - caption / 2));
    if (!wait_for([&] { return message_text(frame).find("close asked for 9") != std::string::npos; }))
        fail("the close button did not run MENU_CLOSE_ACTION with 9: [" + message_text(frame) + "]");
    if (!panels.bar_window(9) || !frame.bars().GetPane(panels.bar_window(9)).IsShown())
        fail("the close button closed the bar itself");
    save_shot(&frame, "panel_fixed.png");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The menu bar's strip on the screen.
wxRect menu_strip(CMainFrame &) { return kernel_menus().bar()->GetScreenRect(); }

int luminance(const unsigned char *p) { return (p[0] * 3 + p[1] * 6 + p[2]) / 10; }

// The words of a screen strip: runs of columns holding dark (text) pixels,
// joined across gaps narrower than a blank; their [first, last] columns.
std::vector<std::pair<int, int>> words_of(const wxImage &strip) {
    std::vector<std::pair<int, int>> words;
    const int background = luminance(strip.GetData());
    int gap = 100, start = -1, last = -1;
    for (int x = 0; x < strip.GetWidth(); ++x) {
        bool ink = false;
        for (int y = 0; y < strip.GetHeight() && !ink; ++y)
            ink = background - luminance(strip.GetData() + 3 * (size_t(y) * size_t(strip.GetWidth()) + size_t(x))) > 60;
        if (ink) {
            if (gap > 8) {
                if (start >= 0) words.emplace_back(start, last);
                start = x;
            }
            last = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    if (start >= 0) words.emplace_back(start, last);
    return words;
}

// The darkest pixel of the columns of the strip.
int darkest(const wxImage &strip, int from, int to) {
    int d = 255;
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < strip.GetHeight(); ++y)
            d = std::min(d, luminance(strip.GetData() + 3 * (size_t(y) * size_t(strip.GetWidth()) + size_t(x))));
    return d;
}

// Saves the whole main frame (menu bar and status bar too) when
// VELKO_GUI_SHOTS names a folder.
void save_frame_shot(CMainFrame &frame, const char *name) {
    const char *folder = std::getenv("VELKO_GUI_SHOTS");
    if (!folder || !*folder) return;
    wxInitAllImageHandlers();
    const wxRect on_screen = frame.GetScreenRect().Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    screen_rect(on_screen).SaveFile(wxString(folder) + "/" + name, wxBITMAP_TYPE_PNG);
}

// The shipped master menu of a fresh machine: the menus and the toolbar are
// up without any file of the user's; each menu opens (a picture of each),
// and entries of each run the statement a user would type.
void shipped_menus(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    CEnhancedMenuBar *bar = kernel_menus().bar();
    const char *titles[] = {"Window", "File", "Edit", "View", "Create", "Solids", "Tools", "Help"};
    if (!wait_for([&] {
            for (const char *t : titles)
                if (bar->FindMenu(t) == wxNOT_FOUND) return false;
            return bar->GetMenuCount() == 8;
        })) {
        std::string shown;
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) shown += "<" + bar->GetMenuLabelText(m).ToStdString() + ">";
        fail("the shipped menus are not in the menu bar: " + shown + " [" + message_text(frame) + "]");
    }
    // The command line waits from the start, and says so.
    if (!wait_for([&] { return frame.status_bar()->GetStatusText(0) == "Command >"; }))
        fail("the status line shows no prompt before the first line: [" +
             frame.status_bar()->GetStatusText(0).ToStdString() + "]");
    // The single-frame mode has nothing to open, arrange or float.
    wxMenu *window_menu = bar->GetMenu(0);
    if (window_menu->GetMenuItemCount() != 1 || window_menu->FindItem("Command History...") == wxNOT_FOUND)
        fail("the Window menu of the single-frame mode offers what the mode cannot do");
    WxPanelShell &panels = wx_panel_shell();
    if (!wait_for([&] { return panels.control_view(kMasterToolbarPanel, 15).window != nullptr; }))
        fail("the shipped toolbar's buttons were not made: [" + message_text(frame) + "]");
    auto *toolbar = dynamic_cast<wxAuiToolBar *>(panels.bar_window(kMasterToolbarPanel));
    if (!toolbar) fail("the shipped toolbar is no toolbar");
    // The views and the creation statements stand apart: a separator
    // between them, not an empty button.
    if (toolbar->GetToolCount() != 15 || toolbar->FindToolByIndex(8)->GetKind() != wxITEM_SEPARATOR ||
        panels.control_view(kMasterToolbarPanel, 9).window != nullptr)
        fail("the shipped toolbar has no separator between the views and the creation statements");
    wxAuiPaneInfo &pane = frame.bars().GetPane(toolbar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP) fail("the shipped toolbar is not docked at the top");
    if (message_text(frame).find("(E)") != std::string::npos || message_text(frame).find("rror") != std::string::npos)
        fail("putting up the shipped menus reported an error: [" + message_text(frame) + "]");
    pump(300);
    save_frame_shot(frame, "shipped_menus.png");
    // The shipped start-up file puts the pointer's world point into the
    // status bar while an input waits: in the plan view, a move right and
    // down on the screen is a larger x and a smaller y.
    {
        CEnhancedStatusBar *status = frame.status_bar();
        const wxRect view = frame.graphics_view()->GetScreenRect();
        std::vector<std::string> seen;
        wxTimer mover;
        int step = 0;
        mover.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            if (status->GetFieldsCount() > 1) seen.push_back(status->GetStatusText(1).ToStdString());
            wxUIActionSimulator sim;
            sim.MouseMove(view.GetPosition() + wxPoint(100 + 120 * (step % 4), 80 + 60 * (step % 4)));
            if (++step == 12) mover.Stop();
        });
        mover.Start(200);
        type_line(frame, "POLLING t=4000; 'moving';;");
        wait_for([&] { return step >= 12; });
        mover.Stop();
        std::string texts;
        std::vector<std::array<double, 3>> points;
        for (const std::string &t : seen) {
            texts += "[" + t + "]";
            std::array<double, 3> p{};
            char rest = 0;
            // "%10.2f,%10.2f,%10.2f": three numbers, nothing after them.
            if (t.size() == 32 && std::sscanf(t.c_str(), "%lf,%lf,%lf%c", &p[0], &p[1], &p[2], &rest) == 3 &&
                (points.empty() || points.back() != p))
                points.push_back(p);
        }
        bool follows = points.size() >= 3;
        for (size_t i = 1; follows && i < points.size(); ++i) {
            const bool further = points[i][0] > points[i - 1][0];
            follows = further ? points[i][1] < points[i - 1][1] : points[i][1] > points[i - 1][1];
        }
        if (!follows) fail("the status bar's coordinates did not follow the pointer over the plan view: " + texts);
        save_frame_shot(frame, "shipped_menus_coordinates.png");
        type_line(frame, "COORDINATE off");
    }
    // Each menu opens from its title.
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        click_at(bar->ClientToScreen(bar->title_rect(int(m)).GetPosition() + wxPoint(10, 8)));
        if (!wait_for([&] { return bar->open_menu_at() == int(m); }))
            fail("a click on " + bar->GetMenuLabelText(m).ToStdString() + " did not open its menu");
        pump(300);
        save_frame_shot(frame, ("shipped_menu_" + bar->GetMenuLabelText(m).Lower().ToStdString() + ".png").c_str());
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        if (!wait_for([&] { return bar->open_menu_at() == -1; })) fail("Esc did not close the menu");
    }
    // An entry runs as the bar's items do.
    const auto run = [&](const char *menu, const char *caption) {
        const int m = bar->FindMenu(menu);
        wxMenu *items = m == wxNOT_FOUND ? nullptr : bar->GetMenu(size_t(m));
        const int id = items ? items->FindItem(caption) : wxNOT_FOUND;
        if (id == wxNOT_FOUND) fail(std::string("the menu ") + menu + " has no entry " + caption);
        // Queued, as a chosen item is: a statement that then waits for
        // input waits in the message loop, and the test goes on typing.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(items);
        frame.GetEventHandler()->AddPendingEvent(event);
        pump(200);
    };
    const auto shows = [&](const std::string &text, const std::string &what) {
        if (!wait_for([&] { return message_text(frame).find(text) != std::string::npos; }))
            fail(what + ": no \"" + text + "\" in [" + message_text(frame) + "]");
    };
    const auto count_is = [&](const char *answer, const std::string &what) {
        const size_t before = count_of(message_text(frame), answer);
        type_line(frame, "COUNT");
        if (!wait_for([&] { return count_of(message_text(frame), answer) > before; }))
            fail(what + ": COUNT did not answer \"" + std::string(answer) + "\": [" + message_text(frame) + "]");
    };
    // Create: Lines takes its points from the command line.
    run("Create", "Lines");
    type_line(frame, "A (0,0,0),(300,300,0);;");
    count_is(" 1 items found", "Create > Lines");
    run("Create", "Lines");
    type_line(frame, "A (0,300,0),(300,0,0);;");
    count_is(" 2 items found", "Create > Lines again");
    // Faces: the outline from the current point builds once it is closed.
    type_line(frame, "MOVE (0,0,0)");
    run("Create", "Faces");
    type_line(frame, "(100,0,0),(100,100,0),(0,0,0);");
    count_is(" 3 items found", "Create > Faces");
    // Circle without options waits in a loop of its own for its centre and
    // a point on it, its prompt on the status line; a click on the centre
    // and one at the radius, each from a timer running inside that loop
    // once a point is awaited, build the circle.
    {
        CEnhancedStatusBar *status = frame.status_bar();
        std::string prompt;
        int clicks = 0;
        wxTimer picker, watchdog;
        picker.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            const std::string shown = status->GetStatusText(0).ToStdString();
            if (graphics_input_state().input_active == 0 || shown.empty() || shown == "Command >") return;
            if (prompt.empty()) prompt = shown;
            const wxRect area = frame.graphics_view()->GetScreenRect();
            const wxPoint mid(area.x + area.width / 2, area.y + area.height / 2);
            // One click a tick: the waiting loop takes it once the tick ends.
            wxUIActionSimulator sim;
            if (clicks == 0) {
                click_at(mid);
            } else {
                for (int step = 1; step <= 6; ++step) {
                    sim.MouseMove(mid + wxPoint(10 * step, 0));
                    pump(50);
                }
                sim.MouseClick();
                picker.Stop();
            }
            ++clicks;
        });
        watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            fail("Create > Circle: no prompt on the status line, or the clicks were not taken: [" +
                 status->GetStatusText(0).ToStdString() + "] [" + message_text(frame) + "]");
        });
        picker.Start(300);
        watchdog.StartOnce(20000);
        run("Create", "Circle");
        if (!wait_for([&] { return clicks == 2 && graphics_input_state().input_active == 0; }))
            fail("Create > Circle did not take its two points");
        watchdog.Stop();
        picker.Stop();
    }
    count_is(" 4 items found", "Create > Circle");
    // View: each entry turns the picture.
    const auto turns = [&](const char *caption) {
        const wxImage before = screen_pixels(frame);
        run("View", caption);
        if (!wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 20; }))
            fail(std::string("View > ") + caption + " did not change the picture");
    };
    turns("Isometric");
    turns("Fit");
    turns("Plan");
    // Edit: Redo says undo is off; with undo steps kept the last item goes
    // and Undo brings it back, Redo takes it again.
    run("Edit", "Redo");
    shows("undo is not active", "Edit > Redo");
    run("Edit", "Keep undo steps");
    run("Edit", "Delete the last item");
    count_is(" 3 items found", "Edit > Delete the last item");
    run("Edit", "Undo");
    count_is(" 4 items found", "Edit > Undo");
    run("Edit", "Redo");
    count_is(" 3 items found", "Edit > Redo");
    // File: Save without a name says what it needs; Print writes the page.
    run("File", "Save");
    shows("no model name", "File > Save");
    run("File", "Print");
    shows("printed to", "File > Print");
    run("File", "New");
    count_is("no item found", "File > New");
    // Solids: both extrusions take their outline from the command line,
    // each into a fragment of its own; Boolean's dialog takes the
    // expression that unites the two fragments into one solid.
    type_line(frame, "FRAGMENT 1");
    type_line(frame, "MOVE (0,0,0)");
    run("Solids", "Extruded solid");
    type_line(frame, "(100,0,0),(100,100,0),(0,100,0),(0,0,0),u50;");
    count_is(" 1 items found", "Solids > Extruded solid");
    type_line(frame, "FRAGMENT 2");
    type_line(frame, "MOVE (200,0,0)");
    run("Solids", "Hollow solid");
    type_line(frame, "(300,0,0),(300,100,0),(200,100,0),(200,0,0),u50;");
    count_is(" 2 items found", "Solids > Hollow solid");
    smoke_answer_dialog_of<CPromptDialog>("Solids > Boolean", [&] { run("Solids", "Boolean..."); }, [&](CPromptDialog *d) {
        d->edit()->SetFocus();
        pump(50);
        wxUIActionSimulator sim;
        sim.Text("joined = 1 | 2, r");
        pump(100);
        sim.Char(WXK_RETURN);
    });
    shows("Solid created: joined.ufo", "Solids > Boolean");
    count_is(" 1 items found", "Solids > Boolean");
    // Tools: a command file and a plot file through the file dialogs, and
    // the print.
    const std::string folder = wxGetCwd().ToStdString();
    smoke_write("hello.cmd", "TELL 'ran the command file'\n");
    const auto file_typed = [&](const std::string &name) {
        return [name](wxFileDialog *) {
            pump(800);
            wxUIActionSimulator sim;
            sim.Text(name.c_str());
            pump(500);
            sim.Char(WXK_RETURN);
        };
    };
    smoke_answer_dialog_of<wxFileDialog>("Tools > Run a command file", [&] { run("Tools", "Run a command file..."); },
                                         file_typed(folder + "/hello.cmd"));
    shows("ran the command file", "Tools > Run a command file");
    smoke_answer_dialog_of<wxFileDialog>("Tools > Plot file of the view", [&] { run("Tools", "Plot file of the view..."); },
                                         file_typed(folder + "/view.plo"));
    if (!wait_for([&] { return wxFileName::GetSize(folder + "/view.plo") > 0; }))
        fail("Tools > Plot file of the view wrote no plot file: [" + message_text(frame) + "]");
    run("Tools", "Print to the printer file");
    if (!wait_for([&] { return count_of(message_text(frame), "printed to") >= 2; })) fail("Tools > Print did not print");
    // Help.
    run("Help", "About");
    shows("velko-occ 1.0", "Help > About");
    // Help pages open in the help view, which Esc closes again.
    const auto page = [&](const char *caption, const char *text) {
        run("Help", caption);
        wxString title;
        if (!wait_for([&] {
                wxHtmlWindow *view = help_view(&title);
                return view && view->ToText().Find(text) != wxNOT_FOUND;
            }))
            fail(std::string("Help > ") + caption + " showed no help view with \"" + text + "\" (" +
                 (help_view(&title) ? title.ToStdString() : std::string("no view")) + ") [" + message_text(frame) + "]");
        wxHtmlWindow *view = help_view(&title);
        view->GetParent()->Raise();
        view->SetFocus();
        wait_for([&] { return wxWindow::FindFocus() == view || wxWindow::FindFocus() == view->GetParent(); });
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        if (!wait_for([&] { return help_view(&title) == nullptr; }))
            fail(std::string("Esc did not close the help view of Help > ") + caption);
        if (!wait_for([&] { return wxWindow::FindFocus() == frame.command_edit(); }))
            fail(std::string("closing the help view of Help > ") + caption + " did not give the keyboard back");
    };
    page("Creation", "LINES builds vector series");
    page("Views", "Every item is drawn into the current graphics window");
    save_frame_shot(frame, "shipped_menus_after.png");
    type_line(frame, "END");
    fail("END did not end the program");
}

void menus(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(300);
    const size_t free_ids = dynamic_command_ids().free_count();
    CEnhancedMenuBar *bar = kernel_menus().bar();
    if (!bar || bar->GetMenuCount() != 1 || bar->GetMenuLabelText(0) != "Window") fail("the bar does not start with the Window menu alone");
    type_line(frame, "BAR file=bar, on");
    if (!wait_for([&] { return bar->FindMenu("Tools") == 1 && bar->FindMenu("Windows") == 2; })) {
        std::string titles;
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) titles += "<" + bar->GetMenuLabelText(m).ToStdString() + ">";
        fail("BAR did not put Tools and Windows into the menu bar: " + titles + " [" + message_text(frame) + "]");
    }
    // Grid carries its shortcut and a check mark, Mark its image.
    wxMenu *tools_menu = bar->GetMenu(1);
    const int grid_at = tools_menu->FindItem("Grid");
    wxMenuItem *grid = grid_at == wxNOT_FOUND ? nullptr : tools_menu->FindItem(grid_at);
    if (!grid || !grid->IsCheckable() || !grid->IsChecked() || grid->GetItemLabel() != "Grid\tCtrl+G")
        fail("the item Grid has no shortcut or no check mark");
    const int mark_at = tools_menu->FindItem("Mark");
    if (mark_at == wxNOT_FOUND || !tools_menu->FindItem(mark_at)->GetBitmap().IsOk()) fail("the item Mark has no image");
    pump(300);
    save_frame_shot(frame, "menus_bar.png");
    const wxRect strip = menu_strip(frame);
    const wxImage shown = screen_rect(strip);
    if (const char *folder = std::getenv("VELKO_GUI_SHOTS"))
        shown.SaveFile(wxString(folder) + "/menus_strip.png", wxBITMAP_TYPE_PNG);
    const auto words = words_of(shown);
    if (words.size() < 2) fail("the menu bar does not show two menu titles");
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
    pump(400);
    save_frame_shot(frame, "menus_open.png");
    const long open_green = picture_pixels();
    if (open_green - closed_green < 40)
        fail("the item Mark's picture does not show in the open menu: " + std::to_string(open_green - closed_green) +
             " more pixels of it");
    click_at(wxPoint(title.x + 10, strip.GetBottom() + 16));
    if (!wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        fail("choosing Tools, Line did not draw the line: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'menu', WT");
    if (!wait_for([&] { return message_text(frame).find("menu 4") != std::string::npos; }))
        fail("the menu item did not post WT 4: [" + message_text(frame) + "]");
    // The menu marked as the window list lists the graphics windows when
    // it opens.
    if (words.size() < 3) fail("the menu bar does not show the Windows title");
    const wxPoint windows_title(strip.x + (words[2].first + words[2].second) / 2, strip.y + strip.height / 2);
    click_at(windows_title);
    pump(400);
    save_frame_shot(frame, "menus_window_list.png");
    wxMenu *windows = bar->GetMenu(2);
    bool listed = false;
    for (wxMenuItem *item : windows->GetMenuItems())
        if (item->GetItemLabelText().StartsWith("1 ") && item->IsChecked()) listed = true;
    click_at(windows_title);  // closes it again
    pump(300);
    if (!listed) fail("the window list does not list graphics window 1");

    // FREEZE greys the kernel's menus (the Window menu stays), UNFREEZE
    // brings them back.
    type_line(frame, "FREEZE mb");
    if (!wait_for([&] { return !bar->IsEnabledTop(1) && bar->IsEnabledTop(0); })) fail("FREEZE mb did not grey Tools alone");
    pump(300);
    const int frozen_dark = darkest(screen_rect(strip), tools.first, tools.second);
    if (frozen_dark < tools_dark + 40)
        fail("the greyed Tools title looks as dark as before (" + std::to_string(frozen_dark) + ")");
    type_line(frame, "UNFREEZE mb");
    if (!wait_for([&] { return bar->IsEnabledTop(1); })) fail("UNFREEZE mb did not enable Tools");
    pump(300);
    if (darkest(screen_rect(strip), tools.first, tools.second) > tools_dark + 20) fail("the Tools title stayed grey");

    // A toolbar at the top with two buttons; a click on the first runs its
    // command and posts panel 6, button 1, WT 5.
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=6, pin=-5, title='Draw'");
    type_line(frame, "OPTIONS panel=6, file=tb");
    if (!wait_for([&] { return panels.control_view(6, 1).window && panels.control_view(6, 2).window; }))
        fail("the toolbar's buttons were not made: [" + message_text(frame) + "]");
    auto *toolbar = dynamic_cast<wxAuiToolBar *>(panels.bar_window(6));
    if (!toolbar) fail("panel 6 is no toolbar");
    wxAuiPaneInfo &pane = frame.bars().GetPane(toolbar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP) fail("the toolbar is not docked at the top");
    wxWindow *first = panels.control_view(6, 1).window;
    if (!wait_for([&] { return first->IsShownOnScreen() && first->GetScreenRect().y < frame.graphics_view()->GetScreenRect().y; }))
        fail("the toolbar's button is not shown above the graphics area");
    if (panels.toolbars_edge_of(0x2000) < first->GetScreenRect().GetBottom()) fail("the top toolbars' edge is above the button");
    pump(300);
    save_frame_shot(frame, "menus_toolbar.png");
    const wxImage before_tool = screen_pixels(frame);
    click_at(centre_of(first));
    if (!wait_for([&] { return changed_pixels(before_tool, screen_pixels(frame)) >= 5; }))
        fail("the toolbar button did not draw its line: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'tool', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("tool 6 1 5") != std::string::npos; }))
        fail("the toolbar button's event is not 6, 1, 5: [" + message_text(frame) + "]");
    save_frame_shot(frame, "menus_tool_clicked.png");
    // Tab and Shift+Tab go round the toolbar's edit and check box (the bar
    // buttons are not in its tab list).
    {
        wxWindow *edit = panels.control_view(6, 3).window, *box = panels.control_view(6, 4).window;
        if (!dynamic_cast<wxTextCtrl *>(edit) || !dynamic_cast<wxCheckBox *>(box)) fail("the toolbar's edit and check box were not made");
        edit->SetFocus();
        if (!wait_for([&] { return wxWindow::FindFocus() == edit; })) fail("the toolbar's edit does not take the focus");
        wxUIActionSimulator sim;
        sim.KeyDown(WXK_SHIFT);
        sim.Char(WXK_TAB, wxMOD_SHIFT);
        sim.KeyUp(WXK_SHIFT);
        if (!wait_for([&] { return wxWindow::FindFocus() == box; })) fail("Shift+Tab on the first entry did not go to the last");
        sim.Char(WXK_TAB);
        if (!wait_for([&] { return wxWindow::FindFocus() == edit; })) fail("Tab on the last entry did not go to the first");
    }
    // A right click on the bar's empty part runs TOOLBAR_CONTEXT_ACTION.
    {
        const wxRect t = toolbar->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(wxPoint(t.GetRight() - 30, t.y + t.height / 2));
        pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        if (!wait_for([&] { return message_text(frame).find("context of the bar") != std::string::npos; }))
            fail("the right click on the toolbar did not run its context action: [" + message_text(frame) + "]");
    }

    // The coordinate pane follows the pointer while an input waits.
    CEnhancedStatusBar *status = frame.status_bar();
    if (!status->coordinates_on()) fail("STATUSBAR_COORDINATES did not switch the coordinate pane on");
    type_line(frame, "COORDINATE panel=6, button=2, on");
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
    type_line(frame, "POLLING t=3000; 'move';;");
    wait_for([&] { return step >= 8; });
    mover.Stop();
    std::string texts;
    for (const std::string &t : seen) texts += "[" + t + "]";
    std::printf("coordinate pane: %s\n", texts.c_str());
    std::fflush(stdout);
    std::vector<std::string> distinct;
    for (const std::string &t : seen)
        if (!t.empty() && std::find(distinct.begin(), distinct.end(), t) == distinct.end()) distinct.push_back(t);
    if (distinct.size() < 2)
        fail("the coordinate pane did not follow the pointer: " + texts + " [" + message_text(frame) + "]");
    save_frame_shot(frame, "menus_status.png");
    type_line(frame, "COORDINATE off");

    // The status-bar panel puts its button and check box into panes of
    // their own; its button posts panel 7; off, only the prompt pane and
    // the coordinate pane stay.
    const int status_height = status->GetSize().y;
    type_line(frame, "PANEL panel=7, pin=-6, row=3");
    type_line(frame, "OPTIONS panel=7, file=sb");
    if (!wait_for([&] { return panels.control_view(7, 1).window && panels.control_view(7, 2).window; }))
        fail("the status bar's controls were not made: [" + message_text(frame) + "]");
    if (status->control_panes() != 2 || status->GetFieldsCount() != 4) fail("the status bar has no panes for its controls");
    wxWindow *run = panels.control_view(7, 1).window;
    if (run->GetParent() != status || run->GetLabel() != "Run") fail("the status bar's button is not Run");
    // Its image's magenta (the default transparency colour) is transparent.
    const wxImage icon = static_cast<wxButton *>(run)->GetBitmap().ConvertToImage();
    if (!icon.IsOk() || !icon.HasAlpha() || icon.GetAlpha(0, 0) != 0 || icon.GetAlpha(8, 8) != 255)
        fail("the status bar button's image did not take the transparency colour");
    pump(300);
    save_frame_shot(frame, "menus_status_controls.png");
    click_at(centre_of(run));
    type_line(frame, "TELL 'sb', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("sb 7 1 5") != std::string::npos; }))
        fail("the status bar's button did not post 7, 1, 5: [" + message_text(frame) + "]");
    type_line(frame, "PANEL off, panel=7");
    if (!wait_for([&] { return status->control_panes() == 0; })) fail("PANEL off left the status bar's controls");
    if (status->GetFieldsCount() != 2 || status->GetStatusText(0).empty()) fail("the prompt pane did not stay");
    if (!wait_for([&] { return status->GetSize().y == status_height; })) fail("the status bar kept the panel's height");

    // The toolbar and the bar go; their ids return to the pool.
    type_line(frame, "PANEL off, panel=6");
    if (!wait_for([&] { return panels.bar_window(6) == nullptr; })) fail("PANEL off left the toolbar");
    type_line(frame, "BAR off");
    if (!wait_for([&] { return bar->FindMenu("Tools") == wxNOT_FOUND; })) fail("BAR off left Tools in the menu bar");
    if (bar->GetMenuCount() != 1) fail("BAR off did not leave the Window menu alone");
    if (dynamic_command_ids().free_count() != free_ids) fail("the menus' and toolbar's ids did not return to the pool");
    pump(300);
    save_frame_shot(frame, "menus_off.png");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

void frame_toolbars(CMainFrame &frame) {
    MdiArea *area = frame.area();
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    const size_t free_before = dynamic_command_ids().free_count();
    // Window 5 does not exist: the panel statement says so and docks the
    // toolbar on the main window instead.
    type_line(frame, "PANEL panel=6, pin=-5, window=5, title='Nowhere'");
    if (!wait_for([&] { return message_text(frame).find("graphics window does not exist") != std::string::npos; }))
        fail("a toolbar for window 5 was not refused: [" + message_text(frame) + "]");
    if (!panels.bar_window(6) || !frame.bars().GetPane(panels.bar_window(6)).IsOk())
        fail("the toolbar for window 5 is not on the main window");
    type_line(frame, "PANEL off, panel=6");
    if (!wait_for([&] { return panels.bar_window(6) == nullptr; }) || dynamic_command_ids().free_count() != free_before)
        fail("the main window's toolbar did not go with its id");

    if (window_menu_new_window() != 2) fail("the second graphics window was not made: [" + message_text(frame) + "]");
    CChildFrame *two = area->child(2);
    if (!two) fail("window 2 has no frame");
    pump(300);
    const size_t free_with_two = dynamic_command_ids().free_count();
    const wxRect view_alone = two->view()->GetRect();

    type_line(frame, "PANEL panel=6, pin=-5, window=2, title='Frame tools'");
    type_line(frame, "OPTIONS panel=6, file=tb");
    type_line(frame, "PANEL panel=8, pin=-2, window=2, title='Side'");
    type_line(frame, "OPTIONS panel=8, file=tb2");
    if (!wait_for([&] { return panels.control_view(6, 1).window && panels.control_view(8, 1).window; }))
        fail("the frame's toolbar buttons were not made: [" + message_text(frame) + "]");
    auto *top = dynamic_cast<wxAuiToolBar *>(panels.bar_window(6));
    auto *side = dynamic_cast<wxAuiToolBar *>(panels.bar_window(8));
    if (!top || !side) fail("panels 6 and 8 are no toolbars");
    if (top->GetParent() != two || side->GetParent() != two) fail("the toolbars are not in window 2's frame");
    if (frame.bars().GetPane(top).IsOk()) fail("the frame's toolbar is a pane of the main window");
    wxWindow *cross = panels.control_view(6, 1).window;
    if (!wait_for([&] { return cross->IsShownOnScreen() && two->view()->GetRect().y > view_alone.y; }))
        fail("the toolbar did not take its row above window 2's view");
    {
        const wxRect t = top->GetRect(), l = side->GetRect(), v = two->view()->GetRect();
        std::printf("top bar %d,%d %dx%d, left bar %d,%d %dx%d, view %d,%d %dx%d (alone %d,%d %dx%d)\n", t.x, t.y,
                    t.width, t.height, l.x, l.y, l.width, l.height, v.x, v.y, v.width, v.height, view_alone.x,
                    view_alone.y, view_alone.width, view_alone.height);
        std::fflush(stdout);
        if (t.y != view_alone.y || v.y != t.GetBottom() + 1 || l.y != v.y || v.x != l.GetRight() + 1 ||
            v.GetRight() != view_alone.GetRight() || v.GetBottom() != view_alone.GetBottom())
            fail("the bars and the view do not share the frame's client area");
    }
    if (!two->GetScreenRect().Contains(cross->GetScreenRect())) fail("the toolbar's button lies outside window 2's frame");
    pump(300);
    save_frame_shot(frame, "frame_toolbars.png");
    const wxImage before = screen_image(two->view());
    click_at(centre_of(cross));
    if (!wait_for([&] { return changed_pixels(before, screen_image(two->view())) >= 5; }))
        fail("the frame toolbar's button drew nothing: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'tool', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("tool 6 1 5") != std::string::npos; }))
        fail("the frame toolbar's button did not post 6, 1, 5: [" + message_text(frame) + "]");
    type_line(frame, "NUMERICS V1\\V4, V11\\V18");
    type_line(frame, "V1 = INFOGUI(2)");
    type_line(frame, "TELL 'bars of 2', V1, V2, V3");
    // The left bar's record: docked left (-2, -1), its place from the
    // corner of window 2's frame, unlocked, its size.
    type_line(frame, "V11 = INFOPANEL(8)");
    type_line(frame, "TELL 'left bar', V12, V13, V14, V15, V16, V17, V18");
    {
        const wxRect l = side->GetRect();
        const std::string expected = "left bar -2 -1 " + std::to_string(l.x) + " " + std::to_string(l.y) + " 0 " +
                                     std::to_string(l.width) + " " + std::to_string(l.height);
        if (!wait_for([&] { return message_text(frame).find(expected) != std::string::npos; }))
            fail("the frame toolbar's record is not [" + expected + "]: [" + message_text(frame) + "]");
    }
    // The main window's list has none of them.
    type_line(frame, "V1 = 0");
    type_line(frame, "V1 = INFOGUI(0)");
    type_line(frame, "TELL 'bars of 0', V1");
    if (!wait_for([&] { return message_text(frame).find("bars of 0") != std::string::npos; }))
        fail("INFOGUI did not answer: [" + message_text(frame) + "]");
    {
        const std::string m = message_text(frame);
        if (m.find("bars of 2 6 8 0") == std::string::npos || m.find("bars of 0 0") == std::string::npos)
            fail("INFOGUI does not list window 2's toolbars apart from the main window's: [" + m + "]");
    }
    save_frame_shot(frame, "frame_toolbars_clicked.png");

    // Floating the window out takes its bars along, docking it back too.
    window_menu_float(1);
    pump(300);
    CChildExtFrame *floating = area->floating(2);
    if (!floating || top->GetParent() != floating || side->GetParent() != floating)
        fail("the toolbars did not float out with window 2");
    if (!wait_for([&] { return floating->view()->GetRect().y >= top->GetRect().GetBottom(); }))
        fail("the floating frame's view lies under its toolbar");
    window_menu_float(0);
    pump(300);
    two = area->child(2);
    if (!two || top->GetParent() != two || side->GetParent() != two) fail("the toolbars did not dock back with window 2");
    if (!wait_for([&] { return two->view()->GetRect().y > top->GetRect().y; }))
        fail("the docked frame's view is not under its toolbar");
    pump(300);
    save_frame_shot(frame, "frame_toolbars_docked.png");

    // PANEL off takes one bar away and the view takes its room back.
    type_line(frame, "PANEL off, panel=8");
    if (!wait_for([&] { return panels.bar_window(8) == nullptr && two->view()->GetRect().x == two->border(); }))
        fail("PANEL off left the side toolbar or its room");
    // Closing the window takes the other one down: every id goes back.
    window_menu_close_window();
    pump(300);
    if (area->child(2) || panels.bar_window(6)) fail("closing window 2 left its frame or its toolbar");
    if (dynamic_command_ids().free_count() != free_before)
        fail("closing window 2 did not give its frame's and toolbars' ids back (" +
             std::to_string(dynamic_command_ids().free_count()) + " free, " + std::to_string(free_before) +
             " before, " + std::to_string(free_with_two) + " with the window)");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The look of the main window: the message window at the top by its
// setting, the locked close box, theme colours, the splash window and the
// page switches of a tab bar.
void look(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(300);
    // SPLASH_WINDOW_ENABLE=yes: the start-up's splash window with the last
    // phase, over the main window until SPLASH off.
    if (!splash_window() || !splash_window()->IsShown()) fail("the start-up showed no splash window");
    // The eight phases of the start-up, in their order.
    const std::vector<std::string> phases = {"Initializing ...", "Application Initializing",
                                             "Initializing the Command Manager", "Loading the Configuration File",
                                             "Creating the Control Bars", "Configuring Environment and Workspace",
                                             "Applying the Docking Behavior", "Defining the System Appearance",
                                             "Loading a Startup Command File"};
    if (splash_window()->texts_shown() != phases) {
        std::string shown;
        for (const std::string &t : splash_window()->texts_shown()) shown += "[" + t + "]";
        fail("the splash window showed " + shown);
    }
    if (!wait_for([&] { return splash_window()->GetScreenPosition() == wxPoint(300 - 210, 150 - 130); }))
        fail("the splash window is not centred on the stored place of the main window");
    save_shot(splash_window(), "look_startup_splash.png");
    type_line(frame, "SPLASH off");
    if (!wait_for([&] { return splash_window() == nullptr; })) fail("SPLASH off left the start-up's splash window");
    // MESSAGE_WINDOW_TYPE=top: the message window above the graphics area.
    if (frame.message_text()->GetScreenRect().GetBottom() > frame.area()->GetScreenRect().GetTop())
        fail("the message window is not above the graphics area");
    if (frame.message_caption() != "Messages")
        fail("the message window does not show its title");
    if (!frame.command_title() || frame.command_title()->GetLabel() != "Type here" ||
        frame.command_title()->GetScreenRect().GetBottom() > frame.command_edit()->GetScreenRect().GetTop())
        fail("the command window does not show its title over it");
    if (frame.command_edit()->GetForegroundColour() != wxColour(0x80, 0, 0))
        fail("the command window's text colour was not taken");
    if (frame.area()->GetBackgroundColour() != wxColour(0x20, 0x40, 0x60))
        fail("the root background colour was not taken");
    // ROOT_CAPTION_ICON: the picture as the caption's 32 and 16 pixel icons.
    {
        const wxIconBundle icons = frame.GetIcons();
        const wxIcon large = icons.GetIconOfExactSize(wxSize(32, 32)), small = icons.GetIconOfExactSize(wxSize(16, 16));
        if (icons.GetIconCount() != 2 || !large.IsOk() || !small.IsOk())
            fail("the caption icon was not taken from ROOT_CAPTION_ICON");
        const wxImage centre = wxBitmap(large).ConvertToImage();
        if (centre.GetRed(16, 16) != 200 || centre.GetGreen(16, 16) != 30) fail("the caption icon is not the picture");
    }
    // Closing is locked: the window stays.
    frame.Close();
    pump(300);
    if (!frame.IsShown() || main_frame() != &frame) fail("a locked main window closed");
    if (frame.HasFlag(wxCLOSE_BOX)) fail("the locked close box is still there");
    if (frame.GetMinSize() != frame.GetSize() || frame.GetMaxSize() != frame.GetSize())
        fail("the locked size is not held");
    save_frame_shot(frame, "look_top.png");

    // THEME changes the colours the bars are painted with.
    if (frame.theme() != 9) fail("ROOT_THEME unset did not give theme 9");
    type_line(frame, "THEME 6");
    if (!wait_for([&] { return frame.theme() == 6; })) fail("THEME 6 did not switch the theme");
    pump(300);
    const wxImage six = screen_image(frame.status_bar());
    save_frame_shot(frame, "look_theme6.png");
    type_line(frame, "THEME 9");
    if (!wait_for([&] { return frame.theme() == 9; })) fail("THEME 9 did not switch the theme");
    pump(300);
    const wxImage nine = screen_image(frame.status_bar());
    if (changed_pixels(six, nine) < long(six.GetWidth()) * six.GetHeight() / 4)
        fail("the status bar looks the same in themes 6 and 9");
    type_line(frame, "THEME 20");
    if (!wait_for([&] { return message_text(frame).find("Theme 20 not supported by velko") != std::string::npos; }))
        fail("THEME 20 was not refused: [" + message_text(frame) + "]");
    if (frame.theme() != 9) fail("THEME 20 changed the theme");

    // SPLASH shows the splash window with the text; SPLASH off removes it.
    type_line(frame, "SPLASH text='Starting'");
    if (!wait_for([&] { return splash_window() && splash_window()->IsShown(); }))
        fail("SPLASH text= showed no splash window");
    if (splash_window()->text() != "Starting") fail("the splash window does not hold the text");
    pump(300);
    const wxImage splash = screen_image(splash_window());
    if (non_background_pixels(splash) < 1000) fail("the splash window shows no picture");
    save_shot(splash_window(), "look_splash.png");
    type_line(frame, "SPLASH text='" + std::string(70, 'x') + "'");
    if (!wait_for([&] { return splash_window() && splash_window()->text() == std::string(70, 'x'); }))
        fail("the splash window did not take the long text: [" + message_text(frame) + "]");
    pump(300);
    save_shot(splash_window(), "look_splash_long.png");
    type_line(frame, "SPLASH off");
    if (!wait_for([&] { return splash_window() == nullptr; })) fail("SPLASH off left the splash window");

    // A tab bar with pages 15 and 16: clicking the second tab posts the tab
    // bar's panel as WT and the page's as MN.
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=12, pin=-17, container=tab, unit=10, columns=20, row=15, title='Sheets'");
    type_line(frame, "PANEL panel=15, pageof=12, title='First'");
    type_line(frame, "PANEL panel=16, pageof=12, title='Second'");
    wxBookCtrlBase *book = nullptr;
    if (!wait_for([&] {
            book = panels.pages(12);
            return book && book->GetPageCount() == 2;
        }))
        fail("the tab bar does not hold two pages");
    pump(300);
    type_line(frame, "TELL 'before', WT, MN");
    if (!wait_for([&] { return message_text(frame).find("before") != std::string::npos; })) fail("TELL did not run");
    if (message_text(frame).find("before 12") != std::string::npos) fail("adding pages posted a page switch");
    // The second tab's place, found by the book's own hit test.
    wxPoint second(-1, -1);
    const wxSize size = book->GetSize();
    for (int y = 2; y < std::min(size.y, 60) && second.x < 0; y += 2)
        for (int x = 2; x < size.x; x += 2)
            if (book->HitTest(wxPoint(x, y)) == 1) {
                second = wxPoint(x + 4, y + 4);
                break;
            }
    if (second.x < 0) fail("the second tab was not found");
    save_frame_shot(frame, "look_tabs.png");
    click_at(book->ClientToScreen(second));
    if (!wait_for([&] { return book->GetSelection() == 1; })) fail("clicking the second tab did not select it");
    type_line(frame, "TELL 'switch', WT, MN");
    if (!wait_for([&] { return message_text(frame).find("switch 12 16") != std::string::npos; }))
        fail("the page switch did not post WT 12 and MN 16: [" + message_text(frame) + "]");
    // Removing the page shown posts no switch (an empty Enter first sets
    // WT 7 and MN 0); after it, a switch by the user is reported again.
    type_line(frame, "");
    type_line(frame, "PANEL off, panel=16");
    if (!wait_for([&] { return book->GetPageCount() == 1; })) fail("PANEL off left the page");
    type_line(frame, "TELL 'removed', WT, MN");
    if (!wait_for([&] { return message_text(frame).find("removed 7 0") != std::string::npos; }))
        fail("removing a page posted a switch: [" + message_text(frame) + "]");
    type_line(frame, "PANEL panel=16, pageof=12, title='Again'");
    if (!wait_for([&] { return book->GetPageCount() == 2; })) fail("the page did not come back");
    pump(300);
    book->ChangeSelection(0);
    type_line(frame, "");
    pump(100);
    click_at(book->ClientToScreen(second));
    if (!wait_for([&] { return book->GetSelection() == 1; })) fail("clicking the tab again did not select it");
    type_line(frame, "TELL 'again', WT, MN");
    if (!wait_for([&] { return message_text(frame).find("again 12 16") != std::string::npos; }))
        fail("after a page was removed the switch was not posted: [" + message_text(frame) + "]");
    type_line(frame, "PANEL off, panel=12");

    // LOCK on a toolbar: its close button goes and a drag of its gripper
    // leaves it where it is; LOCK off brings both back.
    type_line(frame, "PANEL panel=6, pin=-5, title='Draw'");
    type_line(frame, "OPTIONS panel=6, file=tb");
    wxWindow *toolbar = nullptr;
    if (!wait_for([&] {
            toolbar = panels.bar_window(6);
            return toolbar && toolbar->IsShownOnScreen();
        }))
        fail("the toolbar was not shown");
    if (!frame.bars().GetPane(toolbar).HasCloseButton()) fail("the unlocked toolbar has no close button");
    type_line(frame, "LOCK panel=6, on");
    if (!wait_for([&] { return !frame.bars().GetPane(toolbar).HasCloseButton(); }))
        fail("LOCK did not remove the toolbar's close button");
    pump(300);
    const wxRect before = toolbar->GetScreenRect();
    {
        wxUIActionSimulator sim;
        sim.MouseMove(before.x + 3, before.y + before.height / 2);
        pump(100);
        sim.MouseDown();
        pump(100);
        for (int step = 1; step <= 10; ++step) {
            sim.MouseMove(before.x + 3 + 30 * step, before.y + before.height / 2 + 40 * step);
            pump(30);
        }
        sim.MouseUp();
        pump(500);
    }
    const wxAuiPaneInfo &locked = frame.bars().GetPane(toolbar);
    const wxRect after = toolbar->GetScreenRect();
    if (!locked.IsDocked() || after != before)
        fail("a drag moved the locked toolbar: " + std::to_string(before.x) + "," + std::to_string(before.y) + " " +
             std::to_string(before.width) + "x" + std::to_string(before.height) + " to " + std::to_string(after.x) +
             "," + std::to_string(after.y) + " " + std::to_string(after.width) + "x" + std::to_string(after.height) +
             (locked.IsDocked() ? " docked" : " floating"));
    save_frame_shot(frame, "look_locked.png");
    type_line(frame, "LOCK panel=6, off");
    if (!wait_for([&] { return frame.bars().GetPane(toolbar).HasCloseButton(); }))
        fail("LOCK off did not bring the close button back");
    if (!frame.bars().GetPane(toolbar).IsMovable()) fail("the unlocked toolbar cannot move");
    type_line(frame, "PANEL off, panel=6");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The first shown top-level window of the class, null when none.
template <class T>
T *shown_dialog() {
    return smoke_shown_dialog<T>();
}


// Clicks at the point and returns at once: a click that ends a modal
// dialog must be handled by the dialog's own loop, not by one of ours.
void click_last(const wxPoint &at) {
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    pump(100);
    sim.MouseClick();
}

// Types the line that opens a modal dialog of the class and runs the answer
// once it is open (smoke_answer_dialog).
template <class T>
void answer_dialog(CMainFrame &frame, const std::string &line, const std::function<void(T *)> &answer) {
    smoke_answer_dialog<T>(frame, line, answer);
}

void dialogs(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    type_line(frame, "NUMERICS V1");
    type_line(frame, "STRINGS S1, S2");

    // PROMPT: the dialog of its own, near the middle of the main window and
    // above the others; 42 and Enter answer it.
    answer_dialog<CPromptDialog>(frame, "PROMPT prompt='Number' : V1", [&](CPromptDialog *d) {
        if (d->GetTitle() != "Velko Prompt Dialog") fail("the prompt dialog's caption: " + d->GetTitle().ToStdString());
        if (d->prompt_line()->GetLabel() != "Number")
            fail("the prompt line: [" + d->prompt_line()->GetLabel().ToStdString() + "]");
        if (!d->HasFlag(wxSTAY_ON_TOP)) fail("the prompt dialog does not stay above other windows");
        const wxPoint mid = centre_of(&frame), at = centre_of(d);
        if (std::abs(mid.x - at.x) > 40 || std::abs(mid.y - at.y) > 60)
            fail("the prompt dialog is not near the middle of the main window");
        pump(300);
        save_shot(d, "prompt.png");
        d->edit()->SetFocus();
        pump(50);
        wxUIActionSimulator sim;
        sim.Text("42");
        pump(50);
        sim.Char(WXK_RETURN);
    });
    type_line(frame, "TELL 'v1 is', V1");
    if (!wait_for([&] { return message_text(frame).find("v1 is 42") != std::string::npos; }))
        fail("the prompt's answer did not reach V1: [" + message_text(frame) + "]");
    // Cancel answers nothing even with a text in the edit.
    answer_dialog<CPromptDialog>(frame, "PROMPT prompt='Again', default='5' : V1", [&](CPromptDialog *d) {
        d->edit()->SetValue("7");
        click_last(centre_of(d->cancel_button()));
    });
    type_line(frame, "TELL 'v1 still', V1");
    if (!wait_for([&] { return message_text(frame).find("v1 still 42") != std::string::npos; }))
        fail("a cancelled prompt changed V1: [" + message_text(frame) + "]");

    // NOTIFY's question box: Yes and No; a click on No.
    answer_dialog<CMessageBoxDialog>(frame, "NOTIFY type=que; 'Go on?';;", [&](CMessageBoxDialog *box) {
        if (labels_of(box) != "&Yes|&No|") fail("NOTIFY's question: " + labels_of(box));
        pump(200);
        save_shot(box, "notify.png");
        click_last(centre_of(box->buttons()[1]));
    });
    type_line(frame, "TELL 'asked', WT");
    if (!wait_for([&] { return message_text(frame).find("asked 2") != std::string::npos; }))
        fail("No on NOTIFY's question did not set WT 2: [" + message_text(frame) + "]");

    // FILE: the name typed into the file chooser reaches S1 as a value
    // (a name with a quote and a semicolon runs nothing).
    answer_dialog<wxFileDialog>(frame, "FILE S1, title='Pick'", [&](wxFileDialog *d) {
        if (d->GetMessage() != "Pick") fail("the file dialog's caption: " + d->GetMessage().ToStdString());
        pump(800);
        wxUIActionSimulator sim;
        sim.Text("it's;tell.mod");
        pump(500);
        save_screen_shot("file.png");
        sim.Char(WXK_RETURN);
    });
    type_line(frame, "TELL 'picked', S1");
    if (!wait_for([&] { return message_text(frame).find("picked it's;tell.mod") != std::string::npos; }))
        fail("the typed file name did not reach S1: [" + message_text(frame) + "]");

    // FOLDER: our own dialog with the labels of the settings.
    answer_dialog<CFolderDialog>(frame, "FOLDER S2", [&](CFolderDialog *d) {
        if (d->ok_button()->GetLabel() != "Take" || d->cancel_button()->GetLabel() != "Cancel")
            fail("the folder dialog's buttons: " + d->ok_button()->GetLabel().ToStdString());
        if (!d->new_button() || d->new_button()->GetLabel() != "Make one" || d->name_field())
            fail("the folder dialog's New Folder button or name field");
        pump(300);
        save_shot(d, "folder.png");
        click_last(centre_of(d->ok_button()));
    });
    char here[4096] = {};
    if (!getcwd(here, sizeof here)) fail("no working folder");
    type_line(frame, "TELL 'folder', S2");
    if (!wait_for([&] { return message_text(frame).find(std::string("folder ") + here) != std::string::npos; }))
        fail("the folder chosen did not reach S2: [" + message_text(frame) + "]");

    // PREVIEW to a BMP file: the window's own picture reduced to 64 x 48,
    // the line still in it.
    type_line(frame, "LINES;A (0,0,0),(300,300,0);;");
    type_line(frame, "PREVIEW file='small.bmp', width=64, height=48");
    wxInitAllImageHandlers();
    wxImage bmp;
    if (!wait_for([&] { return wxFileExists("small.bmp") && bmp.LoadFile("small.bmp", wxBITMAP_TYPE_BMP); }))
        fail("PREVIEW wrote no BMP file");
    if (bmp.GetWidth() != 64 || bmp.GetHeight() != 48)
        fail("the preview is " + std::to_string(bmp.GetWidth()) + " x " + std::to_string(bmp.GetHeight()));
    if (non_background_pixels(bmp) < 20) fail("the preview does not show the line");
    if (const char *folder = std::getenv("VELKO_GUI_SHOTS"))
        bmp.Scale(256, 192).SaveFile(wxString(folder) + "/preview.png", wxBITMAP_TYPE_PNG);

    // The About box from the message window's context menu: its last item.
    bool about_seen = false;
    wxTimer about_look, keys;
    about_look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        CAboutDlg *about = shown_dialog<CAboutDlg>();
        if (!about || about_seen) return;
        about_seen = true;
        about_look.Stop();
        if (about->GetTitle() != "About Velko") fail("the About box's title: " + about->GetTitle().ToStdString());
        bool version = false;
        for (wxWindow *child : about->GetChildren())
            if (auto *text = dynamic_cast<wxStaticText *>(child)) version |= text->GetLabel() == "Velko Version 1.0";
        if (!version) fail("the About box shows no version line");
        pump(300);
        save_shot(about, "about.png");
        click_last(centre_of(about->ok_button()));
    });
    int presses = 0;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        wxUIActionSimulator sim;
        if (presses == 0) save_screen_shot("menu.png");
        sim.Char(presses == 0 ? WXK_UP : WXK_RETURN);
        if (++presses == 2) keys.Stop();
    });
    about_look.Start(200);
    keys.Start(700);
    wxTimer about_watchdog;
    about_watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent &) { fail("the About box did not open and close"); });
    about_watchdog.StartOnce(20000);
    {
        wxUIActionSimulator sim;
        sim.MouseMove(centre_of(frame.message_text()));
        pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
    }
    if (!wait_for([&] { return about_seen && !shown_dialog<CAboutDlg>(); }))
        fail("the message window's About item did not open and close the About box");
    about_watchdog.Stop();
    keys.Stop();

    // An ActiveX control's window: one line, no frame.
    const size_t frames = wxTopLevelWindows.GetCount();
    type_line(frame, "GWINDOW 2, progid='x'");
    if (!wait_for([&] {
            return message_text(frame).find("ActiveX controls are not available on this platform") != std::string::npos;
        }))
        fail("GWINDOW with a ProgID did not say that there are no ActiveX controls: [" + message_text(frame) + "]");
    int w = 0, h = 0;
    if (gwin_window_size(2, &w, &h) || wxTopLevelWindows.GetCount() != frames)
        fail("GWINDOW with a ProgID made a window");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The file chooser's two roads: the system's own dialog (FILE ..., os) with
// its fixed types, and the settings' labels of the file and type fields.
void file_dialogs(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    type_line(frame, "STRINGS S1");
    answer_dialog<wxFileDialog>(frame, "FILE S1, os, title='Not used'", [&](wxFileDialog *d) {
        if (d->GetMessage() != "Open") fail("the plain dialog's caption: " + d->GetMessage().ToStdString());
        if (d->GetFilterIndex() != 2) fail("the plain dialog's first type: " + std::to_string(d->GetFilterIndex()));
        if (d->GetWildcard().BeforeFirst('|', nullptr) != "All" || !d->GetWildcard().EndsWith("|*.dxf;*.dwg"))
            fail("the plain dialog's types: " + d->GetWildcard().ToStdString());
        if (d->HasFlag(wxFD_MULTIPLE)) fail("the plain dialog takes several files");
        pump(800);
        wxUIActionSimulator sim;
        sim.Text("part.mod");
        pump(500);
        save_screen_shot("plain_file.png");
        sim.Char(WXK_RETURN);
    });
    type_line(frame, "TELL 'plain', S1");
    if (!wait_for([&] { return message_text(frame).find("plain part.mod") != std::string::npos; }))
        fail("the plain dialog's file did not reach S1: [" + message_text(frame) + "]");

    // Several files: each one by its name, joined by the trimmed separator.
    answer_dialog<wxFileDialog>(frame, "FILE S1, openmultiple, flt='Models|*.mod||'", [&](wxFileDialog *d) {
        if (!d->HasFlag(wxFD_MULTIPLE)) fail("FILE openmultiple takes one file only");
        pump(800);
        // Both files the filter shows chosen as Ctrl+A in the list would,
        // then its Open: through the GTK calls behind the toolkit.
        using SelectAll = void (*)(void *);
        using Respond = void (*)(void *, int);
        auto select_all = reinterpret_cast<SelectAll>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_select_all"));
        auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
        if (!select_all || !respond || !d->GetHandle()) fail("no GTK chooser to choose in");
        select_all(d->GetHandle());
        pump(500);
        save_screen_shot("multiple_files.png");
        respond(d->GetHandle(), -3);  // accepted
    });
    type_line(frame, "TELL 'several', S1");
    if (!wait_for([&] { return message_text(frame).find("several part.mod;second.mod") != std::string::npos; }))
        fail("the chosen files did not reach S1 by their names: [" + message_text(frame) + "]");

    answer_dialog<wxFileDialog>(frame, "FILE S1, saveas, title='Store'", [&](wxFileDialog *d) {
        if (d->GetMessage() != "Store") fail("the save dialog's caption: " + d->GetMessage().ToStdString());
        pump(800);
        auto *kind = dynamic_cast<wxStaticText *>(d->GetExtraControl());
        if (!kind || kind->GetLabel() != "Kind:") fail("the type field has no label of the setting");
        if (shell_file_dialog_name_label(*d) != "Called:")
            fail("the file-name field's label: [" + shell_file_dialog_name_label(*d) + "]");
        wxUIActionSimulator sim;
        sim.Text("kept.mod");
        pump(500);
        save_screen_shot("save_file.png");
        sim.Char(WXK_RETURN);
    });
    type_line(frame, "TELL 'stored', S1");
    if (!wait_for([&] { return message_text(frame).find("stored kept.mod") != std::string::npos; }))
        fail("the saved name did not reach S1: [" + message_text(frame) + "]");

    // Cancelled: the plain save dialog answers nothing.
    answer_dialog<wxFileDialog>(frame, "FILE S1, os, saveas", [&](wxFileDialog *d) {
        if (d->GetMessage() != "Save As") fail("the plain save dialog's caption: " + d->GetMessage().ToStdString());
        pump(500);
        d->EndModal(wxID_CANCEL);
    });
    // NOTIFY's warning asks Yes or No; with default=2 Enter answers No.
    answer_dialog<CMessageBoxDialog>(frame, "NOTIFY type=war, default=2; 'Replace it?';;", [&](CMessageBoxDialog *box) {
        if (labels_of(box) != "&Yes|&No|" || box->default_id() != kIdNo)
            fail("NOTIFY's warning: " + labels_of(box) + " default " + std::to_string(box->default_id()));
        pump(300);
        save_shot(box, "notify_warning.png");
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
    });
    type_line(frame, "IFNO TELL 'answered no'");
    if (!wait_for([&] { return message_text(frame).find("answered no") != std::string::npos; }))
        fail("Enter on the warning did not answer No: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'after cancel', S1, 'end'");
    if (!wait_for([&] { return message_text(frame).find("after cancel") != std::string::npos; }))
        fail("TELL after the cancelled dialog printed nothing: [" + message_text(frame) + "]");
    {
        const std::string text = message_text(frame);
        const std::string between = text.substr(text.rfind("after cancel") + 12);
        if (between.substr(0, between.find("end")).find_first_not_of(" ") != std::string::npos)
            fail("a cancelled dialog left a name: [" + between + "]");
    }
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

void scripts(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PYTHON build");
    if (!wait_for([&] { return message_text(frame).find("fetched bolt") != std::string::npos; }))
        fail("the script's panel did not hand back its text: [" + message_text(frame) + "]");
    auto *field = dynamic_cast<wxTextCtrl *>(panels.control_view(5, 1).window);
    if (!field || field->GetValue() != "bolt" || !field->IsShownOnScreen())
        fail("the panel's field does not show the text the script inserted");
    pump(300);
    save_screen_shot("scripts_panel.png");
    // A text typed into the field is what the next script fetches.
    field->SetFocus();
    field->SelectAll();
    pump(50);
    wxUIActionSimulator sim;
    sim.Text("nut");
    pump(100);
    type_line(frame, "PYTHON read");
    if (!wait_for([&] { return message_text(frame).find("typed nut") != std::string::npos; }))
        fail("the typed text did not reach the script: [" + message_text(frame) + "]");
    // The script's question: the program's box, the timer stopped while it
    // is open; Yes answers 1.
    bool seen = false;
    int timer_while_open = -1;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        CMessageBoxDialog *box = open_box();
        if (!box || seen) return;
        seen = true;
        timer_while_open = event_loop_timer_active(kPythonTimerId);
        if (labels_of(box) != "&Yes|&No|") fail("the script's box: " + labels_of(box));
        save_screen_shot("scripts_box.png");
        wxUIActionSimulator click;
        click.MouseMove(box->buttons()[0]->GetScreenRect().GetPosition() + wxPoint(5, 5));
        pump(50);
        click.MouseClick();
    });
    look.Start(100);
    type_line(frame, "PYTHON ask");
    if (!wait_for([&] { return message_text(frame).find("answered 1") != std::string::npos; }))
        fail("the script's box did not answer 1: [" + message_text(frame) + "]");
    look.Stop();
    if (!seen || timer_while_open != 0) fail("the scripting timer ran while the box was open");
    // The script's menu bar: Tools after the Window menu, greyed by
    // Menu.freeze, back with Menu.unfreeze, gone with Menu.destroy.
    CEnhancedMenuBar *bar = kernel_menus().bar();
    type_line(frame, "PYTHON menu");
    if (!wait_for([&] { return bar->FindMenu("Tools") == 1; })) fail("Menu.create did not put Tools into the bar");
    type_line(frame, "PYTHON freeze");
    if (!wait_for([&] { return !bar->IsEnabledTop(1) && bar->IsEnabledTop(0); }))
        fail("Menu.freeze did not grey Tools alone");
    pump(200);
    save_frame_shot(frame, "scripts_menu.png");
    type_line(frame, "PYTHON thaw");
    if (!wait_for([&] { return bar->IsEnabledTop(1); })) fail("Menu.unfreeze did not enable Tools");
    type_line(frame, "PYTHON drop");
    if (!wait_for([&] { return bar->FindMenu("Tools") == wxNOT_FOUND; })) fail("Menu.destroy left Tools in the bar");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The tab strip of the tabbed mode: a tab per graphics window; a click on
// a tab makes its window current, a right click runs TMDI_CONTEXT_MENU,
// the tab's close button runs the window's close macro.
void tabs(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    MdiTabs *strip = frame.tabs();
    if (!strip) fail("-tdi made no tab strip");
    if (!wait_for([&] { return strip->windows() == std::vector<int>{1}; })) fail("the strip does not hold window 1");
    if (window_menu_new_window() != 2) fail("the second graphics window was not made: [" + message_text(frame) + "]");
    if (!wait_for([&] { return strip->windows() == std::vector<int>{1, 2} && strip->GetSelection() == 1; }))
        fail("the strip does not hold windows 1 and 2 with 2 chosen");
    if (strip->GetPageText(1) != "Graphic Window 2") fail("the second tab is titled " + strip->GetPageText(1).ToStdString());
    if (!strip->GetPageBitmap(0).IsOk() || !strip->GetPageBitmap(1).IsOk())
        fail("the tabs do not show VELKO_DOCUMENT_ICON");
    if (strip->GetScreenRect().GetBottom() > frame.area()->GetScreenRect().GetTop())
        fail("the strip is not over the windows");
    pump(300);
    save_frame_shot(frame, "tabs_two.png");
    // The first tab's place: the tab control's own hit test.
    wxAuiTabCtrl *control = nullptr;
    for (wxWindow *child : strip->GetChildren())
        if (auto *c = dynamic_cast<wxAuiTabCtrl *>(child)) control = c;
    if (!control) fail("the strip has no tab control");
    wxPoint first(-1, -1);
    for (int x = 2; x < control->GetSize().x && first.x < 0; x += 2) {
        wxWindow *page = nullptr;
        if (control->TabHitTest(x, control->GetSize().y / 2, &page) && strip->GetPageIndex(page) == 0)
            first = wxPoint(x + 6, control->GetSize().y / 2);
    }
    if (first.x < 0) fail("the first tab was not found");
    click_at(control->ClientToScreen(first));
    if (!wait_for([&] { return gwin_current() == 1 && frame_registry().current_window == 1; }))
        fail("clicking the first tab did not make window 1 current");
    // A right click on a tab runs the context file with the menu mark.
    {
        wxUIActionSimulator sim;
        sim.MouseMove(control->ClientToScreen(first));
        pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
    }
    if (!wait_for([&] { return message_text(frame).find("tab context") != std::string::npos; }))
        fail("a right click on a tab did not run TMDI_CONTEXT_MENU: [" + message_text(frame) + "]");
    // The close button of the active tab asks for the close macro.
    const wxRect tab_rect = control->GetScreenRect();
    pump(300);
    save_frame_shot(frame, "tabs_first.png");
    int left = -1, right = -1;
    for (int x = 0; x < tab_rect.width; ++x) {
        wxWindow *page = nullptr;
        if (control->TabHitTest(x, tab_rect.height / 2, &page) && strip->GetPageIndex(page) == 0) {
            if (left < 0) left = x;
            right = x;
        }
    }
    if (left < 0) fail("the first tab's extent was not found");
    // The close button sits at the right end of the active tab.
    click_at(control->ClientToScreen(wxPoint(right - 10, tab_rect.height / 2)));
    const bool closed = wait_for([&] { return message_text(frame).find("close asked for 1") != std::string::npos; });
    if (!closed) fail("the tab's close button did not run the close macro: [" + message_text(frame) + "]");
    if (strip->windows() != std::vector<int>({1, 2})) fail("the close button closed the tab itself");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The bars' layout as the kernel asks for it: INFOGUI lists the bars in
// the order they lie and writes each one's place into its panel's record;
// a double click floats an unlocked toolbar, not a locked one; a bar
// button that opens a toolbar with x=-2 opens it as a fly-out under the
// button.
void bars(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=6, pin=-5, title='Draw'");
    type_line(frame, "OPTIONS panel=6, file=tb");
    type_line(frame, "PANEL panel=7, pin=-5, title='Edit'");
    type_line(frame, "OPTIONS panel=7, file=tb2");
    type_line(frame, "PANEL panel=20, pin=-17, unit=10, columns=20, row=10, title='Side'");
    wxWindow *six = nullptr, *seven = nullptr;
    if (!wait_for([&] {
            six = panels.bar_window(6);
            seven = panels.bar_window(7);
            return six && seven && six->IsShownOnScreen() && seven->IsShownOnScreen() && panels.bar_window(20) &&
                   panels.bar_window(20)->IsShownOnScreen();
        }))
        fail("the toolbars and the side bar were not shown: [" + message_text(frame) + "]");
    type_line(frame, "LOCK panel=7, on");
    pump(500);
    type_line(frame, "NUMERICS V1\\V8, V11\\V18");
    // The lock reports itself into the panel's record at once.
    type_line(frame, "V11 = INFOPANEL(7)");
    type_line(frame, "TELL 'lock reported', V16");
    if (!wait_for([&] { return message_text(frame).find("lock reported 1") != std::string::npos; }))
        fail("the lock did not report the locked flag: [" + message_text(frame) + "]");
    type_line(frame, "V1 = INFOGUI(0)");
    type_line(frame, "V11 = INFOPANEL(7)");
    type_line(frame, "TELL 'order', V1, V2, V3");
    type_line(frame, "TELL 'seven', V12, V13, V14, V15, V16, V17, V18");
    if (!wait_for([&] { return message_text(frame).find("order 6 7 20") != std::string::npos; }))
        fail("INFOGUI did not list the top toolbars left to right, then the side bar: [" + message_text(frame) + "]");
    // The locked toolbar's record: docked at the top (-5, -1), its place
    // under the menu bar, locked, its size.
    const wxPoint at = seven->GetScreenPosition() - frame.ClientToScreen(wxPoint(0, 0));
    const std::string expected = "seven -5 -1 " + std::to_string(at.x) + " " + std::to_string(at.y) + " 1 " +
                                 std::to_string(seven->GetSize().x) + " " + std::to_string(seven->GetSize().y);
    if (!wait_for([&] { return message_text(frame).find(expected) != std::string::npos; }))
        fail("the toolbar's record is not [" + expected + "]: [" + message_text(frame) + "]");
    save_frame_shot(frame, "bars_docked.png");
    // The toolbars take the theme's bar colour.
    const wxImage nine = screen_image(seven);
    type_line(frame, "THEME 6");
    if (!wait_for([&] { return frame.theme() == 6; })) fail("THEME 6 did not switch the theme");
    pump(300);
    const wxImage theme_six = screen_image(seven);
    if (theme_six.GetSize() != nine.GetSize())
        fail("the toolbar changed its size with the theme: " + std::to_string(nine.GetWidth()) + "x" +
             std::to_string(nine.GetHeight()) + " to " + std::to_string(theme_six.GetWidth()) + "x" +
             std::to_string(theme_six.GetHeight()));
    save_frame_shot(frame, "bars_theme6.png");
    if (changed_pixels(nine, theme_six) < long(nine.GetWidth()) * nine.GetHeight() / 4)
        fail("the toolbar looks the same in themes 9 and 6");
    type_line(frame, "THEME 9");
    if (!wait_for([&] { return frame.theme() == 9; })) fail("THEME 9 did not switch the theme");
    pump(300);

    // A double click on the locked bar leaves it docked; on the other one
    // floats it.
    const auto double_click = [](wxWindow *bar) {
        const wxRect r = bar->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(r.GetRight() - 1, r.y + r.height / 2);
        pump(100);
        sim.MouseDblClick();
        pump(500);
    };
    double_click(seven);
    if (!frame.bars().GetPane(seven).IsDocked()) fail("a double click floated the locked toolbar");
    const wxRect docked = six->GetScreenRect();
    double_click(six);
    if (!wait_for([&] { return frame.bars().GetPane(six).IsFloating(); }))
        fail("a double click did not float the toolbar");
    type_line(frame, "V1 = INFOGUI(0)");
    type_line(frame, "V11 = INFOPANEL(6)");
    type_line(frame, "TELL 'floated', V1, V2, V3, V12, V13");
    if (!wait_for([&] { return message_text(frame).find("floated 7 6 20 -5 -999") != std::string::npos; }))
        fail("the floated toolbar is not listed after the docked one with -5 -999: [" + message_text(frame) + "]");
    const wxRect floated = frame.bars().GetPane(six).frame->GetScreenRect();
    if (std::abs(floated.x - docked.x) > 2) fail("the toolbar did not float at its own left");
    pump(300);
    save_screen_shot("bars_floated.png");

    // A toolbar asked for at x -2 after a press on a button of a docked
    // bar opens as a fly-out under that button. The panel statement clamps
    // negative positions, so the shell is asked directly.
    wxWindow *button = panels.control_view(7, 1).window;
    if (!button) fail("the fly-out's button was not made");
    const wxRect pressed = button->GetScreenRect();
    click_at(centre_of(button));
    if (!wait_for([&] { return message_text(frame).find("more pressed") != std::string::npos; }))
        fail("the button's command did not run");
    PanelRequest request;
    request.panel = 8;
    request.kind = -5;
    request.x = -2;
    request.y = 2;
    request.gwindow = -1;
    request.title = "Fly";
    panels.create_panel_bar(request);
    wxWindow *fly = panels.bar_window(8);
    if (!fly || !frame.bars().GetPane(fly).IsFloating() || !frame.bars().GetPane(fly).frame)
        fail("the fly-out does not float");
    pump(500);
    const wxRect flyout = frame.bars().GetPane(fly).frame->GetScreenRect();
    if (std::abs(flyout.x - pressed.x) > 2 || std::abs(flyout.y - (pressed.GetBottom() + 1)) > 2)
        fail("the fly-out is not under the button: at " + std::to_string(flyout.x) + "," + std::to_string(flyout.y) +
             ", the button's corner " + std::to_string(pressed.x) + "," + std::to_string(pressed.GetBottom() + 1));
    save_screen_shot("bars_flyout.png");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The command id of the ribbon item with that page Id and item Id.
int ribbon_item(int page_id, int item_id) {
    for (const RibbonPage &p : ribbon_bar().pages())
        for (const RibbonGroup &g : p.groups)
            for (int id : g.items)
                if (ribbon_bar().item(id)->page_id == page_id && ribbon_bar().item(id)->item_id == item_id) return id;
    return 0;
}

void click_ribbon_item(int id) {
    wxRibbonButtonBar *buttons = ribbon_button_bar_of(id);
    if (!buttons) fail("the ribbon item " + std::to_string(id) + " has no button");
    const wxRect r = buttons->GetItemRect(id);
    click_at(buttons->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
}

void ribbon(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    type_line(frame, "RIBBON pos=0, file=ribbon.xml");
    if (!wait_for([&] { return ribbon_window() != nullptr && ribbon_item(1, 1) != 0; })) fail("the ribbon does not show");
    pump(500);
    save_frame_shot(frame, "ribbon_loaded.png");
    if (ribbon_bar().pages().size() != 2) fail("the ribbon does not have its two pages");
    // The ribbon takes the menu bar's place at the top.
    if (!frame.ribbon_active() || !kernel_menus().bar() || kernel_menus().bar()->IsShown())
        fail("the menu bar still shows beside the ribbon");
    if (kernel_menus().bar()->takes_keys()) fail("the menu bar hidden by the ribbon still takes keys");
    if (std::abs(ribbon_window()->GetScreenPosition().y - frame.ClientToScreen(wxPoint(0, 0)).y) > 2)
        fail("the ribbon is not at the top of the main window");

    const wxImage before = screen_pixels(frame);
    click_ribbon_item(ribbon_item(1, 1));
    if (!wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        fail("the Line button did not draw its line");
    type_line(frame, "TELL 'line', WT, MN, BN");
    if (!wait_for([&] { return message_text(frame).find("line 12 1 1") != std::string::npos; }))
        fail("the Line button did not post WT 12 with its page and item: [" + message_text(frame) + "]");

    click_ribbon_item(ribbon_item(1, 2));
    type_line(frame, "TELL 'toggle', BN, ST");
    if (!wait_for([&] { return message_text(frame).find("toggle 2 1") != std::string::npos; }))
        fail("the toggle did not post its state: [" + message_text(frame) + "]");

    // Frozen by number, the button stays frozen when the ribbon's own file
    // is loaded again: a click then posts nothing.
    type_line(frame, "RIBBON freeze, pos=1, button=1");
    type_line(frame, "RIBBON pos=0, file=ribbon.xml");
    pump(500);
    const int line = ribbon_item(1, 1);
    if (!line || ribbon_bar().enabled(line)) fail("the frozen button is enabled after the load");
    click_ribbon_item(line);
    pump(300);
    type_line(frame, "TELL 'frozen', BN");
    if (!wait_for([&] { return message_text(frame).find("frozen 2") != std::string::npos; }))
        fail("the frozen button posted its event: [" + message_text(frame) + "]");
    save_frame_shot(frame, "ribbon_frozen.png");

    type_line(frame, "TOOLBAR on, p=2, file=bar.xml");
    if (!wait_for([&] { return wx_panel_shell().control_view(2, 1).window != nullptr; }))
        fail("the toolbar from the description does not show");
    pump(300);
    save_frame_shot(frame, "ribbon_toolbar.png");
    // The shipped toolbar and the ribbon each keep a row of their own at
    // the top: the ribbon spans the frame, the bar lies beside none of it.
    {
        wxWindow *bar = wx_panel_shell().bar_window(kMasterToolbarPanel);
        const wxRect ribbon_rect = ribbon_window()->GetScreenRect();
        if (!bar || ribbon_rect.Intersects(bar->GetScreenRect()))
            fail("the toolbar shares the ribbon's row");
        if (ribbon_rect.width < frame.GetClientSize().x * 9 / 10)
            fail("the ribbon is squeezed to " + std::to_string(ribbon_rect.width) + " pixels");
    }
    click_at(centre_of(wx_panel_shell().control_view(2, 1).window));
    type_line(frame, "TELL 'bar', WT, MN, BN");
    if (!wait_for([&] { return message_text(frame).find("from the bar") != std::string::npos &&
                               message_text(frame).find("bar 5 2 1") != std::string::npos; }))
        fail("the toolbar's button did not run its command: [" + message_text(frame) + "]");
    type_line(frame, "TOOLBAR off, p=2");
    if (!wait_for([&] { return GUI_panel_exists(2) == 0; })) fail("TOOLBAR off left the toolbar");
    // Without the ribbon the menu bar is back and takes its keys again.
    type_line(frame, "RIBBON off");
    if (!wait_for([&] { return !frame.ribbon_active() && kernel_menus().bar()->IsShownOnScreen(); }))
        fail("RIBBON off did not bring the menu bar back");
    if (!kernel_menus().bar()->takes_keys()) fail("the menu bar came back without its keys");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The value controls and the grid of a dialog bar: Enter with a typed text
// in the editable combo posts RN -1 and the text; the spin edit's up arrow
// from 5 posts RN 1 and 6; the grid shows its cells a, b / c, d, reads them
// back as a,b;c,d and a click on row 2, column 1 posts WT 14 with LN 2, RN
// 1; a script's Grid calls reach the same grid.
WindowHandle handle_of_window(const wxWindow *w) { return WindowHandle(reinterpret_cast<std::uintptr_t>(w)); }

void values(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    const size_t free_ids = dynamic_command_ids().free_count();
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "STRINGS S1[3], S2[4]");
    type_line(frame, "S1[1] = 'one'");
    type_line(frame, "S1[2] = 'two'");
    type_line(frame, "S1[3] = 'three'");
    type_line(frame, "STRINGS S3[4]");
    type_line(frame, "S3[1] = '0'; S3[2] = '20'; S3[3] = '5'; S3[4] = '1'");
    type_line(frame, "PANEL panel=5, pin=-17, unit=10, columns=34, row=40, title='Values'");
    type_line(frame, "OPTIONS panel=5, file=vals");
    if (!wait_for([&] {
            return panels.control_view(5, 1).window && panels.control_view(5, 2).window &&
                   panels.control_view(5, 3).window;
        }))
        fail("the panel's combo, spin edit and list box were not made: [" + message_text(frame) + "]");
    type_line(frame, "GRIDVIEW on, id=1, panel=5, x=10, y=240, width=260, height=110, style=1");
    type_line(frame, "GRIDVIEW add, id=1, column=1, title='A'");
    type_line(frame, "GRIDVIEW add, id=1, column=2, title='B'");
    type_line(frame, "GRIDVIEW add, id=1, row=1, title='r1'");
    type_line(frame, "GRIDVIEW add, id=1, row=2, title='r2'");
    type_line(frame, "GRIDVIEW set, id=1, column=1, row=1, text='a'");
    type_line(frame, "GRIDVIEW set, id=1, column=2, row=1, text='b'");
    type_line(frame, "GRIDVIEW set, id=1, column=1, row=2, text='c'");
    type_line(frame, "GRIDVIEW set, id=1, column=2, row=2, text='d'");
    wxGrid *grid = nullptr;
    if (!wait_for([&] {
            grid = wx_panel_grids().grid(1);
            return grid && grid->GetNumberRows() == 2 && grid->GetNumberCols() == 2 && grid->GetCellValue(1, 1) == "d";
        }))
        fail("the grid does not show two rows and two columns: [" + message_text(frame) + "]");
    if (!grid->IsShownOnScreen() || grid->GetCellValue(0, 0) != "a" || grid->GetColLabelValue(1) != "B" ||
        grid->GetRowLabelValue(1) != "r2")
        fail("the grid's cells or titles are not the ones set");
    auto *combo = dynamic_cast<wxComboBox *>(panels.control_view(5, 1).window);
    if (!combo || combo->GetCount() != 3 || combo->GetString(2) != "three") fail("button 1 is not the combo of S1");
    if (!dynamic_cast<wxListBox *>(panels.control_view(5, 3).window)) fail("button 3 is not a list box");
    pump(300);
    save_screen_shot("values_panel.png");
    // The docked panel is as wide as its 34 columns of 10 pixels ask.
    {
        wxWindow *bar = wx_panel_shell().bar_window(5);
        if (!bar || bar->GetClientSize().x < 340)
            fail("the values panel is " + std::to_string(bar ? bar->GetClientSize().x : 0) +
                 " pixels wide, not the 340 its columns ask");
    }
    // The tree and the edit field of lines with the usual colour pair (0, 1)
    // keep the desktop's light ground, not the graphics window's black.
    for (int button : {4, 7}) {
        wxWindow *w = wx_panel_shell().control_view(5, button).window;
        if (!w) fail("button " + std::to_string(button) + " of the values panel was not made");
        const wxColour ground = w->GetBackgroundColour();
        if (ground.Red() + ground.Green() + ground.Blue() < 3 * 128)
            fail("button " + std::to_string(button) + " of the values panel is drawn on a dark ground");
    }

    // The grid read back by the statement and by the shell's call.
    type_line(frame, "GRIDVIEW fetch=S2[1], id=1, column=-1, row=-1");
    type_line(frame, "TELL 'cells', S2[1], S2[2], S2[3], S2[4]");
    if (!wait_for([&] { return message_text(frame).find("cells a b c d") != std::string::npos; }))
        fail("GRIDVIEW fetch did not read a, b, c, d: [" + message_text(frame) + "]");
    if (panels.grid_cell(1, -1, -1, ',', ';') != "a,b;c,d")
        fail("the grid reads back " + panels.grid_cell(1, -1, -1, ',', ';'));

    // Enter with a text that is no entry.
    combo->SetFocus();
    pump(100);
    wxUIActionSimulator sim;
    sim.Text("abc");
    pump(100);
    sim.Char(WXK_RETURN);
    pump(200);
    type_line(frame, "TELL 'combo', RN, ST");
    if (!wait_for([&] { return message_text(frame).find("combo -1 abc") != std::string::npos; }))
        fail("Enter in the combo did not post -1 and abc: [" + message_text(frame) + "]");
    // Down takes the first entry, Up from there wraps to the last; neither
    // posts.
    combo->SetFocus();
    pump(100);
    const size_t posted = count_of(message_text(frame), "combo command");
    sim.Char(WXK_DOWN);
    pump(100);
    if (combo->GetSelection() != 0) fail("Down did not choose the first entry");
    sim.Char(WXK_UP);
    pump(200);
    if (combo->GetSelection() != 2) fail("Up from the first entry did not wrap to the last");
    if (count_of(message_text(frame), "combo command") != posted) fail("Up or Down ran the combo's command");

    // The spin edit's up arrow: the right half of its arrows ("-" then "+").
    wxWindow *spin = panels.control_view(5, 2).window;
    wxSpinButton *arrows = nullptr;
    wxTextCtrl *field = nullptr;
    for (wxWindow *child : spin->GetChildren()) {
        if (auto *a = dynamic_cast<wxSpinButton *>(child)) arrows = a;
        if (auto *t = dynamic_cast<wxTextCtrl *>(child)) field = t;
    }
    if (!arrows || !field || field->GetValue() != "5") fail("the spin edit does not show 5 beside its arrows");
    const wxRect up = arrows->GetScreenRect();
    click_at(wxPoint(up.x + up.width * 3 / 4, up.y + up.height / 2));
    type_line(frame, "TELL 'spin', RN, ST");
    if (!wait_for([&] { return message_text(frame).find("spin 1 6") != std::string::npos; }))
        fail("the spin's up arrow did not post 1 and 6: [" + message_text(frame) + "]");
    if (field->GetValue() != "6") fail("the spin edit does not show 6");

    // A click on row 2, column 1 of the grid.
    const wxRect cell = grid->CellToRect(1, 0);
    const wxPoint inside = grid->CalcScrolledPosition(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
    click_at(grid->GetGridWindow()->ClientToScreen(inside));
    type_line(frame, "TELL 'grid', WT, LN, RN, ST");
    if (!wait_for([&] { return message_text(frame).find("grid 14 2 1 c") != std::string::npos; }))
        fail("the click on cell 2, 1 did not post WT 14, LN 2, RN 1: [" + message_text(frame) + "]");
    pump(200);
    save_screen_shot("values_clicked.png");

    // A check-box column: "1 " checks, "10" changes nothing, a click
    // unchecks it and posts the finished edit (WT 15) after the selection.
    type_line(frame, "GRIDVIEW add, id=1, column=3, title='C', type=2");
    type_line(frame, "GRIDVIEW set, id=1, column=3, row=1, text='1 '");
    type_line(frame, "GRIDVIEW set, id=1, column=3, row=1, text='10'");
    type_line(frame, "GRIDVIEW fetch=S2[1], id=1, column=3, row=1");
    type_line(frame, "TELL 'check', S2[1]");
    if (!wait_for([&] {
            const std::string m = message_text(frame);
            return m.find("check 1") != std::string::npos && m.find("check 10") == std::string::npos;
        }))
        fail("the check cell does not read back 1: [" + message_text(frame) + "]");
    pump(200);
    const wxRect box_cell = grid->CellToRect(0, 2);
    click_at(grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(box_cell.GetPosition() + wxPoint(box_cell.width / 2, box_cell.height / 2))));
    type_line(frame, "TELL 'edited', WT, LN, RN, ST");
    if (!wait_for([&] { return message_text(frame).find("edited 15 1 3 -1") != std::string::npos; }))
        fail("the click on the check cell did not post WT 15 with -1: [" + message_text(frame) + "]");
    pump(200);
    save_screen_shot("values_check.png");

    // The tree from its definition file: Parts, Bolts under it, M8 under
    // Bolts; a click on the leaf posts its event and runs its command file.
    auto *tree = dynamic_cast<wxTreeCtrl *>(panels.control_view(5, 4).window);
    if (!tree) fail("button 4 is not a tree view: [" + message_text(frame) + "]");
    wxTreeItemIdValue cookie;
    const wxTreeItemId parts = tree->GetFirstChild(tree->GetRootItem(), cookie);
    if (!parts.IsOk() || tree->GetItemText(parts) != "Parts") fail("the tree's top node is not Parts");
    const wxTreeItemId bolts = tree->GetFirstChild(parts, cookie);
    if (!bolts.IsOk() || tree->GetItemText(bolts) != "Bolts") fail("the node under Parts is not Bolts");
    const wxTreeItemId m8 = tree->GetFirstChild(bolts, cookie);
    if (!m8.IsOk() || tree->GetItemText(m8) != "M8") fail("the node under Bolts is not M8 (its label was std#M8)");
    if (wx_panel_trees().path(handle_of_window(tree), 3) != "Parts/Bolts/M8/") fail("the leaf's path is not Parts/Bolts/M8/");
    tree->ExpandAll();
    pump(200);
    wxRect leaf;
    if (!tree->GetBoundingRect(m8, leaf, true)) fail("the leaf is not shown");
    click_at(tree->ClientToScreen(wxPoint(leaf.x + leaf.width / 2, leaf.y + leaf.height / 2)));
    if (!wait_for([&] { return message_text(frame).find("leaf ran") != std::string::npos; }))
        fail("the click on the leaf did not run its command file: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'tree', LN, RN, BN, ST");
    if (!wait_for([&] { return message_text(frame).find("tree 3 0 4 M8") != std::string::npos; }))
        fail("the leaf's event is not node 3, no children, button 4, M8: [" + message_text(frame) + "]");
    pump(200);
    save_screen_shot("values_tree.png");

    // A click on the list box's second row posts WT 6 with row 2; Shift and
    // a click on the third writes rows 2 and 3 to the list's file.
    // (The list's file is bound directly: LIST's callback= word is refused
    // by the statement's parser.)
    GUI_set_button_file(5, 3, std::string(std::getenv("VELKO_HOME")) + "/picked.txt");
    auto *box = dynamic_cast<wxListBox *>(panels.control_view(5, 3).window);
    if (box->GetCount() < 3) fail("the list box does not show its file's three lines");
    const int row_height = box->GetClientSize().y / 3 > 0 ? box->GetClientSize().y / 3 : 10;
    // The rows are as high as the client area shows three of them.
    auto row_point = [&](int row) {
        for (int y = 1; y < box->GetClientSize().y; ++y)
            if (box->HitTest(wxPoint(10, y)) == row) return box->ClientToScreen(wxPoint(10, y + row_height / 4));
        fail("row " + std::to_string(row) + " of the list box is not shown");
        return wxPoint();
    };
    click_at(row_point(1));
    type_line(frame, "TELL 'list', WT, RN, BN, ST");
    if (!wait_for([&] { return message_text(frame).find("list 6 2 3 second") != std::string::npos; }))
        fail("the click on the list's second row did not post WT 6, RN 2, BN 3: [" + message_text(frame) + "]");
    {
        wxUIActionSimulator keys;
        const wxPoint third = row_point(2);
        keys.MouseMove(third);
        pump(100);
        keys.KeyDown(WXK_SHIFT);
        pump(50);
        keys.MouseClick();
        pump(100);
        keys.KeyUp(WXK_SHIFT);
        pump(200);
    }
    std::string picked;
    if (!wait_for([&] {
            FILE *f = std::fopen("picked.txt", "r");
            if (!f) return false;
            char buffer[256] = {};
            picked.assign(buffer, std::fread(buffer, 1, sizeof buffer - 1, f));
            std::fclose(f);
            return picked == "second\nthird\n";
        }))
        fail("Shift and a click did not write rows 2 and 3 to the list's file: [" + picked + "] [" + message_text(frame) + "]");

    // The password field: Enter posts an empty text, FETCH reads the
    // password.
    auto *secret = dynamic_cast<wxTextCtrl *>(panels.control_view(5, 7).window);
    if (!secret || secret->GetValue() != "pass" || secret->GetHint() != "password")
        fail("button 7 is not the password field with its hint");
    secret->SetFocus();
    secret->SelectAll();
    pump(100);
    {
        wxUIActionSimulator keys;
        keys.Text("hunter2");
        pump(100);
        keys.Char(WXK_RETURN);
        pump(200);
    }
    if (!wait_for([&] { return message_text(frame).find("edit command") != std::string::npos; }))
        fail("Enter in the password field did not run its command: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'edit', BN, '[' // ST // ']'");
    type_line(frame, "STRINGS S4");
    type_line(frame, "FETCH panel=5, button=7, text=S4");
    type_line(frame, "TELL 'fetched', S4");
    if (!wait_for([&] { return message_text(frame).find("fetched hunter2") != std::string::npos; }))
        fail("FETCH did not read the password: [" + message_text(frame) + "]");
    if (message_text(frame).find("edit 7 []") == std::string::npos)
        fail("the password field's event carried a text: [" + message_text(frame) + "]");

    // The slider from 5: one step right posts 6 and runs its command; set
    // by a statement it posts nothing.
    auto *slider = dynamic_cast<wxSlider *>(panels.control_view(5, 6).window);
    if (!slider || slider->GetValue() != 5 || slider->GetMax() != 20) fail("button 6 is not the slider at 5 of 0..20");
    slider->SetFocus();
    pump(100);
    {
        wxUIActionSimulator keys;
        keys.Char(WXK_RIGHT);
        pump(200);
    }
    type_line(frame, "TELL 'slider', RN, ST");
    if (!wait_for([&] { return message_text(frame).find("slider 6 6") != std::string::npos; }))
        fail("the slider's step did not post 6: [" + message_text(frame) + "]");
    if (count_of(message_text(frame), "slider command") != 1) fail("the slider's command did not run once");

    // The rich edit shows its RTF file's runs; INSERT appends another file.
    auto *rich = dynamic_cast<wxRichTextCtrl *>(panels.control_view(5, 5).window);
    if (!rich || rich->GetValue() != "Plain Bold red\nsecond line")
        fail("button 5 does not show the RTF file's text: [" + (rich ? rich->GetValue().ToStdString() : "") + "]");
    wxRichTextAttr bold, plain;
    if (!rich->GetStyle(7, bold) || bold.GetFontWeight() != wxFONTWEIGHT_BOLD || !rich->GetStyle(1, plain) ||
        plain.GetFontWeight() == wxFONTWEIGHT_BOLD)
        fail("the rich edit's Bold is not bold beside plain text");
    type_line(frame, "INSERT panel=5, button=5, rtf=more.rtf, append");
    if (!wait_for([&] { return rich->GetValue() == "Plain Bold red\nsecond lineappended"; }))
        fail("INSERT rtf= did not append the second file: [" + rich->GetValue().ToStdString() + "]");
    pump(200);
    save_screen_shot("values_rich.png");

    // A script's calls reach the grid of the window.
    type_line(frame, "PYTHON cells");
    if (!wait_for([&] { return message_text(frame).find("script reads zz") != std::string::npos; }))
        fail("the script's Grid calls did not reach the grid: [" + message_text(frame) + "]");
    if (grid->GetCellValue(0, 1) != "zz") fail("the script's cell text is not shown");

    // Off: the bar goes with its grid, and every id goes back.
    type_line(frame, "PANEL off, panel=5");
    if (!wait_for([&] { return panels.bar_window(5) == nullptr && !wx_panel_grids().has(1); }))
        fail("PANEL off left the bar or its grid");
    if (dynamic_command_ids().free_count() != free_ids) fail("the controls' and grid's ids did not return to the pool");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A hook that notes the order in which hooks see a click.
class OrderHook : public WindowHook {
public:
    OrderHook(std::string *seen, char name) {
        Bind(wxEVT_LEFT_DOWN, [seen, name](wxMouseEvent &e) {
            *seen += name;
            e.Skip();
        });
    }
};

// Radio and group boxes, a scroll bar, the multicolumn combos and the
// window hooks of a panel.
void frames(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    const size_t free_ids = dynamic_command_ids().free_count();
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "STRINGS S3[4], S4[3], S5[3], S6[3], S7[2], S8[1], S9[2]");
    type_line(frame, "S3[1] = '0'; S3[2] = '20'; S3[3] = '5'; S3[4] = '4'");
    type_line(frame, "S4[1] = 'small'; S4[2] = 'medium'; S4[3] = 'large'");
    type_line(frame, "S5[1] = 'a1,a2,a3'; S5[2] = 'b1,b2'; S5[3] = 'c1'");
    type_line(frame, "S6[1] = '50'; S6[2] = '50'; S6[3] = '50'");
    type_line(frame, "S7[1] = '@Red'; S7[2] = 'Green'");
    type_line(frame, "S8[1] = 'dot.bmp'; S9[1] = '@Ink#1'; S9[2] = 'Paper'");
    type_line(frame, "PANEL panel=6, pin=-17, unit=10, columns=40, row=34, title='Frames'");
    type_line(frame, "OPTIONS panel=6, file=frm");
    if (!wait_for([&] {
            for (int b = 1; b <= 8; ++b)
                if (!panels.control_view(6, b).window) return false;
            return true;
        }))
        fail("the panel's controls were not all made: [" + message_text(frame) + "]");
    pump(300);

    // The column of radio items: equal rows below the header, 2 apart.
    wxWindow *column = panels.control_view(6, 1).window;
    std::vector<wxRadioButton *> items;
    for (wxWindow *child : column->GetChildren())
        if (auto *item = dynamic_cast<wxRadioButton *>(child)) items.push_back(item);
    if (items.size() != 3) fail("the radio box does not hold three items");
    const int header = column->GetCharHeight() / 2, row = (column->GetClientSize().y - header) / 3;
    for (int k = 0; k < 3; ++k)
        if (items[size_t(k)]->GetPosition() != wxPoint(2, header + k * row) ||
            items[size_t(k)]->GetSize().y != row - 2)
            fail("radio item " + std::to_string(k + 1) + " is not in its row");
    if (!items[0]->GetValue()) fail("the first radio item is not checked");
    click_at(centre_of(items[1]));
    type_line(frame, "TELL 'radio', RN, ST");
    if (!wait_for([&] { return message_text(frame).find("radio 0 2") != std::string::npos; }))
        fail("the second radio item did not post 2: [" + message_text(frame) + "]");
    // The row of radio items: equal columns.
    wxWindow *across = panels.control_view(6, 2).window;
    std::vector<wxWindow *> row_items;
    for (wxWindow *child : across->GetChildren())
        if (dynamic_cast<wxRadioButton *>(child)) row_items.push_back(child);
    const int w = (across->GetClientSize().x - 2 * 3 - 2) / 3;
    if (row_items.size() != 3 || row_items[2]->GetPosition().x != 2 + 2 * (w + 2) || row_items[2]->GetSize().x != w)
        fail("the radio row's items are not in equal columns");
    auto *group = dynamic_cast<wxStaticBox *>(panels.control_view(6, 3).window);
    if (!group || group->GetLabel() != "Options") fail("the group box does not show Options");

    // The scroll bar: the statement's position posts nothing, a click does.
    auto *bar = dynamic_cast<wxScrollBar *>(panels.control_view(6, 4).window);
    if (!bar || bar->GetThumbPosition() != 5 || bar->GetThumbSize() != 4) fail("the scroll bar is not at 5 with a thumb of 4");
    const wxRect track = bar->GetScreenRect();
    click_at(wxPoint(track.x + track.width - 4, track.y + track.height / 2));
    pump(300);
    const int moved = bar->GetThumbPosition();
    type_line(frame, "TELL 'scroll', RN, ST");
    const std::string scrolled = "scroll " + std::to_string(moved) + " " + std::to_string(moved);
    if (moved == 5 || !wait_for([&] { return message_text(frame).find(scrolled) != std::string::npos; }))
        fail("the scroll bar's click did not post its new position " + scrolled + ": [" + message_text(frame) + "]");
    if (count_of(message_text(frame), "scroll command") < 1) fail("the scroll bar's command did not run");

    // The combo of cells: a row is chosen from its drop-down.
    auto *cells = dynamic_cast<wxComboCtrl *>(panels.control_view(6, 5).window);
    if (!cells) fail("button 5 is not a combo of cells");
    cells->Popup();
    pump(300);
    auto *list = dynamic_cast<wxListView *>(cells->GetPopupControl()->GetControl());
    if (!list || list->GetItemCount() != 3 || list->GetColumnCount() != 3 || list->GetItemText(1, 2) != "b2")
        fail("the drop-down does not show the entries' cells (b1 | b2 | b2)");
    save_screen_shot("frames_cells.png");
    wxRect second;
    list->GetItemRect(1, second);
    click_at(list->ClientToScreen(wxPoint(second.x + 20, second.y + second.height / 2)));
    type_line(frame, "TELL 'cells', RN, ST");
    if (!wait_for([&] { return message_text(frame).find("cells 2 b1,b2,b2") != std::string::npos; }))
        fail("choosing row 2 did not post 2 and b1,b2,b2: [" + message_text(frame) + "]");
    if (cells->GetValue() != "b1" || cells->IsPopupShown()) fail("the combo does not show b1 with its list closed");

    // The check-and-text combo: the text chooses, the check keeps it open.
    auto *checks = dynamic_cast<wxComboCtrl *>(panels.control_view(6, 6).window);
    if (!checks) fail("button 6 is not a multicolumn combo");
    checks->Popup();
    pump(300);
    auto *grid = dynamic_cast<wxGrid *>(checks->GetPopupControl()->GetControl());
    if (!grid || grid->GetNumberRows() != 2 || grid->GetCellValue(0, 0) != "1" || grid->GetCellValue(0, 1) != "Red")
        fail("the drop-down grid does not show Red checked");
    const auto click_cell = [&](int r, int c) {
        const wxRect cell = grid->CellToRect(r, c);
        click_at(grid->GetGridWindow()->ClientToScreen(
            grid->CalcScrolledPosition(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2))));
    };
    click_cell(1, 0);
    pump(200);
    if (!checks->IsPopupShown() || grid->GetCellValue(1, 0) != "1") fail("a check closed the drop-down");
    // Keys typed into the open drop-down stop there (the grid handed them
    // to its parent, which gave them back: the program ran out of stack).
    {
        wxUIActionSimulator sim;
        grid->SetFocus();
        sim.Text("xy");
        pump(200);
    }
    checks->Dismiss();
    pump(200);
    type_line(frame, "TELL 'check', LN, RN, ST");
    if (!wait_for([&] { return message_text(frame).find("check 0 2 1") != std::string::npos; }))
        fail("the check of row 2 did not post 1: [" + message_text(frame) + "]");
    checks->Popup();
    pump(300);
    save_screen_shot("frames_checks.png");
    click_cell(0, 1);
    type_line(frame, "TELL 'chosen', LN, RN, ST");
    if (!wait_for([&] { return message_text(frame).find("chosen 1 1 Red") != std::string::npos; }))
        fail("choosing Red did not post 1, 1, Red: [" + message_text(frame) + "]");
    if (checks->GetValue() != "Red" || checks->IsPopupShown()) fail("the combo does not show Red with its list closed");

    // The image combo: its rows show the image.
    auto *images = dynamic_cast<wxComboCtrl *>(panels.control_view(6, 7).window);
    if (!images) fail("button 7 is not a multicolumn combo");
    images->Popup();
    pump(400);
    auto *image_grid = dynamic_cast<wxGrid *>(images->GetPopupControl()->GetControl());
    if (!image_grid || image_grid->GetCellValue(0, 1) != "0" || image_grid->GetCellValue(1, 1) != "65" ||
        image_grid->GetRowSize(0) < 16 || image_grid->GetCellValue(0, 2) != "Ink" || image_grid->GetColSize(2) < 100)
        fail("the image combo's rows do not point at their images, or its text column is narrow: " +
             std::to_string(image_grid ? image_grid->GetColSize(2) : 0));
    save_screen_shot("frames_images.png");
    // A right click in the list goes to the grid, then the hook closes it.
    {
        const wxRect cell = image_grid->CellToRect(0, 2);
        wxUIActionSimulator sim;
        sim.MouseMove(image_grid->GetGridWindow()->ClientToScreen(
            image_grid->CalcScrolledPosition(cell.GetPosition() + wxPoint(4, cell.height / 2))));
        pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        pump(300);
    }
    if (images->IsPopupShown()) fail("a right click in the drop-down did not close it");

    // Hooks: the newest sees a click first; one leaves from the middle; the
    // window's end takes the rest off.
    auto *target = new wxWindow(column->GetParent(), wxID_ANY, wxPoint(220, 200), wxSize(50, 40));
    target->SetBackgroundColour(*wxBLUE);
    std::string seen;
    target->Bind(wxEVT_LEFT_DOWN, [&seen](wxMouseEvent &e) {
        seen += 'w';
        e.Skip();
    });
    auto a = std::make_unique<OrderHook>(&seen, 'a');
    auto b = std::make_unique<OrderHook>(&seen, 'b');
    auto c = std::make_unique<OrderHook>(&seen, 'c');
    a->HookWindow(target);
    b->HookWindow(target);
    c->HookWindow(target);
    pump(200);
    click_at(centre_of(target));
    if (seen != "cbaw") fail("the hooks saw the click as " + seen + ", not newest first and before the window");
    b->HookWindow(nullptr);
    seen.clear();
    pump(800);  // not a double click
    click_at(centre_of(target));
    if (seen != "caw" || window_hook_count(target) != 2) fail("after the middle hook left they saw " + seen);
    target->Destroy();
    pump(200);
    if (a->hooked() || c->hooked()) fail("hooks stayed on a window that went");

    // The tree's nodes show their icons: one file read once, a branch
    // with its second image while expanded.
    auto *tree = dynamic_cast<wxTreeCtrl *>(panels.control_view(6, 8).window);
    if (!tree) fail("button 8 is not a tree");
    wxTreeItemIdValue cookie;
    const wxTreeItemId parts = tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId bolts = parts.IsOk() ? tree->GetFirstChild(parts, cookie) : wxTreeItemId();
    const wxTreeItemId m8 = bolts.IsOk() ? tree->GetFirstChild(bolts, cookie) : wxTreeItemId();
    if (!m8.IsOk() || !tree->GetImageList() || tree->GetImageList()->GetImageCount() != 2)
        fail("the tree does not hold its three nodes with two images");
    if (tree->GetItemImage(parts) != 0 || tree->GetItemImage(bolts) != 0 ||
        tree->GetItemImage(bolts, wxTreeItemIcon_Expanded) != 1 || tree->GetItemImage(m8) != 1)
        fail("the nodes do not show their images");
    pump(200);
    save_screen_shot("frames_tree.png");

    // A grid row added with the header word shows no title beside it.
    type_line(frame, "GRIDVIEW on, id=2, panel=6, x=150, y=250, width=120, height=100, style=1");
    type_line(frame, "GRIDVIEW add, id=2, column=1, title='A'");
    type_line(frame, "GRIDVIEW add, id=2, row=1, title='r1', header");
    type_line(frame, "GRIDVIEW add, id=2, row=2, title='r2'");
    wxGrid *rows = nullptr;
    if (!wait_for([&] {
            rows = wx_panel_grids().grid(2);
            return rows && rows->GetNumberRows() == 2;
        }))
        fail("the second grid does not show two rows: [" + message_text(frame) + "]");
    if (rows->GetRowLabelValue(0) != "" || rows->GetRowLabelValue(1) != "r2")
        fail("the row added with the header word shows a title");
    pump(200);
    save_screen_shot("frames_grid.png");

    // A list window floats in a bar of its own; a click on a row posts it
    // and writes it to the list's file.
    type_line(frame, "LIST w=3, file='rows.lst'");
    wxListBox *rows_box = nullptr;
    if (!wait_for([&] {
            rows_box = dynamic_cast<wxListBox *>(wx_list_bars().list_window(2));
            return rows_box && rows_box->GetCount() == 3 && rows_box->IsShownOnScreen();
        }))
        fail("LIST w=3 did not show a bar with three rows: [" + message_text(frame) + "]");
    type_line(frame, "LIST w=3, l='picked.txt'");
    // Without a window manager nothing keeps the floating bar above the
    // main frame that typing raised.
    wxGetTopLevelParent(rows_box)->Raise();
    pump(300);
    {
        const wxRect at = rows_box->GetScreenRect();
        if (!wxRect(0, 0, 1280, 1024).Contains(at)) fail("the list bar lies off the screen at " + std::to_string(at.x) + "," + std::to_string(at.y) + " " + std::to_string(at.width) + "x" + std::to_string(at.height));
    }
    save_screen_shot("frames_list.png");
    {
        const wxRect second = rows_box->GetScreenRect();
        const int line = rows_box->GetCharHeight() + 8;
        wxUIActionSimulator sim;
        sim.MouseMove(wxPoint(second.x + 20, second.y + line + line / 2));
        pump(150);
        sim.MouseClick();
        pump(300);
    }
    type_line(frame, "TELL 'listed', WT, LN, RN, ST");
    if (!wait_for([&] { return message_text(frame).find("listed 6 3 2 second") != std::string::npos; }))
        fail("the list row did not post WT 6, LN 3, RN 2: [" + message_text(frame) + "]");
    {
        std::FILE *f = std::fopen("picked.txt", "r");
        char got[64] = {};
        const size_t n = f ? std::fread(got, 1, sizeof got - 1, f) : 0;
        if (f) std::fclose(f);
        if (std::string(got, n) != "second\n") fail("the list's file holds [" + std::string(got, n) + "]");
    }
    type_line(frame, "LIST w=3, add='fourth', pos=1");
    type_line(frame, "LIST w=3, dump='shown.txt'");
    type_line(frame, "TYPE shown.txt");
    if (!wait_for([&] { return rows_box->GetCount() == 4 && rows_box->GetString(1) == "fourth"; }))
        fail("LIST add= did not put fourth second");
    type_line(frame, "LIST w=3, off");
    if (!wait_for([&] { return wx_list_bars().list_window(2) == nullptr; })) fail("LIST off left the list bar");

    type_line(frame, "PANEL off, panel=6");
    if (!wait_for([&] { return panels.bar_window(6) == nullptr; })) fail("PANEL off left the bar");
    if (dynamic_command_ids().free_count() != free_ids) fail("the controls' ids did not return to the pool");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A tree's nodes frozen and thawed with the nodes under them, and nodes
// selected by request: the closed nodes above open, a silent request runs
// nothing, another chooses the node as a click would.
void trees(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=7, pin=-17, unit=10, columns=24, row=20, title='Trees'");
    type_line(frame, "OPTIONS panel=7, file=trk");
    wxTreeCtrl *tree = nullptr;
    if (!wait_for([&] {
            tree = dynamic_cast<wxTreeCtrl *>(panels.control_view(7, 1).window);
            return tree && tree->GetCount() == 4;
        }))
        fail("the panel's tree with four nodes was not made: [" + message_text(frame) + "]");
    const WindowHandle key = handle_of_window(tree);
    wxTreeItemIdValue cookie;
    const wxTreeItemId parts = tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId bolts = tree->GetFirstChild(parts, cookie);
    const wxTreeItemId m8 = tree->GetFirstChild(bolts, cookie);
    const auto leaf_runs = [&] {
        const std::string m = message_text(frame);
        size_t count = 0;
        for (size_t at = m.find("leaf ran"); at != std::string::npos; at = m.find("leaf ran", at + 1)) ++count;
        return count;
    };
    const auto click_node = [&](const wxTreeItemId &item) {
        wxRect r;
        if (!tree->GetBoundingRect(item, r, true)) fail("the node is not shown");
        click_at(tree->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
        pump(400);
    };

    type_line(frame, "FREEZE panel=7, button=1, node=2");
    if (!wait_for([&] { return !wx_panel_trees().enabled(key, 2) && !wx_panel_trees().enabled(key, 3); }))
        fail("FREEZE node=2 did not disable Bolts and M8: [" + message_text(frame) + "]");
    if (!wx_panel_trees().enabled(key, 1) || !wx_panel_trees().enabled(key, 4)) fail("FREEZE node=2 disabled other nodes");
    tree->ExpandAll();
    pump(200);
    click_node(m8);
    if (leaf_runs() != 0 || tree->GetSelection() == m8) fail("a click on the frozen leaf chose it");
    save_screen_shot("trees_frozen.png");
    type_line(frame, "UNFREEZE panel=7, button=1, node=2");
    if (!wait_for([&] { return wx_panel_trees().enabled(key, 3); })) fail("UNFREEZE did not enable M8");
    click_node(m8);
    if (!wait_for([&] { return leaf_runs() == 1; }))
        fail("a click on the thawed leaf did not run its command: [" + message_text(frame) + "]");

    // A silent request opens the path and selects without running.
    tree->CollapseAll();
    pump(200);
    type_line(frame, "CLICK panel=7, button=1, select='Parts/Bolts/M8/', silent");
    if (!wait_for([&] { return tree->GetSelection() == m8; }))
        fail("CLICK select= did not select M8: [" + message_text(frame) + "]");
    if (!tree->IsExpanded(parts) || !tree->IsExpanded(bolts)) fail("the nodes above M8 did not open");
    pump(300);
    if (leaf_runs() != 1) fail("the silent request ran the leaf's command");
    save_screen_shot("trees_selected.png");
    type_line(frame, "CLICK panel=7, button=1, select='$4'");
    type_line(frame, "TELL 'chosen', LN, RN, BN, ST");
    if (!wait_for([&] { return message_text(frame).find("chosen 4 0 1 Tools") != std::string::npos; }))
        fail("CLICK select='$4' did not choose Tools: [" + message_text(frame) + "]");
    type_line(frame, "CLICK panel=7, button=1, select='Parts/Bolts/M8'");
    if (!wait_for([&] { return message_text(frame).find("Search for [Parts/Bolts/M8] failed") != std::string::npos; }))
        fail("a path without its last separator found a node");
    // A list bar's close button closes it and runs LIST_CLOSE_ACTION with
    // the list's window number.
    type_line(frame, "LIST w=3, file='rows.lst'");
    if (!wait_for([&] { return wx_list_bars().list_window(2) && wx_list_bars().list_window(2)->IsShownOnScreen(); }))
        fail("LIST w=3 did not show its bar: [" + message_text(frame) + "]");
    pump(300);
    // The list box scrolls sideways as far as its longest row ("second")
    // and one character more, at LIST_FONT_WIDTH pixels a character.
    auto *rows_box = dynamic_cast<wxListBox *>(wx_list_bars().list_window(2));
    if (!rows_box || list_box_extent(rows_box) != 7 * panel_settings().list_font_width)
        fail("the list box's extent is not 7 characters: " + std::to_string(rows_box ? list_box_extent(rows_box) : -2));
    wxAuiPaneInfo &pane = frame.bars().GetPane("list2");
    if (!pane.IsOk() || !pane.frame) fail("the list bar does not float in a frame of its own");
    pane.frame->Close();
    if (!wait_for([&] { return message_text(frame).find("list closed 3") != std::string::npos; }))
        fail("closing the list bar did not run LIST_CLOSE_ACTION with 3: [" + message_text(frame) + "]");
    if (wx_list_bars().list_window(2) && wx_list_bars().list_window(2)->IsShownOnScreen()) fail("the closed list bar still shows");
    type_line(frame, "TELL 'close event', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("close event 3 -1 5") != std::string::npos; }))
        fail("closing the list bar posted no close event for 3: [" + message_text(frame) + "]");
    type_line(frame, "LIST w=3, off");

    // A list bar with columns: a header click sorts its rows by that
    // column; with MULTI_COLUMN_LIST_SORT=no it posts the column instead.
    type_line(frame, "LIST w=4, typ=1, file='cols.lst'");
    wxListCtrl *cols = nullptr;
    if (!wait_for([&] {
            cols = dynamic_cast<wxListCtrl *>(wx_list_bars().list_window(3));
            return cols && cols->GetItemCount() == 2 && cols->IsShownOnScreen();
        }))
        fail("LIST w=4, typ=1 did not show two rows with columns: [" + message_text(frame) + "]");
    wxGetTopLevelParent(cols)->Raise();
    pump(400);
    const wxPoint head = cols->GetScreenPosition() + wxPoint(10, 8);
    click_at(head);
    if (!wait_for([&] { return cols->GetItemText(0, 0) == "alpha" && cols->GetItemText(1, 0) == "beta"; }))
        fail("a click on the first header did not sort the rows");
    if (cols->GetItemText(0, 1) != "1") fail("the sort did not move the row's other cells with it");
    save_screen_shot("trees_list_sorted.png");
    setenv("MULTI_COLUMN_LIST_SORT", "no", 1);
    pump(800);  // not a double click
    click_at(head + wxPoint(cols->GetColumnWidth(0), 0));
    type_line(frame, "TELL 'header', WT, LN, RN, ST");
    if (!wait_for([&] { return message_text(frame).find("header 6 4 0 2") != std::string::npos; }))
        fail("a header click with MULTI_COLUMN_LIST_SORT=no did not post column 2: [" + message_text(frame) + "]");
    unsetenv("MULTI_COLUMN_LIST_SORT");
    type_line(frame, "LIST w=4, off");

    // A chosen node's path answers a waiting POLLING's os= variable.
    type_line(frame, "STRINGS PICKED");
    type_line(frame, "PICKED = 'none'");
    type_line(frame, "POLLING os=PICKED; 'pick';;");
    click_node(m8);
    if (!wait_for([&] { return leaf_runs() == 2; })) fail("the leaf chosen during POLLING did not run");
    type_line(frame, "TELL 'picked', PICKED");
    if (!wait_for([&] { return message_text(frame).find("picked Parts/Bolts/M8/") != std::string::npos; }))
        fail("the node's path did not answer POLLING os=: [" + message_text(frame) + "]");

    // The default boxes: squares of the tree's button images.
    wxImageList *squares = tree->GetButtonsImageList();
    if (!squares || squares->GetImageCount() != 4) fail("the tree has no box images");
    save_screen_shot("trees_square_boxes.png");

    // Boxes from image files, the one under the mouse from its own file;
    // fonts given to a tree and to a grid combo.
    setenv("TREEVIEW_BOX", "bitmap", 1);
    setenv("TREEVIEW_BOX_IMAGE_COLLAPSED", "shut.bmp", 1);
    setenv("TREEVIEW_BOX_IMAGE_EXPANDED", "open.bmp", 1);
    setenv("TREEVIEW_BOX_IMAGE_EXPANDED_HOVER", "over.bmp", 1);
    type_line(frame, "STRINGS S7[2]");
    type_line(frame, "S7[1] = '@Red'; S7[2] = 'Green'");
    type_line(frame, "PANEL panel=8, pin=-17, unit=10, columns=24, row=30, title='Boxes'");
    type_line(frame, "OPTIONS panel=8, file=boxes");
    wxTreeCtrl *boxed = nullptr;
    wxWindow *combo = nullptr;
    if (!wait_for([&] {
            boxed = dynamic_cast<wxTreeCtrl *>(panels.control_view(8, 1).window);
            combo = panels.control_view(8, 2).window;
            return boxed && combo && boxed->GetCount() == 4 && boxed->IsShownOnScreen();
        }))
        fail("the panel of boxes was not made: [" + message_text(frame) + "]");
    for (const char *name : {"TREEVIEW_BOX", "TREEVIEW_BOX_IMAGE_COLLAPSED", "TREEVIEW_BOX_IMAGE_EXPANDED",
                             "TREEVIEW_BOX_IMAGE_EXPANDED_HOVER"})
        unsetenv(name);
    if (boxed->GetFont().GetFaceName() != "Serif" || boxed->GetFont().GetPixelSize().y < 15)
        fail("the tree did not take its font: " + boxed->GetFont().GetNativeFontInfoDesc().ToStdString());
    if (multicolumn_row_height(combo) < 30) fail("the combo's rows are lower than their font");
    const TreeBoxes *boxes = wx_panel_trees().boxes(handle_of_window(boxed));
    if (!boxes) fail("the tree has no boxes");
    const wxTreeItemId parts2 = boxed->GetFirstChild(boxed->GetRootItem(), cookie);
    const wxTreeItemId bolts2 = boxed->GetFirstChild(parts2, cookie);
    boxed->Collapse(bolts2);
    wxGetTopLevelParent(boxed)->Raise();
    pump(400);
    const auto box_colour = [&](const wxTreeItemId &item) {
        const wxImage shot = screen_image(boxed);
        const wxPoint c = boxes->box_centre(item);
        if (c.x < 0 || c.x >= shot.GetWidth() || c.y < 0 || c.y >= shot.GetHeight()) fail("a box lies outside the tree");
        return (shot.GetRed(c.x, c.y) << 16) | (shot.GetGreen(c.x, c.y) << 8) | shot.GetBlue(c.x, c.y);
    };
    if (box_colour(parts2) != 0x0000C8 || box_colour(bolts2) != 0xC80000)
        fail("the boxes do not show their images: " + std::to_string(box_colour(parts2)) + " " +
             std::to_string(box_colour(bolts2)));
    save_screen_shot("trees_bitmap_boxes.png");
    {
        wxUIActionSimulator sim;
        sim.MouseMove(boxed->ClientToScreen(boxes->box_centre(parts2)));
    }
    if (!wait_for([&] { return boxes->hovered() == parts2; })) fail("the box under the mouse is not known");
    pump(300);
    if (box_colour(parts2) != 0x00A000 || box_colour(bolts2) != 0xC80000)
        fail("the box under the mouse does not show its image: " + std::to_string(box_colour(parts2)));
    save_screen_shot("trees_hover_box.png");
    {
        wxUIActionSimulator sim;
        sim.MouseMove(boxed->ClientToScreen(wxPoint(boxed->GetClientSize().x - 5, boxed->GetClientSize().y - 5)));
    }
    if (!wait_for([&] { return !boxes->hovered().IsOk(); })) fail("the box stays under the mouse");
    pump(300);
    if (box_colour(parts2) != 0x0000C8) fail("the box did not go back to its image");
    static_cast<wxComboCtrl *>(combo)->Popup();
    pump(400);
    save_screen_shot("trees_combo_font.png");
    static_cast<wxComboCtrl *>(combo)->Dismiss();
    type_line(frame, "PANEL off, panel=8");

    // A grid shows the panel's font (the graphics font as WINFONT made it)
    // and no row is lower than the font.
    type_line(frame, "WINFONT name='Serif', height=40");
    type_line(frame, "PANEL panel=9, pin=-17, unit=10, columns=24, row=14, title='Grid font'");
    type_line(frame, "GRIDVIEW on, id=3, panel=9, x=10, y=10, width=220, height=120");
    type_line(frame, "GRIDVIEW add, id=3, column=1, title='A'");
    type_line(frame, "GRIDVIEW add, id=3, row=1, title='r1', size=10");
    type_line(frame, "GRIDVIEW set, id=3, column=1, row=1, text='big'");
    wxGrid *big = nullptr;
    if (!wait_for([&] {
            big = wx_panel_grids().grid(3);
            return big && big->GetNumberRows() == 1 && big->GetCellValue(0, 0) == "big";
        }))
        fail("the grid of panel 9 was not filled: [" + message_text(frame) + "]");
    if (big->GetRowSize(0) < 40 || big->GetDefaultCellFont().GetFaceName() != "Serif")
        fail("the grid's row is lower than its font or the font is not the panel's: " +
             std::to_string(big->GetRowSize(0)));
    pump(300);
    save_screen_shot("trees_grid_font.png");
    type_line(frame, "PANEL off, panel=9");
    type_line(frame, "PANEL off, panel=7");
    if (!wait_for([&] { return panels.bar_window(7) == nullptr; })) fail("PANEL off left the bar");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A menu of the bar opened with a click and closed with Esc gives the
// keyboard back to the command line: the letters typed next, with no click
// into the command edit first, land there and the line runs. Once with the
// pointer still on the title, once with it on the menu's first item.
void menu_escape(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(300);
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
    const auto words = words_of(screen_rect(strip));
    if (words.empty()) fail("the menu bar shows no title");
    const wxPoint title(strip.x + (words[0].first + words[0].second) / 2, strip.y + strip.height / 2);
    for (int round = 1; round <= 2; ++round) {
        frame.Raise();
        frame.command_edit()->SetFocus();
        pump(200);
        click_at(title);
        if (!wait_for([&] { return opened == round; })) fail("a click on the Window title did not open its menu");
        pump(300);
        if (round == 1) save_frame_shot(frame, "escape_open.png");
        wxUIActionSimulator sim;
        // The second time the pointer rests on the menu's first item, so
        // that the menu has an item chosen when Esc comes.
        if (round == 2) {
            sim.MouseMove(wxPoint(title.x + 20, strip.GetBottom() + 12));
            pump(300);
        }
        sim.Char(WXK_ESCAPE);
        if (!wait_for([&] { return closed == round; })) fail("Esc did not close the menu");
        if (round == 2) sim.MouseMove(title);
        pump(300);
        if (round == 1) save_frame_shot(frame, "escape_closed.png");
        const std::string line = "TELL 'after esc', " + std::to_string(round);
        if (!sim.Text(line.c_str())) fail("the input simulation cannot type");
        pump(300);
        const std::string typed = frame.command_edit()->GetValue().ToStdString();
        if (typed != line) fail("after Esc the typed letters did not reach the command edit: [" + typed + "]");
        sim.Char(WXK_RETURN);
        if (!wait_for([&] { return message_text(frame).find("after esc " + std::to_string(round)) != std::string::npos; }))
            fail("the line typed after Esc did not run: [" + message_text(frame) + "]");
    }
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A page bar shows its pages as a stack of captions with one page open
// under its caption: the first page starts open, a click on the last
// caption opens that page (its button then posts its page and number) and moves the
// captions in between up; removing a page takes its caption away.
void page_stack(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=20, pin=-17, container=page, unit=10, columns=20, row=20, title='Stack'");
    type_line(frame, "PANEL panel=21, pageof=20, title='Shapes'");
    type_line(frame, "PANEL panel=22, pageof=20, title='Views'");
    type_line(frame, "PANEL panel=23, pageof=20, title='Lines'");
    type_line(frame, "OPTIONS panel=23, file=lines");
    auto *stack = dynamic_cast<PageStack *>(panels.pages(20));
    if (!stack) fail("panel 20 is no page stack: [" + message_text(frame) + "]");
    if (!wait_for([&] { return stack->GetPageCount() == 3 && panels.control_view(23, 1).window; }))
        fail("the page bar does not hold three pages with the button: [" + message_text(frame) + "]");
    pump(400);
    if (stack->GetSelection() != 0 || !stack->GetPage(0)->IsShown() || stack->GetPage(2)->IsShown())
        fail("the first page is not the one open");
    for (size_t i = 0; i < 3; ++i)
        if (!stack->caption(i) || !stack->caption(i)->IsShown()) fail("a page has no caption on show");
    if (stack->caption(0)->GetLabel() != "Shapes" || stack->caption(2)->GetLabel() != "Lines")
        fail("the captions do not carry the pages' titles");
    // Open first page: its caption on top, the page under it, the other
    // two captions at the bottom of the bar.
    const auto top_of = [](wxWindow *w) { return w->GetPosition().y; };
    if (!(top_of(stack->caption(0)) < top_of(stack->GetPage(0)) && top_of(stack->GetPage(0)) < top_of(stack->caption(1)) &&
          top_of(stack->caption(1)) < top_of(stack->caption(2))))
        fail("the first page does not sit between its caption and the later ones");
    if (stack->GetClientSize().y - (top_of(stack->caption(2)) + stack->caption(2)->GetSize().y) > 2)
        fail("the later captions do not sit at the bottom of the bar");
    save_frame_shot(frame, "page_stack_first.png");
    click_at(centre_of(stack->caption(2)));
    if (!wait_for([&] { return stack->GetSelection() == 2; })) fail("a click on the last caption did not open its page");
    pump(300);
    if (stack->GetPage(0)->IsShown() || !stack->GetPage(2)->IsShown()) fail("the first page stayed open");
    if (!(top_of(stack->caption(1)) < top_of(stack->caption(2)) && top_of(stack->caption(2)) < top_of(stack->GetPage(2))))
        fail("the captions before the open page are not above it");
    save_frame_shot(frame, "page_stack_last.png");
    click_at(centre_of(panels.control_view(23, 1).window));
    pump(300);
    type_line(frame, "TELL 'page button', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("page button 23 1 5") != std::string::npos; }))
        fail("the button on the opened page did not post its page, button and WT 5: [" + message_text(frame) + "]");
    type_line(frame, "PANEL off, panel=22");
    if (!wait_for([&] { return stack->GetPageCount() == 2 && !stack->caption(2); })) fail("PANEL off left the page's caption");
    if (stack->caption(1)->GetLabel() != "Lines") fail("the caption of the removed page is still there");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// Keys typed in a graphics window while an input waits show in the command
// edit as they are typed; Enter answers the input with them and clears the
// edit.
void graphics_keys(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    pump(200);
    GraphicsView *view = frame.graphics_view();
    pollgo();
    wxUIActionSimulator sim;
    sim.MouseMove(centre_of(view));
    pump(200);
    view->SetFocus();
    if (!wait_for([&] { return wxWindow::FindFocus() == view; })) fail("the graphics area does not take the keyboard");
    if (!sim.Text("12,5")) fail("the input simulation cannot type");
    if (!wait_for([&] { return frame.command_edit()->GetValue() == "12,5"; }))
        fail("the keys typed in the graphics area do not show in the command edit: [" +
             frame.command_edit()->GetValue().ToStdString() + "]");
    save_frame_shot(frame, "graphics_keys.png");
    sim.Char(WXK_RETURN);
    if (!wait_for([&] { return graphics_input_state().input_active == 0; })) fail("Enter did not answer the input");
    if (!wait_for([&] { return frame.command_edit()->GetValue().empty(); }))
        fail("the answered input left its text in the command edit");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A docked dialog bar asked for in graphics window 2 lies in that window's
// frame: at the left of its view, with a working button; INFOGUI(2) lists
// it and INFOGUI(0) does not, its record reads side -17 with its place from
// the frame's corner; closing the window takes it down with its ids.
void frame_dialog_bar(CMainFrame &frame) {
    MdiArea *area = frame.area();
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    const size_t free_before = dynamic_command_ids().free_count();
    if (window_menu_new_window() != 2) fail("the second graphics window was not made: [" + message_text(frame) + "]");
    CChildFrame *two = area->child(2);
    if (!two) fail("window 2 has no frame");
    pump(300);
    const size_t free_with_two = dynamic_command_ids().free_count();
    const wxRect view_alone = two->view()->GetRect();
    type_line(frame, "PANEL panel=9, pin=-17, window=2, unit=10, columns=8, row=6, title='Frame tools'");
    type_line(frame, "OPTIONS panel=9, file=lines");
    if (!wait_for([&] { return panels.control_view(9, 1).window != nullptr; }))
        fail("the bar's button was not made: [" + message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(9);
    if (!bar || frame.bars().GetPane(bar).IsOk()) fail("the dialog bar is a pane of the main window");
    wxWindow *button = panels.control_view(9, 1).window;
    if (!two->GetScreenRect().Contains(button->GetScreenRect()) || !wait_for([&] { return button->IsShownOnScreen(); }))
        fail("the bar's button does not lie in window 2's frame");
    pump(300);
    const wxRect b = bar->GetScreenRect(), v = two->view()->GetScreenRect();
    std::printf("bar %d,%d %dx%d, view %d,%d %dx%d\n", b.x, b.y, b.width, b.height, v.x, v.y, v.width, v.height);
    std::fflush(stdout);
    // The bar lies under its caption, both beside the view.
    wxWindow *caption = two->bars().caption_of(bar);
    if (!caption || caption->GetScreenRect().y != v.y || caption->GetScreenRect().GetBottom() + 1 != b.y)
        fail("the bar has no caption over it");
    if (b.width < 40 || v.x != b.GetRight() + 1 || b.GetBottom() != v.GetBottom() ||
        two->view()->GetRect().GetRight() != view_alone.GetRight() ||
        two->view()->GetRect().width >= view_alone.width)
        fail("the bar and the view do not share the frame's client area");
    save_frame_shot(frame, "frame_dialog_bar.png");
    const wxImage before = screen_image(two->view());
    click_at(centre_of(button));
    if (!wait_for([&] { return changed_pixels(before, screen_image(two->view())) >= 5; }))
        fail("the bar's button drew nothing: [" + message_text(frame) + "]");
    type_line(frame, "NUMERICS V1\\V4, V11\\V18");
    type_line(frame, "V1 = INFOGUI(2)");
    type_line(frame, "TELL 'bars of 2', V1, V2");
    if (!wait_for([&] { return message_text(frame).find("bars of 2 9 0") != std::string::npos; }))
        fail("INFOGUI(2) does not list the bar alone: [" + message_text(frame) + "]");
    type_line(frame, "V11 = INFOPANEL(9)");
    type_line(frame, "TELL 'frame bar', V12, V13, V14, V15");
    {
        const wxPoint corner = two->ClientToScreen(wxPoint(0, 0));
        const std::string expected = "frame bar -17 -1 " + std::to_string(b.x - corner.x) + " " + std::to_string(b.y - corner.y);
        if (!wait_for([&] { return message_text(frame).find(expected) != std::string::npos; }))
            fail("the bar's record is not [" + expected + "]: [" + message_text(frame) + "]");
    }
    type_line(frame, "V1 = 0");
    type_line(frame, "V1 = INFOGUI(0)");
    type_line(frame, "TELL 'bars of 0', V1");
    if (!wait_for([&] { return message_text(frame).find("bars of 0 0") != std::string::npos; }))
        fail("INFOGUI(0) lists the frame's bar: [" + message_text(frame) + "]");
    if (dynamic_command_ids().free_count() >= free_with_two) fail("the bar took no command id");
    window_menu_close_window();
    pump(300);
    if (area->child(2) || panels.bar_window(9)) fail("closing window 2 left its frame or its bar");
    if (dynamic_command_ids().free_count() != free_before)
        fail("closing window 2 did not give every id back: " + std::to_string(dynamic_command_ids().free_count()) +
             " free, " + std::to_string(free_before) + " before");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A toolbar button whose command asks for a toolbar at j=-2 opens that bar
// as a fly-out: floating, its corner under the pressed button.
void flyout_statement(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=7, pin=-5, title='More'");
    type_line(frame, "OPTIONS panel=7, file=more");
    if (!wait_for([&] { return panels.control_view(7, 1).window != nullptr; }))
        fail("the toolbar's button was not made: [" + message_text(frame) + "]");
    pump(400);
    wxWindow *button = panels.control_view(7, 1).window;
    const wxRect pressed = button->GetScreenRect();
    click_at(centre_of(button));
    if (!wait_for([&] { return panels.control_view(8, 1).window != nullptr; }))
        fail("the button's command did not open the fly-out: [" + message_text(frame) + "]");
    wxWindow *fly = panels.bar_window(8);
    if (!wait_for([&] { return fly && frame.bars().GetPane(fly).IsFloating() && frame.bars().GetPane(fly).frame; }))
        fail("the fly-out does not float");
    pump(300);
    const wxRect flyout = frame.bars().GetPane(fly).frame->GetScreenRect();
    std::printf("button %d,%d %dx%d, fly-out %d,%d\n", pressed.x, pressed.y, pressed.width, pressed.height, flyout.x, flyout.y);
    std::fflush(stdout);
    if (std::abs(flyout.x - pressed.x) > 2 || std::abs(flyout.y - (pressed.GetBottom() + 1)) > 2)
        fail("the fly-out is not under the pressed button");
    // Its own button shows inside the floating frame, not squeezed flat.
    const wxRect deep = panels.control_view(8, 1).window->GetScreenRect();
    const int deep_height = panels.control_view(8, 1).window->GetBestSize().y;
    if (!frame.bars().GetPane(fly).frame->GetScreenRect().Contains(deep) || 2 * deep.height < deep_height)
        fail("the fly-out's frame does not hold its button: button at " + std::to_string(deep.x) + "," +
             std::to_string(deep.y) + " " + std::to_string(deep.width) + "x" + std::to_string(deep.height) + ", frame " +
             std::to_string(flyout.width) + "x" + std::to_string(flyout.height));
    save_screen_shot("flyout_statement.png");
    if (message_text(frame).find("(E)") != std::string::npos) fail("opening the fly-out printed an error: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// Buttons of bars: a font entry before a toolbar button gives that button
// its own font (the next button keeps the bar's), and a push button on a
// page of a page bar runs its command as one on a dialog bar does.
// The message window is a bar of its own: dragged by its caption it floats
// and docks on another side; with MESSAGE_WINDOW_FIXED=yes (message_fixed)
// the same drag leaves it where it is.
void message_bar(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(300);
    const bool fixed = g_scenario == "message_fixed";
    wxAuiManager &bars = frame.bars();
    wxWindow *bar = frame.message_bar();
    if (frame.message_caption() != "Messages") fail("the message bar does not show its title as its caption");
    if (bars.GetPane(bar).dock_direction != wxAUI_DOCK_BOTTOM) fail("the message bar is not docked at the bottom");
    const wxRect area = frame.area()->GetScreenRect(), before = bar->GetScreenRect();
    if (before.y < area.GetBottom()) fail("the message bar is not under the graphics area");
    if (before.GetBottom() > frame.command_edit()->GetScreenRect().y)
        fail("the message bar is not over the command window");
    save_frame_shot(frame, fixed ? "message_fixed_before.png" : "message_docked.png");
    const int caption = bars.GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const wxPoint client_origin = frame.ClientToScreen(wxPoint(0, 0));
    const wxSize client = frame.GetClientSize();
    const wxPoint on_caption(before.x + before.width / 3, before.y - caption / 2);
    if (g_scenario == "message_float") {
        // A double click on its caption floats it at half the main
        // window's right and bottom edges.
        wxUIActionSimulator sim;
        sim.MouseMove(on_caption);
        pump(100);
        sim.MouseDblClick();
        const wxRect main = frame.GetScreenRect();
        if (!wait_for([&] { return bars.GetPane(bar).IsFloating() && bars.GetPane(bar).frame; }))
            fail("a double click on the message bar's caption did not float it");
        pump(300);
        const wxPoint at = bars.GetPane(bar).frame->GetScreenPosition();
        if (std::abs(at.x - main.GetRight() / 2) > 2 || std::abs(at.y - main.GetBottom() / 2) > 2)
            fail("the message bar floats at " + std::to_string(at.x) + "," + std::to_string(at.y));
        save_screen_shot("message_float.png");
        type_line(frame, "END");
        pump(2000);
        fail("END did not end the program");
    }
    drag(on_caption, client_origin + wxPoint(client.x / 2, client.y / 2));
    pump(500);
    if (fixed) {
        const wxAuiPaneInfo &pane = bars.GetPane(bar);
        if (pane.IsFloating() || pane.dock_direction != wxAUI_DOCK_BOTTOM || bar->GetScreenRect() != before)
            fail("a drag moved the message bar although MESSAGE_WINDOW_FIXED is yes");
        // Nor does a double click on its caption float it.
        {
            wxUIActionSimulator sim;
            sim.MouseMove(on_caption);
            pump(100);
            sim.MouseDblClick();
            pump(500);
        }
        if (bars.GetPane(bar).IsFloating() || bar->GetScreenRect() != before)
            fail("a double click floated the message bar although MESSAGE_WINDOW_FIXED is yes");
        save_frame_shot(frame, "message_fixed_after.png");
        type_line(frame, "TELL 'still here'");
        if (!wait_for([&] { return message_text(frame).find("still here") != std::string::npos; }))
            fail("the fixed message bar stopped showing lines");
        type_line(frame, "END");
        pump(2000);
        fail("END did not end the program");
    }
    if (!wait_for([&] { return bars.GetPane(bar).IsFloating() && bars.GetPane(bar).frame; }))
        fail("the message bar dragged by its caption does not float");
    pump(300);
    save_shot(bars.GetPane(bar).frame, "message_floating.png");
    type_line(frame, "TELL 'while floating'");
    if (!wait_for([&] { return message_text(frame).find("while floating") != std::string::npos; }))
        fail("the floating message bar does not show new lines");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The first tab of a tab bar as the screen shows it (found by the book's
// own hit test), with the size it has.
wxImage first_tab_image(wxBookCtrlBase *book) {
    wxRect tab;
    const wxSize size = book->GetSize();
    for (int y = 0; y < std::min(size.y, 60); ++y)
        for (int x = 0; x < size.x; ++x)
            if (book->HitTest(wxPoint(x, y)) == 0) tab = tab.IsEmpty() ? wxRect(x, y, 1, 1) : tab.Union(wxRect(x, y, 1, 1));
    if (tab.IsEmpty()) fail("a tab bar's first tab was not found");
    return screen_rect(wxRect(book->ClientToScreen(tab.GetTopLeft()), tab.GetSize()));
}

// Tab styles draw the tabs in their family: flat (no style), rounded
// (tabbed) and notebook tabs (paged) in the page's own colours.
void tab_looks(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=12, pin=-17, container=tab, unit=10, columns=20, row=10, title='Flat'");
    type_line(frame, "PANEL panel=13, pin=-17, container=tab, tabbed, unit=10, columns=20, row=10, title='Rounded'");
    type_line(frame, "PANEL panel=14, pin=-17, container=tab, paged, unit=10, columns=20, row=10, title='Notebook'");
    type_line(frame, "PANEL panel=21, pageof=12, title='One'");
    type_line(frame, "PANEL panel=22, pageof=12, title='Two'");
    type_line(frame, "PANEL panel=23, pageof=13, title='One'");
    type_line(frame, "PANEL panel=24, pageof=13, title='Two'");
    type_line(frame, "PANEL panel=25, pageof=14, title='One', col1=(100,60,0), col2=(60,20,0)");
    type_line(frame, "PANEL panel=26, pageof=14, title='Two'");
    if (!wait_for([&] {
            for (int p : {12, 13, 14})
                if (!panels.pages(p) || panels.pages(p)->GetPageCount() != 2) return false;
            return true;
        }))
        fail("the three tab bars do not hold two pages each: [" + message_text(frame) + "]");
    pump(600);
    save_frame_shot(frame, "tab_looks.png");
    const wxImage flat = first_tab_image(panels.pages(12)), rounded = first_tab_image(panels.pages(13)),
                  notebook = first_tab_image(panels.pages(14));
    // The same label in three families: the tabs look different.
    const auto differ = [](const wxImage &a, const wxImage &b) {
        const int w = std::min(a.GetWidth(), b.GetWidth()), h = std::min(a.GetHeight(), b.GetHeight());
        return changed_pixels(a.GetSubImage(wxRect(0, 0, w, h)), b.GetSubImage(wxRect(0, 0, w, h))) > w * h / 10;
    };
    if (!differ(flat, rounded) || !differ(rounded, notebook) || !differ(flat, notebook))
        fail("the tab families are drawn alike");
    // The notebook tab of page 25 is shaded from its light colour (255,
    // 153, 0) to its dark one (153, 51, 0).
    long orange = 0;
    for (int y = 0; y < notebook.GetHeight(); ++y)
        for (int x = 0; x < notebook.GetWidth(); ++x)
            if (notebook.GetRed(x, y) > 140 && notebook.GetGreen(x, y) > 40 && notebook.GetGreen(x, y) < 170 &&
                notebook.GetBlue(x, y) < 40)
                ++orange;
    if (orange < notebook.GetWidth() * notebook.GetHeight() / 4)
        fail("the notebook tab is not in its page's colours (" + std::to_string(orange) + " pixels)");
    if (message_text(frame).find("(E)") != std::string::npos) fail("an error was printed: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A fly-out asked for with two per row (j=-2,2 under a top-docked bar)
// lays its five buttons out in three rows, all inside its frame.
void flyout_rows(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=7, pin=-5, title='More'");
    type_line(frame, "OPTIONS panel=7, file=more");
    if (!wait_for([&] { return panels.control_view(7, 1).window != nullptr; }))
        fail("the toolbar's button was not made: [" + message_text(frame) + "]");
    pump(400);
    click_at(centre_of(panels.control_view(7, 1).window));
    if (!wait_for([&] { return panels.control_view(8, 5).window != nullptr; }))
        fail("the button's command did not open the fly-out: [" + message_text(frame) + "]");
    wxWindow *fly = panels.bar_window(8);
    if (!wait_for([&] { return fly && frame.bars().GetPane(fly).IsFloating() && frame.bars().GetPane(fly).frame; }))
        fail("the fly-out does not float");
    pump(600);
    std::vector<wxRect> at;
    for (int b = 1; b <= 5; ++b) at.push_back(panels.control_view(8, b).window->GetScreenRect());
    for (const wxRect &r : at) std::printf("button %d,%d %dx%d\n", r.x, r.y, r.width, r.height);
    std::fflush(stdout);
    save_screen_shot("flyout_rows.png");
    const auto same_row = [](const wxRect &a, const wxRect &b) { return a.y == b.y && b.x >= a.GetRight(); };
    const auto below = [](const wxRect &a, const wxRect &b) { return b.x == a.x && b.y >= a.GetBottom(); };
    if (!same_row(at[0], at[1]) || !same_row(at[2], at[3]) || !below(at[0], at[2]) || !below(at[2], at[4]) ||
        at[4].y == at[3].y)
        fail("the fly-out's buttons are not in rows of two");
    const wxRect inside = frame.bars().GetPane(fly).frame->GetScreenRect();
    for (const wxRect &r : at)
        if (!inside.Contains(r)) fail("a fly-out button lies outside its frame");
    click_at(centre_of(panels.control_view(8, 5).window));
    if (!wait_for([&] { return message_text(frame).find("fifth ran") != std::string::npos; }))
        fail("the fifth button did not run its command: [" + message_text(frame) + "]");
    if (message_text(frame).find("(E)") != std::string::npos) fail("an error was printed: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

void bar_buttons(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "PANEL panel=9, pin=-5, title='Fonts'");
    type_line(frame, "OPTIONS panel=9, file=fonts");
    if (!wait_for([&] { return panels.control_view(9, 1).window && panels.control_view(9, 2).window; }))
        fail("the toolbar's buttons were not made: [" + message_text(frame) + "]");
    pump(400);
    save_frame_shot(frame, "bar_buttons_fonts.png");
    wxWindow *big = panels.control_view(9, 1).window, *plain = panels.control_view(9, 2).window;
    const wxFont big_font = big->GetFont(), plain_font = plain->GetFont();
    std::printf("big font %d px %s, %d high; plain %d px, %d high\n", big_font.GetPixelSize().y,
                big_font.GetFaceName().utf8_str().data(), big->GetSize().y, plain_font.GetPixelSize().y, plain->GetSize().y);
    std::fflush(stdout);
    if (big_font.GetWeight() != wxFONTWEIGHT_BOLD || plain_font.GetWeight() == wxFONTWEIGHT_BOLD)
        fail("the font entry did not make only its own button bold");
    // Two grid units at the toolbar's unit: about 30 pixels, and the bar
    // grows so that the caption fits.
    if (big_font.GetPixelSize().y < 24 || plain_font.GetPixelSize().y > 20 || big->GetSize().y < big_font.GetPixelSize().y)
        fail("the font entry's height did not reach its button");
    // CLICK flips a toolbar button's pressed look; a click on the button
    // runs its command and keeps the look; a second CLICK takes it back.
    auto *toggle = dynamic_cast<wxToggleButton *>(plain);
    if (!toggle || toggle->GetValue()) fail("the toolbar button does not start released");
    type_line(frame, "CLICK panel=9, button=2");
    if (!wait_for([&] { return toggle->GetValue(); })) fail("CLICK did not press the toolbar button: [" + message_text(frame) + "]");
    pump(300);
    save_frame_shot(frame, "bar_buttons_pressed.png");
    click_at(centre_of(plain));
    if (!wait_for([&] { return message_text(frame).find("plain") != std::string::npos; }))
        fail("the pressed toolbar button did not run its command: [" + message_text(frame) + "]");
    pump(200);
    if (!toggle->GetValue()) fail("a click took the pressed look away");
    type_line(frame, "CLICK panel=9, button=2");
    if (!wait_for([&] { return !toggle->GetValue(); })) fail("a second CLICK did not release the toolbar button");
    type_line(frame, "PANEL panel=30, pin=-17, container=page, unit=10, columns=20, row=20, title='Pages'");
    type_line(frame, "PANEL panel=31, pageof=30, title='Runs'");
    type_line(frame, "OPTIONS panel=31, file=runs");
    if (!wait_for([&] { return panels.control_view(31, 1).window != nullptr; }))
        fail("the page's button was not made: [" + message_text(frame) + "]");
    pump(400);
    save_frame_shot(frame, "bar_buttons.png");
    click_at(centre_of(panels.control_view(31, 1).window));
    if (!wait_for([&] { return message_text(frame).find("page command ran") != std::string::npos; }))
        fail("the button on the page did not run its command: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'page event', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("page event 31 1 5") != std::string::npos; }))
        fail("the page's button did not post its event: [" + message_text(frame) + "]");
    // A scroll bar and a zoom bar in the status bar: each in a pane of its
    // own, and a click on the scroll bar runs its command.
    type_line(frame, "STRINGS S3[4]");
    type_line(frame, "S3[1] = '0'; S3[2] = '20'; S3[3] = '5'; S3[4] = '4'");
    type_line(frame, "PANEL panel=12, pin=-6, row=3");
    type_line(frame, "OPTIONS panel=12, file=sbars");
    if (!wait_for([&] { return panels.control_view(12, 1).window && panels.control_view(12, 2).window; }))
        fail("the status bar's scroll and zoom bars were not made: [" + message_text(frame) + "]");
    auto *scroll = dynamic_cast<wxScrollBar *>(panels.control_view(12, 1).window);
    auto *zoom = dynamic_cast<wxScrollBar *>(panels.control_view(12, 2).window);
    CEnhancedStatusBar *status = frame.status_bar();
    if (!scroll || !zoom || scroll->GetParent() != status || zoom->GetParent() != status || status->control_panes() != 2)
        fail("the scroll and zoom bars are not in panes of the status bar");
    pump(300);
    if (!scroll->IsShownOnScreen() || !zoom->IsShownOnScreen() || scroll->GetSize().x < 40)
        fail("the status bar's scroll bar does not show");
    save_frame_shot(frame, "bar_buttons_status.png");
    const wxRect track = scroll->GetScreenRect();
    click_at(wxPoint(track.x + track.width - 4, track.y + track.height / 2));
    if (!wait_for([&] { return message_text(frame).find("status scroll") != std::string::npos; }))
        fail("a click on the status bar's scroll bar ran nothing: [" + message_text(frame) + "]");
    if (message_text(frame).find("(E)") != std::string::npos) fail("an error was printed: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// A toolbar button from a description file with a drop-down menu: the
// arrow beside it opens the menu; a choice runs its command once the menu
// has gone and posts the button's event; a dismissed menu runs nothing;
// the button itself still runs its own command.
void drop_down_button(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "TOOLBAR p=7, file=dropbar.xml, on");
    if (!wait_for([&] { return panels.control_view(7, 1).window != nullptr; }))
        fail("the toolbar's button was not made: [" + message_text(frame) + "]");
    wxWindow *button = panels.control_view(7, 1).window;
    wxWindow *arrow = drop_down_arrow_of(button->GetParent());
    if (!arrow) fail("the button has no drop-down arrow");
    if (drop_down_arrow_of(panels.control_view(7, 2).window->GetParent()))
        fail("a button without a menu has an arrow");
    pump(400);
    if (!arrow->IsShownOnScreen() || arrow->GetScreenRect().GetLeft() <= button->GetScreenRect().GetLeft())
        fail("the arrow does not show at the button's right");
    save_frame_shot(frame, "drop_down_button.png");

    // The menu is modal: its keys come from a timer once it is up.
    const auto choose = [&](const std::vector<int> &keys, const char *shot) {
        wxTimer timer;
        size_t pressed = 0;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            if (pressed + 1 == keys.size() && shot) save_screen_shot(shot);
            wxUIActionSimulator sim;
            sim.Char(keys[pressed]);
            if (++pressed == keys.size()) timer.Stop();
        });
        timer.Start(400);
        click_at(centre_of(arrow));
        if (!wait_for([&] { return pressed == keys.size(); })) fail("the drop-down menu did not take its keys");
        timer.Stop();
        pump(300);
    };
    const wxImage before = screen_pixels(frame);
    choose({WXK_DOWN, WXK_DOWN, WXK_RETURN}, "drop_down_menu.png");
    if (!wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        fail("the Line entry did not draw its line: [" + message_text(frame) + "]");
    if (message_text(frame).find("circle chosen") != std::string::npos || message_text(frame).find("own command") != std::string::npos)
        fail("another command ran beside the chosen one: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'drop', WT, MN, BN");
    if (!wait_for([&] { return message_text(frame).find("drop 5 7 1") != std::string::npos; }))
        fail("the choice did not post the button's event: [" + message_text(frame) + "]");
    pump(300);
    save_frame_shot(frame, "drop_down_chosen.png");

    // Escape closes the menu: nothing runs, no event.
    type_line(frame, "TELL 'before escape'");
    choose({WXK_DOWN, WXK_ESCAPE}, nullptr);
    pump(600);
    const std::string after = message_text(frame);
    if (after.substr(after.find("before escape")).find("circle chosen") != std::string::npos)
        fail("a dismissed menu ran its entry: [" + after + "]");
    // The first entry runs its own command; the button runs the button's.
    choose({WXK_DOWN, WXK_RETURN}, nullptr);
    if (!wait_for([&] { return message_text(frame).find("circle chosen") != std::string::npos; }))
        fail("the first entry did not run: [" + message_text(frame) + "]");
    click_at(centre_of(button));
    if (!wait_for([&] { return message_text(frame).find("own command") != std::string::npos; }))
        fail("the button did not run its own command: [" + message_text(frame) + "]");
    // An entry's mnemonic chooses it from the keys, and its picture shows
    // beside its label while the menu is open.
    {
        long green = -1;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            timer.Stop();
            green = screen_pixels_of(0, 160, 0);
            save_screen_shot("drop_down_pictures.png");
            wxUIActionSimulator sim;
            sim.Char('g');
        });
        timer.Start(400);
        click_at(centre_of(arrow));
        if (!wait_for([&] { return green >= 0; })) fail("the drop-down menu did not open for its mnemonic");
        if (green < 100) fail("the entry's picture does not show in the menu: " + std::to_string(green) + " pixels");
        if (!wait_for([&] { return message_text(frame).find("grid by key") != std::string::npos; }))
            fail("the entry's mnemonic did not choose it: [" + message_text(frame) + "]");
    }
    // FREEZE greys the arrow with its button; UNFREEZE gives it back.
    type_line(frame, "FREEZE panel=7, button=1");
    if (!wait_for([&] { return !arrow->IsEnabled() && !button->IsEnabled(); }))
        fail("FREEZE did not grey the drop-down arrow: [" + message_text(frame) + "]");
    pump(300);
    save_frame_shot(frame, "drop_down_frozen.png");
    type_line(frame, "UNFREEZE panel=7, button=1");
    if (!wait_for([&] { return arrow->IsEnabled(); })) fail("UNFREEZE did not give the arrow back");

    // A floating toolbar of the file (Att -999) with Width 2: its four
    // buttons stand in two columns of two.
    type_line(frame, "TOOLBAR p=8, file=dropbar.xml, on");
    if (!wait_for([&] { return panels.control_view(8, 4).window != nullptr; }))
        fail("the floating toolbar's buttons were not made: [" + message_text(frame) + "]");
    pump(800);
    std::set<int> xs, ys;
    for (int n = 1; n <= 4; ++n) {
        const wxRect r = panels.control_view(8, n).window->GetScreenRect();
        xs.insert(r.x);
        ys.insert(r.y);
    }
    save_screen_shot("drop_down_wrap.png");
    if (xs.size() != 2 || ys.size() != 2)
        fail("the floating toolbar's buttons are not in two columns of two: " + std::to_string(xs.size()) + " x " +
             std::to_string(ys.size()));
    if (message_text(frame).find("(E)") != std::string::npos) fail("an error was printed: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// Toolbars of a description file with their own actions: a right click on
// the bar runs its own context text and the close button of its floating
// frame its own close text; a toolbar without them keeps the settings.
void toolbar_actions(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(200);
    WxPanelShell &panels = wx_panel_shell();
    type_line(frame, "TOOLBAR file=ownbars.xml, on");
    if (!wait_for([&] { return panels.control_view(10, 1).window && panels.control_view(11, 1).window; }))
        fail("the toolbars were not made: [" + message_text(frame) + "]");
    pump(400);
    wxWindow *own = panels.bar_window(10);
    const wxRect t = own->GetScreenRect();
    {
        wxUIActionSimulator sim;
        sim.MouseMove(wxPoint(t.GetRight() - 20, t.y + t.height / 2));
        pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
    }
    if (!wait_for([&] { return message_text(frame).find("own context 10") != std::string::npos; }))
        fail("the right click did not run the toolbar's own context text: [" + message_text(frame) + "]");
    if (message_text(frame).find("setting context") != std::string::npos)
        fail("the right click ran TOOLBAR_CONTEXT_ACTION as well: [" + message_text(frame) + "]");
    save_frame_shot(frame, "toolbar_actions.png");
    // Floated, its frame's close button runs its own close text.
    wxAuiPaneInfo &pane = frame.bars().GetPane(own);
    pane.Float().FloatingPosition(frame.GetScreenPosition() + wxPoint(250, 250));
    frame.bars().Update();
    if (!wait_for([&] { return pane.frame && pane.frame->IsShownOnScreen(); })) fail("the toolbar did not float");
    pump(400);
    const auto close_of = [&](wxAuiPaneInfo &p, const char *expected, const char *what) {
        p.frame->Raise();
        pump(300);
        const wxRect outer = p.frame->GetScreenRect();
        click_at(wxPoint(outer.GetRight() - 10, outer.y + 10));
        if (!wait_for([&] { return message_text(frame).find(expected) != std::string::npos; }))
            fail(std::string(what) + ": [" + message_text(frame) + "]");
    };
    save_screen_shot("toolbar_actions_floating.png");
    close_of(pane, "own close 10", "the close button did not run the toolbar's own close text");
    type_line(frame, "TELL 'closing', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("closing 10 -1 5") != std::string::npos; }))
        fail("the close button did not post 10, -1, 5: [" + message_text(frame) + "]");
    if (message_text(frame).find("setting close") != std::string::npos)
        fail("the own close text ran MENU_CLOSE_ACTION as well: [" + message_text(frame) + "]");
    if (!pane.IsFloating() || !own->IsShownOnScreen()) fail("the close button closed the bar itself");
    // The floating toolbar without own actions runs MENU_CLOSE_ACTION.
    wxAuiPaneInfo &plain = frame.bars().GetPane(panels.bar_window(11));
    if (!plain.IsFloating() || !plain.frame) fail("the Att -999 toolbar does not float");
    close_of(plain, "setting close 11", "the close button of a toolbar without own actions did not run MENU_CLOSE_ACTION");
    pump(300);
    save_screen_shot("toolbar_actions_closed.png");
    if (message_text(frame).find("(E)") != std::string::npos) fail("an error was printed: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// Started with -mdi: a description toolbar with Att 2 sits in window 2's
// frame, above its view, and its button runs its command there.
void window_description_bar(CMainFrame &frame) {
    MdiArea *area = frame.area();
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the graphics area was never painted");
    WxPanelShell &panels = wx_panel_shell();
    if (window_menu_new_window() != 2) fail("the second graphics window was not made: [" + message_text(frame) + "]");
    CChildFrame *two = area->child(2);
    if (!two) fail("window 2 has no frame");
    pump(300);
    const wxRect view_alone = two->view()->GetRect();
    type_line(frame, "TOOLBAR p=6, file=winbar.xml, on");
    if (!wait_for([&] { return panels.control_view(6, 1).window != nullptr; }))
        fail("the toolbar's button was not made: [" + message_text(frame) + "]");
    wxWindow *bar = panels.bar_window(6);
    wxWindow *button = panels.control_view(6, 1).window;
    if (!bar || bar->GetParent() != two) fail("the Att 2 toolbar is not in window 2's frame");
    if (frame.bars().GetPane(bar).IsOk()) fail("the Att 2 toolbar is a pane of the main window");
    if (!wait_for([&] { return button->IsShownOnScreen() && two->view()->GetRect().y > view_alone.y; }))
        fail("the toolbar did not take its row above window 2's view");
    if (!two->GetScreenRect().Contains(button->GetScreenRect())) fail("the button lies outside window 2's frame");
    pump(300);
    save_frame_shot(frame, "window_description_bar.png");
    click_at(centre_of(button));
    if (!wait_for([&] { return message_text(frame).find("in window two") != std::string::npos; }))
        fail("the button did not run its command: [" + message_text(frame) + "]");
    if (message_text(frame).find("(E)") != std::string::npos) fail("an error was printed: [" + message_text(frame) + "]");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The menu bar and the keyboard: a press on one title released on another
// opens nothing; Alt and a title's letter opens its menu
// with the first item selected, Right and Left move to the next and the
// previous menu, Esc closes it and the keys go back to the command line,
// F10 opens the first menu (unless FUNKEY gave it a text, which runs),
// Enter runs the selected item.
void menubar_keys(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(300);
    CEnhancedMenuBar *bar = kernel_menus().bar();
    type_line(frame, "BAR file=bar, on");
    if (!wait_for([&] { return bar->FindMenu("Tools") == 1 && bar->FindMenu("Windows") == 2; }))
        fail("BAR did not put Tools and Windows into the menu bar: [" + message_text(frame) + "]");
    int opened = 0;
    frame.Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent &event) {
        ++opened;
        event.Skip();
    });
    const auto key = [&](int code, int modifiers, int open_after, const char *what) {
        wxUIActionSimulator sim;
        sim.Char(code, modifiers);
        if (!wait_for([&] { return bar->open_menu_at() == open_after; }))
            fail(std::string(what) + ": the open menu is " + std::to_string(bar->open_menu_at()) + ", not " +
                 std::to_string(open_after));
        pump(200);
    };
    frame.Raise();
    // A press on Tools and a release on Windows opens neither menu.
    drag(bar->ClientToScreen(bar->title_rect(1).GetPosition() + wxPoint(10, 8)),
         bar->ClientToScreen(bar->title_rect(2).GetPosition() + wxPoint(10, 8)));
    pump(300);
    if (bar->open_menu_at() != -1 || opened != 0) fail("a press on one title and a release on another opened a menu");
    frame.command_edit()->SetFocus();
    pump(200);
    key('t', wxMOD_ALT, 1, "Alt+T");
    if (opened < 1) fail("the frame did not hear the menu open");
    save_frame_shot(frame, "menubar_keys_alt.png");
    key(WXK_RIGHT, wxMOD_NONE, 2, "Right");
    key(WXK_RIGHT, wxMOD_NONE, 0, "Right on the last menu");
    key(WXK_LEFT, wxMOD_NONE, 2, "Left on the first menu");
    key(WXK_ESCAPE, wxMOD_NONE, -1, "Esc");
    {
        wxUIActionSimulator sim;
        if (!sim.Text("TELL 'keys back'")) fail("the input simulation cannot type");
        pump(300);
        if (frame.command_edit()->GetValue() != "TELL 'keys back'")
            fail("after Esc the letters did not reach the command edit: [" + frame.command_edit()->GetValue().ToStdString() + "]");
        sim.Char(WXK_RETURN);
        if (!wait_for([&] { return message_text(frame).find("keys back") != std::string::npos; }))
            fail("the line typed after Esc did not run");
    }
    key(WXK_F10, wxMOD_NONE, 0, "F10");
    key(WXK_ESCAPE, wxMOD_NONE, -1, "Esc after F10");
    // With a menu open, the pointer moved onto another title opens that
    // title's menu.
    click_at(bar->ClientToScreen(bar->title_rect(1).GetPosition() + wxPoint(10, 8)));
    if (!wait_for([&] { return bar->open_menu_at() == 1; })) fail("a click on Tools did not open its menu");
    {
        wxUIActionSimulator sim;
        const wxPoint over = bar->ClientToScreen(bar->title_rect(2).GetPosition() + wxPoint(10, 8));
        sim.MouseMove(over - wxPoint(4, 0));
        pump(100);
        sim.MouseMove(over);
    }
    if (!wait_for([&] { return bar->open_menu_at() == 2; })) fail("the pointer on Windows did not open its menu");
    pump(200);
    save_frame_shot(frame, "menubar_keys_hover.png");
    key(WXK_ESCAPE, wxMOD_NONE, -1, "Esc after the pointer moved");
    // F10 with a text of its own runs that text and opens no menu.
    type_line(frame, "FUNKEY 10, 'TELL ''key ten'''");
    frame.command_edit()->SetFocus();
    {
        wxUIActionSimulator sim;
        sim.Char(WXK_F10);
        if (!wait_for([&] { return message_text(frame).find("key ten") != std::string::npos; }))
            fail("F10 with a text did not run it: [" + message_text(frame) + "]");
        pump(300);
        if (bar->open_menu_at() != -1) fail("F10 with a text opened a menu");
    }
    // The first item of the menu Alt+T opened is selected: Enter runs it.
    const wxImage before = screen_pixels(frame);
    key('t', wxMOD_ALT, 1, "Alt+T again");
    key(WXK_RETURN, wxMOD_NONE, -1, "Enter");
    if (!wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 5; }))
        fail("Enter on Line did not draw the line: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'chosen', WT");
    if (!wait_for([&] { return message_text(frame).find("chosen 4") != std::string::npos; }))
        fail("the item chosen with the keys did not post WT 4");
    // An item's shortcut runs it from the command line.
    frame.command_edit()->SetFocus();
    {
        wxUIActionSimulator sim;
        sim.Char('g', wxMOD_CONTROL);
        if (!wait_for([&] { return count_of(message_text(frame), "grid key") == 1; }))
            fail("Ctrl+G did not run the Grid item: [" + message_text(frame) + "]");
    }
    // A greyed title does not open from its letter, nor do its items'
    // shortcuts run.
    type_line(frame, "FREEZE mb");
    if (!wait_for([&] { return !bar->IsEnabledTop(1); })) fail("FREEZE mb did not grey Tools");
    frame.command_edit()->SetFocus();
    {
        wxUIActionSimulator sim;
        sim.Char('t', wxMOD_ALT);
        pump(500);
        if (bar->open_menu_at() != -1) fail("Alt+T opened the greyed Tools menu");
        sim.Char('g', wxMOD_CONTROL);
        pump(500);
        if (count_of(message_text(frame), "grid key") != 1) fail("Ctrl+G ran the item of the greyed menu");
    }
    save_frame_shot(frame, "menubar_keys_frozen.png");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

// The menu bar floats and docks: started with -mdi, window 1 maximised
// shows its document buttons at the bar's end, whose restore button
// restores it; dragged by its gripper the bar floats in a frame of its own
// whose menus still open; that frame's close button runs BAR_CLOSE_ACTION
// with -1 and posts MN -1, BN -1, WT 5, and the bar stays. With
// BAR_DOCKING_ENABLED=no (menubar_fixed) it has no gripper and a drag
// leaves it docked at the top.
void menubar_float(CMainFrame &frame) {
    if (!wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        fail("the main window did not show");
    pump(300);
    CEnhancedMenuBar *bar = kernel_menus().bar();
    wxAuiPaneInfo &pane = frame.bars().GetPane(bar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP) fail("the menu bar is not docked at the top");
    const wxRect docked = bar->GetScreenRect();
    const int gripper = frame.bars().GetArtProvider()->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE);
    const wxPoint centre = frame.graphics_view()->GetScreenRect().GetPosition() + wxPoint(300, 250);
    if (g_scenario == "menubar_fixed") {
        if (pane.HasGripper() || pane.IsFloatable()) fail("BAR_DOCKING_ENABLED=no left the bar its gripper");
        drag(wxPoint(docked.x + 2, docked.y + docked.height / 2), centre);
        drag(wxPoint(docked.x - gripper / 2, docked.y + docked.height / 2), centre);
        pump(300);
        if (!pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP || bar->GetScreenRect() != docked)
            fail("the drag moved the bar that may not be dragged");
        if (bar->open_menu_at() >= 0) fail("the drag opened a menu");
        save_frame_shot(frame, "menubar_fixed.png");
        type_line(frame, "END");
        pump(2000);
        fail("END did not end the program");
    }
    // The document buttons of the maximised window.
    frame.area()->maximize(1);
    if (!wait_for([&] { return bar->document_buttons_shown(); })) fail("the maximised window's buttons do not show");
    pump(300);
    save_frame_shot(frame, "menubar_document_buttons.png");
    click_at(bar->ClientToScreen(bar->document_button_rect(1).GetPosition() + wxPoint(8, 8)));
    if (!wait_for([&] { return !frame.area()->child(1)->zoomed() && !bar->document_buttons_shown(); }))
        fail("the restore button did not restore the window");
    // Dragged out by its gripper, the bar floats.
    drag(wxPoint(docked.x - gripper / 2, docked.y + docked.height / 2), centre);
    if (!wait_for([&] { return pane.IsFloating() && pane.frame && pane.frame->IsShown(); }))
        fail("the bar dragged by its gripper does not float");
    pump(500);
    save_screen_shot("menubar_floating.png");
    // Menus put into the floating bar show in full.
    type_line(frame, "BAR file=bar, on");
    if (!wait_for([&] {
            return bar->FindMenu("Tools") == 1 && bar->title_rect(1).GetRight() < bar->GetClientSize().x &&
                   bar->GetScreenRect().GetRight() <= pane.frame->GetScreenRect().GetRight();
        }))
        fail("the floating bar does not show its new Tools title");
    // Without a window manager the raised main window hides the floating
    // frame (a window manager keeps it over its parent).
    pane.frame->Raise();
    pump(300);
    save_screen_shot("menubar_floating_tools.png");
    // Its menus open from the floating frame.
    int opened = 0;
    frame.Bind(wxEVT_MENU_OPEN, [&opened](wxMenuEvent &event) {
        ++opened;
        event.Skip();
    });
    click_at(bar->ClientToScreen(bar->title_rect(0).GetPosition() + wxPoint(10, 8)));
    if (!wait_for([&] { return opened == 1 && bar->open_menu_at() == 0; })) fail("the floating bar's Window title did not open its menu");
    pump(300);
    save_screen_shot("menubar_floating_open.png");
    {
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
    }
    if (!wait_for([&] { return bar->open_menu_at() == -1; })) fail("Esc did not close the floating bar's menu");
    // The floating frame's close button runs the bar's close action (once
    // the closed menu has given the keys back, which raises the main
    // window).
    pump(300);
    pane.frame->Raise();
    pump(300);
    const wxRect outer = pane.frame->GetScreenRect();
    click_at(wxPoint(outer.GetRight() - 10, outer.y + 10));
    if (!wait_for([&] { return message_text(frame).find("bar closed -1") != std::string::npos; }))
        fail("the close button did not run BAR_CLOSE_ACTION with -1: [" + message_text(frame) + "]");
    type_line(frame, "TELL 'closing', MN, BN, WT");
    if (!wait_for([&] { return message_text(frame).find("closing -1 -1 5") != std::string::npos; }))
        fail("the close button did not post -1, -1, 5: [" + message_text(frame) + "]");
    if (!pane.IsFloating() || !bar->IsShownOnScreen()) fail("the close button closed the bar itself");
    // Its floating frame dragged back over the top edge docks it there.
    pump(300);
    pane.frame->Raise();
    pump(300);
    const wxRect out = pane.frame->GetScreenRect();
    const wxPoint client_origin = frame.ClientToScreen(wxPoint(0, 0));
    {
        // The docking manager docks a floating frame only from small
        // steps: the last stretch is taken slowly.
        const wxPoint from(out.x + 40, out.y + 8), to = client_origin + wxPoint(frame.GetClientSize().x / 2, 2);
        const wxPoint near = to + wxPoint(0, 30);
        wxUIActionSimulator sim;
        sim.MouseMove(from);
        pump(100);
        sim.MouseDown();
        pump(100);
        for (int step = 1; step <= 10; ++step) {
            sim.MouseMove(from + (near - from) * step / 10);
            pump(40);
        }
        for (int step = 1; step <= 15; ++step) {
            sim.MouseMove(near + (to - near) * step / 15);
            pump(60);
        }
        pump(200);
        sim.MouseUp();
        pump(300);
    }
    if (!wait_for([&] { return pane.IsDocked() && pane.dock_direction == wxAUI_DOCK_TOP && bar->IsShownOnScreen(); }))
        fail("the floating bar dragged to the top edge did not dock there");
    pump(300);
    save_frame_shot(frame, "menubar_docked_again.png");
    type_line(frame, "END");
    pump(2000);
    fail("END did not end the program");
}

void drive(CMainFrame &frame) {
    if (g_scenario == "typed_line") typed_line(frame);
    else if (g_scenario == "opengl_band") opengl_band(frame);
    else if (g_scenario == "nested") nested(frame);
    else if (g_scenario == "startup") startup(frame);
    else if (g_scenario == "drop") drop(frame);
    else if (g_scenario == "mdi_frames") mdi_frames(frame);
    else if (g_scenario == "history") history(frame);
    else if (g_scenario == "message_box") message_box(frame);
    else if (g_scenario == "popup") popup(frame);
    else if (g_scenario == "popup_reopen") popup_reopen(frame);
    else if (g_scenario == "tab_looks") tab_looks(frame);
    else if (g_scenario == "flyout_rows") flyout_rows(frame);
    else if (g_scenario == "popup_cancel") popup_cancel(frame);
    else if (g_scenario == "help") help(frame);
    else if (g_scenario == "panel") panel(frame);
    else if (g_scenario == "menus") menus(frame);
    else if (g_scenario == "shipped_menus") shipped_menus(frame);
    else if (g_scenario == "look") look(frame);
    else if (g_scenario == "dialogs") dialogs(frame);
    else if (g_scenario == "file_dialogs") file_dialogs(frame);
    else if (g_scenario == "scripts") scripts(frame);
    else if (g_scenario == "bars") bars(frame);
    else if (g_scenario == "tabs") tabs(frame);
    else if (g_scenario == "frame_toolbars") frame_toolbars(frame);
    else if (g_scenario == "ribbon") ribbon(frame);
    else if (g_scenario == "resize") resize(frame);
    else if (g_scenario == "values") values(frame);
    else if (g_scenario == "frames") frames(frame);
    else if (g_scenario == "trees") trees(frame);
    else if (g_scenario == "menu_escape") menu_escape(frame);
    else if (g_scenario == "page_stack") page_stack(frame);
    else if (g_scenario == "graphics_keys") graphics_keys(frame);
    else if (g_scenario == "frame_dialog_bar") frame_dialog_bar(frame);
    else if (g_scenario == "flyout_statement") flyout_statement(frame);
    else if (g_scenario == "bar_buttons") bar_buttons(frame);
    else if (g_scenario == "drop_down_button") drop_down_button(frame);
    else if (g_scenario == "toolbar_actions") toolbar_actions(frame);
    else if (g_scenario == "window_description_bar") window_description_bar(frame);
    else if (g_scenario == "menubar_keys") menubar_keys(frame);
    else if (g_scenario == "menubar_float" || g_scenario == "menubar_fixed") menubar_float(frame);
    else if (g_scenario == "message_bar" || g_scenario == "message_fixed" || g_scenario == "message_float")
        message_bar(frame);
    else fail("unknown scenario " + g_scenario);
}

// A folder of its own with the command files the scenarios run.
void make_home() {
    // The folder starts with a velko.ini that shows no master menu.
    smoke_make_home();
    const auto write = [](const char *name, const char *text) { smoke_write(name, text); };
    // The shipped master menu only where the scenario is about it: the
    // others start with the program's own Window menu alone.
    // The ribbon scenario keeps the shipped toolbar, docked at the top where
    // the ribbon goes too.
    if (g_scenario == "shipped_menus" || g_scenario == "ribbon") std::remove("velko.ini");
    write("start.cmd", "TELL 'started by login'\n");
    write("menu.cmd", "TELL 'run from the menu'\n");
    write("ask.cmd", "TELL 'asked on close'\n");
    if (g_scenario == "window_description_bar")
        write("winbar.xml", "<Kiro><ToolBar Id=\"6\" Pin=\"-5\" Att=\"2\" Width=\"200\" Height=\"30\"><Panel Title=\"Two\">"
                            "<Control Id=\"1\" Type=\"4\" Command=\"TELL 'in window two'\">"
                            "<ImageButton Label=\"Here\"/></Control></Panel></ToolBar></Kiro>");
    if (g_scenario == "toolbar_actions") {
        write("ownbars.xml",
              "<Kiro><ToolBar Id=\"10\" Pin=\"-5\" Width=\"300\" Height=\"30\" CloseAction=\"ownclose.cmd\" "
              "ContextAction=\"ownctx.cmd\"><Panel Title=\"Own\">"
              "<Control Id=\"1\" Type=\"4\" Command=\"TELL 'own'\"><ImageButton Label=\"Own\"/></Control>"
              "</Panel></ToolBar>"
              "<ToolBar Id=\"11\" Pin=\"-5\" Att=\"-999\" Posx=\"400\" Posy=\"150\" Width=\"1\"><Panel Title=\"Plain\">"
              "<Control Id=\"1\" Type=\"4\"><ImageButton Label=\"Plain\"/></Control>"
              "</Panel></ToolBar></Kiro>");
        write("ownclose.cmd", "ARGUMENTS NUMERICS N\nTELL 'own close', N\n");
        write("ownctx.cmd", "TELL 'own context', MN\n");
        write("menushut.cmd", "ARGUMENTS NUMERICS N\nTELL 'setting close', N\n");
        write("setctx.cmd", "TELL 'setting context'\n");
        setenv("MENU_CLOSE_ACTION", "menushut.cmd", 1);
        setenv("TOOLBAR_CONTEXT_ACTION", "setctx.cmd", 1);
    }
    if (g_scenario == "drop_down_button") {
        wxInitAllImageHandlers();
        wxImage grid(16, 16);
        grid.SetRGB(wxRect(0, 0, 16, 16), 0, 160, 0);
        if (!grid.SaveFile("grid.png", wxBITMAP_TYPE_PNG)) fail("cannot write the entry's picture");
    }
    if (g_scenario == "drop_down_button")
        write("dropbar.xml",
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
    // The scenarios close the main window from its caption.
    if (g_scenario != "look") setenv("ROOT_CLOSE_ENABLED", "yes", 1);
    if (g_scenario == "look") {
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
        wxInitAllImageHandlers();
        wxImage mark(48, 48);
        mark.SetRGB(wxRect(0, 0, 48, 48), 200, 30, 30);
        if (!mark.SaveFile("mark.png", wxBITMAP_TYPE_PNG)) fail("cannot write the caption icon");
    }
    if (g_scenario == "opengl_band") setenv("OPENGL", "yes", 1);
    if (g_scenario == "mdi_frames") write("shut.cmd", "ARGUMENTS NUMERICS N\nTELL 'close asked for', N\n");
    if (g_scenario == "mdi_frames") {
        write("lose.cmd", "ARGUMENTS NUMERICS N\nTELL 'lost', N\n");
        write("get.cmd", "ARGUMENTS NUMERICS N\nTELL 'got', N\n");
    }
    if (g_scenario == "mdi_frames") write("restored.cmd", "ARGUMENTS NUMERICS N\nTELL 'restored for', N\n");
    if (g_scenario == "drop") {
        write("a;b.cmd", "TELL 'semicolon file ran'\n");
        write("ok.cmd", "TELL 'dropped ok ran'\n");
        write("onmod.cmd", "ARGUMENTS STRINGS NAME\nTELL 'model action for', NAME\nTELL 'at', ENV(D&D_2DPOINT)\n");
        setenv("D&D_MOD_GW", "onmod.cmd", 1);
    }
    if (g_scenario == "panel") {
        write("barclose.cmd", "ARGUMENTS NUMERICS N\nTELL 'close asked for', N\n");
        setenv("MENU_CLOSE_ACTION", "barclose.cmd", 1);
    }
    if (g_scenario == "message_bar" || g_scenario == "message_fixed" || g_scenario == "message_float") {
        setenv("MESSAGE_WINDOW_TITLE", "yes", 1);
        setenv("MESSAGE_TITLE", "Messages", 1);
        if (g_scenario == "message_fixed") setenv("MESSAGE_WINDOW_FIXED", "yes", 1);
    }
    if (g_scenario == "bar_buttons") {
        write("fonts.tab", "888,0,0,2,0,1,0,888,'Serif':\n1,1,1,8,3,0,1,4,'none.bmp#Big':TELL 'big'\n"
                           "2,1,1,8,3,0,1,4,'none.bmp#Plain':TELL 'plain'\n");
        write("runs.tab", "1,1,1,8,3,0,1,1,'Run':TELL 'page command ran'\n");
        write("sbars.tab", "1,1,1,20,2,0,1,410,'S3':TELL 'status scroll'\n2,1,1,20,2,0,1,610,'S3':TELL 'status zoom'\n");
    }
    if (g_scenario == "flyout_rows") {
        write("more.tab", "1,1,1,8,3,0,1,4,'none.bmp#More':DO fly\n");
        write("fly.cmd", "PANEL panel=8, pin=-5, j=-2,2, title='Rows'\nOPTIONS panel=8, file=flyb\n");
        write("flyb.tab", "1,1,1,8,3,0,1,4,'none.bmp#One':TELL 'first'\n2,1,1,8,3,0,1,4,'none.bmp#Two':TELL 'second'\n"
                          "3,1,1,8,3,0,1,4,'none.bmp#Three':TELL 'third'\n4,1,1,8,3,0,1,4,'none.bmp#Four':TELL 'fourth'\n"
                          "5,1,1,8,3,0,1,4,'none.bmp#Five':TELL 'fifth ran'\n");
    }
    if (g_scenario == "flyout_statement") {
        write("more.tab", "1,1,1,8,3,0,1,4,'none.bmp#More':DO fly\n");
        write("fly.cmd", "PANEL panel=8, pin=-5, j=-2,2, title='Fly'\nOPTIONS panel=8, file=flyb\n");
        write("flyb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Deep':TELL 'deep'\n");
    }
    if (g_scenario == "page_stack" || g_scenario == "frame_dialog_bar") write("lines.tab", "1,1,1,8,3,0,1,1,'Line':LINES;A (0,0,0),(300,300,0);;\n");
    if (g_scenario == "panel")
        write("tools.tab", "1,1,1,8,3,0,1,1,'Line':LINES;A (0,0,0),(300,300,0);;\n"
                           "2,1,5,8,3,0,1,8,'Snap':\n"
                           "3,1,9,8,3,0,1,4,'go.png#Go':\n");
    if (g_scenario == "tabs" || g_scenario == "mdi_frames") {
        setenv("VELKO_DOCUMENT_ICON", "doc.png", 1);
        wxInitAllImageHandlers();
        wxImage doc(16, 16);
        doc.SetRGB(wxRect(0, 0, 16, 16), 255, 255, 255);
        doc.SetRGB(wxRect(3, 2, 10, 12), 30, 120, 200);
        if (!doc.SaveFile("doc.png", wxBITMAP_TYPE_PNG)) fail("cannot write the document icon");
    }
    if (g_scenario == "tabs") {
        setenv("TMDI_CONTEXT_MENU", "tabmenu.cmd", 1);
        write("tabmenu.cmd", "TELL 'tab context'\n");
        setenv("TAB_CLOSE_ON_PAGE", "active", 1);
        setenv("TAB_ORIENTATION", "top", 1);
        setenv("GWINDOW_CLOSE_MACRO", "shut.cmd", 1);
        write("shut.cmd", "ARGUMENTS NUMERICS N\nTELL 'close asked for', N\n");
    }
    if (g_scenario == "frame_toolbars") {
        write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n"
                        "2,1,9,8,3,0,1,4,'none.bmp#Other':TELL 'other';;\n");
        write("tb2.tab", "1,1,1,8,3,0,1,4,'none.bmp#Up':TELL 'up';;\n"
                         "2,1,9,8,3,0,1,4,'none.bmp#Down':TELL 'down';;\n");
    }
    if (g_scenario == "bars") {
        write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n");
        write("tb2.tab", "1,1,1,8,3,0,1,4,'none.bmp#More':TELL 'more pressed';;\n");
    }
    if (g_scenario == "look") write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n");
    if (g_scenario == "menubar_keys") {
        write("tools.men", "'&Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n2 'Grid^Ctrl+G' : TELL 'grid key'\n");
        write("bar.tab", "tools\nwin\n");
        write("win.men", "'&Windows'\n1 'Redraw' : REDRAW\n");
    }
    if (g_scenario == "menubar_float") {
        write("tools.men", "'Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n");
        write("bar.tab", "tools\n");
        setenv("BAR_CLOSE_ACTION", "barshut.cmd", 1);
        write("barshut.cmd", "ARGUMENTS NUMERICS N\nTELL 'bar closed', N\n");
    }
    if (g_scenario == "menubar_fixed") setenv("BAR_DOCKING_ENABLED", "No", 1);
    if (g_scenario == "menus") {
        setenv("STATUSBAR_COORDINATES", "y", 1);
        setenv("TOOLBAR_CONTEXT_ACTION", "ctx.cmd", 1);
        write("ctx.cmd", "TELL 'context of the bar'\n");
        write("tools.men", "'Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n2 'Grid^Ctrl+G#ON' : TELL 'grid'\n"
                           "3 'Mark@run.png' : TELL 'mark'\n");
        write("bar.tab", "tools\nwin\n");
        write("win.men", "'Windows'\n1 'Redraw' : REDRAW\n999 'list' : TELL 'list'\n");
        write("tb.tab", "1,1,1,8,3,0,1,4,'none.bmp#Cross':LINES;A (0,300,0),(300,0,0);;\n"
                        "2,1,9,8,3,0,1,4,'none.bmp#Other':TELL 'other';;\n"
                        "3,1,17,8,3,0,1,6,'text':\n"
                        "4,1,25,8,3,0,1,8,'Snap':\n");
        write("sb.tab", "1,1,1,8,2,0,1,4,'run.png#Run':TELL 'status run';;\n"
                        "2,10,1,8,2,0,1,8,'Snap':\n");
        wxImage run(16, 16);
        run.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);  // the transparency colour
        run.SetRGB(wxRect(4, 4, 8, 8), 0, 128, 0);
        wxInitAllImageHandlers();
        if (!run.SaveFile("run.png", wxBITMAP_TYPE_PNG)) fail("cannot write the status button's image");
    }
    if (g_scenario == "dialogs") {
        setenv("FOLDER_DIALOG_OK_BUTTON", "Take", 1);
        setenv("FOLDER_DIALOG_NEW_BUTTON", "  Make one", 1);
        setenv("FILE_DIALOG_OPEN_BUTTON", "Choose", 1);
        write("it's;tell.mod", "");
    }
    if (g_scenario == "file_dialogs") {
        setenv("FILE_DIALOG_FILENAME_LABEL", "  Called:", 1);
        setenv("FILE_DIALOG_FILETYPE_LABEL", "Kind:", 1);
        setenv("FILE_DIALOG_SAVE_BUTTON", "Keep", 1);
        setenv("FILE_DIALOG_SEPARATOR", " ; ", 1);
        write("part.mod", "");
        write("second.mod", "");
    }
    if (g_scenario == "scripts") {
        write("build.py", "Panel.create(5, 16, 12, 16, 12, 16, 'Parts', 0.0, 0.0, 0, -17, 0, -1, 0)\n"
                          "Panel.addButton(5, 1, '1,8,8,160,24,0,1,6,Name:')\n"
                          "Panel.insert(5, 1, 'bolt')\n"
                          "Grid.create(1, 5, 8, 60, 180, 90, 1, 0, 1)\n"
                          "Grid.addColumn(1, title='Part'); Grid.addColumn(1, title='Count')\n"
                          "Grid.addRow(1, title='1'); Grid.addRow(1, title='2')\n"
                          "Grid.setCell(id=1, column=1, row=1, text='bolt')\n"
                          "Grid.setCell(id=1, column=2, row=1, text='12')\n"
                          "print('fetched', Panel.fetch(5, 1), Grid.fetch(1, 2, 1))\n");
        write("read.py", "print('typed', Panel.fetch(5, 1))\n");
        write("ask.py", "print('answered', DialogBox.notify(type='que', message='Go on?', title='Script'))\n");
        write("tools.men", "'Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n2 'Grid' : TELL 'grid'\n");
        write("bar.tab", "# the script's bar\ntools\n");
        write("menu.py", "Menu.create('bar')\n");
        write("freeze.py", "Menu.freeze(1, 0)\n");
        write("thaw.py", "Menu.unfreeze(1, 0)\n");
        write("drop.py", "Menu.destroy()\n");
    }
    if (g_scenario == "ribbon") {
        write("ribbon.xml",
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
        write("bar.xml", "<Kiro><ToolBar Id=\"2\" Pin=\"-2\" Width=\"200\" Height=\"34\"><Panel Title=\"Shop\">"
                         "<Control Id=\"1\" Type=\"1\" Command=\"TELL 'from the bar'\" Posx=\"2\" Posy=\"2\" "
                         "Width=\"80\" Height=\"28\"><PushButton Text=\"Press\"/></Control></Panel></ToolBar></Kiro>\n");
    }
    if (g_scenario == "values") {
        write("vals.tab", "1,1,1,14,3,0,1,127,'S1':TELL 'combo command'\n"
                          "2,1,6,14,3,0,1,211,'5#0#10':\n"
                          "3,1,11,14,6,0,1,505,'items.lst':\n"
                          "4,17,1,14,13,0,1,300,'parts':\n"
                          "7,17,15,14,3,0,1,6,'?pass@password':TELL 'edit command'\n"
                          "5,1,18,30,5,0,1,16,'notes.rtf':\n"
                          "6,1,36,14,3,0,1,10,'S3':TELL 'slider command'\n");
        write("notes.rtf", "{\\rtf1{\\fonttbl{\\f0 Sans;}}{\\colortbl ;\\red200\\green0\\blue0;}"
                           "\\f0\\fs24 Plain {\\b Bold} {\\cf1 red}\\par second line}");
        write("more.rtf", "{\\rtf1 {\\i appended}}");
        write("parts.dat", "1,0,Parts,-\n2,1,Bolts,-\n3,2,std#M8,leaf.cmd\n");
        write("leaf.cmd", "TELL 'leaf ran'\n");
        write("items.lst", "first\nsecond\nthird\n");
        write("cells.py", "Grid.setCell(id=1, column=2, row=1, text='zz')\nprint('script reads', Grid.fetch(1, 2, 1))\n");
    }
    if (g_scenario == "frames") {
        write("frm.tab", "1,1,1,14,10,0,1,29,'S4':TELL 'radio command'\n"
                         "2,16,1,21,4,0,1,39,'S4':\n"
                         "3,16,6,21,5,0,1,120,'Options#r':\n"
                         "4,1,12,20,2,0,1,410,'S3':TELL 'scroll command'\n"
                         "5,1,15,20,10,0,1,37,'S5#S6':TELL 'cells command'\n"
                         "6,1,18,20,8,0,0,67,'S7':\n"
                         "7,1,21,20,8,0,1,47,'S9#S8':\n"
                         "8,1,25,13,8,0,0,300,'tree':\n");
        write("rows.lst", "first\nsecond\nthird\n");
        write("tree.dat", "1,0,Parts,-,dot.bmp\n2,1,Bolts,-,dot.bmp#ring.bmp\n3,2,M8,-,ring.bmp\n");
        setenv("TREEVIEW_ICONS", "yes", 1);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP)) wxImage::AddHandler(new wxBMPHandler);
        wxImage dot(16, 16);
        dot.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);
        dot.SetRGB(wxRect(3, 3, 10, 10), 0, 120, 0);
        wxImage ring(16, 16);
        ring.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);
        ring.SetRGB(wxRect(2, 2, 12, 12), 200, 0, 0);
        ring.SetRGB(wxRect(5, 5, 6, 6), 255, 0, 255);
        if (!dot.SaveFile("dot.bmp", wxBITMAP_TYPE_BMP) || !ring.SaveFile("ring.bmp", wxBITMAP_TYPE_BMP))
            fail("cannot write the images");
    }
    if (g_scenario == "trees") {
        write("trk.tab", "1,1,1,20,14,0,1,300,'kit':\n");
        write("kit.dat", "1,0,Parts,-\n2,1,Bolts,-\n3,2,M8,leaf.cmd\n4,0,Tools,-\n");
        write("leaf.cmd", "TELL 'leaf ran'\n");
        write("rows.lst", "first\nsecond\n");
        write("cols.lst", "Name,Size\nbeta,2\nalpha,1\n");
        write("listshut.cmd", "ARGUMENTS NUMERICS N\nTELL 'list closed', N\n");
        setenv("LIST_CLOSE_ACTION", "listshut.cmd", 1);
        write("boxes.tab", "888,0,0,2,0,0,0,888,'Serif':\n1,1,1,20,14,0,1,300,'kit':\n"
                           "888,0,0,3,0,0,0,888,'Serif':\n2,1,16,20,8,0,1,67,'S7':\n");
        if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP)) wxImage::AddHandler(new wxBMPHandler);
        const struct {
            const char *file;
            unsigned char r, g, b;
        } boxes[] = {{"shut.bmp", 200, 0, 0}, {"open.bmp", 0, 0, 200}, {"over.bmp", 0, 160, 0}};
        for (const auto &b : boxes) {
            wxImage box(11, 11);
            box.SetRGB(wxRect(0, 0, 11, 11), b.r, b.g, b.b);
            if (!box.SaveFile(b.file, wxBITMAP_TYPE_BMP)) fail("cannot write the box images");
        }
    }
    if (g_scenario == "popup" || g_scenario == "popup_cancel" || g_scenario == "popup_reopen") {
        write("pop.cmd", "@Popup;'Choose'\n@Popup;1 'First@pop.png' : TELL 'the first item'\n"
                         "@Popup;2 'Second' : TELL 'chosen from the popup'\n@Popup;%\n");
        wxImage pop(16, 16);
        pop.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 255);  // the transparency colour
        pop.SetRGB(wxRect(4, 4, 8, 8), 0, 128, 0);
        wxInitAllImageHandlers();
        if (!pop.SaveFile("pop.png", wxBITMAP_TYPE_PNG)) fail("cannot write the popup item's image");
    }
    if (g_scenario == "startup") {
        setenv("LOGIN", "start.cmd", 1);
        setenv("ROOT_CLOSE_ACTION", "ask.cmd", 1);
        setenv("MESSAGE_CONTEXT_MENU", (std::string(std::getenv("VELKO_HOME")) + "/menu.cmd").c_str(), 1);
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) fail("name a scenario");
    g_scenario = argv[1];
    make_home();
    const char *args[] = {"velko-occ", g_scenario == "tabs" ? "-tdi" : "-mdi"};
    CommandLineOptions options =
        parse_command_line(g_scenario == "mdi_frames" || g_scenario == "dialogs" || g_scenario == "file_dialogs" || g_scenario == "tabs" ||
                                   g_scenario == "frame_toolbars" || g_scenario == "frame_dialog_bar" ||
                                   g_scenario == "menubar_float" || g_scenario == "window_description_bar"
                               ? 2
                               : 1,
                           args);
    apply_settings_source(options);
    // A fresh machine runs the shipped start-up file, as velko-occ does.
    if (g_scenario == "shipped_menus") use_shipped_login(options);
    set_command_line_values(options);
    if (!shell_display_available()) fail("no display");
    char *wx_argv[] = {argv[0], nullptr};
    if (shell_run_windowed(1, wx_argv, options, program_attach_services, drive) != 0)
        fail("the windowed program did not start");
    fail("the message loop ended without the kernel ending the program");
}
