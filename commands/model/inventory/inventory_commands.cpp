// The inventory group of the model family: ITEMISE, QUANTIFY, REPLACE,
// POLYGON, EVALUATE, REVALUATE, GCHANGE, GSEARCH and DRAG. Their option
// words, the token reader of their grammar and the actions that fill the
// blocks of the submodel inventory, the replacement and the polygon
// boolean.
#include "commands/model/inventory/inventory_commands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/regions/polygon_punch.h"
#include "commands/family/family_parser.h"
#include "commands/files/action_names.h"
#include "commands/files/inventory/submodel_inventory.h"
#include "commands/model/inventory/gdim_statements.h"
#include "commands/model/model_groups.h"
#include "commands/model/model_tokens.h"
#include "kernel/text/int_operand.h"
#include "kernel/text/text_case.h"

int inventory_yyparse(void);

namespace {

const FamilyOptionWord kListWords[] = {{kIwPartition, "partition", 1}};
const FamilyOptionWord kItemiseWords[] = {{kIwAttribute, "attribute=", 1}};
const FamilyOptionWord kReplaceFlags[] = {{kIwP, "p", 1}, {kIwG, "g", 1}};
const FamilyOptionWord kEvaluateWords[] = {{kIwA, "a", 1},     {kIwF, "f", 1},       {kIwH, "h", 1},
                                           {kIwB, "b", 1},     {kIwEp, "p", 1},      {kIwRep, "rep", 3},
                                           {kIwUndo, "undo", 3}, {kIwM, "m=", 1},    {kIwX, "x=", 1}};
const FamilyOptionWord kGchangeWords[] = {{kIwT, "t=", 1}, {kIwE, "e", 1}};
const FamilyOptionWord kGsearchWords[] = {{kIwTyp, "typ=", 1}, {kIwM, "m=", 1}};
const FamilyOptionWord kDragWords[] = {{kIwOs, "os=", 2}, {kIwSin, "sin=", 3}, {kIwR, "r", 1}};

bool owns(int command) {
    return command == CMD_ITEMISE || command == CMD_QUANTIFY || command == CMD_REPLACE || command == CMD_POLYGON ||
           command == CMD_EVALUATE || command == CMD_REVALUATE || command == CMD_GCHANGE || command == CMD_GSEARCH ||
           command == CMD_DRAG;
}

void register_words(int command) {
    switch (command) {
        case CMD_ITEMISE:
            family_register_words(kListWords);
            family_register_words(kItemiseWords);
            break;
        case CMD_QUANTIFY: family_register_words(kListWords); break;
        case CMD_EVALUATE: family_register_words(kEvaluateWords); break;
        case CMD_GCHANGE: family_register_words(kGchangeWords); break;
        case CMD_GSEARCH: family_register_words(kGsearchWords); break;
        case CMD_DRAG: family_register_words(kDragWords); break;
        default: break;  // REPLACE registers its flags at its third element
    }
}

bool reads_points(int) { return false; }

int parse() { return inventory_yyparse(); }

// What the reader knows of the statement being read.
struct InventoryLexState {
    int command = 0;
    int previous = 0;   // the token last handed on
    int element = 0;    // elements begun after the command word (commas outside parentheses)
    int depth = 0;      // parenthesis depth of attribute=
    int operands = 0;   // POLYGON operands read
};

InventoryLexState &ls() {
    static InventoryLexState state;
    return state;
}

// Hands a token read raw back to the family reader, which gives it its
// grammar token.
int classified(int token, const SemanticValue &raw, SemanticValue *value) {
    mdl_hold_token(token, raw);
    return mdl_yylex(value);
}

// An element of ITEMISE, QUANTIFY or REPLACE begins: an option word, "$"
// or the end as they are; anything else begins a file name.
int element_token(SemanticValue *value) {
    SemanticValue raw{};
    int token = mdl_raw_token(&raw);
    // "partition" is the source only as the first element; later a name
    // that begins like it ("p*") is a name.
    if (token == kIwPartition && ls().element > 0) token = TK_WORD;
    if (family_ends_statement(token) || token == ',' || token == '$' || (token >= kIwPartition && token <= kIwR))
        return classified(token, raw, value);
    mdl_read_file_name(token, raw, value);
    return kItFile;
}

// A POLYGON operand: a number or a number variable read as one value, so
// that a minus sign after it is the operator; other number expressions
// through the family's operand reader.
int polygon_operand(SemanticValue *value) {
    SemanticValue raw{};
    const int token = mdl_raw_token(&raw);
    double number = 0;
    if (token == TK_INTEGER || token == TK_REAL) {
        value->number = std::strtod(raw.text, nullptr);
        return kMtNumber;
    }
    if (token == TK_NUMVAR && hst_get_num_value(raw.text, &number) == 0) {
        value->number = number;
        return kMtNumber;
    }
    if (token == TK_V_PREFIX) {
        SemanticValue n{};
        if (mdl_raw_token(&n) == TK_INTEGER && hst_get_num_value(("V" + std::string(n.text)).c_str(), &number) == 0) {
            value->number = number;
            return kMtNumber;
        }
        return kFamilyUndefinedToken;
    }
    if (!family_token_begins_number(token)) return classified(token, raw, value);
    FamilyOperand result;
    if (family_read_operand(kFamilyOperandNumber, token, raw, &result) != 0) return kFamilyUndefinedToken;
    if (result.next_token >= 0) mdl_hold_token(result.next_token, result.next_value);
    *value = result.value;
    return kMtNumber;
}

// A text expression after t=.
int text_operand(SemanticValue *value) {
    SemanticValue raw{};
    int token = mdl_raw_token(&raw);
    if (token == '=') token = mdl_raw_token(&raw);
    if (!family_token_begins_text(token)) return classified(token, raw, value);
    FamilyOperand result;
    if (family_read_operand(kFamilyOperandText, token, raw, &result) != 0) return kFamilyUndefinedToken;
    if (result.next_token >= 0) mdl_hold_token(result.next_token, result.next_value);
    *value = result.value;
    return kMtText;
}

int next_token(SemanticValue *value) {
    InventoryLexState &s = ls();
    const int c = s.command;
    const bool element_start = s.previous == c || (s.previous == ',' && s.depth == 0);
    if (s.previous == '$') {
        mdl_read_file_name(-1, SemanticValue{}, value);
        return kItFile;
    }
    if (element_start && (c == CMD_ITEMISE || c == CMD_QUANTIFY || c == CMD_REPLACE)) return element_token(value);
    if (c == CMD_POLYGON) {
        if (s.operands < 2 && (s.previous == c || s.previous == '|' || s.previous == '-' || s.previous == '&')) {
            ++s.operands;
            return polygon_operand(value);
        }
        SemanticValue raw{};
        const int token = mdl_raw_token(&raw);
        if (token == '|' || token == '-' || token == '&') return token;
        return classified(token, raw, value);
    }
    if (s.previous == kIwX) return mdl_read_text(value);
    if (s.previous == kIwOs || s.previous == kIwSin) {
        mdl_read_text(value);
        return kItVariable;
    }
    if (s.previous == kIwT) return text_operand(value);
    return mdl_yylex(value);
}

}  // namespace

const ModelCommandGroup &inventory_command_group() {
    static const ModelCommandGroup group{owns, register_words, reads_points, parse};
    return group;
}

int inventory_commands_lex(SemanticValue *value) {
    InventoryLexState &s = ls();
    const int token = next_token(value);
    if (token == '(') ++s.depth;
    if (token == ')' && s.depth > 0) --s.depth;
    if (token == ',' && s.depth == 0) {
        ++s.element;
        // REPLACE's flags follow its two names.
        if (s.command == CMD_REPLACE && s.element == 2) family_register_words(kReplaceFlags);
    }
    s.previous = token;
    return token;
}

void inventory_begin(int command) {
    InventoryLexState &s = ls();
    s = InventoryLexState();
    s.command = command;
    s.previous = command;
    mdl_command(command);
    if (command == CMD_ITEMISE || command == CMD_QUANTIFY) inventory_params() = InventoryParams();
    if (command == CMD_REPLACE) replace_params() = ReplaceParams();
    if (command == CMD_POLYGON) smt_pol_reset();
    gdim_statement_begin(command);
}

void inventory_source_partition(void) { inventory_params().partition = 1; }

void inventory_source_model(const char *name) {
    const std::string file = file_name_with_extension(name, ".mod");
    if (file_name_length_ok(file)) inventory_params().model_file = file;
}

void inventory_data_file(const char *name) {
    const std::string file = file_name_with_extension(name, ".dat");
    if (file_name_length_ok(file)) inventory_params().data_file = file;
}

void inventory_name(const char *name) { inventory_params().names += text_upper(name) + " "; }

void inventory_attributes(double first, double last) {
    int a = 0, b = 0;
    if (!check_int_operand(first, -2147483647, 2147483647, &a) ||
        !check_int_operand(last, -2147483647, 2147483647, &b))
        return;
    if (a < 1 || a > 10 || b < 1 || b > 10) {
        cmd_report_line("parameter out of range", kSeverityError, 1, 1, 0, 0);
        return;
    }
    InventoryParams &p = inventory_params();
    for (int n = std::min(a, b); n <= std::max(a, b); ++n) p.attribute[n - 1] = 1;
    p.attributes_given = 1;
}

void inventory_list_run(int kind) {
    if (mdl_refused()) return;
    InventoryParams &p = inventory_params();
    p.mode = p.partition ? 1 : !p.model_file.empty() ? 3 : 2;
    submodel_list_write(kind);
}

void inventory_replace_name(const char *name) {
    ReplaceParams &p = replace_params();
    // Kept as GET keeps the names of submodels (lower case, ".mod" added
    // without an extension), so that the new name reads as theirs do.
    const std::string text = file_name_with_extension(name, ".mod");
    if (!file_name_length_ok(text)) return;
    // The name stored before becomes the old one.
    if (!p.new_name.empty()) p.old_name = p.new_name;
    p.new_name = text;
}

void inventory_replace_flag(int flag) {
    if (flag == 'p') replace_params().p_flag = 1;
    if (flag == 'g') replace_params().g_flag = 1;
}

void inventory_replace_run(void) {
    if (!mdl_refused()) submodels_replace_named();
}

void inventory_polygon_id(double id) {
    int n = 0;
    if (check_int_operand(id, -2147483647, 2147483647, &n)) smt_pol_set_id(n);
}

void inventory_polygon_operation(int operation) { smt_pol_set_operation(operation); }

void inventory_polygon_run(void) { smt_pol_punch(); }
