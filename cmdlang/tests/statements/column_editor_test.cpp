// Tests of the column line editor: each column command against a line,
// and the editing loop with its too-long refusal.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "cmdlang/statements/column_editor.h"
#include "cmdlang/tests/interp_fixture.h"

namespace {

TEST(ColumnEditor, EditLines) {
    const struct {
        const char *old_line, *edit, *result;
    } cases[] = {
        {"HELLO", "  D", "HELO"},     {"HELLO", "  Ixx", "HExxLLO"}, {"HELLO", "RJ", "JELLO"},
        {"HELLO", " ab", "HabLO"},    {"HELLO", "  Axy", "HELLOxy"}, {"HI", "    ", "HI  "},
        {"HELLO", "DDD", "LO"},       {"HELLO", "", "HELLO"},        {"AB", "  Rxyz", "ABxyz"},
    };
    for (const auto &c : cases) EXPECT_EQ(apply_column_edit(c.old_line, c.edit), c.result) << c.edit;
}

std::deque<std::string> g_typed;

class ColumnEditorLoop : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        column_edit_hooks().read_edit_line = [](char *line) {
            if (g_typed.empty()) return 0;
            std::snprintf(line, kColumnEditMax + 1, "%s", g_typed.front().c_str());
            g_typed.pop_front();
            return 1;
        };
    }
    void TearDown() override {
        column_edit_hooks() = ColumnEditHooks{};
        InterpTest::TearDown();
    }
};

TEST_F(ColumnEditorLoop, EditsUntilAnEmptyLine) {
    int line[200];
    const std::string start = "HELLO";
    for (size_t i = 0; i < start.size(); ++i) line[i] = start[i];
    int length = 5;
    g_typed = {"  D", "A" + std::string(130, 'x'), "RJ", ""};
    OutputCapture out;
    edit_line_columns(line, &length);
    std::string result;
    for (int i = 0; i < length; ++i) result += char(line[i]);
    EXPECT_EQ(result, "JELO");
    const std::string text = out.text();
    EXPECT_EQ(text.find("HELLO\nHELO\n"), 0u) << text;
    EXPECT_NE(text.find("too long"), std::string::npos) << text;
    EXPECT_NE(text.find("HELO\nJELO\n"), std::string::npos) << text;
}

}  // namespace
