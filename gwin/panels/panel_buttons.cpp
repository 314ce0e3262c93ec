// Single buttons added to and removed from a built panel: the
// description text of an added button, its control, its command in the
// panel's command table, and the removal that packs the table again.
#include <cstdlib>
#include <vector>

#include "gwin/panels/control_ops.h"
#include "gwin/panels/panel_internal.h"
#include "gwin/panels/panel_table.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"

namespace {

// The parts of "id,x,y,w,h,bg,fg,kind,label:command".
struct ButtonDescription {
    int numbers[8] = {};
    std::string label, command;
};

// Reads the description: eight integer fields, the label (after the
// eighth comma, or after a quote that comes before the last colon, up to
// the next quote or comma or the last colon) and the command (everything
// after the last colon). Texts are cut at kPanelTextMax characters.
ButtonDescription parse_description(const std::string &description) {
    ButtonDescription s;
    size_t at = 0;
    for (int i = 0; i < 8; ++i) {
        const size_t comma = description.find(',', at);
        const std::string field = description.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        s.numbers[i] = std::atoi(field.substr(0, size_t(kPanelTextMax)).c_str());
        at = comma == std::string::npos ? description.size() : comma + 1;
    }
    const size_t colon = description.rfind(':');
    const size_t end_of_label = colon == std::string::npos || colon < at ? description.size() : colon;
    if (colon != std::string::npos && colon >= at) s.command = description.substr(colon + 1);
    size_t start = at;
    const size_t quote = description.find('\'');
    if (quote != std::string::npos && quote < end_of_label) start = quote + 1;
    size_t stop = description.find_first_of("',", start);
    if (stop == std::string::npos || stop > end_of_label) stop = end_of_label;
    if (start < stop) s.label = description.substr(start, stop - start);
    if (s.label.size() > size_t(kPanelTextMax)) s.label.resize(size_t(kPanelTextMax));
    return s;
}

bool image_kind(int kind) { return kind == 2 || kind == 3 || kind == 4 || kind == 7 || kind == 9 || kind == 17; }

}  // namespace

void GUI_add_button(int panel, int button, const std::string &description, const int position[4]) {
    if (!GUI_valid_panel(panel)) return;
    ButtonDescription s = parse_description(description);
    if (button == -1) button = s.numbers[0];
    ButtonSlot *slot = GUI_button_slot(panel, button);
    if (!slot) {
        vel_printf("(E) Button %d is outside 1..%d.\n", button, kPanelButtons);
        return;
    }
    if (image_kind(s.numbers[7]) && !s.label.empty()) {
        char name[kFileNameMax + 1];
        efname(name, s.label.c_str(), ".bmp");
        s.label = velko::layer_host_path(name);
    }
    slot->kind = s.numbers[7];
    GUI_create_button(panel, s.numbers[1], s.numbers[2], s.numbers[3], s.numbers[4], s.numbers[7], s.label, button,
                      s.numbers[6], s.numbers[5]);
    GUI_set_button_text(panel, button, button, s.command);
    gwin_panel_append_command(panel, button, s.command);
    GUI_show_panel(panel);
    if (position && position[0] != -1) GUI_place_control(panel, button, position);
}

void GUI_remove_button(int panel, int button) {
    ButtonSlot *slot = GUI_button_slot(panel, button);
    if (!slot || slot->kind == 0) {
        vel_printf("Button %d does not exist.\n", button);
        return;
    }
    GUI_delete_button(panel, button);
    slot->kind = 0;
    for (int i = 0; i < 2; ++i) {
        slot->hint[i].clear();
        slot->hint_set[i] = 0;
    }
    gwin_panel_drop_command(panel, button);
    GUI_show_panel(panel);
}

void GUI_delete_button(int panel, int button) {
    ButtonSlot *slot = GUI_button_slot(panel, button);
    if (!slot) return;
    PanelShell &shell = gwin_panel_shell();
    shell.notify_panel(GUI_panel_window(panel), "VELKO_PBUTTON_DEL", button << 16 | panel);
    gwin_panel_release_button(panel, button, shell.remove_control(panel, button));
}
