// The menu bar and the keyboard. On GTK, Esc in a menu opened from the bar
// either does nothing (the menu has no item under the pointer yet) or closes
// only that menu and leaves the bar in keyboard navigation, its title
// selected and the toolkit's input grab held; either way the letters typed
// next go to the menu or the bar (and may even choose an item by its
// mnemonic) instead of reaching the command line. Here Esc closes the
// bar's menus altogether, and a bar left with a selected title but no open
// menu after a menu closes is cancelled, which drops the grab.
#pragma once

class wxFrame;
class wxMenuBar;

// Watches the frame's menu bar: Esc and the menu-close events. One frame at
// a time; unwatch before the frame goes.
void watch_menu_bar_keyboard(wxFrame *frame);
void unwatch_menu_bar_keyboard();
// Cancels the bar's keyboard navigation when it has a selected title and no
// menu open; true when it did.
bool release_menu_bar_keyboard(wxMenuBar *bar);
