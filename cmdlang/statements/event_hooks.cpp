// Event hooks: while hook mode is on, the trace table's before-text of a
// command runs before it and its after-text when the next command word (or
// the end of the level) is reached. A hook text runs as a generated level;
// the command word is pushed back and read again once the hook level has
// ended, when the running-level word of the entry lets it through.
#include <cstring>
#include <string>

#include "cmdlang/scanner/command_word.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"

namespace {

enum HookRun { kLetThrough = -1, kNotRun = 0, kRan = 1 };

// Runs a hook text of an entry unless it is already running or has run at
// this level; push is read again after the hook level.
HookRun run_hook_text(const char *entry_name, TraceRecord &record, const char *text, const char *push, bool after) {
    const int level = cmd_get_level();
    int &running = record.words[1];
    if (running != 0) {
        if (running < level) return kNotRun;
        // The text has run: the command word now goes through.
        char saved[sizeof record.saved_source];
        std::memcpy(saved, record.saved_source, sizeof saved);
        running = 0;
        record.saved_source[0] = 0;
        hook_trace_set(entry_name, &record);
        lex_set_trace_source(saved);
        return kLetThrough;
    }
    running = level;
    lex_get_trace_source(record.saved_source);
    lex_set_trace_source(entry_name);
    hook_trace_set(entry_name, &record);
    cmd_push_back_string(push);
    const std::string level_text = after ? "\n" + std::string(text) + "\n" : std::string(text) + "\n";
    cmd_execute_text(level_text.c_str(), kLevelGenerated);
    return kRan;
}

}  // namespace

extern "C" {

int hook_run_before(const char *full_name, const char *word) {
    TraceRecord record{};
    if (!hook_trace_get(full_name, &record) || !record.before[0]) return 0;
    return run_hook_text(full_name, record, record.before, word, false) == kRan;
}

int hook_run_after(const char *pushed_text) {
    char command[32], typed[32];
    cmd_get_level_words(command, typed);
    if (!command[0]) return 0;
    TraceRecord record{};
    if (!hook_trace_get(command, &record) || !record.after[0]) return 0;
    const HookRun r = run_hook_text(command, record, record.after, pushed_text, true);
    // Once its after-hook has run and been let through, the recorded
    // command is done with: offering it again would run the hook again.
    if (r == kLetThrough) cmd_set_level_words("", "");
    return r == kRan;
}

}  // extern "C"
