// Submodels drawn from their model files (nested to any depth, each item
// moved into place), the reference box drawn instead while the box display
// switch is on, drawing an item chosen through a traversal slot, and the
// members of an item group drawn on top in one pen or as marked points.
#pragma once

#include <cstdint>

struct ItemRecord;

// The nesting words shared with the item drawing: depth (0 at top level),
// the top-level submodel's id and layer + 1, the running number of the
// items read inside it and the sub-object id of the item being drawn (top
// id * 100000 + running number; 0 outside submodels), and the base name of
// the submodel being drawn (its file name without the last four characters).
struct SubmodelNesting {
    int depth = 0;
    int top_id = 0;
    int top_layer = 0;
    int running = 0;
    int64_t sub_object_id = 0;  // wide: an item id past 21474 would wrap round in an int
    char base_name[136] = "";
};
SubmodelNesting &submodel_nesting();

// The box display switch (set_option_flag code 5, the stored word 1 when
// submodels are switched off): submodels are drawn as the twelve edges of
// their box only.
bool box_display_on();

extern "C" {
// Draws the items of a submodel's model file at its placement, each through
// draw_item with the three words given (and then freed); pen (0: the
// submodel's own pen word) is written into the pen words of every item.
// 1 done (also for a file that cannot be opened, or after a break between
// items); 0 when an item cannot be placed, filled, rendered or read.
int draw_submodel(ItemRecord *item, int *skip, int *carry, int *drawn, int pen);
// The twelve edges of a box given by its eight corners (bottom face 0-3,
// top face 4-7), dashed in the current colour; *drawn := 1.
void draw_reference_box(const double corners[24], int *drawn);
// Draws one item with every pen word's pen number replaced by pen (on the
// window, never into display lists); 0 when the view hides a text item or a
// drawer failed.
int draw_item_in_pen(ItemRecord *item, int pen);
// Draws the members of an item group ("PARTITION", "BACKGROUND",
// "FOREGROUND" or a named index; name of length bytes) whose layer is shown:
// in pen, or with pen 0 their characteristic points marked with crosses.
void draw_index_members(const char *name, int length, int pen);
}
