// The display family's token reader and statement frame: per-statement
// option words, operands read by the main grammar, PAN's opposite words,
// BOX's comma scan and the statistics variable of HIDE and SHADE.
#include "commands/display/display_tokens.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/display/display_params.h"
#include "commands/family/family_parser.h"

namespace {

// What the reader remembers between two tokens. The same token can mean different things in
// different statements, so command decides how the next one is read, and the two flags carry the
// effect of an option word over to its operand.
struct ReaderState {
    FamilyReader reader;
    int command = 0;
    bool variable_next = false;  // after "s=" (HIDE) or "m=" (SHADE)
    bool point_next = false;     // after "x=" or "y=" of ROTATEDVIEW
};

// The state must stay at one address, because the grammar record in parse_display_statement keeps
// a pointer to its reader.
ReaderState &rs() {
    static ReaderState state;
    return state;
}

const FamilyOptionWord kShowWords[] = {{kDwPartition, "partition", 1}, {kDwBackground, "background", 1}};
const FamilyOptionWord kSeeWords[] = {{kDwAll, "all", 3}, {kDwBackground, "background", 1}, {kDwDisplay, "display", 1}};
const FamilyOptionWord kTreatWords[] = {{kDwAll, "all", 3}};
const FamilyOptionWord kOrderWords[] = {{kDwOn, "on", 2}, {kDwOff, "off", 3}};
const FamilyOptionWord kSpinWords[] = {
    {kDwModel, "model", 1}, {kDwBox, "box", 1}, {kDwCurcor, "curcor", 1}, {kDwSelected, "selected", 1}};
const FamilyOptionWord kFitWords[] = {{kDwPartition, "partition", 1}, {kDwBox, "box", 1}, {kDwAll, "all", 3}};
// Spellings with and without "=" share a token, so the grammar sees one option either way. The
// tokens are also shared between statements: "x=" counts tiles here but introduces a point in
// ROTATEDVIEW, which option() tells apart by the command.
const FamilyOptionWord kHideWords[] = {
    {kDwM, "m=", 1}, {kDwM, "m", 1},     {kDwT, "t=", 1},       {kDwX, "x=", 1},       {kDwY, "y=", 1},
    {kDwS, "s=", 1}, {kDwS, "s", 1},     {kDwApp, "app=", 3},   {kDwPix, "pix=", 3},   {kDwAlg, "alg", 3}};
const FamilyOptionWord kShadeWords[] = {{kDwM, "m=", 1},       {kDwM, "m", 1},        {kDwL, "l=", 1},
                                        {kDwOn, "on", 2},      {kDwOff, "off", 3},    {kDwAlg, "alg", 3},
                                        {kDwApp, "app=", 3},   {kDwPix, "pix=", 3}};
const FamilyOptionWord kBoxCloth[] = {{kDwD, "d", 1}, {kDwDDigits, "d?", 1}};
const FamilyOptionWord kBoxWords[] = {{kDwB, "b", 1}, {kDwP, "p", 1}, {kDwV, "v", 1}};
const FamilyOptionWord kBoxSwitch[] = {{kDwOn, "on", 2}, {kDwOff, "off", 3}};
const FamilyOptionWord kZoomWords[] = {{kDwInput, "input=", 1},
                                       {kDwOutput, "output=", 1},
                                       {kDwBackground, "background", 1},
                                       {kDwPartition, "partition", 1}};
const FamilyOptionWord kPanWords[] = {{kDwInput, "input=", 1}, {kDwOutput, "output=", 1}, {kDwUp, "up=", 1},
                                      {kDwDown, "down=", 1},   {kDwLeft, "left=", 1},     {kDwRight, "right=", 1}};
const FamilyOptionWord kRotatedWords[] = {
    {kDwOn, "on", 2}, {kDwOff, "off", 2}, {kDwWindow, "window=", 1}, {kDwX, "x=", 1}, {kDwY, "y=", 1}};

// Statements without a case, such as EYE, FOCUS, VISTA and the standard views, add no words of
// their own.
void register_words(int command) {
    switch (command) {
        case CMD_SHOW: family_register_words(kShowWords); break;
        case CMD_SEE: case CMD_IGNORE: family_register_words(kSeeWords); break;
        case CMD_TREAT: case CMD_UNTREAT: family_register_words(kTreatWords); break;
        case CMD_DISORDER: family_register_words(kOrderWords); break;
        case CMD_SPIN: family_register_words(kSpinWords); break;
        case CMD_FIT: family_register_words(kFitWords); break;
        case CMD_HIDE: family_register_words(kHideWords); break;
        case CMD_SHADE: family_register_words(kShadeWords); break;
        case CMD_BOX:
        case CMD_CUBE:
            // With a comma in the statement (two points) "d" stays an
            // ordinary word, so that a point variable D is read as a point.
            if (dsp_box_words_allowed()) family_register_words(kBoxCloth);
            family_register_words(kBoxWords);
            // Only BOX can be switched on and off, so for CUBE these two words are not registered.
            if (command == CMD_BOX) family_register_words(kBoxSwitch);
            break;
        case CMD_BLOWUP: case CMD_SHRINK: family_register_words(kZoomWords); break;
        case CMD_PAN: family_register_words(kPanWords); break;
        case CMD_ROTATEDVIEW: family_register_words(kRotatedWords); break;
        default: break;
    }
}

// These views take a number or a point as an argument, so dsp_next_token tries a point for them
// after the number test has failed.
bool standard_view(int command) {
    return command == CMD_EAST || command == CMD_WEST || command == CMD_SOUTH || command == CMD_NORTH ||
           command == CMD_PLANIMETRIC || command == CMD_UNDERNEATH;
}

// This relies on the option words being numbered without a gap, 5001 to 5031. A new word has to be
// placed between kDwOn and kDwWindow, or it will not pass through option().
bool option_word(int token) { return token >= kDwOn && token <= kDwWindow; }

// An option word was read: PAN's offsets take their opposite out of the
// table, and some words say what the next operand is.
int option(ReaderState &s, int token) {
    switch (token) {
        // Once "up=" is read, "down=" is no longer an option of this statement, so the two cannot
        // both set the vertical offset; "left=" and "right=" stay available.
        case kDwUp: primer_remove(kDwDown); break;
        case kDwDown: primer_remove(kDwUp); break;
        case kDwLeft: primer_remove(kDwRight); break;
        case kDwRight: primer_remove(kDwLeft); break;
        // Only HIDE names its statistics variable with "s"; SHADE uses "m". The "m" of HIDE thus
        // clears the flag and its operand is read in the ordinary way.
        case kDwS: s.variable_next = s.command == CMD_HIDE; break;
        case kDwM: s.variable_next = s.command == CMD_SHADE; break;
        case kDwX:
        case kDwY:
            if (s.command == CMD_ROTATEDVIEW) {
                s.point_next = true;
                coord_set_first_flag(1);
            }
            break;
        default: break;
    }
    return token;
}

// The variable after "s=" or "m=": a numeric variable or array element
// goes to the grammar as it is; a numbered variable (V12, or V and a
// number) by its name.
int variable(ReaderState &s, int token, SemanticValue *value) {
    // The flag covers a single operand, so it is dropped before any of the returns below.
    s.variable_next = false;
    if (token == TK_WORD) {
        // The name is copied out first because it lives in the value that is about to be cleared.
        const std::string name = value->text;
        *value = SemanticValue{};
        dsp_variable(*value, name.c_str(), 0);
        return kDtVNumbered;
    }
    // A token that is neither a word nor the V prefix goes back unchanged, with the value the
    // scanner gave it.
    if (token != TK_V_PREFIX) return token;
    SemanticValue number{};
    const int next = family_next_token(s.reader, &number);
    // V followed by the integer 12 becomes the name "V12". With anything else after V, the token
    // is put back at the front of the reader and the grammar receives one it has no rule for.
    if (next != TK_INTEGER) {
        family_hold_front(s.reader, next, number);
        return kFamilyUndefinedToken;
    }
    *value = SemanticValue{};
    dsp_variable(*value, (std::string("V") + number.text).c_str(), 0);
    return kDtVNumbered;
}

}  // namespace

// The order of the tests matters. Option words come first, and separators come before the variable
// test, so that in "s = name" the "=" passes through while variable_next still waits for the name.
// The remaining tests turn the start of an expression into one finished operand.
int dsp_next_token(SemanticValue *value) {
    ReaderState &s = rs();
    SemanticValue raw;
    const int token = family_next_token(s.reader, &raw);
    *value = raw;
    if (token == 0) {
        // The end of the input inside a statement: the parser gives up
        // without a message.
        s.reader.end_of_input = true;
        return kFamilyUndefinedToken;
    }
    if (option_word(token)) return option(s, token);
    if (token == '=' || token == ';' || token == '\n' || token == ',') return token;
    if (s.variable_next) return variable(s, token, value);
    // The J of VISTA is caught before the operand tests, so that it reaches the grammar as a word
    // and not as part of an expression.
    if (s.command == CMD_VISTA && token == TK_QUAL_J) return kDtJ;
    // In these statements a token that could begin either a point or a number is tried as a point
    // first; the standard views below do it the other way round.
    const bool point_wanted =
        s.point_next || s.command == CMD_EYE || s.command == CMD_FOCUS || s.command == CMD_BOX || s.command == CMD_CUBE;
    if (point_wanted && family_token_begins_point(token)) {
        // Only the operand straight after "x=" or "y=" is forced to be a point. For EYE, FOCUS,
        // BOX and CUBE the command itself keeps asking for points.
        s.point_next = false;
        return family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kDtPoint);
    }
    if (family_token_begins_number(token))
        return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kDtNumber);
    if (standard_view(s.command) && family_token_begins_point(token))
        return family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kDtPoint);
    return token;
}

void dsp_report_error(const char *message) { family_report_error(rs().reader, message); }

// The flags are cleared here because the previous statement may have broken off between an option
// word and its operand. Registering words for BOX and CUBE looks ahead in the input, so this has
// to run while the rest of the statement is still unread.
void dsp_command(int command) {
    ReaderState &s = rs();
    s.command = command;
    s.variable_next = false;
    s.point_next = false;
    display_blocks_reset(command);
    register_words(command);
}

int dsp_int(double number) { return gv_int(number); }

void dsp_variable(SemanticValue &value, const char *name, int index) {
    std::snprintf(value.ref.name, sizeof value.ref.name, "%s", name);
    value.ref.index = index;
    value.ref.last = 0;
}

int dsp_box_words_allowed(void) {
    char rest[512] = "";
    // The look-ahead stops at ";" or the end of the line, so a comma in a following statement does
    // not count.
    cmd_peek_word(rest, ";\n");
    char expanded[1024] = "";
    text_expand_carets(expanded, rest);
    // The search runs on the expanded text, so a comma that comes out of a variable counts too.
    // "BOX P1, P2" gives 0 and the "d" words stay unregistered.
    return std::strchr(expanded, ',') ? 0 : 1;
}

namespace {

bool parses(int token) { return command_family_of(token) == kFamilyDisplay; }

}  // namespace

// The record is built once and used for each display statement; the reader it points to is the one
// that dsp_next_token and dsp_report_error work on.
int parse_display_statement(void) {
    static const FamilyGrammar grammar{kFamilyDisplay, &rs().reader, parses, nullptr, dsp_parse_statement, nullptr};
    return family_run_statement(grammar);
}
