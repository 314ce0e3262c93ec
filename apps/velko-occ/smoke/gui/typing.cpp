// velko_gui_smoke's scenarios of typed lines: a line typed into the command
// window runs and draws, a line typed while another waits, the OpenGL
// child's rubber band, the start-up's command files, files dropped on the
// graphics area, keys typed in the graphics area and the history dialog.
#include <wx/dnd.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <string>

#include "apps/velko-occ/smoke/gui/scenarios.h"
#include "apps/velko-occ/smoke/gui/steps.h"
#include "apps/velko-occ/smoke/smoke_support.h"
#include "apps/velko-occ/window_layer.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/testing/pixel_probes.h"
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
#include "shell/wx/controls/list_extent_wx.h"
#include "shell/wx/controls/menu_bar_wx.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"
#include "shell/wx/controls/window_hooks_wx.h"
#include "shell/wx/dialogs/history_dialog.h"
#include "shell/wx/dialogs/prompt_dialog.h"
#include "shell/wx/dialogs/splash_window.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/mdi_tabs.h"
#include "shell/wx/frame/ribbon_view.h"
#include "shell/wx/frame/status_bar.h"
#include "shell/wx/frame/window_menu.h"
#include "shell/wx/panels/panel_grids_wx.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/panels/panel_trees_wx.h"
#include "shell/wx/windowed_app.h"

namespace gui_scenario {

// Works from two screenshots of the graphics area, one of the empty model and one after the typed
// line, and then reads the message window's text. The scenario passes only by the process ending
// during the last pump, so reaching its final statement is itself the failure.
void typed_line(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    // The empty model shows the off-screen window's background.
    const wxImage before = screen_pixels(frame);
    // Pixel (0,0) can stand for the background only while nothing is drawn, so it is read before
    // the first line is typed.
    const uint32_t background = gwin_pixel(kTargetWindow, 0, 0);
    const unsigned char *corner = before.GetData();
    // wxImage keeps three bytes a pixel in the order red, green, blue, while gwin_pixel gives one
    // number. Bytes 0x10, 0x20, 0x30 are packed to 0x102030 before the two are compared.
    if (((uint32_t(corner[0]) << 16) | (uint32_t(corner[1]) << 8) | corner[2]) != background)
        smoke_fail("the graphics area does not show the graphics window's background");

    const std::string line = "LINES;A (0,0,0),(10,10,0);;";
    smoke_type_line(frame, line);
    // The echo is waited for first, because Enter is handled by the event loop and not inside the
    // typing call. The edit is then tested without a wait, so it has to be empty by the time the
    // echo shows.
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find(line) != std::string::npos; }))
        smoke_fail("the typed line is not in the message window: [" + smoke_message_text(frame) + "]");
    if (!frame.command_edit()->GetValue().empty()) smoke_fail("the command edit was not cleared");
    wxImage after;
    // Each poll takes a new screenshot, since the paint may come well after the echo. Both counts
    // must reach 5: the first shows that the area changed, the second that something other than
    // plain background is there now.
    if (!smoke_wait_for([&] {
                  after = screen_pixels(frame);
                  return changed_pixels(before, after) >= 5 && smoke_non_background_pixels(after) >= 5;
              }))
    {
        int w = 0, h = 0;
        gwin_target_size(kTargetWindow, &w, &h);
        // Counting the pixels drawn off-screen tells two failures apart: 0 means that the line was
        // never drawn, more means that it was drawn but not brought to the screen.
        long off = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (gwin_pixel(kTargetWindow, x, y) != background) ++off;
        // wxWidgets can write a PNG only once its handler is registered, so this comes before
        // SaveFile.
        wxInitAllImageHandlers();
        after.SaveFile("/tmp/g1-after.png", wxBITMAP_TYPE_PNG);
        gwin_write_png(kTargetWindow, "/tmp/g1-off.png");
        smoke_fail("the line did not reach the graphics area's pixels (" + std::to_string(off) + " drawn off-screen, " +
                   std::to_string(smoke_non_background_pixels(after)) + " on the screen after " + std::to_string(frame.graphics_view()->paints()) + " paints of " + std::to_string(after.GetWidth()) + "x" + std::to_string(after.GetHeight()) + ")");
    }

    // An empty Enter posts WT 7, which the command language reads back.
    smoke_type_line(frame, "");
    // WT is printed by a second typed line, so its value has to survive from the empty Enter until
    // the next command reads it.
    smoke_type_line(frame, "TELL 'wt is', WT");
    smoke_expect_message(frame, "wt is 7", "WT after an empty Enter is not 7");

    // An error line stands without its mark, in red.
    smoke_type_line(frame, "BOGUS");
    smoke_expect_message(frame, "Syntax error: BOGUS", "the error line is missing");
    const std::string text = smoke_message_text(frame);
    if (text.find("(E)") != std::string::npos) smoke_fail("the error line kept its mark");
    wxTextAttr style;
    // find counts bytes but GetStyle counts characters, so the text before the error is converted
    // and measured as a wxString. With one two-byte letter ahead of it, the byte offset would be
    // one too high.
    const long at = long(wxString::FromUTF8(text.substr(0, text.find("Syntax error: BOGUS"))).length());
    // Two characters further on is the "n" of "Syntax", inside the error line and clear of any
    // change of style at its start. A position whose style cannot be read fails too.
    if (!frame.message_text()->GetStyle(at + 2, style) || style.GetTextColour() != *wxRED)
        smoke_fail("the error line is not red");

    // Closing the main window ends the program through the kernel.
    frame.Close();
    // The close request is worked off while this pumps. If the program ends as it should, the next
    // statement is never reached.
    smoke_pump(2000);
    smoke_fail("the program did not end when its window was closed");
}

// Relies on the three variables that setup_startup sets. The scenario finishes with END instead of
// closing the window, because with ROOT_CLOSE_ACTION set a close only runs that file.
void startup(CMainFrame &frame) {
    smoke_expect_message(frame, "started by login", "LOGIN's command file did not run");
    // A second run of the file could come a little after the first, so time passes before the
    // lines are counted.
    smoke_pump(700);
    if (count_of(smoke_message_text(frame), "started by login") != 1)
        smoke_fail("LOGIN's command file ran more than once");
    // The start's title line comes first: the program's name (no Title is
    // set here) and the system's version text.
    const std::string shown = smoke_message_text(frame);
    // Leading line ends are skipped, then exactly 12 characters are compared: 9 for "velko-occ"
    // and 3 for " | ". The version text after them is left open.
    if (shown.compare(shown.find_first_not_of('\n'), 12, "velko-occ | ") != 0)
        smoke_fail("the title line does not open the message window: [" + shown + "]");

    // A right click on the message window runs MESSAGE_CONTEXT_MENU's file
    // as a menu item.
    wxUIActionSimulator sim;
    const wxRect area = frame.message_text()->GetScreenRect();
    // The pointer goes to the middle of the message window, and the pump below lets the move be
    // handled before the button is pressed there.
    sim.MouseMove(area.x + area.width / 2, area.y + area.height / 2);
    smoke_pump(50);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    smoke_expect_message(frame, "run from the menu", "MESSAGE_CONTEXT_MENU's file did not run");

    // ROOT_CLOSE_ACTION runs and the window stays.
    frame.Close();
    smoke_expect_message(frame, "asked on close", "ROOT_CLOSE_ACTION did not run");
    if (!frame.IsShown()) smoke_fail("the window closed despite ROOT_CLOSE_ACTION");

    // END has to end the program even though ROOT_CLOSE_ACTION is still set and has just kept the
    // window open.
    smoke_type_line(frame, "END");
    smoke_pump(2000);
    smoke_fail("END did not end the program: [" + smoke_message_text(frame) + "]");
}

// Needs the event loop to keep running while SLEEP waits: a timer, not the scenario's own flow,
// enters the second line during that wait. The order of the lines in the message window then shows
// what was taken when.
void nested(CMainFrame &frame) {
    // The waiting line goes in whole; once it runs (its echo stands in the
    // message window and the edit is empty) a second line is entered.
    frame.command_edit()->SetFocus();
    // The text is set in one go, and the simulated Enter below goes to whichever window has the
    // focus, hence the SetFocus before it.
    frame.command_edit()->set_text("SLEEP 2;TELL 'outer'");
    wxTimer later;
    // The handler uses the timer by reference to start it again, so the timer must live as long as
    // a shot can be pending. It is a local of the scenario and lasts to its end.
    later.Bind(wxEVT_TIMER, [&frame, &later](wxTimerEvent &) {
        // As long as the edit still holds text or the echo is missing, the first line has not been
        // taken, and setting new text would overwrite it. The one-shot timer is then started again
        // for another look 100 ms later.
        if (!frame.command_edit()->GetValue().empty() ||
            smoke_message_text(frame).find("SLEEP 2;TELL 'outer'") == std::string::npos) {
            later.StartOnce(100);
            return;
        }
        frame.command_edit()->set_text("TELL 'inner'");
        wxUIActionSimulator().Char(WXK_RETURN);
    });
    // Armed before Enter is sent, so that the shot is already pending when the first line begins
    // to wait.
    later.StartOnce(300);
    wxUIActionSimulator().Char(WXK_RETURN);
    smoke_expect_message(frame, "outer", "the waiting line did not end");
    // The leading line end picks out the output of the command. In the echo TELL 'inner' the word
    // follows a quote, so the echo alone does not match.
    smoke_expect_message(frame, "\ninner", "the line typed during the wait never ran");
    const std::string text = smoke_message_text(frame);
    // The wanted order is echo of the second line, output of the first, output of the second.
    // Positions 40, 60, 70 pass, while 40, 60, 50 would mean that the second line ran inside the
    // wait. A missing echo or a missing "outer" gives npos, the largest value, and fails the test
    // as well.
    const size_t echo = text.find("TELL 'inner'"), inner = text.find("\ninner"), outer = text.find("\nouter");
    if (echo > outer || inner < outer || text.find("rror") != std::string::npos)
        smoke_fail("the line typed during the wait was not taken at once and run after the waiting line: [" + text + "]");
    frame.Close();
    smoke_pump(2000);
    smoke_fail("the program did not end when its window was closed");
}

// Three pictures are compared: the empty area, the area with the line, and the area while the band
// is drawn. After the click the picture must equal the second one exactly. setup_opengl_band asks
// for OpenGL beforehand.
void opengl_band(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    // Both the window's own record and the window layer must say OpenGL, or the rest would test
    // the ordinary drawing path.
    if (gwin_window_record(1).opengl != 1 || !window_layer_words().opengl_window)
        smoke_fail("the graphics window does not render through the OpenGL child");
    const wxImage empty = screen_pixels(frame);
    smoke_type_line(frame, "LINES;A (0,0,0),(500,500,0);;");
    wxImage before;
    if (!smoke_wait_for([&] {
                  before = screen_pixels(frame);
                  return changed_pixels(before, empty) > 100;
              }))
        smoke_fail("the OpenGL picture of the line never reached the screen");
    // The wait above ends as soon as 100 pixels have changed, possibly in the middle of the
    // update. The picture is taken again after a pause, because the later test for 0 changed
    // pixels needs a finished one.
    smoke_pump(300);
    before = screen_pixels(frame);
    // A line band from a point of the area while an input waits.
    GraphicsView *view = frame.graphics_view();
    // The band's kind and its fixed end at (40,40) are set before pollgo starts the input that the
    // band belongs to.
    GIF2_set_band_kind(3);
    pointer_event_record().anchor_x = 40;
    pointer_event_record().anchor_y = 40;
    pollgo();
    wxUIActionSimulator sim;
    // The pointer goes from (120,150) to (160,150) in steps of 10, with events handled after each,
    // so the band has to be moved several times and not just drawn once.
    for (int step = 0; step < 5; ++step) {
        sim.MouseMove(view->ClientToScreen(wxPoint(120 + 10 * step, 150)));
        smoke_pump(50);
    }
    // From (40,40) to (160,150) the band crosses 120 columns, so more than 50 changed pixels can
    // be expected even where it runs over the line already drawn.
    if (!smoke_wait_for([&] { return changed_pixels(screen_pixels(frame), before) > 50; }))
        smoke_fail("no rubber band follows the mouse over the OpenGL picture");
    sim.MouseClick();
    if (!smoke_wait_for([&] { return graphics_input_state().input_active == 0; }))
        smoke_fail("the click did not answer");
    // No tolerance here: a single pixel left over from any of the five band positions fails.
    if (!smoke_wait_for([&] { return changed_pixels(screen_pixels(frame), before) == 0; }))
        smoke_fail("the band left " + std::to_string(changed_pixels(screen_pixels(frame), before)) + " pixels behind");
    // PREVIEW of the OpenGL picture: a capture of the view scaled to the
    // size asked, smaller or larger than the view, the line still in it.
    wxInitAllImageHandlers();
    const wxSize shown = view->GetClientSize();
    // The large size is derived from the view, so it exceeds the view on any screen: a view of 600
    // x 400 asks for 640 x 430.
    const struct {
        const char *file;
        int width, height;
    } previews[] = {{"gl_small.bmp", 64, 48}, {"gl_large.bmp", shown.x + 40, shown.y + 30}};
    for (const auto &p : previews) {
        smoke_type_line(frame, "PREVIEW file='" + std::string(p.file) + "', width=" + std::to_string(p.width) +
                                   ", height=" + std::to_string(p.height));
        wxImage bmp;
        // The file can exist before it is completely written. Loading it is part of the wait, so a
        // failed load is simply tried again.
        if (!smoke_wait_for([&] { return wxFileExists(p.file) && bmp.LoadFile(p.file, wxBITMAP_TYPE_BMP); }))
            smoke_fail(std::string("PREVIEW wrote no ") + p.file);
        if (bmp.GetWidth() != p.width || bmp.GetHeight() != p.height)
            smoke_fail(std::string(p.file) + " is " + std::to_string(bmp.GetWidth()) + " x " +
                       std::to_string(bmp.GetHeight()));
        if (smoke_non_background_pixels(bmp) < 20) smoke_fail(std::string(p.file) + " does not show the line");
        // With VELKO_GUI_SHOTS set, the picture is also kept there as a PNG, its ending added to
        // the full name: gl_small.bmp.png.
        if (const char *folder = std::getenv("VELKO_GUI_SHOTS"))
            bmp.SaveFile(wxString(folder) + "/" + p.file + ".png", wxBITMAP_TYPE_PNG);
    }
    frame.Close();
    smoke_pump(2000);
    smoke_fail("the program did not end when its window was closed");
}

// Calls the drop target's handler directly instead of simulating a drag from another program. Each
// drop is recognised by its text in the message window, and the files come from setup_drop.
void drop(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    wxDropTarget *target = frame.graphics_view()->GetDropTarget();
    // GetDropTarget returns the base class, which has no OnDropFiles. The cast gives null for a
    // missing target as well as for one of another kind.
    auto *files = dynamic_cast<wxFileDropTarget *>(target);
    if (!files) smoke_fail("the graphics area takes no dropped files");
    char folder[1024];
    if (!getcwd(folder, sizeof folder)) smoke_fail("no working folder");
    // Dropped names are full paths, so the folder is put in front of each name. The model file's
    // action is later expected to print that same full path.
    const std::string here = folder;
    auto drop_one = [&](const std::string &name) {
        wxArrayString names;
        names.Add(wxString::FromUTF8(here + "/" + name));
        // The point (40,30) is arbitrary but must agree with the "at (40,30)" looked for at the
        // end.
        files->OnDropFiles(40, 30, names);
    };
    auto expect_message = [&](const std::string &part, const std::string &why) {
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find(part) != std::string::npos; }))
            smoke_fail(why + ": [" + smoke_message_text(frame) + "]");
    };
    // A semicolon separates commands in a typed line, as in SLEEP 2;TELL 'outer', so a file name
    // holding one has to be refused before it becomes part of a command.
    drop_one("a;b.cmd");
    expect_message("semicolon, a quote or a line end", "the dropped a;b.cmd was not refused");
    drop_one("ok.cmd");
    expect_message("dropped ok ran", "the dropped ok.cmd did not run");
    drop_one("part.mod");
    expect_message("model action for", "the model file's action did not run");
    drop_one("notes.xyz");
    expect_message("No Drag & Drop action is configured.", "an unknown type did not say that no action is configured");
    // Read after all four drops, so a late run of a;b.cmd has had time to show its text.
    const std::string text = smoke_message_text(frame);
    if (text.find("semicolon file ran") != std::string::npos) smoke_fail("the file named a;b.cmd ran");
    if (text.find("model action for " + here + "/part.mod") == std::string::npos)
        smoke_fail("the model file's action did not get the dropped name: [" + text + "]");
    if (text.find("at (40,30)") == std::string::npos) smoke_fail("the drop point was not published: [" + text + "]");
    smoke_end_program(frame);
}

// open_history does not return while the dialog is open, so the checks are queued beforehand and
// run inside the dialog's own event loop. Their double click on the second row closes the dialog
// and lets the scenario go on.
void history(CMainFrame &frame) {
    const char *lines[] = {"TELL 'first'", "TELL 'second'", "TELL 'third'"};
    for (const char *line : lines) smoke_type_line(frame, line);
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find("third") != std::string::npos; }))
        smoke_fail("the typed lines did not run");
    bool checked = false;
    frame.CallAfter([&] {
        CHistoryDialog *dialog = nullptr;
        // The pointer is fetched anew on each poll, as the dialog may not exist yet when the
        // queued code starts.
        if (!smoke_wait_for([&] { return (dialog = frame.history_dialog()) && dialog->IsShown(); }))
            smoke_fail("the history dialog did not open");
        wxListCtrl *list = dialog->list();
        if (list->GetItemCount() != 3)
            smoke_fail("the history lists " + std::to_string(list->GetItemCount()) + " lines");
        for (int i = 0; i < 3; ++i)
            if (list->GetItemText(i).ToStdString() != lines[i])
                smoke_fail("history row " + std::to_string(i) + " is " + list->GetItemText(i).ToStdString());
        // The row's rectangle is in the list's coordinates. The click goes 10 pixels in from its
        // left edge and halfway down, turned into screen coordinates for the simulator.
        wxRect row;
        list->GetItemRect(1, row);
        wxUIActionSimulator sim;
        sim.MouseMove(list->ClientToScreen(row.GetPosition() + wxPoint(10, row.height / 2)));
        smoke_pump(50);
        sim.MouseDblClick();
        checked = true;
    });
    frame.open_history();
    // Without this flag, a dialog that closed early would skip all the checks above unnoticed.
    if (!checked) smoke_fail("the history dialog closed before it was checked");
    // Row 1 is the second line, TELL 'second'. It must stand in the edit and wait there: a line
    // that had been run would have left the edit empty.
    if (frame.command_edit()->GetValue().ToStdString() != lines[1])
        smoke_fail("the double click put [" + frame.command_edit()->GetValue().ToStdString() + "] into the command edit");
    smoke_end_program(frame);
}

// Keys typed in a graphics window while an input waits show in the command
// edit as they are typed; Enter answers the input with them and clears the
// edit.
void graphics_keys(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    GraphicsView *view = frame.graphics_view();
    // The input must be waiting before the keys are sent, for they are to become its answer.
    pollgo();
    wxUIActionSimulator sim;
    sim.MouseMove(centre_of(view));
    smoke_pump(200);
    view->SetFocus();
    // The focus change can take effect later than the call, and keys sent before it would go to
    // another window.
    if (!smoke_wait_for([&] { return wxWindow::FindFocus() == view; }))
        smoke_fail("the graphics area does not take the keyboard");
    if (!sim.Text("12,5")) smoke_fail("the input simulation cannot type");
    if (!smoke_wait_for([&] { return frame.command_edit()->GetValue() == "12,5"; }))
        smoke_fail("the keys typed in the graphics area do not show in the command edit: [" +
                   frame.command_edit()->GetValue().ToStdString() + "]");
    save_frame_shot(frame, "graphics_keys.png");
    sim.Char(WXK_RETURN);
    // The answer and the clearing of the edit are waited for separately, so a failure tells which
    // of the two did not happen.
    if (!smoke_wait_for([&] { return graphics_input_state().input_active == 0; }))
        smoke_fail("Enter did not answer the input");
    if (!smoke_wait_for([&] { return frame.command_edit()->GetValue().empty(); }))
        smoke_fail("the answered input left its text in the command edit");
    smoke_end_program(frame);
}

void setup_startup() {
    setenv("LOGIN", "start.cmd", 1);
    setenv("ROOT_CLOSE_ACTION", "ask.cmd", 1);
    // VELKO_HOME must be set: getenv gives null otherwise, and a std::string cannot be made from
    // that. The menu file gets a full path, unlike the two files above.
    setenv("MESSAGE_CONTEXT_MENU", (std::string(std::getenv("VELKO_HOME")) + "/menu.cmd").c_str(), 1);
}

void setup_opengl_band() {
    setenv("OPENGL", "yes", 1);
}

void setup_drop() {
    // This text must never appear in the message window; drop looks for it to prove that the
    // refused file did not run.
    smoke_write("a;b.cmd", "TELL 'semicolon file ran'\n");
    smoke_write("ok.cmd", "TELL 'dropped ok ran'\n");
    // NAME receives the dropped file's path, and the last line prints the drop point from
    // D&D_2DPOINT. Both outputs are compared by drop.
    smoke_write("onmod.cmd", "ARGUMENTS STRINGS NAME\nTELL 'model action for', NAME\nTELL 'at', ENV(D&D_2DPOINT)\n");
    // MOD in the variable's name matches the ending of part.mod. No variable is set here for
    // notes.xyz, which drop uses for the case without an action.
    setenv("D&D_MOD_GW", "onmod.cmd", 1);
}

}  // namespace gui_scenario
