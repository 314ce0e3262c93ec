// ANNOTATE, DIMENSION and QDIMENSION typed as statements: the items they
// build (text lines, flags, pens, geometry, the value the drawing shows),
// the word values and the number forms of the dimension data.
#include <cmath>
#include <string>

#include "cmdlang/statements/prompt_statement.h"
#include "kernel/containers/bits.h"
#include "commands/creation/annotations/annotation_statements.h"
#include "commands/creation/annotations/dimension_construct.h"
#include "creation_fixture.h"
#include "graphics/annotation_drawing/dimensions.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "kernel/state/settings.h"
#include "model/geometry/service_hooks.h"

namespace {

// The text lines of an annotation or dimension item with their stored
// (signed) lengths.
struct StoredText {
    std::vector<std::string> lines;
    std::vector<int> lengths;
};

StoredText stored_text(const ItemRecord *r, size_t lines_at, size_t lengths_at, size_t text_at) {
    StoredText t;
    int32_t count, lengths, text;
    std::memcpy(&count, r->data + lines_at, 4);
    std::memcpy(&lengths, r->data + lengths_at, 4);
    std::memcpy(&text, r->data + text_at, 4);
    size_t at = size_t(text);
    for (int k = 0; k < count; ++k) {
        int32_t n;
        std::memcpy(&n, r->data + size_t(lengths) + 4 * size_t(k), 4);
        t.lengths.push_back(n);
        const size_t size = size_t(std::abs(n));
        t.lines.emplace_back(reinterpret_cast<const char *>(r->data) + at, size);
        at += size;
    }
    return t;
}

}  // namespace

class AnnotationTest : public CreationTest {
protected:
    void SetUp() override {
        CreationTest::SetUp();
        // The answers of the dialogues' questions.
        prompt_statement_attach();
        // New dimensions pass their points through the dimension drawing.
        model_service_hooks().offset_third_point = offset_third_point;
    }
    void TearDown() override {
        model_service_hooks().offset_third_point = nullptr;
        CreationTest::TearDown();
    }
    const ItemRecord *only_item(int type) {
        const std::vector<BuiltItem> built = items();
        EXPECT_EQ(built.size(), 1u);
        if (built.size() != 1) return nullptr;
        EXPECT_EQ(built[0].type, type);
        return built[0].record;
    }
};

TEST_F(AnnotationTest, AnAnnotationKeepsItsLinesAndSettings) {
    const ItemRecord *r = nullptr;
    EXPECT_EQ(type({"ANNOTATE; s=(10,20,0), c=5, angle=90, ratio=0.5, m=4, th=2, font=3,",
                    "boxed, un=on, justification=LT, occurence=2, 'first', text='second'", "'third'", ""}),
              "");
    r = only_item(15);
    ASSERT_NE(r, nullptr);
    using namespace annotation_layout;
    EXPECT_EQ(point_at(r, position), (std::vector<double>{10, 20, 0}));
    EXPECT_DOUBLE_EQ(real_at(r, height), 5.0);
    EXPECT_NEAR(real_at(r, angle), M_PI / 2, 1e-6);
    EXPECT_DOUBLE_EQ(real_at(r, width), 0.5);
    // Font index 2 (font 3), underlined and boxed.
    EXPECT_EQ(int_at(r, font), 2 * 256 + 3);
    EXPECT_EQ(int_at(r, anchor), 1 + 4);
    EXPECT_EQ(int_at(r, occurrence), view_mask_with(0, 2));
    int word = 0;
    const int pen = 4, dash = 0, thickness = 1;
    forpen(&word, &pen, &dash, &thickness);
    EXPECT_EQ(int_at(r, annotation_layout::pen), word);
    const StoredText t = stored_text(r, lines, lengths, text);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(t.lengths, (std::vector<int>{5, 6, 5}));
}

TEST_F(AnnotationTest, RefusedAnnotationsBuildNothing) {
    const char *const cases[] = {
        "ANNOTATE; m=300, 'colour out of range';;",
        "ANNOTATE; th=256, 'thickness out of range';;",
        "ANNOTATE; s=(1,1,1);;",  // no text
        "ANNOTATE 300; 'fragment out of range';;",
        "DIMENSION; s=(0,0,0), e=(5,0,0), fragment=999, '#';;",
    };
    for (const char *line : cases) {
        SCOPED_TRACE(line);
        set_iferr(0);
        type({line});
        EXPECT_TRUE(items().empty());
    }
    set_iferr(0);
    type({"ANNOTATE; m=300, 'x';;"});
    EXPECT_EQ(kernel_flags().if_error, 3);
}

TEST_F(AnnotationTest, TheStatementLineTakesTheFragment) {
    type({"DIMENSION fragment=5; s=(0,0,0), e=(3,0,0), '#';;", "ANNOTATE 7; 'x';;"});
    const std::vector<BuiltItem> built = items();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].layer, 5);
    EXPECT_EQ(built[1].layer, 7);
}

TEST_F(AnnotationTest, ALinearDimensionDrawsItsMeasuredDistance) {
    type({"DIMENSION; s=(0,0,0), e=(120,0,0), c=10, 'L=#'", "'plain'", ""});
    const ItemRecord *r = only_item(16);
    ASSERT_NE(r, nullptr);
    using namespace dimension_layout;
    // The line with the value character is stored with its length negated.
    const StoredText t = stored_text(r, lines, lengths, text);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"L=#", "plain"}));
    EXPECT_EQ(t.lengths, (std::vector<int>{-3, 5}));
    EXPECT_EQ(int_at(r, flags) & (1 | 8), 1);
    // What the drawing shows: the measured distance in place of "#".
    DimensionGeometry g;
    ExpandedText shown;
    read_dimension_item(r, 0, &g, &shown);
    ASSERT_EQ(g.has_text, 1);
    EXPECT_EQ(g.p1[0], 0.0);
    EXPECT_EQ(g.p2[0], 120.0);
    EXPECT_EQ(shown.text.substr(0, size_t(shown.lengths[0])).find("L=120"), 0u);
    // The text lies at the middle and runs along the dimension.
    EXPECT_EQ(point_at(r, text_pos), (std::vector<double>{60, 0, 0}));
    EXPECT_NEAR(real_at(r, text_angle), 0.0, 1e-12);
    EXPECT_EQ(cursor(), (std::vector<double>{120, 0, 0}));
}

// A third point on the line through the first two (here, left at the first
// point) is moved off that line by 0.01 before the item is stored.
TEST_F(AnnotationTest, AThirdPointOnTheLineIsStoredOffIt) {
    type({"DIMENSION; s=(0,0,0), e=(120,0,0), c=10, 'L=#'", "'plain'", ""});
    const ItemRecord *r = only_item(16);
    ASSERT_NE(r, nullptr);
    using namespace dimension_layout;
    const std::vector<double> p1 = point_at(r, points3), third = point_at(r, points3 + 48);
    EXPECT_EQ(p1, (std::vector<double>{0, 0, 0}));
    EXPECT_NEAR(third[0], 0.0, 1e-12);
    EXPECT_NEAR(std::hypot(third[1], third[2]), 0.01, 1e-9);
}

TEST_F(AnnotationTest, AnOffsetLaysTheLineBesideThePointsWithExtensionLines) {
    type({"DIMENSION; s=(0,0,0), e=(0,50,0), w=15, '#';;"});
    const ItemRecord *r = only_item(16);
    ASSERT_NE(r, nullptr);
    using namespace dimension_layout;
    EXPECT_EQ(int_at(r, flags) & 8, 8);
    // Across a line along y in the plan view: the offset runs along -x.
    EXPECT_EQ(point_at(r, points3), (std::vector<double>{-15, 0, 0}));
    EXPECT_EQ(point_at(r, points3 + 24), (std::vector<double>{-15, 50, 0}));
    // The extension lines run from each measured point to the line.
    EXPECT_EQ(point_at(r, points4), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(point_at(r, points4 + 24), (std::vector<double>{-15, 0, 0}));
    EXPECT_EQ(point_at(r, points4 + 48), (std::vector<double>{0, 50, 0}));
    EXPECT_EQ(point_at(r, points4 + 72), (std::vector<double>{-15, 50, 0}));
    EXPECT_EQ(point_at(r, text_pos), (std::vector<double>{-15, 25, 0}));
    MUSTK_resetStacks();
    // No offset: no extension lines.
    type({"DIMENSION; s=(0,0,0), e=(0,50,0), w=0, '#';;"});
    r = only_item(16);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(int_at(r, flags) & 8, 0);
}

// The shown value of the only dimension, as the drawing puts it in place
// of "#".
std::string shown_value(const ItemRecord *r) {
    DimensionGeometry g;
    ExpandedText shown;
    read_dimension_item(r, 0, &g, &shown);
    return shown.text.substr(0, size_t(shown.lengths[0]));
}

// An offset arc dimension keeps measuring its arc: the dimension arc is
// concentric, its radius grown by the offset, and the extension lines run
// out from the arc's two ends.
TEST_F(AnnotationTest, AnOffsetArcDimensionMeasuresItsArc) {
    const struct {
        const char *offset;
        double radius;
    } cases[] = {{"", 30}, {", w=5", 35}, {", w=-10", 20}, {", w=5, 9", 35}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        MUSTK_resetStacks();
        type({std::string("DIMENSION; e=ac(center=(0,80,0), start=(30,80,0), end=(0,50,0))") + c.offset +
                  ", '#';;"});
        const ItemRecord *r = only_item(16);
        ASSERT_NE(r, nullptr);
        using namespace dimension_layout;
        EXPECT_EQ(shown_value(r), "90.0000");
        for (int k = 0; k < 3; ++k) {
            const std::vector<double> q = point_at(r, points3 + 24 * size_t(k));
            EXPECT_NEAR(std::hypot(q[0], q[1] - 80), c.radius, 1e-9) << "point " << k;
        }
        if (c.radius == 30) continue;
        EXPECT_EQ(int_at(r, flags) & 8, 8);
        // Drawn in the current pen: "ac" itself is no move qualifier.
        EXPECT_NE(int_at(r, pen2), 0);
        EXPECT_EQ(point_at(r, points4), (std::vector<double>{30, 80, 0}));
        const std::vector<double> arc_end = point_at(r, points4 + 48), end = point_at(r, points4 + 72);
        EXPECT_NEAR(arc_end[0], 0, 1e-9);
        EXPECT_NEAR(arc_end[1], 50, 1e-9);
        EXPECT_NEAR(end[0], 0, 1e-9);
        EXPECT_NEAR(end[1], 80 - c.radius, 1e-9);
    }
}

// "A ac(" (the scanner reads "Aac"): the move qualifier of the end leaves
// the extension lines undrawn.
TEST_F(AnnotationTest, AMoveBeforeTheArcLeavesTheExtensionLinesUndrawn) {
    type({"DIMENSION; e=A ac(center=(0,80,0), start=(30,80,0), end=(0,50,0)), w=5, '#';;"});
    const ItemRecord *r = only_item(16);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(int_at(r, dimension_layout::flags) & (4 | 8), 4 | 8);
    EXPECT_EQ(int_at(r, dimension_layout::pen2), 0);
    EXPECT_EQ(shown_value(r), "90.0000");
}

TEST_F(AnnotationTest, AnOffsetThroughTheArcsCentreBuildsNothing) {
    EXPECT_EQ(type({"DIMENSION; e=ac(center=(0,80,0), start=(30,80,0), end=(0,50,0)), w=-30, '#';;"}),
              "(E) An arc dimension's offset w= must leave its arc a radius above 0\n");
    EXPECT_TRUE(items().empty());
}

// The dimension's lines take the pen of its m=, else the current pen; the
// extension lines keep the current pen.
TEST_F(AnnotationTest, TheColourOptionGivesTheDimensionLinesTheirPen) {
    const struct {
        const char *option;
        int line_pen;
    } cases[] = {{"", 1}, {", m=5", 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        MUSTK_resetStacks();
        type({std::string("DIMENSION; s=(0,0,0), e=(10,0,0), w=2") + c.option + ", '#';;"});
        const ItemRecord *r = only_item(16);
        ASSERT_NE(r, nullptr);
        int word = int_at(r, dimension_layout::pen), pen = 0, dash = 0, thickness = 0;
        splpen(&word, &pen, &dash, &thickness);
        EXPECT_EQ(pen, c.line_pen);
        word = int_at(r, dimension_layout::pen2);
        splpen(&word, &pen, &dash, &thickness);
        EXPECT_EQ(pen, 1);
    }
}

TEST_F(AnnotationTest, CoincidentPointsBuildNoDimension) {
    type({"MOVE (7,7,0)", "DIMENSION; s=(1,1,0), e=(1,1,0), '#';;"});
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(cursor(), (std::vector<double>{7, 7, 0}));
}

TEST_F(AnnotationTest, NumberFormsOfTheDimensionData) {
    struct Case {
        const char *items;
        std::vector<std::pair<int, double>> values;  // value slot, value
    };
    const Case cases[] = {
        // A bare number after "w=" or a bound is its second value.
        {"w= 5, 7", {{27, 5}, {28, 7}}},
        {"<>= 2, 3", {{23, 2}, {25, 2}, {24, 3}, {26, 3}}},
        {"<= 4, >=, 6", {{23, 4}, {26, 6}}},
        {"c=12 actual", {{21, 12}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        type({std::string("DIMENSION; s=(0,0,0), e=(10,0,0), ") + c.items + ";;"});
        const ItemCreationParams &p = creation_params();
        for (const auto &v : c.values) {
            EXPECT_EQ(p.value_given[v.first], 1) << v.first;
            EXPECT_DOUBLE_EQ(p.value[v.first], v.second) << v.first;
        }
    }
}

TEST_F(AnnotationTest, ArrowValuesOfWords) {
    struct Case {
        const char *word;
        int ok, value;
    } const cases[] = {{"tt", 1, 4}, {"tto", 1, 6}, {"TBO", 1, 8}, {"nonex", 1, 0}, {"bi", 1, 1}, {"x", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        int value = -1;
        OutputCapture out;
        EXPECT_EQ(parse_ar_value(c.word, &value), c.ok);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(out.text().find("Invalid AR value: x") != std::string::npos, !c.ok);
    }
    // The marks go into the upper halves of the terminator codes.
    type({"DIMENSION; s=(0,0,0), e=(10,0,0), ar1=tt, ar2=tbo, <=3, >=12, '#';;"});
    const ItemRecord *r = only_item(16);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(int_at(r, dimension_layout::arrow_type1), (4 << 16) | 3);
    EXPECT_EQ(int_at(r, dimension_layout::arrow_type2), (8 << 16) | 12);
}

TEST_F(AnnotationTest, TheDimensionDialogueBuildsFromItsAnswers) {
    // Start, an end reached without drawing, arrowhead kind and size at the
    // start, nothing at the finish, the occurrence kept, then the text
    // settings: position, angle, size, ratio, justification, boxed,
    // underlined and one text line.
    EXPECT_EQ(type({"DIMENSION", "(0,0,0)", "A (30,0,0)", "5,2", "", "", "y", "(15,10,0)", "90", "4", "", "", "n",
                    "y", "'D=#'", ""}),
              "");
    const ItemRecord *r = only_item(16);
    ASSERT_NE(r, nullptr);
    using namespace dimension_layout;
    EXPECT_EQ(point_at(r, points3 + 24), (std::vector<double>{30, 0, 0}));
    // The end reached without drawing: extension lines in pen 0.
    EXPECT_EQ(int_at(r, pen2), 0);
    EXPECT_EQ(int_at(r, arrow_type1), 5);
    EXPECT_DOUBLE_EQ(real_at(r, arrow1), 2.0);
    // The finish's arrowhead takes the dimension's own text size.
    EXPECT_DOUBLE_EQ(real_at(r, arrow2), 4.0);
    EXPECT_EQ(point_at(r, text_pos), (std::vector<double>{15, 10, 0}));
    EXPECT_NEAR(real_at(r, text_angle), M_PI / 2, 1e-6);
    EXPECT_DOUBLE_EQ(real_at(r, text_height), 4.0);
    EXPECT_EQ(int_at(r, font) & 3, 2);  // underlined, not boxed
    const StoredText t = stored_text(r, lines, lengths, text);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"D=#"}));
    EXPECT_EQ(cursor(), (std::vector<double>{30, 0, 0}));
}

TEST_F(AnnotationTest, AnEscapedDialogueBuildsNothing) {
    type({"ANNOTATE", "(1,1,0)", "!", "COUNT"});
    EXPECT_TRUE(items().empty());
    // The next statement is an ordinary one again.
    type({"ANNOTATE; 'after';;"});
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(AnnotationTest, TheTextMovesOffAnEndWithoutArrowheadOnlyWhenAsked) {
    struct Case {
        const char *setting;
        double x;
    } const cases[] = {
        {nullptr, 50},                      // the middle
        {"DIMENSION_MID_POINT=NEW", 47.5},  // half the size 5 back from the first end
        {"DIMENSION_MID_POINT=OLD", 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "unset");
        vel_putenv(c.setting ? c.setting : "DIMENSION_MID_POINT=");
        MUSTK_resetStacks();
        type({"DIMENSION; s=(0,0,0), e=(100,0,0), <=0, 5, '#';;"});
        const ItemRecord *r = only_item(16);
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(point_at(r, dimension_layout::text_pos)[0], c.x);
    }
    vel_putenv("DIMENSION_MID_POINT=");
}
