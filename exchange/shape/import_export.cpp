// The exchange class: BREP, IGES, STL and VRML files for sequences of
// shapes, by name, through the file dialog and from an interactive context.
#include "exchange/shape/import_export.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <dlfcn.h>

#include <BRepAlgo.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_ColorEntity.hxx>
#include <Interface_InterfaceModel.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESGraph_Color.hxx>
#include <Interface_Static.hxx>
#include <Standard_Failure.hxx>
#include <StlAPI_Writer.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TopoDS_Compound.hxx>

#include "exchange/shape/shape_brep_file.h"
#include "exchange/shape/shape_lists.h"
#include "exchange/shape/shape_registry.h"
#include "gwin/palette.h"
#include "gwin/shell_interface.h"
#include "kernel/file_layer/file_replace.h"
#include "exchange/shape/visual/visual_entries.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"
#include "platform/user_folders.h"

namespace {

// The file the shell's dialog gives; empty when the user cancelled or
// there is no one to ask.
std::string ask_file(int kind, const char *title, const char *filter, const char *folder) {
    // With no shell the result is the same empty string as a cancelled dialog, so the callers
    // cannot tell the two apart and stop without a message in both cases.
    if (!gwin_has_shell()) return std::string();
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = filter;
    request.folder = exchange_start_folder(folder);
    std::string path;
    if (gwin_shell().file_dialog(request, &path) != 1) return std::string();
    return path;
}

// Each filter is a row of label and pattern pairs split by '|', with ';' between the patterns of
// one pair; a label without its pattern would shift all the pairs after it.
const char kBrepOpen[] = "BREP Files (*.brep , *.rle)|*.brep;*.BREP;*.rle;*.RLE|All Files (*.*)|*.*";
const char kIgesOpen[] = "IGES Files (*.iges , *.igs)|*.iges;*.igs|All Files (*.*)|*.*";
const char kBrepSave[] = "BREP Files (*.brep)|*.brep|BREP Files (*.BREP)|*.BREP";
const char kIgesSave[] = "IGES Files (*.iges )|*.iges|IGES Files (*.igs )|*.igs";
const char kStlSave[] = "stl Files (*.stl)|*.stl|STL Files (*.STL)|*.STL";
const char kVrmlSave[] = "vrml Files (*.vrml)|*.vrml|vrm Files (*.vrm)|*.vrm";

// The non-null shapes of a sequence as one compound; false when there is
// none.
bool gather(const Handle(TopTools_HSequenceOfShape) & sequence, TopoDS_Compound *compound) {
    // The compound is made before the null check, so the caller holds a valid empty compound even
    // when the answer is false. Adding a shape shares its geometry rather than copying it.
    BRep_Builder builder;
    builder.MakeCompound(*compound);
    bool any = false;
    if (sequence.IsNull()) return false;
    // Open CASCADE sequences count from 1 to Length() inclusive, here and in the other loops over
    // them.
    for (int k = 1; k <= sequence->Length(); ++k)
        if (!sequence->Value(k).IsNull()) {
            builder.Add(*compound, sequence->Value(k));
            any = true;
        }
    return any;
}

// A writer that opens its own file writes into the temporary file of a
// replacement, so that the old file stays whole until the new one is.
template <typename Write>
bool write_replacing(const char *file, Write write) {
    velko::FileReplacement r;
    if (!file || velko::replacement_open(file, &r) != kFileDone) return false;
    bool ok = false;
    // The failure is caught here rather than in the callers so that the commit below is still
    // reached and the replacement is closed.
    try {
        ok = write(r.temp.c_str());
    } catch (const Standard_Failure &) {
        ok = false;
    }
    // The commit stands before ok in the condition because it has to run on failure too, where the
    // 1 tells it that the write failed. With the operands swapped, a failed write would skip it.
    // True needs both a good write and a good commit.
    return velko::replacement_commit(&r, ok ? 0 : 1) == kFileDone && ok;
}

// Meshes the shapes for the facet writers.
bool mesh(const TopoDS_Shape &shape) {
    // The deflection 0.01 is absolute, in model units, because the relative switch is false; 0.5
    // is the angle in radians. The triangles are stored on the faces themselves, where the writers
    // find them, and so also on the caller's shapes that share those faces.
    BRepMesh_IncrementalMesh mesher(shape, 0.01, Standard_False, 0.5);
    return mesher.IsDone();
}

// The IGES standard colours 1..8 (black, red, green, blue, yellow,
// magenta, cyan, white), any other number white.
void standard_colour(int number, double rgb[3]) {
    static const double table[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                       {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    // Number 3 gives row 2, green; 0, 9 or a negative number gives row 7, white.
    const int k = number >= 1 && number <= 8 ? number - 1 : 7;
    for (int i = 0; i < 3; ++i) rgb[i] = table[k][i];
}

// The palette index of an entity's colour: red (also no colour) gives 0.
int entity_colour(const Handle(IGESData_IGESEntity) & entity) {
    // Red is preset so that an entity with no colour, or with a colour reference of another type,
    // falls through to index 0 below.
    double rgb[3] = {1, 0, 0};
    // An entity carries its colour either as a standard number or as a reference to a colour
    // entity; the two cases need different reading.
    if (entity->DefColor() == IGESData_DefValue) {
        standard_colour(entity->RankColor(), rgb);
    } else if (entity->DefColor() == IGESData_DefReference) {
        Handle(IGESGraph_Color) colour = Handle(IGESGraph_Color)::DownCast(entity->Color());
        if (!colour.IsNull()) {
            colour->RGBIntensity(rgb[0], rgb[1], rgb[2]);
            // Colour entities hold percentages, while the palette search works from 0 to 1: 100,
            // 50, 0 becomes 1, 0.5, 0.
            for (double &c : rgb) c /= 100.0;
        }
    }
    // The exact comparison holds because red arrives as exact values: the preset, the table row or
    // 100 / 100. A nearly red colour goes on to the palette search.
    if (rgb[0] == 1 && rgb[1] == 0 && rgb[2] == 0) return 0;
    return nearest_palette_colour(rgb[0], rgb[1], rgb[2]);
}

// Whatever is not an edge, wire or vertex counts as a surface, so a compound does too, even one
// that holds only curves. A null shape counts as a curve.
bool is_surface_kind(const TopoDS_Shape &shape) {
    if (shape.IsNull()) return false;
    switch (shape.ShapeType()) {
        case TopAbs_EDGE:
        case TopAbs_WIRE:
        case TopAbs_VERTEX: return false;
        default: return true;
    }
}

void write_log(const std::string &file, int rows, int surfaces, int curves) {
    std::ostringstream text;
    if (rows > 0)
        text << "Total number of loaded entities : " << rows << "\nNumber of surfaces : " << surfaces
             << "\nNumber of curves : " << curves << "\n";
    else
        text << "No entity has been loaded\n";
    // The outcome of writing the log is dropped on purpose of the flow: an import does not fail
    // because its log could not be written.
    velko::replace_file_contents(iges_log_path(file), text.str());
}

}  // namespace

// Loads the visual module on the first call and looks the name up in it. The attempt is made once:
// after a failure, later calls return null without trying again, though each prints the message.
// The module is not closed here, so returned pointers stay usable. Callers must check for null
// before they cast and call.
void *visual_entry(const char *name) {
    static void *module = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const std::string folder = velko::program_folder();
        // The folder of the program is tried first, then the library folder beside it; the test of
        // module keeps the first one that loads. An empty program folder skips both, since the
        // paths would then start at the root.
        for (const std::string &path : {folder + "/" + kVisualLayerFile, folder + "/../lib/velko/" + kVisualLayerFile})
            if (!module && !folder.empty()) module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    void *entry = module ? dlsym(module, name) : nullptr;
    if (!entry)
        vel_printf("(E) The interactive views and VRML files of Open CASCADE are not available (%s)\n",
                   kVisualLayerFile);
    return entry;
}

// One table for the whole process, refilled by ReadIGES. It is cleared only after a file has been
// read, so a refused file leaves the rows of the import before it. The reference stays valid, but
// references to single rows do not survive the next import.
std::vector<IgesEntityRow> &iges_entity_table() {
    static std::vector<IgesEntityRow> table;
    return table;
}

std::string exchange_start_folder(const char *kind) {
    const char *root = std::getenv("CASROOT");
    // A root of 80 characters or more is treated like an unset one, and the result is then
    // "/../data/" with the kind added.
    std::string prefix = root && std::strlen(root) < 80 ? root : "";
    return prefix + "/../data/" + kind;
}

// Cuts the name at its first dot, not its last: "/a.b/part.v2.igs" gives "/a.b/part.log". A name
// without a dot, or starting with one, keeps its full text: ".igs" gives ".igs.log".
std::string iges_log_path(const std::string &file) {
    const size_t slash = file.rfind('/');
    // The search for the dot starts after the last slash, as a dot in a folder name would
    // otherwise cut the path there.
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = file.find('.', start);
    if (dot == std::string::npos || dot == start) return file + ".log";
    return file.substr(0, dot) + ".log";
}

// Compares by the sum of the absolute differences of the three channels. The strict comparison
// lets the lowest index win among equals, and index 255 is not a candidate.
int nearest_palette_colour(double red, double green, double blue) {
    int best = 0;
    double best_sum = 1e30;
    for (int k = 0; k <= 254; ++k) {
        // The pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; dividing by
        // 255 brings each to the 0 to 1 range of the arguments.
        const uint32_t p = palette_pixel(k);
        const double sum = std::fabs(((p >> 16) & 0xFF) / 255.0 - red) + std::fabs(((p >> 8) & 0xFF) / 255.0 - green) +
                           std::fabs((p & 0xFF) / 255.0 - blue);
        if (sum < best_sum) {
            best_sum = sum;
            best = k;
        }
    }
    return best;
}

// The text argument is not used. The returned sequence is not null, but it is empty after a cancel
// or a failed read, which the context overload relies on when it calls IsEmpty directly.
Handle(TopTools_HSequenceOfShape) CImportExport::ReadBREP(const char *) {
    Handle(TopTools_HSequenceOfShape) sequence = new TopTools_HSequenceOfShape;
    const std::string file = ask_file(1, "Open BREP", kBrepOpen, "occ");
    if (file.empty()) return sequence;
    TopoDS_Shape shape;
    if (!ReadBREP(file.c_str(), shape)) {
        shape_layer_box("Error: The file was not read", "Cascade Error", true);
        return sequence;
    }
    // An invalid shape only causes a warning; it is still handed to the caller.
    if (!BRepAlgo::IsValid(shape)) shape_layer_box("Warning: The shape is not valid!", "Cascade Warning", false);
    sequence->Append(shape);
    return sequence;
}

// Gives 1 when nothing was read or there is no context, otherwise 0, even if the visual layer is
// missing and nothing could be shown. The dialog runs before the context is looked at.
int CImportExport::ReadBREP(const Handle(AIS_InteractiveContext) & context, const char *text) {
    Handle(TopTools_HSequenceOfShape) sequence = ReadBREP(text);
    if (sequence->IsEmpty() || context.IsNull()) return 1;
    auto show = reinterpret_cast<VisualShow>(visual_entry("velko_visual_show"));
    for (int k = 1; show && k <= sequence->Length(); ++k) show(&context, &sequence->Value(k), 1);
    return 0;
}

Standard_Boolean CImportExport::ReadBREP(const char *file, TopoDS_Shape &shape) {
    // The layer's guarded read: a damaged file is refused, never a crash.
    return brep_file_shape(file, &shape) ? Standard_True : Standard_False;
}

Handle(TopTools_HSequenceOfShape) CImportExport::ReadIGES() {
    Handle(TopTools_HSequenceOfShape) sequence = new TopTools_HSequenceOfShape;
    const std::string file = ask_file(1, "Open IGES", kIgesOpen, "iges");
    if (file.empty()) return sequence;
    // The value 1 is IFSelect_RetDone cast to int; every other value counts as not read.
    if (ReadIGES(file.c_str(), sequence) != 1)
        shape_layer_box("Error : The file is not read", "CasCade Error", true);
    return sequence;
}

// Returns the reader's status as a number: 1 for done, 0 for a null name, a file without entities
// or a thrown failure. Shapes are appended to what the sequence already holds, and a null sequence
// is replaced by a new one.
int CImportExport::ReadIGES(const char *file, Handle(TopTools_HSequenceOfShape) & sequence) {
    if (!file) return 0;
    if (sequence.IsNull()) sequence = new TopTools_HSequenceOfShape;
    std::vector<IgesEntityRow> &table = iges_entity_table();
    int surfaces = 0, curves = 0;
    try {
        IGESControl_Controller::Init();
        IGESControl_Reader reader;
        IFSelect_ReturnStatus status = reader.ReadFile(file);
        // A text the reader takes without finding one entity in it is no
        // IGES file.
        if (status == IFSelect_RetDone && (reader.Model().IsNull() || reader.Model()->NbEntities() == 0))
            status = IFSelect_RetVoid;
        if (status != IFSelect_RetDone) {
            write_log(file, 0, 0, 0);
            return int(status);
        }
        reader.TransferRoots();
        // OneShape joins the results of all roots, so a file adds one item to the sequence however
        // many roots it has. The loop below transfers the roots again one by one, only to fill the
        // table.
        sequence->Append(reader.OneShape());
        table.clear();
        Interface_Static::SetIVal("read.iges.faulty.entities", 1);
        const ShapeParameters &p = shape_parameters();
        // One row per visible root entity, the surface kinds first, then
        // the curves: the roots are the shapes the model import meets, in
        // the order it meets them (a part of a root is never an item).
        std::vector<IgesEntityRow> curve_rows;
        // A failure while the rows are gathered ends the gathering only: the shape is already in
        // the sequence, the rows so far are kept and the import still reports done.
        try {
            Handle(TColStd_HSequenceOfTransient) roots = reader.GiveList("iges-visible-roots");
            for (int k = 1; !roots.IsNull() && k <= roots->Length(); ++k) {
                Handle(IGESData_IGESEntity) entity = Handle(IGESData_IGESEntity)::DownCast(roots->Value(k));
                if (entity.IsNull()) continue;
                // The reader collects results across transfers. Without clearing them, Shape(1)
                // would keep giving the shape of an earlier entity.
                reader.ClearShapes();
                if (!reader.TransferEntity(entity) || reader.NbShapes() < 1) continue;
                const TopoDS_Shape shape = reader.Shape(1);
                IgesEntityRow row;
                // With its switch off, the level or colour is 0, the same value that entity_colour
                // gives for red or no colour.
                row.level = p.iges_levels ? entity->Level() : 0;
                row.colour = p.iges_colors ? entity_colour(entity) : 0;
                row.shape_id = shape_id_of(shape);
                if (is_surface_kind(shape)) {
                    table.push_back(row);
                    ++surfaces;
                } else {
                    curve_rows.push_back(row);
                    ++curves;
                }
            }
        } catch (const Standard_Failure &) {
        }
        table.insert(table.end(), curve_rows.begin(), curve_rows.end());
        write_log(file, int(table.size()), surfaces, curves);
        return int(status);
    } catch (const Standard_Failure &) {
        return 0;
    }
}

void CImportExport::ReadIGES(const Handle(AIS_InteractiveContext) & context) {
    Handle(TopTools_HSequenceOfShape) sequence = ReadIGES();
    if (context.IsNull() || sequence->IsEmpty()) return;
    auto show = reinterpret_cast<VisualShow>(visual_entry("velko_visual_show"));
    for (int k = 1; show && k <= sequence->Length(); ++k) show(&context, &sequence->Value(k), 0);
}

Standard_Boolean CImportExport::SaveBREP(const char *file, const TopoDS_Shape &shape) {
    return write_replacing(file, [&](const char *path) { return BRepTools::Write(shape, path); });
}

Standard_Boolean CImportExport::SaveBREP(const TopoDS_Shape &shape) {
    const std::string file = ask_file(4, "Save BREP", kBrepSave, "occ");
    if (file.empty()) return Standard_False;
    const Standard_Boolean done = SaveBREP(file.c_str(), shape);
    if (!done) shape_layer_box("Error : The shape or shapes were not saved.", "CasCade Error", true);
    return done;
}

// A single shape is saved as it is, so that reading it back does not give a compound around it;
// several need one, as a BREP file holds one shape. The dialog overload reports failures itself.
void CImportExport::SaveBREP(const Handle(AIS_InteractiveContext) & context) {
    Handle(TopTools_HSequenceOfShape) sequence = BuildSequenceFromContext(context);
    if (sequence->IsEmpty()) {
        shape_layer_box("No shape selected for export!", "", true);
        return;
    }
    if (sequence->Length() == 1) {
        SaveBREP(sequence->Value(1));
        return;
    }
    TopoDS_Compound compound;
    gather(sequence, &compound);
    SaveBREP(compound);
}

// Builds the whole IGES text in memory and replaces the file only when the text is complete, so a
// failed translation leaves an existing file alone. This is why it does not go through
// write_replacing.
Standard_Boolean CImportExport::SaveIGES(const char *file, const Handle(TopTools_HSequenceOfShape) & sequence,
                                         bool solids) {
    try {
        IGESControl_Controller::Init();
        // Mode 1 writes solids as IGES boundary representation entities; without the solids switch
        // the mode comes from the current setting.
        IGESControl_Writer writer(Interface_Static::CVal("XSTEP.iges.unit"),
                                  solids ? 1 : Interface_Static::IVal("XSTEP.iges.writebrep.mode"));
        for (int k = 1; !sequence.IsNull() && k <= sequence->Length(); ++k)
            if (!sequence->Value(k).IsNull()) writer.AddShape(sequence->Value(k));
        // The model has to be completed after the last AddShape and before Write.
        writer.ComputeModel();
        std::ostringstream text;
        // The order matters: a null name stops the chain before any text is produced, and the file
        // is touched last.
        return file && writer.Write(text) && text.good() &&
               velko::replace_file_contents(file, text.str()) == kFileDone;
    } catch (const Standard_Failure &) {
        return Standard_False;
    }
}

Standard_Boolean CImportExport::SaveIGES(const Handle(TopTools_HSequenceOfShape) & sequence) {
    // Checked before the dialog, so the user is not asked for a name when there is nothing to
    // write.
    if (sequence.IsNull() || sequence->IsEmpty()) {
        shape_layer_box("No Shape in the HSequence!!", "CasCade Warning", false);
        return Standard_False;
    }
    const std::string file = ask_file(4, "Save IGES", kIgesSave, "iges");
    if (file.empty()) return Standard_False;
    return SaveIGES(file.c_str(), sequence);
}

void CImportExport::SaveIGES(const Handle(AIS_InteractiveContext) & context) {
    Handle(TopTools_HSequenceOfShape) sequence = BuildSequenceFromContext(context);
    if (sequence->IsEmpty()) {
        shape_layer_box("No shape selected for export!", "", true);
        return;
    }
    SaveIGES(sequence);
}

// The message is empty on success and set on failure; save_with_dialog uses that to decide whether
// to show a box.
Standard_Boolean CImportExport::SaveSTL(const char *file, const Handle(TopTools_HSequenceOfShape) & sequence,
                                        TCollection_AsciiString &message) {
    message.Clear();
    TopoDS_Compound compound;
    bool ok = false;
    try {
        // Each step runs only if the one before it succeeded, so an empty sequence or a failed
        // mesh leaves the target file untouched. Meshing must come before writing, because the STL
        // writer outputs the triangles stored on the faces and does not make them.
        ok = gather(sequence, &compound) && mesh(compound) && write_replacing(file, [&](const char *path) {
                 StlAPI_Writer writer;
                 return writer.Write(compound, path);
             });
    } catch (const Standard_Failure &) {
        ok = false;
    }
    if (!ok) message = "Error : The STL file is not written";
    return ok ? Standard_True : Standard_False;
}

Standard_Boolean CImportExport::SaveVRML(const char *file, const Handle(TopTools_HSequenceOfShape) & sequence,
                                         TCollection_AsciiString &message) {
    message.Clear();
    TopoDS_Compound compound;
    bool ok = false;
    try {
        // The entry is fetched first, so without the visual layer the chain ends before the shapes
        // are meshed or a file is opened.
        auto write = reinterpret_cast<VisualVrmlWrite>(visual_entry("velko_visual_vrml_write"));
        ok = write && gather(sequence, &compound) && mesh(compound) &&
             write_replacing(file, [&](const char *path) { return write(&compound, path) == 1; });
    } catch (const Standard_Failure &) {
        ok = false;
    }
    if (!ok) message = "Error : The VRML file is not written";
    return ok ? Standard_True : Standard_False;
}

namespace {

// Shared by the STL and VRML dialogs. A cancel returns false without a box, just like a failed
// write does with one, so the result alone does not tell them apart.
template <typename Save>
Standard_Boolean save_with_dialog(const char *title, const char *filter, const char *folder, Save save) {
    const std::string file = ask_file(4, title, filter, folder);
    if (file.empty()) return Standard_False;
    TCollection_AsciiString message;
    const Standard_Boolean done = save(file.c_str(), message);
    if (!message.IsEmpty()) shape_layer_box(message.ToCString(), "CasCade ", !done);
    return done;
}

}  // namespace

Standard_Boolean CImportExport::SaveSTL(const Handle(TopTools_HSequenceOfShape) & sequence) {
    // The three arguments select the overload that writes to a named file, not this one again.
    return save_with_dialog("Save STL", kStlSave, "stl", [&](const char *file, TCollection_AsciiString &m) {
        return SaveSTL(file, sequence, m);
    });
}

Standard_Boolean CImportExport::SaveVRML(const Handle(TopTools_HSequenceOfShape) & sequence) {
    return save_with_dialog("Save VRML", kVrmlSave, "vrml", [&](const char *file, TCollection_AsciiString &m) {
        return SaveVRML(file, sequence, m);
    });
}

void CImportExport::SaveSTL(const Handle(AIS_InteractiveContext) & context) {
    Handle(TopTools_HSequenceOfShape) sequence = BuildSequenceFromContext(context);
    if (sequence->IsEmpty())
        shape_layer_box("No shape selected for export!", "", true);
    else
        SaveSTL(sequence);
}

void CImportExport::SaveVRML(const Handle(AIS_InteractiveContext) & context) {
    Handle(TopTools_HSequenceOfShape) sequence = BuildSequenceFromContext(context);
    if (sequence->IsEmpty())
        shape_layer_box("No shape selected for export!", "", true);
    else
        SaveVRML(sequence);
}

// Gives an empty sequence, not a null one, when there is no context or no visual layer; the
// callers depend on this, as they call IsEmpty without a null check.
Handle(TopTools_HSequenceOfShape) CImportExport::BuildSequenceFromContext(const Handle(AIS_InteractiveContext) &
                                                                           context) {
    Handle(TopTools_HSequenceOfShape) sequence = new TopTools_HSequenceOfShape;
    if (context.IsNull()) return sequence;
    // The entry receives the addresses of both handles and fills the sequence through them.
    if (auto selected = reinterpret_cast<VisualSelected>(visual_entry("velko_visual_selected")))
        selected(&context, &sequence);
    return sequence;
}
