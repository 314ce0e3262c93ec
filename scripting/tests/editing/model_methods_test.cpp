// The modules that change and measure the model from a script (Modify,
// Computation) and the attribute modules, reached by name as a script
// reaches them: what they leave in the model, the tables and the current
// values, and what they refuse.
#include <string>
#include <vector>

#include "model/store/model_stack.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

class ModelMethods : public Scripting {
protected:
    void SetUp() override {
        Scripting::SetUp();
        MUSTK_resetStacks();
        // Outlines start at the current point: the origin, not where an
        // earlier test's pick or line left it.
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
    }
    void TearDown() override {
        MUSTK_resetStacks();
        Scripting::TearDown();
    }
};

// Every setter of the attribute modules is read back by its getter; a
// value out of range prints the setter's refusal and leaves the table or
// the current value as it was. The tables are put back at the end.
TEST_F(ModelMethods, AttributeTablesAnswerWhatWasSet) {
    const auto lines = console({
        "old7 = Color.get(7); old5 = Color.get(5)",
        "Color.set(7, (100, 50, 0)); print(Color.get(7))",
        "Color.set(5, (10, 20, 30)); Color.set(5, (150, 0, 0)); print(Color.get(5))",
        "print(Color.get(999))",
        "Dash.set(3, (1, 2, 3, 4, 5, 6)); print(Dash.get(3))",
        "Thickness.set(4, 7); print(Thickness.get(4), Thickness.get(5))",
        "Thickness.setCurrent(3); print(Thickness.getCurrent())",
        "Font.setCurrent(2); Font.setCurrent(16); print(Font.getCurrent())",
        "Dash.setCurrent(9); Dash.setCurrent(256); print(Dash.getCurrent())",
        "Color.setCurrent(4); Color.setCurrent(0); print(Color.getCurrent())",
        "Fragment.setCurrent(12); print(Fragment.getCurrent())",
        "Fragment.setVisible(-1, 0); print(Fragment.getStatus(3)); Fragment.setVisible(-1, 1)",
        "print(Fragment.getStatus(3), Hatch.set(1, 2, x=3), Render.get(), list(Font.getAll()))",
        "Color.set(7, old7); Color.set(5, old5); Dash.set(3, (0,) * 6); Thickness.set(4, 1)",
        "Thickness.setCurrent(1); Font.setCurrent(1); Dash.setCurrent(0); Color.setCurrent(1)",
        "Fragment.setCurrent(0)",
    });
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "(100, 50, 0)");
    EXPECT_EQ(lines[1], "(E) parameter out of range");
    EXPECT_EQ(lines[2], "(10, 20, 30)");
    // 999 names no colour: the inquiry's message with the number, None.
    EXPECT_NE(lines[3].find("999"), std::string::npos);
    EXPECT_EQ(lines[4], "None");
    EXPECT_EQ(lines[5], "(1.0, 2.0, 3.0, 4.0, 5.0, 6.0)");
    EXPECT_EQ(lines[6], "7 1");
    EXPECT_EQ(lines[7], "3");
    EXPECT_EQ(lines[8], "(E) parameter out of range");
    EXPECT_EQ(lines[9], "2");
    // The range message of DASH and PEN, then the value that stayed.
    const std::vector<std::string> rest(lines.begin() + 10, lines.end());
    ASSERT_GE(rest.size(), 4u);
    EXPECT_EQ(rest[rest.size() - 4], "4");
    EXPECT_EQ(rest[rest.size() - 3], "12");
    EXPECT_EQ(rest[rest.size() - 2], "(0, 1)");
    EXPECT_EQ(rest[rest.size() - 1], "(1, 1) None None ['1']");
}

// Computation answers the statement's measure of the partition; a
// measure of nothing answers None, not what the earlier one left behind.
TEST_F(ModelMethods, ComputationMeasuresThePartitionOrAnswersNone) {
    const auto lines = console({
        "i = Entity.line(p=[(0,0,0),(3,4,0)])",
        "Select.all(); print(Computation.length(u=0), Computation.length(u=1))",
        "print(Computation.area(u=12), Select.setPartition(0))",
        "print(Computation.length(), Computation.volume(), Computation.mass())",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"5.0 5.0", "(E) Computation.area: the unit index runs from 0 to 11",
                                               "None None", "None None None"}));
}

// The transformations move the partition's items as the statements do;
// a refused axis, index name or pen changes nothing.
TEST_F(ModelMethods, ModifyMovesAndChangesThePartitionItems) {
    const auto lines = console({
        "i = Entity.line(p=[(-10,0,0),(30,5,0)]); Select.all()",
        "Modify.shift((0,0,0), (10,0,0)); print(Entity.info(i)['Cpts'])",
        "Modify.flip((0,0,0), 'x'); print(Entity.info(i)['Cpts'])",
        "Modify.flip((0,0,0), 'YZ'); print(Entity.info(i)['Cpts'])",
        "Modify.enlarge((0,0,0), 2); print(Entity.info(i)['Cpts'])",
        "Modify.zrotate((0,0,0), 180); print([tuple(round(v, 6) + 0.0 for v in p) for p in Entity.info(i)['Cpts']])",
        "Modify.stretch((0,0,0), 0.5, 1, 1); print([tuple(round(v, 6) + 0.0 for v in p) for p in Entity.info(i)['Cpts']])",
        "Modify.pen(300); Modify.fragment(4); Velko.parse('CHECK partition')",
        "Modify.setItems('A' * 18); Modify.replace(1, 2, k=3)",
        "print(Modify.pullTranslate(l=1), Modify.pullRotate(c=(0,0,0)), Modify.pullDirection(s=(0,0,0), p1=(1,0,0)))",
        "print([tuple(round(v, 6) + 0.0 for v in p) for p in Entity.info(i)['Cpts']])",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[(0.0, 0.0, 0.0), (40.0, 5.0, 0.0)]",
                         "Error> Invalid Axis specification!",
                         "[(0.0, 0.0, 0.0), (40.0, 5.0, 0.0)]",
                         "[(0.0, 0.0, 0.0), (40.0, -5.0, 0.0)]",
                         "[(0.0, 0.0, 0.0), (80.0, -10.0, 0.0)]",
                         "[(0.0, 0.0, 0.0), (-80.0, 10.0, 0.0)]",
                         "[(0.0, 0.0, 0.0), (-40.0, 10.0, 0.0)]",
                         "(E) value out of range allowed range: 0 255",
                         "Vector series 101, fragment 4, 2 points",
                         "Items listed: 1",
                         "(E) index name is too long",
                         "None None None",
                         "[(0.0, 0.0, 0.0), (-40.0, 10.0, 0.0)]",
                     }));
}

// Punch and eject cut the same items as PUNCH r= and EJECT r= typed with
// the same corners.
TEST_F(ModelMethods, PunchAndEjectCutAsTheStatementsDo) {
    const char *face = "Velko.parse('FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;')";
    const auto typed = console({face, "Velko.parse('EJECT r=(-1,-1,0),(1,1,0)')", face,
                                "Velko.parse('PUNCH r=(2,2,0),(4,4,0)')", "Velko.parse('CHECK all, l')"});
    MUSTK_resetStacks();
    const auto scripted = console({face, "Modify.eject(1, (-1,-1,0), (1,1,0))", face,
                                   "Modify.punch(1, (2,2,0), (4,4,0))", "Velko.parse('CHECK all, l')"});
    EXPECT_EQ(scripted, typed);
    // The first face lost its corner at the origin, the second got a hole.
    ASSERT_GE(scripted.size(), 2u);
    EXPECT_EQ(scripted[0], "Surface 101, fragment 0, pen 1, 3 points");
    EXPECT_EQ(item_count(), 2);
}

}  // namespace
