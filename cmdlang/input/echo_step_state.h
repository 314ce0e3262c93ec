// The echo and step state, for echo_step.cpp and the test support that puts
// it back as the program starts (cmdlang/testing).
#pragma once

#include <string>

constexpr int kTraceRing = 500;

struct EchoStep {
    int echo = 0;
    int step = 0;
    int trace = 0;  // set at start-up only
    std::string ring[kTraceRing];
    int fill = -1;  // last used index of the ring
    int dialogue_at_step = 1;
    const char *last_stepped = nullptr;
    std::string kept_prompt;
};

extern EchoStep g_echo_step;
