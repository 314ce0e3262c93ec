// The end of a solids operation that wrote a solid file: the line naming
// the file, and the solid made a solid-instance item of the model.
#pragma once
#include <cstdint>

// Unless messages are suppressed: "Solid created:" and the file name
// (stored with its closing comma, which is not shown); with item_added the
// note that an instance item was added.
void solid_result_line(const char *name, int length, bool item_added);
// A solid-instance item for instance id with the current fragment and pen,
// at the origin with a unit scale, named by the solid file, and drawn.
// The instance is killed when the item cannot be made. 1 done.
int solid_result_item(int32_t id, const char *name, int length);

// Draws the edges of instance id with the current pen, as the solid of an
// operation that keeps it only as a file is shown; nothing while drawing
// is off.
void solid_draw_wireframe(int32_t id, bool marked_only = false, int pen_add = 0);
// The same under a placement (translation, scale factors and axis images
// with their flags), as an item shows its solid.
void solid_draw_wireframe_placed(int32_t id, bool marked_only, int pen_add, int32_t tf, const double t[3],
                                 int32_t sf, const double s[3], int32_t rf, const double g[9]);

// Writes instance id to the solid file name (which may end in ","). 1 done;
// 0 after the writer's message.
int solid_write_file(const char *name, int32_t id);

struct ItemRecord;
// With the result-item flag: the new instance item for id is made first,
// then the source item leaves the model (so a failure loses nothing). 1
// done; 0 with the instance killed and the source kept.
int solid_replace_item(int32_t id, ItemRecord *source, const char *name, int length);
