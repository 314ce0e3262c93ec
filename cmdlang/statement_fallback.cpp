// The interim statement runner: reads each statement of a line through the
// token entry, runs the few statements that belong to the input levels
// themselves and reports the others as not available.
#include "cmdlang/statement_fallback.h"

#include <cstring>
#include <string>

#include "cmdlang/command_files.h"
#include "cmdlang/command_tokens.h"
#include "cmdlang/input_levels.h"
#include "cmdlang/interp_hooks.h"
#include "cmdlang/lexer_state.h"
#include "cmdlang/message_lines.h"
#include "cmdlang/tokens.h"

namespace {

// The rest of the statement as written; the ";" or newline that ends it
// stays in the input.
std::string raw_rest() {
    char text[133];
    cmd_read_word(text, ";\n");
    std::string s = text;
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    return s;
}

// The text of an output list given as one quoted text, or as it stands.
std::string unquoted(std::string s) {
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') return s.substr(1, s.size() - 2);
    return s;
}

// Reads the tokens up to the end of the statement; returns the token that
// ended it (";", newline or 0).
int skip_to_end() {
    for (;;) {
        const int token = cmd_yylex();
        if (token == ';' || token == '\n' || token == 0) return token;
    }
}

// After every statement, as the grammar does.
int end_statement() {
    cmd_set_statement_mark(0);
    lex_restart_statement();
    set_lex_mode(0);
    return hook_statement_end();
}

}  // namespace

int statement_fallback_run() {
    for (;;) {
        const int token = cmd_yylex();
        if (token == 0) return 0;
        if (token == '\n') {
            set_lex_mode(0);
            return 0;
        }
        if (token == ';') {
            set_lex_mode(0);
            continue;
        }
        if (token == TK_HOOKED) {
            lex_reset_statement();
            return 0;
        }
        int ended_by = 0;
        switch (token) {
            case CMD_NONE:
                ended_by = skip_to_end();
                break;
            case CMD_DO:
            case CMD_CALL: {
                lex_set_no_function(1);
                const std::string name = raw_rest();
                if (name.empty()) {
                    cmd_leave_interrupt();
                    if (const int r = end_statement()) return r;
                    continue;
                }
                cmd_set_run_name(name.c_str());
                if (token == CMD_CALL) cmd_set_called_by_call();
                set_lex_mode(0);
                cmd_run_command_file();
                return 0;  // the file runs as the next input
            }
            case CMD_BREAK:
                cmd_break(unquoted(raw_rest()).c_str());
                set_lex_mode(0);
                return 0;
            case CMD_PAUSE: {
                const std::string text = unquoted(raw_rest());
                if (cmd_pause(text.c_str())) {
                    set_lex_mode(0);
                    return 0;  // the level waits for the user
                }
                if (const int r = end_statement()) return r;
                continue;
            }
            default: {
                // Named by its first word as typed: the source line would
                // also show what the scanner has read ahead.
                const std::string word = lex_value().text;
                ended_by = skip_to_end();
                cmd_report_line(("Statement not available: " + word).c_str(), kSeverityError, 1, 0, 1, 0);
                break;
            }
        }
        if (const int r = end_statement()) return r;
        if (ended_by != ';') return 0;
    }
}
