# Run once when the window puts the master menu up: the variables the
# menus' dialogs hand their answers over in.
STRINGS MENU_ACTION
STRINGS MENU_VALUE
