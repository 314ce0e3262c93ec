// The six channel records on platform pipes or a local socket, and the
// entries they fill in the I/O statements' channel hooks, the ZIRM inquiry
// and the end sequence.
#include "cmdlang/io/process_channels.h"
#include "cmdlang/io/process_channels_state.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/input/end_sequence.h"
#include "cmdlang/io/io_units.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "platform/local_socket.h"
#include "platform/process_channel.h"

ChannelTable &channel_table() {
    static ChannelTable state;
    return state;
}

namespace {

ChannelTable &table() { return channel_table(); }

bool record_number(int channel) { return channel >= 1 && channel <= kChannelRecords; }

ChannelRecord *in_use(const int *channel) {
    if (!channel || !record_number(*channel)) return nullptr;
    ChannelRecord &r = table().records[size_t(*channel)];
    return r.in_use ? &r : nullptr;
}

void free_record(ChannelRecord &r) {
    r.process.close();
    r.in_use = r.readable = r.writable = r.status = 0;
    r.socket = false;
}

// The conversation road is chosen at the first open after a reset: the
// local socket when PIPE_SERVER begins with y, else pipes.
int platform() {
    ChannelTable &t = table();
    if (t.platform == 0) {
        char *value = vel_getenv("PIPE_SERVER");
        t.platform = value && (value[0] == 'y' || value[0] == 'Y') ? 2 : 1;
        std::free(value);
    }
    return t.platform;
}

// How long a child started for the socket may take to connect.
constexpr auto kConnectWait = std::chrono::seconds(30);

// Starts the child with the socket's path in VELKOPIPE and waits until it
// (or another program of this user) connects, the child ends, or the wait
// runs out; a child that did not connect is ended and reaped.
int open_on_socket(ChannelRecord &r, const std::vector<std::string> &argv) {
    ChannelTable &t = table();
    std::string why;
    if (!t.listener.is_open() && !t.listener.open("velkopipe-" + std::to_string(getpid()), &why)) {
        vel_printf("(E) No socket for the child process: %s\n", why.c_str());
        return 5;
    }
    const int started = r.process.start_plain(argv, {"VELKOPIPE=" + t.listener.path()});
    if (started != 0) return started;
    const auto deadline = std::chrono::steady_clock::now() + kConnectWait;
    for (;;) {
        const int fd = t.listener.accept_peer(50);
        if (fd >= 0) {
            r.process.attach_stream(fd);
            return 0;
        }
        if (!r.process.running() || std::chrono::steady_clock::now() >= deadline) {
            r.process.close();
            return 5;
        }
    }
}

// --- the language's channels %1..%5 ---

bool is_language_channel(int channel) { return channel >= 1 && channel <= kProcessChannels; }

// The entries that were in the hook table before: the database channel.
IoChannelHooks &database_entries() {
    static IoChannelHooks h;
    return h;
}

void (*previous_end_step)() = nullptr;

void release(int channel) {
    int &held = table().held[size_t(channel)];
    if (held) {
        int status = 0;
        pipe_close(&held, &status);
    }
    held = 0;
}

int hook_open(int channel, int mode, const char *command) {
    if (!is_language_channel(channel)) return EINVAL;
    release(channel);
    // The statement's r reads what the child writes, w writes to it.
    const int record_mode = mode == 1 ? 2 : mode == 2 ? 1 : mode;
    const int length = command ? int(std::strlen(command)) : 0;
    int record = 0, status = 0;
    pipe_open(command ? command : "", length, record_mode, &record, &status);
    if (status == 3) return 3;
    if (status != 0) return table().last_error ? table().last_error : -1;
    table().held[size_t(channel)] = record;
    return 0;
}

int hook_close(int channel) {
    if (channel == kDatabaseChannel) return 0;  // the database link closes its own
    if (!is_language_channel(channel)) return -1;
    int &held = table().held[size_t(channel)];
    if (!held) return -1;
    int status = 0;
    pipe_close(&held, &status);
    held = 0;
    return status;
}

int hook_is_open(int channel) {
    if (is_language_channel(channel)) return pipe_record_of(channel) ? 1 : 0;
    return database_entries().is_open ? database_entries().is_open(channel) : 0;
}

int hook_read_line(int channel, int cursor, char *line, int max) {
    if (!is_language_channel(channel)) {
        if (database_entries().read_line) return database_entries().read_line(channel, cursor, line, max);
        if (max >= 0) line[0] = 0;
        return -1;
    }
    char got[kChannelReadMax + 2];
    const int record = pipe_record_of(channel), per_word = 0;
    const int n = pipe_read(&record, got, nullptr, &per_word);
    if (n < 0 || max < 0) {
        if (max >= 0) line[0] = 0;
        return -1;
    }
    const int take = n < max ? n : max;
    std::memcpy(line, got, size_t(take));
    line[take] = 0;
    return take;
}

int hook_write_line(int channel, int cursor, const char *text, int length) {
    if (!is_language_channel(channel)) {
        if (database_entries().write_line) return database_entries().write_line(channel, cursor, text, length);
        return -1;
    }
    const int record = pipe_record_of(channel), per_word = 0;
    int n = length < 0 ? 0 : length, status = -1;
    pipe_write(&record, text, &n, &per_word, &status);
    return status;
}

int hook_at_end(int channel, int cursor) {
    if (!is_language_channel(channel)) {
        if (database_entries().at_end) return database_entries().at_end(channel, cursor);
        return 1;
    }
    const int record = pipe_record_of(channel);
    if (!record) return 1;
    // A child that has ended with all its output read holds nothing more:
    // the channel is released.
    if (pipe_peek(&record) == -1) {
        release(channel);
        return 1;
    }
    return 0;
}

void end_child_links() {
    pipe_close_all();
    if (previous_end_step) previous_end_step();
}

}  // namespace

extern "C" {

void process_channels_attach(void) {
    IoChannelHooks &h = io_channel_hooks();
    if (h.open != hook_open) {
        database_entries() = h;
        h.open = hook_open;
        h.close = hook_close;
        h.is_open = hook_is_open;
        h.read_line = hook_read_line;
        h.write_line = hook_write_line;
        h.at_end = hook_at_end;
    }
    EndHooks &e = end_hooks();
    if (e.end_child_links != end_child_links) {
        previous_end_step = e.end_child_links;
        e.end_child_links = end_child_links;
    }
}

void pipe_reset(void) {
    pipe_close_all();
    table().platform = 0;
}

void pipe_open(const char *command, int length, int mode, int *channel, int *status) {
    ChannelTable &t = table();
    t.last_error = 0;
    int n = 1;
    while (n <= kChannelRecords && t.records[size_t(n)].in_use) ++n;
    *channel = n;
    if (n > kChannelRecords) {
        *status = 3;
        return;
    }
    *status = -1;
    if (mode < 1 || mode > 3) return;
    const int count = length < 0 ? 0 : length;
    const std::vector<std::string> argv = velko::split_command_words(std::string(command, strnlen(command, size_t(count))));
    if (argv.empty()) return;
    ChannelRecord &r = t.records[size_t(n)];
    int started = 0;
    if (platform() == 2) {
        started = open_on_socket(r, argv);
        r.socket = started == 0;
    } else {
        const int pipes = (mode & 2 ? velko::ProcessChannel::kRead : 0) | (mode & 1 ? velko::ProcessChannel::kWrite : 0);
        started = r.process.start(argv, pipes);
    }
    if (started != 0) {
        t.last_error = started == -2 ? -2 : 0;
        free_record(r);
        return;
    }
    r.in_use = 1;
    r.readable = mode & 2 ? 1 : 0;
    r.writable = mode & 1 ? 1 : 0;
    r.status = 0;
    *status = 0;
}

int pipe_read(const int *channel, void *destination, const int *, const int *per_word) {
    ChannelRecord *r = in_use(channel);
    if (!r || !r->readable) return -1;
    std::string line;
    const int n = r->process.read_raw_line(line, kChannelReadMax, !r->socket);
    if (n < 0) {
        // Nothing whole is there: on the socket the part stays for the
        // next read; a child that ended with nothing left is over.
        if (n == -1 || !r->process.running()) r->status = -1;
        return -1;
    }
    const size_t zero = line.find('\0');
    if (zero != std::string::npos) line.resize(zero);
    line += ' ';
    if (per_word && *per_word) {
        int *words = static_cast<int *>(destination);
        for (size_t i = 0; i < line.size(); ++i) words[i] = static_cast<signed char>(line[i]);
    } else {
        std::memcpy(destination, line.data(), line.size());
    }
    return int(line.size());
}

void pipe_write(const int *channel, const void *text, int *length, const int *per_word, int *status) {
    *status = -1;
    ChannelRecord *r = in_use(channel);
    if (!r || !r->writable) return;
    if (!r->process.running()) {
        r->status = -1;
        return;
    }
    const int count = *length < 0 ? 0 : *length > kChannelWriteMax ? kChannelWriteMax : *length;
    std::string line(size_t(count), ' ');
    for (int i = 0; i < count; ++i)
        line[size_t(i)] = per_word && *per_word ? char(static_cast<const int *>(text)[i] & 0xff)
                                                : static_cast<const char *>(text)[i];
    *length = count + 1;
    if (r->process.write_line(line)) *status = 0;
}

int pipe_peek(const int *channel) {
    ChannelRecord *r = in_use(channel);
    if (!r) return -1;
    const int state = r->process.peek();
    const int result = state == 1 ? 1 : state == 0 ? 0 : -1;
    r->status = short(result);
    return result;
}

void pipe_close(const int *channel, int *status) {
    *status = -1;
    ChannelRecord *r = in_use(channel);
    if (!r) return;
    // A child that has ended still leaves its record and pipes: they are
    // freed all the same, so that ended children never hold the table.
    const bool was_running = r->process.running();
    free_record(*r);
    if (was_running) *status = 0;
}


int pipe_in_use(int channel) { return record_number(channel) && table().records[size_t(channel)].in_use ? 1 : 0; }


int pipe_record_of(int channel) { return is_language_channel(channel) ? table().held[size_t(channel)] : 0; }

int pipe_state(int channel) {
    if (!is_language_channel(channel)) {
        io_unit_message(1, 2, channel, 1);
        set_last_status(3);
        return -1;
    }
    const int record = pipe_record_of(channel);
    return record ? pipe_peek(&record) : -1;
}

void pipe_close_all(void) {
    ChannelTable &t = table();
    for (int n = 1; n <= kChannelRecords; ++n)
        if (t.records[size_t(n)].in_use) free_record(t.records[size_t(n)]);
    t.held.fill(0);
    t.listener.close();
}
}
