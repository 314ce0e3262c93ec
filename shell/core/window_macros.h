// The window-event macros of the graphics-window frames: closing,
// maximising, minimising and restoring a frame and moving the focus
// between frames run the command files named by settings, each with the
// window number as its one argument, passed as a value (the file's name is
// never pasted into a command line). The rules of which system command of
// a frame runs which macro, and of which focus change runs the focus
// macros, are here without the toolkit.
#pragma once

#include <string>

// kBarClose: the close button of a panel's bar (MENU_CLOSE_ACTION), run
// with the panel number; kListClose: the close button of a list bar
// (LIST_CLOSE_ACTION), run with the list's window number; kMenuBarClose:
// the close button of the floating menu bar (BAR_CLOSE_ACTION), run with
// the bar's number.
enum class WindowMacro {
    kNone, kClose, kMaximize, kMinimize, kRestore, kLoseFocus, kGetFocus, kBarClose, kListClose, kMenuBarClose
};

// The setting that names the macro of an event (GWINDOW_CLOSE_MACRO ...).
const char *window_macro_setting(WindowMacro macro);
// The name of the one argument a script file declares on its first line
// ("#arguments: name"; blanks around the name dropped); empty when the file
// cannot be read, the line lacks the marker or names none or several.
std::string shell_script_argument_name(const std::string &file);
// Runs the event's macro for window id: nothing when the setting is unset;
// while the Python console runs, a value holding ".py" runs that script
// with id bound to the argument it declares (no declaration: as a value
// naming nothing); a value holding ".cmd" runs that command file with id
// as its argument;
// any other value runs an empty command line (close and size events only;
// it ends a POLLING wait as a typed line does). The close and size macros
// first end a running graphics input as a typed line does; the focus
// macros run at once inside the running statement. 1 when a file ran.
int shell_run_window_macro(WindowMacro macro, int id);
// The same with the value given rather than read from the event's setting
// (a toolbar's own close text).
int shell_run_macro_value(WindowMacro macro, const std::string &value, int id);

// System commands of a frame.
enum class FrameCommand { kMaximize, kMinimize, kRestore, kClose, kOther };

// The per-frame state of the size macros: whether the frame was maximised
// when it was minimised, whether the next restore runs no macro (the
// arranging operations set it when the active frame is maximised; the
// facade before it restores window 1), and the view's maximised mark.
struct FrameMacroState {
    int was_maximised = 0;
    int suppress_restore = 0;
    int skip_restore_macro = 0;
    int view_maximised = 0;
    int focus_armed = 0;  // the focus macros run once armed (see frame_focus_change)
};

// A system command on a frame in its present state (zoomed: maximised;
// minimised; visible; the main frame arranging): updates the state and
// answers the macro to run (kNone for none). *effective is the command the
// frame then carries out: the restore of a minimised frame that was
// maximised becomes a maximise.
WindowMacro frame_system_command(FrameMacroState &state, FrameCommand command, bool zoomed, bool minimised,
                                 bool visible, bool arranging, FrameCommand *effective);
// The same for a floating frame (no suppress or skip flags; visible only).
WindowMacro floating_system_command(FrameMacroState &state, FrameCommand command, bool zoomed, bool minimised,
                                    bool visible, FrameCommand *effective);

// What a focus change from window previous to window id (of the frame
// whose state is given) runs: the lose macro of previous, the get macro of
// id, and whether the floating panels of previous's frame hide and id's
// show. The first change onto a window other than 1 only arms its macros;
// window 1 always runs them.
struct FocusChange {
    bool lose = false, get = false, swap_panels = false, show_own_panels = false;
};
FocusChange frame_focus_change(FrameMacroState &state, int previous, int id, bool arranging);

// The focus handover when a graphics window's frame is made, from the
// window of the active MDI child (previous; -1 when none is active) to the
// new window id: the first frame the program makes (window 1 at start-up)
// clears first_window and runs nothing; after it, with a window active,
// the lose macro of previous then the get macro of id run at once; with
// none active only the get macro runs, queued behind the statement; any
// other negative previous, or the same window, runs nothing.
struct CreationHandover {
    bool lose = false, get = false, queued = false;
};
CreationHandover creation_focus_handover(int *first_window, int previous, int id);
