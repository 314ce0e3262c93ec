// The frame of the status listing: the listing file, the paging, the
// sections in their order and the number of decimals kept as it was.
#include "commands/files/listing/status_listing.h"

#include <string>

#include "commands/files/listing/status_sections.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/name_services.h"

namespace {

void list_section(int n) {
    switch (n) {
        case 1: status_workspace(); break;
        case 2: status_general(); break;
        case 3: status_view(); break;
        case 4: point_vars_list(); break;
        case 5: status_variables(); break;
        case 6: status_digitiser(); break;
        case 7:
            if (status_listing_hooks().creation_defaults) status_listing_hooks().creation_defaults();
            else print_message_by_value(6, 52);
            break;
        case 8: status_tables(); break;
        case 9: status_switches(); break;
        default: status_word_records(); break;
    }
    message_flush();
}

}  // namespace

void status_label(int group, int number) {
    char label[84];
    get_message_text_by_value(group, number, label);
    message_line_out(label, -1);
}

void status_value(int group, int number, double value) {
    status_label(group, number);
    print_real(value);
}

void status_point(int group, int number, const double point[3]) {
    status_label(group, number);
    print_point(point);
}

void status_text(int group, int number, const char *text) {
    status_label(group, number);
    message_text_out(" ", 1);
    message_text_out(text, -1);
}

void status_heading(int group, int first, int second) {
    status_label(group, first);
    status_label(group, second);
}

extern "C" void status_listing(const int sections[10], int paging, const char *name, int length) {
    const std::string file = name && length > 0 ? std::string(name, size_t(length)) : std::string();
    if (!file.empty()) {
        set_last_status(0);
        listing_open(0, 0, 0, file.c_str(), int(file.size()));
        if (get_last_status() != 0) return;
    }
    int chosen[10] = {};
    bool any = false;
    for (int k = 0; k < 10; ++k) {
        chosen[k] = sections[k] != 0;
        any = any || chosen[k];
    }
    if (!any) chosen[0] = 1;
    const int decimals = get_real_decimals();
    mark_output_started();
    begin_paged_output(1);
    if (paging) listing_control(1);
    for (int k = 0; k < 10 && !paged_output_stopped(); ++k)
        if (chosen[k]) list_section(k + 1);
    message_flush();
    set_real_decimals(decimals);
    begin_paged_output(0);
    if (paging) listing_control(0);
    if (!file.empty()) listing_write_line(file.c_str(), int(file.size()));
}
