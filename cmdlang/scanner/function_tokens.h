// Tokens of the built-in function words that carry a token of their own.
// The other function words share a token: SYS, INF and INFI their TK_FN_
// tokens (tokens.h); A, B and H the qualifier tokens; DATA, DATE, ENV (as
// ENVIRONMENT), FILE, HINT, INDEX, PANEL, PATH, REDO, SFB, SYSENV, TEXT,
// TIME and TRIM the token of the command written the same way; M and MESS
// one token. The codes 354..356 inside the range belong to the plug-in
// function tokens.
#pragma once

enum FunctionToken {
    FN_ABS = 317,
    FN_ACOS = 318,
    FN_ANG = 319,
    FN_ANG3 = 320,
    FN_ASIN = 321,
    FN_ATAN = 322,
    FN_ATT = 323,
    FN_ATTI = 324,
    FN_CLAS = 325,
    FN_COL = 326,
    FN_COS = 327,
    FN_CPOS = 328,
    FN_CROS = 329,
    FN_CRUD = 330,
    FN_CRUX = 331,
    FN_DECL = 332,
    FN_DERIVATIVES = 333,
    FN_DIRC = 334,
    FN_DIST = 335,
    FN_DOT = 336,
    FN_DROP = 337,
    FN_EXP = 338,
    FN_FMT = 339,
    FN_FORMAT = 340,
    FN_FRAG = 341,
    FN_FRST = 342,
    FN_FULL = 343,
    FN_HANG = 344,
    FN_IND = 345,
    FN_INDI = 346,
    FN_INFOGUI = 347,
    FN_INFOPANEL = 348,
    FN_INT = 349,
    FN_INVOKE = 350,
    FN_ISNUM = 351,
    FN_LEN = 352,
    FN_LOG = 353,
    FN_LOGX = 357,
    FN_LOW = 358,
    FN_LTRIM = 359,
    FN_M = 360,
    FN_MAX = 361,
    FN_MIDP = 362,
    FN_MIN = 363,
    FN_NINT = 364,
    FN_NORM = 365,
    FN_NRST = 366,
    FN_NVAL = 367,
    FN_ONIT = 368,
    FN_PARAM = 369,
    FN_PERP = 370,
    FN_PLAX = 371,
    FN_RAND = 372,
    FN_REM = 373,
    FN_RTRIM = 374,
    FN_SIN = 375,
    FN_SIZE = 376,
    FN_SQRT = 377,
    FN_SURX = 378,
    FN_TAN = 379,
    FN_TEXI = 380,
    FN_UPOS = 381,
    FN_UPP = 382,
    FN_UVPOS = 383,
    FN_ZIRM = 384,
};

extern "C" {
// The token of an upper-case function word followed by "(", 0 when the
// word is no function word.
int fn_word_token(const char *word);
}
