// The data-unit table of the I/O statements, the INPUT, OUTPUT, EOF,
// ZIRMEL, DB and WRAPAROUND routines, and the channel services with their
// failing defaults.
#include "cmdlang/io/io_units.h"
#include "cmdlang/io/db_statement.h"
#include "cmdlang/io/io_units_state.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/text/string_services.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

DataUnitTable &data_unit_table() {
    static DataUnitTable state;
    return state;
}

namespace {

DataUnitTable &table() { return data_unit_table(); }

// The "(E) " line of a channel service that is not there.
int channels_missing() {
    vel_printf("(E) Process channels and the database link are not available\n");
    set_iferr(3);
    return -1;
}

bool in_range(int unit, int low, int high) { return check_range_message(unit, low, high) != 0; }

// The name completed with ".dat" as the file layer takes it.
std::string data_file_name(const char *file) {
    char name[kFileNameMax + 1] = {};
    efname(name, file, ".dat");
    return name;
}

void close_input(int n) {
    DataUnit &u = table().units[size_t(n)];
    if (u.input) {
        int status = 0;
        mf_close(u.input, &status);
    }
    u.input = 0;
    u.end_of_file = 0;
    u.lines_read = 0;
}

void close_output(int n) {
    DataUnit &u = table().units[size_t(n)];
    if (!u.output) return;
    int status = 0;
    mf_flush(&u.output, &status);
    int close_status = 0;
    mf_close(u.output, &close_status);
    u.output = 0;
    if (status == 0) status = close_status;
    if (status != 0) {
        io_unit_message(2, 29, n, n != 1);
        set_iferr(3);
        return;
    }
    const KernelFlags &k = kernel_flags();
    if (k.interp_quiet || k.messages_suppressed) return;
    io_unit_message(2, 26, n, n != 1);
}

}  // namespace

IoChannelHooks &io_channel_hooks() {
    static IoChannelHooks h;
    return h;
}

DataUnit &data_unit(int n) {
    if (n < 1 || n > kDataUnits) n = 0;
    return table().units[size_t(n)];
}

extern "C" {

void stmt_input_file(int unit, const char *file) {
    if (!in_range(unit, 1, kDataUnits)) return;
    close_input(unit);
    const std::string name = data_file_name(file);
    const int read_mode = 0, text = 1;
    int handle = 0, status = 0;
    mfopen(name.c_str(), &read_mode, &text, &handle, &status);
    if (status != 0 || handle == 0) {
        report_error_code(name.c_str(), int(name.size()), status ? status : -1, 3);
        set_iferr(3);
        return;
    }
    table().units[size_t(unit)].input = handle;
}

void stmt_input_switch(int all, int unit) {
    if (all) {
        for (int n = 1; n <= kDataUnits; ++n) close_input(n);
        return;
    }
    if (in_range(unit, 1, kDataUnits)) close_input(unit);
}

void stmt_output_file(int unit, const char *file, int append) {
    if (!in_range(unit, 1, kDataUnits)) return;
    close_output(unit);
    const std::string name = data_file_name(file);
    const int length = int(name.size());
    const int mode = append ? 2 : 0, size = 500, text = 1;
    const KernelFlags &k = kernel_flags();
    const int ask = !k.interp_quiet && !k.prompts_off;
    int handle = 0, status = 0;
    if (open_output_file(name.c_str(), &length, &mode, &size, &ask, &text, &handle, &status))
        table().units[size_t(unit)].output = handle;
}

void stmt_output_switch(int all, int unit) {
    if (all) {
        for (int n = 1; n <= kDataUnits; ++n) close_output(n);
        return;
    }
    if (in_range(unit, 1, kDataUnits)) close_output(unit);
}

int stmt_eof_test(int kind, int number) {
    if (kind == 0) {
        if (number < 1 || number > kDataUnits) return 1;
        const DataUnit &u = table().units[size_t(number)];
        return !u.input || u.end_of_file ? 1 : 0;
    }
    int channel = kDatabaseChannel, cursor = 1;
    if (kind == 1) {
        if (number < 1 || number > 21) return 1;
        if (number <= kProcessChannels) {
            channel = number;
            cursor = 0;
        } else {
            cursor = number - 5;
        }
    }
    IoChannelHooks &h = io_channel_hooks();
    if (!h.is_open || !h.at_end) {
        channels_missing();
        return 1;
    }
    return !h.is_open(channel) || h.at_end(channel, cursor) ? 1 : 0;
}

void stmt_channel_close(int channel) {
    if (!in_range(channel, 1, kProcessChannels)) return;
    if (!io_channel_hooks().close) {
        channels_missing();
        return;
    }
    if (io_channel_hooks().close(channel) != 0 && !messages_are_suppressed()) io_unit_message(2, 8, channel, 1);
}

void stmt_channel_open(int channel, int mode, const char *text) {
    if (!in_range(channel, 1, kProcessChannels)) return;
    std::vector<char> command(std::strlen(text) + 1);
    text_copy_unquoted(command.data(), text, 0);
    if (!io_channel_hooks().open) {
        channels_missing();
        return;
    }
    const int code = io_channel_hooks().open(channel, mode, command.data());
    if (code == 0) return;
    if (code == -2) io_unit_message(2, 22, 0, 0);
    else io_unit_message(1, 7, code, 1);
    set_iferr(3);
}

void stmt_db_statement(const char *text) { db_statement_line(text); }

namespace {
int record_step_switch = 0;
}

void io_set_record_step(int on) { record_step_switch = on ? 1 : 0; }

int io_record_step(void) { return record_step_switch; }

void stmt_wraparound(int on) { table().continuation = on ? 1 : 0; }

int io_continuation_on(void) { return table().continuation; }


int io_channels_available(void) {
    if (io_channel_hooks().is_open) return 1;
    channels_missing();
    return 0;
}

int io_channel_is_open(int channel) {
    if (!io_channels_available()) return 0;
    return io_channel_hooks().is_open(channel);
}

void io_unit_message(int group, int number, int value, int show_value) {
    if (messages_are_suppressed()) return;
    char text[96] = {};
    get_message_text_by_value(group, number, text);
    std::string line = text;
    if (show_value) line += " " + std::to_string(value);
    message_line_out(line.c_str(), int(line.size()));
}

int io_channel_read(int channel, int cursor, char *line, int max) {
    if (!io_channel_hooks().read_line) return channels_missing();
    return io_channel_hooks().read_line(channel, cursor, line, max);
}

int io_channel_write(int channel, int cursor, const char *text, int length) {
    if (!io_channel_hooks().write_line) return channels_missing();
    return io_channel_hooks().write_line(channel, cursor, text, length);
}

void io_channel_drop(int channel) {
    if (channel >= 1 && channel <= kProcessChannels && io_channel_hooks().close) io_channel_hooks().close(channel);
}

const char *io_db_separator(void) {
    if (!io_channel_hooks().db_separator) return "";
    const char *s = io_channel_hooks().db_separator();
    return s ? s : "";
}
}
