// What the creating methods of the module Nurbs share: the layer, pen,
// dash and thickness of the new item for the length of a call, point lists
// handed over as the numbered point variables P1 ... Pn of a variable level
// of their own, and the answer of a creating method.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <vector>

#include "scripting/method_conventions.h"

namespace script {

// Keyword values: -1 not given; each counts only above 0.
struct NurbsAttributes {
    int layer = -1, pen = -1, col = -1, ren = -1;
    int dash = -1, thick = -1;
};

// The layer, pen, dash and thickness of the new item for the length of the
// call; the current fragment and pen word (pen, dash, thickness) are put
// back at its end. A value out of range gets its setter's message and is
// not used.
class AttributeScope {
public:
    explicit AttributeScope(const NurbsAttributes &a);
    ~AttributeScope();
    AttributeScope(const AttributeScope &) = delete;
    AttributeScope &operator=(const AttributeScope &) = delete;

private:
    int layer_ = 0, pen_word_ = 0;
};

// P1 ... Pn at a variable level of their own, defined with the points at
// full precision; the level (and so the variables, uncovering the caller's
// variables of those names) goes when the object does.
class NumberedPoints {
public:
    explicit NumberedPoints(const std::vector<Point> &points);
    ~NumberedPoints();
    NumberedPoints(const NumberedPoints &) = delete;
    NumberedPoints &operator=(const NumberedPoints &) = delete;

private:
    int level_;
};

// The most points, knots, weights or multiplicities a curve takes; a longer
// list is refused whole with an "(E) " line naming the method (false).
constexpr size_t kCurveListMax = 1024;
bool list_fits(size_t count, const char *what, const char *method);

// The new item drawn into the viewports, as a statement's would be, and
// the id of the item made since before (None when nothing was made).
PyObject *made(int before);

}  // namespace script
