// The tree views of panels as the toolkit's tree control. Choosing a node
// posts its event (LN the node number, RN 1 when it has children, ST its
// value or UID) and, by TREEVIEW_BEHAVIOUR, runs its command file and
// enters an empty line; a right click posts without choosing and opens the
// node's menu; a drag hands the node's drag text over as a file name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "gwin/panels/panel_shell.h"

class ControlCore;
class TreeBoxes;
class wxTreeCtrl;
class wxWindow;

class WxPanelTrees {
public:
    // The tree control of a panel button (kind 300).
    wxWindow *create(const ControlRequest &r, wxWindow *parent, const ControlCore *core);
    bool has(WindowHandle tree) const { return trees_.count(tree) != 0; }
    void add(WindowHandle tree, const TreeNodeRecord &node);
    void remove(WindowHandle tree, int number);
    int find(WindowHandle tree, int mode, const std::string &key) const;
    void set(WindowHandle tree, int number, TreeAttribute attribute, const std::string &value);
    // Selects a node as a request does: its expansion toggles, the nodes
    // above it open, it is scrolled into view and, unless quiet, chosen.
    void select(WindowHandle tree, int number, bool quiet);
    // A disabled node and those under it show greyed and cannot be chosen
    // by the user.
    void enable(WindowHandle tree, int number, bool on);
    // Probes of the test support (shell/wx/testing): whether a node can
    // be chosen, its path ("" when there is none), the tree's expand boxes.
    bool enabled(WindowHandle tree, int number) const;
    std::string path(WindowHandle tree, int number) const;
    const TreeBoxes *boxes(WindowHandle tree) const;

private:
    struct Tree;
    std::map<WindowHandle, std::unique_ptr<Tree>> trees_;
};

WxPanelTrees &wx_panel_trees();
