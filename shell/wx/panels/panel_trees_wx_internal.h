// The record the tree views keep of each tree, shared only with the
// windowed shell's test support, whose probes read its nodes and boxes.
#pragma once

#include <wx/app.h>
#include <wx/treectrl.h>

#include <map>
#include <memory>
#include <string>

#include "gwin/trees/tree_node.h"
#include "shell/core/controls/control_events.h"
#include "shell/core/controls/tree_rules.h"
#include "shell/core/gui_event.h"
#include "shell/core/text/line_roads.h"
#include "shell/wx/controls/tree_boxes_wx.h"
#include "shell/wx/controls/tree_icons_wx.h"
#include "shell/wx/panels/panel_trees_wx.h"

struct WxPanelTrees::Tree {
    struct Node {
        TreeNodeRecord record;
        TreeLabel label;
        std::string path;
        wxTreeItemId item;
        bool enabled = true;
    };
    wxTreeCtrl *tree = nullptr;
    const ControlCore *core = nullptr;
    TreeSwitches switches;
    std::map<int, Node> nodes;
    std::map<void *, int> numbers;  // tree item -> node number
    std::unique_ptr<TreeIcons> icons;
    std::unique_ptr<TreeBoxes> boxes;
    bool right_marker = false;
    int quiet = 0;

    Node *node_of(const wxTreeItemId &item) {
        const auto n = numbers.find(item.GetID());
        if (n == numbers.end()) return nullptr;
        const auto it = nodes.find(n->second);
        return it == nodes.end() ? nullptr : &it->second;
    }
    // The node's event; its command and the empty line when choosing it.
    void post(const Node &n, bool choose) {
        GuiEvent e;
        e.ln = n.record.number;
        e.rn = tree->ItemHasChildren(n.item) ? 1 : 0;
        e.mn = core->panel();
        e.bn = core->number();
        e.wt = kWtControl;
        e.st = switches.st_as_uid ? n.record.uid : n.label.value;
        const TreeActivation a = tree_activation(switches.behaviour, e.rn == 0);
        const std::string command = n.record.command, path = n.path;
        wxTheApp->CallAfter([e, a, choose, command, path] {
            shell_post_gui_event(e);
            // The node's path answers a waiting POLLING's os= variable.
            shell_store_answer_text(path);
            if (!choose) return;
            if (a.run_command && !command.empty()) shell_run_line_sync(shell_menu_item_text(command.c_str()).c_str());
            if (a.enter_line) shell_run_command_line("\n");
        });
    }
};
