// Waiting in a test for a channel's child program to end, without reaping
// it: the channel record still finds it ended and reaps it itself.
#pragma once

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

// True once the child of process id pid has ended (or was already
// reaped); false when it still runs after ten seconds.
inline bool wait_for_child_end(int pid) {
    if (pid <= 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t info{};
        const int r = waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (r < 0 && errno == ECHILD) return true;
        if (r == 0 && info.si_pid == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
