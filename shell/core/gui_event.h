// The GUI event record that every control, menu, key and the command
// window post to the kernel before their command text runs, and the
// bridge's little state around it: the last panel and button (kept by an
// event whose LN is 1) and the focus commands of edit controls.
#pragma once

#include <string>

// Longest text of a command line or an event through the bridge.
constexpr int kGuiTextMax = 131;

// WT values the shell posts.
enum GuiEventType {
    kWtRootAction = 0,
    kWtPopupCommand = 3,
    kWtMenuCommand = 4,
    kWtControl = 5,
    kWtList = 6,
    kWtEmptyEnter = 7,
    kWtEscape = 9,
    kWtRibbon = 12,
    kWtGridSelection = 14,
    kWtGridInput = 15,
};

struct GuiEvent {
    int ln = 0, rn = 0, mn = 0, bn = 0, wt = 0;
    std::string st;
};

// Erases a rubber band of a running POLLING wait, stores the values as the
// last polling event, raises it, and (unless LN is 1) remembers MN and BN
// as the last panel and button. Returns 1.
int shell_post_gui_event(const GuiEvent &event);
// An event of type wt with every number 0 and an empty text.
int shell_post_event_type(int wt);
// The answer text of a control's event (a tree node's path, a list row's
// text): the string variable the waiting statement named receives it, and
// the prompt-shown flag is cleared. Returns 1.
int shell_store_answer_text(const std::string &text);
// The commands of an edit control on gaining and losing the focus (the
// control's first and second command text of the panel tables).
void shell_edit_focus_in(int panel, int control);
void shell_edit_focus_out(int panel, int control);
int shell_edit_focus_in_running(void);
int shell_edit_focus_out_running(void);
