// The pipework makers with a point left out raise a TypeError naming the
// method and make nothing; the program goes on. (Every method of every
// module is called with wrong arguments by tests/python_methods, in the
// program itself: the waits for a point there end with the typed input.)
#include <string>
#include <vector>

#include "scripting/tests/scripting_fixture.h"

namespace {

TEST_F(Scripting, APipeworkMakerWithAPointLeftOutRaisesAndMakesNothing) {
    const struct {
        const char *call;
        const char *method;
    } cases[] = {
        {"Entity.cylinder(d=2)", "Entity.cylinder"},
        {"Entity.cylinder(s=(0, 0, 0), d=2)", "Entity.cylinder"},
        {"Entity.reducer(s=(0, 0, 0), ds=2, de=1)", "Entity.reducer"},
        {"Entity.eccentricReducer(e=(1, 0, 0), ds=2, de=1)", "Entity.eccentricReducer"},
        {"Entity.bend(d=2)", "Entity.bend"},
        {"Entity.dishedEnd(d=2)", "Entity.dishedEnd"},
        {"Entity.sphere(r=2)", "Entity.sphere"},
        {"Entity.tee(s=(0, 0, 0), e=(10, 0, 0), m=(5, 0, 0), d1=2, d2=1)", "Entity.tee"},
    };
    PyObject *globals = PyModule_GetDict(PyImport_AddModule("__main__"));
    PyObject *defined = PyRun_String(
        "import Entity\n"
        "def _raised(text):\n"
        "    try:\n"
        "        eval(text)\n"
        "        return ''\n"
        "    except TypeError as e:\n"
        "        return 'TypeError: ' + str(e)\n",
        Py_file_input, globals, globals);
    ASSERT_NE(defined, nullptr);
    Py_DECREF(defined);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        const int before = item_count();
        const std::string raised = value((std::string("_raised('") + c.call + "')").c_str());
        EXPECT_EQ(raised.rfind(std::string("'TypeError: ") + c.method + "(): a required point", 0), 0u) << raised;
        EXPECT_EQ(item_count(), before);
    }
    // The program goes on: the next method makes its item.
    const int before = item_count();
    console({"Entity.cylinder(s=(0, 0, 0), e=(10, 0, 0), d=2)"});
    EXPECT_EQ(item_count(), before + 1);
}

}  // namespace
