// TILE and COLOUR lines, their refusals, and the palette instructions.
#include "plotutil/console.h"
#include "plotutil/device/device_model.h"
#include "plotutil/settings/colour_table.h"
#include "plotutil/tests/plotfile/plot_fixture.h"

namespace {

class ColourTable : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        colour_tables_reset();
        plot_settings().driver_family = kFamilyHpgl2;
        device_model().raster = 1;
    }
    void TearDown() override {
        colour_tables_reset();
        PlotFixture::TearDown();
    }
};

TEST_F(ColourTable, TileLines) {
    const TileDefinition *t = colour_tables().tiles;
    EXPECT_EQ(run([] { cmd_tile(0); }, "3 7 M 2 B 5"), "");
    EXPECT_EQ(t[3].number, 7);
    EXPECT_EQ(t[3].colours, 1282);
    run([] { cmd_tile(0); }, "3");
    EXPECT_EQ(t[3].number, -1);
    EXPECT_EQ(run([] { cmd_tile(0); }, "16 5"), " Invalid TILE number \"16 \"\n");
    EXPECT_EQ(run([] { cmd_tile(0); }, "4 HATCH1 M 20"), " Invalid TILE foreground colour 20 \n");
    EXPECT_EQ(t[4].number, -2);
    EXPECT_EQ(t[4].name, "HATCH1");
    EXPECT_EQ(t[4].colours, 0);
    const std::string list = run([] { cmd_tile(1); }, "");
    EXPECT_NE(list.find("\n4 0 0 HATCH1 \n"), std::string::npos) << list;
    EXPECT_NE(list.find("\n3 0 0 <Undefined> \n"), std::string::npos) << list;
    device_model().raster = 0;
    EXPECT_EQ(run([] { cmd_tile(0); }, "5 1"), " *WARNING - Tiles not supported by plotter. Command ignored. \n");
}

TEST_F(ColourTable, ColourLinesAndThePalette) {
    const ColourEntry *c = colour_tables().colours;
    run([] { cmd_colour(0); }, "5 R=100");
    EXPECT_EQ(std::vector<int>(c[5].rgb, c[5].rgb + 3), std::vector<int>({100, 0, 0}));
    run([] { cmd_colour(0); }, "B R=50 G=50 B=50");
    EXPECT_EQ(std::vector<int>(c[0].rgb, c[0].rgb + 3), std::vector<int>({50, 50, 50}));
    EXPECT_EQ(run([] { cmd_colour(0); }, "257 R=1"), " Invalid colour number \"257 \"\n");
    EXPECT_EQ(run([] { cmd_colour(0); }, "5 X=3"), " Invalid colour primer \"X \"\n");
    EXPECT_EQ(c[5].rgb[0], 100);
    run([] { cmd_colour(0); }, "6 R=50 G");
    EXPECT_EQ(c[6].rgb[1], 50);
    colour_tables_reset();
    run([] { cmd_colour(0); }, "1 R=100");
    run([] { cmd_colour(0); }, "3 G=50 B=100");
    EXPECT_EQ(hpb_palette_string(), "PC1,255,0,0PC3,0,127,255");
    float r, g, b;
    colour_table_get(2, &r, &g, &b);
    EXPECT_EQ(r, -1);
    colour_table_get(3, &r, &g, &b);
    EXPECT_EQ(b, 100);
}

// The listing asks after every 15 entries: an empty answer goes on, A
// stops it, and so does the end of input (an empty answer would page
// through all 256 entries).
TEST_F(ColourTable, TheListingPagesUntilAnAbortOrTheEndOfInput) {
    struct Case {
        const char *answers;
        int prompts;
        const char *last_shown, *first_left;
    } cases[] = {
        {"\nA\n", 2, "\n 30 <Undefined> \n", " 31 <Undefined>"},
        {"c\n", 2, "\n 30 <Undefined> \n", " 31 <Undefined>"},
        {"", 1, "\n 15 <Undefined> \n", " 16 <Undefined>"},
    };
    const std::string prompt = " C to Continue or A abort <C>";
    for (const Case &c : cases) {
        write("answers", c.answers);
        ASSERT_TRUE(con_open_input_file((folder_ + "/answers").c_str()));
        const std::string out = run([] { cmd_colour(1); }, "");
        int prompts = 0;
        for (size_t at = out.find(prompt); at != std::string::npos; at = out.find(prompt, at + 1)) ++prompts;
        EXPECT_EQ(prompts, c.prompts) << c.answers;
        EXPECT_NE(out.find(c.last_shown), std::string::npos) << c.answers << out;
        EXPECT_EQ(out.find(c.first_left), std::string::npos) << c.answers << out;
        EXPECT_EQ(out.find(" 255 <Undefined>"), std::string::npos) << c.answers;
    }
}

}  // namespace
