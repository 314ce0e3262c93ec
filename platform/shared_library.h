// Plug-in libraries as shared objects: loading by the name a LOAD statement
// gives, symbol lookup, release, and the text of the last failure.
//
// A name written for the other platform ("x.dll") is tried as given and then
// as "libx.so" and "x.so" beside it. A name without a folder is looked for
// only in the dynamic loader's configured library folders, never in the
// working folder; a name with a folder is opened from that folder alone.
#pragma once

extern "C" {
// Loads the library of that name; returns its module handle, or null with
// the failure text kept for shell_library_error.
void *shell_load_library(const char *name);
// Releases a module that shell_load_library returned (null: nothing).
void shell_free_library(void *module);
// The address of an exported symbol of the module, or null with the failure
// text kept for shell_library_error.
void *shell_library_symbol(void *module, const char *symbol);
// The text of the last failure of the three routines above (never null;
// empty when none failed yet). Owned by this layer.
const char *shell_library_error(void);
// The routine that loads the program's own layers a plug-in may bind to
// when they are not loaded yet (1 when it loaded something): a library that
// fails on an undefined symbol is tried again once after it ran.
void shell_set_missing_symbol_loader(int (*loader)(void));
}
