// The eight-character description a model file keeps in its header (the
// description record, number -1, of its numbered-point table), shown or
// changed in place.
#pragma once

extern "C" {
// name (length characters, the extension already completed): mode 0
// prints the description after message (6,30), up to its first blank ("**"
// when empty); modes 1 and 2 store the eight characters of description
// (blank-padded by the caller) when they differ from the stored ones. A
// file that cannot be opened is reported with its file-layer message, one
// that is no model file with code 6, one without the description record
// with message (9,21); the file is then unchanged. Returns 0 when done,
// otherwise non-zero with the IF-error flag set.
int model_description_access(int mode, const char *name, int length, const char description[8]);
}
