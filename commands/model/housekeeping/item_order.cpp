// The order worker: moves the partition to the end of the item chain or the
// background to its front, and keeps the ordering flag.
#include "commands/model/housekeeping/item_order.h"

#include <utility>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "kernel/messages/messages.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"

namespace {

int g_order_flag = 0;

// The chain cut into joined groups: each group starts with an item whose
// type is not negative and runs over the items joined after it.
std::vector<std::vector<ItemRecord *>> chain_groups(ModelStack *stack) {
    std::vector<std::vector<ItemRecord *>> groups;
    for (ItemRecord *item = stack->head; item; item = item->next) {
        if (groups.empty() || item->type >= 0) groups.emplace_back();
        groups.back().push_back(item);
    }
    return groups;
}

bool group_in(const std::vector<ItemRecord *> &group, int reserved) {
    for (const ItemRecord *item : group)
        if (item_reserved_index(item) == reserved) return true;
    return false;
}

void chain_prepend(ModelStack *stack, ItemRecord *item) {
    item->prev = nullptr;
    item->next = stack->head;
    if (stack->head) stack->head->prev = item;
    else stack->tail = item;
    stack->head = item;
}

// Moves the groups that hold a member of the reserved index to the chain's
// end (to_end) or its front, keeping their order.
void move_groups(int reserved, bool to_end) {
    ModelStack *stack = active_stack();
    std::vector<std::vector<ItemRecord *>> moving;
    for (std::vector<ItemRecord *> &group : chain_groups(stack))
        if (group_in(group, reserved)) moving.push_back(std::move(group));
    if (moving.empty()) return;
    for (const std::vector<ItemRecord *> &group : moving)
        for (ItemRecord *item : group) chain_unlink(stack, item);
    if (to_end) {
        for (const std::vector<ItemRecord *> &group : moving)
            for (ItemRecord *item : group) chain_append(stack, item);
    } else {
        for (auto g = moving.rbegin(); g != moving.rend(); ++g)
            for (auto item = g->rbegin(); item != g->rend(); ++item) chain_prepend(stack, *item);
    }
    model_mark_modified();
}

}  // namespace

int &item_order_code() {
    static int code = 0;
    return code;
}

int item_order_flag() { return g_order_flag; }

int item_order(int sub_code) {
    switch (sub_code) {
        case 0:
        case 1:
            if (!active_stack()->partitions_on || !active_stack()->index_table) {
                print_message_by_value(13, 13);
                cmd_set_iferr_failed();
                return 0;
            }
            move_groups(kPartitionIndex, true);
            return 1;
        case 2:
            if (active_stack()->index_table) move_groups(kBackgroundIndex, false);
            return 1;
        case 3:
        case 4:
            g_order_flag = sub_code == 3 ? 1 : 0;
            return 1;
        default:
            return 0;
    }
}
