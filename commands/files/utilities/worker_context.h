// What the file utilities (copy, rename, delete, case, merge, protection,
// sort) need of the statement that called them: whether they may ask the
// user and print progress, the names they were handed (ended by a comma),
// and the one way they put a yes/no question.
#pragma once
#include <string>

namespace velko {

// Questions are asked only for a statement typed at the keyboard level
// while the no-questions flag is clear.
bool worker_interactive();
// Progress messages only for a statement typed at the keyboard level while
// messages are not suppressed.
bool worker_messages_on();
// The name handed over as text and length: cut at the comma that ends it,
// blanks around it removed.
std::string worker_name(const char *name, int length);
// Puts the question (a composed text) to the user: 1 yes, 0 no. Without a
// dialogue the answer is yes, as for every question of the file layer.
int worker_ask(const std::string &question);
// The text of message (group, number), empty when it has none.
std::string worker_message(int group, int number);
// 1 when the name's extension (after the first "." of its last component)
// is "mod" in any letter case.
bool worker_is_model_name(const std::string &name);
// The name with its extension (after the last "." of the last component)
// replaced by ext (no dot); a name without one gets ".ext".
std::string worker_with_extension(const std::string &name, const char *ext);
// Reports a file-layer status naming the file: a missing file and a folder
// get their own lines, every other status the kernel's report
// (report_error_code with the context). Sets the IF-error flag; nothing
// for status 0.
void worker_report(const std::string &name, int status, int context);
}  // namespace velko
