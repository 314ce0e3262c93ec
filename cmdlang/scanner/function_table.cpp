// The table of built-in function words, sorted in byte order and searched
// by halving, as the scanner consults it for a word followed by "(".
#include "cmdlang/scanner/function_tokens.h"

#include <cstring>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/tokens.h"

namespace {

struct FunctionWord {
    const char *name;
    int token;
};

const FunctionWord kFunctionWords[] = {
    {"A", TK_QUAL_A},
    {"ABS", FN_ABS},
    {"ACOS", FN_ACOS},
    {"ANG", FN_ANG},
    {"ANG3", FN_ANG3},
    {"ASIN", FN_ASIN},
    {"ATAN", FN_ATAN},
    {"ATT", FN_ATT},
    {"ATTI", FN_ATTI},
    {"B", TK_QUAL_B},
    {"CLAS", FN_CLAS},
    {"COL", FN_COL},
    {"COS", FN_COS},
    {"CPOS", FN_CPOS},
    {"CROS", FN_CROS},
    {"CRUD", FN_CRUD},
    {"CRUX", FN_CRUX},
    {"DATA", CMD_DATA},
    {"DATE", CMD_DATE},
    {"DECL", FN_DECL},
    {"DERIVATIVES", FN_DERIVATIVES},
    {"DIRC", FN_DIRC},
    {"DIST", FN_DIST},
    {"DOT", FN_DOT},
    {"DROP", FN_DROP},
    {"ENV", CMD_ENVIRONMENT},
    {"EXP", FN_EXP},
    {"FILE", CMD_FILE},
    {"FMT", FN_FMT},
    {"FORMAT", FN_FORMAT},
    {"FRAG", FN_FRAG},
    {"FRST", FN_FRST},
    {"FULL", FN_FULL},
    {"H", TK_QUAL_H},
    {"HANG", FN_HANG},
    {"HINT", CMD_HINT},
    {"IND", FN_IND},
    {"INDEX", CMD_INDEX},
    {"INDI", FN_INDI},
    {"INF", TK_FN_INF},
    {"INFI", TK_FN_INFI},
    {"INFOGUI", FN_INFOGUI},
    {"INFOPANEL", FN_INFOPANEL},
    {"INT", FN_INT},
    {"INVOKE", FN_INVOKE},
    {"ISNUM", FN_ISNUM},
    {"LEN", FN_LEN},
    {"LOG", FN_LOG},
    {"LOGX", FN_LOGX},
    {"LOW", FN_LOW},
    {"LTRIM", FN_LTRIM},
    {"M", FN_M},
    {"MAX", FN_MAX},
    {"MESS", FN_M},
    {"MIDP", FN_MIDP},
    {"MIN", FN_MIN},
    {"NINT", FN_NINT},
    {"NORM", FN_NORM},
    {"NRST", FN_NRST},
    {"NVAL", FN_NVAL},
    {"ONIT", FN_ONIT},
    {"PANEL", CMD_PANEL},
    {"PARAM", FN_PARAM},
    {"PATH", CMD_PATH},
    {"PERP", FN_PERP},
    {"PLAX", FN_PLAX},
    {"RAND", FN_RAND},
    {"REDO", CMD_REDO},
    {"REM", FN_REM},
    {"RTRIM", FN_RTRIM},
    {"SFB", CMD_SFB},
    {"SIN", FN_SIN},
    {"SIZE", FN_SIZE},
    {"SQRT", FN_SQRT},
    {"SURX", FN_SURX},
    {"SYS", TK_FN_SYS},
    {"SYSENV", CMD_SYSENV},
    {"TAN", FN_TAN},
    {"TEXI", FN_TEXI},
    {"TEXT", CMD_TEXT},
    {"TIME", CMD_TIME},
    {"TRIM", CMD_TRIM},
    {"UPOS", FN_UPOS},
    {"UPP", FN_UPP},
    {"UVPOS", FN_UVPOS},
    {"ZIRM", FN_ZIRM},
};

}  // namespace

extern "C" int fn_word_token(const char *word) {
    int low = 0, high = int(sizeof kFunctionWords / sizeof kFunctionWords[0]) - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        // strcmp compares as unsigned bytes.
        const int cmp = std::strcmp(word, kFunctionWords[mid].name);
        if (cmp == 0) return kFunctionWords[mid].token;
        if (cmp < 0) high = mid - 1;
        else low = mid + 1;
    }
    return 0;
}
