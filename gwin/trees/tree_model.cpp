// The tree control's own bookkeeping of nodes, shared by the shells.
#include "gwin/trees/tree_model.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/state/settings.h"

namespace {

void split_label(TreeModel::Node &n) {
    const std::string &label = n.record.label;
    const size_t hash = label.find('#');
    n.shown = label.substr(0, hash);
    n.extra = hash == std::string::npos ? std::string() : label.substr(hash + 1);
}

}  // namespace

int TreeModel::add(const TreeNodeRecord &node) {
    if (nodes_.count(node.number)) return 0;
    if (node.parent != 0 && !nodes_.count(node.parent)) return 0;
    Node n;
    n.record = node;
    split_label(n);
    nodes_[node.number] = n;
    if (node.parent == 0) top_.push_back(node.number);
    else nodes_[node.parent].children.push_back(node.number);
    return 1;
}

int TreeModel::remove(int number) {
    auto it = nodes_.find(number);
    if (it == nodes_.end()) return 0;
    const std::vector<int> children = it->second.children;
    for (int c : children) remove(c);
    const int parent = it->second.record.parent;
    std::vector<int> &siblings = parent == 0 ? top_ : nodes_[parent].children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), number), siblings.end());
    nodes_.erase(number);
    if (selected_ == number) selected_ = 0;
    return 1;
}

int TreeModel::enable(int number, bool on) {
    auto it = nodes_.find(number);
    if (it == nodes_.end()) return 0;
    it->second.enabled = on;
    for (int c : it->second.children) enable(c, on);
    return 1;
}

int TreeModel::select(int number) {
    if (!nodes_.count(number)) return 0;
    selected_ = number;
    return 1;
}

int TreeModel::find(int mode, const std::string &key, const std::string &separator) const {
    if (mode == kTreeByNumber) {
        const int number = std::atoi(key.c_str());
        return nodes_.count(number) ? number : 0;
    }
    if (mode == kTreeByUid) {
        for (const auto &n : nodes_)
            if (!n.second.record.uid.empty() && n.second.record.uid == key) return n.first;
        return 0;
    }
    if (mode != kTreeByPath || key.empty()) return 0;
    const std::vector<int> *level = &top_;
    int found = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = separator.empty() ? std::string::npos : key.find(separator, start);
        const std::string part = key.substr(start, end == std::string::npos ? std::string::npos : end - start);
        found = 0;
        for (int c : *level)
            if (nodes_.at(c).shown == part) {
                found = c;
                break;
            }
        if (!found || end == std::string::npos) return found;
        level = &nodes_.at(found).children;
        start = end + separator.size();
    }
}

int TreeModel::set(int number, TreeAttribute attribute, const std::string &value) {
    auto it = nodes_.find(number);
    if (it == nodes_.end()) return 0;
    TreeNodeRecord &r = it->second.record;
    switch (attribute) {
    case kTreeLabel:
        r.label = value;
        split_label(it->second);
        break;
    case kTreeImage: r.icon = value; break;
    case kTreeAction: r.command = value; break;
    case kTreeMenu: r.menu = value; break;
    case kTreeDragDrop: r.drag_drop = value; break;
    }
    return 1;
}

std::string tree_path_separator() { return setting_text_or("TREEVIEW_PATH_SEPARATOR", "/", kSettingValueMax); }
