// Time per Euler operator while a solid grows to 1,000 and to 10,000 faces.
// The solid is a square lamina whose face is extruded again and again: each
// step makes four edges with brep_mev and four faces with brep_mef, and
// every operator works only on the records around the top face. Equal time
// per operator at both sizes (a ratio near 1) means the total time grows
// linearly with the number of operations.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "modeller/brep_check.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"

namespace {

// The edge leaving vertex v along loop l, found by walking the loop.
BrepEdge *edge_leaving(SolidDefinition *def, const BrepLoop *l, int32_t v) {
    BrepEdge *e = brep_find_edge(def, l->ring_edge), *k = e;
    if (!e) return nullptr;
    const int32_t start_at = e->ploop == l->id ? e->vstart : e->vend;
    int32_t at = start_at;
    do {
        if (at == v) return k;
        const bool positive = at == k->vstart;
        const int32_t next = positive ? k->pccw : k->nccw;
        at = positive ? k->vend : k->vstart;
        if (next > 0) k = brep_find_edge(def, next);
    } while (!(k == e && at == start_at));
    return nullptr;
}

struct Run {
    int faces = 0;
    long operations = 0;
    double seconds = 0;
    bool valid = false;
};

// Builds a solid of at least the given number of faces, then checks it
// when asked (not timed); false on failure.
bool grow_solid(int faces, Run *run, bool check) {
    SolidDefinition *def = solid_definition_new();
    const double corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const double up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    BrepVertex *top[4];
    BrepEdge *edge[4] = {};
    BrepFace *face, *other;
    BrepShell *shell;
    const auto started = std::chrono::steady_clock::now();
    double p[3] = {0, 0, 0};
    bool ok = brep_mvfs(def, p, down, &top[0], &face, &shell) == 1;
    for (int i = 1; ok && i < 4; ++i) {
        p[0] = corner[i][0];
        p[1] = corner[i][1];
        ok = brep_mev(def, top[i - 1], 1, i == 1 ? nullptr : edge[i - 1], 0, 0, p, &top[i], &edge[i]) == 1;
    }
    ok = ok && brep_mef(def, top[3], 1, edge[3], top[0], 0, edge[1], 0, 0, up, &edge[0], &other) == 1;
    long ops = 5;
    BrepLoop *loop = ok ? brep_find_loop(def, face->first_loop) : nullptr;
    for (int level = 1; ok && loop && ops / 2 < faces; ++level) {
        BrepVertex *w[4];
        BrepEdge *g[4];
        for (int i = 0; ok && i < 4; ++i) {
            const double q[3] = {corner[i][0], corner[i][1], static_cast<double>(level)};
            BrepEdge *e = edge_leaving(def, loop, top[i]->id);
            ok = e && brep_mev(def, top[i], 1, e, 0, 0, q, &w[i], &g[i]) == 1;
        }
        BrepEdge *made = nullptr;
        for (int i = 0; ok && i < 4; ++i) {
            const int j = (i + 1) % 4;
            if (j != 0) {
                loop = brep_find_loop(def, g[j]->ploop);
            } else {
                BrepLoop *a = brep_find_loop(def, made->ploop), *b = brep_find_loop(def, made->nloop);
                loop = edge_leaving(def, a, w[0]->id) ? a : b;
            }
            BrepEdge *ea = edge_leaving(def, loop, w[i]->id), *eb = edge_leaving(def, loop, w[j]->id);
            BrepFace *side;
            ok = ea && eb && brep_mef(def, w[i], 1, ea, w[j], 1, eb, 0, 0, nullptr, &made, &side) == 1;
        }
        ops += 8;
        if (!ok) break;
        std::copy(w, w + 4, top);
        // The top face is the one side of the last edge that is not a quad
        // of the new band: the loop through w[0] and w[2].
        BrepLoop *a = brep_find_loop(def, made->ploop), *b = brep_find_loop(def, made->nloop);
        loop = edge_leaving(def, a, w[2]->id) ? a : b;
    }
    run->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run->operations = ops;
    if (check) {
        BrepCounts counts;
        std::string report;
        run->valid = ok && brep_check(def, &counts, &report) == 1 && counts.genus == 0;
        run->faces = counts.faces;
        if (!report.empty()) std::fprintf(stderr, "%s", report.c_str());
    }
    solid_definition_free(def);
    return ok;
}

// Time per operator for a solid of the given size: builds of the size are
// repeated until about 200,000 operators have run, the rounds alternate
// between the sizes, and the median round counts, to keep other work on
// the machine out of the figure.
struct Figure {
    Run last;
    double ns_per_operator = 0;
};

void measure(int faces_a, int faces_b, int rounds, Figure *a, Figure *b) {
    std::vector<double> times[2];
    for (int r = 0; r < rounds; ++r)
        for (int which = 0; which < 2; ++which) {
            const int faces = which == 0 ? faces_a : faces_b;
            const int builds = std::max(1, 200000 / (2 * faces));
            double seconds = 0;
            long operations = 0;
            Run run;
            for (int k = 0; k < builds; ++k) {
                grow_solid(faces, &run, r == rounds - 1 && k == builds - 1);
                seconds += run.seconds;
                operations += run.operations;
            }
            times[which].push_back(1e9 * seconds / operations);
            (which == 0 ? a : b)->last = run;
        }
    for (int which = 0; which < 2; ++which) {
        std::sort(times[which].begin(), times[which].end());
        (which == 0 ? a : b)->ns_per_operator = times[which][times[which].size() / 2];
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1) {
        // One build of the given size, for instruction counters.
        Run run;
        grow_solid(std::atoi(argv[1]), &run, true);
        std::printf("%d faces, %ld operators, %s\n", run.faces, run.operations, run.valid ? "valid" : "NOT VALID");
        return run.valid ? 0 : 1;
    }
    // Keep freed blocks in the process, so that both sizes build in memory
    // already touched and the figure is the operators' own cost.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    Figure small, large;
    measure(1000, 10000, 9, &small, &large);
    std::printf("faces   operators   ns per operator   solid valid\n");
    for (const Figure *f : {&small, &large})
        std::printf("%6d   %9ld   %15.1f   %s\n", f->last.faces, f->last.operations, f->ns_per_operator,
                    f->last.valid ? "yes" : "NO");
    std::printf("time per operator, 10,000 faces against 1,000: %.2f (1.00 = linear growth)\n",
                large.ns_per_operator / small.ns_per_operator);
    return small.last.valid && large.last.valid ? 0 : 1;
}
