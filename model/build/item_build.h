// The steps shared by every item builder: a new record with its block laid
// out, the commit at the tail of the active workspace, and reading the
// vertex arrays that builders are given as kernel arrays.
#pragma once
#include <cstddef>
#include <vector>

#include "model/index/name_index.h"
#include "model/store/item_access.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

// A model record of the given type and layer (1-based, stored minus 1) with a
// zeroed block of body_bytes (the fixed part and the arrays) followed by the
// membership word. Null when memory runs out.
ItemRecord *item_start(int type, int layer, size_t body_bytes);

// Frees an item that was started but not committed.
void item_discard(ItemRecord *item);

// Completes a started item: the membership word (PARTITION when partitions
// are on, otherwise FOREGROUND), the pending attributes, the display values
// in slot 3 when display is given and either value is non-zero; links the
// item at the tail of the active workspace, gives it the next id (written to
// *id_out when given) and records it as the item last built. Returns 1; on
// failure the item is unlinked and freed, the id is not used and 0 returned.
int item_commit(ItemRecord *item, const int *display, int *id_out);

// The membership word a new item of the active workspace gets.
int new_item_membership();

// Links a complete model record (its names and attributes its own, made by
// a copy or a read) at the tail of the active workspace as a new item: the
// reserved-index bits of its membership word become those of a new item,
// the index layer enters it (and its named indexes), it gets the next id and
// the model is marked modified. 0 when the index layer refuses it: the item
// is unlinked again, not freed, and the id not used.
int item_enter_new(ItemRecord *item);
// The same into the workspace given (a caller entering many items looks it
// up once).
int item_enter_new_in(ModelStack *stack, ItemRecord *item);
// Enters the detached chain that begins at first (next links), item by item
// as item_enter_new_in would, into the workspace given: ids in chain order.
// Null when every item went in; otherwise the item the index layer refused,
// unlinked again with its next link kept to the rest of the chain, none of
// which was entered.
ItemRecord *items_enter_new_in(ModelStack *stack, ItemRecord *first);

// Enters a model file's items into a workspace one by one while they are
// read, each while it is still in cache, as items_enter_new_in would: the
// membership word, the index layer, the next id. They are linked into the
// workspace's chain only by finish, and take_back undoes every entry (ids,
// indexes, the modified mark) should the reading fail after all. After the
// index layer refuses an item no further item is entered.
class ItemEntry {
public:
    explicit ItemEntry(ModelStack *stack);
    // False once an item has been refused (this one or an earlier one).
    bool enter(ItemRecord *item) {
        if (refused_) return false;
        const int32_t word = (block_get_int(item->data, item->member_off) & ~0xF) | reserved_;
        block_set_int(item->data, item->member_off, word);
        // An item that names no index is one entry at the end of its
        // reserved index, which the index layer's own entry makes: those
        // are put there in runs, not one call each.
        if (in_runs_ && (uint32_t(word) >> 4) == 0) {
            if (run_length_ == 0) before_run_ = last_;
            run_items_[run_length_] = item;
            run_handles_[run_length_++] = item->handle;
            take(item);
            return run_length_ < kRunLength || end_run();
        }
        if (run_length_ > 0 && !end_run()) return false;
        if (committed_ && !committed_(stack_, item)) {
            refused_ = true;
            return false;
        }
        take(item);
        return true;
    }
    // Links the entered items, the first ones of the detached chain that
    // begins at first, at the tail of the workspace. Returns the rest of the
    // chain (its first item unlinked from the entered ones), null when every
    // item of it went in.
    ItemRecord *finish(ItemRecord *first);
    void take_back();
    // The id the first item entered gets (the workspace's next id when the
    // entry began).
    int first_id() const { return first_id_; }

private:
    static const int kRunLength = 256;
    void take(ItemRecord *item) {
        item->id = stack_->next_id++;
        stack_->modified = 1;
        ++entered_;
        last_ = item;
    }
    // Enters the run into the reserved index. False when the index could not
    // take it whole: the items that fit went in, the first that did not is
    // refused, and it and those behind it are not entered.
    bool end_run();

    ModelStack *stack_;
    int32_t reserved_;
    int (*committed_)(ModelStack *, ItemRecord *);
    int first_id_, modified_;
    IndexExtent extent_;
    size_t entered_ = 0;
    ItemRecord *last_ = nullptr;
    bool refused_ = false;
    bool in_runs_;
    int run_length_ = 0;
    ItemRecord *before_run_ = nullptr;
    ItemRecord *run_items_[kRunLength];
    uint32_t run_handles_[kRunLength];
};

// Reads count elements of element_bytes each from element 1 of a kernel
// array into bytes. False (nothing read) when the array does not hold them
// or its elements have another size.
bool read_kernel_array(int handle, int element_bytes, int count, std::vector<unsigned char> *bytes);

// 4 * ceil(n / 4): the bytes a text of n characters takes in a block.
inline size_t text_space(size_t n) { return (n + 3) / 4 * 4; }

// The largest block the builders lay out (the model's counters stop below
// 2 GB anyway); larger requests are invalid values.
const size_t kMaxBlockBytes = size_t(1) << 30;
