// The option-word tables of the settings statements and their value words.
#include "commands/settings/settings_words.h"

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/settings/set_option_table.h"

namespace {

// Supplies the words the reader can recognise at each stage of a settings statement. When a
// command word is reduced, settings_register_head_words registers the table of that command. When
// an option word is reduced, settings_register_values adds the words its value may use, and
// settings_withdraw_values disables them again after the value. Table rows tie a token to a
// spelling, and commands or options that take the same words share a table. settings_range_of
// sorts the SET option tokens by the form of their value.
const FamilyOptionWord kSetSpecialWords[] = {
    {kSwHome, "home", 2},         {kSwLatch, "latch=", 2},     {kSwVup, "vup=", 3},
    {kSwDs, "ds=", 2},            {kSwCursor, "cursor=", 2},   {kSwTell, "tell=", 3},
    {kSwCutstyle, "cutstyle=", 3}, {kSwGrid, "grid=", 1},      {kSwHighlighting, "highlighting=", 1},
    {kSwProtection, "protection=", 2}, {kSwTracking, "tracking=", 2},
};

// DEFAULT has tokens of its own even where SET spells a word alike: "grid=" is kDwGrid here and
// kSwGrid in the table above. The value switches below choose by token alone, so the two must stay
// distinct. The items a1= to a10= take ten consecutive tokens from kDwA1, so a10= is 5610 + 9 =
// 5619 and kDwAs follows at 5620. Both "pl=" and "ps=" give kDwPs, so the token does not tell
// which was typed.
const FamilyOptionWord kDefaultWords[] = {
    {kDwAngle, "angle=", 1},       {kDwC, "c=", 1},
    {kDwRatio, "ratio=", 1},       {kDwAb, "ab=", 2},
    {kDwUnderline, "underline=", 3}, {kDwD, "d=", 1},
    {kDwJustification, "justification=", 1}, {kDwOccurence, "occurence=", 2},
    {kDwApproximation, "approximation=", 2}, {kDwBox, "box=", 1},
    {kDwA1 + 9, "a10=", 3},        {kDwA1, "a1=", 2},
    {kDwA1 + 1, "a2=", 2},         {kDwA1 + 2, "a3=", 2},
    {kDwA1 + 3, "a4=", 2},         {kDwA1 + 4, "a5=", 2},
    {kDwA1 + 5, "a6=", 2},         {kDwA1 + 6, "a7=", 2},
    {kDwA1 + 7, "a8=", 2},         {kDwA1 + 8, "a9=", 2},
    {kDwAs, "as=", 2},
    {kDwBr, "br=", 2},             {kDwFragment, "fragment=", 1},
    {kDwGrid, "grid=", 1},         {kDwInput, "input=", 1},
    {kDwOutput, "output=", 1},     {kDwPoints, "points=", 1},
    {kDwPd, "pd=", 2},             {kDwPs, "pl=", 2},
    {kDwPs, "ps=", 2},             {kDwTolerance, "tolerance=", 1},
    {kDwUnits, "units=", 1},       {kDwView, "view=", 1},
    {kDwWs, "ws=", 1},
};

const FamilyOptionWord kOnOff[] = {{kSwOn, "on", 2}, {kSwOff, "off", 3}};
const FamilyOptionWord kTolerance[] = {{kStwX, "x=", 1}, {kStwY, "y=", 1}, {kStwZ, "z=", 1}, {kStwPoint, "point=", 1}};
const FamilyOptionWord kAxes[] = {{kStwX, "x=", 1}, {kStwY, "y=", 1}, {kStwZ, "z=", 1}};
const FamilyOptionWord kDash[] = {{kStwActual, "actual", 1}};
// The "m?" of a hatch is kStwM, while the "m=" of TILE and VANE is kStwMEquals, so the grammar can
// tell the two forms apart by token.
const FamilyOptionWord kHatch[] = {{kSwOn, "on", 2},  {kSwOff, "off", 3}, {kStwFm, "fm?", 2}, {kStwR, "r", 1},
                                   {kStwM, "m?", 1},  {kStwT, "t?", 1},   {kStwActual, "actual", 1}};
const FamilyOptionWord kDrawing[] = {{kStwDash, "dash", 1}, {kStwHatch, "hatch", 1}, {kStwFill, "fill", 1},
                                     {kStwText, "text", 1}};
const FamilyOptionWord kTile[] = {{kStwMEquals, "m=", 1}, {kStwBEquals, "b=", 1}, {kStwKeyed, "keyed", 3},
                                  {kStwFit, "fit", 3}};
const FamilyOptionWord kPreview[] = {{kStwFileEquals, "file=", 1}, {kStwWidthEquals, "width=", 1},
                                     {kStwHeightEquals, "height=", 1}};
const FamilyOptionWord kAttribute[] = {{kSwOn, "on", 2}, {kSwOff, "off", 3}, {kSwAll, "all", 3}};
const FamilyOptionWord kText[] = {{kSwOn, "on", 2},           {kSwOff, "off", 3},  {kStwPartition, "partition", 1},
                                  {kStwBackground, "background", 1}, {kStwDisplay, "display", 1},
                                  {kStwLong, "long", 1},       {kStwShort, "short", 1}};
const FamilyOptionWord kStatus[] = {{kStwFileEquals, "file=", 1}, {kSwAll, "all", 1}, {kStwP, "p", 1},
                                    {kStwL, "l", 1}};
const FamilyOptionWord kVane[] = {{kSwOn, "on", 2}, {kSwOff, "off", 3}, {kStwPos, "pos=", 1}, {kStwMEquals, "m=", 1}};

// The value words of the special SET forms and DEFAULT items.
const FamilyOptionWord kDsValues[] = {{kSwTrailing, "trailing", 1}};
const FamilyOptionWord kCursorValues[] = {{kSwLarge, "large", 3}, {kSwSmall, "small", 3}};
const FamilyOptionWord kTellValues[] = {{kSwStd, "std", 1}, {kSwPanel, "panel", 1}, {kSwList, "list", 1}};
const FamilyOptionWord kCutValues[] = {{kSwOn, "on", 2}, {kSwOff, "off", 3}, {kSwMn, "m?", 1}, {kSwTn, "t?", 1}};
const FamilyOptionWord kGridValues[] = {{kSwCrosses, "crosses", 1}, {kSwLines, "lines", 1}, {kSwMn, "m?", 1}};
// Both letter sets give kSwLetters, so the token alone does not say whether rwe or rwx was used.
const FamilyOptionWord kProtectionValues[] = {{kSwOwner, "o", 1},      {kSwGroup, "g", 1},
                                              {kSwWorld, "w", 1},      {kSwAll, "all", 3},
                                              {kSwLetters, "rwe!", 3}, {kSwLetters, "rwx!", 3}};
// The row for off has 2 as its last field where the other on/off tables have 3, so this table
// cannot be replaced by kOnOff plus one word.
const FamilyOptionWord kTrackingValues[] = {{kSwG, "g", 1}, {kSwOn, "on", 2}, {kSwOff, "off", 2}};
const FamilyOptionWord kBoxValues[] = {{kDwB, "b", 1}};
// The bare word has its own token, kDwToleranceWord. Withdrawing it after the value therefore does
// not disable kDwTolerance, the item word "tolerance=" itself.
const FamilyOptionWord kToleranceValues[] = {{kDwToleranceWord, "tolerance", 1}};
const FamilyOptionWord kSizeValues[] = {{kDwActual, "actual", 1}};

// The array size is deduced, so a table can grow without a count to update; it must be passed as
// an array, not as a pointer. Disabling goes by token, so a token listed twice, like kSwLetters,
// is simply disabled twice.
template <int N>
void withdraw(const FamilyOptionWord (&words)[N]) {
    for (const FamilyOptionWord &w : words) primer_disable_token(w.token, 0);
}

}  // namespace

int settings_range_of(int token) {
    // Keep these ascending: the loop below does not stop at the first match, and the last start
    // not above the token wins.
    static const int kRanges[] = {kSetOnOffFirst, kSetChoiceFirst, kSetNumberFirst, kSetIntegerFirst,
                                  kSetTextFirst};
    int range = 0;
    // Token 5321 passes 5100, 5200 and 5300 but not 5400, so the result is kSetNumberFirst. A
    // token below 5100, such as kSwOn (507), passes none and leaves 0.
    for (int first : kRanges)
        if (token >= first) range = first;
    // Tokens from kSetSpecialFirst up would otherwise count as text options. They give 0 instead,
    // and so do the DEFAULT items and the statement words, which lie higher still.
    return token < kSetSpecialFirst ? range : 0;
}

void settings_register_head_words(int command) {
    switch (command) {
        case CMD_SET:
            // SET draws its words from two places: the option table holds the options with common
            // value forms, and the table here adds those with forms of their own.
            set_option_table_register();
            family_register_words(kSetSpecialWords);
            break;
        case CMD_DEFAULT: family_register_words(kDefaultWords); break;
        case CMD_TOLERANCE: family_register_words(kTolerance); break;
        case CMD_AXES: family_register_words(kAxes); break;
        case CMD_DASH: family_register_words(kDash); break;
        case CMD_HATCH: family_register_words(kHatch); break;
        case CMD_FIRMWARE:
        case CMD_SOFTWARE: family_register_words(kDrawing); break;
        case CMD_VANE: family_register_words(kVane); break;
        case CMD_TILE: family_register_words(kTile); break;
        case CMD_PREVIEW: family_register_words(kPreview); break;
        case CMD_ATTRIBUTE: family_register_words(kAttribute); break;
        case CMD_TEXT: family_register_words(kText); break;
        case CMD_STATUS: family_register_words(kStatus); break;
        case CMD_BORDER: case CMD_RUBOUT: case CMD_CENTRELINE: case CMD_CLASSIFY: case CMD_LOCATION:
        case CMD_SUBMODEL: case CMD_SWITCH: case CMD_PAGE: case CMD_COMMAND: case CMD_DBLBUFFER:
        case CMD_DIALOGUE: case CMD_OPENGL: family_register_words(kOnOff); break;
        default: break;
    }
}

// SET and DEFAULT options can share one switch because their token ranges do not overlap. Each
// case here needs its twin in settings_withdraw_values with the same table; otherwise value words
// would stay enabled after the value has been read.
void settings_register_values(int option) {
    switch (option) {
        case kSwDs: family_register_words(kDsValues); break;
        case kSwCursor: family_register_words(kCursorValues); break;
        case kSwTell: family_register_words(kTellValues); break;
        case kSwCutstyle: case kSwHighlighting: family_register_words(kCutValues); break;
        case kSwGrid: family_register_words(kGridValues); break;
        case kSwProtection: family_register_words(kProtectionValues); break;
        case kSwTracking: family_register_words(kTrackingValues); break;
        case kDwBox: family_register_words(kBoxValues); break;
        case kDwTolerance: family_register_words(kToleranceValues); break;
        case kDwC: case kDwD: family_register_words(kSizeValues); break;
        case kDwAb: case kDwUnderline: family_register_words(kOnOff); break;
        // Besides the ordinary SET options, this also receives options listed above without value
        // words here, such as latch=, vup= and angle=.
        default: set_option_table_register_values(option); break;
    }
}

// Mirrors settings_register_values case by case; a new option with value words has to be added to
// both.
void settings_withdraw_values(int option) {
    switch (option) {
        case kSwDs: withdraw(kDsValues); break;
        case kSwCursor: withdraw(kCursorValues); break;
        case kSwTell: withdraw(kTellValues); break;
        case kSwCutstyle: case kSwHighlighting: withdraw(kCutValues); break;
        case kSwGrid: withdraw(kGridValues); break;
        case kSwProtection: withdraw(kProtectionValues); break;
        case kSwTracking: withdraw(kTrackingValues); break;
        case kDwBox: withdraw(kBoxValues); break;
        case kDwTolerance: withdraw(kToleranceValues); break;
        case kDwC: case kDwD: withdraw(kSizeValues); break;
        case kDwAb: case kDwUnderline: withdraw(kOnOff); break;
        default: set_option_table_withdraw_values(option); break;
    }
}
