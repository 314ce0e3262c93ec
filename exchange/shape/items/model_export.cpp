// The BREP and IGES exports of the whole model.
#include "exchange/shape/items/model_export.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>

#include "exchange/shape/items/export_solids.h"
#include "exchange/shape/items/item_to_shapes.h"
#include "exchange/shape/items/sat_writer.h"
#include "exchange/shape/import_export.h"
#include "exchange/shape/shape_brep_file.h"
#include "exchange/shape/shape_registry.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"

extern "C" {

// Converts the model, gathers the export list into one compound and writes that as BREP text. The
// text is built in memory first, so an exception during conversion or writing leaves a file of
// that name untouched.
int sal_export_brep(const char *name) {
    bool ok = false;
    try {
        sal_export_model_items();
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().export_list;
        // The sequence counts from 1. Null entries are passed over because a builder cannot add a
        // null shape.
        for (int k = 1; k <= list->Length(); ++k)
            if (!list->Value(k).IsNull()) builder.Add(compound, list->Value(k));
        std::ostringstream text;
        BRepTools::Write(compound, text);
        // The file is replaced only when the whole text went into the stream without an error.
        ok = text.good() &&
             velko::replace_file_contents(velko::layer_host_path(name ? name : ""), text.str()) == kFileDone;
    } catch (const Standard_Failure &) {
        // An exception ends the export without a box.
        shape_registry().export_collecting = 0;
        return 0;
    }
    // The conversion turned collection on; it has to go off here and in the handler, or shapes
    // made later would still go to the export list.
    shape_registry().export_collecting = 0;
    if (!ok) shape_layer_box("Error : The file is not written", "CasCade Error", true);
    return ok ? 1 : 0;
}

// "NO", "no" and also "NOTHING" switch the export off, since two letters are compared; "No", "N"
// and "0" leave it on. The string from vel_getenv belongs to this function and is freed after the
// test.
int iges_export_switched_on(void) {
    char *value = vel_getenv("DO_IGES");
    if (!value) return 0;
    // An empty value counts as not set (ENVIRONMENT DO_IGES= switches it off).
    const bool off = !value[0] || (value[0] == 'N' && value[1] == 'O') || (value[0] == 'n' && value[1] == 'o');
    free(value);
    return off ? 0 : 1;
}

int sal_export_iges(const char *name) {
    // Leaves before the conversion, so the export list and the collecting flag stay as they were.
    if (!iges_export_switched_on()) return 0;
    bool ok = false;
    try {
        // Must run before the save below, which takes the list this call fills.
        sal_export_model_items();
        // Solids go out as IGES solids, which the file's faces mode would
        // write as loose trimmed surfaces.
        ok = CImportExport::SaveIGES(velko::layer_host_path(name ? name : "").c_str(), shape_registry().export_list,
                                     export_list_holds_solids()) == Standard_True;
    } catch (const Standard_Failure &) {
        shape_registry().export_collecting = 0;
        return 0;
    }
    shape_registry().export_collecting = 0;
    if (!ok) shape_layer_box("Error : The file is not written", "CasCade Error", true);
    return ok ? 1 : 0;
}

// Follows the BREP export up to the compound, then hands it to the SAT writer. The facet and edge
// warnings are printed only after a successful write.
int sal_export_sat(const char *name) {
    bool ok = false;
    SatWriteResult written;
    try {
        sal_export_model_items();
        SatWriter writer;
        writer.SelectNorm("SAT");
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        // Stays false when the list is empty or holds only null shapes; the transfer is then
        // skipped, but WriteFile is still called and decides the result.
        bool any = false;
        const Handle(TopTools_HSequenceOfShape) &list = shape_registry().export_list;
        for (int k = 1; k <= list->Length(); ++k)
            if (!list->Value(k).IsNull()) {
                builder.Add(compound, list->Value(k));
                any = true;
            }
        if (any) writer.TransferShape(compound);
        ok = writer.WriteFile(velko::layer_host_path(name ? name : "").c_str()) == 1;
        // Copied out because the writer ends with the try block, while the counts are needed for
        // the messages after it.
        written = writer.result();
    } catch (const Standard_Failure &) {
        shape_registry().export_collecting = 0;
        return 0;
    }
    shape_registry().export_collecting = 0;
    if (!ok) {
        shape_layer_box("Error : The SAT file is not written", "CasCade Error", true);
        return 0;
    }
    if (written.faceted > 0)
        vel_printf("(W) %d of %d faces were written as planar facets of their triangulation\n", written.faceted,
                   written.faces);
    if (written.free_edges > 0)
        vel_printf("(W) %d %s outside faces left out of the SAT file\n", written.free_edges,
                   written.free_edges == 1 ? "edge" : "edges");
    return 1;
}

// The command forms turn the result round: 1 from the export becomes 0 here.
int sat_export_file(const char *name) { return sal_export_sat(name) ? 0 : 1; }

int brep_export_file(const char *name) { return sal_export_brep(name) ? 0 : 1; }

int iges_export_file(const char *name) {
    // Tested here as well because sal_export_iges returns the same 0 for a switched-off export and
    // a failed one, and shows no box for the first.
    if (!iges_export_switched_on()) {
        // Nothing is written: say so rather than fail in silence.
        vel_printf("(E) IGES export is switched off (setting DO_IGES): %s was not written\n", name ? name : "");
        return 1;
    }
    return sal_export_iges(name) ? 0 : 1;
}

}  // extern "C"
