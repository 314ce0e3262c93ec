// The DETAILS group of the model commands: its token reader over the
// family's shared one (line ends told apart by where they stand, the file
// name read whole, point variables read as points) and the actions that
// drive the pipe detailing worker and the dialogue's prompts.
#include "commands/model/details/details_commands.h"

#include <cctype>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/family/family_parser.h"
#include "commands/files/detailing/pipe_details.h"
#include "commands/model/model_groups.h"
#include "commands/model/model_tokens.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

int details_yyparse_statement();

namespace {

const char *const kPrompt = "Pipe Detailing Data";
constexpr size_t kNameLimit = 132;

struct DetailsLexState {
    bool line_content = false;  // something was read on the current line
    bool name_next = false;     // the file line begins: a name may follow
    int line_ends = 0;          // line ends read in this statement
    int first = 0;              // the statement's first token
    int terminator = 0;         // the ";" or line end read last (0: none)
};

DetailsLexState &ls() {
    static DetailsLexState state;
    return state;
}

bool owns(int command) { return command == CMD_DETAILS || command == kDtFileLine || command == kDtGroupLine; }

void register_words(int command) {
    if (command == CMD_DETAILS) primer_add(kDwP, "p", 1);
}

bool reads_points(int) { return false; }

int parse() { return details_yyparse_statement(); }

bool at_keyboard() { return cmd_get_exec_mode() == kLevelKeyboard; }

// The first character ahead (blanks passed over), left in the input.
int peek_char() {
    int c = cmd_raw_char();
    while (c == ' ' || c == '\t') c = cmd_raw_char();
    if (c) cmd_unget_char(c);
    return c;
}

// The rest of the line after a refused step, so that it is not read as a
// statement of its own.
void skip_line() {
    SemanticValue v;
    int token = mdl_yylex(&v);
    while (token != kMtLineEnd && token != kMtSemicolon && token != kMtEndOfInput) token = mdl_yylex(&v);
    ls().terminator = token == kMtLineEnd ? '\n' : token == kMtSemicolon ? ';' : 0;
}

// The dialogue ends: the prompt is the default again, and the terminator
// that ended it goes back to the input for the main grammar.
void end_dialogue() {
    cmd_clear_prompt_state();
    if (ls().terminator) family_push_back_end(ls().terminator);
    ls().terminator = 0;
}

void ask(int token) {
    cmd_store_prompt(kPrompt);
    cmd_set_prompt_token(token);
    cmd_apply_prompt();
}

int worker(int step) {
    int error = 0;
    pipe_details_step(&error, &step);
    return error;
}

}  // namespace

const ModelCommandGroup &details_command_group() {
    static const ModelCommandGroup group = {owns, register_words, reads_points, parse};
    return group;
}

int dtl_yylex(SemanticValue *value) {
    DetailsLexState &s = ls();
    if (s.name_next) {
        s.name_next = false;
        const int c = peek_char();
        if (c != '!' && c != ';' && c != '\n' && c != 0) {
            s.line_content = true;
            mdl_read_file_name(value);
            return kDtName;
        }
    }
    SemanticValue raw;
    const int token = mdl_yylex(&raw);
    *value = raw;
    s.terminator = token == kMtLineEnd ? '\n' : token == kMtSemicolon ? ';' : 0;
    switch (token) {
        case CMD_DETAILS:
        case kDtFileLine:
        case kDtGroupLine:
            s = DetailsLexState();
            s.first = token;
            s.line_content = token == CMD_DETAILS;
            s.name_next = token == kDtFileLine;
            if (token != CMD_DETAILS) mdl_command(token);
            return token;
        case kMtLineEnd: {
            const bool content = s.line_content;
            s.line_content = false;
            // In a command file the line after the statement line names
            // the file.
            if (++s.line_ends == 1 && s.first == CMD_DETAILS) s.name_next = true;
            if (!content) return kDtEmptyLine;
            return at_keyboard() ? kDtPromptEnd : kDtLineEnd;
        }
        case kMtSemicolon: s.line_content = true; return kDtSemicolon;
        case kMtEndOfInput: return kDtEndOfInput;
        case TK_PNTVAR:
        case TK_PNTARRAY:
            s.line_content = true;
            return mdl_read_point(token, raw, value) == kMtPoint ? int(kDtPoint) : kFamilyUndefinedToken;
        default: s.line_content = true; return token;
    }
}

void dtl_yyerror(const char *message) {
    mdl_yyerror(message);
    end_dialogue();
}

void details_begin(void) {
    mdl_command(CMD_DETAILS);
    const double origin[3] = {0, 0, 0};
    pipe_details_set_point(origin);
    worker(1);
    cmd_store_prompt(kPrompt);
    cmd_set_prompt_token(kDtFileLine);
}

int details_statement_line_end(void) {
    cmd_apply_prompt();
    mdl_set_result(0);
    return 1;
}

int details_file(const char *name) {
    std::string n = name ? name : "";
    const size_t slash = n.find_last_of("/\\");
    if (n.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) n += ".DAT";
    for (char &c : n) c = char(std::toupper(static_cast<unsigned char>(c)));
    n += ",";
    if (n.size() > kNameLimit) {
        print_text_line("(E) File name is too long. Maximum length is 132 characters");
        set_iferr(3);
        worker(6);
        skip_line();
        end_dialogue();
        return 0;
    }
    pipe_details_set_name(n.c_str());
    if (worker(2)) {
        skip_line();
        end_dialogue();
        return 0;
    }
    cmd_set_prompt_token(kDtGroupLine);
    return 1;
}

int details_point(const double point[3]) {
    // A point variable that was never given a value is passed over.
    if (is_undefined_point(point)) return 1;
    pipe_details_set_point(point);
    if (!worker(3)) return 1;
    skip_line();
    end_dialogue();
    return 0;
}

int details_branch(int open) {
    if (!worker(open ? 4 : 5)) return 1;
    skip_line();
    end_dialogue();
    return 0;
}

void details_prompt_again(int file_line) {
    if (!at_keyboard()) {
        details_finish();
        return;
    }
    ask(file_line ? kDtFileLine : kDtGroupLine);
    mdl_set_result(999);
}

void details_finish(void) {
    worker(7);
    end_dialogue();
    mdl_set_result(0);
}

void details_end_of_input(void) {
    // At the keyboard the line typed at the prompt is still to come.
    if (at_keyboard()) {
        mdl_set_result(1);
        return;
    }
    details_finish();
}

void details_abandon(void) {
    worker(6);
    cmd_restore_prompt();
    end_dialogue();
    mdl_set_result(0);
}
