// What the window scenarios share: the table of a program's scenarios and
// its start, failing with a reason, handling window events until a state
// holds, typing a line into the command window, reading the screen's pixels
// of a window, and the scenario's own folder with its settings.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstddef>
#include <functional>
#include <string>

class CMainFrame;
class wxWindow;

// Prints why and ends the process with status 1.
[[noreturn]] void smoke_fail(const std::string &why);
// Handles window events for the given time in a loop of its own.
void smoke_pump(int ms);
// Handles window events until the test holds (at most 15 s); its last
// answer.
bool smoke_wait_for(const std::function<bool()> &test);
// Types the line into the command edit and presses Enter (typed again when
// keys were lost).
void smoke_type_line(CMainFrame &frame, const std::string &line);
// The message window's whole text.
std::string smoke_message_text(CMainFrame &frame);
// The screen's pixels of a rectangle, and of a window's client area.
wxImage smoke_screen_rect(const wxRect &rect);
wxImage smoke_screen_image(wxWindow *window);
// Pixels that differ from the image's top-left pixel.
long smoke_non_background_pixels(const wxImage &image);
// Pixels of the image in the colour.
long smoke_pixels_of(const wxImage &image, unsigned char r, unsigned char g, unsigned char b);
// The screen's pixels of the rectangle into VELKO_GUI_SHOTS/name (a PNG)
// when that folder is set, for looking at them.
void smoke_save_screen_rect(const wxRect &rect, const char *name);
// The whole screen into VELKO_GUI_SHOTS/name when that folder is set.
void smoke_save_screen(const char *name);
// A folder of its own for the scenario (VELKO_HOME, the working folder,
// removed at the end) with a start-up file that shows no master menu.
void smoke_make_home();
// Writes a file of the scenario's folder.
void smoke_write(const char *name, const std::string &text);

// One scenario of a scenario program, named on its command line.
struct SmokeScenario {
    const char *name;
    // Drives the program once the main window is up; ends it through the
    // kernel (closing the main window, or END).
    void (*drive)(CMainFrame &frame);
    // The program's windowing option ("-mdi", "-tdi"), null for the
    // single-frame start.
    const char *option = nullptr;
    // Writes the scenario's files and sets its settings in its folder
    // before the start (optional).
    void (*setup)() = nullptr;
    // Runs the shipped start-up file, as velko-occ does on a fresh machine.
    bool shipped_login = false;
};

// Runs the scenario that argv[1] names: its own folder (smoke_make_home),
// then the program's setup for all its scenarios (optional), the
// scenario's setup, and the windowed program driven by the scenario. Does
// not return; an unknown name fails.
[[noreturn]] void smoke_main(int argc, char **argv, const SmokeScenario *scenarios, size_t count,
                             void (*setup_all)() = nullptr);
template <size_t N>
[[noreturn]] void smoke_main(int argc, char **argv, const SmokeScenario (&scenarios)[N],
                             void (*setup_all)() = nullptr) {
    smoke_main(argc, argv, scenarios, N, setup_all);
}
// The name of the scenario being run.
const std::string &smoke_scenario();

// Waits until the main window shows its graphics area painted and handles
// the events of a further 200 ms; fails when it never is.
void smoke_wait_for_window(CMainFrame &frame);
// Waits until the message window shows the part; fails with why and the
// window's text when it never does.
void smoke_expect_message(CMainFrame &frame, const std::string &part, const char *why);
// Fails with why and the message window's text when the window shows an
// error line's mark "(E)".
void smoke_expect_no_error(CMainFrame &frame, const char *why);
// Types END, which must end the program; fails when it does not.
[[noreturn]] void smoke_end_program(CMainFrame &frame);

#include <wx/timer.h>
#include <wx/toplevel.h>

#include "shell/wx/testing/shell_wx_probes.h"

// The shown top-level dialog of the class, null when none is.
template <class T>
T *smoke_shown_dialog() {
    for (wxWindow *w : wxTopLevelWindows)
        if (auto *d = dynamic_cast<T *>(w))
            if (d->IsShown()) return d;
    return nullptr;
}
// The toolkit's file dialog is found through the shell, which keeps it.
template <>
inline wxFileDialog *smoke_shown_dialog<wxFileDialog>() {
    return shell_open_file_dialog();
}

// Runs start, which opens a modal dialog of the class (what is named
// says how, for the failure), and runs the answer from a timer once it is
// open (the timer runs inside the dialog's loop); fails unless the dialog
// came and went.
template <class T>
void smoke_answer_dialog_of(const std::string &named, const std::function<void()> &start,
                            const std::function<void(T *)> &answer) {
    bool seen = false;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        T *dialog = smoke_shown_dialog<T>();
        if (!dialog || seen) return;
        seen = true;
        look.Stop();
        answer(dialog);
    });
    look.Start(200);
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent &) { smoke_fail(named + ": its dialog did not open and close"); });
    watchdog.StartOnce(20000);
    start();
    if (!smoke_wait_for([&] { return seen && !smoke_shown_dialog<T>(); }))
        smoke_fail(named + ": its dialog did not open and close");
    watchdog.Stop();
    look.Stop();
}

// Types the line that opens a modal dialog of the class and answers it.
template <class T>
void smoke_answer_dialog(CMainFrame &frame, const std::string &line, const std::function<void(T *)> &answer) {
    smoke_answer_dialog_of<T>(line, [&] { smoke_type_line(frame, line); }, answer);
}

// Moves the pointer to the point and clicks, returning at once (a click that
// ends a modal dialog is handled by the dialog's own loop).
void smoke_click(const wxPoint &at);
