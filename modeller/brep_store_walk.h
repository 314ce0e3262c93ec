// Kind traits of the record store and the walk over every live record of a
// kind, for the checker, the copies and the transforms.
#pragma once
#include "modeller/brep_records.h"

// Ties each record type to its kind number and block size at compile time, so that templates can
// pick the right header slot and block layout from the type alone. Both values must agree with how
// the blocks were allocated, or slots would be read at wrong offsets.
template <typename Record>
struct BrepKindTraits;
template <>
struct BrepKindTraits<BrepShell> {
    static constexpr int kind = kShellKind;
    static constexpr int per_block = kShellsPerBlock;
};
template <>
struct BrepKindTraits<BrepFace> {
    static constexpr int kind = kFaceKind;
    static constexpr int per_block = kFacesPerBlock;
};
template <>
struct BrepKindTraits<BrepLoop> {
    static constexpr int kind = kLoopKind;
    static constexpr int per_block = kLoopsPerBlock;
};
template <>
struct BrepKindTraits<BrepEdge> {
    static constexpr int kind = kEdgeKind;
    static constexpr int per_block = kEdgesPerBlock;
};
template <>
struct BrepKindTraits<BrepVertex> {
    static constexpr int kind = kVertexKind;
    static constexpr int per_block = kVerticesPerBlock;
};
template <>
struct BrepKindTraits<BrepGeometry> {
    static constexpr int kind = kGeometryKind;
    static constexpr int per_block = kGeometryPerBlock;
};

template <typename Record, typename Fn>
void brep_for_each_live(const SolidDefinition *def, Fn fn) {
    using Traits = BrepKindTraits<Record>;
    using Block = RecordBlock<Record, Traits::per_block>;
    // The walk follows blocks and not owner lists, so a record that fn kills does not break it,
    // and one created in a later slot is still visited.
    for (RecordBlockLinks *b = def->first_block[Traits::kind]; b; b = b->next) {
        Block *block = reinterpret_cast<Block *>(b);
        for (Record &r : block->records)
            if (r.id > 0) fn(r);
    }
}
