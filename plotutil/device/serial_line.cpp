// The serial line over termios.
#include "plotutil/device/serial_line.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "plotutil/plot_messages.h"

namespace {

// Opens a serial device in raw mode, and moves bytes over it with poll bounding each wait.
// serial_open stores the line's terminator under its descriptor, and serial_read looks it up there
// to know where a reply ends. Both directions share the time-out that serial_reply_timeout_ms
// hands out by reference, so a change takes effect at the next wait.
char g_terminator[1024];  // terminator of each descriptor (small numbers only)

// A speed that is not listed, 0 included, falls back to 9600.
speed_t speed_code(int speed) {
    switch (speed) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
    }
}

}  // namespace

int &serial_reply_timeout_ms() {
    static int ms = 10000;
    return ms;
}

int serial_open(const char *device, int speed, char parity, int data_bits, int stop_bits, char terminator) {
    // The device is named by the text up to its first blank, 63 characters at most.
    std::string name(device ? device : "");
    name = name.substr(0, name.find(' ')).substr(0, 63);
    if (name.empty()) {
        plot_print("Error in the device name \n");
        return -1;
    }
    // O_NOCTTY keeps the line from becoming the program's controlling terminal, where incoming
    // bytes could raise signals.
    const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        plot_print("Error in opening device %s [%d]\n", name.c_str(), errno);
        return -1;
    }
    termios t{};
    if (tcgetattr(fd, &t) != 0) {
        plot_print("Error in reading the settings of device %s [%d]\n", name.c_str(), errno);
        ::close(fd);
        return -2;
    }
    // Raw bytes both ways; the line's flow control stays as the device has
    // it, and a parity, size or stop-bit value the configuration does not
    // give leaves the device's own.
    const tcflag_t flow_in = t.c_iflag & (IXON | IXOFF | IXANY);
    const tcflag_t flow_c = t.c_cflag & CRTSCTS;
    // Saved before cfmakeraw, which itself sets 8 data bits without parity and turns IXON off.
    const tcflag_t kept = t.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB);
    cfmakeraw(&t);
    t.c_iflag |= flow_in;
    t.c_cflag = (t.c_cflag & ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS)) | kept | flow_c;
    cfsetispeed(&t, speed_code(speed));
    cfsetospeed(&t, speed_code(speed));
    if (data_bits >= 5 && data_bits <= 8) {
        // The size is a field of several bits, so the old value must be cleared before the new one
        // is put in.
        t.c_cflag &= ~tcflag_t(CSIZE);
        t.c_cflag |= data_bits == 5 ? CS5 : data_bits == 6 ? CS6 : data_bits == 7 ? CS7 : CS8;
    }
    // Either case is taken: 'e' clears both parity bits and then sets PARENB alone, which means
    // even parity.
    const char p = char(std::toupper(static_cast<unsigned char>(parity)));
    if (p == 'E' || p == 'N' || p == 'O') t.c_cflag &= ~tcflag_t(PARENB | PARODD);
    if (p == 'E') t.c_cflag |= PARENB;
    if (p == 'O') t.c_cflag |= PARENB | PARODD;
    if (stop_bits == 1) t.c_cflag &= ~tcflag_t(CSTOPB);
    if (stop_bits == 2) t.c_cflag |= CSTOPB;
    // CREAD lets the line receive, and CLOCAL ignores the modem control lines, so a cable without
    // carrier detect works.
    t.c_cflag |= CREAD | CLOCAL;
    if (tcsetattr(fd, TCSANOW, &t) != 0) {
        plot_print("Error in setting the line of device %s [%d]\n", name.c_str(), errno);
        plot_print("speed = %d\nbits  = %d\nstops  = %d\nterminator = %d\n", speed, data_bits, stop_bits,
                   int(terminator));
        ::close(fd);
        return -3;
    }
    // A descriptor beyond the table is not recorded; serial_read then takes a carriage return as
    // its terminator.
    if (fd < int(sizeof g_terminator)) g_terminator[fd] = terminator;
    return fd;
}

int serial_write(int handle, const char *buffer, size_t count) {
    size_t done = 0;
    int stalls = 0;
    while (done < count) {
        const ssize_t n = ::write(handle, buffer + done, count - done);
        if (n > 0) {
            done += size_t(n);
            // Only stalls in a row count, so a slow device that keeps taking bytes is never given
            // up.
            stalls = 0;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            plot_print("Error in writing data to the port [%d]\n", errno);
            return -1;
        }
        // The line takes nothing: wait for room, a few times at most.
        pollfd p{handle, POLLOUT, 0};
        // A wait that times out fails at once. If poll reports room but nothing gets written, five
        // waits are allowed and the sixth stall gives up.
        if (++stalls > 5 || ::poll(&p, 1, serial_reply_timeout_ms()) <= 0) {
            plot_print("Error in writing data to the port [%d]\n", EAGAIN);
            return -1;
        }
    }
    return 0;
}

// Reads byte by byte so that nothing behind the terminator is consumed. "OK" and a carriage return
// give 2, with the terminator in buffer[2] and no zero byte after it. The time-out starts anew for
// each byte.
int serial_read(int handle, char *buffer, size_t capacity) {
    const char terminator = handle >= 0 && handle < int(sizeof g_terminator) ? g_terminator[handle] : '\r';
    size_t n = 0;
    while (n + 1 < capacity) {
        pollfd p{handle, POLLIN, 0};
        const int ready = ::poll(&p, 1, serial_reply_timeout_ms());
        // poll is not resumed after a signal even under SA_RESTART, so the wait is repeated here.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return -1;
        char c = 0;
        const ssize_t got = ::read(handle, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 bytes means the line has hung up, and counts as an error.
        if (got <= 0) return -1;
        if (c == terminator) {
            buffer[n] = c;
            return int(n);
        }
        buffer[n++] = c;
    }
    return -1;  // no terminator within the bound
}

int serial_close(int handle) { return ::close(handle) == 0 ? 0 : -1; }
