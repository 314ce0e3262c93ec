// Reading a model file by name for other parts of the program (the undo
// stack's backups, a converter's temporary model) through the file-command
// parameters, without a statement.
#pragma once

// The file-command parameters are cleared (scales 1.0), reference flag :=
// ind != 0, mode := mode, name := name, and the model file is read (".mod"
// added where no extension is given, lower-cased). *status: 0 when the file
// was read or the name is empty; 3 for a name longer than 132 characters
// (nothing read; "File name is too long..." printed, IF-error 3); otherwise
// the IF-error code the read left (1 missing or unreadable, 3 refused).
void file_params_init(const char *name, int mode, int ind, int *status);
