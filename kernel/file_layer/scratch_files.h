// Scratch files: records of 32-bit words kept in a nameless temporary file
// on a file unit, written and read in sequence, rewound and stepped back by
// whole records. The file is made with mkstemp in the temporary folder and
// removed from its folder at once, so it disappears when its unit is closed
// (mfclo) or the program ends.
//
// Contract chosen (the callers give only the roles): every routine takes
// the unit by reference; a unit word that is 0 (or names no open scratch
// unit) makes sfwrit open a new scratch file on a free unit and store its
// number there. A record written after sfbsp replaces the record in place
// and the records after it stay, so a block read back, changed and written
// again with the same length keeps the blocks behind it (a record of
// another length would overlap them: rewrite records with their length).
#pragma once

extern "C" {
// Writes one record of *count words. *status 0, 3 when no unit is free, or
// the file-layer status.
void sfwrit(int *unit, const void *buffer, const int *count, int *status);
// Reads the next record: its first *count words (at most) go to the buffer,
// the rest of a longer record is passed over. *status 0, -1 at the end of
// the file, 6 when the unit is not a scratch unit, or the file-layer status.
void sfread(const int *unit, void *buffer, const int *count, int *status);
// Positions the scratch unit before its first record.
void sfrew(const int *unit, int *status);
// Steps back over the record before the position (nothing at the start).
void sfbsp(const int *unit, int *status);
}
