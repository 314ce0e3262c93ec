// What the tests read back from the text-only shells and the tree records:
// the recorded controls, lists, grids and trees of the panel shell, its
// calls by prefix, whether a frame is shown, and one node of a tree. The
// layer itself works on the records through their own members and never
// asks these.
#include "gwin/headless_shell.h"
#include "gwin/panels/headless_panels.h"
#include "gwin/trees/tree_model.h"

const HeadlessPanelShell::Control *HeadlessPanelShell::control(int panel, int button) const {
    auto it = controls_.find({panel, button});
    return it == controls_.end() ? nullptr : &it->second;
}

const HeadlessPanelShell::List *HeadlessPanelShell::list(int id) const {
    auto it = lists_.find(id);
    return it == lists_.end() ? nullptr : &it->second;
}

const HeadlessPanelShell::Grid *HeadlessPanelShell::grid(int id) const {
    auto it = grids_.find(id);
    return it == grids_.end() ? nullptr : &it->second;
}

const TreeModel *HeadlessPanelShell::tree(WindowHandle window) const {
    auto it = trees_.find(window);
    return it == trees_.end() ? nullptr : &it->second;
}

std::vector<std::string> HeadlessPanelShell::calls_of(const std::string &prefix) const {
    std::vector<std::string> out;
    for (const std::string &c : calls)
        if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
}

int HeadlessShell::frame_visible(int id) const {
    auto it = frames_.find(id);
    return it != frames_.end() && it->second.visible;
}

const TreeModel::Node *TreeModel::node(int number) const {
    auto it = nodes_.find(number);
    return it == nodes_.end() ? nullptr : &it->second;
}
