// Which of the ten attribute texts of items are displayed, and the global
// attribute display flag that is set while any of them is.
#pragma once

const int kDisplayedAttributes = 10;

// Switches the display of the attributes whose selected[k] (k 0..9 for
// attributes 1..10) is non-zero on or off; the global flag (any of them
// displayed) follows.
void attribute_display_set(const int selected[kDisplayedAttributes], int on);
