// The text display switch of the current view, the redraw of the texts
// alone and the short-text flag.
#include "graphics/text/text_display.h"

#include "graphics/redraw/redraw.h"
#include "graphics/text/text_display_internal.h"
#include "graphics/viewports/viewport_view_block.h"

namespace {

// Traversal kinds of the model redraw.
const int kKindPartition = 3;
const int kKindForeground = 5;
const int kKindWholeModel = 9;

int redraw_kind(int mode, bool partitions_in_use) {
    if (mode == kTextRedraw) return partitions_in_use ? kKindWholeModel : kKindForeground;
    if (mode == kTextRedrawPartition) return partitions_in_use ? kKindPartition : kKindForeground;
    if (mode == kTextRedrawBackground) return kKindForeground;
    return partitions_in_use ? kKindWholeModel : kKindForeground;
}

// Draws the annotation-type items of the traversal kind only; the view's
// own annotation mode is restored afterwards.
void redraw_texts(int kind, int highlight) {
    ViewBlock &block = view_block();
    const int saved = block.annotation_mode;
    block.annotation_mode = -1;
    const int viewport = 0;
    int word = highlight;
    redraw_items(kind, viewport, 0, 0, "", word);
    block.annotation_mode = saved;
    const int flush = 0;
    display_flush(flush);
}

}  // namespace

void text_display(int mode, int redraw_now, bool partitions_in_use) {
    const int kind = redraw_kind(mode, partitions_in_use);
    switch (mode) {
        case kTextShow:
            view_block().annotation_mode = 0;
            if (redraw_now) redraw_texts(kind, 0);
            break;
        case kTextHide:
            if (redraw_now) redraw_texts(kind, 1);
            view_block().annotation_mode = 1;
            break;
        default:
            redraw_texts(kind, 0);
            break;
    }
}

int &short_text_switch() {
    static int on = 0;
    return on;
}

void set_short_text(int on) { short_text_switch() = on ? 1 : 0; }
