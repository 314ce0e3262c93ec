// The module Viewing.
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/statements/message_statements.h"
#include "commands/display/display_actions.h"
#include "commands/display/display_params.h"
#include "commands/gui/cursor_statements.h"
#include "commands/gui/grid_statement.h"
#include "commands/settings/single_statements.h"
#include "graphics/projection/view_projection.h"
#include "graphics/system_inquiries.h"
#include "scripting/method_conventions.h"
#include "scripting/screen/screen_methods.h"

using script::Point;
using script::Text;

namespace {

// The box requests of the BOX statement: the model's box, automatic box on
// and off.
constexpr int kBoxModel = 6, kBoxAutoOn = 8, kBoxAutoOff = 9;
// The view values of the view statements.
constexpr int kAngle = 1, kDepth = 2, kScope = 3, kElevation = 7;
// The grid's text argument is taken up to this length.
constexpr size_t kTextMax = 131;

// The arguments are not parsed in this and the other methods without parameters, so a script that
// passes some gets no error.
PyObject *box(PyObject *, PyObject *) {
    dsp_box(0, kBoxModel, nullptr);
    return script::none();
}

PyObject *autobox(PyObject *, PyObject *args) {
    int on = 0;
    if (!PyArg_ParseTuple(args, "O&:autobox", script::int32_arg, &on)) return nullptr;
    // Any nonzero number turns the automatic box on, request 8; only 0 gives request 9.
    dsp_box(0, on ? kBoxAutoOn : kBoxAutoOff, nullptr);
    return script::none();
}

PyObject *extents(PyObject *, PyObject *args) {
    Point a, b;
    // Both corners must convert before the box is set, so one bad point leaves the present box in
    // place.
    if (!PyArg_ParseTuple(args, "O&O&:extents", script::point_arg, &a, script::point_arg, &b)) return nullptr;
    dsp_box_points(0, a.v, b.v);
    return script::none();
}

PyObject *fit(PyObject *, PyObject *) {
    // The block is reset for this command before the action runs, so that values left by an
    // earlier display command do not take part in the fit.
    display_blocks_reset(CMD_FIT);
    dsp_fit();
    return script::none();
}

// The six standard views: 1 plan, 2 underneath, 3 east, 4 west, 5 north,
// 6 south.
PyObject *standard_view(int code) {
    // Cleared first so that arguments left by an earlier view statement are not applied along with
    // the direction.
    dsp_view_args_clear();
    dsp_view_direction(code);
    return script::none();
}
// The six wrappers differ only in the code they pass, which must agree with the list above: east,
// for example, passes 3.
PyObject *plan(PyObject *, PyObject *) { return standard_view(1); }
PyObject *underneath(PyObject *, PyObject *) { return standard_view(2); }
PyObject *east(PyObject *, PyObject *) { return standard_view(3); }
PyObject *west(PyObject *, PyObject *) { return standard_view(4); }
PyObject *north(PyObject *, PyObject *) { return standard_view(5); }
PyObject *south(PyObject *, PyObject *) { return standard_view(6); }

// A number outside 1..4 does nothing, without a message.
PyObject *isometric(PyObject *, PyObject *args) {
    int n = 0;
    if (!PyArg_ParseTuple(args, "O&:isometric", script::int32_arg, &n)) return nullptr;
    if (n >= 1 && n <= 4) dsp_isometric(n);
    return script::none();
}

// iso1 to iso4 are one routine, and it sets isometric view 4.
PyObject *iso(PyObject *, PyObject *) {
    dsp_isometric(4);
    return script::none();
}

PyObject *perspective(PyObject *, PyObject *) {
    dsp_perspective();
    return script::none();
}

PyObject *orthogonal(PyObject *, PyObject *) {
    dsp_orthogonal();
    return script::none();
}

// All six arguments are required, even to turn the grid off. The spacings are read with "d", which
// takes ints as well as floats.
PyObject *grid(PyObject *, PyObject *args) {
    int on = 0, pen = 0, labels = 0;
    double x = 0, y = 0;
    Text text;
    if (!PyArg_ParseTuple(args, "O&ddO&O&O&:grid", script::int32_arg, &on, &x, &y, script::int32_arg, &pen,
                          script::int32_arg, &labels, script::text_arg, &text))
        return nullptr;
    if (!script::text_fits(text, kTextMax, "Viewing.grid")) return script::none();
    gst_grid_reset();
    // Turning the grid off is an action of its own: it returns without gst_grid_apply, and the
    // spacings, the pen and the labels given in the call are not used.
    if (on == 0) {
        gst_grid_off();
        return script::none();
    }
    // One setter takes both spacings and is not told which is which, so the order of the calls
    // decides: x first, then y.
    gst_grid_spacing(x);
    gst_grid_spacing(y);
    gst_grid_pen(pen);
    // Any nonzero number counts as labels on and is stored as 1.
    grid_params().u = labels ? 1 : 0;
    gst_grid_apply();
    return script::none();
}

// Common body of the setters for single view values. The format carries the script's method name
// for error messages and the code picks the value: setScope(50) ends as dsp_view_value(3, 50.0,
// 0).
PyObject *view_value(PyObject *args, const char *format, int code) {
    double value = 0;
    if (!PyArg_ParseTuple(args, format, &value)) return nullptr;
    dsp_view_value(code, value, 0);
    return script::none();
}
PyObject *set_angle(PyObject *, PyObject *args) { return view_value(args, "d:setAngle", kAngle); }
PyObject *set_depth(PyObject *, PyObject *args) { return view_value(args, "d:setDepth", kDepth); }
PyObject *set_scope(PyObject *, PyObject *args) { return view_value(args, "d:setScope", kScope); }
// setVista and setElevation are one routine: both set the elevation.
PyObject *set_elevation(PyObject *, PyObject *args) { return view_value(args, "d:setElevation", kElevation); }

PyObject *get_angle(PyObject *, PyObject *) {
    const int code = 12;
    int count = 0, status = 0;
    // Zeroed so that the result is a defined 0.0 if the inquiry writes nothing; the angle is taken
    // from the first element.
    double values[14] = {};
    inquire_value(code, &count, values, &status);
    return PyFloat_FromDouble(values[0]);
}

// The statement saves the current point and the present focus (or eye)
// first, so that relative input moves it by the point's offset.
PyObject *eye_or_focus(PyObject *args, const char *format, int command) {
    Point p;
    if (!PyArg_ParseTuple(args, format, script::point_arg, &p)) return nullptr;
    // Must come before the new point is set: this step does the saving described above, and after
    // the change it would save the new point instead of the old one. The command tells it whether
    // the eye or the focus is meant.
    display_blocks_reset(command);
    // Any command other than CMD_EYE ends up setting the focus, so a further command would need a
    // branch of its own.
    if (command == CMD_EYE) dsp_set_eye(p.v);
    else dsp_set_focus(p.v);
    return script::none();
}
// The format and the command have to be changed as a pair; the format affects only parsing and
// error text, while the command decides which point moves.
PyObject *set_focus(PyObject *, PyObject *args) { return eye_or_focus(args, "O&:setFocus", CMD_FOCUS); }
PyObject *set_eye(PyObject *, PyObject *args) { return eye_or_focus(args, "O&:setEye", CMD_EYE); }

// Asks for the present focus at each call and returns it as a new list, so changing that list in
// the script does not move the view.
PyObject *get_focus(PyObject *, PyObject *) {
    double p[3];
    get_focus_point(p);
    return script::point_list(p);
}

PyObject *get_eye(PyObject *, PyObject *) {
    double p[3];
    get_eye_point(p);
    return script::point_list(p);
}

PyObject *cursor(PyObject *, PyObject *args) {
    int on = 0;
    if (!PyArg_ParseTuple(args, "O&:cursor", script::int32_arg, &on)) return nullptr;
    // The number is passed on as given, not reduced to on or off as in autobox and setVane.
    gst_cursor_switch(on);
    return script::none();
}

// Each target has a pair of methods, one passing 1 and one passing 0, so general, viewport and
// message suppression are switched separately. Undoing one needs the unsuppress method of the same
// target.
PyObject *suppress_switch(int target, int on) {
    stmt_suppress(target, on);
    return script::none();
}
PyObject *suppress(PyObject *, PyObject *) { return suppress_switch(kSuppressGeneral, 1); }
PyObject *suppress_view(PyObject *, PyObject *) { return suppress_switch(kSuppressViewport, 1); }
PyObject *suppress_message(PyObject *, PyObject *) { return suppress_switch(kSuppressMessage, 1); }
PyObject *unsuppress(PyObject *, PyObject *) { return suppress_switch(kSuppressGeneral, 0); }
PyObject *unsuppress_view(PyObject *, PyObject *) { return suppress_switch(kSuppressViewport, 0); }
PyObject *unsuppress_message(PyObject *, PyObject *) { return suppress_switch(kSuppressMessage, 0); }

PyObject *set_vane(PyObject *, PyObject *args) {
    int on = 0;
    if (!PyArg_ParseTuple(args, "O&:setVane", script::int32_arg, &on)) return nullptr;
    // The statement's word for off is 2, not 0: setVane(0) passes 2, and setVane(1) or any other
    // nonzero number passes 1.
    statement_vane(on ? 1 : 2, nullptr, -1);
    return script::none();
}

// Several names share a function here: iso1 to iso4 run iso, and setVista runs set_elevation. A
// change to either function therefore shows under each of its names.
const ScriptMethodImpl kMethods[] = {
    {"box", box, METH_VARARGS},
    {"autobox", autobox, METH_VARARGS},
    {"extents", extents, METH_VARARGS},
    {"fit", fit, METH_VARARGS},
    {"plan", plan, METH_VARARGS},
    {"underneath", underneath, METH_VARARGS},
    {"east", east, METH_VARARGS},
    {"west", west, METH_VARARGS},
    {"north", north, METH_VARARGS},
    {"south", south, METH_VARARGS},
    {"isometric", isometric, METH_VARARGS},
    {"iso1", iso, METH_VARARGS},
    {"iso2", iso, METH_VARARGS},
    {"iso3", iso, METH_VARARGS},
    {"iso4", iso, METH_VARARGS},
    {"perspective", perspective, METH_VARARGS},
    {"orthogonal", orthogonal, METH_VARARGS},
    {"grid", grid, METH_VARARGS},
    {"setAngle", set_angle, METH_VARARGS},
    {"getAngle", get_angle, METH_VARARGS},
    {"setDepth", set_depth, METH_VARARGS},
    {"setElevation", set_elevation, METH_VARARGS},
    {"setScope", set_scope, METH_VARARGS},
    {"setVista", set_elevation, METH_VARARGS},
    {"setFocus", set_focus, METH_VARARGS},
    {"getFocus", get_focus, METH_VARARGS},
    {"setEye", set_eye, METH_VARARGS},
    {"getEye", get_eye, METH_VARARGS},
    {"cursor", cursor, METH_VARARGS},
    {"suppress", suppress, METH_VARARGS},
    {"suppressView", suppress_view, METH_VARARGS},
    {"suppressMessage", suppress_message, METH_VARARGS},
    {"unsuppress", unsuppress, METH_VARARGS},
    {"unsuppressView", unsuppress_view, METH_VARARGS},
    {"unsuppressMessage", unsuppress_message, METH_VARARGS},
    {"setVane", set_vane, METH_VARARGS},
};

}  // namespace

// The pointer leads to static data that outlives the call. The count goes with it because nothing
// in the table marks its end.
const ScriptMethodImpl *viewing_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
