// The partition treatment worker over the item filter: the chain walk that
// chooses the items, and the count, erase, partition and index treatments.
#include "commands/model/treat4.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/message_lines.h"
#include "cmdlang/variable_exports.h"
#include "commands/model/filter_attributes.h"
#include "commands/model/item_filter.h"
#include "commands/model/kill_items.h"
#include "model/item_attributes.h"
#include "model/item_chain.h"
#include "model/item_layout.h"
#include "model/item_record.h"
#include "model/model_stack.h"
#include "model/name_index.h"
#include "model/partitions.h"
#include "model/public/velko_api.h"
#include "model/traversal.h"

namespace {

int fail(const char *text) {
    cmd_report_line(text, kSeverityError, 0, 0, 1, 0);
    return 0;
}

int g_treatment = 0;  // the code of the treatment running

// INDEX names the index it builds in the field of x=, which is then no
// criterion.
bool by_index_name() { return !item_filter().index_name.empty() && g_treatment != 19; }

// Whether any of the text criteria (l=, class=, a1= ... a10=) was given.
bool texts_given() {
    const ItemFilter &f = item_filter();
    bool texts = f.l_text.given || f.class_text.given;
    for (int i = 1; i <= 10; ++i) texts = texts || f.attribute_texts[i].given;
    return texts;
}

// Whether the item is a member of the named index of x=.
bool in_named_index(const ItemRecord *item, const std::string &index_name) {
    const int n = item_index_name_count(item);
    for (int k = 0; k < n; ++k) {
        char stored[16];
        if (!item_index_name_at(item, k, stored)) continue;
        int length = 16;
        while (length > 0 && (stored[length - 1] == ' ' || stored[length - 1] == '\0')) --length;
        if (index_name.size() == size_t(length) && index_name.compare(0, std::string::npos, stored, length) == 0)
            return true;
    }
    return false;
}

// The group heads of a walk kind (joined items follow their head) that meet
// the filter, each with the items joined to it.
std::vector<std::vector<ItemRecord *>> chosen_groups(int kind, bool everything) {
    std::vector<ItemRecord *> items;
    std::vector<std::vector<ItemRecord *>> groups;
    if (!traversal_items(active_stack(), kind, 0, 0, nullptr, &items)) return groups;
    bool taking = false;
    for (ItemRecord *item : items) {
        if (item->type < 0) {
            if (taking) groups.back().push_back(item);
            continue;
        }
        taking = everything || filter_matches_item(item);
        if (taking) groups.push_back({item});
    }
    return groups;
}

int count_items() {
    const ItemFilter &f = item_filter();
    const auto groups = chosen_groups(f.count_partition ? 3 : 9, false);
    if (f.count_target.empty()) return 1;
    const double value = static_cast<double>(groups.size());
    const int length = static_cast<int>(f.count_target.size());
    int status = 0;
    modnva(f.count_target.c_str(), &length, &value, &status);
    if (status != 0) return fail("The count cannot be stored in its variable");
    return 1;
}

void delete_groups(const std::vector<std::vector<ItemRecord *>> &groups) {
    std::vector<ItemRecord *> items;
    for (const auto &g : groups) items.insert(items.end(), g.begin(), g.end());
    if (!items.empty()) delete_items(active_stack(), items, true);
}

int erase_items() {
    const ItemFilter &f = item_filter();
    if (f.erase_partition) delete_groups(chosen_groups(3, true));
    if (f.erase_background) delete_groups(chosen_groups(4, true));
    if (f.erase_submodel) {
        std::vector<std::vector<ItemRecord *>> submodels;
        for (auto &g : chosen_groups(9, true))
            if (g.front()->type == 10) submodels.push_back(g);
        delete_groups(submodels);
    }
    if (f.filter_given) delete_groups(chosen_groups(9, false));
    return 1;
}

int partition_items() {
    const ItemFilter &f = item_filter();
    if (f.partition_mode == 1 || (!f.filter_given && !f.reverse && f.partition_mode == 0)) {
        if (!partition_on()) return fail("The partition cannot be switched on");
        set_partition_active(1);
        return 1;
    }
    if (f.partition_mode == 2) {
        // The members stay where they are, so PARTITION on brings them back.
        active_stack()->partitions_on = 0;
        set_partition_active(0);
        return 1;
    }
    if (f.reverse) {
        if (!partition_foreground_swap()) return fail("The partition cannot be reversed");
        return 1;
    }
    if (!partition_on()) return fail("The partition cannot be switched on");
    int status = 0;
    if (f.sign == 0) {
        // The partition becomes exactly the chosen items.
        for (const auto &g : chosen_groups(3, true)) GenericIndexDeleteItem(3, "PARTITION", g.front(), &status);
    }
    for (const auto &g : chosen_groups(9, false)) {
        if (f.sign < 0) GenericIndexDeleteItem(3, "PARTITION", g.front(), &status);
        else GenericIndexAddItem(5, "PARTITION", g.front(), &status);
        if (status != 0) return fail("The partition cannot be changed");
    }
    set_partition_active(1);
    return 1;
}

int index_items() {
    const ItemFilter &f = item_filter();
    const char *name = f.index_name.c_str();
    int status = 0;
    if (f.kill) {
        std::vector<ItemRecord *> items;
        const int length = static_cast<int>(f.index_name.size());
        if (!traversal_items(active_stack(), 7, 0, length, name, &items))
            return fail(("No index of the name " + f.index_name).c_str());
        if (!items.empty()) delete_items(active_stack(), items, true);
        return 1;
    }
    if (!f.filter_given) return 1;
    IndexCreate(name, &status);
    if (status != 0) return fail(("The index " + f.index_name + " cannot be made").c_str());
    for (const auto &g : chosen_groups(9, false)) {
        if (f.sign < 0) GenericIndexDeleteItem(8, name, g.front(), &status);
        else GenericIndexAddItem(10, name, g.front(), &status);
        if (status != 0) return fail(("The index " + f.index_name + " cannot be changed").c_str());
    }
    return 1;
}

// Moves one item from the reserved index it is in to the end of another.
bool move_item_to(ItemRecord *item, int to) {
    ModelStack *stack = active_stack();
    const int from = item_reserved_index(item);
    if (from == kNotReserved || from == to) return true;
    const IndexHeader *index = reserved_index(stack, from, false);
    if (!index) return false;
    for (int p = 0; p < index->count; ++p)
        if (index_member_at(index, p) == item) return reserved_move(stack, from, p, 1, to, -1);
    return false;
}

bool move_all(int from, int to) {
    ModelStack *stack = active_stack();
    const IndexHeader *index = reserved_index(stack, from, false);
    if (!index || index->count == 0) return true;
    return reserved_move(stack, from, 0, index->count, to, -1);
}

// BUFFER: the chosen items (the partition with "partition", the filter's
// items, else every item of the workspace) are parked in the buffer; an
// earlier buffer goes back to the foreground first unless "append" is
// given, so nothing parked is lost.
int buffer_items() {
    const ItemFilter &f = item_filter();
    if (!reserved_index(active_stack(), kBufferIndex, true)) return fail("The buffer cannot be made");
    std::vector<std::vector<ItemRecord *>> groups;
    if (f.buffer_partition) groups = chosen_groups(3, true);
    else groups = chosen_groups(9, !f.filter_given);
    if (!f.buffer_append && !move_all(kBufferIndex, kForegroundIndex)) return fail("The buffer cannot be emptied");
    for (const auto &g : groups)
        for (ItemRecord *item : g)
            if (!move_item_to(item, kBufferIndex)) return fail("The items cannot be buffered");
    // With "erase" the parked items also leave the screen at once.
    if (f.buffer_erase)
        for (const auto &g : groups)
            for (const ItemRecord *item : g) erase_item_by_id(item->id);
    return 1;
}

// UNBUFFER: every parked item comes back to the end of the foreground.
int unbuffer_items() {
    if (!move_all(kBufferIndex, kForegroundIndex)) return fail("The buffer cannot be emptied");
    return 1;
}

// SWAP: the buffer changes places with the foreground (with "partition",
// with the partition).
int swap_items() {
    ModelStack *stack = active_stack();
    const int other = item_filter().buffer_partition ? kPartitionIndex : kForegroundIndex;
    const IndexHeader *buffer = reserved_index(stack, kBufferIndex, true);
    const IndexHeader *workspace = reserved_index(stack, other, true);
    if (!buffer || !workspace) return fail("The buffer cannot be made");
    const int parked = buffer->count, active = workspace->count;
    if (active > 0 && !reserved_move(stack, other, 0, active, kBufferIndex, -1)) return fail("SWAP failed");
    if (parked > 0 && !reserved_move(stack, kBufferIndex, 0, parked, other, -1)) return fail("SWAP failed");
    return 1;
}

}  // namespace

bool filter_matches_item(const ItemRecord *item) {
    const ItemFilter &f = item_filter();
    const bool by_index = by_index_name();
    // A filter whose every value was refused chooses nothing, never all.
    const bool texts = texts_given();
    if (f.filter_given && !f.types_given && !f.fragments_given && !f.uid_given && !by_index && !f.attributes_given &&
        !texts)
        return false;
    if (f.uid_given && item->id != f.uid) return false;
    if (by_index && !in_named_index(item, f.index_name)) return false;
    const int type = std::abs(item->type);
    // i=$names chooses the submodels of those model files beside the types.
    const bool by_pattern = f.patterns_given && type == kSubmodel && filter_patterns_match(item);
    if (f.types_given && (type > 27 || !f.types[type]) && !by_pattern) return false;
    const int fragment = item->layer + 1;
    if (f.fragments_given && (fragment < 0 || fragment > 256 || !f.fragments[fragment])) return false;
    if (f.attributes_given && !filter_attributes_match(item)) return false;
    if (texts && !filter_texts_match(item)) return false;
    return true;
}

extern "C" int treat4(int code) {
    g_treatment = code;
    if (item_filter().attributes_given) filter_attributes_prepare();
    switch (code) {
        case 5: return count_items();
        case 9: return erase_items();
        case 11: return partition_items();
        case 19: return index_items();
        case 16: return buffer_items();
        case 17: return unbuffer_items();
        case 18: return swap_items();
        default: return fail("Unknown partition treatment");
    }
}

bool reserved_move_item(ItemRecord *item, int to) { return move_item_to(item, to); }

bool reserved_move_all(int from, int to) { return move_all(from, to); }

std::vector<std::vector<ItemRecord *>> item_groups_of(int kind) { return chosen_groups(kind, true); }
