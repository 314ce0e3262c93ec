// The print-queue back end through the recording destination: bytes as
// given, each failing step reported once, and a job torn down once.
#include <gtest/gtest.h>

#include <string>

#include "links/printqueue/print_queue.h"
#include "links/printqueue/tests/support/recording_destination.h"
#include "plotutil/drivers/ports/printer_queue.h"
#include "plotutil/tests/device/recording_queue_fixture.h"

namespace {

namespace pq = velko::printqueue;

// Runs the open, write and close calls of the printer port against a destination that records jobs
// and can be told to fail at a chosen step. A test reads the outcome from three places: the status
// arguments, the captured messages and the recorded job. The open printer is state shared between
// tests, so it is reset before the base fixture is torn down.
class PrinterQueue : public RecordingQueueFixture {
protected:
    void TearDown() override {
        printer_reset();
        RecordingQueueFixture::TearDown();
    }
};

TEST_F(PrinterQueue, BytesGoOutAsGiven) {
    int id = 0, status = 9;
    printer_open("plotter", "", &id);
    ASSERT_EQ(id, 1);
    // The length is given because the string ends in a zero byte: a plain C string would stop at 5
    // bytes and lose the raster data.
    const std::string bytes("\x1b*b1W\0", 6);
    printer_write(bytes.data(), int(bytes.size()), &status);
    EXPECT_EQ(status, 0);
    printer_write("\n", 1, &status);
    printer_close(&status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(pq::recorded_jobs().size(), 1u);
    EXPECT_EQ(pq::recorded_jobs()[0].bytes, bytes + "\n");
    EXPECT_TRUE(pq::recorded_jobs()[0].finished);
}

TEST_F(PrinterQueue, AFailedStepIsReportedAndTheJobIsTornDownOnce) {
    const struct {
        pq::Step step;
        const char *message;
    } cases[] = {{pq::Step::kWrite, "\n ERROR in WritePrinter \n"}, {pq::Step::kFinish, "\n ERROR in EndDocPrinter \n"}};
    for (const auto &c : cases) {
        // Emptied for each case, so that back() further down can only be the job of this case.
        pq::recorded_jobs().clear();
        pq::recording_fail_at(c.step);
        int id = 0, write_status = 9, close_status = 9;
        printer_open("plotter", "", &id);
        ASSERT_EQ(id, 1);
        capture();
        printer_write("IN;", 3, &write_status);
        printer_close(&close_status);
        std::string out = messages();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // A failed write shows in the write's own status, while a failed finish shows up when the
        // printer is closed.
        EXPECT_EQ(c.step == pq::Step::kWrite ? write_status : close_status, 1);
        EXPECT_TRUE(pq::recorded_jobs().back().cancelled);
        EXPECT_FALSE(printer_is_open());
        capture();
        printer_close(&close_status);
        out = messages();
        EXPECT_EQ(close_status, 0) << "nothing is left to close";
        EXPECT_EQ(out, "") << "no second teardown, no second report";
        pq::recording_fail_at(pq::Step::kNone);
    }
    pq::recording_fail_at(pq::Step::kOpen);
    // Starts at 7 so that the 0 checked below must come from the failed open.
    int id = 7;
    capture();
    printer_open("plotter", "", &id);
    EXPECT_NE(messages().find("\n ERROR in OpenPrinter \n"), std::string::npos);
    EXPECT_EQ(id, 0);
}

}  // namespace
