// CImportExport: the exchange class of the program, exported to plug-ins.
// Static methods read and write BREP and IGES files (and STL and VRML
// files) for sequences of Open CASCADE shapes, each in three flavours: with
// a file name, with a file dialog, and on the shapes selected in an AIS
// interactive context. The dialogs are the shell's file dialogs, starting
// in folders under the environment variable CASROOT; where there is no one
// to ask (no screen) a dialog answers as cancelled. This is the header
// plug-ins include; exchange/shape/import_export.h adds what the program
// keeps for itself.
//
// Reading an IGES file by name also fills the IGES entity table (a row per
// root entity transferred: its palette colour, the id of its shape, its
// level) that the model import reads, and writes the statistics log beside
// the file.
#pragma once

#include <AIS_InteractiveContext.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Shape.hxx>

class CImportExport {
public:
    CImportExport() = default;
    CImportExport(const CImportExport &) = default;
    CImportExport &operator=(const CImportExport &) = default;
    virtual ~CImportExport() = default;

    // The open dialog and the file's one shape (empty on cancel or failure;
    // an invalid shape is kept after a warning). The text is not used.
    static Handle(TopTools_HSequenceOfShape) ReadBREP(const char *unused);
    // The dialog's shapes displayed in the context: 0 shown, 1 nothing read.
    static int ReadBREP(const Handle(AIS_InteractiveContext) &context, const char *unused);
    static Standard_Boolean ReadBREP(const char *file, TopoDS_Shape &shape);

    static Handle(TopTools_HSequenceOfShape) ReadIGES();
    // 1 (done) and the shape of the file appended; the reader's status
    // otherwise, 0 after an exception.
    static int ReadIGES(const char *file, Handle(TopTools_HSequenceOfShape) &sequence);
    static void ReadIGES(const Handle(AIS_InteractiveContext) &context);

    static Standard_Boolean SaveBREP(const char *file, const TopoDS_Shape &shape);
    static Standard_Boolean SaveBREP(const TopoDS_Shape &shape);
    static void SaveBREP(const Handle(AIS_InteractiveContext) &context);

    // Solids as IGES solids (manifold solid B-rep objects) when solids is
    // set; else every face as a trimmed surface, the file's faces mode.
    static Standard_Boolean SaveIGES(const char *file, const Handle(TopTools_HSequenceOfShape) &sequence,
                                     bool solids = false);
    static Standard_Boolean SaveIGES(const Handle(TopTools_HSequenceOfShape) &sequence);
    static void SaveIGES(const Handle(AIS_InteractiveContext) &context);

    // The shapes meshed and written; 1 written, 0 not (the message then
    // says why; it is empty after a success).
    static Standard_Boolean SaveSTL(const char *file, const Handle(TopTools_HSequenceOfShape) &sequence,
                                    TCollection_AsciiString &message);
    static Standard_Boolean SaveSTL(const Handle(TopTools_HSequenceOfShape) &sequence);
    static void SaveSTL(const Handle(AIS_InteractiveContext) &context);
    static Standard_Boolean SaveVRML(const char *file, const Handle(TopTools_HSequenceOfShape) &sequence,
                                     TCollection_AsciiString &message);
    static Standard_Boolean SaveVRML(const Handle(TopTools_HSequenceOfShape) &sequence);
    static void SaveVRML(const Handle(AIS_InteractiveContext) &context);

private:
    static Handle(TopTools_HSequenceOfShape) BuildSequenceFromContext(const Handle(AIS_InteractiveContext) &context);
};
