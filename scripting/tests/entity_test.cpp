// The module Entity and the item description dictionaries, run as a script
// runs them: items made through the creation commands, described, and the
// refusals that make nothing.
#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "kernel/state/current_attributes.h"
#include "model/edit/pen_word_forms.h"
#include "model/store/item_access.h"
#include "model/store/model_stack.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

class Entity : public Scripting {
protected:
    void SetUp() override {
        Scripting::SetUp();
        MUSTK_resetStacks();
        smt_vec_get_cc(saved_);
        const double origin[3] = {0, 0, 0};
        smt_vec_set_cc(origin);
    }
    void TearDown() override {
        smt_vec_set_cc(saved_);
        MUSTK_resetStacks();
        Scripting::TearDown();
    }
    // The items of the active workspace.
    double saved_[3];
};

// The keys of each item type in the order a script walks them.
TEST_F(Entity, EveryItemTypeDescribesItselfWithItsKeysInOrder) {
    struct Case {
        const char *make;
        const char *keys;
    };
    const Case cases[] = {
        {"Entity.line(p=[(-10,0,0),(30,5,0)])", "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'NP', 'Cpts']"},
        {"Entity.arc3p(s=(0,0,0), m=(1,1,0), e=(2,0,0))",
         "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'Radius', 'Angle', 'Center', 'Start', 'Middle', 'End']"},
        {"Entity.annotate(p=(1,2,0), t='Label', h=2.5)",
         "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'Font', 'Angle', 'Height', 'Ratio', 'Boxed', "
         "'Underlined', 'Just', 'Occur', 'Pos']"},
        {"Entity.gnode((4,5,6), c='x')", "['Id', 'Layer', 'Pen', 'Type', 'Pos']"},
        {"Entity.guide(p=(0,0,0), dir=(0,0,5))", "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'Point', 'Dir']"},
        {"Entity.face(p=[(0,0,0),(10,0,0),(10,10,0),(0,10,0)])",
         "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'Hatch', 'Color', 'NP', 'Cpts']"},
        {"Entity.solid(p=[(0,0,0),(10,0,0),(10,10,0),(0,10,0)], ext=(0,0,10))",
         "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'Hatch', 'Color', 'NP', 'Cpts', 'Cpts2']"},
        {"Entity.cylinder(s=(0,0,0), e=(100,0,0), d=10)",
         "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'Color', 'R1', 'R2', 'Cpts']"},
    };
    for (const Case &c : cases) {
        const auto lines = console({std::string("i = ") + c.make, "print(list(Entity.info(i)))"});
        ASSERT_FALSE(lines.empty()) << c.make;
        EXPECT_EQ(lines.back(), c.keys) << c.make;
    }
}

TEST_F(Entity, TheDictionaryHoldsWhatTheItemWasMadeWith) {
    const auto lines = console({
        "d = Entity.info(Entity.line(p=[(-10,0,0),(30,5,0)]))",
        "print(d['Type'], d['NP'], d['Cpts'])",
        "d = Entity.info(Entity.arc3p(s=(0,0,0), m=(1,1,0), e=(2,0,0)))",
        "print(d['Type'], d['Center'], d['Radius'], d['Start'], tuple(round(v, 9) + 0.0 for v in d['End']))",
        "d = Entity.info(Entity.annotate(p=(1,2,0), t='Label', h=2.5, just='LB'))",
        "print(d['Type'], d['Height'], d['Just'], d['Pos'])",
        "d = Entity.info(Entity.guide(p=(1,1,1), dir=(1,1,1)))",
        "print(d['Type'], d['Point'], d['Dir'])",
        "d = Entity.info(Entity.solid(p=[(0,0,0),(10,0,0),(10,10,0),(0,10,0)], ext=(0,0,10)))",
        "print(d['Type'], d['Cpts2'][2])",
        "print(Entity.info(99999), Entity.info(0), Entity.info(-5))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "3 2 [(-10.0, 0.0, 0.0), (30.0, 5.0, 0.0)]",
                         "11 (1.0, 0.0, 0.0) 1.0 (0.0, 0.0, 0.0) (2.0, 0.0, 0.0)",
                         "15 2.5 BL (1.0, 2.0, 0.0)",
                         "18 (1.0, 1.0, 1.0) (1.0, 0.0, 0.0)",
                         "2 (10.0, 10.0, 10.0)",
                         "None None None",
                     }));
}

// A vector series reports the pen and thickness its segments are drawn
// with, whichever way it was made and however many segments it holds (its
// opening vertex is a move and has none).
TEST_F(Entity, AVectorSeriesReportsThePenItIsDrawnWith) {
    struct Case {
        const char *settings;
        const char *make;
        const char *pen_and_thickness;
    };
    const Case cases[] = {
        {"Velko.parse('PEN 5'); Velko.parse('THICKNESS 3')", "Velko.parse('LINES;A (0,0,0),(10,0,0);;')", "5 3"},
        {"Velko.parse('PEN 7'); Velko.parse('THICKNESS 1')", "Velko.parse('LINES;A (0,0,0),(10,0,0),(10,9,0);;')",
         "7 1"},
        {"Velko.parse('PEN 1')", "Entity.line(pen=12, p=[(0,0,0),(5,0,0),(5,5,0)])", "12 1"},
        {"Velko.parse('PEN 1')", "Entity.line(pen=4, p=[(0,0,0),(5,0,0)])", "4 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.make);
        MUSTK_resetStacks();
        const auto lines = console({c.settings, c.make, "import Select; Select.all()",
                                    "d = Select.info(); print(d['Type'], d['Pen'], d['Thickness'])"});
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), std::string("3 ") + c.pen_and_thickness);
    }
}

// The extrusion of a solid is read as a relative point; the calls and typed
// lines after it read their points in the mode they had before (an eye or a
// focus given next would otherwise move by the point instead of going there).
TEST_F(Entity, AnExtrudedSolidGivesTheCoordinateModeBack) {
    for (const int mode : {0, 1}) {
        coord_set_mode(mode);
        EXPECT_EQ(console({"print(Entity.info(Entity.solid(p=[(0,0,0),(10,0,0),(10,10,0),(0,10,0)], "
                           "ext=(0,0,10)))['Cpts2'][2])"}),
                  std::vector<std::string>{"(10.0, 10.0, 10.0)"});
        EXPECT_EQ(coord_get_mode(), mode);
    }
    coord_set_mode(0);
}

// Every road that makes nothing answers None, leaves no item and puts the
// current point back, a TypeError from a bad point included.
TEST_F(Entity, AMethodThatMakesNothingAnswersNoneAndKeepsTheCurrentPoint) {
    const double mark[3] = {7, 8, 9};
    smt_vec_set_cc(mark);
    const char *const calls[] = {
        "Entity.line(p=[])",
        "Entity.line(p=[(1,1,1)])",
        "Entity.line()",
        "Entity.arc3p(s=(0,0,0), m=(1,1,0), e=(2,2,0))",
        "Entity.circle3p(s=(0,0,0), m=(1,1,0), e=(2,2,0))",
        "Entity.arc2D(c=(0,0,0), s=(5,0,0))",
        "Entity.arc3p(s=(0,0,0), e=(2,0,0))",
        "Entity.face(p=[])",
        "Entity.solid(p=[(0,0,0),(1,0,0),(1,1,0)])",
        "Entity.annotate(p=(0,0,0))",
        "Entity.annotate(t='x')",
        "Entity.cylinder(s=(0,0,0), e=(100,0,0), d=0)",
        "Entity.bend(s=(0,0,0), m=(100,0,0), e=(100,100,0), d=0)",
        "Entity.reducer(s=(0,0,0), e=(100,0,0), ds=-1, de=5)",
        "Entity.pipe(0, 0, 0, 0, 0, 0, [])",
    };
    for (const char *call : calls) {
        const auto lines = console({std::string("print(") + call + ")"});
        ASSERT_FALSE(lines.empty()) << call;
        EXPECT_EQ(lines.back(), "None") << call;
    }
    EXPECT_EQ(item_count(), 0);
    // A point given as a list is the parser's TypeError; the point read
    // before it was made current for the call and is put back.
    const auto failed = console({"Entity.arc3p(s=(0,0,0), m=[1,1,0], e=(2,0,0))"});
    ASSERT_FALSE(failed.empty());
    EXPECT_NE(failed.back().find("TypeError"), std::string::npos);
    console({"Entity.line(p=[(0,0,0),(5,5,5)])", "Entity.arc2D(c=(0,0,0), s=(5,0,0), a=90)"});
    EXPECT_EQ(item_count(), 2);
    double now[3];
    smt_vec_get_cc(now);
    EXPECT_EQ(now[0], 7);
    EXPECT_EQ(now[1], 8);
    EXPECT_EQ(now[2], 9);
}

// A failed call never answers the id of the item made before it.
TEST_F(Entity, AFailedCallDoesNotAnswerTheItemMadeBefore) {
    const auto lines = console({
        "a = Entity.line(p=[(0,0,0),(1,0,0)])",
        "print(a is not None, Entity.arc3p(s=(0,0,0), m=(1,1,0), e=(2,2,0)), Entity.line(p=[]))",
    });
    EXPECT_EQ(lines.back(), "True None None");
}

TEST_F(Entity, FiveThousandPointsMakeTwoSeriesThatShareAPoint) {
    const auto lines = console({
        "i = Entity.line(p=[(float(k), 0.0, 0.0) for k in range(5000)])",
        "d = Entity.info(i); e = Entity.info(i - 1)",
        "print(i == d['Id'], e['Type'], d['Type'], e['NP'] + d['NP'])",
        "print(e['Cpts'][-1] == d['Cpts'][0], d['Cpts'][-1])",
    });
    EXPECT_EQ(item_count(), 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"True 3 3 5001", "True (4999.0, 0.0, 0.0)"}));
}

// Attribute keywords: the series applies them above 0, the arcs from 0; a
// value out of range is the setter's message and the item is made all the
// same.
TEST_F(Entity, AttributeKeywordsFollowEachMethodsRule) {
    int fragment = 3;
    set_current_fragment(&fragment);
    const auto lines = console({
        "print(Entity.info(Entity.line(p=[(0,0,0),(1,0,0)], layer=0, pen=0))['Layer'])",
        "print(Entity.info(Entity.line(p=[(0,0,0),(1,0,0)], layer=7, pen=5, thick=3))['Layer'])",
        "d = Entity.info(Entity.arc2D(c=(0,0,0), s=(5,0,0), a=90, layer=0, pen=4))",
        "print(d['Layer'], d['Pen'])",
        "d = Entity.info(Entity.circle2D(c=(0,0,0), r=2, pen=0))",
        "print(d['Type'], d['Pen'], d['Radius'])",
    });
    fragment = 0;
    set_current_fragment(&fragment);
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "7", "0 4", "(W) parameter out of range: ", "11 1 2.0"}));
    // The segments of the second series carry pen 5 and thickness 3; those
    // of the first the current pen 1 and thickness 1.
    std::vector<int> pens;
    for (const ItemRecord *r = active_stack()->head; r; r = r->next) {
        int32_t word = 0;
        if (std::abs(r->type) != 3 || !item_vertex_word(r, kFirstWords, 1, &word)) continue;
        int w = word, pen = 0, dash = 0, thickness = 0;
        pen_word_to_bytes(&w);
        pen_bytes_split(w, &pen, &dash, &thickness);
        pens.push_back(pen);
        pens.push_back(thickness + 1);
    }
    EXPECT_EQ(pens, (std::vector<int>{1, 1, 5, 3}));
}

TEST_F(Entity, TextAttributesAreWrittenReadAndDeleted) {
    const auto lines = console({
        "i = Entity.line(p=[(0,0,0),(1,0,0)])",
        "Entity.setAttribute(i, 3, 'steel')",
        "print(Entity.getAttribute(i, 3), Entity.getAttribute(i, 4))",
        "Entity.setAttribute(i, 3, 'a; LINES')",
        "Entity.setAttribute(i, 11, 'x')",
        "print(Entity.getAttribute(i, 3))",
        "Entity.setAttribute(i, 3, '')",
        "print(Entity.getAttribute(i, 3), Entity.getAttribute(99999, 3))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "steel None",
                         "(E) Entity.setAttribute: the text must not hold a \";\", a line end or a NUL character",
                         "(E) Entity.setAttribute: the attribute number must be 1 to 10",
                         "steel",
                         "None None",
                     }));
}

// A pipe run: straight pipes of equal diameters joined by a bend, and a
// reducer where the diameters differ.
TEST_F(Entity, APipeRunMakesPipesBendsAndReducers) {
    const auto lines = console({
        "i = Entity.pipe(0, 0, 0, 0, 0, 0, [(10,10,0,0,0), 'skipped', (10,10,100,0,0), (10,10,100,100,0)])",
        "print(sorted(Entity.info(k)['Type'] for k in range(101, i + 1)))",
        "j = Entity.pipe(0, 0, 0, 0, 0, 0, [(20,20,0,0,50), (20,10,100,0,50)])",
        "print(Entity.info(j)['Type'], Entity.info(j)['R1'], Entity.info(j)['R2'])",
    });
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[4, 4, 8]"), lines.end()) << testing::PrintToString(lines);
    EXPECT_EQ(lines.back(), "5 10.0 5.0");
}

// End caps: a dished end from s to e, a sphere of two caps about its
// centre; a size of 0 makes nothing.
TEST_F(Entity, DishedEndsAndSpheresAreTheRoutesEndCaps) {
    const auto lines = console({
        "s = Entity.sphere(c=(0,0,0), r=10)",
        "print([Entity.info(k)['Type'] for k in range(101, s + 1)], Entity.info(s)['R1'])",
        "print(Entity.info(Entity.dishedEnd(s=(40,0,0), e=(50,0,0), d=20))['Cpts'])",
        "print(Entity.sphere(c=(0,0,0), r=0), Entity.dishedEnd(s=(0,0,0), e=(1,0,0), d=0))",
    });
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[7, 7] 10.0"), lines.end()) << testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[(40.0, 0.0, 0.0), (50.0, 0.0, 0.0)]"), lines.end());
    EXPECT_EQ(lines.back(), "None None");
    EXPECT_EQ(item_count(), 3);
}

TEST_F(Entity, DimensionsFacesAndSolidsCarryTheirDefinitions) {
    const auto lines = console({
        "d = Entity.info(Entity.dimension(s=(0,0,0), e=(10,0,0), t='10', ar1='TBO', ar2='tb'))",
        "print(d['Type'], d['Angular'], 'Radius' in d, d['Radial'], d['Start'], d['End'], d['TextPos'])",
        "print(repr(d['VerticalType1']), repr(d['VerticalType2']))",
        "print(Entity.dimension(s=(0,0,0), e=(1,0,0), ang=1, t='x'), Entity.dimension(s=(0,0,0), e=(1,0,0)))",
        "print(Entity.info(Entity.face(p=[(0,0,0),(10,0,0),(10,10,0),(0,10,0)]))['NP'])",
        "print(Entity.info(Entity.face(p=iter([(0,0,0),(10,0,0),(10,10,0),(0,10,0),(0,0,0)])))['NP'])",
        "d = Entity.info(Entity.solid(p=[(5,5,0),(15,5,0),(15,15,0),(5,15,0)], ext=(5,5,10)))",
        "print(d['Type'], d['NP'], d['Cpts2'][0], d['Cpts2'][2])",
        "e = Entity.info(Entity.eccentricReducer(s=(0,0,0), e=(0,100,0), dir=(10,10,0), ds=30, de=20))",
        "print(e['Type'], e['R1'], e['R2'])",
        "print(Entity.info(Entity.tee(s=(0,0,0), e=(200,0,0), m=(100,0,0), ext=(100,100,0), d1=20))['Type'])",
    });
    auto has = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("16 0 False 0 (0.0, 0.0, 0.0) (10.0, 0.0, 0.0) (5.0, 0.0, 0.0)")) << testing::PrintToString(lines);
    EXPECT_TRUE(has("'tbo' 'tb'"));
    EXPECT_TRUE(has("None None"));
    // Repeating the first point gives the same square.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "4"), 2);
    EXPECT_TRUE(has("2 4 (5.0, 5.0, 10.0) (15.0, 15.0, 10.0)"));
    EXPECT_TRUE(has("6 15.0 10.0"));
    EXPECT_EQ(lines.back(), "9");
}

// The lines of an annotation: one per string of mt (t then unused), at most
// 32; r given as 0 is a ratio of 0; code words that do not parse are their
// parsers' messages and the annotation is made all the same.
TEST_F(Entity, AnAnnotationTakesItsLinesAndTextSettings) {
    const auto lines = console({
        "print(Entity.annotate(p=(0,0,0), mt=[]), Entity.annotate(p=(0,0,0), mt=['a', 3, b'b'], t='unused') > 0)",
        "print(Entity.annotate(p=(0,0,0), mt=['l%d' % k for k in range(33)]) is not None)",
        "d = Entity.info(Entity.annotate(p=(0,0,0), t='x', r=0, a=30, box=1)); print(d['Ratio'], round(d['Angle'], 9), d['Boxed'])",
        "print(Entity.annotate(p=(0,0,0), t='x', just='QQ') is not None)",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"None True", "(E) Too many text lines. Maximum is 32.", "True",
                                               "0.0 30.0 1", "(E) not a justification: QQ", "True"}));
    EXPECT_EQ(item_count(), 4);
}

// A generic dimension between points of two items; its kind and pen are
// range-checked by the definition's setters.
TEST_F(Entity, AGenericDimensionJoinsPointsOfTwoItems) {
    const auto lines = console({
        "a = Entity.line(p=[(0,0,0),(10,0,0)]); b = Entity.line(p=[(0,5,0),(10,5,0)])",
        "d = Entity.info(Entity.gdimension(type=1, r1=a, i1=0, r2=b, i2=0, p=(5,10,0), t='#'))",
        "print(d['Type'], d['Cpts'])",
        "print(Entity.gdimension(type=0, p=(0,0,0)), Entity.gdimension(type=1, r1=a, i1=0))",
        "print(Entity.gdimension(type=1, pen=20, r1=a, i1=0, r2=b, i2=0, p=(5,10,0)) is not None)",
    });
    // Drawing the dimension moves its text to the middle of its line.
    EXPECT_EQ(lines, (std::vector<std::string>{"19 [(5.0, 2.5, 0.0)]", "(E) value out of range allowed range: 1 14",
                                               "(E) syntax error:", "None None",
                                               "(E) value out of range allowed range: 1 15", "True"}));
    EXPECT_EQ(item_count(), 4);
}

// A node of an item becomes the current point and is answered; a node the
// item does not have leaves the current point.
TEST_F(Entity, NodeAnswersAndKeepsTheNodeAsTheCurrentPoint) {
    const auto lines = console({
        "i = Entity.line(p=[(0,0,0),(10,0,0),(10,5,0)])",
        "print(Entity.node(id=i, i=3), Entity.node(id=i, i=9), Entity.node(id=i))",
        "j = Entity.line(p=[(50,0,0),(60,0,0)])",
        "print(Entity.node(id=j, i=1))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"(E) The item has no node numbered 9",
                                               "[(10.0, 5.0, 0.0)] [(10.0, 5.0, 0.0)] None", "[(50.0, 0.0, 0.0)]"}));
    double now[3];
    smt_vec_get_cc(now);
    EXPECT_EQ(now[0], 50);
}

// A model file becomes one submodel item; its name is data, never a
// statement.
TEST_F(Entity, InsertPlacesAModelFileAsASubmodel) {
    const std::string folder = testing::TempDir() + "entity_insert_" + std::to_string(::getpid());
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    const auto lines = console({
        "Velko.parse('LINES;(0,0,0),(10,0,0);;')",
        "Velko.parse('SAVE " + folder + "/part')",
        "Velko.parse('NEW')",
        "k = Entity.insert(name='" + folder + "/part', pos=(100,0,0), x=2, e=3)",
        "d = Entity.info(k)",
        "print(list(d))",
        "print(d['Origin'], d['BoxMin'][0] < d['BoxMax'][0], d['Scale'])",
        "print(Entity.insert(name='" + folder + "/part; LINES'), Entity.insert(name=''))",
    });
    std::system(("rm -rf " + folder).c_str());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "['Id', 'Layer', 'Pen', 'Dash', 'Thickness', 'Type', 'Name', 'Scale', 'Origin', 'BoxMin', "
                        "'BoxMax', 'RotMat']"),
              lines.end())
        << testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "(100.0, 0.0, 0.0) True (6.0, 3.0, 3.0)"), lines.end());
    EXPECT_EQ(lines.back(), "None None");
}

}  // namespace
