// The kernel bridge: the road of a typed line from the command window (or
// standard input in the text-only mode) to the interpreter's line entry.
#pragma once

// Longest command line the bridge hands on.
constexpr int kCommandLineMax = 132;

using LineEntryHook = void (*)(const char *line);

// The interpreter fills this at start-up; until then a line is refused with
// an "(E) " line.
void bridge_set_line_entry(LineEntryHook hook);
// Hands one typed line to the line entry (cut to 132 characters).
void bridge_enter_line(const char *line);
