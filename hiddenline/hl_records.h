// The records of a hidden-line scene, all in the hidden-line frame (x to the
// right, z up on the screen, y the depth along the viewing direction). They
// live in the pools of hl_scene_pools.h and are plain data: producers fill
// them, the visibility and output passes read them. A 2D box is
// (umin, vmin, umax, vmax) with u = x and v = z; an empty box holds +DBL_MAX
// in its minima and -DBL_MAX in its maxima.
#pragma once

#include <cstdint>

struct HlPoint;
struct HlVertex;
struct HlObject;
struct HlEdge;
struct HlPipeAxis;
struct HlHatchFrame;
struct ItemRecord;

// A point shared by contour and polyline nodes, counted by its users.
struct HlPoint {
    double x, y, z;
    int32_t projected;  // 1 once the perspective projection has mapped it
    int32_t use_count;  // nodes that reference the point
};

// Bits of HlVertex::flags.
enum : uint32_t {
    kHlVertexStartOutline = 1u << 0,
    kHlVertexEndOutline = 1u << 1,
    kHlVertexHidden = 1u << 2,
    kHlVertexBase = 1u << 3,
    kHlVertexOnCutPlane = 1u << 4,
};

// A node of a face contour ring, or one end of an extra segment of a face.
struct HlVertex {
    double parameter;
    HlPoint *point;
    HlVertex *previous, *next;
    uint8_t colour, thickness, dash, fragment;  // pen of the edge starting here
    int32_t item;
    uint32_t flags;
};

// A contour of a face; the first contour of a face is its outer one.
struct HlLoop {
    double box[4];
    HlVertex *ring;
    HlLoop *next;
};

// The scene objects of one item with several faces.
struct HlGroup {
    double box[4];
    HlObject *children;
    HlPipeAxis *axes;
};

// One node of the box pool serves as either a loop or a group.
union HlBoxNode {
    HlLoop loop;
    HlGroup group;
};

// Bits of HlFace::flags.
enum : uint32_t {
    kHlFaceShadeMask = 0xfffu,
    kHlFaceHatchKindShift = 12,
    kHlFaceHasDrawnEdge = 1u << 17,
    kHlFaceColouredCut = 1u << 18,
    kHlFaceNotHider = 1u << 19,
    kHlFaceCapShift = 20,
    kHlFaceSection = 1u << 22,
    kHlFaceBackFacing = 1u << 25,
    kHlFaceStartOutline = 1u << 26,
    kHlFaceEndOutline = 1u << 27,
    kHlFaceTakeClears = 0x0fffffffu,  // bits 28-31 survive a take
};

// A planar polygon a·x + b·y + c·z = d with its contours.
struct HlFace {
    double plane[4];
    HlLoop *contours;
    HlVertex *segments;  // pairs (start, end) of extra segments
    HlHatchFrame *hatch;
    uint32_t visit_stamp;
    uint32_t spare;
    uint32_t flags;
};

// Bits of HlObject::status.
enum : uint32_t {
    kHlObjectDrawn = 1u << 1,
    kHlObjectUnshaded = 1u << 2,
    kHlObjectCollected = 1u << 4,
    kHlObjectHasAxes = 1u << 5,
};

// Kinds in the low bits of HlObject::type_word.
enum : uint32_t { kHlObjectFace = 1, kHlObjectGroup = 2 };

// An element of the scene's object list: a face or a group.
struct HlObject {
    double ymin, ymax;
    void *body;  // HlFace (kind 1) or HlGroup (kind 2)
    HlObject *next;
    HlEdge *edges;
    uint32_t type_word;  // bits 0-1 kind, 2-6 item type, 7-14 colour, 15-22 thickness
    void *owner;
    uint8_t fragment, dash;
    int32_t item;
    uint32_t status;
};

// A node of a polyline of a line item.
struct HlEdge {
    double parameter;
    HlPoint *point;
    HlEdge *segment_end;   // the next node of the same polyline
    HlEdge *next_segment;  // the next segment-start node of the owner
    uint8_t colour, dash, fragment, thickness;
    int32_t item;
    uint32_t flags;  // bit 0 hidden, bit 1 base node
};

// The polylines of one item.
struct HlLineSet {
    double box[4];
    double ymin, ymax;
    HlEdge *segments;
    HlLineSet *next;
    HlPipeAxis *axes;
    uint32_t type_bits;  // bits 0-4 item type, bit 5 still has a visible part
};

// A point on the intersection line of two faces; cut lists are doubly linked.
struct HlCut {
    double t;
    double x, y, z;
    HlPoint *point;
    HlVertex *on_edge;
    HlCut *next, *previous;
};

// The hatch placement of a face, shared by the faces that use it.
struct HlHatchFrame {
    double direction[3];
    double second[3];
    double scale;
    int32_t direction_set;
    int32_t use_count;
    const ItemRecord *item;  // a surface hatched with a named pattern; null else
};

// The axis of a pipe-like item.
struct HlPipeAxis {
    double point[3];
    double direction[3];
    double radius;
    HlPipeAxis *link;
};

// One edge of a face contour in pixel coordinates, for the scan-line shading.
struct ScanEdge {
    int32_t start_column, top_row, column_extent, row_extent;
    void *node;  // HlVertex or segment node the edge starts at
    HlObject *object;
    ScanEdge *next;
    uint32_t flags;
};

// An edge crossing the current scan row.
struct ScanActive {
    ScanEdge *edge;
    ScanActive *next;
    int32_t column;
    int32_t error;
};

// An entry of the list of faces open at the current column.
struct ScanFaceRef {
    ScanActive *active;
    ScanFaceRef *next;
};
