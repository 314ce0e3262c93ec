// The prompt of the text-only program on standard output (terminal_prompt.h).
#include "apps/velko-occ/terminal_prompt.h"

#include <cstdio>
#include <string>

#include "apps/velko-occ/typed_lines.h"
#include "cmdlang/input/input_levels.h"
#include "kernel/messages/output.h"

namespace {

std::string &noted() {
    static std::string text;
    return text;
}

// A statement's continuation ends at an empty line; a question is left
// with "!". A few rounds at most: a statement that asks again and again
// must not keep the program from ending.
constexpr int kEndRounds = 8;

}  // namespace

void terminal_prompt_note(const char *text) { noted() = text ? text : ""; }

namespace {

// Whether the noted prompt is shown: at a terminal always, from a file or
// a pipe only while a line answers a question or continues a statement.
bool prompt_wanted() {
    if (noted().empty()) return false;
    return typed_lines_at_terminal() || cmd_awaited_answer() != 0;
}

void write_prompt(bool line_end) {
    // Whatever is still being built goes out first, on its own line.
    message_flush();
    std::string shown = noted();
    if (line_end) shown += '\n';
    else if (shown.back() != ' ') shown += ' ';
    std::fputs(shown.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

bool terminal_prompt_before_read() {
    if (!typed_lines_at_terminal() || !prompt_wanted()) return false;
    write_prompt(false);
    return true;
}

void terminal_prompt_after_read(bool got_line) {
    // From a file or a pipe the prompt stands on a line of its own, and
    // only before a line that came: the end of input answers nothing.
    if (typed_lines_at_terminal() || !got_line || !prompt_wanted()) return;
    write_prompt(true);
}

void terminal_prompt_end_of_input(void (*line_entry)(const char *line)) {
    for (int round = 0; round < kEndRounds; ++round) {
        const int awaited = cmd_awaited_answer();
        if (awaited == 0 || awaited == 4) return;
        if (awaited == 1) {
            line_entry("");
            continue;
        }
        vel_printf("(E) The input ended before this question was answered: %s\n", noted().c_str());
        line_entry(awaited == 2 ? "!" : "");
    }
}
