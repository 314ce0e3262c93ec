// The kernel's calls into the main window, filled at start-up: the message
// window shown, hidden (DIALOGUE) and sized, paged output a page of the
// message window at a time, the "?" statement's yes/no question in a box, the command line's text and
// focus after a typed line, choice lists, and the pointer put into the
// graphics window, the cursor cross in the current pen, a cleared page in
// the window's background colour, the event flag the GUI's events raise.
// Each goes to the installed shell; the text-only mode's
// shell answers as the empty slots did (no message window, no paging, the
// question asked on the command line); the window layer's switch flags and
// KELDRO's listing of the window table.
#include "apps/velko-occ/window_calls.h"

#include <string>
#include <vector>

#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "commands/panel/notify_polling.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/set_options.h"
#include "graphics/display_hooks.h"
#include "graphics/picking/command_input.h"
#include "gwin/mixmodes/window_background.h"
#include "gwin/glwindow/window_services.h"
#include "gwin/input/event_store.h"
#include "gwin/input/input_state.h"
#include "gwin/input/poll_wait.h"
#include "gwin/graphics_start.h"
#include "gwin/shell_interface.h"
#include "gwin/terminal_services.h"
#include "gwin/window_table.h"
#include "kernel/file_layer/menu_files.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "shell/core/text/line_roads.h"
#include "model/api/api_hooks.h"
#include "model/api/api_settings.h"
#include "cmdlang/statements/statement_services.h"

namespace {

// DIALOGUE on and off: the message window follows the hidden flag whenever
// the kernel raises the dialogue or the graphics window; raising the
// graphics window alone leaves a shown message window where it is.
void show_dialogue() { GIF2_show_message_window(kernel_flags().dialogue_hidden ? 0 : 1); }

void show_graphics() {
    if (kernel_flags().dialogue_hidden) GIF2_show_message_window(0);
}

// The kernel's dialogue-line count plus one, as the start-up sizes it from
// MESSAGE_LINES; the count is also the page of paged output from now on.
int dialogue_lines(int lines) {
    if (lines > 0) graphics_start_state().dialog_lines = lines;
    return GIF2_set_message_lines(lines, 0);
}

// A page of paged output is the dialogue area's lines where a window shows
// them; a page of one line would ask after every line, so it does not page.
int page_length() {
    if (!gwin_shell().command_line_shown()) return 0;
    const int code = 1;
    int lines = 0;
    GIF2_terminal_info(code, &lines);
    return lines > 1 ? lines : 0;
}

// The pause box after a full page: the listing goes on only on Yes.
int page_continue() {
    static const char kQuestion[] = "More lines follow. Go on?";
    return GIF2_pause_message(kQuestion, int(sizeof kQuestion - 1)) == 0;
}

// The question of "?" in a box of the question kind (Yes and No), its
// answer set as NOTIFY sets it; 0 (asked on the command line) where no
// window can show it or SET yesno=kb turned the box off.
int question_box(const char *text) {
    if (!run_settings().yesno || !gwin_shell().command_line_shown()) return 0;
    notify_reset();
    notify_set_kind(5);
    notify_add_text(text);
    notify_show();
    return 1;
}

// AGAIN: the previous line back into the command line.
void recall_line(const char *text) {
    if (gwin_shell().set_command_line_text(text ? text : "")) return;
    cmd_print_text("(E) There is no command edit to recall the line into");
    cmd_set_iferr_failed();
}

int command_window_shown() { return gwin_shell().command_line_shown() && GIF2_command_window_shown(); }

// A poll or a dynamic input of the graphics windows holds the keyboard.
int input_busy() { return graphics_input_state().input_active; }

void restore_input_focus() { GIF2_focus_command_input(); }

// The rows of the choice list being defined; the closing row shows them.
struct ChoiceList {
    std::string title;
    std::vector<std::string> texts, commands;
};
ChoiceList g_choice;

int choice_row(int kind, int number, const char *text, const char *command) {
    (void)number;
    if (kind == kMenuTextRow) {
        if (g_choice.title.empty()) g_choice.title = text ? text : "";
        else g_choice.texts.emplace_back(text ? text : ""), g_choice.commands.emplace_back();
        return 1;
    }
    if (kind != kMenuClosingRow) {
        g_choice.texts.emplace_back(text ? text : "");
        g_choice.commands.emplace_back(kind == kMenuCommandRow && command ? command : "");
        return 1;
    }
    const ChoiceList list = g_choice;
    g_choice = ChoiceList();
    const int chosen = gwin_shell().choice_box(list.title, list.texts);
    if (chosen == kCannotAsk) {
        cmd_print_text("(E) No one can choose from the list here");
        return 1;
    }
    if (chosen >= 1 && size_t(chosen) <= list.commands.size() && !list.commands[size_t(chosen) - 1].empty())
        shell_execute_text(list.commands[size_t(chosen) - 1].c_str());
    return 1;
}

// The pointer to the client position (x, y upward) of the current graphics
// window; -1 only gives that window the focus.
void set_cursor_position(int x, int y) {
    if (x < 0 || y < 0) {
        GIF2_set_cursor_position(-1, 0);
        return;
    }
    const GraphicsWindowRecord &r = gwin_window_record(GIF2_get_current_window());
    GIF2_set_cursor_position(x, r.bufferHeight - 1 - y);
}

// The cursor cross follows the current pen: a new pen draws it in that
// colour (a pen outside the palette leaves it).
void current_pen_changed(int pen) { set_cursor_pen(&pen); }

// KELDRO: the window table's listing (the statement's word is not used).
int keldro(const char *) {
    GIF2_dump_window_table();
    return 0;
}

}  // namespace

void attach_window_calls() {
    KernelHooks &k = kernel_hooks();
    k.show_dialogue = show_dialogue;
    k.show_graphics = show_graphics;
    k.page_length = page_length;
    k.page_continue = page_continue;
    k.current_pen_changed = current_pen_changed;
    SettingsDisplayHooks &s = settings_display_hooks();
    s.dialogue_lines_set = dialogue_lines;
    s.set_cursor_position = set_cursor_position;
    InterpHooks &i = interp_hooks();
    i.question_box = question_box;
    // A window asks the questions of "?" in a box from the start, until
    // SET yesno=kb; without a window they are asked on the command line
    // whatever the switch says.
    set_dialog_question(1);
    i.shell_set_command_text = recall_line;
    i.command_window_shown = command_window_shown;
    i.gwin_busy = input_busy;
    i.restore_input_focus = restore_input_focus;
    i.event_flag = gwin_event_flag;
    menu_hooks().choice_row = choice_row;
    // The window layer's setting switch holds the windows as they are; its
    // pending-switch flag keeps drawn items' occurrence bits.
    s.window_setting_switch = GIF2_window_setting_switch;
    s.pending_switch_clear = GIF2_clear_window_switch_pending;
    api_display_hooks().window_switch_pending = GIF2_window_switch_pending;
    statement_services().keldro_run = keldro;
    // SET cursor= and the point input choose the output window.
    display_hooks().select_output_window = GIF2_select_output_window;
    // A cleared page shows the window's background colour (GWINDOW background=).
    display_hooks().draw_xor_box = GIF2_paint_window_background;
}
