// System, Display, Viewing and Gwindow as a script reaches them: the values
// a method leaves are read back from the part of the program that owns
// them, and the messages are the statements' own.
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/velko-occ/script_layer.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/gui/cursor_statements.h"
#include "commands/gui/grid_statement.h"
#include "commands/panel/notify_polling.h"
#include "commands/panel/window_decorations.h"
#include "commands/settings/run_settings.h"
#include "commands/testing/command_state_testing.h"
#include "graphics/graphics_startup.h"
#include "graphics/solid_drawing/pipe_wire.h"
#include "graphics/testing/graphics_testing.h"
#include "graphics/views/view_operations.h"
#include "gwin/input/event_store.h"
#include "gwin/testing/state_resets.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/settings.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

// Fixture for the screen tests. The settings, polling and grid records it touches belong to the
// program rather than to the fixture, so a change made by one test stays until something puts it
// back. SetUp clears what a test reads as empty or default, and TearDown restores what the tests
// here change. A new test that changes another record needs its own reset, in TearDown or at its
// end.
class Screen : public Scripting {
protected:
    // The base set-up runs first here and the base tear-down runs last below, so the fixture's own
    // calls fall between the two.
    void SetUp() override {
        Scripting::SetUp();
        // The exchange variables as the program's start declares them, and
        // no event left by an earlier test in this process.
        declare_script_exchange_vars();
        event_store_reset();
        // Points are read as absolute ones, as after a fresh start.
        coord_set_mode(0);
    }
    void TearDown() override {
        event_store_reset();
        settings_records_startup();
        // The units come from defaults_block(), so this has to follow settings_records_startup();
        // called earlier it would pass on whatever units the block still held.
        set_current_units(defaults_block().units);
        polling_params_reset();
        dynainput_params_reset();
        gst_grid_reset();
        // The approximation is passed by address, so the number needs a variable. The display
        // options test leaves it at 6, and 16 is put back here.
        const int approximation = 16;
        set_current_approximation(&approximation);
        graphics_options_reset();
        Scripting::TearDown();
    }
    // The name of the exception a Python expression raises ("" when none).
    static std::string raised(const std::string &expression) {
        // The lambda keeps the expression from running while object() evaluates the text. It runs
        // only in the call below, where an exception stays pending for this method to fetch. The
        // text must be an expression, since a lambda cannot hold a statement.
        PyObject *o = object(("(lambda: " + expression + ")").c_str());
        // A text that yields no function gets an answer of its own, so it can pass neither for "no
        // exception" nor for an expected exception name.
        if (!o) return "<error>";
        PyObject *r = PyObject_CallNoArgs(o);
        Py_DECREF(o);
        if (r) {
            Py_DECREF(r);
            return "";
        }
        PyObject *type, *val, *trace;
        // The fetch also clears the interpreter's pending error; left in place it would disturb
        // the next Python call. It hands over three references, and the value and the trace may be
        // null, hence Py_XDECREF below.
        PyErr_Fetch(&type, &val, &trace);
        // The name is copied into the string before the type is released. For a built-in exception
        // it is the bare name, such as "TypeError".
        std::string name = type ? reinterpret_cast<PyTypeObject *>(type)->tp_name : "";
        Py_XDECREF(type);
        Py_XDECREF(val);
        Py_XDECREF(trace);
        return name;
    }
    // Compares whole lines, so the expected text must carry its "(E) " prefix and a longer message
    // that merely contains it does not count.
    static bool has(const std::vector<std::string> &lines, const std::string &line) {
        for (const std::string &l : lines)
            if (l == line) return true;
        return false;
    }
};

TEST_F(Screen, EventValuesStartEmptyAndAnStOfAnyLengthComesBackWhole) {
    EXPECT_EQ(value("(System.getLN(), System.getRN(), System.getMN(), System.getBN(), System.getWT(), "
                    "System.getVB(), System.getST())"),
              "(0, 0, 0, 0, 0, 0, '')");
    // 300 characters is well past the 131 at which the System methods refuse a text, so this shows
    // that the event's text is not held to that limit.
    const std::string st(300, 'k');
    const int length = int(st.size());
    set_polling_text(st.c_str(), &length);
    // Code 5 picks the value that getWT reads: storing 7 under it makes System.getWT() answer 7.
    const int code = 5, wt = 7;
    set_polling_value(&code, &wt);
    EXPECT_EQ(value("len(System.getST())"), "300");
    EXPECT_EQ(value("System.getWT()"), "7");
}

TEST_F(Screen, SettingsAreWrittenAndReadTheSettingsWay) {
    // Each row runs set and then reads get, in table order. The rows show that a name's case does
    // not matter, that an unquoted value loses its blank ('x y' becomes 'xy') while a quoted one
    // keeps it, and that an empty value makes the name read as None. A set of "None" is a Python
    // expression that does nothing.
    struct Case {
        const char *set, *get, *expected;
    } cases[] = {
        {"System.setenv('velko_try', '12')", "System.getenv('VELKO_TRY')", "'12'"},
        {"System.setenv('abc', 'x y')", "System.getenv('aBc')", "'xy'"},
        {"System.setenv('abc', \"'x y'\")", "System.getenv('abc')", "'x y'"},
        {"System.setenv('abc', '')", "System.getenv('abc')", "None"},
        {"None", "System.getenv('')", "None"},
        {"None", "System.getenv('velko_never_set_here')", "None"},
    };
    for (const Case &c : cases) {
        console({c.set});
        EXPECT_EQ(value(c.get), c.expected) << c.set;
    }
    // Past the limit: refused whole, nothing stored.
    const auto lines = console({"System.setenv('abc', 'q' * 132)"});
    EXPECT_TRUE(has(lines, "(E) System.setenv: the text is longer than 131 characters"));
    // The fourth row left abc without a value, so None here shows that not even a shortened text
    // was stored.
    EXPECT_EQ(value("System.getenv('abc')"), "None");
    // The first row's setting would otherwise remain for later tests in the same process.
    vel_putenv("VELKO_TRY=");
}

TEST_F(Screen, PollingStartsFromAClearedRequestAndEndsAtItsTimeOut) {
    const auto start = std::chrono::steady_clock::now();
    // Old values are planted under two of the names the poll uses, so that the empty string and
    // None read afterwards show the poll cleared them.
    console({"Velko.setstring('Py___S1___', 'old')", "Velko.setpoint('Py___P1___', (1, 2, 3))"});
    auto lines = console({"System.polling(msg='pick a point', rubber='rubber', latch=1, highl=1, cursor=1, "
                          "timeout=200)"});
    const auto waited = std::chrono::steady_clock::now() - start;
    // The limit is 20 ms below the 200 ms time-out, which leaves room for timer granularity. There
    // is no upper limit, so a slow machine does not fail the test.
    EXPECT_GE(waited, std::chrono::milliseconds(180));
    EXPECT_TRUE(has(lines, "pick a point"));
    EXPECT_EQ(value("System.getVB()"), "6");
    const PollingParams &p = polling_params();
    EXPECT_EQ(p.rubber_type, 2);
    // With flags of 0 or 1 the sum is 4 only when all four are on. The call does not pass cc, so
    // this also shows that cc is on by default.
    EXPECT_EQ(p.cc + p.l + p.h + p.three_d, 4);
    // The four names are joined in the order op1, op2, os, sin, so one comparison catches a wrong
    // name as well as two that are swapped.
    EXPECT_EQ(p.op1.name + p.op2.name + p.os.name + p.sin.name, "Py___P1___Py___P2___Py___S1___Py___SIN___");
    EXPECT_EQ(value("(Velko.getstring('Py___S1___'), Velko.getpoint('Py___P1___'))"), "('', None)");
    // The next poll keeps nothing of this one.
    lines = console({"System.polling(msg='second', rubber='x', cc=0, timeout=10)"});
    EXPECT_TRUE(has(lines, "second"));
    EXPECT_FALSE(has(lines, "pick a point"));
    EXPECT_EQ(polling_params().text, "second");
    // All three must be 0: 'x' selects no rubber type, cc is passed as 0, and l, which is left
    // out, must not keep the first poll's latch.
    EXPECT_EQ(polling_params().rubber_type + polling_params().cc + polling_params().l, 0);
    console({"System.polling(rubber='o', timeout=10)"});
    EXPECT_EQ(polling_params().rubber_type, 11);
    // Texts past the limit arm nothing.
    polling_params_reset();
    lines = console({"System.polling(msg='m' * 132, timeout=10)"});
    EXPECT_TRUE(has(lines, "(E) System.polling: the text is longer than 131 characters"));
    // The reset above emptied the name, so finding it still empty shows that the refusal came
    // before the request was filled in.
    EXPECT_EQ(polling_params().op1.name, "");
}

TEST_F(Screen, HotkeysFillTheKeysArrayAndWrongShapesChangeNothing) {
    // Reads one element of the array through Python and turns the printed number back into a
    // double. Indexes start at 1.
    auto key = [](int i) {
        return std::atof(value(("Velko.getnumericarray('Py___SIN___', " + std::to_string(i) + ")").c_str()).c_str());
    };
    // The range gives 200 values, more than the 128 elements checked here, and shows that a
    // sequence other than a list is accepted.
    console({"System.setHotkeys(1, range(1, 201))"});
    EXPECT_EQ(key(1), 1);
    EXPECT_EQ(key(128), 128);
    console({"System.setHotkeys(1, [27, 13])"});
    EXPECT_EQ(key(1), 27);
    EXPECT_EQ(key(2), 13);
    // A shorter list overwrites only as many elements as it has: the third still holds the 3 from
    // the range above.
    EXPECT_EQ(key(3), 3);
    // In [4, 'a'] a good value comes before the bad one. The first key staying 27 shows that the
    // whole list is checked before anything is written.
    for (const char *bad : {"System.setHotkeys(1)", "System.setHotkeys(1, 5)", "System.setHotkeys(1, [4, 'a'])",
                            "System.setHotkeys('1', [4])", "System.setHotkeys(1, [4], 2)"}) {
        EXPECT_EQ(raised(bad), "TypeError") << bad;
        EXPECT_EQ(key(1), 27) << bad;
    }
    console({"System.setHotkeys(0)"});
    EXPECT_EQ(key(2) + key(128), 0);
}

TEST_F(Screen, DynamicInputChecksItsWidthsAndScalesItsColours) {
    auto lines = console({"System.setDynamicInput(1, width1=0)"});
    EXPECT_TRUE(has(lines, "(E) Bad width for first edit control in dynamic input")) << lines.size();
    lines = console({"System.setDynamicInput(2, width1=50, width2=0)"});
    EXPECT_TRUE(has(lines, "(E) Bad width for second edit control in dynamic input"));
    // Colours are given on a scale to 100 and stored on a scale to 254: 100 becomes 254, 50
    // becomes 127, and 3 becomes 7 (3 * 2.54 = 7.62, fraction dropped). A list and a tuple are
    // both accepted.
    console({"System.setDynamicInput(2, back=[100, 50, 0], fore=(1, 2, 3))"});
    const DynamicInputParams &p = dynainput_params();
    EXPECT_EQ(p.mode, 2);
    // Neither width is passed in this call, so the total of 200 comes from the defaults.
    EXPECT_EQ(p.width1 + p.width2, 200);
    EXPECT_EQ(p.background[0], 254);
    EXPECT_EQ(p.background[1], 127);
    EXPECT_EQ(p.text[2], 7);
    for (const char *bad : {"System.setDynamicInput(1, back=5)", "System.setDynamicInput(1, back=[1, 2])",
                            "System.setDynamicInput(1, fore=[1, 2, 'x'])", "System.setDynamicInput()"}) {
        EXPECT_EQ(raised(bad), "TypeError") << bad;
        // The bad calls that pass a mode pass 1, so a mode still at 2 shows that the arguments are
        // checked before any is stored.
        EXPECT_EQ(dynainput_params().mode, 2) << bad;
    }
    // Mode 0 does not check the widths: the width1=0 that mode 1 refused brings no such message
    // here.
    lines = console({"System.setDynamicInput(0, width1=0)"});
    EXPECT_FALSE(has(lines, "(E) Bad width for first edit control in dynamic input"));
}

TEST_F(Screen, UnitCodesArePaddedAndUnknownOnesRefused) {
    struct Case {
        const char *call, *units;
    } cases[] = {{"System.units('mm')", "MM  "}, {"System.units('in')", "IN  "}, {"System.units('m')", "M   "}};
    for (const Case &c : cases) {
        console({c.call});
        // The field is read as exactly four characters, blanks included, without relying on a
        // closing null.
        EXPECT_EQ(std::string(working_values().units, 4), c.units) << c.call;
    }
    // Both codes fit the four-character field, so it is not their length that gets them refused.
    // The units must stay at "M   ", which the last row above left.
    for (const char *bad : {"System.units('mmmm')", "System.units('zz')"}) {
        const auto lines = console({bad});
        ASSERT_FALSE(lines.empty()) << bad;
        // The first 17 characters are exactly "(E) System.units:"; the wording after them is left
        // open.
        EXPECT_EQ(lines[0].substr(0, 17), "(E) System.units:") << bad;
        EXPECT_EQ(std::string(working_values().units, 4), "M   ") << bad;
    }
}

TEST_F(Screen, SnapSleepFooAndTheBox) {
    console({"System.snap(1, 3, 2, 1)"});
    // Each setting takes its own decimal place, so one number checks all four: 1*1000 + 3*100 +
    // 2*10 + 1 = 1321.
    EXPECT_EQ(snap_params().on * 1000 + snap_params().mode * 100 + snap_params().shape * 10 + snap_params().lock,
              1321);
    const auto start = std::chrono::steady_clock::now();
    // A negative time must return at once instead of waiting or failing.
    console({"System.sleep(-5)"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    console({"System.sleep(0.05)"});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_EQ(console({"System.foo(1, 2, action=3)"}),
              (std::vector<std::string>{"voltage = 1", "state   = 2", "action  = 3"}));
    console({"Viewing.extents((0, 0, 0), (10, 10, 10))"});
    EXPECT_EQ(value("System.getBox()"), "[[0.0, 0.0, 0.0], [10.0, 10.0, 10.0]]");
    EXPECT_EQ(value("[type(c) for c in System.getCurrentPosition()]"), "[<class 'float'>, <class 'float'>, <class 'float'>]");
}

TEST_F(Screen, DisplayOptionsStoreWhatTheirStatementsStore) {
    // The rows depend on their order, because a refused call is recognised by the value the row
    // before it left: arc approximation 7 stores 6, and 300 and 3 then leave that 6. Three digits
    // with trail=1 store 19 (3 + 16), but zero digits store 0 whatever trail says. A percentage
    // border is stored as a negative number, so 10 becomes -10 while -5 stays -5. The read
    // functions capture nothing and look at the live state after the call.
    struct Case {
        const char *call;
        double (*read)();
        double expected;
    } cases[] = {
        {"Display.annotationAngle('full')", [] { return double(run_settings().angle); }, 1},
        {"Display.annotationAngle('haLF')", [] { return double(run_settings().angle); }, 0},
        {"Display.annotationAngle('full')", [] { return double(run_settings().angle); }, 1},
        {"Display.annotationAngle('')", [] { return double(run_settings().angle); }, 1},
        {"Display.annotationAngle('fool')", [] { return double(run_settings().angle); }, 0},
        {"Display.pipeMode('lines')", [] { return double(pipe_wire_settings().outline); }, 0},
        {"Display.pipeEnds(1)", [] { return double(pipe_wire_settings().end_circles); }, 1},
        {"Display.pipeEnds(2)", [] { return double(pipe_wire_settings().end_circles); }, 1},
        {"Display.setArcApproximation(7)", [] { int n = 0; return double(get_current_approximation(&n)); }, 6},
        {"Display.setArcApproximation(300)", [] { int n = 0; return double(get_current_approximation(&n)); }, 6},
        {"Display.setArcApproximation(3)", [] { int n = 0; return double(get_current_approximation(&n)); }, 6},
        {"Display.magnify(2.9)", [] { return double(graphics_options().magnify_speed); }, 2},
        {"Display.dimensionSignificance(digit=3, trail=1)", [] { return double(run_settings().ds); }, 19},
        {"Display.dimensionSignificance(0, 1)", [] { return double(run_settings().ds); }, 0},
        {"Display.boxBorder(value=10, perc=1)", [] { return view_ops_state().margin; }, -10},
        {"Display.boxBorder(10, 0)", [] { return view_ops_state().margin; }, 10},
        {"Display.boxBorder(-5, 1)", [] { return view_ops_state().margin; }, -5},
        {"Display.annotationOffset(0.75)", [] { return run_settings().dim_offset; }, 0.75},
        {"Display.annotationOffset(0)", [] { return run_settings().dim_offset; }, 0.75},
        {"Display.annotationSpacing(1.5)", [] { return defaults_block().cs; }, 1.5},
        {"Display.annotationSpacing(-1)", [] { return defaults_block().cs; }, 1.5},
        {"Display.setGLMode('edges')", [] { return double(run_settings().last_glmode); }, 3},
        {"Display.setGLMode('shade')", [] { return double(run_settings().last_glmode); }, 3},
        {"Display.setGLMode('Wire')", [] { return double(run_settings().last_glmode); }, 1},
    };
    for (const Case &c : cases) {
        console({c.call});
        EXPECT_EQ(c.read(), c.expected) << c.call;
    }
    const auto lines = console({"Display.dimensionSignificance(9, 0)"});
    EXPECT_TRUE(has(lines, "(E) parameter out of range"));
    // The 0 was left by the (0, 1) row of the table; the refused 9 must not replace it.
    EXPECT_EQ(run_settings().ds, 0);
}

// An action says what its statement says, the same way.
TEST_F(Screen, ActionsReportAsTheirStatementsDo) {
    // A solid in an isometric view gives the actions below something in the model to work on.
    console({"Velko.parse('SOLID;(400,0,0),(400,400,0),(0,400,0),(0,0,0);u400;')", "Viewing.isometric(1)"});
    struct Case {
        const char *method, *statement;
        bool says_something;
    } cases[] = {
        {"Display.draw('nofile')", "DRAW nofile", true},
        {"Display.hide()", "HIDE", false},
        {"Display.shade()", "SHADE", false},
        {"Display.highlight()", "HIGHLIGHT", false},
    };
    for (const Case &c : cases) {
        OutputCapture statement;
        python_run_line((std::string("Velko.parse('") + c.statement + "')").c_str());
        // The lines are taken before the method runs, so nothing the method prints can mix with
        // the statement's.
        const auto by_statement = statement.lines();
        const auto by_method = console({c.method});
        EXPECT_EQ(by_method, by_statement) << c.method;
        // Two silent runs would also compare equal, so the table states separately whether there
        // must be any output.
        EXPECT_EQ(!by_method.empty(), c.says_something) << c.method;
    }
}

TEST_F(Screen, StandardAndIsometricViews) {
    // VC is declared in the command language because the view code is read by way of it: 'VC = V'
    // copies the code, and getnumeric brings it back to Python as a float, hence "6.0".
    console({"Velko.parse('NUMERIC VC')"});
    auto view_code = [](const char *call) {
        console({call, "Velko.parse('VC = V')"});
        return value("Velko.getnumeric('VC')");
    };
    struct Case {
        // The last three rows belong together: iso2 gives 7, perspective gives 0, and orthogonal
        // must return to the 7 of the view before the perspective.
        const char *call, *code;
    } cases[] = {{"Viewing.plan()", "6.0"},  {"Viewing.underneath()", "3.0"}, {"Viewing.east()", "2.0"},
                 {"Viewing.west()", "5.0"},  {"Viewing.north()", "1.0"},      {"Viewing.south()", "4.0"},
                 {"Viewing.iso2()", "7.0"},  {"Viewing.perspective()", "0.0"}, {"Viewing.orthogonal()", "7.0"}};
    for (const Case &c : cases) EXPECT_EQ(view_code(c.call), c.code) << c.call;
    // The quadrant of an isometric view shows in the eye of the perspective
    // projection made from it.
    auto eye_of = [](const std::string &call) {
        // Starting from plan keeps an earlier view out of the result. The eye is read while the
        // perspective is on, and orthogonal then ends it for the next caller.
        console({"Viewing.plan()", call, "Viewing.perspective()"});
        const std::string eye = value("Viewing.getEye()");
        console({"Viewing.orthogonal()"});
        return eye;
    };
    const std::string iso4 = eye_of("Viewing.isometric(4)");
    // This shows that the eye does change with the quadrant; without it the equalities below could
    // hold for an eye that never moves.
    EXPECT_NE(eye_of("Viewing.isometric(2)"), iso4);
    // All four names give the view of isometric(4), whatever digit they end in.
    for (const char *iso : {"Viewing.iso1()", "Viewing.iso2()", "Viewing.iso3()", "Viewing.iso4()"})
        EXPECT_EQ(eye_of(iso), iso4) << iso;
    EXPECT_EQ(eye_of("Velko.parse('ISOMETRIC 1')"), eye_of("Viewing.isometric(1)"));
    // A number outside 1..4 changes nothing and says nothing.
    console({"Viewing.isometric(2)"});
    EXPECT_TRUE(console({"Viewing.isometric(5)", "Viewing.perspective()"}).empty());
    // The left side reads the perspective made after the refused 5, which must still be that of
    // quadrant 2. The braces of console() above ran both calls without a line of output.
    EXPECT_EQ(value("Viewing.getEye()"), eye_of("Viewing.isometric(2)"));
    // setVista is setElevation.
    const std::string elevated = eye_of("Viewing.isometric(1); Viewing.perspective(); Viewing.setElevation(30)");
    EXPECT_NE(elevated, eye_of("Viewing.isometric(1)"));
    EXPECT_EQ(eye_of("Viewing.isometric(1); Viewing.perspective(); Viewing.setVista(30)"), elevated);
    // eye_of ends in the orthogonal view, so the perspective has to be switched on again before
    // the eye and focus are set.
    console({"Viewing.perspective()"});
    console({"Viewing.setEye((100, 200, 300))", "Viewing.setFocus((1, 2, 3))"});
    EXPECT_EQ(value("(Viewing.getEye(), Viewing.getFocus())"), "([100.0, 200.0, 300.0], [1.0, 2.0, 3.0])");
    // With relative input the eye moves by the point's offset from the
    // current point, which stays where it was.
    const double cc[3] = {1, 1, 1}, origin[3] = {0, 0, 0};
    smt_vec_set_cc(cc);
    coord_set_mode(1);
    // The offset is (2,2,2) - (1,1,1) = (1,1,1), which takes the eye from (100,200,300) to
    // (101,201,301).
    console({"Viewing.setEye((2, 2, 2))"});
    coord_set_mode(0);
    EXPECT_EQ(value("(Viewing.getEye(), System.getCurrentPosition())"),
              "([101.0, 201.0, 301.0], [1.0, 1.0, 1.0])");
    // TearDown of this class does not put the current point back, so the test does it itself.
    smt_vec_set_cc(origin);
    console({"Viewing.orthogonal()", "Viewing.plan()"});
}

TEST_F(Screen, GridStepsAndPenAreCheckedAsTheStatementChecksThem) {
    // With the grid switched off the zero steps are not checked, so no message appears.
    EXPECT_TRUE(console({"Viewing.grid(0, 0, 0, 0, 0, '')"}).empty());
    console({"Viewing.grid(1, 10, 5, 3, 1, 'x')"});
    EXPECT_EQ(grid_params().spacing[0], 10);
    EXPECT_EQ(grid_params().spacing[1], 5);
    EXPECT_EQ(grid_params().pen + grid_params().u, 4);
    const auto lines = console({"Viewing.grid(1, 0, 5, 3, 0, '')"});
    // The refusals are counted, not just looked for, so a message given twice fails.
    int refusals = 0;
    for (const std::string &l : lines) refusals += l == "(E) parameter out of range";
    EXPECT_EQ(refusals, 1);
    // The refused first step takes the value of the second, 5; it does not keep the 10 of the
    // earlier call.
    EXPECT_EQ(grid_params().spacing[0], 5);
    EXPECT_EQ(grid_params().spacing[1], 5);
    console({"Viewing.grid(0, 0, 0, 0, 0, '')"});
}

// The program in the test runs in the single-frame mode: every method but
// pixel answers as the statement does there.
TEST_F(Screen, GwindowAnswersThroughTheStatementAndPixelGivesTheViewport) {
    EXPECT_EQ(value("[type(v).__name__ for v in Gwindow.pixel()]"), "['int', 'int', 'float']");
    EXPECT_EQ(value("Gwindow.pixel()[0] > 0 and Gwindow.pixel()[1] > 0"), "True");
    for (const char *call : {"Gwindow.create(2, -1, -1, -1, -1, '')", "Gwindow.activate(0)", "Gwindow.delete(2)",
                             "Gwindow.move(2, 1, 1)", "Gwindow.resize(2, 9, 9)", "Gwindow.setTitle(2, 't')",
                             "Gwindow.tile(2, 1)", "Gwindow.minimize(2)", "Gwindow.maximize(2)",
                             "Gwindow.restore(2)"})
        EXPECT_EQ(console({call}), std::vector<std::string>{"(W) GWINDOW not allowed in SDI mode"}) << call;
    // The missing argument is reported even in this mode, so the argument check comes before the
    // statement gets to answer. The same holds for the overlong title below.
    EXPECT_EQ(raised("Gwindow.tile(1)"), "TypeError");
    EXPECT_TRUE(has(console({"Gwindow.setTitle(2, 't' * 132)"}),
                    "(E) Gwindow.setTitle: the text is longer than 131 characters"));
}

}  // namespace
