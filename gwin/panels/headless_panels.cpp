// Panels, controls and lists as records, and the log of every call.
#include "gwin/panels/headless_panels.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "gwin/panels/panel_table.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"

namespace {

std::string n(long long v) { return std::to_string(v); }

std::string joined(const std::vector<std::string> &columns) {
    std::string s;
    for (size_t i = 0; i < columns.size(); ++i) s += (i ? "|" : "") + columns[i];
    return s;
}

// The request's two colours (0xRRGGBB) when either is set, else nothing.
std::string colour_words(const PanelRequest &r) {
    if (r.colour1 == 0 && r.colour2 == 0) return std::string();
    char colours[40];
    std::snprintf(colours, sizeof colours, " colours %06X %06X", unsigned(r.colour1), unsigned(r.colour2));
    return colours;
}

}  // namespace

HeadlessPanelShell::Control *HeadlessPanelShell::find(int panel, int button) {
    auto it = controls_.find({panel, button});
    return it == controls_.end() ? nullptr : &it->second;
}

HeadlessPanelShell::List *HeadlessPanelShell::find_list(int id) {
    auto it = lists_.find(id);
    return it == lists_.end() ? nullptr : &it->second;
}

void HeadlessPanelShell::main_client_size(int *width, int *height) {
    *width = main_width;
    *height = main_height;
}

WindowHandle HeadlessPanelShell::panel_window(const std::string &what, const PanelRequest &r) {
    log(what + " panel=" + n(r.panel) + " kind=" + n(r.kind) + " at " + n(r.x) + "," + n(r.y) + " " +
        n(r.width) + "x" + n(r.height) + " client " + n(r.client_width) + "x" + n(r.client_height) + " '" +
        r.title + "'" + colour_words(r));
    return next();
}

WindowHandle HeadlessPanelShell::create_panel_bar(const PanelRequest &r) {
    if (!bars_made) {
        log("create_panel_bar panel=" + n(r.panel) + " none");
        return kNoWindow;
    }
    return panel_window("create_panel_bar", r);
}

WindowHandle HeadlessPanelShell::create_container_page(const PanelRequest &r) {
    return panel_window(r.container == 1 ? "create_tab_panel" : "create_page_panel", r);
}

WindowHandle HeadlessPanelShell::create_panel_window(const PanelRequest &r) {
    return panel_window("create_panel_window", r);
}

WindowHandle HeadlessPanelShell::create_coloured_panel(WindowHandle panel_window, const PanelRequest &r) {
    char colours[40];
    std::snprintf(colours, sizeof colours, "%06X %06X", unsigned(r.colour1), unsigned(r.colour2));
    log("create_coloured_panel panel=" + n(r.panel) + " " + colours);
    return panel_window;
}

WindowHandle HeadlessPanelShell::create_dialog_panel(const PanelRequest &r) {
    return panel_window("create_dialog_panel", r);
}

void HeadlessPanelShell::dock_panel_window(WindowHandle, const PanelRequest &r) {
    log("dock_panel_window panel=" + n(r.panel) + " kind=" + n(r.kind) + " at " + n(r.x) + "," + n(r.y));
}

void HeadlessPanelShell::set_panel_docking(int panel, int sides) {
    log("set_panel_docking panel=" + n(panel) + " " + n(sides));
}

WindowHandle HeadlessPanelShell::create_tab_strip(WindowHandle, int width, int height) {
    log("create_tab_strip " + n(width) + "x" + n(height));
    return next();
}

void HeadlessPanelShell::show_window(WindowHandle window, int show) {
    log("show_window " + n(static_cast<long long>(window)) + " " + n(show));
}

void HeadlessPanelShell::show_panel_bar(int panel) { log("show_panel_bar panel=" + n(panel)); }

void HeadlessPanelShell::show_bar_by_kind(int kind_or_panel, int show) {
    log("show_bar_by_kind " + n(kind_or_panel) + " " + n(show));
}

void HeadlessPanelShell::notify_panel(WindowHandle, const std::string &message, int wparam) {
    log("notify_panel " + message + " " + n(wparam));
}

int HeadlessPanelShell::clear_bar_controls(int panel, WindowHandle) {
    log("clear_bar_controls panel=" + n(panel));
    if (shell_destroys)
        for (auto it = controls_.begin(); it != controls_.end();)
            it = it->first.first == panel ? controls_.erase(it) : std::next(it);
    return shell_destroys;
}

int HeadlessPanelShell::destroy_panel_bar(int panel, WindowHandle) {
    log("destroy_panel_bar panel=" + n(panel));
    return 1;
}

void HeadlessPanelShell::apply_layout(int panel, WindowHandle, const std::string &layout) {
    log("apply_layout panel=" + n(panel) + " " + layout);
}

ControlMade HeadlessPanelShell::make_control(const ControlRequest &r) {
    std::string line = "make_control panel=" + n(r.panel) + " button=" + n(r.button) + " kind=" + n(r.kind) +
                       " at " + n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height) + " '" + r.text + "'";
    if (!r.items.empty()) line += " items=" + joined(r.items) + " selection=" + n(r.selection);
    if (!r.tooltip.empty()) line += " tip='" + r.tooltip + "'";
    log(line);
    ControlMade made;
    if (refuse_controls) return made;
    Control c;
    c.request = r;
    c.window = made.window = next();
    if (r.kind == 29)
        for (size_t i = 0; i < r.items.size(); ++i) made.members.push_back(next());
    c.members = made.members;
    c.window_text = r.text;
    c.font = r.font;
    if (r.selection > 0) c.selection = r.selection - 1;
    if (r.colours_given) {
        c.text_rgb = r.text_rgb;
        c.back_rgb = r.back_rgb;
    }
    controls_[{r.panel, r.button}] = c;
    return made;
}

int HeadlessPanelShell::remove_control(int panel, int button) {
    log("remove_control panel=" + n(panel) + " button=" + n(button));
    if (shell_destroys) controls_.erase({panel, button});
    return shell_destroys;
}

void HeadlessPanelShell::destroy_control(WindowHandle control) {
    log("destroy_control " + n(static_cast<long long>(control)));
    for (auto it = controls_.begin(); it != controls_.end(); ++it)
        if (it->second.window == control) {
            controls_.erase(it);
            return;
        }
}

void HeadlessPanelShell::set_control_font(int panel, int button, WindowHandle font) {
    log("set_control_font panel=" + n(panel) + " button=" + n(button));
    if (Control *c = find(panel, button)) c->font = font;
}

void HeadlessPanelShell::set_control_command(WindowHandle, int panel, int button, const std::string &command) {
    log("set_control_command panel=" + n(panel) + " button=" + n(button) + " '" + command + "'");
    if (Control *c = find(panel, button))
        if (command != ";") c->command = command;
}

void HeadlessPanelShell::set_control_window_text(int panel, int button, const std::string &text) {
    log("set_control_window_text panel=" + n(panel) + " button=" + n(button) + " '" + text + "'");
    if (Control *c = find(panel, button)) c->window_text = text;
}

std::string HeadlessPanelShell::control_window_text(int panel, int button) {
    const Control *c = find(panel, button);
    return c ? c->window_text : std::string();
}

int HeadlessPanelShell::slider_position(int panel, int button) {
    const Control *c = find(panel, button);
    return c ? c->slider[2] : 0;
}

void HeadlessPanelShell::set_slider(int panel, int button, int minimum, int maximum, int position, int step) {
    log("set_slider panel=" + n(panel) + " button=" + n(button) + " " + n(minimum) + " " + n(maximum) + " " +
        n(position) + " " + n(step));
    if (Control *c = find(panel, button)) {
        if (minimum != -1 || maximum != -1) {
            c->slider[0] = minimum;
            c->slider[1] = maximum;
        }
        c->slider[2] = position;
        c->slider[3] = step;
    }
}

void HeadlessPanelShell::set_control_colours(int panel, int button, int64_t text_rgb, int64_t back_rgb) {
    log("set_control_colours panel=" + n(panel) + " button=" + n(button) + " " + n(text_rgb) + " " + n(back_rgb));
    if (Control *c = find(panel, button)) {
        if (text_rgb != -1) c->text_rgb = text_rgb;
        if (back_rgb != -1) c->back_rgb = back_rgb;
    }
}

void HeadlessPanelShell::set_button_colour(int panel, int button, uint32_t rgb) {
    log("set_button_colour panel=" + n(panel) + " button=" + n(button) + " " + n(rgb));
    if (Control *c = find(panel, button)) c->back_rgb = rgb;
}

void HeadlessPanelShell::set_control_selection(int kind, int panel, int button, int index) {
    log("set_control_selection kind=" + n(kind) + " panel=" + n(panel) + " button=" + n(button) + " " + n(index));
    if (Control *c = find(panel, button)) c->selection = index;
}

int HeadlessPanelShell::trigger_control(int panel, int button) {
    log("trigger_control panel=" + n(panel) + " button=" + n(button));
    return find(panel, button) ? 1 : 0;
}

int HeadlessPanelShell::enable_control(int panel, int button, int value) {
    log("enable_control panel=" + n(panel) + " button=" + n(button) + " " + n(value));
    Control *c = find(panel, button);
    if (c && value != -999) c->enabled = value;
    return c ? 1 : 0;
}

void HeadlessPanelShell::select_inner_entry(int restriction, int panel, int index) {
    log("select_inner_entry " + n(restriction) + " panel=" + n(panel) + " " + n(index));
}

void HeadlessPanelShell::focus_control(WindowHandle, int panel, int button) {
    log("focus_control panel=" + n(panel) + " button=" + n(button));
}

void HeadlessPanelShell::lock_toolbar(int panel, WindowHandle, int value) {
    log("lock_toolbar panel=" + n(panel) + " " + n(value));
}

void HeadlessPanelShell::place_control(int panel, WindowHandle, const int p[4]) {
    log("place_control panel=" + n(panel) + " " + n(p[0]) + "," + n(p[1]) + "," + n(p[2]) + "," + n(p[3]));
}

void HeadlessPanelShell::show_status_coordinates(double x, double y, double z) {
    char text[100];
    std::snprintf(text, sizeof text, "%10.2f,%10.2f,%10.2f", x, y, z);
    log(std::string("show_status_coordinates ") + text);
}

WindowHandle HeadlessPanelShell::make_list(const ListRequest &r, WindowHandle *inner) {
    log("make_list list=" + n(r.list) + " panel=" + n(r.panel) + " at " + n(r.x) + "," + n(r.y) + " " +
        n(r.width) + "x" + n(r.height) + " titles=" + joined(r.titles));
    List l;
    l.request = r;
    l.window = next();
    l.inner = *inner = r.panel < 0 ? next() : kNoWindow;
    lists_[r.list] = l;
    return l.window;
}

void HeadlessPanelShell::list_add(int list, int row, const std::vector<std::string> &columns) {
    log("list_add list=" + n(list) + " row=" + n(row) + " " + joined(columns));
    if (List *l = find_list(list)) {
        if (row < 0 || size_t(row) >= l->rows.size())
            l->rows.push_back(columns);
        else
            l->rows.insert(l->rows.begin() + row, columns);
    }
}

void HeadlessPanelShell::list_change(int list, int row, const std::vector<std::string> &columns) {
    log("list_change list=" + n(list) + " row=" + n(row) + " " + joined(columns));
    if (List *l = find_list(list))
        if (row >= 0 && size_t(row) < l->rows.size()) l->rows[size_t(row)] = columns;
}

void HeadlessPanelShell::list_delete_item(int list, int item) {
    log("list_delete_item list=" + n(list) + " " + n(item));
    if (List *l = find_list(list)) {
        if (item == 0)
            l->rows.clear();
        else if (item >= 1 && size_t(item) <= l->rows.size())
            l->rows.erase(l->rows.begin() + (item - 1));
    }
}

void HeadlessPanelShell::list_destroy(int list) {
    log("list_destroy list=" + n(list));
    lists_.erase(list);
}

void HeadlessPanelShell::list_select_item(int list, int item) {
    log("list_select_item list=" + n(list) + " " + n(item));
    if (List *l = find_list(list)) l->selected = item;
}

void HeadlessPanelShell::list_set_extent(WindowHandle window, int pixels) {
    log("list_set_extent " + n(pixels));
    for (auto &entry : lists_)
        if (entry.second.window == window || entry.second.inner == window) entry.second.extent = pixels;
}

std::string HeadlessPanelShell::dump_control(int panel, int button) {
    const Control *c = find(panel, button);
    return c ? c->window_text : std::string();
}

std::string HeadlessPanelShell::dump_list_bar(int list) {
    std::string text;
    if (const List *l = find_list(list))
        for (const auto &row : l->rows) text += joined(row) + "\n";
    return text;
}

void HeadlessPanelShell::fill_list_control(int panel, int button, const std::string &file, char separator) {
    log("fill_list_control panel=" + n(panel) + " button=" + n(button) + " " + file + " " +
        std::string(1, separator));
}

namespace {

// The name of a bar that takes no plug-in control, by its panel's kind;
// null for a dialog bar.
const char *bar_refusing_plugin_controls(int kind) {
    return (kind >= -5 && kind <= -2) || kind == -14 ? "MFCVK_TOOLBAR"
           : kind == -6                              ? "MFCVK_STATUSBAR"
           : kind >= -40 && kind <= -37              ? "MFCVK_FIXEDDIALOGBAR"
                                                     : nullptr;
}

}  // namespace

WindowHandle HeadlessPanelShell::create_plugin_control(const PluginControlRequest &r) {
    log("create_plugin_control code=" + n(r.code) + " id=" + n(r.id) + " panel=" + n(r.panel) + " at " + n(r.x) +
        "," + n(r.y) + " " + n(r.width) + "x" + n(r.height) + " '" + r.text + "'");
    // Toolbars, the status bar and fixed dialog bars take no plug-in
    // controls: the bar is named.
    if (const char *bar = bar_refusing_plugin_controls(r.panel_kind)) {
        vel_printf("%s\n", bar);
        return kNoWindow;
    }
    return next();
}

int HeadlessPanelShell::override_control(int panel, int button, WindowHandle window) {
    log("override_control panel=" + n(panel) + " button=" + n(button) + " " + n(static_cast<long long>(window)));
    // Only a dialog bar's keyboard order takes a plug-in's window.
    if (bar_refusing_plugin_controls(GUI_panel_word(panel, kPwKind))) {
        vel_printf("(W) override control is possible oonly on a DialogBar.\n");
        return 0;
    }
    return 1;
}

void HeadlessPanelShell::control_list_delete(int panel, int button, int item) {
    log("control_list_delete panel=" + n(panel) + " button=" + n(button) + " " + n(item));
    Control *c = find(panel, button);
    if (!c) return;
    std::vector<std::string> &items = c->request.items;
    if (item == 0) items.clear();
    else if (item >= 1 && size_t(item) <= items.size()) items.erase(items.begin() + (item - 1));
}

void HeadlessPanelShell::control_list_change(int panel, int button, int row, const std::vector<std::string> &columns) {
    log("control_list_change panel=" + n(panel) + " button=" + n(button) + " " + n(row) + " " + joined(columns));
    Control *c = find(panel, button);
    if (c && row >= 1 && size_t(row) <= c->request.items.size()) c->request.items[size_t(row - 1)] = joined(columns);
}

void HeadlessPanelShell::add_tree_node(WindowHandle tree, WindowHandle, const TreeNodeRecord &node) {
    log("add_tree_node " + n(static_cast<long long>(tree)) + " " + n(node.number) + " under " + n(node.parent) +
        " '" + node.label + "'");
    trees_[tree].add(node);
}

void HeadlessPanelShell::delete_tree_node(WindowHandle tree, int number) {
    log("delete_tree_node " + n(static_cast<long long>(tree)) + " " + n(number));
    auto it = trees_.find(tree);
    if (it != trees_.end()) it->second.remove(number);
}

int HeadlessPanelShell::find_tree_node(WindowHandle tree, int mode, const std::string &key) {
    log("find_tree_node " + n(static_cast<long long>(tree)) + " mode=" + n(mode) + " " + key);
    auto it = trees_.find(tree);
    return it == trees_.end() ? 0 : it->second.find(mode, key, tree_path_separator());
}

void HeadlessPanelShell::set_tree_node(WindowHandle tree, int number, TreeAttribute attribute,
                                       const std::string &value) {
    log("set_tree_node " + n(static_cast<long long>(tree)) + " " + n(number) + " " + n(int(attribute)) + " " + value);
    auto it = trees_.find(tree);
    if (it != trees_.end()) it->second.set(number, attribute, value);
}

void HeadlessPanelShell::select_tree_node(WindowHandle tree, int number, int quiet) {
    log("select_tree_node " + n(static_cast<long long>(tree)) + " " + n(number) + (quiet ? " quiet" : ""));
    auto it = trees_.find(tree);
    if (it != trees_.end()) it->second.select(number);
}

void HeadlessPanelShell::enable_tree_node(WindowHandle tree, int number, int enable) {
    log("enable_tree_node " + n(static_cast<long long>(tree)) + " " + n(number) + " " + n(enable));
    auto it = trees_.find(tree);
    if (it != trees_.end()) it->second.enable(number, enable == 1);
}

int HeadlessPanelShell::bar_states(int window, int *, int) {
    log("bar_states window=" + n(window));
    return 0;
}

int HeadlessPanelShell::put_rich_text(int panel, int button, const std::string &file, int append) {
    log("put_rich_text panel=" + n(panel) + " button=" + n(button) + " " + file + " append=" + n(append));
    Control *c = find(panel, button);
    std::ifstream in(velko::layer_host_path(file), std::ios::binary);
    if (!c || c->request.kind != 16 || !in) return -1;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    c->window_text = append ? c->window_text + text : text;
    return 0;
}
