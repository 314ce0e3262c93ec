// The channel records and the language channels they hold, for the
// channels and their test support (the program reaches them only through
// process_channels.h).
#pragma once
#include <array>

#include "cmdlang/io/io_units.h"
#include "cmdlang/io/process_channels.h"
#include "platform/local_socket.h"
#include "platform/process_channel.h"

struct ChannelRecord {
    short in_use = 0;
    short readable = 0;
    short writable = 0;
    short status = 0;
    bool socket = false;  // the conversation goes over the local socket
    velko::ProcessChannel process;
};

struct ChannelTable {
    std::array<ChannelRecord, kChannelRecords + 1> records;  // 1..6 used
    int platform = 0;  // 0 not chosen yet, 1 pipes, 2 the local socket
    velko::LocalListener listener;
    // The record each language channel %1..%5 holds (0 none).
    std::array<int, kProcessChannels + 1> held{};
    // Why the last start failed: -2 the program was not found.
    int last_error = 0;
};

ChannelTable &channel_table();
