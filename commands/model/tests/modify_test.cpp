// MODIFY through the grammar: what each option stores in the attribute
// change block (ranges, zero flags, bare values continuing arrows, witness
// lines and attribute texts, value words), and what the apply step writes
// into the partition's items (pens, fragment, attribute texts, the text
// placement of annotations, the arrows and placement code of dimensions),
// leaving the other items alone.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/annotation_drawing/dimensions.h"
#include "kernel/containers/bits.h"
#include "model_commands_fixture.h"
#include "commands/model/attributes/attribute_change.h"
#include "kernel/state/flags.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/edit/item_edit.h"
#include "model/store/item_layout.h"
#include "model/public/velko_api.h"
#include "model/index/traversal.h"

namespace {

class ModifyTest : public ModelCommandsTest {
protected:
    // The items of the chain, oldest first.
    static std::vector<ItemRecord *> chain() {
        std::vector<ItemRecord *> items;
        traversal_items(active_stack(), 9, 0, 0, nullptr, &items);
        return items;
    }
    static std::string attribute_text(const ItemRecord *r, int slot) {
        char buffer[260] = "";
        int count = 0, kind = 0;
        if (!item_get_attribute(r, slot, 64, buffer, &count, &kind) || kind != 1) return "<absent>";
        return std::string(buffer, size_t(count));
    }
};

TEST_F(ModifyTest, OptionsFillTheBlock) {
    const AttributeChange &a = attribute_change();
    // Without a partition nothing is applied, but the block stays readable.
    type({"MODIFY m=0, thickness=4"});
    EXPECT_TRUE(a.pen_given && a.pen == 0 && a.zero_pen);
    EXPECT_TRUE(a.thickness_given && a.thickness == 4 && !a.zero_thickness);
    type({"MODIFY m=0, m=5"});
    EXPECT_EQ(a.pen, 5);
    EXPECT_EQ(a.zero_pen, 1);  // a later value leaves the zero flag as it was

    EXPECT_EQ(type({"MODIFY col=300, til=3"}), "(E) value out of range allowed range: 0 255\n(E) no item selected\n");
    EXPECT_EQ(a.fill_given, 1);
    EXPECT_EQ(a.colour, -1);
    EXPECT_EQ(a.tile, 3);

    type({"MODIFY <>=2.5, 1"});
    EXPECT_EQ(a.arrow_first[0], 2.5);
    EXPECT_EQ(a.arrow_first[1], 2.5);
    EXPECT_EQ(a.arrow_second[0], 1);
    EXPECT_EQ(a.arrow_second[1], 1);
    type({"MODIFY >=, 3 actual"});
    EXPECT_EQ(a.arrow_first[0], -1);
    EXPECT_EQ(a.arrow_second[0], 0);
    EXPECT_EQ(a.arrow_second[1], -3);

    type({"MODIFY a3='ABC', 'DEF', 5.25"});
    EXPECT_EQ(a.attribute_text[2], "ABC DEF 5.25");
    EXPECT_EQ(a.attribute_length[2], 12);
    EXPECT_EQ(a.attribute_length[0], -1);

    EXPECT_EQ(type({"MODIFY w=3, 4, 5"}), "(E) -\n(E) no item selected\n");
    EXPECT_EQ(a.witness[0], 3);
    EXPECT_EQ(a.witness[1], 4);

    type({"MODIFY loc=A"});
    EXPECT_EQ(std::string(a.location), "A               ");

    type({"MODIFY c=5 actual, angle=90, ab=on, underline=on, q=r, justification=LT"});
    EXPECT_EQ(a.char_height, -5);
    EXPECT_NEAR(a.angle, 3.14159265358979 / 2, 1e-12);
    EXPECT_EQ(a.boxed, 1);
    EXPECT_EQ(a.underline, 2);
    EXPECT_EQ(a.q, 2);
    EXPECT_EQ(a.justification, 5);
    // A number variable with A appended is an actual size.
    type({"NUMERICS H", "H = 4", "MODIFY c=HA"});
    EXPECT_EQ(a.char_height, -4);
    type({"MODIFY angle=p, ar1=tto, ar2=bo"});
    EXPECT_EQ(a.angle, kAutomaticAngle);
    EXPECT_EQ(a.ar[0], 6);
    EXPECT_EQ(a.ar[1], 2);
}

TEST_F(ModifyTest, RefusedWordsAreReportedAndStoreNothing) {
    const AttributeChange &a = attribute_change();
    struct Case {
        const char *statement;
        const char *printed;
    } cases[] = {
        {"MODIFY justification=LQ", "(E) not a justification: LQ\n(E) no item selected\n"},
        {"MODIFY ar2=zzz", "(E) Invalid AR value: zzz\n(E) no item selected\n"},
        {"MODIFY gnode=blob", "(E) Invalid GNODE value: blob\n(E) no item selected\n"},
        {"MODIFY font=17", "(E) value out of range allowed range: 1 16\n(E) no item selected\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(type({c.statement}), c.printed);
        EXPECT_FALSE(a.justification_given || a.ar_given[1] || a.font_given);
    }
}

TEST_F(ModifyTest, TextVariablesOfARangeBecomeAttributeTexts) {
    const AttributeChange &a = attribute_change();
    type({"STRINGS S1, S2, S3", "S1 = 'one'", "S2 = 'two'", "S3 = 'three'", "MODIFY as=S1\\S3"});
    EXPECT_EQ(a.attribute_text[0], "one");
    EXPECT_EQ(a.attribute_text[1], "two");
    EXPECT_EQ(a.attribute_text[2], "three");
    EXPECT_EQ(a.attribute_length[3], -1);
    // A twelfth value is refused; the first eleven stay.
    type({"STRINGS WORDS[12]"});
    for (int k = 1; k <= 12; ++k) type({"WORDS[" + std::to_string(k) + "] = 'v" + std::to_string(k) + "'"});
    EXPECT_EQ(type({"MODIFY as=WORDS[1\\12]"}), "(E) parameter out of range\n(E) no item selected\n");
    EXPECT_EQ(a.attribute_text[10], "v11");
    EXPECT_EQ(a.attribute_text[0], "v1");
}

TEST_F(ModifyTest, PartitionItemsTakeTheAttributesAndOthersKeepTheirs) {
    type({"MOVE (0,0,0)", "LINES;(0,0,0),(10,0,0);;", "LINES;(0,5,0),(10,5,0);;", "PARTITION uid=101"});
    kernel_flags().if_error = 0;
    EXPECT_EQ(type({"MODIFY m=7, $=2, thickness=3, fragment=4, a3='ABC', 'DEF'"}), "");
    EXPECT_EQ(kernel_flags().if_error, 0);
    const std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 2u);
    const auto first_drawn = [](const ItemRecord *r) {
        int32_t word = 0;
        for (int k = 0; item_vertex_word(r, kFirstWords, k, &word); ++k)
            if (word > 0) return int(word);
        return 0;
    };
    int pen = 0, dash = 0, thickness = 0;
    int word = first_drawn(items[0]);
    splpen(&word, &pen, &dash, &thickness);
    EXPECT_EQ(pen, 7);
    EXPECT_EQ(dash, 2);
    EXPECT_EQ(thickness, 2);  // thickness number 3
    EXPECT_EQ(items[0]->layer, 3);
    EXPECT_EQ(attribute_text(items[0], 8), "ABC DEF");  // attribute text 3 lives in slot 8
    word = first_drawn(items[1]);
    splpen(&word, &pen, &dash, &thickness);
    EXPECT_EQ(pen, 1);
    EXPECT_EQ(attribute_text(items[1], 8), "<absent>");

    // A pen of 0 is kept by submodels alone: a drawn item keeps its pen,
    // and the statement says so.
    EXPECT_EQ(type({"MODIFY m=0"}), "(E) Only submodels take m=0: the other items keep their own\n");
    EXPECT_EQ(kernel_flags().if_error, 3);
    word = first_drawn(items[0]);
    splpen(&word, &pen, &dash, &thickness);
    EXPECT_EQ(pen, 7);

    // Attribute text 10, the last an item holds, lives in slot 15.
    EXPECT_EQ(type({"MODIFY a10='TEN'"}), "");
    EXPECT_EQ(attribute_text(items[0], 15), "TEN");

    // A thickness of 0 gives the thinnest line and leaves pen and dash.
    kernel_flags().if_error = 0;
    EXPECT_EQ(type({"MODIFY thickness=0"}), "");
    EXPECT_EQ(kernel_flags().if_error, 0);
    word = first_drawn(items[0]);
    splpen(&word, &pen, &dash, &thickness);
    EXPECT_EQ(thickness, 0);
    EXPECT_EQ(pen, 7);
    EXPECT_EQ(dash, 2);
}

TEST_F(ModifyTest, HatchedItemsTakeTheHatchPatternName) {
    type({"MOVE (0,0,0)", "FACES;(10,0,0),(10,10,0),(0,10,0),(0,0,0),no;", "LINES;A (0,20,0),(10,20,0);;",
          "PARTITION on", "LAST 2"});
    const std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 2u);
    kernel_flags().if_error = 0;
    EXPECT_EQ(type({"MODIFY shatch=ANSI31"}), "");
    EXPECT_EQ(kernel_flags().if_error, 0);
    EXPECT_EQ(attribute_text(items[0], 2), "ANSI31");
    EXPECT_EQ(attribute_text(items[1], 2), "<absent>");  // a line has no hatch
    type({"MODIFY shatch=BRICK"});
    EXPECT_EQ(attribute_text(items[0], 2), "BRICK");

    // Attribute texts keep to their own slots: the fill of slot 3 and the
    // pattern name of slot 2 stay as they were.
    type({"MODIFY col=3, til=2"});
    int fill[8] = {}, count = 0, kind = 0;
    ASSERT_TRUE(item_get_attribute(items[0], 3, 8, fill, &count, &kind));
    EXPECT_EQ(type({"MODIFY a2='second', a3='third'"}), "");
    int after[8] = {}, after_count = 0, after_kind = 0;
    ASSERT_TRUE(item_get_attribute(items[0], 3, 8, after, &after_count, &after_kind));
    EXPECT_EQ(after_kind, kind);
    EXPECT_EQ(std::vector<int>(after, after + after_count), std::vector<int>(fill, fill + count));
    EXPECT_EQ(attribute_text(items[0], 2), "BRICK");
    EXPECT_EQ(attribute_text(items[0], 7), "second");
    EXPECT_EQ(attribute_text(items[0], 8), "third");
}

TEST_F(ModifyTest, AnnotationsTakeTheirTextPlacement) {
    const double at[3] = {0, 0, 0};
    const int layer = 1, occurrence = 1, pen = 1, font = 1, flags = 0, anchor = 0, lines = 1, lengths[1] = {2};
    const double angle = 0, height = 1, width = 1;
    int id = 0, error = 0;
    addann(at, &layer, &occurrence, &angle, &height, &width, &pen, &font, &flags, &anchor, &lines, lengths, "AB",
           &id, &error);
    ASSERT_EQ(error, 0);
    type({"PARTITION uid=" + std::to_string(id)});
    EXPECT_EQ(type({"MODIFY angle=90, c=2.5, ratio=0.8, font=3, ab=on, underline=on, justification=LT, "
                    "occurence=1+3, v=(1,2,3)"}),
              "");
    const std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 1u);
    const ItemRecord *r = items[0];
    EXPECT_NEAR(item_real(r, annotation_layout::angle), 3.14159265358979 / 2, 1e-12);
    EXPECT_EQ(item_real(r, annotation_layout::height), 2.5);
    EXPECT_EQ(item_real(r, annotation_layout::width), 0.8);
    EXPECT_EQ(item_int(r, annotation_layout::font), 3 * 256 + 3);
    EXPECT_EQ(item_int(r, annotation_layout::anchor), 5);
    EXPECT_EQ(item_int(r, annotation_layout::occurrence), view_mask_with(view_mask_with(0, 1), 3));
    double position[3];
    item_point(r, annotation_layout::position, position);
    EXPECT_EQ(position[1], 2);
    // The automatic angle belongs to dimensions: an annotation keeps its own.
    type({"MODIFY angle=p"});
    EXPECT_NEAR(item_real(r, annotation_layout::angle), 3.14159265358979 / 2, 1e-12);
}

// A dimension from (0,0,0) to (10,0,0) with arrowheads of kind 1 and size
// 2.5 at both ends and placement code 0; its id.
int add_plain_dimension() {
    const int layer = 1, occurrence = 1, flags = 0, pens[3] = {1, 1, 1}, codes[2] = {1, 1}, font = 0,
              text_flags = 0, anchor = 8, lines = 0, lengths[1] = {0};
    const double arrows[2] = {2.5, 2.5}, values[2] = {0, 0};
    const double points3[9] = {0, 0, 0, 10, 0, 0, 0, 0, 0}, points4[12] = {0, 0, 0, 0, 0, 0, 10, 0, 0, 10, 0, 0};
    const double text_at[3] = {5, 1, 0}, text_values[3] = {0, 1, 1};
    int id = 0, error = 0;
    adddim(&layer, arrows, values, points3, points4, text_at, text_values, &occurrence, &flags, pens, codes,
           &font, &text_flags, &anchor, &lines, lengths, "", &id, &error);
    return error ? 0 : id;
}

TEST_F(ModifyTest, DimensionsTakeTheirArrowsAndPlacementCode) {
    // Each statement on a fresh dimension (the partition its id alone): the terminator codes (shape in
    // the lower half, extra mark in the upper), sizes, triangle mode and
    // text side the drawing reads back.
    struct Case {
        const char *statement;
        int code1, code2;
        double size1, size2;
        int triangle_mode;
        int side;
    } cases[] = {
        {"MODIFY <=4", 4, 1, 2.5, 2.5, 0, 0},
        {"MODIFY >=7, 3.5", 1, 7, 2.5, 3.5, 0, 0},
        {"MODIFY <>=, 1.5 actual", 1, 1, -1.5, -1.5, 0, 0},
        {"MODIFY ar1=tto, ar2=tb", 1 + (6 << 16), 1 + (5 << 16), 2.5, 2.5, 0, 0},
        {"MODIFY <=3, ar1=tmo, fill=2, intern=2", 3 + (7 << 16), 1, 2.5, 2.5, 2, 2},
        {"MODIFY fill=1", 1, 1, 2.5, 2.5, 1, 0},
        {"MODIFY intern=1", 1, 1, 2.5, 2.5, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.statement);
        const int id = add_plain_dimension();
        ASSERT_NE(id, 0);
        type({"PARTITION uid=" + std::to_string(id)});
        EXPECT_EQ(type({c.statement}), "");
        const ItemRecord *dimension = chain().back();
        ASSERT_EQ(dimension->type, kDimension);
        DimensionGeometry g;
        ExpandedText t;
        read_dimension_item(dimension, 0, &g, &t);
        EXPECT_EQ(g.codes[0], c.code1);
        EXPECT_EQ(g.codes[1], c.code2);
        EXPECT_EQ(g.sizes[0], c.size1);
        EXPECT_EQ(g.sizes[1], c.size2);
        EXPECT_EQ(g.triangle_mode, c.triangle_mode);
        EXPECT_EQ(dim_text_side(), c.side);
    }
}

TEST_F(ModifyTest, ArrowsAndOffsetLeaveOtherItemsAlone) {
    type({"LINES;(0,0,0),(10,0,0);;"});
    const int id = add_plain_dimension();
    ASSERT_NE(id, 0);
    type({"PARTITION m=1"});
    EXPECT_EQ(type({"MODIFY <>=5, 4, doff=2"}), "");
    const std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 2u);
    const ItemRecord *dimension = items[1];
    EXPECT_EQ(item_int(dimension, dimension_layout::arrow_type1), 5);
    EXPECT_EQ(item_real(dimension, dimension_layout::arrow2), 4);
    EXPECT_EQ(item_real(dimension, dimension_layout::value1), 2);
    EXPECT_EQ(items[0]->type, kVectorSeries);
}

}  // namespace

namespace {

// A dimension without text takes one: its "#" shows the measured value in
// the drawing; a character past the creation limit of an annotation leaves
// its text and fails the statement.
TEST_F(ModifyTest, DimensionTextTakesTheMeasuredValueAndTheLimits) {
    const int id = add_plain_dimension();
    ASSERT_NE(id, 0);
    type({"PARTITION uid=" + std::to_string(id)});
    EXPECT_EQ(type({"MODIFY text=1, 'D=#'"}), "");
    const ItemRecord *dimension = chain().back();
    DimensionGeometry g;
    ExpandedText t;
    read_dimension_item(dimension, 0, &g, &t);
    EXPECT_EQ(g.has_text, 1);
    EXPECT_EQ(t.text.substr(0, 4), "D=10");
    // An annotation of 8 x 128 characters (the most a text holds) takes no
    // further character.
    std::vector<std::string> lines = {"ANNOTATE; s=(0,0,0)"};
    for (int k = 0; k < 8; ++k) lines.push_back("'" + std::string(128, char('a' + k)) + "'");
    lines.push_back("");
    type(lines);
    const ItemRecord *annotation = chain().back();
    ASSERT_EQ(item_text_line_count(annotation), 8);
    type({"LAST 1"});
    set_iferr(0);
    EXPECT_NE(type({"MODIFY text=9, 'M'"}), "");
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(item_text_line_count(annotation), 8);
    EXPECT_EQ(type({"MODIFY text=8, 'M'"}), "");
    int chars = 0;
    const char *text = item_text(annotation, &chars);
    ASSERT_EQ(chars, 7 * 128 + 1);
    EXPECT_EQ(std::string(text + 7 * 128, 1), "M");
}

}  // namespace

namespace {

// MODIFY w= lays out the offset line, its extension lines and the text
// position exactly as DIMENSION's w= does, and w=0 takes them back.
TEST_F(ModifyTest, WitnessLinesMatchTheConstruction) {
    type({"DIMENSION; s=(0,0,0), e=(10,0,0), '#';;", "DIMENSION; s=(0,0,0), e=(10,0,0), w=2, 3, '#';;"});
    std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 2u);
    const std::vector<unsigned char> plain(items[0]->data, items[0]->data + dimension_layout::fixed);
    const std::vector<unsigned char> offset(items[1]->data, items[1]->data + dimension_layout::fixed);
    type({"PARTITION uid=" + std::to_string(items[0]->id)});
    EXPECT_EQ(type({"MODIFY w=2, 3"}), "");
    EXPECT_EQ(std::vector<unsigned char>(items[0]->data, items[0]->data + dimension_layout::fixed), offset);
    EXPECT_EQ(item_int(items[0], dimension_layout::flags) & 8, 8);
    EXPECT_EQ(type({"MODIFY w=0"}), "");
    EXPECT_EQ(std::vector<unsigned char>(items[0]->data, items[0]->data + dimension_layout::fixed), plain);
}

// On an arc dimension MODIFY w= grows the dimension arc as DIMENSION's w=
// does, a second MODIFY starts from the measured arc again, and w=0 takes
// the offset back.
TEST_F(ModifyTest, WitnessLinesOfAnArcDimensionMatchTheConstruction) {
    const std::string arc = "DIMENSION; e=ac(center=(0,0,0), start=(10,0,0), end=(0,10,0))";
    type({arc + ", '#';;", arc + ", w=4, '#';;"});
    std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 2u);
    // The laid-out points (dimension arc, extension lines, text) and the
    // flags; the points come back through a circle fit, so to rounding.
    const auto data = [](const ItemRecord *item) {
        using namespace dimension_layout;
        std::vector<double> v;
        for (size_t k = 0; k < 3; ++k) v.insert(v.end(), {0, 0, 0}), item_point(item, points3 + 24 * k, &v[v.size() - 3]);
        for (size_t k = 0; k < 4; ++k) v.insert(v.end(), {0, 0, 0}), item_point(item, points4 + 24 * k, &v[v.size() - 3]);
        v.insert(v.end(), {0, 0, 0});
        item_point(item, text_pos, &v[v.size() - 3]);
        v.push_back(item_int(item, flags));
        return v;
    };
    const std::vector<double> plain = data(items[0]), offset = data(items[1]);
    const auto near = [](const std::vector<double> &a, const std::vector<double> &b) {
        for (size_t k = 0; k < a.size(); ++k)
            if (!(std::fabs(a[k] - b[k]) < 1e-9)) return false;
        return a.size() == b.size();
    };
    type({"PARTITION uid=" + std::to_string(items[0]->id)});
    EXPECT_EQ(type({"MODIFY w=7"}), "");
    EXPECT_EQ(type({"MODIFY w=4"}), "");
    EXPECT_TRUE(near(data(items[0]), offset));
    EXPECT_EQ(type({"MODIFY w=0"}), "");
    EXPECT_TRUE(near(data(items[0]), plain));
    EXPECT_EQ(type({"MODIFY w=-10"}), "(E) An arc dimension's offset w= must leave its arc a radius above 0\n");
    EXPECT_TRUE(near(data(items[0]), plain));
}

// q= picks the value an arc dimension shows: r its radius, a its angle;
// DIMENSION's q=r and MODIFY's give the same; a partition without an arc
// dimension takes it from nothing and says so.
TEST_F(ModifyTest, QOfAnArcDimensionShowsItsRadiusOrAngle) {
    const std::string arc = "DIMENSION; e=ac(center=(0,0,0), start=(10,0,0), end=(0,10,0))";
    type({arc + ", '#';;", arc + ", q=r, '#';;", "DIMENSION; s=(0,0,0), e=(10,0,0), q=r, '#';;",
          arc + ", w=4, q=r, '#';;"});
    std::vector<ItemRecord *> items = chain();
    ASSERT_EQ(items.size(), 4u);
    const auto shown = [](ItemRecord *item) {
        DimensionGeometry g;
        ExpandedText t;
        read_dimension_item(item, 0, &g, &t);
        return t.text.substr(0, size_t(t.lengths[0]));
    };
    EXPECT_EQ(shown(items[0]), "90.0000");
    EXPECT_EQ(shown(items[1]), "10.0000");
    EXPECT_EQ(shown(items[2]), "10.0000");
    // The measured arc's radius, not the offset dimension arc's (14).
    EXPECT_EQ(shown(items[3]), "10.0000");
    type({"PARTITION uid=" + std::to_string(items[0]->id)});
    EXPECT_EQ(type({"MODIFY q=r"}), "");
    EXPECT_EQ(shown(items[0]), "10.0000");
    EXPECT_EQ(type({"MODIFY q=a"}), "");
    EXPECT_EQ(shown(items[0]), "90.0000");
    type({"PARTITION off", "PARTITION uid=" + std::to_string(items[2]->id)});
    EXPECT_EQ(type({"MODIFY q=a"}), "(E) Only dimensions along an arc take q=: no item here is one\n");
    EXPECT_EQ(shown(items[2]), "10.0000");
    EXPECT_EQ(type({"MODIFY loc=A, sym=3"}),
              "(E) No item holds a location or a symbol, so loc=, sym= changed nothing\n");
}

}  // namespace
