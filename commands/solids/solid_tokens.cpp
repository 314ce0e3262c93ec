// The solids family's token reader and statement frame.
#include "commands/solids/solid_tokens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/families/family_operands.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/family/family_parser.h"
#include "commands/model/transforms/pull_params.h"
#include "commands/solids/statements/image_statements.h"
#include "commands/solids/statements/rendering_statements.h"
#include "commands/solids/statements/sheet_metal.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/statements/variable_watches.h"

// The option tokens of the solid statements stay clear of the sheet-metal
// fields' tokens.
static_assert(kSoBefore == kSoLast, "option tokens past the last");
// The sheet-metal fields fill a gap in the option enum: kSoKindB is 529, the fields take 530 to
// 571, and kSoKindC goes on at 572. classify asks for a sheet-metal token before its kSoF to
// kSoLast tests, so an overlap would send a solid option into the sheet-metal branch.
static_assert(kSoKindB < kSheetFirstToken && kSoKindC >= kSheetFirstToken + kSheetFieldCount && kSoSelf <= kSoLast,
              "option tokens overlap");

namespace {

// What the next token of the statement is read as.
enum class Expect { Any, Name, Point, Number, Word, Text, NumVar, StrVar, PntVar };

// The reading state of the statement at hand. open resets command, last and expect when a
// statement begins; sld_head sets command and expect again and clears points_left once the head is
// known.
struct ReaderState {
    FamilyReader reader;
    int command = 0;
    int last = 0;  // the last token handed to the parser
    // Set by an option word and used up by the operand after it. The '=' and ',' between them
    // leave it alone.
    Expect expect = Expect::Any;
    // Goes 2, 1, 0 over a pair: the first point lowers it to 1 and sets expect to Point again, the
    // second clears it.
    int points_left = 0;  // points still to come of a point pair
};

// The state lives as long as the program, so the pointer to its reader that parse_solid_statement
// keeps in a static grammar stays valid.
ReaderState &rs() {
    static ReaderState state;
    return state;
}

// The fields are the token, the word and the fewest letters that may stand for it. Here "f=" takes
// a number; classify picks the operand kind by the command, since EXTRUSION and others use the
// same token for a file name.
const FamilyOptionWord kUfoWords[] = {{kSoF, "f=", 1},     {kSoH, "h=", 1},     {kSoM, "m=", 1},
                                      {kSoThi, "thi=", 2}, {kSoCol, "col=", 3}, {kSoTil, "til=", 3},
                                      {kSoRen, "ren=", 3}};
// "c" is put back by sld_register_again each time it is read, so that it can follow more than one
// operand.
const FamilyOptionWord kBooleanWords[] = {{kSoC, "c", 1}, {kSoR, "r", 1}};
// "f=" twice: the bottom and the top data file.
const FamilyOptionWord kExtrusionWords[] = {
    {kSoF, "f=", 1},  {kSoF, "f=", 1},   {kSoDir, "dir=", 1}, {kSoLen, "len=", 1}, {kSoAng, "ang=", 1},
    {kSoEntity, "entity=", 1}, {kSoS, "s=", 1}, {kSoOn, "on", 2}, {kSoOff, "off", 3}, {kSoB, "b=", 1},
    {kSoR, "r", 1}};

// "f=" names REVOLUTION's data file; SWEEP's "file=" is registered twice
// so that the path file and the profile file can both be named.
const FamilyOptionWord kRevolutionWords[] = {
    {kSoS, "s=", 1}, {kSoF, "f=", 1}, {kSoEntity, "entity=", 1}, {kSoR, "r", 1}, {kSoRes, "res=", 3},
    {kSoOn, "on", 2}, {kSoB, "b=", 1}, {kSoOff, "off", 3}};
const FamilyOptionWord kSweepWords[] = {
    {kSoS, "s=", 1}, {kSoFile, "file=", 1}, {kSoFile, "file=", 1}, {kSoSpine, "spine=", 2},
    {kSoEntity, "entity=", 1}, {kSoR, "r", 1}, {kSoOn, "on", 2}, {kSoB, "b=", 1}, {kSoOff, "off", 3}};
// Shared by CHAMFER, CUT and OFFSET, whose numbers arrive as bare operands without a word.
const FamilyOptionWord kEdgeWords[] = {{kSoR, "r", 1}};
const FamilyOptionWord kBlendWords[] = {
    {kSoAdd, "add=", 1}, {kSoF, "f=", 1}, {kSoS, "s=", 1}, {kSoOn, "on", 2}, {kSoOff, "off", 3},
    {kSoKindB, "b", 1}, {kSoKindC, "c", 1}, {kSoKindH, "h", 1}, {kSoEntity, "entity=", 1}, {kSoR, "r", 1}};
const FamilyOptionWord kFilletWords[] = {{kSoI, "i=", 1}, {kSoR, "r", 1}};
// "file=" twice: the axis file and the sections file.
const FamilyOptionWord kSkinWords[] = {{kSoS, "s=", 1}, {kSoFile, "file=", 1}, {kSoFile, "file=", 1},
                                       {kSoR, "r", 1},  {kSoOn, "on", 2},      {kSoB, "b=", 1},
                                       {kSoOff, "off", 3}};
const FamilyOptionWord kPatchWords[] = {
    {kSoF, "f=", 1}, {kSoS, "s=", 1}, {kSoOn, "on", 2}, {kSoOff, "off", 3}, {kSoR, "r", 1}};
// "on" and "off" twice, so that both switches can be given.
const FamilyOptionWord kMeshWords[] = {{kSoOut, "out=", 1},  {kSoNum, "num=", 1}, {kSoFil, "fil=", 1},
                                       {kSoZ, "z=", 1},      {kSoSelf, "self=", 1}, {kSoRepl, "repl=", 1},
                                       {kSoOn, "on", 2},     {kSoOff, "off", 3},  {kSoOn, "on", 2},
                                       {kSoOff, "off", 3}};

// "d=" reuses kSoDir, the token of EXTRUSION's "dir="; for PULL classify asks for two points after
// it instead of one.
const FamilyOptionWord kPullWords[] = {{kSoP, "p", 1},     {kSoR, "r", 1},    {kSoT, "t", 1},
                                       {kSoDir, "d=", 1},  {kSoSin, "sin=", 2}, {kSoOs, "os=", 1},
                                       {kSoStart, "start=", 2}, {kSoL, "l", 1}};
// Both options name variables, not values: "p=" must be followed by a point variable and "n=" by a
// numeric one.
const FamilyOptionWord kIntersectionWords[] = {{kSoP, "p=", 1}, {kSoNum, "n=", 1}};
// "after=" borrows kSoAdd, which is BLEND's "add=". classify reads a text after it for ONCHANGE
// and a number otherwise.
const FamilyOptionWord kOnchangeWords[] = {
    {kSoOn, "on", 2}, {kSoOff, "off", 3}, {kSoAdd, "after=", 1}, {kSoBefore, "before=", 1}};

// The command words this grammar accepts; parses refuses a solids command that is absent here. A
// new command also needs its case in sld_head, and a branch at the end of classify if its bare
// operands are not raw tokens.
bool parsed_word(int token) {
    if (token == CMD_PULL || token == CMD_ONCHANGE || token == CMD_INTERSECTION || token == CMD_EBENDS ||
        rendering_command(token) || image_command(token))
        return true;
    return token == CMD_UFO || token == CMD_BODY || token == CMD_BOOLEAN || token == CMD_EXTRUSION ||
           token == CMD_REVOLUTION || token == CMD_SWEEP || token == CMD_CHAMFER || token == CMD_CUT ||
           token == CMD_FILLET || token == CMD_SECTION || token == CMD_OFFSET || token == CMD_INTERFERENCE || token == CMD_BLEND ||
           token == CMD_SKIN || token == CMD_HYPERPATCH || token == CMD_XCURVE || token == CMD_MESH ||
           sheet_metal_command(token);
}

// A name longer than the field is cut to fit, and the terminating zero is written in either case.
void copy_ref_name(SemanticValue *value, const char *name) {
    const size_t n = std::min(std::strlen(name), sizeof value->ref.name - 1);
    std::memcpy(value->ref.name, name, n);
    value->ref.name[n] = 0;
}

// Reads a whole name starting from a token already taken. closing is a further token passed on for
// the name reader; 0 stands for none.
int name_token(ReaderState &s, int first, const SemanticValue &value, SemanticValue *out, int closing = 0) {
    family_read_file_name(s.reader, first, value, out, closing);
    return kStName;
}

// A point variable that may begin a range: P<a>\P<b>, or a slice of a
// point array A[i\j]. 0 when the tokens are no range (they are held again).
int point_range(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    // The caller has used up the variable itself, so one more token decides whether a range
    // follows.
    SemanticValue next{};
    const int t1 = family_next_token(s.reader, &next);
    if (token == TK_PNTVAR && t1 == '\\') {
        SemanticValue last{};
        const int t2 = family_next_token(s.reader, &last);
        int n = 0;
        // After a backslash the tokens can no longer be a plain variable, so a bad second name is
        // an undefined token and not 0. The offending token is held for the next read.
        if (t2 != TK_PNTVAR || !parse_p_name(last.text, &n)) {
            family_hold_front(s.reader, t2, last);
            return kFamilyUndefinedToken;
        }
        *value = SemanticValue{};
        // P1\P5 gives the name P1, index 0 and last 5. The index 0 tells a run of numbered
        // variables from a slice of an array.
        copy_ref_name(value, raw.text);
        value->ref.index = 0;
        value->ref.last = n;
        return kStRange;
    }
    // Once the '[' is seen, four tokens are taken at one go and must be integer, backslash,
    // integer, ']'. A single element such as A[3] does not fit this form.
    if (token == TK_PNTARRAY && t1 == '[') {
        SemanticValue a{}, b{}, c{}, d{};
        const int ta = family_next_token(s.reader, &a);
        const int tb = family_next_token(s.reader, &b);
        const int tc = family_next_token(s.reader, &c);
        const int td = family_next_token(s.reader, &d);
        if (ta != TK_INTEGER || tb != '\\' || tc != TK_INTEGER || td != ']') {
            family_hold_front(s.reader, td, d);
            return kFamilyUndefinedToken;
        }
        *value = SemanticValue{};
        copy_ref_name(value, raw.text);
        // A[2\7] gives the name A, index 2 and last 7.
        value->ref.index = std::atoi(a.text);
        value->ref.last = std::atoi(c.text);
        return kStRange;
    }
    // Not a range: the token looked at goes back, and 0 lets the caller read the variable in its
    // own way.
    family_hold_front(s.reader, t1, next);
    return 0;
}

// BOOLEAN's operands: a number literal or a numeric variable's value.
int boolean_token(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    (void)s;
    if (token == TK_INTEGER || token == TK_REAL) {
        value->number = std::atof(raw.text);
        return kStNumber;
    }
    // The variable is resolved here, at reading time; one that cannot be read gives an undefined
    // token. No expression is parsed, so an operator after the variable comes out as a token of
    // its own.
    if (token == TK_NUMVAR) {
        double number = 0.0;
        if (hst_get_num(raw.text, 0, &number) != 0) return kFamilyUndefinedToken;
        value->number = number;
        return kStNumber;
    }
    // sld_next_token has already copied raw into *value, so a token returned unchanged still
    // carries its text. The other operand helpers rely on this too.
    return token;
}

// EXTRUSION's bare operands, decided by their first token.
int extrusion_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    if (family_token_begins_text(token))
        return family_operand(s.reader, kFamilyOperandText, token, raw, value, kStText);
    // The range test comes first because a range and a name can both begin with a point variable.
    // What is no range is read as a name.
    if (token == TK_PNTVAR || token == TK_PNTARRAY) {
        const int range = point_range(s, token, raw, value);
        if (range) return range;
        return name_token(s, token, raw, value);
    }
    // Integer and real literals are not in this list, so a bare literal goes to the name reader
    // below. A number has to start with a variable, a parenthesis or a minus to be read as an
    // expression.
    if (token == TK_NUMVAR || token == TK_NUMARRAY || token == '(' || token == '-')
        return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kStNumber);
    return name_token(s, token, raw, value);
}

// REVOLUTION's bare operands: a text, a point range, a point (the first
// of an axis pair, so the operand after the comma is a point too), or a
// number.
int revolution_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    if (family_token_begins_text(token))
        return family_operand(s.reader, kFamilyOperandText, token, raw, value, kStText);
    if (token == TK_PNTVAR || token == TK_PNTARRAY) {
        const int range = point_range(s, token, raw, value);
        if (range) return range;
        // Set before the point itself is read, because the next call of classify needs it: after
        // "P1," the operand P2 is then taken as a point and not tried as a range.
        s.expect = Expect::Point;
        // A plain point variable before a comma or the end is its value;
        // the token after it stays held.
        SemanticValue after{};
        const int t = family_next_token(s.reader, &after);
        family_hold_front(s.reader, t, after);
        // With nothing but a comma or an end behind it, the variable is the whole operand and its
        // value is fetched directly. In other cases, such as an array element or an expression,
        // the general point reader takes over.
        if (token == TK_PNTVAR && (t == ',' || t == ';' || t == '\n')) {
            double p[3];
            if (hst_get_pnt(raw.text, 0, p) != 0) return kFamilyUndefinedToken;
            *value = SemanticValue{};
            for (int i = 0; i < 3; ++i) value->point[i] = p[i];
            return kStPoint;
        }
        return family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kStPoint);
    }
    if (family_token_begins_number(token) || token == '(' || token == '-')
        return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kStNumber);
    return token;
}

// The common fallback for bare numbers: literals, variables and expressions. A token that cannot
// begin a number is passed on unchanged for the grammar to judge.
int number_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    if (family_token_begins_number(token) || token == '(' || token == '-')
        return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kStNumber);
    return token;
}

// SKIN's bare operands: a point range (the three orienting points) or a
// number.
int skin_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    if (token == TK_PNTVAR || token == TK_PNTARRAY) {
        const int range = point_range(s, token, raw, value);
        // A point variable that starts no range goes back as the raw token, since a single point
        // is no operand here.
        return range ? range : token;
    }
    return number_operand(s, token, raw, value);
}

// A variable of the kind (plain_token) or an element of an array of it
// (array_token), as out with its name and index (0 for a plain variable).
int variable_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value, int plain_token,
                     int array_token, int out) {
    if (token == plain_token) {
        *value = SemanticValue{};
        // The variable's name is kept and not its value, because the statement writes to it or
        // watches it later. Index 0 marks a plain variable.
        copy_ref_name(value, raw.text);
        return out;
    }
    if (token == array_token) {
        SemanticValue a{}, b{}, c{};
        const int ta = family_next_token(s.reader, &a);
        const int tb = family_next_token(s.reader, &b);
        const int tc = family_next_token(s.reader, &c);
        // The index has to be an integer literal: A[7] gives the name A and index 7, while A[N1]
        // gives an undefined token.
        if (ta != '[' || tb != TK_INTEGER || tc != ']') {
            family_hold_front(s.reader, tc, c);
            return kFamilyUndefinedToken;
        }
        *value = SemanticValue{};
        copy_ref_name(value, raw.text);
        value->ref.index = std::atoi(b.text);
        return out;
    }
    return token;
}

// A numeric, string or point variable (ONCHANGE's list).
int any_variable_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    // Three calls, one for each variable type, with the same result token kStVar. The type is not
    // recorded in the token; the name carries it.
    if (token == TK_NUMVAR || token == TK_NUMARRAY)
        return variable_operand(s, token, raw, value, TK_NUMVAR, TK_NUMARRAY, kStVar);
    if (token == TK_STRVAR || token == TK_STRARRAY)
        return variable_operand(s, token, raw, value, TK_STRVAR, TK_STRARRAY, kStVar);
    if (token == TK_PNTVAR || token == TK_PNTARRAY)
        return variable_operand(s, token, raw, value, TK_PNTVAR, TK_PNTARRAY, kStVar);
    return token;
}

// A numeric variable, or an element of a numeric array.
int numvar_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    return variable_operand(s, token, raw, value, TK_NUMVAR, TK_NUMARRAY, kStNumVar);
}

// The bare operands of the raster-image and mapping statements: a point
// range (MPOINT's, and the ranges after "p=", "m=" and "i="), a point
// variable (MGRID's), or a number.
int image_operand(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    if (token == TK_PNTVAR || token == TK_PNTARRAY) {
        // A range is tried first, so P1\P5 is not cut short after P1. A single variable comes back
        // as a reference with its name and index, since MGRID needs the number in the name.
        const int range = point_range(s, token, raw, value);
        if (range) return range;
        return variable_operand(s, token, raw, value, TK_PNTVAR, TK_PNTARRAY, kStVar);
    }
    return number_operand(s, token, raw, value);
}

// Turns a scanner token into the token the grammar sees. The order of the tests matters: ends and
// the command word first, then option words, which set expect, then separators, then the name
// right after the command, then the operand that expect asks for, and last the bare operands of
// the command.
int classify(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    // The scanner's 0 is recorded in the reader and reaches the grammar as an undefined token.
    if (token == 0) {
        s.reader.end_of_input = true;
        return kFamilyUndefinedToken;
    }
    if (token == ';' || token == '\n') return token;
    // last is 0 until the first token has been handed over, so the command word passes untouched
    // once. The same word further on is treated as an operand.
    if (s.last == 0 && token == s.command) return token;
    // What follows a '$' is read as a number, whatever the command's bare operands are.
    if (token == '$') {
        s.expect = Expect::Number;
        return token;
    }
    const int sheet_kind = sheet_metal_kind(token);
    if (sheet_kind >= 0) {
        // The token becomes the field's position: 530 gives 0, 531 gives 1. The grammar then needs
        // one token for each kind of value and not one for each field.
        value->integer = token - kSheetFirstToken;
        switch (sheet_kind) {
            case kShText: s.expect = Expect::Text; break;
            case kShName: s.expect = Expect::Name; break;
            case kShPair: s.expect = Expect::Point, s.points_left = 2; break;
            default: s.expect = Expect::Number; break;
        }
        // Relies on the sheet-metal kinds being numbered in the order of kSmInt, kSmNumber,
        // kSmText, kSmName, kSmPair; kind 0 gives 5301.
        return kSmInt + sheet_kind;
    }
    // Image statements reuse the numbers of the solid options with other meanings, so this test
    // has to stand before the plain solid one. The token says what kind of value follows, and the
    // index in value->integer says which word it was.
    if (token >= kSoF && token <= kSoLast && image_command(s.command)) {
        const int word = image_word_index(token, raw.text);
        value->integer = word;
        switch (token) {
            // For an integer pair this covers the first number. The second, after the comma, is
            // read by image_operand as a bare number.
            case kIvNumber: case kIvInteger: case kIvIntPair: s.expect = Expect::Number; break;
            case kIvPoint: s.expect = Expect::Point; break;
            case kIvPointPair: s.expect = Expect::Point, s.points_left = 2; break;
            case kIvName: s.expect = Expect::Name; break;
            case kIvText: s.expect = Expect::Text; break;
            case kIvNumVar: s.expect = Expect::NumVar; break;
            case kIvStrVar: s.expect = Expect::StrVar; break;
            case kIvPntVar: s.expect = Expect::PntVar; break;
            // Ranges and flags end up here. With Any, image_operand gets the next token and can
            // recognise P1\P5.
            default: s.expect = Expect::Any; break;
        }
        return token;
    }
    // The rendering statements also borrow these numbers, with their own meanings, and must be
    // caught before the solid options below.
    if (token >= kSoF && token <= kSoLast && rendering_command(s.command)) {
        switch (token) {
            case kRvNumber: case kRvInteger: case kRvSub: s.expect = Expect::Number; break;
            case kRvPoint: case kRvTriple: s.expect = Expect::Point; break;
            case kRvName: s.expect = Expect::Name; break;
            case kRvText: s.expect = Expect::Text; break;
            case kRvNumVar: s.expect = Expect::NumVar; break;
            default: s.expect = Expect::Any; break;
        }
        return token;
    }
    if (token >= kSoF && token <= kSoLast) {
        switch (token) {
            case kSoF:
                // The five commands listed name a data file with "f="; for the others, UFO and
                // BODY among them, it is a number.
                s.expect = (s.command == CMD_EXTRUSION || s.command == CMD_REVOLUTION || s.command == CMD_BLEND ||
                            s.command == CMD_HYPERPATCH || s.command == CMD_XCURVE)
                               ? Expect::Name
                               : Expect::Number;
                break;
            case kSoFile: case kSoRes: case kSoOut: case kSoFil: s.expect = Expect::Name; break;
            // Word hands the next token over as scanned, so that the grammar can match it itself.
            case kSoSelf: case kSoRepl: s.expect = Expect::Word; break;
            case kSoI: s.expect = Expect::NumVar; break;
            case kSoDir:
                s.expect = Expect::Point;
                // PULL's direction is a pair of points.
                if (s.command == CMD_PULL) s.points_left = 2;
                break;
            case kSoStart: s.expect = Expect::Point; break;
            case kSoSin: s.expect = Expect::NumVar; break;
            case kSoOs: s.expect = Expect::StrVar; break;
            case kSoBefore: s.expect = Expect::Text; break;
            case kSoAdd: s.expect = s.command == CMD_ONCHANGE ? Expect::Text : Expect::Number; break;
            case kSoNum: s.expect = s.command == CMD_INTERSECTION ? Expect::NumVar : Expect::Number; break;
            case kSoP: s.expect = s.command == CMD_INTERSECTION ? Expect::PntVar : Expect::Any; break;
            case kSoT: case kSoL: s.expect = Expect::Any; break;
            case kSoS: case kSoB: s.expect = Expect::Word; break;
            case kSoC: case kSoR: case kSoOn: case kSoOff: case kSoKindB: case kSoKindC: case kSoKindH:
                s.expect = Expect::Any;
                break;
            default: s.expect = Expect::Number; break;
        }
        return token;
    }
    // Returned before expect is looked at, so the order given by the option outlives the '=' and,
    // in a pair, the comma.
    if (token == '=' || token == ',') return token;
    // True just for the token straight after the command word, because last then changes to
    // kStName. That is how a file name that looks like a variable or a number is still read as a
    // name.
    if (s.last == CMD_UFO || s.last == CMD_BODY || s.last == CMD_MAP) return name_token(s, token, raw, value);
    // These four commands hand '=' to the name reader as the closing token, unlike the group
    // below.
    if (s.last == CMD_BOOLEAN || s.last == CMD_FILLET || s.last == CMD_SECTION || s.last == CMD_OFFSET)
        return name_token(s, token, raw, value, '=');
    if (s.last == CMD_CHAMFER || s.last == CMD_CUT || s.last == CMD_BLEND || s.last == CMD_SKIN ||
        s.last == CMD_HYPERPATCH)
        return name_token(s, token, raw, value);
    const Expect expect = s.expect;
    // Cleared before the operand is read, so that a later bare operand falls through to the
    // command's own rules. The first point of a pair sets it again.
    s.expect = Expect::Any;
    switch (expect) {
        case Expect::Name: return name_token(s, token, raw, value);
        case Expect::Point:
            if (s.points_left > 1) {
                s.points_left = 1;
                s.expect = Expect::Point;
            } else {
                s.points_left = 0;
            }
            if (family_token_begins_point(token))
                return family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kStPoint);
            // A token of the wrong kind is passed on as it is, and the grammar decides about it.
            // The text and number cases do the same.
            return token;
        case Expect::Text:
            if (family_token_begins_text(token))
                return family_operand(s.reader, kFamilyOperandText, token, raw, value, kStText);
            return token;
        case Expect::Number:
            if (family_token_begins_number(token) || token == '(' || token == '-')
                return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kStNumber);
            return token;
        case Expect::Word: return token;
        case Expect::NumVar: return numvar_operand(s, token, raw, value);
        case Expect::StrVar: return variable_operand(s, token, raw, value, TK_STRVAR, TK_STRARRAY, kStVar);
        case Expect::PntVar: return variable_operand(s, token, raw, value, TK_PNTVAR, TK_PNTARRAY, kStVar);
        case Expect::Any: break;
    }
    // No option asked for this operand, so the command alone decides how it is read.
    if (s.command == CMD_ONCHANGE) return any_variable_operand(s, token, raw, value);
    if (s.command == CMD_EBENDS) return numvar_operand(s, token, raw, value);
    if (s.command == CMD_INTERSECTION || rendering_command(s.command)) return number_operand(s, token, raw, value);
    if (image_command(s.command)) return image_operand(s, token, raw, value);
    if (s.command == CMD_BOOLEAN) return boolean_token(s, token, raw, value);
    if (s.command == CMD_EXTRUSION || s.command == CMD_SWEEP) return extrusion_operand(s, token, raw, value);
    if (s.command == CMD_REVOLUTION) return revolution_operand(s, token, raw, value);
    if (s.command == CMD_SKIN) return skin_operand(s, token, raw, value);
    if (s.command == CMD_CHAMFER || s.command == CMD_CUT || s.command == CMD_FILLET || s.command == CMD_SECTION ||
        s.command == CMD_OFFSET || s.command == CMD_INTERFERENCE || s.command == CMD_BLEND ||
        s.command == CMD_HYPERPATCH || s.command == CMD_XCURVE)
        return number_operand(s, token, raw, value);
    // Commands without a branch above, such as PULL, MESH and the sheet-metal statements, get
    // their bare tokens as scanned.
    return token;
}

}  // namespace

// The grammar's single source of tokens. *value holds the raw token first, and classify overwrites
// the parts it works out.
int sld_next_token(SemanticValue *value) {
    ReaderState &s = rs();
    SemanticValue raw;
    const int token = family_next_token(s.reader, &raw);
    *value = raw;
    // After "=" the value kind its option chose is kept for the operand.
    const Expect keep = s.expect;
    int out = classify(s, token, raw, value);
    if (token == '=') s.expect = keep;
    // The classified token is stored, not the scanned one. A name is thus remembered as kStName,
    // and the test for "straight after the command" holds for one token at most.
    s.last = out;
    return out;
}

void sld_report_error(const char *message) { family_report_error(rs().reader, message); }

// Runs when a statement's head is known, before its options arrive. Each branch clears a record
// first, so that values from an earlier statement do not leak into this one.
void sld_head(int command, const char *name) {
    ReaderState &s = rs();
    s.command = command;
    s.expect = Expect::Any;
    s.points_left = 0;
    switch (command) {
        // PULL and ONCHANGE keep their own records; EBENDS only its variable.
        case CMD_PULL:
            pull_reset();
            family_register_words(kPullWords);
            return;
        case CMD_ONCHANGE:
            family_register_words(kOnchangeWords);
            onchange_clear();
            return;
        case CMD_EBENDS: ebends_start(); return;
        default: break;
    }
    // The next three groups keep records of their own, and their start functions do the setting
    // up, so the solid parameters stay as they were.
    if (rendering_command(command)) {
        rendering_start(command);
        return;
    }
    if (image_command(command)) {
        image_start(command);
        return;
    }
    if (sheet_metal_command(command)) {
        // The sheet-metal statements set their own fields only.
        sheet_metal_start(command);
        return;
    }
    // SECTION and XCURVE reset nothing: their final actions get every
    // value themselves.
    if (command == CMD_SECTION) return;
    if (command == CMD_XCURVE) {
        primer_add(kSoF, "f=", 1);
        return;
    }
    // Has to come before the file name is stored, since the reset would wipe it. name is null for
    // a statement without a solid file.
    solid_params_reset();
    // These three can store a result in a variable the user names, so an earlier statement's
    // variable must be forgotten.
    if (command == CMD_FILLET || command == CMD_INTERFERENCE || command == CMD_INTERSECTION)
        shape_params_clear_result_var();
    if (name) solid_params_set_ufo_file(name);
    switch (command) {
        case CMD_UFO: case CMD_BODY: family_register_words(kUfoWords); break;
        case CMD_BOOLEAN: family_register_words(kBooleanWords); break;
        case CMD_EXTRUSION: family_register_words(kExtrusionWords); break;
        case CMD_REVOLUTION: family_register_words(kRevolutionWords); break;
        case CMD_SWEEP: family_register_words(kSweepWords); break;
        case CMD_CHAMFER: case CMD_CUT: case CMD_OFFSET: family_register_words(kEdgeWords); break;
        case CMD_FILLET: family_register_words(kFilletWords); break;
        case CMD_BLEND: family_register_words(kBlendWords); break;
        case CMD_INTERFERENCE: primer_add(kSoI, "i=", 1); break;
        case CMD_INTERSECTION: family_register_words(kIntersectionWords); break;
        case CMD_SKIN: family_register_words(kSkinWords); break;
        case CMD_HYPERPATCH: family_register_words(kPatchWords); break;
        case CMD_MESH: family_register_words(kMeshWords); break;
        default: break;
    }
}

// Called for any option, but it acts on kSoC alone.
void sld_register_again(int token) {
    if (token == kSoC) primer_add(kSoC, "c", 1);
}

int sld_int(double number) { return gv_int(number); }

namespace {

// Both tests are needed: the command must belong to the solids family and also be one that this
// grammar has rules for.
bool parses(int token) { return command_family_of(token) == kFamilySolids && parsed_word(token); }

void open(int token) {
    ReaderState &s = rs();
    s.command = token;
    // Makes classify let the queued command word through, and with it the name test that depends
    // on the word before.
    s.last = 0;
    s.expect = Expect::Any;
}

}  // namespace

int parse_solid_statement(void) {
    // Built on the first call and kept. It ties the shared reader, the test for a command, the
    // reset and the generated parser together for family_run_statement, whose result is returned.
    static const FamilyGrammar grammar{kFamilySolids, &rs().reader, parses, open, sld_parse_statement, nullptr};
    return family_run_statement(grammar);
}
