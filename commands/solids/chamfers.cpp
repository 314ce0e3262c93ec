// Edge and corner chamfers.
#include "commands/solids/chamfers.h"

#include <cmath>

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
#include "modeller/brep_store.h"
#include "modeller/ufo_assembly.h"
#include "modeller/ufo_euler_by_id.h"
#include "modeller/ufo_instances.h"

namespace {

// An edge of the instance as the modeller reports it: its ends, the faces
// on its two sides, its four wings and its tag.
struct EdgeView {
    int32_t vstart = 0, vend = 0;
    int32_t nface = 0, pface = 0;
    int32_t pccw = 0, nccw = 0, pcw = 0, ncw = 0;
    int32_t tag = 0;
};

bool read_edge(int32_t id, int32_t edge, EdgeView *out) {
    int32_t shell = 0, nloop = 0, ploop = 0, class_word = 0, err = 0;
    ufo_inq_edge(&id, &edge, &shell, &nloop, &ploop, &out->nface, &out->pface, &out->pccw, &out->nccw, &out->pcw,
                 &out->ncw, &out->vstart, &out->vend, &out->tag, &class_word, &err);
    return err == 0;
}

// A vertex's point in the world.
bool read_point(int32_t id, int32_t vertex, double point[3]) {
    int32_t shell = 0, edge = 0, class_word = 0, err = 0;
    ufo_inq_vertex(&id, &vertex, &shell, point, &edge, &class_word, &err);
    return err == 0;
}

// Where a chamfer cuts an edge that runs from a corner vertex: the vertex
// at the cut, the piece of the edge that still touches the corner (the
// stub) and the cut point.
struct Cut {
    int32_t vertex = 0, stub = 0;
    double point[3] = {0, 0, 0};
};

// Cuts edge at distance along it from its end near; with an other vertex
// the distance is measured square to the line from near to other, so the
// cut lies that far from it. A cut at the far end takes the far vertex
// and the whole edge as the stub; any other cut splits the edge, and the
// stub is the piece that starts or ends at near. false after the
// modeller's text or "ADVOPS : error vcha2".
bool cut_edge(int32_t id, int32_t edge, int32_t near, int32_t other, double distance, Cut *cut) {
    EdgeView e;
    if (!read_edge(id, edge, &e)) return false;
    const bool flip = e.vstart != near;
    const int32_t far = flip ? e.vstart : e.vend;
    double pn[3], pf[3], po[3];
    if (!read_point(id, near, pn) || !read_point(id, far, pf)) return false;
    double along = distance;
    if (other != -1) {
        if (!read_point(id, other, po)) return false;
        const double a = corner_angle(po, pn, pf);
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
        cut->stub = edge;
        for (int i = 0; i < 3; ++i) cut->point[i] = pf[i];
        return true;
    }
    // length is the true distance here: point_distance_tol reports 0 only
    // below 1e-2, and along is above 1e-4.
    for (int i = 0; i < 3; ++i) cut->point[i] = pn[i] + along * (pf[i] - pn[i]) / length;
    int32_t new_edge = 0, err = 0;
    ufo_semv(id, edge, &cut->vertex, cut->point, &new_edge, &err);
    if (err) return false;
    // The split keeps the edge from its start to the new vertex.
    cut->stub = flip ? new_edge : edge;
    return true;
}

// A new edge from the cut vertex of a to that of b, each after its stub,
// on side 1 at a and side 0 at b: the face it makes is the part on the
// corner's side. 0 after the modeller's text.
int32_t join_cuts(int32_t id, const Cut &a, const Cut &b) {
    int32_t edge = 0, face = 0, err = 0;
    ufo_mef(id, a.vertex, 1, a.stub, b.vertex, 0, b.stub, &edge, 0, &face, &err);
    return err ? 0 : face;
}

bool kill_edge_face(int32_t id, int32_t edge, int32_t face) {
    int32_t err = 0;
    ufo_kef(id, edge, face, &err);
    return err == 0;
}

bool kill_edge_vertex(int32_t id, int32_t vertex, int32_t edge) {
    int32_t err = 0;
    ufo_kev(id, vertex, edge, &err);
    return err == 0;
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

// The four wings are cut back, a = ncw and b = pccw at the end vertex, c =
// nccw and d = pcw at the start, and joined round the edge into four new
// faces; killing the stubs and the edge with three of them and the two
// old corners with their last stubs leaves the fourth as the chamfer face.
int echa1(int32_t id, int32_t edge, double distance) {
    if (distance <= 1e-4) return echa1_fail();
    EdgeView e;
    if (!read_edge(id, edge, &e)) return echa1_fail();
    const int32_t wings[4] = {e.ncw, e.pccw, e.nccw, e.pcw};
    for (const int32_t w : wings) {
        EdgeView wing;
        if (!read_edge(id, w, &wing)) return echa1_fail();
        if (wing.tag != 0) {
            vel_printf("Echa1 : edge on curved surface\n");
            return echa1_fail();
        }
    }
    Cut a, b, c, d;
    if (!cut_edge(id, e.ncw, e.vend, e.vstart, distance, &a) || !cut_edge(id, e.pccw, e.vend, e.vstart, distance, &b) ||
        !cut_edge(id, e.nccw, e.vstart, e.vend, distance, &c) || !cut_edge(id, e.pcw, e.vstart, e.vend, distance, &d))
        return echa1_fail();
    // A chamfer corner that turns inwards is refused.
    double ps[3], pe[3];
    if (!read_point(id, e.vstart, ps) || !read_point(id, e.vend, pe)) return echa1_fail();
    if (corner_angle(d.point, ps, b.point) >= corner_angle(d.point, ps, pe) ||
        corner_angle(c.point, ps, a.point) >= corner_angle(c.point, ps, pe)) {
        vel_printf("Echa1 : rientrant case\n");
        return echa1_fail();
    }
    const int32_t f1 = join_cuts(id, b, a);
    const int32_t f2 = f1 ? join_cuts(id, a, c) : 0;
    const int32_t f3 = f2 ? join_cuts(id, c, d) : 0;
    const int32_t f4 = f3 ? join_cuts(id, d, b) : 0;
    if (!f4 || !kill_edge_face(id, b.stub, f1) || !kill_edge_face(id, d.stub, f3) ||
        !kill_edge_face(id, edge, f2) || !kill_edge_vertex(id, e.vend, a.stub) ||
        !kill_edge_vertex(id, e.vstart, c.stub))
        return echa1_fail();
    double normal[3] = {0, 0, 0};
    tri_normal(a.point, b.point, d.point, normal);
    int32_t face = f4, err = 0;
    ufo_set_face_plane(&id, &face, normal, &err);
    return err ? echa1_fail() : 1;
}

// The three edges at the corner, taken round it so that each pair bounds
// one face (o1 and o2 the two besides the edge), are cut back. The corner
// piece of the face between o1 and o2 goes into the face across o2, that
// of the face between the edge and o1 likewise, the corner goes with the
// edge's stub, and one more edge cuts the triangle off the face left.
int vcha1(int32_t id, int32_t edge, int32_t vertex, double distance) {
    if (distance <= 1e-4) return vcha1_fail();
    EdgeView e;
    if (!read_edge(id, edge, &e)) return vcha1_fail();
    int32_t o1, o2;
    if (vertex == e.vstart) {
        o1 = e.nccw;
        o2 = e.pcw;
    } else if (vertex == e.vend) {
        o1 = e.pccw;
        o2 = e.ncw;
    } else {
        return vcha1_fail();
    }
    Cut c1, c2, ce;
    if (!cut_edge(id, o1, vertex, -1, distance, &c1) || !cut_edge(id, o2, vertex, -1, distance, &c2) ||
        !cut_edge(id, edge, vertex, -1, distance, &ce))
        return vcha1_fail();
    const int32_t corner1 = join_cuts(id, c1, c2);
    EdgeView stub2;
    if (!corner1 || !read_edge(id, c2.stub, &stub2)) return vcha1_fail();
    const int32_t kept = stub2.nface == corner1 ? stub2.pface : stub2.nface;
    if (!kill_edge_face(id, c2.stub, corner1)) return vcha1_fail();
    const int32_t corner2 = join_cuts(id, ce, c1);
    if (!corner2 || !kill_edge_face(id, c1.stub, corner2) || !kill_edge_vertex(id, vertex, ce.stub))
        return vcha1_fail();
    // The stubs are gone: the new edge goes after whichever edge of the
    // face left each cut vertex has.
    SolidDefinition *def = definition(id);
    BrepEdge *at2 = nullptr, *ate = nullptr;
    int side2 = 0, sidee = 0;
    if (!def || !face_corner(def, c2.vertex, kept, &at2, &side2) || !face_corner(def, ce.vertex, kept, &ate, &sidee))
        return vcha1_fail();
    int32_t new_edge = 0, face = 0, err = 0;
    ufo_mef(id, c2.vertex, side2, at2->id, ce.vertex, sidee, ate->id, &new_edge, 0, &face, &err);
    if (err || !face_plane_from_loop(def, face)) return vcha1_fail();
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
