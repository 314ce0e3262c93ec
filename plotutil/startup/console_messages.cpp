// Message lines, numbered messages and file-layer failures of the common
// library. The catalogue reader is the kernel's (one file format, one
// reader); only the way the lines reach the console is the utility's own.
#include "plotutil/startup/console_messages.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/messages/messages.h"
#include "kernel/state/settings.h"
#include "platform/path_resolver.h"
#include "plotutil/console.h"
#include "plotutil/format_engine.h"

namespace {

constexpr int kPromptLength = 132;
constexpr int kIntegerField = 32;

bool &catalogue_open() {
    static bool open = false;
    return open;
}

void ensure_catalogue() {
    if (catalogue_open()) return;
    int status = 0;
    utility_message_file(1, &status);
}

std::string catalogue_text(int group, int number) {
    ensure_catalogue();
    char text[96] = {};
    const int length = get_message_text_by_value(group, number, text);
    return std::string(text, size_t(length > 0 ? length : 0));
}

// The text after a message, on the same line, one blank between.
void name_after(const char *text, int n) {
    if (!text || n <= 0) return;
    msg_cont(" ", 1);
    msg_cont(text, n);
}

// A numbered message begins with a blank, as every message of the utility
// does; continued on a line, the blank separates it from what is there.
void numbered(int group, int number, bool new_line) {
    std::string t = catalogue_text(group, number);
    const bool found = !t.empty();
    t = " " + (found ? t : std::string("Message not found:"));
    if (new_line)
        msg_line(t.c_str(), int(t.size()));
    else
        msg_cont(t.c_str(), int(t.size()));
    if (found) return;
    msg_int(group);
    msg_int(number);
}

}  // namespace

void utility_message_file(int request, int *status) {
    *status = 0;
    if (request == 0) {
        if (catalogue_open()) message_file_close();
        catalogue_open() = false;
        return;
    }
    if (catalogue_open()) return;
    char *named = vel_getenv("UtilsMessageFile");
    std::string name = named ? named : "";
    std::free(named);
    const size_t end = name.find_last_not_of(' ');
    name = end == std::string::npos ? std::string() : name.substr(0, end + 1);
    if (!name.empty()) {
        name = velko::match_existing_case(name);
    } else {
        // The system's own message file; once opened its path is known, so
        // a catalogue closed at the end of one run opens again for the next.
        name = message_file_name();
    }
    message_file_reopen(name.empty() ? nullptr : name.c_str(), status);
    catalogue_open() = *status == 0;
}

void msg_text(const char *text) { msg_line(text, text ? int(std::strlen(text)) : 0); }

// Right after a typed answer the line it ended is the new line.
void msg_line(const char *text, int n) { con_write_lines(text, n, con_after_answer() ? 0 : 1); }

void msg_cont(const char *text, int n) { con_write_lines(text, n, 0); }

// The number is edited as the run-time edits every integer, by an internal
// WRITE under (I32); its digits and sign go out between two blanks.
void msg_int(int value) {
    char field[kIntegerField + 1];
    f_iwrite_init(field, kIntegerField, "(I32)");
    wrtfmt(kInternalUnit, "%d \n", value);
    std::string text = " ";
    for (const char *c = field; *c; ++c)
        if (*c != ' ') text += *c;
    text += ' ';
    msg_cont(text.c_str(), int(text.size()));
}

void msg_words(const int *characters, int n) {
    if (n < 1) return;
    std::string text;
    for (int i = 0; i < n; ++i) text += char(characters[i]);
    msg_cont(text.c_str(), n);
}

int msg_prompt(const char *prompt, char *buffer, int *length) {
    msg_text(prompt);
    char line[kPromptLength + 2] = {};
    const int n = con_read_record(line, kPromptLength + 1);
    *length = n < 0 ? 0 : n;
    line[*length] = 0;  // the answer without the record's blank
    std::strcpy(buffer, line);
    return n < 0 ? 0 : 1;
}

void plot_message(int group, int number) { numbered(group, number, true); }

void plot_message_cont(int group, int number) { numbered(group, number, false); }

void report_file_error(const char *text, int n, int code, int detail) {
    if (code == 0) return;
    if (code < 0) {
        // The file layer's own negative codes: no such file, or a folder in
        // its place. Left without a message they would pass as success. For
        // a folder (entered or listed) the message says so.
        if (detail == 10) {
            plot_message(8, 35);
            return;
        }
        if (detail == 8)
            plot_message(6, 24);
        else
            plot_message(code == -1 ? 9 : 2, code == -1 ? 27 : 37);
        name_after(text, n);
        return;
    }
    switch (code) {
    case 1: plot_message(9, 29); name_after(text, n); return;
    case 2: plot_message(2, 36); name_after(text, n); return;
    case 3: plot_message(11, 17); name_after(text, n); return;
    case 4: {
        const std::string line = " " + std::string(text ? text : "", size_t(n > 0 ? n : 0));
        msg_line(line.c_str(), int(line.size()));
        plot_message_cont(10, 5);
        return;
    }
    case 5: plot_message(2, 38); name_after(text, n); return;
    case 6: plot_message(2, 37); name_after(text, n); return;
    default: break;
    }
    if (code <= 10) {
        if (detail == 10) {
            plot_message(8, 35);
            return;
        }
        plot_message(detail == 8 ? 6 : 2, detail == 8 ? 24 : 15);
        name_after(text, n);
        return;
    }
    plot_message(11, 21);
    msg_int(code - 10);
    struct Second {
        int detail, group, number;
        bool with_text;
    };
    static const Second seconds[] = {{3, 2, 39, true},  {4, 11, 20, true},  {5, 11, 18, true}, {6, 11, 19, true},
                                     {7, 13, 8, true},  {8, 6, 24, true},   {9, 11, 24, false}, {10, 8, 35, false}};
    for (const Second &s : seconds) {
        if (s.detail != detail) continue;
        plot_message(s.group, s.number);
        if (s.with_text) name_after(text, n);
        return;
    }
    plot_message(2, 8);
    name_after(text, n);
}
