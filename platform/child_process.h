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

// Runs a command line through "/bin/sh -c" and waits for it; status as
// run_child. Only for statements whose job is a shell command line.
int run_shell_line(const std::string &line);

// The command that edits a file: $VISUAL, else $EDITOR (each may carry its
// own arguments, split at blanks), else xdg-open; the file is the last
// argument.
std::vector<std::string> editor_command(const std::string &file);

}  // namespace velko
