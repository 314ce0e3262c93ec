// The 16 model workspaces, the active one, and the links of their item
// chains.
#include "model/store/model_stack.h"

#include "kernel/messages/output.h"
#include "model/model_files/model_file_hooks.h"

namespace {

// The active field holds a workspace number, 1 to 16, so its array entry is active - 1. The
// constructor marks workspace 1 as created, so there is a usable active workspace before any call
// to MUSTK_createStack.
struct StackState {
    ModelStack stacks[kStackCount];
    int active = 1;
    unsigned changes = 0;  // changes recorded since start
    StackState() { stacks[0].number = 1; }
};

StackState &state() {
    // Built on the first call, so the state is ready even if another file's static initialiser
    // asks for it.
    static StackState s;
    return s;
}

void print_missing_stack(int n) { vel_printf("(E) Stack %d does exist yet.\n", n); }

void free_chain(ItemRecord *first) { item_free(first, 1); }

}  // namespace

ModelStoreHooks &model_store_hooks() {
    static ModelStoreHooks hooks;
    return hooks;
}

ModelStack *active_stack() { return &state().stacks[state().active - 1]; }

ModelStack *model_stack(int n) {
    if (n < 1 || n > kStackCount) return nullptr;
    return &state().stacks[n - 1];
}

// Overwrites both links of the item, so it must not be in a chain when passed in.
void chain_append(ModelStack *stack, ItemRecord *item) {
    item->next = nullptr;
    item->prev = stack->tail;
    if (stack->tail)
        stack->tail->next = item;
    else
        stack->head = item;
    stack->tail = item;
}

void chain_unlink(ModelStack *stack, ItemRecord *item) {
    // An item without a predecessor moves the head only if it is the head, so a record that is in
    // no chain leaves both ends alone.
    if (item->prev)
        item->prev->next = item->next;
    else if (stack->head == item)
        stack->head = item->next;
    if (item->next)
        item->next->prev = item->prev;
    else if (stack->tail == item)
        stack->tail = item->prev;
    // Needs item->prev, so it must run before the links are cleared below. With chain A, B, C and
    // the mark on B, the mark becomes A; unlinking a marked head leaves it null.
    if (stack->mark == item) stack->mark = item->prev;
    if (stack->current == item) stack->current = nullptr;
    for (TraversalSlot &slot : stack->slots) {
        if (slot.current == item) slot.current = nullptr;
        if (slot.next == item) slot.next = nullptr;
    }
    item->next = item->prev = nullptr;
}

extern "C" {

int MUSTK_createStack(const int *n) {
    ModelStack *stack = model_stack(*n);
    if (!stack) {
        print_missing_stack(*n);
        return 0;
    }
    // Creating a workspace again keeps its items and id counter; only the number is set and the
    // workspace made active.
    stack->number = *n;
    state().active = *n;
    if (model_store_hooks().shape_registry_select_slot) model_store_hooks().shape_registry_select_slot(*n);
    return 1;
}

int MUSTK_activateStack(const int *n) {
    ModelStack *stack = model_stack(*n);
    if (!stack || stack->number == 0) {
        print_missing_stack(*n);
        return 0;
    }
    state().active = *n;
    if (model_store_hooks().shape_registry_select_slot) model_store_hooks().shape_registry_select_slot(*n);
    return 1;
}

int MUSTK_getActiveStack(void) { return state().active; }

void MUSTK_resetStacks(void) {
    for (ModelStack &stack : state().stacks) {
        // The chains and the index table must go before the assignment below, which overwrites the
        // pointers to them.
        free_chain(stack.head);
        free_chain(stack.aux_a);
        free_chain(stack.aux_b);
        if (stack.index_table && model_store_hooks().index_table_free)
            model_store_hooks().index_table_free(stack.index_table);
        stack = ModelStack();
    }
    // The loop left every number at 0, which MUSTK_activateStack refuses.
    state().stacks[0].number = 1;
    state().active = 1;
    kept_brep_texts_clear();
}

int stack_exists(int n) {
    ModelStack *stack = model_stack(n);
    return stack ? stack->number : 0;
}

int next_item_id(void) { return active_stack()->next_id; }

ItemRecord *get_last_item(void) { return item_from_handle(active_stack()->last_built); }

void model_mark_modified(void) {
    // The flag belongs to one workspace, while the count is shared by all and is not cleared by
    // MUSTK_resetStacks.
    active_stack()->modified = 1;
    ++state().changes;
}

unsigned model_change_count(void) { return state().changes; }
}
