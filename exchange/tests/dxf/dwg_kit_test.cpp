// The drawing layer's start and stop, code pages and releases.
#include <gtest/gtest.h>

#include "cmdlang/input/end_sequence.h"
#include "exchange/dxf/dwg_attach.h"
#include "exchange/dxf/export/dwg_export.h"
#include "exchange/testing/dwg_testing.h"
#include "exchange/tests/dxf/dwg_fixture.h"

using DwgKit = DwgLayerTest;

// Checks the start and stop of the drawing layer and the two lookups that turn code pages and
// format codes into what is written. dwg_attach() starts the layer and fills the end hooks,
// through which the buffers are emptied and the layer is stopped again. The lookups are plain
// functions and need no started layer.
TEST_F(DwgKit, StartFindsTheMappingFileAndTheEndStopsIt) {
    // The hooks are shared by the process and dwg_attach() fills them in, so they are copied first
    // and put back at the end.
    const EndHooks saved = end_hooks();
    set("ADINIT_NAME", file("adinit.dat", "x"));
    dwg_attach();
    EXPECT_TRUE(dwg_kit_started());
    EXPECT_EQ(code_page_mapping_path(), dir_ + "/adinit.dat");
    // Asserted and not just expected, because both pointers are called below.
    ASSERT_NE(end_hooks().dwg_kit_uninitialise, nullptr);
    ASSERT_NE(end_hooks().dwg_buffer_free, nullptr);
    layer_map_table().records.push_back(LayerMapRecord{"A", 1, 1});
    end_hooks().dwg_buffer_free();
    EXPECT_TRUE(layer_map_table().records.empty());
    end_hooks().dwg_kit_uninitialise();
    EXPECT_FALSE(dwg_kit_started());
    EXPECT_EQ(code_page_mapping_path(), "");
    // Without the file the layer starts all the same.
    set("ADINIT_NAME", dir_ + "/none.dat");
    dwg_kit_start();
    EXPECT_TRUE(dwg_kit_started());
    EXPECT_EQ(code_page_mapping_path(), "");
    dwg_kit_stop();
    end_hooks() = saved;
}

TEST(DwgReleases, CodePagesAndReleasesOfTheFormatCodes) {
    EXPECT_EQ(dwg_codepage_of(30), 30);
    EXPECT_EQ(dwg_codepage_of(45), 45);
    // Numbers up to 45 pass unchanged; 46 is past the range and becomes 0.
    EXPECT_EQ(dwg_codepage_of(46), 0);
    EXPECT_EQ(dwg_codepage_of(0), 0);
    const struct {
        int code;
        const char *asked;
        bool r12;
        const char *written;
        bool exact;
    } cases[] = {{10, "R2.5", true, "AC1009", false},       {11, "R9", true, "AC1009", false},
                 {13, "R10", true, "AC1009", false},        {14, "R11/R12", true, "AC1009", true},
                 {16, "R11/R12", true, "AC1009", true},     {19, "R13", false, "AC1015", false},
                 {21, "R14", false, "AC1015", false},       {23, "R15 (2000)", false, "AC1015", true},
                 {25, "R18 (2004)", false, "AC1018", true}, {27, "R21 (2007)", false, "AC1021", true},
                 {28, "R24 (2010)", false, "AC1024", true}, {31, "R27 (2013)", false, "AC1027", true}};
    // exact is false where the release written is not the one asked for: code 19 asks for R13 and
    // is written as AC1015.
    for (const auto &c : cases) {
        EXPECT_STREQ(dxf_release_of(c.code).asked, c.asked) << c.code;
        EXPECT_EQ(dxf_release_of(c.code).r12, c.r12) << c.code;
        EXPECT_STREQ(kit::dxf_release_version(dxf_release_of(c.code).written), c.written) << c.code;
        EXPECT_EQ(dxf_release_of(c.code).exact, c.exact) << c.code;
    }
}
