// Reading and writing bytes and 32-bit words on the word units of the file
// layer (kernel/file_layer/file_units.h). Words go to the file as they lie in memory
// (little-endian on the machines we build for); callers that read files of
// the other byte order swap them themselves.
//
// Contract chosen where callers were written apart: mfread (unit, buffer,
// count) returns the number of words read, not a status.
#pragma once

extern "C" {
// Reads up to count words (4 * count bytes) from the unit's position.
// Returns the number of words read, a partial last word counted and its
// missing bytes set to 0; 0 at the end of the file, on an error or for a
// text unit. Units above 32 read their cached model file.
int mfread(int unit, void *buffer, int count);
// Reads up to count bytes; the number read, 0 at the end, on an error or
// for a text unit.
int mf_read_bytes(int unit, void *buffer, int count);
// Writes count bytes at the unit's position; *status 0 or the file-layer
// status (6 for a text unit or a unit that is not open).
void mf_write_bytes(int unit, const void *buffer, int count, int *status);
// Writes count 32-bit words, as mf_write_bytes.
void mf_write_words(int unit, const void *buffer, int count, int *status);
}
