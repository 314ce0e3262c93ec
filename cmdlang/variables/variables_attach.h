// Connects the variable services (the variable store, the alias and trace
// tables, caret expansion) to the interpreter's hook table, through which
// the scanner, the command-word lookup, the event hooks and the message
// lines reach them.
#pragma once

extern "C" {
// Fills the interpreter hooks that the variable services provide: the kind
// of a variable, alias texts, trace entries and the trace switch, the
// value-name check and both caret expansions.
void cmdlang_variables_attach(void);
}
