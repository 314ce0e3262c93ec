// Operations of the file layer on files named rather than open: delete,
// rename, the existence test and the access rights. Names end at a comma, a
// blank or a NUL and are resolved as the unit openers resolve them; status
// words are those of kernel/file_layer/file_status.h.
//
// Contracts chosen where callers were written apart:
// - mf_file_exists (name, mode bits out): the second argument may be null;
// - access rights travel as three digits (owner, group, world; each 4 read +
//   2 write + 1 execute) in an int[3].
#pragma once

extern "C" {
// Deletes a file. *status 0 done, -1 no such file, -2 a folder, 2 the file
// is open in a unit, otherwise the file-layer status.
void mfdel(const char *name, int *status);
// Renames a file; status as mfdel, and 4 when another file already has the
// new name (nothing is replaced). A change of case only is allowed.
void mf_rename(const char *old_name, const char *new_name, int *status);
// 1 when the file exists, looked for where the name points and then in the
// search locations; its permission bits (0777 part of the mode) go to
// *mode_bits when not null. 0 when it is found nowhere.
int mf_file_exists(const char *name, int *mode_bits);
// The access rights of a file as three digits and the class that applies to
// the user running the program (1 owner, 2 group, 3 world). *status 0 or the
// file-layer status.
void mf_get_protection(const char *name, int digits[3], int *class_code, int *status);
// Sets the access rights to owner*64 + group*8 + world.
void mf_set_protection(const char *name, const int digits[3], int *status);
}
