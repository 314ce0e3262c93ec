// The five process channels on platform pipes, and the entries they fill
// in the I/O statements' channel hooks, the ZIRM inquiry and the end
// sequence.
#include "cmdlang/io/process_channels.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "cmdlang/input/end_sequence.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/functions/value_hooks.h"
#include "kernel/state/flags.h"
#include "platform/process_channel.h"

namespace {

std::array<velko::ProcessChannel, kProcessChannels + 1> &channels() {
    static std::array<velko::ProcessChannel, kProcessChannels + 1> c;  // 1..5 used
    return c;
}

bool is_process_channel(int channel) { return channel >= 1 && channel <= kProcessChannels; }

// The entries that were in the hook table before: the database channel.
IoChannelHooks &database_entries() {
    static IoChannelHooks h;
    return h;
}

void (*previous_end_step)() = nullptr;

int hook_open(int channel, int mode, const char *command) { return pipe_open(channel, mode, command); }

int hook_close(int channel) {
    if (channel == kDatabaseChannel) return 0;  // the database link closes its own
    return pipe_close(channel);
}

int hook_is_open(int channel) {
    if (is_process_channel(channel)) return channels()[size_t(channel)].started() ? 1 : 0;
    return database_entries().is_open ? database_entries().is_open(channel) : 0;
}

int hook_read_line(int channel, int cursor, char *line, int max) {
    if (!is_process_channel(channel)) {
        if (database_entries().read_line) return database_entries().read_line(channel, cursor, line, max);
        if (max >= 0) line[0] = 0;
        return -1;
    }
    std::string text;
    const int n = channels()[size_t(channel)].read_line(text, max);
    if (n < 0) {
        line[0] = 0;
        return -1;
    }
    std::memcpy(line, text.c_str(), text.size() + 1);
    return n;
}

int hook_write_line(int channel, int cursor, const char *text, int length) {
    if (!is_process_channel(channel)) {
        if (database_entries().write_line) return database_entries().write_line(channel, cursor, text, length);
        return -1;
    }
    return channels()[size_t(channel)].write_line(std::string(text, size_t(length < 0 ? 0 : length))) ? 0 : -1;
}

int hook_at_end(int channel, int cursor) {
    if (!is_process_channel(channel)) {
        if (database_entries().at_end) return database_entries().at_end(channel, cursor);
        return 1;
    }
    velko::ProcessChannel &c = channels()[size_t(channel)];
    if (!c.started()) return 1;
    // A program that has ended with all its output read holds nothing more:
    // the channel is released.
    if (c.peek() == 255) {
        c.close();
        return 1;
    }
    return 0;
}

int zirm_inquiry(int n, double *value) {
    *value = pipe_state(n);
    return 1;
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
    value_hooks().inquire_number = zirm_inquiry;
    EndHooks &e = end_hooks();
    if (e.end_child_links != end_child_links) {
        previous_end_step = e.end_child_links;
        e.end_child_links = end_child_links;
    }
}

int pipe_open(int channel, int mode, const char *command) {
    if (!is_process_channel(channel)) return EINVAL;
    const std::vector<std::string> argv = velko::split_command_words(command ? command : "");
    if (argv.empty()) return EINVAL;
    return channels()[size_t(channel)].start(argv, mode);
}

int pipe_close(int channel) {
    if (!is_process_channel(channel) || !channels()[size_t(channel)].started()) return -1;
    channels()[size_t(channel)].close();
    return 0;
}

int pipe_peek(int channel) {
    if (!is_process_channel(channel)) return -1;
    return channels()[size_t(channel)].peek();
}

int pipe_state(int channel) {
    if (!is_process_channel(channel)) {
        io_unit_message(1, 2, channel, 1);
        set_last_status(3);
        return -1;
    }
    return pipe_peek(channel);
}

void pipe_close_all(void) {
    for (int n = 1; n <= kProcessChannels; ++n) pipe_close(n);
}
}
