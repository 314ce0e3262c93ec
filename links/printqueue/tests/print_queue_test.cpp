// Raw print jobs through the recording destination: the bytes arrive as
// given, and a failed step is named and cancels the job.
#include <gtest/gtest.h>

#include <string>

#include "links/printqueue/print_queue.h"
#include "links/printqueue/tests/support/recording_destination.h"

namespace velko::printqueue {
namespace {

// Swaps the destination maker for the recording one around each test, so that jobs leave records
// in memory that the tests compare with what was sent. The records and the failure setting are
// shared by the tests, which is why TearDown clears both and puts the earlier maker back.
class PrintQueueTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = set_destination_maker(make_recording_destination);
        recorded_jobs().clear();
    }
    void TearDown() override {
        recording_fail_at(Step::kNone);
        recorded_jobs().clear();
        set_destination_maker(previous_);
    }
    DestinationMaker previous_ = nullptr;
};

TEST_F(PrintQueueTest, BytesArriveExactlyAsWritten) {
    PrintJob job;
    ASSERT_TRUE(job.open("plotter", "plot", "media=a4").ok);
    // The length is given because the text would otherwise end at the NUL, after 5 of its 8 bytes.
    const std::string rtl("\x1b*b3W\0\x01\xff", 8);  // raster data with a NUL inside
    EXPECT_TRUE(job.write(rtl.data(), rtl.size()).ok);
    EXPECT_TRUE(job.write("X", 1).ok);
    EXPECT_TRUE(job.close().ok);
    ASSERT_EQ(recorded_jobs().size(), 1u);
    const RecordedJob &r = recorded_jobs()[0];
    EXPECT_EQ(r.queue, "plotter");
    EXPECT_EQ(r.options, "media=a4");
    EXPECT_EQ(r.bytes, rtl + "X");
    // The sizes show that writes are passed on one by one, neither joined nor split.
    EXPECT_EQ(r.writes, (std::vector<size_t>{8, 1}));
    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(r.cancelled);
    EXPECT_FALSE(job.is_open());
}

TEST_F(PrintQueueTest, AFailedStepIsNamedAndTheJobCancelled) {
    struct Case {
        // Creating the job and starting its document both happen inside open, so either failure
        // shows there; the other two need an opened job.
        Step fail;
        bool opened;  // open succeeds
    } cases[] = {{Step::kOpen, false}, {Step::kStartDocument, false}, {Step::kWrite, true}, {Step::kFinish, true}};
    for (const Case &c : cases) {
        recorded_jobs().clear();
        recording_fail_at(c.fail);
        PrintJob job;
        Result r = job.open("q", "plot");
        EXPECT_EQ(r.ok, c.opened) << int(c.fail);
        if (r.ok) {
            r = job.write("ab", 2);
            // Goes on only after a good write, so r ends up holding the result of the step that
            // failed.
            if (r.ok) r = job.close();
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.step, c.fail);
        EXPECT_FALSE(r.detail.empty());
        EXPECT_FALSE(job.is_open());
        // When creation itself fails there is no job to cancel, and no record is expected.
        if (c.fail != Step::kOpen) {
            ASSERT_EQ(recorded_jobs().size(), 1u);
            EXPECT_TRUE(recorded_jobs()[0].cancelled);
            EXPECT_FALSE(recorded_jobs()[0].finished);
        } else {
            EXPECT_TRUE(recorded_jobs().empty());
        }
    }
}

TEST_F(PrintQueueTest, WritingWithoutAnOpenJobFails) {
    PrintJob job;
    const Result r = job.write("ab", 2);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, Step::kNotOpen);
    // Closing with nothing open counts as success, unlike writing.
    EXPECT_TRUE(job.close().ok);
}

}  // namespace
}  // namespace velko::printqueue
