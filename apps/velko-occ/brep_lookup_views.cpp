// Views of the modeller's boundary records for the model's tag lookups
// (tagged_face_pair, tagged_edge_of_face, vertex_edge_step): each record
// found by id is copied into the lookup's own layout, words in the order
// the modeller's record holds them (an edge's loops negative then
// positive side, its wings pccw, nccw, pcw, ncw).
//
// The lookups hold on to several views at once (a walk keeps its first
// edge while it steps on), so every view lives in a table keyed by the
// record id until the lookups turn to another solid definition.
#include "apps/velko-occ/brep_lookup_views.h"

#include <cstring>
#include <unordered_map>

#include "model/geometry/tagged_lookup.h"
#include "modeller/brep_store.h"

// The modeller's trace switch: while it is non-zero the tag lookups print
// every face and edge they test. Plug-ins that debug a glue set it.
extern "C" {
int modeller_trace_switch = 0;
}

namespace {

struct ViewTables {
    const void *solid = nullptr;
    std::unordered_map<int, TaggedShell> shells;
    std::unordered_map<int, TaggedFace> faces;
    std::unordered_map<int, TaggedLoop> loops;
    std::unordered_map<int, TaggedEdge> edges;
    std::unordered_map<int, TaggedVertex> vertices;
    std::unordered_map<int, TaggedGeometry> geometry;
};

// The tables, emptied when the lookups move to another definition: views
// of a freed solid are never handed out again.
ViewTables &tables_for(const void *solid) {
    static ViewTables t;
    if (t.solid != solid) {
        t = ViewTables();
        t.solid = solid;
    }
    return t;
}

const SolidDefinition *def_of(const void *solid) { return static_cast<const SolidDefinition *>(solid); }

int first_shell(const void *solid) { return solid ? def_of(solid)->first_shell : 0; }

const TaggedShell *shell(const void *solid, int id) {
    const BrepShell *s = solid ? brep_find_shell(def_of(solid), id) : nullptr;
    if (!s) return nullptr;
    return &(tables_for(solid).shells[id] = TaggedShell{s->id, s->next, s->first_face});
}

const TaggedFace *face(const void *solid, int id) {
    const BrepFace *f = solid ? brep_find_face(def_of(solid), id) : nullptr;
    if (!f) return nullptr;
    return &(tables_for(solid).faces[id] = TaggedFace{f->id, f->next, f->class_word, f->first_loop});
}

const TaggedLoop *loop(const void *solid, int id) {
    const BrepLoop *l = solid ? brep_find_loop(def_of(solid), id) : nullptr;
    if (!l) return nullptr;
    return &(tables_for(solid).loops[id] = TaggedLoop{l->id, l->next, l->face, l->ring_edge});
}

const TaggedEdge *edge(const void *solid, int id) {
    const BrepEdge *e = solid ? brep_find_edge(def_of(solid), id) : nullptr;
    if (!e) return nullptr;
    TaggedEdge v{};
    v.id = e->id;
    v.loops[0] = e->nloop;
    v.loops[1] = e->ploop;
    v.neighbours[0] = e->pccw;
    v.neighbours[1] = e->nccw;
    v.neighbours[2] = e->pcw;
    v.neighbours[3] = e->ncw;
    v.vertices[0] = e->vstart;
    v.vertices[1] = e->vend;
    v.edge_class = e->class_word;
    return &(tables_for(solid).edges[id] = v);
}

const TaggedVertex *vertex(const void *solid, int id) {
    const BrepVertex *v = solid ? brep_find_vertex(def_of(solid), id) : nullptr;
    if (!v) return nullptr;
    return &(tables_for(solid).vertices[id] = TaggedVertex{v->id, v->edge, v->point});
}

const TaggedGeometry *geometry(const void *solid, int id) {
    const BrepGeometry *g = solid ? brep_find_geometry(def_of(solid), id) : nullptr;
    if (!g) return nullptr;
    TaggedGeometry v{};
    v.id = g->id;
    std::memcpy(v.point, g->xyz, sizeof v.point);
    return &(tables_for(solid).geometry[id] = v);
}

int trace_on() { return modeller_trace_switch != 0; }

}  // namespace

void attach_brep_lookup_views() {
    BrepLookups &b = brep_lookups();
    b.first_shell = first_shell;
    b.shell = shell;
    b.face = face;
    b.loop = loop;
    b.edge = edge;
    b.vertex = vertex;
    b.geometry = geometry;
    b.trace_on = trace_on;
}
