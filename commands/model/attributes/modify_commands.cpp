// The MODIFY group: its option words (with the value words each option
// registers while its value is read), the tokens its reader hands on in
// its own way (words up to a comma, text operands, arrow signs), the
// actions that fill the attribute-change block and the statement's run.
#include "commands/model/attributes/modify_commands.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/family/family_parser.h"
#include "commands/model/model_groups.h"
#include "commands/model/model_tokens.h"
#include "kernel/text/attribute_codes.h"
#include "kernel/messages/messages.h"

int modify_yyparse(void);

namespace {

struct OptionWord {
    int token;
    const char *text;
    int minimum;
};

const OptionWord kOptions[] = {
    {kMdAngle, "angle=", 1},  {kMdCol, "col=", 3},        {kMdC, "c=", 1},
    {kMdRatio, "ratio=", 1},  {kMdAb, "ab=", 2},          {kMdAs, "as=", 2},
    {kMdFragment, "fragment=", 1}, {kMdFont, "font=", 2}, {kMdHatch, "hatch=", 1},
    {kMdJustification, "justification=", 1}, {kMdLin, "lin=", 3}, {kMdLoc, "loc=", 3},
    {kMdM, "m=", 1},          {kMdOccurence, "occurence=", 2}, {kMdQ, "q=", 1},
    {kMdSym, "sym=", 3},      {kMdText, "text=", 1},      {kMdText, "text", 1},
    {kMdThickness, "thickness=", 2}, {kMdTil, "til=", 2}, {kMdTransparency, "transparency=", 2},
    {kMdRender, "render=", 3}, {kMdUnderline, "underline=", 1}, {kMdV, "v=", 1},
    {kMdW, "w=", 1},          {kMdAr1, "ar1=", 3},        {kMdAr2, "ar2=", 3},
    {kMdDoff, "doff=", 3},    {kMdFill, "fill=", 3},      {kMdPtext, "ptext=", 3},
    {kMdIntern, "intern=", 3}, {kMdShatch, "shatch=", 3}, {kMdGnode, "gnode=", 1},
};

bool owns(int command) { return command == CMD_MODIFY; }

const FamilyOptionWord kUnderlineWords[] = {{kMdOn, "on", 2}, {kMdOff, "off", 3}};

const FamilyOptionWord kTransparencyWords[] = {{kMdOn, "on", 2}, {kMdOff, "off", 2}};

const FamilyOptionWord kQualifierWords[] = {{kMdQA, "a", 1}, {kMdQR, "r", 1}};

// Every option word may come again in the statement: the table is filled
// again after each option.
void register_options() {
    for (const OptionWord &w : kOptions) primer_add_once(w.token, w.text, w.minimum);
    for (int n = 1; n <= 9; ++n) primer_add_once(kMdAttribute, ("a" + std::to_string(n) + "=").c_str(), 2);
    primer_add_once(kMdAttribute, "a10=", 3);
}

void register_words(int) { register_options(); }

bool reads_points(int command) { return owns(command); }

int parse() { return modify_yyparse(); }

// What the reader does with the next token.
struct ModifyLexState {
    bool word_next = false;    // a word up to a comma follows
    bool height_next = false;  // c=: a number variable with A appended may follow
    int previous = 0;          // the token last handed on
};

ModifyLexState &ls() {
    static ModifyLexState state;
    return state;
}

// "<=", "<>=", ">=": the arrow kind (1 start, 2 end, 3 both), or 0 when
// the sign is not followed so (the characters read stay read).
int arrow_kind(int sign) {
    int c = cmd_raw_char();
    int kind = sign == '<' ? 1 : 2;
    if (sign == '<' && c == '>') {
        kind = 3;
        c = cmd_raw_char();
    }
    if (c == '=') return kind;
    if (c) cmd_unget_char(c);
    return 0;
}

// A text operand whose first token was read: the whole expression as one
// text token.
int text_operand(int token, SemanticValue *value) {
    FamilyOperand result;
    if (family_read_operand(kFamilyOperandText, token, *value, &result) != 0) return token;
    if (result.next_token >= 0) mdl_hold_token(result.next_token, result.next_value);
    *value = result.value;
    return kMtText;
}

// c= NAMEA: the number variable NAME, negated (an actual size).
bool actual_height_variable(SemanticValue *value) {
    const size_t n = std::strlen(value->text);
    if (n < 2 || std::toupper(static_cast<unsigned char>(value->text[n - 1])) != 'A') return false;
    const std::string name(value->text, n - 1);
    double v = 0;
    if (hst_get_num_value(name.c_str(), &v) != 0) return false;
    value->number = -v;
    return true;
}


// The next token of the statement as the grammar wants it.
int modify_token(SemanticValue *value) {
    ModifyLexState &s = ls();
    if (s.word_next) {
        s.word_next = false;
        return mdl_read_text(value);
    }
    int token = mdl_yylex(value);
    const bool height = s.height_next;
    if (token != '=') s.height_next = false;
    switch (token) {
        case kMdAngle: primer_add(kMdP, "p", 1); break;
        case kMdC:
            primer_add(kMdActual, "actual", 1);
            s.height_next = true;
            break;
        case kMdAb:
        case kMdUnderline:
            family_register_words(kUnderlineWords);
            break;
        case kMdTransparency:
            family_register_words(kTransparencyWords);
            break;
        case kMdOn: primer_disable_token(kMdOff, 0); break;
        case kMdOff: primer_disable_token(kMdOn, 0); break;
        case kMdQ:
            family_register_words(kQualifierWords);
            break;
        case kMdQA: primer_disable_token(kMdQR, 0); break;
        case kMdQR: primer_disable_token(kMdQA, 0); break;
        case kMdText: primer_add(kMdTextA, "a", 1); break;
        case kMdJustification:
        case kMdOccurence:
        case kMdAr1:
        case kMdAr2:
        case kMdShatch:
        case kMdGnode:
        case kMdLoc:
        case kMdAs: s.word_next = true; break;
        case kMdAttribute: {
            int n = 0;
            for (const char *p = value->text; *p; ++p)
                if (std::isdigit(static_cast<unsigned char>(*p))) n = n * 10 + (*p - '0');
            value->integer = n;
            break;
        }
        case '$': token = kMdDash; break;
        case '<':
        case '>':
            if (const int kind = arrow_kind(token)) {
                value->integer = kind;
                primer_add(kMdActual, "actual", 1);
                token = kMdArrow;
            }
            break;
        case ',':
            // The next option: its words are there again, the value words
            // of the last one are gone.
            for (int t : {kMdP, kMdOn, kMdOff, kMdQA, kMdQR, kMdTextA}) primer_disable_token(t, 0);
            // "<=," keeps "actual" for the value that follows.
            if (s.previous != kMdArrow) primer_disable_token(kMdActual, 0);
            register_options();
            break;
        case TK_WORD:
            if (height && actual_height_variable(value)) return kMtNumber;
            return kMtText;
        default:
            if (family_token_begins_text(token) && !family_token_begins_number(token))
                return text_operand(token, value);
            break;
    }
    return token;
}

}  // namespace

const ModelCommandGroup &modify_command_group() {
    static const ModelCommandGroup group = {owns, register_words, reads_points, parse};
    return group;
}

int modify_commands_lex(SemanticValue *value) {
    const int token = modify_token(value);
    ls().previous = token;
    return token;
}

void modify_begin(void) {
    mdl_command(CMD_MODIFY);
    ls() = ModifyLexState();
    partition_attr_reset();
}

void modify_attribute_range(const char *range) {
    // NAME[a\b]: elements of a text array; PREFIX<a>\PREFIX<b>: numbered
    // text variables.
    std::string text = range, name;
    int first = 0, last = 0;
    bool array = false;
    const size_t open = text.find('['), slash = text.find('\\');
    if (open != std::string::npos && slash != std::string::npos && slash > open) {
        name = text.substr(0, open);
        first = std::atoi(text.c_str() + open + 1);
        last = std::atoi(text.c_str() + slash + 1);
        array = true;
    } else if (slash != std::string::npos) {
        size_t digits = slash;
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
        name = text.substr(0, digits);
        first = std::atoi(text.c_str() + digits);
        const std::string second = text.substr(slash + 1);
        size_t at = 0;
        while (at < second.size() && !std::isdigit(static_cast<unsigned char>(second[at]))) ++at;
        last = std::atoi(second.c_str() + at);
    }
    if (name.empty() || first < 1 || last < first) {
        cmd_report_line(("not a range of text variables: " + text).c_str(), kSeverityError, 0, 0, 1, 0);
        return;
    }
    for (int k = first, n = 1; k <= last; ++k, ++n) {
        if (n > kAttributeTexts) {
            cmd_report_line("parameter out of range", kSeverityError, 0, 0, 1, 0);
            return;
        }
        char value[1024] = "";
        const int status = array ? hst_get_str_element(name.c_str(), k, value)
                                 : hst_get_str_value((name + std::to_string(k)).c_str(), value);
        if (status != 0) {
            const std::string which = array ? "[" + std::to_string(k) + "]" : std::to_string(k);
            cmd_report_line(("not a text variable: " + name + which).c_str(), kSeverityError, 0, 0, 1, 0);
            return;
        }
        partition_attr_set_attribute(n, value);
    }
}

void modify_justification(const char *word) {
    const int code = parse_justification_code(word);
    if (code == -1000) {
        char text[200] = {};
        get_message_text_by_value(14, 2, text);
        cmd_report_line((std::string(text) + " " + word).c_str(), kSeverityError, 0, 0, 1, 0);
        return;
    }
    partition_attr_set_justification_code(code);
}

void modify_occurrence(const char *word) {
    const int mask = parse_occurrence_mask(word);
    if (mask >= 0) partition_attr_set_occurrence(mask);
}

void modify_vertical_type(int end, const char *word) {
    const int code = parse_vertical_type(word);
    if (code < 0) {
        cmd_report_line((std::string("Invalid AR value: ") + word).c_str(), kSeverityError, 0, 0, 1, 0);
        return;
    }
    partition_attr_set_vertical_type(end, code);
}

void modify_witness(double value) {
    // w= starts the pair again.
    attribute_change().value_kind = 0;
    partition_attr_set_witness_length(value);
}

void modify_gnode(const char *word) {
    std::string lower = word;
    for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    const struct {
        const char *name;
        int letters;
    } kMarkers[] = {{"circle", 6}, {"diamond", 7}, {"square", 6}};
    for (const auto &m : kMarkers)
        if (!lower.empty() && lower.size() <= size_t(m.letters) && std::strncmp(m.name, lower.c_str(), lower.size()) == 0) {
            cmd_report_line("Changing the node marker of items is not available", kSeverityWarning, 0, 0, 1, 0);
            return;
        }
    cmd_report_line((std::string("Invalid GNODE value: ") + word).c_str(), kSeverityError, 0, 0, 1, 0);
}

void modify_run(void) {
    if (mdl_refused()) return;
    partition_apply_attribute();
}
