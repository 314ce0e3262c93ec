// Event hooks: with hook mode on, the before-text of a command runs before
// it, the after-text when the next command word or the end of the level is
// reached, each exactly once, and the command itself runs after its hook.
#include <cstring>
#include <map>
#include <string>

#include "cmdlang/tests/interp_fixture.h"

namespace {

std::map<std::string, TraceRecord> g_traces;

int test_trace_get(const char *name, TraceRecord *record) {
    auto it = g_traces.find(name);
    if (it == g_traces.end()) return 0;
    *record = it->second;
    return 1;
}

void test_trace_set(const char *name, const TraceRecord *record) { g_traces[name] = *record; }

void add_hook(const char *command, const char *before, const char *after) {
    TraceRecord r{};
    std::strcpy(r.before, before);
    std::strcpy(r.after, after);
    g_traces[command] = r;
}

class EventHooksTest : public InterpTest {
protected:
    void SetUp() override {
        InterpTest::SetUp();
        g_traces.clear();
        interp_hooks().trace_get = test_trace_get;
        interp_hooks().trace_set = test_trace_set;
        lex_set_hook_mode(1);
    }
};

TEST_F(EventHooksTest, BeforeTextRunsOnceAheadOfTheCommand) {
    add_hook("DRAW", "zoom", "");
    OutputCapture out;
    cmd_line_entry("dr x");
    EXPECT_EQ(out.text(), "(E) Display commands are not available: zoom\n(E) File commands are not available: dr\n");
    EXPECT_EQ(g_traces["DRAW"].words[1], 0);
}

TEST_F(EventHooksTest, AfterTextsRunAtTheNextCommandAndAtTheEndOfTheLevel) {
    add_hook("DRAW", "", "pan");
    add_hook("ZOOM", "none", "wipe");
    OutputCapture out;
    cmd_line_entry("draw; zoom");
    EXPECT_EQ(out.text(),
              "(E) File commands are not available: draw\n"
              "(E) Display commands are not available: pan\n"
              "(E) Display commands are not available: zoom\n"
              "(E) GUI commands are not available: wipe\n");
    EXPECT_EQ(cmd_get_level(), 0);
    for (const auto &t : g_traces) EXPECT_EQ(t.second.words[1], 0) << t.first;
    // Hooks keep working for the next line.
    out.clear();
    cmd_line_entry("zoom");
    EXPECT_EQ(out.text(), "(E) Display commands are not available: zoom\n(E) GUI commands are not available: wipe\n");
}

}  // namespace
