// The curve methods of the module Nurbs: what the shape layer makes of the
// lists a script hands over, the caller's numbered points left alone, and
// lists refused whole where the curve could not take them.
#include <string>
#include <vector>

#include "model/store/model_stack.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

class NurbsCurves : public Scripting {
protected:
    void SetUp() override {
        Scripting::SetUp();
        MUSTK_resetStacks();
    }
    void TearDown() override {
        MUSTK_resetStacks();
        Scripting::TearDown();
    }
};

TEST_F(NurbsCurves, PointListsBecomeCurvesAndTheCallersPointsStay) {
    const auto lines = console({
        "Velko.parse('POINT P1'); Velko.setpoint('P1', (7, 8, 9))",
        "b = Nurbs.bezier(p=[(0,0,0),(1,1,0),(2,0,0)]); d = Nurbs.info(b)",
        "print(d['GeomType'], d['Degree'], Velko.getpoint('P1'))",
        "s = Nurbs.bspline(p=[(0,0,0),(1,1,0),(2,0,0),(3,1,0)], ord=3); d = Nurbs.info(s)",
        "print(d['Degree'], d['Knots'], d['Multiplicity'])",
        "print(Nurbs.bspline(p=[(0,0,0),(1,1,0)], ord=0), Nurbs.bezier(p=[[0,0,0],[1,1,0]]))",
        "c = Nurbs.cspline(p=[(0,0,0),(1,1,0),(2,0,0)]); print(Nurbs.info(c)['GeomType'])",
        "e = Nurbs.ellipse(c=(0,0,0), x=(1,0,0), y=(0,1,0), minr=1, maxr=2); print(Nurbs.info(e)['GeomType'])",
        "print(Nurbs.ellipse(c=(0,0,0), x=(1,0,0), y=(0,1,0), minr=1, maxr=2, s=0, a1=90))",
        "print(Nurbs.ellipse(c=(0,0,0), x=(1,0,0), y=(0,1,0), minr=0, maxr=2))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Geom_BezierCurve 2 [7.0, 8.0, 9.0]",
                         "3 [0.0, 1.0] [4, 4]",
                         "None None",
                         "Geom_BSplineCurve",
                         "Geom_Ellipse",
                         "None",
                         "None",
                     }));
}

// The general curve takes one weight per control point and one
// multiplicity per knot; lists that do not match, or that are longer than
// a curve holds, are refused before the shape layer reads them.
TEST_F(NurbsCurves, GeneralCurveListsAreDeliveredWholeOrRefused) {
    const auto lines = console({
        "k = Nurbs.curve(typ=1, deg=1, pt=[(0,0,0),(5,0,0)], knot=[0,1], mult=[2,2], w=[1,1])",
        "print(Nurbs.info(k)['GeomType'], Nurbs.info(k)['NP'])",
        "print(Nurbs.curve(typ=1, deg=1, pt=[(0,0,0),(5,0,0)], knot=[0,1], mult=[2,2], w=[1]))",
        "print(Nurbs.curve(typ=1, deg=1, pt=[(0,0,0),(5,0,0)], knot=[0,1,2], mult=[2,2], w=[1,1]))",
        "print(Nurbs.curve(typ=1, deg=1, pt=[(0,0,0)] * 1025, knot=[0,1]))",
        "print(Nurbs.curve(typ=1, deg=1, pt=[(0,0,0),(5,0,0)], knot=[0,1], mult=[2,2]))",
        "print(Nurbs.info(Nurbs.curve(typ=2, pt=[(0,0,0),(5,0,0),(5,5,0)]))['GeomType'])",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Geom_BSplineCurve 2",
                         "(E) Nurbs.curve: one weight is needed for each of the 2 control points",
                         "None",
                         "(E) Nurbs.curve: one multiplicity is needed for each of the 3 knots",
                         "None",
                         "(E) Nurbs.curve: at most 1024 control points, not 1025",
                         "None",
                         "(E) Weigths must be specified",
                         "None",
                         "Geom_BezierCurve",
                     }));
}

TEST_F(NurbsCurves, ConvertTurnsAVectorSeriesIntoACurve) {
    const auto lines = console({
        "Entity.line(p=[(0,0,0),(10,0,0),(10,10,0)]); Select.all(); Nurbs.convert()",
        "Select.all(); print(Select.info()['Type'], Stack.count('all'))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{" 1 items found", "26 1"}));
}

// Split answers the ids of the curves it made, intersection the points
// its variables of their own held, derivatives the directions at the
// nearest point; each answers None when there is nothing to give.
TEST_F(NurbsCurves, SplitIntersectionAndDerivativesAnswerWhatTheyFound) {
    const auto lines = console({
        "Velko.parse('MOVE (0,0,0)'); Velko.parse('LINES 1;(10,0,0),(10,10,0),(0,10,0),(0,0,0);;')",
        "Velko.parse('PARTITION r=(-1,-1,-1),(11,11,1)'); Velko.parse('PROFILE erase'); Velko.parse('ALL')",
        "Select.all(); print(Select.info()['Type'], Nurbs.split(e=1), Stack.count('all'))",
        "print(Nurbs.split())",
        "Velko.parse('KILL all'); Velko.parse('NUMERIC V1'); Velko.setnumeric('V1', 7)",
        "c = Nurbs.interpolate(p=[(0,-5,0),(5,5,0),(10,-5,0)]); d = Nurbs.interpolate(p=[(0,0,0),(10,0,0)])",
        "r = Nurbs.intersection(id1=c, id2=d); print(r[0], [round(p[0], 6) + 0.0 for p in r[1:]])",
        "print(Nurbs.intersection(id1=c, id2=Nurbs.interpolate(p=[(0,50,0),(10,50,0)])), Velko.getnumeric('V1'))",
        "print(Nurbs.intersection(id1=c))",
        "Select.partition('uid=' + str(c))",
        "print([tuple(round(v, 6) + 0.0 for v in t) for t in Nurbs.derivatives(pt=(5, 5, 0))])",
        "Select.setPartition(0); print(Nurbs.derivatives(pt=(5, 5, 0)))",
    });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         " 4 items found",
                         "20 [103, 104, 105, 106] 4",
                         "None",
                         "2 [1.464466, 8.535534]",
                         "[0] 7.0",
                         "None",
                         "[(1.0, 0.0, 0.0), (0.0, -1.0, 0.0)]",
                         "(E) no item selected",
                         "None",
                     }));
}

}  // namespace
