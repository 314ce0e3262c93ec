// The creation grammar's token reader and its shared actions: operands read
// by the main grammar, qualifiers, option-word sets, data prompts,
// questions and the end of a definition.
#include "commands/family/family_parser.h"
#include "commands/creation/creation_tokens.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/creation/annotations/annotation_statements.h"
#include "commands/creation/annotations/annotation_tokens.h"
#include "commands/creation/arc_options.h"
#include "commands/creation/arcs/arc_statements.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/entity_items.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/outline_words.h"
#include "commands/creation/pipes/pipe_fitting.h"
#include "commands/creation/pipes/pipe_words.h"
#include "commands/creation/point_buffer.h"
#include "commands/creation/regions/flood.h"
#include "commands/creation/regions/gdim_construct.h"
#include "commands/creation/regions/punch_actions.h"
#include "commands/creation/strips/star_expressions.h"
#include "kernel/state/flags.h"
#include "kernel/text/attribute_codes.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

int crt_yyparse_statement();

namespace {

// What the reader keeps for the statement being parsed.
struct ReaderState {
    // Tokens read ahead: the one after an operand, the one after "$", and
    // the rest of a line whose statement ended with a question.
    FamilyReader reader;
    int words = kWordsNone;
    bool data = false;             // a line end may arm the data prompt
    bool lines = false;            // the data of LINES (an empty line builds)
    bool after_terminator = false; // the last token ended a line or began the statement
    bool continuation = false;     // the statement is a line typed at a data prompt
    bool asked = false;            // the statement ended with a question
    bool pen_list = false;         // inside a side-pen list
    bool text_next = false;        // "p=": a text expression follows
    bool word_next = false;        // "jus=", "occ=": a word (or a number) follows
    bool name_next = false;        // "t": a point-variable name or number follows
    bool arc_open_next = false;    // "ac": a count or the "(" of arc options may follow
    bool arc_list = false;         // inside the arc options of "ac(...)"
    int arc_letters = 0;           // 1 after "height=", 2 after "orientation="
    bool arc_statement = false;    // ARC or CIRCLE: the arc options end with the statement
    bool circle = false;           // CIRCLE: its smaller set of options
    bool reference_next = false;   // a variable name or a number follows (curve options)
    bool range_next = false;       // the reference may open a range ("points=")
    bool curve = false;            // a curve or shape statement: no point qualifiers
    bool end_next = false;         // "e=" of a dimension: a "$" marks its point dashed
    bool raw_word_next = false;    // an annotation's word value follows, read as it stands
    bool route_item = false;       // ROUTE data: the next token begins an item
    bool route_line = false;       // ... and a data line
    bool star_split = false;       // the point being read was cut before its "*"
    int words_before_arc = kWordsNone;
};

ReaderState &rs() {
    static ReaderState state;
    return state;
}

const int kUndefinedToken = kFamilyUndefinedToken;

// The words of ARC and CIRCLE: CIRCLE takes the first kCircleWordCount.
const FamilyOptionWord kArcWords[] = {
    {kOwFragment, "fragment=", 1},   {kOwStart, "start=", 1},     {kOwMiddle, "middle=", 1},
    {kOwEnd, "end=", 1},             {kOwCenter, "center=", 1},   {kOwRadius, "radius=", 1},
    {kOwDirection, "direction=", 1}, {kOwTangent, "tangent=", 1}, {kOwAngle, "angle=", 1},
    {kOwOrientation, "orientation=", 1}, {kOwHeight, "height=", 1}, {kOwLines, "lines=", 1}};
const size_t kCircleWordCount = 8;
// The letters of an arc's height direction.
const FamilyOptionWord kHeightLetterWords[] = {{kOwHeightLetter, "e?", 1}, {kOwHeightLetter, "n?", 1},
                                               {kOwHeightLetter, "u?", 1}, {kOwHeightLetter, "w?", 1},
                                               {kOwHeightLetter, "s?", 1}, {kOwHeightLetter, "d?", 1}};

const FamilyOptionWord kCurveWords[] = {
    {kOwRational, "rational=", 3}, {kOwDeg, "deg=", 3},     {kOwPeriodic, "periodic=", 3}, {kOwNcpts, "ncpts=", 3},
    {kOwCpts, "cpts=", 3},         {kOwNknot, "nknot=", 3}, {kOwKnots, "knots=", 3},
    {kOwMultiplicity, "multiplicity=", 3}, {kOwWeights, "weights=", 3}, {kOwMin, "min=", 3}, {kOwMax, "max=", 3}};

const FamilyOptionWord kPointDataWords[] = {
    {kOwFragment, "fragment=", 1}, {kOwInteractive, "interactive", 1}, {kOwKs, "ks", 2}, {kOwK, "k?", 1},
    {kOwK, "k", 1}, {kOwM, "m?", 1}, {kOwM, "m", 1}, {kOwC, "c?", 1}, {kOwAc, "ac?", 2}, {kOwAc, "ac", 2},
    {kOwR, "r", 1}, {kOwAr, "ar", 2}, {kOwQj, "qj", 1}, {kOwAqj, "aqj", 2}, {kOwQg, "qg", 2}, {kOwAqg, "aqg", 3},
    {kOwQl, "ql", 2}, {kOwAql, "aql", 3}, {kOwPEquals, "p=", 1}, {kOwADot, "a.", 1}, {kOwHDot, "h.", 1},
    {kOwBDot, "b.", 1}, {kOwT, "t?", 1}, {kOwT, "t.", 1}, {kOwT, "t", 1}};

const FamilyOptionWord kFillAttributeWords[] = {
    {kOwHatch, "hatch=", 1}, {kOwTile, "tile=", 1}, {kOwRender, "render=", 1}, {kOwColour, "colour=", 1}};

const FamilyOptionWord kQualifierWords[] = {{kOwADot, "a.", 1}, {kOwHDot, "h.", 1}, {kOwBDot, "b.", 1}};

const FamilyOptionWord kOrientationWords[] = {{kOwOrientC, "c", 1}, {kOwOrientA, "a", 1}};

const FamilyOptionWord kSplineWords[] = {
    {kOwStart, "start=", 1}, {kOwEnd, "end=", 1}, {kOwPoint, "point=", 1}, {kOwApproximation, "approximation=", 1},
    {kOwFragment, "fragment=", 1}};

const FamilyOptionWord kCsplineWords[] = {{kOwU, "u=", 1}, {kOwV, "v=", 1}, {kOwL, "l=", 1}};

const FamilyOptionWord kEllipseWords[] = {
    {kOwCenter, "center=", 3}, {kOwX, "x=", 1}, {kOwY, "y=", 1}, {kOwMaxrad, "maxrad=", 3},
    {kOwMinrad, "minrad=", 3}, {kOwStart, "start=", 3}, {kOwEnd, "end=", 3}, {kOwAngle1, "angle1=", 6},
    {kOwAngle2, "angle2=", 6}, {kOwSense, "sense=", 3}};

const FamilyOptionWord kPenListWords[] = {{kOwM, "m?", 1}, {kOwM, "m", 1}, {kOwListA, "a", 1}};

const FamilyOptionWord kFragmentWords[] = {{kOwFragment, "fragment=", 1}, {kOwInteractive, "interactive", 1}};

const FamilyOptionWord kFacesExtrudeWords[] = {{kOwNo, "no", 1}, {kOwR, "r", 1}};

const FamilyOptionWord kFacesTopWords[] = {{kOwNo, "no", 1}, {kOwYes, "yes", 1}};

const FamilyOptionWord kNodeWords[] = {
    {kOwVector, "vector=", 1}, {kOwCh, "ch=", 1}, {kOwFragment, "fragment=", 1}, {kOwMEquals, "m=", 1}};

const FamilyOptionWord kInterpolateWords[] = {
    {kOwPoints, "points=", 3}, {kOwType, "type=", 3}, {kOwStart, "start=", 3}, {kOwEnd, "end=", 3}};

const FamilyOptionWord kProfileWords[] = {
    {kOwTolerance, "tolerance=", 3}, {kOwFragment, "fragment=", 1}, {kOwErase, "erase", 1}};

const FamilyOptionWord kProjectionWords[] = {{kOwId, "id=", 1}, {kOwDirection, "direction=", 3}};

const FamilyOptionWord kPunchWords[] = {
    {kOwRShape, "r=", 1}, {kOwCShape, "c=", 1}, {kOwFShape, "f=", 1}, {kOwE, "e=", 1}, {kOwJ, "j", 1},
    {kOwM, "m?", 1}, {kOwM, "m", 1}, {kOwPenT, "t?", 1}, {kOwPenT, "t", 1}, {kOwListA, "a", 1}};

const FamilyOptionWord kEjectWords[] = {
    {kOwRShape, "r=", 1}, {kOwCShape, "c=", 1}, {kOwBShape, "b=", 1}, {kOwSShape, "s=", 1}, {kOwJ, "j", 1}};

const FamilyOptionWord kFloodWords[] = {
    {kOwHatch, "hatch=", 1}, {kOwColour, "colour=", 1}, {kOwFragment, "f=", 1}, {kOwTile, "tile=", 1},
    {kOwIsland, "island", 1}, {kOwIslandEquals, "island=", 1}, {kOwM, "m", 1}, {kOwFragment, "fragment=", 1},
    {kOwApproximation, "approximation=", 1}, {kOwPartition, "partition", 1}, {kOwTolerance, "tolerance=", 2},
    {kOwPfile, "pfile=", 1}};

const FamilyOptionWord kGuideWords[] = {
    {kOwVector, "vector=", 1}, {kOwDirection, "direction=", 1}, {kOwColortext, "colortext=", 1},
    {kOwFragment, "fragment=", 1}, {kOwThickness, "thickness=", 1}, {kOwMEquals, "m=", 1}};

void words_point_data() {
    family_register_words(kPointDataWords);
}

void words_fill_attributes() {
    family_register_words(kFillAttributeWords);
}

void words_qualifiers() {
    family_register_words(kQualifierWords);
}

// The option table holds the words of the current context; it is filled
// again before every token, so that a word may be given more than once.
// CIRCLE takes neither "angle=", "orientation=", "height=" nor "lines=".
void words_arc_options() {
    const size_t count = rs().circle ? kCircleWordCount : sizeof kArcWords / sizeof kArcWords[0];
    family_register_words(kArcWords, int(count));
    if (rs().arc_letters == 1) {
        family_register_words(kHeightLetterWords);
    } else if (rs().arc_letters == 2) {
        family_register_words(kOrientationWords);
    }
}

// The data words of BEZIER and CSPLINE, or of BSPLINE.
void words_spline_data(bool bspline) {
    family_register_words(kSplineWords);
    if (bspline) {
        primer_add(kOwOrder, "order=", 1);
        return;
    }
    family_register_words(kCsplineWords);
}

void words_curve() { family_register_words(kCurveWords); }

void words_ellipse() {
    family_register_words(kEllipseWords);
}

// GDIMENSION's words: text, minimum abbreviation, the grammar token and
// its field or value number.
struct GdimWord {
    const char *text;
    int abbreviation;
    int token;
    int number;
};

const GdimWord kGdimWords[] = {
    {"typ=", 3, kOwGdimField, 0},    {"aty=", 3, kOwGdimField, 1},     {"m=", 1, kOwGdimField, 2},
    {"f=", 1, kOwGdimField, 3},      {"arr=", 3, kOwGdimField, 4},     {"ds=", 2, kOwGdimField, 5},
    {"sha=", 3, kOwGdimField, 6},    {"r1=", 2, kOwGdimPair, 7},       {"r2=", 2, kOwGdimPair, 9},
    {"r3=", 2, kOwGdimPair, 26},     {"r4=", 2, kOwGdimPair, 28},      {"jus=", 1, kOwGdimWord, 11},
    {"occ=", 3, kOwGdimWord, 12},    {"box", 3, kOwGdimFlag, 13},      {"und", 3, kOwGdimFlag, 14},
    {"cs=", 2, kOwGdimValuePair, 0}, {"rat=", 3, kOwGdimValue, 2},     {"da=", 2, kOwGdimValue, 3},
    {"dis=", 3, kOwGdimValue, 4},    {"w1=", 2, kOwGdimValue, 5},      {"w2=", 2, kOwGdimValue, 6},
    {"pos=", 3, kOwGdimPosition, 0}, {"txt=", 3, kOwGdimText, 0},      {"tol=", 3, kOwGdimText, 1},
};
const int kGdimWordCount = int(sizeof kGdimWords / sizeof kGdimWords[0]);

void register_words() {
    primer_clear();
    if (rs().arc_list) {
        words_arc_options();
        return;
    }
    if (rs().pen_list) {
        family_register_words(kPenListWords);
        return;
    }
    switch (rs().words) {
        case kWordsLinesStatement: words_point_data(); break;
        case kWordsFacesStatement:
            family_register_words(kFragmentWords);
            words_fill_attributes();
            primer_add(kOwDirection, "direction=", 1);
            break;
        case kWordsSolidStatement:
            words_fill_attributes();
            words_point_data();
            break;
        case kWordsPointData:
        case kWordsRouteData: words_point_data(); break;
        case kWordsRouteStatement:
            // ROUTE's attributes are those of PIPES and "direction=".
            primer_add(kOwRouteDirection, "direction=", 1);
            [[fallthrough]];
        case kWordsPipesStatement:
            family_register_words(kFragmentWords);
            words_fill_attributes();
            break;
        case kWordsPipeData:
            pipe_register_words();
            words_point_data();
            break;
        case kWordsFacesExtrude:
            family_register_words(kFacesExtrudeWords);
            words_qualifiers();
            break;
        case kWordsFacesTop:
            family_register_words(kFacesTopWords);
            break;
        case kWordsSolidExtrude:
            primer_add(kOwI, "i*", 1);
            words_qualifiers();
            break;
        case kWordsNode:
            family_register_words(kNodeWords);
            break;
        case kWordsSplineLine: primer_add(kOwFragment, "fragment=", 1); break;
        case kWordsSplineData:
        case kWordsBsplineData: words_spline_data(rs().words == kWordsBsplineData); break;
        case kWordsCurve: words_curve(); break;
        case kWordsEllipse: words_ellipse(); break;
        case kWordsInterpolate:
            family_register_words(kInterpolateWords);
            break;
        case kWordsProfile:
            family_register_words(kProfileWords);
            break;
        case kWordsProjection:
            family_register_words(kProjectionWords);
            break;
        case kWordsPunch:
            family_register_words(kPunchWords);
            break;
        case kWordsEject:
            family_register_words(kEjectWords);
            break;
        case kWordsFlood:
            family_register_words(kFloodWords);
            break;
        case kWordsEntity: entity_register_words(); break;
        case kWordsGdim:
            for (int k = 0; k < kGdimWordCount; ++k)
                primer_add(kGdimWordFirst + k, kGdimWords[k].text, kGdimWords[k].abbreviation);
            break;
        case kWordsGuide:
            family_register_words(kGuideWords);
            break;
        default:
            // Right after a dimension's "e=", "ac(" opens the arc the
            // dimension measures along (ahead of "actual", which "ac"
            // abbreviates elsewhere).
            if (rs().words == kWordsDimension && rs().end_next) primer_add(kOwAc, "ac", 2);
            if (rs().words == kWordsQdimEnd) primer_add(kOwADot, "a.", 1);
            annotation_register_words(rs().words);
            break;
    }
}

// The curve statements, whose operands go to the shape layer's seam.
bool curve_statement(int token) {
    switch (token) {
        case CMD_BEZIER:
        case CMD_CSPLINE:
        case CMD_BSPLINE:
        case CMD_CURVE:
        case CMD_ELLIPSE:
        case CMD_INTERPOLATE:
        case CMD_PROFILE:
        case CMD_PROJECTION:
        case CMD_CONVERT: return true;
        default: return false;
    }
}

// Before each scan: the context's option words, and direction words come
// before variables, except where a text or a variable name is read.
void before_scan() {
    const ReaderState &s = rs();
    register_words();
    lex_set_qualifier_first(s.text_next || s.word_next || s.name_next || s.reference_next ? 0 : 1);
}

int raw_token(SemanticValue *value) { return family_next_token(rs().reader, value); }

void hold_front(int token, const SemanticValue &value) { family_hold_front(rs().reader, token, value); }

bool at_keyboard() { return cmd_get_exec_mode() == kLevelKeyboard; }

bool qualifier_word(const char *text) {
    std::string w = text;
    for (char &c : w) c = char(std::toupper(static_cast<unsigned char>(c)));
    return w == "A" || w == "H" || w == "B" || w == "AB";
}

// A point or number operand read by the main grammar; the token after it
// is held for the next read.
int operand(int kind, int first, const SemanticValue &value, SemanticValue *out) {
    return family_operand(rs().reader, kind, first, value, out, kind == kFamilyOperandPoint ? kTkPoint : kTkNumber);
}

// The prompt and continuation token of the data of a statement, or of a
// question (shown with " ?").
void store_prompt(int token, int group, int number, bool question) {
    char text[96] = "";
    get_message_text_by_value(group, number, text);
    std::string prompt = text;
    if (question) prompt += " ?";
    cmd_store_prompt(prompt.c_str());
    cmd_set_prompt_token(token);
}

// Asks a question in the middle of a statement: the prompt armed at every
// level, the answer words registered, and the rest of the line kept as the
// answer (a line end there leaves the answer to the next line).
void ask(int token, int group, int number, bool question, int words) {
    // The token after the question is read before the prompt is armed (the
    // token entry would hand out the armed continuation token first).
    rs().words = words;
    SemanticValue value;
    const int next = raw_token(&value);
    if (next != '\n' && next != 0) hold_front(next, value);
    store_prompt(token, group, number, question);
    cmd_rearm_prompt();
    rs().asked = true;
}

// After every point of an outline: a closed face outline asks whether it
// is extruded, a closed solid outline for its extrusion. 1 when asked.
int after_point() {
    const int kind = creation_params().kind;
    if (kind == kKindFace && smt_ite_face_closed_test()) {
        ask(kCtFacesExtrude, 9, 2, false, kWordsFacesExtrude);
        return 1;
    }
    if (kind == kKindSolid && smt_ite_solid_closed_test()) {
        ask(kCtSolidExtrude, 9, 4, false, kWordsSolidExtrude);
        return 1;
    }
    if (kind == kKindPunch && punch_polygon_closed()) {
        // The polygon was punched as it closed: the definition ends.
        cmd_clear_prompt_state();
        smt_ite_execute();
        return 1;
    }
    return 0;
}

// Whether a point read now may carry a side-pen list: the outline and the
// extrusion point of faces and solids.
bool side_pens_allowed() {
    const int kind = creation_params().kind;
    const int words = rs().words;
    return (kind == kKindFace || kind == kKindSolid) &&
           (words == kWordsPointData || words == kWordsFacesExtrude || words == kWordsSolidExtrude);
}

// A word of a side-pen list that the scanner read in one piece ("m4$",
// "$2m3": "$" may end a word): its letters, "$" and numbers as tokens; the
// first is returned, the rest held. 0 when the word is not of that form.
int split_pen_word(const char *text, SemanticValue *value) {
    std::vector<std::pair<int, SemanticValue>> parts;
    for (const char *c = text; *c;) {
        SemanticValue v{};
        if (std::isdigit(static_cast<unsigned char>(*c))) {
            char *end = nullptr;
            v.number = std::strtod(c, &end);
            parts.emplace_back(kTkNumber, v);
            c = end;
            continue;
        }
        const char letter = char(std::tolower(static_cast<unsigned char>(*c)));
        if (letter == 'm') parts.emplace_back(kOwM, v);
        else if (letter == 'a') parts.emplace_back(kOwListA, v);
        else if (letter == '$') parts.emplace_back(kTkDashed, v);
        else return 0;
        ++c;
    }
    if (parts.empty()) return 0;
    for (size_t k = parts.size(); k-- > 1;) rs().reader.held.push_front(parts[k]);
    *value = parts[0].second;
    return parts[0].first;
}

// Whether a point word is complete in itself, so that a "(" right after it
// can only open a side-pen list: a variable, C, P0, the box corners, the
// focus and eye points, and a direction word that carries its step ("u5";
// "u(5)" is a step in parentheses). Functions take their "(" themselves.
bool ends_before_parenthesis(int token, const char *text) {
    switch (token) {
        case TK_PNTVAR:
        case TK_RW_P0:
        case TK_RW_C:
        case TK_RW_B1:
        case TK_RW_B2:
        case TK_KW_F:
        case TK_KW_I: return true;
        default: break;
    }
    if (token < TK_DIR_E || token > TK_DIR_D) return false;
    for (const char *c = text; *c; ++c)
        if (std::isdigit(static_cast<unsigned char>(*c))) return true;
    return false;
}

// Inside a side-pen list counts and pens are plain numbers, so that "*"
// separates a count from its pen instead of multiplying.
int pen_list_token(int token, const SemanticValue &raw, SemanticValue *value) {
    ReaderState &s = rs();
    if (token > 255 && token < kOwFragment) {
        const int part = split_pen_word(raw.text, value);
        if (part) return part;
    }
    switch (token) {
        case '*': return kTkCountSeparator;
        case ')': s.pen_list = false; return ')';
        case '$': return kTkDashed;
        case 0: s.pen_list = false; return kTkEndOfInput;
        default: return token;
    }
}

// The target of "t": a point variable named or numbered ("t 5" is P5).
int store_target(int token, const SemanticValue &raw, SemanticValue *value) {
    std::string name;
    if (token == TK_INTEGER) name = "P" + std::to_string(gv_int(std::atof(raw.text)));
    else if (token == TK_PNTVAR || token == TK_WORD || token == TK_PNTARRAY) name = raw.text;
    else return kUndefinedToken;
    std::snprintf(value->text, sizeof value->text, "%s", name.c_str());
    return kTkName;
}

// A text operand: a text expression read by the main grammar, or a plain
// word taken as it stands.
int text_operand(int token, const SemanticValue &raw, SemanticValue *value) {
    if (token == TK_WORD) {
        std::snprintf(value->text, sizeof value->text, "%s", raw.text);
        return kTkText;
    }
    return family_operand(rs().reader, kFamilyOperandText, token, raw, value, kTkText);
}

// The context that the first token of a statement opens.
void open_statement(int token) {
    ReaderState &s = rs();
    s.data = s.lines = false;
    s.after_terminator = false;
    s.pen_list = s.text_next = s.word_next = s.name_next = false;
    s.arc_open_next = s.arc_list = false;
    s.arc_letters = 0;
    s.arc_statement = token == CMD_ARC || token == CMD_CIRCLE;
    s.circle = token == CMD_CIRCLE;
    s.reference_next = s.range_next = false;
    s.end_next = s.raw_word_next = false;
    s.curve = curve_statement(token);
    s.continuation = token == kCtLines || token == kCtFaces || token == kCtSolid || token == kCtPunch ||
                     token == kCtRoute || token == kCtPipes;
    s.route_item = s.route_line = s.star_split = false;
    if (s.curve) return;
    if (s.arc_statement) {
        s.arc_list = true;
        s.words = kWordsArcOptions;
        return;
    }
    switch (token) {
        case kCtRoute:
            s.route_item = s.route_line = true;
            s.data = s.lines = true;
            s.after_terminator = true;
            s.words = kWordsRouteData;
            break;
        case kCtLines: s.lines = true; [[fallthrough]];
        case kCtFaces:
        case kCtSolid:
        case kCtPunch:
            s.data = true;
            s.after_terminator = true;
            s.words = kWordsPointData;
            break;
        case kCtPipes:
            // An empty line ends the route, as it ends a line.
            s.data = s.lines = true;
            s.after_terminator = true;
            s.words = kWordsPipeData;
            break;
        case kCtFacesExtrude: s.words = kWordsFacesExtrude; break;
        case kCtFacesTop: s.words = kWordsFacesTop; break;
        case kCtSolidExtrude: s.words = kWordsSolidExtrude; break;
        case CMD_GNODE:
        case CMD_GUIDE:
        case CMD_ENTITY:
        case CMD_EJECT:
        case CMD_FLOOD:
        case CMD_GDIMENSION: break;
        case CMD_ANNOTATE:
        case CMD_DIMENSION:
        case CMD_QANNOTATE:
            s.data = s.lines = true;
            s.words = kWordsAnnotationLine;
            if (token == CMD_QANNOTATE) store_prompt(kCtAnnotate, 9, 42, true);
            else store_prompt(token == CMD_DIMENSION ? kCtDimension : kCtAnnotate, 13, token == CMD_DIMENSION ? 14 : 15, false);
            break;
        case CMD_QDIMENSION: s.words = kWordsQdimension; break;
        case kCtAnnotate:
        case kCtDimension:
            s.data = s.lines = true;
            s.after_terminator = s.continuation = true;
            s.words = ann_statement() == kStatementQannotate ? int(kWordsTextsOnly)
                      : token == kCtDimension                ? kWordsDimension
                                                             : kWordsAnnotation;
            break;
        case kCtQdimStart:
        case kCtQdimEnd:
        case kCtQdimText:
        case kCtQdimPosition:
            s.after_terminator = s.continuation = true;
            s.words = token == kCtQdimEnd        ? kWordsQdimEnd
                      : token == kCtQdimText     ? kWordsTextsOnly
                      : token == kCtQdimPosition ? kWordsQdimPosition
                                                 : int(kWordsNone);
            break;
        case kCtDialogue:
            s.after_terminator = true;
            s.words = kWordsNone;
            break;
        case kCtDimensionAt: s.words = kWordsQdimEnd; break;
        default:
            // A statement line: its data prompt is ready before its first
            // line end is read.
            s.data = true;
            // An empty line builds LINES, ROUTE and PIPES.
            s.lines = token == 1206 || token == CMD_ROUTE || token == CMD_PIPES;
            if (token == CMD_PIPES) {
                store_prompt(kCtPipes, 13, 37, false);
                break;
            }
            store_prompt(token == 1206          ? kCtLines
                         : token == 1128        ? kCtFaces
                         : token == CMD_PUNCH   ? kCtPunch
                         : token == CMD_ROUTE   ? kCtRoute
                                                : kCtSolid,
                         7, 48, false);
            break;
    }
}

bool creation_first_token(int token) {
    return curve_statement(token) || token == 1206 || token == 1128 || token == 1360 || token == 1169 ||
           token == CMD_ROUTE ||
           token == CMD_GNODE || token == CMD_GUIDE || token == CMD_ENTITY || token == CMD_PUNCH || token == CMD_EJECT ||
           token == CMD_FLOOD || token == CMD_GDIMENSION || token == CMD_ARC || token == CMD_CIRCLE ||
           (token >= kCtLines && token <= kCtLast) || token == CMD_ANNOTATE || token == CMD_DIMENSION ||
           token == CMD_QANNOTATE || token == CMD_QDIMENSION || (token >= kCtAnnotate && token <= kCtAnnotationLast) ||
           token == CMD_PIPES || token == kCtPipes;
}

// Whether the option token names a variable or a number (a point of a
// curve's range, its output point, a source of CURVE) rather than a value.
bool takes_reference(int token) {
    switch (rs().words) {
        case kWordsSplineData:
        case kWordsBsplineData: return token == kOwStart || token == kOwEnd || token == kOwPoint;
        case kWordsCurve:
            return token == kOwCpts || token == kOwKnots || token == kOwMultiplicity || token == kOwWeights;
        case kWordsInterpolate: return token == kOwPoints;
        default: return false;
    }
}

// A variable name with an optional "[index]" (a number: element or plain
// variable index 0), or a plain number; kTkReference, or undefined.
int reference(int token, const SemanticValue &raw, SemanticValue *value) {
    SemanticValue out{};
    if (token == TK_INTEGER) {
        out.ref.index = gv_int(std::atof(raw.text));
        *value = out;
        return kTkReference;
    }
    if (token != TK_WORD && token != TK_PNTVAR && token != TK_PNTARRAY && token != TK_NUMVAR &&
        token != TK_NUMARRAY && token != TK_RW_V)
        return kUndefinedToken;
    // A name longer than a reference holds is a syntax error.
    const size_t length = std::strlen(raw.text);
    if (length >= sizeof out.ref.name) return kUndefinedToken;
    std::memcpy(out.ref.name, raw.text, length + 1);
    SemanticValue next;
    const int bracket = raw_token(&next);
    if (bracket == '[') {
        SemanticValue number, close;
        if (raw_token(&number) != TK_INTEGER || raw_token(&close) != ']') return kUndefinedToken;
        out.ref.index = gv_int(std::atof(number.text));
    } else {
        hold_front(bracket, next);
    }
    *value = out;
    return kTkReference;
}

// "points=" first ["\" last]: the last a reference of the same kind or a
// number; a whole array without a range: its elements 1..count.
int range_reference(int token, const SemanticValue &raw, SemanticValue *value) {
    const int first = reference(token, raw, value);
    if (first != kTkReference) return first;
    value->ref.last = value->ref.index;
    SemanticValue next;
    const int separator = raw_token(&next);
    if (separator != '\\') {
        hold_front(separator, next);
        if (value->ref.name[0] && value->ref.index == 0) {
            int index = 0, count = 0, level = 0;
            if (prs_get_pnt_array_element(value->ref.name, &index, &count, &level) == 0 && count > 0) {
                value->ref.index = 1;
                value->ref.last = count;
            }
        }
        return kTkReference;
    }
    SemanticValue last_raw, last;
    const int end = raw_token(&last_raw);
    if (reference(end, last_raw, &last) != kTkReference) return kUndefinedToken;
    value->ref.last = last.ref.index;
    if (last.ref.name[0] && last.ref.index == 0) value->ref.last = var_name_number(last.ref.name);
    return kTkReference;
}

// The word sets of annotation and dimension data, whose bare texts are
// text lines.
bool annotation_words(int words) {
    return words == kWordsAnnotation || words == kWordsDimension || words == kWordsTextsOnly;
}

// "$" name ["(u)"]: a text-file reference, read up to the next separator.
int text_file_reference(SemanticValue *value) {
    std::string name = "$";
    for (;;) {
        const int c = cmd_raw_char();
        if (c == 0 || c == ',' || c == ';' || c == '\n' || c == ' ' || c == '\t') {
            if (c) cmd_unget_char(c);
            break;
        }
        name += char(c);
    }
    std::snprintf(value->text, sizeof value->text, "%s", name.c_str());
    return kTkText;
}

// A word value as it stands: after an optional "=", up to ",", ";" or the
// line end, blanks around it dropped.
int raw_word_value(SemanticValue *value) {
    std::string word;
    int c = cmd_raw_char();
    while (c == ' ' || c == '\t') c = cmd_raw_char();
    if (c == '=') c = cmd_raw_char();
    while (c != 0 && c != ',' && c != ';' && c != '\n') {
        word += char(c);
        c = cmd_raw_char();
    }
    if (c) cmd_unget_char(c);
    const size_t first = word.find_first_not_of(" \t"), last = word.find_last_not_of(" \t");
    word = first == std::string::npos ? "" : word.substr(first, last - first + 1);
    std::snprintf(value->text, sizeof value->text, "%s", word.c_str());
    return kTkText;
}

// The tokens of annotation and dimension data: their words, the "<" and ">"
// of the arrowhead bounds, text-file references and bare texts; 0 for any
// other token.
int annotation_token(int token, const SemanticValue &raw, SemanticValue *value) {
    ReaderState &s = rs();
    const bool end_next = s.end_next;
    // The "=" of "e=" keeps the end's first token ahead.
    s.end_next = end_next && token == '=';
    // A qualifier before the arc of the end runs into its "ac" (blanks do
    // not part words): "A ac(" reads as the qualifier A, then "ac".
    if (end_next && s.words == kWordsDimension && token == TK_WORD) {
        std::string word = raw.text;
        for (char &c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
        if (word.size() > 2 && word.compare(word.size() - 2, 2, "AC") == 0 &&
            qualifier_word(word.substr(0, word.size() - 2).c_str())) {
            coord_parse_qualifier(word.substr(0, word.size() - 2).c_str());
            SemanticValue arc{};
            std::snprintf(arc.text, sizeof arc.text, "ac");
            hold_front(kOwAc, arc);
            return kTkQualifier;
        }
    }
    int integer = 0, follows = 0;
    const int word = annotation_word_token(token, &integer, &follows);
    if (word) {
        value->integer = integer;
        s.text_next = follows == 1;
        s.raw_word_next = follows == 2;
        s.end_next = word == kOwDimEnd;
        return word;
    }
    if (!annotation_words(s.words)) return 0;
    if (s.words == kWordsDimension && (token == '<' || token == '>')) return token;
    if (token == '$' && !end_next) return text_file_reference(value);
    if (family_token_begins_text(token) && !family_token_begins_number(token)) return text_operand(token, raw, value);
    return 0;
}

// ROUTE data: the raw text of the item that begins with the token just
// read, up to a comma, ";" or the line end outside parentheses, is put back
// with its "*" (the strip's width point) turned into a comma, so that the
// point's expression ends before it; the reader then hands that comma on
// as the count separator. 1 when the item had a "*".
bool route_star_split(int first) {
    std::string text;
    int depth = first == '(' || first == '[' ? 1 : 0;
    size_t star = std::string::npos;
    int c = cmd_raw_char();
    for (; c != 0; c = cmd_raw_char()) {
        if (depth == 0 && (c == ',' || c == ';' || c == '\n')) break;
        if (c == '(' || c == '[') ++depth;
        else if ((c == ')' || c == ']') && depth > 0) --depth;
        else if (c == '*' && depth == 0 && star == std::string::npos) star = text.size();
        text += char(c);
    }
    if (c) cmd_unget_char(c);
    if (star != std::string::npos) text[star] = ',';
    cmd_push_back_string(text.c_str());
    return star != std::string::npos;
}

int read_token(SemanticValue *value);

}  // namespace

int crt_yylex(SemanticValue *value) {
    ReaderState &s = rs();
    const bool route = s.words == kWordsRouteData;
    if (route && s.route_item && s.reader.held.empty()) {
        // Each data line starts from the cursor point; before each item the
        // starred sub-expressions of the rest of the line are evaluated.
        if (s.route_line) smt_ite_take_cursor();
        s.route_item = s.route_line = false;
        creation_star_expressions();
    }
    const int token = read_token(value);
    if (route) {
        if (token == ',') s.route_item = true;
        if (token == kTkSemicolon || token == kTkLineEnd || token == kTkPromptEnd) s.route_item = s.route_line = true;
    }
    return token;
}

namespace {

int read_token(SemanticValue *value) {
    ReaderState &s = rs();
    if (s.raw_word_next && s.reader.held.empty()) {
        s.raw_word_next = false;
        return raw_word_value(value);
    }
    SemanticValue raw;
    int token = raw_token(&raw);
    *value = raw;
    const bool after_terminator = s.after_terminator;
    s.after_terminator = false;
    if (s.pen_list) return pen_list_token(token, raw, value);
    if (s.name_next) {
        s.name_next = false;
        return store_target(token, raw, value);
    }
    if (s.arc_open_next) {
        if (token == TK_INTEGER || token == TK_REAL) {
            value->number = std::atof(raw.text);
            return kTkNumber;
        }
        s.arc_open_next = false;
        if (token == '(') {
            s.arc_list = true;
            s.words_before_arc = s.words;
            s.words = kWordsArcOptions;
            return kTkArcOpen;
        }
    }
    if (s.arc_list) {
        switch (token) {
            case ')':
                if (s.arc_statement) break;
                s.arc_list = false;
                s.words = s.words_before_arc;
                return ')';
            case kOwHeight: s.arc_letters = 1; return token;
            case kOwOrientation: s.arc_letters = 2; return token;
            case kOwHeightLetter: {
                static const char letters[] = "enuwsd";
                const char *at = std::strchr(letters, std::tolower(static_cast<unsigned char>(raw.text[0])));
                s.arc_letters = 0;
                value->integer = at && raw.text[0] ? int(at - letters) + 1 : 0;
                return token;
            }
            case kOwOrientC:
            case kOwOrientA: s.arc_letters = 0; return token;
            case 0: s.arc_list = false; break;
            default: break;
        }
    }
    if (s.word_next && token != '=') {
        s.word_next = false;
        if (token == TK_INTEGER || token == TK_REAL || token == TK_WORD) {
            std::snprintf(value->text, sizeof value->text, "%s", raw.text);
            return kTkText;
        }
        return text_operand(token, raw, value);
    }
    if (s.text_next && token != '=') {
        s.text_next = false;
        return text_operand(token, raw, value);
    }
    if (annotation_words(s.words) || s.words == kWordsAnnotationLine) {
        const int taken = annotation_token(token, raw, value);
        if (taken) return taken;
    }
    if (token >= kGdimWordFirst && token < kGdimWordFirst + kGdimWordCount) {
        const GdimWord &w = kGdimWords[token - kGdimWordFirst];
        value->integer = w.number;
        if (w.token == kOwGdimText) s.text_next = true;
        if (w.token == kOwGdimWord) s.word_next = true;
        return w.token;
    }
    if (s.words == kWordsGdim && family_token_begins_text(token) && !family_token_begins_number(token))
        return text_operand(token, raw, value);
    if (s.reference_next && token != '=') {
        s.reference_next = false;
        const bool range = s.range_next;
        s.range_next = false;
        return range ? range_reference(token, raw, value) : reference(token, raw, value);
    }
    if (takes_reference(token)) {
        s.reference_next = true;
        s.range_next = token == kOwPoints;
        return token;
    }
    if (s.words == kWordsRouteData && token == '*') return kTkCountSeparator;
    // A component of a route: the file family reads its model-file reference.
    if ((s.words == kWordsPipeData || s.words == kWordsRouteData) && (token == '<' || std::strcmp(raw.text, "<") == 0))
        return creation_model_file_reference() ? int(kTkComponent) : kUndefinedToken;
    switch (token) {
        case 0: return kTkEndOfInput;
        case kCtLines:
        case kCtFaces:
        case kCtSolid:
        case kCtRoute:
        case kCtPipes:
        case kCtAnnotate:
        case kCtDimension:
        case kCtQdimStart:
        case kCtQdimEnd:
        case kCtQdimText:
        case kCtQdimPosition:
        case kCtDialogue:
            // A line end right after the token is an empty data line.
            s.after_terminator = true;
            return token;
        case ';':
            s.after_terminator = true;
            return kTkSemicolon;
        case '\n':
            s.after_terminator = true;
            if (!s.data || (after_terminator && s.lines)) return kTkLineEnd;
            return cmd_apply_prompt() ? kTkPromptEnd : kTkLineEnd;
        case '$': {
            SemanticValue next_value;
            const int next = raw_token(&next_value);
            hold_front(next, next_value);
            if (!family_token_begins_number(next) && next != '=' && !s.arc_list && !s.curve)
                creation_set_dashed_qualifier();
            return kTkDashed;
        }
        case kOwPEquals:
        case kOwPfile:
        case kOwCh: s.text_next = true; return token;
        case kOwRShape:
        case kOwCShape:
        case kOwFShape:
            // A one-line PUNCH: no data lines follow.
            s.data = false;
            return token;
        case kOwT: s.name_next = true; return token;
        case kOwAc: s.arc_open_next = true; return token;
        case kOwADot: coord_set_changed(); return token;
        case kOwHDot: coord_set_flag_h(); return token;
        case kOwBDot: coord_set_flag_b(); return token;
        default: break;
    }
    if (!s.curve && ((token == TK_WORD && qualifier_word(raw.text)) || token == TK_QUAL_A || token == TK_QUAL_B ||
        token == TK_QUAL_H)) {
        coord_parse_qualifier(raw.text);
        return kTkQualifier;
    }
    if (family_token_begins_point(token)) {
        if (token >= TK_DIR_E && token <= TK_DIR_D) coord_parse_qualifier(raw.text);
        // A point variable right before "\\": a range of numbered or named
        // point variables up to a variable or a number.
        if (token == TK_PNTVAR && s.reader.held.empty()) {
            const int c = cmd_raw_char();
            if (c == '\\') {
                SemanticValue last;
                const int end = raw_token(&last);
                if (end == TK_PNTVAR) gv_named_range(*value, 'P', raw.text, last.text, 0);
                else if (end == TK_INTEGER) gv_named_range(*value, 'P', raw.text, "", gv_int(std::atof(last.text)));
                else return kUndefinedToken;
                return kTkPointRange;
            }
            if (c) cmd_unget_char(c);
        }
        // A "(" right after a point word (a direction step, a variable)
        // would be read as part of its expression: the expression is made
        // to end there, with a "," that stands for the list's "(".
        bool list_follows = false;
        if (ends_before_parenthesis(token, raw.text) && side_pens_allowed() && s.reader.held.empty()) {
            const int c = cmd_raw_char();
            if (c == '(') {
                cmd_unget_char(',');
                list_follows = true;
            } else if (c) {
                cmd_unget_char(c);
            }
        }
        const bool star = s.words == kWordsRouteData && s.reader.held.empty() && route_star_split(token);
        const int point = operand(kFamilyOperandPoint, token, raw, value);
        if (star && point == kTkPoint && !s.reader.held.empty() && s.reader.held.front().first == ',')
            s.reader.held.front().first = kTkCountSeparator;
        if (list_follows && point == kTkPoint && !s.reader.held.empty() && s.reader.held.front().first == ',')
            s.reader.held.front().first = '(';
        if (point == kTkPoint && side_pens_allowed() && !s.reader.held.empty() && s.reader.held.front().first == '(') {
            s.reader.held.front().first = kTkPenListOpen;
            s.pen_list = true;
            return kTkPointPens;
        }
        return point;
    }
    if (family_token_begins_number(token)) return operand(kFamilyOperandNumber, token, raw, value);
    return token;
}

}  // namespace

void crt_set_words(int word_set) { rs().words = word_set; }

void crt_attributes_end(int word_set) {
    smt_ite_start();
    rs().words = word_set;
    rs().route_item = rs().route_line = word_set == kWordsRouteData;
}

int crt_point(const double point[3]) {
    smt_ite_add_point(point);
    return after_point();
}

int crt_after_point(void) { return after_point(); }

int crt_close_outline(int moved) {
    if (moved) coord_set_changed();
    smt_ite_close_outline();
    return after_point();
}

void crt_data_end(int terminator) {
    cmd_clear_prompt_state();
    cmd_unget_char(terminator);
    smt_ite_execute();
}

void crt_data_open(void) {}

void crt_cancel(void) {
    smt_ite_cancel();
    cmd_clear_prompt_state();
}

int crt_faces_after_extrusion(void) {
    smt_ite_face_sides();
    if (point_buffer().records.empty()) {
        // The outline was refused: no question follows.
        cmd_clear_prompt_state();
        return 0;
    }
    ask(kCtFacesTop, 9, 3, true, kWordsFacesTop);
    return 1;
}

void crt_faces_build(int terminator, int) {
    cmd_clear_prompt_state();
    cmd_unget_char(terminator);
    smt_ite_execute();
}

void crt_solid_build(int terminator) {
    cmd_clear_prompt_state();
    cmd_unget_char(terminator);
    smt_ite_execute();
}

void crt_solid_missing(int terminator) {
    if (at_keyboard()) crt_question_again();
    else crt_solid_build(terminator);
}

void crt_question_again(void) { cmd_apply_prompt(); }

void crt_marker_end(int terminator) {
    if (terminator) cmd_unget_char(terminator);
    smt_ite_execute();
}

void crt_arc_in_outline(int segments, int moved) {
    if (moved) coord_set_changed();
    double cursor[3];
    smt_vec_get_cc(cursor);
    smt_ite_set_point(cursor, 8, 1);
    smt_ite_arc_in_outline(segments);
}

void crt_arc_begin(void) {
    coord_set_changed();
    double cursor[3];
    smt_vec_get_cc(cursor);
    smt_ite_set_point(cursor, 8, 1);
    arc_option_other();
}

void crt_set_result(int result) { family_set_result(rs().reader, result); }

int crt_point_range(const SemanticValue &range) {
    if (range.ref.name[0]) smt_ite_add_point_range(range.ref.name, range.ref.index, range.ref.last);
    return after_point();
}

int crt_repeat(int n) { return cmd_repeat_bracket_list(n); }

void crt_yyerror(const char *message) { family_report_error(rs().reader, message); }

namespace {

// The shape of a one-line PUNCH, cut at the statement's end.
struct PendingPunch {
    int shape = 0, form = 0;  // shape 0: a seed point
    bool given = false;
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
};

PendingPunch &pending_punch() {
    static PendingPunch p;
    return p;
}

}  // namespace

void crt_punch_shape(int shape, int form, const double a[3], const double b[3]) {
    PendingPunch &p = pending_punch();
    p = PendingPunch{};
    p.shape = shape;
    p.form = form;
    p.given = true;
    if (a) std::memcpy(p.a, a, sizeof p.a);
    if (b) std::memcpy(p.b, b, sizeof p.b);
}

void crt_punch_seed(const double point[3]) { crt_punch_shape(0, 0, point, nullptr); }

void crt_punch_run(void) {
    PendingPunch p = pending_punch();
    pending_punch() = PendingPunch{};
    if (!p.given) return;
    if (p.shape == 0) punch_set_seed(p.a);
    else punch_set_shape(p.shape, p.form, p.a, p.b);
}

int crt_gdim_word(int field, const char *word) {
    if (field == 12) {
        const int mask = parse_occurrence_mask(word);
        return mask < 0 ? 0 : gdim_set_field(12, mask);
    }
    const int code = parse_justification_code(word);
    if (code == -1000) {
        char text[96] = "";
        get_message_text_by_value(14, 2, text);
        vel_printf("%s %s\n", text, word);
        return 0;
    }
    return gdim_set_field(11, code);
}

void crt_flood_island_range(const SemanticValue &range) {
    flood_set_ask_islands();
    if (range.ref.name[0]) flood_add_island_range(range.ref.name, range.ref.index, range.ref.last);
}

namespace {

void open_creation_statement(int first) {
    ReaderState &s = rs();
    s.asked = false;
    s.reader.before_scan = before_scan;
    // A question's answer may take the statement's option words.
    s.reader.keep_words = true;
    // DIMENSION led by an at sign, or run as the answer to a question about
    // a dimension's end, stores that end; it starts no definition.
    const bool at_form = first == CMD_DIMENSION && (main_grammar_after_at() || cmd_get_exec_mode() == kLevelAnswer);
    const int opened = at_form ? int(kCtDimensionAt) : first;
    s.reader.command = opened;
    open_statement(opened);
}

// The statement's end: after an error the definition stays open (at the
// keyboard its data prompt comes back for the next line); tokens read
// ahead belong to the next statement only after a question.
void close_creation_statement(int parsed) {
    ReaderState &s = rs();
    if (parsed != 0 && s.continuation) cmd_apply_prompt();
    s.reader.keep_held = parsed == 0 && s.asked;
}

}  // namespace

int parse_creation_statement(void) {
    static const FamilyGrammar grammar{kFamilyCreation, &rs().reader, creation_first_token, open_creation_statement,
                                       crt_yyparse_statement, close_creation_statement};
    return family_run_statement(grammar);
}
