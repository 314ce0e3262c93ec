// The paged text listing.
#include "commands/files/editor/paged_listing.h"

#include <cstdio>
#include <string>

#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/state/hooks.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/text_units.h"

// Copies an open text unit to the message area one record at a time, optionally numbered and
// paged. The named form opens the file, lends its unit to this loop and closes it again. The loop
// ends at a negative read length, at a declined page question or at a command break, which is
// tested before the first read and after each printed line.
extern "C" void list_text_file(const int *unit, const int *no_paging, const int *numbered) {
    const KernelHooks &h = kernel_hooks();
    const int page = h.page_length ? h.page_length() : 0;
    const bool paging = *no_paging == 0 && page > 1 && h.page_continue;
    mark_output_started();
    if (end_of_command_reset()) return;
    const int limit = kTextRecordMax;
    const int unpack = 0;
    char buffer[kTextRecordMax + 2];
    int counter = 0, number = 0;
    for (;;) {
        const int length = mf_read_text(*unit, buffer, limit, unpack);
        if (length < 0) break;
        if (paging && ++counter >= page) {
            if (!h.page_continue()) break;
            counter = 1;
        }
        std::string line(buffer, size_t(length));
        if (*numbered) {
            char head[16];
            std::snprintf(head, sizeof head, "%4d  ", ++number);
            line = head + line;
        }
        message_line_out(line.c_str(), int(line.size()));
        if (end_of_command_reset()) break;
    }
}

extern "C" int list_text_file_named(const char *name, int no_paging, int numbered) {
    const int open_mode = 0, text = 1;
    int unit = 0, status = 0;
    const std::string marked = std::string(name) + ",";
    mfopen(marked.c_str(), &open_mode, &text, &unit, &status);
    if (status != 0) {
        velko::worker_report(name, status, 2);
        return status;
    }
    list_text_file(&unit, &no_paging, &numbered);
    // The close status is dropped, so a listing the user stopped also returns 0.
    int closed = 0;
    mf_close(unit, &closed);
    return 0;
}
