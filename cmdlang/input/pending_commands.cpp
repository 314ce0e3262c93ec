// The pending command text and the run that hands it to the interpreter as
// an input level of its own.
#include "cmdlang/input/pending_commands.h"

#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/pending_commands_state.h"
#include "cmdlang/io/io_units.h"

namespace {

constexpr size_t kPendingTextMax = 131;

std::string &pending() { return cmd_pending_text_record(); }

}  // namespace

extern "C" {

void cmd_text_append(const char *text) {
    const std::string added = text ? text : "";
    if (pending().size() + added.size() > kPendingTextMax) {
        io_unit_message(8, 8, 0, 0);
        io_unit_message(6, 7, 0, 0);
        return;
    }
    pending() += added;
}

void cmd_run_pending_text(void) {
    if (pending().empty()) return;
    // The statement in progress has handed its end character back to the
    // input already; the text goes in front of it as one more statement.
    const std::string text = ";" + pending();
    pending().clear();
    cmd_push_back_string(text.c_str());
}

}

std::string &cmd_pending_text_record() {
    static std::string text;
    return text;
}
