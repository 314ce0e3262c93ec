// Start-up of the GUI family: its grammar becomes the main grammar's entry
// for GUI statements, and the window layer's title reaches the main
// window's title line.
#pragma once

extern "C" {
// Installs the family (later calls change nothing).
void gui_attach(void);
}
