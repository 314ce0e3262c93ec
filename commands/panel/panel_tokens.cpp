// The panel family's token reader on the family-parser frame: the
// option-word sets of its statements, the operand kind each place of a
// statement expects, and the values of the text lines.
#include <cstdio>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/scanner/tokens.h"
#include "commands/family/family_parser.h"
#include "commands/panel/panel_grammar.h"

int panel_yyparse(void);

namespace {

// What the next operand of the statement is read as.
enum OperandKind { kRaw, kNumber, kText, kValue, kLetter, kName, kPoint, kWord, kLineNumber };

struct ReaderState {
    FamilyReader reader;
    int command = 0;
    int last = 0;          // the last token handed to the grammar
    int before_last = 0;
    int numbers_left = 0;  // numbers still to come in a list ("j=", "layout=", "foc=")
    bool in_lines = false; // inside the text lines of NOTIFY, MHINT or POLLING
    bool line_form = false; // the lines are given one a line (not after ";")
    bool line_empty = true; // nothing read yet on the present text line
    bool continuation = false;  // a line typed at the "Text>" prompt
    bool bang = false;          // that line is "!" so far
    bool in_answers = false;    // PROMPT: past its ":"
    bool second_point = false;  // POLLING "wp=": the second point follows
};

ReaderState &rs() {
    static ReaderState s;
    return s;
}

const FamilyOptionWord kPanelWords[] = {
    {kPwPanel, "panel=", 1},   {kPwUnit, "unit=", 1},       {kPwRow, "row=", 1},
    {kPwColumns, "columns=", 1}, {kPwMode, "mode=", 3},     {kPwPin, "pin=", 3},
    {kPwName, "name=", 3},     {kPwTitle, "title=", 1},     {kPwJ, "j=", 1},
    {kPwVr, "vr=", 2},         {kPwVc, "vc=", 2},           {kPwOn, "on", 2},
    {kPwOff, "off", 2},        {kPwOpen, "open", 4},        {kPwClose, "close", 4},
    {kPwAtt, "att=", 3},       {kPwOb, "ob=", 2},           {kPwOt, "ot=", 2},
    {kPwOr, "or=", 2},         {kPwOl, "ol=", 2},           {kPwPageOf, "pageof=", 6},
    {kPwContainer, "container=", 4}, {kPwTab, "tab", 3},    {kPwPage, "page", 3},
    {kPwTabbed, "tabbed", 3},  {kPwPaged, "paged", 5},      {kPwDock, "dock=", 4},
    {kPwAutoHide, "autohide", 3}, {kPwWindow, "window=", 1}, {kPwTopmost, "topmost", 3},
    {kPwCol1, "col1=", 4},     {kPwCol2, "col2=", 4},
};
const FamilyOptionWord kPopanelWords[] = {
    {kPwUnit, "unit=", 1}, {kPwRow, "row=", 1}, {kPwColumns, "columns=", 1},
    {kPwTitle, "title=", 1}, {kPwJ, "j=", 1},   {kPwFile, "file=", 1},
};
const FamilyOptionWord kButtonWords[] = {
    {kPwPanel, "panel=", 1}, {kPwButton, "button=", 1}, {kPwDelete, "delete", 1},
    {kPwAdd, "add=", 1},     {kPwLayout, "layout=", 3},
};
const FamilyOptionWord kLockWords[] = {{kPwPanel, "panel=", 1}, {kPwOn, "on", 2}, {kPwOff, "off", 2}};
const FamilyOptionWord kNotifyWords[] = {
    {kPwType, "type=", 1}, {kPwTitle, "title=", 1}, {kPwDefault, "default=", 1},
    {kPwErr, "err", 3},    {kPwInf, "inf", 3},      {kPwMes, "mes", 3},
    {kPwWar, "war", 3},    {kPwQue, "que", 3},      {kPwXque, "xque", 4},
    {kPwXwar, "xwar", 4},
};
const FamilyOptionWord kPollingWords[] = {
    {kPwOn, "on", 2},           {kPwOff, "off", 2},       {kPwCc, "cc", 2},
    {kPwL, "l", 1},             {kPwH, "h", 1},           {kPwPrompt, "prompt=", 1},
    {kPwR, "r=", 1},            {kPwFoc, "foc=", 3},      {kPwTimeout, "timeout=", 1},
    {kPwD, "d", 1},             {kPwOs, "os=", 2},        {kPwOp1, "op1=", 3},
    {kPwOp2, "op2=", 3},        {kPwSin, "sin=", 1},      {kPwWp, "wp=", 2},
};
const FamilyOptionWord kBarWords[] = {{kPwOn, "on", 2}, {kPwOff, "off", 3}, {kPwFile, "file=", 1}};
const FamilyOptionWord kClickWords[] = {
    {kPwPanel, "panel=", 1}, {kPwButton, "button=", 1}, {kPwToggle, "toggle=", 1}, {kPwColour, "colour=", 1},
    {kPwBack, "back=", 4},   {kPwInvert, "invert", 3},  {kPwSelect, "select=", 3}, {kPwLabel, "label=", 3},
    {kPwImage, "image=", 3}, {kPwUid, "uid=", 3},       {kPwAction, "action=", 3}, {kPwMenu, "menu=", 3},
    {kPwDnd, "dnd=", 3},     {kPwSilent, "silent", 3},
};
const FamilyOptionWord kCoordinateWords[] = {
    {kPwOn, "on", 2}, {kPwOff, "off", 3}, {kPwPanel, "panel=", 1}, {kPwButton, "button=", 1}, {kPwType, "type=", 1},
};
const FamilyOptionWord kFreezeWords[] = {
    {kPwPanel, "panel=", 1}, {kPwButton, "button=", 1}, {kPwNode, "node=", 4}, {kPwMb, "mb", 2}, {kPwAll, "all", 3},
};
const FamilyOptionWord kFetchWords[] = {{kPwPanel, "panel=", 1}, {kPwButton, "button=", 1}, {kPwText, "text=", 1}};
const FamilyOptionWord kInsertWords[] = {
    {kPwPanel, "panel=", 1},     {kPwButton, "button=", 1}, {kPwText, "text=", 1},   {kPwAddNode, "addnode=", 4},
    {kPwDelNode, "delnode=", 3}, {kPwAddTree, "addtree=", 4}, {kPwRtf, "rtf=", 3},   {kPwAppend, "append", 1},
};
const FamilyOptionWord kOptionsWords[] = {
    {kPwPanel, "panel=", 1}, {kPwLayout, "layout=", 3}, {kPwFile, "file=", 1}, {kPwOn, "on", 2}, {kPwOff, "off", 2},
};
const FamilyOptionWord kListWords[] = {
    {kPwW, "w=", 1},         {kPwRow, "row=", 1},      {kPwCol, "col=", 1},       {kPwVr, "vr=", 2},
    {kPwVc, "vc=", 2},       {kPwFile, "file=", 1},    {kPwTitle, "title=", 1},   {kPwCallback, "l=", 1},
    {kPwJ, "j=", 1},         {kPwOk, "ok", 2},         {kPwPos, "pos=", 3},       {kPwAdd, "add=", 3},
    {kPwDel, "del", 3},      {kPwMod, "mod=", 3},      {kPwPin, "pin=", 3},       {kPwPan, "pan=", 3},
    {kPwPanel, "panel=", 1}, {kPwButton, "button=", 1}, {kPwBx, "bx=", 2},        {kPwBy, "by=", 2},
    {kPwDump, "dump=", 2},   {kPwTyp, "typ=", 2},      {kPwOn, "on", 2},          {kPwOff, "off", 3},
};
const FamilyOptionWord kListOffWords[] = {{kPwW, "w=", 1}};
const FamilyOptionWord kGridViewWords[] = {
    {kPwOn, "on", 2},           {kPwOff, "off", 3},          {kPwId, "id=", 2},          {kPwPanel, "panel=", 1},
    {kPwX, "x=", 1},            {kPwY, "y=", 1},             {kPwWidth, "width=", 1},    {kPwHeight, "height=", 1},
    {kPwStyle, "style=", 3},    {kPwAlign, "align=", 2},     {kPwMode, "mode=", 4},      {kPwReadonly, "readonly", 8},
    {kPwColumn, "column=", 3},  {kPwRow, "row=", 3},         {kPwSize, "size=", 4},      {kPwType, "type=", 3},
    {kPwTitle, "title=", 1},    {kPwText, "text=", 4},       {kPwAdd, "add", 3},         {kPwDelete, "delete", 3},
    {kPwSet, "set", 3},         {kPwFetch, "fetch=", 3},     {kPwHeader, "header", 3},   {kPwSort, "sort=", 4},
    {kPwOptionsVar, "options=", 3}, {kPwFile, "file=", 1},
};
// "l" and "s" of the answers ("l$": "l" run together with the name or
// number after it, as blanks between words are skipped).
const FamilyOptionWord kPromptWords[] = {{kPwPrompt, "prompt=", 1}, {kPwDefault, "default=", 1}};
const FamilyOptionWord kPromptAnswerWords[] = {{kPwL, "l$", 1}, {kPwL, "l", 1}, {kPwS, "s", 1}};
const FamilyOptionWord kFileWords[] = {
    {kPwCwd, "cwd=", 3},   {kPwFlt, "flt=", 3},   {kPwFull, "full=", 3},           {kPwTitle, "title=", 1},
    {kPwSaveAs, "saveas", 6}, {kPwOpenMultiple, "openmultiple", 2}, {kPwTree, "tree", 4}, {kPwOs, "os", 2},
    {kPwCollapsed, "collapsed", 3},
};
const FamilyOptionWord kFolderWords[] = {
    {kPwTitle, "title=", 1}, {kPwChange, "change", 3}, {kPwCwd, "cwd=", 3}, {kPwDescription, "description=", 1},
};
const FamilyOptionWord kPopupWords[] = {{kPwM, "m=", 1}};
const FamilyOptionWord kToolbarWords[] = {{kPwP, "p=", 1}, {kPwFile, "file=", 1}, {kPwOn, "on", 2}, {kPwOff, "off", 2}};
const FamilyOptionWord kRibbonWords[] = {
    {kPwOff, "off", 2},         {kPwOn, "on", 2},             {kPwFile, "file=", 1},      {kPwSave, "save=", 1},
    {kPwGallery, "gallery", 3}, {kPwMenu, "menu", 4},         {kPwAdd, "add=", 3},        {kPwDelete, "delete=", 3},
    {kPwAction, "action=", 3},  {kPwSize, "size=", 3},        {kPwTitle, "title=", 3},    {kPwMinimize, "minimize", 3},
    {kPwMaximize, "maximize", 3}, {kPwInsertWord, "insert", 3}, {kPwPos, "pos=", 3},      {kPwButton, "button=", 1},
    {kPwRemove, "remove", 3},   {kPwSelect, "select", 3},     {kPwFreeze, "freeze", 6},   {kPwUnfreeze, "unfreeze", 3},
    {kPwLabel, "label=", 3},    {kPwClick, "click", 3},       {kPwState, "state=", 3},    {kPwOption, "option=", 1},
};
const FamilyOptionWord kSplashWords[] = {{kPwText, "text=", 1}, {kPwOff, "off", 2}};
const FamilyOptionWord kHookWords[] = {{kPwCmd, "cmd=", 3}, {kPwSense, "sense=", 1}};
const FamilyOptionWord kXeventWords[] = {
    {kPwOn, "on", 2}, {kPwOff, "off", 3}, {kPwFile, "file=", 1}, {kPwEnable, "enable=", 3}, {kPwDisable, "disable=", 3}};
const FamilyOptionWord kXeventAgainWords[] = {{kPwEnable, "enable=", 3}, {kPwDisable, "disable=", 3}};
const FamilyOptionWord kShapeWords[] = {{kPwCur, "cur=", 1}};
const FamilyOptionWord kWinfontWords[] = {
    {kPwName, "name=", 3}, {kPwHeight, "height=", 1}, {kPwBold, "bold", 1}, {kPwItalic, "italic", 1},
    {kPwUnderline, "underline", 1}};
const FamilyOptionWord kGinWords[] = {{kPwStart, "start=", 1}, {kPwPick, "pick", 4}};
const FamilyOptionWord kDynainputWords[] = {
    {kPwMode, "mode=", 4}, {kPwW1, "w1=", 2}, {kPwW2, "w2=", 2}, {kPwBcol, "bcol=", 4}, {kPwFcol, "fcol=", 4},
    {kPwKey, "key=", 3}};
const FamilyOptionWord kMonitorWords[] = {{kPwOn, "on", 2}, {kPwOff, "off", 2}, {kPwCorner, "corner=", 1}};
// "r=" takes a letter where "l" and "h" would otherwise be words.
const FamilyOptionWord kLetterWords[] = {{kPwL, "l", 1}, {kPwH, "h", 1}};
const int kLetterTokens[] = {kPwL, kPwH, 0};

bool scans_as_letter(int token) {
    return token == TK_RW_C || token == TK_QUAL_L || token == TK_DIR_U || token == TK_RW_V;
}

bool is_lone_letter(const char *text) {
    return ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')) && text[1] == 0;
}

bool is_option_token(int token) { return token >= kPwPanel && token <= kPwLastOption; }

bool is_text_option(int option) {
    switch (option) {
        case kPwTitle: case kPwAdd: case kPwPrompt: case kPwSelect: case kPwLabel: case kPwUid: case kPwAction:
        case kPwMenu: case kPwDnd: case kPwCallback: case kPwDump: case kPwCwd: case kPwFlt: case kPwDescription:
        case kPwCmd:
            return true;
        default:
            return false;
    }
}

// Options whose value is a file name read raw.
bool is_name_option(int command, int option) {
    if (option == kPwFile && command == CMD_LIST) return false;  // LIST takes a text expression
    if (option == kPwFile || option == kPwSave || option == kPwImage || option == kPwAddTree || option == kPwRtf) return true;
    return command == CMD_OPTIONS && option == kPwLayout;
}

bool takes_text_lines(int command) {
    return command == CMD_NOTIFY || command == CMD_MHINT || command == CMD_POLLING;
}

bool continuation_token(int token) {
    return token == kPtNotifyLines || token == kPtMhintLines || token == kPtPollingLines;
}

// PROMPT: values before its ":", variables after it ("l" may take the
// number of an S variable).
OperandKind prompt_operand_kind(const ReaderState &s) {
    if (!s.in_answers) return s.last == '=' || s.last == ',' || s.last == CMD_PROMPT ? kValue : kRaw;
    if (s.last == kPwL) return kLineNumber;
    return s.last == '[' ? kNumber : kRaw;
}

// The operand kind at the present place of the statement.
OperandKind operand_kind(const ReaderState &s) {
    if (s.in_lines)
        return s.last == kPtSemicolon || s.last == ',' || s.last == kPtLinesStart || s.last == kPtLineSeparator ||
                       continuation_token(s.last)
                   ? kValue
                   : kRaw;
    if (s.command == CMD_PROMPT) return prompt_operand_kind(s);
    if (s.last == CMD_SETBN || s.last == CMD_THEME || s.last == '[') return kNumber;
    if (s.last == ',' && s.second_point) return kPoint;
    if (s.last == CMD_POPUP) return kName;
    if (s.last == ',' && s.numbers_left > 0) return kNumber;
    if (s.last != '=') return kRaw;
    if (s.command == CMD_RIBBON && s.before_last == kPwLabel) return kRaw;  // "on" or "off"
    if (is_text_option(s.before_last)) return kText;
    if (s.command == CMD_LIST && s.before_last == kPwFile) return kText;
    if (s.command == CMD_FILE && s.before_last == kPwFull) return kWord;
    if (s.command == CMD_WINFONT && s.before_last == kPwName) return kText;
    if (s.before_last == kPwStart || s.before_last == kPwBcol || s.before_last == kPwFcol) return kPoint;
    if (s.command == CMD_POLLING) {
        if (s.before_last == kPwWp) return kPoint;
        if (s.before_last == kPwOs || s.before_last == kPwOp1 || s.before_last == kPwOp2 || s.before_last == kPwSin)
            return kRaw;
    }
    if (s.command == CMD_GRIDVIEW) {
        if (s.before_last == kPwText) return kText;
        if (s.before_last == kPwSort) return kWord;
        if (s.before_last == kPwFetch || s.before_last == kPwOptionsVar) return kRaw;
    }
    if (s.before_last == kPwR) return kLetter;
    if (s.before_last == kPwCol1 || s.before_last == kPwCol2) return kPoint;
    if (is_name_option(s.command, s.before_last)) return kName;
    if (s.before_last == kPwText || s.before_last == kPwAddNode) return s.command == CMD_FETCH ? kRaw : kValue;
    if ((s.before_last == kPwType && s.command == CMD_NOTIFY) || s.before_last == kPwContainer) return kRaw;
    return kNumber;
}

// The numbers of a list that begins after this option word and "=".
int list_length(int option) {
    switch (option) {
        case kPwJ: case kPwFoc: return 2;
        case kPwLayout: return 4;
        default: return 1;
    }
}


// A value of a text line as text: a text expression as it is, a number
// expression in its shortest form.
int value_token(ReaderState &s, int token, const SemanticValue &raw, SemanticValue *value) {
    if (family_token_begins_text(token))
        return family_operand(s.reader, kFamilyOperandText, token, raw, value, kPtText);
    if (token == '(' || family_token_begins_number(token)) {
        const int got = family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kPtText);
        if (got != kPtText) return got;
        std::snprintf(value->text, sizeof value->text, "%.10g", value->number);
        return kPtText;
    }
    return token;
}

// A line end (or the end of the typed line) inside NOTIFY, MHINT or
// POLLING: after the options the text lines begin (in a command file they
// follow directly; at the keyboard at the "Text>" prompt, and the statement
// pauses); after a text line the next one begins; an empty line, or a
// typed line of "!" alone, ends them.
int line_end(bool at_end) {
    ReaderState &s = rs();
    const int plain = at_end ? kPtEndOfInput : kPtLineEnd;
    if (!takes_text_lines(s.command)) return plain;
    if (s.continuation) {
        // The token comes back at the end of the typed input, before the
        // next line is typed: the statement waits for that line.
        if (at_end && continuation_token(s.last)) return kPtAwaitLine;
        if (s.line_empty || s.bang) return at_end ? kPtTextEnd : kPtLineEnd;
        return cmd_apply_prompt() ? kPtKeyboardLines : plain;
    }
    if (!s.in_lines) {
        if (input_state().frame->kind == kLevelKeyboard) {
            cmd_apply_prompt();
            return kPtKeyboardLines;
        }
        if (at_end) return plain;
        s.in_lines = s.line_form = true;
        s.line_empty = true;
        lex_state().word_state = 1;
        return kPtLinesStart;
    }
    if (at_end || !s.line_form || s.line_empty) return plain;
    s.line_empty = true;
    lex_state().word_state = 1;
    return kPtLineSeparator;
}

int next_token(SemanticValue *value) {
    ReaderState &s = rs();
    SemanticValue raw{};
    const int token = family_next_token(s.reader, &raw);
    *value = raw;
    switch (token) {
        case 0: {
            const int end = line_end(true);
            if (end == kPtEndOfInput) s.reader.end_of_input = true;
            return end;
        }
        case ';':
            if (takes_text_lines(s.command)) s.in_lines = true;
            return kPtSemicolon;
        case '\n': return line_end(false);
        default: break;
    }
    if (continuation_token(token)) return token;
    if (s.continuation) s.bang = s.line_empty ? token == '!' : false;
    if (s.line_form) s.line_empty = false;
    if (is_option_token(token)) return token;
    switch (operand_kind(s)) {
        case kNumber:
            if (token == '(' || family_token_begins_number(token))
                return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kPtNumber);
            return token;
        case kText:
            if (family_token_begins_text(token))
                return family_operand(s.reader, kFamilyOperandText, token, raw, value, kPtText);
            return token;
        case kValue: return value_token(s, token, raw, value);
        case kPoint:
            if (family_token_begins_point(token))
                return family_operand(s.reader, kFamilyOperandPoint, token, raw, value, kPtPoint);
            return token;
        case kName:
            if (token == ',' || token == 0 || token == ';') return token;
            family_read_file_name(s.reader, token, raw, value);
            return kPtName;
        case kWord: return token == TK_WORD ? kPtWord : token;
        case kLineNumber:
            if (token == TK_INTEGER)
                return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kPtNumber);
            return token;
        case kLetter:
            // The letters C, L, U and V scan as words of the main language
            // (the current point, a qualifier, directions, a value): a lone
            // letter is the band letter whatever it scanned as.
            if (token == TK_WORD || (scans_as_letter(token) && is_lone_letter(raw.text))) {
                primer_add(kPwL, "l", 1);
                primer_add(kPwH, "h", 1);
                return kPtWord;
            }
            if (token == '(' || family_token_begins_number(token)) {
                family_register_words(kLetterWords);
                return family_operand(s.reader, kFamilyOperandNumber, token, raw, value, kPtNumber);
            }
            return token;
        default: return token;
    }
}

bool parses(int token) {
    switch (token) {
        case CMD_PANEL: case CMD_PBUTTON: case CMD_LOCK: case CMD_NOTIFY: case CMD_MHINT: case CMD_POLLING:
        case CMD_SETBN: case CMD_POPANEL: case CMD_MONITOR: case CMD_BAR: case CMD_CLICK: case CMD_COORDINATE:
        case CMD_FREEZE: case CMD_UNFREEZE: case CMD_FETCH: case CMD_INSERT: case CMD_OPTIONS: case CMD_LIST:
        case CMD_GRIDVIEW: case CMD_PROMPT: case CMD_FILE: case CMD_FOLDER: case CMD_POPUP: case CMD_TOOLBAR:
        case CMD_RIBBON: case CMD_SPLASH: case CMD_THEME: case CMD_HOOK: case CMD_XEVENT: case CMD_SHAPE:
        case CMD_WINFONT: case CMD_GIN: case CMD_DYNAINPUT: case kPtNotifyLines: case kPtMhintLines: case kPtPollingLines:
            return true;
        default:
            return false;
    }
}

void open_statement(int first) {
    ReaderState &s = rs();
    s.command = first;
    s.last = s.before_last = 0;
    s.numbers_left = 0;
    s.in_lines = s.line_form = false;
    s.line_empty = true;
    s.continuation = s.bang = s.in_answers = false;
    if (continuation_token(first)) {
        // One more text line, typed at the "Text>" prompt: it begins with
        // no command word.
        s.command = first == kPtNotifyLines ? CMD_NOTIFY : first == kPtMhintLines ? CMD_MHINT : CMD_POLLING;
        s.continuation = s.in_lines = s.line_form = true;
        lex_state().word_state = 1;
    }
}

int parse(void) { return panel_yyparse(); }

const FamilyGrammar kPanelGrammar = {kFamilyPanel, &rs().reader, parses, open_statement, parse, nullptr};

}  // namespace

int panel_yylex(SemanticValue *value) {
    ReaderState &s = rs();
    const int token = next_token(value);
    if (s.last == '=' && token == kPtNumber) s.numbers_left = list_length(s.before_last) - 1;
    else if (token == kPtNumber && s.last == ',' && s.numbers_left > 0) --s.numbers_left;
    else if (token != ',') s.numbers_left = 0;
    // PROMPT's answers begin: "l" and "s" may be given.
    if (token == ':' && s.command == CMD_PROMPT && !s.in_answers) {
        s.in_answers = true;
        panel_register(kPanelWordsPromptAnswers);
    }
    // "r=" takes a letter: "l" and "h" stand aside until its value.
    if (token == '=' && s.last == kPwR) panel_withdraw(kLetterTokens);
    if (token == kPtPoint) s.second_point = s.last == '=' && s.before_last == kPwWp;
    else if (token != ',') s.second_point = false;
    s.before_last = s.last;
    s.last = token;
    return token;
}

void panel_yyerror(const char *message) { family_report_error(rs().reader, message); }

void panel_register(int set) {
    switch (set) {
        case kPanelWordsPanel: family_register_words(kPanelWords); break;
        case kPanelWordsPopanel: family_register_words(kPopanelWords); break;
        case kPanelWordsButton: family_register_words(kButtonWords); break;
        case kPanelWordsLock: family_register_words(kLockWords); break;
        case kPanelWordsNotify: family_register_words(kNotifyWords); break;
        case kPanelWordsPolling: family_register_words(kPollingWords); break;
        case kPanelWordsMonitor: family_register_words(kMonitorWords); break;
        case kPanelWordsBar: family_register_words(kBarWords); break;
        case kPanelWordsClick: family_register_words(kClickWords); break;
        case kPanelWordsCoordinate: family_register_words(kCoordinateWords); break;
        case kPanelWordsFreeze: family_register_words(kFreezeWords); break;
        case kPanelWordsFetch: family_register_words(kFetchWords); break;
        case kPanelWordsInsert: family_register_words(kInsertWords); break;
        case kPanelWordsOptions: family_register_words(kOptionsWords); break;
        case kPanelWordsList: family_register_words(kListWords); break;
        case kPanelWordsListOff: family_register_words(kListOffWords); break;
        case kPanelWordsGridView: family_register_words(kGridViewWords); break;
        case kPanelWordsPrompt: family_register_words(kPromptWords); break;
        case kPanelWordsPromptAnswers: family_register_words(kPromptAnswerWords); break;
        case kPanelWordsFile: family_register_words(kFileWords); break;
        case kPanelWordsFolder: family_register_words(kFolderWords); break;
        case kPanelWordsPopup: family_register_words(kPopupWords); break;
        case kPanelWordsToolbar: family_register_words(kToolbarWords); break;
        case kPanelWordsRibbon: family_register_words(kRibbonWords); break;
        case kPanelWordsSplash: family_register_words(kSplashWords); break;
        case kPanelWordsHook: family_register_words(kHookWords); break;
        case kPanelWordsXevent: family_register_words(kXeventWords); break;
        case kPanelWordsXeventAgain: family_register_words(kXeventAgainWords); break;
        case kPanelWordsShape: family_register_words(kShapeWords); break;
        case kPanelWordsWinfont: family_register_words(kWinfontWords); break;
        case kPanelWordsGin: family_register_words(kGinWords); break;
        case kPanelWordsDynainput: family_register_words(kDynainputWords); break;
        default: break;
    }
}

void panel_withdraw(const int *tokens) {
    for (; *tokens; ++tokens) primer_disable_token(*tokens, 0);
}

void panel_withdraw_all(void) { primer_clear(); }

void panel_text_lines_arm(int continuation) {
    cmd_store_prompt("Text>");
    cmd_set_prompt_token(continuation);
}

void panel_text_lines_done(void) {
    cmd_restore_prompt();
    cmd_set_prompt_token(0);
}

void panel_push_back_end(int terminator) { family_push_back_end(terminator); }

void panel_set_result(int result) { family_set_result(rs().reader, result); }

int parse_panel_statement(void) { return family_run_statement(kPanelGrammar); }
