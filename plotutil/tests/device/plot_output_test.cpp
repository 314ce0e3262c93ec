// The output layer: file blocks, raw print jobs with the bytes as given,
// a serial line over a pseudo-terminal pair, and OUTPUT diversion.
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "links/printqueue/print_queue.h"
#include "links/printqueue/tests/support/recording_destination.h"
#include "plotutil/device/serial_line.h"
#include "plotutil/loop_commands.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/recording_queue_fixture.h"

namespace pq = velko::printqueue;

namespace {

// Adds a pseudo-terminal to the recording queue, so files, print jobs and a serial line can all be
// tested without a real device.
class PlotOutput : public RecordingQueueFixture {
protected:
    void TearDown() override {
        // The output layer is reset first, while the terminal pair and the recording destination
        // it may still be using are there.
        plot_output_reset();
        if (master_ >= 0) close(master_);
        if (slave_ >= 0) close(slave_);
        RecordingQueueFixture::TearDown();
    }
    // A missing file gives -1, which keeps it apart from an empty one.
    long size_of(const char *path) {
        struct stat st {};
        return stat(path, &st) == 0 ? long(st.st_size) : -1;
    }
    // A pseudo-terminal pair: the device name of its slave side.
    std::string open_pty() {
        char name[256];
        // EXPECT and not ASSERT, because a fatal check can only stand in a function that returns
        // void.
        EXPECT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        return name;
    }
    // -1 marks a side that was never opened, so TearDown leaves it alone.
    int master_ = -1, slave_ = -1;
};

TEST_F(PlotOutput, ByteFileIsWrittenInBlocksOf1024) {
    PlotSettings &ps = plot_settings();
    ps.output_mode = 0;
    // The comma ends the name and is not part of it: the file is found below as plot.out.
    ps.output_file_name = "PLOT.OUT,";
    // With text mode off, the bytes are gathered into blocks and get no line feeds.
    device_model().output_text_mode = 0;
    int status = 9;
    plot_output_open(&status);
    ASSERT_EQ(status, 0);
    std::string written;
    // Three chunks make 1500 bytes. After two, 1000 are waiting. The third passes 1024, so one
    // block goes out and 476 bytes wait for the close.
    for (int k = 0; k < 3; ++k) {
        const std::string chunk(500, char('a' + k));
        written += chunk;
        plot_device_write(chunk.data(), int(chunk.size()));
    }
    EXPECT_EQ(size_of("plot.out"), 1024) << "one whole block during the writes";
    plot_output_close();
    EXPECT_EQ(size_of("plot.out"), 1500) << "the rest at the close";
    EXPECT_EQ(read("plot.out"), written);
}

TEST_F(PlotOutput, TextFileWritesRecordsAndAFailedOpenSaysSo) {
    PlotSettings &ps = plot_settings();
    ps.output_file_name = "PLOT.OUT,";
    int status = 9;
    plot_output_open(&status);
    plot_device_write("IN;", 3);
    plot_device_write("SP1;", 4);
    plot_output_close();
    // In text mode each write becomes a record of its own with a line feed after it.
    EXPECT_EQ(read("plot.out"), "IN;\nSP1;\n");
    ps.output_file_name = "NO/SUCH/DIR/X.OUT,";
    capture();
    plot_output_open(&status);
    const std::string out = messages();
    EXPECT_EQ(status, -1);
    EXPECT_NE(out.find(" ERROR 2 In attempting to open file NO/SUCH/DIR/X.OUT "), std::string::npos) << out;
}

TEST_F(PlotOutput, SpooledBytesArriveExactly) {
    PlotSettings &ps = plot_settings();
    ps.output_mode = 2;
    ps.output_destination = "plotter";
    ps.spool_options = " media=a4";
    ps.spool_options_length = 11;
    int status = 9;
    plot_output_open(&status);
    ASSERT_EQ(status, 0);
    // The length is given because the string holds a NUL: without it the constructor would stop
    // after five bytes.
    const std::string rtl("\x1b*b2W\0\xff", 7);
    plot_device_write("PG", 2);
    plot_device_write(";", 1);
    plot_device_write(rtl.data(), int(rtl.size()));
    plot_output_close();
    ASSERT_EQ(pq::recorded_jobs().size(), 1u);
    const pq::RecordedJob &job = pq::recorded_jobs()[0];
    EXPECT_EQ(job.queue, "plotter");
    // The blank at the front of spool_options does not reach the job.
    EXPECT_EQ(job.options, "media=a4");
    EXPECT_EQ(job.bytes, "PG;" + rtl) << "no line feed added, no byte dropped, no cut at a NUL";
    // The queue gets one write for each plot_device_write, so nothing is gathered into blocks on
    // this path.
    EXPECT_EQ(job.writes, (std::vector<size_t>{2, 1, 7}));
    EXPECT_TRUE(job.finished);
}

TEST_F(PlotOutput, AQueueThatRefusesIsReported) {
    PlotSettings &ps = plot_settings();
    ps.output_mode = 2;
    ps.output_destination = "plotter";
    const struct {
        pq::Step step;
        const char *message;
    } cases[] = {{pq::Step::kOpen, "ERROR in OpenPrinter"},
                 {pq::Step::kStartDocument, "ERROR in StartDocPrinter"},
                 {pq::Step::kWrite, "ERROR in WritePrinter"},
                 {pq::Step::kFinish, "ERROR on closing plotter"}};
    // The write and the close are called even when the open was refused, so both must cope with
    // having no job.
    for (const auto &c : cases) {
        pq::recording_fail_at(c.step);
        capture();
        int status = 9;
        plot_output_open(&status);
        plot_device_write("IN", 2);
        plot_output_close();
        const std::string out = messages();
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // Only these two steps fail inside plot_output_open. A refused write or finish comes
        // later, so the status of the open says nothing about it.
        if (c.step == pq::Step::kOpen || c.step == pq::Step::kStartDocument) {
            EXPECT_EQ(status, 1);
            EXPECT_NE(out.find(" error in attempting to allocate a streamid - 0 "), std::string::npos) << out;
        }
    }
}

TEST_F(PlotOutput, SerialLineWritesAndReadsAReply) {
    // The test plays the plotter on the master side, while the output layer opens the slave by its
    // name like any serial device.
    const std::string device = open_pty();
    PlotSettings &ps = plot_settings();
    ps.output_mode = 1;
    ps.output_destination = device;
    ps.serial_speed = 9600;
    ps.serial_parity = 'N';
    ps.serial_data_bits = 8;
    ps.serial_stop_bits = 1;
    int status = 9;
    plot_output_open(&status);
    ASSERT_EQ(status, 0);
    plot_device_write("OA;", 3);
    char sent[8] = {};
    // The leading :: picks the system call, since the fixture's own read takes a file name.
    ASSERT_EQ(::read(master_, sent, sizeof sent), 3);
    EXPECT_EQ(std::string(sent, 3), "OA;");
    ASSERT_EQ(::write(master_, "12,34\r", 6), 6);
    char reply[32] = {};
    int count = 0;
    plot_device_read(reply, sizeof reply, &count);
    // The carriage return ends the reply and is not counted: six bytes sent, five received.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(std::string(reply, 5), "12,34");
    // No reply within the time allowed: an error, not a hang.
    serial_reply_timeout_ms() = 50;
    plot_device_read(reply, sizeof reply, &count);
    EXPECT_EQ(count, -1);
    // The time limit is shared by the whole program, so it is put back or later reads would give
    // up after 50 ms.
    serial_reply_timeout_ms() = 10000;
    plot_output_close();
    EXPECT_EQ(plot_output_stream(), 0);
}

TEST_F(PlotOutput, ASerialDeviceThatCannotBeSetUpReleasesItsDescriptor) {
    // A regular file opens but is no terminal: the set-up fails.
    write("notatty", "");
    capture();
    // dup hands out the lowest free descriptor. It is closed at once, so a second dup gives the
    // same number only if serial_open left nothing open in between.
    const int before = ::dup(0);
    ::close(before);
    const int fd = serial_open((folder_ + "/notatty").c_str(), 9600, 'N', 8, 1, '\r');
    const int after = ::dup(0);
    ::close(after);
    const std::string out = messages();
    EXPECT_LE(fd, 0);
    EXPECT_NE(out.find("Error in"), std::string::npos) << out;
    EXPECT_EQ(after, before) << "the descriptor of the failed open was closed";
}

TEST_F(PlotOutput, OutputDiversionKeepsTheSerialStream) {
    const std::string device = open_pty();
    PlotSettings &ps = plot_settings();
    ps.output_mode = 1;
    ps.output_destination = device;
    int status = 9;
    plot_output_open(&status);
    // The number is kept to check that the diversion hands this same stream back.
    const int serial = plot_output_stream();
    ASSERT_GT(serial, 0);
    // OUTPUT with a file name diverts to the file.
    command_line_set("OUTPUT divert");
    char word[kCommandLineLength + 1];
    int length = 0;
    char delimiter = 0;
    // Takes the command word OUTPUT off the line, so that the command finds the file name as its
    // next token.
    next_token(word, &length, &delimiter);
    capture();
    run_loop_command(21);
    messages();
    ASSERT_EQ(ps.output_mode, 0);
    ASSERT_TRUE(ps.output_redirected);
    plot_output_open(&status);
    plot_device_write("PU;", 3);
    plot_output_close();
    // The name was given without an extension, and .out was added.
    EXPECT_EQ(read("divert.out"), "PU;\n");
    EXPECT_EQ(plot_output_stream(), serial) << "the device's stream again";
    // fcntl gives -1 for a closed descriptor, so this value shows both that the line is open and
    // that its close-on-exec flag is set.
    EXPECT_EQ(::fcntl(serial, F_GETFD), FD_CLOEXEC) << "and still open";
}

TEST_F(PlotOutput, ARefusedOutputNameLeavesTheFileAlone) {
    PlotSettings &ps = plot_settings();
    ps.output_file_name = "FIRST.OUT,";
    write("keep.out", "precious");
    // The n turns down the use of the existing file. The input then ends without another name, so
    // the old setting has to stay.
    write("answers", "n\n");
    ASSERT_TRUE(con_open_input_file((folder_ + "/answers").c_str()));
    command_line_set("OUTPUT keep.out");
    char word[kCommandLineLength + 1];
    int length = 0;
    char delimiter = 0;
    next_token(word, &length, &delimiter);
    capture();
    run_loop_command(21);
    const std::string out = messages();
    EXPECT_NE(out.find("Please give another filename"), std::string::npos) << out;
    EXPECT_EQ(ps.output_file_name, "FIRST.OUT,");
    int status = 9;
    plot_output_open(&status);  // the next plot
    plot_device_write("IN;", 3);
    plot_output_close();
    // Both files are checked: the refused one keeps its text, and the plot went to the name set
    // before.
    EXPECT_EQ(read("keep.out"), "precious");
    EXPECT_EQ(read("first.out"), "IN;\n");
}

}  // namespace
