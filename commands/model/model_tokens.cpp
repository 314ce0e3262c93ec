// The model family's token reader and statement actions: each command
// registers its option words, the type letters of i= are option words only
// up to the end of its value, free texts are read with the option table
// suspended, and the statement end hands the filter to the treatment
// worker. Commands whose workers are not built answer with an "(E) " line.
#include "commands/model/model_tokens.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/family/family_parser.h"
#include "commands/model/selection/fragment_list.h"
#include "commands/model/selection/item_filter.h"
#include "commands/model/housekeeping/item_report.h"
#include "commands/model/housekeeping/kill_items.h"
#include "commands/model/meet/meet_commands.h"
#include "commands/model/measure/measure_commands.h"
#include "commands/model/model_groups.h"
#include "commands/model/selection/selection_commands.h"
#include "kernel/state/current_attributes.h"
#include "kernel/text/int_operand.h"
#include "kernel/messages/messages.h"
#include "model/index/name_index.h"
#include "model/index/partitions.h"
#include "commands/model/transforms/transform_tail.h"
#include "commands/model/transforms/transforms.h"
#include "commands/model/treat4.h"
#include "cmdlang/coordinates/coordinate_input.h"

int mdl_yyparse(void);

namespace {

struct ReaderState {
    FamilyReader reader;
    int command = 0;
    int count = 1;           // KILL, LAST, ADVANCE
    std::string number_target, text_target;  // WHAT
    int position = 0;        // tokens returned in this statement
    int type_depth = -1;     // -1: no i= value open; else parenthesis depth inside it
    bool type_started = false;
    bool read_name = false;  // the next token is a name read with the table suspended
    bool read_patterns = false;  // the next token is the model file names of i=$
    bool read_file_name = false;  // the next tokens are one file name (selection group)
    int region_operands = 0;  // operands of a filter's region still to come (a point first)
    bool refused = false;    // an operand was out of range: the worker does not run
};

ReaderState &rs() {
    static ReaderState state;
    return state;
}

const char *const kTypeLetters = "|f|s|l|p|m|c|a|d|u|n|cl|xg|xb|xp|xf|xc|xs|xbe||";
const char *const kShapeLetters = "|xbf|xbv|xcv|xfe|xfv|xse|xsf|xbl|xsl|xfl||";

// The filter options, in the order they are registered; the attribute
// words a1= to a10= and the region words follow them.
const FamilyOptionWord kFilterWords[] = {
    {kMwI, "i=", 1},      {kMwF, "f=", 1},    {kMwM, "m=", 1},       {kMwTh, "th=", 1},
    {kMwCol, "col=", 2},  {kMwHatch, "hatch=", 1}, {kMwTil, "til=", 2}, {kMwFont, "font=", 2},
    {kMwRen, "ren=", 2},  {kMwX, "x=", 1},    {kMwL, "l=", 1},       {kMwClass, "class=", 2},
};
const FamilyOptionWord kAttributeWords[] = {
    {kMwAttribute, "a1=", 2}, {kMwAttribute, "a2=", 2}, {kMwAttribute, "a3=", 2}, {kMwAttribute, "a4=", 2},
    {kMwAttribute, "a5=", 2}, {kMwAttribute, "a6=", 2}, {kMwAttribute, "a7=", 2}, {kMwAttribute, "a8=", 2},
    {kMwAttribute, "a9=", 2}, {kMwAttribute, "a10=", 3},
};
// A region of the view or of the model chooses the items in it.
const FamilyOptionWord kRegionWords[] = {
    {kMwRegionR, "r=", 1}, {kMwRegionB, "b=", 1}, {kMwRegionC, "c=", 1}, {kMwRegionS, "s=", 1}};

// A filter option may be given again later in the statement (i=f, i=s):
// its word goes back into the option table once used.
void reregister_filter_word(int token, int attribute) {
    if (token == kMwAttribute) {
        if (attribute >= 1 && attribute <= 10) family_register_words(&kAttributeWords[attribute - 1], 1);
        return;
    }
    for (const FamilyOptionWord &w : kFilterWords)
        if (w.token == token) family_register_words(&w, 1);
}

void register_filter_words() {
    family_register_words(kFilterWords);
    family_register_words(kAttributeWords);
    family_register_words(kRegionWords);
}

// The words of each statement of the family that has words of its own:
// its own words first, then (filters) the filter words, then the tail.
struct CommandWords {
    int command;
    FamilyOptionWord words[4];
    bool filters;
    FamilyOptionWord tail[2];
};

const CommandWords kCommandWords[] = {
    {CMD_PARTITION, {{kMwOn, "on", 2}, {kMwOff, "off", 2}, {kMwReverse, "reverse", 1}}, true,
     {{kMwShm, "shm=", 2}, {kMwUid, "uid=", 1}}},
    {CMD_INDEX, {{kMwKill, "kill", 4}, {kMwPen, "pen=", 3}}, true, {}},
    {CMD_ERASE, {{kMwPartition, "partition", 1}, {kMwBackground, "background", 1}, {kMwSubmodel, "submodel", 3}}, true,
     {}},
    {CMD_COUNT, {{kMwPartition, "partition", 1}}, true, {}},
    {CMD_BUFFER,
     {{kMwPartition, "partition", 1}, {kMwAppend, "append", 1}, {kMwErase, "erase", 1}, {kMwReset, "reset", 1}},
     true, {}},
    {CMD_UNBUFFER, {{kMwErase, "erase", 1}, {kMwRestore, "restore", 1}}, false, {}},
    {CMD_SWAP, {{kMwPartition, "partition", 1}, {kMwRestore, "restore", 1}}, false, {}},
    {CMD_PACK, {{kMwPartition, "partition", 1}, {kMwOn, "on", 2}, {kMwOff, "off", 3}}, false, {}},
    {CMD_FLIP, {{kMwAxisX, "x", 1}, {kMwAxisY, "y", 1}, {kMwAxisZ, "z", 1}}, false, {}},
    {CMD_KILL,
     {{kMwPartition, "partition", 1}, {kMwBackground, "background", 1}, {kMwSubmodel, "submodel", 3},
      {kMwAll, "all", 3}},
     false, {}},
};

// The rows of a fixed-size word list up to its first unused one.
template <size_t N>
void register_listed(const FamilyOptionWord (&words)[N]) {
    for (const FamilyOptionWord &w : words)
        if (w.text) family_register_words(&w, 1);
}

bool transform_command(int command);

void register_command_words(int command) {
    primer_clear();
    const CommandWords *own = nullptr;
    for (const CommandWords &c : kCommandWords)
        if (c.command == command) own = &c;
    if (own) {
        register_listed(own->words);
        if (own->filters) register_filter_words();
        register_listed(own->tail);
    } else if (const ModelCommandGroup *group = model_command_group(command)) {
        group->register_words(command);
    }
    if (transform_command(command)) register_transform_tail_words(command);
}

bool transform_command(int command) {
    return command == CMD_SHIFT || command == CMD_ENLARGE || command == CMD_XROTATE || command == CMD_YROTATE ||
           command == CMD_ZROTATE || command == CMD_FLIP;
}

// Commands whose operands that begin a point are read as one point.
bool reads_points(int command) {
    if (transform_command(command)) return true;
    const ModelCommandGroup *group = model_command_group(command);
    return group && group->reads_points(command);
}

int raw_token(SemanticValue *value) { return family_next_token(rs().reader, value); }

// A text read straight from the input up to a comma or the statement end.
int read_text(SemanticValue *value) {
    primer_suspend();
    char word[512] = "";
    cmd_read_word(word, ",;\n");
    primer_resume();
    const size_t length = std::min(std::strlen(word), sizeof value->text - 1);
    std::memcpy(value->text, word, length);
    value->text[length] = '\0';
    return kMtText;
}

// The type letters leave the option table once the value of i= is complete.
void type_value_token(int token) {
    ReaderState &s = rs();
    if (s.type_depth < 0) return;
    if (token == '=' && !s.type_started) return;
    s.type_started = true;
    if (token == '(') ++s.type_depth;
    else if (token == ')') --s.type_depth;
    if (s.type_depth == 0) {
        primer_disable_token(kMwTypeLetter, 0);
        s.type_depth = -1;
    }
}

int last_token = 0;  // the token last handed to the grammar

// A file name of the selection group: the tokens up to a comma or the
// statement end (an "=" right after the option word skipped), joined
// without blanks and normalised; the token that ends it is read again.
int read_file_name(SemanticValue *value) {
    ReaderState &s = rs();
    SemanticValue first{};
    primer_suspend();
    int token = raw_token(&first);
    primer_resume();
    if (token == '=') token = -1;
    family_read_file_name(s.reader, token, first, value);
    return kMtText;
}

// The selection group hands some tokens on its own way (selection_commands.h).
int selection_token(int token) {
    ReaderState &s = rs();
    if (model_command_group(s.command) != &selection_command_group()) return 0;
    switch (selection_token_use(s.command, last_token, token)) {
        case kSelAsIs: return token;
        case kSelNumberTarget: return kMtTarget;
        case kSelTextTarget: return kMtTextTarget;
        case kSelPointTarget: return kSwPointTarget;
        case kSelNameNext: s.read_name = true; return token;
        case kSelFileNameNext: s.read_file_name = true; return token;
        default: return 0;
    }
}

// A number variable that starts an element of COUNT or WHAT is a result
// target; after "=", "(" or "\\" it is a value.
bool element_start() { return last_token == ',' || last_token == CMD_COUNT || last_token == CMD_WHAT; }

int next_token(SemanticValue *value) {
    ReaderState &s = rs();
    if (s.read_file_name) {
        s.read_file_name = false;
        return read_file_name(value);
    }
    if (s.read_name) {
        s.read_name = false;
        primer_suspend();
        const int token = raw_token(value);
        primer_resume();
        if (token == '=') {
            s.read_name = true;
            return token;
        }
        if (token == TK_WORD || token == TK_P_WORD || token == TK_PN_WORD) return kMtName;
        return token;
    }
    SemanticValue raw;
    const int token = raw_token(&raw);
    *value = raw;
    if (const int own = selection_token(token)) return own;
    // MEET, LOCALMEET, CLUMP, CONFLICT: signs, result variables, registers.
    if (const int own = meet_token_class(s.command, token)) return own;
    // NODE: a number variable that starts an element is a name (pn's
    // result variable, or a name for the reference point), not a value.
    if (s.command == CMD_NODE && token == TK_NUMVAR && (last_token == ',' || last_token == CMD_NODE)) return kMtTarget;
    // EXAMINE: each operand is a file name read up to a comma.
    if (s.command == CMD_EXAMINE && (last_token == CMD_EXAMINE || last_token == ',') && token != ';' &&
        token != '\n' && token != 0) {
        family_hold_front(s.reader, token, raw);
        return read_file_name(value);
    }
    switch (token) {
        case 0: s.reader.end_of_input = true; return kMtEndOfInput;
        case ';': return kMtSemicolon;
        case '\n': return kMtLineEnd;
        case ')': case ',': case '\\': case '=': return token;
        case '$':
            // Right after i= the dollar sign begins model file names.
            s.read_patterns = s.type_depth >= 0 && !s.type_started;
            return token;
        case '(':
            if (!reads_points(s.command) && !s.region_operands) return token;
            break;
        case '+':
        case '-':
            // A sign of PARTITION and INDEX; elsewhere it begins a number.
            if (s.command == CMD_PARTITION || s.command == CMD_INDEX) return token;
            break;
        case kMwI:
            reregister_filter_word(token, 0);
            primer_add(kMwTypeLetter, kTypeLetters, 1);
            primer_add(kMwTypeLetter, kShapeLetters, 1);
            s.type_depth = 0;
            s.type_started = false;
            return token;
        case kMwX: s.read_name = true; reregister_filter_word(token, 0); return token;
        case kMwL: case kMwClass: reregister_filter_word(token, 0); return token;
        case kMwAttribute: {
            int n = 0;
            for (const char *p = raw.text; *p; ++p)
                if (std::isdigit(static_cast<unsigned char>(*p))) n = n * 10 + (*p - '0');
            value->integer = n;
            reregister_filter_word(token, n);
            return token;
        }
        case kMwRegionR: case kMwRegionB: case kMwRegionC: case kMwRegionS:
            // In a filter a region's operands are a point, then a point or a
            // number.
            if (!reads_points(s.command)) s.region_operands = 2;
            return token;
        default: break;
    }
    if (token >= kMwF && token <= kMwRen) reregister_filter_word(token, 0);
    if (token >= kMwI && token <= kMwTypeLetter) return token;
    if (token == CMD_INDEX) s.read_name = true;
    if ((s.command == CMD_COUNT || s.command == CMD_WHAT) && token == TK_NUMVAR && element_start()) return kMtTarget;
    if ((s.command == CMD_WHAT || s.command == CMD_FRAGMENT) && token == TK_STRVAR) return kMtTextTarget;
    if (s.command == CMD_FRAGMENT && token == '?') return token;
    // A result variable or point range of a measurement statement is a name.
    if (measure_keeps_variable(s.command, token)) return token;
    const bool region_point =
        s.region_operands == 2 || (s.region_operands == 1 && !family_token_begins_number(token));
    if ((reads_points(s.command) || region_point) && family_token_begins_point(token)) {
        if (s.command == CMD_FLIP && (token == kMwAxisX || token == kMwAxisY || token == kMwAxisZ)) return token;
        const int read = family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kMtPoint);
        if (read == kMtPoint && s.region_operands > 0) --s.region_operands;
        return read;
    }
    if (family_token_begins_number(token)) {
        const int read = family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kMtNumber);
        if (read == kMtNumber && s.region_operands > 0) --s.region_operands;
        return read;
    }
    return token;
}

// A text option's value is read right after its word and an optional "=".
int text_after(SemanticValue *value) {
    const int c = cmd_raw_char();
    if (c != '=' && c) cmd_unget_char(c);
    return read_text(value);
}

}  // namespace

int mdl_yylex(SemanticValue *value) {
    ReaderState &s = rs();
    int token;
    if (s.read_patterns) {
        s.read_patterns = false;
        token = read_text(value);
    } else if (last_token == kMwL || last_token == kMwClass || last_token == kMwAttribute) {
        token = text_after(value);
    } else {
        token = next_token(value);
        if (token != kMwI) type_value_token(token == kMtNumber ? 0 : token);
    }
    last_token = token;
    ++s.position;
    return token;
}

int mdl_read_text(SemanticValue *value) {
    const int token = text_after(value);
    last_token = token;
    ++rs().position;
    return token;
}

int mdl_raw_token(SemanticValue *value) { return raw_token(value); }

int mdl_read_file_name(int first, const SemanticValue &first_value, SemanticValue *value) {
    family_read_file_name(rs().reader, first, first_value, value);
    last_token = kMtText;
    ++rs().position;
    return kMtText;
}

void mdl_hold_token(int token, const SemanticValue &value) { family_hold_front(rs().reader, token, value); }

int mdl_read_point(int first, const SemanticValue &first_value, SemanticValue *value) {
    const int token = family_operand(rs().reader, kFamilyOperandPoint, first, first_value, value, kMtPoint);
    last_token = token;
    return token;
}

int mdl_read_file_name(SemanticValue *value) {
    const int token = read_file_name(value);
    last_token = token;
    return token;
}

void mdl_set_result(int result) { family_set_result(rs().reader, result); }

void mdl_end_read(int terminator) { rs().reader.end_after_run = terminator; }

void mdl_yyerror(const char *message) { family_report_error(rs().reader, message); }

void mdl_command(int command) {
    smt_sel_partition_clean();
    rs().command = command;
    rs().count = 1;
    rs().number_target.clear();
    rs().text_target.clear();
    rs().region_operands = 0;
    transform_params() = TransformParams();
    region_params() = RegionParams();
    smt_vec_get_cc(transform_params().saved_current);
    register_command_words(command);
    // PARTITION and ERASE take bare values as fragments.
    if (command == CMD_PARTITION || command == CMD_ERASE) item_filter().current_kind = kFilterFragment;
}

void mdl_point(const SemanticValue &point) {
    TransformParams &t = transform_params();
    for (int k = 0; k < 3; ++k) t.point[k] = point.point[k];
    t.point_given = 1;
}

void mdl_target(int kind, const char *name) {
    if (kind == 0) rs().number_target = name;
    else rs().text_target = name;
}

void mdl_fragment_list(int print) { fragment_list_statement(print, rs().text_target.c_str()); }

void mdl_set_count(int count) { rs().count = count; }

void mdl_value_option(int kind) { item_filter().current_kind = kind; }

int mdl_int(double number) {
    int value = 0;
    if (!check_int_operand(number, -INT_MAX, INT_MAX, &value)) rs().refused = true;
    return value;
}

int mdl_refused(void) { return rs().refused ? 1 : 0; }

void mdl_values(const SemanticValue &first, const SemanticValue &last) {
    int a = 0, b = 0;
    if (!check_int_operand(first.number, -INT_MAX, INT_MAX, &a) ||
        !check_int_operand(last.number, -INT_MAX, INT_MAX, &b)) {
        item_filter().error = 1;
        rs().refused = true;
        return;
    }
    filter_bare_values(a, b);
}

void mdl_flag(int token) {
    ItemFilter &f = item_filter();
    const int command = rs().command;
    switch (token) {
        case kMwOn: f.partition_mode = 1; break;
        case kMwOff: f.partition_mode = 2; break;
        case kMwReverse: f.reverse = 1; break;
        case kMwKill: f.kill = 1; break;
        case kMwPartition:
            if (command == CMD_ERASE) f.erase_partition = 1;
            else if (command == CMD_COUNT) f.count_partition = 1;
            else f.buffer_partition = 1;
            break;
        case kMwBackground: f.erase_background = 1; break;
        case kMwSubmodel: f.erase_submodel = 1; break;
        case kMwAppend: f.buffer_append = 1; break;
        case kMwErase: f.buffer_erase = 1; break;
        case kMwRestore: f.buffer_restore = 1; break;
        case kMwReset: f.buffer_reset = 1; break;
        default: break;
    }
}

namespace {

// A negative count of KILL or LAST: message (1,1) as an error line, nothing
// is done.
void negative_count() {
    const int group = 1, number = 1;
    print_error_with_input(group, number);
    cmd_set_iferr_failed();
}

}  // namespace

void mdl_run(void) {
    if (rs().refused) return;
    ItemFilter &f = item_filter();
    switch (rs().command) {
        case CMD_PARTITION:
            if (f.error && f.filter_given) return;
            treat4(11);
            break;
        case CMD_INDEX:
            if (f.error) return;
            treat4(19);
            // pen= gives the index the pen its members are drawn over the
            // model in.
            if (f.index_pen >= 0 && !f.kill &&
                !index_pen_set(f.index_name.c_str(), static_cast<int>(f.index_name.size()), f.index_pen))
                cmd_report_line(("The index " + f.index_name + " cannot take a pen").c_str(), kSeverityError, 0, 0,
                                1, 0);
            break;
        case CMD_ERASE:
            if (f.error) return;
            treat4(9);
            break;
        case CMD_COUNT: treat4(5); break;
        case CMD_BUFFER:
            if (!f.buffer_reset) {
                treat4(16);
            } else if (!index3_purge()) {
                cmd_set_iferr_failed();
            }
            break;
        case CMD_UNBUFFER: treat4(17); break;
        case CMD_SWAP: treat4(18); break;
        case CMD_KILL: {
            const int n = rs().count;
            if (n <= -1001) kill_items(-1000 - n, 0);
            else if (n < 0) negative_count();
            else kill_items(5, n);
            break;
        }
        case CMD_LAST:
            if (rs().count < 0) negative_count();
            else last_items(rs().count);
            break;
        case CMD_ALL: partition_reset_all(); break;
        case CMD_ADVANCE: advance_partition(rs().count); break;
        case CMD_SHIFT:
            // The point was read relative to the current point as it stood
            // when the statement began.
            smt_vec_set_cc(transform_params().saved_current);
            transform_items(2);
            break;
        case CMD_FRAGMENT: {
            // An out-of-range fragment prints its range and changes nothing.
            int fragment = rs().count;
            if (check_range_message(fragment, 0, 256)) set_current_fragment(&fragment);
            break;
        }
        case CMD_PACK:
            if (f.partition_mode == 1) set_pack_mode(1);
            else if (f.partition_mode == 2) set_pack_mode(0);
            else pack_partitions();
            break;
        case CMD_WHAT: what_item(rs().text_target.c_str(), rs().number_target.c_str()); break;
        case CMD_ENLARGE: transform_items(8); break;
        case CMD_XROTATE: transform_items(5); break;
        case CMD_YROTATE: transform_items(6); break;
        case CMD_ZROTATE: transform_items(4); break;
        case CMD_FLIP: transform_items(7); break;
        default: break;
    }
}

namespace {

bool built_command(int token) {
    return token == CMD_PARTITION || token == CMD_INDEX || token == CMD_ERASE || token == CMD_COUNT ||
           token == CMD_BUFFER || token == CMD_UNBUFFER || token == CMD_SWAP || token == CMD_KILL ||
           token == CMD_LAST || token == CMD_ALL || token == CMD_ADVANCE || token == CMD_WHAT || token == CMD_PACK ||
           token == CMD_FRAGMENT ||
           transform_command(token);
}

// A model command whose worker is not built: the statement is read to its
// end and refused with a line naming the command.
int refuse_statement(int token) {
    for (int t = token; t != ';' && t != '\n' && t != 0;) t = cmd_yylex();
    std::string word = main_grammar_word_text();
    for (char &c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
    const std::string text = "Model command " + word + " is not available";
    cmd_report_line(text.c_str(), kSeverityError, 1, 0, 1, 0);
    lex_restart_statement();
    return 0;
}

const ModelCommandGroup *&statement_group() {
    static const ModelCommandGroup *group = nullptr;
    return group;
}

bool parses(int token) { return built_command(token) || model_command_group(token); }

void open_statement(int first) {
    ReaderState &s = rs();
    s.command = 0;
    s.position = 0;
    s.type_depth = -1;
    s.read_name = false;
    s.read_patterns = false;
    s.read_file_name = false;
    s.refused = false;
    last_token = 0;
    statement_group() = built_command(first) ? nullptr : model_command_group(first);
}

int parse_statement() { return statement_group() ? statement_group()->parse() : mdl_yyparse(); }

}  // namespace

int prs_model_grammar(void) {
    static const FamilyGrammar grammar{kFamilyModel, &rs().reader, parses, open_statement, parse_statement, nullptr,
                                       refuse_statement};
    return family_run_statement(grammar);
}
