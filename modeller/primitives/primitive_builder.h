// The shared steps of the primitive builders: a new placed instance, the
// Euler operators with the builder's message for each failed step, the
// break poll, and the release of a partial body.
#pragma once
#include <cstdint>

#include "modeller/brep_euler.h"
#include "modeller/brep_records.h"
#include "modeller/ufo_instances.h"

class PrimitiveBuilder {
public:
    explicit PrimitiveBuilder(int32_t *id) : id_(id) {}
    // A new instance with the placement (local to world, a rotation and a
    // translation) and the next id, made current. False after
    // "failed to create an instance".
    bool start(const double rotation[9], const double origin[3]);
    // Goes on building in an existing instance (the holes of an extrusion):
    // its id is written to *id and a failure releases it.
    void adopt(UfoInstance *inst) {
        inst_ = inst;
        *id_ = inst->id;
    }
    SolidDefinition *def() const { return inst_->def; }

    // The Euler operators; false after the builder's message for the step.
    bool mvfs(const double point[3], const double normal[3], BrepVertex **v, BrepFace **f);
    bool mev(BrepVertex *v, int side, BrepEdge *e, int32_t tag, const double point[3], BrepVertex **nv,
             BrepEdge **ne);
    bool mef(BrepVertex *v1, int s1, BrepEdge *e1, BrepVertex *v2, int s2, BrepEdge *e2, int32_t tag,
             const double normal[3], BrepEdge **ne, BrepFace **nf);
    bool mekr(BrepVertex *v1, int s1, BrepEdge *e1, BrepVertex *v2, int s2, BrepEdge *e2, int32_t tag,
              BrepEdge **ne);
    bool kfmrg(BrepFace *freed, BrepFace *kept);
    bool kfsmr(BrepFace *freed, BrepFace *kept);

    // True when the user asked for a break (the body is then released).
    bool broken();
    // Releases the partial body, clears the current instance and *id;
    // returns 0 so that a failure reads as one line.
    int fail();
    // The result of a stopped builder: 1 with *id 0.
    int stopped();
    int done() const { return 1; }

private:
    int32_t *id_;
    UfoInstance *inst_ = nullptr;
};

// How many bodies the builders have started: an extrusion's holes belong
// to its outer body only while no other body has been started since.
long primitive_build_serial();

// The outer body of the extrusion being built, held by ids and checked
// again for each hole: the outer body may have been released since.
struct OuterBody {
    long serial = 0;  // primitive_build_serial() when it was started
    int32_t instance = 0;
    const SolidDefinition *def = nullptr;
    int32_t bottom = 0, top = 0;
};
// The outer body's bottom and top faces (null when gone) when the current
// instance is still the outer body recorded in body, its definition is
// outer and no other body was started since; else both null.
void outer_body_faces(const OuterBody &body, const SolidDefinition *outer, BrepFace **bottom, BrepFace **top);

// The rotation taking unit direction q onto the local x axis (world to
// local), by rows: about (0, q.z, -q.y) by the angle whose cosine is q.x,
// about y when q lies along x.
void rotation_onto_x(const double q[3], double r[9]);
// Local point of a world point: R (p - origin).
void to_local(const double r[9], const double origin[3], const double p[3], double out[3]);
// The unit normal of the plane through the points (in order), turned to
// point along hint; 0 when the points span no plane.
int facet_normal(int n, const double (*points)[3], const double hint[3], double normal[3]);
