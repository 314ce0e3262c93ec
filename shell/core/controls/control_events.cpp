// Control events and the controls' shared behaviour.
#include "shell/core/controls/control_events.h"

#include <cstdio>
#include <cstdlib>

#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"

// Turns the actions of controls into event records, all sent through shell_post_gui_event, and
// runs the command text a control carries. The button, combo, spin, close and right-click builders
// end in shell_control_event; the tab event fills its own record and sets no control number.
// ControlCore keeps the number, panel and text, so SetEventFields and SetCommandText have to run
// before an action that depends on them.
int shell_control_event(int rn, int panel, int control, const std::string &text) {
    GuiEvent e;
    e.rn = rn;
    e.mn = panel;
    e.bn = control;
    e.wt = kWtControl;
    e.st = text;
    return shell_post_gui_event(e);
}

void shell_button_event(int control, const std::string &text, int panel) {
    shell_control_event(0, panel, control, text);
}

void shell_combo_event(int control, const std::string &text, int rn, int panel) {
    shell_control_event(rn, panel, control, text);
}

void shell_spin_event(int control, const std::string &text, int rn, int panel) {
    shell_combo_event(control, text, rn, panel);
}

int shell_close_button_event(int panel) { return shell_control_event(0, panel, -1, ""); }

int shell_right_click_event(int panel, int control) { return shell_control_event(0, panel, control, " "); }

int shell_tab_event(int wt, int panel) {
    GuiEvent e;
    e.wt = wt;
    e.mn = panel;
    return shell_post_gui_event(e);
}

void ControlCore::SetEventFields(int number, int command_id, int panel) {
    number_ = std::abs(number);
    command_id_ = command_id;
    panel_ = panel;
}

void ControlCore::SetCommandText(const std::string &text) {
    // The comparison is exact: an empty text does replace the stored command, and so does "; "
    // with a blank after it.
    if (text != ";") text_ = text;
}

void ControlCore::RunCommandText(ControlRoad road) const {
    switch (road) {
        case ControlRoad::kTypedLine: shell_execute_text(text_.c_str()); break;
        case ControlRoad::kAtOnce: shell_run_line_for_control(text_.c_str()); break;
        case ControlRoad::kEmptyLine: shell_run_command_line("\n"); break;
    }
}

void ControlCore::PostButtonAction(const std::string &event_text) const {
    shell_button_event(number_, event_text, panel_);
    RunCommandText(ControlRoad::kTypedLine);
}

std::string shell_colour_event_text(int red, int green, int blue, int index, int *last_index) {
    if (index == *last_index) return std::string();
    *last_index = index;
    char text[64];
    // Integer division truncates, so a component of 128 gives 12800 / 255 = 50 and 254 gives 99;
    // only a full 255 reaches 100.
    std::snprintf(text, sizeof text, "%i,%i,%i,%i", red * 100 / 255, green * 100 / 255, blue * 100 / 255, index);
    return text;
}
