// The exchange settings: switch tests, filters, format codes and the
// values the export and the import read.
#include <gtest/gtest.h>

#include <cstring>

#include "exchange/dxf/dwg_settings.h"
#include "exchange/tests/dxf/dwg_fixture.h"
#include "graphics/projection/view_parameters.h"

using DwgSettings = DwgLayerTest;

// Checks how texts in the settings store become the switches, filters, codes and units used by
// export and import. The first two tests call the parsing functions directly. The others put
// values in the store, call the export or import read function and look at the shared state it
// leaves. Since a read happens only on that call, a new value has no effect until the next one,
// and some values outlast a read that finds nothing for them.
TEST(DwgSwitchTests, EachTestTurnsOnWhatItNames) {
    const struct {
        const char *value;
        SwitchTest test;
        bool on;
    } cases[] = {
        {"yes", SwitchTest::kYesPrefix, true},        {"YES", SwitchTest::kYesPrefix, true},
        {"yesterday", SwitchTest::kYesPrefix, true},  {"Yes", SwitchTest::kYesPrefix, false},
        {"ye", SwitchTest::kYesPrefix, false},        {nullptr, SwitchTest::kYesPrefix, false},
        {"yes", SwitchTest::kExactYes, true},         {"YES", SwitchTest::kExactYes, true},
        {"Yes", SwitchTest::kExactYes, false},        {"yesno", SwitchTest::kExactYes, false},
        {"y", SwitchTest::kFirstLetter, true},        {"Yellow", SwitchTest::kFirstLetter, true},
        {"no", SwitchTest::kFirstLetter, false},      {"", SwitchTest::kFirstLetter, false},
    };
    // The prefix test wants the first three letters all small or all capital, so "yesterday" is on
    // but "Yes" and "ye" are off. The exact test also refuses anything after them, and the
    // first-letter test takes either case. Null is off.
    for (const auto &c : cases)
        EXPECT_EQ(switch_value_on(c.value, c.test), c.on) << (c.value ? c.value : "(unset)") << " test "
                                                          << static_cast<int>(c.test);
}

TEST(DwgFormatCodes, KeywordsAreLowerCasedAndComparedWhole) {
    const struct {
        const char *word;
        int code;
    } cases[] = {{"vac09", 11}, {"VAC10", 13}, {"vac12", 16}, {"vac13", 19}, {"vac14", 21}, {"vac15", 23},
                 {"VAC18", 25}, {"vac21", 27}, {"vac24", 28}, {"vac27", 31}, {"NEW", 31},  {"vac2000", 23},
                 {"vac1", 23},  {"", 23},      {nullptr, 23}};
    // A keyword has to match as a whole: "vac2000" and "vac1" are not taken for a near one but
    // fall back to 23, as do an empty and an unset value.
    for (const auto &c : cases) EXPECT_EQ(dxf_format_code(c.word), c.code) << (c.word ? c.word : "(unset)");
}

TEST_F(DwgSettings, TheExportFilterExcludesTheTypesOfItsZeros) {
    set("EXPORT_FILTER", "1010");
    // A zero at place n leaves out the types of that place: "1010" has zeros at 2 and 4, which are
    // arcs and annotations.
    dwg_export_settings_read(1);
    EXPECT_TRUE(export_filter_excludes(11));   // arcs
    EXPECT_TRUE(export_filter_excludes(15));   // annotations
    EXPECT_FALSE(export_filter_excludes(3));   // vector series
    EXPECT_FALSE(export_filter_excludes(17));  // points
    set("EXPORT_FILTER", "000000000000");
    dwg_export_settings_read(1);
    // Twelve zeros exclude fifteen types, so some places stand for more than one type.
    for (int type : {3, 11, 17, 15, 1, 10, 16, 2, 13, 4, 5, 6, 7, 8, 14})
        EXPECT_TRUE(export_filter_excludes(type)) << type;
    for (int type : {9, 12, 18, 20}) EXPECT_FALSE(export_filter_excludes(type)) << type;
    // Every export starts from a filter that excludes nothing.
    set("EXPORT_FILTER", "x");
    // Arcs were excluded by the read before; "x" has no zero, so they are let through again.
    dwg_export_settings_read(1);
    EXPECT_FALSE(export_filter_excludes(11));
}

TEST_F(DwgSettings, TheImportFilterLooksAtItsFirst32Characters) {
    set("DXF_FILTER", std::string(32, '1') + "0");
    dwg_import_settings_read(0);
    // Places count from 0 here, so the zero after the 32 ones is place 32 and lies outside what is
    // looked at.
    for (int p = 0; p < 32; ++p) EXPECT_FALSE(import_filter_excludes(p)) << p;
    set("DXF_FILTER", "110");
    dwg_import_settings_read(0);
    EXPECT_TRUE(import_filter_excludes(2));
    EXPECT_FALSE(import_filter_excludes(1));
    // A place beyond the end of the text excludes nothing.
    EXPECT_FALSE(import_filter_excludes(40));
}

TEST_F(DwgSettings, ExportSwitchesReadTheirOwnTests) {
    dwg_export_settings_read(1);
    // A reference to the live state, so the checks further down see each later read without
    // fetching it again.
    const DwgExportSettings &s = dwg_export_state();
    EXPECT_EQ(s.code_page, 30);
    EXPECT_EQ(s.format_code, 23);
    EXPECT_EQ(s.hatch_block_prefix, "H");
    EXPECT_TRUE(s.dimension_with_block);  // DXF
    EXPECT_TRUE(s.dimension_text_override);
    dwg_export_settings_read(0);
    EXPECT_FALSE(s.dimension_with_block);  // DWG
    set("EXPORT_DIMENSION_WITH_BLOCK", "yes");
    set("PATCH4644", "Yes");
    set("PATCH3858", "yesterday");
    set("DXF_EXPORT_FORMAT", "VAC18");
    set("DWG_CODEPAGE", "abc");
    set("EXPORT_DIMENSION_TEXT_OVERRIDE", "No");
    set("DXF_EXPORT_LINE_AS_POLYLINE", "yes");
    dwg_export_settings_read(0);
    EXPECT_TRUE(s.dimension_with_block);
    // "Yes" in mixed case does not turn this switch on, while "yesterday" is enough for patch3858:
    // each switch has its own test.
    EXPECT_FALSE(s.patch4644);
    EXPECT_EQ(s.arc_reference_length, 999999);
    EXPECT_TRUE(s.patch3858);
    EXPECT_EQ(s.format_code, 25);
    // A value that is no number gives 0, not the 30 used when nothing is set.
    EXPECT_EQ(s.code_page, 0);
    EXPECT_FALSE(s.dimension_text_override);
    EXPECT_TRUE(export_lines_as_polylines());
    set("PATCH4644", "yes");
    dwg_export_settings_read(1);
    EXPECT_TRUE(s.patch4644);
}

TEST_F(DwgSettings, AnImportWithoutTheXyFlagKeepsThePreviousOne) {
    set("DXF_XY_FLAG", "y");
    dwg_import_settings_read(0);
    EXPECT_TRUE(dwg_import_state().xy_flag);
    // Empties the settings store but not the import state, so the next read finds no flag and
    // leaves the old one standing. Only an explicit "n" clears it.
    settings_reset();
    dwg_import_settings_read(0);
    EXPECT_TRUE(dwg_import_state().xy_flag);
    set("DXF_XY_FLAG", "n");
    dwg_import_settings_read(0);
    EXPECT_FALSE(dwg_import_state().xy_flag);
}

TEST_F(DwgSettings, TheMeasurementTakesOnlyItsTwoValues) {
    EXPECT_EQ(export_measurement(), 0);
    export_measurement_set(1);
    // 7 is neither 0 nor 1 and is ignored, so the 1 set before stays.
    export_measurement_set(7);
    EXPECT_EQ(export_measurement(), 1);
    export_measurement_set(0);
    EXPECT_EQ(export_measurement(), 0);
}

TEST_F(DwgSettings, ExportUnitsFollowTheModelsUnitAndAreKeptWithoutIt) {
    ViewState &v = view_state();
    char saved[5];
    // The fixture does not restore the view state, so the unit is saved here and copied back at
    // the end.
    std::memcpy(saved, v.units, sizeof saved);
    set("EXPORT_UNITS", "yes");
    // Three bytes: the two letters and the closing zero.
    std::memcpy(v.units, "FT", 3);
    dwg_export_settings_read(1);
    EXPECT_EQ(export_measurement(), 0);
    std::memcpy(v.units, "MM", 3);
    dwg_export_settings_read(1);
    EXPECT_EQ(export_measurement(), 1);
    set("EXPORT_UNITS", "no");
    std::memcpy(v.units, "IN", 3);
    dwg_export_settings_read(1);
    // With the switch off the model's unit is not looked at, so the 1 from the MM read stays
    // although the unit is now IN.
    EXPECT_EQ(export_measurement(), 1);
    std::memcpy(v.units, saved, sizeof saved);
}
