// Start-up of the file family: its grammar becomes the main grammar's entry
// for file statements and for the typed lines of SAVE's description; the
// recovery copy is checked after every command; DUMP's plot output opens
// and closes behind the display pipeline's plot file entry.
#pragma once

extern "C" {
// Installs the family (later calls change nothing).
void files_attach(void);
}
