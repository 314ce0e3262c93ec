// The hook table of the model services (model/geometry/service_hooks.h).
#include "model/geometry/service_hooks.h"

#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

// Holds the single table of service entries, created empty on first use and shared by reference,
// and prints a notice naming a service that is absent.
ModelServiceHooks &model_service_hooks() {
    static ModelServiceHooks hooks;
    return hooks;
}

void service_missing(const char *what) {
    if (messages_are_suppressed()) return;
    print_message_by_value(16, 270);
    message_text_out_separated(what, int(std::strlen(what)));
    message_flush();
}
