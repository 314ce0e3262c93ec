// VB read by the token-array readers goes through the input journal: kept
// while a journal records, taken from the data file while it is replayed.
#include <climits>
#include <unistd.h>

#include "cmdlang/families/token_array.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/journal.h"
#include "kernel/state/journal_values.h"

namespace {

double g_live_vb = 0;

class VbJournalTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        char here[PATH_MAX];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        old_cwd_ = here;
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        value_hooks().polling_value = [](int which, double *value) {
            *value = which == kPollVB ? g_live_vb : 0;
            return 1;
        };
    }
    void TearDown() override {
        journal_replay_stop();
        units_close_all();
        ASSERT_EQ(chdir(old_cwd_.c_str()), 0);
        GrammarTest::TearDown();
    }
    static double read_vb(const char *text) {
        tok_set_text(text);
        double v = -1;
        EXPECT_EQ(tok_read_number_expr(&v), 1) << text;
        return v;
    }
    std::string old_cwd_;
};

TEST_F(VbJournalTest, RecordedValuesComeBackWhenReplayed) {
    int len = 2, zero = 0, status = 0;
    journal_start("vb", &len, nullptr, &zero, &zero);
    ASSERT_EQ(journal_is_recording(), 1);
    g_live_vb = 3;
    EXPECT_EQ(read_vb("VB"), 3);
    g_live_vb = 7;
    EXPECT_EQ(read_vb("2*VB"), 14);
    journal_close(&status);

    journal_replay_start("vb", &status);
    ASSERT_EQ(status, 0);
    g_live_vb = 100;  // what the user would give now is not asked
    EXPECT_EQ(read_vb("VB+1"), 4);
    EXPECT_EQ(read_vb("VB"), 7);
    EXPECT_EQ(read_vb("VB"), 100);  // the recorded values used up
    EXPECT_EQ(journal_is_replaying(), 0);
}

}  // namespace
