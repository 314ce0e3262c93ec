// The drawing database: names, layouts and code pages.
#include <gtest/gtest.h>

#include "exchange/dxf/kit/kit_codepage.h"
#include "exchange/dxf/kit/kit_database.h"

// Name lookups take no account of case: "standard" finds the default text style, and adding
// "STANDARD" is refused as a duplicate of it.
TEST(KitDatabase, ANewDrawingHasItsDefaultsAndRefusesASecondName) {
    kit::Database db(1);
    EXPECT_FALSE(db.find_layer("0").is_null());
    EXPECT_FALSE(db.find_linetype("CONTINUOUS").is_null());
    EXPECT_FALSE(db.find_text_style("standard").is_null());
    EXPECT_THROW(db.add_layer("0", 1, kit::ObjectId()), kit::KitError);
    EXPECT_THROW(db.add_text_style("STANDARD", false), kit::KitError);
    // An empty layer name is refused as well, while a text style added with true may have one,
    // even twice.
    EXPECT_THROW(db.add_layer("", 1, kit::ObjectId()), kit::KitError);
    // Shape files have no names, and any number of them may be there.
    db.add_text_style("", true);
    db.add_text_style("", true);
    // An id is checked on access: index 9 is beyond the layers of a new drawing, so the call
    // throws.
    EXPECT_THROW(db.layer(kit::ObjectId{kit::Table::kLayer, 9}), kit::KitError);
}

TEST(KitDatabase, TheCurrentLayoutOwnsThePaperSpaceWithItsEntities) {
    kit::Database db(0);
    const kit::ObjectId first = db.current_layout();
    kit::Entity e;
    e.type = "POINT";
    // The point goes in while the first layout is current, so it lands in that layout's block.
    db.append(db.paper_space(), e);
    const kit::ObjectId oda = db.add_layout("ODA Layout");
    EXPECT_THROW(db.add_layout("oda layout"), kit::KitError);
    // Switching swaps block names, not contents: the new layout's block becomes *Paper_Space and
    // the former one *Paper_Space0.
    db.set_current_layout(oda);
    EXPECT_EQ(db.current_layout(), oda);
    EXPECT_EQ(db.blocks()[db.layout(oda).block].name, "*Paper_Space");
    // The point stays with its layout, now in the other paper space.
    const kit::BlockRecord &old = db.blocks()[db.layout(first).block];
    EXPECT_EQ(old.name, "*Paper_Space0");
    ASSERT_EQ(old.entities.size(), 1u);
    // The entity's owner is a block index, so it still holds after the renaming.
    EXPECT_EQ(db.entities()[old.entities[0]].owner, db.layout(first).block);
    EXPECT_TRUE(db.blocks()[db.paper_space()].entities.empty());
}

TEST(KitCodePages, TextsAreConvertedIntoTheDrawingsCodePage) {
    const std::string e_acute = "\xe9";
    EXPECT_STREQ(kit::code_page_name(30), "ANSI_1252");
    EXPECT_STREQ(kit::code_page_name(0), "UNDEFINED");
    EXPECT_STREQ(kit::code_page_name(46), "UNDEFINED");
    EXPECT_EQ(kit::text_in_code_page("caf" + e_acute, 30), "caf" + e_acute);
    EXPECT_EQ(kit::text_in_code_page("caf" + e_acute, 12), "caf\x82");  // DOS850
    // Byte E9 is e acute in code page 1252, but 1251 has no such letter, so it becomes one
    // question mark and the text after it is kept.
    EXPECT_EQ(kit::text_in_code_page("caf" + e_acute + "!", 29), "caf?!");  // not in 1251
    // With no defined code page the bytes pass through unchanged.
    EXPECT_EQ(kit::text_in_code_page("caf" + e_acute, 0), "caf" + e_acute);
}
