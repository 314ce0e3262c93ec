// The toolbar builder over the panel table.
#include "shell/ribbon/kiro_toolbar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "gwin/panels/panel_table.h"
#include "gwin/panels/panel_workers.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "shell/core/bars/panel_bars.h"
#include "shell/ribbon/kiro_lib.h"
#include "shell/ribbon/kiro_text.h"

namespace {

// Reads a toolbar description and turns each chosen ToolBar element into a panel with its
// controls. kiro_toolbars_load reads the file, build_toolbar defines the panel, and build_control
// makes one control at a time. The panel must be defined before its docking, controls and command
// table are set, and it is shown after them. A control's font and drop-down menu travel through
// the shared pending slots, filled before GUI_create_button and emptied after it. The commands are
// collected over all controls and handed over as one table.
constexpr int kEditLimit = 132;  // the most characters an edit field takes

KiroPtr g_kept;  // the last toolbar description, kept until the next load

std::string cut(const std::string &s, size_t most) { return s.size() > most ? s.substr(0, most) : s; }


// The text the control factory is given for a control, or false for a
// type it does not make.
bool control_text(int type, const KiroElement &control, std::string *text) {
    // A known type whose inner element is missing still returns true with an empty text (an edit
    // field with just its limit), so the control is made anyway.
    switch (type) {
    case 1:
        if (KiroPtr b = control.first("PushButton")) *text = kiro_expand_text(b->get("Text"));
        return true;
    case 4:
        if (KiroPtr b = control.first("ImageButton")) {
            *text = b->get("Image");
            if (b->has("Label")) *text += "##" + kiro_expand_text(b->get("Label"));
        }
        return true;
    case 5:
        if (KiroPtr b = control.first("LabelButton")) *text = kiro_expand_text(b->get("Text"));
        return true;
    case 6: {
        KiroPtr b = control.first("EditButton");
        // Maxlen can only narrow the limit: 20 stays 20, 0 becomes 1 and 500 becomes 132. The
        // field's own text ends at its first "#", so that it cannot be read as the limit: "a#b"
        // with 20 gives "a#20".
        int limit = kEditLimit;
        if (b) {
            // Banner wins over Password, and Password over Text. The Password value is passed on
            // without expansion.
            if (b->has("Banner")) *text = "@" + kiro_expand_text(b->get("Banner"));
            else if (b->has("Password")) *text = "?@" + b->get("Password");
            else *text = kiro_expand_text(b->get("Text"));
            if (b->has("Maxlen")) limit = std::max(1, std::min(kEditLimit, b->get_int("Maxlen")));
        }
        // The factory reads the input limit after a "#".
        *text = text->substr(0, text->find('#')) + "#" + std::to_string(limit);
        return true;
    }
    default: return false;
    }
}

// Each level converts its sub-menus by calling itself. The records' ids are not passed on.
std::vector<ControlMenuItem> menu_items(const std::vector<RibbonItemRecord> &records) {
    std::vector<ControlMenuItem> items;
    for (const RibbonItemRecord &r : records)
        items.push_back({kiro_menu_entry_label(r.label, r.keys), r.command, menu_items(r.submenu), r.image});
    return items;
}

void build_control(int panel, const KiroElement &control, std::vector<std::pair<int, std::string>> *commands) {
    const int id = control.get_int("Id");
    const int type = control.get_int("Type");
    std::string text;
    if (!control_text(type, control, &text)) {
        vel_printf("(W) button type not handled yet.\n");
        return;
    }
    // Both early returns come before the pending font and menu are filled, so a refused control
    // leaves nothing behind for the next one.
    ButtonSlot *slot = GUI_button_slot(panel, id);
    if (!slot) {
        vel_printf("(E) Control %d of toolbar %d is outside 1..%d.\n", id, panel, kPanelButtons);
        return;
    }
    slot->kind = type;
    KiroPtr tip = control.first("KeyTip");
    // The tip is assigned even when there is none, which clears what the slot held before. The
    // text is expanded as a whole here, not line by line as in kiro_fill_screen_tip, so a key
    // counts only at its start.
    slot->tooltip = tip && type != 5 ? cut(kiro_expand_text(kiro_strip_tip_text(tip->text())), kPanelTextMax) : "";
    if (KiroPtr font = control.first("Font"); font && type != 4) {
        PendingControlFont &pending = GUI_pending_font();
        pending.face = cut(font->text(), kFontFaceMax);
        pending.height = font->get_int("Size");
        pending.weight = font->get_bool("Bold") ? 700 : 400;
        pending.italic = font->get_bool("Italic") ? 1 : 0;
    }
    // An image button with a drop-down menu gets an arrow that opens it.
    if (KiroPtr b = type == 4 ? control.first("ImageButton") : nullptr)
        if (KiroPtr menu = b->first("DropDownMenu")) GUI_pending_menu() = menu_items(kiro_fill_menu_records(*menu));
    GUI_create_button(panel, control.get_int("Posx"), control.get_int("Posy"), control.get_int("Width", 32),
                      control.get_int("Height", 32), type, text, id, 0, 0);
    // Emptied at once, or the next control without a Font or menu of its own would take over this
    // one's.
    GUI_pending_font() = PendingControlFont();
    GUI_pending_menu().clear();
    // If only one of the two colours is given, the other goes out as -1.
    if (type != 4 && (control.has("Fgcolor") || control.has("Bgcolor")))
        gwin_panel_shell().set_control_colours(panel, id, control.get_int("Fgcolor", -1),
                                               control.get_int("Bgcolor", -1));
    if (type != 5) {
        const std::string command = cut(control.get("Command"), kPanelTextMax);
        // A control with an empty command still gets its entry in the table; only the button text
        // is left unset. Labels (type 5) get neither.
        commands->emplace_back(id, command);
        if (!command.empty()) GUI_set_button_text(panel, id, id, command);
    }
}

void build_toolbar(const KiroElement &bar) {
    const int panel = bar.get_int("Id");
    if (!GUI_valid_panel(panel)) {
        vel_printf("(E) Toolbar %d: toolbar ids are 0..%d.\n", panel, kPanelIds - 1);
        return;
    }
    KiroPtr inner = bar.first("Panel");
    PanelStatementValues v;
    v.panel = panel;
    v.kind = bar.get_int("Pin");
    v.columns = bar.get_int("Width");
    v.rows = bar.get_int("Height");
    // Without a Panel element, or without these values, the whole width and height are visible.
    v.visible_columns = inner ? inner->get_int("VisibleW", v.columns) : v.columns;
    v.visible_rows = inner ? inner->get_int("VisibleH", v.rows) : v.rows;
    v.mode = 3;
    v.position_given = 1;
    v.position[0] = bar.get_int("Posx");
    v.position[1] = bar.get_int("Posy");
    // The width and height are also the column counts of the bar when it
    // floats; Att names where it goes: -999 floating, n > 0 the frame of
    // graphics window n.
    v.vertical_columns = v.columns;
    v.horizontal_columns = v.rows;
    const int att = bar.get_int("Att");
    // An Att of 0, or a negative one other than -999, leaves the window at the default of the
    // values.
    if (att == -999 || att > 0) v.gwindow = att;
    v.may_float = att == -999;
    v.title = inner && inner->has("Title") ? cut(kiro_expand_text(inner->get("Title")), 131) : "";
    // A refused definition ends this toolbar only; the load goes on with the next and still
    // returns 1.
    if (!GUI_define_panel(v)) return;
    // Its own close and context texts; a toolbar without them keeps the
    // settings, whatever an earlier toolbar of this number had.
    shell_set_toolbar_actions(panel, bar.get("CloseAction"), bar.get("ContextAction"));
    // Dock counts from 0 and the docking value from 1, so Dock 0 is passed as 1. A missing or
    // negative Dock leaves the docking alone.
    if (inner && inner->has("Dock") && inner->get_int("Dock") >= 0)
        gwin_panel_shell().set_panel_docking(panel, inner->get_int("Dock") + 1);
    std::vector<std::pair<int, std::string>> commands;
    if (inner)
        for (const KiroPtr &control : inner->all("Control")) build_control(panel, *control, &commands);
    GUI_set_command_table(panel, commands);
    GUI_show_panel(panel);
    GUI_set_panel_word(panel, kPwLoaded, 1);
}

}  // namespace

int kiro_toolbars_load(int id, const std::string &file) {
    const std::string path = kiro_host_name(file);
    // The kept description is replaced before the read, so a failed load does not bring the
    // earlier one back.
    g_kept = KiroElement::make_root();
    std::string message;
    if (!kiro_read_file(path, &g_kept, &message)) {
        vel_printf("(E)Failed to validate %s.\n(E)Error %s.\n", path.c_str(), message.c_str());
        set_iferr(3);
        return 0;
    }
    // An id that matches no ToolBar builds nothing and still returns 1; several with the same Id
    // are built one after the other.
    for (const KiroPtr &bar : g_kept->all("ToolBar"))
        if (id == -1 || bar->get_int("Id") == id) build_toolbar(*bar);
    return 1;
}

int kiro_toolbar_remove(int id) {
    if (!GUI_panel_exists(id)) {
        vel_printf("(E) There is no toolbar %d.\n", id);
        return 0;
    }
    GUI_delete_panel(id);
    shell_clear_toolbar_actions(id);
    return 1;
}
