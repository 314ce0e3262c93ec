// libvelko_visual.so: the AIS and VRML entries of the exchange class.
#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Standard_Failure.hxx>
#include <VrmlAPI_Writer.hxx>

#include "exchange/shape/visual/visual_entries.h"

namespace {

const Handle(AIS_InteractiveContext) & context_of(const void *context) {
    return *static_cast<const Handle(AIS_InteractiveContext) *>(context);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int velko_visual_show(const void *context, const TopoDS_Shape *shape,
                                                             int style) {
    const Handle(AIS_InteractiveContext) &c = context_of(context);
    if (c.IsNull() || !shape) return 0;
    try {
        Handle(AIS_Shape) shown = new AIS_Shape(*shape);
        if (style == 1) {
            c->SetDisplayMode(shown, 1, Standard_False);
            c->Display(shown, Standard_False);
            c->SetSelected(Handle(AIS_InteractiveObject)(shown), Standard_False);
        } else {
            c->Display(shown, Standard_True);
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

__attribute__((visibility("default"))) int velko_visual_selected(const void *context,
                                                                 Handle(TopTools_HSequenceOfShape) * shapes) {
    const Handle(AIS_InteractiveContext) &c = context_of(context);
    if (c.IsNull() || !shapes || shapes->IsNull()) return 0;
    try {
        for (c->InitSelected(); c->MoreSelected(); c->NextSelected()) {
            Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(c->SelectedInteractive());
            if (!shape.IsNull()) (*shapes)->Append(shape->Shape());
        }
        return 1;
    } catch (const Standard_Failure &) {
        return 0;
    }
}

__attribute__((visibility("default"))) int velko_visual_vrml_write(const TopoDS_Shape *shape, const char *path) {
    if (!shape || !path) return 0;
    try {
        VrmlAPI_Writer writer;
        return writer.Write(*shape, path) ? 1 : 0;
    } catch (const Standard_Failure &) {
        return 0;
    }
}
}

static_assert(std::is_same<decltype(&velko_visual_show), VisualShow>::value, "show entry type");
static_assert(std::is_same<decltype(&velko_visual_selected), VisualSelected>::value, "selected entry type");
static_assert(std::is_same<decltype(&velko_visual_vrml_write), VisualVrmlWrite>::value, "VRML entry type");
