// The description dictionaries of items: build_item_dict for any item,
// build_ufo_dict for solid instances and build_nurbs_dict for profiles and
// the shape layer's bodies, shells, surfaces and curves. Every value is read
// through the model's inquiries by id and code; the keys come in the order
// they are set, which is the order a script sees when it walks the
// dictionary.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

// A new dictionary, or None when no item has the id (ids of 0 and below
// included) or the builder does not serve the item's type. Null only when
// Python runs out of memory (the exception is set).
PyObject *build_item_dict(int id);
PyObject *build_ufo_dict(int id);
PyObject *build_nurbs_dict(int id);

// 1 for the types build_nurbs_dict serves: 20, 23, 24, 25, 26.
bool is_nurbs_type(int type);
