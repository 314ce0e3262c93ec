// KILL, LAST and ALL over the chain, the partition and the background: the
// items are chosen by traversal kind and taken with their joined items.
#include "commands/model/housekeeping/kill_items.h"

#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "model/store/item_chain.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "model/index/traversal.h"
#include "model/index/undo.h"

namespace {

int active_flag = 0;
int pack_flag = 0;

// The items a traversal kind visits, grouped by head (type > 0).
std::vector<std::vector<ItemRecord *>> groups_of(int kind) {
    std::vector<ItemRecord *> items;
    std::vector<std::vector<ItemRecord *>> groups;
    // Kind 3 walks the partition, 4 the background and 9 all items. A refused traversal gives the
    // same empty result as one that finds nothing.
    if (!traversal_items(active_stack(), kind, 0, 0, nullptr, &items)) return groups;
    for (ItemRecord *item : items) {
        // Types 5, -5, 3 become the groups {5, -5} and {3}. A negative item that arrives before
        // any head is dropped, so every group starts with a positive type and front() is valid for
        // the callers.
        if (item->type < 0 && !groups.empty()) groups.back().push_back(item);
        else if (item->type > 0) groups.push_back({item});
    }
    return groups;
}

void delete_all(const std::vector<std::vector<ItemRecord *>> &groups) {
    std::vector<ItemRecord *> items;
    for (const auto &g : groups) items.insert(items.end(), g.begin(), g.end());
    // Returning here keeps an empty set from being noted as a change for UNDO.
    if (items.empty()) return;
    delete_items(active_stack(), items, true);
    // A removal is a change like any other: the next UNDO bookmarks it first
    // and goes back to the bookmark before it.
    undo_note_change(1);
}

// The groups are collected in full before the first removal, so taking items out cannot disturb
// the walk. Only the head of each group is passed on. The first failure stops the loop, and items
// removed before it stay removed.
bool empty_partition() {
    int status = 0;
    for (const auto &g : groups_of(3)) {
        GenericIndexDeleteItem(3, "PARTITION", g.front(), &status);
        if (status != 0) return false;
    }
    return true;
}

int failed(const char *text) {
    cmd_report_line(text, kSeverityError, 0, 0, 1, 0);
    return 0;
}

}  // namespace

extern "C" int pack_partitions(void) {
    ModelStack *stack = active_stack();
    // The switch-on is attempted only when partitions are off; the refresh hook below is optional
    // and skipped when none is installed.
    if (!stack->partitions_on && !partition_on()) return failed("The partitions cannot be switched on");
    if (model_store_hooks().partitions_refresh) model_store_hooks().partitions_refresh();
    return 1;
}

extern "C" void set_pack_mode(int on) { pack_flag = on ? 1 : 0; }

extern "C" int partition_active(void) { return active_flag; }
extern "C" void set_partition_active(int active) { active_flag = active ? 1 : 0; }

// Every known code clears the active flag, even when nothing was there to delete; an unknown code
// returns earlier and leaves it alone.
extern "C" int kill_items(int code, int n) {
    switch (code) {
        case 1: delete_all(groups_of(3)); break;
        case 2: delete_all(groups_of(4)); break;
        case 3: {
            auto groups = groups_of(9);
            std::vector<std::vector<ItemRecord *>> submodels;
            // The head's type is positive by construction, so comparing it with 10 needs no abs;
            // the items joined to a submodel go with it.
            for (auto &g : groups)
                if (g.front()->type == 10) submodels.push_back(g);
            delete_all(submodels);
            break;
        }
        case 4: delete_all(groups_of(9)); break;
        case 5: {
            auto groups = groups_of(9);
            if (n <= 0) break;
            // Drops the leading groups so that the last n remain: with 7 groups and n = 3, the
            // first 4 are erased. When n reaches the group count, nothing is erased and all are
            // deleted.
            if (static_cast<size_t>(n) < groups.size()) groups.erase(groups.begin(), groups.end() - n);
            delete_all(groups);
            break;
        }
        default: return failed("Unknown kill code");
    }
    active_flag = 0;
    return 1;
}

extern "C" int last_items(int n) {
    // Partitions must be on before the old members are taken out, and the old members must be gone
    // before new ones are added, or they would mix with the last n.
    if (!partition_on() || !empty_partition()) return failed("The partition cannot be changed");
    auto groups = groups_of(9);
    // With n = 0 every group is erased, so the partition stays empty but is still marked active
    // below.
    if (static_cast<size_t>(n) < groups.size()) groups.erase(groups.begin(), groups.end() - n);
    int status = 0;
    for (const auto &g : groups) {
        GenericIndexAddItem(5, "PARTITION", g.front(), &status);
        if (status != 0) return failed("The partition cannot be changed");
    }
    active_flag = 1;
    return 1;
}

// The flag is cleared only after the emptying succeeded, so a failure leaves the active state as
// it was.
extern "C" int partition_reset_all(void) {
    if (!empty_partition()) return failed("The partition cannot be reset");
    active_flag = 0;
    return 1;
}
