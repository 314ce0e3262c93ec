// Start-up of the panel family: its grammar becomes the main grammar's
// entry for panel statements, the function-key statements reach the
// function-key store and the menu layer hands its bar entries to BAR.
#pragma once

extern "C" {
// Installs the family (later calls change nothing).
void panel_attach(void);
}
