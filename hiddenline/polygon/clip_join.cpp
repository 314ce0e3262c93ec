// Joining the strands at the crossings. The coincident vertices of the pair
// table are gathered into crossings (a pair joins its two vertices, and
// vertices closer than the diagonal tolerance belong to one crossing). At a
// crossing every edge that leaves it is an arm; the arms of both polygons
// are put in counter-clockwise order about the crossing, and for each
// sector between two consecutive arms the strands of the two arms that face
// the sector are connected. Afterwards every strand cycle is the boundary of
// one face of the arrangement of both boundaries, walked on the side of its
// edges that faces it.
//
// Arms that coincide (collinear overlapping edges) are ordered as if Q's edge
// were moved by an infinitely small amount: towards P's interior when the
// two interiors lie on opposite sides and the operation is a union (the
// shared edge then vanishes inside the union), otherwise towards Q's own
// interior (the sliver between the edges then lies outside Q, so a
// difference leaves no zero-width spike and an intersection no empty piece).
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "hiddenline/polygon/clip_engine.h"
#include "hiddenline/polygon/clip_internal.h"

namespace {

struct Arm {
    ClipVertex *owner;  // start vertex of the arm's edge (owns its links)
    bool leaving;       // the edge starts at the crossing (else it ends there)
    bool q;             // the edge belongs to Q
    double ux, uz;      // unit direction away from the crossing
    double length;
    double far_x, far_z;  // the point at the arm's other end
    double angle;
    int key;            // order among coinciding arms
};

struct UnionFind {
    std::vector<int> parent;
    int find(int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    }
    void join(int a, int b) { parent[find(a)] = find(b); }
};

bool contains(const std::vector<ClipVertex *> &set, const ClipVertex *v) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

bool make_arm(ClipVertex *at, ClipVertex *far, ClipVertex *owner, bool leaving, Arm *arm) {
    double dx = far->point->x - at->point->x, dz = far->point->z - at->point->z;
    double length = std::hypot(dx, dz);
    if (length <= 0.0) return false;
    *arm = {owner,         leaving,       clip_is_q(owner), dx / length, dz / length, length, far->point->x,
            far->point->z, std::atan2(dz, dx), 0};
    return true;
}

// Two arms coincide when they run along one another to the same crossing:
// the search puts a vertex on the longer of two overlapping edges where the
// shorter one ends, so both ends of an overlap are crossings.
bool arms_coincide(const Arm &a, const Arm &b, double dg) {
    return a.ux * b.ux + a.uz * b.uz > 0.0 && std::hypot(a.far_x - b.far_x, a.far_z - b.far_z) <= dg;
}

// Orders a run of coinciding arms by the infinitely small move of Q's edges.
void order_coinciding(std::vector<Arm> &arms, size_t from, size_t to, int operation) {
    int p_interior = 0;  // +1: P's interior lies to the left of the arm direction
    for (size_t i = from; i < to; ++i)
        if (!arms[i].q) p_interior = arms[i].leaving ? 1 : -1;
    for (size_t i = from; i < to; ++i) {
        Arm &a = arms[i];
        if (!a.q || p_interior == 0) continue;
        int q_interior = a.leaving ? 1 : -1;
        bool opposite = q_interior != p_interior;
        a.key = (operation == kClipUnion && opposite) ? p_interior : q_interior;
    }
    std::stable_sort(arms.begin() + long(from), arms.begin() + long(to),
                     [](const Arm &a, const Arm &b) { return a.key < b.key; });
}

// The link of the arm's edge on the arm's left (counter-clockwise) side or
// its right side, and the slot of that link on the crossing's side.
ClipLink *side_link(const Arm &a, bool left, int *slot) {
    *slot = a.leaving ? 0 : 1;
    bool inner = a.leaving == left;  // an edge's interior lies to its left
    return inner ? a.owner->inner : a.owner->outer;
}

void join_crossing(const std::vector<ClipVertex *> &members, int operation) {
    const double dg = clip_tolerance().diagonal;
    std::vector<Arm> arms;
    for (ClipVertex *v : members) {
        Arm arm;
        if (contains(members, v->next)) {
            // An edge inside the crossing: its strands close on themselves.
            v->inner->slot[0] = v->inner->slot[1] = v->outer;
            v->outer->slot[0] = v->outer->slot[1] = v->inner;
        } else if (make_arm(v, v->next, v, true, &arm)) {
            arms.push_back(arm);
        }
        if (!contains(members, v->previous) && make_arm(v, v->previous, v->previous, false, &arm))
            arms.push_back(arm);
    }
    if (arms.size() < 2) return;
    std::sort(arms.begin(), arms.end(), [](const Arm &a, const Arm &b) { return a.angle < b.angle; });
    // Start the circle at an arm that does not coincide with the one before.
    size_t n = arms.size(), start = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!arms_coincide(arms[(i + n - 1) % n], arms[i], dg)) {
            start = i;
            break;
        }
    }
    std::rotate(arms.begin(), arms.begin() + long(start), arms.end());
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && arms_coincide(arms[j - 1], arms[j], dg)) ++j;
        if (j - i > 1) order_coinciding(arms, i, j, operation);
        i = j;
    }
    for (size_t i = 0; i < n; ++i) {
        const Arm &a = arms[i], &b = arms[(i + 1) % n];
        int sa, sb;
        ClipLink *la = side_link(a, true, &sa);
        ClipLink *rb = side_link(b, false, &sb);
        la->slot[sa] = rb;
        rb->slot[sb] = la;
    }
}

}  // namespace

int clip_join_crossings(int operation) {
    std::vector<ClipVertex *> vertices;
    std::unordered_map<ClipVertex *, int> index;
    UnionFind sets;
    auto add = [&](ClipVertex *v) {
        auto it = index.find(v);
        if (it != index.end()) return it->second;
        int k = int(vertices.size());
        index[v] = k;
        vertices.push_back(v);
        sets.parent.push_back(k);
        return k;
    };
    int bucket = 0;
    for (ClipPair *pair = clip_pairs_first(&bucket); pair; pair = clip_pairs_next(pair, &bucket)) {
        sets.join(add(pair->q), add(pair->p));
        pair->done = 1;
    }
    // Vertices within the diagonal tolerance of each other form one crossing.
    const double dg = clip_tolerance().diagonal;
    std::vector<int> by_x(vertices.size());
    for (size_t k = 0; k < by_x.size(); ++k) by_x[k] = int(k);
    std::sort(by_x.begin(), by_x.end(), [&](int a, int b) { return vertices[a]->point->x < vertices[b]->point->x; });
    for (size_t i = 0; i < by_x.size(); ++i) {
        const HlPoint *a = vertices[by_x[i]]->point;
        for (size_t j = i + 1; j < by_x.size() && vertices[by_x[j]]->point->x - a->x <= dg; ++j) {
            const HlPoint *b = vertices[by_x[j]]->point;
            if (std::hypot(b->x - a->x, b->z - a->z) <= dg) sets.join(by_x[i], by_x[j]);
        }
    }
    std::unordered_map<int, std::vector<ClipVertex *>> crossings;
    std::vector<int> order;
    for (size_t k = 0; k < vertices.size(); ++k) {
        int root = sets.find(int(k));
        if (!crossings.count(root)) order.push_back(root);
        crossings[root].push_back(vertices[k]);
    }
    for (int root : order) join_crossing(crossings[root], operation);
    return 1;
}
