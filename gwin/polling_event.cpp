// The store of the last polling event.
#include "gwin/polling_event.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "cmdlang/value_hooks.h"

namespace {

// Holds the last polling event in one shared record that the setters fill and the command language
// reads through the hooks set by polling_event_attach. Values, text and event code are stored by
// separate calls, so a field not set again keeps what an earlier event left.
struct PollingEvent {
    int values[5] = {0, 0, 0, 0, 0};  // LN RN MN BN WT
    std::string text;
    int event_code = 0;
    int pending_button = -1;
    int vb = 0;
};

PollingEvent g_event;

int slot(int which) { return which >= 1 && which <= 5 ? which - 1 : 0; }

}  // namespace

extern "C" {

void set_polling_value(int which, int value) { g_event.values[slot(which)] = value; }

void set_polling_text(const char *text, int length) {
    // Exactly n bytes are copied with no search for a terminator, so length must not exceed what
    // text holds; 200 becomes 131 and -5 becomes 0.
    const int n = text ? std::min(std::max(length, 0), kPollingTextMax) : 0;
    g_event.text.assign(text ? text : "", size_t(n));
}

void GUI_raise_event(int code) {
    g_event.event_code = code;
    // Codes 7 then 9 leave event code 9 but pending button 7 until it is taken.
    if (g_event.pending_button == -1) g_event.pending_button = code;
}

}  // extern "C"

int polling_value(int which) { return g_event.values[slot(which)]; }
// The pointer is good only until the text is next set or reset.
const char *polling_text(void) { return g_event.text.c_str(); }
int polling_event_code(void) { return g_event.event_code; }
int polling_pending_button(void) { return g_event.pending_button; }

int polling_take_pending_button(void) {
    const int b = g_event.pending_button;
    g_event.pending_button = -1;
    return b;
}

void set_polling_vb(int value) { g_event.vb = value; }

void polling_event_reset(void) { g_event = PollingEvent(); }

namespace {

int read_value(int which, double *value) {
    switch (which) {
        case kPollWT: *value = g_event.values[4]; break;
        case kPollRN: *value = g_event.values[1]; break;
        case kPollLN: *value = g_event.values[0]; break;
        case kPollMN: *value = g_event.values[2]; break;
        case kPollBN: *value = g_event.values[3]; break;
        case kPollVB: *value = g_event.vb; break;
        default: *value = 0; return 0;
    }
    return 1;
}

// ST into the caller's 132 bytes.
int read_text(char *text) {
    // With the terminator this is at most 132 bytes, because set_polling_text holds the text to
    // 131.
    std::memcpy(text, g_event.text.c_str(), g_event.text.size() + 1);
    return 1;
}

}  // namespace

void polling_event_attach(void) {
    value_hooks().polling_value = read_value;
    value_hooks().polling_text = read_text;
}
