// ROUTE face strips typed as statements: the faces each drawn segment
// makes with the width of a starred point, gaps left by moves, going back,
// cancelling, the orientation by "direction=", and where the starred
// sub-expressions of a line lie.
#include <string>
#include <vector>

#include "cmdlang/grammar/aux_grammar.h"
#include "commands/creation/strips/face_strip.h"
#include "commands/creation/strips/star_expressions.h"
#include "creation_fixture.h"

namespace {

using Points = std::vector<std::vector<double>>;

class FaceStripTest : public CreationTest {
protected:
    void SetUp() override {
        CreationTest::SetUp();
        aux_hooks().construction_point = creation_construction_point;
    }
    void TearDown() override {
        aux_hooks().construction_point = nullptr;
        CreationTest::TearDown();
    }
    static std::vector<BuiltItem> faces() {
        std::vector<BuiltItem> out;
        for (const BuiltItem &b : items())
            if (b.type == 1) out.push_back(b);
        return out;
    }
};

TEST_F(FaceStripTest, EachDrawnSegmentBecomesAFaceOfTheWidth) {
    EXPECT_EQ(type({"MOVE (0,0,0)", "ROUTE;*(0,0,10),(10,0,0),(10,10,0);;"}), "");
    const std::vector<BuiltItem> built = faces();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}));
    EXPECT_EQ(built[1].points, (Points{{10, 0, 0}, {10, 10, 0}, {10, 10, 10}, {10, 0, 10}}));
    EXPECT_EQ(cursor(), (std::vector<double>{10, 10, 0}));

    // A repeat group: its points as if typed twice.
    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "ROUTE;*(0,0,10),2[(10,0,0),(0,0,0)];;"}), "");
    EXPECT_EQ(faces().size(), 4u);
}

TEST_F(FaceStripTest, AWidthAfterAPointAndAGapAfterAMove) {
    // The width point follows the first point; the move leaves no face.
    EXPECT_EQ(type({"MOVE (0,0,0)", "ROUTE;A (0,0,0)*(0,5,0),(10,0,0),A (20,0,0),(30,0,0);;"}), "");
    const std::vector<BuiltItem> built = faces();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].points, (Points{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}));
    EXPECT_EQ(built[1].points, (Points{{20, 0, 0}, {30, 0, 0}, {30, 5, 0}, {20, 5, 0}}));
}

// The width lasts from strip to strip; a zero width spans no face.
TEST_F(FaceStripTest, WithAZeroWidthEverySegmentIsReported) {
    const std::string out = type({"MOVE (0,0,0)", "ROUTE;*(0,0,0),(10,0,0),(20,0,0);;"});
    EXPECT_EQ(faces().size(), 0u);
    // One line for each segment, naming where it started.
    EXPECT_NE(out.find("No face for the segment from"), std::string::npos) << out;
    EXPECT_NE(out.find("10.0000"), std::string::npos) << out;
    size_t lines = 0;
    for (size_t at = out.find("No face"); at != std::string::npos; at = out.find("No face", at + 1)) ++lines;
    EXPECT_EQ(lines, 2u) << out;
}

TEST_F(FaceStripTest, BackRemovesTheLastFacesAndCancelRemovesAll) {
    EXPECT_EQ(type({"MOVE (0,0,0)", "ROUTE;*(0,0,10),(10,0,0),(20,0,0),(30,0,0),k 2,(20,10,0);;"}), "");
    std::vector<BuiltItem> built = faces();
    ASSERT_EQ(built.size(), 2u);
    // After two faces went the strip goes on from the first point of the
    // last one removed.
    EXPECT_EQ(built[1].points[0], (std::vector<double>{10, 0, 0}));
    EXPECT_EQ(built[1].points[1], (std::vector<double>{20, 10, 0}));

    MUSTK_resetStacks();
    const std::string out = type({"MOVE (0,0,0)", "ROUTE;*(0,0,10),(10,0,0),(20,0,0),ks,(5,0,0);;"});
    built = faces();
    ASSERT_EQ(built.size(), 1u) << out;
    EXPECT_EQ(built[0].points[0], (std::vector<double>{0, 0, 0}));

    MUSTK_resetStacks();
    EXPECT_EQ(type({"MOVE (0,0,0)", "ROUTE", "*(0,0,10),(10,0,0),(20,0,0)", "!"}), "");
    EXPECT_EQ(faces().size(), 0u);
    EXPECT_EQ(cursor(), (std::vector<double>{0, 0, 0}));
}

// "direction=" is the point itself: a reference direction against the
// first face's plane turns the faces round.
TEST_F(FaceStripTest, TheReferenceDirectionOrientsTheFaces) {
    auto normal_with = [this](const std::string &direction) {
        MUSTK_resetStacks();
        EXPECT_EQ(type({"MOVE (0,0,0)", "ROUTE direction=" + direction + ";*(0,0,10),(10,0,0);;"}), "");
        const std::vector<BuiltItem> built = faces();
        EXPECT_EQ(built.size(), 1u);
        EXPECT_EQ(int_at(built[0].record, surface_layout::style) & 7, 1);
        return point_at(built[0].record, surface_layout::normal);
    };
    const std::vector<double> a = normal_with("(0,1,0)"), b = normal_with("(0,-1,0)");
    EXPECT_EQ(a[1], -b[1]);
    EXPECT_NE(a[1], 0.0);
}

TEST(StarSpans, SubExpressionsRunToTheNextCommaOutsideParentheses) {
    struct Case {
        const char *line;
        std::vector<std::pair<size_t, size_t>> spans;
    };
    const Case cases[] = {
        {"*(1,2,3),(4,5,6)", {{0, 8}}},
        {"(1,0,0)*(0,0,1),P2", {{7, 15}}},
        {"*P1*2,P3", {{0, 5}}},  // the second asterisk multiplies
        {"'a*b',*P1", {{6, 9}}},
        {"(1,2,3),(4,5,6)", {}},
        {"*P1,*P2", {{0, 3}, {4, 7}}},
    };
    for (const Case &c : cases) {
        StarSpan spans[8];
        int count = 0;
        star_spans(c.line, spans, 8, &count);
        std::vector<std::pair<size_t, size_t>> got;
        for (int k = 0; k < count; ++k) got.emplace_back(spans[k].start, spans[k].end);
        EXPECT_EQ(got, c.spans) << c.line;
    }
}

}  // namespace
