// The shared conventions of the module methods.
#include "scripting/method_conventions.h"

#include <climits>
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/marker_items.h"
#include "kernel/messages/output.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"

namespace script {

namespace {

// A number the way "d" reads one: a float, an int or anything with
// __float__ or __index__; false with a TypeError set otherwise.
bool number_of(PyObject *object, double *value) {
    const double v = PyFloat_AsDouble(object);
    // PyFloat_AsDouble returns -1.0 both for a failure and for a genuine -1, so only the pending
    // exception tells them apart; *value is written on success alone.
    if (v == -1.0 && PyErr_Occurred()) return false;
    *value = v;
    return true;
}

// Three numbers out of a tuple of three; false with an exception set.
bool three_numbers(PyObject *object, double out[3]) {
    // An optional argument left out reaches here as no object at all.
    if (!object) {
        PyErr_SetString(PyExc_TypeError, "a required point (a tuple of three numbers) is missing");
        return false;
    }
    if (!PyTuple_Check(object) || PyTuple_GET_SIZE(object) != 3) {
        PyErr_Format(PyExc_TypeError, "must be a tuple of three numbers, not %.50s",
                     PyTuple_Check(object) ? "a tuple of another size" : Py_TYPE(object)->tp_name);
        return false;
    }
    // The numbers go straight into out, so (1, "a", 3) fails at its second element with out[0]
    // already overwritten; out counts as a point only after a true result.
    for (Py_ssize_t i = 0; i < 3; ++i)
        if (!number_of(PyTuple_GET_ITEM(object, i), &out[i])) return false;
    return true;
}

}  // namespace

int text_arg(PyObject *object, void *out) {
    Text *text = static_cast<Text *>(out);
    if (PyUnicode_Check(object)) {
        PyObject *bytes = PyUnicode_AsEncodedString(object, "utf-8", "surrogateescape");
        if (!bytes) return 0;
        text->bytes.assign(PyBytes_AS_STRING(bytes), size_t(PyBytes_GET_SIZE(bytes)));
        Py_DECREF(bytes);
        return 1;
    }
    if (PyObject_CheckBuffer(object)) {
        Py_buffer view;
        if (PyObject_GetBuffer(object, &view, PyBUF_SIMPLE) != 0) return 0;
        // The bytes are copied before the release because view.buf may be read only while the
        // buffer is held.
        text->bytes.assign(static_cast<const char *>(view.buf), size_t(view.len));
        PyBuffer_Release(&view);
        return 1;
    }
    PyErr_Format(PyExc_TypeError, "must be str or bytes, not %.50s", Py_TYPE(object)->tp_name);
    return 0;
}

int int32_arg(PyObject *object, void *out) {
    if (PyFloat_Check(object)) {
        PyErr_SetString(PyExc_TypeError, "integer argument expected, got float");
        return 0;
    }
    const long v = PyLong_AsLong(object);
    if (v == -1 && PyErr_Occurred()) return 0;
    // Where long has 64 bits, 2147483648 passes PyLong_AsLong and is caught here; where it has 32
    // bits, the call above has already failed with an OverflowError of its own.
    if (v > INT_MAX || v < INT_MIN) {
        PyErr_SetString(PyExc_OverflowError, "signed integer does not fit 32 bits");
        return 0;
    }
    *static_cast<int *>(out) = int(v);
    return 1;
}

int point_arg(PyObject *object, void *out) { return three_numbers(object, static_cast<Point *>(out)->v) ? 1 : 0; }

int point_sequence(PyObject *object, std::vector<Point> *points) {
    if (!object) {
        PyErr_SetString(PyExc_TypeError, "a required sequence of points is missing");
        return -1;
    }
    PyObject *iterator = PyObject_GetIter(object);
    if (!iterator) return -1;
    while (PyObject *element = PyIter_Next(iterator)) {
        Point p;
        // The exception of a skipped element is cleared at once, because the test after the loop
        // must see errors of the iterator alone: [(0,0,0), "x", (1,1,1)] gives two points and 0.
        if (three_numbers(element, p.v)) points->push_back(p);
        else PyErr_Clear();
        Py_DECREF(element);
    }
    Py_DECREF(iterator);
    // PyIter_Next returns null both at the end and when the iterator raises, so the pending
    // exception decides. After -1 the vector may still hold the points read before the error.
    return PyErr_Occurred() ? -1 : 0;
}

PyObject *none() { Py_RETURN_NONE; }

PyObject *text_result(const char *text, size_t length) {
    return PyUnicode_DecodeUTF8(text, Py_ssize_t(length), "surrogateescape");
}

PyObject *text_result(const std::string &text) { return text_result(text.data(), text.size()); }

PyObject *point_list(const double p[3]) { return Py_BuildValue("[d,d,d]", p[0], p[1], p[2]); }

PyObject *point_tuple(const double p[3]) { return Py_BuildValue("(ddd)", p[0], p[1], p[2]); }

PyObject *int_list(const int *values, int count) {
    PyObject *list = PyList_New(count);
    if (!list) return nullptr;
    for (Py_ssize_t i = 0; i < count; ++i) {
        PyObject *v = PyLong_FromLong(values[i]);
        if (!v) {
            Py_DECREF(list);
            return nullptr;
        }
        // PyList_SET_ITEM takes over the reference to v, so no release follows. In the failure
        // branch above, dropping the list also frees the integers already stored.
        PyList_SET_ITEM(list, i, v);
    }
    return list;
}

PyObject *created_item(int handle_before) {
    // The creation's messages end with the method, as they end with a
    // statement.
    message_flush();
    const int handle = last_item_handle();
    const ItemRecord *last = get_last_item();
    // A handle that is 41 before and after means nothing new was made, so a failed creation needs
    // no flag of its own to become None.
    if (handle <= 0 || handle == handle_before || !last || last->id <= 0) return none();
    // The script refers to items by their ids in the workspace.
    return PyLong_FromLong(last->id);
}

std::string script_text_bytes(PyObject *text) {
    PyObject *bytes = PyUnicode_AsEncodedString(text, "utf-8", "surrogateescape");
    if (!bytes) {
        PyErr_Clear();
        bytes = PyUnicode_AsEncodedString(text, "utf-8", "backslashreplace");
    }
    if (!bytes) {
        PyErr_Clear();
        return std::string();
    }
    std::string out(PyBytes_AS_STRING(bytes), size_t(PyBytes_GET_SIZE(bytes)));
    Py_DECREF(bytes);
    return out;
}

bool text_fits(const Text &text, size_t limit, const char *method) {
    // The size is in bytes, so an "é" in UTF-8 uses two of the limit; a text of exactly limit
    // bytes passes.
    if (text.bytes.size() <= limit) return true;
    vel_printf("(E) %s: the text is longer than %zu characters\n", method, limit);
    return false;
}

bool operand_is_single(const Text &text, const char *method) {
    // The explicit length 4 keeps the NUL in the set; built from the literal alone, the string
    // would stop before it and hold three characters.
    if (text.bytes.find_first_of(std::string(";\r\n\0", 4)) == std::string::npos) return true;
    vel_printf("(E) %s: the text must not hold a \";\", a line end or a NUL character\n", method);
    return false;
}

CurrentPointKeeper::CurrentPointKeeper() { smt_vec_get_cc(saved_); }
CurrentPointKeeper::~CurrentPointKeeper() { smt_vec_set_cc(saved_); }

}  // namespace script
