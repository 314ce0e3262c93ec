// The numbered model-file operations of the model statements; EXAMINE's
// examination of a file's header is the one carried here.
#include "commands/model/housekeeping/model_file_ops.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "commands/files/editor/paged_listing.h"
#include "graphics/graphics_startup.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "model/model_files/model_file_read.h"
#include "model/store/model_stack.h"

namespace {

// Stays set between calls, so one choice serves any number of file names; the initial 0 is refused
// like any other number without a routine.
int g_operation = 0;

constexpr const char *kProgramVersion = "velko-occ 1.0";

int print_version() {
    char os[132] = "";
    int length = 0;
    get_os_version_text(os, &length);
    // The separator appears only when a system text was returned. The text is built from its
    // length, with a negative length taken as 0, so it does not depend on a terminating zero.
    vel_printf("%s%s%s\n", kProgramVersion, length > 0 ? " | " : "",
               std::string(os, size_t(length > 0 ? length : 0)).c_str());
    return 1;
}

int list_fault_file() {
    // One byte more than the longest setting value, all zeroed; an unset or empty setting leaves
    // length at 0 and ends in the error line below.
    char value[kSettingValueMax + 1] = {};
    int length = 0;
    config_get_value("debug", "FaultFile", 0, value, &length, 0);
    const std::string name(value, size_t(length > 0 ? length : 0));
    if (name.empty()) {
        cmd_report_line("No fault file is named: set FaultFile in section debug", kSeverityError, 0, 0, 1, 0);
        cmd_set_iferr_failed();
        return 0;
    }
    // Here a result other than 0 means failure, the reverse of the 1 and 0 this function returns.
    if (list_text_file_named(name.c_str(), 0, 0) != 0) {
        cmd_set_iferr_failed();
        return 0;
    }
    return 1;
}

// The items of the active workspace's chain.
int items_in_memory() {
    // Joined items count one by one: a head with two items joined to it adds 3.
    int count = 0;
    for (const ItemRecord *item = active_stack()->head; item; item = item->next) ++count;
    return count;
}

int examine(const std::string &name) {
    if (name.empty()) {
        vel_printf("Model in memory: %d items\n", items_in_memory());
        return 1;
    }
    // Left unset on purpose of the call below: the corners are read only after the box reader has
    // succeeded.
    double min[3], max[3];
    // The header reader reports a missing or damaged file itself.
    if (!model_file_bbox(name.c_str(), static_cast<int>(name.size()), min, max)) {
        message_flush();
        cmd_set_iferr_failed();
        return 0;
    }
    // Room for two characters and the terminating zero.
    char version[3] = "";
    // A file can pass the box reading and still fail here, so the version is checked separately
    // and nothing is printed until both have succeeded.
    if (!model_file_version(name.c_str(), version)) {
        const std::string text = "Model file " + name + " has no complete header";
        cmd_report_line(text.c_str(), kSeverityError, 0, 0, 1, 0);
        return 0;
    }
    vel_printf("Model file %s: version %s, box (%g,%g,%g) to (%g,%g,%g)\n", name.c_str(), version, min[0], min[1],
               min[2], max[0], max[1], max[2]);
    return 1;
}

}  // namespace

// Takes any number without checking it; the refusal comes when the operation is run.
void set_model_operation(int operation) { g_operation = operation; }

// Works from its own argument and neither reads nor changes the operation chosen for
// model_file_operation.
int run_file_operation(int operation) {
    if (operation == 8) return print_version();
    if (operation == 5) return list_fault_file();
    const std::string refusal = "File operation " + std::to_string(operation) + " is not available";
    cmd_report_line(refusal.c_str(), kSeverityError, 0, 0, 1, 0);
    return 0;
}

// The name is taken by length, so it needs no terminating zero, and a length of 0 or less gives an
// empty name.
int model_file_operation(const char *name, int length) {
    std::string text(name, static_cast<size_t>(length > 0 ? length : 0));
    const size_t comma = text.find(',');
    // "PART,X" with length 6 becomes "PART". A name that begins with a comma becomes empty, which
    // makes operation 7 report the model in memory.
    if (comma != std::string::npos) text.resize(comma);
    if (g_operation == 7) return examine(text);
    const std::string refusal = "Model-file operation " + std::to_string(g_operation) + " is not available";
    cmd_report_line(refusal.c_str(), kSeverityError, 0, 0, 1, 0);
    return 0;
}
