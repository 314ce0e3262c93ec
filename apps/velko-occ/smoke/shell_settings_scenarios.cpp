// The shell's settings on the screen: PASSWORD_CHAR's mask of a password
// field against the toolkit's own, HISTORY_BUTTON_ICON's picture on the
// command window's history button.
#include "apps/velko-occ/smoke/shell_settings_scenarios.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <string>

#include "apps/velko-occ/smoke/smoke_support.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/panels/panel_shell_wx.h"

namespace {

// Null both while the panel has no such control yet and when the control is no text field, so
// callers can ask again until it is there.
wxTextCtrl *field(int panel, int button) {
    return dynamic_cast<wxTextCtrl *>(wx_panel_shell().control_view(panel, button).window);
}

// Simulated keys go to whichever window has the keyboard, so the typing waits until the click has
// really moved the focus to this field.
void type_into(wxTextCtrl *edit, const std::string &text) {
    // ChangeValue empties the field without sending a text event, and the comparison at the end
    // needs it to start empty.
    edit->ChangeValue("");
    const wxRect r = edit->GetScreenRect();
    smoke_click(r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
    if (!smoke_wait_for([&] { return wxWindow::FindFocus() == edit; })) smoke_fail("the field does not take the keyboard");
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    if (!smoke_wait_for([&] { return edit->GetValue() == wxString(text); }))
        smoke_fail("the field holds [" + edit->GetValue().ToStdString() + "]");
}

// The cast holds for a single-line wxTextCtrl, whose GTK widget is an entry; the result is a
// Unicode code point, comparable with '#'.
gunichar mask_of(wxTextCtrl *edit) { return gtk_entry_get_invisible_char(GTK_ENTRY(edit->GetHandle())); }

}  // namespace

void password_mask(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window was never painted");
    // Two password fields: one made with the toolkit's mask, one after
    // PASSWORD_CHAR named '#'; a blank first keeps the toolkit's.
    smoke_write("one.tab", "1,1,1,16,3,0,1,6,'?pass@password':\n");
    smoke_write("two.tab", "1,1,1,16,3,0,1,6,'?pass@password':\n");
    smoke_write("three.tab", "1,1,1,16,3,0,1,6,'?pass@password':\n");
    smoke_type_line(frame, "PANEL panel=5, pin=-17, title='One'");
    smoke_type_line(frame, "OPTIONS panel=5, file=one");
    // Two characters, so the check can tell "the first one is the mask" from "the whole value is
    // used".
    setenv("PASSWORD_CHAR", "#x", 1);
    smoke_type_line(frame, "PANEL panel=6, pin=-17, title='Two'");
    smoke_type_line(frame, "OPTIONS panel=6, file=two");
    // The '*' after the blank would show up as the mask if blanks were skipped instead of leaving
    // the toolkit's choice alone.
    setenv("PASSWORD_CHAR", " *", 1);
    smoke_type_line(frame, "PANEL panel=7, pin=-17, title='Three'");
    smoke_type_line(frame, "OPTIONS panel=7, file=three");
    unsetenv("PASSWORD_CHAR");
    wxTextCtrl *one = nullptr, *two = nullptr, *three = nullptr;
    // The fields are looked up afresh at each try, because the panels appear only while
    // smoke_wait_for handles events.
    if (!smoke_wait_for([&] {
            one = field(5, 1), two = field(6, 1), three = field(7, 1);
            return one && two && three && one->IsShownOnScreen() && two->IsShownOnScreen() && three->IsShownOnScreen();
        }))
        smoke_fail("the password fields were not made: [" + smoke_message_text(frame) + "]");
    // Field one was made with the variable unset, so its mask stands for the toolkit's own, which
    // need not be the same on each machine.
    const gunichar system = mask_of(one);
    if (mask_of(two) != '#') smoke_fail("PASSWORD_CHAR '#x' did not make '#' the mask");
    if (mask_of(three) != system) smoke_fail("a blank PASSWORD_CHAR changed the mask");
    if (system == '#') smoke_fail("the toolkit's own mask is '#': the check proves nothing");
    // Field three has the same mask as field one by now, so only one and two are worth comparing
    // on the screen.
    for (wxTextCtrl *edit : {one, two}) type_into(edit, "abcd");
    smoke_pump(300);
    smoke_save_screen("password-mask.png");
    // The same text shows differently in the two fields.
    const wxImage a = smoke_screen_image(one), b = smoke_screen_image(two);
    // The two shots may differ in size; only the area they share is compared.
    const int width = std::min(a.GetWidth(), b.GetWidth()), height = std::min(a.GetHeight(), b.GetHeight());
    // Each comparison adds 0 or 1, so this counts pixels whose red or green differs; 19 such
    // pixels still count as the same look, 20 do not.
    long differ = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differ += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y);
    if (differ < 20) smoke_fail("the two masks look the same on the screen");
    smoke_type_line(frame, "END");
    smoke_pump(2000);
    // Reached only if the process is still alive after two seconds of events: a successful END
    // never returns here.
    smoke_fail("END did not end the program");
}

// Must run after smoke_make_home has changed the working folder, since the picture is written
// there and named by a relative path.
void history_icon_setting() {
    // SaveFile needs the PNG handler registered, or it fails.
    wxInitAllImageHandlers();
    wxImage icon(32, 32);
    // The share computed in history_icon looks for exactly this colour; change both together.
    icon.SetRGB(wxRect(0, 0, 32, 32), 200, 30, 160);
    if (!icon.SaveFile("history.png", wxBITMAP_TYPE_PNG)) smoke_fail("cannot write the icon");
    setenv("HISTORY_BUTTON_ICON", "history.png", 1);
}

void history_icon(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window was never painted");
    wxButton *button = nullptr;
    // Looks at direct children only, and the last button found wins.
    for (wxWindow *w : frame.command_bar()->GetChildren())
        if (auto *b = dynamic_cast<wxButton *>(w)) button = b;
    if (!button) smoke_fail("the command window has no history button");
    // The part of the button's client area in the icon's exact colour, from 0 to 1. A 32 x 32
    // picture on a 40 x 40 button gives 1024 / 1600 = 0.64, well over the 0.2 asked for; the max
    // keeps an empty shot from dividing by zero.
    const auto share = [button] {
        const wxImage shot = smoke_screen_image(button);
        long n = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
                n += shot.GetRed(x, y) == 200 && shot.GetGreen(x, y) == 30 && shot.GetBlue(x, y) == 160;
        return double(n) / double(std::max(1, shot.GetWidth() * shot.GetHeight()));
    };
    // Visibility is tested first so that the polling reads no pixels for a button that is not on
    // the screen yet.
    if (!smoke_wait_for([&] { return button->IsShownOnScreen() && share() > 0.2; }))
        smoke_fail("the history button does not show HISTORY_BUTTON_ICON's picture (" + std::to_string(share()) + ")");
    if (!button->GetLabel().empty()) smoke_fail("the history button kept its text beside the picture");
    smoke_save_screen("history-icon.png");
    smoke_type_line(frame, "END");
    smoke_pump(2000);
    smoke_fail("END did not end the program");
}
