// Shape items as a user makes them in the program: PROFILE of a closed
// square draws and survives SAVE and GET, CONVERT draws the curve through
// the points, and ZROTATE turns a curve item's drawn shape.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include <algorithm>
#include <vector>

#include "exchange/tests/shape/program_run.h"

namespace {

namespace fs = std::filesystem;

class ShapeItemsInTheProgram : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/shapeitemsXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        for (char &c : folder_) c = char(std::tolower(static_cast<unsigned char>(c)));
        fs::rename(pattern, folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string picture(const char *name) const { return folder_ + "/" + name; }
    std::string run(const std::string &lines) { return run_program(folder_, lines, "[config]\n"); }
    std::string folder_;
};

const char kShow[] = "GET $shown\nFIT\nPREVIEW file='";

TEST_F(ShapeItemsInTheProgram, AProfileOfASquareDrawsAndSurvivesSaveAndGet) {
    const std::string out = run(
        "MOVE (0,0,0)\nLINES 1;(10,0,0),(10,10,0),(0,10,0),(0,0,0);;\n"
        "PARTITION r=(-1,-1,-1),(11,11,1)\nPROFILE erase\nNUMERICS V1\nLAST 1\nV1 = INF(1)\nSAVE 'shown'\n");
    EXPECT_EQ(out, "Value is 20\nshown.mod saved\n");
    // Read back in a run of its own: the square drawn is the profile's, the
    // lines it was made of are gone.
    const std::string back = run(std::string(kShow) + picture("profile.png") +
                                 "'\nNUMERICS V1\nLAST 1\nV1 = INF(1)\nLAST 2\nV1 = INDEX('partition')\n");
    EXPECT_EQ(back, "Value is 20\nValue is 1\n");
    // Four sides filling the fitted view: some 3000 pixels.
    EXPECT_GT(drawn_pixels(picture("profile.png")), 2000);
}

TEST_F(ShapeItemsInTheProgram, AZRotationTurnsTheDrawnCurve) {
    const std::string convert = "PARTITION r=(-21,-21,-1),(21,21,1)\nCONVERT\n";
    // The curve through the points, the same turned by 90 degrees, and the
    // curve through the turned points, each fitted to the view.
    const struct {
        const char *name, *curve, *then;
    } runs[] = {{"curve.png", "MOVE (0,0,0)\nLINES 1;(10,0,0),(10,5,0),(20,5,0);;\n", ""},
                {"turned.png", "MOVE (0,0,0)\nLINES 1;(10,0,0),(10,5,0),(20,5,0);;\n", "ZROTATE 90\n"},
                {"want.png", "MOVE (0,0,0)\nLINES 1;(0,10,0),(-5,10,0),(-5,20,0);;\n", ""}};
    for (const auto &r : runs) {
        EXPECT_EQ(run(r.curve + convert + r.then + "SAVE 'shown'\n"), "shown.mod saved\n") << r.name;
        EXPECT_EQ(run(kShow + picture(r.name) + "'\n"), "") << r.name;
    }
    const int turned_away = differing_pixels(picture("curve.png"), picture("turned.png"));
    ASSERT_GE(turned_away, 0);
    EXPECT_GT(turned_away, 1000);
    EXPECT_LT(differing_pixels(picture("turned.png"), picture("want.png")), 20);
    EXPECT_GT(drawn_pixels(picture("want.png")), 1000);
}

// The volumes of the closed shells that the faces of a BREP file sew
// into, smallest first; no volume for a shell left open.
std::vector<double> sewn_volumes(const std::string &file) {
    TopoDS_Shape shape;
    BRep_Builder builder;
    std::vector<double> volumes;
    if (!BRepTools::Read(shape, file.c_str(), builder)) return volumes;
    BRepBuilderAPI_Sewing sewing(1e-6);
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) sewing.Add(f.Current());
    sewing.Perform();
    if (sewing.NbFreeEdges() != 0) return volumes;
    for (TopExp_Explorer s(sewing.SewedShape(), TopAbs_SHELL); s.More(); s.Next()) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(s.Current(), props);
        volumes.push_back(std::fabs(props.Mass()));
    }
    std::sort(volumes.begin(), volumes.end());
    return volumes;
}

TEST_F(ShapeItemsInTheProgram, SolidsOfTheOwnModellerAreExportedAsClosedFaces) {
    // A 10 x 10 x 10 box read back as a solid instance, and a 5 x 5 solid
    // extruded by 3.
    const std::string out = run(
        "POINTS P1\\P8\nP1 = (0,0,0)\nP2 = (10,0,0)\nP3 = (10,10,0)\nP4 = (0,10,0)\n"
        "P5 = (0,0,10)\nP6 = (10,0,10)\nP7 = (10,10,10)\nP8 = (0,10,10)\n"
        "EXTRUSION '1111', P1\\P4, P5\\P8, cube\nKILL all\nUFO cube\n"
        "MOVE (20,0,0)\nSOLID;(25,0,0),(25,5,0),(20,5,0),(20,0,0)\nu3\nCOUNT\nEXPORT 'both.brep'\n");
    EXPECT_NE(out.find(" 2 items found"), std::string::npos) << out;
    const std::vector<double> volumes = sewn_volumes(folder_ + "/both.brep");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[0], 75, 1e-6);
    EXPECT_NEAR(volumes[1], 1000, 1e-6);
}

}  // namespace
