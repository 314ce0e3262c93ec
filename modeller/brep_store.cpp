// The record store of a solid definition: blocks per kind, id arithmetic,
// lookup through the index of blocks, creation from the free list
// (last freed first) or a new block, and freeing back to the free list.
#include "modeller/brep_store.h"

#include <cstdlib>
#include <cstring>

#include "kernel/messages/output.h"

// Turns signed ids into record addresses and manages slots in fixed-size blocks, one set per kind.
// A creation call takes a slot through take_slot, clears it and chains it to the owner's list; a
// kill call unlinks it, frees the geometry it owns and hands the slot to release_slot. The sign of
// a record's id tells live from free, so lookups, free lists and double-kill checks all rest on
// it. The definition header holds the shared state: free heads, block counts and the block index,
// which must stay in step with creation order because ids are computed from block position.
const char *const kMsgFailedToFindAddress = "\nError - failed to find address\n";
const char *const kMsgOutOfMemory = "\nError - system has run out of memory\n";

// The message goes through "%s", so a percent sign in it prints as it stands.
int modeller_fail(const char *message) {
    vel_printf("%s", message);
    return 0;
}

namespace {

// The second word of a record: the list's next link while the record lives,
// the free link while its slot is free.
int32_t &link_word(BrepShell &r) { return r.next; }
int32_t &link_word(BrepFace &r) { return r.next; }
int32_t &link_word(BrepLoop &r) { return r.next; }
int32_t &link_word(BrepEdge &r) { return r.next; }
int32_t &link_word(BrepVertex &r) { return r.next; }
int32_t &link_word(BrepGeometry &r) { return r.link; }

// An id is its own address: for face 40 with 32 per block, 39 / 32 + 1 gives block 2 and 39 % 32
// gives slot 7. Only that one slot is looked at, so the cost does not depend on list length.
template <typename Record>
Record *find_record(const SolidDefinition *def, int32_t id) {
    using Traits = BrepKindTraits<Record>;
    using Block = RecordBlock<Record, Traits::per_block>;
    if (!def || id == 0) return nullptr;
    // Widened to 64 bits first, because negating the lowest 32-bit value would overflow.
    const int64_t magnitude = id < 0 ? -static_cast<int64_t>(id) : id;
    const int64_t n = def->block_count[Traits::kind];
    const int64_t k = (magnitude - 1) / Traits::per_block + 1;
    if (k > n) return nullptr;
    RecordBlockLinks *b = def->block_index[Traits::kind][k - 1];
    // The cast from links to block holds because links is the first member of RecordBlock.
    Record &r = reinterpret_cast<Block *>(b)->records[(magnitude - 1) % Traits::per_block];
    // The signed comparison makes a live id miss a slot that has since been freed, which is how
    // stale ids are noticed until the slot is reused.
    return r.id == id ? &r : nullptr;
}

// Takes a slot of the kind: the head of the free list, or the first slot of
// a new block whose other slots join the free list.
template <typename Record>
Record *take_slot(SolidDefinition *def) {
    using Traits = BrepKindTraits<Record>;
    using Block = RecordBlock<Record, Traits::per_block>;
    const int kind = Traits::kind;
    // Free heads are positive ids, with 0 for an empty list, although the slots they name hold the
    // negated id.
    if (def->free_head[kind] <= 0) {
        Block *block = static_cast<Block *>(std::calloc(1, sizeof(Block)));
        if (!block) {
            vel_printf("%s", kMsgOutOfMemory);
            return nullptr;
        }
        // Must be read before brep_link_block raises the count. For a second face block it gives 1
        // * 32 + 1 = 33.
        const int32_t first = def->block_count[kind] * Traits::per_block + 1;
        if (!brep_link_block(def, kind, &block->links)) {
            std::free(block);
            return nullptr;
        }
        block->records[0].id = first;
        // In that second face block, slots 1 to 31 get ids -34 to -64 and links 35 to 64, the last
        // link being 0. Slot 0 is handed out live, so the free list starts at 34.
        for (int i = 1; i < Traits::per_block; ++i) {
            block->records[i].id = -(first + i);
            link_word(block->records[i]) = i + 1 < Traits::per_block ? first + i + 1 : 0;
        }
        def->free_head[kind] = first + 1;
        return &block->records[0];
    }
    // Looking up the negated head finds the slot only if it is still marked free; a live slot on
    // the free list is reported instead of being handed out twice.
    Record *r = find_record<Record>(def, -def->free_head[kind]);
    if (!r) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return nullptr;
    }
    // The popped slot keeps its old link word and contents. new_listed clears them for listed
    // kinds, while a geometry record keeps whatever its doubles held.
    def->free_head[kind] = link_word(*r);
    r->id = -r->id;
    return r;
}

// Puts a live slot on the free list of its kind.
template <typename Record>
void release_slot(SolidDefinition *def, Record *r) {
    // The id must be stored as the new head before its sign flips; a negative head would read as
    // an empty list in take_slot and strand the freed slots.
    const int kind = BrepKindTraits<Record>::kind;
    link_word(*r) = def->free_head[kind];
    def->free_head[kind] = r->id;
    r->id = -r->id;
}

// Appends a fresh record at the tail of an owner list. 0 when the old tail
// is missing (the record then goes back on the free list).
template <typename Record>
int list_append(SolidDefinition *def, Record *r, int32_t *first, int32_t *last) {
    r->next = 0;
    r->prev = *last;
    if (*last) {
        // The tail is looked up before first or last changes, so a missing tail leaves the owner's
        // list as it was.
        Record *tail = find_record<Record>(def, *last);
        if (!tail) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        tail->next = r->id;
    } else {
        *first = r->id;
    }
    *last = r->id;
    return 1;
}

// Takes a record out of the list whose ends are given. In a list 3, 5, 9, unlinking 5 sets 3's
// next to 9 and 9's prev to 3; unlinking a sole member leaves both ends 0. The ends must belong to
// the list the record is really on, since they are overwritten when it is first or last. The owner
// word is left alone.
template <typename Record>
int list_unlink(SolidDefinition *def, Record *r, int32_t *first, int32_t *last) {
    if (r->prev) {
        Record *p = find_record<Record>(def, r->prev);
        if (!p) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        p->next = r->next;
    } else {
        *first = r->next;
    }
    if (r->next) {
        Record *n = find_record<Record>(def, r->next);
        if (!n) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        n->prev = r->prev;
    } else {
        *last = r->prev;
    }
    r->next = r->prev = 0;
    return 1;
}

// Creation common to the five listed kinds: take a slot, clear it, set the
// owner and append it to the owner's list.
template <typename Record>
Record *new_listed(SolidDefinition *def, int32_t owner_id, int32_t Record::*owner_field, int32_t *first,
                   int32_t *last) {
    if (!def) return nullptr;
    Record *r = take_slot<Record>(def);
    if (!r) return nullptr;
    // Clearing the record wipes its id as well, so the id is kept aside and put back. The first
    // and last pointers may point into the owner's record, which stays put even if take_slot has
    // just added a block.
    const int32_t id = r->id;
    *r = Record{};
    r->id = id;
    // Shells pass no owner field, since the definition itself owns them.
    if (owner_field) r->*owner_field = owner_id;
    if (!list_append(def, r, first, last)) {
        release_slot(def, r);
        return nullptr;
    }
    return r;
}

// Frees one owned geometry id when positive. 0 when it cannot be found.
int kill_owned_geometry(SolidDefinition *def, int32_t id) {
    // An id of 0 means the owner never had that geometry, which counts as success.
    if (id <= 0) return 1;
    BrepGeometry *g = find_record<BrepGeometry>(def, id);
    if (!g) {
        vel_printf("%s", kMsgFailedToFindAddress);
        vel_printf("\nError - failed to kill a geometry record\n");
        return 0;
    }
    brep_kill_geometry(g, def);
    return 1;
}

// The record to kill: the one given (refused when its slot is already free
// or it belongs to another definition) or the one found by id.
template <typename Record>
Record *record_to_kill(SolidDefinition *def, int32_t id, Record *given) {
    Record *r = given ? given : find_record<Record>(def, id);
    // A record given by address is looked up again by its own id; only a match on the address
    // proves that it lies in this definition. The id test also refuses a negative id, which would
    // otherwise find a free slot.
    if (!r || r->id <= 0 || (given && find_record<Record>(def, given->id) != given)) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return nullptr;
    }
    return r;
}

// Clears a record being freed, keeping the tag word where the kind has one,
// and puts it on the free list.
template <typename Record>
void clear_and_release(SolidDefinition *def, Record *r) {
    // The whole record is wiped here, tag included; the face and edge kills save the tag
    // beforehand and write it back afterwards.
    const int32_t id = r->id;
    *r = Record{};
    r->id = id;
    release_slot(def, r);
}

}  // namespace

SolidDefinition *solid_definition_new() {
    // All zeros is a valid empty definition: no blocks, empty free lists, and null indexes that
    // realloc can grow from.
    auto *def = static_cast<SolidDefinition *>(std::calloc(1, sizeof(SolidDefinition)));
    if (!def) vel_printf("%s", kMsgOutOfMemory);
    return def;
}

void solid_definition_free(SolidDefinition *def) {
    if (!def) return;
    for (int kind = 0; kind < kBrepKindCount; ++kind) {
        RecordBlockLinks *b = def->first_block[kind];
        while (b) {
            // The link lies inside the block, so it is read before the block is freed.
            RecordBlockLinks *next = b->next;
            std::free(b);
            b = next;
        }
        std::free(def->block_index[kind]);
    }
    std::free(def);
}

// The position a block gets here fixes the ids of its records, so blocks must be linked in id
// order and never reordered.
int brep_link_block(SolidDefinition *def, int kind, RecordBlockLinks *block) {
    const int32_t n = def->block_count[kind];
    if (n >= def->index_capacity[kind]) {
        // Capacity runs 8, 16, 32 and so on. The index grows before any link is touched, so a
        // failure leaves the list, the count and the old index usable.
        const int32_t capacity = def->index_capacity[kind] ? 2 * def->index_capacity[kind] : 8;
        auto *grown = static_cast<RecordBlockLinks **>(
            std::realloc(def->block_index[kind], size_t(capacity) * sizeof(RecordBlockLinks *)));
        if (!grown) {
            vel_printf("%s", kMsgOutOfMemory);
            return 0;
        }
        def->block_index[kind] = grown;
        def->index_capacity[kind] = capacity;
    }
    block->prev = def->last_block[kind];
    block->next = nullptr;
    if (def->last_block[kind])
        def->last_block[kind]->next = block;
    else
        def->first_block[kind] = block;
    def->last_block[kind] = block;
    def->block_index[kind][n] = block;
    def->block_count[kind] = n + 1;
    return 1;
}

BrepShell *brep_find_shell(const SolidDefinition *def, int32_t id) { return find_record<BrepShell>(def, id); }
BrepFace *brep_find_face(const SolidDefinition *def, int32_t id) { return find_record<BrepFace>(def, id); }
BrepLoop *brep_find_loop(const SolidDefinition *def, int32_t id) { return find_record<BrepLoop>(def, id); }
BrepEdge *brep_find_edge(const SolidDefinition *def, int32_t id) { return find_record<BrepEdge>(def, id); }
BrepVertex *brep_find_vertex(const SolidDefinition *def, int32_t id) { return find_record<BrepVertex>(def, id); }
BrepGeometry *brep_find_geometry(const SolidDefinition *def, int32_t id) {
    return find_record<BrepGeometry>(def, id);
}

BrepShell *brep_new_shell(SolidDefinition *def) {
    // Tested here as well as in new_listed, because the addresses of the header's list ends are
    // taken before that call.
    if (!def) return nullptr;
    return new_listed<BrepShell>(def, 0, nullptr, &def->first_shell, &def->last_shell);
}

BrepFace *brep_new_face(BrepShell *shell, SolidDefinition *def) {
    // The owner is read to build the arguments, so it needs its own null test; new_listed tests
    // the definition.
    if (!shell) return nullptr;
    return new_listed<BrepFace>(def, shell->id, &BrepFace::shell, &shell->first_face, &shell->last_face);
}

BrepLoop *brep_new_loop(BrepFace *face, SolidDefinition *def) {
    if (!face) return nullptr;
    return new_listed<BrepLoop>(def, face->id, &BrepLoop::face, &face->first_loop, &face->last_loop);
}

BrepEdge *brep_new_edge(BrepShell *shell, SolidDefinition *def) {
    if (!shell) return nullptr;
    return new_listed<BrepEdge>(def, shell->id, &BrepEdge::shell, &shell->first_edge, &shell->last_edge);
}

BrepVertex *brep_new_vertex(BrepShell *shell, SolidDefinition *def) {
    if (!shell) return nullptr;
    return new_listed<BrepVertex>(def, shell->id, &BrepVertex::shell, &shell->first_vertex,
                                  &shell->last_vertex);
}

// As no list leads to a geometry record, the caller must store its id in an owning field, or
// nothing will free it before the definition goes.
BrepGeometry *brep_new_geometry(SolidDefinition *def) {
    if (!def) return nullptr;
    return take_slot<BrepGeometry>(def);
}

BrepGeometry *brep_new_geometry_at(SolidDefinition *def, const double xyz[3]) {
    BrepGeometry *g = brep_new_geometry(def);
    if (g) std::memcpy(g->xyz, xyz, sizeof g->xyz);
    return g;
}

// Frees the shell record and its two box corners only. Faces, edges and vertices still on its
// lists are not followed, so they must be killed or moved first. The record is cleared last
// because the unlinking and the geometry steps still read its fields.
int brep_kill_shell(int32_t id, BrepShell *shell, SolidDefinition *def) {
    if (!def) return 0;
    BrepShell *r = record_to_kill(def, id, shell);
    if (!r) return 0;
    if (!list_unlink(def, r, &def->first_shell, &def->last_shell)) return 0;
    if (!kill_owned_geometry(def, r->box_min) || !kill_owned_geometry(def, r->box_max)) return 0;
    clear_and_release(def, r);
    return 1;
}

int brep_kill_face(int32_t id, BrepFace *face, BrepShell *owner, SolidDefinition *def) {
    if (!def) return 0;
    BrepFace *r = record_to_kill(def, id, face);
    if (!r) return 0;
    // The owner argument only saves a lookup: when it is null or has another id, the shell named
    // in the record is used. The other kills with an owner do the same.
    if (!owner || owner->id != r->shell) owner = brep_find_shell(def, r->shell);
    if (!owner) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    if (!list_unlink(def, r, &owner->first_face, &owner->last_face)) return 0;
    if (!kill_owned_geometry(def, r->box_min) || !kill_owned_geometry(def, r->box_max) ||
        !kill_owned_geometry(def, r->normal))
        return 0;
    const int32_t tag = r->tag;
    clear_and_release(def, r);
    // Written after the release; this is harmless to the free list, which uses only the id and the
    // second word.
    r->tag = tag;
    return 1;
}

int brep_kill_loop(int32_t id, BrepLoop *loop, BrepFace *owner, SolidDefinition *def) {
    if (!def) return 0;
    BrepLoop *r = record_to_kill(def, id, loop);
    if (!r) return 0;
    if (!owner || owner->id != r->face) owner = brep_find_face(def, r->face);
    if (!owner) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    // A loop owns no geometry, so unlinking is enough. Edges that name this loop keep naming it
    // until the caller changes them.
    if (!list_unlink(def, r, &owner->first_loop, &owner->last_loop)) return 0;
    clear_and_release(def, r);
    return 1;
}

int brep_kill_edge(int32_t id, BrepEdge *edge, BrepShell *owner, SolidDefinition *def) {
    if (!def) return 0;
    BrepEdge *r = record_to_kill(def, id, edge);
    if (!r) return 0;
    if (!owner || owner->id != r->shell) owner = brep_find_shell(def, r->shell);
    if (!owner) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    if (!list_unlink(def, r, &owner->first_edge, &owner->last_edge)) return 0;
    const int32_t tag = r->tag;
    clear_and_release(def, r);
    r->tag = tag;
    return 1;
}

int brep_kill_vertex(int32_t id, BrepVertex *vertex, BrepShell *owner, SolidDefinition *def) {
    if (!def) return 0;
    BrepVertex *r = record_to_kill(def, id, vertex);
    if (!r) return 0;
    if (!owner || owner->id != r->shell) owner = brep_find_shell(def, r->shell);
    if (!owner) {
        vel_printf("%s", kMsgFailedToFindAddress);
        return 0;
    }
    if (!list_unlink(def, r, &owner->first_vertex, &owner->last_vertex)) return 0;
    // The point record goes with its vertex, so a point id must not be shared between vertices.
    if (!kill_owned_geometry(def, r->point)) return 0;
    clear_and_release(def, r);
    return 1;
}

void brep_kill_geometry(BrepGeometry *geom, SolidDefinition *def) {
    // A record already free is ignored; pushing it twice would tie the free list into a loop.
    if (!geom || !def || geom->id <= 0) return;
    release_slot(def, geom);
}

// The pointer leads into the block itself, so later writes to the record show through it, and so
// does reuse of the slot once the record is killed.
const double *brep_point(const SolidDefinition *def, int32_t geometry_id) {
    if (geometry_id <= 0) return nullptr;
    const BrepGeometry *g = brep_find_geometry(def, geometry_id);
    return g ? g->xyz : nullptr;
}

const double *brep_vertex_point(const SolidDefinition *def, const BrepVertex *v) {
    return v ? brep_point(def, v->point) : nullptr;
}

// The loop still names the old face as owner until it is appended or prepended elsewhere.
int brep_unlink_loop(SolidDefinition *def, BrepFace *face, BrepLoop *loop) {
    return list_unlink(def, loop, &face->first_loop, &face->last_loop);
}

int brep_append_loop(SolidDefinition *def, BrepFace *face, BrepLoop *loop) {
    loop->face = face->id;
    return list_append(def, loop, &face->first_loop, &face->last_loop);
}

// Puts the loop at the head, which matters to brep_point_in_face: it takes the first loop as the
// outer boundary and the later ones as holes.
int brep_prepend_loop(SolidDefinition *def, BrepFace *face, BrepLoop *loop) {
    loop->face = face->id;
    loop->prev = 0;
    loop->next = face->first_loop;
    if (face->first_loop) {
        BrepLoop *head = brep_find_loop(def, face->first_loop);
        if (!head) {
            vel_printf("%s", kMsgFailedToFindAddress);
            return 0;
        }
        head->prev = loop->id;
    } else {
        // The list was empty, so the loop is its tail as well as its head.
        face->last_loop = loop->id;
    }
    face->first_loop = loop->id;
    return 1;
}

namespace {

// Unlinking has to come first, because the append overwrites the next and prev words that the old
// list needs. With the same list given twice, the record simply moves to its tail.
template <typename Record>
int move_between(SolidDefinition *def, Record *r, int32_t *from_first, int32_t *from_last, int32_t *to_first,
                 int32_t *to_last) {
    if (!list_unlink(def, r, from_first, from_last)) return 0;
    return list_append(def, r, to_first, to_last);
}

}  // namespace

int brep_move_to_shell(SolidDefinition *def, BrepFace *face, BrepShell *from, BrepShell *to) {
    if (!move_between(def, face, &from->first_face, &from->last_face, &to->first_face, &to->last_face)) return 0;
    // The owner word changes only once both lists have been updated. The face's loops need no
    // change, since they name the face and not the shell.
    face->shell = to->id;
    return 1;
}

int brep_move_to_shell(SolidDefinition *def, BrepEdge *edge, BrepShell *from, BrepShell *to) {
    if (!move_between(def, edge, &from->first_edge, &from->last_edge, &to->first_edge, &to->last_edge)) return 0;
    edge->shell = to->id;
    return 1;
}

int brep_move_to_shell(SolidDefinition *def, BrepVertex *vertex, BrepShell *from, BrepShell *to) {
    if (!move_between(def, vertex, &from->first_vertex, &from->last_vertex, &to->first_vertex, &to->last_vertex))
        return 0;
    vertex->shell = to->id;
    return 1;
}
