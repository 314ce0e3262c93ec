// The expand boxes of a panel tree drawn from the tree's box style: the
// tree's button images for the collapsed and the expanded node, and the
// image under the mouse drawn over the box the pointer is on.
#pragma once

#include <wx/bitmap.h>
#include <wx/treebase.h>

#include "shell/core/controls/tree_box_rules.h"

class wxTreeCtrl;
class wxPaintEvent;

class TreeBoxes {
public:
    TreeBoxes(wxTreeCtrl *tree, const TreeBoxStyle &style);
    // The node whose box is under the pointer (not ok when none) (tests of
    // the window).
    wxTreeItemId hovered() const { return hovered_; }
    // The centre of a node's box in the tree's client pixels.
    wxPoint box_centre(const wxTreeItemId &item) const;

private:
    void hover(const wxTreeItemId &item);
    void paint(wxPaintEvent &e);
    wxTreeCtrl *tree_;
    wxBitmap over_[2];  // under the mouse: collapsed, expanded
    wxTreeItemId hovered_;
};
