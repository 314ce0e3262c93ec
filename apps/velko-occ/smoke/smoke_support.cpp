// The steps and the start that every window scenario program shares.
#include "apps/velko-occ/smoke/smoke_support.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>
#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "apps/velko-occ/program_startup.h"
#include "apps/velko-occ/shipped_login.h"
#include "apps/velko-occ/window_layer.h"
#include "shell/command_line.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/windowed_app.h"

namespace {

// Empty until smoke_make_home succeeds, which keeps remove_home from deleting anything before
// that.
std::string g_home;

// Runs at normal exit and from smoke_fail; the error code overload keeps a failed removal from
// throwing there.
void remove_home() {
    std::error_code ignored;
    if (!g_home.empty()) std::filesystem::remove_all(g_home, ignored);
}

}  // namespace

// _Exit skips atexit handlers and static destructors, so it can end the process from inside nested
// event loops, but the folder has to be removed by hand first.
void smoke_fail(const std::string &why) {
    std::fprintf(stderr, "gui smoke test failed: %s\n", why.c_str());
    remove_home();
    std::_Exit(1);
}

// Any handler may run during this call, so windows and state the caller looked at before can have
// changed when it returns. The timer's handler refers to the local loop, which outlives it because
// Run returns only after the exit was scheduled.
void smoke_pump(int ms) {
    wxEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&loop](wxTimerEvent &) { loop.ScheduleExit(); });
    timer.StartOnce(ms);
    loop.Run();
}

// The test runs about every 10 ms, so it must bear being repeated; a state that already holds
// returns without handling any events.
bool smoke_wait_for(const std::function<bool()> &test) {
    const wxLongLong end = wxGetLocalTimeMillis() + 15000;
    while (wxGetLocalTimeMillis() < end) {
        if (test()) return true;
        smoke_pump(10);
    }
    // Asked once more because the state may have come about during the last pump, after the
    // deadline passed.
    return test();
}

std::string smoke_message_text(CMainFrame &frame) { return frame.message_text()->GetValue().ToStdString(); }

// Returns shortly after Enter, without waiting for the statement's effect; callers wait for that
// themselves.
void smoke_type_line(CMainFrame &frame, const std::string &line) {
    frame.Raise();
    frame.command_edit()->SetFocus();
    smoke_pump(50);
    // A bar that was just closed or docked may still hold the keyboard: the
    // keys go out only once the command edit has it.
    if (!smoke_wait_for([&] {
            frame.command_edit()->SetFocus();
            return wxWindow::FindFocus() == frame.command_edit();
        }))
        smoke_fail("the command edit does not get the keyboard");
    wxUIActionSimulator sim;
    const wxString wanted = wxString::FromUTF8(line.c_str());
    // Keys arrive as events, so the edit fills only while smoke_wait_for runs. Enter is sent only
    // once the whole line stands there; otherwise a line with lost keys would be executed. Each of
    // the three attempts may wait the full 15 s.
    for (int attempt = 1;; ++attempt) {
        if (!line.empty() && !sim.Text(line.c_str())) smoke_fail("the input simulation cannot type");
        if (smoke_wait_for([&] { return frame.command_edit()->GetValue() == wanted; })) break;
        if (attempt == 3)
            smoke_fail("the command edit holds [" + frame.command_edit()->GetValue().ToStdString() + "] after typing [" +
                       line + "] three times");
        // Without clearing, the next attempt would add to the remains of the last one and could
        // never match.
        frame.command_edit()->Clear();
        if (!smoke_wait_for([&] {
                frame.command_edit()->SetFocus();
                return wxWindow::FindFocus() == frame.command_edit() && frame.command_edit()->IsEmpty();
            }))
            smoke_fail("the command edit cannot be cleared for typing again");
    }
    sim.Char(WXK_RETURN);
    smoke_pump(50);
}

// Reads the root window over a connection of its own, so the result is what the screen shows,
// including any window lying over the rectangle.
wxImage smoke_screen_rect(const wxRect &rect) {
    Display *display = XOpenDisplay(nullptr);
    if (!display) smoke_fail("cannot open the display to read pixels");
    // The rectangle must lie wholly on the screen; X answers anything else with a BadMatch error.
    XImage *shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, unsigned(rect.width),
                             unsigned(rect.height), AllPlanes, ZPixmap);
    if (!shot) smoke_fail("cannot read the screen's pixels");
    // False leaves the pixels uncleared, as the loop below writes each of them.
    wxImage image(rect.width, rect.height, false);
    unsigned char *rgb = image.GetData();
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            // Takes the pixel as red, green and blue bytes from high to low: 0xC81EA0 gives 200,
            // 30, 160.
            const unsigned long p = XGetPixel(shot, x, y);
            // Rows follow each other without padding, three bytes a pixel: in an image 10 wide, x
            // = 2, y = 1 starts at byte 3 * (10 + 2) = 36.
            unsigned char *out = rgb + 3 * (size_t(y) * size_t(rect.width) + size_t(x));
            out[0] = (p >> 16) & 0xFF;
            out[1] = (p >> 8) & 0xFF;
            out[2] = p & 0xFF;
        }
    XDestroyImage(shot);
    XCloseDisplay(display);
    return image;
}

wxImage smoke_screen_image(wxWindow *window) {
    return smoke_screen_rect(wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()));
}

// The top-left pixel stands for the background, so the count means little if something is drawn in
// that corner.
long smoke_non_background_pixels(const wxImage &a) {
    long n = 0;
    const unsigned char *p = a.GetData();
    for (long i = 0; i < long(a.GetWidth()) * a.GetHeight(); ++i)
        if (p[3 * i] != p[0] || p[3 * i + 1] != p[1] || p[3 * i + 2] != p[2]) ++n;
    return n;
}

long smoke_pixels_of(const wxImage &image, unsigned char r, unsigned char g, unsigned char b) {
    long count = 0;
    const unsigned char *p = image.GetData();
    for (long i = 0; i < long(image.GetWidth()) * image.GetHeight(); ++i, p += 3)
        if (p[0] == r && p[1] == g && p[2] == b) ++count;
    return count;
}

// Without the folder it returns before touching the screen. Give the folder as an absolute path:
// smoke_make_home changes the working folder, so a relative one would be looked up in the
// scenario's folder. A picture that cannot be saved does not fail the scenario.
void smoke_save_screen_rect(const wxRect &rect, const char *name) {
    const char *folder = std::getenv("VELKO_GUI_SHOTS");
    if (!folder || !*folder) return;
    wxInitAllImageHandlers();
    smoke_screen_rect(rect).SaveFile(wxString(folder) + "/" + name, wxBITMAP_TYPE_PNG);
}

void smoke_save_screen(const char *name) {
    const wxSize size = wxGetDisplaySize();
    smoke_save_screen_rect(wxRect(0, 0, size.x, size.y), name);
}

// The name is relative to the working folder, and an existing file is replaced.
void smoke_write(const char *name, const std::string &text) {
    FILE *f = std::fopen(name, "w");
    if (!f) smoke_fail(std::string("cannot write ") + name);
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

void smoke_make_home() {
    // A writable array, because mkdtemp puts the real name in place of the X's.
    char folder[] = "/tmp/velko-gui-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) smoke_fail("no folder for the test");
    g_home = folder;
    std::atexit(remove_home);
    setenv("VELKO_HOME", folder, 1);
    smoke_write("velko.ini", "[config]\nMasterMenu=no-master-menu.dat\n");
}

namespace {

std::string g_scenario;
// shell_run_windowed is given the plain function drive, which finds the scenario's driver here; it
// must be set before the start.
void (*g_driver)(CMainFrame &) = nullptr;
void drive(CMainFrame &frame) { g_driver(frame); }

// Starts the windowed program with the scenario's option and runs the
// driver once the main window is up.
[[noreturn]] void run(const SmokeScenario &scenario) {
    g_driver = scenario.drive;
    const char *args[] = {"velko-occ", scenario.option};
    // A null option is left out of the count, so the parser is never handed it.
    CommandLineOptions options = parse_command_line(scenario.option ? 2 : 1, args);
    apply_settings_source(options);
    if (scenario.shipped_login) use_shipped_login(options);
    set_command_line_values(options);
    if (!shell_display_available()) smoke_fail("no display");
    char name[] = "velko-occ";
    char *wx_argv[] = {name, nullptr};
    if (shell_run_windowed(1, wx_argv, options, program_attach_services, drive) != 0)
        smoke_fail("the windowed program did not start");
    // Even a clean return from the message loop is a failure: a scenario passes only when the
    // process is ended from within.
    smoke_fail("the message loop ended without the kernel ending the program");
}

}  // namespace

void smoke_main(int argc, char **argv, const SmokeScenario *scenarios, size_t count, void (*setup_all)()) {
    if (argc < 2) smoke_fail("name a scenario");
    g_scenario = argv[1];
    const SmokeScenario *scenario = nullptr;
    // Stops at the first match, so of two scenarios with one name the earlier runs.
    for (size_t k = 0; k < count && !scenario; ++k)
        if (g_scenario == scenarios[k].name) scenario = &scenarios[k];
    if (!scenario) smoke_fail("no scenario " + g_scenario);
    // The folder comes first so that files and settings from both setups land in it; the
    // scenario's own setup runs last and can override the common one.
    smoke_make_home();
    if (setup_all) setup_all();
    if (scenario->setup) scenario->setup();
    run(*scenario);
}

const std::string &smoke_scenario() { return g_scenario; }

void smoke_wait_for_window(CMainFrame &frame) {
    if (!smoke_wait_for([&] { return frame.IsShown() && frame.graphics_view()->shown_width() > 0; }))
        smoke_fail("the main window was never painted");
    smoke_pump(200);
}

// Searches the whole text, so a part already shown by an earlier statement matches at once.
void smoke_expect_message(CMainFrame &frame, const std::string &part, const char *why) {
    if (!smoke_wait_for([&] { return smoke_message_text(frame).find(part) != std::string::npos; }))
        smoke_fail(std::string(why) + ": [" + smoke_message_text(frame) + "]");
}

// Looks once without waiting, so wait for the statement's effect before calling it.
void smoke_expect_no_error(CMainFrame &frame, const char *why) {
    if (smoke_message_text(frame).find("(E)") != std::string::npos)
        smoke_fail(std::string(why) + ": [" + smoke_message_text(frame) + "]");
}

void smoke_end_program(CMainFrame &frame) {
    smoke_type_line(frame, "END");
    smoke_pump(2000);
    smoke_fail("END did not end the program");
}

void smoke_click(const wxPoint &at) {
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    // Lets the window under the pointer handle the move before the button goes down; the click
    // itself is handled only when events are next processed.
    smoke_pump(100);
    sim.MouseClick();
}
