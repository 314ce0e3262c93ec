// The driver of the mesh-to-solid builder: checks the triangles handed over
// in the two stacks, makes the solid, grows each piece of surface from its
// start triangle across shared sides, closes each piece into a shell and
// merges coplanar faces. A mesh that is refused or fails half-way leaves no
// solid behind.
#include "commands/creation/mesh/mesh_builder.h"

#include <cmath>
#include <deque>
#include <string>

#include "commands/creation/mesh/mesh_internal.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "modeller/brep_check.h"
#include "modeller/ufo_instances.h"

namespace {

// Reads the triangles and their neighbours. false after the message when a
// stack is missing or holds fewer entries than the count.
bool read_stacks(MeshBuild &b, int count, int stack1, int stack2) {
    if (count < 1 || stack1 == stack2 || mesh_stack_room(stack1) < count || mesh_stack_room(stack2) < count) {
        vel_printf("\nError - Invalid parameters for mkmesh");
        vel_printf("\n");
        return false;
    }
    b.n = count;
    b.tri.resize(size_t(count));
    b.adj.resize(size_t(count));
    for (int i = 1; i <= count; ++i)
        if (!mesh_entry_get(stack1, i, &b.tri[size_t(i - 1)]) || !mesh_entry_get(stack2, i, &b.adj[size_t(i - 1)]))
            return false;
    b.edge.assign(size_t(3 * count), 0);
    b.face.assign(size_t(count), 0);
    b.built.assign(size_t(count), 0);
    b.piece_of.assign(size_t(count), 0);
    return true;
}

// Every neighbour number lies in 0..n and names another triangle that names
// this one back across the same two corners (in the opposite direction),
// and every triangle spans an area. false after the message.
bool check_mesh(const MeshBuild &b) {
    for (int t = 0; t < b.n; ++t) {
        const double *p = mesh_point(b, t, 0), *q = mesh_point(b, t, 1), *r = mesh_point(b, t, 2);
        const double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]}, w[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
        const double c[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        if (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) <= b.tol * b.tol) {
            vel_printf("(E) mesh triangle %d has no area\n", t + 1);
            return false;
        }
        for (int k = 0; k < 3; ++k) {
            const int nb = b.adj[size_t(t)].n[k];
            if (nb < 0 || nb > b.n || nb == t + 1) {
                vel_printf("(E) mesh triangle %d names neighbour %d, outside 1..%d and not itself\n", t + 1, nb, b.n);
                return false;
            }
            if (nb == 0) continue;
            bool back = false;
            for (int j = 0; j < 3 && !back; ++j)
                back = b.adj[size_t(nb - 1)].n[j] == t + 1 &&
                       mesh_same_point(b, mesh_point(b, nb - 1, j), mesh_point(b, t, (k + 1) % 3)) &&
                       mesh_same_point(b, mesh_point(b, nb - 1, (j + 1) % 3), mesh_point(b, t, k));
            if (!back) {
                vel_printf("\n ERROR in MAKE_TRIANG x ADJACENCIES \n");
                return false;
            }
        }
    }
    return true;
}

// The unbuilt triangle to start the next piece from: the one owning the
// side whose probe point (the probe length from its first vertex along it)
// lies nearest to the reference point in x and y; the first on ties.
int choose_start(const MeshBuild &b, const double reference[3]) {
    const double probe = 100000.0 * b.tol;
    double best = 99999999.0;
    int start = -1;
    for (int t = 0; t < b.n; ++t) {
        if (b.built[size_t(t)]) continue;
        if (start < 0) start = t;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (i == j) continue;
                const double *p = mesh_point(b, t, i), *q = mesh_point(b, t, j);
                const double d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
                const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                if (len <= 0.0) continue;
                const double x = p[0] + probe * d[0] / len - reference[0], y = p[1] + probe * d[1] / len - reference[1];
                const double score = std::sqrt(x * x + y * y);
                if (score < best) {
                    best = score;
                    start = t;
                }
            }
    }
    return start;
}

// Grows one piece of surface from triangle start across shared sides, in
// the order the triangles are reached; when no shared side leads on, a
// triangle touching the piece at a single corner is bridged to it and the
// growth goes on from the bridge. false after a message.
bool grow_piece(MeshBuild &b, int start) {
    std::deque<int> pending{start};
    b.placed.clear();
    ++b.piece;
    for (;;) {
        while (!pending.empty()) {
            if (break_key_pressed()) {
                vel_printf("(E) the mesh solid was interrupted\n");
                return false;
            }
            const int t = pending.front();
            pending.pop_front();
            if (b.built[size_t(t)]) continue;
            if (!mesh_place_triangle(b, t)) return false;
            for (int k = 0; k < 3; ++k) {
                const int nb = b.adj[size_t(t)].n[k];
                if (nb != 0 && !b.built[size_t(nb - 1)]) pending.push_back(nb - 1);
            }
        }
        int t = 0, c = 0, t2 = 0;
        if (!mesh_next_touching(b, &t, &c, &t2)) return true;
        if (!mesh_bridge(b, t, c, t2)) return false;
        for (int k = b.n - 4; k < b.n; ++k) pending.push_back(k);
    }
}

bool build(MeshBuild &b, const double reference[3]) {
    int built = 0;
    while (built < b.n) {
        const int start = choose_start(b, reference);
        if (start < 0 || !grow_piece(b, start) || !mesh_complete_shell(b)) return false;
        built = 0;
        for (char c : b.built) built += c;
    }
    if (!mesh_merge_coplanar(b)) return false;
    BrepCounts counts;
    std::string report;
    if (!brep_check(b.def, &counts, &report)) {
        vel_printf("(E) the solid made from the mesh is not valid\n");
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

void mesh_build_solid(int count, int stack1, int stack2, const double reference[3], double tolerance, double base,
                      int *solid_id, int *status) {
    *status = 1;
    *solid_id = 0;
    MeshBuild b;
    b.tol = tolerance > 0.0 ? tolerance : 1e-6;
    b.base = base;
    if (!read_stacks(b, count, stack1, stack2) || !check_mesh(b)) return;
    int32_t id = 0, err = 0;
    ufo_create_instance(&id, &err);
    UfoInstance *inst = nullptr;
    if (err || !ufo_find_instance(id, &inst) || !inst) return;
    b.def = inst->def;
    if (!build(b, reference)) {
        if (ufo_state.ufo_current == inst) ufo_state.ufo_current = nullptr;
        ufo_instance_free(inst);
        return;
    }
    *solid_id = id;
    *status = 0;
}

void mkmesh(const int *count, const int *stack1, const int *stack2, const double reference[3],
                       const double *tolerance, const double *base, int *solid_id, int *status) {
    mesh_build_solid(*count, *stack1, *stack2, reference, *tolerance, *base, solid_id, status);
}

}  // extern "C"
