// HINT typed at the keyboard: the obsolete message, then the prompt
// "Text >"; the next line is the hint text (printed under "hint command")
// or "!" (abort), and the default prompt comes back either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "commands/gui/gui_attach.h"

namespace {

std::vector<std::string> g_prompts;

class HintPrompt : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        gui_attach();
        g_prompts.clear();
        interp_hooks().shell_show_prompt = [](const char *text) { g_prompts.push_back(text); };
    }
    void TearDown() override {
        interp_hooks().shell_show_prompt = nullptr;
        GrammarTest::TearDown();
    }
};

TEST_F(HintPrompt, AsksForTheTextAndPrintsIt) {
    struct Case {
        const char *answer, *printed;
    } cases[] = {
        {"abc", "hint command\nabc\n"},
        {"'two words', <2*3>", "hint command\ntwo words\n6\n"},
        {"!", "hint aborted\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        const std::string shown = type({"HINT"});
        EXPECT_NE(shown.find("HINT:  this command is"), std::string::npos) << shown;
        EXPECT_NE(shown.find("SEE:  POLLING command"), std::string::npos) << shown;
        ASSERT_FALSE(g_prompts.empty());
        EXPECT_EQ(g_prompts.back(), "Text >");
        EXPECT_EQ(type({c.answer}), c.printed);
        ASSERT_FALSE(g_prompts.empty());
        EXPECT_NE(g_prompts.back(), "Text >");
        EXPECT_EQ(type({"TELL 'next'"}), "next\n");
    }
}

}  // namespace
