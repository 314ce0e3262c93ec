// The HP-GL driver's channel: bytes out, one reply in, through the output
// layer unless test support puts its own ends in place (the programs never
// do). A reader sets count to the reply's length (or -1 on an error) and
// leaves it as it was when nothing can be read; the reply is held in buffer
// without its terminator.
#pragma once

using HpglWriter = void (*)(const char *bytes, int count);
using HpglReader = void (*)(char *buffer, int capacity, int *count);

struct HpglChannel {
    HpglWriter write = nullptr;  // null: the output layer
    HpglReader read = nullptr;   // null: the output layer
};

HpglChannel &hpgl_channel();
