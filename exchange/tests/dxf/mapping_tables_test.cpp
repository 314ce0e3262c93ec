// The four mapping tables: their files (comments, missing fields, long
// lines, no final line end), lookups and the dash patterns.
#include <gtest/gtest.h>

#include <cmath>

#include "exchange/dxf/mapping_tables.h"
#include "exchange/tests/dxf/dwg_fixture.h"
#include "kernel/messages/output.h"

using MappingTables = DwgLayerTest;

TEST_F(MappingTables, LayerFileWithAndWithoutColours) {
    set("TABLAYER", file("layers.tab", "# 12 WALLS\n12 WALLS 3\n7 doors\n"));
    mapping_options().colour_by_layer = 1;
    tablayer_read();
    const auto &t = layer_map_table();
    ASSERT_TRUE(t.present);
    ASSERT_EQ(t.records.size(), 2u);
    EXPECT_EQ(t.records[0].name, "WALLS");
    EXPECT_EQ(t.records[0].number, 12);
    EXPECT_EQ(t.records[0].colour, 3);
    // The line "7 doors" has no third field, so its colour falls back to 1.
    EXPECT_EQ(t.records[1].colour, 1);  // not given
    EXPECT_EQ(tablayer_find("walls"), 12);
    EXPECT_EQ(tablayer_find("DOORS"), 7);
    // A name not in the table gives 0, not an error.
    EXPECT_EQ(tablayer_find("roof"), 0);
    // Emptied first, so that the record checked below can only come from the second read. With
    // colour_by_layer off, the 3 in the file is ignored and the colour is 1.
    layer_map_table().records.clear();
    mapping_options().colour_by_layer = 0;
    tablayer_read();
    EXPECT_EQ(layer_map_table().records[0].colour, 1);
}

TEST_F(MappingTables, LongLinesMissingFieldsAndNoFinalLineEnd) {
    // A name of 300 characters is cut to 131, and the rest of its line is
    // no record of its own; a number alone keeps the name before it; the
    // last line has no line end.
    const std::string longname(300, 'A');
    set("TABLAYER", file("layers.tab", "1 " + longname + " 4\n2\n3 LAST"));
    tablayer_read();
    const auto &r = layer_map_table().records;
    ASSERT_EQ(r.size(), 3u);
    // The limit applies to the line, not the name: of 131 characters "1 " takes two, which leaves
    // 129 for the name.
    EXPECT_EQ(r[0].name, std::string(129, 'A'));  // the line holds 131 characters
    EXPECT_EQ(r[1].number, 2);
    EXPECT_EQ(r[1].name, r[0].name);
    EXPECT_EQ(r[2].name, "LAST");
    set("TABHATCH", file("hatch.tab", "ANSI31 0 4 2.0\nBRICK 1 5 3 4 5 6"));
    tabhatch_read();
    const auto &h = hatch_map_table().records;
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].name, "ANSI31");
    EXPECT_EQ(h[0].number, 4);
    EXPECT_EQ(h[0].real[0], 2.0);
    // Only one real is given, 2.0, so the other two default to 1.0 and the last field to 0. The
    // BRICK line fills all its fields, so its 6 arrives in last.
    EXPECT_EQ(h[0].real[1], 1.0);
    EXPECT_EQ(h[0].real[2], 1.0);
    EXPECT_EQ(h[0].last, 0);
    EXPECT_EQ(h[1].last, 6);
}

TEST_F(MappingTables, FontNamesAreUpperCasedAndTrimmed) {
    set("TABFONT", file("fonts.tab", "3 Arial Narrow   \t\n1 romans\n"));
    tabfont_read();
    ASSERT_EQ(font_map_table().records.size(), 2u);
    EXPECT_EQ(font_map_table().records[0].name, "ARIAL NARROW");
    // The lookup returns the number in the file less one: 3 gives 2, and romans with 1 gives 0. An
    // unknown font also gives 0, so the result alone cannot tell the two apart.
    EXPECT_EQ(tabfont_find("arial narrow"), 2);
    EXPECT_EQ(tabfont_find("romans"), 0);
    EXPECT_EQ(tabfont_find("unknown"), 0);
}

TEST_F(MappingTables, TheLongDashFormSetsPatterns) {
    set("TABDASH", file("dash.tab", "5 dashdot 0.5 0.1 0.0 0.2 0.0 0.0\n7 Continuous 1 0 0 0 0 0\n"));
    // Set beforehand so that the Continuous line, whose first length is 1, would show if it
    // overwrote the pattern.
    dash_table().pattern[7][0] = 0.25f;
    mapping_options().tabdash_new_format = 1;
    mapping_options().set_velko_dash = 1;
    tabdash_read(1);
    EXPECT_EQ(tabdash_find("DASHDOT"), 5);
    // The file gives 0.0 as the third length, a dot. It is stored as a tenth of the gap after it:
    // 0.2 / 10 = 0.02.
    EXPECT_FLOAT_EQ(dash_table().pattern[5][2], 0.02f);  // a tenth of the fourth
    EXPECT_FLOAT_EQ(dash_table().pattern[5][3], 0.2f);
    EXPECT_FLOAT_EQ(dash_table().pattern[7][0], 0.25f);  // continuous changes nothing
    int count = 0;
    double length = 0, dashes[12];
    dash_pattern_get(5, &count, &length, dashes);
    EXPECT_EQ(count, 4);
    // The total adds the lengths without their signs: 0.5 + 0.1 + 0.02 + 0.2 = 0.82. In the dashes
    // themselves gaps are negative.
    EXPECT_NEAR(length, 0.82, 1e-6);
    const double expected[4] = {0.5, -0.1, 0.02, -0.2};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(dashes[i], expected[i], 1e-6) << i;
    const float gaps[6] = {0.5f, 0, 0.3f, 0, 0, 0};
    // Written straight into the table, so the rules of the file reader do not apply to this
    // pattern.
    std::copy(gaps, gaps + 6, dash_table().pattern[9]);
    dash_pattern_get(9, &count, &length, dashes);
    // The count covers the two non-zero lengths, yet the values keep their places: 0.3 stays at
    // index 2. It comes out negative because signs alternate from one non-zero length to the next,
    // skipping the zero.
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(length, 0.8, 1e-6);
    EXPECT_NEAR(dashes[0], 0.5, 1e-6);
    EXPECT_EQ(dashes[1], 0.0);
    EXPECT_NEAR(dashes[2], -0.3, 1e-6);
    dash_pattern_get(0, &count, &length, dashes);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(length, 1.0);
}

TEST_F(MappingTables, AMissingFileIsReportedAtLevels2And4Only) {
    set("TABLAYER", dir_ + "/none.tab");
    for (int level : {0, 2, 3, 4}) {
        mapping_options().message_level = level;
        // A fresh capture for each level, so the text compared below belongs to this read alone.
        OutputCapture out;
        tablayer_read();
        EXPECT_FALSE(layer_map_table().present);
        EXPECT_EQ(out.text(), level == 2 || level == 4
                                  ? "WARNING : the file " + dir_ + "/none.tab is not found.\n"
                                  : std::string())
            << level;
    }
    settings_reset();
    // Set by hand so that the read has something to clear; otherwise the flag could be false from
    // before.
    layer_map_table().present = true;
    tablayer_read();
    EXPECT_FALSE(layer_map_table().present);
    EXPECT_EQ(tablayer_find("x"), 0);
}

TEST_F(MappingTables, ATableTakes1024RecordsAtMost) {
    std::string lines;
    for (int i = 1; i <= 1100; ++i) lines += std::to_string(i) + " L" + std::to_string(i) + "\n";
    set("TABDASH", file("dash.tab", lines));
    tabdash_read(0);
    EXPECT_EQ(dash_map_table().records.size(), 1024u);
    EXPECT_EQ(tabdash_find("L1024"), 1024);
    // The first 1024 lines are kept and the remaining 76 dropped, so L1025 is simply not found.
    EXPECT_EQ(tabdash_find("L1025"), 0);
}
