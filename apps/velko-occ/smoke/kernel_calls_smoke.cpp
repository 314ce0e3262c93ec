// Window scenarios of the kernel's calls into the main window, each on a
// virtual X server of its own (on_private_display.sh):
//
//   velko_gui_kernel_calls dialogue  DIALOGUE 5 and DIALOGUE 12 size the
//                                    message window for their lines on the
//                                    screen; DIALOGUE off hides it (the
//                                    graphics area takes its place), on
//                                    shows it again; the close button of
//                                    its caption runs "dia off"
//   velko_gui_kernel_calls question  "? 'Go on'" asks in a Yes/No box: No
//                                    makes IFNO run, Yes IFYES; AGAIN puts
//                                    the last line back into the command
//                                    edit; a choice list opens a list box
//                                    whose chosen row runs its command
//   velko_gui_kernel_calls paging    a listing longer than the message
//                                    window's page stops after each page
//                                    in the box "Velko Pause": Yes lists
//                                    the next page, No ends the listing;
//                                    DIALOGUE n makes the page n lines
//   velko_gui_kernel_calls long_line a typed line past 131 characters is
//                                    refused whole with its (E) line and
//                                    stays in the command edit
//   velko_gui_kernel_calls first_maximized with -mdi,
//                                    GWINDOW_INITIAL_MAXIMIZED and
//                                    DEFAULT_GWINDOW YES: the first
//                                    window's frame fills the area, and
//                                    (the frame reports it zoomed)
//   velko_gui_kernel_calls panel_graphics a panel with a control of kind
//                                    502 shows graphics window 2: a click
//                                    makes it current and a line drawn
//                                    shows in the panel; a control of a
//                                    class a plug-in registered paints
//                                    itself and takes a click; PANEL off
//                                    deletes graphics window 2
//   velko_gui_kernel_calls password_mask PASSWORD_CHAR's first character
//                                    masks a password field; a blank first
//                                    keeps the toolkit's mask
//   velko_gui_kernel_calls history_icon HISTORY_BUTTON_ICON's picture on
//                                    the command window's history button
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/velko-occ/smoke/shell_settings_scenarios.h"
#include "apps/velko-occ/smoke/smoke_support.h"
#include "graphics/window_layer.h"
#include "gwin/graphics_targets.h"
#include "gwin/public/velko_gwin.h"
#include "gwin/window_table.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/frame/child_frames.h"
#include "shell/wx/frame/graphics_view.h"
#include "shell/wx/frame/mdi_area.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/frame/main_frame.h"

namespace {

// The message window's height on the screen for n lines: the start-up's
// rule, (n + 1) character heights and 8 pixels; the pane may add its
// border.
bool message_height_is(CMainFrame &frame, int lines) {
    MessageText *text = frame.message_text();
    const int wanted = (lines + 1) * text->GetCharHeight() + 8;
    const int have = frame.message_bar()->GetSize().y;
    return frame.message_bar()->IsShownOnScreen() && have >= wanted && have <= wanted + 6;
}

void dialogue(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    for (int lines : {5, 12, 3}) {
        smoke_type_line(frame, "DIALOGUE " + std::to_string(lines));
        if (!smoke_wait_for([&] { return message_height_is(frame, lines); }))
            smoke_fail("DIALOGUE " + std::to_string(lines) + " left the message window " +
                       std::to_string(frame.message_bar()->GetSize().y) + " pixels high (" +
                       std::to_string(frame.message_text()->GetCharHeight()) + " a line)");
        smoke_pump(200);
        if (lines == 5) smoke_save_screen("dialogue-5.png");
    }
    if (smoke_message_text(frame).find("not available") != std::string::npos)
        smoke_fail("DIALOGUE n still says a service is missing: [" + smoke_message_text(frame) + "]");
    smoke_type_line(frame, "DIALOGUE 12");
    if (!smoke_wait_for([&] { return message_height_is(frame, 12); })) smoke_fail("DIALOGUE 12 again");
    smoke_pump(200);

    // DIALOGUE off: the message window leaves the screen and the graphics
    // area grows into its place.
    const wxRect bar = frame.message_bar()->GetScreenRect();
    const int area_before = frame.graphics_view()->GetScreenRect().height;
    const wxImage shown = smoke_screen_rect(bar);
    smoke_type_line(frame, "DIALOGUE off");
    if (!smoke_wait_for([&] { return !frame.message_bar()->IsShown(); })) smoke_fail("DIALOGUE off left the message window");
    if (!smoke_wait_for([&] { return frame.graphics_view()->GetScreenRect().height > area_before + bar.height / 2; }))
        smoke_fail("the graphics area did not take the message window's place");
    smoke_pump(300);
    smoke_save_screen("dialogue-off.png");
    const wxImage hidden = smoke_screen_rect(bar);
    long changed = 0;
    for (long i = 0; i < long(bar.width) * bar.height * 3; ++i) changed += shown.GetData()[i] != hidden.GetData()[i];
    if (changed < long(bar.width) * bar.height / 4)
        smoke_fail("the screen where the message window was hardly changed");

    // Lines typed meanwhile still run; DIALOGUE on brings the window back
    // with them in it.
    smoke_type_line(frame, "TELL 'while hidden'");
    smoke_type_line(frame, "DIALOGUE on");
    if (!smoke_wait_for([&] { return frame.message_bar()->IsShownOnScreen() && message_height_is(frame, 12); }))
        smoke_fail("DIALOGUE on did not bring the message window back");
    smoke_expect_message(frame, "while hidden", "the line typed while the window was hidden");
    // The close button of its caption switches it off as DIALOGUE off does.
    wxAuiPaneInfo &pane = frame.bars().GetPane(frame.message_bar());
    if (!pane.IsOk() || !pane.HasCloseButton()) smoke_fail("the titled message window has no close button");
    const int caption = frame.bars().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const wxRect bar_rect = frame.message_bar()->GetScreenRect();
    smoke_click(wxPoint(bar_rect.GetRight() - caption / 2 - 1, bar_rect.y - caption / 2 - 1));
    if (!smoke_wait_for([&] { return !frame.message_bar()->IsShown(); }))
        smoke_fail("the close button left the message window");
    smoke_type_line(frame, "DIALOGUE on");
    if (!smoke_wait_for([&] { return frame.message_bar()->IsShownOnScreen(); })) smoke_fail("DIALOGUE on after the close");
    smoke_expect_message(frame, "\ndia off", "the close button's line in the message window");
    // DIALOGUE alone toggles it.
    smoke_type_line(frame, "DIALOGUE");
    if (!smoke_wait_for([&] { return !frame.message_bar()->IsShown(); })) smoke_fail("DIALOGUE did not toggle it off");
    smoke_type_line(frame, "DIALOGUE");
    if (!smoke_wait_for([&] { return frame.message_bar()->IsShown(); })) smoke_fail("DIALOGUE did not toggle it on");
    smoke_end_program(frame);
}

void press(CMessageBoxDialog *box, const std::string &label) {
    for (wxButton *b : box->buttons())
        if (b->GetLabel() == label) {
            smoke_click(b->GetScreenRect().GetPosition() + wxPoint(b->GetSize().x / 2, b->GetSize().y / 2));
            return;
        }
    smoke_fail("the box has no button " + label);
}

void question(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    // The question in a box: the text with the yes/no hint, Yes and No.
    for (const char *answer : {"&No", "&Yes"}) {
        smoke_answer_dialog<CMessageBoxDialog>(frame, "? 'Go on'", [&](CMessageBoxDialog *box) {
            std::string labels;
            for (wxButton *b : box->buttons()) labels += b->GetLabel().ToStdString() + "|";
            if (labels != "&Yes|&No|") smoke_fail("the question's buttons: " + labels);
            if (std::string(answer) == "&No") smoke_save_screen("question-box.png");
            press(box, answer);
        });
        smoke_type_line(frame, "IFYES TELL 'answered yes'");
        smoke_type_line(frame, "IFNO TELL 'answered no'");
        smoke_expect_message(frame, std::string(answer) == "&No" ? "\nanswered no" : "\nanswered yes", "the box's answer");
    }
    if (smoke_message_text(frame).find("\nanswered yes") < smoke_message_text(frame).find("\nanswered no"))
        smoke_fail("the answers came in the wrong order: [" + smoke_message_text(frame) + "]");

    // AGAIN: the previous line back into the command edit.
    smoke_type_line(frame, "TELL 'first'");
    smoke_type_line(frame, "AGAIN");
    if (!smoke_wait_for([&] { return frame.command_edit()->GetValue() == "TELL 'first'"; }))
        smoke_fail("AGAIN put [" + frame.command_edit()->GetValue().ToStdString() + "] into the command edit");
    frame.command_edit()->Clear();

    // A choice list: its rows in a list box; the second row's command runs.
    smoke_write("pick.cmd", "@Choice;'Pick a row'\n@Choice;1, 'Red row' : TELL 'red chosen'\n"
                            "@Choice;2, 'Blue row' : TELL 'blue chosen'\n@Choice;%\n");
    smoke_answer_dialog<wxSingleChoiceDialog>(frame, "DO pick", [&](wxSingleChoiceDialog *d) {
        std::string rows;
        for (wxWindow *child : d->GetChildren())
            if (auto *list = dynamic_cast<wxListBox *>(child))
                for (unsigned k = 0; k < list->GetCount(); ++k) rows += list->GetString(k).ToStdString() + "|";
        if (rows != "Red row|Blue row|") smoke_fail("the choice list's rows: " + rows);
        smoke_pump(300);
        smoke_save_screen("choice-list.png");
        d->SetSelection(1);
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
    });
    smoke_expect_message(frame, "\nblue chosen", "the chosen row's command");
    if (smoke_message_text(frame).find("\nred chosen") != std::string::npos) smoke_fail("the other row ran as well");
    smoke_end_program(frame);
}

// A plug-in's control class: a swatch that paints itself green until it is
// clicked, then blue.
int g_swatch_clicks = 0;
// The listing lines of THICKNESS ? ("  n 1") after the last mark.
int listed_after(CMainFrame &frame, const std::string &mark) {
    const std::string text = smoke_message_text(frame);
    const size_t from = text.rfind(mark);
    if (from == std::string::npos) return -1;
    int last = 0;
    size_t at = from;
    while ((at = text.find('\n', at)) != std::string::npos) {
        ++at;
        int n = 0, pen = 0;
        if (std::sscanf(text.c_str() + at, "%d %d", &n, &pen) == 2) last = std::max(last, n);
    }
    return last;
}

// Types the listing and answers its pause boxes in turn; the last entry
// listed when each box showed.
std::vector<int> page_through(CMainFrame &frame, const std::string &mark, const std::vector<std::string> &answers) {
    std::vector<int> seen_at;
    // Each box is answered once: the answered one is named so (the next box
    // may take its place in memory before a tick sees none).
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        CMessageBoxDialog *box = smoke_shown_dialog<CMessageBoxDialog>();
        if (!box || box->GetName() == "answered" || seen_at.size() >= answers.size()) return;
        if (box->GetTitle() != "Velko Pause") smoke_fail("a box titled " + box->GetTitle().ToStdString());
        box->SetName("answered");
        seen_at.push_back(listed_after(frame, mark));
        if (seen_at.size() == 1) smoke_save_screen("pause-box.png");
        press(box, answers[seen_at.size() - 1]);
    });
    look.Start(150);
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent &) { smoke_fail("the listing's pause boxes did not come"); });
    watchdog.StartOnce(30000);
    smoke_type_line(frame, "TELL '" + mark + "'");
    smoke_type_line(frame, "THICKNESS ?");
    if (!smoke_wait_for([&] { return seen_at.size() == answers.size() && !smoke_shown_dialog<CMessageBoxDialog>(); }))
        smoke_fail("the listing asked " + std::to_string(seen_at.size()) + " times");
    watchdog.Stop();
    look.Stop();
    return seen_at;
}

void paging(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    // The start-up's page: DIALOGLINES' 8 lines.
    std::vector<int> at = page_through(frame, "first listing", {"&Yes", "&No"});
    if (at != std::vector<int>({8, 16}))
        smoke_fail("the pauses came after entries " + std::to_string(at[0]) + " and " + std::to_string(at[1]));
    smoke_type_line(frame, "TELL 'after the listing'");
    smoke_expect_message(frame, "after the listing", "a line after the stopped listing");
    if (listed_after(frame, "first listing") != 16)
        smoke_fail("No did not end the listing: [" + smoke_message_text(frame) + "]");
    // DIALOGUE 4: a page of four lines.
    smoke_type_line(frame, "DIALOGUE 4");
    at = page_through(frame, "second listing", {"&Yes", "&Yes", "&No"});
    if (at != std::vector<int>({4, 8, 12}))
        smoke_fail("with DIALOGUE 4 the pauses came after entries " + std::to_string(at[0]) + ", " +
                   std::to_string(at[1]) + ", " + std::to_string(at[2]));
    smoke_end_program(frame);
}

void long_line(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    const std::string line = "TELL '" + std::string(140, 'x') + "'";
    smoke_type_line(frame, line);
    smoke_expect_message(frame, "A typed line holds at most 131 characters: this one of 147 is not run",
                   "the refusal of the long line");
    smoke_pump(200);
    if (frame.command_edit()->GetValue().ToStdString() != line)
        smoke_fail("the refused line left the command edit: [" + frame.command_edit()->GetValue().ToStdString() + "]");
    if (smoke_message_text(frame).find("\n" + std::string(131, 'x')) != std::string::npos)
        smoke_fail("a part of the long line ran: [" + smoke_message_text(frame) + "]");
    smoke_save_screen("long-line.png");
    frame.command_edit()->Clear();
    smoke_end_program(frame);
}

void first_maximized(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    CChildFrame *first = frame.area()->child(1);
    if (!first) smoke_fail("there is no frame of graphics window 1");
    if (!smoke_wait_for([&] { return first->zoomed(); })) smoke_fail("the first window's frame is not maximised");
    const wxSize area = frame.area()->GetClientSize();
    if (!smoke_wait_for([&] { return first->GetSize().x >= area.x - 2 && first->GetSize().y >= area.y - 2; }))
        smoke_fail("the maximised frame is " + std::to_string(first->GetSize().x) + " x " +
                   std::to_string(first->GetSize().y) + " in an area of " + std::to_string(area.x) + " x " +
                   std::to_string(area.y));
    smoke_save_screen("first-maximized.png");
    smoke_end_program(frame);
}

void *swatch_create(const char *, int) { return &g_swatch_clicks; }
void swatch_paint(void *state, unsigned char *rgb, int width, int height) {
    const bool clicked = *static_cast<int *>(state) > 0;
    for (long i = 0; i < long(width) * height; ++i) {
        rgb[3 * i] = 0;
        rgb[3 * i + 1] = clicked ? 0 : 200;
        rgb[3 * i + 2] = clicked ? 220 : 0;
    }
}
void swatch_click(void *state, int, int, int button) {
    if (button == 1) ++*static_cast<int *>(state);
}

// The share of the window's pixels on the screen that have the colour.
double share_of(wxWindow *w, unsigned char r, unsigned char g, unsigned char b) {
    const wxImage shot = smoke_screen_image(w);
    return double(smoke_pixels_of(shot, r, g, b)) / double(std::max(1L, long(shot.GetWidth()) * shot.GetHeight()));
}

void panel_graphics(CMainFrame &frame) {
    smoke_wait_for_window(frame);
    WxPanelShell &panels = wx_panel_shell();
    smoke_write("gfx.tab", "1,1,1,26,12,0,1,502,'2':\n");
    smoke_type_line(frame, "PANEL panel=5, pin=-17, unit=10, columns=28, row=30, title='View'");
    smoke_type_line(frame, "OPTIONS panel=5, file=gfx");
    GraphicsView *view = nullptr;
    if (!smoke_wait_for([&] {
            view = dynamic_cast<GraphicsView *>(panels.control_view(5, 1).window);
            return view && view->IsShownOnScreen() && view->shown_width() > 0;
        }))
        smoke_fail("the panel shows no graphics window: [" + smoke_message_text(frame) + "]");
    const WindowHandle handle = WindowHandle(reinterpret_cast<std::uintptr_t>(view));
    if (view->window() != 2 || GIF2_get_window_handle_if_used(2) != handle)
        smoke_fail("the panel's view is not graphics window 2");
    if (gwin_current() != 1) smoke_fail("making the panel's window moved the output away from window 1");
    smoke_pump(300);
    smoke_save_screen("panel-new.png");
    // Within its edges (the bar may clip the view's last columns).
    wxWindow *bar = panels.bar_window(5);
    const auto inner = [view, bar] {
        return smoke_screen_rect(view->GetScreenRect().Intersect(bar->GetScreenRect()).Deflate(8));
    };
    const long empty = smoke_non_background_pixels(inner());
    if (empty != 0) smoke_fail("the new panel window is not empty: " + std::to_string(empty));
    // A click in it makes window 2 current; a line drawn then shows there.
    const wxRect at = view->GetScreenRect();
    smoke_click(at.GetPosition() + wxPoint(at.width / 2, at.height / 2));
    if (!smoke_wait_for([] { return gwin_current() == 2; })) smoke_fail("a click did not make the panel's window current");
    const long main_before = smoke_non_background_pixels(smoke_screen_image(frame.graphics_view()));
    // The new window shows the model once it is drawn there; a line made
    // then goes into it at once.
    smoke_type_line(frame, "SHOW");
    smoke_type_line(frame, "LINES;A (0,0,0),(1000,1000,0),(1000,0,0);;");
    if (!smoke_wait_for([&] { return smoke_non_background_pixels(inner()) >= 20; }) &&
        (gwin_write_png(kTargetWindow, "/tmp/sh-shots/w2.png"), true))
        smoke_fail("the line drawn in window 2 does not show in the panel: [" + smoke_message_text(frame) + "]");
    smoke_pump(300);
    smoke_save_screen("panel-graphics.png");
    if (smoke_non_background_pixels(smoke_screen_image(frame.graphics_view())) != main_before)
        smoke_fail("the line drawn in window 2 went into window 1 as well");

    // A control of a class the plug-in registered, in the same panel.
    const VelkoControlClass swatch = {swatch_create, swatch_paint, swatch_click, nullptr};
    // Under the view, inside the bar's window.
    const int code = 99, id = 700, panel = 5, second = 1, style = 0, x = 10, width = 60, height = 30;
    const int y = view->GetRect().GetBottom() + 6;
    if (y + height > bar->GetClientSize().y)
        smoke_fail("no room under the view in the bar (" + std::to_string(bar->GetClientSize().y) + " high)");
    intptr_t made = 0;
    create_dll_control("Swatch", "", &code, &id, &panel, &second, &style, &x, &y, &width, &height, &made);
    if (made != 0) smoke_fail("an unregistered class made a control");
    smoke_expect_message(frame, "no plug-in registered that class", "the refusal of an unregistered class");
    if (!velko_register_control_class("Swatch", &swatch)) smoke_fail("the class was not registered");
    create_dll_control("swatch", "", &code, &id, &panel, &second, &style, &x, &y, &width, &height, &made);
    auto *control = reinterpret_cast<wxWindow *>(made);
    if (!control) smoke_fail("the registered class made no control");
    if (!smoke_wait_for([&] { return control->IsShownOnScreen() && share_of(control, 0, 200, 0) > 0.9; })) {
        smoke_save_screen("panel-class-failed.png");
        smoke_fail("the class's control does not show its green picture (" +
                   std::to_string(share_of(control, 0, 200, 0)) + " of it green, at " +
                   std::to_string(control->GetScreenRect().x) + "," + std::to_string(control->GetScreenRect().y) + " " +
                   std::to_string(control->GetSize().x) + "x" + std::to_string(control->GetSize().y) + " shown " +
                   std::to_string(control->IsShownOnScreen()) + ")");
    }
    const wxRect c = control->GetScreenRect();
    smoke_click(c.GetPosition() + wxPoint(c.width / 2, c.height / 2));
    if (!smoke_wait_for([&] { return g_swatch_clicks == 1 && share_of(control, 0, 0, 220) > 0.9; }))
        smoke_fail("the click did not reach the class's control and its picture");
    smoke_save_screen("panel-class-control.png");

    // The panel goes, and the graphics window with it.
    smoke_type_line(frame, "PANEL off, panel=5");
    if (!smoke_wait_for([] { return GIF2_get_window_handle_if_used(2) == kNoWindow; }))
        smoke_fail("PANEL off left graphics window 2");
    smoke_type_line(frame, "TELL 'still here'");
    smoke_expect_message(frame, "\nstill here", "a line after the panel went");
    smoke_end_program(frame);
}

// A titled message window: its caption has the close button.
void setup_dialogue() {
    setenv("MESSAGE_WINDOW_TITLE", "yes", 1);
    setenv("MESSAGE_TITLE", "Messages", 1);
}

void setup_first_maximized() {
    setenv("GWINDOW_INITIAL_MAXIMIZED", "yes", 1);
    setenv("DEFAULT_GWINDOW", "YES", 1);
}

const SmokeScenario kScenarios[] = {
    {"dialogue", dialogue, nullptr, setup_dialogue},
    {"question", question},
    {"paging", paging},
    {"long_line", long_line},
    {"first_maximized", first_maximized, "-mdi", setup_first_maximized},
    {"panel_graphics", panel_graphics},
    {"password_mask", password_mask},
    {"history_icon", history_icon, nullptr, history_icon_setting},
};

}  // namespace

int main(int argc, char **argv) { smoke_main(argc, argv, kScenarios); }
