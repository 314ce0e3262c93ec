// The output layer's three channels.
#include "plotutil/device/plot_output.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/path_resolver.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/serial_line.h"
#include "plotutil/drivers/plot_services.h"
#include "plotutil/drivers/ports/printer_queue.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/startup/queue_output.h"
#include "plotutil/words.h"

namespace {

// Keeps one shared output state and passes driver bytes to the channel that the output mode
// selects. plot_output_open sets the stream number, plot_device_write and plot_device_read use the
// handle behind it, and plot_output_close gives it up. Open, write, read and close look up the
// mode afresh, so a channel must be closed under the mode it was opened in. Binary file bytes wait
// in a block until it is full or the file is closed, while text records go out at once.
// Separately, the interrupt functions turn SIGINT into a flag that callers poll and clear.
struct OutputState {
    int stream = 0;
    int stream_saved = 0;
    int serial = 0;
    int file = -1;
    std::string file_name;
    char block[kOutputBlock] = {};
    int fill = 0;
    bool text = true;
};

// Set by the interrupt signal's handler, so a plain flag of the signal's
// own type.
volatile std::sig_atomic_t g_interrupt = 0;

void on_interrupt(int) { g_interrupt = 1; }

// Holds the handling that was in force before on_interrupt; meaningful only while g_catching is
// true.
struct sigaction g_previous_interrupt;
bool g_catching = false;

OutputState &out() {
    static OutputState state;
    return state;
}

// Drops trailing blanks only, since names may be padded; a name of nothing but blanks becomes
// empty.
std::string trimmed(const std::string &s) {
    const size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// Writes all of the bytes (a write may take only part of them).
bool write_all(int fd, const char *bytes, size_t count) {
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        // A signal that arrives before any byte went out is no failure, so the same bytes are
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        count -= size_t(n);
    }
    return true;
}

bool write_block(OutputState &o) {
    if (o.fill == 0) return true;
    const bool ok = write_all(o.file, o.block, size_t(o.fill));
    // The block is emptied even after a failed write, so the next plot_device_write starts with
    // room in it.
    o.fill = 0;
    return ok;
}

}  // namespace

const char *plot_output_host_path(const char *recorded) {
    // The result lives in this static string, so a returned pointer holds only until the next
    // call.
    static std::string path;
    const std::string text = recorded ? recorded : "";
    // Without a comma or blank find_first_of gives npos, and substr then takes the whole text.
    const std::string name = text.substr(0, text.find_first_of(", "));
    const std::string existing = velko::match_existing_case(name);
    if (velko::path_exists(existing)) {
        path = existing;
        return path.c_str();
    }
    path = name;
    // Only the part behind the last slash is lowered, as the directories must keep their case to
    // be found: "/Data/PLOT.OUT," becomes "/Data/plot.out".
    const size_t slash = path.find_last_of('/');
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    text_lower_n(&path[0] + from, int(path.size() - from));
    return path.c_str();
}

int plot_output_stream() { return out().stream; }

void plot_output_open(int *status) {
    OutputState &o = out();
    PlotSettings &ps = plot_settings();
    *status = 0;
    // Deferred output on a device that needs no set-up opens nothing here; the check at the end
    // still demands a stream from before.
    if (!(ps.deferred && !ps.device_needs_init)) {
        if (ps.output_mode == 1) {
            // A line that is already open is used again; a failed open left 0 or less here, so it
            // is tried anew.
            if (o.serial <= 0) {
                o.serial = serial_open(trimmed(ps.output_destination).c_str(), ps.serial_speed, ps.serial_parity,
                                       ps.serial_data_bits, ps.serial_stop_bits, '\r');
                // A configured handshake leaves the line's flow control as it is.
                if (o.serial > 0 && (ps.serial_protocol == 1 || ps.serial_protocol == 2))
                    plot_stub_noop2(o.serial, ps.serial_protocol);
            }
            // A negative result of serial_open is copied too, and the check at the end turns it
            // into status 1.
            o.stream = o.serial;
        } else if (ps.output_mode == 0) {
            // Bytes left over from an earlier file must not lead the new one.
            o.fill = 0;
            // The diverted channel's number is saved before the file's 1 replaces it;
            // plot_output_close puts it back.
            if (ps.output_redirected) o.stream_saved = o.stream;
            if (o.file >= 0) ::close(o.file);
            // Fixed for as long as the file is open, so that writing and closing agree on whether
            // the block is in use.
            o.text = device_model().output_text_mode == 1;
            o.file_name = ps.output_file_name.substr(0, ps.output_file_name.find(','));
            const std::string path = plot_output_host_path(ps.output_file_name.c_str());
            // O_TRUNC discards what an existing file held. An empty path is not tried at all and
            // is reported as ENOENT.
            o.file = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (o.file < 0) {
                const int error = path.empty() ? ENOENT : errno;
                plot_print(" \n ERROR %d In attempting to open file %s \n", error, trimmed(o.file_name).c_str());
                o.stream = 0;
                *status = -1;
                return;
            }
            o.stream = 1;
        } else if (ps.output_mode == 2) {
            std::string options = ps.spool_options;
            // Brings the options to exactly their recorded length, cutting or padding with blanks;
            // a negative length counts as 0.
            options.resize(size_t(ps.spool_options_length > 0 ? ps.spool_options_length : 0), ' ');
            // This status hides the parameter, so a queue that fails to open reaches the caller
            // only through a stream of 0 or less.
            int opened = 0, status = 0;
            queue_open(&opened, ps.output_destination.c_str(), options.c_str(), &status);
            o.stream = opened;
        }
    }
    if (o.stream <= 0) {
        plot_print(" error in attempting to allocate a streamid - %d \n", o.stream);
        *status = 1;
    }
}

void plot_device_write(const char *buffer, int count) {
    OutputState &o = out();
    const PlotSettings &ps = plot_settings();
    if (count <= 0) return;
    if (ps.output_mode == 1) {
        if (o.serial <= 0) return;
        const int n = serial_write(o.serial, buffer, size_t(count));
        if (n < 0) plot_print(" ERROR - Unable to send data - %d \n", n);
    } else if (ps.output_mode == 2) {
        if (!queue_is_open()) return;
        int status = 0;
        queue_write(buffer, count, &status);
        // plot_output_stream then reports no channel, which is how a caller can learn of the
        // failure.
        if (status != 0) o.stream = 0;
    } else if (o.file >= 0) {
        bool ok = true;
        if (o.text) {
            ok = write_all(o.file, buffer, size_t(count)) && write_all(o.file, "\n", 1);
        } else {
            int done = 0;
            // Fills the block piecewise: with 1000 bytes waiting and 100 coming, 24 complete the
            // block, it is written, and the other 76 start the next one.
            while (done < count && ok) {
                const int room = kOutputBlock - o.fill;
                const int n = count - done < room ? count - done : room;
                std::memcpy(o.block + o.fill, buffer + done, size_t(n));
                o.fill += n;
                done += n;
                if (o.fill == kOutputBlock && !write_block(o)) {
                    plot_print(" Error in writing out binary output to file\n");
                    ok = false;
                }
            }
        }
        if (!ok) plot_print(" \n Unable to write out to file. ERROR %d \n", errno);
    }
}

void plot_device_read(char *buffer, int capacity, int *count) {
    OutputState &o = out();
    if (plot_settings().output_mode != 1 || o.serial <= 0 || capacity < 2) return;
    // serial_read returns -1 on a time-out without setting errno, so an errno still 0 afterwards
    // is reported as ETIMEDOUT.
    errno = 0;
    *count = serial_read(o.serial, buffer, size_t(capacity));
    // A reply that does not come in time is a read error too.
    if (*count < 0) plot_print("Error in reading data from the port [%d]\n", errno ? errno : ETIMEDOUT);
}

void plot_output_close() {
    OutputState &o = out();
    PlotSettings &ps = plot_settings();
    if (ps.output_mode == 0) {
        if (o.file >= 0) {
            // Up to 1023 bytes can still wait in the block, and they must be written before the
            // descriptor goes.
            if (!o.text && !write_block(o)) plot_print(" Error - attempting to flush  buffer for binary file\n");
            if (::close(o.file) != 0) plot_print(" \n ERROR on closing file %d \n", errno);
            o.file = -1;
        }
        o.stream = ps.output_redirected ? o.stream_saved : 0;
    } else if (ps.output_mode == 1) {
        if (o.serial > 0 && serial_close(o.serial) != 0)
            plot_print(" \n ERROR %d on closing %s \n", errno, trimmed(ps.output_destination).c_str());
        o.serial = 0;
        o.stream = 0;
    } else if (ps.output_mode == 2) {
        int status = 0;
        queue_close(&status);
        if (status != 0) plot_print(" \n ERROR on closing %s \n", trimmed(ps.output_destination).c_str());
        o.stream = 0;
    }
}

// Goes by what is open and not by the output mode, and drops a partly filled block. The interrupt
// flag is cleared, but a handler in place stays.
void plot_output_reset() {
    OutputState &o = out();
    if (o.file >= 0) ::close(o.file);
    if (o.serial > 0) serial_close(o.serial);
    printer_reset();
    o.file = -1;
    o.serial = 0;
    o.stream = o.stream_saved = 0;
    o.fill = 0;
    g_interrupt = 0;
}

void plot_interrupt_flag(int *flag) { *flag = g_interrupt ? 1 : 0; }

void plot_interrupt_clear() { g_interrupt = 0; }

void plot_interrupt_catch(bool on) {
    // Catching twice would save on_interrupt itself as the previous handling, and turning it off
    // could then no longer restore the real one.
    if (on == g_catching) return;
    if (on) {
        struct sigaction action = {};
        action.sa_handler = on_interrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;  // a prompt's read goes on
        // Stays false if the handler could not be set, so that a later off does not install a
        // handling that was never saved.
        g_catching = sigaction(SIGINT, &action, &g_previous_interrupt) == 0;
    } else {
        sigaction(SIGINT, &g_previous_interrupt, nullptr);
        g_catching = false;
    }
}
