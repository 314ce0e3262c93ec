// The I/O statements' state as the program starts, and probes of the
// channel records and the token array.
#include <cstddef>

#include "cmdlang/families/token_array_state.h"
#include "cmdlang/io/db_statement_state.h"
#include "cmdlang/io/io_lists_state.h"
#include "cmdlang/io/io_statements_state.h"
#include "cmdlang/io/io_units_state.h"
#include "cmdlang/io/process_channels_state.h"
#include "cmdlang/testing/cmdlang_testing.h"
#include "kernel/file_layer/file_units.h"

void db_statement_reset(void) { db_statement_buffer() = DbStatementBuffer{}; }

void io_lists_reset(void) {
    ExecutorState &s = io_list_executor();
    s.list = IoListState{};
    for (ColumnFormat &f : s.formats) f = ColumnFormat{};
    s.format_switch = 0;
    s.separators = IoSeparators{};
    s.decode_separators = false;
    s.database_channel = kDatabaseChannel;
}

void io_statements_reset(void) {
    io_statement_state() = StatementState{};
    io_list_clear();
}

void io_units_reset(void) {
    DataUnitTable &t = data_unit_table();
    for (int n = 1; n <= kDataUnits; ++n) {
        DataUnit &u = t.units[size_t(n)];
        int status = 0;
        if (u.input) mf_close(u.input, &status);
        if (u.output) mf_close(u.output, &status);
        u = DataUnit{};
    }
    t.continuation = 1;
}

int pipe_channel_status(int channel) {
    if (channel < 1 || channel > kChannelRecords) return -2;
    return channel_table().records[size_t(channel)].status;
}

int pipe_child_pid(int channel) {
    if (channel < 1 || channel > kChannelRecords) return 0;
    const ChannelRecord &r = channel_table().records[size_t(channel)];
    return r.in_use && r.process.pid() > 0 ? int(r.process.pid()) : 0;
}

const LastValue &tok_last_value(void) { return token_last_value(); }
