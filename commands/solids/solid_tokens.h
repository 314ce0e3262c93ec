// The token reader of the solids grammar: the option words each statement
// registers when its head is reduced (in the statement's own order, with
// repeats), the operands read by the main grammar's expression rules, file
// names, point ranges and BOOLEAN's operands, and the entry that runs one
// statement.
#pragma once

#include "cmdlang/grammar/semantic_value.h"

// Option tokens: generic positions whose words each statement chooses.
enum SolidOptionToken {
    kSoF = 507, kSoH, kSoM, kSoThi, kSoCol, kSoTil, kSoRen, kSoC, kSoR, kSoDir, kSoLen, kSoAng, kSoEntity,
    kSoS, kSoOn, kSoOff, kSoB, kSoRes, kSoSpine, kSoFile, kSoI, kSoAdd, kSoKindB,
    // 530 to 571 are the sheet-metal fields' (sheet_metal.h).
    kSoKindC = 572, kSoKindH,
    // MESH's words.
    kSoZ, kSoNum, kSoRepl, kSoOut, kSoFil, kSoSelf,
    // PULL's words ("p" is also INTERSECTION's "p="), ONCHANGE's "before=";
    // ONCHANGE's "after=" takes kSoAdd's position.
    kSoT, kSoL, kSoP, kSoSin, kSoOs, kSoStart, kSoBefore,
    kSoLast = 586,
};

// Value tokens standing for a whole operand.
enum SolidValueToken {
    kStNumber = 5201,  // value.number
    kStPoint,          // value.point
    kStText,           // value.text
    kStName,           // value.text: a file or free name
    kStRange,          // value.ref: first name, first index, last number
    kStNumVar,         // value.ref: a numeric variable's name and index
    kStVar,            // value.ref: a numeric, string or point variable's name and index
    // A sheet-metal option by the kind of its value (value.integer: the
    // field, SheetField).
    kSmInt = 5301, kSmNumber, kSmText, kSmName, kSmPair,
};

int sld_next_token(SemanticValue *value);
void sld_report_error(const char *message);

// A statement head was reduced: the statement's record is reset (and its
// solid file stored when it has one) and its option words registered.
void sld_head(int command, const char *name);
// BOOLEAN's "c" was read: the word is registered again for the next operand.
void sld_register_again(int token);

int sld_int(double number);

// The generated parser (solids_grammar.y).
int sld_parse_statement();

// Runs one solids statement whose command word is queued.
int parse_solid_statement(void);
