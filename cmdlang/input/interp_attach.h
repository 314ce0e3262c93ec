// Connects the interpreter to the kernel at program start: the kernel's
// hooks for the interrupt level, line skipping and the start-up file, and
// the variable services in the interpreter's own hook table.
#pragma once

extern "C" {
// Fills the kernel hooks that the command language provides.
void cmdlang_attach(void);
}
