// The nodes of one tree view as the tree control keeps them: added by number
// under a parent number, a number it holds already ignored, labels split at
// "#" into the shown label and extra text, found by number, UID or path of
// labels, changed one attribute at a time, removed with their children.
// Shells without a toolkit tree keep their trees in it; a toolkit tree
// control mirrors it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gwin/trees/tree_node.h"

class TreeModel {
public:
    struct Node {
        TreeNodeRecord record;  // label as given
        std::string shown;      // the label before "#"
        std::string extra;      // the text after "#"
        std::vector<int> children;
        bool enabled = true;
    };

    // Adds the node: 1 added; 0 when its number is there already, or its
    // parent is neither 0 nor a node of the tree (nothing changes).
    int add(const TreeNodeRecord &node);
    // Removes the node and everything under it; 0 when there is no such node.
    int remove(int number);
    // The number of the node the key finds (TreeSearchMode), 0 when none. A
    // path is the shown labels from the top level down, separated by
    // separator; the first child of that label at each step is taken.
    int find(int mode, const std::string &key, const std::string &separator) const;
    // Sets one attribute; 0 when there is no such node.
    int set(int number, TreeAttribute attribute, const std::string &value);

    // Enables or disables the node and every node under it; 0 when there
    // is no such node (nothing changes).
    int enable(int number, bool on);
    // Makes the node the selected one; 0 when there is no such node.
    int select(int number);
    int selected() const { return selected_; }

    // The node of that number, null when none (test support,
    // gwin/testing/headless_probes.cpp).
    const Node *node(int number) const;
    // Top-level node numbers in the order they were added.
    const std::vector<int> &top() const { return top_; }
    int size() const { return int(nodes_.size()); }

private:
    std::map<int, Node> nodes_;
    std::vector<int> top_;
    int selected_ = 0;
};

// The separator of node paths: the setting TREEVIEW_PATH_SEPARATOR, "/" when
// it is not set.
std::string tree_path_separator();
