// The cache of classified tokens: a line scanned again from the same place
// in the same state must still follow every change of what its words mean
// (variables declared, aliases defined, option words registered, command
// permissions changed) between the two scans.
#include <functional>
#include <string>
#include <vector>

#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/alias_table.h"
#include "cmdlang/scanner/command_table.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/token_cache.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/variable_store.h"
#include "cmdlang/variables/variables_attach.h"
#include "cmdlang/tests/interp_fixture.h"

namespace {

class TokenCacheTest : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        cmdlang_variables_reset();
        cmdlang_variables_attach();
    }
    void TearDown() override {
        cmdlang_variables_reset();
        InterpTest::TearDown();
    }
    // The line's tokens from the start of the level text, in the state of
    // a statement start: the second call repeats the first one's place
    // and state exactly, as a loop's next turn does.
    std::vector<ScannedToken> scan_from_start() {
        MacroFrame &f = *input_state().frame;
        f.read = f.origin;
        f.push_count = 0;
        input_state().blank_skip = 0;
        input_state().caret = 0;
        input_state().alias_flag = 0;
        lex_state() = LexState{};
        return scan_line();
    }
};

using T = std::vector<ScannedToken>;

TEST_F(TokenCacheTest, RescannedLineFollowsChangesOfItsWordsMeanings) {
    const struct {
        const char *name;
        const char *line;
        std::function<void()> change;
        T before;
    } cases[] = {
        {"a variable declared",
         "x = ABC + 1\n",
         [] {
             int status = 0;
             var_set_num_at_level("ABC", 3, 1, 2.0, &status);
         },
         {{TK_WORD, "x"}, {'=', "="}, {TK_WORD, "ABC"}, {'+', "+"}, {TK_INTEGER, "1"}, {'\n', "\n"}}},
        {"an alias defined",
         "zap 5\n",
         [] {
             int status = 0;
             alias_set("ZAP", 3, "TELL", 4, &status);
         },
         {{TK_WORD, "zap"}, {TK_INTEGER, "5"}, {'\n', "\n"}}},
        {"an option word registered",
         "x = 1 wide\n",
         [] { primer_add(777, "wide", 3); },
         {{TK_WORD, "x"}, {'=', "="}, {TK_INTEGER, "1"}, {TK_WORD, "wide"}, {'\n', "\n"}}},
        {"a command refused at the keyboard",
         "tell 5\n",
         [] {
             const int refuse_keyboard[4] = {0, 0, 0, -1};
             cmd_set_permissions("TELL", refuse_keyboard);
         },
         {{CMD_TELL, "tell"}, {TK_INTEGER, "5"}, {'\n', "\n"}}},
    };
    for (const auto &c : cases) {
        reset_interpreter();
        cmdlang_variables_reset();
        cmdlang_variables_attach();
        open_level(c.line);
        EXPECT_EQ(scan_from_start(), c.before) << c.name;
        // Nothing changed: the same tokens again (now from the cache).
        EXPECT_EQ(scan_from_start(), c.before) << c.name;
        c.change();
        const T again = scan_from_start();
        // A new copy of the text has nothing recorded: its scan is the
        // meaning the words have now (the change is made again, as an
        // option word is used up once it matches).
        open_level(c.line);
        c.change();
        const T fresh = scan_from_start();
        EXPECT_NE(fresh, c.before) << c.name;
        EXPECT_EQ(again, fresh) << c.name;
    }
}

// A long loop body is recorded whole: its second turn replays every token,
// none pushed out by another token of the same text. (A line that ends the
// text is not recorded to its end: reading there can open other levels.)
TEST_F(TokenCacheTest, EveryTokenOfALongLineIsReplayedOnItsNextTurn) {
    std::string line = "x = 1";
    for (int k = 2; k <= 90; ++k) line += " + " + std::to_string(k);
    line += "\nNEXT x\n";
    open_level(line);
    const T first = scan_from_start();
    ASSERT_EQ(first.size(), 2u + 2u * 90u);
    const uint64_t replays = token_cache_replays();
    EXPECT_EQ(scan_from_start(), first);
    EXPECT_EQ(token_cache_replays() - replays, first.size());
}

// The replayed tokens are keyed by the lexer state's number: a statement
// reset that takes its number from an earlier reset of the same state must
// give the number the reset state gets when numbered afresh, whatever state
// was reset before.
TEST_F(TokenCacheTest, AStatementResetKeepsTheNumberOfTheStateItLeaves) {
    const auto fresh_id = [] {
        lex_state_forget_id();
        return lex_state_id();
    };
    const auto reset_from = [](int blank_token) {
        lex_set_flag_g(blank_token);
        set_lex_mode(1);
        lex_state_id();  // the state before the reset has a known number
        set_lex_mode(0);
        return lex_state_id();
    };
    lex_state() = LexState{};
    std::vector<uint32_t> seen;
    for (const int blank_token : {0, 0, 1, 1, 0, 1}) {
        const uint32_t after = reset_from(blank_token);
        EXPECT_EQ(lex_state_view().word_state, 0);
        EXPECT_EQ(lex_state_view().blank_token, blank_token);
        EXPECT_EQ(after, fresh_id()) << "reset with blank token " << blank_token;
        seen.push_back(after);
    }
    EXPECT_NE(seen[0], seen[2]);  // two different states after their resets
    lex_set_flag_g(0);
    lex_state() = LexState{};
}

// A token handed on without a scan sets the last matched character; the
// number the state then has must be the one it gets numbered afresh,
// whichever numbered state and character came before.
TEST_F(TokenCacheTest, ANotedMatchKeepsTheNumberOfTheStateItLeaves) {
    const auto fresh_id = [] {
        lex_state_forget_id();
        return lex_state_id();
    };
    lex_state() = LexState{};
    std::vector<uint32_t> seen;
    const struct {
        int word_state, from, to;
    } steps[] = {{1, '5', '\n'}, {1, '5', '\n'}, {0, '5', '\n'}, {1, '5', '1'}, {1, '5', '\n'}, {0, '5', '\n'}};
    for (const auto &s : steps) {
        lex_state().word_state = s.word_state;
        lex_state().last_match_char = s.from;
        lex_state_id();  // the state before has a known number
        lex_state_note_match(s.to);
        const uint32_t after = lex_state_id();
        EXPECT_EQ(lex_state_view().last_match_char, s.to);
        EXPECT_EQ(after, fresh_id()) << s.word_state << " " << s.to;
        seen.push_back(after);
    }
    EXPECT_NE(seen[0], seen[2]);  // two different states after their change
    lex_state() = LexState{};
}

}  // namespace
