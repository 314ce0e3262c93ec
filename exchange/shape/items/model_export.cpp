// The BREP export of the whole model.
#include "exchange/shape/items/model_export.h"

#include <sstream>
#include <string>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include "exchange/shape/items/item_to_shapes.h"
#include "exchange/shape/shape_brep_file.h"
#include "exchange/shape/shape_registry.h"
#include "kernel/files/file_names.h"
#include "kernel/files/file_replace.h"
#include "kernel/files/file_status.h"

extern "C" {

int sal_export_brep(const char *name) {
    bool ok = false;
    try {
        sal_export_model_items();
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().export_list;
        for (int k = 1; k <= list->Length(); ++k)
            if (!list->Value(k).IsNull()) builder.Add(compound, list->Value(k));
        std::ostringstream text;
        BRepTools::Write(compound, text);
        ok = text.good() &&
             velko::replace_file_contents(velko::layer_host_path(name ? name : ""), text.str()) == kFileDone;
    } catch (const Standard_Failure &) {
        ok = false;
    }
    shape_registry().export_collecting = 0;
    if (!ok) shape_layer_box("Error : The file is not written", "CasCade Error", true);
    return ok ? 1 : 0;
}

int brep_export_file(const char *name) { return sal_export_brep(name) ? 0 : 1; }

}  // extern "C"
