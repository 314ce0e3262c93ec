// The line buffer, the input levels and the token reader.
#include "plotutil/command_line.h"
#include "plotutil/command_line_state.h"

#include <cstring>

#include "plotutil/console.h"
#include "plotutil/plot_messages.h"
#include <string>

CommandLineState &command_line_state() {
    static CommandLineState s;
    return s;
}

namespace {

CommandLineState &ls() { return command_line_state(); }

const FormatEntry kFormats[] = {{100, "(2x,a,' ')"}, {0, nullptr}};

bool is_delimiter(char c) { return c == ',' || c == '=' || c == '+'; }

// The next line of a file, at most 132 characters; false at its end.
bool file_line(FILE *file, char *out, int *length) {
    int c, n = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (c == '\r') continue;
        if (n < kCommandLineLength) out[n++] = char(c);
    }
    *length = n;
    return any;
}

}  // namespace

CommandInput &command_input() {
    static CommandInput input;
    return input;
}

void read_command_line(const char *prompt, int *status) {
    CommandLineState &s = ls();
    CommandInput &in = command_input();
    std::memset(s.line, ' ', kCommandLineLength);
    s.line[kCommandLineLength] = 0;
    s.position = 0;
    s.length = -1;
    *status = -1;
    char text[kCommandLineLength + 1];
    int length = 0;
    bool from_file = true;
    FILE **source = nullptr;
    if (in.do_depth > 0) source = &in.do_files[in.do_depth];
    else if (in.login_file) source = &in.login_file;
    else if (in.do_files[0]) source = &in.do_files[0];
    if (source) {
        if (!file_line(*source, text, &length)) {
            std::fclose(*source);
            *source = nullptr;
            if (source != &in.login_file && source != &in.do_files[0]) --in.do_depth;
            *status = 0;
            return;
        }
    } else {
        from_file = false;
        con_write_lines(prompt, int(std::strlen(prompt)), 1);
        char typed[kCommandLineLength + 2];
        if (!con_read_line(typed, kCommandLineLength + 1)) {
            s.length = 0;
            return;
        }
        length = int(std::strlen(typed));
        std::memcpy(text, typed, size_t(length));
    }
    std::memcpy(s.line, text, size_t(length));
    s.length = length;
    *status = 0;
    if (from_file && length > 0 && (in.echo || text[0] == '!'))
        plot_say(kFormats, 100, " %s \n", "%s \n", std::string(text, size_t(length)).c_str());
}

void next_token(char *token, int *length, char *delimiter) {
    CommandLineState &s = ls();
    *delimiter = 0;
    *length = 0;
    token[0] = 0;
    const int end = s.length < 0 ? 0 : s.length;
    int &i = s.position;
    while (i < end && s.line[i] == ' ') ++i;
    if (i >= end) return;
    while (i < end && s.line[i] != ' ' && !is_delimiter(s.line[i])) token[(*length)++] = s.line[i++];
    token[*length] = 0;
    if (i >= end) return;
    if (is_delimiter(s.line[i])) {
        *delimiter = s.line[i++];
        return;
    }
    const int after_blank = i + 1;
    while (i < end && s.line[i] == ' ') ++i;
    if (i >= end) return;
    if (is_delimiter(s.line[i])) {
        *delimiter = s.line[i++];
        return;
    }
    i = after_blank;
    *delimiter = ' ';
}

const char *command_line_text() { return ls().line; }
int command_line_length() { return ls().length; }
int &command_line_position() { return ls().position; }

const char *command_line_rest() {
    static char rest[kCommandLineLength + 1];
    const CommandLineState &s = ls();
    const int from = s.position < s.length ? s.position : (s.length < 0 ? 0 : s.length);
    const int n = (s.length < 0 ? 0 : s.length) - from;
    std::memcpy(rest, s.line + from, size_t(n > 0 ? n : 0));
    rest[n > 0 ? n : 0] = 0;
    return rest;
}

void command_input_reset() {
    CommandInput &in = command_input();
    for (FILE *&f : in.do_files)
        if (f) {
            std::fclose(f);
            f = nullptr;
        }
    if (in.login_file) std::fclose(in.login_file);
    in = CommandInput();
    ls() = CommandLineState();
}
