// One node of a tree view as a tree definition line gives it, and the ways a
// node is looked for and changed.
#pragma once

#include <string>

// Field lengths of a node (texts longer than these are cut).
constexpr int kTreeLabelMax = 131;
constexpr int kTreeCommandMax = 131;
constexpr int kTreeDragDropMax = 255;
constexpr int kTreeMenuMax = 255;
constexpr int kTreeIconMax = 259;
constexpr int kTreeUidMax = 16;

struct TreeNodeRecord {
    int number = 0;
    int parent = 0;          // 0: a top-level node
    std::string label;       // may hold "#" before extra text
    std::string command;     // command file run when the node is chosen
    std::string drag_drop;   // "!" and the drag-and-drop command file
    std::string menu;        // context (popup) menu
    std::string icon;        // icon bitmap
    std::string uid;         // node UID
};

// How a node is looked for.
enum TreeSearchMode { kTreeByNumber = 1, kTreeByUid = 2, kTreeByPath = 3 };

// The attributes that can be changed on a found node, in the order they are
// applied.
enum TreeAttribute { kTreeLabel, kTreeImage, kTreeAction, kTreeMenu, kTreeDragDrop };
