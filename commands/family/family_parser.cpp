// The frame every command-family grammar runs in: the statement's command
// word read and held for the parser, the family's parser run, its
// read-ahead released and its option words cleared, nested runs kept apart.
#include "commands/family/family_parser.h"

#include <cstring>
#include <string>
#include <utility>

#include "cmdlang/families/family_operands.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"

namespace {

int &depth() {
    static int runs = 0;
    return runs;
}

// Puts an outer run's reader and option words aside for the length of an
// inner run, and brings them back.
class NestedRun {
public:
    explicit NestedRun(FamilyReader &reader) : reader_(reader), nested_(depth() > 0) {
        if (nested_) {
            saved_ = std::move(reader_);
            reader_ = FamilyReader{};
            reader_.before_scan = saved_.before_scan;
            primer_save(1);
        }
        ++depth();
    }
    ~NestedRun() {
        --depth();
        if (nested_) {
            reader_ = std::move(saved_);
            primer_save(0);
        }
    }
    NestedRun(const NestedRun &) = delete;
    NestedRun &operator=(const NestedRun &) = delete;

private:
    FamilyReader &reader_;
    FamilyReader saved_;
    bool nested_;
};

}  // namespace

int family_refuse_statement(int family) { return family_refuse_word(family, main_grammar_word_text()); }

int family_refuse_word(int family, const char *word) {
    // The hook's own empty-entry answer, given by emptying the entry for
    // the length of the call.
    StatementHooks &hooks = statement_hooks();
    int (*const self)() = hooks.family_grammar[family];
    hooks.family_grammar[family] = nullptr;
    const int result = shook_family_grammar(family, word);
    hooks.family_grammar[family] = self;
    return result;
}

int family_run_statement(const FamilyGrammar &grammar) {
    FamilyReader &r = *grammar.reader;
    NestedRun nested(r);
    // Tokens kept after a question follow the answer's first token.
    if (!r.keep_held) r.held.clear();
    r.keep_held = false;
    r.result = 0;
    r.end_of_input = false;
    r.end_after_run = 0;
    const int first = cmd_yylex();
    const SemanticValue value = lex_value();
    if (!grammar.parses(first)) {
        r.held.clear();
        if (grammar.refuse) return grammar.refuse(first);
        // A run inside another statement names its own word, not the
        // outer statement's.
        return depth() > 1 ? family_refuse_word(grammar.family, value.text) : family_refuse_statement(grammar.family);
    }
    r.command = first;
    // open may stand another first token in for the command word (a
    // statement that means something else as a question's answer).
    if (grammar.open) grammar.open(first);
    // The rest of the statement is no command word.
    lex_state().word_state = 1;
    family_hold_front(r, r.command, value);
    const int parsed = grammar.parse();
    if (parsed != 0) r.result = 1;
    if (grammar.close) grammar.close(parsed);
    if (parsed != 0 && !r.release_after_error) r.held.clear();
    // A terminator read ahead goes back to the input; tokens read ahead
    // after a question belong to its answer.
    if (!r.keep_held) held_tokens_release(r.held);
    if (parsed == 0 && r.end_after_run) family_push_back_end(r.end_after_run);
    r.end_after_run = 0;
    if (!r.keep_words) primer_clear();
    if (parsed == 0 || r.release_after_error) lex_restart_statement();
    return r.result;
}

int family_next_token(FamilyReader &reader, SemanticValue *value) {
    int token = 0;
    if (held_tokens_pop(reader.held, &token, value)) return token;
    if (reader.before_scan) reader.before_scan();
    token = cmd_yylex();
    *value = lex_value();
    return token;
}

void family_hold_front(FamilyReader &reader, int token, const SemanticValue &value) {
    reader.held.emplace_front(token, value);
}

namespace {

bool ends_name(int token) { return token == ',' || token == ';' || token == '\n' || token == 0; }

std::string name_piece(int token, const SemanticValue &value) {
    if (token > 0 && token < 256) return std::string(1, char(token));
    return value.text;
}

}  // namespace

void family_read_file_name(FamilyReader &reader, int first, const SemanticValue &first_value, SemanticValue *out,
                           int closing) {
    grammar_file_name_begin();
    primer_suspend();
    std::string joined;
    int token = first;
    SemanticValue value = first_value;
    for (;;) {
        if (token < 0 && !held_tokens_pop(reader.held, &token, &value)) {
            token = cmd_yylex();
            value = lex_value();
        }
        if (ends_name(token) || (closing && name_piece(token, value) == std::string(1, char(closing)))) {
            family_hold_front(reader, token, value);
            break;
        }
        joined += name_piece(token, value);
        token = -1;
    }
    primer_resume();
    *out = SemanticValue{};
    gv_text(*out, grammar_file_name_end(joined));
}

int family_operand(FamilyReader &reader, int kind, int first, const SemanticValue &first_value, SemanticValue *out,
                   int ok_token) {
    FamilyOperand result;
    if (family_read_operand(kind, first, first_value, &result) != 0) return kFamilyUndefinedToken;
    if (result.next_token >= 0) family_hold_front(reader, result.next_token, result.next_value);
    *out = result.value;
    return ok_token;
}

void family_register_words(const FamilyOptionWord *words, int count) {
    for (int k = 0; k < count; ++k) primer_add(words[k].token, words[k].text, words[k].minimum);
}

void family_push_back_end(int terminator) {
    if (terminator) cmd_unget_char(terminator);
}

void family_set_result(FamilyReader &reader, int result) { reader.result = result; }

void family_report_error(const FamilyReader &reader, const char *message) {
    if (reader.end_of_input) return;
    grammar_report_error(message);
}

bool family_ends_statement(int token) { return token == ';' || token == '\n' || token == 0; }

void family_run_inner_statement(FamilyReader &reader, int family, int command, const char *word, bool refused,
                                SemanticValue *value) {
    int terminator = -1;
    if (!statement_hooks().family_grammar[family] || refused) {
        do terminator = cmd_yylex();
        while (!family_ends_statement(terminator));
        if (terminator) cmd_unget_char(terminator);
    }
    cmd_set_pending_token(command);
    const int result = refused ? family_refuse_word(family, word) : shook_family_grammar(family, word);
    if (terminator >= 0) family_hold_front(reader, terminator, SemanticValue{});
    *value = SemanticValue{};
    value->number = result;
    lex_state().word_state = 1;
}
