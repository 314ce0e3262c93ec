// The HINT statement's block, its prompt and its output.
#include "commands/gui/hint_statement.h"

#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/print_text.h"
#include "kernel/messages/messages.h"

namespace {

// The prompt is done with: the default prompt comes back and the answer
// token is disarmed.
void release_prompt() {
    cmd_restore_prompt();
    cmd_set_prompt_token(0);
}

}  // namespace

HintParams &hint_params() {
    static HintParams p;
    return p;
}

void gst_hint_begin(int answer_token) {
    // Assigning a fresh block drops any text left by an earlier HINT; without it gst_hint_text_add
    // would append the new lines to the old ones.
    hint_params() = HintParams();
    cmd_store_prompt("Text >");
    cmd_set_prompt_token(answer_token);
    show_obsolete_message("HINT", "POLLING");
}

int gst_hint_prompt_at_line_end(void) { return cmd_apply_prompt(); }

void gst_hint_unasked(void) { cmd_set_prompt_token(0); }

void gst_hint_text_add(const char *text) {
    // The separator depends on the text gathered so far, not on the number of calls: "" then "a"
    // gives "a", while "a" then "" gives "a\n".
    std::string &joined = hint_params().text;
    if (!joined.empty()) joined += '\n';
    joined += text;
}

void gst_hint_show(void) {
    const HintParams &p = hint_params();
    cmd_print_text("hint command");
    if (p.master) cmd_print_text("master option");
    if (p.pen) cmd_print_text("pen option");
    if (p.gin) cmd_print_text("gin option");
    size_t start = 0;
    // The emptiness test stops an empty text from printing one blank line, since 0 <= 0 holds. The
    // <= keeps a blank last line: for "a\n" start becomes 2, equal to the size, and an empty
    // string is printed.
    while (start <= p.text.size() && !p.text.empty()) {
        const size_t end = p.text.find('\n', start);
        cmd_print_text(p.text.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    release_prompt();
}

void gst_hint_abort(void) {
    cmd_print_text("hint aborted");
    release_prompt();
}
