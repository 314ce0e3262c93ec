// NOTIFY's message box and POLLING's options: the records their statements
// fill, the text lines they collect, and their statement ends (the box's
// answer turned into IFYES and the polling values; the polling wait
// started with the hint text shown).
#pragma once

#include <string>

// Message-box kinds of NOTIFY's "type=" words (err inf mes war que xque
// xwar in that order are 1..7).
struct NotifyRecord {
    int kind = 2;
    int default_button = 1;
    std::string title = "Velko";
    std::string text;  // lines joined by a line end
};

// A variable named by an option: its name and element index.
struct PollingVariable {
    std::string name;
    int index = 0;
};

struct PollingParams {
    int cc = 0, h = 0, l = 0;
    std::string prompt;
    PollingVariable os, op1, op2, sin;  // "os=", "op1=", "op2=", "sin="
    double window_points[2][3] = {{0, 0, 0}, {0, 0, 0}};  // "wp="
    int rubber_type = 0;
    double rubber_value = 0;
    int focus_panel = -1, focus_button = 0;
    int three_d = 0, timeout = 0;
    std::string text;  // lines joined by a line end
};

NotifyRecord &notify_record();
PollingParams &polling_params();

// Longest message or polling text kept.
constexpr size_t kNotifyTextMax = 1023;

void notify_reset(void);
// Kinds outside 1..7 leave the kind as it was.
void notify_set_kind(int kind);
void notify_set_title(const char *title);
// A real 1..3, truncated; else "Bad default button value" (kept).
void notify_set_default_button(double value);
// One text line; a line end goes between lines; the text stops at its
// field's size.
void notify_add_text(const char *line);
// Shows the box and turns its answer into IFYES, the event code and the
// polling values.
void notify_show(void);

void polling_params_reset(void);
// "foc=": panel 0 or 1..96 and button 1..128, else "Bad focus paramters".
int polling_params_set_focus(int panel, int button);
// "r=" with a number: type 10 with that radius.
void polling_params_set_radius(double value);
// "r=" with a letter of "|l|r|c|h|v|u|||||o||": its place, value 360.
int polling_params_set_type(const char *letter);
void polling_params_add_text(const char *line);
// "os=", "op1=", "op2=", "sin=": the variable (name cut to 31 characters).
void polling_params_set_variable(PollingVariable *field, const char *name, int index);
// "wp=": the two window points.
void polling_params_set_window_points(const double first[3], const double second[3]);
// Starts the polling: a program prompt is on show ("prompt=" shown as
// the command prompt), the text lines joined with blanks become the hint,
// the wait begins with the record's options (polling_start.h).
void polling_apply(void);

// SETBN: the button number of the last polling event.
void setbn_apply(int value);
