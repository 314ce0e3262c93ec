// The option words of the settings statements: their tokens, grouped in
// ranges by the form of their value so that the grammar has one rule per
// form, and the tables that register them. The reader hands a word of a
// range to the grammar as the range's token with the word's own token in
// value.number.
#pragma once

#include "commands/family/family_parser.h"

enum SettingsToken {
    // Shared value words: on and off, and the value words of a choice by
    // their position in the option's list.
    kSwOn = 507,
    kSwOff = 508,
    kSwChoice1 = 595,  // .. kSwChoice1 + 6 (positions 1 to 7)

    // Ranges of option words (value.number: the word's own token).
    kSetOnOffFirst = 5100,   // SET on/off options
    kSetChoiceFirst = 5200,  // SET options with value words
    kSetNumberFirst = 5300,  // SET options with a number
    kSetIntegerFirst = 5400, // SET options with an integer
    kSetTextFirst = 5450,    // SET options with a text
    kSetSpecialFirst = 5500, // SET options with forms of their own
    kDefaultFirst = 5600,    // DEFAULT items
    kStatementWordFirst = 5800,  // words of the single-purpose statements
    kRangeEnd = 6000,
};

// SET options with forms of their own.
enum SetSpecialWord {
    kSwHome = kSetSpecialFirst,
    kSwLatch,
    kSwVup,
    kSwDs,
    kSwCursor,
    kSwTell,
    kSwTracking,
    kSwCutstyle,
    kSwGrid,
    kSwHighlighting,
    kSwProtection,
    // Value words of these forms.
    kSwTrailing,
    kSwMn,       // m? (a pen written with its number)
    kSwTn,       // t? (a thickness)
    kSwCrosses,
    kSwLines,
    kSwOwner,
    kSwGroup,
    kSwWorld,
    kSwAll,
    kSwLetters,  // the letter sets after ":"
    kSwLarge,
    kSwSmall,
    kSwStd,
    kSwPanel,
    kSwList,
    kSwG,        // tracking=g
};

// DEFAULT items.
enum DefaultWord {
    kDwAngle = kDefaultFirst,
    kDwC,
    kDwRatio,
    kDwAb,
    kDwUnderline,
    kDwD,
    kDwJustification,
    kDwOccurence,
    kDwApproximation,
    kDwBox,
    kDwA1,  // .. kDwA1 + 9
    kDwAs = kDwA1 + 10,
    kDwBr,
    kDwFragment,
    kDwGrid,
    kDwInput,
    kDwOutput,
    kDwPoints,
    kDwPd,
    kDwPs,
    kDwTolerance,
    kDwUnits,
    kDwView,
    kDwWs,
    // Value words.
    kDwActual,
    kDwB,
    kDwToleranceWord,
};

// Words of the single-purpose statements.
enum StatementWord {
    kStwActual = kStatementWordFirst,
    kStwX,
    kStwY,
    kStwZ,
    kStwPoint,
    kStwFm,    // fm? (a fill mode)
    kStwR,
    kStwM,     // m? (a pen)
    kStwT,     // t? (a thickness)
    kStwDash,
    kStwHatch,
    kStwFill,
    kStwText,
    kStwPos,
    kStwMEquals,
    kStwBEquals,
    kStwKeyed,
    kStwFit,
    kStwFileEquals,
    kStwWidthEquals,
    kStwHeightEquals,
    kStwPartition,
    kStwBackground,
    kStwDisplay,
    kStwLong,
    kStwShort,
    kStwP,
    kStwL,
};

// The words of one statement head (token of the command word), registered
// when the word is reduced.
void settings_register_head_words(int command);
// The value words of an option word (its own token), registered when the
// option word is reduced; settings_withdraw_values takes them away after
// the value.
void settings_register_values(int option);
void settings_withdraw_values(int option);
// The word of a range: the range's first token, or 0 outside every range.
int settings_range_of(int token);
