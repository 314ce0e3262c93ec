// The prompt list of the command families: items run through their answer
// statements into the caller's storage, the count of answers and the
// answered flags, the trailing A, the yes/no form, the refused answer and
// the question given up with "!".
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/families/ask_list.h"
#include "cmdlang/statements/prompt_statement.h"
#include "cmdlang/tests/grammar_fixture.h"

namespace {

// Runs typed answer lines through a list of registered targets and checks what reaches the
// caller's variables. A test adds its targets in order, hands over a line either directly through
// answer() or by ask_prompt and typed input, then reads the count and the answered flags. The list
// is shared state that outlives a line, so ask_reset comes before a new set of targets. g_shown
// gathers the prompt texts through a hook; it has static storage because the hook's lambda
// captures nothing.
std::vector<std::string> g_shown;

class AskListTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        prompt_statement_attach();
        g_shown.clear();
        interp_hooks().shell_show_prompt = [](const char *text) { g_shown.push_back(text); };
        // The expected values below rest on these: "a+1" gives 8, "BA" gives 2, and q is the name
        // that comes back as "Q".
        type({"numerics a, ba", "a = 7", "ba = 2", "points q", "q = (4, 5, 6)"});
        ask_reset();
    }
    // Collects one answer line; what it printed.
    static std::string answer(const char *line, int *accepted) {
        // The capture has to exist before the call, or the messages printed during it would be
        // missed.
        OutputCapture out;
        *accepted = ask_collect_answers(line);
        return out.text();
    }
};

// The count reaches up to the last item given, not the number of values stored: "1,,a+1" counts 3
// although just two targets are written.
TEST_F(AskListTest, NumbersCountEvenWhenEmptyAndKeepTheirFlags) {
    struct Case {
        const char *line;
        int count;
        std::vector<double> values;  // -1 for a target left alone
        std::vector<int> answered;
    };
    const Case cases[] = {
        {"3*4\n", 1, {12, -1, -1}, {1, 0, 0}},  // fewer items than targets
        {"1,,a+1", 3, {1, -1, 8}, {1, 0, 1}},  // the empty item counts, without its flag
        {"", 0, {-1, -1, -1}, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // No case yields -1, so it marks a target that was not written.
        double v[3] = {-1, -1, -1};
        ask_reset();
        for (double &target : v) ASSERT_EQ(ask_add_target(kAskNumber, &target), 1);
        int accepted = 0;
        EXPECT_EQ(answer(c.line, &accepted), "");
        EXPECT_EQ(accepted, 1);
        EXPECT_EQ(ask_get_count(), c.count);
        EXPECT_EQ(std::vector<double>(v, v + 3), c.values);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ask_target_answered(i), c.answered[size_t(i)]) << i;
    }
}

// The A, in either case, negates only when no letter stands before it. "BA" therefore stays the
// variable ba with 2 and a lone "A" is a with 7, while in "(a)A" the bracket comes before the A
// and 7 turns into -7.
TEST_F(AskListTest, TrailingANegatesANumberAfterNoLetter) {
    const struct {
        const char *item;
        double value;
    } cases[] = {{"12A", -12}, {"5a", -5}, {"A", 7}, {"BA", 2}, {"(a)A", -7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        double v = 0;
        ask_reset();
        ask_add_target(kAskSignedNumber, &v);
        int accepted = 0;
        EXPECT_EQ(answer(c.item, &accepted), "");
        EXPECT_EQ(accepted, 1);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(ask_get_count(), 1);
    }
}

// The bracketed point is one item, so its inner commas do not split it. The line kind takes all
// that is left, commas and leading blank included, which is why its target is added last.
TEST_F(AskListTest, PointsAndTextsOfEveryKind) {
    double point[3] = {0, 0, 0}, number = 0;
    char item[133] = "-", character[133] = "-", line[133] = "-";
    ask_add_target(kAskPoint, point);
    ask_add_target(kAskItem, item);
    ask_add_target(kAskChar, character);
    ask_add_target(kAskNumber, &number);
    ask_add_target(kAskLine, line);
    int accepted = 0;
    EXPECT_EQ(answer("(5, 6, 7), first word, xyz, 2, the rest, with commas", &accepted), "");
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(std::vector<double>(point, point + 3), (std::vector<double>{5, 6, 7}));
    EXPECT_STREQ(item, "firstword");  // blanks inside an item are dropped too
    EXPECT_STREQ(character, "x");
    EXPECT_EQ(number, 2);
    EXPECT_STREQ(line, " the rest, with commas");
    EXPECT_EQ(ask_get_count(), 5);

    // An empty point answer neither counts nor flags.
    ask_reset();
    // -9 marks the point as untouched. The skipped point still uses up its place, so 3 goes to the
    // second target.
    point[0] = -9;
    ask_add_target(kAskPoint, point);
    ask_add_target(kAskNumber, &number);
    EXPECT_EQ(answer(",3", &accepted), "");
    EXPECT_EQ(point[0], -9);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(ask_get_count(), 1);
    EXPECT_EQ(ask_target_answered(0), 0);
}

// kAskTell joins the values of a list, so 'height' and a become "height 7". kAskTextLine strips
// the quotes of a quoted text and otherwise keeps the line from its first nonblank character.
TEST_F(AskListTest, StatementAnswersOfTheTextKinds) {
    const struct {
        int kind;
        const char *line;
        const char *text;
    } cases[] = {
        {kAskTell, "'height', a", "height 7"},
        {kAskTextLine, "'width'", "width"},
        {kAskTextLine, "  $as typed, not a list", "$as typed, not a list"},
        {kAskBspline, "q", "Q"},
        {kAskBspline, "12", "12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        char text[133] = "-";
        ask_reset();
        ask_add_target(c.kind, text);
        int accepted = 0;
        EXPECT_EQ(answer(c.line, &accepted), "");
        EXPECT_EQ(accepted, 1);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(ask_get_count(), 1);
    }
}

// Items are stored as they are read and not rolled back: 4 is in first before nosuchname fails.
TEST_F(AskListTest, AWrongItemAsksAgainAndKeepsWhatWasFilled) {
    double first = 0, second = -1;
    ask_add_target(kAskNumber, &first);
    ask_add_target(kAskNumber, &second);
    int accepted = 1;
    EXPECT_EQ(answer("4, nosuchname", &accepted), "(E) Syntax error: nosuchname\nSyntax error - Come again\n");
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, -1);
    // The dimension answer is an error when it records no answer.
    ask_reset();
    ask_add_target(kAskDimension, nullptr);
    const std::string out = answer("1,2", &accepted);
    EXPECT_EQ(accepted, 0);
    EXPECT_NE(out.find("Syntax error - Come again"), std::string::npos);
}

TEST_F(AskListTest, YesNoQuestionThroughTheTypedLine) {
    ask_set_yes_no(-2);
    // The question stays open after this call, so the next typed line is taken as its answer; a
    // refused line shows the question again.
    EXPECT_EQ(ask_prompt("Delete"), 1);
    ASSERT_FALSE(g_shown.empty());
    EXPECT_EQ(g_shown.back(), "Delete(Y or N) ?");
    EXPECT_EQ(type({"maybe"}), "Syntax error - Come again\n");
    EXPECT_EQ(type({"y, y"}), "Syntax error - Come again\n");
    EXPECT_EQ(g_shown.back(), "Delete(Y or N) ?");  // asked again
    EXPECT_EQ(type({"n"}), "");
    EXPECT_EQ(ask_get_count(), 2);
    EXPECT_EQ(get_ifyes(), -1);
    EXPECT_EQ(input_state().request_pending, 0);

    ask_reset();
    double v = 0;
    ask_add_target(kAskNumber, &v);
    ask_prompt("Radius");
    EXPECT_EQ(g_shown.back(), "Radius ?");
    // The count of -1 tells giving up apart from an empty answer, which counts 0.
    EXPECT_EQ(type({"!"}), "");  // given up: the count says so
    EXPECT_EQ(ask_get_count(), -1);
    EXPECT_EQ(input_state().request_pending, 0);
}

// The count carries the answer: 1 for yes, 2 for no, 0 for an empty line. The whole word has to
// match, so "ye" and "yess" are refused.
TEST_F(AskListTest, YesNoAnswersAsLettersOrWordsAndTheEmptyLine) {
    struct Case {
        const char *line;
        int accepted, count;
    };
    const Case cases[] = {
        {"y", 1, 1},   {"Y\n", 1, 1}, {"yes", 1, 1}, {"YES", 1, 1}, {" Yes ", 1, 1},
        {"n", 1, 2},   {"No\n", 1, 2}, {"NO", 1, 2},
        {"", 1, 0},    {"\n", 1, 0},   {"  \t", 1, 0},  // neither: the caller keeps its value
        {"ye", 0, 0},  {"yess", 0, 0}, {"nope", 0, 0}, {"yes, no", 0, 0}, {"0", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        ask_reset();
        ask_set_yes_no(-2);
        int accepted = -1;
        const std::string out = answer(c.line, &accepted);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(ask_get_count(), c.count);
        EXPECT_EQ(out.empty(), c.accepted == 1) << out;
    }
}

// A refused kind returns 0 and takes no place: after six of them there is still room for seventeen
// targets.
TEST_F(AskListTest, TheListHoldsSeventeenTargetsOfKnownKinds) {
    double v[18] = {};
    for (int kind : {0, 9, 10, 12, 20, 22}) EXPECT_EQ(ask_add_target(kind, &v[0]), 0) << kind;
    for (int i = 0; i < 17; ++i) EXPECT_EQ(ask_add_target(kAskNumber, &v[i]), 1);
    EXPECT_EQ(ask_add_target(kAskNumber, &v[17]), 0);
}

}  // namespace
