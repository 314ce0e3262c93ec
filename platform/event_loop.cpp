// The text-only mode's event loop: timers kept in a small table and
// dispatched from poll() waits, so that repeating timers tick while the
// program waits for input or sleeps.
#include "platform/event_loop.h"
#include "platform/event_loop_timers.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

std::map<int, EventLoopTimer> &event_loop_timers() {
    static std::map<int, EventLoopTimer> t;
    return t;
}

namespace {

using Clock = EventLoopClock;

EventPump g_pump = nullptr;
constexpr int kPumpSliceMs = 10;

using Timer = EventLoopTimer;

std::map<int, Timer> &timers() { return event_loop_timers(); }

std::map<int, EventFdCallback> &watched() {
    static std::map<int, EventFdCallback> w;
    return w;
}

// Polls fd (when not negative) and the watched descriptors for at most
// wait_ms (negative: no limit); runs the callbacks of the watched ones that
// are ready. The poll's result, and *fd_ready whether fd was ready.
int poll_with_watched(int fd, int wait_ms, bool *fd_ready) {
    std::vector<pollfd> set;
    if (fd >= 0) set.push_back(pollfd{fd, POLLIN, 0});
    for (auto &entry : watched()) set.push_back(pollfd{entry.first, POLLIN, 0});
    if (fd_ready) *fd_ready = false;
    if (set.empty()) {
        if (wait_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
        return 0;
    }
    const int n = poll(set.data(), set.size(), wait_ms);
    if (n <= 0) return n;
    for (const pollfd &p : set) {
        if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        if (p.fd == fd) {
            if (fd_ready) *fd_ready = true;
            continue;
        }
        // A callback may unwatch descriptors: look each one up again.
        auto it = watched().find(p.fd);
        if (it != watched().end() && it->second) it->second(p.fd);
    }
    return n;
}

// Runs every timer that is due once; a timer killed or restarted by a
// callback is taken as it then stands.
void dispatch_due() {
    const Clock::time_point now = Clock::now();
    std::map<int, Timer> &t = timers();
    std::vector<int> due;
    for (auto &entry : t)
        if (entry.second.due <= now) due.push_back(entry.first);
    for (int id : due) {
        auto it = t.find(id);
        if (it == t.end() || it->second.due > now) continue;
        it->second.due = now + std::chrono::milliseconds(it->second.interval_ms);
        if (EventTimerCallback cb = it->second.callback) cb(id);
    }
}

// Milliseconds until the next timer is due (0 when one is due), or -1.
int next_wait_ms() {
    std::map<int, Timer> &t = timers();
    if (t.empty()) return -1;
    Clock::time_point first = Clock::time_point::max();
    for (auto &entry : t) first = std::min(first, entry.second.due);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(first - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

}  // namespace

extern "C" {

void event_loop_set_timer(int id, int interval_ms, EventTimerCallback callback) {
    Timer timer;
    timer.interval_ms = std::max(1, interval_ms);
    timer.due = Clock::now() + std::chrono::milliseconds(timer.interval_ms);
    timer.callback = callback;
    timers()[id] = timer;
}

void event_loop_kill_timer(int id) { timers().erase(id); }

void event_loop_run_for(double seconds) {
    if (seconds < 0) seconds = 0;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        dispatch_due();
        const Clock::time_point now = Clock::now();
        if (now >= end) return;
        const int wait = next_wait_ms();
        Clock::duration left = end - now;
        if (wait >= 0) left = std::min<Clock::duration>(left, std::chrono::milliseconds(wait));
        if (g_pump) {
            // The toolkit's events come in while the wait lasts: look again
            // every few milliseconds.
            g_pump();
            left = std::min<Clock::duration>(left, std::chrono::milliseconds(kPumpSliceMs));
        }
        poll_with_watched(-1, int(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()), nullptr);
    }
}

int event_loop_wait_readable(int fd) {
    for (;;) {
        dispatch_due();
        bool ready = false;
        const int n = poll_with_watched(fd, next_wait_ms(), &ready);
        if (ready) return 1;
        if (n < 0 && errno != EINTR) return 0;
    }
}

int event_loop_run_next(int timeout_ms) {
    int wait = next_wait_ms();
    if (g_pump) {
        // A program with windows waits for the toolkit's events too: look
        // again every few milliseconds.
        g_pump();
        wait = wait < 0 ? kPumpSliceMs : std::min(wait, kPumpSliceMs);
    } else if (wait < 0 && watched().empty()) {
        return 0;
    }
    if (wait < 0) wait = timeout_ms;
    poll_with_watched(-1, timeout_ms >= 0 ? std::min(wait, timeout_ms) : wait, nullptr);
    dispatch_due();
    return 1;
}

void event_loop_set_pump(EventPump pump) { g_pump = pump; }

int event_loop_has_pump(void) { return g_pump ? 1 : 0; }

void event_loop_pump_once(void) {
    if (g_pump) g_pump();
}

void event_loop_watch_fd(int fd, EventFdCallback callback) {
    if (fd >= 0) watched()[fd] = callback;
}

void event_loop_unwatch_fd(int fd) { watched().erase(fd); }

}  // extern "C"
