// A tab bar's tabs drawn in their family's look: a style sheet given to the
// notebook's own GTK widget (the GTK library the toolkit runs on, looked up
// at run time; where it is not there the tabs keep the desktop's look).
#pragma once

#include <string>

class wxWindow;

// Replaces the book's style sheet (empty: none, the desktop's tabs).
void set_tab_style_sheet(wxWindow *book, const std::string &css);
// The place of the first tab among the nodes of the book's tab row: a
// scrolling notebook keeps its back arrow before the tabs.
int first_tab_node(wxWindow *book);
// Forgets the book's sheet as the book goes.
void forget_tab_style_sheet(wxWindow *book);
