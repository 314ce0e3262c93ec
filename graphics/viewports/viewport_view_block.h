// ViewBlock: the per-view words beside ViewParameters and ViewState that
// the redraw loop, the projected drawing and the blink read: the background
// word of the item mask, the annotation mode, the three highlight options,
// the label pen, the full-circle segment count, the flash delay and the
// drawing mode. Every viewport keeps a copy with the rest of its view; the
// live block belongs to the viewport whose state is loaded.
#pragma once

struct ViewBlock {
    // Word 8 of the item mask (words 0..7 are the 256 layer bits that the
    // model's layer mask holds): a whole redraw draws BACKGROUND first while
    // it is set.
    int background_pass = 1;
    // Below 0: only annotations, dimensions, g-dimensions and submodels are
    // drawn; 0 everything; above 0 annotation-type items and the items
    // joined to them are hidden.
    int annotation_mode = 0;
    // Highlight options: the first is the pen of the highlight pens; a blink
    // is emphasised while any of them is set.
    int highlight_options[3] = {0, 0, 0};
    int label_pen = 1;         // pen of point and number labels
    int segment_count = 48;    // segments of a full circle drawn as a polyline
    double flash_delay = 0.0;  // seconds a blink waits
    int drawing_mode = 0;      // 17: arcs are never drawn face-on
};

ViewBlock &view_block();
