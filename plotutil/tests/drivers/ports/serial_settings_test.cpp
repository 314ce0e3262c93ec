// The serial line's settings over a pseudo-terminal: the values the
// configuration gives are set, the others and the flow control are left
// as the device has them; the device name ends at its first blank.
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "plotutil/device/serial_line.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

class SerialSettings : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        char name[256];
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        name_ = name;
        termios t{};
        ASSERT_EQ(tcgetattr(slave_, &t), 0);
        t.c_iflag |= IXON | IXOFF;
        t.c_cflag |= PARODD | CSTOPB;
        ASSERT_EQ(tcsetattr(slave_, TCSANOW, &t), 0);
    }
    void TearDown() override {
        if (fd_ > 0) serial_close(fd_);
        close(master_);
        close(slave_);
        DeviceFixture::TearDown();
    }
    termios line() {
        termios t{};
        EXPECT_EQ(tcgetattr(slave_, &t), 0);
        return t;
    }
    int master_ = -1, slave_ = -1, fd_ = 0;
    std::string name_;
};

// A pseudo-terminal keeps its character size at 8 bits and no parity bit
// whatever it is told; odd parity, stop bits and flow control it keeps.
TEST_F(SerialSettings, ValuesNotGivenAndFlowControlStayAsTheDeviceHasThem) {
    const struct {
        char parity;
        int stop_bits;
        bool odd, two_stops;
    } cases[] = {
        {'x', 3, true, true},    // neither given: the device's own
        {'e', 1, false, false},  // either case of the letter
        {'O', 2, true, true},
        {'n', 9, false, true},
    };
    for (const auto &c : cases) {
        fd_ = serial_open((name_ + " second-word").c_str(), 9600, c.parity, 9, c.stop_bits, '\r');
        ASSERT_GT(fd_, 0) << "the name ends at its first blank";
        const termios t = line();
        EXPECT_EQ(bool(t.c_cflag & PARODD), c.odd) << c.parity;
        EXPECT_EQ(bool(t.c_cflag & CSTOPB), c.two_stops) << c.stop_bits;
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF), tcflag_t(IXON | IXOFF)) << "flow control as it was";
        EXPECT_FALSE(t.c_lflag & ICANON) << "raw bytes";
        serial_close(fd_);
        fd_ = 0;
    }
}

TEST_F(SerialSettings, NamesAreCutAtSixtyThreeAndEachFailingStepHasItsCode) {
    capture();
    EXPECT_EQ(serial_open(" COM1", 9600, 'N', 8, 1, '\r'), -1);
    const std::string long_name = "/no/" + std::string(70, 'x');
    EXPECT_EQ(serial_open(long_name.c_str(), 9600, 'N', 8, 1, '\r'), -1);
    write("notatty", "");
    EXPECT_EQ(serial_open((folder_ + "/notatty").c_str(), 9600, 'N', 8, 1, '\r'), -2) << "no line settings to read";
    const std::string out = messages();
    EXPECT_NE(out.find("Error in the device name \n"), std::string::npos) << out;
    EXPECT_NE(out.find("Error in opening device " + long_name.substr(0, 63) + " ["), std::string::npos) << out;
}

}  // namespace
