// The entries of libvelko_visual.so, the shared object that holds what the
// exchange class needs of Open CASCADE's visualisation toolkits (the AIS
// interactive context and the VRML writer). Those toolkits bring the
// system's OpenGL library with them, which must not be bound into the
// program (its own OpenGL layer loads its library when a view needs it),
// so the object is loaded only when one of these entries is first used.
#pragma once

#include <TopoDS_Shape.hxx>
#include <TopTools_HSequenceOfShape.hxx>

// The context is a Handle(AIS_InteractiveContext) passed by address.
extern "C" {
// Shows the shape in the context: style 0 displayed and updated; style 1
// in display mode 1, displayed without update and made selected. 1 done.
typedef int (*VisualShow)(const void *context, const TopoDS_Shape *shape, int style);
// Appends the shapes of the context's selected objects that are AIS
// shapes, in order; 1 done.
typedef int (*VisualSelected)(const void *context, Handle(TopTools_HSequenceOfShape) *shapes);
// Writes the shape (meshed) as a VRML file; 1 written.
typedef int (*VisualVrmlWrite)(const TopoDS_Shape *shape, const char *path);
}

constexpr const char *kVisualLayerFile = "libvelko_visual.so";

// The entry of that name, loading the object beside the program (or in its
// lib/velko folder) on first use; null, after an "(E) " line, when it
// is not there.
void *visual_entry(const char *name);
