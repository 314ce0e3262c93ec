// The expand boxes of panel trees without a toolkit: which look the
// TREEVIEW_STYLE and TREEVIEW_BOX settings choose, the four image files of
// the BITMAP look, and the pixels of the drawn looks (square boxes, round
// boxes, triangles), each collapsed or expanded, plain or under the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TreeBoxLook { kSquare, kRound, kBitmap, kTriangle };

// The four box states, in the order of the image settings.
enum TreeBoxState { kBoxCollapsed = 0, kBoxCollapsedHover = 1, kBoxExpanded = 2, kBoxExpandedHover = 3 };

struct TreeBoxStyle {
    TreeBoxLook look = TreeBoxLook::kSquare;
    // TREEVIEW_BOX_IMAGE_COLLAPSED, _COLLAPSED_HOVER, _EXPANDED,
    // _EXPANDED_HOVER (by TreeBoxState); only the BITMAP look shows them,
    // an empty or unreadable one keeps the square box of its state.
    std::string images[4];
};
// TREEVIEW_STYLE VISTA gives triangles whatever TREEVIEW_BOX says;
// otherwise TREEVIEW_BOX ROUND gives round boxes, BITMAP the image files,
// anything else square boxes. Whole values, in any case.
TreeBoxStyle tree_box_style(const std::function<std::string(const char *)> &lookup);

// Side of the drawn boxes, in pixels.
constexpr int kTreeBoxSide = 9;
// A drawn box as side x side pixels 0xAARRGGBB, row by row (alpha 0 where
// the box lets the tree show). kBitmap draws the square box.
std::vector<std::uint32_t> tree_box_pixels(TreeBoxLook look, TreeBoxState state);
