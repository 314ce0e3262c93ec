// The two requests of hidden-line removal over a set of items given by the
// caller (a plug-in or the Python layer) instead of a selection: the
// hidden-line drawing and the shaded drawing of the items of an item list,
// in the current view and window, drawn as HIDE and SHADE draw (the caller
// clears the picture first when it wants only them).
#pragma once

struct ItemList;

// The hidden-line drawing of the items of list, or without a list of the
// named index data (length bytes): draw_hidden (first) with the hidden pen
// word (second) for hidden parts; tiles, when given, the columns and rows
// the window is split into (two ints, 1 x 1 without); polygon (third) the
// polygon visibility for all faces; approx_count (fourth) segments per full
// circle (0: no bound); precision the chord precision in pixels (1 when not
// positive). *bytes gets the bytes the request took, *milliseconds its time.
// 1 done, 0 failure (a missing stage says so with an "(E) " line; no list
// and no name: nothing drawn, 0).
int hl_hide_items(int draw_hidden, int hidden_pen, ItemList *list, void *tiles, void *unused, void *data, int length,
                  int polygon, int approx_count, double precision, int *bytes, int *milliseconds);

// The shaded drawing of the items of list: draw_edges (first) draws the
// edges over the shading, polygon (second) the polygon visibility, the
// second flag (flag) the polygon visibility for shaded faces too;
// approx_count and precision as above. 1 done, 0 failure (no list: 0).
int hl_shade_items(int draw_edges, int polygon, ItemList *list, void *unused, int flag, void *unused2,
                   int approx_count, double precision, int *bytes, int *milliseconds);

// Fills the model layer's hooks of the two requests.
void hl_list_requests_attach(void);
