// The partition treatment worker over the item filter: the filter becomes
// the request of the model's selection walk (with the region tests for a
// region of items), and the items the walk delivers get their partition
// action (count, erase, partition, index, buffer).
#include "commands/model/treat4.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/model/selection/filter_attributes.h"
#include "commands/model/selection/item_filter.h"
#include "commands/model/housekeeping/kill_items.h"
#include "commands/model/selection/region_params.h"
#include "commands/model/selection/region_select.h"
#include "kernel/containers/bits.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/name_index.h"
#include "model/index/partition_actions.h"
#include "model/index/partitions.h"
#include "model/index/selection_walk.h"
#include "model/index/traversal.h"

namespace {

int fail(const char *text) {
    cmd_report_line(text, kSeverityError, 0, 0, 1, 0);
    return 0;
}

// Traversal kinds of the walk's sources.
const int kWholeChain = 9, kPartitionKind = 3, kBackgroundKind = 4, kNamedIndexKind = 7;
const int kLayerBits = 257;

// Whether any text criterion (l=, class=, a1= ... a10=) was given.
bool texts_given(const ItemFilter &f) {
    bool texts = f.l_text.given || f.class_text.given;
    for (int i = 1; i <= 10; ++i) texts = texts || f.attribute_texts[i].given;
    return texts;
}

bool region_given() { return region_params().kind != 0; }

// A filter text as the walk compares it: upper-cased, cut to limit
// characters, a wildcard pattern when it holds a wildcard and was not typed
// in single quotes.
void text_criterion(const FilterText &text, size_t limit, TextCriterion *c) {
    std::string t = text.text.substr(0, std::min(limit, sizeof c->text - 1));
    for (char &ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    c->present = 1;
    c->wildcard = text.quoted && t.find_first_of("*?#~") != std::string::npos ? 1 : 0;
    c->length = static_cast<int>(t.size());
    std::memcpy(c->text, t.data(), t.size());
}

// The walk over the item filter. With filtered the filter's choices apply;
// without, every item of the source is taken. The request keeps pointers
// into this object, so it lives as long as the walk.
class FilterWalk {
public:
    FilterWalk(int action, int source, bool filtered) {
        const ItemFilter &f = item_filter();
        SelectionRequest &r = request_;
        r.action = action;
        r.source_kind = source;
        r.layer_set = layers_;
        r.result = &list_;
        std::memset(layers_, 0, sizeof layers_);
        for (int n = 0; n < kLayerBits; ++n)
            if (!filtered || !f.fragments_given || f.fragments[n]) mapset(layers_, n);
        for (int t = 1; t <= 27; ++t) r.type_flags[t - 1] = !filtered || !f.types_given || f.types[t] ? 1 : 0;
        if (!filtered) return;
        if (f.patterns_given) {
            patterns_ = f.model_patterns;
            r.pattern_flag = 1;
            r.patterns = patterns_.c_str();
            r.patterns_length = static_cast<int>(patterns_.size());
            r.type_flags[kSubmodel - 1] = 1;
        }
        // INDEX names the index it builds in the field of x=, which is then
        // no criterion.
        if (by_index_name()) {
            r.second_flag = 1;
            r.second_kind = kNamedIndexKind;
            r.second_name = f.index_name.c_str();
            r.second_length = static_cast<int>(f.index_name.size());
        }
        for (int n = 1; n <= 10; ++n)
            if (f.attribute_texts[n].given) {
                text_criterion(f.attribute_texts[n], 132, &r.extra_texts[n - 1]);
                r.extra_text_flag = 1;
            }
        if (f.l_text.given) text_criterion(f.l_text, 16, &r.name);
        if (f.class_text.given) text_criterion(f.class_text, 8, &r.description);
        if (f.attributes_given) {
            r.criteria_flag = 1;
            r.criteria = filter_criteria();
        }
        // A filter whose every value was refused chooses nothing, never all.
        if (f.filter_given && !f.types_given && !f.fragments_given && !f.uid_given && !by_index_name() &&
            !f.attributes_given && !texts_given(f) && !region_given())
            std::fill(r.type_flags, r.type_flags + 27, 0);
    }
    ~FilterWalk() {
        if (list_) list_delete(list_);
    }
    FilterWalk(const FilterWalk &) = delete;
    FilterWalk &operator=(const FilterWalk &) = delete;

    static bool by_index_name() {
        const ItemFilter &f = item_filter();
        return !f.index_name.empty() && treatment() != 19;
    }
    static int &treatment() {
        static int code = 0;
        return code;
    }

    SelectionRequest &request() { return request_; }

    // Runs the walk; false (with an "(E) " line) when the region cannot be
    // had or the item list could not be made.
    bool run() {
        if (region_given()) {
            if (!region_select_setup(region_params(), &region_)) return false;
            request_.region_flag = 1;
            request_.region_crossing = 0;
            request_.region_corners = region_.corners;
            request_.region_centre = region_.centre;
        }
        selection_walk(&request_);
        if (model_error_code() != 0) return fail("The items cannot be listed") != 0;
        return true;
    }
    ItemList *list() const { return list_; }

private:
    SelectionRequest request_;
    unsigned char layers_[(kLayerBits + 7) / 8 + 1];
    std::string patterns_;
    RegionTest region_;
    ItemList *list_ = nullptr;
};

// Applies a partition action to what a walk delivered.
int apply(int action, const FilterWalk &walk, const std::string &name = std::string()) {
    if (!item_paerbu(action, walk.list(), name.c_str(), static_cast<int>(name.size())))
        return fail("The partition action failed");
    return 1;
}

// The COUNT target: a numeric variable, or an element of a numeric array
// written name[index].
void count_target(SelectionRequest *r, std::string *name) {
    const std::string &target = item_filter().count_target;
    if (target.empty()) return;
    const size_t bracket = target.find('[');
    *name = target.substr(0, bracket);
    r->count_index = bracket == std::string::npos ? 0 : std::atoi(target.c_str() + bracket + 1);
    r->count_name = name->c_str();
    r->count_name_length = static_cast<int>(name->size());
}

int count_items() {
    const ItemFilter &f = item_filter();
    FilterWalk walk(2, f.count_partition ? kPartitionKind : kWholeChain, true);
    std::string name;
    count_target(&walk.request(), &name);
    return walk.run() ? 1 : 0;
}

int erase_walk(int source, bool filtered, bool alone, bool submodels_only) {
    FilterWalk walk(kActionDelete, source, filtered);
    SelectionRequest &r = walk.request();
    if (alone) {
        // A second index that is the source is walked alone.
        r.second_flag = 1;
        r.second_kind = source;
    }
    if (submodels_only)
        for (int t = 1; t <= 27; ++t) r.type_flags[t - 1] = t == kSubmodel ? 1 : 0;
    return walk.run() ? apply(kActionDelete, walk) : 0;
}

int erase_items() {
    const ItemFilter &f = item_filter();
    if (f.erase_partition && !erase_walk(kPartitionKind, false, false, false)) return 0;
    if (f.erase_background && !erase_walk(kBackgroundKind, false, true, false)) return 0;
    if (f.erase_submodel && !erase_walk(kWholeChain, false, false, true)) return 0;
    if (f.filter_given && !erase_walk(kWholeChain, true, false, false)) return 0;
    return 1;
}

// The item of uid= with its joined items, as the walk would list it.
ItemList *uid_list(int uid) {
    std::vector<ItemRecord *> items;
    if (!traversal_items(active_stack(), 9, 0, 0, nullptr, &items)) return nullptr;
    ItemList *list = nullptr;
    bool taking = false;
    for (ItemRecord *item : items) {
        if (item->type > 0) taking = item->id == uid;
        if (!taking) continue;
        if (!list) list = list_create();
        if (list) list_add_item(list, item);
    }
    return list;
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
    const int action = f.sign == 0 ? kActionPartitionSet : f.sign > 0 ? kActionPartitionAdd : kActionPartitionRemove;
    if (f.uid_given) {
        ItemList *list = uid_list(f.uid);
        if (!list && !kernel_flags().interp_quiet && !messages_are_suppressed()) print_message_by_value(1, 47);
        set_ifyes(list ? 1 : 0);
        const int done = item_paerbu(action, list, "", 0);
        if (list) list_delete(list);
        if (!done) return fail("The partition cannot be changed");
    } else {
        FilterWalk walk(action, f.sign < 0 ? kPartitionKind : kWholeChain, true);
        if (!walk.run() || !apply(action, walk)) return 0;
    }
    set_partition_active(1);
    return 1;
}

int index_items() {
    const ItemFilter &f = item_filter();
    const int length = static_cast<int>(f.index_name.size());
    if (f.kill) {
        std::vector<ItemRecord *> items;
        if (!traversal_items(active_stack(), kNamedIndexKind, 0, length, f.index_name.c_str(), &items))
            return fail(("No index of the name " + f.index_name).c_str());
        if (!items.empty()) delete_items(active_stack(), items, true);
        return 1;
    }
    if (!f.filter_given) return 1;
    const int action = f.sign < 0 ? kActionIndexRemove : kActionIndexAdd;
    // The index built is the walk's first index: items already in it are
    // passed over; the whole chain is the source.
    FilterWalk walk(action, kNamedIndexKind, true);
    SelectionRequest &r = walk.request();
    r.source_name = f.index_name.c_str();
    r.source_length = length;
    if (action == kActionIndexAdd) {
        r.second_flag = 1;
        r.second_kind = kWholeChain;
    }
    return walk.run() ? apply(action, walk, f.index_name) : 0;
}

bool move_all(int from, int to) {
    ModelStack *stack = active_stack();
    const IndexHeader *index = reserved_index(stack, from, false);
    if (!index || index->count == 0) return true;
    return reserved_move(stack, from, 0, index->count, to, -1);
}

// BUFFER: the chosen items (the partition with "partition", the filter's
// items, else every item of the workspace) are parked in the buffer; the
// items parked before are purged from the model unless "append" is given.
// With "erase" the parked items also leave the screen.
int buffer_items() {
    const ItemFilter &f = item_filter();
    const int action = f.buffer_erase ? kActionBufferErase : kActionBuffer;
    FilterWalk walk(action, f.buffer_partition ? kPartitionKind : kWholeChain, f.filter_given != 0);
    walk.request().keep_buffer = f.buffer_append;
    return walk.run() ? apply(action, walk) : 0;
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

extern "C" int treat4(int code) {
    FilterWalk::treatment() = code;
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

bool reserved_move_all(int from, int to) { return move_all(from, to); }

std::vector<std::vector<ItemRecord *>> item_groups_of(int kind) {
    std::vector<ItemRecord *> items;
    std::vector<std::vector<ItemRecord *>> groups;
    if (!traversal_items(active_stack(), kind, 0, 0, nullptr, &items)) return groups;
    for (ItemRecord *item : items) {
        if (item->type < 0) {
            if (!groups.empty()) groups.back().push_back(item);
            continue;
        }
        groups.push_back({item});
    }
    return groups;
}
