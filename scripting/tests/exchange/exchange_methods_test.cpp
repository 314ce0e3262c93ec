// The exchange files of the modules Autocad and Nurbs: what they write is
// what the readers of IMPORT read back, and a name that would end its
// statement is refused before any file is touched.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/store/model_stack.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

class ExchangeMethods : public Scripting {
protected:
    void SetUp() override {
        Scripting::SetUp();
        MUSTK_resetStacks();
        char pattern[] = "/tmp/velko_exchange_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        MUSTK_resetStacks();
        Scripting::TearDown();
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }
    std::string path(const char *name) const { return folder_ + "/" + name; }

    // The entity names of a DXF file's ENTITIES section, without the
    // viewports the writer adds for the paper space.
    static std::vector<std::string> dxf_entities(const std::string &file) {
        std::ifstream in(file);
        std::vector<std::string> names;
        std::string code, value;
        bool entities = false;
        while (std::getline(in, code) && std::getline(in, value)) {
            if (!value.empty() && value.back() == '\r') value.pop_back();
            if (code.find_first_not_of(' ') == std::string::npos) continue;
            if (std::stoi(code) == 2 && value == "ENTITIES") entities = true;
            else if (std::stoi(code) == 0 && value == "ENDSEC") entities = false;
            else if (entities && std::stoi(code) == 0 && value != "VIEWPORT") names.push_back(value);
        }
        return names;
    }

    std::string folder_;
};

TEST_F(ExchangeMethods, AutocadWritesALineTheDxfReaderReadsBack) {
    const std::string dxf = path("out.dxf");
    const auto lines = console({
        "Entity.line(p=[(-10,0,0),(30,5,0)])",
        "Autocad.save(s=1, name='" + dxf + "')",
        "Stack.set(2)",
        "Autocad.get(name='" + dxf + "', app=0)",
        "Select.all(); print(Stack.count('all'), Select.info()['Type'], Select.info()['Cpts'])",
    });
    EXPECT_EQ(dxf_entities(dxf), (std::vector<std::string>{"LINE"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "1 3 [(-10.0, 0.0, 0.0), (30.0, 5.0, 0.0)]");
}

TEST_F(ExchangeMethods, NamesThatWouldEndTheStatementAreRefused) {
    const auto lines = console({
        "Entity.line(p=[(0,0,0),(1,0,0)])",
        "Autocad.save(name='" + path("a;KILL all.dxf") + "')",
        "Nurbs.save(name='" + path("b\\nKILL all.brep") + "')",
        "Autocad.get(name='" + path("c;d.dxf") + "')",
        "print(Autocad.save(s=1), Nurbs.get(app=0))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "(E) Autocad.save: the text must not hold a \";\", a line end or a NUL character",
                         "(E) Nurbs.save: the text must not hold a \";\", a line end or a NUL character",
                         "(E) Autocad.get: the text must not hold a \";\", a line end or a NUL character",
                         "None None",
                     }));
    EXPECT_EQ(item_count(), 1);
    EXPECT_NE(access(folder_.c_str(), F_OK), -1);
    EXPECT_EQ(access(path("a").c_str(), F_OK), -1);
}

// An interpolated curve goes through a BREP file and comes back as the
// same kind of shape-layer curve; a list longer than the interpolation
// holds is refused whole.
TEST_F(ExchangeMethods, AnInterpolatedCurveSurvivesABrepFile) {
    const std::string brep = path("c.brep");
    const auto lines = console({
        "c = Nurbs.interpolate(p=[(0,0,0),(1,1,0),(2,0,0),(3,1,0)])",
        "d = Nurbs.info(c); print(d['Type'], d['GeomType'])",
        "Nurbs.save(name='" + brep + "')",
        "Stack.set(2)",
        "Nurbs.get(name='" + brep + "', app=0)",
        "Select.all(); e = Select.info(); print(e['Type'], e['GeomType'], [round(k, 9) for k in Select.info()['Knots']] == [round(k, 9) for k in d['Knots']])",
        "print(Nurbs.interpolate(p=[(i, i % 2, 0) for i in range(1025)]))",
        "print(Nurbs.info(Entity.line(p=[(0,0,0),(1,0,0)])))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "26 Geom_BSplineCurve",
                         "26 Geom_BSplineCurve True",
                         "(E) Nurbs.interpolate: at most 1024 points, not 1025",
                         "None",
                         "None",
                     }));
}

}  // namespace
