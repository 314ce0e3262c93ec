// Entity.info, Entity.setAttribute and Entity.getAttribute: the description
// of an item and its ten text attributes (attribute slots 6..15).
#include "scripting/entity/entity_methods.h"

#include <string>

#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/model/housekeeping/item_nodes.h"
#include "commands/model/selection/item_filter.h"
#include "kernel/messages/output.h"
#include "model/api/item_by_code.h"
#include "model/index/name_index.h"
#include "model/index/partition_actions.h"
#include "model/index/partitions.h"
#include "model/store/item_attributes.h"
#include "model/store/item_chain.h"
#include "scripting/item_dictionaries.h"
#include "scripting/method_conventions.h"

namespace entity {

namespace {

// A stored attribute text holds at most this many characters.
constexpr size_t kAttributeTextMax = 64;
constexpr int kTextKind = 1;

// The item with the id in the active workspace, null for none.
ItemRecord *item_with_id(int id) { return id > 0 ? item_find_by_id(id) : nullptr; }

bool attribute_number_ok(int number, const char *method) {
    if (number >= 1 && number <= 10) return true;
    vel_printf("(E) %s: the attribute number must be 1 to 10\n", method);
    return false;
}

}  // namespace

PyObject *info(PyObject *, PyObject *args) {
    int id = 0;
    if (!PyArg_ParseTuple(args, "O&:info", script::int32_arg, &id)) return nullptr;
    return build_item_dict(id);
}

PyObject *set_attribute(PyObject *, PyObject *args) {
    int id = 0, number = 0;
    script::Text text;
    if (!PyArg_ParseTuple(args, "O&O&O&:setAttribute", script::int32_arg, &id, script::int32_arg, &number,
                          script::text_arg, &text))
        return nullptr;
    if (!attribute_number_ok(number, "Entity.setAttribute")) return script::none();
    // An attribute is data of the item: it holds one line, nothing that
    // would end or split a statement when it is written out.
    if (!script::text_fits(text, kAttributeTextMax, "Entity.setAttribute") ||
        !script::operand_is_single(text, "Entity.setAttribute"))
        return script::none();
    ItemRecord *item = item_with_id(id);
    if (!item) return script::none();
    if (text.bytes.empty()) item_remove_attribute(item, number + 5, 1);
    else item_set_attribute(item, number + 5, kTextKind, int(text.bytes.size()), text.bytes.data(), 1);
    return script::none();
}

PyObject *get_attribute(PyObject *, PyObject *args) {
    int id = 0, number = 0;
    if (!PyArg_ParseTuple(args, "O&O&:getAttribute", script::int32_arg, &id, script::int32_arg, &number))
        return nullptr;
    if (!attribute_number_ok(number, "Entity.getAttribute")) return script::none();
    const ItemRecord *item = item_with_id(id);
    if (!item) return script::none();
    // Room for the longest slot (255 values of 8 bytes).
    char buffer[2048] = {};
    int count = 0, kind = 0;
    if (!item_get_attribute(item, number + 5, int(sizeof buffer / 4), buffer, &count, &kind) || kind != kTextKind)
        return script::none();
    return script::text_result(buffer, size_t(count));
}

PyObject *node(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *keyword_list[] = {"id", "i", nullptr};
    int id = -1, number = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&:node", const_cast<char **>(keyword_list),
                                     script::int32_arg, &id, script::int32_arg, &number))
        return nullptr;
    if (id == -1 || number == -1) return script::none();
    ItemRecord *item = item_with_id(id);
    // The item joins the partition selection, whose first item the node
    // routine reads: that leaves the item chosen, as NODE does.
    smt_sel_partition_on();
    if (item && !(item->data && (item_membership(item) & kMemberPartition))) reserved_move_one(item, kPartitionIndex);
    if (item && first_partition_item() == item) {
        NodeRequest request;
        request.mode = 4;
        request.node = number;
        item_node(request);
    } else if (item) {
        // Other items stand before it in the partition: its own defining
        // points, numbered from 1 (0 its reference point, the first).
        std::vector<double> points;
        const size_t k = number == 0 ? 0 : size_t(number - 1);
        if (number >= 0 && item_points_by_code(id, 1, true, &points) && 3 * k + 2 < points.size())
            smt_vec_set_cc(&points[3 * k]);
        else
            vel_printf("(E) Entity.node: item %d has no node %d\n", id, number);
    } else {
        vel_printf("(E) Entity.node: no item has the id %d\n", id);
    }
    message_flush();
    double p[3];
    smt_vec_get_cc(p);
    return Py_BuildValue("[(d,d,d)]", p[0], p[1], p[2]);
}

}  // namespace entity
