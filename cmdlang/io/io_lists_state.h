// The I/O list executor's state: the list, the column formats, the
// separators and the line being composed; for the executor and its test
// support (the program reaches it only through io_lists.h).
#pragma once
#include <array>
#include <string>

#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_units.h"

// Width of READ and WRITE lines, and of ENCODE lines (a string variable's
// text).
constexpr int kLineWidth = 255;
constexpr int kEncodeWidth = 131;
constexpr int kEncodeTextMax = 1023;

struct OutputLine {
    std::string buffer;  // positions 1..width as indices 0..width-1
    int width = kLineWidth;
    int position = 1;
    int end = 0;      // the highest position written
    int entry = 0;    // the column entry last used
    int code = kIoWrite;
};

struct ExecutorState {
    IoListState list;
    std::array<ColumnFormat, kFormatUnits + 1> formats{};
    int format_switch = 0;
    IoSeparators separators;
    bool decode_separators = false;  // the last statement was DECODE or ENCODE
    int database_channel = kDatabaseChannel;
    OutputLine out;
};

ExecutorState &io_list_executor();
