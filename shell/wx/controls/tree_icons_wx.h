// The icons of a panel tree's nodes: each image file is read once into the
// tree's image list (a file that cannot be read still takes a place, an
// empty image); a node shows the first image while collapsed and the
// second while expanded.
#pragma once

#include <map>
#include <string>

#include <wx/treebase.h>

class wxTreeCtrl;

class TreeIcons {
public:
    explicit TreeIcons(wxTreeCtrl *tree) : tree_(tree) {}
    // The node's images from its specification. cached: a file read before
    // is taken again; otherwise every file is read anew (a changed file
    // shows its new picture).
    void apply(const wxTreeItemId &item, const std::string &spec, bool cached);

private:
    int add(const std::string &file, bool cached);
    wxTreeCtrl *tree_;
    std::map<std::string, int> cache_;
};
