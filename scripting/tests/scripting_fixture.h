// The program started in the test's process with the interpreter on, and
// the message lines of what a test runs.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/velko-occ/tests/program_fixture.h"
#include "kernel/messages/output.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "scripting/host.h"

class Scripting : public ::testing::Test {
protected:
    void SetUp() override {
        start_program_in_test();
        python_control("on");
    }
    void TearDown() override { python_control("off"); }

    // The message lines of the console lines, run one after another.
    static std::vector<std::string> console(const std::vector<std::string> &lines) {
        OutputCapture capture;
        for (const std::string &l : lines) python_run_line(l.c_str());
        return capture.lines();
    }
    // An object made by a Python expression (a new reference).
    static PyObject *object(const char *expression) {
        PyObject *globals = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyObject *o = PyRun_String(expression, Py_eval_input, globals, globals);
        if (!o) PyErr_Print();
        return o;
    }
    // The value of a Python expression as its repr ("<error>" when it fails).
    static std::string value(const char *expression) {
        PyObject *o = object(expression);
        if (!o) return "<error>";
        PyObject *r = PyObject_Repr(o);
        std::string text = r ? PyUnicode_AsUTF8(r) : "<error>";
        Py_XDECREF(r);
        Py_DECREF(o);
        return text;
    }
    // The items of the active workspace's chain.
    static int item_count() {
        int n = 0;
        for (const ItemRecord *r = active_stack()->head; r; r = r->next) ++n;
        return n;
    }
};
