// The polyline walks over edges, sections, results and isolines.
#include "exchange/shape/polyline_walks.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>

#include "exchange/shape/face_triangulation.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "exchange/shape/shape_selection.h"

namespace {

// Does not check for room: the caller must make sure that count is below kPolylineMax.
void put(const gp_Pnt &p, double (*points)[3], int *count) {
    points[*count][0] = p.X();
    points[*count][1] = p.Y();
    points[*count][2] = p.Z();
    ++*count;
}

// The polyline of an edge: the vertices of a straight edge, else n + 1
// samples of its curve; false for an edge without a 3D curve.
bool edge_polyline(const TopoDS_Edge &edge, double (*points)[3], int *count, Handle(Geom_Curve) *curve_out) {
    double first = 0, last = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (curve.IsNull()) return false;
    if (curve_out) *curve_out = curve;
    if (curve->IsKind(STANDARD_TYPE(Geom_Line))) {
        for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More() && *count < kPolylineMax; v.Next())
            put(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())), points, count);
        return true;
    }
    const int n = shape_parameters().sample_count;
    // The n + 1 samples are written together or not at all. When they do not fit, the result is
    // still true with no point added, since true only says that the edge has a curve.
    if (*count + n > kPolylineMax - 1) return true;
    // The samples are evenly spaced in the curve's parameter, not in length, and include both
    // ends.
    for (int i = 0; i <= n; ++i) put(curve->Value(first + i * (last - first) / n), points, count);
    return true;
}

// Moves the face walk on when the edge walk of face mode is used up; false
// when no edge is left.
bool edge_walk_more() {
    ShapeSelection &s = shape_selection();
    if (s.edge_walk.More()) return true;
    if (!s.face_mode || !s.face_walk.More()) return false;
    // The face walk still stands on the face whose edges have just run out, so it steps on before
    // the first look. Faces without edges are passed over. The current face, its id and its
    // surface change together, because the picks and the uv projection read them as one set.
    s.face_walk.Next();
    while (s.face_walk.More()) {
        s.current_face = TopoDS::Face(s.face_walk.Current());
        s.current_face_id = shape_id_of(s.current_face);
        s.current_face_surface = BRep_Tool::Surface(s.current_face);
        s.edge_walk.Init(s.current_face, TopAbs_EDGE);
        if (s.edge_walk.More()) return true;
        s.face_walk.Next();
    }
    return false;
}

int copy_isoline(const Polyline &line, int *delivered, int *count, double (*points)[3]) {
    for (const gp_Pnt &p : line) {
        // A line longer than the buffer is cut off at kPolylineMax and still counts as delivered.
        if (*count >= kPolylineMax) break;
        put(p, points, count);
    }
    *delivered = 1;
    return 1;
}

}  // namespace

extern "C" {

int SAL_GetEdgeCurveData(int *delivered, int *count, double (*points)[3]) {
    *count = 0;
    try {
        if (!edge_walk_more()) return 0;
        ShapeSelection &s = shape_selection();
        const TopoDS_Edge edge = TopoDS::Edge(s.edge_walk.Current());
        Handle(Geom_Curve) curve;
        const bool has_curve = edge_polyline(edge, points, count, &curve);
        // The walk moves on even past an edge without a curve, so that edge cannot hold up the
        // next call. Such a call returns 1 with delivered 0: skip this one and go on. A return of
        // 0 ends the walk.
        edge_walk_advance();
        *delivered = has_curve ? 1 : 0;
        if (has_curve) {
            // Kept for sal_pick_remember, which runs after the walk has already left this edge. An
            // edge without a curve leaves the previous one in place.
            s.last_curve = curve;
            s.last_id = shape_id_of(edge);
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

void sal_pick_remember(void) {
    ShapeSelection &s = shape_selection();
    // In face mode the pick is the face being walked, otherwise the last edge delivered with a
    // curve. The fields of the other kind keep their earlier values; picked_id always follows the
    // newest pick.
    if (s.face_mode) {
        s.picked_surface = s.current_face_surface;
        s.picked_id = s.picked_face_id = s.current_face_id;
    } else {
        s.picked_curve = s.last_curve;
        s.picked_id = s.picked_edge_id = s.last_id;
    }
}

int edge_uv_polyline_next(int *delivered, int *count, double (*points)[3], double (*uv)[2]) {
    *delivered = 0;
    *count = 0;
    try {
        ShapeSelection &s = shape_selection();
        // Walks the edges of the present face only and never steps to the next one, unlike
        // SAL_GetEdgeCurveData.
        if (!s.edge_walk.More()) return 0;
        const TopoDS_Edge edge = TopoDS::Edge(s.edge_walk.Current());
        const bool has_curve = edge_polyline(edge, points, count, nullptr);
        edge_walk_advance();
        if (!has_curve) return 1;
        // Without a current face and surface the points are still delivered, but uv is left
        // unwritten.
        if (!s.current_face.IsNull() && !s.current_face_surface.IsNull()) {
            ShapeAnalysis_Surface analysis(s.current_face_surface);
            double umin, umax, vmin, vmax;
            BRepTools::UVBounds(s.current_face, umin, umax, vmin, vmax);
            const double precision = shape_parameters().precision;
            for (int k = 0; k < *count; ++k) {
                const gp_Pnt2d p = analysis.ValueOfUV(gp_Pnt(points[k][0], points[k][1], points[k][2]), precision);
                // Projection can land slightly outside the face's parameter range, so the result
                // is clamped to it: with umin 0, a u of -0.001 becomes 0.
                uv[k][0] = std::clamp(p.X(), umin, umax);
                uv[k][1] = std::clamp(p.Y(), vmin, vmax);
            }
        }
        *delivered = 1;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int section_polyline_next(int *delivered, int *count, double (*points)[3]) {
    *count = 0;
    try {
        ShapeRegistry &r = shape_registry();
        if (r.section_cursor >= r.sections->Length()) return 0;
        // Open CASCADE sequences count from 1, so the cursor, which holds the number of entries
        // used, is raised before it serves as the index. With two sections, values 1 and 2 are
        // read and the third call returns 0. A null entry or one that is no edge gives 1 with
        // delivered 0.
        const TopoDS_Shape &shape = r.sections->Value(++r.section_cursor);
        *delivered = 0;
        if (!shape.IsNull() && shape.ShapeType() == TopAbs_EDGE)
            *delivered = edge_polyline(TopoDS::Edge(shape), points, count, nullptr) ? 1 : 0;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

int sal_result_shape_id(int index, int *id) {
    ShapeRegistry &r = shape_registry();
    if (index < 1 || index > r.results->Length()) return 0;
    // Index counts from 1. Asking for the id also makes that result the registry's current shape.
    r.current = r.results->Value(index);
    *id = shape_id_of(r.current);
    return 1;
}

int isoline_next(int *delivered, int *count, double (*points)[3]) {
    *count = 0;
    *delivered = 0;
    ShapeSelection &s = shape_selection();
    if (s.iso_cursor >= s.isolines.size()) return 0;
    // Shares its list and cursor with shape_isoline_next, so a line taken by one is not given
    // again by the other.
    return copy_isoline(s.isolines[s.iso_cursor++], delivered, count, points);
}

int shape_isoline_next(int *delivered, int *count, double (*points)[3]) {
    *count = 0;
    *delivered = 0;
    try {
        ShapeSelection &s = shape_selection();
        FaceTriangulationCursor &c = triangulation_cursor();
        // A zero iso_valid means that the next face has to be loaded. Its old lines are cleared
        // first, so an entry that is no face ends up with an empty list instead of the previous
        // face's lines.
        if (!s.iso_valid) {
            if (c.faces.IsNull() || c.face_index >= c.faces->Length()) return 0;
            const TopoDS_Shape &face = c.faces->Value(++c.face_index);
            s.isolines.clear();
            s.iso_cursor = 0;
            if (!face.IsNull() && face.ShapeType() == TopAbs_FACE) {
                Handle(BRepAdaptor_Surface) surface = new BRepAdaptor_Surface(TopoDS::Face(face), Standard_True);
                face_isolines(surface, 1, 1, s.iso_deflection, s.iso_u, s.iso_v, 0.1, s.iso_deflection, 0.1,
                              &s.isolines);
            }
        }
        if (s.iso_cursor < s.isolines.size()) {
            s.iso_valid = 1;
            return copy_isoline(s.isolines[s.iso_cursor++], delivered, count, points);
        }
        // The end of a face takes a call of its own, returning 1 with delivered 0. A face with two
        // isolines thus needs three calls, and the fourth loads the next face; a face with none
        // needs just one. The result 0 comes when no face is left or Open CASCADE throws.
        s.iso_valid = 0;
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}
}
