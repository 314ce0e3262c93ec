// Installs the display family's grammar as the main grammar's hook.
#pragma once

void display_attach(void);
