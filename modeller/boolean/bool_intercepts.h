// Intercepts of a face with a line in its plane: every place where the
// face's boundary meets the line, kept in a list sorted along the line.
// The face/face intersection finds them with PLANEVFACE (the line where
// another face's plane cuts this face's plane), the blend operations with
// LINEVFACE (a line given directly). Records come from the intercept pool.
#pragma once
#include "modeller/boolean/bool_records.h"

// Edge flag bit that marks a bridge edge met once by the loop walk.
constexpr int32_t kEdgeFlagBridgeSeen = 2;

// Inserts one intercept by parameter. At the same place (within the
// tolerance) an intercept with the same vertex (or both none) is already
// listed and nothing is inserted; a ring vertex (no edge) goes after the
// one there; an intercept with an edge meeting one with an edge but
// another vertex is an invalid solid ("invalid solid definition"), else it
// goes before. Returns 1, or 0 with a message.
int bool_list_intercept(Intercept **list, BrepVertex *vertex, BrepEdge *edge, double parameter,
                        const double point[3]);

// Intercepts of face (normal nf, through pf) with the line where the
// cutting plane (nc through pc) meets the face plane; the line is P0 + s d
// with d a unit vector. A boundary point between two faces is found as the
// meeting point of three planes; an edge whose loop has more edges than the
// face point limit fails the call ("failed to analyze face"). Returns 1
// (also when nothing is found) or 0 with a message.
//
// While a BoolLoopBoxScope lives, the box of each loop is kept after its
// first walk and a loop whose box lies clear of the cutting plane is not
// walked again (the definitions' loops must not move meanwhile).
//
// With near_lo and near_hi (the other face's box, widened by the caller),
// holes of the face clear of that box are passed over too: the listing
// is then true only over the other face.
int PLANEVFACE(SolidDefinition *def, BrepFace *face, const double nf[3], const double pf[3], const double nc[3],
               const double pc[3], const double p0[3], const double d[3], Intercept **list,
               const double *near_lo = nullptr, const double *near_hi = nullptr);

// Keeps the loop boxes for PLANEVFACE from its construction to its end
// (the intersection stage of one operation); nested scopes share the
// outer one's boxes.
class BoolLoopBoxScope {
public:
    BoolLoopBoxScope();
    ~BoolLoopBoxScope();
    BoolLoopBoxScope(const BoolLoopBoxScope &) = delete;
    BoolLoopBoxScope &operator=(const BoolLoopBoxScope &) = delete;

private:
    bool owner_ = false;
};

// The box of loop l (one with edges) that a BoolLoopBoxScope keeps, made
// by one walk the first time; false when no scope lives or the loop cannot
// be walked.
bool bool_kept_loop_box(const SolidDefinition *def, const BrepLoop *l, double lo[3], double hi[3]);

// Intercepts of face (outward normal n) with the line P0 + s d lying in
// its plane. *hit is 1 when the loop with id report_loop yielded an
// intercept, else 0. The loop with id subst_loop is not walked: the vertex
// subst_vertex alone is tested as if it were a vertex ring. Returns 1 or 0
// with a message.
int LINEVFACE(SolidDefinition *def, BrepFace *face, int32_t report_loop, int32_t subst_loop, int32_t subst_vertex,
              const double p0[3], const double d[3], const double n[3], int *hit, Intercept **list);
