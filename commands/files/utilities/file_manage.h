// DELETE, RENAME and COPY of files: one worker, chosen by an operation code
// (1 delete, 2 rename, 3 copy). A model file (".mod") takes its description
// file (".des" of the same name) along. DELETE and COPY take wildcard
// names and then work on every matching file; errors of single files are
// reported and the next file is taken.
#pragma once

extern "C" {
// Names are text and length, each ended by the comma the length includes;
// the second name (new name, copy target) is not used by delete. wildcard
// is non-zero when the first name is a pattern. Returns 0 (the outcome of
// single files goes through their reports and the IF-error flag).
int file_copy_rename_delete(int operation, const char *first, int first_length, const char *second,
                            int second_length, int wildcard);
}
