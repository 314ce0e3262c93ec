// The CVS statement's version tool: "cre" sets the repository, "vie"
// starts the viewer (CVS_VIEW_EXE with CVS_VIEW_URL or the default
// address) without waiting, and any other sub-command runs the version-tool
// program (CVS_PATH, both read when the interpreter starts) as "program -d repository words...", every
// word of the statement one argument of its own (never a shell command
// line), with its standard input empty and its output and errors in
// "stdout.txt" and "stderr.txt" of the working folder.
#pragma once
#include <string>
#include <vector>

namespace velko {
// The argument vector of one run: the program, "-d", the repository, then
// the words of the statement's text (split at blanks and tabs).
std::vector<std::string> version_tool_argv(const std::string &program, const std::string &repository,
                                           const std::string &text);
}  // namespace velko

extern "C" {
// The text of the statement after the command word. 0 after "cre" and
// "vie" and after a run that ended with status 0; otherwise the tool's
// exit status, -1 when it (or the viewer) could not be started, -2 for
// "loc" (the location list is not built).
int cvs_command(const char *text);
}
