// Operands of the command-family grammars read by the main grammar's
// operand start symbols: the hand-back of the first token, the run, and the
// value with the token that followed the expression.
#include "cmdlang/families/family_operands.h"

#include <cstring>
#include <initializer_list>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/tokens.h"

namespace {

// The operand of the run in progress (a run reads one expression).
FamilyOperand g_operand;

bool one_of(int token, std::initializer_list<int> tokens) {
    for (int t : tokens)
        if (t == token) return true;
    return false;
}

}  // namespace

int family_token_begins_point(int token) {
    return one_of(token, {'(', TK_PNTVAR, TK_PNTARRAY, TK_P_WORD, TK_P_PREFIX, TK_PN_WORD, TK_PN_STRVAR,
                          TK_PN_STRARRAY, TK_PNS_WORD, TK_PNS_PREFIX, TK_RW_P0, TK_RW_C, TK_RW_B1, TK_RW_B2,
                          TK_DIR_E, TK_DIR_N, TK_DIR_S, TK_DIR_W, TK_DIR_U, TK_DIR_D, TK_S_WORD, TK_S_PREFIX,
                          TK_RW_D, TK_KW_F, TK_KW_I, TK_QUAL_G, TK_QUAL_J, TK_QUAL_L, FN_MIDP, FN_DIRC, FN_CROS,
                          FN_FRST, FN_NRST, FN_DROP, FN_PLAX, FN_PERP, TK_PLUGIN_FN_2});
}

int family_token_begins_number(int token) {
    if (one_of(token, {TK_INTEGER, TK_REAL, TK_FEET_NUMBER, TK_INCH_NUMBER, TK_NUMVAR, TK_NUMARRAY, TK_V_PREFIX,
                       '-', '+', TK_RW_V, TK_RW_M, TK_RW_PI, TK_FEET, TK_INCH, TK_RW_WT, TK_RW_RN, TK_RW_LN,
                       TK_RW_MN, TK_RW_BN, TK_RW_VB, TK_SYS_IN_EXPR, TK_INF_IN_EXPR, TK_INFI_IN_EXPR,
                       TK_PLUGIN_FN_1}))
        return 1;
    // Function words of numbers (the point functions begin points).
    return token >= FN_ABS && token <= FN_ZIRM && !family_token_begins_point(token) ? 1 : 0;
}

int family_token_begins_text(int token) {
    if (one_of(token, {TK_STRING, TK_STRVAR, TK_STRARRAY, TK_S_INDEX_WORD, TK_S_PREFIX, TK_TEXT_MARK, TK_DATE_MARK,
                       '<', TK_RW_ST, TK_RW_SE, TK_RW_SB, TK_RW_SL, CMD_ENVIRONMENT, CMD_SYSENV, TK_PLUGIN_FN_3}))
        return 1;
    return token >= FN_ABS && token <= FN_ZIRM ? 1 : 0;
}

int family_read_operand(int kind, int first_token, const SemanticValue &first_value, FamilyOperand *out) {
    // The first token comes back through the token entry with its value.
    lex_value() = first_value;
    cmd_set_pending_token(first_token);
    const FamilyOperand saved = g_operand;
    g_operand = FamilyOperand{};
    const int failed = main_grammar_parse_family_operand(kind);
    if (!failed) *out = g_operand;
    g_operand = saved;
    return failed;
}

void family_operand_point(const double point[3], int next_token, const SemanticValue &next_value) {
    std::memcpy(g_operand.value.point, point, sizeof g_operand.value.point);
    g_operand.next_token = next_token;
    g_operand.next_value = next_value;
}

void family_operand_number(double number, int next_token, const SemanticValue &next_value) {
    g_operand.value.number = number;
    g_operand.next_token = next_token;
    g_operand.next_value = next_value;
}

void family_operand_text(const char *text, int next_token, const SemanticValue &next_value) {
    gv_text(g_operand.value, text);
    g_operand.next_token = next_token;
    g_operand.next_value = next_value;
}
