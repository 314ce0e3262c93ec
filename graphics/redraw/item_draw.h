// Drawing one model item of any type: the continuation gate, the override
// pen of its named-index memberships, the annotation filter and view masks,
// the dispatch on the type code to the inline drawers (vector series, arcs,
// points, guide lines, pipe centre lines) and to the per-type drawers, and
// the screen extent stored in the item's attribute area. Items go through
// the view projection, the window mapping and the primitives of the GDI
// path; the display-list path is a hook that the OpenGL renderer fills.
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

// The item that draw_item is drawing now (null outside it).
ItemRecord *item_being_drawn(void);
// 0 when the item is an annotation, dimension or generic dimension whose
// view mask leaves out the view kind in use (12 in a 3D view); else 1.
int item_shown_in_view(const ItemRecord *item);

// The annotation filter: 0 draws everything, 1 suppresses annotations,
// dimensions and generic dimensions, -1 draws only those (and submodels).
void set_annotation_filter(int filter);

// A pen word with its positive pen number replaced by the override pen of
// the item drawn last (dash and thickness kept); words of pen 0 or below,
// and every word while there is no override pen, stay.
int apply_override_pen(int pen_word);

// The fragment number that plot records carry (0 at start).
void set_plot_fragment(int fragment);
int get_plot_fragment(void);

// The GUIDE_TEXT_ATTRIBUTE value: 1..10, -1 = none. read_guide_text_attribute
// takes it from the setting (unset: -1).
void read_guide_text_attribute(void);

// Tee junctions are drawn only while the tee display switch is on (on at
// start).
void set_tee_display(int on);
int get_tee_display(void);

// Start-up of item drawing: the plot writer's vector entry in the display
// hooks, the GUIDE_TEXT_ATTRIBUTE and MAX_DIM_OFFSET settings, the hooks
// of the text drawing, and (at the first start-up) the resident stroke font.
void attach_item_drawing(void);

// The display-object id factor of sub-objects: 100000 (defined once, by
// the model's drawing interface, model/api/api_draw.h).
int object_id_factor(void);

// The infinite line through view point p along view direction d clipped
// against the window limits: 1 and the two ends (view points) when a part
// is visible, else 0. A zero direction gives the point itself twice when it
// lies inside.
int clip_segment_to_window(const double p[3], const double d[3], double end1[3], double end2[3]);
}

// The display-list path of the OpenGL renderer: while primitives go to
// OpenGL, draw_item hands the item (after its filters) to it; it returns
// what draw_item returns and sets drawn when something was produced. Empty:
// draw_item reports the missing service and returns 0.
struct ItemObjectHooks {
    int (*draw_item_object)(ItemRecord *item, int override_pen, int *drawn) = nullptr;
};
ItemObjectHooks &item_object_hooks();
