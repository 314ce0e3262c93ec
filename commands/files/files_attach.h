// Start-up of the file family: its grammar becomes the main grammar's entry
// for file statements.
#pragma once

extern "C" {
// Installs the family (later calls change nothing).
void files_attach(void);
}
