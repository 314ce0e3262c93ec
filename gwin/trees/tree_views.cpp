// Trees of panel buttons: loading, single nodes, changes and the insert
// dispatcher.
#include "gwin/trees/tree_views.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "gwin/panels/panel_shell.h"
#include "gwin/panels/panel_table.h"
#include "gwin/panels/readout.h"
#include "gwin/trees/tree_definitions.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// The tree view of (panel, button), kNoWindow after an "(E) " line when the
// button is not one.
WindowHandle tree_view(int panel, int button) {
    if (GUI_get_button_kind(panel, button) == kTreeViewKind) {
        const WindowHandle w = GUI_get_button_window(panel, button);
        if (w != kNoWindow) return w;
    }
    vel_printf("(E) Button %d of panel %d is not a tree view.\n", button, panel);
    return kNoWindow;
}

}  // namespace


int gwin_load_tree_file(WindowHandle tree, WindowHandle panel_window, const std::string &file) {
    std::vector<std::string> lines;
    int growths = 0, status = 0;
    GUI_read_definition_lines(tree_file_name(file), &lines, kTreeLinesBlock, &growths, &status);
    if (status != 0) return -1;
    std::vector<TreeNodeRecord> nodes;
    if (!GUI_parse_tree_lines(lines, &nodes)) return -1;
    for (const TreeNodeRecord &n : nodes) gwin_panel_shell().add_tree_node(tree, panel_window, n);
    return 0;
}

extern "C" {

int GUI_load_tree(int button, int panel, WindowHandle panel_window, const char *file) {
    const WindowHandle tree = tree_view(panel, button);
    if (tree == kNoWindow) return -1;
    return gwin_load_tree_file(tree, panel_window, file ? file : "");
}

void GUI_add_tree_node(int panel, int button, const char *line, int *status) {
    *status = -1;
    const WindowHandle tree = tree_view(panel, button);
    if (tree == kNoWindow) return;
    std::string text = line ? line : "";
    if (text.size() > size_t(kDefinitionLineMax)) text.resize(size_t(kDefinitionLineMax));
    TreeNodeRecord node;
    if (!parse_tree_line(text, tree_line_fields(), -1, &node)) return;
    gwin_panel_shell().add_tree_node(tree, GUI_panel_window(panel), node);
    *status = 0;
}

void GUI_enable_tree_node(int panel, int button, int node, int enable) {
    const WindowHandle tree = tree_view(panel, button);
    if (tree != kNoWindow) gwin_panel_shell().enable_tree_node(tree, node, enable);
}

void GUI_delete_tree_node(int panel, int button, int node) {
    const WindowHandle tree = tree_view(panel, button);
    if (tree != kNoWindow) gwin_panel_shell().delete_tree_node(tree, node);
}

int GUI_change_tree_node(int panel, int button, const char *key, const char *label, const char *image,
                         const char *, const char *action, const char *menu, const char *drag_drop, int silent) {
    const WindowHandle tree = tree_view(panel, button);
    if (tree == kNoWindow) return 0;
    const std::string k = key ? key : "";
    int mode = kTreeByPath;
    std::string search = k;
    if (!k.empty() && k[0] == '%') {
        mode = kTreeByUid;
        search = k.substr(1);
        if (search.size() > size_t(kTreeUidMax)) {
            vel_printf("(W) UID too long. Maximum len is 16!\n");
            set_iferr(3);
            return 0;
        }
    } else if (!k.empty() && k[0] == '$') {
        mode = kTreeByNumber;
        search = std::to_string(std::atoi(k.c_str() + 1));
    }
    const int number = gwin_panel_shell().find_tree_node(tree, mode, search);
    if (number == 0) {
        vel_printf("(W) Node not found. Search for [%s] failed!\n", k.c_str());
        set_iferr(3);
        return 0;
    }
    gwin_panel_shell().select_tree_node(tree, number, silent);
    const struct {
        const char *value;
        TreeAttribute attribute;
    } changes[] = {{label, kTreeLabel}, {image, kTreeImage}, {action, kTreeAction}, {menu, kTreeMenu},
                   {drag_drop, kTreeDragDrop}};
    for (const auto &c : changes)
        if (c.value && *c.value) gwin_panel_shell().set_tree_node(tree, number, c.attribute, c.value);
    return 1;
}

void GUI_tree_insert(int panel, int button, const char *text, int length, int operation, int node,
                     const char *second_text, int flag) {
    const WindowHandle panel_window = GUI_panel_window(panel);
    if (panel_window == kNoWindow) {
        print_message_by_value(3, 58);
        set_iferr(3);
        return;
    }
    const std::string t = text && length > 0 ? std::string(text, strnlen(text, size_t(length))) : "";
    int failed = 0;
    switch (operation) {
    case 0: failed = GUI_set_control_text(panel, button, t) != 0; break;
    case 1: {
        int status = 0;
        GUI_add_tree_node(panel, button, t.c_str(), &status);
        failed = status != 0;
        break;
    }
    case 2: GUI_delete_tree_node(panel, button, node); break;
    case 3: failed = GUI_load_tree(button, panel, panel_window, second_text ? second_text : "") != 0; break;
    case 4: failed = gwin_panel_shell().put_rich_text(panel, button, second_text ? second_text : "", flag) != 0; break;
    default: break;
    }
    if (failed) {
        print_message_by_value(3, 63);
        set_iferr(3);
    }
}

}  // extern "C"
