// Tree definition lines: one node a line, fields separated by commas (a run
// of commas is one separator, an absent value is written as -): node number,
// parent number (0 top level), label, command file, then the optional fields
// the start-up settings switch on, in this order: context menu
// (TREEVIEW_RIGHTCLICK), icon (TREEVIEW_ICONS), drag-and-drop command file
// (TREEVIEW_DRAGNDROP), node UID (TREEVIEW_UID). Files are read whole and
// parsed whole: one bad line and no node of the file is taken.
#pragma once

#include <string>
#include <vector>

#include "gwin/trees/tree_node.h"

// Longest definition line kept (the rest of a longer line is cut off).
constexpr int kDefinitionLineMax = 263;
// Lines the read buffer grows by for tree files.
constexpr int kTreeLinesBlock = 512;

// Which optional fields a line carries.
struct TreeLineFields {
    int menu = 0, icon = 0, drag_drop = 0, uid = 0;
};
// The fields the start-up settings switch on.
TreeLineFields tree_line_fields();

// Parses one line into node. line_number >= 0 names the line in the error
// messages (" at line N."); -1 parses a single node given alone (the
// messages without the line). 1 when the line is well formed; 0 after
// printing the message of the first missing field.
int parse_tree_line(const std::string &line, const TreeLineFields &fields, int line_number, TreeNodeRecord *node);

// Reads a definition file into lines (each cut to kDefinitionLineMax
// characters, its line end removed); the buffer grows by block lines at a
// time and *growths counts how often it grew. *status 0, or -1 after
// "\n Error in opening NAME\n" when the file cannot be opened.
void GUI_read_definition_lines(const std::string &file, std::vector<std::string> *lines, int block, int *growths,
                               int *status);
// Parses every line with the fields of the settings: 1 with all nodes in
// nodes, 0 after the message naming the first bad line (nodes then empty).
int GUI_parse_tree_lines(const std::vector<std::string> &lines, std::vector<TreeNodeRecord> *nodes);
// The name of a tree definition file as it is opened: ".dat" added when it
// has none, completed and path-expanded.
std::string tree_file_name(const std::string &name);
