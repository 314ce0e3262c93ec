// The clump worker of CLUMP and CONFLICT: grouping of the items of a
// region into clumps of touching items, and the clashes between them.
#pragma once

extern "C" {
// Reads RegionParams. The items tested are those of the partition with the
// flag "partition", else the foreground items; a region keeps those that
// meet it (sign +: that lie wholly in it; sign -: that do not meet it).
// Items are compared by their boxes: mode 1 (clump) joins items whose
// boxes touch into clumps, mode 2 (conflict) finds the pairs whose boxes
// overlap with a volume (a clash, not a contact). The result is printed
// (with "text" one line per clump or clash) and the count goes to the
// IfYes flag's sense (1 some, -1 none); "highlight" draws the items of the
// clumps of more than one item or of the clashes highlighted. No item to
// test: message (13,13), IF-error 3. Returns 1 done, 0 failed.
int clump_items(int mode);
}
