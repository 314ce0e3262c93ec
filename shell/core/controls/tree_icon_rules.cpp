// Tree node icon specifications.
#include "shell/core/controls/tree_icon_rules.h"

TreeIconNames tree_icon_names(const std::string &spec) {
    TreeIconNames n;
    const size_t hash = spec.find('#');
    // A "#" in front separates nothing, so "#a.bmp" is one whole name for both states.
    if (hash == std::string::npos || hash == 0) {
        n.collapsed = n.expanded = spec;
        return n;
    }
    n.collapsed = spec.substr(0, hash);
    n.expanded = spec.substr(hash + 1);
    // "a.bmp#" uses the first image for both states.
    if (n.expanded.empty()) n.expanded = n.collapsed;
    return n;
}
