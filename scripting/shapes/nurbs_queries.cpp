// Nurbs.split, Nurbs.intersection and Nurbs.derivatives: SPLIT run on the
// partition, INTERSECTION with its results in variables of a level of
// their own, and the derivatives that DERIVATIVES gives for the first
// item of the partition.
#include "scripting/shapes/nurbs_curves.h"

#include <string>

#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/statements/intersection_action.h"
#include "model/index/partitions.h"
#include "model/store/model_stack.h"
#include "scripting/method_conventions.h"
#include "scripting/shapes/nurbs_support.h"
#include "scripting/statement_lines.h"

using script::int32_arg;

namespace {

// A variable level of the call's own: closed on every road out.
class OwnLevel {
public:
    // The destructor closes by the number kept here, and intersection declares its variables at
    // it.
    OwnLevel() : level_(var_push_level()) { var_mark_level_declared(); }
    ~OwnLevel() {
        // Levels above this one go first: with level_ 3 and level 5 open it pops 5, 4 and 3, and
        // stops once the creation level is 2.
        while (var_get_creation_level() >= level_) {
            const int before = var_get_creation_level();
            // A pop that does not bring the level down ends the loop, which would otherwise run
            // forever.
            if (var_pop_level() >= before) break;
        }
    }
    // A copy would close the same level a second time.
    OwnLevel(const OwnLevel &) = delete;
    OwnLevel &operator=(const OwnLevel &) = delete;
    int level() const { return level_; }

private:
    int level_;
};

// The new items are found by their ids alone: the next free id is read before and after the
// statement, and what lies between is answered. With 101 before and 103 after, the list is [101,
// 102]; with no new id the answer is None, not an empty list.
PyObject *split(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"e", nullptr};
    int e = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&:split", const_cast<char **>(names), int32_arg, &e))
        return nullptr;
    const int first = next_item_id();
    // Only e=1 erases; a missing e stays -1 and runs the plain statement, as does any other
    // number.
    script::run_statement(e == 1 ? "SPLIT erase" : "SPLIT", "Nurbs.split");
    const int last = next_item_id() - 1;
    if (last < first) return script::none();
    PyObject *list = PyList_New(0);
    for (int id = first; list && id <= last; ++id) {
        PyObject *n = PyLong_FromLong(id);
        if (!n || PyList_Append(list, n) != 0) Py_CLEAR(list);
        // PyList_Append takes a reference of its own, so this one is given back whether or not it
        // worked. After a failure list is null, which ends the loop and hands the Python exception
        // to the caller.
        Py_XDECREF(n);
    }
    return list;
}

// The list starts with the number of points and the points follow, so two points give [2, (x, y,
// z), (x, y, z)]. Without both ids the answer is None, before any attribute or variable level is
// touched.
PyObject *intersection(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"layer", "pen", "dash", "thick", "id1", "id2", nullptr};
    script::NurbsAttributes a;
    int id1 = -1, id2 = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&:intersection", const_cast<char **>(names),
                                     int32_arg, &a.layer, int32_arg, &a.pen, int32_arg, &a.dash, int32_arg, &a.thick,
                                     int32_arg, &id1, int32_arg, &id2))
        return nullptr;
    if (id1 == -1 || id2 == -1) return script::none();
    // Declared ahead of the level, so on return the level closes first and the attributes are put
    // back after it.
    script::AttributeScope scope(a);
    OwnLevel level;
    // The results: up to 2000 points in PARR, their number in V1; the store
    // refuses elements past the array's end.
    constexpr int kPoints = 2000;
    int status = 0;
    var_decl_pnt_array("PARR", 4, level.level(), kPoints, &status);
    // V1 starts at 0, so an intersection that stores no count reads back as 0 and answers [0].
    var_set_num_at_level("V1", 2, level.level(), 0.0, &status);
    solid_params_reset();
    shape_params_clear_result_var();
    solid_params_add_value(id1);
    solid_params_add_value(id2);
    shape_params_set_result_var("PARR", 1);
    shape_params_set_count_var("V1", 0);
    shape_intersection();
    double count = 0;
    if (hst_get_num("V1", 0, &count) != 0) return script::none();
    // The count is held to the size of PARR before it steers the loop: 2500 becomes 2000 and -1
    // becomes 0.
    const int n = count < 0 ? 0 : count > kPoints ? kPoints : int(count);
    PyObject *list = PyList_New(0);
    PyObject *head = list ? PyLong_FromLong(n) : nullptr;
    if (!head || PyList_Append(list, head) != 0) Py_CLEAR(list);
    Py_XDECREF(head);
    for (int k = 1; list && k <= n; ++k) {
        double p[3] = {0, 0, 0};
        hst_get_pnt("PARR", k, p);
        PyObject *t = script::point_tuple(p);
        if (!t || PyList_Append(list, t) != 0) Py_CLEAR(list);
        Py_XDECREF(t);
    }
    return list;
}

PyObject *derivatives(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *names[] = {"pt", nullptr};
    script::Point at;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "O&:derivatives", const_cast<char **>(names), script::point_arg,
                                     &at))
        return nullptr;
    if (!first_partition_item()) return script::none();
    // The foot point first, then the directions: two for a curve, three
    // for a surface. An item that has none answers None.
    double points[4][3] = {};
    int count = 0;
    if (!vh_derivatives(at.v, points, 4, &count) || count < 3) return script::none();
    PyObject *list = PyList_New(0);
    // Starts at 1 to leave out the foot point: a count of 3 gives two tuples, a count of 4 gives
    // three.
    for (int k = 1; list && k < count; ++k) {
        PyObject *t = script::point_tuple(points[k]);
        if (!t || PyList_Append(list, t) != 0) Py_CLEAR(list);
        Py_XDECREF(t);
    }
    return list;
}

}  // namespace

void nurbs_query_methods(std::vector<ScriptMethodImpl> *rows) {
    const ScriptMethodImpl kRows[] = {
        {"split", script_routine(split), METH_VARARGS | METH_KEYWORDS},
        {"intersection", script_routine(intersection), METH_VARARGS | METH_KEYWORDS},
        {"derivatives", script_routine(derivatives), METH_VARARGS | METH_KEYWORDS},
    };
    // Appended behind the rows already in the list; the local table is copied, so it may end with
    // the function.
    rows->insert(rows->end(), std::begin(kRows), std::end(kRows));
}
