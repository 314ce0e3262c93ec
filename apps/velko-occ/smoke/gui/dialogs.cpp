// velko_gui_smoke's scenarios of dialogs: the program's message box, the help
// view, the prompt, question, file and folder dialogs, and the labels the
// settings give the file dialogs.
#include <dlfcn.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/stattext.h>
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

// Covers both ways a box opens: from a typed statement, and from a direct call to
// shell_message_box() whose answer is compared. The box holds control while it is open, so each
// check has to be set going beforehand: by a repeating timer for the first box, by a queued call
// for the second.
void message_box(CMainFrame &frame) {
    // A statement's box: the text, one OK button, Enter closes it. The box
    // is looked for from a timer, which runs inside the box's own loop.
    bool seen = false;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        CMessageBoxDialog *box = open_box();
        // The timer keeps ticking every 100 ms, also while the box is closing. The flag limits the
        // checks and the Enter key to one run; without it a second Enter could go to whichever
        // window has the keyboard next.
        if (!box || seen) return;
        seen = true;
        // labels_of() ends each label with a bar, so "&Ok|" accepts exactly one button; a second
        // one would add its own label and bar.
        if (box->GetTitle() != "Velko" || labels_of(box) != "&Ok|") smoke_fail("the box: " + labels_of(box));
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
    });
    look.Start(100);
    smoke_type_line(frame, "PROTECTION a, ALL");
    // Both halves are needed. "No open box" is already true before the box appears, and "seen"
    // turns true while it is still up.
    if (!smoke_wait_for([&] { return seen && !open_box(); }))
        smoke_fail("PROTECTION's box did not open and close on Enter");
    look.Stop();
    if (smoke_message_text(frame).find("Not available") != std::string::npos)
        smoke_fail("the box's text went to the message window as well");

    // A Yes/No box: Esc does nothing (no cancel button), a click on No answers it.
    frame.CallAfter([&] {
        // Queued before shell_message_box() is called, since that call returns only with the
        // answer. This code then runs from the box's own loop, and it waits for the box because it
        // may get its turn before the box can be found.
        CMessageBoxDialog *box = nullptr;
        if (!smoke_wait_for([&] { return (box = open_box()) != nullptr; })) smoke_fail("the Yes/No box did not open");
        if (labels_of(box) != "&Yes|&No|" || box->default_id() != kIdYes)
            smoke_fail("the Yes/No box: " + labels_of(box));
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        // Nothing happens when a key is ignored, so there is no condition to wait for: a fixed 200
        // ms gives Esc time to act. The pointer is then compared, so the very same box must still
        // be open.
        smoke_pump(200);
        if (open_box() != box) smoke_fail("Esc closed a box without a cancel button");
        // Button 1 is No, by the order of the labels checked above. The point lies 5 pixels inside
        // the button's top left corner, and the pause lets the pointer's move be handled before
        // the click.
        sim.MouseMove(box->buttons()[1]->GetScreenRect().GetPosition() + wxPoint(5, 5));
        smoke_pump(50);
        sim.MouseClick();
    });
    const int answer = shell_message_box("Go on?", "Question", kMbYesNo | kMbIconQuestion);
    // Yes is the default here, so an answer of No can only come from the click and not from the
    // default button.
    if (answer != kIdNo) smoke_fail("the Yes/No box answered " + std::to_string(answer));
    smoke_end_program(frame);
}

// Follows one help view through its life: opened on a topic, left open while a line is typed
// elsewhere, closed by Esc, opened again and moved to the contents. Unlike the message box it does
// not block, so statements are typed while it is on screen.
void help(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown(); })) smoke_fail("the main window did not show");
    wxString title;
    smoke_type_line(frame, "HELP lines");
    if (!smoke_wait_for([&] {
                  wxHtmlWindow *view = help_view(&title);
                  // The text is tested along with the view, because the window may exist before
                  // its page is loaded. The title is fetched by the same call, so after the wait
                  // it belongs to the view that passed.
                  return view && view->ToText().Find("LINES builds vector series") != wxNOT_FOUND;
              }))
        smoke_fail("HELP lines showed no help view with the creation page");
    if (title != "Help - Items and creation statements") smoke_fail("the help view's title: " + title.ToStdString());
    if (smoke_message_text(frame).find("LINES builds vector series") != std::string::npos)
        smoke_fail("the page went to the message window as well");
    // The keyboard stays with the command line: a line typed next runs.
    if (!smoke_wait_for([&] { return wxWindow::FindFocus() == frame.command_edit(); }))
        smoke_fail("the help view kept the keyboard");
    {
        wxUIActionSimulator sim;
        // A failure to type at all is reported here on its own, so that it is not mistaken for a
        // line lost to the help view. The simulated keys go to the window that holds the keyboard,
        // which is what makes this a test of the focus.
        if (!sim.Text("TELL 'typed after help'")) smoke_fail("the input simulation cannot type");
        smoke_pump(100);
        sim.Char(WXK_RETURN);
        smoke_expect_message(frame, "typed after help", "the line typed after HELP was lost");
    }
    // Esc in the help view closes it and gives the keyboard back.
    {
        wxHtmlWindow *view = help_view(&title);
        wxWindow *help_frame = view ? view->GetParent() : nullptr;
        // The view is looked up afresh and its parent read only if it exists. The lines below use
        // both pointers without another test, so they rely on smoke_fail() not returning.
        if (!help_frame) smoke_fail("the help view went away");
        help_frame->Raise();
        view->SetFocus();
        // The keyboard may settle on the view or on the frame around it; either is accepted, and
        // Esc has to close the view from both.
        if (!smoke_wait_for([&] { return wxWindow::FindFocus() == view || wxWindow::FindFocus() == help_frame; }))
            smoke_fail("the help view does not take the keyboard when clicked into");
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        if (!smoke_wait_for([&] { return help_view(&title) == nullptr; }))
            smoke_fail("Esc did not close the help view");
        if (!smoke_wait_for([&] { return wxWindow::FindFocus() == frame.command_edit(); }))
            smoke_fail("closing the help view did not give the keyboard back");
    }
    // Opened again so that the HELP typed next meets a view that already shows another page.
    smoke_type_line(frame, "HELP lines");
    if (!smoke_wait_for([&] { return help_view(&title) != nullptr; }))
        smoke_fail("HELP lines did not open the help view again");
    smoke_type_line(frame, "HELP");
    if (!smoke_wait_for([&] {
                  wxHtmlWindow *view = help_view(&title);
                  // A view is already open, so its existence proves nothing here. The title
                  // decides: the old page's title was "Help - Items and creation statements" and
                  // shares its words with the text searched for, while the contents must come
                  // under "Help - User guide".
                  return view && view->ToText().Find("Items and creation statements") != wxNOT_FOUND && title == "Help - User guide";
              }))
        smoke_fail("HELP alone did not show the contents in the help view");
    smoke_type_line(frame, "HELP nosuchtopic");
    smoke_expect_message(frame, "no page on nosuchtopic", "an unknown topic was not reported");
    smoke_end_program(frame);
}

// Needs setup_dialogs() to have run: the button labels and the file name expected below come from
// there. The parts share V1, S1, S2 and the message window, so their order matters; the second
// prompt, for instance, relies on the 42 left by the first.
void dialogs(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    // The variables are declared first, because the dialogs below deliver their answers into them.
    smoke_type_line(frame, "NUMERICS V1");
    smoke_type_line(frame, "STRINGS S1, S2");

    // PROMPT: the dialog of its own, near the middle of the main window and
    // above the others; 42 and Enter answer it.
    smoke_answer_dialog<CPromptDialog>(frame, "PROMPT prompt='Number' : V1", [&](CPromptDialog *d) {
              if (d->GetTitle() != "Velko Prompt Dialog")
                  smoke_fail("the prompt dialog's caption: " + d->GetTitle().ToStdString());
              if (d->prompt_line()->GetLabel() != "Number")
                  smoke_fail("the prompt line: [" + d->prompt_line()->GetLabel().ToStdString() + "]");
              if (!d->HasFlag(wxSTAY_ON_TOP)) smoke_fail("the prompt dialog does not stay above other windows");
              const wxPoint mid = centre_of(&frame), at = centre_of(d);
              // The centres may differ by up to 40 pixels across and 60 down, which leaves room
              // for window borders and title bars. With the main window's centre at (640, 400), a
              // dialog centred at (670, 450) passes, and one at (690, 400) fails because 50 is
              // more than 40.
              if (std::abs(mid.x - at.x) > 40 || std::abs(mid.y - at.y) > 60)
                  smoke_fail("the prompt dialog is not near the middle of the main window");
              smoke_pump(300);
              save_shot(d, "prompt.png");
              // The focus is set explicitly after the picture is taken, so the simulated digits go
              // into the edit; the short pauses let the focus and then the text arrive before
              // Return.
              d->edit()->SetFocus();
              smoke_pump(50);
              wxUIActionSimulator sim;
              sim.Text("42");
              smoke_pump(50);
              sim.Char(WXK_RETURN);
          });
    smoke_type_line(frame, "TELL 'v1 is', V1");
    smoke_expect_message(frame, "v1 is 42", "the prompt's answer did not reach V1");
    // Cancel answers nothing even with a text in the edit.
    smoke_answer_dialog<CPromptDialog>(frame, "PROMPT prompt='Again', default='5' : V1", [&](CPromptDialog *d) {
              // Three different numbers are in play: 42 held by V1, 5 as the default and 7 in the
              // edit. The value printed afterwards therefore shows whether Cancel kept V1, took
              // the default or took the typed text.
              d->edit()->SetValue("7");
              smoke_click(centre_of(d->cancel_button()));
          });
    smoke_type_line(frame, "TELL 'v1 still', V1");
    smoke_expect_message(frame, "v1 still 42", "a cancelled prompt changed V1");

    // NOTIFY's question box: Yes and No; a click on No.
    smoke_answer_dialog<CMessageBoxDialog>(frame, "NOTIFY type=que; 'Go on?';;", [&](CMessageBoxDialog *box) {
              if (labels_of(box) != "&Yes|&No|") smoke_fail("NOTIFY's question: " + labels_of(box));
              smoke_pump(200);
              save_shot(box, "notify.png");
              smoke_click(centre_of(box->buttons()[1]));
          });
    smoke_type_line(frame, "TELL 'asked', WT");
    smoke_expect_message(frame, "asked 2", "No on NOTIFY's question did not set WT 2");

    // FILE: the name typed into the file chooser reaches S1 as a value
    // (a name with a quote and a semicolon runs nothing).
    smoke_answer_dialog<wxFileDialog>(frame, "FILE S1, title='Pick'", [&](wxFileDialog *d) {
              if (d->GetMessage() != "Pick") smoke_fail("the file dialog's caption: " + d->GetMessage().ToStdString());
              // The pauses give the chooser time to be ready for keys, and then to take in the
              // whole name before Return accepts it.
              smoke_pump(800);
              wxUIActionSimulator sim;
              sim.Text("it's;tell.mod");
              smoke_pump(500);
              smoke_save_screen("file.png");
              sim.Char(WXK_RETURN);
          });
    smoke_type_line(frame, "TELL 'picked', S1");
    smoke_expect_message(frame, "picked it's;tell.mod", "the typed file name did not reach S1");

    // FOLDER: our own dialog with the labels of the settings.
    smoke_answer_dialog<CFolderDialog>(frame, "FOLDER S2", [&](CFolderDialog *d) {
              // "Take" is the label set in setup_dialogs(). No label is set there for the cancel
              // button, so it must show the plain "Cancel".
              if (d->ok_button()->GetLabel() != "Take" || d->cancel_button()->GetLabel() != "Cancel")
                  smoke_fail("the folder dialog's buttons: " + d->ok_button()->GetLabel().ToStdString());
              // The setting is "  Make one" with two leading blanks, and the button must show it
              // without them. The dialog must also come without a name field, so name_field() has
              // to be null.
              if (!d->new_button() || d->new_button()->GetLabel() != "Make one" || d->name_field())
                  smoke_fail("the folder dialog's New Folder button or name field");
              smoke_pump(300);
              save_shot(d, "folder.png");
              smoke_click(centre_of(d->ok_button()));
          });
    // No folder is picked in the dialog, so its OK button must answer the folder it started in,
    // the program's working folder. With /tmp/run as that folder, the message window must contain
    // "folder /tmp/run".
    char here[4096] = {};
    if (!getcwd(here, sizeof here)) smoke_fail("no working folder");
    smoke_type_line(frame, "TELL 'folder', S2");
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find(std::string("folder ") + here) != std::string::npos; }))
        smoke_fail("the folder chosen did not reach S2: [" + smoke_message_text(frame) + "]");

    // PREVIEW to a BMP file: the window's own picture reduced to 64 x 48,
    // the line still in it.
    smoke_type_line(frame, "LINES;A (0,0,0),(300,300,0);;");
    smoke_type_line(frame, "PREVIEW file='small.bmp', width=64, height=48");
    // wxImage starts with a handler for BMP only; the PNG copy saved further down needs the
    // others.
    wxInitAllImageHandlers();
    wxImage bmp;
    // The file can exist before it is completely written, so loading it is part of the condition
    // and is tried again until it succeeds.
    if (!smoke_wait_for([&] { return wxFileExists("small.bmp") && bmp.LoadFile("small.bmp", wxBITMAP_TYPE_BMP); }))
        smoke_fail("PREVIEW wrote no BMP file");
    if (bmp.GetWidth() != 64 || bmp.GetHeight() != 48)
        smoke_fail("the preview is " + std::to_string(bmp.GetWidth()) + " x " + std::to_string(bmp.GetHeight()));
    // A blank picture would count 0 pixels. At least 20 of the 64 x 48 = 3072 must differ from the
    // background, which proves that something was drawn without fixing the line's exact pixels.
    if (smoke_non_background_pixels(bmp) < 20) smoke_fail("the preview does not show the line");
    // Done only when the variable names a folder. The copy is four times as large each way, 256 x
    // 192, and the loaded image itself stays as it was.
    if (const char *folder = std::getenv("VELKO_GUI_SHOTS"))
        bmp.Scale(256, 192).SaveFile(wxString(folder) + "/preview.png", wxBITMAP_TYPE_PNG);

    // The About box from the message window's context menu: its last item.
    bool about_seen = false;
    // The menu and the About box each run a loop of their own, so the code below cannot act while
    // they are open. One timer sends the keys to the menu, the other checks the box and closes it.
    wxTimer about_look, keys;
    about_look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        CAboutDlg *about = smoke_shown_dialog<CAboutDlg>();
        if (!about || about_seen) return;
        about_seen = true;
        // Stopped before the pauses below, which handle events and would let this timer tick again
        // in the middle of its own handler.
        about_look.Stop();
        if (about->GetTitle() != "About Velko") smoke_fail("the About box's title: " + about->GetTitle().ToStdString());
        bool version = false;
        // Children of other classes give a null cast and are passed over; one static text with
        // exactly this line is enough.
        for (wxWindow *child : about->GetChildren())
            if (auto *text = dynamic_cast<wxStaticText *>(child)) version |= text->GetLabel() == "Velko Version 1.0";
        if (!version) smoke_fail("the About box shows no version line");
        smoke_pump(300);
        save_shot(about, "about.png");
        smoke_click(centre_of(about->ok_button()));
    });
    int presses = 0;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        wxUIActionSimulator sim;
        if (presses == 0) smoke_save_screen("menu.png");
        // The first tick presses Up, which in a newly opened menu goes to the last item, and the
        // second presses Return to choose it. The counter then reaches 2 and the timer stops, so
        // no further Return is sent to the About box.
        sim.Char(presses == 0 ? WXK_UP : WXK_RETURN);
        if (++presses == 2) keys.Stop();
    });
    about_look.Start(200);
    // The first key comes after 700 ms, well past the 100 ms pause before the right click, so the
    // menu has time to open. The timers are started before the click because the menu may take
    // over the event loop as soon as it opens.
    keys.Start(700);
    wxTimer about_watchdog;
    // If the menu or the box stays open, its loop keeps control and the wait below cannot check
    // its condition. A timer still fires inside that loop, so after 20 seconds the scenario ends
    // with a failure and does not hang.
    about_watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent &) { smoke_fail("the About box did not open and close"); });
    about_watchdog.StartOnce(20000);
    {
        wxUIActionSimulator sim;
        sim.MouseMove(centre_of(frame.message_text()));
        smoke_pump(100);
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
    }
    if (!smoke_wait_for([&] { return about_seen && !smoke_shown_dialog<CAboutDlg>(); }))
        smoke_fail("the message window's About item did not open and close the About box");
    about_watchdog.Stop();
    keys.Stop();

    // An ActiveX control's window: one line, no frame.
    const size_t frames = wxTopLevelWindows.GetCount();
    smoke_type_line(frame, "GWINDOW 2, progid='x'");
    if (!smoke_wait_for([&] {
                  return smoke_message_text(frame).find("ActiveX controls are not available on this platform") != std::string::npos;
              }))
        smoke_fail("GWINDOW with a ProgID did not say that there are no ActiveX controls: [" + smoke_message_text(frame) + "]");
    int w = 0, h = 0;
    // Checked only after the message has appeared, when the statement has been dealt with. The
    // window table must not know window 2, and the count of top-level windows catches one that was
    // made without being entered there.
    if (gwin_window_size(2, &w, &h) || wxTopLevelWindows.GetCount() != frames)
        smoke_fail("GWINDOW with a ProgID made a window");
    smoke_end_program(frame);
}

// The file chooser's two roads: the system's own dialog (FILE ..., os) with
// its fixed types, and the settings' labels of the file and type fields.
void file_dialogs(CMainFrame &frame) {
    // Needs the labels, the separator and the two .mod files from setup_file_dialogs().
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the graphics area was never painted");
    smoke_type_line(frame, "STRINGS S1");
    smoke_answer_dialog<wxFileDialog>(frame, "FILE S1, os, title='Not used'", [&](wxFileDialog *d) {
              // The statement gives a title, but with "os" it must have no effect: the caption
              // stays "Open".
              if (d->GetMessage() != "Open") smoke_fail("the plain dialog's caption: " + d->GetMessage().ToStdString());
              // The index counts from 0, so 2 means that the third type is selected at the start.
              if (d->GetFilterIndex() != 2)
                  smoke_fail("the plain dialog's first type: " + std::to_string(d->GetFilterIndex()));
              // A wildcard string is a row of "description|pattern" pairs. The part before the
              // first bar is therefore the first type's description, and the end of the string is
              // the last type's pattern.
              if (d->GetWildcard().BeforeFirst('|', nullptr) != "All" || !d->GetWildcard().EndsWith("|*.dxf;*.dwg"))
                  smoke_fail("the plain dialog's types: " + d->GetWildcard().ToStdString());
              if (d->HasFlag(wxFD_MULTIPLE)) smoke_fail("the plain dialog takes several files");
              smoke_pump(800);
              wxUIActionSimulator sim;
              sim.Text("part.mod");
              smoke_pump(500);
              smoke_save_screen("plain_file.png");
              sim.Char(WXK_RETURN);
          });
    smoke_type_line(frame, "TELL 'plain', S1");
    smoke_expect_message(frame, "plain part.mod", "the plain dialog's file did not reach S1");

    // Several files: each one by its name, joined by the trimmed separator.
    smoke_answer_dialog<wxFileDialog>(frame, "FILE S1, openmultiple, flt='Models|*.mod||'", [&](wxFileDialog *d) {
              if (!d->HasFlag(wxFD_MULTIPLE)) smoke_fail("FILE openmultiple takes one file only");
              smoke_pump(800);
              // Both files the filter shows chosen as Ctrl+A in the list would,
              // then its Open: through the GTK calls behind the toolkit.
              using SelectAll = void (*)(void *);
              using Respond = void (*)(void *, int);
              // The functions are looked up among the libraries already loaded into the process,
              // so this program needs no GTK headers or link of its own. Under a toolkit that is
              // not GTK the lookups give null, and the test below reports that before anything is
              // called.
              auto select_all = reinterpret_cast<SelectAll>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_select_all"));
              auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
              if (!select_all || !respond || !d->GetHandle()) smoke_fail("no GTK chooser to choose in");
              select_all(d->GetHandle());
              // Gives the chooser time to take up the selection before it is accepted.
              smoke_pump(500);
              smoke_save_screen("multiple_files.png");
              respond(d->GetHandle(), -3);  // accepted
          });
    smoke_type_line(frame, "TELL 'several', S1");
    // The separator is set as " ; " and must arrive trimmed to ";", with the names free of their
    // folder. Everything the filter shows is selected, so another .mod file in the working folder
    // would change this result.
    smoke_expect_message(frame, "several part.mod;second.mod", "the chosen files did not reach S1 by their names");

    smoke_answer_dialog<wxFileDialog>(frame, "FILE S1, saveas, title='Store'", [&](wxFileDialog *d) {
              if (d->GetMessage() != "Store") smoke_fail("the save dialog's caption: " + d->GetMessage().ToStdString());
              smoke_pump(800);
              // The label for the type field is carried by the dialog's extra control. A missing
              // control and one of another class both leave the pointer null and are reported
              // alike.
              auto *kind = dynamic_cast<wxStaticText *>(d->GetExtraControl());
              if (!kind || kind->GetLabel() != "Kind:") smoke_fail("the type field has no label of the setting");
              // The setting is "  Called:", so the leading blanks must have been removed here too.
              if (shell_file_dialog_name_label(*d) != "Called:")
                  smoke_fail("the file-name field's label: [" + shell_file_dialog_name_label(*d) + "]");
              wxUIActionSimulator sim;
              // setup_file_dialogs() does not create kept.mod, so there is no existing file to be
              // asked about and Return finishes the dialog.
              sim.Text("kept.mod");
              smoke_pump(500);
              smoke_save_screen("save_file.png");
              sim.Char(WXK_RETURN);
          });
    smoke_type_line(frame, "TELL 'stored', S1");
    smoke_expect_message(frame, "stored kept.mod", "the saved name did not reach S1");

    // Cancelled: the plain save dialog answers nothing.
    smoke_answer_dialog<wxFileDialog>(frame, "FILE S1, os, saveas", [&](wxFileDialog *d) {
              if (d->GetMessage() != "Save As")
                  smoke_fail("the plain save dialog's caption: " + d->GetMessage().ToStdString());
              smoke_pump(500);
              // Ends the dialog directly as cancelled. S1 still holds "kept.mod" from the step
              // before; what the cancelling leaves in it is tested further down, after the
              // warning.
              d->EndModal(wxID_CANCEL);
          });
    // NOTIFY's warning asks Yes or No; with default=2 Enter answers No.
    smoke_answer_dialog<CMessageBoxDialog>(frame, "NOTIFY type=war, default=2; 'Replace it?';;", [&](CMessageBoxDialog *box) {
              // default=2 names the second button, so the default must be No, where the Yes/No box
              // in message_box() had Yes.
              if (labels_of(box) != "&Yes|&No|" || box->default_id() != kIdNo)
                  smoke_fail("NOTIFY's warning: " + labels_of(box) + " default " + std::to_string(box->default_id()));
              smoke_pump(300);
              save_shot(box, "notify_warning.png");
              wxUIActionSimulator sim;
              sim.Char(WXK_RETURN);
          });
    smoke_type_line(frame, "IFNO TELL 'answered no'");
    smoke_expect_message(frame, "answered no", "Enter on the warning did not answer No");
    // The word 'end' marks where the value of S1 stops, so that an empty value can be told from a
    // missing one.
    smoke_type_line(frame, "TELL 'after cancel', S1, 'end'");
    smoke_expect_message(frame, "after cancel", "TELL after the cancelled dialog printed nothing");
    {
        const std::string text = smoke_message_text(frame);
        // 12 is the length of "after cancel", and the wait above ensures that the text is there to
        // be found. An empty S1 leaves only blanks before "end", which passes; a leftover
        // "kept.mod" would put a "k" there and fail.
        const std::string between = text.substr(text.rfind("after cancel") + 12);
        if (between.substr(0, between.find("end")).find_first_not_of(" ") != std::string::npos)
            smoke_fail("a cancelled dialog left a name: [" + between + "]");
    }
    smoke_end_program(frame);
}

// Has to run before dialogs(), which compares against these values. The last argument, 1, replaces
// a value already in the environment, so the result does not depend on the shell that starts the
// test.
void setup_dialogs() {
    setenv("FOLDER_DIALOG_OK_BUTTON", "Take", 1);
    setenv("FOLDER_DIALOG_NEW_BUTTON", "  Make one", 1);
    setenv("FILE_DIALOG_OPEN_BUTTON", "Choose", 1);
    // An empty file is enough: it has to exist under this name for the open dialog to accept it,
    // and its content is not read by the scenario.
    smoke_write("it's;tell.mod", "");
}

// The counterpart for file_dialogs(). The blanks around the first label and the separator are part
// of the test, as both are expected back trimmed.
void setup_file_dialogs() {
    setenv("FILE_DIALOG_FILENAME_LABEL", "  Called:", 1);
    setenv("FILE_DIALOG_FILETYPE_LABEL", "Kind:", 1);
    setenv("FILE_DIALOG_SAVE_BUTTON", "Keep", 1);
    setenv("FILE_DIALOG_SEPARATOR", " ; ", 1);
    // These two are the files that FILE with openmultiple selects together; part.mod is also the
    // name typed into the plain dialog.
    smoke_write("part.mod", "");
    smoke_write("second.mod", "");
}

}  // namespace gui_scenario
