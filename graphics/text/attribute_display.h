// Which of the ten attribute texts of items are displayed, and the global
// attribute display flag that is set while any of them is.
#pragma once

const int kDisplayedAttributes = 10;

// Switches the display of the attributes whose selected[k] (k 0..9 for
// attributes 1..10) is non-zero on or off; the global flag follows.
void attribute_display_set(const int selected[kDisplayedAttributes], int on);
// Whether attribute n (1..10) is displayed; false outside 1..10.
bool attribute_displayed(int n);
// The global flag: any attribute displayed.
bool attribute_display_flag();
void attribute_display_reset();
