// Drawing one model item of any type: the continuation gate, the override
// pen of its named-index memberships, the annotation filter and view masks,
// the dispatch on the type code to the inline drawers (vector series, arcs,
// points, guide lines, pipe wires) and to the per-type drawers, and the
// screen extent stored in the item's attribute area. Items go through the
// view projection, the window mapping and the primitives of the GDI path;
// the display-list path is a hook that the OpenGL renderer fills.
#pragma once

struct ItemRecord;

extern "C" {
// Draws one item. skip and carry are the continuation-skip and
// continuation-carry words that the caller keeps across the items of one
// chain, both starting at 0 (the same word may be passed twice); drawn is
// set to 1 when anything of the item was produced and is never cleared.
// Returns 1 when done (also when the item is hidden, filtered or of a type
// without a drawer) and 0 when the drawing failed (a per-type drawer failed
// or a display list could not be opened).
int draw_item(ItemRecord *item, int *skip, int *carry, int *drawn);

// The annotation filter: 0 draws everything, 1 suppresses annotations,
// dimensions and generic dimensions, -1 draws only those (and submodels).
void set_annotation_filter(int filter);
int get_annotation_filter(void);

// The override pen of the item drawn last (0 = none).
int get_override_pen(void);

// The fragment number that plot records carry (0 at start).
void set_plot_fragment(int fragment);
int get_plot_fragment(void);

// The GUIDE_TEXT_ATTRIBUTE value taken at start-up: 1..10, -1 = none.
void set_guide_text_attribute(int number);

// The display-object id factor of sub-objects: 100000.
int object_id_factor(void);
}

// The display-list path of the OpenGL renderer. While opengl_drawing
// reports 1, draw_item hands each item to draw_item_object, which draws it
// into its own display list and returns what draw_item returns (drawn set
// when something was produced). Empty entries: the GDI path is used.
struct ItemObjectHooks {
    int (*opengl_drawing)() = nullptr;
    int (*draw_item_object)(ItemRecord *item, int override_pen, int *drawn) = nullptr;
};
ItemObjectHooks &item_object_hooks();
