// Moves, swaps and steps of the reserved indexes, and the partition walk.
#include "model/index/partitions.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "kernel/state/flags.h"
#include "model/store/item_chain.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"

namespace {

// Keeps the members of the active workspace's reserved indexes in order while the partition
// statements move them about. Whole-index moves and steps hand a range of positions to
// reserved_move, while the swaps exchange the storage of two indexes and then rewrite the
// membership of their items. Steps cut at group starts, so a joined item stays with its head.
// advance_partition ties these together: it turns partitions on when needed, steps, and reports
// through the IfYes and IfError flags. The error code is shared state that outlives the call that
// set it.
int g_error_code = 0;

// Looks the index up without making the table, so code that reads through the result tests
// has_table first.
IndexHeader *reserved(int number) { return reserved_index(active_stack(), number, false); }

bool has_table() { return workspace_index_table(active_stack(), false) != nullptr; }

// The positions at which the groups of an index start: the first member,
// and every member whose type code is not negative.
std::vector<int> group_starts(const IndexHeader *index) {
    // Type codes 4, -4, 2, -2, -2, 3 give the starts 0, 2 and 5.
    std::vector<int> starts;
    std::vector<uint32_t> handles = index_handles(index);
    for (size_t k = 0; k < handles.size(); ++k) {
        const ItemRecord *item = item_from_handle(handles[k]);
        // Position 0 opens a group even when its type code is negative, and so does a handle
        // without an item; a non-empty index therefore has at least one group.
        if (k == 0 || !item || item->type >= 0) starts.push_back(int(k));
    }
    return starts;
}

int move_all(int from, int to) {
    if (!has_table()) return 1;
    // The count is read before anything moves; target position -1 stands for the end of the index.
    return reserved_move(active_stack(), from, 0, reserved(from)->count, to, -1) ? 1 : 0;
}

int swap_reserved(int a, int b) {
    ModelStack *stack = active_stack();
    if (!has_table()) return 1;
    IndexHeader *first = reserved(a), *second = reserved(b);
    // The headers stay in place and trade contents, so cursors set on either index no longer fit
    // its pages and are detached below.
    std::swap(first->pages, second->pages);
    std::swap(first->count, second->count);
    index_detach_cursors(stack, first);
    index_detach_cursors(stack, second);
    // By now the first header holds the former members of b, so these items are recorded under a.
    for (uint32_t handle : index_handles(first))
        if (ItemRecord *item = item_from_handle(handle)) item_set_reserved_index(item, a);
    for (uint32_t handle : index_handles(second))
        if (ItemRecord *item = item_from_handle(handle)) item_set_reserved_index(item, b);
    return 1;
}

}  // namespace

extern "C" {

int partition_on(void) {
    ModelStack *stack = active_stack();
    if (!workspace_index_table(stack, true)) return 0;
    stack->partitions_on = 1;
    return 1;
}

int foreground_to_partition(void) { return move_all(kForegroundIndex, kPartitionIndex); }
int background_to_foreground(void) { return move_all(kBackgroundIndex, kForegroundIndex); }
int background_foreground_swap(void) { return swap_reserved(kBackgroundIndex, kForegroundIndex); }
int partition_foreground_swap(void) { return swap_reserved(kPartitionIndex, kForegroundIndex); }

int partition_unjoin(void) {
    if (!has_table()) return 1;
    std::vector<uint32_t> handles = index_handles(reserved(kPartitionIndex));
    // Starts at 1: the first member keeps its type code as it is, while a later -4 becomes 4.
    for (size_t k = 1; k < handles.size(); ++k)
        if (ItemRecord *item = item_from_handle(handles[k])) item->type = std::abs(item->type);
    active_stack()->modified = 1;
    return 1;
}

int partition_plain_check(void) {
    if (!has_table()) return 1;
    for (uint32_t handle : index_handles(reserved(kPartitionIndex))) {
        const ItemRecord *item = item_from_handle(handle);
        if (item && item_named_index_count(item) > 0) {
            model_message(16, 14);
            return 0;
        }
    }
    return 1;
}

int index3_purge(void) {
    if (!has_table()) return 1;
    std::vector<ItemRecord *> parked;
    for (uint32_t handle : index_handles(reserved(kBufferIndex)))
        if (ItemRecord *item = item_from_handle(handle)) parked.push_back(item);
    delete_items(active_stack(), parked, false);
    return 1;
}

int background_append(int flag) {
    // FOREGROUND goes first so that its items come before those of PARTITION. If the second move
    // fails, the first one stays done.
    if (!move_all(kForegroundIndex, kBackgroundIndex)) return 0;
    return flag ? move_all(kPartitionIndex, kBackgroundIndex) : 1;
}

int reserved_indexes_empty(void) {
    if (!has_table()) return 1;
    return reserved(kPartitionIndex)->count == 0 && reserved(kBackgroundIndex)->count == 0 &&
                   reserved(kForegroundIndex)->count == 0
               ? 1
               : 0;
}

int partition_step(int count, int *result) {
    if (count < 0) return partition_step_back(-count, result);
    *result = 1;
    if (count == 0) return 1;
    IndexHeader *partition = has_table() ? reserved(kPartitionIndex) : nullptr;
    if (!partition || partition->count == 0) {
        *result = -1;
        return 1;
    }
    std::vector<int> starts = group_starts(partition);
    // starts[count] is the first position left behind: with starts 0, 2, 5 a count of 2 moves
    // positions 0 to 4, and a count of 3 or more takes the whole index.
    const int end = count < int(starts.size()) ? starts[size_t(count)] : partition->count;
    return reserved_move(active_stack(), kPartitionIndex, 0, end, kForegroundIndex, -1) ? 1 : 0;
}

int partition_step_back(int count, int *result) {
    if (count < 0) return partition_step(-count, result);
    *result = 1;
    if (count == 0) return 1;
    IndexHeader *foreground = has_table() ? reserved(kForegroundIndex) : nullptr;
    std::vector<int> starts = foreground ? group_starts(foreground) : std::vector<int>();
    if (int(starts.size()) < count) {
        model_message(7, 64);
        *result = -1;
        return 1;
    }
    // With starts 0, 2, 5 a count of 2 gives position 2, and everything from there to the end goes
    // to the front of PARTITION.
    const int first = starts[starts.size() - size_t(count)];
    return reserved_move(active_stack(), kForegroundIndex, first, foreground->count - first, kPartitionIndex, 0)
               ? 1
               : 0;
}

void advance_partition(int n) {
    ModelStack *stack = active_stack();
    // The move comes before the switch, so the step below finds the old FOREGROUND items in
    // PARTITION. Without a table the move counts as done and partition_on then makes the table.
    if (!stack->partitions_on && (!foreground_to_partition() || !partition_on())) {
        set_iferr(3);
        return;
    }
    int result = 1;
    if (!partition_step(n, &result)) {
        set_iferr(3);
        return;
    }
    set_ifyes(result > 0 ? 1 : 0);
    if (model_store_hooks().partitions_refresh) model_store_hooks().partitions_refresh();
}

ItemRecord *first_partition_item(void) { return index_first_item(reserved(kPartitionIndex), 7, 0); }

// Continues from cursor 7, so first_partition_item must run first and nothing else may use that
// cursor in between.
ItemRecord *next_partition_item(void) { return index_next_item(7); }

int partition_first_item_id(void) {
    const IndexHeader *partition = has_table() ? reserved(kPartitionIndex) : nullptr;
    const ItemRecord *first = partition ? index_member_at(partition, 0) : nullptr;
    if (!active_stack()->partitions_on || !first) {
        model_message(13, 13);
        g_error_code = 3;
        return 0;
    }
    return first->id;
}

int model_error_code(void) { return g_error_code; }
void set_model_error_code(int code) { g_error_code = code; }
}
