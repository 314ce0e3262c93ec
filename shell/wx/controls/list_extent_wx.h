// The horizontal extent of a list box: how far its rows scroll sideways.
// The toolkit's list box on GTK is a tree view of one column whose width
// gives the scroll range; the column is kept at least as wide as asked.
#pragma once

class wxListBox;

// False when the toolkit gives no way to set it.
bool set_list_box_extent(wxListBox *box, int pixels);
