// The segment count of a round item in the two-pass variant of the
// advanced mode: an item that is small on the screen is built with fewer
// segments than the request's count.
#pragma once

struct ItemRecord;

// Lowers *count for a cylinder, cone, dished end, bend, tee or arc by the
// share of the window its diameter takes (only in the two-pass variant;
// otherwise, and for other items, *count stays). extended: the pipe's ends
// were run on to a tee's centre (such a pipe and a tee take 128).
void hl_adaptive_segments(const ItemRecord *item, bool extended, int *count);
