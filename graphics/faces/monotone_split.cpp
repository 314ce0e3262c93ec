// The last two steps of the trapezoidation: the walk over the trapezoids
// that adds a diagonal wherever a trapezoid's upper and lower points are
// vertices not joined by a boundary segment (splitting the polygon into
// monotone polygons kept as chains of positions), and the reflex-chain
// triangulation of every monotone polygon.
#include <cmath>
#include <cstring>

#include "graphics/faces/point_order.h"
#include "graphics/faces/trapezoidation.h"

namespace {

using namespace face_order;
// Turns a finished trapezoid table into triangles in two steps that must run in order:
// split_monotone returns a polygon count, which triangulate_monotone takes. The polygons are rings
// of elements in chain_; mon_ holds one element of each polygon, and vert_ lists for each vertex
// the elements that stand for it. split_monotone makes the boundary loops the first rings, and
// traverse_polygon cuts them along diagonals through make_new_monotone_poly. triangulate_monotone
// then walks the rings and cuts off their corners. A full table in the first step sets failed_,
// after which both steps return 0.
const int kInvalid = 2;
// The side a trapezoid is entered from: the walk hands kFromUp to the neighbours below it and
// kFromDown to those above.
const int kFromUp = 1, kFromDown = 2;

// The angle measure of w - a against b - a: the cosine when the turn from
// the first to the second is anticlockwise or straight, else -cos - 2.
template <class P>
double angle_measure(const P &a, const P &w, const P &b) {
    const double v0x = w.x - a.x, v0y = w.y - a.y, v1x = b.x - a.x, v1y = b.y - a.y;
    const double len = std::sqrt(v0x * v0x + v0y * v0y) * std::sqrt(v1x * v1x + v1y * v1y);
    const double c = len > 0 ? (v0x * v1x + v0y * v1y) / len : 0.0;
    // The value falls steadily as the anticlockwise angle grows: 1 at 0 degrees, 0 at 90, -1 at
    // 180, -2 at 270 and towards -3 just before 360. Angles can thus be ranked without an arc
    // cosine.
    return v0x * v1y - v1x * v0y >= 0 ? c : -c - 2.0;
}

// One pending visit of the walk over the trapezoids.
struct Visit {
    // mcur is the polygon number (an index into mon_) that the trapezoid trnum belongs to, from
    // the trapezoid the walk came from, and dir one of the two constants above.
    int mcur, trnum, from, dir;
};

}  // namespace

bool Trapezoidation::inside_polygon(int t) const {
    const Trapezoid &z = tr_[size_t(t)];
    if (z.state == kInvalid || z.lseg <= 0 || z.rseg <= 0) return false;
    // Only a trapezoid closed at its top or bottom can pass, which is enough to find a start for
    // the walk. The interior lies to the left of each boundary segment, so the segment on the
    // right of an inner trapezoid must run upwards.
    if ((z.u0 <= 0 && z.u1 <= 0) || (z.d0 <= 0 && z.d1 <= 0)) return greater_than(end(z.rseg), start(z.rseg));
    return false;
}

int Trapezoidation::new_chain_element() {
    if (chain_idx_ + 1 >= int(chain_.size())) {
        // Element 0 is never handed out, so the 0 returned here is no usable position; the caller
        // has to look at failed_ before it links anything.
        failed_ = true;
        return 0;
    }
    return ++chain_idx_;
}

// Which chains of v0 and of v1 the diagonal v0-v1 belongs to.
void Trapezoidation::vertex_positions(int v0, int v1, int *ip, int *iq) const {
    const VertexEntry &a = vert_[size_t(v0)], &b = vert_[size_t(v1)];
    // -4 lies below every possible measure, so the first used entry is taken. The largest measure
    // is the smallest anticlockwise angle from an outgoing edge to the diagonal, which is the
    // corner the diagonal runs into. With outgoing edges at 0 and 90 degrees and the diagonal at
    // 120, the measures are -0.5 and 0.87, and the second entry wins.
    double best = -4.0;
    *ip = *iq = 0;
    for (int i = 0; i < 4; ++i) {
        if (a.vnext[i] <= 0) continue;
        const double m = angle_measure(a.pt, vert_[size_t(a.vnext[i])].pt, b.pt);
        if (m > best) {
            best = m;
            *ip = i;
        }
    }
    best = -4.0;
    for (int i = 0; i < 4; ++i) {
        if (b.vnext[i] <= 0) continue;
        const double m = angle_measure(b.pt, vert_[size_t(b.vnext[i])].pt, a.pt);
        if (m > best) {
            best = m;
            *iq = i;
        }
    }
}

// Splits the current polygon mcur by the diagonal v0-v1 (anticlockwise
// about mcur): the number of the new polygon, 0 when a table is full.
int Trapezoidation::make_new_monotone_poly(int mcur, int v0, int v1) {
    if (mon_idx_ + 1 >= int(mon_.size())) {
        failed_ = true;
        return 0;
    }
    VertexEntry &a = vert_[size_t(v0)], &b = vert_[size_t(v1)];
    // A vertex has room for four chain entries, and each diagonal ending at it uses one more.
    if (a.nextfree >= 4 || b.nextfree >= 4) {
        failed_ = true;
        return 0;
    }
    const int mnew = ++mon_idx_;
    int ip, iq;
    vertex_positions(v0, v1, &ip, &iq);
    const int p = a.vpos[ip], q = b.vpos[iq];
    const int i = new_chain_element(), j = new_chain_element();
    if (failed_) return 0;
    chain_[size_t(i)].vnum = v0;
    chain_[size_t(j)].vnum = v1;
    // The old links of p and q are read here and below before they are overwritten, so the order
    // of these lines matters. On the ring 1-2-3-4 with the diagonal from 1 to 3, the new elements
    // are 5 (vertex 1) and 6 (vertex 3): the current polygon becomes 1-3-4 and the new one 5-2-6,
    // which is vertices 1, 2, 3.
    chain_[size_t(i)].next = chain_[size_t(p)].next;
    chain_[size_t(chain_[size_t(p)].next)].prev = i;
    chain_[size_t(i)].prev = j;
    chain_[size_t(j)].next = i;
    chain_[size_t(j)].prev = chain_[size_t(q)].prev;
    chain_[size_t(chain_[size_t(q)].prev)].next = j;
    chain_[size_t(p)].next = q;
    chain_[size_t(q)].prev = p;
    const int nf0 = a.nextfree, nf1 = b.nextfree;
    // The old entry of v0 now leads along the diagonal and its new entry takes over the former
    // successor. The old entry of v1 keeps its successor. vertex_positions relies on vnext
    // agreeing with the rings at the next split.
    a.vnext[ip] = v1;
    a.vpos[nf0] = i;
    a.vnext[nf0] = chain_[size_t(chain_[size_t(i)].next)].vnum;
    b.vpos[nf1] = j;
    b.vnext[nf1] = v0;
    ++a.nextfree;
    ++b.nextfree;
    // The current polygon is entered again at p, because the element stored before may have gone
    // to the new polygon.
    mon_[size_t(mcur)] = p;
    mon_[size_t(mnew)] = i;
    return mnew;
}

// The walk from one trapezoid, each trapezoid once, in the order of a
// depth-first recursion (kept on an explicit stack: long polygons would
// nest too deep).
void Trapezoidation::traverse_polygon(int mcur0, int trnum0, int from0, int dir0) {
    std::vector<Visit> stack = {{mcur0, trnum0, from0, dir0}};
    while (!stack.empty() && !failed_) {
        const Visit v = stack.back();
        stack.pop_back();
        const int trnum = v.trnum;
        // A neighbour number of 0 or less means there is none; the cases below pass such numbers
        // on freely and they are dropped here.
        if (trnum <= 0 || visited_[size_t(trnum)]) continue;
        visited_[size_t(trnum)] = 1;
        const Trapezoid &t = tr_[size_t(trnum)];
        const int mcur = v.mcur, from = v.from, dir = v.dir;
        Visit next[4];
        int count = 0;
        auto go = [&](int m, int to, int d) { next[count++] = {m, to, trnum, d}; };
        // The current polygon keeps the part to the left of the direction a to b, and the new
        // polygon gets the rest. Each case below therefore orders the two vertices so that the
        // trapezoid the walk came from stays in mcur; with the order swapped, later diagonals
        // would be cut into the wrong ring.
        auto split = [&](int a, int b) { return make_new_monotone_poly(mcur, a, b); };
        if (t.u0 <= 0 && t.u1 <= 0) {
            if (t.d0 > 0 && t.d1 > 0) {
                // A downward opening triangle.
                const int v0 = tr_[size_t(t.d1)].lseg, v1 = t.lseg;
                // A segment carries the number of its start vertex and the left side of an inner
                // trapezoid runs downwards, so v1 is the top point and v0 the cusp between the two
                // lower neighbours. Going from v1 down to v0, the left-hand part is the one with
                // d1.
                if (from == t.d1) {
                    const int mnew = split(v1, v0);
                    go(mcur, t.d1, kFromUp);
                    go(mnew, t.d0, kFromUp);
                } else {
                    const int mnew = split(v0, v1);
                    go(mcur, t.d0, kFromUp);
                    go(mnew, t.d1, kFromUp);
                }
            } else {
                // With a single neighbour the upper and lower points are the ends of one boundary
                // segment, so no diagonal is needed.
                go(mcur, t.u0, kFromDown);
                go(mcur, t.u1, kFromDown);
                go(mcur, t.d0, kFromUp);
                go(mcur, t.d1, kFromUp);
            }
        } else if (t.d0 <= 0 && t.d1 <= 0) {
            if (t.u0 > 0 && t.u1 > 0) {
                // An upward opening triangle.
                const int v0 = t.rseg, v1 = tr_[size_t(t.u0)].rseg;
                if (from == t.u1) {
                    const int mnew = split(v1, v0);
                    go(mcur, t.u1, kFromDown);
                    go(mnew, t.u0, kFromDown);
                } else {
                    const int mnew = split(v0, v1);
                    go(mcur, t.u0, kFromDown);
                    go(mnew, t.u1, kFromDown);
                }
            } else {
                go(mcur, t.u0, kFromDown);
                go(mcur, t.u1, kFromDown);
                go(mcur, t.d0, kFromUp);
                go(mcur, t.d1, kFromUp);
            }
        } else if (t.u0 > 0 && t.u1 > 0) {
            if (t.d0 > 0 && t.d1 > 0) {
                // Downward and upward cusps.
                const int v0 = tr_[size_t(t.d1)].lseg, v1 = tr_[size_t(t.u0)].rseg;
                // The diagonal joins the two cusps and parts left from right: u1 and d1 stay
                // together, as do u0 and d0.
                if ((dir == kFromDown && t.d1 == from) || (dir == kFromUp && t.u1 == from)) {
                    const int mnew = split(v1, v0);
                    go(mcur, t.u1, kFromDown);
                    go(mcur, t.d1, kFromUp);
                    go(mnew, t.u0, kFromDown);
                    go(mnew, t.d0, kFromUp);
                } else {
                    const int mnew = split(v0, v1);
                    go(mcur, t.u0, kFromDown);
                    go(mcur, t.d0, kFromUp);
                    go(mnew, t.u1, kFromDown);
                    go(mnew, t.d1, kFromUp);
                }
            } else if (equal_to(t.lo, end(t.lseg))) {
                // Only a downward cusp, on the left.
                const int v0 = tr_[size_t(t.u0)].rseg, v1 = segments_[t.lseg].next;
                if (dir == kFromUp && t.u0 == from) {
                    const int mnew = split(v1, v0);
                    go(mcur, t.u0, kFromDown);
                    go(mnew, t.d0, kFromUp);
                    go(mnew, t.u1, kFromDown);
                    go(mnew, t.d1, kFromUp);
                } else {
                    const int mnew = split(v0, v1);
                    go(mcur, t.u1, kFromDown);
                    go(mcur, t.d0, kFromUp);
                    go(mcur, t.d1, kFromUp);
                    go(mnew, t.u0, kFromDown);
                }
            } else {
                const int v0 = t.rseg, v1 = tr_[size_t(t.u0)].rseg;
                if (dir == kFromUp && t.u1 == from) {
                    const int mnew = split(v1, v0);
                    go(mcur, t.u1, kFromDown);
                    go(mnew, t.d1, kFromUp);
                    go(mnew, t.d0, kFromUp);
                    go(mnew, t.u0, kFromDown);
                } else {
                    const int mnew = split(v0, v1);
                    go(mcur, t.u0, kFromDown);
                    go(mcur, t.d0, kFromUp);
                    go(mcur, t.d1, kFromUp);
                    go(mnew, t.u1, kFromDown);
                }
            }
        } else if (t.d0 > 0 && t.d1 > 0) {
            // Only an upward cusp.
            if (equal_to(t.hi, start(t.lseg))) {
                const int v0 = tr_[size_t(t.d1)].lseg, v1 = t.lseg;
                // The test is for the single neighbour d0 cut off by the diagonal; coming from
                // anywhere else, mcur keeps the larger part with u0, u1 and d1.
                if (!(dir == kFromDown && t.d0 == from)) {
                    const int mnew = split(v1, v0);
                    go(mcur, t.u1, kFromDown);
                    go(mcur, t.d1, kFromUp);
                    go(mcur, t.u0, kFromDown);
                    go(mnew, t.d0, kFromUp);
                } else {
                    const int mnew = split(v0, v1);
                    go(mcur, t.d0, kFromUp);
                    go(mnew, t.u0, kFromDown);
                    go(mnew, t.u1, kFromDown);
                    go(mnew, t.d1, kFromUp);
                }
            } else {
                const int v0 = tr_[size_t(t.d1)].lseg, v1 = segments_[t.rseg].next;
                if (dir == kFromDown && t.d1 == from) {
                    const int mnew = split(v1, v0);
                    go(mcur, t.d1, kFromUp);
                    go(mnew, t.u1, kFromDown);
                    go(mnew, t.u0, kFromDown);
                    go(mnew, t.d0, kFromUp);
                } else {
                    const int mnew = split(v0, v1);
                    go(mcur, t.u0, kFromDown);
                    go(mcur, t.d0, kFromUp);
                    go(mcur, t.u1, kFromDown);
                    go(mnew, t.d1, kFromUp);
                }
            }
        } else if (equal_to(t.hi, start(t.lseg)) && equal_to(t.lo, start(t.rseg))) {
            // No cusp; the left segment starts at the top, the right one at
            // the bottom.
            const int v0 = t.rseg, v1 = t.lseg;
            // This diagonal runs from side to side and parts above from below, so the direction of
            // entry alone decides which part keeps mcur.
            if (dir == kFromUp) {
                const int mnew = split(v1, v0);
                go(mcur, t.u0, kFromDown);
                go(mcur, t.u1, kFromDown);
                go(mnew, t.d1, kFromUp);
                go(mnew, t.d0, kFromUp);
            } else {
                const int mnew = split(v0, v1);
                go(mcur, t.d1, kFromUp);
                go(mcur, t.d0, kFromUp);
                go(mnew, t.u0, kFromDown);
                go(mnew, t.u1, kFromDown);
            }
        } else if (equal_to(t.hi, end(t.rseg)) && equal_to(t.lo, end(t.lseg))) {
            const int v0 = segments_[t.rseg].next, v1 = segments_[t.lseg].next;
            if (dir == kFromUp) {
                const int mnew = split(v1, v0);
                go(mcur, t.u0, kFromDown);
                go(mcur, t.u1, kFromDown);
                go(mnew, t.d1, kFromUp);
                go(mnew, t.d0, kFromUp);
            } else {
                const int mnew = split(v0, v1);
                go(mcur, t.d1, kFromUp);
                go(mcur, t.d0, kFromUp);
                go(mnew, t.u0, kFromDown);
                go(mnew, t.u1, kFromDown);
            }
        } else {
            // No split possible.
            go(mcur, t.u0, kFromDown);
            go(mcur, t.d0, kFromUp);
            go(mcur, t.u1, kFromDown);
            go(mcur, t.d1, kFromUp);
        }
        // Pushed last to first, so the visit named first by a case is popped first.
        for (int k = count - 1; k >= 0; --k) stack.push_back(next[k]);
    }
}

int Trapezoidation::split_monotone(int n) {
    if (failed_ || n < 3 || n > capacity_) return 0;
    // The tables are kept between calls, and 0 has to mean an unused entry, an unvisited trapezoid
    // and an unmarked element again.
    std::memset(static_cast<void *>(vert_.data()), 0, sizeof(VertexEntry) * vert_.size());
    std::memset(static_cast<void *>(chain_.data()), 0, sizeof(ChainEntry) * chain_.size());
    std::fill(visited_.begin(), visited_.end(), 0);
    std::fill(mon_.begin(), mon_.end(), 0);
    int tr_start = 0;
    for (int i = 1; i < tr_idx_; ++i)
        if (inside_polygon(i)) {
            tr_start = i;
            break;
        }
    // Degenerate input: no trapezoid can start the walk.
    if (tr_start == 0) return 0;
    for (int i = 1; i <= n; ++i) {
        // Element i stands for vertex i at the start, and every boundary loop, holes included, is
        // a ring of its own. Elements for diagonals are numbered from n + 1.
        chain_[size_t(i)] = {i, segments_[i].next, segments_[i].prev, 0};
        VertexEntry &v = vert_[size_t(i)];
        v.pt = start(i);
        v.vnext[0] = segments_[i].next;
        v.vpos[0] = i;
        v.nextfree = 1;
    }
    chain_idx_ = n;
    mon_idx_ = 0;
    mon_[0] = 1;
    const Trapezoid &t = tr_[size_t(tr_start)];
    // The start is treated as if entered from a neighbour; that neighbour is not marked, so the
    // walk still visits it.
    if (t.u0 > 0)
        traverse_polygon(0, tr_start, t.u0, kFromUp);
    else if (t.d0 > 0)
        traverse_polygon(0, tr_start, t.d0, kFromDown);
    if (failed_) return 0;
    return mon_idx_ + 1;
}

// One monotone polygon from its topmost position: the side that is a
// single segment decides where the reflex chain starts and ends.
bool Trapezoidation::triangulate_single_polygon(int n, int posmax, bool right_side, int (*triangles)[3]) {
    int *rc = reflex_.data();
    const int limit = int(reflex_.size()) - 1;
    int ri, vpos, endv;
    // The rings run anticlockwise, down the left side and up the right. With right_side the first
    // two entries are the top and the bottom and the walk climbs to the vertex before the top;
    // otherwise it starts just after the top, goes down the left side and ends at the top.
    if (right_side) {
        rc[0] = chain_[size_t(posmax)].vnum;
        const int tmp = chain_[size_t(posmax)].next;
        rc[1] = chain_[size_t(tmp)].vnum;
        vpos = chain_[size_t(tmp)].next;
        endv = chain_[size_t(chain_[size_t(posmax)].prev)].vnum;
        if (endv == 0) endv = n;
    } else {
        int tmp = chain_[size_t(posmax)].next;
        rc[0] = chain_[size_t(tmp)].vnum;
        tmp = chain_[size_t(tmp)].next;
        rc[1] = chain_[size_t(tmp)].vnum;
        vpos = chain_[size_t(tmp)].next;
        endv = chain_[size_t(posmax)].vnum;
    }
    ri = 1;
    int v = chain_[size_t(vpos)].vnum;
    auto emit = [&](int a, int b, int c) {
        if (op_idx_ >= 2 * n) return false;
        triangles[op_idx_][0] = a;
        triangles[op_idx_][1] = b;
        triangles[op_idx_][2] = c;
        ++op_idx_;
        return true;
    };
    // If the corner at endv is not convex, v is pushed and the walk goes round the ring again; the
    // guard ends such a loop.
    long guard = 0;
    const long guard_limit = 8L * long(chain_.size());
    // Example: the ring 1 (0,3), 2 (0,0), 3 (2,1), 4 (2,2) starts with 1, 2 on the chain, v = 3
    // and endv = 4. Triangle 1, 2, 3 is cut off, 3 is pushed in place of 2, and the last line adds
    // 1, 3, 4.
    while (v != endv || ri > 1) {
        if (++guard > guard_limit) return false;
        const Point pv = vert_[size_t(v)].pt;
        if (ri > 0) {
            const Point a = vert_[size_t(rc[ri - 1])].pt, b = vert_[size_t(rc[ri])].pt;
            const double cross = (a.x - pv.x) * (b.y - pv.y) - (a.y - pv.y) * (b.x - pv.x);
            // Positive means that the corner turns anticlockwise and can be cut off. A straight
            // corner gives 0 and stays on the chain.
            if (cross > 0) {
                if (!emit(rc[ri - 1], rc[ri], v)) return false;
                // v is kept and tried against the pair before, since removing a corner can make
                // the next one convex.
                --ri;
                continue;
            }
        }
        if (ri + 1 > limit) return false;  // the reflex chain is full
        rc[++ri] = v;
        vpos = chain_[size_t(vpos)].next;
        v = chain_[size_t(vpos)].vnum;
    }
    return emit(rc[ri - 1], rc[ri], v);
}

int Trapezoidation::triangulate_monotone(int n, int polygons, int (*triangles)[3]) {
    if (failed_) return 0;
    op_idx_ = 0;
    for (int i = 0; i < polygons; ++i) {
        const int first = mon_[size_t(i)];
        if (first <= 0) continue;
        int vcount = 1;
        bool processed = false;
        const int vfirst = chain_[size_t(first)].vnum;
        Point ymax = vert_[size_t(vfirst)].pt, ymin = ymax;
        int posmax = first;
        chain_[size_t(first)].marked = 1;
        int p = chain_[size_t(first)].next, v;
        while ((v = chain_[size_t(p)].vnum) != vfirst) {
            // Two polygon numbers can share one ring: a diagonal between the outer loop and a hole
            // joins their rings but still counts a new polygon. The marks keep such a ring from
            // being cut twice.
            if (chain_[size_t(p)].marked) {
                processed = true;
                break;
            }
            chain_[size_t(p)].marked = 1;
            if (greater_than(vert_[size_t(v)].pt, ymax)) {
                ymax = vert_[size_t(v)].pt;
                posmax = p;
            }
            if (less_than(vert_[size_t(v)].pt, ymin)) ymin = vert_[size_t(v)].pt;
            p = chain_[size_t(p)].next;
            // Stops a walk that never comes back to its first vertex. The result is then 0, even
            // if triangles have already been written.
            if (++vcount > int(chain_.size())) return 0;
        }
        if (processed) continue;
        if (vcount == 3) {
            if (op_idx_ >= 2 * n) return 0;
            // p is back at the first vertex here, so the three corners come out in ring order.
            triangles[op_idx_][0] = chain_[size_t(p)].vnum;
            triangles[op_idx_][1] = chain_[size_t(chain_[size_t(p)].next)].vnum;
            triangles[op_idx_][2] = chain_[size_t(chain_[size_t(p)].prev)].vnum;
            ++op_idx_;
            continue;
        }
        const int after_top = chain_[size_t(chain_[size_t(posmax)].next)].vnum;
        // If the vertex after the top is already the lowest, the left side is one segment and the
        // reflex chain has to follow the right side.
        const bool left_single = equal_to(vert_[size_t(after_top)].pt, ymin);
        if (!triangulate_single_polygon(n, posmax, !left_single, triangles)) return 0;
    }
    return op_idx_;
}
