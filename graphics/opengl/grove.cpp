// The grove of display lists: adding, making and ending objects, destroying
// them one by one or by group, resetting, replaying and printing.
#include "graphics/opengl/grove.h"

#include <climits>
#include <cstdlib>

#include <GL/glu.h>

#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "kernel/messages/output.h"
#include "model/api/api_draw.h"
#include "model/store/item_chain.h"
#include "model/store/layer_state.h"

// Keeps a table of OpenGL display lists, filed by object id, layer and render mode, and replays
// those of the current mode. OGL_makeObject claims an entry and opens its list, the drawing calls
// that follow are recorded in it, and OGL_endObject closes it; OGL_callLists later replays the
// closed lists. An entry with object id 0 is free and can be claimed again, and scans run from 0
// to the highest index used. The drop and destroy functions free entries chosen by id, layer, item
// type or text flag.
Grove &grove() {
    static Grove g;
    return g;
}

namespace {

void free_entry(GroveElement &e) {
    // Deleting a list needs a current context; without one only the table entry is cleared.
    if (e.list_name && ogl_context_current()) glDeleteLists(e.list_name, 1);
    e = GroveElement();
}

// The item id an object id belongs to.
int64_t owning_item(DisplayObjectId id) { return id > kObjectIdFactor ? id / kObjectIdFactor : id; }

bool is_partition_object(DisplayObjectId id) {
    const int64_t item = owning_item(id);
    // The range is checked before the cast, so a large 64-bit id cannot be narrowed into the
    // number of some other item.
    return item > 0 && item <= INT_MAX && display_object_in_partition(int(item));
}

// Takes a free entry (growing the table when none is left) and opens its
// list; 0 when the object already has a list in this mode or the table or
// the list names are exhausted.
int add_grove_element(DisplayObjectId id, int layer) {
    OglState &s = ogl_state();
    Grove &g = grove();
    // The last ordinary layer is remembered because a partition object made afterwards takes it as
    // its owner layer.
    if (layer != kPartitionLayer) g.current_layer = layer;
    int free_index = -1;
    for (int i = 0; i <= g.highest; ++i) {
        GroveElement &e = g.table[size_t(i)];
        if (e.object_id == 0) {
            if (free_index < 0) free_index = i;
            // A partition object settles for the first free entry. For other layers the scan goes
            // on, since the same object may already stand behind the gap.
            if (layer == kPartitionLayer) break;
        } else if (e.object_id == id && e.render_mode == OGL_getRenderMode()) {
            return 0;
        }
    }
    // Without a gap the entry after the highest used one is taken while the table has room:
    // highest 4 gives index 5.
    if (free_index < 0 && g.highest + 1 < int(g.table.size())) free_index = g.highest + 1;
    const size_t old = g.table.size();
    // The size test keeps the grown table within int, because indexes and highest are ints.
    if (g.next_name == UINT_MAX || (free_index < 0 && old > size_t(INT_MAX - kGroveStep))) {
        vel_printf("ERROR in grove: element not added!\n");
        return 0;
    }
    if (free_index < 0) {
        // Every entry is in use: the table grows by one step.
        g.table.resize(old + kGroveStep);
        free_index = int(old);
    }
    // The reference is taken only now because the resize above can move all entries.
    GroveElement &e = g.table[size_t(free_index)];
    e.object_id = id;
    e.layer = layer;
    e.owner_layer = layer == kPartitionLayer ? g.current_layer : layer;
    e.render_mode = OGL_getRenderMode();
    // Names come from this counter, not from glGenLists. The name of a freed list is not handed
    // out again until OGL_resetGrove restarts the count.
    e.list_name = g.next_name++;
    e.text_flag = s.text_flag;
    // GL_COMPILE records the commands without executing them, so nothing appears until the list is
    // called.
    glNewList(e.list_name, GL_COMPILE);
    s.list_open = 1;
    ++g.rebuilds;
    if (free_index > g.highest) g.highest = free_index;
    return 1;
}

// Drops every used entry the predicate chooses; the number dropped.
template <class Pred>
int drop_where(Pred pred) {
    int dropped = 0;
    // Freed entries leave gaps and highest stays as it was, so entries behind a gap keep their
    // index and are still reached.
    for (int i = 0; i <= grove().highest; ++i) {
        GroveElement &e = grove().table[size_t(i)];
        if (e.object_id != 0 && pred(e)) {
            free_entry(e);
            ++dropped;
        }
    }
    return dropped;
}

bool layer_visible(int grove_layer) {
    // The special layers always show.
    if (grove_layer == kSilhouetteLayer || grove_layer == kHighlightLayer || grove_layer == kPartitionLayer)
        return true;
    // Ordinary grove layers are numbered one above the model's layers: grove layer 1 asks about
    // model layer 0.
    return layer_is_visible(grove_layer - 1) != 0;
}

void call_entry(const GroveElement &e) {
    glCallList(e.list_name);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR && ogl_state().debug_glerror)
        vel_printf("(E)glError: %s caught while rendering.\n", reinterpret_cast<const char *>(gluErrorString(error)));
}

}  // namespace

// With a factor of 100000, part 3 of item 12 gets id 1200003; dividing by the factor gives 12
// back.
DisplayObjectId sub_object_id(int64_t item_id, int64_t k) { return item_id * kObjectIdFactor + k; }

bool object_id_matches(DisplayObjectId e, DisplayObjectId id) {
    if (e == id) return true;
    if (e <= kObjectIdFactor) return false;
    // With a factor of 100000, id 12 matches itself and each of its parts, such as 1200003. A
    // part's id matches its sibling parts too, as both divide to 12, but not the entry of item 12
    // itself.
    return e == id * kObjectIdFactor || e / kObjectIdFactor == id || e / kObjectIdFactor == id / kObjectIdFactor;
}

void grove_init() {
    grove() = Grove();
    grove().table.resize(kGroveStep);
}

// Returns 1 with the list left open, and the caller must then close it with OGL_endObject, passing
// the same polygon value. On 0 no new list was opened: there is no context, another list is open,
// or add_grove_element refused.
int OGL_makeObject(DisplayObjectId id, int pen, int fill, int material, int polygon, int layer) {
    OglState &s = ogl_state();
    if (!ogl_context_current()) return 0;
    if (s.list_open) {
        // Display lists do not nest: the object that is open must be closed first.
        vel_printf("(E) Display list of object %lld not made: another list is open.\n", static_cast<long long>(id));
        return 0;
    }
    if (layer == kPartitionLayer) s.partition_lists_changed = 1;
    if (!add_grove_element(id, layer)) return 0;
    if (s.debug_gl) vel_printf("Make object list isPolygon=%d\n", polygon);
    s.objects_made = 1;
    if (polygon == 1) {
        // A -1 in any of the three leaves the rendering attributes as they are. They are set
        // before the triangles begin because OpenGL accepts few state calls inside a begin/end
        // pair.
        if (pen != -1 && fill != -1 && material != -1) setPolygonRendering(pen, fill, material);
        ogl_begin(GL_TRIANGLES);
    }
    if (s.debug_gl) vel_printf(">>> make new object: id = %lld\n", static_cast<long long>(id));
    return 1;
}

void OGL_endObject(int polygon) {
    OglState &s = ogl_state();
    if (!s.list_open) return;
    if (polygon == 1) {
        // The triangles must be ended before the list, otherwise glEndList falls inside an open
        // primitive.
        ogl_end();
        glFlush();
    }
    glEndList();
    s.list_open = 0;
}

void OGL_destroyObject(DisplayObjectId id) {
    const int debug = ogl_state().debug_gl;
    if (debug) vel_printf("<<< destroy exixsting object: id = %lld\n", static_cast<long long>(id));
    drop_where([&](const GroveElement &e) {
        // Highlight lists survive, while matching entries of every render mode go.
        if (e.layer == kHighlightLayer || !object_id_matches(e.object_id, id)) return false;
        if (debug) vel_printf("<<< destroy exixsting object: id = %d\n", 0);
        return true;
    });
}

void drop_silhouette_objects(int64_t item_id) {
    const int mode = OGL_getRenderMode();
    for (int i = 0; i <= grove().highest; ++i) {
        GroveElement &e = grove().table[size_t(i)];
        // Only parts of the item are taken, only in the current render mode; the item's own entry
        // has an id without the factor and stays.
        if (e.object_id > kObjectIdFactor && e.object_id / kObjectIdFactor == item_id && e.render_mode == mode &&
            e.layer == kSilhouetteLayer)
            free_entry(e);
    }
}

// Unlike OGL_destroyObject, this frees highlight entries as well, but leaves other render modes
// alone.
void OGL_destroyObjectInMode(DisplayObjectId id, int mode) {
    for (int i = 0; i <= grove().highest; ++i) {
        GroveElement &e = grove().table[size_t(i)];
        if (e.object_id == 0 || e.render_mode != mode || !object_id_matches(e.object_id, id)) continue;
        free_entry(e);
        if (id <= kObjectIdFactor) return;
    }
}

void OGL_resetGrove() {
    OglState &s = ogl_state();
    grove().next_name = kFirstGroveList;
    s.stack_modified = 1;
    if (s.debug_gl) vel_printf("Set the stack modified flag to %d.\n", 1);
    drop_where([](const GroveElement &) { return true; });
    OGL_deleteFontLists();
    ogl_texts_clear();
    s.partition_lists_changed = 0;
    // This must follow the dropping, which scans up to highest and would find nothing at -1.
    grove().highest = -1;
}

void OGL_dropPartitionObjects(int all) {
    OglState &s = ogl_state();
    s.partition_lists_changed = 0;
    const int dropped = drop_where([&](const GroveElement &e) {
        // With all at 0, only objects whose item is in the partition now are dropped; otherwise
        // the whole partition layer goes.
        return e.layer == kPartitionLayer && (all || is_partition_object(e.object_id));
    });
    if (dropped) s.partition_lists_changed = 1;
}

void OGL_dropHighlightObjects() {
    drop_where([](const GroveElement &e) { return e.layer == kHighlightLayer; });
}

void OGL_dropSurfaceObjects() {
    drop_where([](const GroveElement &e) {
        const int64_t item = owning_item(e.object_id);
        if (item <= 0 || item > INT_MAX) return false;
        // The sign of the type code is ignored, so -24 counts as 24.
        const int type = std::abs(item_type_by_id(int(item)));
        return type == 20 || (type >= 23 && type <= 26);
    });
    ogl_state().rebuild_pending = 1;
}

void OGL_dropTextObjects() {
    // The flag is the one in force when the list was opened, copied into the entry by
    // add_grove_element.
    drop_where([](const GroveElement &e) { return e.text_flag == 1; });
    ogl_outline_texts_clear();
    ogl_state().partition_lists_changed = 1;
}

void OGL_callLists(int partition_only) {
    const OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("OGL_callLists to process the display lists.\n");
    if (!ogl_context_current()) return;
    glGetError();  // an error left by the drawing before is not the lists'
    const int mode = OGL_getRenderMode();
    // This branch does not look at partition_only; the choice applies only to the plain
    // table-order replay below.
    if (get_memory_traversal()) {
        // In the layer display order; layers beyond position 128 are not drawn.
        const int *order = layer_order_table();
        // Positions run downwards, so the layer at position 0 is replayed last.
        for (int position = 128; position >= 0; --position) {
            const int layer = order[position];
            if (layer == kEmptyLayerEntry) continue;
            for (int i = 0; i <= grove().highest; ++i) {
                const GroveElement &e = grove().table[size_t(i)];
                if (e.object_id == 0 || e.render_mode != mode) continue;
                // The order table holds model layers, hence the + 1. A partition entry is found
                // through its owner layer and so replays at that layer's position, even when that
                // layer is hidden, because the partition layer counts as visible.
                if (e.layer != layer + 1 && e.owner_layer != layer + 1) continue;
                if (layer_visible(e.layer) || layer_visible(e.owner_layer)) call_entry(e);
            }
        }
        return;
    }
    for (int i = 0; i <= grove().highest; ++i) {
        const GroveElement &e = grove().table[size_t(i)];
        if (e.object_id == 0 || e.render_mode != mode || !layer_visible(e.layer)) continue;
        // The test is on the item, not the entry's layer, so lists on ordinary layers also pass
        // when their item is in the partition.
        if (partition_only && !is_partition_object(e.object_id)) continue;
        call_entry(e);
    }
}

void OGL_printGrove() {
    vel_printf("=== Grove ==================\n");
    for (int i = 0; i <= grove().highest; ++i) {
        const GroveElement &e = grove().table[size_t(i)];
        if (e.object_id == 0) continue;
        vel_printf("(%d) - %lld - layer,ownerLayer= (%d,%d) - name= %u - mode=%d\n", i,
                   static_cast<long long>(e.object_id), e.layer, e.owner_layer, e.list_name, e.render_mode);
    }
}

bool grove_has_object(DisplayObjectId id, int mode) {
    for (int i = 0; i <= grove().highest; ++i) {
        const GroveElement &e = grove().table[size_t(i)];
        // The id must be equal: an item that has only part entries is reported as absent.
        if (e.object_id == id && e.render_mode == mode) return true;
    }
    return false;
}
