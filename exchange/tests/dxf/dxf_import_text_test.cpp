// The DXF import's text clean-up, multiline formatting, justification and
// colour rules, and the reader's refusals, without the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/dxf/import/import_context.h"
#include "exchange/dxf/import/import_conversions.h"
#include "exchange/dxf/kit/kit_reader.h"
#include "exchange/tests/dxf/dwg_fixture.h"

namespace {

using DxfImportText = DwgLayerTest;

// A diameter sign comes out as "@" and a degree sign as the byte 1, whether it arrives as a %%
// code, a \U+ code, Latin-1 or UTF-8. The two-byte UTF-8 degree sign must give one byte, not two.
// In the cases below, %%c is replaced at its first place alone, %%C at both.
TEST_F(DxfImportText, SymbolsAndLeadingCodesAreCleanedUp) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"%%c50", "@50"},
        {"\xD8" "50", "@50"},
        {"\\U+220550", "@50"},
        {"20%%d", "20\x01"},
        {"%%c10 %%c20", "@10 %%c20"},
        {"%%C10 %%C20", "@10 @20"},
        {"\\A1;Hello", "Hello"},
        {";Hello", "Hello"},
        {"Hello", "Hello"},
        // A ";" inside the text is the text's own.
        {"Step 1; Step 2", "Step 1; Step 2"},
        {"25\xB0", "25\x01"},
        {"25\xC2\xB0", "25\x01"},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(dwg_text_convert(c.in), c.out) << c.in;
}

// The lines come back joined in one string, and the lengths alone tell where each ends: "abbccc"
// with 1, 2, 3 is a, bb, ccc. Lengths count what is left after the codes are removed, so "x\{y\}"
// gives 4, and a closing \P adds no empty line.
TEST_F(DxfImportText, MultilineCodesGiveLinesLengthsAndFlags) {
    const struct {
        const char *in;
        bool skip_fonts;
        const char *text;
        std::vector<int> lengths;
        int flags;
    } cases[] = {
        {"First\\PSecond", false, "FirstSecond", {5, 6}, 0},
        {"a\\Pbb\\Pccc", false, "abbccc", {1, 2, 3}, 0},
        {"\\fArial|b0;Bold", true, "Bold", {4}, 0},
        {"\\fArial|b0;Bold", false, "\\fArial|b0;Bold", {15}, 0},
        {"x\\{y\\}", false, "x{y}", {4}, 0},
        {"end\\P", false, "end", {3}, 0},
        {"%%UTitle", false, "Title", {5}, 2},
        {"%%U%%OTitle", false, "Title", {5}, 1},
    };
    for (const auto &c : cases) {
        if (c.skip_fonts) set("SKIP_FONTS", "yes");
        // Read after SKIP_FONTS is set, so that the case's choice is in force; restore() ends each
        // pass because the next case expects its font code kept.
        dwg_import_settings_read(16);
        std::string text = c.in;
        std::vector<int> lengths;
        // Starts at a value no case expects, so a flag word left unwritten fails even where 0 is
        // wanted.
        int flags = -1;
        dwg_text_format(text, lengths, &flags);
        EXPECT_EQ(text, c.text) << c.in;
        EXPECT_EQ(lengths, c.lengths) << c.in;
        EXPECT_EQ(flags, c.flags) << c.in;
        restore();
    }
}

TEST_F(DxfImportText, FortyLinesAreKeptWhole) {
    std::string in;
    // The digit k % 10 keeps every line at 5 characters, so 40 lines make 200 once the 39
    // separators are gone.
    for (int k = 0; k < 40; ++k) in += (k ? "\\P" : "") + std::string("line") + std::to_string(k % 10);
    std::vector<int> lengths;
    int flags = 0;
    dwg_text_format(in, lengths, &flags);
    ASSERT_EQ(lengths.size(), 40u);
    EXPECT_EQ(lengths[39], 5);
    EXPECT_EQ(in.size(), 200u);
}

TEST_F(DxfImportText, JustificationAndColourFollowTheirTables) {
    EXPECT_EQ(dwg_justification(2, 3), 6);  // right, top
    EXPECT_EQ(dwg_justification(0, 0), 9);  // left, baseline
    EXPECT_EQ(dwg_justification(4, 1), 0);
    EXPECT_EQ(dwg_justification(7, 0), 9);
    // Each pair fits the remainder by 16, with 0 turned into 1: 250 gives 10, while 16, 32 and 256
    // give 1.
    const int aci[][2] = {{0, 1}, {256, 1}, {7, 7}, {16, 1}, {17, 1}, {18, 2}, {31, 15}, {32, 1}, {250, 10}};
    for (const auto &c : aci) {
        EXPECT_EQ(dwg_colour_from_aci(c[0]), c[1]) << c[0];
        // The call also leaves the colour in the shared import context.
        EXPECT_EQ(import_context().colour, c[1]) << c[0];
    }
}

TEST_F(DxfImportText, ObjectAxesFollowTheArbitraryAxisRule) {
    double m[16];
    const double tilted[3] = {0.6, 0, 0.8};
    ocs_matrix(tilted, m);
    // Four numbers per axis: x is world z cross the normal, made unit length, (0,1,0); y is the
    // normal cross x, (-0.8,0,0.6); then the normal itself.
    const double want[16] = {0, 1, 0, 0, -0.8, 0, 0.6, 0, 0.6, 0, 0.8, 0, 0, 0, 0, 1};
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(m[k], want[k], 1e-12) << k;
    const double up[3] = {0, 0, 1};
    ocs_matrix(up, m);
    // World z cross this normal would vanish, so the rule starts from world y and gives the
    // identity, whose ones stand at 0, 5, 10 and 15.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k % 5 == 0 ? 1.0 : 0.0) << k;
}

TEST_F(DxfImportText, BinaryAndTruncatedDrawingsAreRefused) {
    const struct {
        const char *name;
        std::string bytes;
        const char *reason;
    } cases[] = {
        {"b.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24), "Binary DXF"},
        {"t.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0.0\n", "ends before its EOF"},
        {"missing.dxf", "", "Can't open"},
    };
    for (const auto &c : cases) {
        // Empty bytes mark the drawing that is never written, so its path leads to no file.
        const std::string path = c.bytes.empty() ? dir_ + "/" + c.name : file(c.name, c.bytes);
        kit::Database db(0);
        kit::ReadInfo info;
        try {
            kit::read_dxf(path, db, info);
            // Reached just when the read returns normally; a refusal has to arrive as a KitError.
            ADD_FAILURE() << c.name << " was read";
        } catch (const kit::KitError &e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
