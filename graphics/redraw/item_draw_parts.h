// The drawers of item_draw's dispatch, one per item type family, on the GDI
// path. Each draws one item through the view projection and the window
// mapping with the override pen applied, sets *drawn when it produced
// something and returns false when the drawing failed.
#pragma once

struct ItemRecord;

bool draw_series_item(const ItemRecord *item, int *drawn);
bool draw_arc_item(const ItemRecord *item, int *drawn);
bool draw_point_item(const ItemRecord *item, int *drawn);
bool draw_line_item(const ItemRecord *item, int *drawn);
// Pipes and bends by their centre lines (the simple mode).
bool draw_pipe_centre_lines(const ItemRecord *item, int *drawn);
// Surfaces, solids and irregular solids by their outlines.
bool draw_area_outline(const ItemRecord *item, int *drawn);

// The GUIDE_TEXT_ATTRIBUTE number in use (-1 none).
extern "C" int guide_text_attribute(void);
