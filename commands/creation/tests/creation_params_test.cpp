// The setters of ItemCreationParams: ranges, messages, the current
// attributes they also set, the slots and the text lines.
#include "commands/creation/creation_params.h"
#include "creation_fixture.h"

// Calls the setters directly, without typed statements, and reads the results from the one shared
// parameter record, the IF-error value and the captured output. A refused value leaves the record
// as it was, so what a test finds there is the last value accepted. smt_ite_init begins a
// definition by loading the current attributes into that record, which is why a setter's second
// argument decides whether its value outlives the next init. Points and text lines go into tables
// of fixed size, tried at their last place and one past it.
TEST_F(CreationTest, AttributeSettersRefuseValuesOutOfRange) {
    struct Case {
        int (*setter)(int, int);
        int value;
        bool stored;
        const char *message;  // the beginning of the line printed
        int iferr;
    };
    // The order of rows matters: where an accepted limit is followed by a refused value, the
    // checks after the loop show that the refusal changed nothing. For hatch, 256 is stored, -1 is
    // refused and 256 must remain.
    const Case cases[] = {
        {set_creation_attribute_a, 256, true, "", 0},
        {set_creation_attribute_a, 257, false, "(E) value out of range allowed range: 0 256", 0},
        {set_creation_hatch, 256, true, "", 0},
        {set_creation_hatch, -1, false, "(E) value out of range allowed range: 0 256", 0},
        {set_creation_pen, 0, false, "(W) parameter out of range", 0},
        {set_creation_pen, 255, true, "", 0},
        {set_creation_attribute_c, 0, true, "", 0},
        {set_creation_attribute_c, 256, false, "(W) parameter out of range", 0},
        {set_creation_attribute_b, 0, false, "(W) parameter out of range", 0},
        {set_creation_colour, 256, false, "(E) parameter out of range", 3},
        {set_creation_colour, 255, true, "", 0},
        {set_creation_tile, 17, false, "(E) value out of range allowed range: 0 16", 0},
        {set_creation_attribute_e, 65535, true, "", 0},
        {set_creation_attribute_e, 65536, false, "(E) parameter out of range", 3},
    };
    for (const Case &c : cases) {
        // Cleared for each row, or the 3 left by a refused colour would show up in the next one.
        set_iferr(0);
        OutputCapture out;
        EXPECT_EQ(c.setter(c.value, 0), c.stored ? 1 : 0) << c.value;
        // Matches only at the start of the output. An empty message matches anything, hence the
        // exact comparison below.
        EXPECT_EQ(out.text().rfind(c.message, 0), 0u) << out.text();
        if (!*c.message) {
            EXPECT_EQ(out.text(), "");
        }
        EXPECT_EQ(get_iferr(), c.iferr) << out.text();
    }
    const ItemCreationParams &p = creation_params();
    EXPECT_EQ(p.fragment, 256);
    EXPECT_EQ(p.hatch, 256);
    EXPECT_EQ(p.pen, 255);
    EXPECT_EQ(p.dash, 0);
    EXPECT_EQ(p.colour, 255);
    EXPECT_EQ(p.render, 65535);
}

TEST_F(CreationTest, InitTakesTheCurrentAttributesAndSettersCanSetThem) {
    int pen = 4, dash = 2, thickness = 3, hatch = 7;
    set_current_pen(&pen);
    set_current_dash(&dash);
    set_current_thickness(&thickness);
    set_current_hatch(&hatch);
    smt_ite_init(kKindLine);
    ItemCreationParams &p = creation_params();
    EXPECT_EQ(p.kind, kKindLine);
    EXPECT_EQ(p.pen, 4);
    EXPECT_EQ(p.dash, 2);
    EXPECT_EQ(p.thickness, 3);
    EXPECT_EQ(p.hatch, 7);
    // also_current: later definitions inherit the value.
    set_creation_pen(9, 1);
    // With 0 as second argument the 6 stays out of the current attributes, so the next init puts
    // thickness back to 3, while the pen keeps its 9.
    set_creation_attribute_b(6, 0);
    smt_ite_init(kKindLine);
    EXPECT_EQ(p.pen, 9);
    EXPECT_EQ(p.thickness, 3);
}

TEST_F(CreationTest, SlotsAndTextLines) {
    smt_ite_init(kKindNode);
    const double q[3] = {1, 2, 3};
    smt_ite_set_point(q, 64, 1);  // beyond the slots: nothing
    smt_ite_set_point(q, 63, 1);
    ItemCreationParams &p = creation_params();
    EXPECT_EQ(p.point_given[63], 1);
    EXPECT_EQ(p.point[63][2], 3);
    // With the cursor-follows flag, a point moves the cursor.
    p.cursor_follows = 1;
    smt_ite_set_point(q, 0, 1);
    EXPECT_EQ(cursor(), (std::vector<double>{1, 2, 3}));

    EXPECT_EQ(smt_ite_add_text("$notes(u)"), 1);
    EXPECT_STREQ(p.text[0], "notes.dat,");
    EXPECT_EQ(p.text_source_mode, 3);
    EXPECT_EQ(smt_ite_add_text("$notes"), 1);
    EXPECT_EQ(p.text_source_mode, 2);
    // Two lines are in already, so these thirty fill indexes 2 to 31 and the next one is the 33rd.
    for (int k = 2; k < 32; ++k) smt_ite_add_text("line");
    OutputCapture out;
    EXPECT_EQ(smt_ite_add_text("one too many"), 0);
    EXPECT_NE(out.text().find("Too many text lines. Maximum is 32."), std::string::npos) << out.text();
    EXPECT_STREQ(p.text[31], "line");
}
