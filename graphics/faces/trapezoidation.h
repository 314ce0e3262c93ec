// Triangulation of a plane polygon with holes by randomized
// trapezoidation: segments inserted in random order into a trapezoidal
// decomposition with its search structure (roots relocated in phases), the
// trapezoids walked into monotone polygons, and each monotone polygon cut
// into triangles with a reflex chain. Owns the trapezoid, search, chain,
// vertex and polygon tables; the segment table is the face triangulation's
// (model/geometry/contour_segments.h). Outer loops run anticlockwise, holes
// clockwise (x to the right, y upward).
#pragma once

#include <vector>

#include "model/geometry/contour_segments.h"

// The tables of one triangulation, sized for a number of segments: the
// segment table (entries 1..capacity), 8 trapezoids, 16 search nodes and 4
// chain positions per segment. A random order makes about 4.7 trapezoids
// and 9.3 search nodes per segment on long polygons, so tables of 4 and 8
// would overflow before the segment table is full. The program's tables
// are sized for the face triangulation (4096 segments) and use the shared
// segment table.
class Trapezoidation {
public:
    explicit Trapezoidation(int capacity);
    // The instance over the shared segment table of contour_edges_build.
    static Trapezoidation &program_tables();

    int capacity() const { return capacity_; }
    ContourSegment *segments() { return segments_; }
    // The four steps over n segments. build_trapezoids and split_monotone
    // return false after a table overflow or degenerate input (with the
    // message of the overflow on the standard error stream);
    // triangulate_monotone returns the number of triangles, 0 on failure.
    void random_segment_order(int n);
    bool build_trapezoids(int n);
    int split_monotone(int n);
    int triangulate_monotone(int n, int polygons, int (*triangles)[3]);
    // All four in order: the triangle count (3 vertex numbers each, from 1),
    // 0 on failure. triangles holds room for 2n triangles.
    int triangulate(int n, int (*triangles)[3]);
    // The trapezoids and search nodes the last decomposition used.
    int trapezoids_used() const { return tr_idx_ - 1; }
    int nodes_used() const { return q_idx_ - 1; }

private:
    struct Point {
        double x, y;
    };
    struct Trapezoid {
        int lseg, rseg;
        Point hi, lo;
        int u0, u1, d0, d1;
        int sink;
        int usave, uside;
        int state;
    };
    struct Node {
        int nodetype;
        int segnum;
        Point yval;
        int trnum;
        int parent;
        int left, right;
    };
    struct ChainEntry {
        int vnum, next, prev, marked;
    };
    struct VertexEntry {
        Point pt;
        int vnext[4];
        int vpos[4];
        int nextfree;
    };

    Point start(int s) const { return {segments_[s].start[0], segments_[s].start[1]}; }
    Point end(int s) const { return {segments_[s].end[0], segments_[s].end[1]}; }
    int new_node();
    int new_trap();
    int init_query_structure(int segnum);
    bool is_left_of(int segnum, const Point &v) const;
    bool inserted(int segnum, bool first_point) const;
    int locate_endpoint(const Point &v, const Point &vo, int root);
    void split_at_endpoint(int segnum, const Point &v, int root, int *upper, int *lower);
    void pass_segment(int t, int tn, const Point &lower_end);
    void add_segment(int segnum);
    void merge_trapezoids(int segnum, int tfirst, int tlast, int side);
    void find_new_roots(int segnum);
    bool inside_polygon(int t) const;
    int new_chain_element();
    void vertex_positions(int v0, int v1, int *ip, int *iq) const;
    int make_new_monotone_poly(int mcur, int v0, int v1);
    void traverse_polygon(int mcur, int trnum, int from, int dir);
    bool triangulate_single_polygon(int n, int posmax, bool right_side, int (*triangles)[3]);

    int capacity_;
    ContourSegment *segments_;
    std::vector<ContourSegment> own_segments_;
    std::vector<Trapezoid> tr_;
    std::vector<Node> qs_;
    std::vector<ChainEntry> chain_;
    std::vector<VertexEntry> vert_;
    std::vector<int> mon_;
    std::vector<int> visited_;
    std::vector<int> permute_;
    std::vector<int> reflex_;
    int choose_idx_ = 1;
    int q_idx_ = 1, tr_idx_ = 1;
    int chain_idx_ = 0, mon_idx_ = 0, op_idx_ = 0;
    bool failed_ = false;
};

extern "C" {
// The passes over the shared segment table (the triangulation entry's
// service): n segments into triangles; the count, 0 on failure.
int triangulate_segment_table(int n, int (*triangles)[3]);
}
