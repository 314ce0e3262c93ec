// The window-event macros of the graphics-window frames.
#include "shell/core/window_macros.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "kernel/file_layer/file_locations.h"
#include "platform/path_resolver.h"

#include "kernel/state/settings.h"
#include "shell/core/kernel_port.h"
#include "shell/core/text/line_roads.h"

// Decides which macro a window event calls for, and runs it. The frame and focus functions work on
// plain flags and numbers, update the caller's FrameMacroState and only answer what is due.
// shell_run_window_macro then finds the event's setting under the name given here and hands its
// text to shell_run_macro_value, which picks a Python script, a command file or an empty command
// line. The state must live on between calls for the same frame, because a restore or a focus
// change depends on what earlier calls left in it.
const char *window_macro_setting(WindowMacro macro) {
    switch (macro) {
        case WindowMacro::kClose: return "GWINDOW_CLOSE_MACRO";
        case WindowMacro::kMaximize: return "GWINDOW_MAXIMIZED_MACRO";
        case WindowMacro::kMinimize: return "GWINDOW_ICONIZED_MACRO";
        case WindowMacro::kRestore: return "GWINDOW_RESTORED_MACRO";
        case WindowMacro::kLoseFocus: return "GWINDOW_LOOSE_FOCUS";
        case WindowMacro::kGetFocus: return "GWINDOW_GET_FOCUS";
        case WindowMacro::kBarClose: return "MENU_CLOSE_ACTION";
        case WindowMacro::kListClose: return "LIST_CLOSE_ACTION";
        case WindowMacro::kMenuBarClose: return "BAR_CLOSE_ACTION";
        case WindowMacro::kNone: break;
    }
    return nullptr;
}

std::string shell_script_argument_name(const std::string &file) {
    std::ifstream in(velko::resolve_path(file, velko::kernel_path_rules()));
    std::string line;
    // A file that cannot be opened and an empty file both count as declaring no argument.
    if (!in || !std::getline(in, line)) return std::string();
    if (line.size() > 126) line.resize(126);
    // getline leaves the carriage return of a CRLF line in place, and the trimming below drops
    // only blanks, so it would end up in the name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string marker = "#arguments:";
    if (line.compare(0, marker.size(), marker) != 0) return std::string();
    const size_t first = line.find_first_not_of(' ', marker.size());
    if (first == std::string::npos) return std::string();
    // "#arguments:  win " has its first non-blank at 13 and its last at 15, so 15 + 1 - 13 = 3
    // characters are taken: "win".
    const std::string name = line.substr(first, line.find_last_not_of(' ') + 1 - first);
    return name.find(',') == std::string::npos ? name : std::string();
}

int shell_run_window_macro(WindowMacro macro, int id) {
    const char *key = window_macro_setting(macro);
    if (!key) return 0;
    char *raw = vel_getenv(key);
    // Only a missing setting stops here; an empty text goes on and counts as a value naming
    // nothing.
    if (!raw) return 0;
    const std::string value = raw;
    std::free(raw);
    return shell_run_macro_value(macro, value, id);
}

int shell_run_macro_value(WindowMacro macro, const std::string &value, int id) {
    const char *key = window_macro_setting(macro);
    if (!key) return 0;
    const bool focus = macro == WindowMacro::kLoseFocus || macro == WindowMacro::kGetFocus;
    ShellKernelPort &k = shell_kernel_port();
    // The script test comes first, so a value holding both marks runs as a script. While Python is
    // not running, a ".py" value falls through to the ".cmd" test.
    if (k.python_state() == 1 && value.find(".py") != std::string::npos) {
        // A script that names its one argument on its first line gets the
        // window number under that name; the host reads the file itself.
        const std::string argument = shell_script_argument_name(value);
        if (argument.empty()) {
            if (!focus) shell_execute_text("");
            return 0;
        }
        if (!focus) {
            k.clear_prompt_shown();
            k.reset_input_state();
        }
        return k.run_python_file(value.c_str(), argument.c_str(), id) ? 1 : 0;
    }
    if (value.find(".cmd") == std::string::npos) {
        if (!focus) shell_execute_text("");
        return 0;
    }
    if (!focus) {
        // As a typed line: the prompt is gone and a running input ends.
        k.clear_prompt_shown();
        k.reset_input_state();
    }
    if (!k.run_file_with_number(value.c_str(), double(id))) {
        shell_printf("(E) The name of the window macro %s is too long", key);
        return 0;
    }
    return 1;
}

namespace {

// Updates the size flags for a maximise, minimise or restore and answers
// the command its macro counts it as: the restore of a minimised frame that
// was maximised counts as a maximise.
FrameCommand size_flags(FrameMacroState &s, FrameCommand command, bool zoomed, bool minimised) {
    // A maximise forgets any earlier minimise, so a later restore counts as a plain restore.
    if (command == FrameCommand::kMaximize) {
        s.was_maximised = 0;
        s.view_maximised = 1;
        return command;
    }
    s.view_maximised = 0;
    if (zoomed && command == FrameCommand::kMinimize) {
        s.was_maximised = 1;
        return command;
    }
    // Minimising a maximised frame sets was_maximised to 1; the next restore, with minimised true,
    // is counted as kMaximize. The flag is then cleared, so it serves one restore only.
    const FrameCommand counted = s.was_maximised && minimised ? FrameCommand::kMaximize : command;
    s.was_maximised = 0;
    return counted;
}

WindowMacro size_macro(FrameCommand command) {
    switch (command) {
        case FrameCommand::kMaximize: return WindowMacro::kMaximize;
        case FrameCommand::kMinimize: return WindowMacro::kMinimize;
        case FrameCommand::kRestore: return WindowMacro::kRestore;
        default: return WindowMacro::kNone;
    }
}

}  // namespace

WindowMacro frame_system_command(FrameMacroState &s, FrameCommand command, bool zoomed, bool minimised,
                                 bool visible, bool arranging, FrameCommand *effective) {
    *effective = command;
    if (command == FrameCommand::kClose) return WindowMacro::kClose;
    if (command == FrameCommand::kOther) {
        s.suppress_restore = 0;
        return WindowMacro::kNone;
    }
    *effective = size_flags(s, command, zoomed, minimised);
    // The size flags are already updated here, so a hidden or arranging frame still keeps track of
    // its size; only the macro is left out.
    if (!visible || arranging) return WindowMacro::kNone;
    if (*effective == FrameCommand::kRestore) {
        // One restore uses up at most one flag. With both set, two restores pass without a macro.
        // A restore counted as a maximise never gets here and leaves both flags alone.
        if (s.suppress_restore) {
            s.suppress_restore = 0;
            return WindowMacro::kNone;
        }
        if (s.skip_restore_macro) {
            s.skip_restore_macro = 0;
            return WindowMacro::kNone;
        }
    }
    return size_macro(*effective);
}

WindowMacro floating_system_command(FrameMacroState &s, FrameCommand command, bool zoomed, bool minimised,
                                    bool visible, FrameCommand *effective) {
    *effective = command;
    if (command == FrameCommand::kClose) return WindowMacro::kClose;
    if (command == FrameCommand::kOther) return WindowMacro::kNone;
    const FrameCommand counted = size_flags(s, command, zoomed, minimised);
    // The counted command picks the macro only; *effective stays the command that was given.
    return visible ? size_macro(counted) : WindowMacro::kNone;
}

FocusChange frame_focus_change(FrameMacroState &s, int previous, int id, bool arranging) {
    FocusChange c;
    if (previous < 0 || arranging) return c;
    // Moving from 1 to 2 for the first time finds focus_armed 0, runs nothing and sets it to 1;
    // the next move to 2 runs both macros.
    const bool runs = id == 1 || (s.focus_armed && id != 0);
    if (previous != id) {
        if (runs) c.swap_panels = true;
        else if (s.focus_armed && id == 0) c.show_own_panels = true;
    }
    if (previous == id) return c;
    if (runs) {
        c.lose = c.get = true;
    } else if (s.focus_armed && id == 0) {
        // Window 0 gets no lose macro for the window left behind, and its panels show without a
        // swap.
        c.get = true;
    } else {
        s.focus_armed = 1;
    }
    return c;
}

CreationHandover creation_focus_handover(int *first_window, int previous, int id) {
    CreationHandover h;
    // Tested before first_window, so a call with the same window does not use up the start-up
    // exemption.
    if (previous == id) return h;
    if (*first_window) {
        *first_window = 0;
        return h;
    }
    if (previous >= 0) {
        h.lose = h.get = true;
    } else if (previous == -1) {
        h.get = h.queued = true;
    }
    return h;
}
