// The option-word table: the pattern matcher with its wildcard tails, letter
// sets, lists of alternatives, and the table's registration, saving and
// overflow.
#include <map>
#include <string>

#include "cmdlang/tests/interp_fixture.h"
#include "cmdlang/testing/cmdlang_testing.h"

namespace {

std::map<std::string, int> g_vars;

int test_var_kind(const char *name) {
    auto it = g_vars.find(name);
    return it == g_vars.end() ? 0 : it->second;
}

class OptionWordsTest : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        g_vars = {{"N", 1}, {"A", 4}, {"P1", 3}, {"Q", 6}, {"TX", 1}};
        interp_hooks().var_kind = test_var_kind;
        open_level("");  // pushed-back remainders go to this level
    }
    // The characters pushed back by the last match.
    std::string pushed() {
        std::string s;
        for (int c; (c = cmd_raw_char()) != 0;) s += char(c);
        return s;
    }
};

TEST_F(OptionWordsTest, PatternMatchWithMinimumAndWildcardTails) {
    const struct {
        int minimum;
        const char *word, *pattern;
        int match;
        const char *rest;
    } cases[] = {
        {3, "dis", "display", 1, ""},   // an abbreviation of at least the minimum
        {3, "di", "display", 0, ""},
        {0, "", "x", 1, ""},
        {1, "dix", "display", 0, ""},   // a difference that is no wildcard
        {1, "display2", "display", 0, ""},
        {1, "t", "t?", 0, ""},          // the word ends before a "?" tail
        {1, "t", "t*", 1, ""},
        {1, "t5", "t?", 1, "5"},
        {1, "t1.5", "t?", 1, "1.5"},
        {1, "tn", "t?", 1, "n"},        // N is a numeric variable
        {1, "ta", "t?", 1, "a"},        // A is a numeric array
        {1, "tb", "t?", 0, ""},
        {1, "tp1", "t.", 1, "p1"},      // P1 is a point variable
        {1, "tq", "t.", 1, "q"},        // Q is a point array
        {1, "tp", "t.", 1, "p"},
        {1, "tp0", "t.", 1, "p0"},
        {1, "tn", "t.", 0, ""},
        {1, "fname", "f$", 1, "name"},  // the whole word is no variable
        {1, "tx", "t$", 0, ""},         // TX is a variable
        {1, "file.cmd", "f*", 1, "ile.cmd"},
        {2, "t5", "t?", 0, ""},         // the difference comes before the minimum
    };
    for (const auto &c : cases) {
        EXPECT_EQ(primer_match_pattern(c.minimum, c.word, c.pattern), c.match) << c.word << " " << c.pattern;
        EXPECT_EQ(pushed(), c.rest) << c.word << " " << c.pattern;
    }
}

TEST_F(OptionWordsTest, LetterSetsUseEachLetterOnce) {
    char letters[] = "mick";
    EXPECT_EQ(primer_match_letters("ck", letters), 1);
    EXPECT_STREQ(letters, "mi\t\t");
    EXPECT_EQ(primer_match_letters("m", letters), 1);
    EXPECT_EQ(primer_match_letters("c", letters), 0);
    char again[] = "mick";
    EXPECT_EQ(primer_match_letters("cc", again), 0);
    EXPECT_STREQ(again, "mi\tk");  // the first c stays used up

    char mask[8] = "KM";
    text_letter_mask(mask, "mick");
    EXPECT_STREQ(mask, "1001");
}

TEST_F(OptionWordsTest, ListIndexCountsTheBarsInFrontOfTheAlternative) {
    EXPECT_EQ(text_list_index("Red", "|red|green|blue|"), 1);
    EXPECT_EQ(text_list_index("blue", "|red|green|blue|"), 3);
    EXPECT_EQ(text_list_index("gre", "|red|green|blue|"), 0);
    EXPECT_EQ(text_list_index("x", "|red|"), 0);
}

TEST_F(OptionWordsTest, RegistrationKindsOnceRemovalAndOverflow) {
    EXPECT_EQ(primer_add(500, "Len=", 2), 500);
    EXPECT_EQ(primer_add(501, "xyz!", 1), 501);
    EXPECT_EQ(primer_add(502, "|a|b||", 0), 502);
    EXPECT_EQ(primer_add_once(500, "len=", 2), 0);
    EXPECT_EQ(primer_add_once(500, "len=", 3), 500);
    ASSERT_EQ(primer_count(), 4);
    EXPECT_STREQ(primer_entry(0).text, "len");
    EXPECT_EQ(primer_entry(0).kind, kPrimerBeforeEquals);
    EXPECT_EQ(primer_entry(1).kind, kPrimerLetters);
    EXPECT_STREQ(primer_entry(2).text, "|a|b|");
    EXPECT_EQ(primer_entry(2).kind, kPrimerAlternatives);

    EXPECT_EQ(primer_match(0, "len"), 0);  // registered for use before "=" only
    EXPECT_EQ(primer_match(1, "LE"), 500);
    EXPECT_EQ(primer_match(1, "le"), 0);   // the first entry is used up, the second wants 3
    primer_disable_token(500, 0);
    EXPECT_EQ(primer_match(1, "len"), 0);
    lex_state().no_option = 1;
    EXPECT_EQ(primer_match(0, "a"), 0);
    lex_state().no_option = 0;
    EXPECT_EQ(primer_find("a"), 0);        // find does not look into lists as alternatives
    EXPECT_EQ(primer_match(0, "a"), 502);
    EXPECT_EQ(primer_match(0, "b"), 502);
    EXPECT_EQ(primer_match(0, "a"), 0);

    primer_clear();
    OutputCapture out;
    for (int i = 0; i < kPrimerEntries; ++i) primer_add(600 + i, "w", 1);
    EXPECT_TRUE(out.lines().empty());
    primer_add(999, "over", 1);
    EXPECT_EQ(out.text(), "(DEBUG) primer counter overflow\n");
    EXPECT_EQ(primer_count(), kPrimerEntries);
}

TEST_F(OptionWordsTest, SaveAndSuspendPutEntriesAside) {
    primer_add(500, "alpha", 1);
    primer_add(501, "beta", 1);
    primer_save(1);
    EXPECT_EQ(primer_count(), 0);
    primer_add(502, "gamma", 1);
    primer_save(0);
    ASSERT_EQ(primer_count(), 2);
    EXPECT_EQ(primer_match(0, "b"), 501);

    primer_suspend();
    EXPECT_EQ(primer_count(), 0);
    EXPECT_EQ(primer_match(0, "a"), 0);
    primer_resume();
    EXPECT_EQ(primer_match(0, "a"), 500);
    primer_resume();  // nothing saved any more: the count stays
    EXPECT_EQ(primer_count(), 2);
}

}  // namespace
