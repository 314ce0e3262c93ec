// Taking the first operand's selected shells and pieces into the result
// where they lie: its definition becomes the result, the unselected
// shells and pieces are killed and every further kept piece of a cut
// shell moves to a shell of its own. A plate with many holes then costs a
// cut what the cut touches, not a copy of the whole plate.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "modeller/boolean/bool_assemble.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"

namespace {

// Every record of shell s killed, then the shell.
int kill_shell_records(SolidDefinition *def, BrepShell *s) {
    while (BrepFace *f = brep_find_face(def, s->first_face)) {
        while (BrepLoop *l = brep_find_loop(def, f->first_loop))
            if (!brep_kill_loop(l->id, l, f, def)) return 0;
        if (!brep_kill_face(f->id, f, s, def)) return 0;
    }
    while (BrepEdge *e = brep_find_edge(def, s->first_edge))
        if (!brep_kill_edge(e->id, e, s, def)) return 0;
    while (BrepVertex *v = brep_find_vertex(def, s->first_vertex))
        if (!brep_kill_vertex(v->id, v, s, def)) return 0;
    return brep_kill_shell(s->id, s, def);
}

// The marks the copy would not carry, cleared on a kept record.
void clear_kept(BrepFace *f) { f->copy_link = 0; }
void clear_kept(BrepEdge *e) {
    e->flags = 0;
    e->copy_link = 0;
}
void clear_kept(BrepVertex *v) {
    v->class_word = 0;
    v->copy_link = 0;
}

// Walks the edges of every loop of face f (ring loops give their vertex):
// each edge and end vertex gets piece p in its copy link, and fn is called
// with each face on either side of an edge.
// Records newly given a label are added to the lists when asked for.
struct Labelled {
    std::vector<BrepFace *> faces;
    std::vector<BrepEdge *> edges;
    std::vector<BrepVertex *> vertices;
};

template <typename Record>
void label(Record *r, int32_t p, Labelled *out, std::vector<Record *> Labelled::*list) {
    if (r->copy_link == p) return;
    r->copy_link = p;
    if (out) (out->*list).push_back(r);
}

// Walks the edges of loop l as walk_face does.
template <typename Fn>
int walk_loop(SolidDefinition *def, BrepLoop *l, int32_t p, Labelled *out, Fn fn) {
    if (l->ring_edge <= 0) {
        BrepVertex *v = need_vertex(def, l->ring_vertex);
        if (!v) return 0;
        label(v, p, out, &Labelled::vertices);
        return 1;
    }
    {
        BrepEdge *first = need_edge(def, l->ring_edge);
        if (!first) return 0;
        const int32_t start = first->nloop == l->id && first->ploop != l->id ? first->vend : first->vstart;
        BrepEdge *k = first;
        int32_t at = start;
        const int limit = loop_walk_limit(l);
        for (int sides = 0;; ++sides) {
            label(k, p, out, &Labelled::edges);
            for (int32_t end : {k->vstart, k->vend}) {
                BrepVertex *v = need_vertex(def, end);
                if (!v) return 0;
                label(v, p, out, &Labelled::vertices);
            }
            for (int32_t side_loop : {k->nloop, k->ploop}) {
                BrepLoop *other = need_loop(def, side_loop);
                BrepFace *of = other ? need_face(def, other->face) : nullptr;
                if (!of || !fn(of)) return 0;
            }
            const bool positive = at == k->vstart;
            const int32_t next = positive ? k->pccw : k->nccw;
            at = positive ? k->vend : k->vstart;
            if (next > 0 && !(k = need_edge(def, next))) return 0;
            if (k == first && at == start) break;
            if (sides > limit) return modeller_fail("\nError - failed to get an edge from an edge\n");
        }
    }
    return 1;
}

template <typename Fn>
int walk_face(SolidDefinition *def, BrepFace *f, int32_t p, Labelled *out, Fn fn) {
    for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next))
        if (!walk_loop(def, l, p, out, fn)) return 0;
    return 1;
}

// The box of shell s set from its vertices (none: left as it is).
int reset_shell_box(SolidDefinition *def, BrepShell *s) {
    bool first = true;
    for (BrepVertex *v = brep_find_vertex(def, s->first_vertex); v; v = brep_find_vertex(def, v->next)) {
        const double *p = brep_vertex_point(def, v);
        if (!p) return modeller_fail(kMsgFailedToFindAddress);
        if (first ? !set_box(def, &s->box_min, &s->box_max, p) : !grow_box(def, &s->box_min, &s->box_max, p))
            return 0;
        first = false;
    }
    return 1;
}

// Whether the box of shell s still holds its vertices tightly after the
// vertices in gone.vertices went: every side of the box those vertices
// reached is still reached by a kept vertex or the box of a kept face
// the search met.
bool box_still_true(const SolidDefinition *def, const BrepShell *s, const Labelled &met, const Labelled &gone) {
    const double *lo = brep_point(def, s->box_min), *hi = brep_point(def, s->box_max);
    if (!lo || !hi) return false;
    bool open[6] = {false, false, false, false, false, false};
    for (const BrepVertex *v : gone.vertices) {
        const double *p = brep_vertex_point(def, v);
        if (!p) return false;
        for (int i = 0; i < 3; ++i) {
            open[i] = open[i] || p[i] <= lo[i];
            open[3 + i] = open[3 + i] || p[i] >= hi[i];
        }
    }
    for (const BrepFace *f : met.faces) {
        if (f->id <= 0) continue;
        const double *flo = brep_point(def, f->box_min), *fhi = brep_point(def, f->box_max);
        if (!flo || !fhi) continue;
        for (int i = 0; i < 3; ++i) {
            if (flo[i] <= lo[i]) open[i] = false;
            if (fhi[i] >= hi[i]) open[3 + i] = false;
        }
    }
    for (const BrepVertex *v : met.vertices) {
        const double *p = v->id > 0 ? brep_vertex_point(def, v) : nullptr;
        if (!p) continue;
        for (int i = 0; i < 3; ++i) {
            if (p[i] <= lo[i]) open[i] = false;
            if (p[i] >= hi[i]) open[3 + i] = false;
        }
    }
    for (bool side : open)
        if (side) return false;
    return true;
}

// The usual cut: every kept seed face (class of the selector's sign) of
// shell s lies in one piece, and the pieces of the other seeds touch no
// kept seed. Those pieces are killed and the rest stays as it is, without
// walking it whole: a search from the first kept seed, loop by loop and
// the last found first, stops once it has met every kept seed (every
// piece of a cut shell holds a seed face, so what it did not reach lies in
// the same piece). *done is false, with every label undone, when the cut
// is not of that kind.
int keep_one_piece(SolidDefinition *def, BrepShell *s, int selector, bool *done) {
    *done = false;
    std::vector<BrepFace *> kept_seeds, other_seeds;
    for (BrepFace *f = brep_find_face(def, s->first_face); f; f = brep_find_face(def, f->next)) {
        if (selector * f->class_word > 0) kept_seeds.push_back(f);
        else if (f->class_word != 0) other_seeds.push_back(f);
    }
    if (kept_seeds.empty()) return 1;
    Labelled gone, met;
    auto undo = [](Labelled &l) {
        for (BrepFace *f : l.faces) f->copy_link = 0;
        for (BrepEdge *e : l.edges) e->copy_link = 0;
        for (BrepVertex *v : l.vertices) v->copy_link = 0;
    };
    // The other seeds' pieces, whole; one reaching a kept seed ends the try.
    bool mixed = false;
    std::vector<BrepFace *> queue;
    for (BrepFace *seed : other_seeds) {
        if (seed->copy_link != 0) continue;
        label(seed, -1, &gone, &Labelled::faces);
        queue.assign(1, seed);
        while (!queue.empty() && !mixed) {
            BrepFace *cur = queue.back();
            queue.pop_back();
            const int walked = walk_face(def, cur, -1, &gone, [&](BrepFace *of) {
                if (of->copy_link != 0) return true;
                if (selector * of->class_word > 0) mixed = true;
                label(of, -1, &gone, &Labelled::faces);
                queue.push_back(of);
                return true;
            });
            if (!walked) return 0;
        }
        if (mixed) break;
    }
    // The kept seeds searched from all at once, a loop of each in turn
    // (the last found first): searches that meet are one piece.
    const size_t k_count = kept_seeds.size();
    std::vector<size_t> root(k_count + 1);
    for (size_t i = 0; i <= k_count; ++i) root[i] = i;
    auto find = [&](size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    size_t pieces = k_count;
    std::vector<std::vector<BrepLoop *>> stacks(k_count + 1);
    auto enter = [&](BrepFace *f, int32_t p) {
        label(f, p, &met, &Labelled::faces);
        std::vector<BrepLoop *> &stack = stacks[size_t(p)];
        const size_t at = stack.size();
        for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next)) stack.push_back(l);
        std::reverse(stack.begin() + std::ptrdiff_t(at), stack.end());  // the first loop is taken first
    };
    for (size_t i = 0; i < k_count && !mixed; ++i) {
        BrepFace *seed = kept_seeds[i];
        if (seed->copy_link > 0) {
            // Met already by an earlier seed's first face.
            const size_t a = find(i + 1), b = find(size_t(seed->copy_link));
            if (a != b) root[a] = b, --pieces;
        } else {
            enter(seed, int32_t(i + 1));
        }
    }
    bool searching = true;
    while (!mixed && pieces > 1 && searching) {
        searching = false;
        for (size_t p = 1; p <= k_count && !mixed && pieces > 1; ++p) {
            std::vector<BrepLoop *> &stack = stacks[p];
            if (stack.empty()) continue;
            searching = true;
            BrepLoop *l = stack.back();
            stack.pop_back();
            const int walked = walk_loop(def, l, int32_t(p), &met, [&](BrepFace *of) {
                if (of->copy_link == -1) {
                    mixed = true;
                } else if (of->copy_link == 0) {
                    enter(of, int32_t(p));
                } else {
                    const size_t a = find(p), b = find(size_t(of->copy_link));
                    if (a != b) root[a] = b, --pieces;
                }
                return true;
            });
            if (!walked) return 0;
        }
    }
    const size_t reached = pieces == 1 ? kept_seeds.size() : 0;
    if (mixed || reached < kept_seeds.size()) {
        undo(gone);
        undo(met);
        return 1;
    }
    *done = true;
    undo(met);
    const bool still = box_still_true(def, s, met, gone);
    if (selector < 0)
        for (BrepFace *f : kept_seeds) f->class_word = -f->class_word;
    for (BrepFace *f : gone.faces) {
        while (BrepLoop *l = brep_find_loop(def, f->first_loop))
            if (!brep_kill_loop(l->id, l, f, def)) return 0;
        if (!brep_kill_face(f->id, f, s, def)) return 0;
    }
    for (BrepEdge *e : gone.edges)
        if (!brep_kill_edge(e->id, e, s, def)) return 0;
    for (BrepVertex *v : gone.vertices)
        if (!brep_kill_vertex(v->id, v, s, def)) return 0;
    return still || reset_shell_box(def, s);
}

// Splits the cut shell s (class 0) into its pieces: those reached from a
// seed face whose class has the selector's sign are kept (the first in s,
// each further one in a new shell), the rest killed.
int keep_pieces(SolidDefinition *def, BrepShell *s, int selector) {
    bool done = false;
    if (!keep_one_piece(def, s, selector, &done)) return 0;
    if (done) return 1;
    int32_t pieces = 0;
    std::vector<BrepFace *> queue;
    for (BrepFace *seed = brep_find_face(def, s->first_face); seed; seed = brep_find_face(def, seed->next)) {
        if (seed->copy_link > 0 || selector * seed->class_word <= 0) continue;
        const int32_t p = ++pieces;
        seed->copy_link = p;
        queue.assign(1, seed);
        while (!queue.empty()) {
            BrepFace *cur = queue.back();
            queue.pop_back();
            const int done = walk_face(def, cur, p, nullptr, [&](BrepFace *of) {
                if (of->copy_link > 0) return true;
                of->copy_link = p;
                queue.push_back(of);
                return true;
            });
            if (!done) return 0;
        }
    }
    if (pieces == 0) return kill_shell_records(def, s);
    std::vector<BrepShell *> shell_of(size_t(pieces) + 1, nullptr);
    shell_of[1] = s;
    for (int32_t p = 2; p <= pieces; ++p)
        if (!(shell_of[size_t(p)] = brep_new_shell(def))) return 0;
    // Faces, then edges and vertices, each to its piece's shell or killed.
    for (BrepFace *f = brep_find_face(def, s->first_face), *next; f; f = next) {
        next = brep_find_face(def, f->next);
        const int32_t p = f->copy_link;
        if (p <= 0) {
            while (BrepLoop *l = brep_find_loop(def, f->first_loop))
                if (!brep_kill_loop(l->id, l, f, def)) return 0;
            if (!brep_kill_face(f->id, f, s, def)) return 0;
            continue;
        }
        f->class_word = std::abs(f->class_word);
        clear_kept(f);
        for (BrepLoop *l = brep_find_loop(def, f->first_loop); l; l = brep_find_loop(def, l->next)) l->copy_link = 0;
        if (p > 1 && !brep_move_to_shell(def, f, s, shell_of[size_t(p)])) return 0;
    }
    for (BrepEdge *e = brep_find_edge(def, s->first_edge), *next; e; e = next) {
        next = brep_find_edge(def, e->next);
        const int32_t p = e->copy_link;
        if (p <= 0) {
            if (!brep_kill_edge(e->id, e, s, def)) return 0;
            continue;
        }
        clear_kept(e);
        if (p > 1 && !brep_move_to_shell(def, e, s, shell_of[size_t(p)])) return 0;
    }
    for (BrepVertex *v = brep_find_vertex(def, s->first_vertex), *next; v; v = next) {
        next = brep_find_vertex(def, v->next);
        const int32_t p = v->copy_link;
        if (p <= 0) {
            if (!brep_kill_vertex(v->id, v, s, def)) return 0;
            continue;
        }
        clear_kept(v);
        if (p > 1 && !brep_move_to_shell(def, v, s, shell_of[size_t(p)])) return 0;
    }
    for (BrepShell *k : shell_of)
        if (k && !reset_shell_box(def, k)) return 0;
    return 1;
}

}  // namespace

int bool_keep_in_place(SolidDefinition *def, int selector) {
    std::vector<BrepShell *> shells;
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next))
        shells.push_back(s);
    for (BrepShell *s : shells) {
        if (selector * s->class_word > 0) {
            s->class_word = 0;
            continue;
        }
        const int done = s->class_word != 0 ? kill_shell_records(def, s) : keep_pieces(def, s, selector);
        if (!done) return modeller_fail("\nError - failed to copy shell information\n");
    }
    // What a copy would not carry, cleared on every kept record.
    brep_for_each_live<BrepFace>(def, [](BrepFace &f) { clear_kept(&f); });
    brep_for_each_live<BrepLoop>(def, [](BrepLoop &l) { l.copy_link = 0; });
    brep_for_each_live<BrepEdge>(def, [](BrepEdge &e) { clear_kept(&e); });
    brep_for_each_live<BrepVertex>(def, [](BrepVertex &v) { clear_kept(&v); });
    // The definition's box from its shells' boxes.
    bool first = true;
    for (BrepShell *s = brep_find_shell(def, def->first_shell); s; s = brep_find_shell(def, s->next)) {
        const double *lo = brep_point(def, s->box_min), *hi = brep_point(def, s->box_max);
        if (!lo || !hi) continue;
        const int grown =
            first ? set_box(def, &def->box_min, &def->box_max, lo) : grow_box(def, &def->box_min, &def->box_max, lo);
        if (!grown) return 0;
        if (!grow_box(def, &def->box_min, &def->box_max, hi)) return 0;
        first = false;
    }
    return 1;
}
