// Reading BREP and IGES files into the shape layer, and the import walk.
#include "exchange/shape/shape_file_read.h"

#include <string>

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "exchange/dxf/mapping_tables.h"
#include "exchange/shape/import_export.h"
#include "exchange/shape/shape_brep_file.h"
#include "exchange/shape/shape_registry.h"

namespace {

// The walk's positions in the four kind lists.
struct ImportWalk {
    // Each kind's number is how many of its shapes were handed out, and so also the 1-based index
    // of the last one; entity is instead the 0-based row of the IGES table expected next.
    int solid = 0, shell = 0, face = 0, edge = 0, entity = 0;
};

ImportWalk &import_walk() {
    static ImportWalk w;
    return w;
}

// The curve under trimmings and offsets is what decides the item kind.
Handle(Geom_Curve) basis_curve(Handle(Geom_Curve) curve) {
    // A null curve passes straight through, so an edge without a 3D curve comes back null and the
    // caller must test for it.
    while (!curve.IsNull() && curve->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
        curve = Handle(Geom_TrimmedCurve)::DownCast(curve)->BasisCurve();
    return curve;
}

void put_point(ImportShape *s, int k, const gp_Pnt &p) {
    s->points[3 * k] = p.X();
    s->points[3 * k + 1] = p.Y();
    s->points[3 * k + 2] = p.Z();
}

// Type, points and full-circle flag of an edge, by its 3D curve.
void describe_edge(const TopoDS_Edge &edge, ImportShape *s) {
    Standard_Real f = 0, l = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, f, l);
    Handle(Geom_Curve) basis = basis_curve(curve);
    // An edge starts as a general curve, and only circles and lines below change the type. A 26
    // carries no points, so its count stays 0.
    s->type = 26;
    if (basis.IsNull() || basis->IsKind(STANDARD_TYPE(Geom_BSplineCurve))) return;
    if (basis->IsKind(STANDARD_TYPE(Geom_Circle))) {
        s->type = 11;
        // Values come from the edge's own curve and range, not from the basis, so an arc is
        // described between its real ends.
        const gp_Pnt a = curve->Value(f), m = curve->Value((f + l) / 2), b = curve->Value(l);
        put_point(s, 0, a);
        put_point(s, 1, m);
        // On a closed circle both ends coincide and would leave two distinct points out of three.
        // The third is taken half a radian past the start instead: over 0 to 2 pi the parameters
        // are 0, pi and 0.5.
        if (a.Distance(b) < 1e-7) {
            s->full_circle = 1;
            put_point(s, 2, curve->Value(f + 0.5));
        } else {
            put_point(s, 2, b);
        }
        s->count = 3;
        return;
    }
    if (basis->IsKind(STANDARD_TYPE(Geom_Line))) {
        s->type = 3;
        for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More() && s->count < kImportMaxPoints; v.Next())
            put_point(s, s->count++, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
    }
}

// The colour and layer the IGES entity table gives the shape: its row
// found by the shape's id (the row at the walk's index first).
void entity_attributes(int id, ImportShape *s) {
    const std::vector<IgesEntityRow> &table = iges_entity_table();
    int &index = import_walk().entity;
    int row = -1;
    if (index < int(table.size()) && table[index].shape_id == id) {
        row = index++;
    } else {
        for (int k = 0; k < int(table.size()) && row < 0; ++k)
            if (table[k].shape_id == id) row = k;
    }
    // Without a row, as after a BREP load that emptied the table, colour and layer keep the zeros
    // set by sal_import_next.
    if (row < 0) return;
    s->colour = table[row].colour;
    s->layer = tablayer_find(std::to_string(table[row].level).c_str());
}

}  // namespace

bool brep_file_load(const char *path, Handle(TopTools_HSequenceOfShape) & shapes) {
    // The caller's list is replaced first, so a failed read leaves it empty and not null.
    shapes = new TopTools_HSequenceOfShape;
    TopoDS_Shape shape;
    if (!brep_file_shape(path, &shape)) {
        shape_layer_box("Error : The file is not read", "CasCade Error", true);
        return false;
    }
    shapes->Append(shape);
    // Rows left from an earlier IGES file could otherwise give their colour and layer to a BREP
    // shape with the same id.
    iges_entity_table().clear();
    return true;
}

bool iges_file_load(const char *path, Handle(TopTools_HSequenceOfShape) & shapes) {
    shapes = new TopTools_HSequenceOfShape;
    if (CImportExport::ReadIGES(path, shapes) != 1) {
        shape_layer_box("Error : The file is not read", "CasCade Error", true);
        return false;
    }
    return true;
}

bool shapes_register(const Handle(TopTools_HSequenceOfShape) & shapes) {
    ShapeRegistry &r = shape_registry();
    // The walk positions are not touched here: import_enumeration_reset must be called before the
    // new lists are walked, or their first shapes are passed over.
    r.solids = new_shape_list();
    r.shells = new_shape_list();
    r.faces = new_shape_list();
    r.edges = new_shape_list();
    for (int k = 1; k <= shapes->Length(); ++k)
        if (!shape_registry_add_parts(shapes->Value(k))) return false;
    return true;
}

extern "C" {

int brep_file_read(const char *path) {
    Handle(TopTools_HSequenceOfShape) shapes;
    // The load comes first in the test, so a file that cannot be read leaves the registry's lists
    // as they were.
    return brep_file_load(path, shapes) && shapes_register(shapes) ? 1 : 0;
}

int iges_file_read(const char *path) {
    Handle(TopTools_HSequenceOfShape) shapes;
    if (!iges_file_load(path, shapes)) return 0;
    tablayer_read();
    return shapes_register(shapes) ? 1 : 0;
}

void import_enumeration_reset(void) { import_walk() = ImportWalk(); }

}  // extern "C"

int sal_import_next(ImportShape *s) {
    ShapeRegistry &r = shape_registry();
    ImportWalk &w = import_walk();
    s->type = s->count = s->full_circle = s->colour = s->layer = 0;
    try {
        TopoDS_Shape shape;
        if (w.solid < r.solids->Length()) {
            // The position moves before the shape is used, here and for the other kinds, so a
            // shape that throws is not met again on the next call.
            shape = r.solids->Value(++w.solid);
            s->type = 23;
        } else if (w.shell < r.shells->Length()) {
            shape = r.shells->Value(++w.shell);
            s->type = 24;
        } else if (w.face < r.faces->Length()) {
            shape = r.faces->Value(++w.face);
            s->type = 25;
        } else if (w.edge < r.edges->Length()) {
            shape = r.edges->Value(++w.edge);
            describe_edge(TopoDS::Edge(shape), s);
        } else {
            return 0;
        }
        s->id = shape_id_of(shape);
        entity_attributes(s->id, s);
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}
