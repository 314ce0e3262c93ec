// The menu bar of the main frame as BAR loads and removes it: a bar file
// (".tab") names one menu file (".men") a line; the menu files are read into
// the menu layer, which hands the finished entries to menubar_build; BAR off
// removes the bar. A bar exists only once the shell made it.
#pragma once

#include "gwin/menus/menu_entries.h"

// Most menu files a bar file may name, and the longest name.
constexpr int kBarFilesMax = 63;
constexpr int kBarLineMax = 132;

extern "C" {
// BAR file=name, on: reads the bar file and starts the load of its menu
// files (nothing when the file cannot be opened).
void menubar_load(const char *name);
// BAR off: removes the bar when one exists.
void menubar_off(void);
// Start step of a bar load (the menus are the shell's: nothing to keep).
void menubar_begin(int level);
// Builds the bar from the entries of all its menu files: appended to an
// existing bar; "-> Error in EMEBAR" when the shell made none.
void menubar_build(int level, const MenuEntrySet &entries);
// FREEZE and UNFREEZE of the bar: while a bar exists, menu `menu` (every
// menu for 0), or its item `item` above 0, disabled (enable 0) or enabled;
// without a bar nothing happens.
void menubar_freeze(int enable, int menu, int item);
}
