// The byte layout of the solid-object file shared by its writer, reader and
// text dump: header offsets, the words of each record kind in file order,
// the block sizes, and the 32-bit and double accessors in either byte
// order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "modeller/brep_records.h"
#include "modeller/ufo_instances.h"

namespace ufo_layout {

constexpr int kVersionOffset = 4;
constexpr int kDefinitionOffset = 12;  // 16 words from here: the definition's header words
constexpr int kCountsOffset = 52;      // S F L E V G
constexpr int kFaceTagOffset = 76;
constexpr int kPlacementOffset = 80;  // 16 doubles
constexpr int kNormalOffset = 208;    // 9 doubles

// Words of a record of each kind in file order (the field order of the
// record). Geometry records are two words and three doubles.
constexpr int kWordsPerRecord[kBrepKindCount] = {12, 12, 8, 16, 10, 2};
constexpr int kRecordBytes[kBrepKindCount] = {48, 48, 32, 64, 40, 32};
constexpr int kRecordsPerBlock[kBrepKindCount] = {kShellsPerBlock,   kFacesPerBlock,    kLoopsPerBlock,
                                                  kEdgesPerBlock,    kVerticesPerBlock, kGeometryPerBlock};
inline constexpr int block_bytes(int kind) { return kRecordBytes[kind] * kRecordsPerBlock[kind]; }

// Pointer-to-member tables of the words of each record kind.
extern int32_t BrepShell::*const kShellWords[12];
extern int32_t BrepFace::*const kFaceWords[12];
extern int32_t BrepLoop::*const kLoopWords[8];
extern int32_t BrepEdge::*const kEdgeWords[16];
extern int32_t BrepVertex::*const kVertexWords[10];

// Little-endian words and doubles (the order the writer uses), and the
// reversed order.
inline void put32(unsigned char *p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}
inline int32_t get32(const unsigned char *p, bool swapped) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[swapped ? 3 - i : i]) << (8 * i);
    return static_cast<int32_t>(u);
}
inline void put_double(unsigned char *p, double d) {
    uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}
inline double get_double(const unsigned char *p, bool swapped) {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[swapped ? 7 - i : i]) << (8 * i);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

// The 280 header bytes of an instance and its definition.
void fill_header(const UfoInstance *inst, unsigned char header[280]);
// The header word at a word index (0..19) of a little-endian header.
inline int32_t header_word(const unsigned char header[280], int index) { return get32(header + 4 * index, false); }

// Writes every slot of every block of one kind, in block-list order, into
// out (block_count blocks of block_bytes each).
void encode_blocks(const SolidDefinition *def, int kind, unsigned char *out);
// Fills the slots of one block of a kind from its file bytes.
void decode_block(int kind, const unsigned char *in, bool swapped, RecordBlockLinks *block);
// The words of one slot (w[0..words-1]) and, for geometry, its doubles.
void slot_words(int kind, const RecordBlockLinks *block, int slot, int32_t *w, double xyz[3]);

}  // namespace ufo_layout
