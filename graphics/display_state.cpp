// The one instance of the display pipeline's shared words and of its hook
// table, and the report of a missing display service.
#include "graphics/display_state.h"

#include "graphics/display_hooks.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

static DisplayState g_state;
static DisplayHooks g_hooks;

DisplayState &display_state() { return g_state; }
DisplayHooks &display_hooks() { return g_hooks; }

extern "C" void display_service_missing(const char *service) {
    if (messages_are_suppressed()) return;
    print_message_by_value(5, 201);
    message_text_out_separated(service, -1);
    message_flush();
}
