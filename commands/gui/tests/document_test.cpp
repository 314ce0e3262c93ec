// The text document and its statements: where a text lands against its
// column, the file's lines, PUT's typed lines (an empty line ends them, "!"
// takes them away again), FIELD's read-back and the refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/gui/document/document_services.h"
#include "commands/gui/gui_grammar.h"
#include "commands/testing/command_state_testing.h"

namespace {

TEST(TextDocument, TextsLandAgainstTheirColumnAndAreCutAtTheEdges) {
    struct Case {
        int column, place;
        const char *text, *line;
    } cases[] = {
        {3, kPlacePlain, "abc", "  abc"},
        {5, kPlaceRight, "abc", "  abc"},
        {4, kPlaceMiddle, "abc", "  abc"},
        {9, kPlacePlain, "abcdef", "        ab"},  // cut at column 10
        {2, kPlaceRight, "abcdef", "ef"},          // cut at column 1
        {1, 0, "x", "x"},                          // no placing: plain
    };
    for (const Case &c : cases) {
        TextDocument d(10, 10, 1);
        ASSERT_TRUE(d.put(1, c.column, c.place, c.text));
        EXPECT_EQ(d.line_text(1), c.line) << c.column << " " << c.text;
    }
    TextDocument d(10, 10, 1);
    EXPECT_FALSE(d.put(11, 1, kPlacePlain, "x"));
    EXPECT_FALSE(d.put(1, 11, kPlacePlain, "x"));
    EXPECT_EQ(d.last_line(), 0);
    // A later column is set over an earlier field; a text put where a field
    // begins replaces it.
    d.put(2, 1, kPlacePlain, "aaaaaa");
    d.put(2, 3, kPlacePlain, "XY");
    EXPECT_EQ(d.line_text(2), "aaXYaa");
    d.put(2, 3, kPlacePlain, "Z");
    EXPECT_EQ(d.line_text(2), "aaZaaa");
    EXPECT_TRUE(d.clear(2, 3));
    EXPECT_FALSE(d.clear(2, 3));
    EXPECT_EQ(d.line_text(2), "aaaaaa");
}

class DocumentStatements : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        // The fixture empties the hook tables: the family is put back for
        // every test.
        statement_hooks().family_grammar[kFamilyGui] = parse_gui_statement;
        main_grammar_register_prompt_token(kGtPutAnswer, kFamilyGui);
        char pattern[] = "/tmp/velko_document_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        ASSERT_EQ(getcwd(old_, sizeof old_), old_);
        ASSERT_EQ(chdir(folder_.c_str()), 0);
        document_close();
        prompts_.clear();
        interp_hooks().shell_show_prompt = [](const char *text) { prompts_.push_back(text); };
    }
    void TearDown() override {
        interp_hooks().shell_show_prompt = nullptr;
        document_close();
        ASSERT_EQ(chdir(old_), 0);
        ASSERT_EQ(std::system(("rm -rf '" + folder_ + "'").c_str()), 0);
        GrammarTest::TearDown();
    }
    std::string line(int n) const { return current_document() ? current_document()->line_text(n) : "<none>"; }
    std::string folder_;
    char old_[4096] = "";
    static std::vector<std::string> prompts_;
};
std::vector<std::string> DocumentStatements::prompts_;

TEST_F(DocumentStatements, PutAsksForLinesUntilAnEmptyOne) {
    type({"DOCUMENT notes, c=20, l=10"});
    ASSERT_NE(current_document(), nullptr);
    EXPECT_EQ(current_document()->columns(), 20);
    EXPECT_EQ(type({"PUT 3, 5"}), "");
    ASSERT_FALSE(prompts_.empty());
    EXPECT_EQ(prompts_.back(), "Document Text ? >");
    type({"first line"});
    EXPECT_EQ(prompts_.back(), "Document Text ? >");
    type({"  second"});
    type({""});
    EXPECT_NE(prompts_.back(), "Document Text ? >");
    EXPECT_EQ(line(3), "    first line");
    EXPECT_EQ(line(4), "      second");
    EXPECT_EQ(line(5), "");
    EXPECT_EQ(type({"TELL 'next'"}), "next\n");

    // "!" ends the entry and takes its lines away; earlier fields stay.
    type({"PUT 6, 1", "one", "two", " ! "});
    EXPECT_EQ(line(6), "");
    EXPECT_EQ(line(7), "");
    EXPECT_EQ(line(3), "    first line");
    EXPECT_NE(prompts_.back(), "Document Text ? >");
}

TEST_F(DocumentStatements, FieldsAreReadCancelledAndWrittenToTheFile) {
    type({"STRINGS S1", "NUMERICS V1, V2, V3, V4", "DOCUMENT notes", "PUT r, 2, 13, 'right', 'side'",
          "PUT 1, 1, top"});
    EXPECT_EQ(line(2), "  right side");
    type({"FIELD 2, 13, S1, V1"});
    char text[140] = "";
    hst_get_str("S1", 0, text);
    EXPECT_STREQ(text, "right side ");
    double v[4] = {};
    for (int i = 0; i < 4; ++i) hst_get_num(("V" + std::to_string(i + 1)).c_str(), 0, &v[i]);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], 13);
    EXPECT_EQ(v[2], 11);
    EXPECT_EQ(v[3], 1);

    type({"UNLOAD copy"});
    std::ifstream in(folder_ + "/copy.dat", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "top\n  right side\n");

    type({"CANCEL 1, 1"});
    EXPECT_EQ(line(1), "");
    type({"CANCEL all"});
    EXPECT_EQ(line(2), "");
    // The file comes back as one field a line.
    type({"DOCUMENT copy"});
    EXPECT_EQ(line(2), "  right side");
    ASSERT_NE(current_document()->field(2, 1), nullptr);
    type({"UNLOAD , d"});
}

TEST_F(DocumentStatements, Refusals) {
    struct Case {
        std::vector<std::string> lines;
        const char *printed;
    } cases[] = {
        {{"PUT 1, 1, 'x'"}, "(E) no document is open"},
        {{"CANCEL all"}, "(E) no document is open"},
        {{"DOCUMENT notes", "PUT 2000, 1, 'x'"}, "parameter out of range"},
        {{"DOCUMENT notes, l=10", "PUT 11, 1, 'x'"}, "(E) the position lies outside the document"},
        {{"DOCUMENT notes, c=10", "CANCEL 1, 11"}, "(E) the position lies outside the document"},
        {{"DOCUMENT notes", "DOCUMENT %0, 5, 1, *"}, "parameter out of range"},
    };
    for (const Case &c : cases) {
        document_close();
        const std::string out = type(c.lines);
        EXPECT_NE(out.find(c.printed), std::string::npos) << c.lines.back() << ": " << out;
    }
}

}  // namespace
