// The final action of INTERSECTION.
#include "commands/solids/statements/intersection_action.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/solid_access/solid_access.h"
#include "commands/solids/solid_params.h"
#include "kernel/messages/messages.h"
#include "model/index/traversal.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"

namespace {

bool shape_operand(const ItemRecord *item) {
    const int type = std::abs(item->type);
    return type == kShapeSurface || type == kShapeCurve;
}

// Where the next point goes: numbered point variables P<n> (index 0) or
// the elements of a point array from its index on.
struct PointStore {
    std::string name;
    int index = 0;
    bool started = false;
    int number = 0;

    void put(const double point[3]) {
        if (!started) {
            // P10 starts at 10: the number after the name's first letter.
            number = index > 0 ? index : std::atoi(name.c_str() + (name.empty() ? 0 : 1));
            started = true;
        }
        int status = 0;
        if (index > 0) {
            const int length = int(name.size());
            modpaa(name.c_str(), &length, &number, point, &status);
        } else {
            const std::string target = "P" + std::to_string(number);
            const int length = int(target.size());
            modpva(target.c_str(), &length, point, &status);
        }
        ++number;
    }
};

// One intersection; false when the shape layer failed (the statement ends).
bool intersect(int first, int second, PointStore *store) {
    std::vector<double> points(size_t(kMostIntersectionPoints) * 3);
    int count = 0;
    if (!solid_command_hooks().shape_intersect_items(first, second, &count, points.data())) return false;
    const ShapeParams &sp = shape_params();
    if (count < 1 || sp.result_var_length < 1) return true;
    count = std::min(count, kMostIntersectionPoints);
    for (int k = 0; k < count; ++k) store->put(&points[size_t(k) * 3]);
    if (sp.count_var_given) {
        const double value = count;
        const int length = int(std::strlen(sp.count_var));
        int status = 0;
        if (sp.count_var_index < 1)
            modnva(sp.count_var, length, value, &status);
        else
            modnar(sp.count_var, length, sp.count_var_index, value, &status);
    }
    return true;
}

}  // namespace

extern "C" void shape_intersection(void) {
    const SolidParams &p = solid_params();
    const int first = p.value_count >= 1 ? int(p.values[1]) : 0;
    if (first <= 0) return;
    if (!solid_command_hooks().shape_intersect_items) {
        cmd_error("INTERSECTION of shape-layer items is not available");
        return;
    }
    const ShapeParams &sp = shape_params();
    PointStore store;
    store.name.assign(sp.result_var, size_t(std::max(0, sp.result_var_length)));
    store.index = sp.result_var_index;
    const int second = p.value_count >= 2 ? int(p.values[2]) : 0;
    if (second != 0) {
        intersect(first, second, &store);
        return;
    }
    // Every shape-layer item of the partition, but none that the
    // intersections themselves add.
    const int next_id = next_item_id();
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), 3, 0, 0, "", &items);
    if (items.empty() || !shape_operand(items.front())) return;
    for (ItemRecord *item : items) {
        if (item->id >= next_id) break;
        if (!shape_operand(item)) continue;
        if (!intersect(first, item->id, &store)) return;
    }
}
