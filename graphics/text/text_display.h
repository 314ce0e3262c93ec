// The text display: whether annotation-type items (texts, dimensions,
// generic dimensions) are drawn in the current view, the redraw of those
// items alone, and the short-text flag.
#pragma once

enum TextDisplayMode {
    kTextRedraw = 0,            // the texts of the whole model drawn again
    kTextRedrawPartition = 1,   // those of the partition
    kTextRedrawBackground = 2,  // those of the foreground (the background redraw kind)
    kTextShow = 3,              // the text display on
    kTextHide = 4,              // the text display off
};

// Modes 0..2 draw only the annotation-type items again through the model
// redraw (mode 0: the whole model when partitions are in use, else the
// foreground; mode 1: the partition when partitions are in use, else the
// foreground; mode 2: the foreground). Modes 3 and 4 switch the text
// display of the current view on or off; with redraw_now the texts are
// drawn at once (after off they are drawn in the highlight word, which
// erases them from the picture).
void text_display(int mode, int redraw_now, bool partitions_in_use);
// The short-text flag (TEXT short 1, TEXT long 0).
void set_short_text(int on);
