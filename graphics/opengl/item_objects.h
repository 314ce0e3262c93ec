// Items into display lists: the object bookkeeping of the OpenGL path of
// draw_item (object ids, layers, the erase and highlight behaviour) and the
// OpenGL drawings of the item types that have one: vector series, arcs as
// rational NURBS, points, guide lines, surfaces, solids and irregular
// solids (edges in the line modes, lit faces in the surface modes) and the
// texts of annotations and dimensions.
#pragma once

#include "graphics/opengl/grove.h"

struct ItemRecord;

// Opens the object of an item: 1 when the item was erased (drawn with the
// highlight on) and nothing is to be drawn, 0 when no list was opened (it
// exists in this render mode, or the grove is full), -1 when a list is open
// and the caller draws into it. use_given: the object id is given_id
// instead of the item id (or, inside a submodel, its sub-object id).
int begin_item_object(int item_id, int use_given, DisplayObjectId given_id, int pen, int fill, int material,
                      int polygon, int layer);
// Silhouettes are drawn as objects of their own: OpenGL draws, the render
// mode is shaded (hidden-line or shaded with edges) and OPENGL_SILH is on.
int silhouettes_active(void);
// Opens silhouette sub-object `slot` (0..9) of an item in the current
// render mode with no polygon values in the layer given, after dropping
// the item's sub-objects of that slot made by an earlier drawing in this
// mode (they follow a view that has changed): -1 when a list is open, 0
// when silhouettes are not active or no list could be made.
int begin_silhouette_object(int item_id, int layer, int slot);
// Closes the open silhouette sub-object.
void end_silhouette_object(void);
// Drops the silhouette objects of an item made in the current render mode
// (silhouettes went off: they would show the view they were made for).
void drop_stale_silhouette_objects(int item_id);
// Drops the objects whose hatch lines are spaced in paper units when the
// view scale has changed since they were drawn; 1 when any was dropped
// (the lists must then be rebuilt, not replayed).
int ogl_drop_rescaled_objects(void);
// The display-list path of draw_item (its hook): returns what draw_item
// returns and sets *drawn when something was produced.
int ogl_draw_item_object(ItemRecord *item, int override_pen, int *drawn);
