// The OpenGL path of the model redraw loop: what redraw_model does on an
// OpenGL window before its traversal (either the whole redraw through the
// redraw decision, or routing the primitives to the renderer and opening a
// pass) and after it (closing the pass).
#pragma once

// Before the traversal: 1 when the redraw is complete (the redraw decision
// ran, or no OpenGL context exists, which is reported); 0 when the loop
// goes on: the primitives go to the renderer, a pass is open and the
// highlight word is 0.
int ogl_redraw_enter(int kind, int *highlight_word);
// After the traversal and the end steps: closes the pass (unless the pass
// end is to be skipped).
void ogl_redraw_leave(int kind);
// After draw_item_list on an OpenGL window: in a surface mode the lists of
// the PARTITION items are dropped for the next redraw to make again;
// otherwise the picture is drawn anew from the lists (nothing while the
// highlight layer is being made).
void ogl_item_list_drawn();
// Draws a redraw kind through the loop, or the item of an id above 100 in
// a pass of its own.
void ogl_draw_kind(int kind);
