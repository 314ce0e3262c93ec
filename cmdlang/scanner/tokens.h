// Token codes of the command language that the main scanner hands to the
// grammars: 0 is the end of input, 1..255 are single characters (10 the
// newline that ends a statement line, 59 the ";" between statements), and
// the named tokens below. Command words carry the tokens of the command
// table (command_table.h); built-in functions and option words carry the
// tokens their tables and grammars register.
#pragma once

enum TokenCode {
    TK_END_OF_INPUT = 0,
    TK_SKIPPED_WORD = 1,  // any word read while skipping to the end of a statement
    TK_NEWLINE = 10,
    TK_SEMICOLON = 59,

    TK_INTEGER = 257,
    TK_REAL = 258,
    TK_STRING = 259,
    TK_INCH_NUMBER = 260,
    TK_FEET_NUMBER = 261,
    TK_NUMVAR = 262,
    TK_NUMARRAY = 263,
    TK_WORD = 264,
    TK_STRVAR = 265,
    TK_STRARRAY = 266,
    TK_S_WORD = 267,
    TK_PNTVAR = 268,
    TK_PNTARRAY = 269,
    TK_P_WORD = 270,
    TK_PN_WORD = 271,
    TK_S_INDEX_WORD = 272,
    TK_V_PREFIX = 273,
    TK_S_PREFIX = 274,
    TK_P_PREFIX = 275,
    TK_PNS_PREFIX = 276,
    TK_PNS_WORD = 277,
    TK_PN_STRARRAY = 278,
    TK_PN_STRVAR = 279,
    TK_TEXT_MARK = 280,
    TK_DATE_MARK = 281,
    TK_CONCAT = 282,
    TK_HOOKED = 283,

    // Reserved words.
    TK_RW_P0 = 284,
    TK_RW_C = 285,
    TK_RW_B1 = 286,
    TK_RW_B2 = 287,
    TK_RW_PI = 288,
    TK_RW_VB = 289,
    TK_RW_V = 290,
    TK_RW_M = 291,
    TK_RW_T = 292,
    TK_RW_D = 293,
    TK_RW_MN = 294,
    TK_RW_BN = 295,
    TK_RW_LN = 296,
    TK_RW_RN = 297,
    TK_RW_WT = 298,
    TK_RW_SL = 299,
    TK_RW_SB = 300,
    TK_RW_SE = 301,
    TK_RW_ST = 302,

    TK_QUAL_T = 306,
    TK_QUAL_A = 307,
    TK_QUAL_B = 308,
    TK_QUAL_H = 309,
    TK_INCH = 310,
    TK_FEET = 311,
    TK_KW_I = 312,
    TK_KW_F = 313,
    TK_QUAL_J = 314,
    TK_QUAL_G = 315,
    TK_QUAL_L = 316,

    TK_PLUGIN_FN_1 = 354,
    TK_PLUGIN_FN_2 = 355,
    TK_PLUGIN_FN_3 = 356,

    TK_POWER = 393,
    TK_DIR_E = 394,
    TK_DIR_N = 395,
    TK_DIR_S = 396,
    TK_DIR_W = 397,
    TK_DIR_U = 398,
    TK_DIR_D = 399,
    TK_AND_CMP = 400,
    TK_OR_CMP = 401,

    // SYS, INF and INFI as functions: the list forms (the whole right-hand
    // side of an assignment) and the forms inside an expression.
    TK_FN_SYS = 621,
    TK_FN_INF = 622,
    TK_FN_INFI = 623,
    TK_SYS_IN_EXPR = 624,
    TK_INF_IN_EXPR = 625,
    TK_INFI_IN_EXPR = 626,

    TK_STAR_SPECIAL = 845,
    TK_FORMAT_OPEN = 846,
};
