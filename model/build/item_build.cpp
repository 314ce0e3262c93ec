// Start and commit of new items, shared by all builders.
#include "model/build/item_build.h"

#include <algorithm>

#include "kernel/containers/arrays.h"
#include "model/store/item_attributes.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/build/pending_attrs.h"

ItemRecord *item_start(int type, int layer, size_t body_bytes) {
    if (body_bytes > kMaxBlockBytes) {
        model_message(16, 26);
        return nullptr;
    }
    ItemRecord *item = item_record_new(1);
    if (!item) return nullptr;
    size_t size = body_bytes + 4;
    item->data = static_cast<unsigned char *>(model_malloc(size));
    if (!item->data) {
        item_record_release(item, 1);
        return nullptr;
    }
    std::memset(item->data, 0, size);
    item->size = uint32_t(size);
    item->type = type;
    item->layer = layer - 1;
    item->occurrence = kAllOccurrences;
    item->member_off = uint32_t(body_bytes);
    item->attr_off = 0;
    return item;
}

void item_discard(ItemRecord *item) { item_record_release(item, 1); }

namespace {

int membership_in(const ModelStack *stack) { return stack->partitions_on ? kMemberPartition : kMemberForeground; }

}  // namespace

int new_item_membership() { return membership_in(active_stack()); }

int item_commit(ItemRecord *item, const int *display, int *id_out) {
    ModelStack *stack = active_stack();
    item_set_membership(item, membership_in(stack));
    if (!pending_attrs_apply(item)) {
        item_discard(item);
        return 0;
    }
    if (display && (display[0] || display[1]) && !item_set_attribute(item, 3, 2, 2, display, 1)) {
        item_discard(item);
        return 0;
    }
    chain_append(stack, item);
    ModelStoreHooks &hooks = model_store_hooks();
    if (hooks.item_committed && !hooks.item_committed(stack, item)) {
        chain_unlink(stack, item);
        item_discard(item);
        return 0;
    }
    item->id = stack->next_id++;
    if (id_out) *id_out = item->id;
    stack->last_built = item->handle;
    stack->last_built_id = item->id;
    stack->last_built_type = item->type;
    stack->modified = 1;
    return 1;
}

int item_enter_new(ItemRecord *item) { return item_enter_new_in(active_stack(), item); }

int item_enter_new_in(ModelStack *stack, ItemRecord *item) {
    // Every item a model file brings passes here: the word is reached
    // directly rather than through the out-of-line accessors.
    const int32_t word = block_get_int(item->data, item->member_off);
    block_set_int(item->data, item->member_off, (word & ~0xF) | membership_in(stack));
    chain_append(stack, item);
    ModelStoreHooks &hooks = model_store_hooks();
    if (hooks.item_committed && !hooks.item_committed(stack, item)) {
        chain_unlink(stack, item);
        return 0;
    }
    item->id = stack->next_id++;
    stack->modified = 1;
    return 1;
}

ItemEntry::ItemEntry(ModelStack *stack)
    : stack_(stack),
      reserved_(membership_in(stack)),
      committed_(model_store_hooks().item_committed),
      first_id_(stack->next_id),
      modified_(stack->modified),
      extent_(index_extent(stack)),
      in_runs_(committed_ == index_enter_committed_item && (reserved_ & 0xF) != 0) {}

bool ItemEntry::end_run() {
    const int length = run_length_;
    run_length_ = 0;
    IndexHeader *index = reserved_index(stack_, __builtin_ctz(uint32_t(reserved_) & 0xFu), true);
    if (index && index_insert(index, -1, run_handles_, size_t(length))) return true;
    // No page could be had (the allocator has said so): the items that fit
    // on the last page go in, and the first that would have needed a page of
    // its own is refused, as it would have been alone.
    int k = 0;
    if (index && !index->pages.empty())
        k = std::min(length, kIndexPageEntries - index->pages.back()->count);
    if (k > 0) index_insert(index, -1, run_handles_, size_t(k));
    // The refused item and those behind it give their ids back.
    stack_->next_id = run_items_[k]->id;
    for (int j = k; j < length; ++j) run_items_[j]->id = 0;
    entered_ -= size_t(length - k);
    last_ = k > 0 ? run_items_[k - 1] : before_run_;
    if (entered_ == 0) stack_->modified = modified_;
    refused_ = true;
    return false;
}

ItemRecord *ItemEntry::finish(ItemRecord *first) {
    if (run_length_ > 0) end_run();
    if (entered_ == 0) return first;
    ItemRecord *last = last_;
    ItemRecord *rest = last->next;
    first->prev = stack_->tail;
    if (stack_->tail)
        stack_->tail->next = first;
    else
        stack_->head = first;
    stack_->tail = last;
    last->next = nullptr;
    if (rest) rest->prev = nullptr;
    entered_ = 0;
    last_ = nullptr;
    return rest;
}

void ItemEntry::take_back() {
    run_length_ = 0;
    if (entered_ == 0 && !refused_) return;
    index_cut_back(stack_, extent_);
    stack_->next_id = first_id_;
    stack_->modified = modified_;
    entered_ = 0;
    last_ = nullptr;
    refused_ = false;
}

ItemRecord *items_enter_new_in(ModelStack *stack, ItemRecord *first) {
    // A model file's items all pass here when they are placed or changed
    // after their reading; a file read as it is enters them while reading.
    ItemEntry entry(stack);
    for (ItemRecord *item = first; item && entry.enter(item); item = item->next) {
    }
    return entry.finish(first);
}

bool read_kernel_array(int handle, int element_bytes, int count, std::vector<unsigned char> *bytes) {
    // An array of another element size would not fit the buffer.
    if (count < 0 || handle <= 0 || kernel_array_count(handle) < count ||
        kernel_array_element_size(handle) != element_bytes)
        return false;
    try {
        bytes->assign(size_t(count) * size_t(element_bytes), 0);
    } catch (...) {
        model_message(16, 27);
        return false;
    }
    if (count == 0) return true;
    kernel_array_fetch(handle, 1, count, bytes->data());
    return true;
}
