// NOTIFY and POLLING at their statement ends.
#include "commands/panel/notify_polling.h"

#include <cstring>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/panel/panel_params.h"
#include "commands/panel/polling_start.h"
#include "gwin/input/event_store.h"
#include "gwin/shell_interface.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

// Box answers.
constexpr int kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7;

// NOTIFY's kinds 1..7 (err, inf, mes, war, que, xque, xwar) as the kinds of
// the program's message boxes.
int box_kind_of(int notify_kind) {
    // Indexed by kind - 1, so the order of the entries must follow the order of NOTIFY's kinds.
    static const int kKinds[] = {3, 4, 5, 2, 1, 6, 7};
    // A kind outside 1..7 gives 0 instead of a read past the table; the record's default kind 2
    // picks the second entry, 4.
    return notify_kind >= 1 && notify_kind <= 7 ? kKinds[notify_kind - 1] : 0;
}

void append_line(std::string *text, const char *line) {
    std::string next = text->empty() ? std::string() : std::string("\n");
    next += line;
    // The cut counts the joining line end too: with 1020 characters held, adding "abcdef" keeps
    // just the line end and "ab". The subtraction cannot wrap while the text grows through this
    // function alone, since it then stays within kNotifyTextMax.
    if (text->size() + next.size() > kNotifyTextMax) next.resize(kNotifyTextMax - text->size());
    *text += next;
}

// The callee takes addresses, so the by-value parameters give literals a place to live during the
// call.
void set_value(int code, int value) { set_polling_value(&code, &value); }

}  // namespace

NotifyRecord &notify_record() {
    // One record lasts from statement to statement; a reset assigns into it, so references to it
    // stay valid.
    static NotifyRecord r;
    return r;
}

PollingParams &polling_params() {
    static PollingParams p;
    return p;
}

void notify_reset(void) { notify_record() = NotifyRecord(); }

void notify_set_kind(int kind) {
    if (kind >= 1 && kind <= 7) notify_record().kind = kind;
}

void notify_set_title(const char *title) { notify_record().title = std::string(title).substr(0, 131); }

void notify_set_default_button(double value) {
    // The real value is tested before it is truncated: 3.9 passes and becomes 3, while 0.9 is
    // refused.
    if (value < 1 || value >= 4) {
        panel_error_line("Bad default button value");
        return;
    }
    notify_record().default_button = int(value);
}

void notify_add_text(const char *line) { append_line(&notify_record().text, line); }

void notify_show(void) {
    const NotifyRecord &r = notify_record();
    std::string text;
    // Each line with its line end; no line at all is an empty text (the
    // shell shows it as one blank).
    size_t start = 0;
    // The <= lets a text ending in a line end yield its last, empty line: "a\n" becomes "a\n\n",
    // and "a\nb" becomes "a\nb\n".
    while (!r.text.empty() && start <= r.text.size()) {
        const size_t end = r.text.find('\n', start);
        text += r.text.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const int answer = gwin_shell().message_box_of_kind(box_kind_of(r.kind), text, r.title, r.default_button);
    // Set for whatever answer comes back; a cancel replaces it with 9 below. An answer that
    // matches no branch leaves the error state and IFYES as they were.
    GUI_set_event_code(1);
    if (answer == kAnswerOk || answer == kAnswerYes) {
        set_iferr_state(0);
        set_ifyes(1);
    } else if (answer == kAnswerCancel) {
        // Cancel is neither yes nor no.
        set_iferr_state(0);
        kernel_flags().if_yes = 0;
        GUI_set_event_code(9);
    } else if (answer == kAnswerNo) {
        set_iferr_state(0);
        set_ifyes(0);  // no
    }
    // Value 4 is the one SETBN writes, so a button number from before the box is cleared here.
    for (int code = 1; code <= 4; ++code) set_value(code, 0);
    set_value(5, 2);
}

void polling_params_reset(void) { polling_params() = PollingParams(); }

int polling_params_set_focus(int panel, int button) {
    // Both numbers are checked before either is stored, so a refusal leaves the earlier focus
    // whole. The default panel -1 cannot be set here, which keeps "not given" apart from panel 0.
    if (!(panel == 0 || (panel >= 1 && panel <= 96)) || button < 1 || button > 128) {
        panel_error_line("Bad focus paramters");
        return 0;
    }
    polling_params().focus_panel = panel;
    polling_params().focus_button = button;
    return 1;
}

void polling_params_set_radius(double value) {
    polling_params().rubber_type = 10;
    polling_params().rubber_value = value;
}

int polling_params_set_type(const char *letter) {
    // The blank places between u and o count as places; taking one out would change the type
    // stored for o.
    const int type = text_list_index(letter, "|l|r|c|h|v|u|||||o||");
    // Leaving before the stores keeps a type or radius given earlier.
    if (type <= 0) return 0;
    polling_params().rubber_type = type;
    polling_params().rubber_value = 360.0;
    return 1;
}

void polling_params_add_text(const char *line) { append_line(&polling_params().text, line); }

void polling_params_set_variable(PollingVariable *field, const char *name, int index) {
    field->name = std::string(name).substr(0, 31);
    field->index = index;
}

void polling_params_set_window_points(const double first[3], const double second[3]) {
    for (int k = 0; k < 3; ++k) {
        polling_params().window_points[0][k] = first[k];
        polling_params().window_points[1][k] = second[k];
    }
}

void polling_apply(void) {
    PollingParams &p = polling_params();
    input_state().prompt_shown = 1;
    if (!p.prompt.empty()) cmd_show_prompt(p.prompt.c_str());
    // A copy is flattened, so the record handed to polling_start still has its line ends.
    std::string hint = p.text;
    for (char &c : hint)
        if (c == '\n') c = ' ';
    // A line of its own, also after an error line of the statement.
    if (!hint.empty()) message_line_out(hint.c_str(), int(hint.size()));
    polling_start(p);
}

void setbn_apply(int value) { set_value(4, value); }
