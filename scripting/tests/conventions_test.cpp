// The shared conventions of the methods: the argument converters, point
// sequences, texts that keep every byte, and the results.
#include <cstring>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/variables/variable_store.h"
#include "commands/creation/marker_items.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "scripting/method_conventions.h"
#include "scripting/modules/module_velko.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

// The exception the converter left, by its type's name; "" when none.
std::string pending_error() {
    if (!PyErr_Occurred()) return "";
    PyObject *type = nullptr, *value = nullptr, *tb = nullptr;
    // PyErr_Fetch also clears the exception, so the next case starts with none pending. It hands
    // over three references, released below once the name is copied.
    PyErr_Fetch(&type, &value, &tb);
    std::string name = reinterpret_cast<PyTypeObject *>(type)->tp_name;
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(tb);
    return name;
}

// The container must be a tuple of exactly three, while its elements may be any of the number
// types tried here: True counts as 1 and 2**3 as 8. A list of three good numbers is still refused.
TEST_F(Scripting, PointsAreTuplesOfThreeNumbersOnly) {
    const struct {
        const char *expression;
        const char *error;
        double x, y, z;
    } cases[] = {
        {"(1, 2.5, -3)", "", 1, 2.5, -3},
        {"(True, 2**3, 0.5)", "", 1, 8, 0.5},
        {"[1, 2, 3]", "TypeError", 0, 0, 0},
        {"(1, 2)", "TypeError", 0, 0, 0},
        {"(1, 2, 3, 4)", "TypeError", 0, 0, 0},
        {"(1, 'a', 3)", "TypeError", 0, 0, 0},
        {"None", "TypeError", 0, 0, 0},
    };
    for (const auto &c : cases) {
        PyObject *o = object(c.expression);
        ASSERT_NE(o, nullptr) << c.expression;
        script::Point p;
        const int ok = script::point_arg(o, &p);
        Py_DECREF(o);
        // The converters follow the "O&" rule of PyArg_Parse: 1 for success, 0 with an exception
        // set. An empty error column therefore means that 1 is expected.
        EXPECT_EQ(ok, *c.error ? 0 : 1) << c.expression;
        EXPECT_EQ(pending_error(), c.error) << c.expression;
        if (ok) {
            EXPECT_EQ(p.v[0], c.x) << c.expression;
            EXPECT_EQ(p.v[1], c.y) << c.expression;
            EXPECT_EQ(p.v[2], c.z) << c.expression;
        }
    }
}

TEST_F(Scripting, IntegersAreThirtyTwoBitsAndTextsKeepTheirBytes) {
    // Both ends of the range are tried with their neighbours: 2**31 - 1 converts, and 2**31 must
    // raise instead of wrapping to a negative number. 1.0 is refused although it is whole. The
    // lowest value is written as a difference because 2147483648 does not fit an int.
    const struct {
        const char *expression;
        const char *error;
        int value;
    } integers[] = {
        {"7", "", 7},
        {"-2**31", "", -2147483647 - 1},
        {"2**31 - 1", "", 2147483647},
        {"2**31", "OverflowError", 0},
        {"-2**31 - 1", "OverflowError", 0},
        {"1.0", "TypeError", 0},
        {"'1'", "TypeError", 0},
    };
    for (const auto &c : integers) {
        PyObject *o = object(c.expression);
        ASSERT_NE(o, nullptr) << c.expression;
        int v = 0;
        const int ok = script::int32_arg(o, &v);
        Py_DECREF(o);
        EXPECT_EQ(ok, *c.error ? 0 : 1) << c.expression;
        EXPECT_EQ(pending_error(), c.error) << c.expression;
        if (ok) {
            EXPECT_EQ(v, c.value) << c.expression;
        }
    }
    const struct {
        const char *expression;
        const char *error;
        std::string bytes;
    } texts[] = {
        {"'abc'", "", "abc"},
        {"'caf\\xe9'", "", "caf\xc3\xa9"},               // a str is taken as UTF-8
        {"b'caf\\xe9\\x00!'", "", std::string("caf\xe9\0!", 6)},  // bytes as given
        {"'caf\\udce9'", "", "caf\xe9"},                 // an escaped byte comes back as it was
        {"bytearray(b'xy')", "", "xy"},
        {"'\\ud800'", "UnicodeEncodeError", ""},
        {"5", "TypeError", ""},
    };
    for (const auto &c : texts) {
        PyObject *o = object(c.expression);
        ASSERT_NE(o, nullptr) << c.expression;
        script::Text t;
        const int ok = script::text_arg(o, &t);
        // The object is released before t.bytes is compared, so the converter must have copied the
        // bytes and not kept a pointer into the object.
        Py_DECREF(o);
        EXPECT_EQ(ok, *c.error ? 0 : 1) << c.expression;
        EXPECT_EQ(pending_error(), c.error) << c.expression;
        if (ok) {
            EXPECT_EQ(t.bytes, c.bytes) << c.expression;
        }
    }
    // Back to a script every byte is kept: the 8-bit text decodes, and
    // encodes to the very same bytes.
    PyObject *s = script::text_result("caf\xe9\xff", 5);
    ASSERT_NE(s, nullptr);
    // 0xe9 followed by 0xff is no valid UTF-8, so the bytes match only if they were escaped on the
    // way in and restored on the way out.
    EXPECT_EQ(script::script_text_bytes(s), "caf\xe9\xff");
    Py_DECREF(s);
}

// A bad element is dropped without an error, and only an object that cannot be iterated gives -1.
// Of the five elements in the third case the list, the string and the pair go, which leaves 2
// points. The generator shows that the elements need not come from a list or tuple.
TEST_F(Scripting, PointSequencesSkipBadElementsAndNeedAnIterable) {
    const struct {
        const char *expression;
        int result;
        size_t points;
    } cases[] = {
        {"[(0, 0, 0), (1, 2, 3)]", 0, 2},
        {"((x, 0, 0) for x in range(3))", 0, 3},
        {"[(0, 0, 0), [1, 2, 3], 'abc', (1, 2), (4, 5, 6)]", 0, 2},
        {"[]", 0, 0},
        {"5", -1, 0},
    };
    for (const auto &c : cases) {
        PyObject *o = object(c.expression);
        ASSERT_NE(o, nullptr) << c.expression;
        std::vector<script::Point> points;
        EXPECT_EQ(script::point_sequence(o, &points), c.result) << c.expression;
        Py_DECREF(o);
        EXPECT_EQ(points.size(), c.points) << c.expression;
        // With a result of 0 no exception may be left over from a skipped element, or it would
        // surface in a later Python call.
        EXPECT_EQ(pending_error(), c.result ? "TypeError" : "") << c.expression;
    }
}

TEST_F(Scripting, EightBitTextsReachTheVariablesAndComeBack) {
    // The first line holds two bytes that are not UTF-8 and compares them after the round trip.
    // Then 131 characters fit and 132 are refused, after which UX still has its earlier 131.
    const auto lines = console({
        "Velko.parse('STRINGS TX, UX')",
        "Velko.setstring('TX', b'caf\\xe9\\xff')",
        "print(Velko.getstring('TX').encode('utf-8', 'surrogateescape') == b'caf\\xe9\\xff')",
        "Velko.setstring('UX', 'x' * 131); print(len(Velko.getstring('UX')))",
        "Velko.setstring('UX', 'x' * 132); print(len(Velko.getstring('UX')))",
    });
    int status = 0;
    // The variables outlive the console run, so they are deleted here to keep them from later
    // tests.
    var_delete_str("TX", &status);
    var_delete_str("UX", &status);
    EXPECT_EQ(lines, (std::vector<std::string>{"True", "131", "(E) Velko.setstring: the text is longer than 131 characters",
                                               "131"}));
}

// Up to 255 characters make one line, and no characters make none. From 256 on an empty line comes
// first, then the text, of which 1023 characters are shown at most: 2000 give lines of 0 and 1023.
TEST_F(Scripting, PrintoutCutsLongTextsIntoLinePieces) {
    const struct {
        size_t length;
        std::vector<size_t> lines;  // the lengths of the lines shown
    } cases[] = {
        {0, {}},
        {255, {255}},
        {256, {0, 256}},
        {300, {0, 300}},
        {2000, {0, 1023}},
    };
    for (const auto &c : cases) {
        OutputCapture capture;
        velko_printout_text(std::string(c.length, 'a'));
        // Flushed before the capture is read, so that output still held back is counted too.
        message_flush();
        std::vector<size_t> lengths;
        for (const std::string &l : capture.lines()) lengths.push_back(l.size());
        EXPECT_EQ(lengths, c.lines) << c.length;
    }
}

TEST_F(Scripting, ACreatingMethodReturnsTheNewItemOrNoneAndKeepsTheCurrentPoint) {
    double start[3];
    smt_vec_get_cc(start);
    // A point that the line below neither starts nor ends at, so a current point moved by the
    // statement would show.
    const double mark[3] = {1, 2, 3};
    smt_vec_set_cc(mark);
    const int before = last_item_handle();
    PyObject *nothing = nullptr, *made = nullptr;
    {
        // Its destructor puts the current point back at the closing brace, which is why now is
        // read only after the block.
        script::CurrentPointKeeper keep;
        nothing = script::created_item(before);  // nothing made: no older item's id
        prs_eparser_batline("LINES;(0,0,0),(5,0,0);;");
        made = script::created_item(before);
    }
    double now[3];
    smt_vec_get_cc(now);
    // The test's own starting point is restored ahead of the checks, since a failing ASSERT leaves
    // the function at once.
    smt_vec_set_cc(start);
    EXPECT_EQ(nothing, Py_None);
    ASSERT_TRUE(made && PyLong_Check(made));
    // The script gets the item's id in the workspace, not its record handle.
    EXPECT_EQ(PyLong_AsLong(made), get_last_item()->id);
    EXPECT_NE(last_item_handle(), before);
    Py_XDECREF(nothing);
    Py_XDECREF(made);
    EXPECT_EQ(now[0], 1);
    EXPECT_EQ(now[1], 2);
    EXPECT_EQ(now[2], 3);
}

}  // namespace
