// The "?" and ASK statements: the target forms of the question ((s), l, c,
// l$, c$ and the numbered S<n>), the yes/no form with "q", and the yes/no
// question that a message box answers when the window layer shows one.
#include <string>
#include <vector>

#include "cmdlang/statements/prompt_statement.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

std::vector<std::string> g_boxes;

class PromptStatementTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        prompt_statement_attach();
        g_boxes.clear();
    }
};

TEST_F(PromptStatementTest, TargetFormsTakeItemsLinesAndCharacters) {
    const struct {
        const char *question;
        const char *answer;
        const char *check;
        const char *printed;
    } cases[] = {
        {"? Word and line : (s) aword, l atail", "alpha beta, the rest, more", "tell aword; tell atail",
         "alphabeta\n the rest, more\n"},
        {"? Plain : s aword, (l) atail", "one, two", "tell aword; tell atail", "one\n two\n"},
        {"? Letter : c achar, bchar", "xyz, q", "tell achar, bchar", "x q\n"},
        {"? Letter : (c) achar", "qrs", "tell achar", "q\n"},
        {"? Glued : latail, cachar", "first, second", "tell atail; tell achar", "first, second\n\n"},
        {"? Numbered : l 3", "to S3", "tell s3", "to S3\n"},
        {"? Numbered : c4", "many", "tell s4", "m\n"},
        {"ASK 'Glued', 'too' : c achar, (s) aword", "big, small", "tell achar; tell aword", "b\nsmall\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        type({"strings aword, atail, achar, bchar, s3, s4"});
        EXPECT_EQ(type({c.question}), "");
        EXPECT_EQ(input_state().request_pending, 1);
        EXPECT_EQ(type({c.answer}), "");
        EXPECT_EQ(input_state().request_pending, 0);
        EXPECT_EQ(type({c.check}), c.printed);
    }
}

// A line of blanks and tabs answers like an empty one: the question ends and
// every target keeps its value, texts and points as well as numbers.
TEST_F(PromptStatementTest, ABlankAnswerLineKeepsEveryTarget) {
    type({"numerics height", "height = 3", "strings word", "word = 'kept'", "points spot", "spot = (1, 2, 3)"});
    for (const char *blank : {"", "   ", "\t \t"}) {
        SCOPED_TRACE(std::string("[") + blank + "]");
        EXPECT_EQ(type({"? Height, word, spot : height, word, spot"}), "");
        ASSERT_EQ(input_state().request_pending, 1);
        EXPECT_EQ(type({blank}), "");
        EXPECT_EQ(input_state().request_pending, 0);
        EXPECT_EQ(type({"tell height", "tell word", "tell spot"}), "3\nkept\n1 2 3\n");
    }
}

// At the keyboard a lone "!" leaves the question: the targets keep their
// values and the next line is a statement again. "!" with more behind it
// is an answer like any other.
TEST_F(PromptStatementTest, ALoneExclamationMarkLeavesTheQuestionAtTheKeyboard) {
    type({"numerics height", "height = 3"});
    for (const char *leave : {"!", " ! ", "!\t"}) {
        SCOPED_TRACE(leave);
        EXPECT_EQ(type({"? Height : height"}), "");
        ASSERT_EQ(input_state().request_pending, 1);
        EXPECT_EQ(type({leave}), "");
        EXPECT_EQ(input_state().request_pending, 0);
        EXPECT_EQ(type({"tell height"}), "3\n");
    }
    EXPECT_EQ(type({"? Height : height"}), "");
    EXPECT_EQ(type({"!5"}), "(E) Syntax error: !\nSyntax error - Come again\n");
    EXPECT_EQ(input_state().request_pending, 1);
    EXPECT_EQ(type({"7"}), "");
    EXPECT_EQ(type({"tell height"}), "7\n");
}

TEST_F(PromptStatementTest, QAndNoTargetsAskYesOrNo) {
    std::vector<std::string> shown;
    static std::vector<std::string> *g_shown;
    g_shown = &shown;
    interp_hooks().shell_show_prompt = [](const char *text) { g_shown->push_back(text); };
    for (const char *question : {"? Go on", "? Go on : q", "ASK 'Go', 'on' : q"}) {
        SCOPED_TRACE(question);
        shown.clear();
        type({question});
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "Go on (Y or N) ?");
        EXPECT_EQ(type({"perhaps"}), "Syntax error - Come again\n");
        EXPECT_EQ(type({"N"}), "");
        EXPECT_EQ(get_ifyes(), -1);
        type({"? Go on : q", "y"});
        EXPECT_EQ(get_ifyes(), 1);
    }
}

TEST_F(PromptStatementTest, AMessageBoxAnswersTheYesNoQuestionWhenShown) {
    interp_hooks().question_box = [](const char *text) {
        g_boxes.push_back(text);
        set_ifyes(0);
        return 1;
    };
    EXPECT_EQ(type({"? Delete all"}), "");
    EXPECT_EQ(g_boxes, (std::vector<std::string>{"Delete all (Y or N) ?"}));
    EXPECT_EQ(input_state().request_pending, 0);  // nothing waits for a typed line
    EXPECT_EQ(get_ifyes(), -1);
    // Questions with targets stay on the command line.
    type({"numerics size", "? Size : size"});
    EXPECT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(input_state().request_pending, 1);
    type({"4"});
    // Without a window to show it (the text-only mode) the question is typed.
    interp_hooks().question_box = [](const char *) { return 0; };
    type({"? Delete all"});
    EXPECT_EQ(input_state().request_pending, 1);
    type({"y"});
    EXPECT_EQ(get_ifyes(), 1);
}

TEST_F(PromptStatementTest, SixteenTargetsAtMost) {
    type({"numerics arr[17]"});
    std::string targets = "arr[1]";
    for (int i = 2; i <= 16; ++i) targets += ",arr[" + std::to_string(i) + "]";  // within a typed line
    EXPECT_EQ(type({"? Sixteen : " + targets}), "");
    EXPECT_EQ(input_state().request_pending, 1);
    EXPECT_EQ(type({"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "tell arr[16]"}), "16\n");
    // One more is refused before anything is asked.
    char refused[96] = {};
    ASSERT_EQ(get_message_text_by_value(5, 17, refused) != 0, true);
    EXPECT_EQ(type({"?N:" + targets + ",arr[17]"}), std::string(refused) + "\n");
    EXPECT_EQ(input_state().request_pending, 0);
}

}  // namespace
