// Window scenarios of what plug-ins and statements switch in the main
// window, each on a virtual X server of its own (on_private_display.sh):
//
//   velko_gui_window_switches override_control a plug-in loaded with LOAD
//                            puts its push button on a dialog bar and gives
//                            it the place of the bar's second edit: Tab
//                            from the first edit goes to the plug-in's
//                            button and on to the third edit, never to the
//                            second; Shift+Tab comes back the same way; on
//                            a toolbar the plug-in is refused with the
//                            "(W) " line
//   velko_gui_window_switches command_window COMMAND off hides the command
//                            window (the graphics area takes its place),
//                            a panel button's COMMAND on shows it again
//                            with the keyboard in its edit
//   velko_gui_window_switches menu_bar_switch BAR on and BAR off give the
//                            message window its DIALOGLINES lines back
//                            and keep the graphics window's drawing area
//                            the size of the view it is shown in
//   velko_gui_window_switches opengl_second_window with -mdi, the shaded
//                            cube under OpenGL in window 1, then OPENGL on
//                            in a second window: the OpenGL drawing moves
//                            there (three shades of green in window 2's
//                            frame) and window 1 keeps its picture;
//                            back in window 1 it draws there alone
//   velko_gui_window_switches opengl_off_and_on the shaded cube under
//                            OpenGL, OPENGL off gives the lines of the
//                            plain drawing, OPENGL on the shaded cube again
//   velko_gui_window_switches print_pages PRINT of a file with setup=on
//                            asks for its pages from 65535 to 65535, prints
//                            the whole file and starts the next dialog at
//                            the pages given; the window's print asks none
#include <wx/dialog.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "apps/velko-occ/smoke/smoke_support.h"
#include "gwin/glwindow/gl_child_window.h"
#include "gwin/graphics_targets.h"
#include "gwin/panels/panel_table.h"
#include "gwin/public/velko_gwin.h"
#include "links/printqueue/print_manager.h"
#include "links/printqueue/print_queue.h"
#include "links/printqueue/tests/support/recording_destination.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/graphics_view.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/frame/message_text.h"
#include "shell/wx/panels/panel_shell_wx.h"

namespace {

std::string focus_name(wxWindow *edits[3], wxWindow *plugin) {
    wxWindow *f = wxWindow::FindFocus();
    for (int k = 0; k < 3; ++k)
        if (f == edits[k]) return "edit " + std::to_string(k + 1);
    return f == plugin ? "the plug-in's button" : f ? "another window" : "no window";
}

// Tab (or Shift+Tab) pressed on the focused window; the focus must go to
// the wanted window.
void tab_to(wxWindow *wanted, bool backwards, wxWindow *edits[3], wxWindow *plugin, const char *why) {
    wxUIActionSimulator sim;
    if (backwards) {
        sim.KeyDown(WXK_SHIFT);
        sim.Char(WXK_TAB, wxMOD_SHIFT);
        sim.KeyUp(WXK_SHIFT);
    } else {
        sim.Char(WXK_TAB);
    }
    if (!smoke_wait_for([&] { return wxWindow::FindFocus() == wanted; }))
        smoke_fail(std::string(why) + ": the keyboard is on " + focus_name(edits, plugin));
}

void override_control(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    const char *plugin = std::getenv("VELKO_CONTROL_PLUGIN");
    if (!plugin) smoke_fail("VELKO_CONTROL_PLUGIN names no plug-in");
    smoke_write("three.tab", "1,1,1,14,3,0,1,6,'one':\n2,1,5,14,3,0,1,6,'two':\n3,1,9,14,3,0,1,6,'three':\n");
    smoke_type_line(frame, "PANEL panel=5, pin=-17, unit=10, columns=30, row=20, title='Edits'");
    smoke_type_line(frame, "OPTIONS panel=5, file=three");
    wxWindow *edits[3] = {nullptr, nullptr, nullptr};
    if (!smoke_wait_for([&] {
            for (int k = 0; k < 3; ++k) edits[k] = panels.control_view(5, k + 1).window;
            return edits[0] && edits[1] && edits[2] && edits[2]->IsShownOnScreen();
        }))
        smoke_fail("the panel's three edits were not shown: [" + smoke_message_text(frame) + "]");
    // Before: Tab goes down the edits in their order.
    edits[0]->SetFocus();
    if (!smoke_wait_for([&] { return wxWindow::FindFocus() == edits[0]; })) smoke_fail("the first edit takes no keyboard");
    tab_to(edits[1], false, edits, nullptr, "Tab from the first edit before the plug-in came");

    smoke_type_line(frame, std::string("LOAD ") + plugin);
    smoke_type_line(frame, "PLUGBUTTON 5, 2, 160, 45");
    smoke_expect_message(frame, "plug-in button made, before found, after found, stopped at 3",
                   "the plug-in's button did not take the second edit's place");
    wxWindow *button = nullptr;
    if (!smoke_wait_for([&] {
            button = panels.bar_window(5) ? panels.bar_window(5)->FindWindow(902) : nullptr;
            return button && button->IsShownOnScreen();
        }))
        smoke_fail("the plug-in's button is not shown on the bar");
    if (GUI_get_button_window(5, 2) != WindowHandle(reinterpret_cast<std::uintptr_t>(button)))
        smoke_fail("the panel's control 2 is not the plug-in's button");
    // The second edit is still there; the keyboard order passes it by.
    if (!edits[1]->IsShownOnScreen()) smoke_fail("the second edit went from the bar");
    edits[0]->SetFocus();
    if (!smoke_wait_for([&] { return wxWindow::FindFocus() == edits[0]; })) smoke_fail("the first edit takes no keyboard");
    tab_to(button, false, edits, button, "Tab from the first edit");
    smoke_pump(200);
    smoke_save_screen("override-plugin-focus.png");
    tab_to(edits[2], false, edits, button, "Tab from the plug-in's button");
    tab_to(button, true, edits, button, "Shift+Tab from the third edit");
    tab_to(edits[0], true, edits, button, "Shift+Tab from the plug-in's button");

    // A toolbar takes neither the button nor the override.
    smoke_write("tb.tab", "1,1,1,8,3,0,1,1,'Run':TELL 'ran'\n2,1,1,8,3,0,1,1,'Stop':TELL 'stopped'\n");
    smoke_type_line(frame, "PANEL panel=6, pin=-5, title='Tools'");
    smoke_type_line(frame, "OPTIONS panel=6, file=tb");
    if (!smoke_wait_for([&] { return panels.control_view(6, 2).window != nullptr; }))
        smoke_fail("the toolbar's buttons were not made: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "PLUGBUTTON 6, 2, 10, 10");
    smoke_expect_message(frame, "MFCVK_TOOLBAR", "the toolbar was not named when it refused the plug-in's button");
    smoke_expect_message(frame, "override control is possible oonly on a DialogBar.",
                   "the override on a toolbar was not refused");
    smoke_expect_message(frame, "plug-in button not made", "the toolbar took the plug-in's button");
    smoke_end_program(frame);
}

void command_window(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    // A button on a bar at the side brings the command window back.
    smoke_write("show.tab", "1,1,1,12,3,0,1,1,'Show':COMMAND on\n");
    smoke_type_line(frame, "PANEL panel=5, pin=-17, unit=10, columns=16, row=8, title='Keys'");
    smoke_type_line(frame, "OPTIONS panel=5, file=show");
    wxWindow *show = nullptr;
    if (!smoke_wait_for([&] {
            show = panels.control_view(5, 1).window;
            return show && show->IsShownOnScreen();
        }))
        smoke_fail("the panel's button was not shown: [" + smoke_message_text(frame) + "]");
    GraphicsView *view = frame.graphics_view();
    smoke_pump(300);
    const wxRect edit_at = frame.command_edit()->GetScreenRect();
    const int height = view->GetScreenRect().height, command_height = frame.command_bar()->GetSize().y;
    const wxImage edit_shown = smoke_screen_rect(edit_at);
    smoke_type_line(frame, "COMMAND off");
    if (!smoke_wait_for([&] { return !frame.command_bar()->IsShownOnScreen(); }))
        smoke_fail("COMMAND off left the command window on the screen");
    // The message window moves down over where the command edit was, and
    // the graphics area grows by the command window's height.
    const wxPoint middle(edit_at.x + edit_at.width / 2, edit_at.y + edit_at.height / 2);
    if (!smoke_wait_for([&] {
            return frame.message_bar()->GetScreenRect().Contains(middle) &&
                   view->GetScreenRect().height >= height + command_height - 4;
        }))
        smoke_fail("the message window and the graphics area did not take the command window's room (" +
                   std::to_string(view->GetScreenRect().height) + " high, " + std::to_string(height) + " before, " +
                   std::to_string(command_height) + " of command window)");
    smoke_pump(300);
    const wxImage edit_hidden = smoke_screen_rect(edit_at);
    if (edit_hidden.GetSize() != edit_shown.GetSize() ||
        std::equal(edit_hidden.GetData(), edit_hidden.GetData() + 3 * edit_hidden.GetWidth() * edit_hidden.GetHeight(),
                   edit_shown.GetData()))
        smoke_fail("the screen where the command edit was looks as it did");
    smoke_pump(300);
    smoke_save_screen("command-window-off.png");
    const wxRect b = show->GetScreenRect();
    smoke_click(b.GetPosition() + wxPoint(b.width / 2, b.height / 2));
    if (!smoke_wait_for([&] { return frame.command_bar()->IsShownOnScreen(); }))
        smoke_fail("COMMAND on from the panel's button did not show the command window: [" +
                   smoke_message_text(frame) + "]");
    if (!smoke_wait_for([&] { return wxWindow::FindFocus() == frame.command_edit(); }))
        smoke_fail("the command window came back without the keyboard");
    if (!smoke_wait_for([&] { return view->GetScreenRect().height == height; }))
        smoke_fail("the graphics area did not give the command window its room back (" +
                   std::to_string(view->GetScreenRect().height) + " high, " + std::to_string(height) + " before)");
    smoke_pump(300);
    smoke_save_screen("command-window-on.png");
    smoke_type_line(frame, "TELL 'typed again'");
    smoke_expect_message(frame, "\ntyped again", "a line typed into the command window shown again");
    smoke_end_program(frame);
}

void menu_bar_switch(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    MessageText *text = frame.message_text();
    const int line = text->GetCharHeight();
    // MESSAGE_LINES gave the message window 3 lines at the start.
    const int start = text->GetSize().y;
    if (start > 5 * line) smoke_fail("the message window starts " + std::to_string(start) + " high, past 3 lines");
    smoke_write("tools.men", "'Tools'\n1 'Line' : LINES;A (0,0,0),(300,300,0);;\n");
    smoke_write("bar.tab", "tools\n");
    smoke_type_line(frame, "BAR file=bar, on");
    smoke_expect_message(frame, "GIF_resizeWindow now !!!!", "BAR on did not resize the graphics window");
    // DIALOGLINES 6: the message window shows 7 lines (its caption aside).
    if (!smoke_wait_for([&] { return text->GetSize().y >= start + 3 * line; }))
        smoke_fail("BAR on did not give the message window its dialogue lines: " + std::to_string(text->GetSize().y) +
                   " high, " + std::to_string(start) + " at the start, lines of " + std::to_string(line));
    const int dialogue = text->GetSize().y;
    // The graphics window shows its picture over the whole view.
    GraphicsView *view = frame.graphics_view();
    if (!smoke_wait_for([&] {
            return view->shown_width() == view->GetClientSize().x && view->shown_height() == view->GetClientSize().y;
        }))
        smoke_fail("after BAR on the graphics window's picture is " + std::to_string(view->shown_width()) + " x " +
                   std::to_string(view->shown_height()) + " in a view of " + std::to_string(view->GetClientSize().x) +
                   " x " + std::to_string(view->GetClientSize().y));
    smoke_type_line(frame, "LINES;A (0,0,0),(1000,1000,0);;");
    smoke_pump(300);
    smoke_save_screen("menu-bar-on.png");
    // The message window's lines are the dialogue lines after BAR off too.
    smoke_type_line(frame, "BAR off");
    if (!smoke_wait_for([&] {
            const std::string all = smoke_message_text(frame);
            return all.find("GIF_resizeWindow now") != all.rfind("GIF_resizeWindow now");
        }))
        smoke_fail("BAR off did not resize the graphics window: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);
    if (text->GetSize().y != dialogue)
        smoke_fail("after BAR off the message window is " + std::to_string(text->GetSize().y) + " high, not " +
                   std::to_string(dialogue));
    if (view->shown_width() != view->GetClientSize().x || view->shown_height() != view->GetClientSize().y)
        smoke_fail("after BAR off the graphics window's picture does not fill its view");
    smoke_save_screen("menu-bar-off.png");
    smoke_end_program(frame);
}

// The shades of green (red and blue 0) that fill at least a share of the
// window's pixels on the screen.
int green_shades_of(const wxImage &shot) {
    std::map<int, long> counts;
    const unsigned char *p = shot.GetData();
    const long n = long(shot.GetWidth()) * shot.GetHeight();
    for (long k = 0; k < n; ++k, p += 3)
        if (p[0] == 0 && p[2] == 0 && p[1] > 40) ++counts[p[1]];
    int shades = 0;
    for (const auto &c : counts)
        if (c.second >= n / 100) ++shades;
    return shades;
}

int green_shades(wxWindow *window) { return green_shades_of(smoke_screen_image(window)); }

void opengl_second_window(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    MdiArea *area = frame.area();
    if (!area || !area->child(1)) smoke_fail("no frame of window 1");
    GraphicsView *one = area->child(1)->view();
    for (const char *line : {"MOVE (0,0,0)", "SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0),u400;", "LAST 1",
                             "MODIFY col=3", "ZROTATE 20", "OPENGL on", "SET glmode=shade", "ISOMETRIC 1", "FIT"})
        smoke_type_line(frame, line);
    if (!smoke_wait_for([&] { return green_shades(one) >= 3; }))
        smoke_fail("window 1 does not show the shaded cube: " + std::to_string(green_shades(one)) + " shades");
    smoke_pump(300);
    smoke_save_screen("opengl-window-1.png");
    smoke_type_line(frame, "GWINDOW 2");
    if (!smoke_wait_for([&] { return area->child(2) && area->child(2)->view()->shown_width() > 0; }))
        smoke_fail("window 2 was not made: [" + smoke_message_text(frame) + "]");
    GraphicsView *two = area->child(2)->view();
    for (const char *line : {"ISOMETRIC 1", "FIT", "OPENGL on", "SET glmode=shade", "FIT"}) smoke_type_line(frame, line);
    if (!smoke_wait_for([&] { return green_shades(two) >= 3; }))
        smoke_fail("window 2 does not show the shaded cube: " + std::to_string(green_shades(two)) + " shades");
    // Window 1 keeps its picture where window 2's frame does not cover it.
    const wxRect r1 = one->GetScreenRect(), r2 = area->child(2)->GetScreenRect();
    const wxRect beside(r2.GetRight() + 1, r1.y, r1.GetRight() - r2.GetRight(), r1.height);
    if (smoke_non_background_pixels(smoke_screen_rect(beside)) < beside.width * beside.height / 10)
        smoke_fail("window 1 lost its picture when the OpenGL drawing went to window 2");
    smoke_pump(300);
    smoke_save_screen("opengl-window-2.png");
    // Back in window 1 the OpenGL drawing goes there again: its wire picture
    // shows in window 1 alone.
    const wxImage two_shaded = smoke_screen_image(two);
    smoke_type_line(frame, "GWINDOW 1");
    if (!smoke_wait_for([] { return gwin_current() == 1; })) smoke_fail("GWINDOW 1 did not make window 1 current");
    for (const char *line : {"OPENGL on", "SET glmode=wire", "FIT"}) smoke_type_line(frame, line);
    if (!smoke_wait_for([&] {
            const wxImage now = smoke_screen_rect(beside);
            return green_shades_of(now) == 0 && smoke_non_background_pixels(now) > 50;
        }))
        smoke_fail("window 1 does not show its wire picture: " + std::to_string(green_shades_of(smoke_screen_rect(beside))) +
                   " shades: [" + smoke_message_text(frame) + "]");
    if (!GIF2_is_opengl_active() || gl_child_state().last_active != 1)
        smoke_fail("window 1 does not draw through the OpenGL window (it serves window " +
                   std::to_string(gl_child_state().last_active) + ")");
    smoke_pump(300);
    smoke_save_screen("opengl-window-back.png");
    // The active frame is drawn over the others, so window 2 is seen again
    // only once it is current: selecting it draws nothing but the current
    // point's cursor mark, and the rest of its screen must be the shaded
    // picture it kept.
    smoke_type_line(frame, "GWINDOW 2");
    if (!smoke_wait_for([] { return gwin_current() == 2; })) smoke_fail("GWINDOW 2 did not make window 2 current");
    smoke_pump(300);
    smoke_save_screen("opengl-window-2-again.png");
    const wxImage two_now = smoke_screen_image(two);
    if (two_now.GetSize() != two_shaded.GetSize()) smoke_fail("window 2 changed its size");
    int left = two_now.GetWidth(), right = -1, top = two_now.GetHeight(), bottom = -1;
    for (int y = 0; y < two_now.GetHeight(); ++y)
        for (int x = 0; x < two_now.GetWidth(); ++x) {
            const unsigned char *a = two_now.GetData() + 3 * (y * two_now.GetWidth() + x);
            const unsigned char *b = two_shaded.GetData() + 3 * (y * two_now.GetWidth() + x);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    const int kCursorMark = 16;
    if (right >= 0 && (right - left >= kCursorMark || bottom - top >= kCursorMark))
        smoke_fail("drawing in window 1 changed window 2: pixels from (" + std::to_string(left) + "," +
                   std::to_string(top) + ") to (" + std::to_string(right) + "," + std::to_string(bottom) + ") differ");
    smoke_end_program(frame);
}

void opengl_off_and_on(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    GraphicsView *view = frame.graphics_view();
    for (const char *line : {"MOVE (0,0,0)", "SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0),u400;", "LAST 1",
                             "MODIFY col=3", "ZROTATE 20", "OPENGL on", "SET glmode=shade", "ISOMETRIC 1", "FIT"})
        smoke_type_line(frame, line);
    if (!smoke_wait_for([&] { return green_shades(view) >= 3; }))
        smoke_fail("the window does not show the shaded cube: " + std::to_string(green_shades(view)) + " shades");
    smoke_pump(300);
    smoke_save_screen("opengl-shaded-first.png");
    smoke_type_line(frame, "OPENGL off");
    if (!smoke_wait_for([&] {
            const wxImage now = smoke_screen_image(view);
            return green_shades_of(now) == 0 && smoke_non_background_pixels(now) > 50;
        }))
        smoke_fail("OPENGL off does not give the plain drawing: " + std::to_string(green_shades(view)) + " shades: [" +
                   smoke_message_text(frame) + "]");
    if (GIF2_is_opengl_active()) smoke_fail("OPENGL off left the window drawing through OpenGL");
    smoke_pump(300);
    smoke_save_screen("opengl-off.png");
    // The mode chosen with SET glmode= is the program's: OpenGL on again
    // draws the shaded cube, not a wire one.
    smoke_type_line(frame, "OPENGL on");
    if (!smoke_wait_for([&] { return green_shades(view) >= 3; }))
        smoke_fail("OPENGL on again does not show the shaded cube: " + std::to_string(green_shades(view)) +
                   " shades: [" + smoke_message_text(frame) + "]");
    if (!GIF2_is_opengl_active()) smoke_fail("OPENGL on again does not draw through OpenGL");
    smoke_pump(300);
    smoke_save_screen("opengl-on-again.png");
    smoke_end_program(frame);
}

// Two queues to choose from; the jobs are recorded, not sent.
class TwoQueues : public velko::printqueue::PrinterSource {
public:
    bool printers(std::vector<velko::printqueue::PrinterRecord> *out, std::string *) override {
        *out = {{"office", "", "", ""}, {"plans", "", "", ""}};
        return true;
    }
    bool media(const std::string &, std::vector<velko::printqueue::MediaSize> *, std::string *, std::string *) override {
        return false;
    }
};

wxSpinCtrl *page_field(wxDialog *dialog, const char *name) {
    return dynamic_cast<wxSpinCtrl *>(dialog->FindWindow(name));
}

void print_pages(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    namespace pq = velko::printqueue;
    pq::replace_print_manager(std::make_unique<TwoQueues>());
    pq::set_destination_maker(pq::make_recording_destination);
    std::string lines;
    for (int i = 1; i <= 150; ++i) lines += "line " + std::to_string(i) + "\n";
    smoke_write("notes.dat", lines);
    smoke_answer_dialog<wxDialog>(frame, "PRINT notes.dat, setup=on", [&](wxDialog *d) {
        wxSpinCtrl *from = page_field(d, "from_page"), *to = page_field(d, "to_page");
        if (!from || !to || !from->IsShownOnScreen() || !to->IsShownOnScreen())
            smoke_fail("the print dialog of a file shows no page range");
        if (from->GetValue() != 65535 || to->GetValue() != 65535)
            smoke_fail("the first page range is " + std::to_string(from->GetValue()) + " to " +
                       std::to_string(to->GetValue()) + ", not 65535 to 65535");
        from->SetValue(2);
        to->SetValue(3);
        smoke_pump(200);
        smoke_save_screen("print-pages.png");
        d->EndModal(wxID_OK);
    });
    smoke_expect_message(frame, "notes.dat printed on office: 3 pages", "the file was not printed whole");
    if (pq::recorded_jobs().size() != 1) smoke_fail(std::to_string(pq::recorded_jobs().size()) + " jobs, not one");
    smoke_answer_dialog<wxDialog>(frame, "PRINT notes.dat, setup=on", [&](wxDialog *d) {
        wxSpinCtrl *from = page_field(d, "from_page"), *to = page_field(d, "to_page");
        if (!from || !to || from->GetValue() != 2 || to->GetValue() != 3)
            smoke_fail("the next print dialog does not start at pages 2 to 3");
        d->EndModal(wxID_CANCEL);
    });
    smoke_answer_dialog<wxDialog>(frame, "PRINT setup=on", [&](wxDialog *d) {
        if (page_field(d, "from_page") || page_field(d, "to_page"))
            smoke_fail("the print dialog of the graphics window asks for pages");
        d->EndModal(wxID_CANCEL);
    });
    if (pq::recorded_jobs().size() != 1) smoke_fail("a cancelled print dialog printed");
    pq::set_destination_maker(nullptr);
    smoke_end_program(frame);
}

// The heights of the message and dialog windows that the menu bar switch
// scenario starts with.
void setup_menu_bar_switch() {
    setenv("MESSAGE_LINES", "3", 1);
    setenv("DIALOGLINES", "6", 1);
}

const SmokeScenario kScenarios[] = {
    {"print_pages", print_pages},
    {"opengl_second_window", opengl_second_window, "-mdi"},
    {"opengl_off_and_on", opengl_off_and_on},
    {"override_control", override_control},
    {"command_window", command_window},
    {"menu_bar_switch", menu_bar_switch, nullptr, setup_menu_bar_switch},
};

}  // namespace

int main(int argc, char **argv) { smoke_main(argc, argv, kScenarios); }
