// Window scenarios of the kernel's calls into the main window, each on a
// virtual X server of its own (on_private_display.sh):
//
//   velko_gui_kernel_calls dialogue  DIALOGUE 5 and DIALOGUE 12 size the
//                                    message window for their lines on the
//                                    screen; DIALOGUE off hides it (the
//                                    graphics area takes its place), on
//                                    shows it again
//   velko_gui_kernel_calls question  "? 'Go on'" asks in a Yes/No box: No
//                                    makes IFNO run, Yes IFYES; AGAIN puts
//                                    the last line back into the command
//                                    edit; a choice list opens a list box
//                                    whose chosen row runs its command
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "apps/velko-occ/smoke/smoke_support.h"
#include "shell/wx/dialogs/message_box_dialog.h"
#include "shell/wx/frame/main_frame.h"

namespace {

std::string g_scenario;

void wait_for_window(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window was never painted");
    smoke_pump(200);
}

void expect_message(CMainFrame &frame, const std::string &part, const char *why) {
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find(part) != std::string::npos; }))
        smoke_fail(std::string(why) + ": [" + smoke_message_text(frame) + "]");
}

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
    wait_for_window(frame);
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
    expect_message(frame, "while hidden", "the line typed while the window was hidden");
    // DIALOGUE alone toggles it.
    smoke_type_line(frame, "DIALOGUE");
    if (!smoke_wait_for([&] { return !frame.message_bar()->IsShown(); })) smoke_fail("DIALOGUE did not toggle it off");
    smoke_type_line(frame, "DIALOGUE");
    if (!smoke_wait_for([&] { return frame.message_bar()->IsShown(); })) smoke_fail("DIALOGUE did not toggle it on");
    smoke_type_line(frame, "END");
    smoke_pump(2000);
    smoke_fail("END did not end the program");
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
    wait_for_window(frame);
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
        expect_message(frame, std::string(answer) == "&No" ? "\nanswered no" : "\nanswered yes", "the box's answer");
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
    expect_message(frame, "\nblue chosen", "the chosen row's command");
    if (smoke_message_text(frame).find("\nred chosen") != std::string::npos) smoke_fail("the other row ran as well");
    smoke_type_line(frame, "END");
    smoke_pump(2000);
    smoke_fail("END did not end the program");
}

void drive(CMainFrame &frame) {
    if (g_scenario == "dialogue") dialogue(frame);
    else if (g_scenario == "question") question(frame);
    else smoke_fail("no scenario " + g_scenario);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) smoke_fail("name a scenario");
    g_scenario = argv[1];
    smoke_make_home();
    smoke_run(false, drive);
}
