// The start-up tables: file kinds and key words at their fixed places, the
// constants as their short decimal values, and a second fill that changes
// nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cmdlang/input/startup_tables.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

// Fills the start-up tables and checks chosen entries by position, then fills them a second time
// to show that neither the word list nor the code string changes.
TEST(StartupTablesTest, FixedPlacesAndShortConstants) {
    startup_tables_init();
    const StartupTables &t = startup_tables();
    EXPECT_STREQ(t.file_kinds[0], "ASC ");
    EXPECT_STREQ(t.file_kinds[3], "CMD ");
    EXPECT_STREQ(t.file_kinds[19], "VAR ");
    EXPECT_STREQ(t.file_kinds[33], "JPG ");
    EXPECT_EQ(t.math[1], 3.141593);
    // The doubles are compared exactly: the table holds pi rounded to six decimals, about 3.5e-7
    // above the longer value, and a more precise constant would fail here.
    EXPECT_NE(t.math[1], 3.14159265358979);
    EXPECT_EQ(t.math[3], 0.01745329);
    EXPECT_EQ(t.view_matrix[1][2], -1.0);
    EXPECT_EQ(t.view_matrix[2][1], 1.0);
    ASSERT_EQ(t.key_words.size(), 21u);
    EXPECT_EQ(t.key_words[3], "NEX ");
    EXPECT_EQ(t.key_words[20], "NULL");
    EXPECT_STREQ(t.code_letters, "XETNL$DCPGS ");
    EXPECT_EQ(t.char_codes.substr(0, 10), "0123456789");
    EXPECT_EQ(t.char_codes.substr(36, 3), std::string("\x01\x7f "));
    EXPECT_EQ(t.char_codes.substr(t.char_codes.size() - 2), " S");
    EXPECT_EQ(t.model_file_format, 24692);
}

// A fill that appended without clearing would turn 21 key words into 42. The codes are copied
// first, so the comparison is not made against the refilled table itself.
TEST(StartupTablesTest, SecondFillChangesNothing) {
    startup_tables_init();
    const std::string codes = startup_tables().char_codes;
    const size_t words = startup_tables().key_words.size();
    startup_tables_init();
    EXPECT_EQ(startup_tables().char_codes, codes);
    EXPECT_EQ(startup_tables().key_words.size(), words);
}

}  // namespace
