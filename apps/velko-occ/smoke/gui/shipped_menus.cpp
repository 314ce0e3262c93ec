// velko_gui_smoke's scenario of the shipped master menu on a fresh machine:
// its menus and toolbar, entries of each menu run with their prompts, picks
// and dialogs, the help pages, and the status bar's coordinate read-out.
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

// The shipped master menu of a fresh machine: the menus and the toolbar are
// up without any file of the user's; each menu opens (a picture of each),
// and entries of each run the statement a user would type.
void shipped_menus(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    CEnhancedMenuBar *bar = kernel_menus().bar();
    const char *titles[] = {"Window", "File", "Edit", "View", "Create", "Solids", "Tools", "Help"};
    if (!smoke_wait_for([&] {
                  for (const char *t : titles)
                      if (bar->FindMenu(t) == wxNOT_FOUND) return false;
                  return bar->GetMenuCount() == 8;
              })) {
        std::string shown;
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) shown += "<" + bar->GetMenuLabelText(m).ToStdString() + ">";
        smoke_fail("the shipped menus are not in the menu bar: " + shown + " [" + smoke_message_text(frame) + "]");
    }
    // The command line waits from the start, and says so.
    if (!smoke_wait_for([&] { return frame.status_bar()->GetStatusText(0) == "Command >"; }))
        smoke_fail("the status line shows no prompt before the first line: [" +
                   frame.status_bar()->GetStatusText(0).ToStdString() + "]");
    // The single-frame mode has nothing to open, arrange or float.
    wxMenu *window_menu = bar->GetMenu(0);
    if (window_menu->GetMenuItemCount() != 1 || window_menu->FindItem("Command History...") == wxNOT_FOUND)
        smoke_fail("the Window menu of the single-frame mode offers what the mode cannot do");
    WxPanelShell &panels = wx_panel_shell();
    if (!smoke_wait_for([&] { return panels.control_view(kMasterToolbarPanel, 15).window != nullptr; }))
        smoke_fail("the shipped toolbar's buttons were not made: [" + smoke_message_text(frame) + "]");
    auto *toolbar = dynamic_cast<wxAuiToolBar *>(panels.bar_window(kMasterToolbarPanel));
    if (!toolbar) smoke_fail("the shipped toolbar is no toolbar");
    // The views and the creation statements stand apart: a separator
    // between them, not an empty button.
    if (toolbar->GetToolCount() != 15 || toolbar->FindToolByIndex(8)->GetKind() != wxITEM_SEPARATOR ||
        panels.control_view(kMasterToolbarPanel, 9).window != nullptr)
        smoke_fail("the shipped toolbar has no separator between the views and the creation statements");
    wxAuiPaneInfo &pane = frame.bars().GetPane(toolbar);
    if (!pane.IsOk() || !pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP)
        smoke_fail("the shipped toolbar is not docked at the top");
    if (smoke_message_text(frame).find("(E)") != std::string::npos || smoke_message_text(frame).find("rror") != std::string::npos)
        smoke_fail("putting up the shipped menus reported an error: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);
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
        smoke_type_line(frame, "POLLING t=4000; 'moving';;");
        smoke_wait_for([&] { return step >= 12; });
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
        if (!follows)
            smoke_fail("the status bar's coordinates did not follow the pointer over the plan view: " + texts);
        save_frame_shot(frame, "shipped_menus_coordinates.png");
        smoke_type_line(frame, "COORDINATE off");
    }
    // Each menu opens from its title.
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        click_at(bar->ClientToScreen(bar->title_rect(int(m)).GetPosition() + wxPoint(10, 8)));
        if (!smoke_wait_for([&] { return bar->open_menu_at() == int(m); }))
            smoke_fail("a click on " + bar->GetMenuLabelText(m).ToStdString() + " did not open its menu");
        smoke_pump(300);
        save_frame_shot(frame, ("shipped_menu_" + bar->GetMenuLabelText(m).Lower().ToStdString() + ".png").c_str());
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        if (!smoke_wait_for([&] { return bar->open_menu_at() == -1; })) smoke_fail("Esc did not close the menu");
    }
    // An entry runs as the bar's items do.
    const auto run = [&](const char *menu, const char *caption) {
        const int m = bar->FindMenu(menu);
        wxMenu *items = m == wxNOT_FOUND ? nullptr : bar->GetMenu(size_t(m));
        const int id = items ? items->FindItem(caption) : wxNOT_FOUND;
        if (id == wxNOT_FOUND) smoke_fail(std::string("the menu ") + menu + " has no entry " + caption);
        // Queued, as a chosen item is: a statement that then waits for
        // input waits in the message loop, and the test goes on typing.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(items);
        frame.GetEventHandler()->AddPendingEvent(event);
        smoke_pump(200);
    };
    const auto shows = [&](const std::string &text, const std::string &what) {
        if (!smoke_wait_for([&] { return smoke_message_text(frame).find(text) != std::string::npos; }))
            smoke_fail(what + ": no \"" + text + "\" in [" + smoke_message_text(frame) + "]");
    };
    const auto count_is = [&](const char *answer, const std::string &what) {
        const size_t before = count_of(smoke_message_text(frame), answer);
        smoke_type_line(frame, "COUNT");
        if (!smoke_wait_for([&] { return count_of(smoke_message_text(frame), answer) > before; }))
            smoke_fail(what + ": COUNT did not answer \"" + std::string(answer) + "\": [" + smoke_message_text(frame) + "]");
    };
    // Create: Lines takes its points from the command line.
    run("Create", "Lines");
    smoke_type_line(frame, "A (0,0,0),(300,300,0);;");
    count_is(" 1 items found", "Create > Lines");
    run("Create", "Lines");
    smoke_type_line(frame, "A (0,300,0),(300,0,0);;");
    count_is(" 2 items found", "Create > Lines again");
    // Faces: the outline from the current point builds once it is closed.
    smoke_type_line(frame, "MOVE (0,0,0)");
    run("Create", "Faces");
    smoke_type_line(frame, "(100,0,0),(100,100,0),(0,0,0);");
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
                    smoke_pump(50);
                }
                sim.MouseClick();
                picker.Stop();
            }
            ++clicks;
        });
        watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
            smoke_fail("Create > Circle: no prompt on the status line, or the clicks were not taken: [" +
                 status->GetStatusText(0).ToStdString() + "] [" + smoke_message_text(frame) + "]");
        });
        picker.Start(300);
        watchdog.StartOnce(20000);
        run("Create", "Circle");
        if (!smoke_wait_for([&] { return clicks == 2 && graphics_input_state().input_active == 0; }))
            smoke_fail("Create > Circle did not take its two points");
        watchdog.Stop();
        picker.Stop();
    }
    count_is(" 4 items found", "Create > Circle");
    // View: each entry turns the picture.
    const auto turns = [&](const char *caption) {
        const wxImage before = screen_pixels(frame);
        run("View", caption);
        if (!smoke_wait_for([&] { return changed_pixels(before, screen_pixels(frame)) >= 20; }))
            smoke_fail(std::string("View > ") + caption + " did not change the picture");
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
    smoke_type_line(frame, "FRAGMENT 1");
    smoke_type_line(frame, "MOVE (0,0,0)");
    run("Solids", "Extruded solid");
    smoke_type_line(frame, "(100,0,0),(100,100,0),(0,100,0),(0,0,0),u50;");
    count_is(" 1 items found", "Solids > Extruded solid");
    smoke_type_line(frame, "FRAGMENT 2");
    smoke_type_line(frame, "MOVE (200,0,0)");
    run("Solids", "Hollow solid");
    smoke_type_line(frame, "(300,0,0),(300,100,0),(200,100,0),(200,0,0),u50;");
    count_is(" 2 items found", "Solids > Hollow solid");
    smoke_answer_dialog_of<CPromptDialog>("Solids > Boolean", [&] { run("Solids", "Boolean..."); }, [&](CPromptDialog *d) {
        d->edit()->SetFocus();
        smoke_pump(50);
        wxUIActionSimulator sim;
        sim.Text("joined = 1 | 2, r");
        smoke_pump(100);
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
            smoke_pump(800);
            wxUIActionSimulator sim;
            sim.Text(name.c_str());
            smoke_pump(500);
            sim.Char(WXK_RETURN);
        };
    };
    smoke_answer_dialog_of<wxFileDialog>("Tools > Run a command file", [&] { run("Tools", "Run a command file..."); },
                                         file_typed(folder + "/hello.cmd"));
    shows("ran the command file", "Tools > Run a command file");
    smoke_answer_dialog_of<wxFileDialog>("Tools > Plot file of the view", [&] { run("Tools", "Plot file of the view..."); },
                                         file_typed(folder + "/view.plo"));
    if (!smoke_wait_for([&] { return wxFileName::GetSize(folder + "/view.plo") > 0; }))
        smoke_fail("Tools > Plot file of the view wrote no plot file: [" + smoke_message_text(frame) + "]");
    run("Tools", "Print to the printer file");
    if (!smoke_wait_for([&] { return count_of(smoke_message_text(frame), "printed to") >= 2; }))
        smoke_fail("Tools > Print did not print");
    // Help.
    run("Help", "About");
    shows("velko-occ 1.0", "Help > About");
    // Help pages open in the help view, which Esc closes again.
    const auto page = [&](const char *caption, const char *text) {
        run("Help", caption);
        wxString title;
        if (!smoke_wait_for([&] {
                      wxHtmlWindow *view = help_view(&title);
                      return view && view->ToText().Find(text) != wxNOT_FOUND;
                  }))
            smoke_fail(std::string("Help > ") + caption + " showed no help view with \"" + text + "\" (" +
                       (help_view(&title) ? title.ToStdString() : std::string("no view")) + ") [" + smoke_message_text(frame) + "]");
        wxHtmlWindow *view = help_view(&title);
        view->GetParent()->Raise();
        view->SetFocus();
        smoke_wait_for([&] { return wxWindow::FindFocus() == view || wxWindow::FindFocus() == view->GetParent(); });
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        if (!smoke_wait_for([&] { return help_view(&title) == nullptr; }))
            smoke_fail(std::string("Esc did not close the help view of Help > ") + caption);
        if (!smoke_wait_for([&] { return wxWindow::FindFocus() == frame.command_edit(); }))
            smoke_fail(std::string("closing the help view of Help > ") + caption + " did not give the keyboard back");
    };
    page("Creation", "LINES builds vector series");
    page("Views", "Every item is drawn into the current graphics window");
    save_frame_shot(frame, "shipped_menus_after.png");
    smoke_type_line(frame, "END");
    smoke_fail("END did not end the program");
}

void setup_shipped_menus() {
    // The shipped master menu: the other scenarios start with the
    // program's own Window menu alone.
    std::remove("velko.ini");
}

}  // namespace gui_scenario
