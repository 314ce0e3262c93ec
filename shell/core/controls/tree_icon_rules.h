// A tree node's icon specification: one image file for both of the node's
// states, or two joined by "#" (the first "#" at position 1 or later), the
// first for the collapsed node, the second for the expanded one.
#pragma once

#include <string>

struct TreeIconNames {
    std::string collapsed, expanded;  // both empty: no icon
};
TreeIconNames tree_icon_names(const std::string &spec);
