// The rules of a panel's tree control without a toolkit: the TREEVIEW_*
// switches, what a node's label shows, its value text and path, and what
// choosing a node runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Longest drag text a drop target reads as one file name.
constexpr size_t kTreeDragTextMax = 255;

struct TreeSwitches {
    std::string separator = "/";  // TREEVIEW_PATH_SEPARATOR, after each label of a path
    int behaviour = 1;            // TREEVIEW_BEHAVIOUR
    bool st_as_uid = false;       // TREEVIEW_ST_AS_UID: the event's ST is the node's UID
    bool drag = false;            // TREEVIEW_DRAGNDROP: nodes are dragged
    bool right_click = false;     // TREEVIEW_RIGHTCLICK: a right click opens the node's menu
    bool lines = true;            // TREEVIEW_LINE NO: no lines
    // TREEVIEW_EXTRAINFO_SEPARATOR: a label shows only up to its opening
    // separator when its closing one follows.
    bool cut = false;
    char open = '{', close = '}';
};
// The switches as the settings give them (lookup: a setting's text, empty
// when it is not set). Switches take only the whole value YES, in any case.
TreeSwitches tree_switches(const std::function<std::string(const char *)> &lookup);

// What a node's label gives: the text shown, the group (the part before
// "#" of a label below the top level) and the value text its events carry.
struct TreeLabel {
    std::string shown, group, value;
};
TreeLabel tree_label(const std::string &label, bool top_level, const TreeSwitches &switches);
// A label shown with the extra-information cut applied.
std::string tree_cut(const std::string &label, const TreeSwitches &switches);
// A node's path: the shown labels from the top level down, each followed
// by the separator.
std::string tree_path(const std::vector<std::string> &shown_from_top, const std::string &separator);

// What choosing a node does beyond posting its event, by the behaviour and
// whether the node has children now.
struct TreeActivation {
    bool run_command = false;  // the node's command runs
    bool enter_line = false;   // then an empty line is entered (ends a POLLING wait)
};
TreeActivation tree_activation(int behaviour, bool leaf);

// A drag of a node's drag text runs between these two (the drop of the
// program's own drag arrives while it runs).
void tree_drag_started();
void tree_drag_ended();
// A dropped name beginning with "!" names a command file to run: taken
// only from the program's own tree, never from another program.
bool dropped_name_allowed(const std::string &name);
