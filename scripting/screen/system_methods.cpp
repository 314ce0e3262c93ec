// The module System.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/gui/cursor_statements.h"
#include "commands/panel/notify_polling.h"
#include "commands/panel/window_decorations.h"
#include "commands/settings/run_settings.h"
#include "gwin/input/event_store.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "scripting/method_conventions.h"
#include "scripting/screen/screen_methods.h"
#include "scripting/statement_lines.h"

using script::Text;

namespace {

// The longest name, value, message or rubber text; the longest unit code.
constexpr size_t kTextMax = 131, kUnitMax = 3;
// The hotkey codes a poll ends on: elements 1 to 128 of the keys variable.
constexpr int kHotkeys = 128;
// The language variables that a poll works with. The points and the string are emptied before each
// poll; the keys are not, so codes written by setHotkeys stay in force from one poll to the next
// until setHotkeys changes them.
const char kPoint1[] = "Py___P1___", kPoint2[] = "Py___P2___", kString[] = "Py___S1___", kKeys[] = "Py___SIN___";

// Reads one number of the last poll's event. The value is truncated toward zero on its way to a
// Python int, and it starts at 0 so that the result is defined even if nothing is written.
PyObject *event_value(int which) {
    double value = 0;
    gwin_polling_value(which, &value);
    return PyLong_FromLong(long(value));
}

PyObject *get_vb(PyObject *, PyObject *) { return event_value(kPollVB); }
PyObject *get_wt(PyObject *, PyObject *) { return event_value(kPollWT); }
PyObject *get_mn(PyObject *, PyObject *) { return event_value(kPollMN); }
PyObject *get_bn(PyObject *, PyObject *) { return event_value(kPollBN); }
PyObject *get_ln(PyObject *, PyObject *) { return event_value(kPollLN); }
PyObject *get_rn(PyObject *, PyObject *) { return event_value(kPollRN); }

// ST whole: a control's text may be longer than the language's 131
// characters, and the script gets all of it.
PyObject *get_st(PyObject *, PyObject *) {
    const GuiEventRecord &r = gui_event_record();
    // A negative length counts as 0; converted directly to size_t, -1 would become a huge size and
    // the read would run far past the text.
    return script::text_result(r.st, size_t(r.st_length > 0 ? r.st_length : 0));
}

// None stands for several cases: a name that is too long or empty, a setting that does not exist
// and one whose value is empty. A script cannot tell them apart.
PyObject *getenv_method(PyObject *, PyObject *args) {
    Text name;
    if (!PyArg_ParseTuple(args, "O&:getenv", script::text_arg, &name)) return nullptr;
    if (!script::text_fits(name, kTextMax, "System.getenv")) return script::none();
    // Settings are stored under upper-case names by setenv_take_value, so the lookup must use the
    // same form: "home" finds HOME.
    const std::string upper = script::upper_case(name.bytes.substr(0, name.bytes.find('\0')));
    if (upper.empty()) return script::none();
    char *value = vel_getenv(upper.c_str());
    if (!value) return script::none();
    // At most 131 characters are copied; a value of 200 comes back as its first 131.
    std::string text(value, strnlen(value, kTextMax));
    // The text from vel_getenv belongs to this method, which must release it on each path where it
    // is not null. The copy above has to come first, since the buffer is gone afterwards.
    std::free(value);
    if (text.empty()) return script::none();
    return script::text_result(text);
}

PyObject *setenv_method(PyObject *, PyObject *args) {
    Text name, value;
    if (!PyArg_ParseTuple(args, "O&O&:setenv", script::text_arg, &name, script::text_arg, &value)) return nullptr;
    if (!script::text_fits(name, kTextMax, "System.setenv") || !script::text_fits(value, kTextMax, "System.setenv"))
        return script::none();
    // The name must go first: the second step reads the pending name that the first one leaves,
    // and would otherwise store the value under the name of an earlier call. Both texts end at
    // their first zero byte because they are passed as C strings.
    setenv_take_name(name.bytes.c_str());
    setenv_take_value(value.bytes.c_str());
    return script::none();
}

// The statement's rubber letter of the first letter of an upper-cased
// text; empty for no rubber band.
std::string rubber_letter(const std::string &rubber) {
    static const char kLetters[] = "LRCHVUO";
    // The test for an empty text is needed because strchr also finds the closing zero byte;
    // without it an empty text would pass and yield a blank instead of no letter.
    if (rubber.empty() || !std::strchr(kLetters, rubber[0])) return "";
    // Moves the capital to lower case by its distance from 'A': "LINE" gives "l", while "BOX" has
    // already returned empty since B is not in the list.
    return std::string(1, char(rubber[0] - 'A' + 'a'));
}

// Fills the polling block, runs the wait and returns None. The script then fetches the outcome
// with getVB, getST and the other getters, which see only the latest event.
PyObject *polling(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"msg", "cc", "rubber", "latch", "highl", "cursor", "timeout", nullptr};
    Text msg, rubber;
    // cc is the one switch that is on unless the script turns it off. The timeout's -1 means that
    // none was given.
    int cc = 1, latch = 0, highl = 0, cursor = 0, timeout = -1;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&O&O&O&O&:polling", const_cast<char **>(names),
                                     script::text_arg, &msg, script::int32_arg, &cc, script::text_arg, &rubber,
                                     script::int32_arg, &latch, script::int32_arg, &highl, script::int32_arg,
                                     &cursor, script::int32_arg, &timeout))
        return nullptr;
    if (!script::text_fits(msg, kTextMax, "System.polling") || !script::text_fits(rubber, kTextMax, "System.polling"))
        return script::none();
    const std::string message = msg.bytes.substr(0, msg.bytes.find('\0'));
    const std::string band = script::upper_case(rubber.bytes.substr(0, rubber.bytes.find('\0')));

    // The block is reset only after every argument has been accepted; from here on just the
    // options asked for are written, and the rest keep their reset values.
    polling_params_reset();
    PollingParams &p = polling_params();
    if (cc) p.cc = 1;
    const std::string letter = rubber_letter(band);
    if (!letter.empty()) polling_params_set_type(letter.c_str());
    if (cursor) p.three_d = 1;
    if (latch) p.l = 1;
    if (highl) p.h = 1;
    // Only -1 is held back. A timeout of 0 is a real value and is passed on, as are other negative
    // numbers.
    if (timeout != -1) p.timeout = timeout;
    int status = 0;
    // The results of the previous poll are wiped first, so that a poll ending without a point or a
    // text does not leave the old ones to be read as new.
    var_undefine_pnt_or_element(kPoint1, 0, &status);
    var_undefine_pnt_or_element(kPoint2, 0, &status);
    hst_set_str(kString, 0, "");
    polling_params_set_variable(&p.op1, kPoint1, 0);
    polling_params_set_variable(&p.op2, kPoint2, 0);
    polling_params_set_variable(&p.os, kString, 0);
    // The keys variable is named with element 1, where setHotkeys begins writing; the points and
    // the string are plain variables and take 0.
    polling_params_set_variable(&p.sin, kKeys, 1);
    if (!message.empty()) polling_params_add_text(message.c_str());
    polling_apply();
    return script::none();
}

PyObject *get_current_position(PyObject *, PyObject *) {
    double cc[3];
    smt_vec_get_cc(cc);
    return script::point_list(cc);
}

PyObject *units(PyObject *, PyObject *args) {
    Text code;
    if (!PyArg_ParseTuple(args, "O&:units", script::text_arg, &code)) return nullptr;
    if (!script::text_fits(code, kUnitMax, "System.units")) return script::none();
    std::string c = script::upper_case(code.bytes.substr(0, code.bytes.find('\0')));
    char padded[5] = {0, 0, 0, 0, 0};
    // The buffer holds the four characters of a table code and the closing zero byte. The length
    // test above keeps the code within it.
    std::memcpy(padded, c.data(), c.size());
    // Short codes are filled with blanks to the table's width: "mm" becomes "MM" and two blanks,
    // "m" becomes "M" and three. An empty code or one of three characters is not filled, keeps a
    // zero byte within the first four places and so matches no entry.
    if (c.size() == 1 || c.size() == 2) std::memset(padded + c.size(), ' ', 4 - c.size());
    // Only a code of the units table: any other would leave a unit that no
    // length can be converted to.
    static const char *const kCodes[] = {"PP  ", "MM  ", "CM  ", "DM  ", "M   ", "DC  ",
                                         "HC  ", "KM  ", "IN  ", "FT  ", "YD  ", "MI  "};
    for (const char *known : kCodes)
        if (std::memcmp(known, padded, 5) == 0) {
            set_current_units(padded);
            return script::none();
        }
    // An unknown code gives an error line and None, not an exception; the script goes on with the
    // unit it had.
    vel_printf("(E) System.units: %s is no unit code\n", c.c_str());
    return script::none();
}

// Three ints out of an iterable (red, green, blue percentages); a
// TypeError when the object is not such an iterable.
bool colour_arg(PyObject *object, double out[3], const char *which) {
    PyObject *iterator = PyObject_GetIter(object);
    int n = 0;
    bool ok = iterator != nullptr;
    // Draws at most three items, so even an endless iterator comes to a stop here.
    while (ok && n < 3) {
        PyObject *item = PyIter_Next(iterator);
        // A null item means either the end or an error raised by the iterator. The check of
        // PyErr_Occurred after the loop tells them apart.
        if (!item) break;
        int value = 0;
        // The type check comes first so that a float such as 50.0 is refused; True and False pass,
        // since Python's bool is a kind of int.
        ok = PyLong_Check(item) && script::int32_arg(item, &value);
        Py_DECREF(item);
        if (ok) out[n++] = value;
    }
    Py_XDECREF(iterator);
    if (ok && n == 3 && !PyErr_Occurred()) return true;
    // Whatever error was pending, such as a failure in the iterator or a number out of range, is
    // replaced by one TypeError that names the argument.
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "setDynamicInput: %s takes three ints", which);
    return false;
}

PyObject *set_dynamic_input(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"mode", "width1", "width2", "back", "fore", nullptr};
    int mode = 0, width1 = 100, width2 = 100;
    // The "O" format lends these references, so they must not be released here. They stay null
    // when the argument is omitted, and the colour then keeps its reset value.
    PyObject *back = nullptr, *fore = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "O&|O&O&OO:setDynamicInput", const_cast<char **>(names),
                                     script::int32_arg, &mode, script::int32_arg, &width1, script::int32_arg,
                                     &width2, &back, &fore))
        return nullptr;
    double back_colour[3], fore_colour[3];
    // Both colours are read before the reset, so a bad fore leaves the block unchanged even when
    // back was good.
    if (back && !colour_arg(back, back_colour, "back")) return nullptr;
    if (fore && !colour_arg(fore, fore_colour, "fore")) return nullptr;
    dynainput_params_reset();
    DynamicInputParams &p = dynainput_params();
    p.mode = mode;
    // A width counts only in the modes that use it: with mode 1 a given width2 is ignored, with
    // mode 2 both are written, and with mode 0 neither is.
    if (mode > 0) p.width1 = width1;
    if (mode == 2) p.width2 = width2;
    if (back) dynainput_params_set_colour(p.background, back_colour);
    if (fore) dynainput_params_set_colour(p.text, fore_colour);
    dynainput_params_apply();
    return script::none();
}

PyObject *snap(PyObject *, PyObject *args) {
    int on = 0, colour = 0, style = 0, pointer = 0;
    if (!PyArg_ParseTuple(args, "O&O&O&O&:snap", script::int32_arg, &on, script::int32_arg, &colour,
                          script::int32_arg, &style, script::int32_arg, &pointer))
        return nullptr;
    gst_snap_reset();
    SnapParams &s = snap_params();
    s.on = on;
    s.mode = colour;
    s.shape = style;
    // Any nonzero pointer sets the lock; with 0 it stays as the reset left it.
    if (pointer) s.lock = 1;
    gst_snap_apply();
    return script::none();
}

// Blocks: nothing is dispatched while it sleeps.
PyObject *sleep_method(PyObject *, PyObject *args) {
    double seconds = 0;
    if (!PyArg_ParseTuple(args, "d:sleep", &seconds)) return nullptr;
    // Written as a negation so that NaN, which compares false with everything, returns here
    // together with zero and negative times.
    if (!(seconds > 0)) return script::none();
    // Whole milliseconds, half a one rounded up (at most a year).
    const double kLongest = 365.0 * 24 * 3600;
    // The cap is applied before the conversion, as a huge or infinite number would not fit the
    // integer. 0.0004 seconds gives 0.9 and thus 0 ms; 0.0016 gives 2.1 and thus 2 ms.
    const long long ms = (long long)(std::min(seconds, kLongest) * 1000.0 + 0.5);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return script::none();
}

PyObject *get_box(PyObject *, PyObject *) {
    double a[3], b[3];
    coord_get_point_a(a);
    coord_get_point_b(b);
    return Py_BuildValue("[[ddd],[ddd]]", a[0], a[1], a[2], b[0], b[1], b[2]);
}

// setHotkeys(0) or setHotkeys(switch, codes): the codes are read whole
// before any is written, so a list that does not parse changes nothing.
PyObject *set_hotkeys(PyObject *, PyObject *args) {
    // The tuple is taken apart by hand because the second argument is required only when the
    // switch is on; with 0 it may be missing and is not looked at.
    const Py_ssize_t n = PyTuple_Size(args);
    if (n < 1 || n > 2) {
        PyErr_SetString(PyExc_TypeError, "setHotkeys takes a switch and a sequence of ints");
        return nullptr;
    }
    int on = 0;
    if (!script::int32_arg(PyTuple_GET_ITEM(args, 0), &on)) return nullptr;
    if (on == 0) {
        for (int i = 1; i <= kHotkeys; ++i) hst_set_num_element(kKeys, i, 0);
        return script::none();
    }
    if (n < 2) {
        PyErr_SetString(PyExc_TypeError, "setHotkeys: the codes are missing");
        return nullptr;
    }
    PyObject *iterator = PyObject_GetIter(PyTuple_GET_ITEM(args, 1));
    if (!iterator) return nullptr;
    std::vector<int> codes;
    // Stops at 128 codes, the number of elements a poll looks at; further items are not drawn from
    // the iterator.
    while (codes.size() < size_t(kHotkeys)) {
        PyObject *item = PyIter_Next(iterator);
        if (!item) break;
        int code = 0;
        const bool ok = PyLong_Check(item) && script::int32_arg(item, &code);
        Py_DECREF(item);
        if (!ok) {
            Py_DECREF(iterator);
            // int32_arg may already have set an error of its own, for instance for a number out of
            // range. That one is kept, and the TypeError is set only when none is pending.
            if (!PyErr_Occurred()) PyErr_SetString(PyExc_TypeError, "setHotkeys: every code must be an int");
            return nullptr;
        }
        codes.push_back(code);
    }
    Py_DECREF(iterator);
    // The loop also ends when the iterator raises an error, so this must be checked before any
    // code is written.
    if (PyErr_Occurred()) return nullptr;
    // Elements count from 1: the codes 65 and 66 go to elements 1 and 2. Elements after the last
    // code keep their contents; setHotkeys(0) sets all 128 to zero.
    for (size_t i = 0; i < codes.size(); ++i) hst_set_num_element(kKeys, int(i) + 1, codes[i]);
    return script::none();
}

PyObject *uncursor(PyObject *, PyObject *) {
    gst_uncursor();
    return script::none();
}

// Prints its three optional numbers, each 0 when omitted, and changes no setting.
PyObject *foo(PyObject *, PyObject *args, PyObject *keywords) {
    static const char *const names[] = {"voltage", "state", "action", nullptr};
    int voltage = 0, state = 0, action = 0;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "|O&O&O&:foo", const_cast<char **>(names), script::int32_arg,
                                     &voltage, script::int32_arg, &state, script::int32_arg, &action))
        return nullptr;
    vel_printf("voltage = %d\n", voltage);
    vel_printf("state   = %d\n", state);
    vel_printf("action  = %d\n", action);
    return script::none();
}

// A method with keywords takes a third parameter, so its entry needs both script_routine to fit
// the table's type and METH_KEYWORDS to make Python pass that parameter. The flag and the
// signature must be changed together.
const ScriptMethodImpl kMethods[] = {
    {"getenv", getenv_method, METH_VARARGS},
    {"setenv", setenv_method, METH_VARARGS},
    {"polling", script_routine(polling), METH_VARARGS | METH_KEYWORDS},
    {"getVB", get_vb, METH_VARARGS},
    {"getWT", get_wt, METH_VARARGS},
    {"getMN", get_mn, METH_VARARGS},
    {"getBN", get_bn, METH_VARARGS},
    {"getLN", get_ln, METH_VARARGS},
    {"getRN", get_rn, METH_VARARGS},
    {"getST", get_st, METH_VARARGS},
    {"getCurrentPosition", get_current_position, METH_VARARGS},
    {"units", units, METH_VARARGS},
    {"setDynamicInput", script_routine(set_dynamic_input), METH_VARARGS | METH_KEYWORDS},
    {"snap", snap, METH_VARARGS},
    {"sleep", sleep_method, METH_VARARGS},
    {"getBox", get_box, METH_VARARGS},
    {"setHotkeys", set_hotkeys, METH_VARARGS},
    {"uncursor", uncursor, METH_VARARGS},
    {"foo", script_routine(foo), METH_VARARGS | METH_KEYWORDS},
};

}  // namespace

// Hands out the static table with its length, which the compiler works out from the array, so a
// new entry needs no count to be updated.
const ScriptMethodImpl *system_methods(int *count) {
    *count = int(sizeof kMethods / sizeof kMethods[0]);
    return kMethods;
}
