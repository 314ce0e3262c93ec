// The panel family's grammar and its token reader. Each statement's word
// registers its option words; the reader turns number and text
// expressions into single operand tokens where the statement expects them,
// and inside the text lines of NOTIFY, MHINT and POLLING turns each value
// (number or text) into its text.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Tokens of the panel grammar beyond the scanner's own.
enum PanelToken {
    // Option words (registered per statement; one token may stand for
    // different words in different statements).
    kPwPanel = 5101, kPwUnit, kPwRow, kPwColumns, kPwMode, kPwPin, kPwName, kPwTitle, kPwJ, kPwVr, kPwVc,
    kPwOn, kPwOff, kPwOpen, kPwClose, kPwAtt, kPwOb, kPwOt, kPwOr, kPwOl, kPwPageOf, kPwContainer,
    kPwTab, kPwPage, kPwTabbed, kPwPaged, kPwDock, kPwAutoHide, kPwWindow, kPwTopmost,
    kPwButton, kPwDelete, kPwAdd, kPwLayout, kPwType, kPwDefault,
    kPwErr, kPwInf, kPwMes, kPwWar, kPwQue, kPwXque, kPwXwar,
    kPwCc, kPwL, kPwH, kPwPrompt, kPwR, kPwFoc, kPwTimeout, kPwD, kPwCorner, kPwFile,
    kPwToggle, kPwColour, kPwBack, kPwInvert, kPwSelect, kPwLabel, kPwImage, kPwUid, kPwAction, kPwMenu,
    kPwDnd, kPwSilent, kPwNode, kPwMb, kPwAll, kPwText, kPwAddNode, kPwDelNode, kPwAddTree, kPwRtf,
    kPwAppend, kPwCol1, kPwCol2,
    kPwW, kPwCol, kPwCallback, kPwOk, kPwPos, kPwDel, kPwMod, kPwPan, kPwBx, kPwBy, kPwDump, kPwTyp,
    kPwId, kPwX, kPwY, kPwWidth, kPwHeight, kPwStyle, kPwAlign, kPwReadonly, kPwColumn, kPwSize, kPwSet,
    kPwFetch, kPwHeader, kPwSort, kPwOptionsVar, kPwS,
    kPwCwd, kPwFlt, kPwFull, kPwSaveAs, kPwOpenMultiple, kPwTree, kPwOs, kPwCollapsed, kPwChange,
    kPwDescription, kPwM, kPwOp1, kPwOp2, kPwSin, kPwWp,
    kPwP, kPwSave, kPwGallery, kPwMinimize, kPwMaximize, kPwInsertWord, kPwRemove, kPwFreeze, kPwUnfreeze,
    kPwClick, kPwState, kPwOption, kPwCmd, kPwSense, kPwEnable, kPwDisable, kPwCur, kPwBold, kPwItalic,
    kPwUnderline, kPwStart, kPwPick, kPwW1, kPwW2, kPwBcol, kPwFcol, kPwKey,
    kPwLastOption = kPwKey,

    kPtNumber = 5301,  // a number expression (value.number)
    kPtText,           // a text expression, or a value of a text line (value.text)
    kPtWord,           // a bare word (value.text)
    kPtSemicolon,
    kPtLineEnd,
    kPtEndOfInput,
    kPtLinesStart,     // a line end after the options: text lines follow
    kPtLineSeparator,  // the line end after a text line
    kPtKeyboardLines,  // a line end after the options at the keyboard
    kPtName = 5310,    // a file name read raw (value.text)
    kPtPoint,          // a point expression (value.point)
    // The continuation tokens: the line typed at NOTIFY's, MHINT's or
    // POLLING's "Text>" prompt begins.
    kPtNotifyLines,
    kPtMhintLines,
    kPtPollingLines,
    kPtTextEnd,        // the empty typed line that ends the text lines
    kPtAwaitLine,      // the typed input ended before the next line was typed
};

int panel_yylex(SemanticValue *value);
void panel_yyerror(const char *message);

// Option-word sets the statements' words register.
enum PanelWordSet {
    kPanelWordsPanel,
    kPanelWordsPopanel,
    kPanelWordsButton,
    kPanelWordsLock,
    kPanelWordsNotify,
    kPanelWordsPolling,
    kPanelWordsMonitor,
    kPanelWordsBar,
    kPanelWordsClick,
    kPanelWordsCoordinate,
    kPanelWordsFreeze,
    kPanelWordsFetch,
    kPanelWordsInsert,
    kPanelWordsOptions,
    kPanelWordsList,
    kPanelWordsListOff,  // only "w=" after LIST's "off"
    kPanelWordsGridView,
    kPanelWordsPrompt,
    kPanelWordsPromptAnswers,  // "l" and "s" once PROMPT's answers begin
    kPanelWordsFile,
    kPanelWordsFolder,
    kPanelWordsPopup,
    kPanelWordsToolbar,
    kPanelWordsRibbon,
    kPanelWordsSplash,
    kPanelWordsHook,
    kPanelWordsXevent,
    kPanelWordsXeventAgain,  // "enable=" and "disable=" after each use
    kPanelWordsShape,
    kPanelWordsWinfont,
    kPanelWordsGin,
    kPanelWordsDynainput,
};
// NOTIFY, MHINT and POLLING at the keyboard: their text lines follow at the
// "Text>" prompt, each typed line read by a statement that begins with the
// continuation token.
void panel_text_lines_arm(int continuation_token);
// The text lines have ended (or the statement did): the default prompt
// comes back and the token is disarmed.
void panel_text_lines_done(void);
void panel_register(int set);
// Uses up the option words of the tokens given (a zero ends the list).
void panel_withdraw(const int *tokens);
// Uses up every option word of the statement.
void panel_withdraw_all(void);
// The statement ends: its terminator goes back to the input.
void panel_push_back_end(int terminator);
// The statement's result (1 at the end of the input inside it, 999 while a
// polling waits).
void panel_set_result(int result);

extern "C" {
// Runs the panel family on the statement whose command token is queued.
int parse_panel_statement(void);
}
