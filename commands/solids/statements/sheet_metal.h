// The sheet-metal statements (SHMANA, BENDANA, SATSAVE, BENDIT, CUTIT,
// UNFOLD, FOLD, ADDBEND, INSBEND, EDTBEND, SHSPLIT, SHMERGE): each start
// action sets its fields to their not-given values and registers its
// option words, each option stores its value, and the final action checks
// that the statement is complete ("Syntax error" otherwise). Nothing
// further is done with the values.
#pragma once
#include <string>

#include "cmdlang/grammar/semantic_value.h"

// The fields the statements fill (one option token each, from
// kSheetFirstToken on).
enum SheetField {
    kShFace, kShThickness, kShBendLength, kShFuncl, kShMaterial, kShFile, kShEdgeLabel, kShRadius, kShAngle,
    kShDevel, kShFuncr, kShContour, kShCutEdge, kShCutFace, kShCutSpacing, kShCutType, kShSheet, kShUnfoldBend,
    kShFoldBend, kShValueLabel, kShReliefType, kShBendType, kShOffx, kShOffy1, kShOffy2, kShRelWidth,
    kShRelExt, kShFlangeLength, kShWidth, kShSl1, kShSl2, kShSplitBend, kShShm1, kShShm2, kShCont1, kShCont2,
    kShEdge1, kShEdge2, kShUnite, kShStart, kShEnd, kShAxis,
    kSheetFieldCount
};
constexpr int kSheetFirstToken = 530;

// How an option's value is read.
enum SheetKind { kShInt, kShNumber, kShText, kShName, kShPair };

struct SheetMetalParams {
    int ints[kSheetFieldCount] = {};
    double reals[kSheetFieldCount] = {};
    std::string texts[kSheetFieldCount];
    double pairs[kSheetFieldCount][2][3] = {};
    // EBENDS: the numeric array element that takes the bends (index -1:
    // none given).
    std::string bends_name;
    int bends_index = -1;
};
SheetMetalParams &sheet_metal_params();

// 1 for the command words of the sheet-metal statements.
bool sheet_metal_command(int command);
// The kind of the field of an option token (-1: no sheet-metal option).
int sheet_metal_kind(int token);
// The start action: start values and option words of the statement.
void sheet_metal_start(int command);
// The setters (range checks of ADDBEND's slopes and bend type: "Syntax
// error", the field kept).
void sheet_metal_set_int(int field, int value);
void sheet_metal_set_number(int field, double value);
void sheet_metal_set_text(int field, const char *text);
void sheet_metal_set_pair(int field, const double first[3], const double second[3]);
// The final check of the statement whose start action ran last.
void sheet_metal_check(void);
// EBENDS: the start action clears the bends variable; each operand names
// it again, and only an element of a numeric array (index 1 or more) is
// kept. The final check refuses a statement that named none.
void ebends_start(void);
void ebends_set_variable(const char *name, int index);
void ebends_check(void);
