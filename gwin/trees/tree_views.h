// Trees of panel buttons of kind 300: whole files of node definitions, one
// node added or removed, nodes found by UID (%), number ($) or path and
// changed, and the insert statement's dispatcher. The tree control itself
// is the shell's; this layer reads, checks and asks.
#pragma once

#include <string>

#include "gwin/shell_interface.h"

// The button kind of a tree view.
constexpr int kTreeViewKind = 300;

// Reads a tree definition file into the tree view window: 0 when every
// line parsed and the nodes were added, -1 when the file could not be
// opened or a line was bad (nothing added).
int gwin_load_tree_file(WindowHandle tree, WindowHandle panel_window, const std::string &file);

extern "C" {
// Reads the tree definition file (".dat" when the name has none) and, when
// every line parses, adds all its nodes in file order to the tree view of
// (panel, button). 0 when the nodes were added; -1 when the file could not
// be opened, a line was bad (nothing added) or the button is no tree view.
int GUI_load_tree(int button, int panel, WindowHandle panel_window, const char *file);
// Parses one definition line and adds that node: *status 0, or -1 after the
// message of the missing field (nothing added).
void GUI_add_tree_node(int panel, int button, const char *line, int *status);
// Enables (1) or disables (any other value) a node and the nodes under it;
// a button that is no tree view: an "(E) " line.
void GUI_enable_tree_node(int panel, int button, int node, int enable);
// Removes a node (and the nodes under it).
void GUI_delete_tree_node(int panel, int button, int node);
// Finds the node of the key ("%UID", "$number", else a path of labels) and
// selects it (expanded and shown; chosen as by a click unless option is 1),
// then sets each non-empty attribute among label, image, action, menu and
// drag-and-drop, in that order. A UID past 16 characters: "(W) UID too
// long. Maximum len is 16!"; no match: "(W) Node not found. Search for
// [KEY] failed!"; both set IF-error 3. 1 when the node was changed.
int GUI_change_tree_node(int panel, int button, const char *key, const char *label, const char *image,
                         const char *uid, const char *action, const char *menu, const char *drag_drop, int option);
// The insert statement: operation 0 sets the control's text, 1 adds the
// node of the text, 2 deletes node `node`, 3 loads the tree file named by
// the second text, 4 puts the rich text of that file into a rich-text
// control (flag appends);
// others do nothing. A panel without a window: message (3,58); an
// operation that fails: message (3,63); both set IF-error 3.
void GUI_tree_insert(int panel, int button, const char *text, int length, int operation, int node,
                     const char *second_text, int flag);
}
