// Reading solid-object files in either byte order into a new instance. The
// header's counts are held to the file's size and the records read are
// checked before the instance is handed out: every slot holds its own id,
// every free list and owner list is walked within the number of slots of
// its kind and names records of the right kind and owner, so a damaged or
// crafted file is refused with an "(E) " line instead of being trusted.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "modeller/brep_store.h"
#include "modeller/file/ufo_file.h"
#include "modeller/file/ufo_file_layout.h"
#include "modeller/modeller_geometry.h"
#include "modeller/ufo_instances.h"

using namespace ufo_layout;

namespace {

const char *const kOpenFailed = "\nError - failed to open file for ufo\n";
const char *const kReadFailed = "\nError - failed to read from the file\n";
const char *const kDamaged = "\n(E) Error - the ufo file does not hold a valid solid\n";

// Opens a regular file for binary reading; null otherwise.
FILE *open_regular(const char *path, long long *size) {
    struct stat st;
    // Directories, pipes and devices are turned away together with missing paths, because the size
    // taken here is what ufo_file_read later holds the header's counts against.
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    *size = static_cast<long long>(st.st_size);
    return std::fopen(path, "rb");
}

// Decodes the first word of the header both ways and keeps the reading that gives the magic
// number. *swapped is written only on a match, so a caller may use it only after a true result;
// every later decode of the file depends on it.
bool magic_in_either_order(const unsigned char *header, bool *swapped) {
    if (get32(header, false) == kUfoMagic) {
        *swapped = false;
        return true;
    }
    if (get32(header, true) == kUfoMagic) {
        *swapped = true;
        return true;
    }
    return false;
}

// Appends a new zeroed block to the definition's list of the kind.
RecordBlockLinks *append_block(SolidDefinition *def, int kind) {
    // The kind number is the index into this table, so the entries must stay in the order of the
    // kind numbers.
    static const size_t kBlockSizes[kBrepKindCount] = {
        sizeof(RecordBlock<BrepShell, kShellsPerBlock>),   sizeof(RecordBlock<BrepFace, kFacesPerBlock>),
        sizeof(RecordBlock<BrepLoop, kLoopsPerBlock>),     sizeof(RecordBlock<BrepEdge, kEdgesPerBlock>),
        sizeof(RecordBlock<BrepVertex, kVerticesPerBlock>), sizeof(RecordBlock<BrepGeometry, kGeometryPerBlock>)};
    auto *b = static_cast<RecordBlockLinks *>(std::calloc(1, kBlockSizes[kind]));
    if (!b) return nullptr;
    // From here on the definition's list holds the block. One that could not be linked is in no
    // list, so it has to be freed here.
    if (!brep_link_block(def, kind, b)) {
        std::free(b);
        return nullptr;
    }
    return b;
}

// Structural checks of a definition read from a file.
struct Checks {
    const SolidDefinition *def;

    // Widened to 64 bits before multiplying, so the product of two 32-bit counts cannot wrap and
    // give the walks below a false bound.
    int64_t slots(int kind) const { return int64_t(def->block_count[kind]) * kRecordsPerBlock[kind]; }

    // Every slot holds its own id (live) or its negation (free).
    template <typename Record>
    bool slot_ids() const {
        using Traits = BrepKindTraits<Record>;
        // Ids are positions counted from 1 straight across the blocks. With 10 records to a block,
        // the first slot of the second block must hold 11 or -11; a zero id fails in every
        // position.
        int32_t expected = 1;
        for (const RecordBlockLinks *b = def->first_block[Traits::kind]; b; b = b->next)
            for (const Record &r :
                 reinterpret_cast<const RecordBlock<Record, Traits::per_block> *>(b)->records) {
                if (r.id != expected && r.id != -expected) return false;
                ++expected;
            }
        return true;
    }

    // The free list of a kind: free slots only, no more than there are.
    template <typename Record>
    bool free_list(int32_t Record::*link, Record *(*find)(const SolidDefinition *, int32_t)) const {
        const int kind = BrepKindTraits<Record>::kind;
        int64_t n = 0;
        // The list links free slots by positive numbers while the slots themselves hold the
        // negated id, hence the lookup of -id. The count n ends a list that runs in a circle: with
        // 20 slots, steps 0 to 19 may pass and a 21st entry is refused.
        for (int32_t id = def->free_head[kind]; id > 0; ++n) {
            const Record *r = find(def, -id);
            if (!r || n >= slots(kind)) return false;
            id = r->*link;
        }
        return def->free_head[kind] >= 0;
    }

    // An owner list: live records, back links, owner word, bounded.
    template <typename Record, typename Owner>
    bool owner_list(Record *(*find)(const SolidDefinition *, int32_t), int32_t first, int32_t last,
                    Owner owner_ok) const {
        const int kind = BrepKindTraits<Record>::kind;
        int64_t n = 0;
        int32_t prev = 0;
        // Walks forward and compares each back link with the record just left. For first 3 and
        // last 5, record 3 must have prev 0 and next 5, and record 5 prev 3 and next 0; the walk
        // then ends with prev 5, equal to last. An empty list passes only when first and last are
        // both 0. As in free_list, the slot count bounds a circular list.
        for (int32_t id = first; id != 0; ++n) {
            const Record *r = id > 0 ? find(def, id) : nullptr;
            if (!r || n >= slots(kind) || r->prev != prev || !owner_ok(*r)) return false;
            prev = id;
            id = r->next;
        }
        return prev == last;
    }

    // A link word naming a record of a kind: 0, or a live record.
    template <typename Record>
    bool names(Record *(*find)(const SolidDefinition *, int32_t), int32_t id) const {
        // The sign is tested before the lookup because a negative id is how free_list looks up a
        // free slot, and a link must not lead to one.
        return id == 0 || (id > 0 && find(def, id));
    }

    bool run() const {
        // The slot ids come first, since each later step finds records by id and reads their
        // links. The walks after this rely on an id and its slot agreeing.
        if (!slot_ids<BrepShell>() || !slot_ids<BrepFace>() || !slot_ids<BrepLoop>() || !slot_ids<BrepEdge>() ||
            !slot_ids<BrepVertex>() || !slot_ids<BrepGeometry>())
            return false;
        if (!free_list<BrepShell>(&BrepShell::next, brep_find_shell) ||
            !free_list<BrepFace>(&BrepFace::next, brep_find_face) ||
            !free_list<BrepLoop>(&BrepLoop::next, brep_find_loop) ||
            !free_list<BrepEdge>(&BrepEdge::next, brep_find_edge) ||
            !free_list<BrepVertex>(&BrepVertex::next, brep_find_vertex) ||
            !free_list<BrepGeometry>(&BrepGeometry::link, brep_find_geometry))
            return false;
        if (!names(brep_find_geometry, def->box_min) || !names(brep_find_geometry, def->box_max)) return false;
        // Shells are listed directly under the definition and have no owner word compared here, so
        // this predicate accepts each one and only the links and the last entry are tested.
        auto any = [](const auto &) { return true; };
        if (!owner_list(brep_find_shell, def->first_shell, def->last_shell, any)) return false;
        // Every live record's links name live records of the right kind, and
        // every list hangs from its owner within bounds.
        const int64_t max_sides = 2 * slots(kEdgeKind);
        // The visits below have no way to stop early. Once ok is false, the && in each visit skips
        // the remaining lookups, and a later good record cannot turn it true again.
        bool ok = true;
        brep_for_each_live<BrepShell>(def, [&](const BrepShell &s) {
            ok = ok && names(brep_find_geometry, s.box_min) && names(brep_find_geometry, s.box_max) &&
                 owner_list(brep_find_face, s.first_face, s.last_face,
                            [&](const BrepFace &f) { return f.shell == s.id; }) &&
                 owner_list(brep_find_edge, s.first_edge, s.last_edge,
                            [&](const BrepEdge &e) { return e.shell == s.id; }) &&
                 owner_list(brep_find_vertex, s.first_vertex, s.last_vertex,
                            [&](const BrepVertex &v) { return v.shell == s.id; });
        });
        // A face must name a live shell, whereas its normal and box corners may be 0. Its loops
        // must name this same face as their owner, so a loop shared between two faces' lists is
        // refused.
        brep_for_each_live<BrepFace>(def, [&](const BrepFace &f) {
            ok = ok && brep_find_shell(def, f.shell) && names(brep_find_geometry, f.normal) &&
                 names(brep_find_geometry, f.box_min) && names(brep_find_geometry, f.box_max) &&
                 owner_list(brep_find_loop, f.first_loop, f.last_loop,
                            [&](const BrepLoop &l) { return l.face == f.id; });
        });
        // An edge has a loop on each of its two sides, so a loop can count at most twice the
        // number of edge slots; 30 slots allow an edge_count up to 60.
        brep_for_each_live<BrepLoop>(def, [&](const BrepLoop &l) {
            ok = ok && brep_find_face(def, l.face) && names(brep_find_edge, l.ring_edge) &&
                 names(brep_find_vertex, l.ring_vertex) && l.edge_count >= 0 && l.edge_count <= max_sides;
        });
        // Both loops and both end vertices have to be present, while the four neighbour links may
        // be 0.
        brep_for_each_live<BrepEdge>(def, [&](const BrepEdge &e) {
            ok = ok && brep_find_shell(def, e.shell) && brep_find_loop(def, e.nloop) &&
                 brep_find_loop(def, e.ploop) && brep_find_vertex(def, e.vstart) && brep_find_vertex(def, e.vend) &&
                 names(brep_find_edge, e.pccw) && names(brep_find_edge, e.nccw) && names(brep_find_edge, e.pcw) &&
                 names(brep_find_edge, e.ncw);
        });
        // An edge whose two ends are the same vertex counts twice there, which gives valence the
        // same upper bound of two per edge slot.
        brep_for_each_live<BrepVertex>(def, [&](const BrepVertex &v) {
            ok = ok && brep_find_shell(def, v.shell) && names(brep_find_geometry, v.point) &&
                 names(brep_find_edge, v.edge) && names(brep_find_loop, v.ring_loop) && v.valence >= 0 &&
                 v.valence <= slots(kEdgeKind) * 2;
        });
        return ok;
    }
};

// Restores the compressed file after a read that uncompressed it.
void restore_if(bool uncompressed, const char *path) {
    if (uncompressed) ufo_file_restore(path);
}

}  // namespace

// Returns 0 only for a file that could be read but has no magic number in either byte order. A
// file that cannot be opened or is shorter than a header gives 1 after a message, so ufo_file_read
// tries uncompressing only in the first case.
int ufo_file_check_header(const char *name) {
    long long size = 0;
    FILE *fp = open_regular(name, &size);
    if (!fp) {
        vel_printf("%s", kOpenFailed);
        return 1;
    }
    unsigned char header[kUfoHeaderBytes];
    const bool got = std::fread(header, 1, sizeof header, fp) == sizeof header;
    // Closed before the result of the read is looked at, so both outcomes release the stream; a
    // failing close is reported but does not change the answer.
    if (std::fclose(fp) != 0) vel_printf("\nError - failed to close the file\n");
    if (!got) {
        vel_printf("%s", kReadFailed);
        return 1;
    }
    bool swapped;
    return magic_in_either_order(header, &swapped) ? 1 : 0;
}

int32_t ufo_file_read(const char *name, int temporary) {
    char buffer[kFullPathBuffer];
    const char *rewritten = envchar_expand_path(name, buffer);
    if (!rewritten) {
        vel_printf("%s", kOpenFailed);
        return 0;
    }
    // Copied because the expanded name may lie in the local buffer, and the same path is needed
    // again for compressing, opening and restoring.
    const std::string path(rewritten);
    // True only when this call uncompressed the file itself. Every exit after this point has to
    // pass through restore_if, or the file would stay uncompressed on disk.
    const bool uncompressed = !ufo_file_check_header(path.c_str()) && ufo_file_compress(0, path.c_str());
    long long size = 0;
    FILE *fp = open_regular(path.c_str(), &size);
    if (!fp) {
        vel_printf("%s", kOpenFailed);
        restore_if(uncompressed, path.c_str());
        return 0;
    }
    unsigned char header[kUfoHeaderBytes];
    bool swapped = false;
    // The common exit while the stream is open: message, instance, stream and compressed file are
    // dealt with in one place. It returns 0, the id that means failure, and takes null for a
    // message or instance that does not apply.
    auto fail = [&](const char *message, UfoInstance *inst) {
        if (message) vel_printf("%s", message);
        if (inst) ufo_instance_free(inst);
        std::fclose(fp);
        restore_if(uncompressed, path.c_str());
        return 0;
    };
    if (std::fread(header, 1, sizeof header, fp) != sizeof header) return fail(kReadFailed, nullptr);
    if (!magic_in_either_order(header, &swapped))
        return fail("\nError - the ufo file has a bad magic number\n", nullptr);
    // The counts must fit the ids of their kind and the bytes of the file.
    int32_t counts[kBrepKindCount];
    // Adds up the bytes the header promises in 64 bits, before memory is taken for a single block.
    long long needed = kUfoHeaderBytes;
    for (int kind = 0; kind < kBrepKindCount; ++kind) {
        const int32_t c = get32(header + kCountsOffset + 4 * kind, swapped);
        // A negative count is read as no blocks of that kind.
        counts[kind] = c > 0 ? c : 0;
        // Ids are 32-bit and run over the slots of a kind. With 10 records to a block, more than
        // 214748364 blocks would need ids beyond INT32_MAX.
        if (counts[kind] > INT32_MAX / kRecordsPerBlock[kind]) return fail(kDamaged, nullptr);
        needed += static_cast<long long>(counts[kind]) * block_bytes(kind);
    }
    // Extra bytes after the last block are accepted; only a file too short for its counts is
    // refused.
    if (needed > size) return fail(kReadFailed, nullptr);
    UfoInstance *inst = ufo_instance_new(nullptr);
    if (!inst) return fail(nullptr, nullptr);
    SolidDefinition *def = inst->def;
    int32_t words[16];
    // These words are copied as they stand, including heads and links that may name nothing;
    // Checks looks at them once the blocks are in.
    for (int i = 0; i < 16; ++i) words[i] = get32(header + kDefinitionOffset + 4 * i, swapped);
    def->box_min = words[0];
    def->box_max = words[1];
    def->first_shell = words[2];
    def->last_shell = words[3];
    for (int k = 0; k < kBrepKindCount; ++k) def->free_head[k] = words[4 + k];
    def->highest_face_tag = get32(header + kFaceTagOffset, swapped);
    for (int i = 0; i < 16; ++i) inst->placement[i] = get_double(header + kPlacementOffset + 8 * i, swapped);
    for (int i = 0; i < 9; ++i) inst->normal_matrix[i] = get_double(header + kNormalOffset + 8 * i, swapped);
    // The inverses are not read from the file but worked out from the two matrices just loaded.
    mat4_invert(inst->placement, inst->inverse_placement);
    mat3_invert(inst->normal_matrix, inst->inverse_normal_matrix);
    std::vector<unsigned char> block;
    // Blocks lie in the file kind by kind, in the order ufo_file_write puts them, so this loop and
    // the one there must keep the same order.
    for (int kind = 0; kind < kBrepKindCount; ++kind) {
        block.resize(size_t(block_bytes(kind)));
        for (int32_t b = 0; b < counts[kind]; ++b) {
            RecordBlockLinks *links = append_block(def, kind);
            if (!links) return fail(kMsgOutOfMemory, inst);
            if (std::fread(block.data(), 1, block.size(), fp) != block.size()) return fail(kReadFailed, inst);
            decode_block(kind, block.data(), swapped, links);
        }
    }
    // Runs after the last block is decoded, because links lead from one kind to another and a
    // check per kind would meet records not yet read.
    if (!Checks{def}.run()) return fail(kDamaged, inst);
    if (std::fclose(fp) != 0) {
        // The lambda fail cannot be used here: the stream is already closed, and it would close it
        // a second time.
        vel_printf("\nError - failed to close the file\n");
        ufo_instance_free(inst);
        restore_if(uncompressed, path.c_str());
        return 0;
    }
    restore_if(uncompressed, path.c_str());
    // Temporary ids count down and lasting ones count up, from separate counters. The number is
    // drawn last, so a refused file uses none up.
    inst->id = temporary ? ufo_state.ufo_next_temp_id-- : ufo_state.ufo_next_id++;
    return inst->id;
}

extern "C" int32_t coread(const char *name, const int32_t *temporary, int32_t *id, int32_t *err) {
    *err = 0;
    *id = ufo_file_read(name, *temporary);
    // Ids handed out by a successful read are told from failure by being nonzero; the return value
    // repeats *id.
    if (*id == 0) *err = 1;
    return *id;
}
