// The differential comparison of the modeller's booleans with Open
// CASCADE's: operands copied vertex for vertex and edge for edge, both
// booleans run, the results measured and classified.
#include "bench/differential/boolean_differential.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <utility>

#include "kernel/messages/output.h"
#include "modeller/brep_check.h"
#include "modeller/brep_store.h"
#include "modeller/containment/brep_containment.h"
#include "modeller/operations/ufo_fronts.h"
#include "modeller/modeller_geometry.h"
#include "modeller/primitives/primitive_solids.h"
#include "modeller/ufo_instances.h"

const char *result_kind_name(ResultKind kind) {
    switch (kind) {
    case ResultKind::kEmpty: return "empty";
    case ResultKind::kOne: return "one solid";
    case ResultKind::kSeveral: return "several solids";
    case ResultKind::kNonManifold: return "non-manifold";
    case ResultKind::kFailed: return "failed";
    }
    // Reached by a value that has no case above. With no default label in the switch, a compiler
    // can warn when a kind is added without a name.
    return "?";
}

namespace {

// Null stands for "no solid": an id of zero or below is never looked up, and an id the table does
// not know gives null too. The builders here return 0 on failure, so their result can be passed
// straight in.
UfoInstance *instance(int32_t id) {
    UfoInstance *inst = nullptr;
    return id > 0 && ufo_find_instance(id, &inst) ? inst : nullptr;
}

// The placement is read as rows of four with the translation in the last column: for i = 1 the row
// is m[4], m[5], m[6] and the shift is m[7]. The fourth row is not used, so there is no
// perspective divide.
Point3 placed(const UfoInstance *inst, const double *p) {
    const double *m = inst->placement;
    Point3 out;
    for (int i = 0; i < 3; ++i) out[i] = m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3];
    return out;
}

// The sides of a loop as world points (or in the definition's frame).
std::vector<std::pair<Point3, Point3>> loop_sides(const UfoInstance *inst, const BrepLoop &l, bool world = true) {
    std::vector<std::pair<Point3, Point3>> sides;
    brep_walk_loop_sides(inst->def, &l, [&](const double *p, const double *q) {
        if (world)
            sides.push_back({placed(inst, p), placed(inst, q)});
        else
            sides.push_back({Point3{p[0], p[1], p[2]}, Point3{q[0], q[1], q[2]}});
        return true;
    });
    return sides;
}

// Sums half the cross products of a fan of triangles from the loop's first corner. For a flat loop
// the result points along the normal the loop turns round, and its length is the area: a unit
// square gives 0 + 0.5 + 0.5 + 0 = 1. A hole, turning the other way, points backwards. The sum is
// added to out, which the caller must have set to zero.
void add_area_vector(const std::vector<std::pair<Point3, Point3>> &sides, double out[3]) {
    if (sides.empty()) return;
    const Point3 &o = sides.front().first;
    for (const auto &s : sides) {
        double a[3], b[3], c[3];
        vec_sub3(s.first.data(), o.data(), a);
        vec_sub3(s.second.data(), o.data(), b);
        vec_cross(a, b, c);
        for (int i = 0; i < 3; ++i) out[i] += 0.5 * c[i];
    }
}

// Volume, area, solids (shells of positive volume) and validity of a
// modeller instance.
Measured measure_velko(int32_t id) {
    Measured m;
    UfoInstance *inst = instance(id);
    // An id without an instance measures as an empty, valid solid and not as a failure, so a
    // boolean that completes without leaving a solid can still agree with an empty result on the
    // other side.
    if (!inst) {
        m.kind = ResultKind::kEmpty;
        m.valid = true;
        return m;
    }
    // Signed volume by shell id. Both the sides and the normal are taken in the definition's
    // frame, so the placement does not enter the figures; they equal the world's as long as the
    // placement keeps lengths.
    std::map<int32_t, double> shell_volume;
    brep_for_each_live<BrepFace>(inst->def, [&](BrepFace &f) {
        const double *n = brep_point(inst->def, f.normal);
        for (int32_t lid = f.first_loop; lid;) {
            const BrepLoop *l = brep_find_loop(inst->def, lid);
            if (!l) break;
            const auto sides = loop_sides(inst, *l, false);
            double a[3] = {0, 0, 0};
            add_area_vector(sides, a);
            // The dot product with the face normal makes outer loops add and hole loops subtract,
            // without asking which is which. It takes the stored normal to be of unit length; a
            // face whose normal is missing adds no area.
            m.area += n ? vec_dot3(a, n) : 0.0;
            for (const auto &s : sides) {
                double c[3];
                vec_cross(s.first.data(), s.second.data(), c);
                // The loop's first corner dotted with the sum of p x q, over 6, is the signed
                // volume of the cone from the origin to the loop. On a unit box at the origin the
                // top gives 1 * 2 / 6 = 1/3, as do the two other far faces, while the three faces
                // through the origin give 0: together 1.
                if (!sides.empty()) shell_volume[f.shell] += vec_dot3(sides.front().first.data(), c) / 6.0;
            }
            lid = l->next;
        }
    });
    int solids = 0;
    // A cavity's shell faces inwards and so has negative volume: it lowers the total but is not
    // counted as a solid. A cube of side 10 with a cavity of side 2 gives 1000 - 8 = 992 and one
    // solid.
    for (const auto &sv : shell_volume) {
        m.volume += sv.second;
        if (sv.second > 0) ++solids;
    }
    BrepCounts counts;
    std::string report;
    m.valid = brep_check(inst->def, &counts, &report) == 1;
    if (!m.valid) m.message = report;
    m.kind = solids == 0 ? ResultKind::kEmpty : solids == 1 ? ResultKind::kOne : ResultKind::kSeveral;
    return m;
}

// An Open CASCADE copy of a modeller instance: one vertex per modeller
// point, one edge per pair of points, faces on the modeller's planes with
// its loops as wires, one solid per shell of positive volume.
struct OccCopier {
    // The key is the exact coordinates, without a tolerance: corners share a vertex only when
    // their placed coordinates are equal. Faces of the copy join through these shared vertices and
    // edges, so a corner that came out differently in two loops would leave the shell open there.
    std::map<Point3, TopoDS_Vertex> vertices;
    std::map<std::pair<Point3, Point3>, TopoDS_Edge> edges;

    TopoDS_Vertex vertex(const Point3 &p) {
        auto it = vertices.find(p);
        if (it != vertices.end()) return it->second;
        TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(gp_Pnt(p[0], p[1], p[2]));
        vertices.emplace(p, v);
        return v;
    }
    // The edge from p to q, oriented that way.
    TopoDS_Edge edge(const Point3 &p, const Point3 &q) {
        // The two faces along an edge walk it in opposite directions. Ordering the ends makes both
        // find the same stored edge: a side from (1,0,0) to (0,0,0) is looked up as (0,0,0) to
        // (1,0,0) and handed back reversed.
        const bool forward = p < q;
        const std::pair<Point3, Point3> key = forward ? std::make_pair(p, q) : std::make_pair(q, p);
        auto it = edges.find(key);
        if (it == edges.end()) {
            TopoDS_Edge e = BRepBuilderAPI_MakeEdge(vertex(key.first), vertex(key.second));
            it = edges.emplace(key, e).first;
        }
        return forward ? it->second : TopoDS::Edge(it->second.Reversed());
    }

    // The id must name a live instance; diff_run checks both of its operands first. The maps
    // outlive the call, so each operand gets a copier of its own: with a shared one, two solids
    // that touch would come out already joined at their common vertices and edges.
    TopoDS_Shape copy(int32_t id) {
        UfoInstance *inst = instance(id);
        BRep_Builder builder;
        std::map<int32_t, TopoDS_Shell> shells;
        std::map<int32_t, double> shell_volume;
        brep_for_each_live<BrepFace>(inst->def, [&](BrepFace &f) {
            const double *n_local = brep_point(inst->def, f.normal);
            if (!n_local) return;  // a damaged face: the copy comes out invalid
            // Normals go through their own 3 x 3 matrix, rows of three without a translation, so
            // that they stay perpendicular to faces moved by the placement.
            const double *m = inst->normal_matrix;
            double n[3];
            for (int i = 0; i < 3; ++i)
                n[i] = m[3 * i] * n_local[0] + m[3 * i + 1] * n_local[1] + m[3 * i + 2] * n_local[2];
            std::vector<TopoDS_Wire> outer, inner;
            Point3 origin{0, 0, 0};
            for (int32_t lid = f.first_loop; lid;) {
                const BrepLoop *l = brep_find_loop(inst->def, lid);
                if (!l) break;
                // The step to the next loop comes before the test that skips a loop of too few
                // sides; placed after it, that continue would visit the same loop for ever.
                lid = l->next;
                const auto sides = loop_sides(inst, *l);
                TopoDS_Wire w;
                builder.MakeWire(w);
                int count = 0;
                // A side whose ends coincide is left out, since Open CASCADE makes no straight
                // edge between two equal points. The count is of the sides really added.
                for (const auto &s : sides)
                    if (s.first != s.second) builder.Add(w, edge(s.first, s.second)), ++count;
                if (count < 3) continue;
                double a[3] = {0, 0, 0};
                add_area_vector(sides, a);
                for (const auto &s : sides) {
                    double c[3];
                    vec_cross(s.first.data(), s.second.data(), c);
                    shell_volume[f.shell] += vec_dot3(sides.front().first.data(), c) / 6.0;
                }
                w.Closed(Standard_True);
                // A loop that turns round the face's normal is the outline, one that turns against
                // it is a hole. The outline also supplies the point through which the face's plane
                // is laid.
                if (vec_dot3(a, n) > 0) {
                    outer.push_back(w);
                    origin = sides.front().first;
                } else {
                    inner.push_back(w);
                }
            }
            // The face is built from exactly one outline. A face with none or with several is left
            // out of the shell, and the return leaves only this face's callback: the other faces
            // are still copied.
            if (outer.size() != 1) return;
            // The plane is given from the modeller's normal and not fitted to the wire, so that
            // the face looks the way the modeller's does.
            BRepBuilderAPI_MakeFace mf(gp_Pln(gp_Pnt(origin[0], origin[1], origin[2]), gp_Dir(n[0], n[1], n[2])),
                                       outer.front(), Standard_True);
            for (const TopoDS_Wire &w : inner) mf.Add(w);
            if (!mf.IsDone()) return;
            auto it = shells.find(f.shell);
            if (it == shells.end()) {
                TopoDS_Shell s;
                builder.MakeShell(s);
                it = shells.emplace(f.shell, s).first;
            }
            builder.Add(it->second, mf.Face());
        });
        TopoDS_Compound all;
        builder.MakeCompound(all);
        std::vector<TopoDS_Solid> solids;
        std::vector<double> volumes;
        std::vector<TopoDS_Shell> cavities;
        for (auto &s : shells) {
            // The builder does not work out from the faces whether a shell is closed, so the flag
            // is set by hand.
            s.second.Closed(Standard_True);
            if (shell_volume[s.first] > 0) {
                TopoDS_Solid solid;
                builder.MakeSolid(solid);
                builder.Add(solid, s.second);
                // Turns the solid so that its finite side is the inside. The classifier below
                // depends on it: for an inside-out solid, points within the shell would be
                // reported as outside.
                BRepLib::OrientClosedSolid(solid);
                solids.push_back(solid);
                volumes.push_back(shell_volume[s.first]);
            } else {
                cavities.push_back(s.second);
            }
        }
        // A cavity goes into the smallest outer shell that holds its
        // corners (a solid of several pieces may hold one cavity in any of
        // them); the shells are tested before any cavity is added.
        std::vector<TopoDS_Solid> outer_only = solids;
        for (TopoDS_Shell &c : cavities) {
            // An index equal to solids.size() means that no holder has been found yet.
            size_t best = solids.size();
            for (size_t i = 0; i < outer_only.size(); ++i) {
                // Only a smaller shell than the best so far is worth testing. A cavity held by
                // shells of volumes 1000 and 64 ends up in the one of 64, whichever of the two
                // comes first.
                if (best < solids.size() && volumes[i] >= volumes[best]) continue;
                bool inside = false, outside = false;
                // A shell holds the cavity when at least one corner is strictly inside and none is
                // outside. Corners on the boundary decide nothing, so a cavity that touches the
                // shell at a corner can still be placed.
                for (TopExp_Explorer x(c, TopAbs_VERTEX); x.More() && !outside; x.Next()) {
                    BRepClass3d_SolidClassifier where(outer_only[i], BRep_Tool::Pnt(TopoDS::Vertex(x.Current())), 1e-9);
                    if (where.State() == TopAbs_IN) inside = true;
                    else if (where.State() == TopAbs_OUT) outside = true;
                }
                if (inside && !outside) best = i;
            }
            if (best == solids.size()) best = 0;  // held by none: the copy is left invalid
            if (!solids.empty()) builder.Add(solids[best], c);
        }
        for (TopoDS_Solid &s : solids) {
            BRepLib::OrientClosedSolid(s);
            builder.Add(all, s);
        }
        // A single solid is returned bare, several as a compound. With no solid the compound is
        // empty, and measure_occ then reports an empty result.
        if (solids.size() == 1) return solids.front();
        return all;
    }
};

Measured measure_occ(const TopoDS_Shape &shape) {
    Measured m;
    int solids = 0;
    for (TopExp_Explorer x(shape, TopAbs_SOLID); x.More(); x.Next()) ++solids;
    GProp_GProps volume, area;
    BRepGProp::VolumeProperties(shape, volume);
    BRepGProp::SurfaceProperties(shape, area);
    m.volume = volume.Mass();
    m.area = area.Mass();
    m.valid = BRepCheck_Analyzer(shape).IsValid();
    TopTools_IndexedDataMapOfShapeListOfShape faces_of_edge;
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, faces_of_edge);
    bool non_manifold = false;
    // The map counts from 1. On a closed manifold solid an edge has two faces; when two boxes are
    // joined that touch along one edge, four faces meet there, and the result counts as
    // non-manifold.
    for (int i = 1; i <= faces_of_edge.Extent(); ++i)
        if (faces_of_edge(i).Extent() > 2) non_manifold = true;
    // Emptiness is tested first, so a result without volume is called empty even if some edge of
    // it has more than two faces. The volume limit is absolute and does not grow with the
    // operands.
    if (solids == 0 || std::fabs(m.volume) < 1e-12)
        m.kind = ResultKind::kEmpty;
    else if (non_manifold)
        m.kind = ResultKind::kNonManifold;
    else
        m.kind = solids == 1 ? ResultKind::kOne : ResultKind::kSeveral;
    return m;
}

// Runs one boolean and measures its shape: 0 joins, 1 takes b from a, and any other op intersects.
// Unfinished work, reported errors and Open CASCADE's own exceptions all end in a default
// Measured, so a failing case does not stop the run; exceptions of other types pass through.
Measured run_occ(int op, const TopoDS_Shape &a, const TopoDS_Shape &b) {
    try {
        TopoDS_Shape r;
        bool done;
        if (op == 0) {
            BRepAlgoAPI_Fuse f(a, b);
            done = f.IsDone() && !f.HasErrors();
            if (done) r = f.Shape();
        } else if (op == 1) {
            BRepAlgoAPI_Cut f(a, b);
            done = f.IsDone() && !f.HasErrors();
            if (done) r = f.Shape();
        } else {
            BRepAlgoAPI_Common f(a, b);
            done = f.IsDone() && !f.HasErrors();
            if (done) r = f.Shape();
        }
        if (!done) return Measured{};
        return measure_occ(r);
    } catch (const Standard_Failure &) {
        return Measured{};
    }
}

// The longest side of the world bounding box, used as the length that tolerances are scaled by. An
// unknown id gives 0.
double box_size(int32_t id) {
    UfoInstance *inst = instance(id);
    if (!inst) return 0.0;
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    brep_for_each_live<BrepVertex>(inst->def, [&](BrepVertex &v) {
        const double *p = brep_vertex_point(inst->def, &v);
        if (!p) return;
        const Point3 w = placed(inst, p);
        for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], w[i]), hi[i] = std::max(hi[i], w[i]);
    });
    // The 0.0 in the list covers an instance without any usable vertex, where hi - lo would still
    // be -2e300.
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2], 0.0});
}

// b is the reference, and scale must have the unit of the figures compared: length cubed for
// volumes, squared for areas. For operands 20 long a volume may be off by 1e-9 * 8000 = 8e-6,
// however small the result is, because rounding grows with the operands and not with what is left
// of them.
bool close(double a, double b, double scale) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(b), scale); }

using LPoint = std::array<long double, 3>;

// One face of a convex polyhedron: its corners in loop order and the
// operand it came from (0 A, 1 B).
struct ClipFace {
    std::vector<LPoint> corners;
    // The origin survives clipping, so that the surface of the common part can be split afterwards
    // into what came from A and what came from B.
    int origin;
};

LPoint lsub(const LPoint &a, const LPoint &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
long double ldot(const LPoint &a, const LPoint &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
LPoint lcross(const LPoint &a, const LPoint &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The faces of a one-shell instance with one loop each, in world
// coordinates; false otherwise.
bool convex_faces(int32_t id, int origin, std::vector<ClipFace> *faces) {
    // Accepts one shell whose faces have a single loop of three or more corners. Convexity itself
    // is not tested: the caller vouches for it, in diff_run_case through the case's convex flag.
    UfoInstance *inst = instance(id);
    if (!inst) return false;
    bool ok = true;
    int32_t shell = 0;
    brep_for_each_live<BrepFace>(inst->def, [&](BrepFace &f) {
        const BrepLoop *l = brep_find_loop(inst->def, f.first_loop);
        if (!l || l->next > 0 || (shell && f.shell != shell)) {
            ok = false;
            return;
        }
        shell = f.shell;
        ClipFace face{{}, origin};
        // The first end of each side is enough, since the next side starts where this one stops.
        for (const auto &side : loop_sides(inst, *l))
            face.corners.push_back({side.first[0], side.first[1], side.first[2]});
        if (face.corners.size() < 3) ok = false;
        faces->push_back(face);
    });
    return ok && !faces->empty();
}

// The outward plane n . x = d of a face of a convex polyhedron (Newell's
// normal of its corners).
void face_plane(const ClipFace &f, LPoint *n, long double *d) {
    // Every pair of neighbouring corners adds to the normal, so corners in one line do no harm.
    // For a unit square at z = 1, counter-clockwise from above, the sum is (0, 0, 2), which gives
    // n = (0, 0, 1) and d = 1. The sum's length is twice the area and is divided by, so the face
    // must have some area.
    LPoint sum{0, 0, 0};
    const size_t k = f.corners.size();
    for (size_t i = 0; i < k; ++i) {
        const LPoint &a = f.corners[i], &b = f.corners[(i + 1) % k];
        sum[0] += (a[1] - b[1]) * (a[2] + b[2]);
        sum[1] += (a[2] - b[2]) * (a[0] + b[0]);
        sum[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const long double len = std::sqrt(ldot(sum, sum));
    *n = {sum[0] / len, sum[1] / len, sum[2] / len};
    *d = ldot(*n, f.corners.front());
}

// Keeps the part of the polyhedron where n . x <= d; the cut closes with a
// face of the given origin.
void clip_by(std::vector<ClipFace> *faces, const LPoint &n, long double d, int origin) {
    // Each face is clipped on its own, corner by corner, while the points that lie on the plane
    // are gathered in cut for the closing face. A face left with fewer than three corners
    // disappears.
    std::vector<ClipFace> kept;
    std::vector<LPoint> cut;
    for (const ClipFace &f : *faces) {
        ClipFace part{{}, f.origin};
        const size_t k = f.corners.size();
        for (size_t i = 0; i < k; ++i) {
            const LPoint &p = f.corners[i], &q = f.corners[(i + 1) % k];
            const long double fp = ldot(n, p) - d, fq = ldot(n, q) - d;
            if (fp <= 0) part.corners.push_back(p);
            if (fp == 0) cut.push_back(p);
            // Both signs must be strict: an edge that ends on the plane has had that corner
            // recorded above and must not yield it again as a crossing.
            if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
                // The signed distances give the crossing: with fp = -1 and fq = 3, t = -1 / -4 =
                // 0.25, a quarter of the way from p to q. The signs differ, so the divisor cannot
                // be zero.
                const long double t = fp / (fp - fq);
                const LPoint x{p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])};
                part.corners.push_back(x);
                cut.push_back(x);
            }
        }
        if (part.corners.size() >= 3) kept.push_back(part);
    }
    // The points in cut come with repeats, because neighbouring faces report the same corner.
    // Three entries may therefore be fewer than three corners, and the cap is counted again once
    // the repeats are gone.
    if (cut.size() >= 3) {
        // The cut's corners, in turning order round their centre.
        LPoint c{0, 0, 0};
        // Repeated corners pull this mean to one side, but it stays within the convex cut, and
        // that is all the sort by angle needs.
        for (const LPoint &p : cut)
            for (int i = 0; i < 3; ++i) c[i] += p[i] / cut.size();
        LPoint u{0, 0, 0};
        // The farthest corner serves as the zero direction, because a short vector would have a
        // poorly determined direction.
        for (const LPoint &p : cut)
            if (ldot(lsub(p, c), lsub(p, c)) > ldot(u, u)) u = lsub(p, c);
        // With v = n x u the angles grow counter-clockwise as seen from the tip of n. The part
        // kept lies behind the plane, so n points out of it and the cap faces outwards like the
        // other faces.
        const LPoint v = lcross(n, u);
        std::sort(cut.begin(), cut.end(), [&](const LPoint &a, const LPoint &b) {
            return std::atan2(ldot(lsub(a, c), v), ldot(lsub(a, c), u)) <
                   std::atan2(ldot(lsub(b, c), v), ldot(lsub(b, c), u));
        });
        ClipFace cap{{}, origin};
        // After the sort, repeats of a corner stand next to each other and all but the first are
        // dropped. The limit is on the squared distance: 1e-40 means corners within 1e-20 of each
        // other.
        for (const LPoint &p : cut)
            if (cap.corners.empty() || ldot(lsub(p, cap.corners.back()), lsub(p, cap.corners.back())) > 1e-40L)
                cap.corners.push_back(p);
        // A plane that touches the polyhedron along one edge collects enough entries to pass the
        // first test but leaves only two corners here, and no cap is added.
        if (cap.corners.size() >= 3) kept.push_back(cap);
    }
    faces->swap(kept);
}

long double face_area(const ClipFace &f) {
    LPoint n;
    long double d;
    face_plane(f, &n, &d);
    LPoint sum{0, 0, 0};
    for (size_t i = 1; i + 1 < f.corners.size(); ++i) {
        const LPoint c = lcross(lsub(f.corners[i], f.corners[0]), lsub(f.corners[i + 1], f.corners[0]));
        for (int k = 0; k < 3; ++k) sum[k] += c[k];
    }
    return std::fabs(ldot(sum, n)) / 2;
}

// Adds up the cones from the origin to the faces, d * area / 3 each, with d negative where a face
// looks towards the origin. A box with x from 1 to 3 and y and z from 0 to 2 gives 4 - 4/3 + 8/3 +
// 8/3 = 8. The faces must close and look outwards.
long double polyhedron_volume(const std::vector<ClipFace> &faces) {
    long double v = 0;
    for (const ClipFace &f : faces) {
        LPoint n;
        long double d;
        face_plane(f, &n, &d);
        v += d * face_area(f) / 3;
    }
    return v;
}

}  // namespace

// Works out the exact figures of a boolean of two convex solids without either modeller: A is
// clipped by the planes of B's faces, and the rest follows from the common part. The ok flag stays
// unset when an operand does not have the simple form convex_faces asks for.
ClippedReference diff_clipped_reference(int op, int32_t a, int32_t b) {
    ClippedReference r;
    std::vector<ClipFace> fa, fb;
    if (!convex_faces(a, 0, &fa) || !convex_faces(b, 1, &fb)) return r;
    long double area_a = 0, area_b = 0;
    for (const ClipFace &f : fa) area_a += face_area(f);
    for (const ClipFace &f : fb) area_b += face_area(f);
    const long double va = polyhedron_volume(fa), vb = polyhedron_volume(fb);
    std::vector<ClipFace> common = fa;
    // The caps carry origin 1, since they lie in planes of B's faces. Later planes may trim a cap
    // further, but it keeps its origin.
    for (const ClipFace &f : fb) {
        LPoint n;
        long double d;
        face_plane(f, &n, &d);
        clip_by(&common, n, d, 1);
    }
    long double a_inside = 0, b_inside = 0;
    // Faces of origin 0 are the part of A's surface inside B, those of origin 1 the part of B's
    // surface inside A.
    for (const ClipFace &f : common) (f.origin == 0 ? a_inside : b_inside) += face_area(f);
    const long double vc = common.empty() ? 0 : polyhedron_volume(common);
    r.ok = true;
    // For two cubes of side 10, the second shifted by 5 along each axis, the common part has
    // volume 125 and 75 of area from each cube. The union is then 1875 with area 525 + 525 = 1050,
    // the difference 875 with area 525 + 75 = 600, and the intersection 125 with area 150.
    if (op == 0) {
        r.volume = double(va + vb - vc);
        r.area = double(area_a - a_inside + area_b - b_inside);
    } else if (op == 1) {
        r.volume = double(va - vc);
        r.area = double(area_a - a_inside + b_inside);
    } else {
        r.volume = double(vc);
        r.area = double(a_inside + b_inside);
    }
    return r;
}

// The polygon's own z is ignored: its corners are copied to z0 for the bottom and to z1 for the
// top, in the same order, so that corner i of one ring stands over corner i of the other. Returns
// the new solid's id, or 0 when it could not be made.
int32_t diff_prism(const std::vector<Point3> &polygon, double z0, double z1) {
    const size_t n = polygon.size();
    std::vector<Point3> lo(n), hi(n);
    for (size_t i = 0; i < n; ++i) {
        lo[i] = {polygon[i][0], polygon[i][1], z0};
        hi[i] = {polygon[i][0], polygon[i][1], z1};
    }
    const double origin[3] = {0, 0, 0}, down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    int32_t id = 0;
    OutputCapture quiet;
    // The casts read each vector as rows of three doubles, so Point3 must stay exactly three
    // doubles without padding.
    if (!create_regular(int(n), nullptr, origin, down, reinterpret_cast<const double(*)[3]>(lo.data()), up,
                        reinterpret_cast<const double(*)[3]>(hi.data()), &id))
        return 0;
    return id;
}

int32_t diff_box(const Point3 &lo, const Point3 &hi) {
    return diff_prism({{lo[0], lo[1], 0}, {hi[0], lo[1], 0}, {hi[0], hi[1], 0}, {lo[0], hi[1], 0}}, lo[2], hi[2]);
}

// The axis runs from the second centre to the first, and both ends get the same radius. A failure
// shows only as the id 0, since the messages are captured and dropped.
int32_t diff_cylinder(const Point3 &c1, const Point3 &c2, double r, int facets) {
    double axis[3];
    vec_sub3(c1.data(), c2.data(), axis);
    int32_t id = 0;
    OutputCapture quiet;
    return ufo_build_cone(kBodyCylinder, facets, axis, r, c1.data(), r, c2.data(), &id) ? id : 0;
}

// Built like the cylinder, with the radius 0 at the apex end.
int32_t diff_cone(const Point3 &c1, const Point3 &apex, double r, int facets) {
    double axis[3];
    vec_sub3(c1.data(), apex.data(), axis);
    int32_t id = 0;
    OutputCapture quiet;
    return ufo_build_cone(kBodyCone, facets, axis, r, c1.data(), 0.0, apex.data(), &id) ? id : 0;
}

// A missing operand gives a missing result, so calls can be nested: if a box inside cannot be
// made, its 0 travels outwards and no boolean is run on it.
int32_t diff_combine(int op, int32_t a, int32_t b) {
    if (!a || !b) return 0;
    int32_t result = 0;
    OutputCapture quiet;
    return ufo_boolean(op, a, b, &result) ? result : 0;
}

namespace {

// Whether a result of volume v breaks a bound that every result of the
// operation on operands of volumes va and vb keeps.
bool breaks_bounds(int op, double va, double vb, double v, double slack) {
    // Rules that hold for any shapes. With volumes 1000 and 125 a union lies between 1000 and
    // 1125, a difference between 875 and 1000, and an intersection between 0 and 125, each widened
    // by the slack.
    if (op == 0) return v < std::max(va, vb) - slack || v > va + vb + slack;
    if (op == 1) return v > va + slack || v < va - vb - slack;
    return v > std::min(va, vb) + slack || v < -slack;
}

// Marks the comparison where Open CASCADE's own result broke a bound of
// the operation (see Comparison::occ_breaks_bounds): its figure then is
// no reference.
void mark_broken_bounds(int op, const TopoDS_Shape &occ_a, const TopoDS_Shape &occ_b, double scale, Comparison *c) {
    // The operands are measured as Open CASCADE's copies, so that bounds and result come from the
    // same way of measuring. This withdraws an agreement already found; diff_run_case and
    // diff_run_chain may then judge the step by a reference of their own.
    const double va = measure_occ(occ_a).volume, vb = measure_occ(occ_b).volume;
    if (breaks_bounds(op, va, vb, c->occ.volume, 1e-9 * scale * scale * scale)) {
        c->occ_breaks_bounds = true;
        c->agrees = false;
    }
}

}  // namespace

Comparison diff_run(int op, int32_t a, int32_t b, int32_t *result) {
    Comparison c;
    *result = 0;
    if (!instance(a) || !instance(b)) return c;
    // The sizes and the copies must be taken before ufo_boolean runs, because the modeller works
    // on the operands themselves and can leave them cut up even when it refuses.
    const double scale = std::max(box_size(a), box_size(b));
    const TopoDS_Shape occ_a = OccCopier().copy(a), occ_b = OccCopier().copy(b);
    c.occ = run_occ(op, occ_a, occ_b);
    {
        OutputCapture capture;
        int32_t r = 0;
        const int done = ufo_boolean(op, a, b, &r);
        if (done) {
            c.velko = measure_velko(r);
            *result = r;
        } else {
            // A refusal is told apart by its printed text: only this phrase makes it non-manifold,
            // and any other refusal keeps the default kind. A change to the modeller's wording has
            // to be made here and in diff_chain_solid_file as well.
            c.velko.message = capture.text();
            if (c.velko.message.find("a non-manifold will result") != std::string::npos)
                c.velko.kind = ResultKind::kNonManifold;
        }
        // After a completed boolean the message is set only when the checker found the result
        // invalid. What the modeller printed then takes the place of the checker's report.
        if (!c.velko.message.empty() && done) c.velko.message = capture.text();
    }
    const Measured &v = c.velko, &o = c.occ;
    // On the modeller's side non-manifold can only come from a refusal, as measure_velko never
    // reports that kind. The chains take this flag as the sign to go back to the solid before the
    // step.
    c.velko_refused_by_rule = v.kind == ResultKind::kNonManifold && o.kind == ResultKind::kNonManifold;
    // The kinds must match before any figure is looked at. Volumes and areas are compared only
    // where there are solids to measure; two empty, two refused or two failed results agree by
    // their kind alone.
    if (v.kind != o.kind)
        c.agrees = false;
    else if (v.kind == ResultKind::kOne || v.kind == ResultKind::kSeveral)
        c.agrees = v.valid && close(v.volume, o.volume, scale * scale * scale) && close(v.area, o.area, scale * scale);
    else
        c.agrees = true;
    if (c.occ.kind != ResultKind::kFailed && c.occ.kind != ResultKind::kNonManifold)
        mark_broken_bounds(op, occ_a, occ_b, scale, &c);
    return c;
}

Measured diff_measure(int32_t id) { return measure_velko(id); }

// Measures the copy without a boolean, so a difference from diff_measure points at the copying and
// not at an operation. The id must name a live instance.
Measured diff_measure_copy(int32_t id) { return measure_occ(OccCopier().copy(id)); }

Comparison diff_run_case(const DiffCase &dc) {
    const int32_t a = dc.a(), b = dc.b();
    // Everything wanted from the operands, their area, size and clipped reference, is taken before
    // diff_run, which does not leave them as they were.
    double operand_area = 0.0;
    if (dc.merge_distance > 0) operand_area = measure_velko(a).area + measure_velko(b).area;
    const double scale = std::max(box_size(a), box_size(b));
    const ClippedReference clipped = dc.convex ? diff_clipped_reference(dc.op, a, b) : ClippedReference{};
    int32_t result = 0;
    Comparison c = diff_run(dc.op, a, b, &result);
    if (clipped.ok) {
        c.clipped = true;
        c.clipped_volume = clipped.volume;
        c.clipped_area = clipped.area;
        // The clipped figures are the reference here, so Open CASCADE's are tested against them
        // just as the modeller's are.
        c.occ_strays = !close(c.occ.volume, clipped.volume, scale * scale * scale) ||
                       !close(c.occ.area, clipped.area, scale * scale);
        const Measured &v = c.velko;
        // Where both sides report the same kind of solid, the clipped figures decide instead of
        // Open CASCADE's, even if diff_run had withdrawn the agreement over broken bounds. Where
        // the kinds differ, diff_run's verdict stands.
        if (v.kind == c.occ.kind && (v.kind == ResultKind::kOne || v.kind == ResultKind::kSeveral))
            c.agrees = v.valid && close(v.volume, clipped.volume, scale * scale * scale) &&
                       close(v.area, clipped.area, scale * scale);
    }
    // Merging faces may move the surface by up to the merge distance, so the volume gets that much
    // room over the operands' area, doubled. For the tops one tolerance apart the areas are 1000
    // and 400, and the slack is 2 * 2e-6 * 1400, about 0.0056. An empty result may pass too, since
    // a thin sliver can vanish in the merge; area is not compared.
    if (!c.agrees && dc.merge_distance > 0 && c.velko.valid &&
        (c.velko.kind == ResultKind::kOne || c.velko.kind == ResultKind::kSeveral || c.velko.kind == ResultKind::kEmpty)) {
        // Faces merged within the tolerance: the solid closes the gap.
        const double slack = 2 * dc.merge_distance * operand_area + 1e-9;
        c.agrees = std::fabs(c.velko.volume - c.occ.volume) <= slack;
    }
    // The figures are held by value in c, so the case's solids can go before it returns and do not
    // pile up over a run.
    ufo_reset_instances();
    return c;
}

std::string describe(const Comparison &c) {
    char line[400];
    std::snprintf(line, sizeof line, "modeller %s%s vol %.12g area %.12g | OCC %s%s vol %.12g area %.12g",
                  result_kind_name(c.velko.kind), c.velko.valid ? "" : " (invalid)", c.velko.volume, c.velko.area,
                  result_kind_name(c.occ.kind), c.occ.valid ? "" : " (invalid)", c.occ.volume, c.occ.area);
    std::string out = line;
    if (c.clipped) {
        std::snprintf(line, sizeof line, " | clipped vol %.12g area %.12g%s", c.clipped_volume, c.clipped_area,
                      c.occ_strays ? " (OCC strays)" : "");
        out += line;
    }
    if (c.occ_breaks_bounds) out += " | OCC's result breaks the operation's volume bounds";
    // The message is appended as a string and not printed into the line, so its length is not
    // limited by the buffer.
    if (!c.velko.message.empty()) out += " | " + c.velko.message;
    return out;
}

namespace {

// A plate 10 x 10 x 2 whose corner x < 5, y < 5 is stepped down to z = 1.
int32_t step_plate() { return diff_combine(1, diff_box({0, 0, 0}, {10, 10, 2}), diff_box({-1, -1, 1}, {5, 5, 3})); }
// A plate 10 x 10 x 2 with a pocket 4 x 4 of floor z = 1 in the middle.
int32_t pocket_plate() { return diff_combine(1, diff_box({0, 0, 0}, {10, 10, 2}), diff_box({3, 3, 1}, {7, 7, 3})); }

// Every argument arrives as a double, so formats must use %g or the like even for counts and op
// codes; %d would be undefined. Arguments the format does not use are ignored, and text beyond 119
// characters is cut off.
std::string fmt(const char *format, double a, double b = 0, double c = 0) {
    char s[120];
    std::snprintf(s, sizeof s, format, a, b, c);
    return s;
}

}  // namespace

std::vector<DiffCase> diff_fixed_cases() {
    std::vector<DiffCase> cases;
    const char *op_names[3] = {"union", "difference", "intersection"};
    // Blocks resting on the step's floor across its wall x = 5 (and across
    // the wall y = 5 and the inner corner, or across one wall touching the
    // other), lifted off the floor, one standing in the inner corner
    // against both walls, and one flush with the wall on the plate's side.
    const double blocks[][4] = {{3.5, 1, 1, 3}, {3.5, 3.5, 1, 3}, {1, 3.5, 1, 3}, {3.5, 6, 1, 3},
                                {4, 2, 1, 1.5}, {3.5, 1, 1.5, 3}, {3.5, 3.5, 1.5, 3}, {4, 4, 1, 2},
                                {2, 2, 1, 2},   {2, 4, 1, 2},     {5, 2, 1, 2}};
    // An entry holds x, y, z and height; the footprint is 3 x 3. The first block spans x 3.5 to
    // 6.5, across the wall at x = 5, and z 1 to 4. The builders run long after this function has
    // returned, so the lambdas copy the entry and must not refer to the local table.
    for (const auto &bl : blocks)
        for (int op = 0; op < 3; ++op) {
            cases.push_back({fmt("step block at %g %g z %g", bl[0], bl[1], bl[2]) + " " + op_names[op], op, step_plate,
                             [bl] { return diff_box({bl[0], bl[1], bl[2]}, {bl[0] + 3, bl[1] + 3, bl[2] + bl[3]}); }});
        }
    // Blocks on the pocket's floor crossing one wall or a corner.
    const double pocket_blocks[][2] = {{2, 4}, {2, 2}, {4, 6}, {6, 6}};
    for (const auto &bl : pocket_blocks)
        for (int op = 0; op < 3; ++op)
            cases.push_back({fmt("pocket block at %g %g", bl[0], bl[1]) + " " + op_names[op], op, pocket_plate,
                             [bl] { return diff_box({bl[0], bl[1], 1}, {bl[0] + 2, bl[1] + 2, 3}); }});
    // A bar with a cube standing on its side, and blocks that hold the
    // cube and cross the bar's face in the plane of one of the cube's
    // faces or clear of them.
    const double boss_blocks[][6] = {{1.5, 2, 6, 4, 5, 8}, {1.5, 3, 6, 4, 5, 9}, {2.5, 3, 6, 4, 5, 9},
                                     {1.5, 3, 7.5, 4, 5, 9}, {2, 2, 6, 4, 5, 9},   {2, 3, 5, 4, 7, 8}};
    // The cube's foot is a hole in the bar's face, or a notch in its
    // outline where the cube stands flush with the bar's side.
    for (double side : {0.0, 3.0})
        for (const auto &bl : boss_blocks)
            for (int op = 0; op < 3; ++op)
                cases.push_back({fmt("boss block at %g %g %g ", bl[0], bl[1], bl[2]) +
                                     fmt("on a bar from y %g ", side) + op_names[op],
                                 op,
                                 [side] {
                                     // The cube's face x = 3 lies on the bar's side. With the bar
                                     // starting at y = 3 the cube's own face y = 3 is in line with
                                     // it, which turns the hole into a notch.
                                     return diff_combine(0, diff_box({3, side, 0}, {6, 10, 10}),
                                                         diff_box({2, 3, 7}, {3, 4, 8}));
                                 },
                                 [bl] { return diff_box({bl[0], bl[1], bl[2]}, {bl[3], bl[4], bl[5]}); }});
    // Coplanar and nearly coplanar faces: the second box's top a few
    // tolerances above or below the first's (tolerance 1e-7 of the
    // largest side, 20 here), and the second box resting on the first's
    // top with such a gap.
    const double tol = 1e-7 * 20;
    for (double k : {0.0, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0})
        for (double sign : {1.0, -1.0}) {
            // Both signs give the same pair when the gap is zero, so one of them is enough.
            if (k == 0 && sign < 0) continue;
            const double d = sign * k * tol;
            for (int op = 0; op < 3; ++op) {
                // A gap of up to one tolerance may be closed by the modeller, so those cases carry
                // the gap as merge distance. From two tolerances on, the faces must stay apart and
                // the comparison is strict.
                const double merge = k <= 1 ? std::fabs(d) : 0.0;
                cases.push_back({fmt("tops %g tolerances apart ", sign * k) + op_names[op], op,
                                 [] { return diff_box({0, 0, 0}, {20, 10, 10}); },
                                 [d] { return diff_box({5, 5, 5}, {15, 15, 10 + d}); }, merge});
                cases.push_back({fmt("resting %g tolerances apart ", sign * k) + op_names[op], op,
                                 [] { return diff_box({0, 0, 0}, {20, 10, 10}); },
                                 [d] { return diff_box({5, 5, 10 + d}, {15, 15, 20}); }, merge});
            }
        }
    // Shared edges and vertices, a shared face, equal boxes.
    const double others[][6] = {{10, 10, 0, 20, 20, 10}, {10, 10, 10, 20, 20, 20}, {10, 0, 0, 20, 10, 10},
                                {0, 0, 0, 10, 10, 10},   {0, 0, 0, 10, 10, 5},     {2, 2, 0, 8, 8, 10},
                                {10, 5, 0, 20, 15, 10},  {5, 10, 5, 15, 20, 15}};
    for (const auto &o : others)
        for (int op = 0; op < 3; ++op)
            cases.push_back({fmt("box at %g %g %g ", o[0], o[1], o[2]) + fmt("to %g %g %g ", o[3], o[4], o[5]) +
                                 op_names[op],
                             op, [] { return diff_box({0, 0, 0}, {10, 10, 10}); },
                             [o] { return diff_box({o[0], o[1], o[2]}, {o[3], o[4], o[5]}); }});
    // Crossing cylinders of equal and nearly equal radii, and cones; the
    // cylinders with radii a millionth apart also 4 and 8 long, where that
    // is 2.5 and 1.25 tolerances.
    for (int facets : {8, 16, 32})
        for (double r2 : {1.0, 1.0 + 1e-6, 0.999, 0.5})
            for (double half : {3.0, 2.0, 4.0}) {
                // Only the radius a millionth larger is tried at other lengths. The exact
                // comparison works because both values come from the same expression.
                if (half != 3.0 && r2 != 1.0 + 1e-6) continue;
                for (int op = 0; op < 3; ++op) {
                    cases.push_back({fmt("crossing cylinders %g facets, radii 1 and %.7g", facets, r2) +
                                         (half == 3.0 ? std::string(" ") : fmt(", %g long ", 2 * half)) +
                                         op_names[op],
                                     op,
                                     [facets, half] { return diff_cylinder({-half, 0, 0}, {half, 0, 0}, 1.0, facets); },
                                     [facets, r2, half] {
                                         return diff_cylinder({0, -half, 0}, {0, half, 0}, r2, facets);
                                     }});
                    // Marks the pair for the clipped reference: cylinders with flat facets are
                    // convex solids with one loop to a face.
                    cases.back().convex = true;
                }
            }
    for (int op = 0; op < 3; ++op) {
        cases.push_back({std::string("cone through a cylinder ") + op_names[op], op,
                         [] { return diff_cylinder({-3, 0, 0}, {3, 0, 0}, 1.0, 16); },
                         [] { return diff_cone({0, -3, 0}, {0, 3, 0}, 1.0, 16); }});
        cases.back().convex = true;
        cases.push_back({std::string("equal cones crossing ") + op_names[op], op,
                         [] { return diff_cone({-3, 0, 0}, {3, 0, 0}, 1.0, 16); },
                         [] { return diff_cone({0, -3, 0}, {0, 3, 0}, 1.0, 16); }});
        cases.back().convex = true;
    }
    return cases;
}

namespace {
// Corners are whole numbers from 0 to 8 and sides 1 to 5 long, so boxes reach at most 13 and are
// never flat. On so coarse a grid, faces, edges and corners often coincide, which is where
// booleans are hardest.
Point3 random_corner(std::mt19937 &rng, Point3 *hi) {
    std::uniform_int_distribution<int> start(0, 8), size(1, 5);
    Point3 lo;
    for (int i = 0; i < 3; ++i) {
        lo[i] = start(rng);
        (*hi)[i] = lo[i] + size(rng);
    }
    return lo;
}
}  // namespace

std::vector<DiffCase> diff_random_pairs(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> ops(0, 2);
    std::vector<DiffCase> cases;
    for (int i = 0; i < count; ++i) {
        Point3 ahi, bhi;
        // The order of the draws is part of what a seed means: the first box, the second, then the
        // operation. A draw added or moved here changes the later pairs of each seed.
        const Point3 alo = random_corner(rng, &ahi), blo = random_corner(rng, &bhi);
        const int op = ops(rng);
        cases.push_back({fmt("random pair %g of seed %g", i, seed), op, [=] { return diff_box(alo, ahi); },
                         [=] { return diff_box(blo, bhi); }});
    }
    return cases;
}

int32_t diff_duplicate(int32_t id) {
    UfoInstance *inst = instance(id);
    SolidDefinition *copy = nullptr;
    if (!inst || !solid_definition_copy(inst->def, &copy)) return 0;
    UfoInstance *twin = ufo_instance_new(copy);
    // Without an instance to hold it, the copied definition would have no owner, so it is freed
    // here.
    if (!twin) return solid_definition_free(copy), 0;
    // The four matrices are copied as they stand and not worked out again, so the twin's corners
    // land on exactly the same coordinates. The twin then takes the next free id for itself.
    mat_copy(4, inst->placement, twin->placement);
    mat_copy(4, inst->inverse_placement, twin->inverse_placement);
    mat_copy(3, inst->normal_matrix, twin->normal_matrix);
    mat_copy(3, inst->inverse_normal_matrix, twin->inverse_normal_matrix);
    twin->id = ufo_state.ufo_next_id++;
    return twin->id;
}

// Does nothing for 0 or for an id that is gone, so callers need not track whether a boolean has
// already used up an operand.
void diff_release(int32_t id) {
    if (UfoInstance *inst = instance(id)) ufo_instance_free(inst);
}

ChainOutcome diff_random_chain(unsigned seed, int steps) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> ops(0, 9);
    ChainOutcome out;
    Point3 hi;
    Point3 lo = random_corner(rng, &hi);
    int32_t current = diff_box(lo, hi);
    for (int step = 0; step < steps; ++step) {
        lo = random_corner(rng, &hi);
        // Mostly unions and differences, so that the solid stays.
        const int pick = ops(rng), op = pick < 5 ? 0 : pick < 9 ? 1 : 2;
        // With no solid to go on from, the box just drawn becomes the new start and another is
        // drawn for the step. The comma matters: the box must be built before lo and hi are
        // overwritten.
        if (!current) current = diff_box(lo, hi), lo = random_corner(rng, &hi);
        // The duplicate is taken before the boolean, because a refused one leaves its operands
        // changed and the chain must be able to go back.
        const int32_t block = diff_box(lo, hi), before = diff_duplicate(current);
        int32_t result = 0;
        const Comparison c = diff_run(op, current, block, &result);
        ++out.steps_run;
        if (c.agrees || c.velko_refused_by_rule)
            ++out.steps_agreeing;
        else
            out.disagreements.push_back(fmt("step %g op %g: ", step, op) + describe(c));
        // A failed or invalid result is no base for further steps, so the chain ends here. The
        // solids still held, the duplicate among them, are cleared by the reset after the loop.
        if (c.velko.kind == ResultKind::kFailed || (!c.velko.valid && c.velko.kind != ResultKind::kNonManifold)) {
            out.stopped = fmt("step %g op %g: ", step, op) + describe(c);
            break;
        }
        if (c.velko_refused_by_rule) {
            // The refused step leaves its operands half cut: go on from
            // the solid before it.
            UfoInstance *a = instance(current), *b = instance(block);
            if (a) ufo_instance_free(a);
            if (b) ufo_instance_free(b);
            current = before;
            continue;
        }
        // The step stands, so its way back is no longer needed. A non-manifold refusal that Open
        // CASCADE does not share also comes here, with a result of 0, and the next step then
        // starts from a fresh box.
        if (UfoInstance *spare = instance(before)) ufo_instance_free(spare);
        current = result;
    }
    ufo_reset_instances();
    return out;
}

namespace {
// Hole i of the hole chains as an Open CASCADE cylinder of radius 0.3
// through the plate.
TopoDS_Shape occ_hole_cylinder(int i) {
    // The integer division is meant: hole 23 is the fourth in the third row, at x = 3.5 and y =
    // 2.5. The cylinder runs from z = -1 to 2, beyond the plate on both sides, so that no end face
    // lies in the plane of the plate's top or bottom.
    const double x = 0.5 + i % 10, y = 0.5 + i / 10;
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -1), gp_Dir(0, 0, 1)), 0.3, 3.0).Shape();
}
}  // namespace

HoleChain diff_hole_one_cut(int holes) {
    HoleChain out;
    // Rounds up to full rows: 100 holes need 10, and 101 need 11.
    const int rows = (holes + 9) / 10;
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(10, double(rows), 1)).Shape();
    TopTools_ListOfShape arguments, tools;
    arguments.Append(plate);
    for (int i = 0; i < holes; ++i) tools.Append(occ_hole_cylinder(i));
    // The clock starts once plate and tools are built, so their making is not part of the time.
    const auto started = std::chrono::steady_clock::now();
    TopoDS_Shape result;
    {
        BRepAlgoAPI_Cut cut;
        cut.SetArguments(arguments);
        cut.SetTools(tools);
        cut.Build();
        if (!cut.IsDone() || cut.HasErrors()) return out;
        result = cut.Shape();
    }
    // The cut has gone out of scope by now, so releasing its working data is part of the time, as
    // it is in the chain. There is one step, which makes it the slowest as well.
    out.seconds = out.slowest = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    GProp_GProps props;
    BRepGProp::VolumeProperties(result, props);
    out.volume = props.Mass();
    return out;
}

HoleChain diff_hole_chain(int holes, bool occ) {
    // Ten holes to a row, 1 apart, in a plate 10 wide and as long as the
    // rows need; each hole a 16-facet cylinder of radius 0.3 through it.
    HoleChain out;
    const int rows = (holes + 9) / 10;
    int32_t plate = diff_box({0, 0, 0}, {10, double(rows), 1});
    auto cylinder = [](int i) {
        const double x = 0.5 + i % 10, y = 0.5 + i / 10;
        return diff_cylinder({x, y, -1}, {x, y, 2}, 0.3, 16);
    };
    using Clock = std::chrono::steady_clock;
    if (occ) {
        // Open CASCADE cuts its own plate with its own (round) cylinders.
        if (UfoInstance *inst = instance(plate)) ufo_instance_free(inst);
        TopoDS_Shape shape = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(10, double(rows), 1)).Shape();
        for (int i = 0; i < holes; ++i) {
            const TopoDS_Shape tool = occ_hole_cylinder(i);
            const auto started = Clock::now();
            TopoDS_Shape next;
            {
                BRepAlgoAPI_Cut cut(shape, tool);
                // Gives up at the first cut that does not finish: the volume is not filled in, and
                // the times cover only the holes cut so far.
                if (!cut.IsDone()) return ufo_reset_instances(), out;
                next = cut.Shape();
            }  // the cut's history goes with it
            const double s = std::chrono::duration<double>(Clock::now() - started).count();
            shape = next;
            out.seconds += s;
            out.slowest = std::max(out.slowest, s);
        }
        GProp_GProps props;
        BRepGProp::VolumeProperties(shape, props);
        out.volume = props.Mass();
    } else {
        OutputCapture quiet;
        // Each cut works on the result of the one before. A refused cut sets the plate to 0, which
        // ends the loop.
        for (int i = 0; i < holes && plate; ++i) {
            // The cylinder is built before the clock starts, so only the boolean is timed.
            const int32_t c = cylinder(i);
            int32_t result = 0;
            const auto started = Clock::now();
            const int done = ufo_boolean(1, plate, c, &result);
            const double s = std::chrono::duration<double>(Clock::now() - started).count();
            plate = done ? result : 0;
            out.seconds += s;
            out.slowest = std::max(out.slowest, s);
        }
        // A broken chain reports the volume 0, by which the benchmark's main program knows it and
        // returns a failing exit code.
        out.volume = plate ? measure_velko(plate).volume : 0.0;
    }
    ufo_reset_instances();
    return out;
}
