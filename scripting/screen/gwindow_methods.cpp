// The module Gwindow: every method but pixel fills the GWINDOW block and
// runs its action, which also refuses a number outside the window table.
#include <string>

#include "graphics/views/view_operations.h"
#include "gwin/window_statements.h"
#include "scripting/method_conventions.h"
#include "scripting/screen/screen_methods.h"

using script::Text;

namespace {

// An over-long text ends the call before the block is touched, and the script gets None rather
// than an exception.
constexpr size_t kTitleMax = 131;

// The arrange modes of the statement's words.
constexpr int kMaximize = 4, kMinimize = 5, kRestore = 6;

// False means that Python's error is already set, so the caller must return nullptr at once. The
// name after the colon in the format is what Python shows in its error message.
bool number_only(PyObject *args, const char *format, int *id) {
    return PyArg_ParseTuple(args, format, script::int32_arg, id) != 0;
}

// The last step of each method that fills the block: it acts on what the setters have left there
// and returns None, so a script cannot tell from the result whether the window was changed.
PyObject *run(void) {
    gst_gwindow_apply();
    return script::none();
}

PyObject *create(PyObject *, PyObject *args) {
    int id = 0, x = 0, y = 0, width = 0, height = 0;
    Text title;
    if (!PyArg_ParseTuple(args, "O&O&O&O&O&O&:create", script::int32_arg, &id, script::int32_arg, &x,
                          script::int32_arg, &y, script::int32_arg, &width, script::int32_arg, &height,
                          script::text_arg, &title))
        return nullptr;
    if (!script::text_fits(title, kTitleMax, "Gwindow.create")) return script::none();
    // The block is shared by all these methods, so it is reset before any setter; otherwise a
    // title or a delete request from an earlier call could join this one. Parsing and the length
    // test come before the reset, so a refused call leaves the block as it was.
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    gst_gwindow_set_position(x, y);
    gst_gwindow_set_width(width);
    gst_gwindow_set_height(height);
    // The title ends at its first zero byte: "ab\0cd" becomes "ab". Without a zero byte find gives
    // npos, and substr then keeps the whole text.
    gst_gwindow_set_title(title.bytes.substr(0, title.bytes.find('\0')));
    return run();
}

// A block that holds nothing but the number activates the window, so no further setter is called.
PyObject *activate(PyObject *, PyObject *args) {
    int id = 0;
    if (!number_only(args, "O&:activate", &id)) return nullptr;
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    return run();
}

PyObject *delete_window(PyObject *, PyObject *args) {
    int id = 0;
    if (!number_only(args, "O&:delete", &id)) return nullptr;
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    // This mark is all that separates the call from activate; without it the window would be
    // brought up instead of deleted.
    gst_gwindow_set_delete();
    return run();
}

PyObject *move(PyObject *, PyObject *args) {
    int id = 0, x = 0, y = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&:move", script::int32_arg, &id, script::int32_arg, &x, script::int32_arg, &y))
        return nullptr;
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    gst_gwindow_set_position(x, y);
    return run();
}

PyObject *resize(PyObject *, PyObject *args) {
    int id = 0, width = 0, height = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&:resize", script::int32_arg, &id, script::int32_arg, &width,
                          script::int32_arg, &height))
        return nullptr;
    // The position is not set here, just as move sets no size; each of the two hands over only the
    // part it changes.
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    gst_gwindow_set_width(width);
    gst_gwindow_set_height(height);
    return run();
}

PyObject *set_title(PyObject *, PyObject *args) {
    int id = 0;
    Text title;
    if (!PyArg_ParseTuple(args, "O&O&:setTitle", script::int32_arg, &id, script::text_arg, &title)) return nullptr;
    if (!script::text_fits(title, kTitleMax, "Gwindow.setTitle")) return script::none();
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    gst_gwindow_set_title(title.bytes.substr(0, title.bytes.find('\0')));
    return run();
}

// Common end of tile, minimize, maximize and restore. The mode is the statement's own number,
// which is one higher than the script's layout number.
PyObject *arranged(int id, int mode) {
    gst_gwindow_reset();
    gst_gwindow_set_id(id);
    // A mode out of range is refused by the setter and the window is then
    // activated.
    gst_gwindow_set_arrange(mode);
    return run();
}

// Layout 0 cascade, 1 tile horizontally, 2 tile vertically, 3..7 maximize,
// minimize, restore, hide, show.
PyObject *tile(PyObject *, PyObject *args) {
    int id = 0, layout = 0;
    if (!PyArg_ParseTuple(args, "O&O&:tile", script::int32_arg, &id, script::int32_arg, &layout)) return nullptr;
    // Layouts count from 0 and modes from 1: layout 0 gives mode 1, and layout 3 gives 4, which is
    // kMaximize. So tile with layout 4 does the same as minimize.
    return arranged(id, layout + 1);
}

PyObject *minimize(PyObject *, PyObject *args) {
    int id = 0;
    if (!number_only(args, "O&:minimize", &id)) return nullptr;
    return arranged(id, kMinimize);
}

PyObject *maximize(PyObject *, PyObject *args) {
    int id = 0;
    if (!number_only(args, "O&:maximize", &id)) return nullptr;
    return arranged(id, kMaximize);
}

PyObject *restore(PyObject *, PyObject *args) {
    int id = 0;
    if (!number_only(args, "O&:restore", &id)) return nullptr;
    return arranged(id, kRestore);
}

// (width, height, scale) of the current viewport in pixels.
PyObject *pixel(PyObject *, PyObject *) {
    // Does not use the GWINDOW block. The page size arrives as doubles; width and height lose
    // their fraction in the conversion to long, so 1023.9 is returned as 1023, while the scale
    // stays a float.
    double record[3] = {0, 0, 0};
    get_page_size(record);
    return Py_BuildValue("lld", long(record[0]), long(record[1]), record[2]);
}

const ScriptMethodImpl kMethods[] = {
    {"create", create, METH_VARARGS},
    {"activate", activate, METH_VARARGS},
    {"delete", delete_window, METH_VARARGS},
    {"move", move, METH_VARARGS},
    {"resize", resize, METH_VARARGS},
    {"setTitle", set_title, METH_VARARGS},
    {"tile", tile, METH_VARARGS},
    {"minimize", minimize, METH_VARARGS},
    {"maximize", maximize, METH_VARARGS},
    {"restore", restore, METH_VARARGS},
    {"pixel", pixel, METH_VARARGS},
};

}  // namespace

// The table has no end marker, so the caller needs the count. It is static and constant: the
// pointer stays valid for the whole run and must not be freed.
const ScriptMethodImpl *gwindow_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
