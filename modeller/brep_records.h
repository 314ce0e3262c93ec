// The boundary-representation record store of the solid modeller: the
// definition header, the six fixed-size record layouts (shells, faces,
// loops, winged edges, vertices, geometry) and the blocks that hold them.
// Records name each other only by signed 32-bit ids, so a whole definition
// can be copied or written block by block; only block links are addresses.
#pragma once
#include <cstdint>

// Record kinds, in the order the header keeps their free heads and blocks.
enum BrepKind { kShellKind = 0, kFaceKind, kLoopKind, kEdgeKind, kVertexKind, kGeometryKind, kBrepKindCount };

struct BrepShell {
    int32_t id, next, prev;
    int32_t first_face, last_face;
    int32_t box_min, box_max;
    int32_t first_edge, last_edge;
    int32_t first_vertex, last_vertex;
    int32_t class_word;
};

struct BrepFace {
    int32_t id, next, prev, shell;
    int32_t first_loop, last_loop;
    int32_t box_min, box_max;
    int32_t normal;  // geometry record holding the plane normal
    int32_t tag;
    int32_t class_word;
    int32_t copy_link;
};

struct BrepLoop {
    int32_t id, next, prev, face;
    int32_t ring_edge;    // any edge of the loop, 0 when it has none
    int32_t ring_vertex;  // the single vertex of an edgeless loop
    int32_t edge_count;   // edge sides in the loop; a strut counts twice
    int32_t copy_link;
};

// Winged edge. Around the start vertex nccw is the next edge
// counter-clockwise and pcw the next clockwise; around the end vertex pccw
// is next counter-clockwise and ncw next clockwise. The positive loop runs
// start to end and goes on with pccw; the negative loop runs end to start
// and goes on with nccw. A wing of 0 means no other edge at that end.
struct BrepEdge {
    int32_t id, next, prev, shell;
    int32_t nloop, ploop;
    int32_t pccw, nccw, pcw, ncw;
    int32_t vstart, vend;
    int32_t tag;
    int32_t flags;
    int32_t class_word;
    int32_t copy_link;
};

struct BrepVertex {
    int32_t id, next, prev, shell;
    int32_t point;  // geometry record of the coordinates
    int32_t valence;
    int32_t edge;       // any edge ending here, 0 when none
    int32_t ring_loop;  // the loop whose only member this vertex is
    int32_t class_word;
    int32_t copy_link;
};

// A point or a face normal. The link word is meaningful only while free.
struct BrepGeometry {
    int32_t id, link;
    double xyz[3];
};

// Records per block of each kind.
constexpr int kShellsPerBlock = 4;
constexpr int kFacesPerBlock = 32;
constexpr int kLoopsPerBlock = 32;
constexpr int kEdgesPerBlock = 64;
constexpr int kVerticesPerBlock = 64;
constexpr int kGeometryPerBlock = 128;

// One block of one kind: the neighbour blocks of the kind's list, then the
// records back to back. Blocks never move, so record addresses stay valid
// until the definition is freed.
struct RecordBlockLinks {
    RecordBlockLinks *prev;
    RecordBlockLinks *next;
};

template <typename Record, int N>
struct RecordBlock {
    RecordBlockLinks links;
    Record records[N];
};

struct SolidDefinition {
    int32_t use_count;
    int32_t box_min, box_max;
    int32_t first_shell, last_shell;
    int32_t free_head[kBrepKindCount];
    int32_t block_count[kBrepKindCount];
    RecordBlockLinks *first_block[kBrepKindCount];
    RecordBlockLinks *last_block[kBrepKindCount];
    int32_t highest_face_tag;
    // The blocks of each kind by position, so that a lookup by id costs
    // the same however many blocks the definition holds. Kept by
    // brep_link_block; never written to a file.
    RecordBlockLinks **block_index[kBrepKindCount];
    int32_t index_capacity[kBrepKindCount];
};
