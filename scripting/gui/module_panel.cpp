// The module Panel: each method empties the block of the panel statement it
// drives (PANEL, PBUTTON, OPTIONS, FREEZE, LOCK, CLICK, COORDINATE, FETCH,
// INSERT), stores its arguments through that statement's setters, which
// print their own refusals, and runs the statement; the state left and the
// messages are the statement's.
#include "commands/panel/control_statements.h"
#include "commands/panel/panel_params.h"
#include "cmdlang/functions/value_hooks.h"
#include "gwin/panels/panel_values.h"
#include "scripting/gui/gui_methods.h"

namespace {

using script::int32_arg;
using script::text_arg;
using script::Text;

// The longest texts the panel statements keep.
constexpr size_t kTitleMax = 131, kControlTextMax = 131, kSelectMax = 1023;

// The fourteen values of a panel creation.
struct PanelCreation {
    int panel = 0, unit = 0, rows = 0, columns = 0, visible_rows = 0, visible_columns = 0;
    Text title;
    double x = 0, y = 0;
    int mode = 0, pin = 0, j = 0, att = 0, autohide = 0;
};

bool parse_creation(PyObject *args, const char *format, PanelCreation *c) {
    return PyArg_ParseTuple(args, format, int32_arg, &c->panel, int32_arg, &c->unit, int32_arg, &c->rows,
                            int32_arg, &c->columns, int32_arg, &c->visible_rows, int32_arg,
                            &c->visible_columns, text_arg, &c->title, &c->x, &c->y, int32_arg, &c->mode,
                            int32_arg, &c->pin, int32_arg, &c->j, int32_arg, &c->att, int32_arg, &c->autohide) != 0;
}

// The grid of a new panel, stored in the statement's order.
void store_grid(const PanelCreation &c) {
    panel_params_reset();
    panel_params().off = 0;
    panel_params_set_panel(c.panel);
    panel_params_set_unit(c.unit);
    panel_params_set_row(c.rows);
    panel_params_set_columns(c.columns);
    panel_params_set_vr(c.visible_rows);
    panel_params_set_vc(c.visible_columns);
}

// Panel.create and Panel.createTab; the panel's j value has no field of
// its own in the statement's record, so it is read and left unused.
PyObject *create_panel(PyObject *args, const char *format, const char *method, int tabbed) {
    PanelCreation c;
    if (!parse_creation(args, format, &c)) return nullptr;
    if (!script::gui_text_ok(c.title, kTitleMax, method)) return script::none();
    store_grid(c);
    panel_params_set_mode(c.mode);
    panel_params_set_pin(c.pin);
    panel_params_set_title(c.title.bytes.c_str());
    panel_params().j[0] = c.x;
    panel_params().j[1] = c.y;
    panel_params().j_given = 1;
    panel_params_set_att(c.att);
    if (c.autohide == 1) panel_params().auto_hide = 1;
    if (tabbed) panel_params().container = 1;
    panel_params_apply();
    return script::none();
}

PyObject *create(PyObject *, PyObject *args) {
    return create_panel(args, "O&O&O&O&O&O&O&ddO&O&O&O&O&:create", "Panel.create", 0);
}

PyObject *create_tab(PyObject *, PyObject *args) {
    return create_panel(args, "O&O&O&O&O&O&O&ddO&O&O&O&O&:createTab", "Panel.createTab", 1);
}

PyObject *create_tab_page(PyObject *, PyObject *args) {
    int v[13] = {};
    Text title;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&O&O&O&O&O&O&O&O&O&:createTabPage", int32_arg, &v[0], int32_arg, &v[1],
                          int32_arg, &v[2], int32_arg, &v[3], int32_arg, &v[4], int32_arg, &v[5], text_arg, &title,
                          int32_arg, &v[6], int32_arg, &v[7], int32_arg, &v[8], int32_arg, &v[9], int32_arg, &v[10],
                          int32_arg, &v[11], int32_arg, &v[12]))
        return nullptr;
    if (!script::gui_text_ok(title, kTitleMax, "Panel.createTabPage")) return script::none();
    PanelCreation c;
    c.panel = v[0];
    c.unit = v[1];
    c.rows = v[2];
    c.columns = v[3];
    c.visible_rows = v[4];
    c.visible_columns = v[5];
    store_grid(c);
    panel_params_set_title(title.bytes.c_str());
    const double first[3] = {double(v[7]), double(v[8]), double(v[9])};
    const double second[3] = {double(v[10]), double(v[11]), double(v[12])};
    panel_params_set_colour(0, first);
    panel_params_set_colour(1, second);
    panel_params().tab_style = 1;
    panel_params().page_of = v[6];
    panel_params_apply();
    return script::none();
}

bool one_number(PyObject *args, const char *format, int *value) {
    return PyArg_ParseTuple(args, format, int32_arg, value) != 0;
}

PyObject *destroy(PyObject *, PyObject *args) {
    int panel = 0;
    if (!one_number(args, "O&:destroy", &panel)) return nullptr;
    panel_params_reset();
    panel_params().off = 1;
    panel_params_set_panel(panel);
    panel_params_apply();
    return script::none();
}

PyObject *open_panel(PyObject *args, const char *format, int open) {
    int panel = 0;
    if (!one_number(args, format, &panel)) return nullptr;
    panel_params_reset();
    panel_params_set_panel(panel);
    panel_params().open = open;
    // Showing runs the statement twice: each run shows the panel and lets
    // the pending window messages through.
    for (int run = 0; run < (open ? 2 : 1); ++run) panel_params_apply();
    return script::none();
}

PyObject *hide(PyObject *, PyObject *args) { return open_panel(args, "O&:hide", 0); }
PyObject *show(PyObject *, PyObject *args) { return open_panel(args, "O&:show", 1); }

PyObject *add_options(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"p", "option", "layout", nullptr};
    int panel = 0;
    Text option, layout;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&:addOptions", const_cast<char **>(keyword_list),
                                     int32_arg, &panel, text_arg, &option, text_arg, &layout))
        return nullptr;
    if (!script::gui_text_ok(option, kControlTextMax, "Panel.addOptions") ||
        !script::gui_text_ok(layout, kControlTextMax, "Panel.addOptions"))
        return script::none();
    options_params_reset();
    options_params_set_panel(panel);
    options_params().off = 0;
    options_params().file = option.bytes;
    if (!layout.bytes.empty()) options_params_set_layout(layout.bytes.c_str());
    options_params_apply();
    return script::none();
}

PyObject *remove_options(PyObject *, PyObject *args) {
    int panel = 0;
    if (!one_number(args, "O&:removeOptions", &panel)) return nullptr;
    options_params_reset();
    options_params_set_panel(panel);
    options_params().off = 1;
    options_params_apply();
    return script::none();
}

// PBUTTON's description is the control's definition, the command among it
// kept as data until the control is used.
PyObject *add_button(PyObject *, PyObject *args) {
    int panel = 0, button = 0;
    Text description;
    if (!PyArg_ParseTuple(args, "O&O&O&:addButton", int32_arg, &panel, int32_arg, &button, text_arg, &description))
        return nullptr;
    if (!script::gui_text_ok(description, kSelectMax, "Panel.addButton")) return script::none();
    button_params_reset();
    button_params_set_panel(panel);
    button_params_set_button(button);
    button_params().description = description.bytes;
    button_params_apply();
    return script::none();
}

PyObject *remove_button(PyObject *, PyObject *args) {
    int panel = 0, button = 0;
    if (!PyArg_ParseTuple(args, "O&O&:removeButton", int32_arg, &panel, int32_arg, &button)) return nullptr;
    button_params_reset();
    button_params_set_panel(panel);
    button_params_set_button(button);
    button_params().remove = 1;
    button_params_apply();
    return script::none();
}

// FREEZE and UNFREEZE of one button, of a tree node in it, or of every
// button of every panel (with the menus).
enum class FreezeScope { kButton, kAll, kNode };

PyObject *freeze_run(PyObject *args, const char *format, FreezeScope scope, int freeze) {
    int panel = 0, button = 0, node = 0;
    const int ok = scope == FreezeScope::kAll    ? PyArg_ParseTuple(args, format, int32_arg, &panel)
                   : scope == FreezeScope::kNode ? PyArg_ParseTuple(args, format, int32_arg, &panel, int32_arg,
                                                                    &button, int32_arg, &node)
                                                 : PyArg_ParseTuple(args, format, int32_arg, &panel, int32_arg, &button);
    if (!ok) return nullptr;
    freeze_params_reset();
    freeze_params_set_panel(panel);
    if (scope == FreezeScope::kAll) freeze_params().all = 1;
    else freeze_params_set_button(button);
    if (scope == FreezeScope::kNode) freeze_params().node = node;
    freeze_apply(freeze);
    return script::none();
}

PyObject *freeze(PyObject *, PyObject *a) { return freeze_run(a, "O&O&:freeze", FreezeScope::kButton, 1); }
PyObject *freeze_all(PyObject *, PyObject *a) { return freeze_run(a, "O&:freezeAll", FreezeScope::kAll, 1); }
PyObject *unfreeze(PyObject *, PyObject *a) { return freeze_run(a, "O&O&:unfreeze", FreezeScope::kButton, 0); }
PyObject *unfreeze_all(PyObject *, PyObject *a) { return freeze_run(a, "O&:unfreezeAll", FreezeScope::kAll, 0); }
PyObject *freeze_node(PyObject *, PyObject *a) {
    return freeze_run(a, "O&O&O&:freezeTreeNode", FreezeScope::kNode, 1);
}
PyObject *unfreeze_node(PyObject *, PyObject *a) {
    return freeze_run(a, "O&O&O&:unfreezeTreeNode", FreezeScope::kNode, 0);
}

PyObject *lock_run(PyObject *args, const char *format, int off) {
    int panel = 0;
    if (!one_number(args, format, &panel)) return nullptr;
    lock_params_reset();
    lock_params().panel = panel;
    lock_params().off = off;
    lock_params_apply();
    return script::none();
}

PyObject *lock(PyObject *, PyObject *a) { return lock_run(a, "O&:lock", 0); }
PyObject *unlock(PyObject *, PyObject *a) { return lock_run(a, "O&:unlock", 1); }

void click_target(int panel, int button) {
    click_params_reset();
    click_params_set_panel(panel);
    click_params_set_button(button);
}

PyObject *click(PyObject *, PyObject *args) {
    int panel = 0, button = 0;
    if (!PyArg_ParseTuple(args, "O&O&:click", int32_arg, &panel, int32_arg, &button)) return nullptr;
    click_target(panel, button);
    click_params_apply();
    return script::none();
}

// Without p or b the number is 0, which the click takes as not given, so
// nothing is clicked.
PyObject *click_color(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"p", "b", "fore", "back", nullptr};
    int panel = 0, button = 0, fore = -1, back = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&:clickColor", const_cast<char **>(keyword_list),
                                     int32_arg, &panel, int32_arg, &button, int32_arg, &fore, int32_arg, &back))
        return nullptr;
    click_target(panel, button);
    if (fore >= 0) click_params_set_colour(fore);
    if (back >= 0) click_params_set_back(back);
    click_params_apply();
    return script::none();
}

PyObject *click_toggle(PyObject *, PyObject *args) {
    int panel = 0, button = 0, toggle = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&:clickToggle", int32_arg, &panel, int32_arg, &button, int32_arg, &toggle))
        return nullptr;
    click_target(panel, button);
    click_params_set_toggle(toggle);
    click_params_apply();
    return script::none();
}

PyObject *click_invert(PyObject *, PyObject *args) {
    int panel = 0, button = 0;
    if (!PyArg_ParseTuple(args, "O&O&:clickInvertColors", int32_arg, &panel, int32_arg, &button)) return nullptr;
    click_target(panel, button);
    click_params().invert = 1;
    click_params_apply();
    return script::none();
}

PyObject *click_tree_select(PyObject *, PyObject *args) {
    int panel = 0, button = 0;
    Text node;
    if (!PyArg_ParseTuple(args, "O&O&O&:clickTreeSelect", int32_arg, &panel, int32_arg, &button, text_arg, &node))
        return nullptr;
    if (!script::gui_text_ok(node, kSelectMax, "Panel.clickTreeSelect")) return script::none();
    click_target(panel, button);
    click_params_set_text(&click_params().select, node.bytes.c_str(), kSelectMax);
    click_params_apply();
    return script::none();
}

PyObject *add_coordinate(PyObject *, PyObject *args) {
    int panel = 0, button = 0, type = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&:addCoordinate", int32_arg, &panel, int32_arg, &button, int32_arg, &type))
        return nullptr;
    click_target(panel, button);
    coordinate_params_set_type(type);
    coordinate_on();
    return script::none();
}

PyObject *remove_coordinate(PyObject *, PyObject *) {
    coordinate_off();
    return script::none();
}

PyObject *fetch(PyObject *, PyObject *args) {
    int panel = 0, button = 0;
    if (!PyArg_ParseTuple(args, "O&O&:fetch", int32_arg, &panel, int32_arg, &button)) return nullptr;
    fetch_params_reset();
    fetch_params_set_panel(panel);
    fetch_params_set_button(button);
    script::clear_exchange_text(script::kFetchVariable);
    fetch_params_set_variable(script::kFetchVariable, 0);
    fetch_apply();
    return script::exchange_text(script::kFetchVariable);
}

// INSERT: mode 0 a text, 1 a tree node, 2 a node removed, 3 a tree file.
PyObject *insert_run(PyObject *args, const char *format, const char *method, int mode) {
    int panel = 0, button = 0, node = 0;
    Text text;
    const int ok = mode == 2 ? PyArg_ParseTuple(args, format, int32_arg, &panel, int32_arg, &button, int32_arg, &node)
                             : PyArg_ParseTuple(args, format, int32_arg, &panel, int32_arg, &button, text_arg, &text);
    if (!ok) return nullptr;
    if (mode != 2 && !script::gui_text_ok(text, kControlTextMax, method)) return script::none();
    fetch_params_reset();
    fetch_params_set_panel(panel);
    fetch_params_set_button(button);
    FetchInsertParams &p = fetch_params();
    p.mode = mode;
    if (mode == 2) p.node = node;
    else if (mode == 3) p.file = text.bytes;
    else p.text = text.bytes;
    insert_apply();
    return script::none();
}

PyObject *tree_del_node(PyObject *, PyObject *a) { return insert_run(a, "O&O&O&:treeDelNode", "Panel.treeDelNode", 2); }
PyObject *tree_add_node(PyObject *, PyObject *a) { return insert_run(a, "O&O&O&:treeAddNode", "Panel.treeAddNode", 1); }
PyObject *tree_add_branch(PyObject *, PyObject *a) {
    return insert_run(a, "O&O&O&:trreAddBranch", "Panel.trreAddBranch", 3);
}
PyObject *insert(PyObject *, PyObject *a) { return insert_run(a, "O&O&O&:insert", "Panel.insert", 0); }

PyObject *info(PyObject *, PyObject *args) {
    int panel = 0;
    if (!one_number(args, "O&:info", &panel)) return nullptr;
    int values[8] = {};
    gwin_infopanel_values(panel, values);
    return script::int_list(values, 8);
}

// The ids of the control bars of frame n (0 the main frame) in the order
// they lie; each bar's state is copied into its panel's record on the way,
// so Panel.info reads it afterwards. None when there are none.
PyObject *info_gui(PyObject *, PyObject *args) {
    int frame = 0;
    if (!one_number(args, "O&:infoGui", &frame)) return nullptr;
    constexpr int kBars = 128;
    int values[kBars] = {};
    int count = -1;
    vh_infogui_values(frame, values, &count);
    if (count < 1) Py_RETURN_NONE;
    if (count > kBars) count = kBars;
    return script::int_list(values, count);
}

const ScriptMethodImpl kMethods[] = {
    {"create", create, METH_VARARGS},
    {"createTab", create_tab, METH_VARARGS},
    {"createTabPage", create_tab_page, METH_VARARGS},
    {"destroy", destroy, METH_VARARGS},
    {"hide", hide, METH_VARARGS},
    {"show", show, METH_VARARGS},
    {"addOptions", script_routine(add_options), METH_VARARGS | METH_KEYWORDS},
    {"removeOptions", remove_options, METH_VARARGS},
    {"addButton", add_button, METH_VARARGS},
    {"removeButton", remove_button, METH_VARARGS},
    {"freeze", freeze, METH_VARARGS},
    {"freezeAll", freeze_all, METH_VARARGS},
    {"unfreeze", unfreeze, METH_VARARGS},
    {"unfreezeAll", unfreeze_all, METH_VARARGS},
    {"freezeTreeNode", freeze_node, METH_VARARGS},
    {"unfreezeTreeNode", unfreeze_node, METH_VARARGS},
    {"lock", lock, METH_VARARGS},
    {"unlock", unlock, METH_VARARGS},
    {"click", click, METH_VARARGS},
    {"clickColor", script_routine(click_color), METH_VARARGS | METH_KEYWORDS},
    {"clickToggle", click_toggle, METH_VARARGS},
    {"clickInvertColors", click_invert, METH_VARARGS},
    {"clickTreeSelect", click_tree_select, METH_VARARGS},
    {"addCoordinate", add_coordinate, METH_VARARGS},
    {"removeCoordinate", remove_coordinate, METH_VARARGS},
    {"fetch", fetch, METH_VARARGS},
    {"treeDelNode", tree_del_node, METH_VARARGS},
    {"treeAddNode", tree_add_node, METH_VARARGS},
    {"trreAddBranch", tree_add_branch, METH_VARARGS},
    {"insert", insert, METH_VARARGS},
    {"info", info, METH_VARARGS},
    {"infoGui", info_gui, METH_VARARGS},
};

}  // namespace

const ScriptMethodImpl *panel_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
