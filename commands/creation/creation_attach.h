// Start-up of the creation family: its grammar becomes the main grammar's
// entry for creation statements, and its continuation tokens are handed
// over like its command words.
#pragma once

extern "C" {
// Installs the family (later calls change nothing).
void creation_attach(void);
}
