// Composing the interpreter's error and warning lines: prefix, position in
// the command file, text and source line, then the IF-error flag and the
// discarding of the rest of the statement.
#include "cmdlang/messages/message_lines.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/command_files/command_files.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/text/string_services.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

constexpr size_t kLineBuffer = 268;  // composed line and source line, with the NUL
constexpr size_t kWarningBuffer = 256;

const char *severity_prefix(int severity) {
    if (severity == kSeverityError) return "(E) ";
    if (severity == kSeverityWarning) return "(W) ";
    return "";
}

std::string cut(std::string text, size_t size) {
    if (text.size() > size - 1) text.resize(size - 1);
    return text;
}

}  // namespace

extern "C" {

int cmd_report_line(const char *text, int severity, int with_position, int with_source_line, int set_iferr,
                    int flush_rest) {
    InputState &s = input_state();
    if (s.one_shot_silence) {
        s.one_shot_silence = 0;
        return 0;
    }
    const MacroFrame &f = *s.frame;
    if (!f.protected_text && !msg_prefix_suppressed()) {
        const char *prefix = severity_prefix(severity);
        const char *body = text ? text : "";
        if (*prefix && std::strncmp(body, prefix, 4) == 0) body += 4;
        std::string line = prefix;
        const bool in_file = f.kind == kLevelCommandFile;
        char source[kLineBuffer] = "";
        int line_number = 0, column = 0;
        if ((in_file && with_position) || with_source_line) cmd_source_line(1, source, &line_number, &column);
        if (in_file && with_position) {
            char label[136];
            cmd_file_label(label);
            char position[200];
            std::snprintf(position, sizeof position, "[%s] Line %d.%d ", label, line_number, column);
            line += position;
        }
        line += body;
        if (with_source_line && source[0]) {
            line += ": ";
            line += source;
        }
        cmd_print_text(cut(line, kLineBuffer).c_str());
        if (flush_rest && f.kind == kLevelKeyboard && cmd_more_on_line()) {
            char rest[96];
            if (get_message_text_by_value(6, 7, rest) == 0) std::strcpy(rest, "Rest of the command line has been ignored");
            cmd_print_text(rest);
        }
    }
    if (set_iferr) cmd_set_iferr_failed();
    if (flush_rest) lex_discard_rest();
    return 0;
}

int cmd_error(const char *text) { return cmd_report_line(text, kSeverityError, 1, 1, 1, 1); }

void cmd_warning(const char *text) {
    const MacroFrame &f = *input_state().frame;
    if (f.protected_text || !text || !*text) return;
    char source[kLineBuffer];
    int line_number = 0, column = 0;
    cmd_source_line(1, source, &line_number, &column);
    std::string line = "(W) ";
    if (f.kind != kLevelKeyboard)
        line += "Line " + std::to_string(line_number) + "." + std::to_string(column) + " ";
    line += cut(text, kWarningBuffer);
    line += ": ";
    line += cut(source, kWarningBuffer);
    cmd_print_text(cut(line, kWarningBuffer).c_str());
}

void cmd_source_line(int mode, char *out, int *line, int *column) {
    const MacroFrame &f = *input_state().frame;
    out[0] = 0;
    *line = 0;
    *column = 0;
    const char *origin = f.origin;
    const char *read = f.read;
    if (!origin || !read || origin > read) return;
    // Mode 1 stops before the last character read, so that right after a
    // newline the line that just ended is reported.
    const char *end = mode == 1 && read > origin ? read - 1 : read;
    int newlines = 0;
    const char *start = origin;
    for (const char *p = origin; p < end; ++p)
        if (*p == '\n') {
            ++newlines;
            start = p + 1;
        }
    *line = newlines;  // lines started less one: an added leading newline makes the first line 1
    std::string raw;
    for (const char *p = start; p < read && *p != '\n' && raw.size() < kLineBuffer - 1; ++p) raw += *p;
    char expanded[kLineBuffer];
    text_expand_carets(expanded, raw.c_str());
    std::string text = expanded;
    // The echo of a prompted input statement shows what follows its ";".
    if (text.size() > 2 && text[0] == '@') {
        size_t semi = text.find(';');
        text = semi == std::string::npos ? std::string() : text.substr(semi + 1);
        if (!text.empty() && text[0] == '%') text.clear();
    }
    text = cut(text, kLineBuffer);
    std::memcpy(out, text.c_str(), text.size() + 1);
    *column = int(text.size());
}

void cmd_file_label(char *out) {
    const std::string name = cmd_current_file_name();
    size_t last = name.find_last_of("/\\");
    size_t second = last == std::string::npos || last == 0 ? std::string::npos : name.find_last_of("/\\", last - 1);
    std::string label = second == std::string::npos ? name : "..." + name.substr(second);
    label = cut(label, 136);
    std::memcpy(out, label.c_str(), label.size() + 1);
}

void cmd_set_iferr_failed(void) { set_iferr(3); }

}  // extern "C"
