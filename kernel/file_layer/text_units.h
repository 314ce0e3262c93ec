// Lines of text on the text units of the file layer (kernel/file_layer/file_units.h):
// one record per line, written with a newline, read with the line end
// (LF or CR LF) removed.
//
// Contract chosen where callers were written apart: mf_read_text (unit,
// buffer, maximum length, unpack flag) and mfwtex (unit, text, length,
// packed flag, status), the numbers by value.
#pragma once

// Longest line that mf_read_text hands out one character per word.
constexpr int kTextRecordMax = 256;

extern "C" {
// Reads the next line of a text unit into the buffer: NUL characters are
// dropped, each tab becomes four blanks (fewer at the maximum length), the
// text is cut at max_length characters and followed by a blank (and, in
// the character form, a NUL) when there is room for them. unpack 0: one
// character per byte; non-zero: one character code per int word, and a line
// longer than kTextRecordMax characters gives -1 (the line is passed over).
// Returns the length of the text (0 for an empty line), -1 at the end of the
// file, on an error or when the unit is not a text unit.
int mf_read_text(int unit, void *buffer, int max_length, int unpack);
// Writes one line: the first length characters of text (one per byte, or
// with packed non-zero one per int word) and a newline. *status 0, or the
// file-layer status (6 when the unit is not an open text unit).
void mfwtex(int unit, const void *text, int length, int packed, int *status);
}
