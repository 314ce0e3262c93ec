// Shape items as a user makes them in the program: PROFILE of a closed
// square draws and survives SAVE and GET, CONVERT draws the curve through
// the points, and ZROTATE turns a curve item's drawn shape.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
