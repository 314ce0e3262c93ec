// XCURVE: the intersection curve of a solid through a given edge, the line
// along which the faces of two tags meet (as a boolean leaves the faces of
// its two operands), drawn and, with a file name, written as point
// records. A closed curve ends where it began; an open one is followed
// both ways from the given edge.
#pragma once
#include <cstdint>

// Follows the curve of instance id through edge; with records set each
// piece is written to the open point-record output (a start record and
// line records). 1 done; 0 after "ADVOPS : error makint".
int makint(int32_t id, int32_t edge, bool records);

// The solid of the first PARTITION item, its curve through edge, the file
// name (length characters, ending in ",") when length > 0. 1 done; 0 with
// the IF-error flag set.
int fim(int32_t edge, int length, const char *name);

extern "C" {
// XCURVE edge [, f= name]: a name gets ".pfi" when it has no extension.
void solid_xcurve(int edge, const char *name);
}
