// The GUI family's token reader on the family-parser frame: the option-word
// sets of its statements, the operand kind each place of a statement
// expects, and the statements run inside CAMEO.
#include <cstdio>
#include <cstring>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/family/family_parser.h"
#include "commands/gui/gui_grammar.h"
#include "commands/gui/grid_statement.h"
#include "commands/gui/digitiser_statements.h"
#include "commands/gui/hint_statement.h"

// Feeds gui_yyparse with tokens whose reading depends on where in the statement they stand.
// parse_gui_statement hands kGuiGrammar to the family frame, which reaches open_statement, parse
// and parses through it. For each token the parser calls gui_yylex; next_token picks the token
// from the statement's command and the last two tokens delivered, and gui_yylex then records the
// result, so one token steers the reading of the next. The grammar's actions change the known
// option words through gui_register and gui_withdraw_area_words. All of it shares the one
// ReaderState behind rs().
int gui_yyparse(void);

namespace {

// What the next operand of the statement is read as.
// kLiteral: a number written out (a number token or a minus sign), where a
// variable would be a designator instead.
// kFileName: a text expression, or the tokens of a file name.
enum OperandKind { kRaw, kNumber, kPoint, kText, kName, kLiteral, kNumberOrPoint, kFileName };

// Memory of the statement being read. Everything but reader is cleared by open_statement, so a
// field added here must be cleared there too, or it carries over from one statement to the next.
struct ReaderState {
    FamilyReader reader;
    // Usually a CMD_ code, but for a line typed at a prompt it is the answer token itself, such as
    // kGtPutAnswer.
    int command = 0;
    int last = 0;          // the last token handed to the grammar
    int before_last = 0;
    int numbers_left = 0;  // numbers still to come in a list ("s=", "pos=")
    int cameo_named = 0;   // CAMEO's name has been read
    int inner_word = 0;    // a CAMEO word whose statement runs next
    int camera = 0;        // CURSOR's camera form: its text has been read
    int numbers_seen = 0;  // number operands of the statement so far
    int percent = 0;       // DOCUMENT's "%" form
    int line_ended = 0;    // PUT's typed line was ended by a line end
    int line_taken = 0;    // the rest of the line was read as one text
};

// The state is built on the first call, not at a fixed point of start-up. kGuiGrammar's
// initialiser takes the address of the reader inside it, so the object must exist by then and must
// keep its address afterwards.
ReaderState &rs() {
    static ReaderState s;
    return s;
}

// WINDOW's words come in stages: these first, then kWindowOptions in their place, and kWindowAreas
// added while the value of "s=" is read.
const FamilyOptionWord kWindowFirst[] = {{kGwC, "c", 1}, {kGwN, "n", 1}, {kGwW, "w", 1}};
// An option with "=" reaches the grammar as two tokens, the option and then '='. That is why "m="
// and "m" can share kGwM here: the token that follows tells them apart, and operand_kind looks for
// '=' in last and the option in before_last.
const FamilyOptionWord kWindowOptions[] = {
    {kGwS, "s=", 1},     {kGwB, "b=", 1}, {kGwM, "m=", 1}, {kGwC, "c=", 1}, {kGwTitle, "title=", 1},
    {kGwA, "a", 1},      {kGwM, "m", 1},  {kGwH, "h", 1},  {kGwE, "e", 1},  {kGwV, "v", 1},
    {kGwI, "i", 1},      {kGwO, "o", 1},  {kGwP, "p", 1},  {kGwD, "d", 1},
};
const FamilyOptionWord kWindowAreas[] = {
    {kGwQ1, "q1", 2}, {kGwQ2, "q2", 2}, {kGwQ3, "q3", 2}, {kGwQ4, "q4", 2}, {kGwH1, "h1", 2},
    {kGwH2, "h2", 2}, {kGwT1, "t1", 2}, {kGwT2, "t2", 2}, {kGwF, "f", 1},   {kGwJ, "j", 1},
};
const FamilyOptionWord kGwindowOptions[] = {
    {kGwPos, "pos=", 3},        {kGwWidth, "width=", 1},     {kGwHeight, "height=", 1},
    {kGwTitle, "title=", 1},    {kGwDelete, "delete", 3},    {kGwCascade, "cascade", 3},
    {kGwTileH, "tilehorizontal", 5}, {kGwTileV, "tilevertical", 5}, {kGwMaximize, "maximize", 3},
    {kGwMinimize, "minimize", 3}, {kGwRestore, "restore", 3}, {kGwHide, "hide", 4},
    {kGwShow, "show", 4},       {kGwStack, "stack=", 1},     {kGwBackground, "background=", 1},
    {kGwProgId, "progid=", 4},  {kGwFloat, "float", 5},      {kGwFix, "fix", 3},
};
const FamilyOptionWord kCameoFirst[] = {{kGwCameoW, "w=", 1}, {kGwCameoH, "h=", 1}, {kGwA, "a", 1}};
const FamilyOptionWord kCameoNested[] = {
    {kGwViewport, "viewport", 1},          {kGwViewShow, "show", 3},
    {kGwViewNorth, "north", 3},            {kGwViewEast, "east", 3},
    {kGwViewWest, "west", 3},              {kGwViewPlanimetric, "planimetric", 3},
    {kGwViewUnderneath, "underneath", 3},  {kGwViewIsometric, "isometric", 3},
    {kGwViewOrthogonal, "orthogonal", 3},  {kGwViewPerspective, "perspective", 3},
    {kGwViewFit, "fit", 3},                {kGwViewShade, "shade", 3},
    {kGwViewHide, "hide", 3},              {kGwViewGrid, "grid", 3},
    {kGwViewWhere, "where", 3},            {kGwViewText, "text", 3},
    {kGwViewVane, "vane", 3},
};
const FamilyOptionWord kCameoSize[] = {{kGwV, "v", 1}};
const FamilyOptionWord kPicture[] = {{kGwJ, "j", 1}};
const FamilyOptionWord kLight[] = {
    {kGwGlL, "l=", 1},          {kGwGlOn, "on", 2},           {kGwGlOff, "off", 2},
    {kGwGlType, "type=", 1},    {kGwGlAmbcol, "ambcol=", 1},  {kGwGlDifcol, "difcol=", 1},
    {kGwGlSpecol, "specol=", 1}, {kGwGlPosition, "position=", 1}, {kGwGlDirection, "direction=", 1},
    {kGwGlIntensity, "intensity=", 1}, {kGwGlExponent, "exponent=", 1}, {kGwGlCutoff, "cutoff=", 1},
};
const FamilyOptionWord kMaterial[] = {
    {kGwGlRen, "ren=", 1},      {kGwGlCol, "col=", 1},        {kGwGlAlpha, "alpha=", 1},
    {kGwGlAmbcol, "ambcol=", 1}, {kGwGlDifcol, "difcol=", 1}, {kGwGlSpecol, "specol=", 1},
    {kGwGlShininess, "shininess=", 1},
};
const FamilyOptionWord kSound[] = {
    {kGwSndSound, "sound=", 2},  {kGwSndVolume, "volume=", 1}, {kGwSndPan, "pan=", 2},
    {kGwSndFrequency, "frequency=", 1}, {kGwSndFile, "file=", 1}, {kGwSndOff, "off", 2},
    {kGwSndStop, "stop", 2},     {kGwSndPlay, "play", 1},      {kGwSndInit, "init", 1},
    {kGwSndTerminate, "terminate", 1},
};
// The three point designators differ in what follows: after "t?" and "t" operand_kind asks for a
// number, while after "t." the next token goes to the grammar as scanned.
const FamilyOptionWord kCursor[] = {
    {kGwCurG, "g", 1}, {kGwCurJ, "j", 1}, {kGwCurM, "m=", 1}, {kGwCurOn, "on", 2}, {kGwCurOff, "off", 3},
    {kGwCurTq, "t?", 1}, {kGwCurTdot, "t.", 1}, {kGwCurT, "t", 1},
};
const FamilyOptionWord kPoposition[] = {{kGwCurJ, "j", 1}, {kGwCurC, "c", 1}};
const FamilyOptionWord kWhere[] = {{kGwCurAll, "all", 3}};
const FamilyOptionWord kSeries[] = {{kGwCurJ, "j", 1}, {kGwCurG, "g", 1}, {kGwCurL, "l", 1}};
const FamilyOptionWord kEmbrace[] = {{kGwCurC, "c", 1}, {kGwCurR, "r", 1}};
const FamilyOptionWord kSnap[] = {
    {kGwSnapShape, "shape=", 1}, {kGwCurM, "m=", 1}, {kGwSnapLock, "lock", 4}, {kGwCurOn, "on", 2},
    {kGwCurOff, "off", 3},
};
const FamilyOptionWord kGrid[] = {
    {kGwGridOn, "on", 2}, {kGwGridOff, "off", 3}, {kGwGridC, "c=", 1},    {kGwGridO, "o", 1},
    {kGwGridNo, "no", 2}, {kGwGridM, "m=", 1},    {kGwGridH, "h=", 1},    {kGwGridOcc, "occ=", 3},
    {kGwGridA, "a", 1},   {kGwGridU, "u", 1},
};
// Unlike WINDOW's "m" and "m=", the words "b" and "b=" have separate tokens here, kGwColB and
// kGwColBlue.
const FamilyOptionWord kColour[] = {
    {kGwColJ, "j", 1},   {kGwColB, "b", 1},   {kGwColH, "h", 1},   {kGwColCr, "cr", 2},     {kGwColCl, "cl", 2},
    {kGwColR, "r=", 1},  {kGwColG, "g=", 1},  {kGwColBlue, "b=", 1}, {kGwColS, "s=", 1},
};
const FamilyOptionWord kDocument[] = {
    {kGwDocOn, "on", 2}, {kGwDocOff, "off", 3}, {kGwDocNull, "null", 4},
    {kGwDocC, "c=", 1},  {kGwDocL, "l=", 1},    {kGwDocM, "m=", 1},
};
const FamilyOptionWord kUnload[] = {{kGwUnloadD, "d", 1}};
const FamilyOptionWord kPut[] = {{kGwPutR, "r", 1}, {kGwPutP, "p", 1}, {kGwPutM, "m", 1}};
const FamilyOptionWord kCancel[] = {{kGwCancelAll, "all", 3}};
const FamilyOptionWord kGridActual[] = {{kGwGridActual, "actual", 1}};
const FamilyOptionWord kDigitize[] = {{kGwDigOn, "on", 2}, {kGwDigOff, "off", 3}, {kGwDigR, "r", 1}};
const FamilyOptionWord kAgain[] = {{kGwDigR, "r", 1}};
const FamilyOptionWord kPad[] = {{kGwDigT, "t=", 1}};
const FamilyOptionWord kPosition[] = {{kGwDigI, "i", 1}, {kGwDigYes, "yes", 1}, {kGwDigNo, "no", 1}};
const FamilyOptionWord kRemove[] = {{kGwDigM, "m", 1}, {kGwDigD, "d", 1}, {kGwDigAll, "all", 3}};
const FamilyOptionWord kClip[] = {{kGwGlOn, "on", 2}, {kGwGlOff, "off", 2}, {kGwGlEquation, "equation=", 1}};

// The command word each CAMEO word stands for.
int inner_command(int word) {
    // Indexed by distance from kGwViewShow, so the order must match the enum from kGwViewShow to
    // kGwViewVane entry for entry. kGwViewEast, for example, gives index 2 and so CMD_EAST. A word
    // inserted in only one of the two lists shifts the commands after it.
    static const int kCommands[] = {CMD_SHOW,      CMD_NORTH,      CMD_EAST,        CMD_WEST,
                                    CMD_PLANIMETRIC, CMD_UNDERNEATH, CMD_ISOMETRIC, CMD_ORTHOGONAL,
                                    CMD_PERSPECTIVE, CMD_FIT,       CMD_SHADE,       CMD_HIDE,
                                    CMD_GRID,      CMD_WHERE,      CMD_TEXT,        CMD_VANE};
    // Zero means the token begins no inner statement; kGwViewport, which stands just before the
    // range, therefore stays a plain option of CAMEO.
    return word >= kGwViewShow && word <= kGwViewVane ? kCommands[word - kGwViewShow] : 0;
}

bool is_option_token(int token) {
    // The ranges rely on the enum's numbering. The third runs without a gap from 4660 to 4695,
    // through the grid, colour, document and cursor designator words, and includes kGwGridOccWord.
    // The operand tokens from 4701 to 4711 must stay outside all the ranges, since next_token
    // hands option tokens on without reading an operand.
    return (token >= kGwC && token <= kGwSndTerminate) || (token >= kGwCurG && token <= kGwSnapLock) ||
           (token >= kGwGridOn && token <= kGwCurR) || (token >= kGwDigOn && token <= kGwDigAll);
}

// A GL option whose value is a point: a colour, position or direction.
bool gl_point_option(int token) {
    return token == kGwGlAmbcol || token == kGwGlDifcol || token == kGwGlSpecol || token == kGwGlPosition ||
           token == kGwGlDirection || token == kGwGlCol;
}

// The operand kind at the present place of the statement.
OperandKind operand_kind(const ReaderState &s) {
    // These are the tokens already delivered, not the one now being judged: in "title=" followed
    // by a text, last is '=' and before is kGwTitle when the text arrives.
    const int last = s.last, before = s.before_last;
    if (last == '[') return kNumber;
    // This must come ahead of the switch, because a comma inside a list means something else than
    // a comma after it. In WINDOW the comma after the fourth number of "s=" falls through to the
    // case below and announces a text.
    if (last == ',' && s.numbers_left > 0) return kNumber;
    switch (s.command) {
        case CMD_WINDOW:
            if (last == CMD_WINDOW) return kNumber;
            if (last == '=') return before == kGwTitle ? kText : kNumber;
            if (last == ',') return kText;
            return kRaw;
        case CMD_GWINDOW:
            if (last == CMD_GWINDOW) return kNumber;
            if (last == '=') return before == kGwTitle || before == kGwProgId ? kText : kNumber;
            return kRaw;
        case CMD_MESSAGE:
            return last == CMD_MESSAGE || last == ',' ? kText : kRaw;
        case CMD_GLLIGHT:
        case CMD_GLMATERIAL:
        case CMD_GLCLIP:
            if (last == '=' && before != kGwGlEquation) return gl_point_option(before) ? kPoint : kNumber;
            return kRaw;
        case CMD_SOUND:
            if (last == '=') return before == kGwSndFile ? kName : kNumber;
            return kRaw;
        case CMD_CURSOR:
            if (last == '=') return kNumber;
            if (last == CMD_CURSOR) return kLiteral;
            // "t?" names P<n>; "t" is followed by a point variable or n.
            if (last == kGwCurTq || last == kGwCurT) return kNumber;
            // The camera form is a number directly after CURSOR and then a name. Once that text is
            // delivered, gui_yylex sets camera, and the operands after later commas are numbers.
            if (last == kGtNumber && before == CMD_CURSOR) return kName;
            if (last == ',' && s.camera) return kNumber;
            return kRaw;
        case CMD_POPOSITION:
            if (last == CMD_POPOSITION) return kNumberOrPoint;
            return last == ',' ? kNumber : kRaw;
        case CMD_SNAP:
            return last == '=' ? kNumber : kRaw;
        case CMD_DOCUMENT:
            if (last == CMD_DOCUMENT) return kFileName;
            return last == '=' || last == '%' || (last == ',' && s.percent) ? kNumber : kRaw;
        case CMD_UNLOAD:
            return last == CMD_UNLOAD ? kFileName : kRaw;
        case CMD_PUT:
            if (last == CMD_PUT) return kNumber;
            // The comma alone doesn't tell which operand comes next, so the count decides: the
            // first number follows PUT, the second follows a comma with numbers_seen at 1, and
            // after that a comma leads to a name.
            if (last == ',') return s.numbers_seen < 2 ? kNumber : kName;
            return kRaw;
        case CMD_CANCEL:
            return last == CMD_CANCEL || last == ',' ? kNumber : kRaw;
        case CMD_FIELD:
            // The position's numbers come first, the variables after them.
            if (last == CMD_FIELD) return kNumber;
            return last == ',' && s.numbers_seen == 1 ? kNumber : kRaw;
        case CMD_COLOUR:
            return last == CMD_COLOUR || last == '=' || last == '\\' ? kNumber : kRaw;
        case CMD_GRID:
            if (last == '=') return before == kGwGridOcc ? kRaw : kNumber;
            return last == CMD_GRID || last == ',' ? kNumberOrPoint : kRaw;
        case CMD_WHERE:
        case CMD_SLIDE:
            return last == '\\' ? kNumber : kRaw;
        case kGtHintAnswer:
            return last == kGtHintAnswer || last == ',' ? kName : kRaw;
        case CMD_CAMEO:
            if (last == CMD_CAMEO) return kName;
            if (last == '(') return kNumber;
            if (last == '=') return before == kGwCameoW || before == kGwCameoH ? kNumber : kName;
            // A comma leads to a point only once a name has been read directly after CAMEO; before
            // that the next token goes through as scanned.
            if (last == ',') return s.cameo_named ? kPoint : kRaw;
            return kRaw;
        case CMD_DIGITIZE:
        case CMD_MOUNT:
        case CMD_PRESERVE:
            return last == s.command ? kName : kRaw;
        case CMD_PAD:
            return last == CMD_PAD || last == '=' ? kName : kRaw;
        case CMD_PICTURE:
        case CMD_REFRESH:
        case CMD_DISPLAY:
            if (last == s.command) return kName;
            return last == ',' ? kPoint : kRaw;
        default:
            // Statements that parses accepts but that have no case here, such as WIPE or MENU, get
            // their tokens as scanned. A new statement with expression operands needs a case in
            // this switch as well as its entry in parses.
            return kRaw;
    }
}

// The numbers of a list that begins after this option word and "=".
int list_length(int command, int option) {
    // The length is the total count, first number included. For every other option it is 1, so a
    // comma after its value belongs to the statement and not to a list.
    if (command == CMD_WINDOW && option == kGwS) return 4;
    if (command == CMD_GWINDOW && option == kGwPos) return 2;
    return 1;
}

bool parses(int token);

// Runs the statement of a CAMEO word in its own family, as the main
// grammar would; its terminator is read next.
int inner_statement(SemanticValue *value) {
    ReaderState &s = rs();
    const int command = inner_command(s.inner_word);
    // Cleared before the statement runs, because next_token tests inner_word ahead of everything
    // else; left set, it would run the same statement again on the next call.
    s.inner_word = 0;
    const int family = command_family_of(command);
    if (family < 0) return kFamilyUndefinedToken;
    // Copied as a string of its own, so that the spelling passed on doesn't depend on the
    // scanner's value staying as it is while the inner statement reads further tokens.
    const std::string word = lex_value().text;
    // The flag argument is true only for a command of the GUI family that parses rejects; GRID and
    // WHERE are accepted there, so they pass false.
    family_run_inner_statement(s.reader, family, command, word.c_str(), family == kFamilyGui && !parses(command), value);
    return kGtInner;
}

// GRID's "occ=" words follow "occ=" and each "|".
bool occurrence_place(const ReaderState &s) {
    return (s.last == '=' && s.before_last == kGwGridOcc) || (s.last == '|' && s.before_last == kGwGridOccWord);
}

// A word of the "occ=" list as one token with its place; the words "o" and
// "u", which GRID also takes as options, come as those options and are
// registered again so that they still count as options after the list.
int occurrence_word(int token, SemanticValue *value) {
    const std::string word = token == kGwGridO ? "o" : token == kGwGridU ? "u" : value->text;
    if (token == kGwGridO) primer_add(kGwGridO, "o", 1);
    if (token == kGwGridU) primer_add(kGwGridU, "u", 1);
    if (token != kGwGridO && token != kGwGridU && token != kGwGridOccWord && token != TK_WORD) return token;
    // Places count from 1, since 0 means that the word isn't in the list. In that case the token
    // goes back unchanged, and "o" or "u" then acts as the ordinary option.
    const int place = text_list_index(word.c_str(), kGridOccurrenceWords);
    if (place == 0) return token;
    value->number = place;
    return kGwGridOccWord;
}

// The line typed at PUT's prompt, read as it stands (blanks kept), and the
// line end after it. A line not yet typed leaves the prompt waiting.
int put_answer_token(SemanticValue *value) {
    ReaderState &s = rs();
    // The second call for the same answer: the text has been delivered, so what is due now is its
    // end, a line end if one was read, otherwise the end of the input.
    if (s.last == kGtText) return s.line_ended ? kGtLineEnd : kGtEndOfInput;
    char line[256] = "";
    // The caller's setting is put back right after the read, so only this line keeps its blanks.
    const int skipping = cmd_get_blank_skipping();
    cmd_set_blank_skipping(0);
    s.line_ended = cmd_read_line(line);
    cmd_set_blank_skipping(skipping);
    // An empty line that was ended is a valid answer and yields an empty text; only when nothing
    // at all was there does the prompt go on waiting.
    if (!s.line_ended && !line[0]) return kGtPromptEnd;
    *value = SemanticValue{};
    std::snprintf(value->text, sizeof value->text, "%s", line);
    return kGtText;
}

// The rest of the line as one text (BUTTON's words, an answer line of
// POSITION's dialogue); the line end is left for the statement's end, or
// taken when the dialogue's answer line ends there.
int rest_of_line(SemanticValue *value, bool take_line_end) {
    std::string text;
    int c = 0;
    // With take_line_end set, a semicolon is part of the text; otherwise it ends the text just as
    // a line end does. Characters beyond the size of value->text are still consumed but dropped,
    // so an overlong line doesn't leave its tail to be read as the next tokens.
    while ((c = cmd_raw_char()) != 0 && c != '\n' && (take_line_end || c != ';'))
        if (text.size() < sizeof value->text - 1) text += char(c);
    if (c && !take_line_end) cmd_unget_char(c);
    *value = SemanticValue{};
    // The copy includes the closing zero and fits, because the loop stops collecting one character
    // short of the buffer's size.
    std::memcpy(value->text, text.c_str(), text.size() + 1);
    rs().line_taken = take_line_end;
    return kGtText;
}

// POSITION's line ends where its dialogue's first prompt waits.
bool position_prompt_at(const ReaderState &s) {
    return s.command == CMD_POSITION && (s.last == CMD_POSITION || s.last == kGwDigI) &&
           gst_position_wants_dialogue();
}

int next_token(SemanticValue *value) {
    ReaderState &s = rs();
    // The cases up to line_taken run before family_next_token because they read the input
    // themselves or owe a token already decided. Scanning first would swallow the start of a typed
    // answer or of BUTTON's words.
    if (s.inner_word) return inner_statement(value);
    if (s.command == kGtPutAnswer && (s.last == kGtPutAnswer || s.last == kGtText)) return put_answer_token(value);
    if (s.command == CMD_BUTTON && s.last == CMD_BUTTON) return rest_of_line(value, false);
    if (s.command == kGtPositionAnswer && s.last == kGtPositionAnswer) return rest_of_line(value, true);
    if (s.line_taken) {
        s.line_taken = 0;
        return kGtPromptEnd;
    }
    // The scanned value is kept apart from the result: family_operand and family_read_file_name
    // take raw as input and fill value, while a token that is passed through keeps its scanned
    // value through the copy below.
    SemanticValue raw{};
    const int token = family_next_token(s.reader, &raw);
    *value = raw;
    switch (token) {
        case 0:
            s.reader.end_of_input = true;
            if (position_prompt_at(s)) return kGtPromptEnd;
            if (s.command == CMD_HINT && s.last == CMD_HINT && gst_hint_prompt_at_line_end()) return kGtPromptEnd;
            // The answer token comes back at the end of HINT's own line,
            // before the answer is typed: the statement waits for that line.
            if (s.command == kGtHintAnswer && s.last == kGtHintAnswer) return kGtPromptEnd;
            return kGtEndOfInput;
        case ';': return kGtSemicolon;
        case '\n':
            if (position_prompt_at(s)) return kGtPromptEnd;
            // HINT's line ends: at the keyboard its prompt waits for the text.
            if (s.command == CMD_HINT && s.last == CMD_HINT && gst_hint_prompt_at_line_end()) return kGtPromptEnd;
            return kGtLineEnd;
        default: break;
    }
    // Tested before the option check, because "o", "u" and kGwGridOccWord all count as option
    // tokens and would otherwise leave without their place in value.
    if (s.command == CMD_GRID && occurrence_place(s)) return occurrence_word(token, value);
    if (is_option_token(token)) {
        // A CAMEO view word takes two calls. For "shade" the first returns kGwViewShade and notes
        // it here; the next finds inner_word set, runs CMD_SHADE and returns kGtInner.
        if (inner_command(token)) s.inner_word = token;
        return token;
    }
    // FIELD's grammar receives the string variable itself, so it is passed on before any operand
    // reading could begin.
    if (s.command == CMD_FIELD && (token == TK_STRVAR || token == TK_STRARRAY)) return token;
    const OperandKind kind = operand_kind(s);
    // A '%' is left to the grammar even where a file name may stand; in DOCUMENT it opens the form
    // whose numbers follow, and gui_yylex notes it in percent. A bare word starts a file name
    // rather than a text expression.
    if (kind == kFileName && token != '%') {
        if (token != TK_WORD && family_token_begins_text(token))
            return family_operand(s.reader, kFamilyOperandText, token, raw, value, kGtText);
        family_read_file_name(s.reader, token, raw, value);
        return kGtText;
    }
    if (kind == kLiteral && (token == TK_INTEGER || token == TK_REAL || token == '-'))
        return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kGtNumber);
    // Number is tried before point, so a token that could begin either is read as a number.
    if (kind == kNumberOrPoint && family_token_begins_number(token))
        return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kGtNumber);
    if (kind == kNumberOrPoint && family_token_begins_point(token))
        return family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kGtPoint);
    if (kind == kNumber && (token == '(' || family_token_begins_number(token)))
        return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kGtNumber);
    if (kind == kPoint && family_token_begins_point(token))
        return family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kGtPoint);
    // A bare word is its own text: value already holds the scanned word, so only the token
    // changes. For kText there is no such shortcut.
    if (kind == kName && token == TK_WORD) return kGtText;
    if ((kind == kText || kind == kName) && family_token_begins_text(token))
        return family_operand(s.reader, kFamilyOperandText, token, raw, value, kGtText);
    return token;
}

bool parses(int token) {
    switch (token) {
        case CMD_WINDOW: case CMD_WCURSOR: case CMD_GWINDOW: case CMD_WIPE: case CMD_MESSAGE:
        case CMD_PIXEL: case CMD_GRESET: case CMD_PAINT: case CMD_CLEAR: case CMD_CAMEO:
        case CMD_PICTURE: case CMD_REFRESH: case CMD_DISPLAY:
        case CMD_MENU: case CMD_RAP: case CMD_ICON: case CMD_CHOICE: case CMD_ACTIVATE: case CMD_BUILD:
        case CMD_VIEWPORT: case CMD_HINT: case kGtHintAnswer: case CMD_GLLIGHT: case CMD_GLMATERIAL:
        case CMD_GLCLIP: case CMD_SOUND: case CMD_GRID: case CMD_COLOUR:
        case CMD_DOCUMENT: case CMD_UNLOAD: case CMD_PUT: case CMD_CANCEL: case CMD_FIELD: case kGtPutAnswer:
        case CMD_CURSOR: case CMD_SCURSOR: case CMD_DCURSOR: case CMD_UNCURSOR: case CMD_POPOSITION:
        case CMD_WHERE: case CMD_SERIES: case CMD_EMBRACE: case CMD_SLIDE: case CMD_SNAP:
        case CMD_DIGITIZE: case CMD_PRESERVE: case CMD_MOUNT: case CMD_PAD: case CMD_REMOVE: case CMD_BUTTON:
        case CMD_POSITION: case kGtPositionAnswer:
            return true;
        default:
            return false;
    }
}

void open_statement(int first) {
    ReaderState &s = rs();
    s.command = first;
    // With both at zero, no place rule matches until the command token itself has been delivered
    // and become last; tests such as last == CMD_WINDOW depend on that.
    s.last = s.before_last = 0;
    s.numbers_left = 0;
    s.cameo_named = 0;
    s.inner_word = 0;
    s.camera = 0;
    s.numbers_seen = 0;
    s.percent = 0;
    s.line_ended = 0;
    s.line_taken = 0;
    // The answer line at HINT's prompt begins with no command word.
    if (first == kGtHintAnswer || first == kGtPutAnswer) lex_state().word_state = 1;
}

int parse(void) { return gui_yyparse(); }

// The frame and this reader work on the same FamilyReader, whose address is taken here once, when
// the program starts.
const FamilyGrammar kGuiGrammar = {kFamilyGui, &rs().reader, parses, open_statement, parse, nullptr};

}  // namespace

int gui_yylex(SemanticValue *value) {
    ReaderState &s = rs();
    // next_token must see the history as it was before this token, so last and before_last move on
    // only at the end. The bookkeeping between also needs the old values: last is still '=' and
    // before_last still the option.
    const int token = next_token(value);
    // For "s=1,2,3,4" in WINDOW the first number sets numbers_left to 3, each later number takes
    // one off, and the fourth brings it to 0. Commas leave the count alone; another token ends the
    // list early.
    if (s.last == '=' && (token == kGtNumber || token == kGtText)) s.numbers_left = list_length(s.command, s.before_last) - 1;
    else if (token == kGtNumber && s.last == ',' && s.numbers_left > 0) --s.numbers_left;
    else if (token != ',') s.numbers_left = 0;
    if (s.command == CMD_CAMEO && token == kGtText && (s.last == CMD_CAMEO)) s.cameo_named = 1;
    if (s.command == CMD_CURSOR && token == kGtText) s.camera = 1;
    if (token == kGtNumber) ++s.numbers_seen;
    if (s.command == CMD_DOCUMENT && token == '%') s.percent = 1;
    // The list's words become known as soon as "occ=" is delivered, and so before the first of
    // them is scanned.
    if (s.command == CMD_GRID && token == kGwGridOcc) primer_add(kGwGridOccWord, kGridOccurrenceWords, 0);
    s.before_last = s.last;
    s.last = token;
    return token;
}

void gui_yyerror(const char *message) { family_report_error(rs().reader, message); }

void gui_register(int set) {
    switch (set) {
        case kGuiWordsWindowFirst: family_register_words(kWindowFirst); break;
        // Clearing drops the opening words "c", "n" and "w" before the options come in; sets
        // without primer_clear add to the words already registered.
        case kGuiWordsWindow: primer_clear(); family_register_words(kWindowOptions); break;
        case kGuiWordsWindowArea: family_register_words(kWindowAreas); break;
        case kGuiWordsGwindow: family_register_words(kGwindowOptions); break;
        case kGuiWordsCameo: family_register_words(kCameoFirst); break;
        case kGuiWordsCameoNested: primer_clear(); family_register_words(kCameoNested); break;
        case kGuiWordsCameoSize: family_register_words(kCameoSize); break;
        case kGuiWordsPicture: family_register_words(kPicture); break;
        case kGuiWordsLight: family_register_words(kLight); break;
        case kGuiWordsMaterial: family_register_words(kMaterial); break;
        case kGuiWordsClip: family_register_words(kClip); break;
        case kGuiWordsSound: family_register_words(kSound); break;
        case kGuiWordsCursor: family_register_words(kCursor); break;
        case kGuiWordsPoposition: family_register_words(kPoposition); break;
        case kGuiWordsWhere: family_register_words(kWhere); break;
        case kGuiWordsSeries: family_register_words(kSeries); break;
        case kGuiWordsEmbrace: family_register_words(kEmbrace); break;
        case kGuiWordsSnap: family_register_words(kSnap); break;
        case kGuiWordsGrid: family_register_words(kGrid); break;
        case kGuiWordsGridActual: family_register_words(kGridActual); break;
        case kGuiWordsColour: family_register_words(kColour); break;
        case kGuiWordsDocument: family_register_words(kDocument); break;
        case kGuiWordsUnload: family_register_words(kUnload); break;
        case kGuiWordsPut: family_register_words(kPut); break;
        case kGuiWordsCancel: family_register_words(kCancel); break;
        case kGuiWordsDigitize: family_register_words(kDigitize); break;
        case kGuiWordsAgain: family_register_words(kAgain); break;
        case kGuiWordsPad: family_register_words(kPad); break;
        case kGuiWordsPosition: family_register_words(kPosition); break;
        case kGuiWordsRemove: family_register_words(kRemove); break;
        default: break;
    }
}

void gui_withdraw_area_words(void) {
    // Works token by token on the area words alone, so the options of kWindowOptions stay known
    // for the rest of the statement.
    for (const FamilyOptionWord &w : kWindowAreas) primer_disable_token(w.token, 0);
}

void gui_push_back_end(int terminator) { family_push_back_end(terminator); }

void gui_set_result(int result) { family_set_result(rs().reader, result); }

int parse_gui_statement(void) { return family_run_statement(kGuiGrammar); }
