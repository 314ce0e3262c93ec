// The file grammar's token reader: per-statement option words, file names
// read whole, operands read by the main grammar, raw rests of lines.
#include "commands/files/file_tokens.h"

#include <deque>
#include <string>
#include <utility>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/family/family_parser.h"
#include "commands/files/plot_actions.h"
#include "commands/files/save_actions.h"

int fil_yyparse_statement();

namespace {

// Where the reader is in SAVE's description.
enum DescriptionPhase {
    kDescriptionNone = 0,
    kDescriptionAfterName,  // right after the saved name
    kDescriptionSameLine,   // the line after "," (or after a "!"): terminators end it
    kDescriptionLines,      // the lines that follow, up to an empty line
};

const char *const kDescriptionPrompt = "Description >";

struct ReaderState {
    FamilyReader reader;
    int command = 0;            // the statement's command token
    int words = kFileWordsNone; // the words registered before the next token
    int option_words = kFileWordsNone;  // the statement's words once its name is read
    bool command_pending = false;  // the command token is still to be returned
    bool name_next = false;     // the next token that is no option word begins a name
    bool dollar_allowed = false;
    bool split_pending = false; // "split" seen: its "=" is followed by a name
    bool save_p = false;        // SAVE p: a "," may come before the name
    int description = kDescriptionNone;  // SAVE: where in the description the reader is
    bool line_empty = true;     // nothing of the current description line read yet
    bool lines_read = false;    // a description line of this statement has ended
    bool code_line = false;     // the description line began with "("
    bool p_comma = false;       // SAVE p, name: the partition form
    bool prompt_kept = false;   // the description goes on at the next typed line
    bool inner_next = false;    // DUMP: a view statement may begin here
    bool angle = false;         // inside an "a=" value
    int bracket_depth = 0;      // "[" ... "]" of two direction points
};

ReaderState &rs() {
    static ReaderState state;
    return state;
}

// The placement words of GET, UPDATE and ETCH; GET's reference words
// follow them.
const FamilyOptionWord kPlacementWords[] = {
    {kFwI, "i=", 1}, {kFwO, "o=", 1}, {kFwF, "f=", 1}, {kFwA, "a=", 1},     {kFwX, "x=", 1},     {kFwY, "y=", 1},
    {kFwZ, "z=", 1}, {kFwE, "e=", 1}, {kFwM, "m=", 1}, {kFwT, "t=", 1},     {kFwCol, "col=", 3}, {kFwRol, "rol=", 1},
    {kFwP, "p", 1}};
const FamilyOptionWord kReferenceWords[] = {{kFwR, "r", 1}, {kFwTr, "tr", 2}};

// The words of each context, in the order they are registered: the
// placement words first where placement is set (with the reference words
// where reference is), then the context's own.
struct ContextWords {
    int context;
    bool placement;
    bool reference;
    FamilyOptionWord words[6];
};

const ContextWords kContextWords[] = {
    {kFileWordsGet, true, true, {}},
    {kFileWordsUpdateFirst, false, false, {{kFwOff, "off", 3}}},
    {kFileWordsUpdate, true, false, {}},
    {kFileWordsEtch, true, false, {{kFwHatch, "hatch", 1}, {kFwSplit, "split=", 1}}},
    {kFileWordsAngle, false, false, {{kFwRotate, "r?", 1}}},
    {kFileWordsSave, false, false, {{kFwP, "p", 1}, {kFwOn, "on", 2}, {kFwOff, "off", 3}}},
    {kFileWordsUndo, false, false,
     {{kFwOn, "on", 2}, {kFwOff, "off", 3}, {kFwSkip, "skip=", 1}, {kFwIndex, "index=", 3}, {kFwPause, "pause", 1},
      {kFwAwake, "awake", 1}}},
    {kFileWordsDraw, false, false, {{kFwM, "m=", 1}}},
    {kFileWordsImport, false, false, {{kFwImportA, "a", 1}}},
    {kFileWordsM2ascii, false, false, {{kFwBackground, "background", 1}, {kFwPartition, "partition", 1}}},
    {kFileWordsA2model, false, false, {{kFwAppend, "append", 1}, {kFwSplit, "split=", 1}}},
};

// The option table holds the words of the current context; it is filled
// again before every token, so that a word may be given more than once.
void register_words() {
    primer_clear();
    for (const ContextWords &c : kContextWords) {
        if (c.context != rs().words) continue;
        if (c.placement) family_register_words(kPlacementWords);
        if (c.reference) family_register_words(kReferenceWords);
        for (const FamilyOptionWord &w : c.words)
            if (w.text) family_register_words(&w, 1);
        return;
    }
}

int raw_token(SemanticValue *value) { return family_next_token(rs().reader, value); }

void hold_front(int token, const SemanticValue &value) { family_hold_front(rs().reader, token, value); }

bool is_option(int token) { return token >= kFwX && token <= kFwImportA; }

// The text a token of a name stands for.

// The rest of the statement up to ";" or the line end, read raw.
void hold_rest() {
    char text[512] = "";
    cmd_read_word(text, ";\n");
    SemanticValue value{};
    gv_text(value, text);
    rs().reader.held.emplace_back(kFtRest, value);
}

int operand(int kind, int first, const SemanticValue &value, SemanticValue *out) {
    return family_operand(rs().reader, kind, first, value, out, kind == kFamilyOperandPoint ? kFtPoint : kFtNumber);
}

int terminator_token(int token) {
    if (token == 0) return kFtEndOfInput;
    return token == ';' ? kFtSemicolon : kFtLineEnd;
}

int description_terminator(int token);

// The saved name has been read: the description prompt and its answer token
// are made ready.
void description_begin() {
    rs().description = kDescriptionAfterName;
    cmd_store_prompt(kDescriptionPrompt);
    cmd_set_prompt_token(kFtDescriptionAnswer);
}

// The token after the command word, which may begin a name.
int name_position(int token, SemanticValue *value, const SemanticValue &raw) {
    ReaderState &s = rs();
    if (family_ends_statement(token)) {
        s.name_next = false;
        // SAVE p alone saves under the name "p": its description follows.
        if (s.command == CMD_SAVE && s.save_p && !s.p_comma) {
            description_begin();
            return description_terminator(token);
        }
        return terminator_token(token);
    }
    if (token == ',') {
        // SAVE p, name and DRAW lists keep the name position.
        if (s.save_p) s.p_comma = true;
        return ',';
    }
    if (is_option(token)) {
        switch (token) {
            case kFwP:
                s.save_p = true;
                s.words = kFileWordsNone;
                break;
            case kFwOn:
            case kFwOff:
                s.name_next = false;
                if (s.command == CMD_SAVE) hold_rest();
                break;
            default: s.name_next = false; break;
        }
        return token;
    }
    if (token == '$' && s.dollar_allowed) {
        s.dollar_allowed = false;
        s.words = kFileWordsNone;
        return '$';
    }
    family_read_file_name(s.reader, token, raw, value, s.command == kFtModelReference ? '>' : 0);
    s.name_next = false;
    s.dollar_allowed = false;
    s.words = s.option_words;
    if (s.command == CMD_SAVE) description_begin();
    return kFtName;
}

// The context that the command word opens.
void open_statement(int command) {
    ReaderState &s = rs();
    s = ReaderState{std::move(s.reader), command};
    s.reader.before_scan = register_words;
    // A statement refused halfway gives its terminator back to the input.
    s.reader.release_after_error = true;
    s.command_pending = true;
    s.name_next = true;
    switch (command) {
        case CMD_GET:
            s.dollar_allowed = true;
            s.option_words = kFileWordsGet;
            break;
        case kFtModelReference: s.option_words = kFileWordsGet; break;
        case CMD_UPDATE:
            s.words = kFileWordsUpdateFirst;
            s.option_words = kFileWordsUpdate;
            break;
        case CMD_ETCH: s.option_words = kFileWordsEtch; break;
        case CMD_SAVE: s.words = kFileWordsSave; break;
        case CMD_DRAW:
            s.words = kFileWordsDraw;
            s.option_words = kFileWordsDraw;
            break;
        case CMD_IMPORT: s.option_words = kFileWordsImport; break;
        case CMD_M2ASCII: s.option_words = kFileWordsM2ascii; break;
        case CMD_A2MODEL: s.option_words = kFileWordsA2model; break;
        case CMD_EXPORT: break;
        case CMD_UNDO:
            s.name_next = false;
            s.words = kFileWordsUndo;
            break;
        case CMD_CVS:
            s.name_next = false;
            hold_rest();
            break;
        case CMD_DUMP: break;
        case kFtDescriptionAnswer:
            s.name_next = false;
            s.description = kDescriptionLines;
            s.line_empty = true;
            break;
        default: s.name_next = false; break;
    }
}

bool file_command(int token) {
    switch (token) {
        case CMD_GET: case CMD_UPDATE: case CMD_ETCH: case CMD_SAVE: case CMD_DRAW: case CMD_IMPORT:
        case CMD_EXPORT: case CMD_M2ASCII: case CMD_A2MODEL: case CMD_UNDO: case CMD_REDO: case CMD_STACK:
        case CMD_BOOKMARK: case CMD_CVS: case CMD_DUMP: case kFtDescriptionAnswer: case kFtModelReference:
            return true;
        default: return false;
    }
}

bool position_ref_token(int token) { return token == TK_PNTVAR || token == TK_P_WORD || token == TK_PN_WORD; }

// The family of a view statement that DUMP may carry; -1 for any other.
int inner_family(int token) {
    switch (token) {
        case CMD_HIDE: case CMD_SHADE: case CMD_PERSPECTIVE: case CMD_ORTHOGONAL: case CMD_ISOMETRIC:
        case CMD_UNDERNEATH: case CMD_PLANIMETRIC: case CMD_WEST: case CMD_EAST: case CMD_NORTH: case CMD_SHOW:
            return kFamilyDisplay;
        case CMD_WHERE: case CMD_GRID: return kFamilyGui;
        case CMD_VANE: case CMD_TEXT: return kFamilySettings;
        default: return -1;
    }
}

// Runs one view statement of DUMP in its own family, exactly as the main
// grammar would; its terminator is read next.
int inner_statement(SemanticValue *value) {
    ReaderState &s = rs();
    s.inner_next = false;
    set_lex_mode(0);  // the statement begins with its command word
    const int token = cmd_yylex();
    const SemanticValue word = lex_value();
    if (family_ends_statement(token)) {
        if (token == ';') s.inner_next = true;
        return terminator_token(token);
    }
    const int family = inner_family(token);
    if (family < 0) return kFamilyUndefinedToken;
    family_run_inner_statement(s.reader, family, token, word.text, false, value);
    return kFtInnerStatement;
}

int prompt_end(int token = kFtPromptEnd) {
    rs().prompt_kept = true;
    return token;
}

// A terminator inside SAVE's description.
int description_terminator(int token) {
    ReaderState &s = rs();
    if (token == 0) {
        // The answer token comes back at the end of the typed input, before
        // the next line is typed: the description waits for that line.
        if (s.command == kFtDescriptionAnswer && s.line_empty && !s.lines_read) return prompt_end(kFtAwaitLine);
        return kFtEndOfInput;
    }
    switch (s.description) {
        case kDescriptionAfterName:
            if (token == ';') {
                s.description = kDescriptionNone;
                return kFtSemicolon;
            }
            // A line end: at the keyboard the next typed line is the first
            // description line; in a command file the lines follow here.
            if (cmd_apply_prompt()) return prompt_end();
            s.description = kDescriptionLines;
            s.line_empty = true;
            lex_state().word_state = 1;  // a description line begins with no command word
            return kFtDescriptionStart;
        case kDescriptionLines:
            if (s.line_empty) return terminator_token(token);  // an empty line ends
            if (token == '\n' && cmd_apply_prompt()) return prompt_end();
            s.line_empty = true;
            s.lines_read = true;
            lex_state().word_state = 1;
            return kFtLineSeparator;
        default: return terminator_token(token);
    }
}

// A token inside SAVE's description: text expressions are evaluated by
// the main grammar's rules; any other word, number or sign is taken as it
// was typed, so that a line of plain words is one text. "(" at the start of
// a line opens the code line, ")" closes it.
int description_token(int token, const SemanticValue &raw, SemanticValue *value) {
    ReaderState &s = rs();
    if (family_ends_statement(token)) return description_terminator(token);
    if (token == ',' && s.description == kDescriptionAfterName) {
        s.description = kDescriptionSameLine;
        return ',';
    }
    const bool line_start = s.line_empty;
    s.line_empty = false;
    if (line_start) s.code_line = false;
    if (token == '!' && line_start) {
        s.description = kDescriptionSameLine;  // "!" ends the statement at its terminator
        return '!';
    }
    if (token == '(' && line_start) {
        s.code_line = true;
        return '(';
    }
    if (token == ',' || (token == ')' && s.code_line)) return token;
    if (family_token_begins_text(token)) return family_operand(s.reader, kFamilyOperandText, token, raw, value, kFtText);
    std::string text = raw.text;
    if (text.empty() && token > ' ' && token < 127) text = std::string(1, char(token));
    if (text.empty()) return kFamilyUndefinedToken;
    *value = SemanticValue{};
    gv_text(*value, text);
    return kFtText;
}

}  // namespace

int fil_yylex(SemanticValue *value) {
    ReaderState &s = rs();
    if (s.inner_next && s.reader.held.empty()) return inner_statement(value);
    SemanticValue raw;
    const int token = raw_token(&raw);
    *value = raw;
    if (s.command_pending) {
        s.command_pending = false;
        return token;
    }
    if (s.name_next) return name_position(token, value, raw);
    if (s.angle) {
        // An "a=" value ends at a comma outside its brackets.
        if (token == '[') ++s.bracket_depth;
        if (token == ']') --s.bracket_depth;
        if (family_ends_statement(token) || (token == ',' && s.bracket_depth <= 0)) fil_angle_end();
    }
    if (s.description && (family_ends_statement(token) || token == ',')) return description_token(token, raw, value);
    if (family_ends_statement(token)) {
        if (s.command == CMD_DUMP && token == ';') s.inner_next = true;
        return terminator_token(token);
    }
    if (token == kFtRest || token == kFtName || token == kFtText) return token;
    // The ">" that closes a model-file reference.
    if (s.command == kFtModelReference && (token == '>' || std::string(raw.text) == ">")) return '>';
    if (token == kFwA) {
        fil_angle_begin();
        return token;
    }
    if (token == ',') {
        if (s.command == CMD_DRAW) s.name_next = true;
        if (s.command == CMD_DUMP) s.inner_next = true;
        return ',';
    }
    if (token == kFwSplit) {
        s.split_pending = true;
        return token;
    }
    if (token == '=' && s.split_pending) {
        s.split_pending = false;
        // The second name is read with the option words suspended.
        primer_suspend();
        SemanticValue first_value;
        primer_clear();
        const int first = cmd_yylex();
        first_value = lex_value();
        primer_resume();
        if (first == ',' || family_ends_statement(first)) {
            hold_front(first, first_value);
            return '=';
        }
        SemanticValue name;
        family_read_file_name(s.reader, first, first_value, &name);
        hold_front(kFtName, name);
        return '=';
    }
    if (s.description) return description_token(token, raw, value);
    const bool placement = !s.angle && (s.option_words == kFileWordsGet || s.option_words == kFileWordsUpdate ||
                                        s.option_words == kFileWordsEtch);
    if (placement && position_ref_token(token)) return kFtPointRef;
    // A word that begins with P names a numbered point (P12) or a point (PX).
    if (placement && token == TK_WORD && (raw.text[0] == 'P' || raw.text[0] == 'p')) return kFtPointRef;
    if (placement && token == TK_P_PREFIX) {
        // A numbered point: "P" and its number.
        SemanticValue number;
        const int next = raw_token(&number);
        if (next != TK_INTEGER) {
            hold_front(next, number);
            return kFamilyUndefinedToken;
        }
        gv_text(*value, std::string("P") + number.text);
        return kFtPointRef;
    }
    if (family_token_begins_number(token)) return operand(kFamilyOperandNumber, token, raw, value);
    if (family_token_begins_point(token)) return operand(kFamilyOperandPoint, token, raw, value);
    return token;
}

void fil_angle_begin(void) {
    rs().angle = true;
    rs().bracket_depth = 0;
    rs().words = kFileWordsAngle;
}

void fil_angle_end(void) {
    rs().angle = false;
    rs().words = rs().option_words;
}

void fil_push_back_end(int terminator) { family_push_back_end(terminator); }

void fil_set_result(int result) { family_set_result(rs().reader, result); }

void fil_description_abandon(void) {
    rs().description = kDescriptionNone;
    cmd_restore_prompt();
    cmd_set_prompt_token(0);
}

void fil_yyerror(const char *message) { family_report_error(rs().reader, message); }

namespace {

// The end of a statement: an error inside DUMP ends its plot output, and a
// description that has ended (or was abandoned by an error) has its file
// closed and the default prompt back.
void close_statement(int parsed) {
    ReaderState &s = rs();
    if (parsed != 0 && s.command == CMD_DUMP) dump_close();
    if (s.description != kDescriptionNone && !s.prompt_kept) {
        if (parsed != 0) save_description_close();
        fil_description_abandon();
    }
}

}  // namespace

int prs_file_grammar(void) {
    static const FamilyGrammar grammar{kFamilyFile, &rs().reader, file_command, open_statement,
                                       fil_yyparse_statement, close_statement};
    return family_run_statement(grammar);
}
