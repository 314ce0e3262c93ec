// The per-window event queues of the graphics windows. Every event carries
// a sequence number so that a look across all windows finds the oldest.
#include "gwin/window_events.h"

#include <deque>

#include "gwin/graphics_targets.h"

namespace {

struct QueuedEvent {
    unsigned long sequence;
    GwinEvent event;
};

std::deque<QueuedEvent> g_queues[kGraphicsWindows + 1];  // 1..16
unsigned long g_sequence = 0;

// The queue and position of the oldest accepted event; false when none.
bool find_oldest(int id, const std::function<bool(const GwinEvent &)> &accept, int *queue, size_t *position) {
    bool found = false;
    unsigned long best = 0;
    const int first = id == 0 ? 1 : id, last = id == 0 ? kGraphicsWindows : id;
    for (int q = first; q <= last; ++q) {
        for (size_t i = 0; i < g_queues[q].size(); ++i) {
            const QueuedEvent &e = g_queues[q][i];
            if (!accept(e.event)) continue;
            if (!found || e.sequence < best) {
                found = true;
                best = e.sequence;
                *queue = q;
                *position = i;
            }
            break;  // later events of this queue are younger
        }
    }
    return found;
}

bool valid(int id, bool zero_allowed) { return (zero_allowed && id == 0) || (id >= 1 && id <= kGraphicsWindows); }

}  // namespace

int gwin_post_event(int id, const GwinEvent &event) {
    if (!valid(id, false)) return 0;
    QueuedEvent e{++g_sequence, event};
    e.event.window = id;
    g_queues[id].push_back(std::move(e));
    return 1;
}

int gwin_peek_event(int id, GwinEventKind kind, int remove, GwinEvent *out) {
    return gwin_peek_event_if(
        id, [kind](const GwinEvent &e) { return kind == GwinEventKind::kNone || e.kind == kind; }, remove, out);
}

int gwin_peek_event_if(int id, const std::function<bool(const GwinEvent &)> &accept, int remove, GwinEvent *out) {
    if (!valid(id, true)) return 0;
    int queue = 0;
    size_t position = 0;
    if (!find_oldest(id, accept, &queue, &position)) return 0;
    *out = g_queues[queue][position].event;
    if (remove) g_queues[queue].erase(g_queues[queue].begin() + long(position));
    return 1;
}

int gwin_pending_events(int id) {
    if (!valid(id, true)) return 0;
    if (id) return int(g_queues[id].size());
    int n = 0;
    for (int q = 1; q <= kGraphicsWindows; ++q) n += int(g_queues[q].size());
    return n;
}

void gwin_clear_events(int id) {
    if (!valid(id, true)) return;
    if (id) {
        g_queues[id].clear();
        return;
    }
    for (auto &q : g_queues) q.clear();
}
