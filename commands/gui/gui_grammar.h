// The GUI family's grammar and its token reader. The reader registers no
// words of its own: each statement's option words are registered by the
// grammar's actions. It turns the scanner's tokens into the grammar's: a
// number, point or text expression becomes one operand token where the
// statement expects that kind of operand, a bare word where a name is
// expected becomes a text, and the view words inside CAMEO run their own
// statement (display, GUI or settings family) and come back as one token.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Tokens of the GUI grammar beyond the scanner's own.
enum GuiToken {
    // Option words (registered per statement).
    kGwC = 4501, kGwN, kGwW, kGwS, kGwB, kGwM, kGwTitle, kGwA, kGwH, kGwE, kGwV, kGwI, kGwO, kGwP, kGwD,
    kGwQ1, kGwQ2, kGwQ3, kGwQ4, kGwH1, kGwH2, kGwT1, kGwT2, kGwF, kGwJ,
    kGwPos, kGwWidth, kGwHeight, kGwDelete, kGwCascade, kGwTileH, kGwTileV, kGwMaximize, kGwMinimize,
    kGwRestore, kGwHide, kGwShow, kGwStack, kGwBackground, kGwProgId, kGwFloat, kGwFix,
    kGwCameoW, kGwCameoH, kGwViewport,
    // The words inside CAMEO that begin a statement of their own.
    kGwViewShow, kGwViewNorth, kGwViewEast, kGwViewWest, kGwViewPlanimetric, kGwViewUnderneath,
    kGwViewIsometric, kGwViewOrthogonal, kGwViewPerspective, kGwViewFit, kGwViewShade, kGwViewHide,
    kGwViewGrid, kGwViewWhere, kGwViewText, kGwViewVane,
    // GLLIGHT, GLMATERIAL and GLCLIP.
    kGwGlL, kGwGlOn, kGwGlOff, kGwGlType, kGwGlAmbcol, kGwGlDifcol, kGwGlSpecol, kGwGlPosition,
    kGwGlDirection, kGwGlIntensity, kGwGlExponent, kGwGlCutoff, kGwGlRen, kGwGlCol, kGwGlAlpha,
    kGwGlShininess, kGwGlEquation,
    // SOUND.
    kGwSndSound, kGwSndVolume, kGwSndPan, kGwSndFrequency, kGwSndFile, kGwSndOff, kGwSndStop, kGwSndPlay,
    kGwSndInit, kGwSndTerminate,
    // The cursor and point statements (CURSOR ... SNAP).
    kGwCurG = 4650, kGwCurJ, kGwCurL, kGwCurC, kGwCurM, kGwCurOn, kGwCurOff, kGwCurAll, kGwSnapShape,
    kGwSnapLock,
    // GRID; kGwGridOccWord is one word of the "occ=" list (value.number: its place).
    kGwGridOn = 4660, kGwGridOff, kGwGridC, kGwGridO, kGwGridNo, kGwGridM, kGwGridH, kGwGridOcc, kGwGridA,
    kGwGridU, kGwGridActual, kGwGridOccWord,
    // COLOUR.
    kGwColJ = 4672, kGwColB, kGwColH, kGwColCr, kGwColCl, kGwColR, kGwColG, kGwColBlue, kGwColS,
    // DOCUMENT, UNLOAD, PUT and CANCEL.
    kGwDocOn = 4681, kGwDocOff, kGwDocNull, kGwDocC, kGwDocL, kGwDocM, kGwUnloadD, kGwPutR, kGwPutP, kGwPutM,
    kGwCancelAll,
    // CURSOR's point designators ("t?" n, "t." pvar, "t" pvar or n) and
    // EMBRACE's "r".
    kGwCurTq = 4692, kGwCurTdot, kGwCurT, kGwCurR,
    // The digitiser statements (DIGITIZE ... REMOVE).
    kGwDigOn = 4720, kGwDigOff, kGwDigR, kGwDigT, kGwDigI, kGwDigYes, kGwDigNo, kGwDigM, kGwDigD, kGwDigAll,

    kGtNumber = 4701,  // a number expression (value.number)
    kGtPoint,          // a point expression (value.point)
    kGtText,           // a text expression or a bare name (value.text)
    kGtSemicolon,
    kGtLineEnd,
    kGtEndOfInput,
    kGtInner,          // a statement run inside CAMEO (value.number: its result)
    kGtHintAnswer,     // the line typed at HINT's prompt begins
    kGtPromptEnd,      // the line ends where a prompt now waits for the next one
    kGtPutAnswer,      // a line typed at PUT's prompt begins
    kGtPositionAnswer, // an answer line of POSITION's dialogue begins
};

int gui_yylex(SemanticValue *value);
void gui_yyerror(const char *message);

// Option-word sets the grammar's actions register (the table is emptied
// first where a statement changes its words).
enum GuiWordSet {
    kGuiWordsWindowFirst,
    kGuiWordsWindow,
    kGuiWordsWindowArea,
    kGuiWordsGwindow,
    kGuiWordsCameo,
    kGuiWordsCameoNested,
    kGuiWordsCameoSize,
    kGuiWordsPicture,
    kGuiWordsLight,
    kGuiWordsMaterial,
    kGuiWordsClip,
    kGuiWordsSound,
    kGuiWordsCursor,
    kGuiWordsPoposition,
    kGuiWordsWhere,
    kGuiWordsSeries,
    kGuiWordsEmbrace,
    kGuiWordsSnap,
    kGuiWordsGrid,
    kGuiWordsGridActual,
    kGuiWordsColour,
    kGuiWordsDocument,
    kGuiWordsUnload,
    kGuiWordsPut,
    kGuiWordsCancel,
    kGuiWordsDigitize,
    kGuiWordsAgain,     // "r" of PRESERVE and MOUNT
    kGuiWordsPad,
    kGuiWordsPosition,
    kGuiWordsRemove,
};
void gui_register(int set);
// Withdraws the area words of WINDOW's "s=" after its value.
void gui_withdraw_area_words(void);
// The statement ends: its terminator goes back to the input.
void gui_push_back_end(int terminator);
// The statement's result (1 at the end of the input inside it).
void gui_set_result(int result);

// Runs the GUI family on the statement whose command token is queued:
// 0 done, 1 after a syntax error or the end of input inside it.
int parse_gui_statement(void);
