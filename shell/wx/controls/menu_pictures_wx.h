// Pictures beside menu entries: GTK hides them unless the desktop asks for
// them, so a menu whose entries have pictures is told to show them.
#pragma once

class wxMenu;
class wxMenuItem;
class wxWindow;

// One entry, after it is appended to its menu (the toolkit makes the
// entry's widget then).
void show_menu_item_picture(wxMenuItem *entry);

// Every entry of a menu this program pops up itself, in the window that
// pops it up (the toolkit gives the entries their pictures only then).
void show_menu_pictures(wxMenu *menu, wxWindow *window);
