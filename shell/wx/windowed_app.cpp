// The application object of the windowed program and its run.
#include "shell/wx/windowed_app.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "cmdlang/input/end_sequence.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/startup_tables.h"
#include "gwin/graphics_start.h"
#include "gwin/fonts/graphics_font.h"
#include "gwin/graphics_targets.h"
#include "gwin/window_table.h"
#include "platform/event_loop.h"
#include "shell/core/bars/appearance_settings.h"
#include "shell/core/text/startup_text.h"
#include "shell/wx/dialogs/abort_dialog.h"
#include "shell/wx/dialogs/font_dialog.h"
#include "shell/wx/dialogs/page_setup_dialog.h"
#include "shell/wx/dialogs/print_dialog.h"
#include "shell/wx/frame/main_frame.h"
#include "shell/wx/panels/panel_shell_wx.h"
#include "shell/wx/frame/ribbon_view.h"
#include "shell/wx/dialogs/splash_window.h"
#include "shell/wx/wx_shell.h"

namespace {

// The root window's size when the off-screen window is missing.
constexpr int kFallbackWidth = 1024, kFallbackHeight = 768;

// The application object: the program parses its own arguments.
class CVelkoApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Pending window events are handled while the kernel waits (SLEEP, macro
// threads): a line typed meanwhile runs nested, as in a message loop.
void pump_events(void) {
    if (wxEventLoopBase *loop = wxEventLoopBase::GetActive()) loop->Yield(true);
}

}  // namespace

int shell_run_windowed(int argc, char **argv, const CommandLineOptions &options, void (*attach_services)(void),
                       WindowedDriver driver) {
    wxApp::SetInstance(new CVelkoApp);
    int wx_argc = argc;
    if (!wxEntryStart(wx_argc, argv)) return -1;
    wxTheApp->CallOnInit();

    attach_services();
    // The toolkit draws through the same cairo and fontconfig: at the end
    // only the graphics windows are closed, their libraries' caches stay.
    end_hooks().restore_window_colours = gwin_close_all;
    int width = kFallbackWidth, height = kFallbackHeight;
    gwin_root_window_size(&width, &height);
    static WxShell shell(width, height);
    splash_at_startup();
    CMainFrame *frame = new CMainFrame(width, height, options.window_mode);
    // The frame records of window 1 follow the windowing mode from its
    // first placement on.
    GIF2_set_windowing_mode(unsigned(options.window_mode));
    shell.attach(frame);
    wx_panel_shell().attach(frame);
    ribbon_view_attach(frame);
    gwin_start_on_shell(shell, options.window_mode, &wx_panel_shell());
    // The first window's frame maximised where frames can be (MDI modes).
    if (read_root_window_settings().first_window_maximized) shell.maximize_gwindow(1);
    gwin_set_font_dialog(wx_font_dialog);
    velko::gwin_set_print_dialog(wx_print_dialog);
    velko::gwin_set_abort_dialog(wx_abort_dialog);
    velko::printqueue::set_properties_dialog(wx_page_setup_dialog);
    splash_phase("Loading a Startup Command File");
    interp_start("");
    // The command line waits for a statement from the start: its prompt
    // stands on the status line before the first line is typed.
    cmd_reset_prompt();
    frame->Show();
    splash_raise();
    frame->command_edit()->SetFocus();
    frame->arm_startup_command(shell_startup_action_now(options.startup_file));
    event_loop_set_pump(pump_events);
    if (driver) frame->CallAfter([frame, driver] { driver(*frame); });
    wxTheApp->OnRun();
    event_loop_set_pump(nullptr);
    ribbon_view_attach(nullptr);
    cmd_program_end();
    wxEntryCleanup();
    return 0;
}
