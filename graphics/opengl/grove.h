// The grove: the table of display lists of the OpenGL renderer, one list per
// drawn object (an item, a sub-object of an item, a highlight copy, the
// content of a special partition), each kept with its layer, the render
// mode it was compiled in and its list name. Objects are compiled once and
// replayed by every pass until they are destroyed, dropped by group or the
// grove is reset.
//
// List names: 1..256 the bitmap glyphs, 257..4352 the outline glyphs of
// font slots 1..16 (slot k at k x 256 + 1), grove lists from 4353 upward,
// so no grove list ever takes a glyph list's name. Object ids are 64-bit:
// the sub-object form item id x 100000 + k cannot wrap for any 32-bit item
// id.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <vector>

using DisplayObjectId = int64_t;

constexpr int64_t kObjectIdFactor = 100000;
constexpr GLuint kFirstGroveList = 17 * 256 + 1;
constexpr int kGroveStep = 128;
// Layers of special objects.
constexpr int kSilhouetteLayer = 996, kHighlightLayer = 998, kPartitionLayer = 999;

struct GroveElement {
    DisplayObjectId object_id = 0;  // 0: a free entry
    int layer = 0;                  // item layer + 1, or 996, 998, 999
    int owner_layer = 0;            // the layer, or for 999 the current layer when it was made
    int render_mode = 0;
    GLuint list_name = 0;
    int text_flag = 0;
};

struct Grove {
    std::vector<GroveElement> table;  // its size is the capacity
    int highest = -1;                 // highest used index
    GLuint next_name = kFirstGroveList;
    int current_layer = 0;
    int rebuilds = 0;                 // lists compiled since the package start (tests count them)
};

Grove &grove();

// The sub-object id item id x 100000 + k.
DisplayObjectId sub_object_id(int64_t item_id, int64_t k);
// Whether a grove entry's object id belongs to a destroy request for id.
bool object_id_matches(DisplayObjectId entry, DisplayObjectId id);

// Makes the grove empty with room for 128 entries (package start).
void grove_init();
// Opens the display list of a new object: 1 when a list was opened (the
// caller draws the object and closes it with OGL_endObject and the same
// polygon flag), 0 when the object already has a list in the current
// render mode (it is reused and nothing may be drawn), when another list is
// still open, when no OpenGL context is current, or when the grove cannot
// grow. pen, fill and material (-1: none) set the polygon rendering of a
// polygon object, whose triangle block is opened here.
int OGL_makeObject(DisplayObjectId id, int pen, int fill, int material, int polygon, int layer);
// Closes the open list; polygon 1 first ends the open triangle block.
void OGL_endObject(int polygon);
// Deletes the lists of an object and its sub-objects (highlight copies stay).
void OGL_destroyObject(DisplayObjectId id);
// The same, only among the lists compiled in one render mode, highlight
// copies included; a plain item id stops at the first list deleted.
void OGL_destroyObjectInMode(DisplayObjectId id, int mode);
// Deletes every list and the font lists and starts the names again; the
// table keeps its capacity.
void OGL_resetGrove();
void OGL_dropPartitionObjects(int all);
// Deletes the silhouette-layer sub-objects of an item compiled in the
// current render mode.
void drop_silhouette_objects(int64_t item_id);
void OGL_dropHighlightObjects();
void OGL_dropSurfaceObjects();
void OGL_dropTextObjects();
// Executes the lists of the current render mode in visible layers (in the
// layer display order when it is on); partition_only: only those of
// PARTITION members. A list after which OpenGL reports an error is
// reported under DEBUG_GLERROR and never executed again in this pass.
void OGL_callLists(int partition_only);
void OGL_printGrove();
// Whether an object has a list in a render mode.
bool grove_has_object(DisplayObjectId id, int mode);
