// The statement context of the file utilities: questions, progress
// messages and the names they are handed.
#include "commands/files/utilities/worker_context.h"

#include <cctype>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace velko {

// Shares the keyboard-level test with worker_messages_on but looks at a different flag, so
// suppressing messages does not by itself stop the questions.
bool worker_interactive() { return cmd_get_exec_mode() == kLevelKeyboard && !kernel_flags().prompts_off; }

bool worker_messages_on() { return cmd_get_exec_mode() == kLevelKeyboard && !messages_are_suppressed(); }

// The cut at the comma comes before the trimming, so blanks in front of the comma go too: " a b
// ,x" gives "a b", with the inner blank kept. Null, a length of 0 or less, and blanks only all
// give an empty string.
std::string worker_name(const char *name, int length) {
    if (!name || length <= 0) return std::string();
    std::string s(name, size_t(length));
    const size_t comma = s.find(',');
    if (comma != std::string::npos) s.resize(comma);
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

int worker_ask(const std::string &question) {
    return confirm_question(question.c_str());
}

std::string worker_message(int group, int number) {
    char text[96] = {};
    get_message_text_by_value(group, number, text);
    return text;
}

namespace {
// Index where the last path component starts, 0 without a slash; it keeps dots in folder names
// from being taken for an extension.
size_t last_component(const std::string &name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? 0 : slash + 1;
}
}  // namespace

// The extension runs from the first dot to the end, so "part.MOD" matches but "part.old.mod" does
// not: its extension is "old.mod".
bool worker_is_model_name(const std::string &name) {
    const size_t dot = name.find('.', last_component(name));
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    for (char &c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == "mod";
}

// Here the last dot counts: "part.old.mod" with "txt" gives "part.old.txt". In "a.b/part" the last
// dot (1) lies before the component start (4), so the name stays whole and gives "a.b/part.txt".
std::string worker_with_extension(const std::string &name, const char *ext) {
    const size_t start = last_component(name);
    const size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos || dot < start ? name : name.substr(0, dot);
    return stem + "." + ext;
}

void worker_report(const std::string &name, int status, int context) {
    if (status == 0) return;
    if (status != -1 && status != -2) {
        report_error_code(name.c_str(), int(name.size()), status, context);
        return;
    }
    // The flag is set before the suppression test, so a caller can still detect the failure when
    // no message is printed.
    set_iferr(1);
    if (messages_are_suppressed()) return;
    print_message_by_value(9, status == -1 ? 27 : 23);
    message_text_out_separated(name.c_str(), int(name.size()));
    message_flush();
}

}  // namespace velko
