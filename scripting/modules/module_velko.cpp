// The module Velko.
#include "scripting/modules/module_velko.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/statements/file_statements.h"
#include "cmdlang/statements/message_statements.h"
#include "cmdlang/variables/variable_exports.h"
#include "graphics/system_inquiries.h"
#include "kernel/messages/output.h"
#include "scripting/method_conventions.h"

using script::Point;
using script::Text;

namespace {

// The longest variable name, command text, string value, printed text and
// help argument a method takes.
constexpr size_t kNameMax = 31, kCommandMax = 130, kValueMax = 131, kPrintMax = 1023, kHelpMax = 255;
// The input-level kind of one command line.
constexpr int kOneLine = 3;

// A name the store can be asked about; an "(E) " line and false when it is
// too long.
bool name_fits(const Text &name, const char *method) { return script::text_fits(name, kNameMax, method); }

int length_of(const Text &t) { return int(t.bytes.size()); }

PyObject *version(PyObject *, PyObject *) {
    char release[133] = "";
    int code = 1, length = 0, status = 0;
    inquire_text(code, &length, release, &status);
    // The whole release text, however long: "Velko %s - Kolvar 1.7.1".
    const std::string text = std::string("Velko ") + release + " - Kolvar 1.7.1";
    return script::text_result(text);
}

PyObject *end(PyObject *, PyObject *) {
    cmd_execute_text("end\n", kOneLine);
    return script::none();
}

PyObject *tell(PyObject *, PyObject *args) {
    Text text;
    if (!PyArg_ParseTuple(args, "O&:tell", script::text_arg, &text)) return nullptr;
    std::string t = text.bytes.substr(0, std::min(text.bytes.size(), text.bytes.find('\0')));
    if (t.size() > kPrintMax) t.resize(kPrintMax);
    if (t.size() >= 132) t = t.substr(0, 128) + " ...";
    stmt_tell(t.c_str());
    return script::none();
}

PyObject *parse(PyObject *, PyObject *args) {
    Text text;
    if (!PyArg_ParseTuple(args, "O&:parse", script::text_arg, &text)) return nullptr;
    if (!script::text_fits(text, kCommandMax, "Velko.parse")) return script::none();
    if (text.bytes.find('\0') != std::string::npos) {
        vel_printf("(E) Velko.parse: the text must not hold a NUL character\n");
        return script::none();
    }
    velko_parse_text(text.bytes);
    return script::none();
}

PyObject *printout(PyObject *, PyObject *args) {
    Text text;
    if (!PyArg_ParseTuple(args, "O&:printout", script::text_arg, &text)) return nullptr;
    velko_printout_text(text.bytes);
    return script::none();
}

PyObject *printerr(PyObject *, PyObject *args) {
    Text text;
    if (!PyArg_ParseTuple(args, "O&:printerr", script::text_arg, &text)) return nullptr;
    velko_printerr_text(text.bytes);
    return script::none();
}

PyObject *getnumeric(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:getnumeric", script::text_arg, &name)) return nullptr;
    if (!name_fits(name, "Velko.getnumeric")) return script::none();
    const int length = length_of(name);
    double value = 0;
    int status = 1;
    kepval(name.bytes.data(), &length, &value, &status);
    return status == 0 ? PyFloat_FromDouble(value) : script::none();
}

PyObject *getpoint(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:getpoint", script::text_arg, &name)) return nullptr;
    if (!name_fits(name, "Velko.getpoint")) return script::none();
    const int length = length_of(name);
    double p[3] = {0, 0, 0};
    int level = 0, status = 1;
    keppts(name.bytes.data(), &length, p, &level, &status);
    return status == 0 ? script::point_list(p) : script::none();
}

PyObject *getstring(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:getstring", script::text_arg, &name)) return nullptr;
    if (!name_fits(name, "Velko.getstring")) return script::none();
    const int length = length_of(name);
    char text[kValueMax + 1] = "";
    int text_length = 0, level = 0, status = 1;
    kepstr(name.bytes.data(), &length, text, &text_length, &level, &status);
    if (status != 0) return script::none();
    return script::text_result(text, size_t(std::max(0, std::min(text_length, int(kValueMax)))));
}

PyObject *getnumericarray(PyObject *, PyObject *args) {
    Text name;
    int index = 0;
    if (!PyArg_ParseTuple(args, "O&O&:getnumericarray", script::text_arg, &name, script::int32_arg, &index))
        return nullptr;
    if (!name_fits(name, "Velko.getnumericarray")) return script::none();
    const int length = length_of(name);
    double value = 0;
    int level = 0, count = 0, status = 1;
    kepnar(name.bytes.data(), &length, &index, &value, &level, &count, &status);
    return status == 0 ? PyFloat_FromDouble(value) : script::none();
}

PyObject *getpointarray(PyObject *, PyObject *args) {
    Text name;
    int index = 0;
    if (!PyArg_ParseTuple(args, "O&O&:getpointarray", script::text_arg, &name, script::int32_arg, &index))
        return nullptr;
    if (!name_fits(name, "Velko.getpointarray")) return script::none();
    const int length = length_of(name);
    double p[3] = {0, 0, 0};
    int level = 0, count = 0, status = 1;
    keppar(name.bytes.data(), &length, &index, p, &level, &count, &status);
    return status == 0 ? script::point_list(p) : script::none();
}

PyObject *getstringarray(PyObject *, PyObject *args) {
    Text name;
    int index = 0;
    if (!PyArg_ParseTuple(args, "O&O&:getstringarray", script::text_arg, &name, script::int32_arg, &index))
        return nullptr;
    if (!name_fits(name, "Velko.getstringarray")) return script::none();
    const int length = length_of(name);
    char text[kValueMax + 1] = "";
    int text_length = 0, level = 0, count = 0, status = 1;
    kepsar(name.bytes.data(), &length, &index, text, &text_length, &level, &count, &status);
    if (status != 0) return script::none();
    return script::text_result(text, size_t(std::max(0, std::min(text_length, int(kValueMax)))));
}

PyObject *setnumeric(PyObject *, PyObject *args) {
    Text name;
    double value = 0;
    if (!PyArg_ParseTuple(args, "O&d:setnumeric", script::text_arg, &name, &value)) return nullptr;
    if (!name_fits(name, "Velko.setnumeric")) return script::none();
    const int length = length_of(name);
    int status = 0;
    modnva(name.bytes.data(), length, value, &status);
    return script::none();
}

PyObject *setpoint(PyObject *, PyObject *args) {
    Text name;
    Point p;
    if (!PyArg_ParseTuple(args, "O&O&:setpoint", script::text_arg, &name, script::point_arg, &p)) return nullptr;
    if (!name_fits(name, "Velko.setpoint")) return script::none();
    const int length = length_of(name);
    int status = 0;
    modpva(name.bytes.data(), &length, p.v, &status);
    return script::none();
}

PyObject *setstring(PyObject *, PyObject *args) {
    Text name, text;
    if (!PyArg_ParseTuple(args, "O&O&:setstring", script::text_arg, &name, script::text_arg, &text)) return nullptr;
    if (!name_fits(name, "Velko.setstring") || !script::text_fits(text, kValueMax, "Velko.setstring"))
        return script::none();
    const int length = length_of(name);
    char value[kValueMax + 1] = "";
    std::memcpy(value, text.bytes.data(), text.bytes.size());
    int text_length = length_of(text), status = 0;
    modsva(name.bytes.data(), &length, value, &text_length, &status);
    return script::none();
}

PyObject *setnumericarray(PyObject *, PyObject *args) {
    Text name;
    int index = 0;
    double value = 0;
    if (!PyArg_ParseTuple(args, "O&O&d:setnumericarray", script::text_arg, &name, script::int32_arg, &index, &value))
        return nullptr;
    if (!name_fits(name, "Velko.setnumericarray")) return script::none();
    const int length = length_of(name);
    int status = 0;
    modnar(name.bytes.data(), length, index, value, &status);
    return script::none();
}

PyObject *setpointarray(PyObject *, PyObject *args) {
    Text name;
    int index = 0;
    Point p;
    if (!PyArg_ParseTuple(args, "O&O&O&:setpointarray", script::text_arg, &name, script::int32_arg, &index,
                          script::point_arg, &p))
        return nullptr;
    if (!name_fits(name, "Velko.setpointarray")) return script::none();
    const int length = length_of(name);
    int status = 0;
    modpaa(name.bytes.data(), &length, &index, p.v, &status);
    return script::none();
}

PyObject *setstringarray(PyObject *, PyObject *args) {
    Text name, text;
    int index = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&:setstringarray", script::text_arg, &name, script::int32_arg, &index,
                          script::text_arg, &text))
        return nullptr;
    if (!name_fits(name, "Velko.setstringarray") || !script::text_fits(text, kValueMax, "Velko.setstringarray"))
        return script::none();
    const int length = length_of(name);
    char value[kValueMax + 1] = "";
    std::memcpy(value, text.bytes.data(), text.bytes.size());
    int text_length = length_of(text), status = 0;
    modsar(name.bytes.data(), &length, &index, value, &text_length, &status);
    return script::none();
}

PyObject *help(PyObject *, PyObject *args) {
    Text word, file;
    if (!PyArg_ParseTuple(args, "O&O&:help", script::text_arg, &word, script::text_arg, &file)) return nullptr;
    if (!script::text_fits(word, kHelpMax, "Velko.help") || !script::text_fits(file, kHelpMax, "Velko.help"))
        return script::none();
    stmt_help(word.bytes.c_str(), file.bytes.c_str());
    return script::none();
}

const ScriptMethodImpl kMethods[] = {
    {"version", version, METH_VARARGS},
    {"end", end, METH_VARARGS},
    {"tell", tell, METH_VARARGS},
    {"parse", parse, METH_VARARGS},
    {"printout", printout, METH_VARARGS},
    {"printerr", printerr, METH_VARARGS},
    {"getnumeric", getnumeric, METH_VARARGS},
    {"getpoint", getpoint, METH_VARARGS},
    {"getstring", getstring, METH_VARARGS},
    {"getnumericarray", getnumericarray, METH_VARARGS},
    {"getpointarray", getpointarray, METH_VARARGS},
    {"getstringarray", getstringarray, METH_VARARGS},
    {"setnumeric", setnumeric, METH_VARARGS},
    {"setpoint", setpoint, METH_VARARGS},
    {"setstring", setstring, METH_VARARGS},
    {"setnumericarray", setnumericarray, METH_VARARGS},
    {"setpointarray", setpointarray, METH_VARARGS},
    {"setstringarray", setstringarray, METH_VARARGS},
    {"help", help, METH_VARARGS},
};

}  // namespace

const ScriptMethodImpl *velko_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}

void velko_printout_text(const std::string &whole) {
    // Pieces that each fit the 255 characters of a message line: a newline
    // first, then 255 characters at a time.
    size_t n = whole.size();
    if (n > 1024) n = 1023;
    if (n == 0) return;
    const std::string text = whole.substr(0, n);
    if (n <= 255) {
        vel_printf("%s", text.c_str());
        return;
    }
    vel_printf("\n");
    size_t at = 0;
    for (size_t k = (n - 256) / 255 + 1; k > 0; --k, at += 255) vel_printf("%s", text.substr(at, 255).c_str());
    vel_printf("%s", text.substr(at).c_str());
}

void velko_printerr_text(const std::string &text) {
    vel_printf("(E) %s", text.substr(0, kPrintMax).c_str());
}

void velko_parse_text(const std::string &text) { cmd_execute_text((text + "\n").c_str(), kOneLine); }
