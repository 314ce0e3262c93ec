// The BREP and IGES exports of the whole model.
#include "exchange/shape/items/model_export.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include "exchange/shape/items/item_to_shapes.h"
#include "exchange/shape/shape_brep_file.h"
#include "exchange/shape/shape_registry.h"
#include "kernel/files/file_names.h"
#include "kernel/files/file_replace.h"
#include "kernel/files/file_status.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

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

int iges_export_switched_on(void) {
    char *value = vel_getenv("DO_IGES");
    if (!value) return 0;
    // An empty value counts as not set (ENVIRONMENT DO_IGES= switches it off).
    const bool off = !value[0] || (value[0] == 'N' && value[1] == 'O') || (value[0] == 'n' && value[1] == 'o');
    free(value);
    return off ? 0 : 1;
}

int sal_export_iges(const char *name) {
    if (!iges_export_switched_on()) return 0;
    bool ok = false;
    try {
        sal_export_model_items();
        IGESControl_Controller::Init();
        IGESControl_Writer writer(Interface_Static::CVal("XSTEP.iges.unit"),
                                  Interface_Static::IVal("XSTEP.iges.writebrep.mode"));
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().export_list;
        for (int k = 1; k <= list->Length(); ++k)
            if (!list->Value(k).IsNull()) writer.AddShape(list->Value(k));
        writer.ComputeModel();
        std::ostringstream text;
        ok = writer.Write(text) && text.good() &&
             velko::replace_file_contents(velko::layer_host_path(name ? name : ""), text.str()) == kFileDone;
    } catch (const Standard_Failure &) {
        ok = false;
    }
    shape_registry().export_collecting = 0;
    if (!ok) shape_layer_box("Error : The file is not written", "CasCade Error", true);
    return ok ? 1 : 0;
}

int brep_export_file(const char *name) { return sal_export_brep(name) ? 0 : 1; }

int iges_export_file(const char *name) {
    if (!iges_export_switched_on()) {
        // Nothing is written: say so rather than fail in silence.
        vel_printf("(E) IGES export is switched off (setting DO_IGES): %s was not written\n", name ? name : "");
        return 1;
    }
    return sal_export_iges(name) ? 0 : 1;
}

}  // extern "C"
