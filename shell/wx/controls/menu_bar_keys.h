// The menu bar and the keyboard while one of its menus is open: Left and
// Right on the open menu (not on a submenu, and Right not on an item that
// opens one) close it and open the previous or next title's menu, as in
// a menu bar of the toolkit. Esc closes the menu as the toolkit's menus
// do; the bar then gives the keyboard back to the command line.
#pragma once

class CEnhancedMenuBar;

// Watches the keys for the bar; one bar at a time; unwatch before the bar
// goes.
void watch_menu_bar_keys(CEnhancedMenuBar *bar);
void unwatch_menu_bar_keys();
