// The depth order of the surface items of an index; see
// surfaces_depth_sort.h.
#include "commands/solids/surfaces_depth_sort.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "model/api/api_hooks.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace {

constexpr int kSurfaceType = 1;

struct Depth {
    double depth;
    int position;  // in the index
    uint32_t handle;
};

// The mean of a surface's points.
bool surface_mean(const ItemRecord *item, double mean[3]) {
    const int n = item_vertex_count(item);
    if (n <= 0) return false;
    mean[0] = mean[1] = mean[2] = 0.0;
    for (int k = 0; k < n; ++k) {
        double p[3];
        if (!item_vertex(item, kFirstPolygon, k, p)) return false;
        for (int i = 0; i < 3; ++i) mean[i] += p[i] / n;
    }
    return true;
}

// The view direction (away from the viewer) and, in a perspective view,
// the eye it is measured from.
void view_axis(double direction[3], double eye[3], bool *perspective) {
    const ViewParameters &v = view_parameters();
    *perspective = view_state().is_3d != 0;
    if (*perspective) {
        for (int i = 0; i < 3; ++i) {
            direction[i] = v.direction[i];
            eye[i] = v.eye[i];
        }
    } else {
        // The view's depth axis taken back into the model.
        const double zero[3] = {0, 0, 0}, depth[3] = {0, 1, 0};
        double o[3], d[3];
        view_to_world(zero, o);
        view_to_world(depth, d);
        for (int i = 0; i < 3; ++i) {
            direction[i] = d[i] - o[i];
            eye[i] = 0.0;
        }
    }
}

IndexHeader *chosen_index(int kind, int name_length, const char *name, bool *failed) {
    *failed = false;
    ModelStack *stack = active_stack();
    if (kind == 3) return reserved_index(stack, kPartitionIndex, false);
    if (kind == 5) {
        if (!partition_on()) {
            *failed = true;
            return nullptr;
        }
        return reserved_index(stack, kForegroundIndex, false);
    }
    if (kind == 7) {
        char stored[kIndexNameBytes];
        index_name_store(name, name ? name_length : 0, stored);
        return named_index_find(stack, stored);
    }
    return nullptr;
}

int depth_sort_hook(int kind, int length, const char *name) { return surfaces_depth_sort(kind, length, name); }

}  // namespace

extern "C" int surfaces_depth_sort(int kind, int name_length, const char *name) {
    bool failed = false;
    IndexHeader *index = chosen_index(kind, name_length, name, &failed);
    if (failed) return 0;
    if (!index || index->count == 0) return 1;
    const bool named = index->reserved == kNotReserved;
    double direction[3], eye[3];
    bool perspective = false;
    view_axis(direction, eye, &perspective);

    const std::vector<uint32_t> handles = index_handles(index);
    std::vector<Depth> surfaces;
    for (size_t k = 0; k < handles.size(); ++k) {
        const ItemRecord *item = index_member_at(index, int(k));
        if (!item || item->type != kSurfaceType) continue;
        const ItemRecord *next = k + 1 < handles.size() ? index_member_at(index, int(k + 1)) : nullptr;
        if (next && next->type <= 0) continue;  // continued by a joined item
        double mean[3];
        if (!surface_mean(item, mean)) continue;
        double depth = 0.0;
        for (int i = 0; i < 3; ++i) depth += (mean[i] - eye[i]) * direction[i];
        surfaces.push_back({depth, int(k), handles[k]});
    }
    if (surfaces.empty()) return 1;
    if (!perspective) {
        const double nearest =
            std::min_element(surfaces.begin(), surfaces.end(), [](const Depth &a, const Depth &b) {
                return a.depth < b.depth;
            })->depth;
        for (Depth &d : surfaces) d.depth -= nearest;
    }
    std::vector<Depth> sorted, behind;
    for (const Depth &d : surfaces) (d.depth >= 0.0 ? sorted : behind).push_back(d);
    if (sorted.empty()) return 1;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Depth &a, const Depth &b) { return a.depth > b.depth; });

    // The other members in their order (and, in a reserved index, the
    // surfaces behind the eye in their places), then the sorted surfaces.
    std::vector<bool> moved(handles.size(), false);
    for (const Depth &d : sorted) moved[size_t(d.position)] = true;
    if (named)
        for (const Depth &d : behind) moved[size_t(d.position)] = true;
    std::vector<uint32_t> order;
    order.reserve(handles.size());
    for (size_t k = 0; k < handles.size(); ++k)
        if (!moved[k]) order.push_back(handles[k]);
    for (const Depth &d : sorted) order.push_back(d.handle);

    ModelStack *stack = active_stack();
    index_detach_cursors(stack, index);
    index_clear(index);
    if (!index_insert(index, 0, order)) {
        index_clear(index);
        index_insert(index, 0, handles);
        return 0;
    }
    // A surface that left a named index no longer names it.
    if (named)
        for (const Depth &d : behind) {
            ItemRecord *item = item_from_handle(d.handle);
            const int at = item ? item_name_position(item, index->name) : -1;
            if (at >= 0) item_index_name_remove(item, at, 1);
        }
    stack->modified = 1;
    return 1;
}

void attach_surfaces_depth_sort() { advanced_operation_hooks().items_project = depth_sort_hook; }
