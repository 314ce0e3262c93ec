// The commit routines that every creating worker calls: updstk notes the
// items created since the chain mark for undo and draws them; the
// last-item information prepares the attribute words of the next item.
#pragma once

// Nothing when no item was created since the last chain mark; else the
// model's change count rises, the change is noted for undo, the model is
// marked modified, the new items are drawn into the viewports (with
// redraw; active_only: the master included) and the refresh is pending.
void commit_new_items(bool redraw, bool active_only);

extern "C" {
// commit_new_items by pointer, for plug-ins.
void updstk(const int *redraw, const int *active_only);
// The naming, sequence and attribute-text words of the next created item,
// handed to the pending attributes of the model.
void record_last_item_info(void);
// A worker changed items in place (updstk too, when it finds new items):
// the change count rises, the change is noted for undo and the model is
// marked modified.
void creation_note_change(void);
}

// The item-naming words that record_last_item_info reads: names when both
// naming switches are on (numbered automatically with auto_numbering),
// creation sequence numbers when sequencing is on, and the ten attribute
// texts when their switch is on (an empty text is not set).
struct ItemNamingState {
    int naming = 0;
    int naming_enabled = 0;
    int auto_numbering = 0;
    int name_number = 0;
    char name[256] = "";
    int sequencing = 0;
    int sequence_number = 0;
    int attribute_texts = 0;
    char texts[10][65] = {};
};
ItemNamingState &item_naming_state();

extern "C" {
// Draws the items created since the chain mark into every viewport, the
// master included, while graphics output is on.
void redraw_new_items(void);
}
