// Sewing the faces of one solid on the export list into solids.
#include "exchange/shape/items/export_solids.h"

#include <vector>

#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include "exchange/shape/shape_registry.h"

namespace {

// The distance under which the faces' edges count as one: the outlines of
// the program's solids meet far closer; distinct edges lie farther apart.
constexpr double kSewingTolerance = 1e-5;

bool solids_of(const Handle(TopTools_HSequenceOfShape) &list, int from, std::vector<TopoDS_Solid> &solids) {
    BRepBuilderAPI_Sewing sewing(kSewingTolerance);
    int faces = 0;
    for (int k = from + 1; k <= list->Length(); ++k)
        for (TopExp_Explorer f(list->Value(k), TopAbs_FACE); f.More(); f.Next(), ++faces) sewing.Add(f.Current());
    // A closed shell has at least two faces (a sphere's halves).
    if (faces < 2) return false;
    sewing.Perform();
    if (sewing.NbFreeEdges() != 0 || sewing.NbMultipleEdges() != 0) return false;
    const TopoDS_Shape sewn = sewing.SewedShape();
    for (TopExp_Explorer f(sewn, TopAbs_FACE, TopAbs_SHELL); f.More(); f.Next()) return false;  // a face alone
    for (TopExp_Explorer s(sewn, TopAbs_SHELL); s.More(); s.Next()) {
        BRepBuilderAPI_MakeSolid make(TopoDS::Shell(s.Current()));
        if (!make.IsDone()) return false;
        TopoDS_Solid solid = make.Solid();
        // The shell's faces as the solid's outside.
        if (!BRepLib::OrientClosedSolid(solid)) return false;
        if (!BRepCheck_Analyzer(solid).IsValid()) return false;
        solids.push_back(solid);
    }
    return !solids.empty();
}

}  // namespace

void export_list_make_solids(int from) {
    ShapeRegistry &r = shape_registry();
    if (!r.export_collecting || r.export_list.IsNull() || r.export_list->Length() <= from) return;
    std::vector<TopoDS_Solid> solids;
    try {
        if (!solids_of(r.export_list, from, solids)) return;
    } catch (const Standard_Failure &) {
        return;
    }
    r.export_list->Remove(from + 1, r.export_list->Length());
    for (const TopoDS_Solid &s : solids) r.export_list->Append(s);
}

bool export_list_holds_solids() {
    const ShapeRegistry &r = shape_registry();
    if (r.export_list.IsNull()) return false;
    for (int k = 1; k <= r.export_list->Length(); ++k)
        if (!r.export_list->Value(k).IsNull() && r.export_list->Value(k).ShapeType() == TopAbs_SOLID) return true;
    return false;
}
