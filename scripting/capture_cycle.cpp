// The capture cycle of the interpreter host.
#include "scripting/capture_cycle.h"

#include <string>

#include "kernel/messages/output.h"
#include "scripting/method_conventions.h"
#include "scripting/modules/module_velko.h"

namespace {

int g_depth = 0;

PyObject *new_buffer() {
    PyObject *io = PyImport_ImportModule("io");
    PyObject *buffer = io ? PyObject_CallMethod(io, "StringIO", nullptr) : nullptr;
    Py_XDECREF(io);
    if (!buffer) PyErr_Clear();
    return buffer;
}

PyObject *stream(const char *name) {
    PyObject *s = PySys_GetObject(name);  // borrowed
    Py_XINCREF(s);
    return s;
}

void put_stream(const char *name, PyObject *s) {
    if (s) PySys_SetObject(name, s);
}

// The collected text of a buffer as bytes.
std::string collected(PyObject *buffer) {
    if (!buffer) return std::string();
    PyObject *text = PyObject_CallMethod(buffer, "getvalue", nullptr);
    if (!text) {
        PyErr_Clear();
        return std::string();
    }
    std::string bytes = PyUnicode_Check(text) ? script::script_text_bytes(text) : std::string();
    Py_DECREF(text);
    return bytes;
}

// Hands each line (with its line end) to the printer.
void replay(const std::string &text, void (*print)(const std::string &line)) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        print(text.substr(start, end - start));
        start = end;
    }
}

}  // namespace

CaptureCycle::CaptureCycle() {
    ++g_depth;
    outer_out_ = stream("stdout");
    outer_err_ = stream("stderr");
    out_ = new_buffer();
    err_ = new_buffer();
    put_stream("stdout", out_);
    put_stream("stderr", err_);
}

CaptureCycle::~CaptureCycle() {
    put_stream("stdout", outer_out_);
    put_stream("stderr", outer_err_);
    const std::string out = collected(out_), err = collected(err_);
    Py_XDECREF(out_);
    Py_XDECREF(err_);
    Py_XDECREF(outer_out_);
    Py_XDECREF(outer_err_);
    --g_depth;
    // A message that a method left in the line being built ends here, as at
    // the end of every command, before the statement's output follows.
    message_flush();
    replay(out, velko_printout_text);
    replay(err, velko_printerr_text);
}

int capture_depth() { return g_depth; }

void capture_report_error() {
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    if (!type) return;
    PyErr_NormalizeException(&type, &value, &traceback);
    if (traceback && value) PyException_SetTraceback(value, traceback);
    PyErr_Display(type, value, traceback);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
}

void capture_run_text(const char *text, PyObject *globals) {
    PyObject *code = Py_CompileString(text, "<string>", Py_file_input);
    PyObject *result = code ? PyEval_EvalCode(code, globals, globals) : nullptr;
    Py_XDECREF(code);
    if (result) Py_DECREF(result);
    else capture_report_error();
}
