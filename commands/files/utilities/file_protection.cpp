// PROTECTION: the access rights of a file as a text, for example
// O:RW-,G:R--,W:R--, with the class (owner, group, world) that applies to
// the user.
#include <cstring>
#include <string>

#include "commands/files/utilities/text_utilities.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_ops.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

extern "C" int file_protection_inquire(const char *name, int length, char *text) {
    // Indexed by one rights digit: read counts 4, write 2 and execute 1, so 6 gives ":RW-" and 5
    // gives ":R-E".
    static const char *const kRights[8] = {":---", ":--E", ":-W-", ":-WE", ":R--", ":R-E", ":RW-", ":RWE"};
    mark_output_started();
    const std::string file = velko::worker_name(name, length);
    int digits[3] = {0, 0, 0};
    int class_code = 1;
    int status = 0;
    const std::string marked = file + ",";
    mf_get_protection(marked.c_str(), digits, &class_code, &status);
    if (status != 0) {
        velko::worker_report(file, status, 6);
        return status;
    }
    // The code selects one of the messages 24 to 26 below, so a value outside 1 to 3 is taken as
    // the owner class.
    if (class_code < 1 || class_code > 3) class_code = 1;
    std::string rights;
    const char letters[3] = {'O', 'G', 'W'};
    for (int i = 0; i < 3; ++i) {
        if (i) rights += ",";
        rights += letters[i];
        // The mask keeps the index inside the eight entries.
        rights += kRights[digits[i] & 7];
    }
    if (velko::worker_messages_on()) {
        message_line_out(file.c_str(), int(file.size()));
        print_message_cont_by_value(14, 16);
        message_text_out_separated(rights.c_str(), int(rights.size()));
        print_message_by_value(15, 23 + class_code);
    }
    // The text has three groups of 5 characters and two commas, 17 in all, so the caller's buffer
    // needs at least 18 bytes. On failure it is left untouched.
    std::strcpy(text, rights.c_str());
    return 0;
}
