// Start-up of the model family: its grammar becomes the main grammar's
// entry for model statements.
#pragma once

extern "C" {
// Installs the family (later calls change nothing).
void modelcmds_attach(void);
}
