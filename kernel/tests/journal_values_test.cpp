// Typed values of the input journal: records written while a journal
// records, read back exactly while its data file is replayed, and the
// replay ending at the end of the data or at a record of another kind.
#include <cmath>
#include <vector>

#include "file_layer_fixture.h"
#include "kernel/state/journal.h"
#include "kernel/state/journal_values.h"
#include "kernel/messages/output.h"

namespace {

using JournalValuesTest = FileLayerTest;

TEST_F(JournalValuesTest, RecordedValuesReplayExactly) {
    const double key_pixel[3] = {70, 512, 384};
    const double vb[] = {0.1, -1e300, 1.0 / 3.0, 42};
    double none = 5;
    EXPECT_EQ(journal_write_value(kJournalNumber, &none, 1), 1);  // nothing records: nothing written
    EXPECT_FALSE(std::filesystem::exists("session.dat"));

    int len = 7, zero = 0, status = -1;
    journal_start("SESSION", &len, nullptr, &zero, &zero);
    ASSERT_EQ(journal_is_recording(), 1);
    EXPECT_EQ(journal_write_value(kJournalKeyPixel, key_pixel, 3), 1);
    for (double v : vb) EXPECT_EQ(journal_write_value(kJournalNumber, &v, 1), 1);
    journal_close(&status);
    EXPECT_EQ(read_file("session.dat"),
              "3 70 512 384\n2 0.10000000000000001\n2 -1.0000000000000001e+300\n2 0.33333333333333331\n2 42\n");

    journal_replay_start("session", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(journal_is_replaying(), 1);
    double got[3] = {};
    EXPECT_EQ(journal_read_value(kJournalKeyPixel, got, 3), 1);
    EXPECT_EQ(std::vector<double>(got, got + 3), std::vector<double>(key_pixel, key_pixel + 3));
    for (double v : vb) {
        double back = 0;
        EXPECT_EQ(journal_read_value(kJournalNumber, &back, 1), 1);
        EXPECT_EQ(back, v);  // bit for bit
    }
    // The data used up: the replay ends quietly and the caller asks.
    OutputCapture out;
    EXPECT_EQ(journal_read_value(kJournalNumber, got, 1), 0);
    EXPECT_EQ(journal_is_replaying(), 0);
    EXPECT_EQ(journal_read_value(kJournalNumber, got, 1), 0);
    EXPECT_TRUE(out.lines().empty());
}

TEST_F(JournalValuesTest, ARecordThatDoesNotFitEndsTheReplayWithAWarning) {
    const struct {
        const char *data;
        int kind, count;
    } cases[] = {
        {"3 70 512 384\n", kJournalNumber, 1},  // another kind
        {"2 1 2\n", kJournalNumber, 1},         // a value too many
        {"3 70 512\n", kJournalKeyPixel, 3},    // a value missing
        {"2 one\n", kJournalNumber, 1},         // no number
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data);
        write_file("answers.dat", c.data);
        int status = -1;
        journal_replay_start("answers", &status);
        ASSERT_EQ(status, 0);
        OutputCapture out;
        double values[3] = {-1, -1, -1};
        EXPECT_EQ(journal_read_value(c.kind, values, c.count), 0);
        EXPECT_EQ(journal_is_replaying(), 0);
        EXPECT_EQ(out.lines(), std::vector<std::string>{message(11, 47)});
    }
    OutputCapture out;
    int status = 0;
    journal_replay_start("missing", &status);
    EXPECT_NE(status, 0);
    EXPECT_EQ(journal_is_replaying(), 0);
    EXPECT_EQ(out.lines().size(), 1u);
}

}  // namespace
