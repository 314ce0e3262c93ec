// CLICK, COORDINATE, FREEZE, UNFREEZE, FETCH, INSERT and OPTIONS at their
// statement ends, handing their records to the panel, tree and read-out
// workers.
#include "commands/panel/control_statements.h"

#include <algorithm>
#include <cctype>

#include "cmdlang/variables/variable_exports.h"
#include "commands/panel/panel_params.h"
#include "gwin/panels/control_ops.h"
#include "gwin/panels/panel_definition.h"
#include "gwin/panels/panel_workers.h"
#include "gwin/panels/readout.h"
#include "gwin/trees/tree_views.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/messages.h"

namespace {

constexpr int kPanelsMax = 96;
constexpr size_t kFieldMax = 131, kSelectMax = 1023, kUidMax = 15, kFetchMax = 132;

int store_ranged(int *field, int value, int low, int high) {
    if (!check_range_message(value, low, high)) return 0;
    *field = value;
    return 1;
}

int store_or_bad(int *field, int value, int low, int high) {
    if (value < low || value > high) {
        panel_error_line("bad parameter");
        return 0;
    }
    *field = value;
    return 1;
}

// A value of 0 means "not given" to the control operation.
int given_or_none(int value) { return value == 0 ? -1 : value; }

}  // namespace

ClickParams &click_params() {
    static ClickParams p;
    return p;
}

FreezeParams &freeze_params() {
    static FreezeParams p;
    return p;
}

FetchInsertParams &fetch_params() {
    static FetchInsertParams p;
    return p;
}

OptionsParams &options_params() {
    static OptionsParams p;
    return p;
}

void click_params_reset(void) { click_params() = ClickParams(); }
int click_params_set_panel(int v) { return store_ranged(&click_params().panel, v, 1, kPanelsMax); }
int click_params_set_button(int v) { return store_ranged(&click_params().button, v, 0, 127); }
int click_params_set_toggle(int v) { return store_ranged(&click_params().toggle, v, 1, 64); }
int click_params_set_back(int v) { return store_ranged(&click_params().back, v, 0, 255); }
int click_params_set_colour(int v) { return store_ranged(&click_params().colour, v, 0, 255); }

void click_params_set_text(std::string *field, const char *text, size_t size) {
    *field = std::string(text ? text : "").substr(0, size);
}

void coordinate_params_set_type(int v) {
    if ((v >= 1 && v <= 3) || v >= 100) click_params().toggle = v;
}

void click_params_apply(void) {
    const ClickParams &c = click_params();
    if (c.panel == 0 || c.button == 0) return;
    if (!c.select.empty()) {
        GUI_change_tree_node(c.panel, c.button, c.select.c_str(), c.label.c_str(), c.image.c_str(), c.uid.c_str(),
                             c.action.c_str(), c.menu.c_str(), c.dnd.c_str(), c.silent);
        return;
    }
    GUI_operate_control(c.panel, c.button, given_or_none(c.toggle), given_or_none(c.back),
                        given_or_none(c.colour));
}

void coordinate_on(void) {
    const ClickParams &c = click_params();
    if (c.panel == 0 || c.button == 0) {
        panel_error_line("");
        return;
    }
    GUI_readout_statement(1, c.panel, c.button, c.toggle > 0 ? c.toggle : 1);
}

void coordinate_off(void) { GUI_readout_statement(0, 0, 0, 0); }

void freeze_params_reset(void) { freeze_params() = FreezeParams(); }
int freeze_params_set_panel(int v) { return store_ranged(&freeze_params().panel, v, 1, kPanelsMax); }
int freeze_params_set_button(int v) { return store_ranged(&freeze_params().button, v, 0, 127); }

void freeze_apply(int freeze) {
    const FreezeParams &f = freeze_params();
    if (f.all) GUI_freeze_controls(freeze, 1, 0, 0, -1, f.node);
    else GUI_freeze_controls(freeze, 0, f.menubar, f.panel, f.button, f.node);
}

void fetch_params_reset(void) { fetch_params() = FetchInsertParams(); }
int fetch_params_set_panel(int v) { return store_or_bad(&fetch_params().panel, v, 1, kPanelsMax); }
int fetch_params_set_button(int v) { return store_or_bad(&fetch_params().button, v, 1, 128); }

void fetch_params_set_variable(const char *name, int index) {
    fetch_params().variable = std::string(name ? name : "").substr(0, 31);
    fetch_params().index = index;
}

void fetch_apply(void) {
    const FetchInsertParams &f = fetch_params();
    if (f.panel == 0 || f.button == 0) return;
    std::string text;
    int status = 0;
    GUI_fetch_control_text(f.panel, f.button, &text, &status);
    if (status != 0 || f.variable.empty()) return;
    if (text.size() > kFetchMax) text.resize(kFetchMax);
    hst_set_str(f.variable.c_str(), f.index, text.c_str());
}

void insert_apply(void) {
    const FetchInsertParams &f = fetch_params();
    if (f.panel == 0 || f.button == 0) return;
    GUI_tree_insert(f.panel, f.button, f.text.c_str(), int(f.text.size()), f.mode, f.node, f.file.c_str(),
                    f.append);
}

void options_params_reset(void) { options_params() = OptionsParams(); }
int options_params_set_panel(int v) {
    if (v < 1 || v > kPanelsMax) {
        panel_error_line("Bad panel identifier");
        return 0;
    }
    options_params().panel = v;
    return 1;
}

void options_params_set_layout(const char *name) {
    std::string cleaned;
    for (const char *p = name ? name : ""; *p; ++p)
        if (*p != '\t' && *p != '\n' && *p != '\r') cleaned += *p;
    char out[kFileNameMax + 1] = {};
    efname(out, cleaned.c_str(), ".tab");
    std::string layout = out;
    std::transform(layout.begin(), layout.end(), layout.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    options_params().layout = layout;
}

void options_params_apply(void) {
    const OptionsParams &o = options_params();
    if (o.panel == 0) return;
    if (o.off) {
        GUI_end_panel_definition(o.panel);
        return;
    }
    if (!o.file.empty()) GUI_load_panel_definition(o.panel, o.file, o.layout);
}
