// TOOLBAR and RIBBON through the description-file builder's slots.
#include "shell/core/description_files.h"

#include "kernel/messages/output.h"

// One table serves the whole program: it is built on the first call with empty slots, and a slot
// filled through the returned reference stays in effect for later calls.
DescriptionFileHooks &description_file_hooks() {
    static DescriptionFileHooks h;
    return h;
}

int shell_toolbar_from_file(int id, const std::string &file) {
    // The pointer handed over is good only while file lives, so a builder that needs the name
    // later must copy it.
    if (description_file_hooks().toolbar_from_file) return description_file_hooks().toolbar_from_file(id, file.c_str());
    vel_printf("(E) Toolbars from description files are not available: toolbar %d from %s is not shown.\n", id,
               file.c_str());
    // The same 0 a slot gives for not done, so callers need no separate case for an empty slot.
    return 0;
}

void shell_toolbar_remove(int id) {
    if (description_file_hooks().toolbar_remove) return description_file_hooks().toolbar_remove(id);
    vel_printf("(E) Toolbars from description files are not available: toolbar %d.\n", id);
}

int shell_ribbon_operation(const RibbonRequest &request) {
    if (description_file_hooks().ribbon) return description_file_hooks().ribbon(request);
    vel_printf("(E) The ribbon is not available (operation %d).\n", request.operation);
    return 0;
}
