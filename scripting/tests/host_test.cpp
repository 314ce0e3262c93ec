// The interpreter host: KOLVAR's words and the state they leave, a fresh
// interpreter after a stop, the module search path, the timer, a stop
// asked for from inside a running statement, and the module tables.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"

#include "graphics/system_inquiries.h"
#include "platform/event_loop.h"
#include "platform/testing/platform_testing.h"
#include "scripting/modules/module_registry.h"
#include "scripting/modules/module_table.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

TEST(ScriptingHost, KolvarWordsAndTheStateTheyLeave) {
    start_program_in_test();
    const struct {
        const char *word;
        int state;
        bool syntax_error;
    } steps[] = {
        {"te", 0, false},  {"pau", 0, false}, {"sta", 0, false}, {"off", 0, false},
        {"ON", 0, true},   {"on", 1, false},  {"test", 1, false}, {"sta", 1, false},
        {"pause", 2, false}, {"te", 2, false}, {"start", 1, false}, {"o", 1, true},
        {"on", 1, false},  {"offline", 0, false}, {"", 0, true},
    };
    for (const auto &s : steps) {
        OutputCapture capture;
        python_control(s.word);
        EXPECT_EQ(get_python_state(), s.state) << s.word;
        // The timer runs exactly while the console does.
        EXPECT_EQ(event_loop_timer_active(kPythonTimerId), s.state == 1 ? 1 : 0) << s.word;
        const bool error = !capture.lines().empty() && capture.lines()[0] == "(E) Syntax error.";
        EXPECT_EQ(error, s.syntax_error) << s.word;
    }
    python_control("off");
}

TEST(ScriptingHost, TheTestWordShowsTenLinesAndSetsX) {
    start_program_in_test();
    python_control("on");
    OutputCapture capture;
    python_control("te");
    python_run_line("print(x)");
    std::vector<std::string> want(10, "*** You are a nice man!");
    want.push_back("892892");
    EXPECT_EQ(capture.lines(), want);
    python_control("off");
}

TEST(ScriptingHost, ARestartIsAFreshInterpreterAndTheLibraryFolderIsAppendedEachStart) {
    start_program_in_test();
    setenv("PYVELKO_LIB", "/scripts/of/the/site", 1);
    python_control("on");
    python_control("on");
    OutputCapture capture;
    python_run_line("import sys; print(sys.path.count('/scripts/of/the/site'))");
    python_run_line("y = 5");
    python_control("off");
    unsetenv("PYVELKO_LIB");
    python_control("on");
    python_run_line("print('y' in globals(), 'Velko' in globals(), 'parse' in globals(), 'Grid' in globals())");
    python_control("off");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"2", "False True True True"}));
}

TEST(ScriptingHost, AStopFromInsideAStatementWaitsForTheStatementToEnd) {
    start_program_in_test();
    python_control("on");
    OutputCapture capture;
    // The command text runs at once (no execution loop runs): the stop
    // comes while the line's Python frames still run.
    python_run_line("Velko.parse('kolvar off'); print('still running')");
    EXPECT_EQ(get_python_state(), 0);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"still running"}));
    EXPECT_EQ(python_run_line("print(1)"), 0);
}

TEST(ScriptingHost, ConsoleLinesAreTakenOnlyWhileTheConsoleRuns) {
    start_program_in_test();
    EXPECT_EQ(python_run_line("print(1)"), 0);
    python_control("on");
    OutputCapture capture;
    EXPECT_EQ(python_run_line(";print(1)"), 1);
    EXPECT_EQ(python_run_line(" \t print(2)"), 1);
    EXPECT_EQ(python_run_line("   "), 1);
    python_control("pause");
    EXPECT_EQ(python_run_line("print(3)"), 0);
    python_control("off");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"2"}));
}

void write_text(const std::string &name, const std::string &text) { std::ofstream(name) << text; }

TEST(ScriptingHost, ScriptsStartedByTheCommandTextOfAScriptRunInsideItAndLeaveTheLevelsWhole) {
    start_program_in_test();
    ScopedWorkingFolder folder("velko-nested-py");
    ASSERT_FALSE(folder.path().empty());
    // What each script shows goes through TELL, at once; Python's own
    // printing would only come out at the end of each script.
    write_text("b.py", "Velko.parse(\"TELL 'b runs'\")\n");
    write_text("c.py", "Velko.parse(\"TELL 'c runs'\")\n");
    // a hands PYTHON b to the command language, then goes on; c runs from
    // a handed-over line whose rest runs after it.
    write_text("a.py",
               "Velko.parse(\"TELL 'a starts'\")\nVelko.parse('PYTHON b.py')\n"
               "Velko.parse(\"PYTHON c.py; TELL 'after c'\")\nVelko.parse('kolvar te')\nVelko.parse(\"TELL 'a ends'\")\n");
    // A script that hands over itself ends at the recursion limit.
    write_text("self.py", "Velko.parse('PYTHON self.py')\n");
    OutputCapture capture;
    cmd_line_entry("PYTHON a.py; TELL 'typed rest'");
    // The interpreter still runs for a after b and c have ended: its test
    // word shows its lines.
    std::vector<std::string> want = {"a starts", "b runs", "c runs", "after c"};
    want.insert(want.end(), 10, "*** You are a nice man!");
    want.insert(want.end(), {"a ends", "typed rest"});
    EXPECT_EQ(capture.lines(), want);
    EXPECT_EQ(cmd_get_level(), 0);
    EXPECT_EQ(input_state().frame, &input_state().frames[0]);
    EXPECT_EQ(get_python_state(), 2);  // paused after the outermost script
    capture.clear();
    cmd_line_entry("PYTHON self.py");
    EXPECT_NE(capture.text().find("Macro recursion limit reached"), std::string::npos) << capture.text();
    EXPECT_EQ(cmd_get_level(), 0);
    capture.clear();
    cmd_line_entry("TELL 'still here'");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"still here"}));
    python_control("off");
}

TEST(ScriptingModules, ThirtyModulesInTheirOrderWith441Methods) {
    const char *const order[] = {"Velko", "System", "Viewing", "Gwindow", "Display", "Fragment", "Color", "Dash",
                                 "Thickness", "Math", "Font", "Hatch", "Render", "Stack", "Command", "Entity",
                                 "Select", "Modify", "Computation", "Autocad", "Nurbs", "Ufo", "Look", "Panel",
                                 "Menu", "DialogBox", "Ribbon", "Sound", "List", "Grid"};
    const int counts[] = {19, 19, 36, 11, 22, 5, 4, 4, 4, 15, 4, 2, 2, 52, 12,
                          28, 33, 43, 7, 2, 24, 3, 13, 32, 7, 7, 6, 10, 7, 8};
    int module_count = 0, row_count = 0;
    const char *const *names = script_module_names(&module_count);
    const ScriptMethodRow *rows = script_method_rows(&row_count);
    ASSERT_EQ(module_count, 30);
    EXPECT_EQ(row_count, 441);
    std::map<std::string, int> seen;
    std::set<std::string> full_names;
    std::string last;
    for (int r = 0; r < row_count; ++r) {
        // Each module's rows stand together, the modules in their order.
        if (rows[r].module != last) {
            EXPECT_EQ(seen.count(rows[r].module), 0u) << rows[r].module << " is split";
            last = rows[r].module;
        }
        ++seen[rows[r].module];
        EXPECT_TRUE(full_names.insert(last + "." + rows[r].name).second) << last << "." << rows[r].name;
        EXPECT_TRUE(rows[r].flags == 1 || rows[r].flags == 3);
    }
    for (int m = 0; m < 30; ++m) {
        EXPECT_STREQ(names[m], order[m]);
        EXPECT_EQ(seen[order[m]], counts[m]) << order[m];
    }
}

// Every row of the tables has its routine among the module's built
// methods, and every method is reachable by name from a script.
TEST_F(Scripting, EveryMethodOfTheTablesCanBeCalledByName) {
    int row_count = 0;
    const ScriptMethodRow *rows = script_method_rows(&row_count);
    for (int r = 0; r < row_count; ++r) {
        int count = 0;
        const ScriptMethodImpl *impl = script_built_methods(rows[r].module, &count);
        bool found = false;
        for (int i = 0; i < count && !found; ++i) found = std::string(impl[i].name) == rows[r].name;
        EXPECT_TRUE(found) << rows[r].module << "." << rows[r].name << " has no routine";
    }
    const auto lines = console({
        "import Grid, Panel, Color, sys",
        "print(all(callable(getattr(sys.modules[m], n)) for m, n in [('Grid', 'create'), ('Panel', 'fetch'), "
        "('Math', 'perp'), ('Ufo', 'boolean'), ('Nurbs', 'derivatives')]))",
        "print(Color.get(1, a=2))",
    });
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "True");
    EXPECT_EQ(lines[1], "(E) Traceback (most recent call last):");
    EXPECT_EQ(lines[3], "(E) TypeError: Color.get() takes no keyword arguments");
}

// The doc texts a script reads are the methods' own, not a placeholder.
TEST_F(Scripting, MethodsCarryTheirDocTexts) {
    const struct {
        const char *method, *doc;
    } cases[] = {
        {"Computation.area", "Compute the AREA for those items that are under the Partition bar"},
        {"Computation.pointInShape", "Compute the POINTINSHAPE property of a NURBS entity"},
        {"Select.select", "Put items in the Partition according to selection criteria"},
        {"Select.identify", "Identify items for query"},
        {"Select.exclude", "Select a model item and remove it from those currently available for manipulation"},
        {"Viewing.plan", "Set the view to planimetric"},
        {"Viewing.underneath", "Set the view to underneath"},
        {"Viewing.south", "Set the view to south"},
        {"Velko.version", "Version of Python implementation"},
    };
    console({"import Computation, Select, Viewing, Velko"});
    for (const auto &c : cases) {
        EXPECT_EQ(value((std::string(c.method) + ".__doc__").c_str()), std::string("'") + c.doc + "'") << c.method;
        EXPECT_EQ(value((std::string(c.method) + ".__name__").c_str()),
                  "'" + std::string(std::strchr(c.method, '.') + 1) + "'");
    }
    // No method of Computation, Select or Viewing is left with a placeholder.
    EXPECT_EQ(value("[m + '.' + n for m in ('Computation', 'Select', 'Viewing') for n in dir(__import__(m)) "
                    "if getattr(getattr(__import__(m), n), '__doc__', '') == 'Comment']"),
              "[]");
}

// The version names the whole release text of the program's text inquiry
// 1, with one blank on either side of the release.
TEST_F(Scripting, VersionTextHoldsTheWholeRelease) {
    char release[133] = "";
    int code = 1, length = 0, status = 0;
    inquire_text(code, &length, release, &status);
    ASSERT_EQ(status, 1);
    ASSERT_GT(length, 0);
    EXPECT_EQ(value("Velko.version()"), std::string("'Velko ") + release + " - Kolvar 1.7.1'");
    EXPECT_EQ(value("'  ' in Velko.version()"), "False");
}

}  // namespace
