// The text-file utilities: LOWER and UPPER of a text file (in place or into
// a new file), MERGE of several files into one, the PROTECTION inquiry and
// SORT of the lines of a text file. A file rewritten in place is replaced
// whole through the kernel's file replacement (a temporary file made in its
// own folder) and keeps its access rights.
#pragma once

extern "C" {
// Operation 1 lower case, 2 upper case. Names are text and length ended by
// their comma; a new_length of 0 converts in place. Returns the file-layer
// status of the outcome (0 done, -3 declined).
int text_file_change_case(int operation, const char *name, int length, const char *new_name, int new_length);
// MERGE: the sources in order into the target. Returns the status (0 done).
int file_merge(const char *target, int target_length, const char *const *sources, const int *lengths, int count);
// PROTECTION: the rights text of the file ("O:RW-,G:R--,W:R--") into text
// (at least 18 bytes). Returns the status (0 done).
int file_protection_inquire(const char *name, int length, char *text);
// SORT: ranges holds count (from, to) pairs of column numbers (1-based);
// none sorts on whole lines. Returns the status (0 done).
int text_file_sort(const char *name, int length, int case_sensitive, int descending, int skip_blanks,
                   const int *ranges, int count);
}
