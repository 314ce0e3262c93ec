// The yes/no question of the kernel, answered in a box, at a terminal, or
// taken as yes when no one is there.
#include "apps/velko-occ/yes_no_question.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "apps/velko-occ/typed_lines.h"
#include "commands/gui/keyboard_readers.h"
#include "commands/settings/run_settings.h"
#include "gwin/graphics_start.h"
#include "gwin/terminal_services.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/run_mode.h"

namespace {

// The keyboard readers read the typed lines while a question waits.
class TypedLinesAnswer {
public:
    TypedLinesAnswer() : saved_(keyboard_reader_state().terminal_read) {
        keyboard_reader_state().terminal_read = typed_line_terminal_read;
    }
    ~TypedLinesAnswer() { keyboard_reader_state().terminal_read = saved_; }
    TypedLinesAnswer(const TypedLinesAnswer &) = delete;
    TypedLinesAnswer &operator=(const TypedLinesAnswer &) = delete;

private:
    TerminalRead saved_;
};

int box_answer(const char *question) {
    // The box writes its answer code over the first four characters: a
    // shorter question is padded with blanks.
    char buffer[kTerminalLineMax + 1];
    std::memset(buffer, ' ', sizeof buffer);
    const int length = int(strnlen(question, kTerminalLineMax));
    std::memcpy(buffer, question, size_t(length));
    if (!GIF2_ask_yes_no(buffer, length < 4 ? 4 : length)) return 0;
    int32_t code = 0;
    std::memcpy(&code, buffer, sizeof code);
    return code == 'Y' ? 1 : 0;
}

int typed_answer(const char *question) {
    const KeyboardReaderState &st = keyboard_reader_state();
    const int yes = std::toupper(st.yes_char), no = std::toupper(st.no_char);
    const bool from_poll = st.poll_mode && run_settings().ask == 1;
    const std::string prompt = std::string(question) + " (" + char(yes) + "/" + char(no) + ")";
    const TypedLinesAnswer reader;
    for (;;) {
        message_line_out(prompt.c_str(), int(prompt.size()));
        message_flush();
        int code = kCodeReturn;
        kbd_poll_answer(&code);
        // Nothing more will come: a question never waits for ever.
        if (code == kCodeReturn && (from_poll || typed_input_ended())) return 0;
        const int letter = code >= 0 && code < 256 ? std::toupper(code) : code;
        if (letter == yes) return 1;
        if (letter == no) return 0;
        print_message_by_value(4, 39);
        message_flush();
    }
}

}  // namespace

int questions_can_be_answered() {
    if (get_run_mode() == 1) return 0;
    return graphics_start_state().windowed || typed_lines_at_terminal() ? 1 : 0;
}

int ask_yes_no_question(const char *question) {
    if (!question) question = "";
    if (!questions_can_be_answered()) return 1;
    if (graphics_start_state().windowed) return box_answer(question);
    return typed_answer(question);
}

int ask_typed_line(const char *prompt, int prompt_length, char *answer, int capacity) {
    if (!answer || capacity <= 0) return -1;
    answer[0] = 0;
    if (get_run_mode() == 1) return -1;
    if (prompt && prompt_length > 0) message_line_out(prompt, prompt_length);
    message_flush();
    int codes[kTerminalLineMax + 1] = {}, count = 0;
    if (graphics_start_state().windowed) {
        kbd_poll_line(codes, &count);
    } else {
        const TypedLinesAnswer reader;
        kbd_poll_line(codes, &count);
        if (count == 0 && typed_input_ended()) return -1;
    }
    if (count > capacity - 1) count = capacity - 1;
    for (int k = 0; k < count; ++k) answer[k] = char(codes[k]);
    answer[count] = 0;
    return count;
}
