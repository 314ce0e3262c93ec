// The instance layer: the global instance list and id counters, creation,
// lookup, cloning, definition copies, release, reset, baking a placement
// into a definition, and clearing the working marks.
#include "modeller/ufo_instances.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_assembly.h"

// Keeps placed uses of shared solid definitions on one doubly linked global list and counts, in
// each definition, the instances that hold it. Creation and cloning both go through
// ufo_instance_new, which takes a use and pushes the record at the head; ufo_instance_free undoes
// both, and the reset frees the head until the list is empty. Copying a definition duplicates its
// record blocks, so the copy can change without its source. Baking a matrix writes into the
// definition itself and so shows in every instance that shares it.
UfoState ufo_state;

// Zeroed memory matters here: id, assembly and the chain links must start as 0 or null. The
// definition is settled before the record is linked, so a failure leaves the list unchanged.
UfoInstance *ufo_instance_new(SolidDefinition *def) {
    auto *inst = static_cast<UfoInstance *>(std::calloc(1, sizeof(UfoInstance)));
    if (!inst) {
        vel_printf("%s", kMsgOutOfMemory);
        return nullptr;
    }
    if (!def) def = solid_definition_new();
    if (!def) {
        std::free(inst);
        return nullptr;
    }
    inst->def = def;
    def->use_count += 1;
    inst->next = ufo_state.ufo_instance_list;
    // The new head's own prev stays null, which is how ufo_instance_free recognises the head.
    if (inst->next) inst->next->prev = inst;
    ufo_state.ufo_instance_list = inst;
    return inst;
}

int ufo_find_instance(int32_t id, UfoInstance **out) {
    // The cast lets negative ids through: -101 becomes 4294967195 and is searched for, while 0 to
    // 99 stop here. Searching for 0 would match any instance that has no id yet or is in no
    // assembly.
    if (static_cast<uint32_t>(id) <= 99u) return 0;
    for (UfoInstance *i = ufo_state.ufo_instance_list;; i = i->next) {
        *out = i;
        if (!i) return 0;
        // An assembly number can belong to several instances; the one nearest the head, hence the
        // newest, is returned.
        if (i->id == id || i->assembly == id) return 1;
    }
}

void ufo_create_instance(int32_t *id, int32_t *err) {
    *err = 0;
    UfoInstance *inst = ufo_instance_new(nullptr);
    if (!inst) {
        vel_printf("\nError - failed to create an instance\n");
        *err = 1;
        return;
    }
    // The number is taken only after creation succeeded, so a failure uses none up.
    inst->id = ufo_state.ufo_next_id++;
    *id = inst->id;
    mat_identity(4, inst->placement);
    mat_identity(4, inst->inverse_placement);
    mat_identity(3, inst->normal_matrix);
    mat_identity(3, inst->inverse_normal_matrix);
}

// Source and clone share one definition, whose use count rises by one, but each has its own
// matrices and can be placed separately. The caller must assign an id before ufo_find_instance can
// find the clone by it.
int ufo_instance_clone(UfoInstance *inst, UfoInstance **out) {
    UfoInstance *copy = inst ? ufo_instance_new(inst->def) : nullptr;
    if (!copy) {
        vel_printf("\nError - failed to create a new instance\n");
        return 0;
    }
    mat_copy(4, inst->placement, copy->placement);
    mat_copy(4, inst->inverse_placement, copy->inverse_placement);
    mat_copy(3, inst->normal_matrix, copy->normal_matrix);
    mat_copy(3, inst->inverse_normal_matrix, copy->inverse_normal_matrix);
    *out = copy;
    return 1;
}

namespace {
// Appends copies of every block of one kind of src to dst's list.
template <typename Record>
int copy_blocks(const SolidDefinition *src, SolidDefinition *dst) {
    using Traits = BrepKindTraits<Record>;
    using Block = RecordBlock<Record, Traits::per_block>;
    const int kind = Traits::kind;
    for (RecordBlockLinks *b = src->first_block[kind]; b; b = b->next) {
        Block *copy = static_cast<Block *>(std::malloc(sizeof(Block)));
        if (!copy) return 0;
        // Only the records are copied. The links of the source block point into the source's list,
        // so brep_link_block has to set those of the copy.
        std::memcpy(copy->records, reinterpret_cast<Block *>(b)->records, sizeof copy->records);
        if (!brep_link_block(dst, kind, &copy->links)) {
            // A block that was not linked belongs to no definition yet and must be freed here.
            std::free(copy);
            return 0;
        }
    }
    return 1;
}
}  // namespace

int solid_definition_copy(const SolidDefinition *src, SolidDefinition **out) {
    *out = nullptr;
    SolidDefinition *dst = src ? solid_definition_new() : nullptr;
    if (!dst) {
        vel_printf("%s", kMsgOutOfMemory);
        return 0;
    }
    dst->box_min = src->box_min;
    dst->box_max = src->box_max;
    // Records refer to each other by id, not by address, so list heads and box corners can be
    // taken over unchanged.
    dst->first_shell = src->first_shell;
    dst->last_shell = src->last_shell;
    std::memcpy(dst->free_head, src->free_head, sizeof dst->free_head);
    dst->highest_face_tag = src->highest_face_tag;
    const bool ok = copy_blocks<BrepShell>(src, dst) && copy_blocks<BrepFace>(src, dst) &&
                    copy_blocks<BrepLoop>(src, dst) && copy_blocks<BrepEdge>(src, dst) &&
                    copy_blocks<BrepVertex>(src, dst) && copy_blocks<BrepGeometry>(src, dst);
    if (!ok) {
        vel_printf("%s", kMsgOutOfMemory);
        solid_definition_free(dst);
        return 0;
    }
    *out = dst;
    return 1;
}

void ufo_instance_free(UfoInstance *inst) {
    if (!inst) return;
    // A null prev alone does not prove that the record is the head, so the list head is compared
    // before it is moved.
    if (inst->prev)
        inst->prev->next = inst->next;
    else if (ufo_state.ufo_instance_list == inst)
        ufo_state.ufo_instance_list = inst->next;
    if (inst->next) inst->next->prev = inst->prev;
    // The assembly chain has no head to update; joining the two neighbours is enough.
    if (inst->prev_member) inst->prev_member->next_member = inst->next_member;
    if (inst->next_member) inst->next_member->prev_member = inst->prev_member;
    if (ufo_state.ufo_current == inst) ufo_state.ufo_current = nullptr;
    if (inst->def) {
        inst->def->use_count -= 1;
        // With two instances on a definition, the first release leaves the count at 1 and keeps
        // it; the second brings it to 0 and frees it.
        if (inst->def->use_count <= 0) solid_definition_free(inst->def);
    }
    std::free(inst);
}

void ufo_reset_instances() {
    while (ufo_state.ufo_instance_list) ufo_instance_free(ufo_state.ufo_instance_list);
    ufo_state.ufo_next_temp_id = -101;
    ufo_state.ufo_next_id = 101;
}

namespace {
// Transforms the box held by two geometry ids, when it has both corners.
int transform_box(SolidDefinition *def, int32_t min_id, int32_t max_id, const double m[16]) {
    // A missing corner id means there is no box, which counts as success; an id without a record
    // is an error.
    if (min_id <= 0 || max_id <= 0) return 1;
    BrepGeometry *lo = brep_find_geometry(def, min_id), *hi = brep_find_geometry(def, max_id);
    if (!lo || !hi) return 0;
    box_transform(m, lo->xyz, hi->xyz);
    return 1;
}

template <typename Record, typename Fn>
int for_each_in_list(SolidDefinition *def, int32_t first, Record *(*find)(const SolidDefinition *, int32_t),
                     Fn fn) {
    for (int32_t id = first; id > 0;) {
        Record *r = find(def, id);
        if (!r || !fn(r)) return 0;
        // The link is read after fn has run, so fn must not release the record or change its next.
        id = r->next;
    }
    return 1;
}
}  // namespace

int ufo_apply_matrix(SolidDefinition *def, const double m[16], const double n[9]) {
    const double det = mat3_det(n);
    if (det == 0.0) {
        vel_printf("\nError - invalid instancing matrix\n");
        return 0;
    }
    // A negative determinant means the matrix reflects: diagonal (-1, 1, 1) gives -1, while a
    // uniform scale of 2 gives 8 and keeps the orientation.
    const bool mirrored = det < 0.0;
    if (!transform_box(def, def->box_min, def->box_max, m)) return 0;
    return for_each_in_list<BrepShell>(def, def->first_shell, brep_find_shell, [&](BrepShell *s) {
        if (!transform_box(def, s->box_min, s->box_max, m)) return false;
        auto move_point = [&](BrepVertex *v) {
            BrepGeometry *g = brep_find_geometry(def, v->point);
            if (!g) return false;
            double q[3];
            mat4_apply_point(m, g->xyz, q);
            vec_copy3(q, g->xyz);
            return true;
        };
        if (!for_each_in_list<BrepVertex>(def, s->first_vertex, brep_find_vertex, move_point)) return false;
        if (mirrored) {
            // Reflection turns counter-clockwise into clockwise, so the two loops trade sides and
            // each wing moves to the opposite side and sense. With pccw 5 and ncw 8, the edge ends
            // with pccw 8 and ncw 5.
            auto reverse = [](BrepEdge *e) {
                std::swap(e->nloop, e->ploop);
                std::swap(e->pccw, e->ncw);
                std::swap(e->nccw, e->pcw);
                return true;
            };
            if (!for_each_in_list<BrepEdge>(def, s->first_edge, brep_find_edge, reverse)) return false;
        }
        bool bad_normal = false;
        auto turn_face = [&](BrepFace *f) {
            if (f->normal > 0) {
                BrepGeometry *g = brep_find_geometry(def, f->normal);
                if (!g) return false;
                double q[3];
                mat3_apply_vector(n, g->xyz, q);
                // Scaling in the matrix changes the length, so the normal is brought back to unit
                // length before it is stored.
                if (!vec_unit3(q, g->xyz)) {
                    vel_printf("\nError - invalid face equation\n");
                    bad_normal = true;
                    return false;
                }
            }
            return transform_box(def, f->box_min, f->box_max, m) != 0;
        };
        return for_each_in_list<BrepFace>(def, s->first_face, brep_find_face, turn_face) && !bad_normal;
    });
}

namespace {
template <typename Record>
void clear_class_words(SolidDefinition *def) {
    using Traits = BrepKindTraits<Record>;
    using Block = RecordBlock<Record, Traits::per_block>;
    for (RecordBlockLinks *b = def->first_block[Traits::kind]; b; b = b->next)
        for (Record &r : reinterpret_cast<Block *>(b)->records) r.class_word = 0;
}
}  // namespace

// The bits combine: 5 clears shells and edges. Loops and geometry have no bit here.
void brep_clear_marks(SolidDefinition *def, int kind_bits) {
    if (kind_bits & 1) clear_class_words<BrepShell>(def);
    if (kind_bits & 2) clear_class_words<BrepFace>(def);
    if (kind_bits & 4) clear_class_words<BrepEdge>(def);
    if (kind_bits & 8) clear_class_words<BrepVertex>(def);
}

int cokill(const int32_t *id, int32_t *err) {
    *err = 0;
    if (ufo_kill(*id)) return 1;
    *err = 1;
    return 0;
}
