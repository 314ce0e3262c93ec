// Tests of the parameter table's listing: plain and keyed forms of one
// entry and of all, formula values in place of the texts, and a name that
// is not in the table.
#include <cstring>
#include <string>

#include "cmdlang/statements/parameter_table.h"
#include "cmdlang/statements/text_table_listing.h"
#include "cmdlang/tests/interp_fixture.h"

namespace {

// The table is reached through free functions and outlives a single test, so the fixture empties
// it on both sides of each one. The three entries are chosen to depend on each other: width refers
// to height, and empty holds a text of length zero.
class TextTableListing : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        param_clear();
        set("width", "2*height");
        set("height", "3+4");
        set("empty", "");
    }
    void TearDown() override {
        param_clear();
        InterpTest::TearDown();
    }
    static void set(const char *name, const char *text) {
        int status = 0;
        param_set(name, int(std::strlen(name)), text, int(std::strlen(text)), &status);
    }
    static std::string list(const char *name, int mode, int keyed, int evaluate) {
        OutputCapture out;
        list_text_table(name, int(std::strlen(name)), mode, keyed, evaluate);
        return out.text();
    }
};

TEST_F(TextTableListing, OneEntry) {
    EXPECT_EQ(list(" width ", 1, 0, 0), "PARAMETER WIDTH 2*height\n");
    EXPECT_EQ(list("width", 1, 1, 0), "PARAMETER nam=WIDTH,set='2*height'\n");
    // HEIGHT is worked out first as 3+4 = 7 and its value enters WIDTH, giving 2*7 = 14. Pasting
    // the text in instead would give 2*3+4 = 10.
    EXPECT_EQ(list("width", 1, 0, 1), "PARAMETER WIDTH 14.0000\n");
    // An entry with an empty text prints nothing at all, while a name that is absent prints an
    // error.
    EXPECT_EQ(list("empty", 1, 0, 0), "");
    EXPECT_EQ(list("depth", 1, 0, 0), "(E) Name not found in the table of PARAMETER\n");
}

TEST_F(TextTableListing, AllEntries) {
    const std::string plain = list("", 0, 0, 0);
    EXPECT_NE(plain.find("PARAMETER WIDTH 2*height\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("PARAMETER HEIGHT 3+4\n"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("EMPTY"), std::string::npos) << plain;
    const std::string keyed = list("", 0, 1, 1);
    // Listing the whole table puts the name in quotes; the keyed form of one entry leaves it bare.
    EXPECT_NE(keyed.find("PARAMETER nam='WIDTH',set='14.0000'\n"), std::string::npos) << keyed;
    EXPECT_NE(keyed.find("PARAMETER nam='HEIGHT',set='7.0000'\n"), std::string::npos) << keyed;
    set("loop", "loop+1");
    // LOOP refers to itself, so the evaluation has to stop by itself; the listing then shows
    // -1.0000.
    EXPECT_NE(list("", 0, 0, 1).find("PARAMETER LOOP -1.0000\n"), std::string::npos);
}

}  // namespace
