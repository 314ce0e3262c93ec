// STACK, UNDO, REDO and BOOKMARK on the model layer's stacks and undo
// bookmarks.
#include "commands/files/stack_undo_actions.h"

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/store/model_stack.h"
#include "model/index/undo.h"

namespace {

// One slot for each value from 0 to 256, so the range 0..256 added to an empty list fills it
// exactly; repeated values take a slot each.
constexpr int kSkipSlots = 257;
// Lies outside the accepted 0..256, so an unused slot cannot be mistaken for an entry.
constexpr int kSkipEmpty = -999;

struct SkipList {
    int slots[kSkipSlots];
    int count = 0;
    SkipList() {
        for (int &s : slots) s = kSkipEmpty;
    }
};

SkipList &skip_list() {
    static SkipList list;
    return list;
}

}  // namespace

extern "C" {

void stack_select(int n) {
    // A negative number names no stack either: refused like one above 16.
    if (n > 16 || n < 0) {
        print_text_line("(E) Invalid stack id.");
        return;
    }
    // 0 passes the range check but goes straight to creation, without the existence test.
    if (n >= 1 && stack_exists(n)) MUSTK_activateStack(&n);
    else MUSTK_createStack(&n);
}

// Refills the slots as well as zeroing the count, since the commit hands over the slots alone.
void undo_reset_skip(void) { skip_list() = SkipList(); }

void undo_skip_add(int a, int b) {
    if (!check_range_message(a, 0, 256) || !check_range_message(b, 0, 256)) return;
    SkipList &list = skip_list();
    // With 3 and 5 this appends 3, 4 and 5 after the earlier entries.
    for (int k = a; k <= b && list.count < kSkipSlots; ++k) list.slots[list.count++] = k;
}

// The list is kept afterwards, so later additions extend it until a reset.
void undo_skip_commit(void) { undo_skip_set(skip_list().slots); }

void undo_once(void) { undo_step(); }

void undo_steps(int n) { undo_steps_run(n); }

void undo_enable(int on) { undo_activate(on); }

void undo_indices_on(void) { undo_set_indices(1); }

void undo_indices_off(void) { undo_set_indices(0); }

void undo_pause(int pause) { undo_set_paused(pause); }

void redo_once(void) { redo_step(); }

void redo_steps(int n) { redo_steps_run(n); }

void bookmark_set(void) { undo_bookmark_write(1); }

}  // extern "C"
