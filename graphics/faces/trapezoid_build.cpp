// The trapezoidal decomposition of the segment table: the random order of
// the segments, the first segment's seven nodes and four trapezoids, the
// insertion of each further segment (its ends split by horizontal lines,
// the trapezoids on its way split by it and merged behind it), point
// location through the search structure, and the phases after which the
// roots of the segments not yet inserted are relocated.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "graphics/faces/point_order.h"
#include "graphics/faces/trapezoidation.h"
#include "kernel/geometry/random_numbers.h"

namespace {

using namespace face_order;
// Cuts the plane around the segments into trapezoids while growing the search graph that finds
// them. triangulate shuffles the segments; build_trapezoids seeds both tables from the first one
// and hands the rest to add_segment, and the later passes work on the finished trapezoids. A live
// trapezoid and its sink node name each other through sink and trnum. A split rewrites that sink
// in place, so links and stored roots that lead to it stay good. Index 0 is never handed out, so a
// link of 0 or less means none. The failed_ flag latches on the first error and is tested before
// work goes on.
const int kXNode = 1, kYNode = 2, kSink = 3;
const int kValid = 1, kInvalid = 2;
const int kLeft = 1, kRight = 2;

// The number of times the natural logarithm can be applied to n while the
// value stays at least 1, minus 1.
int log_star(int n) {
    // For n = 4096 the values are 4096, 8.32, 2.12 and 0.75: three logarithms are taken and 2 is
    // returned. The result counts the logarithms that still leave at least 1, so phase_end never
    // divides by less than 1 for h up to it.
    int i = 0;
    for (double v = n; v >= 1.0; ++i) v = std::log(v);
    return i - 1;
}

// ceil(n / ln^h(n)).
int phase_end(int n, int h) {
    // With h = 0 the result is 1, the segment that init_query_structure has already placed. For n
    // = 4096, h = 1 gives ceil(4096 / 8.32) = 493 and h = 2 gives 1934.
    double v = n;
    for (int i = 0; i < h; ++i) v = std::log(v);
    return int(std::ceil(double(n) / v));
}

}  // namespace

// The tables get their full size here and do not grow during the build, so references such as
// Trapezoid &a stay valid across new_trap and new_node. Segment numbers start at 1, hence the
// capacity + 1 entries.
Trapezoidation::Trapezoidation(int capacity)
    : capacity_(capacity),
      segments_(nullptr),
      tr_(size_t(8) * size_t(capacity)),
      qs_(size_t(16) * size_t(capacity)),
      chain_(size_t(4) * size_t(capacity)),
      vert_(size_t(capacity) + 1),
      mon_(size_t(capacity) + 1),
      visited_(size_t(8) * size_t(capacity)),
      permute_(size_t(capacity) + 1),
      reflex_(size_t(capacity) + 1) {
    own_segments_.resize(size_t(capacity) + 1);
    segments_ = own_segments_.data();
}

// The instance is made on the first call and never deleted. Its own segment table is emptied and
// segments_ points at the shared contour table, which must be filled before triangulating.
Trapezoidation &Trapezoidation::program_tables() {
    static Trapezoidation *tables = [] {
        auto *t = new Trapezoidation(kSegmentTableSize);
        t->own_segments_.clear();
        t->own_segments_.shrink_to_fit();
        t->segments_ = contour_segment_table();
        return t;
    }();
    return *tables;
}

void Trapezoidation::random_segment_order(int n) {
    std::vector<int> list(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) list[size_t(i)] = i;
    // Draws without repetition: entry i + j is taken and the still unused entry i moves into its
    // place. With n = 5, i = 1 and j = 2, segment 3 is drawn and list[3] becomes 1.
    for (int i = 1; i <= n; ++i) {
        const int j = random_next15() % (n - i + 1);
        permute_[size_t(i)] = list[size_t(i + j)];
        list[size_t(i + j)] = list[size_t(i)];
    }
    // build_trapezoids advances this index through permute_ without resetting it, so each build
    // needs a new order first.
    choose_idx_ = 1;
}

// Returns a zeroed node, or 0 once the table is full. The message is printed only if nothing has
// failed before.
int Trapezoidation::new_node() {
    if (q_idx_ < int(qs_.size())) {
        std::memset(&qs_[size_t(q_idx_)], 0, sizeof(Node));
        return q_idx_++;
    }
    if (!failed_) std::fputs("newnode: Query-table overflow\n", stderr);
    failed_ = true;
    return 0;
}

int Trapezoidation::new_trap() {
    if (tr_idx_ < int(tr_.size())) {
        Trapezoid &t = tr_[size_t(tr_idx_)];
        std::memset(&t, 0, sizeof t);
        // Segment number -1 marks an open side, with no segment bounding the trapezoid there.
        t.lseg = t.rseg = -1;
        t.state = kValid;
        return tr_idx_++;
    }
    if (!failed_) std::fputs("newtrap: Trapezoid-table overflow\n", stderr);
    failed_ = true;
    return 0;
}

// Seeds both tables and returns the root node. All eleven entries are allocated before any is
// filled, so an overflow leaves nothing half linked.
int Trapezoidation::init_query_structure(int segnum) {
    const Point v0 = start(segnum), v1 = end(segnum);
    const int i1 = new_node(), i2 = new_node(), i3 = new_node(), i4 = new_node(), i5 = new_node(),
              i6 = new_node(), i7 = new_node();
    const int t1 = new_trap(), t2 = new_trap(), t3 = new_trap(), t4 = new_trap();
    if (failed_) return 0;
    // At a Y node right leads above yval and left below it; at an X node left and right are the
    // sides of the segment. locate_endpoint and every later split depend on this convention.
    qs_[size_t(i1)].nodetype = kYNode;
    qs_[size_t(i1)].yval = greater_than(v0, v1) ? v0 : v1;
    qs_[size_t(i1)].right = i2;
    qs_[size_t(i1)].left = i3;
    qs_[size_t(i2)].nodetype = kSink;
    qs_[size_t(i2)].parent = i1;
    qs_[size_t(i3)].nodetype = kYNode;
    qs_[size_t(i3)].yval = greater_than(v0, v1) ? v1 : v0;
    qs_[size_t(i3)].parent = i1;
    qs_[size_t(i3)].left = i4;
    qs_[size_t(i3)].right = i5;
    qs_[size_t(i4)].nodetype = kSink;
    qs_[size_t(i4)].parent = i3;
    qs_[size_t(i5)].nodetype = kXNode;
    qs_[size_t(i5)].segnum = segnum;
    qs_[size_t(i5)].parent = i3;
    qs_[size_t(i5)].left = i6;
    qs_[size_t(i5)].right = i7;
    qs_[size_t(i6)].nodetype = kSink;
    qs_[size_t(i6)].parent = i5;
    qs_[size_t(i7)].nodetype = kSink;
    qs_[size_t(i7)].parent = i5;

    Trapezoid &a = tr_[size_t(t1)], &b = tr_[size_t(t2)], &bottom = tr_[size_t(t3)], &top = tr_[size_t(t4)];
    a.hi = b.hi = top.lo = qs_[size_t(i1)].yval;
    a.lo = b.lo = bottom.hi = qs_[size_t(i3)].yval;
    const double inf = std::numeric_limits<double>::infinity();
    // Infinite corners keep the outer trapezoids beyond any finite point, so comparisons of hi and
    // lo need no special case for them.
    top.hi = {inf, inf};
    bottom.lo = {-inf, -inf};
    a.rseg = b.lseg = segnum;
    a.u0 = b.u0 = t4;
    a.d0 = b.d0 = t3;
    top.d0 = bottom.u0 = t1;
    top.d1 = bottom.u1 = t2;
    a.sink = i6;
    b.sink = i7;
    bottom.sink = i4;
    top.sink = i2;
    qs_[size_t(i2)].trnum = t4;
    qs_[size_t(i4)].trnum = t3;
    qs_[size_t(i6)].trnum = t1;
    qs_[size_t(i7)].trnum = t2;
    segments_[segnum].inserted = 1;
    return i1;
}

// Takes the cross product of the segment, directed upward, with the vector to v. For lo (0,0), hi
// (0,2) and v (-1,1) it is 0*1 - 2*(-1) = 2, so v is left. A point on the line gives 0 and counts
// as right.
bool Trapezoidation::is_left_of(int segnum, const Point &v) const {
    const Point v0 = start(segnum), v1 = end(segnum);
    double area;
    // At the height of an end the segment's x is known exactly, so x is compared directly. This
    // also settles level segments, whose cross product could not tell the sides apart.
    if (fp_equal(v1.y, v.y)) {
        area = v.x < v1.x ? 1.0 : -1.0;
    } else if (fp_equal(v0.y, v.y)) {
        area = v.x < v0.x ? 1.0 : -1.0;
    } else {
        const Point &lo = greater_than(v1, v0) ? v0 : v1, &hi = greater_than(v1, v0) ? v1 : v0;
        area = (hi.x - lo.x) * (v.y - lo.y) - (hi.y - lo.y) * (v.x - lo.x);
    }
    return area > 0.0;
}

// An end is shared with a neighbour: the start with prev, the other end with next. If that
// neighbour is in, the vertex already separates trapezoids and must not be split again.
bool Trapezoidation::inserted(int segnum, bool first_point) const {
    const ContourSegment &s = segments_[segnum];
    return segments_[first_point ? s.prev : s.next].inserted != 0;
}

// Descends from root to a sink and returns its trapezoid, or 0 with failed_ set. When v is already
// a vertex of the structure it touches several trapezoids, and the other end vo picks the one the
// segment enters.
int Trapezoidation::locate_endpoint(const Point &v, const Point &vo, int root) {
    int r = root;
    for (;;) {
        // Catches an empty link or a root outside the used nodes before the table is read.
        if (r <= 0 || r >= q_idx_) {
            failed_ = true;
            return 0;
        }
        const Node &node = qs_[size_t(r)];
        switch (node.nodetype) {
            case kSink:
                return node.trnum;
            case kYNode:
                if (greater_than(v, node.yval))
                    r = node.right;
                else if (equal_to(v, node.yval))
                    r = greater_than(vo, node.yval) ? node.right : node.left;
                else
                    r = node.left;
                break;
            case kXNode: {
                const Point s0 = start(node.segnum), s1 = end(node.segnum);
                // The new segment shares an end with this node's segment, so v lies on it and has
                // no side. The side of vo decides, by x alone when the new segment is level.
                if (equal_to(v, s0) || equal_to(v, s1)) {
                    if (fp_equal(v.y, vo.y))
                        r = vo.x < v.x ? node.left : node.right;
                    else
                        r = is_left_of(node.segnum, vo) ? node.left : node.right;
                } else {
                    r = is_left_of(node.segnum, v) ? node.left : node.right;
                }
                break;
            }
            default:
                std::fputs("Haggu !!!!!\n", stderr);
                failed_ = true;
                return 0;
        }
    }
}

// Splits the trapezoid that contains the end v by a horizontal line through
// it: the upper part keeps the number, the lower one is new.
void Trapezoidation::split_at_endpoint(int segnum, const Point &v, int root, int *upper, int *lower) {
    const Point other = equal_to(v, start(segnum)) ? end(segnum) : start(segnum);
    const int tu = locate_endpoint(v, other, root);
    const int tl = failed_ ? 0 : new_trap();
    const int i1 = failed_ ? 0 : new_node(), i2 = failed_ ? 0 : new_node();
    if (failed_) return;
    // The copy hands the old lower neighbours to tl before tu is relinked. The upper neighbours
    // need no change, since tu keeps its number.
    tr_[size_t(tl)] = tr_[size_t(tu)];
    tr_[size_t(tl)].state = kValid;
    tr_[size_t(tu)].lo = tr_[size_t(tl)].hi = v;
    tr_[size_t(tu)].d0 = tl;
    tr_[size_t(tu)].d1 = 0;
    tr_[size_t(tl)].u0 = tu;
    tr_[size_t(tl)].u1 = 0;
    // The neighbours below still name tu as their upper one, but now touch tl.
    for (int below : {tr_[size_t(tl)].d0, tr_[size_t(tl)].d1}) {
        if (below <= 0) continue;
        if (tr_[size_t(below)].u0 == tu) tr_[size_t(below)].u0 = tl;
        if (tr_[size_t(below)].u1 == tu) tr_[size_t(below)].u1 = tl;
    }
    // The old sink becomes the Y node itself, with two new sinks under it, so no parent link has
    // to change.
    const int sk = tr_[size_t(tu)].sink;
    Node &node = qs_[size_t(sk)];
    node.nodetype = kYNode;
    node.yval = v;
    node.segnum = segnum;
    node.left = i2;
    node.right = i1;
    qs_[size_t(i1)].nodetype = kSink;
    qs_[size_t(i1)].trnum = tu;
    qs_[size_t(i1)].parent = sk;
    qs_[size_t(i2)].nodetype = kSink;
    qs_[size_t(i2)].trnum = tl;
    qs_[size_t(i2)].parent = sk;
    tr_[size_t(tu)].sink = i1;
    tr_[size_t(tl)].sink = i2;
    *upper = tu;
    *lower = tl;
}

// The upper neighbours of t (left of the segment) and tn (right of it) after
// the split: a chain continued from above (with a third upper neighbour
// carried in usave), a fresh segment or an upward cusp.
void Trapezoidation::pass_segment(int t, int tn, const Point &lower_end) {
    Trapezoid &a = tr_[size_t(t)], &b = tr_[size_t(tn)];
    if (a.u0 > 0 && a.u1 > 0) {
        // Three trapezoids lie above: the two halves of the previous step and the one add_segment
        // saved in usave. With uside left the saved one is the rightmost and goes to tn; otherwise
        // it is the leftmost and goes to t.
        if (a.usave > 0) {
            if (a.uside == kLeft) {
                b.u0 = a.u1;
                a.u1 = -1;
                b.u1 = a.usave;
                tr_[size_t(a.u0)].d0 = t;
                tr_[size_t(b.u0)].d0 = tn;
                tr_[size_t(b.u1)].d0 = tn;
            } else {
                b.u1 = -1;
                // The order matters: each link is read before the next line overwrites it.
                b.u0 = a.u1;
                a.u1 = a.u0;
                a.u0 = a.usave;
                tr_[size_t(a.u0)].d0 = t;
                tr_[size_t(a.u1)].d0 = t;
                tr_[size_t(b.u0)].d0 = tn;
            }
            // tn was copied from t, so both flags are cleared; a value left behind would be taken
            // for a third neighbour by a later segment.
            a.usave = b.usave = 0;
        } else {
            b.u0 = a.u1;
            a.u1 = b.u1 = -1;
            tr_[size_t(b.u0)].d0 = tn;
        }
        return;
    }
    const int tmp_u = a.u0;
    if (tmp_u <= 0) return;
    // Two lower neighbours mean that another segment already leaves this upper end downward; one
    // means that the segment starts at a fresh point.
    const int td0 = tr_[size_t(tmp_u)].d0, td1 = tr_[size_t(tmp_u)].d1;
    if (td0 > 0 && td1 > 0) {
        // An upward cusp.
        if (tr_[size_t(td0)].rseg > 0 && !is_left_of(tr_[size_t(td0)].rseg, lower_end)) {
            // The new segment runs to the right of the present one, so t is the wedge between
            // them. It ends in a point at the top and has no upper neighbour.
            a.u0 = a.u1 = b.u1 = -1;
            tr_[size_t(b.u0)].d1 = tn;
        } else {
            // Here the new segment is on the left, and tn is the closed wedge.
            b.u0 = b.u1 = a.u1 = -1;
            tr_[size_t(a.u0)].d0 = t;
        }
    } else {
        tr_[size_t(a.u0)].d0 = t;
        tr_[size_t(a.u0)].d1 = tn;
    }
}

// Works from the upper end v0 to the lower end v1. In each trapezoid on the way t keeps its number
// as the left half and tn is the new right half.
void Trapezoidation::add_segment(int segnum) {
    Point v0 = start(segnum), v1 = end(segnum);
    int root0 = segments_[segnum].root[0], root1 = segments_[segnum].root[1];
    bool swapped = false;
    // The roots are swapped with the points, since root[0] belongs to the start and root[1] to the
    // end. The swapped flag later tells which neighbour shares which end.
    if (greater_than(v1, v0)) {
        std::swap(v0, v1);
        std::swap(root0, root1);
        swapped = true;
    }
    int tfirst = 0, tlast = 0, tfirstr = 0, tlastr = 0, unused = 0;
    bool tribot = false;
    if (!inserted(segnum, swapped ? false : true)) {
        split_at_endpoint(segnum, v0, root0, &unused, &tfirst);
    } else {
        tfirst = locate_endpoint(v0, v1, root0);
    }
    if (failed_) return;
    if (!inserted(segnum, swapped ? true : false)) {
        // If v1 falls in the trapezoid tfirst, the upper part keeps that number, so tfirst stays
        // valid and equals tlast.
        split_at_endpoint(segnum, v1, root1, &tlast, &unused);
    } else {
        tlast = locate_endpoint(v1, v0, root1);
        // The lower end is already a vertex, so the new segment may close a triangle with the
        // segment it meets there.
        tribot = true;
    }
    if (failed_) return;

    int t = tfirst;
    // The walk ends below the bottom of tlast, or when no lower neighbour follows.
    while (t > 0 && greater_equal(tr_[size_t(t)].lo, tr_[size_t(tlast)].lo)) {
        const int sk = tr_[size_t(t)].sink;
        const int i1 = new_node(), i2 = new_node(), tn = new_trap();
        if (failed_) return;
        Node &node = qs_[size_t(sk)];
        node.nodetype = kXNode;
        node.segnum = segnum;
        node.left = i1;
        node.right = i2;
        qs_[size_t(i1)].nodetype = kSink;
        qs_[size_t(i1)].trnum = t;
        qs_[size_t(i1)].parent = sk;
        qs_[size_t(i2)].nodetype = kSink;
        qs_[size_t(i2)].trnum = tn;
        qs_[size_t(i2)].parent = sk;
        // The right halves have new numbers, so their first and last are noted here for the merge
        // along the right side.
        if (t == tfirst) tfirstr = tn;
        if (equal_to(tr_[size_t(t)].lo, tr_[size_t(tlast)].lo)) tlastr = tn;
        tr_[size_t(tn)] = tr_[size_t(t)];
        tr_[size_t(tn)].state = kValid;
        tr_[size_t(t)].sink = i1;
        tr_[size_t(tn)].sink = i2;
        const int t_sav = t, tn_sav = tn;
        Trapezoid &a = tr_[size_t(t)];
        Trapezoid &b = tr_[size_t(tn)];
        const bool at_bottom = fp_equal(a.lo.y, tr_[size_t(tlast)].lo.y) &&
                               fp_equal(a.lo.x, tr_[size_t(tlast)].lo.x) && tribot;
        if (a.d0 <= 0 && a.d1 <= 0) {
            std::fputs("add_segment: error\n", stderr);
            break;
        }
        if ((a.d0 > 0) != (a.d1 > 0)) {
            // One trapezoid below: t and tn become its upper neighbours.
            const bool via_d0 = a.d0 > 0;
            // Settles the links above before those below are changed; it leaves the d links of t
            // and tn alone.
            pass_segment(t, tn, v1);
            const int below = via_d0 ? a.d0 : a.d1;
            if (at_bottom) {
                // The bottom forms a triangle.
                const int triseg = swapped ? segments_[segnum].prev : segments_[segnum].next;
                // triseg is the segment sharing the lower end. If v0 is left of it, tn is squeezed
                // between the two segments and ends in a point, so only t reaches the trapezoid
                // below; otherwise t is the closed one.
                if (triseg > 0 && is_left_of(triseg, v0)) {
                    tr_[size_t(below)].u0 = t;
                    b.d0 = b.d1 = -1;
                } else {
                    tr_[size_t(via_d0 ? b.d0 : b.d1)].u1 = tn;
                    a.d0 = a.d1 = -1;
                }
            } else {
                Trapezoid &d = tr_[size_t(below)];
                // The trapezoid below already has two upper neighbours, and splitting one of them
                // makes three. The one not crossed is parked in usave until pass_segment shares
                // the three out in the next step.
                if (d.u0 > 0 && d.u1 > 0) {
                    if (d.u0 == t) {
                        d.usave = d.u1;
                        d.uside = kLeft;
                    } else {
                        d.usave = d.u0;
                        d.uside = kRight;
                    }
                }
                d.u0 = t;
                d.u1 = tn;
            }
            t = below;
        } else {
            // Two trapezoids below: find the one the segment passes into.
            bool into_d0;
            // A bottom at the height of v0 is decided by x, because a level segment has no height
            // to divide by.
            if (fp_equal(a.lo.y, v0.y)) {
                into_d0 = a.lo.x > v0.x;
            } else {
                // For v0 (2,4), v1 (6,0) and a bottom vertex (5,2), yt = 0.5 and the segment
                // passes at x = 4, left of the vertex, so it goes into d0.
                const double yt = (a.lo.y - v0.y) / (v1.y - v0.y);
                const Point at = {v0.x + yt * (v1.x - v0.x), a.lo.y};
                into_d0 = less_than(at, a.lo);
            }
            pass_segment(t, tn, v1);
            int tnext;
            if (at_bottom) {
                // The segment ends at the bottom vertex, so each half keeps one lower neighbour.
                // tnext is read after a.d1 was set to -1, which ends the walk.
                tr_[size_t(a.d0)].u0 = t;
                tr_[size_t(a.d0)].u1 = -1;
                tr_[size_t(a.d1)].u0 = tn;
                tr_[size_t(a.d1)].u1 = -1;
                b.d0 = a.d1;
                a.d1 = b.d1 = -1;
                tnext = a.d1;
            } else if (into_d0) {
                // The left trapezoid below is crossed and touches both halves; the right one
                // touches only tn, which keeps both links from the copy.
                tr_[size_t(a.d0)].u0 = t;
                tr_[size_t(a.d0)].u1 = tn;
                tr_[size_t(a.d1)].u0 = tn;
                tr_[size_t(a.d1)].u1 = -1;
                a.d1 = -1;
                tnext = a.d0;
            } else {
                // Mirror case: the right trapezoid is crossed, t keeps both lower links and tn
                // only d1, moved to its d0.
                tr_[size_t(a.d0)].u0 = t;
                tr_[size_t(a.d0)].u1 = -1;
                tr_[size_t(a.d1)].u0 = t;
                tr_[size_t(a.d1)].u1 = tn;
                b.d0 = a.d1;
                b.d1 = -1;
                tnext = a.d1;
            }
            t = tnext;
        }
        // Must come last: pass_segment may read the rseg of t itself to find the older segment of
        // a cusp, and would otherwise test the new segment against its own end. The saved numbers
        // are needed because t has moved on.
        tr_[size_t(t_sav)].rseg = tr_[size_t(tn_sav)].lseg = segnum;
    }
    // Merging waits until the whole path is split, as the walk relies on every piece still having
    // its own number.
    merge_trapezoids(segnum, tfirst, tlast, kLeft);
    merge_trapezoids(segnum, tfirstr, tlastr, kRight);
    segments_[segnum].inserted = 1;
}

// Merges, down one side of the segment, vertically adjacent trapezoids
// with the same left and right segments: the lower one becomes invalid.
void Trapezoidation::merge_trapezoids(int segnum, int tfirst, int tlast, int side) {
    // A side with no noted first or last trapezoid has nothing to merge.
    if (tfirst <= 0 || tlast <= 0) return;
    int t = tfirst;
    while (t > 0 && greater_equal(tr_[size_t(t)].lo, tr_[size_t(tlast)].lo)) {
        int tnext = 0;
        bool cond = false;
        for (int below : {tr_[size_t(t)].d0, tr_[size_t(t)].d1}) {
            tnext = below;
            if (below > 0 && (side == kLeft ? tr_[size_t(below)].rseg : tr_[size_t(below)].lseg) == segnum) {
                cond = true;
                break;
            }
        }
        if (!cond || tnext <= 0) {
            t = tnext;
            continue;
        }
        Trapezoid &a = tr_[size_t(t)], &b = tr_[size_t(tnext)];
        // Touching the new segment is not enough: the opposite sides must match too, or the union
        // would not be a trapezoid.
        if (a.lseg != b.lseg || a.rseg != b.rseg) {
            t = tnext;
            continue;
        }
        // The lower sink was made by this insertion and has a single parent, so changing one link
        // detaches it. No stored root can name it, since roots are only recorded between
        // insertions. The upper sink may then have several parents, which makes the search
        // structure a graph rather than a tree.
        const int parent = qs_[size_t(b.sink)].parent;
        if (qs_[size_t(parent)].left == b.sink)
            qs_[size_t(parent)].left = a.sink;
        else
            qs_[size_t(parent)].right = a.sink;
        a.d0 = b.d0;
        a.d1 = b.d1;
        for (int below : {a.d0, a.d1}) {
            if (below <= 0) continue;
            if (tr_[size_t(below)].u0 == tnext)
                tr_[size_t(below)].u0 = t;
            else if (tr_[size_t(below)].u1 == tnext)
                tr_[size_t(below)].u1 = t;
        }
        // t does not advance after a merge, so a run of several matching trapezoids collapses into
        // the top one.
        a.lo = b.lo;
        b.state = kInvalid;
    }
}

// Moves both roots down to the sinks that now hold the ends, so later searches skip the levels
// above. A sink that is split later becomes an inner node in place and remains a valid start.
void Trapezoidation::find_new_roots(int segnum) {
    ContourSegment &s = segments_[segnum];
    if (s.inserted) return;
    const Point v0 = start(segnum), v1 = end(segnum);
    const int t0 = locate_endpoint(v0, v1, s.root[0]);
    if (failed_) return;
    s.root[0] = tr_[size_t(t0)].sink;
    const int t1 = locate_endpoint(v1, v0, s.root[1]);
    if (failed_) return;
    s.root[1] = tr_[size_t(t1)].sink;
}

// Expects a fresh order in permute_ and inserted at 0 for segments 1..n, because the flags are set
// here but not cleared.
bool Trapezoidation::build_trapezoids(int n) {
    failed_ = false;
    q_idx_ = tr_idx_ = 1;
    std::memset(static_cast<void *>(tr_.data()), 0, sizeof(Trapezoid) * tr_.size());
    std::memset(static_cast<void *>(qs_.data()), 0, sizeof(Node) * qs_.size());
    if (n < 3 || n > capacity_) return false;
    const int root = init_query_structure(permute_[size_t(choose_idx_++)]);
    if (failed_) return false;
    for (int i = 1; i <= n; ++i) segments_[i].root[0] = segments_[i].root[1] = root;
    const int phases = log_star(n);
    // For n = 4096 the phases insert positions 2..493 and 494..1934, relocating the roots after
    // each; the loop below adds 1935..4096 without relocation.
    for (int h = 1; h <= phases; ++h) {
        for (int i = phase_end(n, h - 1) + 1; i <= phase_end(n, h) && !failed_; ++i)
            add_segment(permute_[size_t(choose_idx_++)]);
        for (int i = 1; i <= n && !failed_; ++i) find_new_roots(i);
    }
    for (int i = phase_end(n, phases) + 1; i <= n && !failed_; ++i) add_segment(permute_[size_t(choose_idx_++)]);
    return !failed_;
}

// The steps depend on each other's tables, so the order is fixed and the first failure ends the
// run with 0.
int Trapezoidation::triangulate(int n, int (*triangles)[3]) {
    if (n < 3 || n > capacity_) return 0;
    random_segment_order(n);
    if (!build_trapezoids(n)) return 0;
    const int polygons = split_monotone(n);
    if (polygons <= 0) return 0;
    return triangulate_monotone(n, polygons, triangles);
}

// Calls share one set of tables, so they must not overlap, and each overwrites the trapezoids of
// the last.
extern "C" int triangulate_segment_table(int n, int (*triangles)[3]) {
    return Trapezoidation::program_tables().triangulate(n, triangles);
}
