// The tee list of the hidden-line pass and the branch geometry of tees
// (model/geometry/geometry_tees.h). The list holds item pointers of the model chain
// and auxiliary chain A; it lives from tee_list_build to tee_list_free.
#include "model/geometry/geometry_tees.h"
#include "model/geometry/tee_list_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "kernel/geometry/vectors.h"
#include "model/api/api_submodels.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/store/model_stack.h"

namespace {

// Collects the tees of the model and its nested submodels in one list and answers geometric
// queries against it. tee_list_build stamps and lists the tees of the active chain, loads submodel
// files into auxiliary chain A, then lists the tees found there. The segment and mark queries stop
// at the first match, so tees of the model chain win over loaded ones. The stamp has to be set
// before the build, and tee_list_free must follow once the queries are done.
const double kTolerance = 1e-7;

int g_stamp = 0;

bool same_point(const double a[3], const double b[3]) { return dist3d(a, b) < kTolerance; }

// The tee's point, its branch end and whether the branch is finite.
bool tee_geometry(const ItemRecord *tee, double a[3], double branch_end[3], double *length) {
    double u[3], v[3], vu[3], w[3];
    item_point(tee, tee_layout::point, a);
    item_point(tee, tee_layout::u, u);
    item_point(tee, tee_layout::v, v);
    const double r1 = item_real(tee, tee_layout::size1), r2 = item_real(tee, tee_layout::size2);
    vecpro(v, u, vu);
    double unit[3], norm = 0.0;
    *length = 0.0;
    // Set before the tests below, so a tee without a finite branch yields its own point as branch
    // end; tee_branch_for_segment relies on that, since it does not look at the result.
    vec_copy(branch_end, a);
    if (!vec_normalise(vu, unit, &norm)) return false;
    vecpro(unit, u, w);
    // For unit U and V this is the sine of the angle between them. At a right angle L is simply
    // r2; at 60 degrees with r1 = 50 and r2 = 80 it is (0.5 * 50 + 80) / 0.866, about 121.2.
    const double wv = std::fabs(vec_dot(w, v));
    if (wv < kTolerance) return false;
    *length = (std::fabs(vec_dot(u, v)) * r1 + r2) / wv;
    movdc(a, branch_end, u, *length);
    return true;
}

void stamp_tee(ItemRecord *item) { item_set_int(item, kTeeMarkOffset, g_stamp); }

bool list_tees(ItemRecord *first) {
    for (ItemRecord *item = first; item; item = item->next) {
        if (std::abs(item->type) != kTee) continue;
        stamp_tee(item);
        if (list_add_item(g_tee_list, item) < 0) return false;
    }
    return true;
}

// Loads the model file of a submodel into auxiliary chain A, placed by the
// submodel, on its layer.
bool load_submodel(const ItemRecord *submodel) {
    double origin[3], scale[3], axes[9];
    item_point(submodel, placement_layout::origin, origin);
    item_point(submodel, placement_layout::scale, scale);
    for (int row = 0; row < 3; ++row) item_point(submodel, placement_layout::axes + 24 * size_t(row), &axes[3 * row]);
    int length = 0, loaded = 0;
    const char *file = item_file_name(submodel, &length);
    if (!file) return false;
    const std::string name = std::string(file, size_t(length)) + ",";
    return submodel_load_aux(origin, scale, axes, submodel->layer + 1, item_int(submodel, placement_layout::flags1) & 1,
                             item_int(submodel, placement_layout::flags2) & 1, 0, length, name.c_str(), &loaded) == 1;
}

// Loads every submodel of the chain from first, and those found among the
// loaded items, each once. A submodel that names a file it was itself
// loaded from (a file that contains itself, directly or further down) is
// not loaded again, or the loading would never end.
bool load_submodels(ItemRecord *first) {
    struct Pending {
        ItemRecord *submodel;
        std::vector<std::string> ancestors;  // the files it was loaded from
    };
    std::unordered_set<uint32_t> loaded;
    std::vector<Pending> pending;
    for (ItemRecord *item = first; item; item = item->next)
        if (std::abs(item->type) == kSubmodel) pending.push_back({item, {}});
    while (!pending.empty()) {
        Pending next = pending.back();
        pending.pop_back();
        if (!loaded.insert(next.submodel->handle).second) continue;
        int length = 0;
        const char *file = item_file_name(next.submodel, &length);
        const std::string name(file ? file : "", file ? size_t(length) : 0);
        // Ancestors are kept per submodel, so two submodels side by side may name the same file
        // and both load. If file A holds B and B holds A, the inner A arrives with the ancestors
        // A, B and is passed over.
        if (std::find(next.ancestors.begin(), next.ancestors.end(), name) != next.ancestors.end()) continue;
        // Remembers the end of chain A before the load, so that just the items appended by it are
        // searched for further submodels; if the chain was empty, the search starts at its head.
        ItemRecord *before = nullptr;
        for (ItemRecord *item = aux_chain_first(1); item; item = item->next) before = item;
        if (!load_submodel(next.submodel)) return false;
        std::vector<std::string> ancestors = next.ancestors;
        ancestors.push_back(name);
        for (ItemRecord *item = before ? before->next : aux_chain_first(1); item; item = item->next)
            if (std::abs(item->type) == kSubmodel) pending.push_back({item, ancestors});
    }
    return true;
}

}  // namespace

ItemList *g_tee_list = nullptr;

extern "C" {

int tee_pass_stamp(void) { return g_stamp; }
void set_tee_pass_stamp(int stamp) { g_stamp = stamp; }

int tee_list_build(void) {
    // A list left from an earlier build is replaced, but the items of chain A are not; without
    // tee_list_free in between they would be listed again. After a result of 0 the partial list
    // and the loaded items also stay until that call.
    if (g_tee_list) list_delete(g_tee_list);
    g_tee_list = list_create();
    if (!g_tee_list) return 0;
    ModelStack *stack = active_stack();
    if (!list_tees(stack->head)) return 0;
    if (!load_submodels(stack->head)) return 0;
    return list_tees(aux_chain_first(1)) ? 1 : 0;
}

void tee_list_free(void) {
    // The list goes first, as its entries point into the chain that is deleted next.
    if (g_tee_list) list_delete(g_tee_list);
    g_tee_list = nullptr;
    if (aux_chain_first(1)) items_delete_by_mode(12, 0, 0, nullptr);
}

int tee_branch_for_segment(const TeeSegment *segment, TeeSegment *out) {
    for (int k = 0; k < list_length(g_tee_list); ++k) {
        double a[3], branch_end[3], length;
        tee_geometry(list_item_at(g_tee_list, k), a, branch_end, &length);
        // The result starts at the tee and runs away from it, so a segment that ended there is
        // reversed: with A = (0,0,0) and branch end (0,0,80), the segment (100,0,0) to A becomes
        // (0,0,80) to (100,0,0).
        const double *from = nullptr, *other = nullptr;
        if (same_point(segment->start, a)) from = branch_end, other = segment->end;
        else if (same_point(segment->start, branch_end)) from = a, other = segment->end;
        else if (same_point(segment->end, a)) from = branch_end, other = segment->start;
        else if (same_point(segment->end, branch_end)) from = a, other = segment->start;
        if (!from) continue;
        // Built apart from *out, so segment and out may be the same object; this copy also carries
        // the four words over.
        TeeSegment result = *segment;
        vec_copy(result.start, from);
        vec_copy(result.end, other);
        *out = result;
        return 1;
    }
    return 0;
}

void tee_mark_on_segment(const double p[3], const double q[3], int *mark) {
    for (int k = 0; k < list_length(g_tee_list); ++k) {
        const ItemRecord *tee = list_item_at(g_tee_list, k);
        double a[3];
        item_point(tee, tee_layout::point, a);
        // The tolerance bounds the detour through the tee's point, not its distance from the line:
        // halfway along 1000 units, a point 0.005 aside adds about 0.005 * 0.005 / 500 = 5e-8 and
        // still counts.
        if (dist3d(p, a) + dist3d(a, q) - dist3d(p, q) < kTolerance) {
            *mark = item_int(tee, kTeeMarkOffset);
            return;
        }
    }
}

void tee_mark_set(const ItemRecord *tee, int value) {
    double a[3];
    item_point(tee, tee_layout::point, a);
    const double r1 = item_real(tee, tee_layout::size1), r2 = item_real(tee, tee_layout::size2);
    for (int k = 0; k < list_length(g_tee_list); ++k) {
        ItemRecord *listed = list_item_at(g_tee_list, k);
        double b[3];
        item_point(listed, tee_layout::point, b);
        // Matched by values, not by address, so the given tee may be a different record from the
        // listed one. The vectors U and V are not compared.
        if (same_point(a, b) && std::fabs(item_real(listed, tee_layout::size1) - r1) < kTolerance &&
            std::fabs(item_real(listed, tee_layout::size2) - r2) < kTolerance) {
            item_set_int(listed, kTeeMarkOffset, value);
            return;
        }
    }
}

int tee_branch_length(const ItemRecord *tee, double *length) {
    double a[3], branch_end[3];
    return tee_geometry(tee, a, branch_end, length) ? 1 : 0;
}
}
