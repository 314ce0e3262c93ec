// Entity.info, Entity.setAttribute and Entity.getAttribute: the description
// of an item and its ten text attributes (attribute slots 6..15).
#include "scripting/entity_methods.h"

#include <string>

#include "kernel/messages/output.h"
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

}  // namespace entity
