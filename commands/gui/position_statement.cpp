// POSITION: the calibration of a tablet area. At the keyboard (or with "i")
// a dialogue: each prompt's answer is the next typed line, which reaches
// this family with the dialogue's answer token; "POSITION i" in a command
// file runs the same dialogue on the lines that follow it. Plain POSITION
// in a command file reads its answers from the lines that follow first and
// then locates: the area type; x1 and y1; then "yes" and the distance on
// the next line, "no", or nothing; then x2 and y2.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "commands/files/digitiser/tablet_calibration.h"
#include "commands/gui/digitiser_statements.h"
#include "commands/gui/gui_grammar.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

std::string trim(const std::string &s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Plain numbers of an answer, separated by blanks or a comma: true when it
// holds exactly count of them.
bool numbers(const std::string &answer, int count, double *out) {
    std::string text = answer;
    for (char &c : text)
        if (c == ',') c = ' ';
    const char *p = text.c_str();
    int n = 0;
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
        if (!*p) break;
        char *end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p || n == count) return false;
        out[n++] = v;
        p = end;
    }
    return n == count;
}

std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The dialogue runs on the lines after the statement (in a command file)
// and an answer is due.
bool g_from_lines = false;
bool g_answer_due = false;

// Shows message (12, number) as the prompt and waits for its answer line.
void ask(int number) {
    if (g_from_lines) {
        g_answer_due = true;
        return;
    }
    char text[96] = "";
    get_message_text_by_value(12, number, text);
    cmd_store_prompt(text);
    cmd_set_prompt_token(kGtPositionAnswer);
    cmd_rearm_prompt();
    gui_set_result(999);
}

void end_dialogue() {
    g_answer_due = false;
    cmd_restore_prompt();
    cmd_set_prompt_token(0);
    calibration_params().step = 0;
}

int type_prompt() { return 20 + int(calibration_params().area_type); }

// The second point is located; its model coordinates are asked for.
void second_point() {
    if (!tablet_locate_second()) return end_dialogue();
    calibration_params().step = 5;
    ask(type_prompt());
}

void dialogue_step(const std::string &raw) {
    CalibrationParams &p = calibration_params();
    const std::string answer = trim(raw);
    if (answer == "!") return end_dialogue();
    double v[2] = {0, 0};
    switch (p.step) {
        case 1: {
            int type = 1;
            if (!answer.empty()) type = numbers(answer, 1, v) ? int(v[0]) : 0;
            if (type < 1 || type > 3) {
                p.area_type = 0;
                return ask(18);
            }
            p.area_type = type;
            if (!tablet_set_type(type) || !tablet_locate_first()) return end_dialogue();
            p.step = 2;
            return ask(type_prompt());
        }
        case 2:
            if (!numbers(answer, 2, v)) return ask(type_prompt());
            tablet_set_first_model(v[0], v[1]);
            if (!tablet_read_scale()) return second_point();
            p.step = 3;
            return ask(36);
        case 3:
            if (lower(answer) == "yes" || lower(answer) == "y") {
                p.step = 4;
                return ask(41);
            }
            if (lower(answer) == "no" || lower(answer) == "n") return second_point();
            return ask(36);
        case 4:
            if (!numbers(answer, 1, v) || v[0] <= 0) return ask(41);
            p.distance = v[0];
            tablet_set_distance(v[0]);
            tablet_compute_area();
            return end_dialogue();
        case 5:
            if (!numbers(answer, 2, v)) return ask(type_prompt());
            tablet_set_second_model(v[0], v[1]);
            tablet_compute_area();
            return end_dialogue();
        default:
            return end_dialogue();
    }
}

// The next answer of the batch form: up to a line end or ";"; false at the
// end of the command file.
bool batch_answer(std::string *answer) {
    answer->clear();
    for (;;) {
        const int c = cmd_raw_char();
        if (c == 0) return !answer->empty();
        if (c == '\n' || c == ';') return true;
        if (answer->size() < 132) *answer += char(c);
    }
}

// The statement's own terminator went back to the input: it is read
// before the answers, and given back after them for the statement's end.
void skip_statement_end() {
    for (int c; (c = cmd_raw_char()) != 0 && c != '\n' && c != ';';) {
    }
}

// The dialogue's answers taken from the lines after the statement.
void dialogue_from_lines() {
    g_from_lines = true;
    skip_statement_end();
    CalibrationParams &p = calibration_params();
    if (!tablet_begin()) {
        end_dialogue();
    } else {
        p.step = 1;
        ask(18);
    }
    std::string answer;
    while (g_answer_due && batch_answer(&answer)) {
        g_answer_due = false;
        dialogue_step(answer);
    }
    if (g_answer_due) end_dialogue();
    g_from_lines = false;
    cmd_unget_char('\n');
}

void batch() {
    CalibrationParams &p = calibration_params();
    skip_statement_end();
    std::string answer;
    double v[2] = {0, 0};
    bool given = batch_answer(&answer) && numbers(answer, 1, v);
    p.area_type = v[0];
    given = given && batch_answer(&answer) && numbers(answer, 2, v);
    p.x1 = v[0];
    p.y1 = v[1];
    bool distance_given = false;
    given = given && batch_answer(&answer);
    if (given && lower(trim(answer)) == "yes") {
        given = batch_answer(&answer) && numbers(answer, 1, v);
        p.distance = v[0];
        distance_given = given;
        given = given && batch_answer(&answer);
    } else if (given && lower(trim(answer)) == "no") {
        given = batch_answer(&answer);
    }
    given = given && numbers(answer, 2, v);
    cmd_unget_char('\n');
    if (!given) {
        print_message_by_value(12, 9);
        set_iferr(3);
        return;
    }
    p.x2 = v[0];
    p.y2 = v[1];
    if (!check_range_message(int(p.area_type), 1, 3)) {
        set_iferr(3);
        return;
    }
    const double x1 = p.x1, y1 = p.y1, x2 = p.x2, y2 = p.y2;
    if (!tablet_begin() || !tablet_set_type(int(p.area_type)) || !tablet_locate_first() ||
        !tablet_set_first_model(x1, y1))
        return;
    if (tablet_read_scale() && distance_given) tablet_set_distance(p.distance);
    if (!tablet_locate_second() || !tablet_set_second_model(x2, y2)) return;
    tablet_compute_area();
}

}  // namespace

int gst_position_wants_dialogue(void) { return cmd_get_exec_mode() == kLevelKeyboard; }

void gst_position_start(int interactive) {
    CalibrationParams &p = calibration_params();
    p = CalibrationParams();
    p.dialogue = interactive || gst_position_wants_dialogue();
    if (!gst_position_wants_dialogue()) return p.dialogue ? dialogue_from_lines() : batch();
    if (!tablet_begin()) return end_dialogue();
    p.step = 1;
    ask(18);
}

void gst_position_answer(const char *line) { dialogue_step(line ? line : ""); }
