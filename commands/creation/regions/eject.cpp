// Eject: the vertices of the working set's surfaces, solids and irregular
// solids that lie inside a shape are removed (with their top vertices and
// further pens), keeping the bridges into holes consistent; an item left
// with two vertices or fewer is deleted.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "commands/creation/regions/boundary_trace.h"
#include "commands/creation/regions/polygon_punch.h"
#include "commands/creation/regions/punch_internal.h"
#include "commands/creation/commit.h"
#include "commands/creation/face_polygon_tests.h"
#include "graphics/display_state.h"
#include "graphics/redraw/redraw.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "model/api/api_modify.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/index/name_index.h"
#include "model/index/partition_actions.h"
#include "model/store/model_stack.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"
#include "model/geometry/region_tests.h"
#include "model/index/traversal.h"

namespace {

// Compares the coordinates bit by bit, with no tolerance: the two copies of a bridge end match
// only when their doubles are identical, and 0.0 differs from -0.0.
bool same(const PointPen &a, const PointPen &b) { return std::memcmp(a.point, b.point, sizeof a.point) == 0; }

// The vertices whose inside flag is clear, moved down; a bridge whose far
// side was dropped goes with it. origin[k] tells which vertex of the input
// position k now holds (for the arrays that go with the vertices). True
// when a vertex was dropped.
bool keep_outside(std::vector<PointPen> *vertices, const std::vector<bool> &inside, std::vector<size_t> *origin) {
    std::vector<PointPen> &v = *vertices;
    const size_t n = v.size();
    origin->resize(n);
    for (size_t i = 0; i < n; ++i) (*origin)[i] = i;
    // Compacts in place: i reads, k is the next free slot and never passes i. With five vertices,
    // no negative words and 1 and 2 inside, origin ends as 0, 3, 4.
    size_t k = 0;
    bool dropped = false;
    for (size_t i = 0; i < n; ++i) {
        const PointPen after = v[(i + 1) % n];
        if (inside[i]) {
            dropped = true;
            // The outline ran from the last kept vertex to this one and straight back, both with
            // negative words. With this far end gone, the kept copy would be followed by its own
            // duplicate, so its slot is given up and the next vertex takes it.
            if (k > 0 && v[i].word < 0 && v[k - 1].word < 0 && same(after, v[k - 1])) --k;
            continue;
        }
        const bool last_negative = k > 0 && v[k - 1].word < 0;
        const PointPen l = k > 0 ? v[k - 1] : PointPen{};
        if (k != i) {
            v[k] = v[i];
            (*origin)[k] = (*origin)[i];
        }
        // The edge from l to the vertex just kept may be one side of a bridge. Its other side is a
        // later negative vertex at the same point, followed by l. That one gets the pen word -1
        // and the origin of the kept vertex, so that both copies later draw the same top vertex
        // and further pen.
        if (last_negative)
            for (size_t j = i + 1; j < n; ++j)
                if (same(v[j], v[k]) && v[j].word < 0 && same(v[(j + 1) % n], l)) {
                    v[j] = v[k];
                    v[j].word = -1;
                    (*origin)[j] = (*origin)[k];
                }
        ++k;
    }
    v.resize(k);
    origin->resize(k);
    return dropped;
}

// The records of a kernel array of 32-bit words (the further pens).
std::vector<int> word_records(int array) {
    int count = kernel_array_count(array), first = 1;
    std::vector<int> out(static_cast<size_t>(count > 0 ? count : 0));
    if (count > 0) kernel_array_fetch(array, first, count, out.data());
    return out;
}

// The caller owns the returned handle and must free it; 0 means the allocation failed. An empty
// vector still allocates an array but stores nothing.
int word_array(const std::vector<int> &words) {
    int size = 4, count = int(words.size()), handle = 0, status = 0, first = 1;
    kernel_array_alloc(size, count, &handle, &status);
    if (status != 0) return 0;
    if (count > 0) kernel_array_store(handle, first, count, words.data());
    return handle;
}

void delete_item(int id) {
    ItemRecord *item = nullptr;
    items_by_id(&id, 1, &item);
    ItemList *list = list_create();
    if (item && list) list_add_item(list, item);
    item_paerbu(kActionDelete, list, "", 0);
    list_delete(list);
}

// What eject reads of one item and writes back.
struct EjectItem {
    int type = 0, layer = 0, style = 0, flags = 0, edge_bit = 0, display[2] = {0, 0};
    double normal[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, depth = 0;
    // Entry k of bottom, top and pens belongs to the same vertex, so a change to one must be
    // repeated in the others. Only irregular solids fill top.
    std::vector<PointPen> bottom, top;
    std::vector<int> pens;  // further pens of solids and irregular solids
    bool has_pens = false;
};

// Copies the item's kernel arrays into vectors and frees the handles, so nothing in the kernel
// stays tied to e. False for any other type or when the inquiry fails.
bool read_item(int id, int type, EjectItem *e) {
    int count = 0, first = 0, second = 0, pens = 0, flag_bit = 0, has_attributes = 0, error = 0;
    e->type = type;
    bool ok = false;
    if (type == kSurface) {
        ok = inquire_surface(-id, &e->layer, e->normal, &count, &first, &e->style, &e->flags, e->display,
                             &has_attributes, &error);
    } else if (type == kSolid) {
        ok = inquire_extrusion(-id, &e->layer, e->normal, e->direction, &e->depth, &count, &first, &pens, &e->style,
                               &e->edge_bit, &flag_bit, e->display, &has_attributes, &error);
    } else if (type == kIrregular) {
        ok = inquire_irregular(-id, &e->layer, e->normal, e->direction, &count, &first, &second, &pens, &e->style,
                               &e->edge_bit, &flag_bit, e->display, &has_attributes, &error);
    }
    if (!ok) return false;
    e->bottom = point_pen_records(first);
    if (second) e->top = point_pen_records(second);
    e->has_pens = pens != 0;
    if (pens) e->pens = word_records(pens);
    for (int handle : {first, second, pens}) kernel_array_free(handle);
    return true;
}

// Writes the item back with its remaining vertices.
void write_item(int id, const EjectItem &e) {
    // The layer goes back one higher than the inquiry gave it: 4 is passed as 5.
    const int n = int(e.bottom.size()), stored_layer = e.layer + 1;
    int error = 0;
    int first = point_pen_array(e.bottom);
    if (e.type == kSurface) {
        modify_surface_item(-id, stored_layer, n, first, e.normal, e.flags, e.style, e.display, &error);
        kernel_array_free(first);
        return;
    }
    // The convexity of the remaining outline goes with a solid.
    int convex = 0;
    // Dropping vertices can change the convexity, so it is computed anew from the reduced outline,
    // which must already be in the kernel array.
    reflex(first, n, e.normal, &convex);
    int pens = e.has_pens ? word_array(e.pens) : 0;
    // The edge flag is the inverse of the bit that was read: 0 goes back as 1, anything else as 0.
    const int pen_mode = e.has_pens ? 1 : 0, edge_flag = e.edge_bit ? 0 : 1;
    if (e.type == kSolid) {
        modify_solid_item(-id, stored_layer, n, e.normal, first, edge_flag, pen_mode, e.style, e.direction, e.depth,
                          convex, pens, e.display, &error);
    } else {
        int second = point_pen_array(e.top);
        modify_irregular_item(-id, stored_layer, n, e.normal, e.direction, first, second, edge_flag, pen_mode,
                              e.style, convex, pens, e.display, &error);
        kernel_array_free(second);
    }
    kernel_array_free(first);
    kernel_array_free(pens);
}

// Eject on one surface, solid or irregular solid; true when it changed.
bool eject_item_vertices(int id, int type) {
    // The tests below depend on the selection region that eject_run sets up beforehand. Only
    // vertices are tested: an edge that crosses the shape with both ends outside leaves the item
    // as it is.
    EjectItem e;
    if (!read_item(id, type, &e)) return false;
    std::vector<bool> inside(e.bottom.size());
    // A vertex of an irregular solid goes only when its bottom and top points are both inside;
    // with just one inside, the pair stays. top is read at bottom's index, so both outlines must
    // be equally long.
    for (size_t k = 0; k < e.bottom.size(); ++k)
        inside[k] = point_in_view_box(e.bottom[k].point) == 1 &&
                    (e.top.empty() || point_in_view_box(e.top[k].point) == 1);
    std::vector<size_t> origin;
    // With nothing dropped the item is never written, and eject_run does not count it.
    if (!keep_outside(&e.bottom, inside, &origin)) return false;
    if (!e.top.empty()) {
        std::vector<PointPen> top;
        // origin picks the top vertices that belong to the remaining bottom ones, so the pairs
        // survive the compaction.
        for (size_t k : origin) top.push_back(e.top[k]);
        e.top.swap(top);
    }
    if (e.has_pens) {
        std::vector<int> pens;
        // A pen list shorter than the outline is filled up with 0.
        for (size_t k : origin) pens.push_back(k < e.pens.size() ? e.pens[k] : 0);
        e.pens.swap(pens);
    }
    // Two vertices enclose no area. A plain quadrilateral with one corner inside becomes a
    // triangle; with two inside it is deleted.
    if (e.bottom.size() <= 2) delete_item(id);
    else write_item(id, e);
    return true;
}

}  // namespace

void eject_run(int kind) {
    const PolygonPunchParams &p = polygon_punch_params();
    // A copy, because the shape takes the place of the current selection region while the vertices
    // are tested.
    const SelectionRegion before = selection_region();
    const int status = punch_shape_region(p.kind, p.a, p.b);
    if (status != 0) {
        const int group = 1, number = 1;
        print_error_with_input(group, number);
        set_iferr(3);
        set_ifyes(0);
        return;
    }
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), kind, 0, 0, "", &items);
    // Ids and types are noted before the first change, since deleting or rewriting items could
    // invalidate the record pointers in items. The sign of the stored type is ignored.
    std::vector<std::pair<int, int>> targets;
    for (const ItemRecord *item : items) {
        const int type = std::abs(item->type);
        if (type == kSurface || type == kSolid || type == kIrregular) targets.push_back({item->id, type});
    }
    int changed = 0;
    for (const auto &t : targets) changed += eject_item_vertices(t.first, t.second) ? 1 : 0;
    // The earlier region is put back before the redraw, so the screen is not drawn with the eject
    // shape still in force.
    selection_region() = before;
    if (!display_state().graphics_output_off) {
        redraw_screen(1);
    }
    // The redraw has happened by now even if no item changed; only a real change is noted and sets
    // ifyes to 1.
    if (changed == 0) {
        set_ifyes(0);
        return;
    }
    creation_note_change();
    set_ifyes(1);
}
