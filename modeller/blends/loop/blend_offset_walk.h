// The walk of the offset tracks over the faces along one side of a loop
// blend's chain, shared by the closed-loop and the open-chain walks: face
// runs, the bisector planes between neighbouring runs, and the offset of
// one run's face into pieces.
#pragma once
#include <cstdint>

#include "modeller/blends/loop/blend_offset_loops.h"
#include "modeller/brep_store.h"

namespace offset_walk {

// A face on the walk of one side: its run's first edge and the joint
// vertex at which the run starts, its normal and its offset point.
struct RunFace {
    BrepFace *face = nullptr;
    BrepEdge *edge = nullptr;      // first edge of the run
    BrepVertex *joint = nullptr;   // vertex where the run begins
    double joint_point[3] = {0, 0, 0};
    double n[3] = {0, 0, 0};
    double offset_point[3] = {0, 0, 0};
};

// The result of one walk along a run.
struct RunWalk {
    BrepEdge *last_edge = nullptr;  // last edge of the run in walking order
    BrepVertex *last_vertex = nullptr;
    bool found = false;
    RunFace next;  // the face after the change, its first edge in walking order
};

struct Bisector {
    double n[3] = {0, 0, 0};
    double p[3] = {0, 0, 0};
};

// Walks from edge through vertex along the side loop of the run's face;
// *edge, *vertex and point move with the walk while it stays on that face.
// Coplanar faces are walked as one run (their edges get the coplanar work
// flag), flagged edges are passed over. 0 after a message.
int blend_face_run(SolidDefinition *def, BrepEdge **edge, BrepVertex **vertex, double point[3], const double n[3],
                   double x, int side, RunWalk *out);
// The walk forwards from the far end of cur's first edge along its run.
int walk_on(SolidDefinition *def, const RunFace &cur, double x, int side, RunWalk *out);
// The bisector between faces of normals na (earlier) and nb (later); 0
// (no message) when they are parallel.
int bisector(const double na[3], const double pa[3], const double nb[3], const double pb[3], Bisector *b);
// Turns both bisectors of the face whose run starts at run_edge so that
// their normals point into its side. 0 when they cannot be oriented.
int BOUND(SolidDefinition *def, const RunFace &prev, BrepEdge *run_edge, const RunFace &next, bool has_prev,
          bool has_next, Bisector *pb, Bisector *nb);
// Offsets f against every face of the blend's shell, clipped by the
// bisectors, and appends the pieces a walk from the run reaches. 0 after a
// message.
int OFFFACE(SolidDefinition *def, const RunFace &f, BrepVertex *run_vertex, BrepVertex *far_vertex,
            const Bisector &pb, const Bisector &nb, bool has_prev, bool has_next, int side, TgNode **list,
            bool *contributed, bool *entered, bool *left);
// Cuts the list before the first piece of run and releases the rest; 0
// after a message when the run has no piece there.
int drop_run_pieces(TgNode **list, int32_t run);
// Gives a list of pieces back with their intervals.
void release_pieces(TgNode *list);

// The faces of one side of an open chain, run by run from the chain's
// start to its end, offset into pieces appended to *list. 0 after a
// message.
int SIDE_open(SolidDefinition *def, BrepEdge *start_edge, BrepVertex *start_vertex, BrepEdge *end_edge,
              BrepVertex *end_vertex, const double start_point[3], const double end_point[3], double x, int side,
              TgNode **list, int *single_face);

}  // namespace offset_walk
