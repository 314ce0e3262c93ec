// The routines of the Entity methods, by the file that holds them; the
// module's table is in module_entity.cpp.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

namespace entity {

// entity_curves.cpp: vector series, arcs and circles.
PyObject *line(PyObject *, PyObject *args, PyObject *keywords);
PyObject *arc3p(PyObject *, PyObject *args, PyObject *keywords);
PyObject *arc2D(PyObject *, PyObject *args, PyObject *keywords);
PyObject *arc3D(PyObject *, PyObject *args, PyObject *keywords);
PyObject *circle3p(PyObject *, PyObject *args, PyObject *keywords);
PyObject *circle2D(PyObject *, PyObject *args, PyObject *keywords);
PyObject *circle3D(PyObject *, PyObject *args, PyObject *keywords);

// entity_texts.cpp: annotations and dimensions.
PyObject *annotate(PyObject *, PyObject *args, PyObject *keywords);
PyObject *dimension(PyObject *, PyObject *args, PyObject *keywords);
PyObject *gdimension(PyObject *, PyObject *args, PyObject *keywords);

// entity_outlines.cpp: faces, solids, point and line items.
PyObject *face(PyObject *, PyObject *args, PyObject *keywords);
PyObject *solid(PyObject *, PyObject *args, PyObject *keywords);
PyObject *irregular_solid(PyObject *, PyObject *args, PyObject *keywords);
PyObject *gnode(PyObject *, PyObject *args, PyObject *keywords);
PyObject *guide(PyObject *, PyObject *args, PyObject *keywords);

// entity_items.cpp: the description and the text attributes of an item.
PyObject *info(PyObject *, PyObject *args);
PyObject *set_attribute(PyObject *, PyObject *args);
PyObject *get_attribute(PyObject *, PyObject *args);
PyObject *node(PyObject *, PyObject *args, PyObject *keywords);

// entity_files.cpp: a model file as a submodel item.
PyObject *insert(PyObject *, PyObject *args, PyObject *keywords);

// entity_pipework.cpp: pipes, reducers, bends, tees and pipe runs.
PyObject *cylinder(PyObject *, PyObject *args, PyObject *keywords);
PyObject *reducer(PyObject *, PyObject *args, PyObject *keywords);
PyObject *eccentric_reducer(PyObject *, PyObject *args, PyObject *keywords);
PyObject *bend(PyObject *, PyObject *args, PyObject *keywords);
PyObject *dished_end(PyObject *, PyObject *args, PyObject *keywords);
PyObject *sphere(PyObject *, PyObject *args, PyObject *keywords);
PyObject *tee(PyObject *, PyObject *args, PyObject *keywords);
PyObject *pipe(PyObject *, PyObject *args);

}  // namespace entity
