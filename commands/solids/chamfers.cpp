// Edge and corner chamfers.
#include "commands/solids/chamfers.h"

#include <cmath>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "commands/solids/boolean_construction.h"
#include "commands/solids/point_data.h"
#include "commands/solids/result_item.h"
#include "commands/solids/builders/section_solid.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/index/traversal.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "modeller/brep_euler.h"
#include "modeller/brep_store.h"
#include "modeller/euler_support.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_instances.h"

namespace {

// The edges at vertex v, walked round it.
std::vector<BrepEdge *> edges_at(const SolidDefinition *def, int32_t v) { return edges_round_vertex(def, v); }

int32_t face_of_loop(const SolidDefinition *def, int32_t loop) {
    const BrepLoop *l = brep_find_loop(def, loop);
    return l ? l->face : 0;
}

bool borders(const SolidDefinition *def, const BrepEdge *e, int32_t f) {
    return face_of_loop(def, e->nloop) == f || face_of_loop(def, e->ploop) == f;
}

int32_t shared_face(const SolidDefinition *def, const BrepEdge *a, const BrepEdge *b, int32_t not1, int32_t not2) {
    for (int32_t loop : {a->nloop, a->ploop}) {
        const int32_t f = face_of_loop(def, loop);
        if (f && f != not1 && f != not2 && borders(def, b, f)) return f;
    }
    return 0;
}

const double *point_of(const SolidDefinition *def, int32_t v) {
    const BrepVertex *vertex = brep_find_vertex(def, v);
    return vertex ? brep_vertex_point(def, vertex) : nullptr;
}

// One cut of an edge at its end near: the vertex at the cut (a new one,
// or the far end when the cut reaches it) and the faces the edge bordered.
struct Cut {
    int32_t vertex = 0;
    int32_t face1 = 0, face2 = 0;
    bool on(int32_t f) const { return f == face1 || f == face2; }
};

// Cuts edge e at distance along it from its end near (other: the point
// that sets the angle, or null for the plain distance). false after
// "ADVOPS : error vcha2".
bool cut_edge(SolidDefinition *def, BrepEdge *e, int32_t near, const double *other, double distance, Cut *cut) {
    const int32_t far = e->vstart == near ? e->vend : e->vstart;
    const double *pn = point_of(def, near), *pf = point_of(def, far);
    if (!pn || !pf) return false;
    cut->face1 = face_of_loop(def, e->nloop);
    cut->face2 = face_of_loop(def, e->ploop);
    double along = distance;
    if (other) {
        const double a = corner_angle(other, pn, pf);
        if (a <= 0.001 || a >= 3.1415926536) {
            vel_printf("ADVOPS : error vcha2\n");
            return false;
        }
        along = distance / std::sin(a);
    }
    const double length = point_distance_tol(pn, pf);
    if (along >= length) {
        vel_printf("ADVOPS : error vcha2\n");
        return false;
    }
    if (along >= length - 1e-6) {
        cut->vertex = far;
        return true;
    }
    double p[3];
    for (int i = 0; i < 3; ++i) p[i] = pn[i] + along * (pf[i] - pn[i]) / std::sqrt(
        (pf[0] - pn[0]) * (pf[0] - pn[0]) + (pf[1] - pn[1]) * (pf[1] - pn[1]) + (pf[2] - pn[2]) * (pf[2] - pn[2]));
    BrepEdge *ne = nullptr;
    BrepVertex *nv = nullptr;
    if (!brep_semv(def, e, p, &ne, &nv)) return false;
    cut->vertex = nv->id;
    return true;
}

// A new edge from a to b across face f.
bool join(SolidDefinition *def, int32_t a, int32_t b, int32_t f) {
    BrepEdge *ea = nullptr, *eb = nullptr;
    int sa = 0, sb = 0;
    if (!face_corner(def, a, f, &ea, &sa) || !face_corner(def, b, f, &eb, &sb)) return false;
    // Both parts keep the plane of the face cut.
    const BrepFace *face = brep_find_face(def, f);
    const double *normal = face && face->normal > 0 ? brep_point(def, face->normal) : nullptr;
    double n3[3] = {0, 0, 0};
    if (normal)
        for (int i = 0; i < 3; ++i) n3[i] = normal[i];
    BrepEdge *n = nullptr;
    BrepFace *nf = nullptr;
    return brep_mef(def, brep_find_vertex(def, a), sa, ea, brep_find_vertex(def, b), sb, eb, 0, 0,
                    normal ? n3 : nullptr, &n, &nf) != 0;
}

// Takes the corner vertex v away with the faces between its edges: all
// but one edge at v go with the face on one side, the last with v.
// The face left is returned (0 on failure).
int32_t clear_corner(SolidDefinition *def, int32_t v) {
    for (int guard = 0; guard < 16; ++guard) {
        std::vector<BrepEdge *> at = edges_at(def, v);
        if (at.empty()) return 0;
        if (at.size() == 1) {
            BrepEdge *e = at[0];
            const int32_t f = face_of_loop(def, e->nloop);
            if (!brep_kev(def, e, brep_find_vertex(def, v))) return 0;
            return f;
        }
        BrepEdge *e = at[0];
        const int32_t f = face_of_loop(def, e->nloop);
        if (f == face_of_loop(def, e->ploop)) return 0;
        if (!brep_kef(def, e, brep_find_face(def, f))) return 0;
    }
    return 0;
}

SolidDefinition *definition(int32_t id) {
    UfoInstance *inst = nullptr;
    return ufo_find_instance(id, &inst) ? inst->def : nullptr;
}

int echa1_fail() {
    vel_printf("ADVOPS : error echa1\n");
    return 0;
}
int vcha1_fail() {
    vel_printf("ADVOPS : error vcha1\n");
    return 0;
}

void refuse() { cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0); }

// The flow CHAMFER and CUT share: the partition's solid, the operation,
// the file and the item.
void chamfer_front(const char *word, bool corner_cut) {
    SolidParams &p = solid_params();
    advops_shared().error = 0;
    ItemRecord *item = partition_solid();
    if (!item) {
        vel_printf("%s : ITEM UNDER PARTITION IS NOT AN UFO\n", word);
        advops_shared().error = 1;
        set_iferr(1);
        return;
    }
    int32_t id = 0, nothing = 0, err = 0;
    boecon(&item, 0, 0, 0, &id, &nothing, &err);
    if (err || nothing || id == 0) {
        advops_shared().error = 1;
        set_iferr(1);
        return;
    }
    const int32_t edge = sld_int(p.values[1]);
    const int done = corner_cut ? vcha1(id, edge, sld_int(p.values[2]), p.values[3]) : echa1(id, edge, p.values[2]);
    if (!done) {
        // The solid file holds the solid as the failed step left it.
        solid_write_file(p.ufo_file, id);
        ufo_kill(id);
        vel_printf("ADVOPS : error %s\n", corner_cut ? "vcha" : "echa");
        advops_shared().error = 1;
        set_iferr(3);
        return;
    }
    if (!solid_write_file(p.ufo_file, id)) {
        ufo_kill(id);
        vel_printf("ADVOPS : error %s\n", corner_cut ? "vcha" : "echa");
        set_iferr(3);
        return;
    }
    if (!p.result_item) {
        solid_draw_wireframe(id);
        ufo_kill(id);
        solid_result_line(p.ufo_file, p.ufo_file_length, false);
        return;
    }
    if (!solid_replace_item(id, item, p.ufo_file, p.ufo_file_length)) {
        vel_printf("ADVOPS : error %s\n", corner_cut ? "vcha" : "echa");
        set_iferr(3);
        return;
    }
    solid_result_line(p.ufo_file, p.ufo_file_length, true);
}

}  // namespace

ItemRecord *partition_solid() {
    std::vector<ItemRecord *> items;
    if (!traversal_items(active_stack(), 3, 0, 0, nullptr, &items) || items.empty()) return nullptr;
    ItemRecord *item = items[0];
    return item && std::abs(item->type) == 14 ? item : nullptr;
}

double corner_angle(const double a[3], const double b[3], const double c[3]) {
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = a[i] - b[i];
        v[i] = c[i] - b[i];
    }
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (lu < 1e-6 || lv < 1e-6) return 0.0;
    double c_ = (u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) / (lu * lv);
    if (c_ > 1.0) c_ = 1.0;
    if (c_ < -1.0) c_ = -1.0;
    return std::acos(c_);
}

int echa1(int32_t id, int32_t edge, double distance) {
    if (distance <= 1e-4) return echa1_fail();
    SolidDefinition *def = definition(id);
    BrepEdge *e = def ? brep_find_edge(def, edge) : nullptr;
    if (!e) return echa1_fail();
    const int32_t ends[2] = {e->vstart, e->vend};
    const int32_t f1 = face_of_loop(def, e->nloop), f2 = face_of_loop(def, e->ploop);
    // The two wings at each end, uncut yet.
    std::vector<BrepEdge *> wings[2];
    for (int k = 0; k < 2; ++k) {
        for (BrepEdge *w : edges_at(def, ends[k]))
            if (w != e) wings[k].push_back(w);
        if (wings[k].size() != 2) return echa1_fail();
        for (BrepEdge *w : wings[k])
            if (w->tag != 0) {
                vel_printf("Echa1 : edge on curved surface\n");
                return echa1_fail();
            }
    }
    // The end faces: the face shared by the two wings at each end.
    int32_t end_face[2];
    for (int k = 0; k < 2; ++k) {
        end_face[k] = shared_face(def, wings[k][0], wings[k][1], f1, f2);
        if (!end_face[k]) return echa1_fail();
    }
    Cut cuts[2][2];
    for (int k = 0; k < 2; ++k) {
        const double *other = point_of(def, ends[1 - k]);
        for (int w = 0; w < 2; ++w)
            if (!other || !cut_edge(def, wings[k][size_t(w)], ends[k], other, distance, &cuts[k][w]))
                return echa1_fail();
    }
    // The cut vertex at end k on face f.
    auto at = [&](int k, int32_t f) { return cuts[k][0].on(f) ? cuts[k][0].vertex : cuts[k][1].vertex; };
    // A chamfer corner that turns inwards is refused.
    const double *ps = point_of(def, ends[0]), *pe = point_of(def, ends[1]);
    for (int32_t f : {f1, f2}) {
        const double *a = point_of(def, at(0, f)), *b = point_of(def, at(1, f));
        if (!a || !b || corner_angle(a, ps, b) >= corner_angle(a, ps, pe)) {
            vel_printf("Echa1 : rientrant case\n");
            return echa1_fail();
        }
    }
    if (!join(def, at(0, f1), at(1, f1), f1) || !join(def, at(0, f2), at(1, f2), f2) ||
        !join(def, cuts[0][0].vertex, cuts[0][1].vertex, end_face[0]) ||
        !join(def, cuts[1][0].vertex, cuts[1][1].vertex, end_face[1]))
        return echa1_fail();
    // The strip of the old edge becomes one face.
    const int32_t strip = face_of_loop(def, e->nloop);
    if (!brep_kef(def, e, brep_find_face(def, strip))) return echa1_fail();
    if (!clear_corner(def, ends[0])) return echa1_fail();
    const int32_t face = clear_corner(def, ends[1]);
    if (!face || !face_plane_from_loop(def, face)) return echa1_fail();
    return 1;
}

int vcha1(int32_t id, int32_t edge, int32_t vertex, double distance) {
    if (distance <= 1e-4) return vcha1_fail();
    SolidDefinition *def = definition(id);
    BrepEdge *e = def ? brep_find_edge(def, edge) : nullptr;
    if (!e || (e->vstart != vertex && e->vend != vertex)) return vcha1_fail();
    std::vector<BrepEdge *> at = edges_at(def, vertex);
    if (at.size() != 3) return vcha1_fail();
    Cut cuts[3];
    for (int k = 0; k < 3; ++k)
        if (!cut_edge(def, at[size_t(k)], vertex, nullptr, distance, &cuts[k])) return vcha1_fail();
    for (int k = 0; k < 3; ++k) {
        const Cut &a = cuts[k], &b = cuts[(k + 1) % 3];
        const int32_t f = (a.face1 == b.face1 || a.face1 == b.face2) ? a.face1 : a.face2;
        if (!b.on(f) || !join(def, a.vertex, b.vertex, f)) return vcha1_fail();
    }
    const int32_t face = clear_corner(def, vertex);
    if (!face || !face_plane_from_loop(def, face)) return vcha1_fail();
    return 1;
}

extern "C" {

void solid_chamfer(void) {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.value_count != 2) return refuse();
    chamfer_front("ECHA", false);
}

void solid_cut(void) {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.value_count != 3) return refuse();
    chamfer_front("VCHA", true);
}

}  // extern "C"
