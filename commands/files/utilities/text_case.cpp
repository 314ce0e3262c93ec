// LOWER and UPPER: the letters A-Z and a-z of a text file turned to one
// case, every other byte and every line end kept.
#include <string>

#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/text_utilities.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "commands/files/utilities/whole_file.h"

// Works on the whole file in memory: read the source, ask where a question applies, convert the
// bytes, then hand them to the replacement. Each early return comes before that replacement, so a
// failed read, a refused write or a declined question leaves the target as it was.
extern "C" int text_file_change_case(int operation, const char *name, int length, const char *new_name,
                                     int new_length) {
    mark_output_started();
    const std::string source = velko::worker_name(name, length);
    const std::string target = velko::worker_name(new_name, new_length);
    // An empty result from worker_name selects in-place conversion, so a name of blanks only, or
    // one that starts with its comma, counts as no target just as length 0 does.
    const bool in_place = target.empty();
    const std::string source_host = velko::host_of(source);
    const std::string target_host = in_place ? source_host : velko::host_of(target);
    const std::string &shown_target = in_place ? source : target;
    std::string bytes;
    int status = velko::read_whole_file(source_host, &bytes);
    if (status != kFileDone) {
        velko::worker_report(source, status, 2);
        return status;
    }
    if (in_place) {
        if (!velko::host_writable(source_host)) {
            velko::worker_report(source, kFileNoAccess, 4);
            return kFileNoAccess;
        }
        if (velko::worker_interactive()) {
            if (velko::worker_messages_on()) {
                print_message_by_value(9, 9);
                message_text_out_separated(source.c_str(), int(source.size()));
            }
            // Declining returns -3 without a call to worker_report, so it is not reported as an
            // error.
            if (!velko::worker_ask(velko::worker_message(9, 86))) return -3;
        }
    } else if (velko::host_exists(target_host) && velko::worker_interactive()) {
        if (!velko::worker_ask(target + " " + velko::worker_message(10, 5) + " " + velko::worker_message(9, 86)))
            return -3;
    }
    // The explicit ASCII ranges keep the result independent of the locale and leave bytes above
    // 127 alone. With operation 1, 'Q' (81) becomes 81 - 65 + 97 = 113, 'q'; an operation other
    // than 1 or 2 copies the bytes unchanged.
    for (char &c : bytes) {
        if (operation == 1 && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        else if (operation == 2 && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    // The source was read completely and closed before this point, so the target may be the same
    // file.
    status = velko::replace_file_contents(target_host, bytes);
    if (status != kFileDone) {
        velko::worker_report(shown_target, status, 3);
        return status;
    }
    if (velko::worker_messages_on()) {
        message_line_out(source.c_str(), int(source.size()));
        if (in_place) {
            print_message_cont_by_value(9, 13);
        } else {
            print_message_cont_by_value(9, 14);
            message_text_out_separated(target.c_str(), int(target.size()));
        }
    }
    return kFileDone;
}
