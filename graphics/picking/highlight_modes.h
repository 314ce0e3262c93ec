// How the display highlights items: the word the model redraw reads to
// draw items in their own colours, to mark the PARTITION items in the
// highlight pen, or to draw everything it redraws in the highlight pen;
// the switch that PARTITION is shown highlighted; and highlight_mode_set,
// the worker that shows items once highlighted or switches the mode and
// redraws so that the screen shows it.
#pragma once

// The redraw's highlight word.
enum HighlightRedrawWord : int {
    kHighlightEverything = -1,  // every item redrawn is drawn in the highlight pen
    kHighlightPartition = 0,    // the PARTITION items are marked in the highlight pen
    kHighlightNothing = 1,      // items are drawn in their own colours
};

struct HighlightModes {
    int redraw_word = kHighlightNothing;
    int partition_shown = 0;  // 1 while PARTITION is shown highlighted
};

HighlightModes &highlight_modes();

// The traversal kind a whole-model highlight redraw uses: 9 (the whole
// model) while the view draws BACKGROUND, else 5 (FOREGROUND or PARTITION).
int highlight_whole_kind();

// mode 0 shows items once in the highlight pen in every viewport and leaves
// the redraw word as it was: value 1 the PARTITION items, 2 the FOREGROUND
// items, any other the whole model. Other modes switch how the display
// highlights: a value below 3 allows (1) or forbids (others) highlighting
// by pen; 3 marks PARTITION from now on; above 3 draws items in their own
// colours again. With redraw set the switch to 3 or above redraws the model
// in every viewport at once so that the screen shows the new mode. Every
// call ends with a flush.
void highlight_mode_set(int mode, int value, int redraw);
