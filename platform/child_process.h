// Child programs: started from an argument vector with posix_spawnp, never
// through a shell, except for a statement whose job is to run a shell
// command line; and the editor that stands for the system's text editor.
#pragma once
#include <string>
#include <vector>

namespace velko {

// Starts argv[0] (looked up on PATH) with the arguments as given and waits
// for it. Returns its exit status (128 + n when signal n ended it), or -1
// when it could not be started (errno tells why; also for an empty argv).
int run_child(const std::vector<std::string> &argv);

// Starts argv[0] (looked up on PATH) without waiting for it; its process
// id, or -1 when it could not be started. Children started this way are
// reaped as they end (at the next start).
int start_child(const std::vector<std::string> &argv);

// The exit code reported while a program started without waiting runs.
constexpr int kStillActive = 259;

// Takes a trailing "&" (blanks and tabs around it ignored, not the line's
// only character) off a command line: true when there was one, the line
// then ends before it. Leading blanks and tabs are dropped too.
bool take_trailing_ampersand(std::string &line);

// Starts argv[0] and, with wait set, waits for it: its exit status as
// run_child. Without wait: kStillActive while it runs, else its exit
// status; it is reaped once it ends (no zombie is left). -1 when it could
// not be started.
int start_program(const std::vector<std::string> &argv, bool wait);

// A command line as a statement runs it: a trailing "&" starts it without
// waiting. Through the shell (the ":" statement) or split into words. A
// line of blanks starts nothing and gives -1.
int run_command_line(const std::string &line, bool through_shell);

// The command that edits a file: $VISUAL, else $EDITOR (each may carry its
// own arguments, split at blanks), else xdg-open; the file is the last
// argument.
std::vector<std::string> editor_command(const std::string &file);

}  // namespace velko
