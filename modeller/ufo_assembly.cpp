// Duplicates, transformed copies, release by id and assembly chains of
// solid instances.
#include "modeller/ufo_assembly.h"

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

namespace {
const char *const kMsgNoInstance = "\nError - failed to find instance of the UFO\n";

UfoInstance *chain_first(UfoInstance *i) {
    while (i->prev_member) i = i->prev_member;
    return i;
}

UfoInstance *chain_last(UfoInstance *i) {
    while (i->next_member) i = i->next_member;
    return i;
}

// Puts the free instance x in front of member y of a chain, keeping y's
// earlier neighbour linked.
void insert_before(UfoInstance *x, UfoInstance *y) {
    x->prev_member = y->prev_member;
    if (y->prev_member) y->prev_member->next_member = x;
    x->next_member = y;
    y->prev_member = x;
    x->assembly = y->assembly;
}
}  // namespace

int ufo_duplicate(int32_t id, int32_t *new_id) {
    *new_id = 0;
    UfoInstance *src = nullptr, *copy = nullptr;
    if (!ufo_find_instance(id, &src)) {
        vel_printf("%s", kMsgNoInstance);
        return 0;
    }
    if (!ufo_instance_clone(src, &copy)) {
        vel_printf("\nError - failed to duplicate the instance\n");
        return 0;
    }
    ufo_state.ufo_current = copy;
    copy->id = ufo_state.ufo_next_id++;
    *new_id = copy->id;
    return 1;
}

int ufo_copy_transform(int32_t id, const double t[16], const double n[9], const double t_inv[16],
                       const double n_inv[9], int32_t *new_id) {
    *new_id = 0;
    UfoInstance *src = nullptr;
    if (!ufo_find_instance(id, &src)) {
        vel_printf("%s", kMsgNoInstance);
        return 0;
    }
    SolidDefinition *def = nullptr;
    if (!solid_definition_copy(src->def, &def)) {
        vel_printf("\nError - failed to copy UFO\n");
        return 0;
    }
    UfoInstance *copy = ufo_instance_new(def);
    if (!copy) {
        vel_printf("\nError - failed to create an instance\n");
        solid_definition_free(def);
        return 0;
    }
    ufo_state.ufo_current = copy;
    copy->id = ufo_state.ufo_next_id++;
    mat_mult(4, t, src->placement, copy->placement);
    mat_mult(3, n, src->normal_matrix, copy->normal_matrix);
    mat_mult(4, src->inverse_placement, t_inv, copy->inverse_placement);
    mat_mult(3, src->inverse_normal_matrix, n_inv, copy->inverse_normal_matrix);
    *new_id = copy->id;
    return 1;
}

int ufo_kill(int32_t id) {
    if (id == 0) {
        ufo_reset_instances();
        return 1;
    }
    UfoInstance *inst = nullptr;
    if (!ufo_find_instance(id, &inst)) {
        vel_printf("%s", kMsgNoInstance);
        return 0;
    }
    ufo_instance_free(inst);
    return 1;
}

void ufo_kill_current(int32_t id) {
    UfoInstance *cur = ufo_state.ufo_current;
    if (cur && cur->id == id) {
        ufo_instance_free(cur);
        ufo_state.ufo_current = nullptr;
        return;
    }
    vel_printf("\nWarning - failed to kill instance\n");
}

int ufo_assemble(int32_t id_a, int32_t id_b, int32_t *assembly) {
    UfoInstance *a = nullptr, *b = nullptr;
    if (!ufo_find_instance(id_a, &a) || !ufo_find_instance(id_b, &b)) {
        vel_printf("%s", kMsgNoInstance);
        return 0;
    }
    if (a == b || (a->assembly != 0 && a->assembly == b->assembly)) {
        // Already one chain: joining it to itself would make it circular.
        *assembly = a->assembly;
        return 1;
    }
    if (a->assembly == 0 && b->assembly == 0) {
        a->assembly = b->assembly = ufo_state.ufo_next_id++;
        a->next_member = b;
        b->prev_member = a;
    } else if (a->assembly == 0) {
        insert_before(a, b);
    } else if (b->assembly == 0) {
        insert_before(b, a);
    } else {
        UfoInstance *tail = chain_last(a), *head = chain_first(b);
        tail->next_member = head;
        head->prev_member = tail;
        for (UfoInstance *i = head; i; i = i->next_member) i->assembly = a->assembly;
    }
    *assembly = a->assembly;
    return 1;
}
