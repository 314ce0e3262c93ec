// Header filling and the record word tables of the solid-object file.
#include "modeller/file/ufo_file_layout.h"

#include "modeller/file/ufo_file.h"

namespace ufo_layout {

// A table's order is the file's word order, shared by encoding, decoding and the slot words, so
// moving an entry changes the format for all of them. Entry i lies at byte 4 * i of the record:
// box_min, entry 5, at byte 20. The length must agree with kWordsPerRecord and kRecordBytes.
int32_t BrepShell::*const kShellWords[12] = {
    &BrepShell::id,        &BrepShell::next,       &BrepShell::prev,         &BrepShell::first_face,
    &BrepShell::last_face, &BrepShell::box_min,    &BrepShell::box_max,      &BrepShell::first_edge,
    &BrepShell::last_edge, &BrepShell::first_vertex, &BrepShell::last_vertex, &BrepShell::class_word};
// Twelve words, 48 bytes; normal is entry 8, at byte 32.
int32_t BrepFace::*const kFaceWords[12] = {
    &BrepFace::id,      &BrepFace::next,    &BrepFace::prev,   &BrepFace::shell,
    &BrepFace::first_loop, &BrepFace::last_loop, &BrepFace::box_min, &BrepFace::box_max,
    &BrepFace::normal,  &BrepFace::tag,     &BrepFace::class_word, &BrepFace::copy_link};
int32_t BrepLoop::*const kLoopWords[8] = {&BrepLoop::id,        &BrepLoop::next,        &BrepLoop::prev,
                                          &BrepLoop::face,      &BrepLoop::ring_edge,   &BrepLoop::ring_vertex,
                                          &BrepLoop::edge_count, &BrepLoop::copy_link};
// The longest table: 16 words, 64 bytes, with vstart at byte 40.
int32_t BrepEdge::*const kEdgeWords[16] = {
    &BrepEdge::id,   &BrepEdge::next,   &BrepEdge::prev, &BrepEdge::shell, &BrepEdge::nloop, &BrepEdge::ploop,
    &BrepEdge::pccw, &BrepEdge::nccw,   &BrepEdge::pcw,  &BrepEdge::ncw,   &BrepEdge::vstart, &BrepEdge::vend,
    &BrepEdge::tag,  &BrepEdge::flags,  &BrepEdge::class_word, &BrepEdge::copy_link};
int32_t BrepVertex::*const kVertexWords[10] = {
    &BrepVertex::id,    &BrepVertex::next,    &BrepVertex::prev,       &BrepVertex::shell,
    &BrepVertex::point, &BrepVertex::valence, &BrepVertex::edge,       &BrepVertex::ring_loop,
    &BrepVertex::class_word, &BrepVertex::copy_link};

// The regions follow one another without gaps: three words to byte 12, sixteen definition words to
// 76, the face tag to 80, sixteen placement doubles to 208 and nine normal matrix doubles to 280.
void fill_header(const UfoInstance *inst, unsigned char header[280]) {
    const SolidDefinition *def = inst->def;
    std::memset(header, 0, 280);
    put32(header, kUfoMagic);
    // Four characters without a terminating zero; the next word starts right behind them.
    std::memcpy(header + kVersionOffset, "1.02", 4);
    put32(header + 8, 32);
    // The order fixes the offsets: block_count[0] is entry 10, at 12 + 4 * 10 = 52, which is
    // kCountsOffset. An entry inserted before it would shift the counts away from that constant.
    const int32_t words[16] = {def->box_min,        def->box_max,        def->first_shell,    def->last_shell,
                               def->free_head[0],   def->free_head[1],   def->free_head[2],   def->free_head[3],
                               def->free_head[4],   def->free_head[5],   def->block_count[0], def->block_count[1],
                               def->block_count[2], def->block_count[3], def->block_count[4], def->block_count[5]};
    for (int i = 0; i < 16; ++i) put32(header + kDefinitionOffset + 4 * i, words[i]);
    put32(header + kFaceTagOffset, def->highest_face_tag);
    for (int i = 0; i < 16; ++i) put_double(header + kPlacementOffset + 8 * i, inst->placement[i]);
    for (int i = 0; i < 9; ++i) put_double(header + kNormalOffset + 8 * i, inst->normal_matrix[i]);
}

namespace {

// Record and N must be those of the list b came from, since the cast is unchecked; W follows from
// the table. Going field by field through put32 keeps struct padding and the host's byte order out
// of the file.
template <typename Record, int N, int W>
void encode_kind(const RecordBlockLinks *b, int32_t Record::*const (&fields)[W], unsigned char *out) {
    const auto *block = reinterpret_cast<const RecordBlock<Record, N> *>(b);
    // Free slots are written too, so a record keeps its slot position. Word 8 of face slot 2 goes
    // to byte (2 * 12 + 8) * 4 = 128 of its block.
    for (int s = 0; s < N; ++s)
        for (int w = 0; w < W; ++w) put32(out + (s * W + w) * 4, block->records[s].*fields[w]);
}

// The mirror of encode_kind, using the same table and offsets. It fills only the records, so the
// block has to exist already and its list links are left alone.
template <typename Record, int N, int W>
void decode_kind(const unsigned char *in, bool swapped, int32_t Record::*const (&fields)[W], RecordBlockLinks *b) {
    auto *block = reinterpret_cast<RecordBlock<Record, N> *>(b);
    for (int s = 0; s < N; ++s)
        for (int w = 0; w < W; ++w) block->records[s].*fields[w] = get32(in + (s * W + w) * 4, swapped);
}

}  // namespace

// The length of the block list decides how much is written, so out must have room for
// block_bytes(kind) times the blocks actually linked.
void encode_blocks(const SolidDefinition *def, int kind, unsigned char *out) {
    for (const RecordBlockLinks *b = def->first_block[kind]; b; b = b->next, out += block_bytes(kind)) {
        switch (kind) {
            case kShellKind: encode_kind<BrepShell, kShellsPerBlock>(b, kShellWords, out); break;
            case kFaceKind: encode_kind<BrepFace, kFacesPerBlock>(b, kFaceWords, out); break;
            case kLoopKind: encode_kind<BrepLoop, kLoopsPerBlock>(b, kLoopWords, out); break;
            case kEdgeKind: encode_kind<BrepEdge, kEdgesPerBlock>(b, kEdgeWords, out); break;
            case kVertexKind: encode_kind<BrepVertex, kVerticesPerBlock>(b, kVertexWords, out); break;
            // Geometry has no word table because its records mix words and doubles: id at byte 0,
            // link at 4, the coordinates at 8, 16 and 24. Any kind not named above lands here, so
            // a new kind needs its own case in all three switches.
            default: {
                const auto *block = reinterpret_cast<const RecordBlock<BrepGeometry, kGeometryPerBlock> *>(b);
                for (int s = 0; s < kGeometryPerBlock; ++s) {
                    unsigned char *r = out + 32 * s;
                    put32(r, block->records[s].id);
                    put32(r + 4, block->records[s].link);
                    for (int i = 0; i < 3; ++i) put_double(r + 8 + 8 * i, block->records[s].xyz[i]);
                }
            }
        }
    }
}

// Takes one block at a time, where encode_blocks walks the whole list; the caller steps through
// the file bytes and supplies block_bytes(kind) of them per call.
void decode_block(int kind, const unsigned char *in, bool swapped, RecordBlockLinks *b) {
    switch (kind) {
        case kShellKind: decode_kind<BrepShell, kShellsPerBlock>(in, swapped, kShellWords, b); break;
        case kFaceKind: decode_kind<BrepFace, kFacesPerBlock>(in, swapped, kFaceWords, b); break;
        case kLoopKind: decode_kind<BrepLoop, kLoopsPerBlock>(in, swapped, kLoopWords, b); break;
        case kEdgeKind: decode_kind<BrepEdge, kEdgesPerBlock>(in, swapped, kEdgeWords, b); break;
        case kVertexKind: decode_kind<BrepVertex, kVerticesPerBlock>(in, swapped, kVertexWords, b); break;
        default: {
            auto *block = reinterpret_cast<RecordBlock<BrepGeometry, kGeometryPerBlock> *>(b);
            for (int s = 0; s < kGeometryPerBlock; ++s) {
                // The offsets repeat those of the geometry case in encode_blocks and must change
                // with them. Swapping is done per value, over four bytes for a word and eight for
                // a double.
                const unsigned char *r = in + 32 * s;
                block->records[s].id = get32(r, swapped);
                block->records[s].link = get32(r + 4, swapped);
                for (int i = 0; i < 3; ++i) block->records[s].xyz[i] = get_double(r + 8 + 8 * i, swapped);
            }
        }
    }
}

namespace {
// Copies W words, so w needs room for the kind's full count, and slot must lie in 0..N-1.
template <typename Record, int N, int W>
void kind_slot_words(const RecordBlockLinks *b, int slot, int32_t Record::*const (&fields)[W], int32_t *w) {
    const auto &r = reinterpret_cast<const RecordBlock<Record, N> *>(b)->records[slot];
    for (int i = 0; i < W; ++i) w[i] = r.*fields[i];
}
}  // namespace

// A buffer of 16 words serves every kind, edges being the longest. xyz is written for geometry
// alone and keeps its old contents otherwise.
void slot_words(int kind, const RecordBlockLinks *b, int slot, int32_t *w, double xyz[3]) {
    switch (kind) {
        case kShellKind: kind_slot_words<BrepShell, kShellsPerBlock>(b, slot, kShellWords, w); break;
        case kFaceKind: kind_slot_words<BrepFace, kFacesPerBlock>(b, slot, kFaceWords, w); break;
        case kLoopKind: kind_slot_words<BrepLoop, kLoopsPerBlock>(b, slot, kLoopWords, w); break;
        case kEdgeKind: kind_slot_words<BrepEdge, kEdgesPerBlock>(b, slot, kEdgeWords, w); break;
        case kVertexKind: kind_slot_words<BrepVertex, kVerticesPerBlock>(b, slot, kVertexWords, w); break;
        default: {
            const auto &r = reinterpret_cast<const RecordBlock<BrepGeometry, kGeometryPerBlock> *>(b)->records[slot];
            w[0] = r.id;
            w[1] = r.link;
            for (int i = 0; i < 3; ++i) xyz[i] = r.xyz[i];
        }
    }
}

}  // namespace ufo_layout
