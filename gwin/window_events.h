// The events of the graphics windows: one record for every kind (mouse,
// keys, wheel, timers, paint, dropped files) and one queue per window. The
// shell posts into the queues (the windowed shell from its toolkit's
// events, the headless shell from its timers, tests directly); the polls
// and interactive input read them with peek and remove, so that every
// interactive path runs without a screen.
#pragma once

#include <functional>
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
    kKeyUp,       // key: as kKeyDown
    kFocusLost,   // the window lost the keyboard focus
    kFrameMove,   // the pointer moved over the window's frame (not its client area)
    kAnswer,      // answers a running input as a pointer event; key: the event code
    kSize,        // the client area's new size: x width, y height; button 1 when minimised
};

// Modifier bits of an event: the keys held, and the mouse buttons held
// (pointer moves carry them: a drag with the left button held has
// kModLeft). Together they are the key-state word the window procedure
// compares ("Ctrl alone" is exactly kModControl).
constexpr int kModShift = 1, kModControl = 2, kModAlt = 4;
constexpr int kModLeft = 8, kModMiddle = 16, kModRight = 32;

// Key codes of kKeyDown and kKeyUp: a typed character is its own code
// (1..255: Enter 13, Backspace 8, Tab 9, Esc 27); the keys that type no
// character have codes above 255. Ctrl with a digit key is posted as the
// digit with kModControl (the digit hot keys).
constexpr int kKeyF1 = 0x101;  // F1..F12: kKeyF1 + n - 1
constexpr int kKeyInsert = 0x120, kKeyHome = 0x121, kKeyDelete = 0x122, kKeyEnd = 0x123;
constexpr int kKeyControl = 0x130, kKeyShift = 0x131;

// The shell (or a test) posts events with gwin_post_event and then has them
// handled with gwin_dispatch_events (gwin/input/poll_wait.h); a wait or
// poll running inside a command takes them from the queues itself.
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
// As gwin_peek_event with a test of its own: the oldest event of window id
// (0: of any window) that the test accepts. The polls take only the events
// they report and leave every other one where it is.
int gwin_peek_event_if(int id, const std::function<bool(const GwinEvent &)> &accept, int remove, GwinEvent *out);
// The number of events waiting in window id's queue (0: all queues).
int gwin_pending_events(int id);
// Empties window id's queue (0: every queue).
void gwin_clear_events(int id);
