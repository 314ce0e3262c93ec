// The line editor of the EDIT statement inside a command file: the file is
// held as numbered lines and edited by one-letter commands read from the
// lines of the command file that follow the statement, up to E (write and
// end), Q or "!" (end without writing) or the end of the command file.
#pragma once

extern "C" {
// name and length: the file's name ended by its comma (length 0: no name).
// external is not used (0 from the EDIT statement). Returns 0.
int line_editor(const char *name, int length, int external);
}
