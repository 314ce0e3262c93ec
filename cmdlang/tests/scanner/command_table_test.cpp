// The command table: prefix lookup in table order, the table's shape, and
// the permission bits that CAPABILITY changes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cmdlang/scanner/command_table.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

std::string lookup(const char *word) {
    char full[32] = "";
    int token = 0, blank = 0, perm = 0, index = 0;
    if (!cmd_table_lookup(word, full, &token, &blank, &perm, &index)) {
        EXPECT_EQ(index, -1);
        return "";
    }
    EXPECT_EQ(token, cmd_table_entry(index).token);
    return full;
}

TEST(CommandTable, FirstEntryInTableOrderWinsForAnyPrefix) {
    const struct {
        const char *word;
        const char *found;
    } cases[] = {
        {"D", "DASH"},          {"DI", "DIALOGUE"},   {"DIS", "DISORDER"},  {"DISP", "DISPLAY"},
        {"DR", "DRAW"},         {"DRAG", "DRAG"},     {"EN", "ENCODE"},     {"END", "END"},
        {"POI", "POINTS"},      {"POINTI", "POINTINBODY"}, {"STAT", "STATUS"}, {"STATE", "STATE"},
        {"BACK", "BACKGROUND"}, {"BACKD", "BACKDROP"}, {"K", "KEYS"},       {"KE", "KEYS"},
        {"KEL", "KELDRO"},      {"CAL", "CALL"},      {"CALI", "CALIBRATE"}, {"!", "!"},
        {"}", "}"},             {"ZROTATE", "ZROTATE"},
        {"QZ", ""},             {"DRAWX", ""},        {"", ""},             {"a", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(lookup(c.word), c.found) << c.word;
}

TEST(CommandTable, HoldsAllCommandsGroupedByFirstCharacterWithOwnTokens) {
    std::set<int> tokens;
    int blank_kept = 0;
    for (int i = 0; i < kCommandCount; ++i) {
        const CommandTableEntry &e = cmd_table_entry(i);
        tokens.insert(e.token);
        if ((e.flags & 0xff) == 0) ++blank_kept;
        EXPECT_EQ(e.flags >> 8, 0) << e.name;
        if (i > 0) {
            EXPECT_LE(static_cast<unsigned char>(cmd_table_entry(i - 1).name[0]),
                      static_cast<unsigned char>(e.name[0]));
        }
    }
    EXPECT_EQ(kCommandCount, 436);
    EXPECT_EQ(tokens.size(), size_t(kCommandCount));
    EXPECT_EQ(blank_kept, 76);
    // The single-character commands carry their character code; blanks
    // stay significant after DO but not after DRAG.
    int token = 0, blank = -1;
    cmd_table_lookup("{", nullptr, &token, &blank, nullptr, nullptr);
    EXPECT_EQ(token, '{');
    cmd_table_lookup("DO", nullptr, &token, &blank, nullptr, nullptr);
    EXPECT_EQ(token, CMD_DO);
    EXPECT_EQ(blank, 0);
    cmd_table_lookup("DRAG", nullptr, &token, &blank, nullptr, nullptr);
    EXPECT_EQ(blank, 1);
}

TEST(CommandTable, CapabilityValuesSetAndClearTheirBits) {
    cmd_reset_permissions();
    int perm = -1;
    const int refuse_keyboard_and_files[4] = {0, 0, -1, -1};  // m i c k
    EXPECT_EQ(cmd_set_permissions("dra", refuse_keyboard_and_files), 1);
    cmd_table_lookup("DRAW", nullptr, nullptr, nullptr, &perm, nullptr);
    EXPECT_EQ(perm, kRefuseKeyboard | kRefuseFiles);
    const int allow_files_refuse_kind4[4] = {-1, 7, 1, 0};
    cmd_set_permissions("DRAW", allow_files_refuse_kind4);
    cmd_table_lookup("DRAW", nullptr, nullptr, nullptr, &perm, nullptr);
    EXPECT_EQ(perm, kRefuseKeyboard | kRefuseKind4);
    EXPECT_EQ(cmd_set_permissions("QZ", refuse_keyboard_and_files), 0);
    cmd_reset_permissions();
}

}  // namespace
