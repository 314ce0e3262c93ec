// The label of a model file: the eight characters kept in the description
// record of the file's header, rewritten in place on disk.
#pragma once

extern "C" {
// Writes the 8 bytes of label (the caller pads it with blanks) into the
// text field of the description record of the named model file (a name of
// the word-file layer, ended by a comma, a blank or NUL), where the file's
// description is read from, leaving every other byte as it was. Every
// layout (9 to 12) and either byte order take the label; the bytes are text
// and are written as given.
//
// Returns 0 when the label was written, else the reason, and nothing is
// changed in the file:
//   the file-layer status when it cannot be opened, read or written (no
//   message, as the file layer leaves it to its callers);
//   -10 when the file is no model file;
//   -11 after an "(E) " line when the header has no description record to
//   hold the label (no point records, a first record other than -1, or a
//   header cut short).
int write_model_label(const char *file_name, const char label[8]);
}
