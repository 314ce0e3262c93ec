// The HP-GL dialogue over a real line: a fake plotter on the other end of
// a pseudo-terminal answers the model, paper and hard-clip enquiries, and
// the driver reads them back through the output layer's serial line.
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "plotutil/device/serial_line.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/drivers/hpgl/hpgl_fixture.h"

namespace {

// Answers each enquiry it reads with the next of its replies for it (a
// carriage return ends each); keeps everything it was sent.
class FakePlotter {
public:
    // The descriptor is borrowed: the fixture opens it and closes it. The thread starts listening
    // before the constructor returns.
    FakePlotter(int fd, std::map<std::string, std::vector<std::string>> replies)
        : fd_(fd), replies_(std::move(replies)), thread_([this] { run(); }) {}
    // The poll in run() gives up after 20 ms, so the thread soon sees the flag. As the plotter is
    // local to the test body, the join is over before TearDown closes the descriptor.
    ~FakePlotter() {
        stop_ = true;
        thread_.join();
    }
    std::string received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    // Slides a three-byte window over everything received so far. The scan position outlives each
    // read, so an enquiry split over two reads is still found: after "OP" it waits, and the ';'
    // completes the match.
    void run() {
        size_t scanned = 0;
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char bytes[256];
            const ssize_t n = ::read(fd_, bytes, sizeof bytes);
            if (n <= 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            received_.append(bytes, size_t(n));
            for (; scanned + 3 <= received_.size(); ++scanned) {
                auto it = replies_.find(received_.substr(scanned, 3));
                // An unknown or used-up enquiry gets no answer, which leaves the driver to its
                // time-out.
                if (it == replies_.end() || it->second.empty()) continue;
                const std::string reply = it->second.front() + "\r";
                // Dropping the used reply lets a repeated OP; or OH; get the next one in its list.
                it->second.erase(it->second.begin());
                if (::write(fd_, reply.data(), reply.size()) != ssize_t(reply.size())) return;
            }
        }
    }
    int fd_;
    std::map<std::string, std::vector<std::string>> replies_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string received_;
    // Must stay the last member: members are built in the order of declaration, and run() uses all
    // the others at once.
    std::thread thread_;
};

// The test holds the master end for the fake plotter, while the output layer opens the slave end
// by its name.
class HpglLine : public HpglFixture {
protected:
    void SetUp() override {
        HpglFixture::SetUp();
        // This has to follow the base set-up, which installs the capture and the queued replies.
        hpgl_set_writer(nullptr);
        hpgl_set_reader(nullptr);
        char name[256];
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        // The time-out is shared by the whole program and one test shortens it, so TearDown puts
        // this value back.
        timeout_ = serial_reply_timeout_ms();
        PlotSettings &ps = plot_settings();
        ps.output_mode = 1;
        ps.output_destination = name;
        ps.serial_speed = 9600;
        ps.serial_parity = 'N';
        ps.serial_data_bits = 8;
        ps.serial_stop_bits = 1;
    }
    void TearDown() override {
        // Reset the output while the pseudo-terminal still exists.
        plot_output_reset();
        serial_reply_timeout_ms() = timeout_;
        ::close(master_);
        ::close(slave_);
        HpglFixture::TearDown();
    }
    void open_line() {
        int status = 0;
        plot_output_open(&status);
        ASSERT_EQ(status, 0);
    }
    int master_ = -1, slave_ = -1, timeout_ = 0;
};

TEST_F(HpglLine, ThePlotterGivesItsModelPaperAndHardClipLimits) {
    // OP; and OH; are each asked twice and the second answer counts; zeros in the limits would
    // show that the first was kept.
    FakePlotter plotter(master_, {{"OI;", {"7475A"}},
                                  {"OP;", {"0,0,0,0", "250,596,10250,7796"}},
                                  {"OH;", {"0,0,0,0", "-40,-30,10290,7830"}}});
    open_line();
    initialise(0);  // XON/XOFF: the whole dialogue
    const HpglState &s = hpgl_state();
    EXPECT_EQ(s.model, 7475);
    EXPECT_EQ(s.pen_count, 6);
    EXPECT_EQ(s.paper[0], 250);
    EXPECT_EQ(s.paper[1], 596);
    EXPECT_EQ(s.paper[2], 10250);
    EXPECT_EQ(s.paper[3], 7796);
    EXPECT_EQ(s.hard_clip[2], 10290);
    EXPECT_EQ(s.hard_clip[3], 7830);
    EXPECT_EQ(s.origin[0], -40);
    EXPECT_EQ(s.origin[1], -30);
    EXPECT_EQ(s.handshake, 1);
    // From the origin -40,-30 this move goes to -40 + 400 = 360 and -30 + 400 = 370.
    hpgl_plot_to(1, 1, 3);
    // Pen 0 forces out the buffer, which still holds the CS0 and the PA.
    hpgl_select_pen(0);
    // What the plotter was sent, in order, each write followed by the line end.
    const std::string want = "\x1b.Y\x1b.@1024;0:\r\x1b.J\x1b.KIN;\r\x1b.M0;0;0;13;0:\x1b.N0;19;19:OI;\r"
                             "\x1b.I80;0;17;17:\rOP;\rOP;\rOH;\rOH;\rCS0;PA360,370;SP0;\r";
    // The plotter reads on its own thread, so allow it up to 100 x 10 ms to catch up.
    for (int i = 0; i < 100 && plotter.received().size() < want.size(); ++i) usleep(10000);
    EXPECT_EQ(plotter.received(), want);
}

TEST_F(HpglLine, APlotterThatDoesNotAnswerCostsOneTimeOutARead) {
    FakePlotter plotter(master_, {});
    // Keeps the wait for each missing answer short.
    serial_reply_timeout_ms() = 100;
    open_line();
    // Without the hard-clip enquiry, and with handshake 3 not asking for the model, the paper
    // limits are what is left to read.
    device_model().hp_hardclip = 0;
    capture();
    initialise(3);
    const std::string out = messages();
    EXPECT_EQ(hpgl_state().paper[2], 0) << "no answer reads as 0";
    EXPECT_EQ(hpgl_state().origin[0], 0);
    EXPECT_NE(out.find("Error in reading data from the port"), std::string::npos) << out;
}

}  // namespace
