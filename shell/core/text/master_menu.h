// The menus a window starts with: the master menu file (the setting
// MasterMenu, else a user's helps/velko9/menu.dat in the settings folder,
// else the one shipped in share/velko) is a bar file whose menu files fill
// the menu bar; a toolbar.tab beside it becomes the toolbar at the top.
#pragma once

#include <string>
#include <vector>

// The panel that holds the shipped toolbar.
constexpr int kMasterToolbarPanel = 60;

// The statements that put the master menu and its toolbar up, as a user
// would type them: DO of a start.cmd beside it when there is one, PANEL
// and OPTIONS for the toolbar when its file is there, then BAR file=..., on. Empty when the master menu file does
// not exist, or when its name could not be written into a statement.
std::vector<std::string> master_menu_lines(const std::string &master_menu);
