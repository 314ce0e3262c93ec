// The events of the graphics windows: one record for every kind (mouse,
// keys, wheel, timers, paint, dropped files) and one queue per window. The
// shell posts into the queues (the windowed shell from its toolkit's
// events, the headless shell from its timers, tests directly); the polls
// and interactive input read them with peek and remove, so that every
// interactive path runs without a screen.
#pragma once

#include <string>

enum class GwinEventKind {
    kNone = 0,
    kButtonDown,  // button 1 left, 2 middle, 3 right
    kButtonUp,
    kPointerMove,
    kKeyDown,     // key: the character or key code
    kWheel,       // delta: wheel steps, positive away from the user
    kTimer,       // timer: the window's timer id
    kPaint,
    kDrop,        // text: the dropped file's name
};

// Modifier bits of an event.
constexpr int kModShift = 1, kModControl = 2, kModAlt = 4;

struct GwinEvent {
    GwinEventKind kind = GwinEventKind::kNone;
    int window = 0;      // graphics window id 1..16 (filled in by the post)
    int x = 0, y = 0;    // client pixels, y downward
    int button = 0;
    int key = 0;
    int modifiers = 0;
    int delta = 0;
    int timer = 0;
    std::string text;
};

// Appends an event to window id's queue (1..16); 0 for an id outside the
// table, 1 done.
int gwin_post_event(int id, const GwinEvent &event);
// Looks at the oldest event of window id's queue (of any window when id is
// 0, the oldest posted first) whose kind is the one asked for (kNone: any
// kind); with remove the event is taken out. 1 and *out filled when there is
// one, else 0.
int gwin_peek_event(int id, GwinEventKind kind, int remove, GwinEvent *out);
// The number of events waiting in window id's queue (0: all queues).
int gwin_pending_events(int id);
// Empties window id's queue (0: every queue).
void gwin_clear_events(int id);
