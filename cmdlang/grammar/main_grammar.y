/* The main grammar of the command language: one run parses one statement
 * line (statements separated by ";" and ended by a newline). It parses the
 * language's own statements (assignments, declarations, blocks and flow
 * control, procedure calls, the statements of the current point, output
 * and angle units) with their operands (numeric, point and text
 * expressions, variable references and ranges, file names, output lists
 * and conditions), and hands a command family's statement to that
 * family's grammar by queueing the command word's token again.
 *
 * Statements that take an "end" consume their ";" or newline and push it
 * back, so that the line level reads it again: their actions run before
 * the next statement's first word is read at statement start. Where an
 * action must run before the scanner reads on (flags, option words, text
 * given back to the input), it stands in a rule that the parser reduces
 * without a look-ahead token.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/grammar/assignment_echo.h"
#include "cmdlang/grammar/aux_grammar.h"
#include "cmdlang/command_files/command_files.h"
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/grammar/conditions.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/variables/declarations.h"
#include "cmdlang/grammar/expression_services.h"
#include "cmdlang/command_files/file_control.h"
#include "cmdlang/families/family_operands.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/kept_lines.h"
#include "cmdlang/input/echo_step.h"
#include "cmdlang/input/end_sequence.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/interp_hooks.h"
#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/functions/list_functions.h"
#include "cmdlang/io/io_statements.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/io/var_statements.h"
#include "cmdlang/command_files/macro_threads.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/plugins/plugin_table.h"
#include "cmdlang/messages/print_text.h"
#include "cmdlang/statements/prompt_statement.h"
#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/scanner/tokens.h"
#include "cmdlang/functions/value_hooks.h"
#include "kernel/file_layer/menu_files.h"

// The parser's stacks hold 150 states; a deeper statement overflows them.
#define YYINITDEPTH 150
#define YYMAXDEPTH 150

int main_yylex(SemanticValue *value);
void main_yyerror(const char *message);

namespace {

// Points of a function call's arguments, gathered in order.
struct PointArgs {
    double p[6][3];
};

// Whether DO or CALL could pass every argument; a call whose arguments
// were refused does not run.
bool g_arguments_ok = true;
// The kind of the statement being declared (1 NUMERICS, 2 STRINGS, 3
// POINTS, 4 DATABASE).
int g_decl_kind = 0;

void copy_point(double out[3], const SemanticValue &v) { std::memcpy(out, v.point, 3 * sizeof(double)); }

// Coordinates in parentheses with empty positions: bit k of the mask says
// that coordinate k was given; the others keep those of the point.
void set_given(SemanticValue &out, int mask, double x, double y, double z) {
    out.point[0] = x;
    out.point[1] = y;
    out.point[2] = z;
    out.ref.index = mask;
}
void fill_given(double point[3], const SemanticValue &given) {
    for (int k = 0; k < 3; ++k)
        if (given.ref.index & (1 << k)) point[k] = given.point[k];
}

const char *name_of(const SemanticValue &ref) { return ref.ref.name; }

// Texts of error lines that the parse goes on after.
void block_error(const char *text) { cmd_report_line(text, kSeverityError, 1, 1, 1, 0); }

// The option words of a question's targets.
void prompt_options() {
    grammar_option(G_OPT_Q, "q", 1);
    grammar_option(G_OPT_S, "s", 1);
    grammar_option(G_OPT_L, "l$", 1);
    grammar_option(G_OPT_C, "c$", 1);
    grammar_option(G_OPT_L, "l", 1);
    grammar_option(G_OPT_C, "c", 1);
}

// The option words of READ's and DECODE's targets.
void read_options() {
    grammar_option(G_OPT_IO_S, "s", 1);
    grammar_option(G_OPT_IO_L, "l$", 1);
    grammar_option(G_OPT_IO_L, "l", 1);
    grammar_option(G_OPT_IO_H, "h$", 1);
    grammar_option(G_OPT_IO_H, "h", 1);
}

// TABULATE's alignments, registered again after each use.
void tab_alignment_options() {
    grammar_option(G_OPT_TAB_L, "l", 1);
    grammar_option(G_OPT_R, "r", 1);
    grammar_option(G_OPT_TAB_P, "p", 1);
    grammar_option(G_OPT_TAB_M, "m", 1);
    grammar_option(G_OPT_TAB_VS, "vs?", 2);
}

void argument_result(int taken) {
    if (!taken) g_arguments_ok = false;
}

// The end of a simple statement: a statement that stops the line (an
// error, an interrupt) ends the parse with its result.
#define STATEMENT_DONE()                                  \
    do {                                                  \
        if (const int stop = grammar_statement_done()) {  \
            grammar_set_result(stop);                     \
            YYACCEPT;                                     \
        }                                                 \
    } while (0)

}  // namespace
}

%code {
#include "cmdlang/statements/file_statements.h"
#include "cmdlang/statements/hook_statements.h"
#include "cmdlang/statements/message_statements.h"
#include "cmdlang/scanner/option_words.h"
#include "cmdlang/statements/settings_statements.h"
#include "kernel/messages/messages.h"

namespace {

// Option words that several statements of the message, file, hook and
// settings groups register when their command word is read.
void suppress_options() {
    grammar_option(G_OPT_MESSAGE, "message", 1);
    grammar_option(G_OPT_ERROR, "error", 1);
    grammar_option(G_OPT_VIEWPORT, "viewport", 1);
    grammar_option(G_OPT_DOCUMENT, "document", 1);
}

void dde_options() {
    grammar_option(G_OPT_ON, "on", 2);
    grammar_option(G_OPT_OFF, "off", 3);
    grammar_option(G_OPT_SYNC, "sync", 3);
    grammar_option(G_OPT_ASYNC, "async", 3);
    grammar_option(G_OPT_INITIATE, "initiate", 3);
    grammar_option(G_OPT_TERMINATE, "terminate", 3);
    grammar_option(G_OPT_CONNECT, "connect", 3);
    grammar_option(G_OPT_REQUEST, "request", 3);
    grammar_option(G_OPT_RETRIEVE, "retrieve", 3);
    grammar_option(G_OPT_EXECUTE, "execute", 3);
    grammar_option(G_OPT_POKE, "poke", 4);
    grammar_option(G_OPT_FILTER_EQ, "filter=", 3);
    grammar_option(G_OPT_TOPIC_EQ, "topic=", 3);
    grammar_option(G_OPT_ITEM_EQ, "item=", 3);
    grammar_option(G_OPT_COMMAND_EQ, "command=", 3);
    grammar_option(G_OPT_VALUE_EQ, "value=", 3);
    grammar_option(G_OPT_DATA_EQ, "data=", 3);
    grammar_option(G_OPT_SERVER_EQ, "server=", 3);
}

void catalog_options() {
    grammar_option(G_OPT_F_EQ, "f=", 1);
    grammar_option(G_OPT_D_EQ, "d=", 1);
    grammar_option(G_OPT_C_EQ, "c=", 1);
    grammar_option(G_OPT_O_EQ, "o=", 1);
    grammar_option(G_OPT_W_EQ, "w=", 1);
    grammar_option(G_OPT_N_EQ, "n=", 1);
    grammar_option(G_OPT_LETTER_D, "d", 1);
    grammar_option(G_OPT_FQ_EQ, "fq=", 2);
    grammar_option(G_OPT_LETTER_L, "l", 1);
    grammar_option(G_OPT_CLASS_EQ, "class=", 3);
    grammar_option(G_OPT_LETTER_P, "p", 1);
    grammar_option(G_OPT_DIR_EQ, "dir=", 3);
    grammar_option(G_OPT_Q, "q", 1);
    grammar_option(G_OPT_ALL, "all", 3);
}

void parameter_options() {
    grammar_option(G_OPT_NAM_EQ, "nam=", 1);
    grammar_option(G_OPT_SET_EQ, "set=", 1);
    grammar_option(G_OPT_GET_EQ, "get=", 1);
    grammar_option(G_OPT_EVAL, "eval", 1);
    grammar_option(G_OPT_OUT_EQ, "out=", 1);
    grammar_option(G_OPT_VER_EQ, "ver=", 1);
    grammar_option(G_OPT_FREE, "free", 1);
    grammar_option(G_OPT_ON, "on", 2);
    grammar_option(G_OPT_OFF, "off", 2);
}

// PROTECTION: the class words, and the letters that replace every other
// option word after a class word.
void protection_class_options() {
    grammar_option(G_OPT_O, "o", 1);
    grammar_option(G_OPT_LETTER_G, "g", 1);
    grammar_option(G_OPT_LETTER_W, "w", 1);
}

void protection_letter_options() {
    primer_clear();
    grammar_option(G_OPT_R_ANY, "r*", 1);
    grammar_option(G_OPT_W_ANY, "w*", 1);
    grammar_option(G_OPT_E_ANY, "e*", 1);
    grammar_option(G_OPT_X_ANY, "x*", 1);
}

}  // namespace
}

%define api.prefix {main_yy}
%define api.token.prefix {G_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

/* The numeric operators' binding, loosest first. */
%left '+' '-'
%left '*' '/'
%left TK_POWER

/* Tokens of the scanner (tokens.h). */
%token TK_SKIPPED_WORD 1
%token TK_INTEGER 257
%token TK_REAL 258
%token TK_STRING 259
%token TK_INCH_NUMBER 260
%token TK_FEET_NUMBER 261
%token TK_NUMVAR 262
%token TK_NUMARRAY 263
%token TK_WORD 264
%token TK_STRVAR 265
%token TK_STRARRAY 266
%token TK_S_WORD 267
%token TK_PNTVAR 268
%token TK_PNTARRAY 269
%token TK_P_WORD 270
%token TK_PN_WORD 271
%token TK_S_INDEX_WORD 272
%token TK_V_PREFIX 273
%token TK_S_PREFIX 274
%token TK_P_PREFIX 275
%token TK_PNS_PREFIX 276
%token TK_PNS_WORD 277
%token TK_PN_STRARRAY 278
%token TK_PN_STRVAR 279
%token TK_TEXT_MARK 280
%token TK_DATE_MARK 281
%token TK_CONCAT 282
%token TK_HOOKED 283
%token TK_RW_P0 284
%token TK_RW_C 285
%token TK_RW_B1 286
%token TK_RW_B2 287
%token TK_RW_PI 288
%token TK_RW_VB 289
%token TK_RW_V 290
%token TK_RW_M 291
%token TK_RW_T 292
%token TK_RW_D 293
%token TK_RW_MN 294
%token TK_RW_BN 295
%token TK_RW_LN 296
%token TK_RW_RN 297
%token TK_RW_WT 298
%token TK_RW_SL 299
%token TK_RW_SB 300
%token TK_RW_SE 301
%token TK_RW_ST 302
%token TK_QUAL_T 306
%token TK_QUAL_A 307
%token TK_QUAL_B 308
%token TK_QUAL_H 309
%token TK_INCH 310
%token TK_FEET 311
%token TK_KW_I 312
%token TK_KW_F 313
%token TK_QUAL_J 314
%token TK_QUAL_G 315
%token TK_QUAL_L 316
%token TK_PLUGIN_FN_1 354
%token TK_PLUGIN_FN_2 355
%token TK_PLUGIN_FN_3 356
%token TK_POWER 393
%token TK_DIR_E 394
%token TK_DIR_N 395
%token TK_DIR_S 396
%token TK_DIR_W 397
%token TK_DIR_U 398
%token TK_DIR_D 399
%token TK_AND_CMP 400
%token TK_OR_CMP 401
%token TK_FN_SYS 621
%token TK_FN_INF 622
%token TK_FN_INFI 623
%token TK_SYS_IN_EXPR 624
%token TK_INF_IN_EXPR 625
%token TK_INFI_IN_EXPR 626
%token TK_STAR_SPECIAL 845
%token TK_FORMAT_OPEN 846
/* Command words (command_tokens.h). */
%token CMD_LET 1203
%token CMD_MTHREAD 1234
%token CMD_ASK 1016
%token CMD_DATA 1073
%token CMD_LOAD 1209
%token CMD_SAVE 1327
%token CMD_SEARCH 1333
%token CMD_RETRIEVE 1311
%token CMD_VARIABLES 1409
%token CMD_IF 1174
%token CMD_ELSE 1109
%token CMD_WHILE 1419
%token CMD_FOR 1142
%token CMD_NEXT 1236
%token CMD_GOTO 1156
%token CMD_JUMP 1195
%token CMD_LABEL 1200
%token CMD_IFERROR 1175
%token CMD_IFYES 1179
%token CMD_IFNO 1177
%token CMD_IFOK 1178
%token CMD_SLEEP 1355
%token CMD_ECHO 1103
%token CMD_STEP 1372
%token CMD_ONINTR 1245
%token CMD_PAUSE 1263
%token CMD_BREAK 1034
%token CMD_EXIT 1123
%token CMD_DO 1094
%token CMD_CALL 1042
%token CMD_ARGUMENTS 1015
%token CMD_NUMERICS 1242
%token CMD_STRINGS 1374
%token CMD_POINTS 1272
%token CMD_DATABASE 1074
%token CMD_ZEROISE 1429
%token CMD_END 1113
%token CMD_NONE 1241
%token CMD_TELL 1382
%token CMD_DEGREES 1082
%token CMD_RADIANS 1296
%token CMD_GRADIANS 1157
%token CMD_SIGNIFICANCE 1351
%token CMD_MOVE 1231
%token CMD_POPUP 1278
%token CMD_CHOICE 1051
%token CMD_OPTIONS 1247
%token CMD_BSPLINE 1037
%token CMD_DATE 1075
%token CMD_TIME 1387
%token CMD_ENVIRONMENT 1115
%token CMD_FILE 1132
%token CMD_HINT 1168
%token CMD_INDEX 1184
%token CMD_PANEL 1258
%token CMD_PATH 1261
%token CMD_SFB 1342
%token CMD_SYSENV 1380
%token CMD_TEXT 1383
%token CMD_TRIM 1392
/* Command words of the formatted I/O statements. */
%token CMD_INPUT 1185
%token CMD_OUTPUT 1252
%token CMD_READ 1300
%token CMD_WRITE 1424
%token CMD_ENCODE 1111
%token CMD_DECODE 1080
%token CMD_REWIND 1314
%token CMD_EOF 1116
%token CMD_TABULATE 1381
%token CMD_ZIRMEL 1430
%token CMD_DB 1076
/* Function words (function_tokens.h). */
%token FN_ABS 317
%token FN_ACOS 318
%token FN_ANG 319
%token FN_ANG3 320
%token FN_ASIN 321
%token FN_ATAN 322
%token FN_ATT 323
%token FN_ATTI 324
%token FN_CLAS 325
%token FN_COL 326
%token FN_COS 327
%token FN_CPOS 328
%token FN_CROS 329
%token FN_CRUD 330
%token FN_CRUX 331
%token FN_DECL 332
%token FN_DERIVATIVES 333
%token FN_DIRC 334
%token FN_DIST 335
%token FN_DOT 336
%token FN_DROP 337
%token FN_EXP 338
%token FN_FMT 339
%token FN_FORMAT 340
%token FN_FRAG 341
%token FN_FRST 342
%token FN_FULL 343
%token FN_HANG 344
%token FN_IND 345
%token FN_INDI 346
%token FN_INFOGUI 347
%token FN_INFOPANEL 348
%token FN_INT 349
%token FN_INVOKE 350
%token FN_ISNUM 351
%token FN_LEN 352
%token FN_LOG 353
%token FN_LOGX 357
%token FN_LOW 358
%token FN_LTRIM 359
%token FN_M 360
%token FN_MAX 361
%token FN_MIDP 362
%token FN_MIN 363
%token FN_NINT 364
%token FN_NORM 365
%token FN_NRST 366
%token FN_NVAL 367
%token FN_ONIT 368
%token FN_PARAM 369
%token FN_PERP 370
%token FN_PLAX 371
%token FN_RAND 372
%token FN_REM 373
%token FN_RTRIM 374
%token FN_SIN 375
%token FN_SIZE 376
%token FN_SQRT 377
%token FN_SURX 378
%token FN_TAN 379
%token FN_TEXI 380
%token FN_UPOS 381
%token FN_UPP 382
%token FN_UVPOS 383
%token FN_ZIRM 384
/* What the reader puts in place of a statement's command word (grammar_support.h). */
%token FAMILY_WORD 760
%token UNBUILT_STATEMENT 761

/* Option words registered by the statements (tokens of our choosing). */
%token OPT_THEN 700
%token OPT_ON 701
%token OPT_OFF 702
%token OPT_ALL 703
%token OPT_E 704
%token OPT_R 705
%token OPT_Q 706
%token OPT_QD 707
%token OPT_O 708
%token OPT_T 709
%token OPT_TDOT 710
%token OPT_TQ 711
%token OPT_THREAD 712
%token OPT_CREATE 713
%token OPT_CMD 714
%token OPT_PERIOD 715
%token OPT_KILL 716
%token OPT_PAUSE 717
%token OPT_AWAKE 718
/* Option words of the formatted I/O statements. */
%token OPT_DB 770
%token OPT_IO_S 771
%token OPT_IO_L 772
%token OPT_IO_H 773
%token OPT_A 774
%token OPT_W 775
%token OPT_RW 776
%token OPT_TAB_L 777
%token OPT_TAB_P 778
%token OPT_TAB_M 779
%token OPT_TAB_VS 780
/* Option words of the message, file, hook, settings and device statements. */
%token OPT_MESSAGE 900
%token OPT_ERROR 901
%token OPT_VIEWPORT 902
%token OPT_DOCUMENT 903
%token OPT_F_EQ 904
%token OPT_LETTER_A 905
%token OPT_LETTER_C 906
%token OPT_LETTER_D 907
%token OPT_LETTER_G 908
%token OPT_LETTER_I 909
%token OPT_LETTER_L 910
%token OPT_LETTER_P 911
%token OPT_LETTER_S 912
%token OPT_LETTER_W 913
%token OPT_NUMBERS 914
%token OPT_FIL_EQ 915
%token OPT_D_EQ 916
%token OPT_C_EQ 917
%token OPT_O_EQ 918
%token OPT_W_EQ 919
%token OPT_N_EQ 920
%token OPT_FQ_EQ 921
%token OPT_CLASS_EQ 922
%token OPT_DIR_EQ 923
%token OPT_FILE_EQ 924
%token OPT_R_ANY 925
%token OPT_W_ANY 926
%token OPT_E_ANY 927
%token OPT_X_ANY 928
%token OPT_AFTER_EQ 929
%token OPT_BEFORE_EQ 930
%token OPT_MICK 931
%token OPT_SYNC 932
%token OPT_ASYNC 933
%token OPT_INITIATE 934
%token OPT_TERMINATE 935
%token OPT_CONNECT 936
%token OPT_REQUEST 937
%token OPT_RETRIEVE 938
%token OPT_EXECUTE 939
%token OPT_POKE 940
%token OPT_FILTER_EQ 941
%token OPT_TOPIC_EQ 942
%token OPT_ITEM_EQ 943
%token OPT_COMMAND_EQ 944
%token OPT_VALUE_EQ 945
%token OPT_DATA_EQ 946
%token OPT_SERVER_EQ 947
%token OPT_SETUP_EQ 948
%token OPT_TYP_EQ 949
%token OPT_NAMES_EQ 950
%token OPT_SHARES_EQ 951
%token OPT_NAME_EQ 952
%token OPT_SIZE_EQ 953
%token OPT_ORIENTATION_EQ 954
%token OPT_SCALE_EQ 955
%token OPT_SETUP 956
%token OPT_CURRENT_EQ 957
%token OPT_SIZES_EQ 958
%token OPT_NAM_EQ 959
%token OPT_SET_EQ 960
%token OPT_GET_EQ 961
%token OPT_EVAL 962
%token OPT_OUT_EQ 963
%token OPT_VER_EQ 964
%token OPT_FREE 965
%token OPT_PAGE 966
/* Command words of those statements (command_tokens.h). */
%token CMD_SEND 1337
%token CMD_BEEP 1023
%token CMD_SUPPRESS 1376
%token CMD_UNSUPPRESS 1404
%token CMD_FUNKEY 1146
%token CMD_KEYS 1196
%token CMD_VERSION 1410
%token CMD_FAULTS 1129
%token CMD_LPRINT 1215
%token CMD_DDE 1078
%token CMD_WRAPAROUND 1423
%token CMD_BAKUP 1021
%token CMD_EDIT 1104
%token CMD_MERGE 1223
%token CMD_TYPE 1393
%token CMD_RENAME 1308
%token CMD_COPY 1063
%token CMD_LOWER 1214
%token CMD_UPPER 1407
%token CMD_LIBRARY 1204
%token CMD_DELETE 1083
%token CMD_HELP 1165
%token CMD_CATALOG 1047
%token CMD_DIRECTORY 1089
%token CMD_SORT 1361
%token CMD_IFFILE 1176
%token CMD_RESET 1310
%token CMD_PROTECTION 1287
%token CMD_SKIP 1354
%token CMD_SIMULATE 1352
%token CMD_RECORD 1301
%token CMD_CLOSE 1056
%token CMD_KOLVAR 1199
%token CMD_KELDRO 1198
%token CMD_ALIAS 1007
%token CMD_UNALIAS 1395
%token CMD_EVENT 1120
%token CMD_CAPABILITY 1046
%token CMD_PRINT 1283
%token CMD_CACHE 1041
%token CMD_LISTDEVICE 1208
%token CMD_SETUPDEVICE 1341
%token CMD_GETDEVICEINFO 1150
%token CMD_PARAMETER 1260
%token OPT_S 740
%token OPT_L 741
%token OPT_C 742

%start input aux_statement family_point family_number family_text

%%

/* ---------------------------------------------------------------- lines */

/* A line of one statement is the common case: it reaches the input without
 * the reduction to a list. */
input
    : statement '\n'                    { grammar_set_result(0); YYACCEPT; }
    | statement
    | stmt_list ';' statement '\n'      { grammar_set_result(0); YYACCEPT; }
    | stmt_list ';' statement
    ;

stmt_list
    : statement
    | stmt_list ';' statement
    ;

statement
    : %empty                { set_lex_mode(0); }
    | simple_statement      { STATEMENT_DONE(); }
    /* The statements of a loop's body and its NEXT stand here rather than
     * among the simple statements: fewer reductions each time they run. */
    | assignment_head assignment end        { stmt_string_list_close(); STATEMENT_DONE(); }
    | assignment_head assignment_list end   { stmt_string_list_close(); STATEMENT_DONE(); }
    | for_statement         { STATEMENT_DONE(); }
    | CMD_NEXT num_var end
        {
            double value = 0;
            if (shook_next_loop(name_of($2), $2.ref.index, &value) &&
                !prs_set_num_var(name_of($2), $2.ref.index, value))
                warn_variable_access();
            STATEMENT_DONE();
        }
    | TK_HOOKED             { lex_reset_statement(); grammar_set_result(0); YYACCEPT; }
    | FAMILY_WORD
        {
            grammar_set_result(grammar_family_statement(main_grammar_word_token(), main_grammar_word_text()));
            YYACCEPT;
        }
    | '@' FAMILY_WORD
        {
            grammar_set_result(grammar_family_statement_after_at(main_grammar_word_token(), main_grammar_word_text()));
            YYACCEPT;
        }
    | do_statement          { YYACCEPT; }
    | prompt_statement      { YYACCEPT; }
    | break_statement       { YYACCEPT; }
    | exit_statement        { YYACCEPT; }
    | obsolete_statement    { set_lex_mode(0); grammar_set_result(0); YYACCEPT; }
    | reset_statement       { set_lex_mode(0); grammar_set_result(0); YYACCEPT; }
    ;

end
    : ';'                   { grammar_push_back_end(';'); }
    | '\n'                  { grammar_push_back_end('\n'); }
    ;

line_end
    : '\n'                  { grammar_push_back_end('\n'); }
    ;

simple_statement
    : UNBUILT_STATEMENT     { grammar_unbuilt_statement(main_grammar_word_text()); }
    | CMD_END end           { cmd_program_exit(); }
    | CMD_NONE end
    | declaration
    | block_statement
    | if_statement
    | while_statement
    | goto_statement
    | test_statement
    | setting_statement
    | pause_statement
    | arguments_statement
    | zeroise_statement
    | variable_file_statement
    | load_statement
    | tell_statement
    | move_statement
    | mthread_statement
    | answer_line
    | io_statement
    | message_statement
    | file_statement
    | hook_statement
    | builtin_settings_statement
    ;

/* ---------------------------------------------------------- assignments */

assignment_head
    : %empty                { stmt_string_list_open(); }
    | CMD_LET               { set_lex_mode(0); stmt_string_list_open(); }
    ;

/* Two or more assignments: a single one stands in the statement itself. */
assignment_list
    : assignment ',' { cmd_set_statement_mark(0); } list_item
    | assignment_list ',' { cmd_set_statement_mark(0); } list_item
    ;

list_item
    : assignment
    | FN_M '(' int_expr ',' int_expr ')'
        { stmt_string_list(stmt_pending_string_name(), stmt_pending_string_index(), $3.integer, $5.integer); }
    ;

assignment
    : num_var '=' num_expr          { stmt_assign_num(name_of($1), $1.ref.index, $3.number); }
    | num_var '=' point_expr
        {
            const double *p = $3.point;
            const double values[3] = {p[0], p[1], p[2]};
            prs_store_num_values(name_of($1), $1.ref.index, 3, values);
        }
    | num_var '=' TK_RW_T           { stmt_assign_num(name_of($1), $1.ref.index, rw_thickness()); }
    | num_var '=' '%'               { stmt_assign_num(name_of($1), $1.ref.index, rw_memory_percent()); }
    | num_var '=' '$'               { stmt_assign_num(name_of($1), $1.ref.index, rw_dash()); }
    | num_var '=' inquiry_word '(' int_expr ')'
        { stmt_inquiry_numbers(name_of($1), $1.ref.index, $3.integer, $5.integer); }
    | num_var '=' FN_FRAG '(' int_expr ')'   { stmt_fragment(name_of($1), $1.ref.index, $5.integer); }
    | num_var '=' FN_COL '(' int_expr ')'    { stmt_colour(name_of($1), $1.ref.index, $5.integer); }
    | num_var '=' FN_INFOGUI '(' int_expr ')'   { stmt_infogui(name_of($1), $1.ref.index, $5.integer); }
    | num_var '=' FN_INFOPANEL '(' int_expr ')' { stmt_infopanel(name_of($1), $1.ref.index, $5.integer); }
    | num_var '=' FN_NORM '(' point_expr ',' point_expr ',' point_expr ')'
        {
            double p[3][3];
            copy_point(p[0], $5); copy_point(p[1], $7); copy_point(p[2], $9);
            stmt_norm(name_of($1), $1.ref.index, p);
        }
    | num_var '=' FN_ONIT '(' point_expr ',' point_expr ',' point_expr ')'
        {
            double p[3][3];
            copy_point(p[0], $5); copy_point(p[1], $7); copy_point(p[2], $9);
            stmt_onit(name_of($1), $1.ref.index, p);
        }
    | text_var '=' raw_text         { stmt_string_assign(name_of($1), $1.ref.index, $3.text); }
    | text_var '='                  { stmt_string_assign(name_of($1), $1.ref.index, ""); }
    | text_var '=' inquiry_word '(' int_expr ')'
        { stmt_inquiry_texts(name_of($1), $1.ref.index, $3.integer, $5.integer); }
    | text_var '=' FN_INVOKE '(' int_expr ',' text ',' text ',' int_expr ')'
        { stmt_invoke(name_of($1), $1.ref.index, $5.integer, $7.text, $9.text, $11.integer); }
    | point_var '=' point_expr      { stmt_assign_pnt(name_of($1), $1.ref.index, $3.point); }
    | point_var '=' TK_FEET         { double p[3]; rw_point(TK_KW_F, p); stmt_assign_pnt(name_of($1), $1.ref.index, p); }
    | point_var '=' TK_INCH         { double p[3]; rw_point(TK_KW_I, p); stmt_assign_pnt(name_of($1), $1.ref.index, p); }
    | point_var '=' inquiry_word '(' int_expr ')'
        { stmt_inquiry_points(name_of($1), $1.ref.index, $3.integer, $5.integer); }
    | point_var '=' FN_SIZE '(' text_or_name ')'  { stmt_size(name_of($1), $1.ref.index, $5.text); }
    | point_var '=' FN_SURX '(' point_expr ',' point_expr ',' point_expr ',' point_expr ',' point_expr ','
                              point_expr ')'
        {
            double p[6][3];
            copy_point(p[0], $5); copy_point(p[1], $7); copy_point(p[2], $9);
            copy_point(p[3], $11); copy_point(p[4], $13); copy_point(p[5], $15);
            stmt_surx(name_of($1), $1.ref.index, p);
        }
    | point_var '=' FN_CRUD '(' point_expr ',' point_expr ',' point_expr ',' point_expr ')'
        {
            double p[4][3];
            copy_point(p[0], $5); copy_point(p[1], $7); copy_point(p[2], $9); copy_point(p[3], $11);
            stmt_crud(name_of($1), $1.ref.index, p);
        }
    | point_var '=' crux_word '(' oriented_point ',' point_expr ',' oriented_point ',' point_expr ')'
        {
            double p[4][3];
            copy_point(p[0], $5); copy_point(p[1], $7); copy_point(p[2], $9); copy_point(p[3], $11);
            stmt_crux(name_of($1), $1.ref.index, p, $5.ref.last, $9.ref.last);
        }
    | point_var '=' FN_UPOS '(' num_expr ')'   { stmt_upos(name_of($1), $1.ref.index, $5.number); }
    | point_var '=' FN_UVPOS '(' num_expr ',' num_expr ')'
        { stmt_uvpos(name_of($1), $1.ref.index, $5.number, $7.number); }
    | point_var '=' FN_DERIVATIVES '(' point_expr ')'
        { stmt_derivatives(name_of($1), $1.ref.index, $5.point); }
    | num_var '=' CMD_DATA '(' var_name data_index data_file ')'
        { shook_var_fetch(1, name_of($1), $1.ref.index, $5.text, $6.ref.index, $7.text, $6.ref.last); }
    | text_var '=' CMD_DATA '(' var_name data_index data_file ')'
        { shook_var_fetch(2, name_of($1), $1.ref.index, $5.text, $6.ref.index, $7.text, $6.ref.last); }
    | point_var '=' CMD_DATA '(' var_name data_index data_file ')'
        { shook_var_fetch(3, name_of($1), $1.ref.index, $5.text, $6.ref.index, $7.text, $6.ref.last); }
    ;

inquiry_word
    : TK_FN_SYS             { $$.integer = TK_FN_SYS; }
    | TK_FN_INF             { $$.integer = TK_FN_INF; }
    | TK_FN_INFI            { $$.integer = TK_FN_INFI; }
    ;

crux_word
    : FN_CRUX
        {
            grammar_option(G_OPT_O, "o.", 1); grammar_option(G_OPT_O, "o.", 1);
            grammar_option(G_OPT_O, "o", 1); grammar_option(G_OPT_O, "o", 1);
        }
    ;

/* An oriented point: a point expression, optionally marked with the option
 * word o, bare or in parentheses; the mark travels in ref.last. */
oriented_point
    : point_expr            { $$ = $1; $$.ref.last = 0; }
    | OPT_O point_expr      { $$ = $2; $$.ref.last = 1; }
    | '(' OPT_O ')' point_expr  { $$ = $4; $$.ref.last = 1; }
    ;

/* --------------------------------------------------------- declarations */

declaration
    : decl_kind decl_list end
    ;

decl_kind
    : CMD_NUMERICS          { g_decl_kind = 1; hst_decl_type(1); lex_set_no_qualifier(1); lex_set_plain_words(1); }
    | CMD_STRINGS           { g_decl_kind = 2; hst_decl_type(2); lex_set_no_qualifier(1); lex_set_plain_words(1); }
    | CMD_POINTS            { g_decl_kind = 3; hst_decl_type(3); lex_set_no_qualifier(1); lex_set_plain_words(1); }
    | CMD_DATABASE          { g_decl_kind = 4; hst_decl_type(4); lex_set_no_qualifier(1); lex_set_plain_words(1); }
    ;

decl_list
    : decl_item             { hst_decl_exe(); }
    | decl_list ',' decl_item   { hst_decl_exe(); }
    ;

decl_item
    : decl_name
    | decl_name '[' { lex_set_plain_words(0); } int_expr ']' { lex_set_plain_words(1); hst_decl_size($4.integer); }
    | decl_name '\\' decl_name  { decl_set_range_end(0, 0); }
    | decl_name '\\' TK_INTEGER { decl_set_range_end(1, gv_int(std::strtod($3.text, nullptr))); }
    ;

decl_name
    : TK_WORD               { hst_decl_name($1.text); }
    ;

arguments_statement
    : arguments_word parameter_list end     { cmd_arguments_end(); }
    ;

arguments_word
    : CMD_ARGUMENTS         { cmd_arguments_begin(); set_lex_mode(0); }
    ;

parameter_list
    : parameter
    | parameter_list ',' parameter
    ;

parameter
    : decl_kind decl_item           { cmd_arguments_parameter(0); set_lex_mode(0); }
    | decl_kind '@' decl_item       { cmd_arguments_parameter(1); set_lex_mode(0); }
    ;

zeroise_statement
    : zeroise_word OPT_ALL end      { stmt_zeroise_all(); }
    | zeroise_word zeroise_list end
    ;

zeroise_word
    : CMD_ZEROISE           { grammar_option(G_OPT_ALL, "all", 3); }
    ;

zeroise_list
    : zeroise_item
    | zeroise_list ',' zeroise_item
    ;

zeroise_item
    : num_var               { stmt_zeroise(1, name_of($1), $1.ref.index, 0); }
    | text_var              { stmt_zeroise(2, name_of($1), $1.ref.index, 0); }
    | point_var             { stmt_zeroise(3, name_of($1), $1.ref.index, 0); }
    | num_range             { if ($1.ref.name[0]) stmt_zeroise(1, name_of($1), $1.ref.index, $1.ref.last); }
    | text_range            { if ($1.ref.name[0]) stmt_zeroise(2, name_of($1), $1.ref.index, $1.ref.last); }
    | point_range           { if ($1.ref.name[0]) stmt_zeroise(3, name_of($1), $1.ref.index, $1.ref.last); }
    ;

/* Variable files: RETRIEVE and VARIABLES with or without a list of
 * variables, DATA choosing the current file, and values stored into it. */
variable_file_statement
    : variable_file_head end                        { shook_var_run(1); }
    | variable_file_head ',' variable_file_items end    { shook_var_run(0); }
    | CMD_DATA end                                  { shook_var_choose_file(""); }
    | CMD_DATA file_name end                        { shook_var_choose_file($2.text); }
    | CMD_DATA '(' var_name data_index data_file ')' '=' num_expr end
        { shook_var_store(1, $3.text, $4.ref.index, $5.text, &$8.number, $4.ref.last); }
    | CMD_DATA '(' var_name data_index data_file ')' '=' point_expr_nt end
        { shook_var_store(3, $3.text, $4.ref.index, $5.text, $8.point, $4.ref.last); }
    | CMD_DATA '(' var_name data_index data_file ')' '=' text end
        { shook_var_store(2, $3.text, $4.ref.index, $5.text, $8.text, $4.ref.last); }
    ;

variable_file_head
    : CMD_RETRIEVE file_name        { shook_var_load_file($2.text); }
    | CMD_VARIABLES file_name       { shook_var_save_file($2.text); }
    ;

variable_file_items
    : variable_file_item
    | variable_file_items ',' variable_file_item
    ;

variable_file_item
    : num_var               { shook_var_add_item(1, name_of($1), $1.ref.index, 0); }
    | text_var              { shook_var_add_item(2, name_of($1), $1.ref.index, 0); }
    | point_var             { shook_var_add_item(3, name_of($1), $1.ref.index, 0); }
    | num_range             { if ($1.ref.name[0]) shook_var_add_item(1, name_of($1), $1.ref.index, $1.ref.last); }
    | text_range            { if ($1.ref.name[0]) shook_var_add_item(2, name_of($1), $1.ref.index, $1.ref.last); }
    | point_range           { if ($1.ref.name[0]) shook_var_add_item(3, name_of($1), $1.ref.index, $1.ref.last); }
    ;

/* The index of a DATA reference: in brackets (offset flag 0, kept in
 * ref.last), written after the name, or none (both offset flag 1). */
data_index
    : %empty                { $$.ref.index = 0; $$.ref.last = 1; }
    | '[' int_expr ']'      { const int n = $2.integer; $$.ref.index = n; $$.ref.last = 0; }
    | int_expr              { const int n = $1.integer; $$.ref.index = n; $$.ref.last = 1; }
    ;

data_file
    : %empty                { gv_text($$, ""); }
    | ',' file_name         { $$ = $2; }
    ;

/* ------------------------------------------------- blocks and flow control */

block_statement
    : '{'                   { cmd_block_open(); }
    | '}'                   { cmd_block_close(); }
    | '{' '?' '}'
        {
            cmd_print_text("Command language of velko: statements are separated by \";\"");
            cmd_print_text("and a line ends the last of them; \"#\" starts a comment line.");
        }
    | CMD_ELSE
        {
            if (shook_else_flag() == 1) grammar_push_back_end(';');
            else shook_skip_block();
        }
    ;

if_word
    : CMD_IF                { grammar_option(G_OPT_THEN, "then", 4); }
    ;

if_statement
    : if_word condition then_word '\n'
        {
            grammar_push_back_end('\n');
            shook_set_else_flag($2.integer);
            if ($2.integer) {
                if (!shook_if_block()) block_error("Bad if blocks structure");
            } else if (!shook_skip_block()) {
                block_error("Bad if blocks structure");
            }
        }
    | if_word condition ':'
        {
            grammar_push_back_end(';');
            shook_set_else_flag($2.integer);
            if (!$2.integer) lex_skip_line();
        }
    ;

then_word
    : %empty
    | OPT_THEN
    ;

while_statement
    : while_word condition '\n'
        {
            grammar_push_back_end('\n');
            if (!$2.integer && !cmd_while_false()) block_error("Bad if blocks structure");
        }
    ;

while_word
    : CMD_WHILE             { if (!cmd_while_check()) block_error("Bad while blocks structure"); }
    ;

for_statement
    : CMD_FOR num_var '=' num_expr ',' num_expr for_step end
        {
            if (!prs_set_num_var(name_of($2), $2.ref.index, $4.number)) warn_variable_access();
            shook_for_loop(name_of($2), $2.ref.index, $4.number, $6.number, $7.number);
        }
    ;

for_step
    : %empty                { $$.number = 1.0; }
    | ',' num_expr          { $$ = $2; }
    ;

goto_statement
    : goto_word label_name end  { hook_goto_label($2.text, -1, $1.integer); }
    | goto_word int_expr end    { hook_goto_label("", $2.integer, $1.integer); }
    | CMD_LABEL TK_INTEGER end
    | CMD_LABEL label_name end
    ;

goto_word
    : CMD_GOTO              { $$.integer = 0; }
    | CMD_JUMP              { $$.integer = 1; }
    ;

label_name
    : TK_WORD
    ;

test_statement
    : CMD_IFERROR
        {
            if (shook_iferror_test() == 1) lex_skip_statement();
            else grammar_push_back_end(';');
        }
    | CMD_IFYES
        {
            if (shook_ifyes_test() == 1) grammar_push_back_end(';');
            else lex_skip_line();
        }
    | CMD_IFNO
        {
            if (shook_ifno_test() == 1) grammar_push_back_end(';');
            else lex_skip_line();
        }
    | CMD_IFOK
        {
            if (shook_ifok_test() == 1) lex_skip_line();
            else grammar_push_back_end(';');
        }
    ;

setting_statement
    : CMD_SLEEP num_expr end        { cmd_sleep($2.number); }
    | echo_word on_off end          { cmd_set_echo_mode($2.integer); }
    | step_word on_off end          { cmd_set_step_mode($2.integer); }
    | onintr_word OPT_ON ',' TK_STRING end  { cmd_onintr_statement(1, $4.text); }
    | onintr_word OPT_OFF end       { cmd_onintr_statement(0, ""); }
    | CMD_DEGREES end               { set_angle_degrees(); }
    | CMD_RADIANS end               { set_angle_radians(); }
    | CMD_GRADIANS end              { set_angle_gradians(); }
    | CMD_SIGNIFICANCE int_expr end { significance_statement($2.integer); }
    ;

echo_word
    : CMD_ECHO              { grammar_option(G_OPT_ON, "on", 2); grammar_option(G_OPT_OFF, "off", 2); }
    ;

step_word
    : CMD_STEP              { grammar_option(G_OPT_ON, "on", 2); grammar_option(G_OPT_OFF, "off", 2); }
    ;

onintr_word
    : CMD_ONINTR            { grammar_option(G_OPT_ON, "on", 2); grammar_option(G_OPT_OFF, "off", 2); }
    ;

on_off
    : %empty                { $$.integer = 2; }
    | OPT_ON                { $$.integer = 1; }
    | OPT_OFF               { $$.integer = 0; }
    ;

pause_statement
    : pause_word end
        {
            if (cmd_pause("")) { set_lex_mode(0); grammar_set_result(0); YYACCEPT; }
        }
    | pause_word output_list end
        {
            if (cmd_pause($2.text)) { set_lex_mode(0); grammar_set_result(0); YYACCEPT; }
        }
    ;

pause_word
    : CMD_PAUSE             { grammar_option(G_OPT_Q, "q", 1); grammar_option(G_OPT_QD, "q$", 1); }
    ;

break_statement
    : break_word end                { cmd_break(""); set_lex_mode(0); grammar_set_result(0); }
    | break_word output_list end    { cmd_break($2.text); set_lex_mode(0); grammar_set_result(0); }
    ;

break_word
    : CMD_BREAK             { grammar_option(G_OPT_Q, "q", 1); grammar_option(G_OPT_QD, "q$", 1); }
    ;

exit_statement
    : CMD_EXIT end                  { cmd_abort_files(0); set_lex_mode(0); grammar_set_result(0); }
    | CMD_EXIT int_expr end         { cmd_abort_files($2.integer); set_lex_mode(0); grammar_set_result(0); }
    ;

tell_statement
    : tell_word end                 { stmt_tell(""); }
    | tell_word output_list end     { stmt_tell($2.text); }
    ;

tell_word
    : CMD_TELL              { grammar_option(G_OPT_Q, "q", 1); grammar_option(G_OPT_QD, "q$", 1); }
    ;

move_statement
    : move_word end
    | move_word move_list end
    ;

move_word
    : CMD_MOVE
        {
            grammar_option(G_OPT_TQ, "t?", 1);
            grammar_option(G_OPT_TDOT, "t.", 1);
            grammar_option(G_OPT_T, "t", 1);
            lex_set_qualifier_first(1);
        }
    ;

move_list
    : move_target
    | move_list ',' move_target
    ;

move_target
    : point_expr            { smt_vec_set_cc($1.point); }
    | move_t point_var      { double c[3]; smt_vec_get_cc(c); prs_set_pnt_var(name_of($2), $2.ref.index, c); }
    | move_t int_expr
        {
            SemanticValue target;
            gv_numbered_ref(target, 'P', $2.integer);
            double c[3];
            smt_vec_get_cc(c);
            prs_set_pnt_var(name_of(target), 0, c);
        }
    | move_tdot point_var   { double c[3]; smt_vec_get_cc(c); prs_set_pnt_var(name_of($2), $2.ref.index, c); }
    | move_tq int_expr
        {
            SemanticValue target;
            gv_numbered_ref(target, 'P', $2.integer);
            double c[3];
            smt_vec_get_cc(c);
            prs_set_pnt_var(name_of(target), 0, c);
        }
    ;

move_t
    : OPT_T                 { grammar_option(G_OPT_T, "t", 1); }
    | TK_QUAL_T
    ;

move_tdot
    : OPT_TDOT              { grammar_option(G_OPT_TDOT, "t.", 1); }
    ;

move_tq
    : OPT_TQ                { grammar_option(G_OPT_TQ, "t?", 1); }
    ;

/* ------------------------------------------ messages and dialogue settings */

message_statement
    : send_word end                         { stmt_send(""); }
    | send_word output_list end             { stmt_send($2.text); }
    | '!' statement_rest end                      { stmt_tell_raw($2.text); }
    | beep_word end                         { stmt_beep(0); }
    | beep_word OPT_ON end                  { stmt_beep(2); }
    | beep_word OPT_OFF end                 { stmt_beep(1); }
    | suppress_word suppress_target end     { stmt_suppress($2.integer, $1.integer); }
    | CMD_TIME end                          { text_print_time(); }
    | CMD_DATE end                          { text_print_date(); }
    | CMD_VERSION end                       { stmt_version(); }
    | CMD_FAULTS '?' end                    { stmt_faults_list(); }
    | funkey_word int_expr ',' text end     { stmt_set_funkey($2.integer, $4.text); }
    | funkey_word OPT_F_EQ '=' file_name end    { stmt_funkey_from_file($4.text); }
    | keys_word end                         { stmt_funkey_to_file(0, ""); }
    | keys_word OPT_F_EQ '=' file_name end  { stmt_funkey_to_file(0, $4.text); }
    | keys_word OPT_LETTER_L end            { stmt_funkey_to_file(1, ""); }
    | keys_word OPT_LETTER_P end            { stmt_funkey_to_file(1, ""); }
    | wraparound_word OPT_ON end            { stmt_wraparound(1); }
    | wraparound_word OPT_OFF end           { stmt_wraparound(0); }
    | bakup_word OPT_ON end                 { stmt_bakup(1); }
    | bakup_word OPT_OFF end                { stmt_bakup(0); }
    | dde_word dde_items end                { stmt_dde_run(); }
    ;

/* The rest of the statement read as it stands, before the scanner reads
 * on: the rule is reduced without a look-ahead token. */
statement_rest
    : %empty                { char text[133]; stmt_raw_rest(text); gv_text($$, text); }
    ;

/* One item read as it stands, up to "," as well. */
statement_item
    : %empty                { char text[133]; stmt_raw_item(text); gv_text($$, text); }
    ;

send_word
    : CMD_SEND              { grammar_option(G_OPT_Q, "q", 1); grammar_option(G_OPT_QD, "q$", 1); }
    ;

beep_word
    : CMD_BEEP              { grammar_option(G_OPT_ON, "on", 2); grammar_option(G_OPT_OFF, "off", 2); }
    ;

wraparound_word
    : CMD_WRAPAROUND        { grammar_option(G_OPT_ON, "on", 2); grammar_option(G_OPT_OFF, "off", 2); }
    ;

bakup_word
    : CMD_BAKUP             { grammar_option(G_OPT_ON, "on", 2); grammar_option(G_OPT_OFF, "off", 2); }
    ;

suppress_word
    : CMD_SUPPRESS          { suppress_options(); $$.integer = 1; }
    | CMD_UNSUPPRESS        { suppress_options(); $$.integer = 0; }
    ;

suppress_target
    : %empty                { $$.integer = kSuppressGeneral; }
    | OPT_MESSAGE           { $$.integer = kSuppressMessage; }
    | OPT_ERROR             { $$.integer = kSuppressError; }
    | OPT_VIEWPORT          { $$.integer = kSuppressViewport; }
    | OPT_DOCUMENT          { $$.integer = kSuppressDocument; }
    ;

funkey_word
    : CMD_FUNKEY            { grammar_option(G_OPT_F_EQ, "f=", 1); }
    ;

keys_word
    : CMD_KEYS
        {
            grammar_option(G_OPT_F_EQ, "f=", 1);
            grammar_option(G_OPT_LETTER_L, "l", 1);
            grammar_option(G_OPT_LETTER_P, "p", 1);
        }
    ;

dde_word
    : CMD_DDE               { stmt_dde_begin(); dde_options(); }
    ;

dde_items
    : dde_item
    | dde_items ',' dde_item
    ;

dde_item
    : OPT_ON                { stmt_dde_action(0); }
    | OPT_OFF               { stmt_dde_action(1); }
    | OPT_SYNC              { stmt_dde_action(2); }
    | OPT_ASYNC             { stmt_dde_action(3); }
    | OPT_INITIATE          { stmt_dde_action(4); }
    | OPT_TERMINATE         { stmt_dde_action(5); }
    | OPT_CONNECT           { stmt_dde_action(6); }
    | OPT_REQUEST           { stmt_dde_action(7); }
    | OPT_RETRIEVE          { stmt_dde_action(8); }
    | OPT_EXECUTE           { stmt_dde_action(9); }
    | OPT_POKE              { stmt_dde_action(16); }
    | OPT_FILTER_EQ '=' text    { stmt_dde_field(10, $3.text); }
    | OPT_SERVER_EQ '=' text    { stmt_dde_field(11, $3.text); }
    | OPT_TOPIC_EQ '=' text     { stmt_dde_field(12, $3.text); }
    | OPT_ITEM_EQ '=' text      { stmt_dde_field(13, $3.text); }
    | OPT_DATA_EQ '=' text_var  { stmt_dde_field(14, name_of($3)); }
    | OPT_COMMAND_EQ '=' text   { stmt_dde_field(15, $3.text); }
    | OPT_VALUE_EQ '=' text     { stmt_dde_field(16, $3.text); }
    ;

/* Statements of earlier versions: a box names them and the run ends. */
obsolete_statement
    : CMD_FAULTS end        { report_obsolete_command("FAULTS", ""); }
    | CMD_LPRINT            { report_obsolete_command("LPRINT", "PRINT"); }
    | simulate_word         { report_obsolete_command("SIMULATE", ""); }
    ;

simulate_word
    : CMD_SIMULATE          { grammar_option(G_OPT_Q, "q", 1); }
    ;

/* ------------------------------------------------ file system and journal */

file_statement
    : edit_word end                                 { stmt_edit("", 0); }
    | edit_word file_name end                       { stmt_edit($2.text, 0); }
    | edit_word file_name ',' OPT_LETTER_I end      { stmt_edit($2.text, 1); }
    | edit_word ',' OPT_LETTER_I end                { stmt_edit("", 1); }
    | merge_word file_name '=' merge_sources end    { stmt_merge_run($2.text); }
    | CMD_PATH end                                  { stmt_path(""); }
    | CMD_PATH file_name end                        { stmt_path($2.text); }
    | CMD_PATH '?' ',' text_var end                 { /* an inquiry that answers nothing */ }
    | type_word type_files end                      { stmt_type_run(0); }
    | type_word type_files ',' OPT_NUMBERS end      { stmt_type_run(1); }
    | type_word type_files ',' OPT_PAGE end         { stmt_type_page(1, 1); }
    | type_word type_files ',' OPT_PAGE ',' num_expr ',' num_expr end
                                                    { stmt_type_page($6.number, $8.number); }
    | CMD_RENAME file_name ',' file_name end        { stmt_rename($2.text, $4.text); }
    | CMD_RENAME file_name '=' file_name end        { stmt_rename($4.text, $2.text); }
    | CMD_COPY file_name ',' file_name end          { stmt_copy($2.text, $4.text); }
    | CMD_COPY file_name '=' file_name end          { stmt_copy($4.text, $2.text); }
    | CMD_LOWER file_name end                       { stmt_case(1, $2.text, ""); }
    | CMD_LOWER file_name ',' file_name end         { stmt_case(1, $2.text, $4.text); }
    | CMD_UPPER file_name end                       { stmt_case(2, $2.text, ""); }
    | CMD_UPPER file_name ',' file_name end         { stmt_case(2, $2.text, $4.text); }
    | CMD_LIBRARY file_name end                     { stmt_library($2.text); }
    | CMD_DELETE delete_names end
    | help_statement
    | catalog_word end                              { stmt_catalog_run(); }
    | catalog_word catalog_items end                { stmt_catalog_run(); }
    | directory_word end                            { stmt_directory_run(); }
    | directory_word directory_items end            { stmt_directory_run(); }
    | sort_word file_name sort_keys end             { stmt_sort_run($2.text); }
    | iffile_word file_name ';'
        {
            const int exists = stmt_iffile_test($2.text);
            grammar_push_back_end(';');
            shook_set_else_flag(exists);
            if (!exists) lex_skip_line();
        }
    | protection_word file_name end                 { stmt_protection_inquire($2.text, "", 0); }
    | protection_word file_name ',' text_var end    { stmt_protection_inquire($2.text, name_of($4), $4.ref.index); }
    | protection_word file_name ',' protection_classes end  { stmt_protection_settings(); }
    | protection_word file_name ',' OPT_ALL end     { stmt_protection_settings(); }
    | record_word end                               { stmt_record("", "", 0); }
    | record_word file_name record_append end       { stmt_record($2.text, "", $3.integer); }
    | record_word file_name ',' file_name record_append end { stmt_record($2.text, $4.text, $5.integer); }
    | CMD_SKIP end                                  { stmt_skip(); }
    | CMD_CLOSE end                                 { stmt_close_journal(); }
    | ':' statement_rest end                              { stmt_shell_line($2.text); }
    | CMD_KOLVAR statement_rest end                       { stmt_kolvar($2.text); }
    | CMD_KELDRO statement_rest end                       { stmt_keldro($2.text); }
    ;

edit_word
    : CMD_EDIT              { grammar_option(G_OPT_LETTER_I, "i", 1); }
    ;

merge_word
    : CMD_MERGE             { stmt_merge_begin(); }
    ;

merge_sources
    : file_name                         { stmt_merge_add($1.text); }
    | merge_sources ',' file_name       { stmt_merge_add($3.text); }
    ;

type_word
    : CMD_TYPE              { stmt_type_begin(); }
    ;

/* "numbers" counts once the first file has been read. */
type_files
    : file_name             { stmt_type_add($1.text); grammar_option(G_OPT_NUMBERS, "numbers", 1);
                              grammar_option(G_OPT_PAGE, "page", 1); }
    | type_files ',' file_name          { stmt_type_add($3.text); }
    ;

delete_names
    : file_name                         { smt_flb_fdelete($1.text); }
    | delete_names ',' file_name        { smt_flb_fdelete($3.text); }
    ;

help_statement
    : help_word end                                         { stmt_help("", ""); }
    | help_word file_name end                               { stmt_help($2.text, ""); }
    | help_word file_name ',' OPT_FIL_EQ '=' file_name end  { stmt_help($2.text, $6.text); }
    | help_word OPT_FIL_EQ '=' file_name end                { stmt_help("", $4.text); }
    | help_word OPT_FIL_EQ '=' file_name ',' file_name end  { stmt_help($6.text, $4.text); }
    | help_word file_name ',' file_name end                 { stmt_help_word($2.text, $4.text); }
    ;

help_word
    : CMD_HELP              { grammar_option(G_OPT_FIL_EQ, "fil=", 1); }
    ;

catalog_word
    : CMD_CATALOG           { stmt_catalog_begin(); catalog_options(); }
    ;

catalog_items
    : catalog_item
    | catalog_items ',' catalog_item
    ;

catalog_item
    : OPT_D_EQ '=' statement_item             { stmt_catalog_date(0, $3.text); }
    | OPT_LETTER_D '<' statement_item         { stmt_catalog_date(1, $3.text); }
    | OPT_LETTER_D '>' statement_item         { stmt_catalog_date(2, $3.text); }
    | OPT_C_EQ '=' statement_item             { stmt_catalog_text(0, $3.text); }
    | OPT_CLASS_EQ '=' statement_item         { stmt_catalog_text(1, $3.text); }
    | OPT_DIR_EQ '=' OPT_ALL            { stmt_catalog_flag('D'); }
    | OPT_Q                             { stmt_catalog_flag('q'); }
    | OPT_LETTER_P                      { stmt_catalog_flag('p'); }
    | OPT_LETTER_L                      { stmt_catalog_flag('l'); }
    | OPT_N_EQ '=' num_var              { stmt_catalog_count(name_of($3), $3.ref.index); }
    | OPT_W_EQ '=' int_expr             { stmt_catalog_width($3.integer); }
    | OPT_O_EQ '=' int_expr             { stmt_catalog_order($3.integer); }
    | OPT_FQ_EQ '=' file_name           { stmt_catalog_output(1, $3.text); }
    | OPT_F_EQ '=' file_name            { stmt_catalog_output(0, $3.text); }
    | file_name                         { stmt_catalog_pattern($1.text); }
    ;

directory_word
    : CMD_DIRECTORY
        {
            stmt_directory_begin();
            grammar_option(G_OPT_N_EQ, "n=", 1);
            grammar_option(G_OPT_FILE_EQ, "file=", 1);
        }
    ;

directory_items
    : directory_item
    | directory_items ',' directory_item
    ;

directory_item
    : OPT_N_EQ '=' num_var              { stmt_directory_count(name_of($3), $3.ref.index); }
    | OPT_FILE_EQ '=' file_name         { stmt_directory_output($3.text); }
    | file_name                         { stmt_directory_word($1.text); }
    ;

sort_word
    : CMD_SORT
        {
            stmt_sort_begin();
            grammar_option(G_OPT_LETTER_A, "a", 1);
            grammar_option(G_OPT_LETTER_D, "d", 1);
            grammar_option(G_OPT_LETTER_C, "c", 1);
            grammar_option(G_OPT_LETTER_S, "s", 1);
        }
    ;

sort_keys
    : %empty
    | sort_keys ',' sort_key
    ;

sort_key
    : int_expr '\\' int_expr            { stmt_sort_range($1.integer, $3.integer); }
    | OPT_LETTER_A
    | OPT_LETTER_C                      { stmt_sort_flag('c'); }
    | OPT_LETTER_D                      { stmt_sort_flag('d'); }
    | OPT_LETTER_S                      { stmt_sort_flag('s'); }
    ;

iffile_word
    : CMD_IFFILE            { stmt_iffile_prepare(); }
    ;

protection_word
    : CMD_PROTECTION        { grammar_option(G_OPT_ALL, "all", 3); protection_class_options(); }
    ;

protection_classes
    : protection_class
    | protection_classes protection_comma protection_class
    ;

/* After the letters of a class, the class words count again. */
protection_comma
    : ','                   { primer_clear(); protection_class_options(); }
    ;

protection_class
    : protection_class_word ':' protection_letters
    ;

/* A class word puts the letters in place of every other option word. */
protection_class_word
    : OPT_O                 { protection_letter_options(); }
    | OPT_LETTER_G          { protection_letter_options(); }
    | OPT_LETTER_W          { protection_letter_options(); }
    ;

protection_letters
    : protection_letter
    | protection_letters protection_letter
    ;

protection_letter
    : OPT_R_ANY | OPT_W_ANY | OPT_E_ANY | OPT_X_ANY | '-'
    ;

record_word
    : CMD_RECORD            { grammar_option(G_OPT_LETTER_A, "a", 1); }
    ;

record_append
    : %empty                { $$.integer = 0; }
    | ',' OPT_LETTER_A      { $$.integer = 1; }
    ;

/* ------------------------------------------ aliases, event hooks, permissions */

hook_statement
    : alias_word var_name alias_equals text end         { stmt_alias_set($2.text, 0, $4.text); }
    | alias_word var_name ':' alias_equals text end     { stmt_alias_set($2.text, 1, $5.text); }
    | alias_word var_name end                           { stmt_alias_show($2.text, 0); }
    | alias_word var_name ':' end                       { stmt_alias_show($2.text, 1); }
    | alias_word '?' end                                { stmt_alias_show("", 0); }
    | unalias_word unalias_names end
    | unalias_word OPT_ALL end                          { stmt_alias_delete_all(); }
    | event_word OPT_ON end                             { stmt_event_mode(1); }
    | event_word OPT_OFF end                            { stmt_event_mode(0); }
    | event_word '?' end                                { stmt_event_list(); }
    | event_word event_targets ',' event_texts end
    | capability_word end
    | capability_word capability_letters ',' capability_commands end
    ;

alias_word
    : CMD_ALIAS             { lex_set_plain_words(1); }
    ;

alias_equals
    : '='                   { lex_set_plain_words(0); }
    ;

unalias_word
    : CMD_UNALIAS           { grammar_option(G_OPT_ALL, "all", 3); lex_set_plain_words(1); }
    ;

unalias_names
    : unalias_name
    | unalias_names ',' unalias_name
    ;

unalias_name
    : var_name              { stmt_alias_delete($1.text, 0); }
    | var_name ':'          { stmt_alias_delete($1.text, 1); }
    ;

event_word
    : CMD_EVENT
        {
            stmt_event_begin();
            grammar_option(G_OPT_ON, "on", 2);
            grammar_option(G_OPT_OFF, "off", 3);
            grammar_option(G_OPT_AFTER_EQ, "after=", 1);
            grammar_option(G_OPT_BEFORE_EQ, "before=", 1);
            lex_set_plain_words(1);
        }
    ;

event_targets
    : event_target
    | event_targets ',' event_target
    ;

event_target
    : command_name          { stmt_event_target($1.text); }
    ;

/* A command named by a statement: a word, or one of the sign commands. */
command_name
    : var_name
    | '{'                   { gv_text($$, "{"); }
    | '}'                   { gv_text($$, "}"); }
    | '?'                   { gv_text($$, "?"); }
    | '!'                   { gv_text($$, "!"); }
    | ':'                   { gv_text($$, ":"); }
    ;

/* Targets are read as plain words (a command may look like a direction or
 * a qualifier); the texts are expressions again. */
event_texts
    : OPT_BEFORE_EQ event_equals text                           { stmt_event_text(0, $3.text); }
    | OPT_AFTER_EQ event_equals text                            { stmt_event_text(1, $3.text); }
    | OPT_BEFORE_EQ event_equals text ',' OPT_AFTER_EQ '=' text { stmt_event_text(0, $3.text); stmt_event_text(1, $7.text); }
    | OPT_AFTER_EQ event_equals text ',' OPT_BEFORE_EQ '=' text { stmt_event_text(1, $3.text); stmt_event_text(0, $7.text); }
    ;

event_equals
    : '='                   { lex_set_plain_words(0); }
    ;

capability_word
    : CMD_CAPABILITY        { stmt_capability_begin(); grammar_option(G_OPT_MICK, "mick!", 4); lex_set_plain_words(1); }
    ;

capability_letters
    : OPT_MICK              { stmt_capability_letters($1.text); }
    | '+' OPT_MICK          { stmt_capability_sign(1); stmt_capability_letters($2.text); }
    | '-' OPT_MICK          { stmt_capability_sign(-1); stmt_capability_letters($2.text); }
    ;

capability_commands
    : command_name                              { stmt_capability_command($1.text); }
    | capability_commands ',' command_name      { stmt_capability_command($3.text); }
    ;

/* ------------------------------------------ settings, printing and devices */

builtin_settings_statement
    : CMD_ENVIRONMENT       { stmt_environment_read(0); } end
    | CMD_SYSENV            { stmt_environment_read(1); } end
    | cache_word cache_items end                    { stmt_cache(); }
    | cache_word end                                { stmt_cache(); }
    | parameter_word end                            { stmt_param_flag('?'); stmt_param_run(); }
    | parameter_word parameter_items end            { stmt_param_run(); }
    | print_word end                                { stmt_print_run(); }
    | print_word print_items end                    { stmt_print_run(); }
    | listdevice_word device_items end              { stmt_listdevice_run(); }
    | setupdevice_word device_items end             { stmt_setupdevice_run(); }
    | getdeviceinfo_word device_items end           { stmt_getdeviceinfo_run(); }
    ;

cache_word
    : CMD_CACHE
        {
            grammar_option(G_OPT_TYP_EQ, "typ=", 3);
            grammar_option(G_OPT_F_EQ, "f=", 1);
            grammar_option(G_OPT_OFF, "off", 3);
        }
    ;

cache_items
    : cache_item
    | cache_items ',' cache_item
    ;

cache_item
    : OPT_TYP_EQ '=' int_expr
    | OPT_F_EQ '=' text
    | OPT_OFF
    ;

parameter_word
    : CMD_PARAMETER         { stmt_param_begin(); parameter_options(); }
    ;

parameter_items
    : parameter_item
    | parameter_items ',' parameter_item
    ;

parameter_item
    : OPT_NAM_EQ '=' text               { stmt_param_name($3.text); }
    | OPT_SET_EQ '=' text               { stmt_param_value($3.text); }
    | OPT_GET_EQ '=' text_var           { stmt_param_target(name_of($3), $3.ref.index); }
    | OPT_OUT_EQ '=' file_name          { stmt_param_output($3.text); }
    | OPT_EVAL                          { stmt_param_flag('e'); }
    | OPT_FREE                          { stmt_param_flag('f'); }
    | '?'                               { stmt_param_flag('?'); }
    | OPT_VER_EQ '=' OPT_ON             { stmt_param_flag('v'); }
    | OPT_VER_EQ '=' OPT_OFF
    ;

print_word
    : CMD_PRINT
        {
            stmt_print_begin();
            grammar_option(G_OPT_C_EQ, "c=", 1);
            grammar_option(G_OPT_CMD, "cmd=", 3);
            grammar_option(G_OPT_SETUP_EQ, "setup=", 5);
            grammar_option(G_OPT_ON, "on", 2);
        }
    ;

print_items
    : print_item
    | print_items ',' print_item
    ;

print_item
    : OPT_SETUP_EQ '=' OPT_ON           { stmt_print_setup(); }
    | OPT_CMD '=' text                  { stmt_print_command($3.text); }
    | OPT_C_EQ '=' int_expr             { stmt_print_copies($3.integer); }
    | file_name                         { stmt_print_file($1.text); }
    ;

listdevice_word
    : CMD_LISTDEVICE
        {
            stmt_device_begin();
            grammar_option(G_OPT_NAMES_EQ, "names=", 4);
            grammar_option(G_OPT_SHARES_EQ, "shares=", 4);
        }
    ;

setupdevice_word
    : CMD_SETUPDEVICE
        {
            stmt_device_begin();
            grammar_option(G_OPT_NAME_EQ, "name=", 4);
            grammar_option(G_OPT_SIZE_EQ, "size=", 4);
            grammar_option(G_OPT_ORIENTATION_EQ, "orientation=", 3);
            grammar_option(G_OPT_SCALE_EQ, "scale=", 3);
            grammar_option(G_OPT_SETUP, "setup", 5);
        }
    ;

getdeviceinfo_word
    : CMD_GETDEVICEINFO
        {
            stmt_device_begin();
            grammar_option(G_OPT_CURRENT_EQ, "current=", 3);
            grammar_option(G_OPT_SIZES_EQ, "sizes=", 4);
            grammar_option(G_OPT_NAME_EQ, "name=", 4);
        }
    ;

device_items
    : device_item
    | device_items ',' device_item
    ;

device_item
    : OPT_NAMES_EQ '=' text_var         { stmt_device_array(0, name_of($3)); }
    | OPT_SHARES_EQ '=' text_var        { stmt_device_array(1, name_of($3)); }
    | OPT_NAME_EQ '=' text              { stmt_device_text(0, $3.text); }
    | OPT_SIZE_EQ '=' text              { stmt_device_text(1, $3.text); }
    | OPT_ORIENTATION_EQ '=' text       { stmt_device_text(2, $3.text); }
    | OPT_SCALE_EQ '=' num_expr         { stmt_device_scale(gv_int($3.number)); }
    | OPT_SETUP                         { stmt_device_setup_flag(); }
    | OPT_CURRENT_EQ '=' text_var       { stmt_device_variable(1, name_of($3)); }
    | OPT_SIZES_EQ '=' text_var         { stmt_device_variable(0, name_of($3)); }
    /* The lists fill a string array from its first element on. */
    | OPT_NAMES_EQ '=' TK_STRARRAY      { stmt_device_array(0, $3.text); }
    | OPT_SHARES_EQ '=' TK_STRARRAY     { stmt_device_array(1, $3.text); }
    | OPT_CURRENT_EQ '=' TK_STRARRAY    { stmt_device_variable(1, $3.text); }
    | OPT_SIZES_EQ '=' TK_STRARRAY      { stmt_device_variable(0, $3.text); }
    ;

/* -------------------------------------------------------- RESET of settings */

/* A remembered reset file runs after the statement, as DO's file does. */
reset_statement
    : reset_word end                { stmt_reset(""); }
    | reset_word file_name end      { stmt_reset($2.text); }
    | reset_word OPT_OFF end        { stmt_reset_forget(); }
    ;

reset_word
    : CMD_RESET             { grammar_option(G_OPT_OFF, "off", 3); }
    ;

/* ------------------------------------------------------- prompted input */

prompt_statement
    : prompt_head end                           { prompt_set_yes_no(); prompt_finish($1.text); }
    | prompt_head ':' OPT_Q end                 { prompt_set_yes_no(); prompt_finish($1.text); }
    | prompt_head ':' prompt_target_list end    { prompt_finish($1.text); }
    | CMD_ASK output_list ask_colon OPT_Q end   { prompt_set_yes_no(); prompt_finish($2.text); }
    | CMD_ASK output_list ask_colon prompt_target_list end   { prompt_finish($2.text); }
    ;

/* ASK's question is an output list: the question begins, and its option
 * words count, once the colon is read. */
ask_colon
    : ':'                   { prompt_begin(); set_lex_mode(1); prompt_options(); }
    ;

prompt_head
    : '?'
        {
            prompt_begin();
            char text[133];
            cmd_read_word(text, ":;\n");
            std::string question = text;
            const size_t first = question.find_first_not_of(" \t");
            const size_t last = question.find_last_not_of(" \t");
            gv_text($$, first == std::string::npos ? "" : question.substr(first, last - first + 1).c_str());
            set_lex_mode(1);
            prompt_options();
        }
    ;

prompt_target_list
    : prompt_target
    | prompt_target_list ',' prompt_target
    ;

/* A target's kind: 1 number, 2 point, 3 text item, 4 the rest of the
 * line ("l"), 5 one character ("c"); "l" or "c" with a number n name the
 * string variable S<n>. */
prompt_target
    : num_var               { prompt_add_target(name_of($1), $1.ref.index, 1); }
    | point_var             { prompt_add_target(name_of($1), $1.ref.index, 2); }
    | text_var              { prompt_add_target(name_of($1), $1.ref.index, 3); }
    | OPT_S text_var        { prompt_add_target(name_of($2), $2.ref.index, 3); }
    | prompt_paren_s text_var   { prompt_add_target(name_of($2), $2.ref.index, 3); }
    | prompt_line text_var  { prompt_add_target(name_of($2), $2.ref.index, 4); }
    | prompt_char text_var  { prompt_add_target(name_of($2), $2.ref.index, 5); }
    | OPT_L int_expr        { prompt_add_target(("S" + std::to_string($2.integer)).c_str(), 0, 4); }
    | OPT_C int_expr        { prompt_add_target(("S" + std::to_string($2.integer)).c_str(), 0, 5); }
    ;

prompt_paren_s
    : '(' OPT_S ')'         { grammar_option(G_OPT_S, "s", 1); }
    ;

prompt_line
    : OPT_L
    | '(' OPT_L ')'
    ;

prompt_char
    : OPT_C
    | '(' OPT_C ')'
    ;

/* ----------------------------------------------------------- macro threads */

mthread_statement
    : mthread_word '?' end          { thread_list(); }
    | mthread_word mthread_thread ',' OPT_KILL end      { thread_request_set_action(2); thread_request_run(); }
    | mthread_word mthread_thread ',' OPT_PAUSE end     { thread_request_set_action(3); thread_request_run(); }
    | mthread_word mthread_thread ',' OPT_AWAKE end     { thread_request_set_action(4); thread_request_run(); }
    | mthread_word mthread_thread ',' OPT_CREATE ',' OPT_CMD '=' text_expr ',' OPT_PERIOD '=' int_expr end
        {
            thread_request_set_action(1);
            thread_request_set_command($8.text);
            thread_request_set_period($12.integer);
            thread_request_run();
        }
    ;

mthread_word
    : CMD_MTHREAD
        {
            thread_request_clear();
            grammar_option(G_OPT_THREAD, "thread=", 1);
            grammar_option(G_OPT_CREATE, "create", 6);
            grammar_option(G_OPT_CMD, "cmd=", 3);
            grammar_option(G_OPT_PERIOD, "period=", 1);
            grammar_option(G_OPT_KILL, "kill", 4);
            grammar_option(G_OPT_PAUSE, "pause", 5);
            grammar_option(G_OPT_AWAKE, "awake", 5);
        }
    ;

mthread_thread
    : OPT_THREAD '=' int_expr       { thread_request_set_thread($3.integer); }
    ;

/* -------------------------------------------------- procedures (DO, CALL) */

do_statement
    : do_word end           { cmd_leave_interrupt(); set_lex_mode(0); grammar_set_result(0); }
    | do_word do_name do_arguments do_options end
        {
            set_lex_mode(0);
            grammar_set_result(0);
            if (g_arguments_ok) cmd_run_command_file();
        }
    ;

do_word
    : CMD_DO                { g_arguments_ok = true; cmd_free_arguments(); lex_set_no_function(1); $$.integer = 0; }
    | CMD_CALL              { g_arguments_ok = true; cmd_free_arguments(); lex_set_no_function(1); $$.integer = 1; }
    ;

do_name
    : file_name
        {
            cmd_set_run_name($1.text);
            if ($0.integer) cmd_set_called_by_call();
            grammar_option(G_OPT_E, "e", 1);
            grammar_option(G_OPT_R, "r", 1);
            grammar_option(G_OPT_Q, "q", 1);
        }
    ;

do_arguments
    : %empty
    | '(' { lex_set_no_function(0); } argument_list ')'
    ;

argument_list
    : argument
    | argument_list ',' argument
    ;

argument
    : num_expr              { argument_result(shook_add_value_argument(1, &$1.number)); }
    | text_expr             { argument_result(shook_add_value_argument(2, $1.text)); }
    | point_expr_nt         { argument_result(shook_add_value_argument(3, $1.point)); }
    | num_range             { argument_result(shook_add_argument(4, name_of($1), $1.ref.index, $1.ref.last)); }
    | text_range            { argument_result(shook_add_argument(5, name_of($1), $1.ref.index, $1.ref.last)); }
    | point_range           { argument_result(shook_add_argument(6, name_of($1), $1.ref.index, $1.ref.last)); }
    | '@' num_var           { argument_result(shook_add_argument(7, name_of($2), $2.ref.index, $2.ref.index)); }
    | '@' text_var          { argument_result(shook_add_argument(8, name_of($2), $2.ref.index, $2.ref.index)); }
    | '@' point_var         { argument_result(shook_add_argument(9, name_of($2), $2.ref.index, $2.ref.index)); }
    | '@' num_range         { argument_result(shook_add_argument(10, name_of($2), $2.ref.index, $2.ref.last)); }
    | '@' text_range        { argument_result(shook_add_argument(11, name_of($2), $2.ref.index, $2.ref.last)); }
    | '@' point_range       { argument_result(shook_add_argument(12, name_of($2), $2.ref.index, $2.ref.last)); }
    ;

do_options
    : %empty
    | do_options ',' do_option
    ;

do_option
    : OPT_E                 { cmd_abort_files(0); }
    | OPT_R
    | OPT_Q
    | label_name            { cmd_set_start_label($1.text, -1); }
    | int_expr              { cmd_set_start_label("", $1.integer); }
    ;

/* ------------------------------------- answer and definition lines ("@") */

answer_line
    : '@' CMD_NUMERICS ';' end              { shook_answer_number(0, 0.0); }
    | '@' CMD_NUMERICS ';' num_expr end     { shook_answer_number(1, $4.number); }
    | '@' CMD_POINTS ';' end                { answer_set_point(nullptr, 0); }
    | '@' CMD_POINTS ';' point_expr end     { answer_set_point($4.point, 1); }
    | '@' answer_tell ';' end               { shook_answer_text(0, ""); }
    | '@' answer_tell ';' output_list end   { shook_answer_text(1, $4.text); }
    | '@' CMD_BSPLINE ';' end               { answer_set_bspline("", -1); }
    | '@' CMD_BSPLINE ';' point_var end     { answer_bspline_statement(name_of($4), $4.ref.index, 0); }
    | '@' CMD_BSPLINE ';' int_expr end      { answer_bspline_statement("", 0, $4.integer); }
    | '@' CMD_POPUP line_end
    | '@' CMD_POPUP ';' popup_row
    | '@' CMD_CHOICE line_end
    | '@' CMD_CHOICE ';' choice_row
    | '@' CMD_OPTIONS line_end
    | '@' CMD_OPTIONS ';' options_row
    ;

answer_tell
    : CMD_TELL              { grammar_option(G_OPT_Q, "q", 1); grammar_option(G_OPT_QD, "q$", 1); }
    ;

popup_row
    : end
    | text_expr end                         { popup_add_text_row($1.text); }
    | int_expr row_text end                 { popup_add_row($1.integer, $2.text, ""); }
    | int_expr row_text ':' row_command     { popup_add_row($1.integer, $2.text, $4.text); }
    | int_expr row_text '&' end             { popup_add_chained_row($1.integer, $2.text); }
    | int_expr row_text '>' row_command
        {
            const std::string path = grammar_file_name_end($4.text);
            if (popup_add_file_row($1.integer, $2.text, path.c_str()) != 0) {
                grammar_set_result(0);
                YYACCEPT;
            }
        }
    | '%' end                               { popup_finish(); }
    ;

row_text
    : text_expr
    | ',' output_list       { $$ = $2; }
    ;

/* The rest of the line after ":" or ">", read as it stands. */
row_command
    : row_rest '\n'         { grammar_push_back_end('\n'); $$ = $1; }
    ;

row_rest
    : %empty                { gv_text($$, grammar_rest_of_line()); }
    ;

choice_row
    : end
    | text_expr end                         { choice_add_text_row($1.text); }
    | int_expr ',' output_list ':' row_command  { choice_add_row($1.integer, $3.text, $5.text); }
    | '%' end                               { choice_finish(); }
    ;

options_row
    : end
    | int_expr ',' int_expr ',' int_expr ',' int_expr ',' int_expr ',' int_expr ',' int_expr ',' int_expr ','
      output_item ':' row_command
        {
            const int values[8] = {$1.integer, $3.integer, $5.integer, $7.integer,
                                   $9.integer, $11.integer, $13.integer, $15.integer};
            options_add_row(values, $17.text, $19.text);
        }
    | '%' end                               { shook_options_finish(); }
    | '[' int_expr ']' end
    ;

/* ---------------------------------------------------- numeric expressions */

/* One level of rules with the operators' binding in precedence: a chain of
 * one rule per binding level would cost every operand a reduction per
 * level. "*" and "/" bind tighter than "+" and "-"; two asterisks bind
 * tightest and group from the left (2**3**2 is (2**3)**2); the sign binds
 * to a primary only (-2**2 is (-2)**2). */
num_expr
    : num_expr '+' num_expr         { $$.number = $1.number + $3.number; }
    | num_expr '-' num_expr         { $$.number = $1.number - $3.number; }
    | num_expr '*' num_expr         { $$.number = $1.number * $3.number; }
    | num_expr '/' num_expr         { $$.number = expr_divide($1.number, $3.number); }
    | num_expr TK_POWER num_expr    { $$.number = std::pow($1.number, $3.number); }
    | '-' primary                   { $$.number = -$2.number; }
    | '+' primary                   { $$ = $2; }
    /* The common operands stand here as well as among the primaries: an
     * operand of a binary operator is reduced once, not twice. */
    | TK_NUMVAR                     { $$.number = gv_read_named_num($1.text); }
    | TK_INTEGER                    { $$.number = gv_number_of($1.text); }
    | TK_REAL                       { $$.number = gv_number_of($1.text); }
    | number_function
    | other_primary
    ;

int_expr
    : num_expr              { $$.integer = gv_int($1.number); }
    ;

number
    : TK_INTEGER            { $$.number = gv_number_of($1.text); }
    | TK_REAL               { $$.number = gv_number_of($1.text); }
    | TK_FEET_NUMBER        { $$.number = std::strtod($1.text, nullptr) * 304.8; }
    | TK_INCH_NUMBER        { $$.number = std::strtod($1.text, nullptr) * 25.4; }
    ;

/* A primary follows a sign; the common operands reduce straight to it. */
primary
    : TK_NUMVAR             { $$.number = gv_read_named_num($1.text); }
    | TK_INTEGER            { $$.number = gv_number_of($1.text); }
    | TK_REAL               { $$.number = gv_number_of($1.text); }
    | number_function
    | other_primary
    ;

other_primary
    : TK_FEET_NUMBER        { $$.number = std::strtod($1.text, nullptr) * 304.8; }
    | TK_INCH_NUMBER        { $$.number = std::strtod($1.text, nullptr) * 25.4; }
    | number num_var        { $$.number = $1.number * gv_read_num($2); }
    | '(' num_expr ')'      { $$ = $2; }
    | TK_NUMARRAY '[' int_expr ']'      { SemanticValue r; gv_ref(r, $1.text, $3.integer); $$.number = gv_read_num(r); }
    | TK_RW_V '[' num_expr ']'          { SemanticValue r; gv_numbered_ref(r, 'V', $3.number); $$.number = gv_read_num(r); }
    | TK_V_PREFIX prefix_value          { SemanticValue r; gv_numbered_ref(r, 'V', $2.number); $$.number = gv_read_num(r); }
    | point_ref '(' component_letter ')'    { $$.number = fn_point_component($1.point, $3.text); }
    | TK_RW_V               { $$.number = rw_number(TK_RW_V); }
    | TK_RW_M               { $$.number = rw_number(TK_RW_M); }
    | TK_RW_PI              { $$.number = rw_number(TK_RW_PI); }
    | TK_FEET               { $$.number = rw_number(TK_FEET); }
    | TK_INCH               { $$.number = rw_number(TK_INCH); }
    | TK_RW_WT              { $$.number = rw_number(TK_RW_WT); }
    | TK_RW_RN              { $$.number = rw_number(TK_RW_RN); }
    | TK_RW_LN              { $$.number = rw_number(TK_RW_LN); }
    | TK_RW_MN              { $$.number = rw_number(TK_RW_MN); }
    | TK_RW_BN              { $$.number = rw_number(TK_RW_BN); }
    | TK_RW_VB              { $$.number = rw_number(TK_RW_VB); }
    ;

component_letter
    : TK_WORD
    | TK_NUMVAR
    | TK_KW_I
    | TK_KW_F
    | TK_RW_C
    | TK_RW_D
    | TK_RW_M
    | TK_RW_T
    | TK_RW_V
    | TK_DIR_E
    | TK_DIR_N
    | TK_DIR_S
    | TK_DIR_W
    | TK_DIR_U
    | TK_DIR_D
    ;

number_function
    : fn_of_number '(' num_expr ')'         { $$.number = fn_number_of_number($1.integer, $3.number); }
    | fn_of_two '(' num_expr ',' num_expr ')'   { $$.number = fn_number_of_two($1.integer, $3.number, $5.number); }
    | fn_of_int '(' int_expr ')'            { $$.number = fn_number_of_int($1.integer, $3.integer); }
    | CMD_PANEL '(' int_expr ',' int_expr ')'   { $$.number = fn_panel($3.integer, $5.integer); }
    | CMD_INDEX '(' text_or_name ')'        { $$.number = fn_index($3.text); }
    | FN_DECL '(' var_name ')'              { $$.number = fn_decl($3.text); }
    | FN_CPOS '(' text ',' text_or_name ')' { $$.number = fn_cpos($3.text, $5.text); }
    | FN_LEN '(' text_expr ')'              { $$.number = fn_len($3.text); }
    | FN_ISNUM '(' text ')'                 { $$.number = fn_isnum($3.text); }
    | FN_MAX minmax_open minmax_list ')'    { expr_max_take(&$$.number); }
    | FN_MIN minmax_open minmax_list ')'    { expr_min_take(&$$.number); }
    | fn_of_points2 '(' point_expr ',' point_expr ')'
        {
            double p[2][3];
            copy_point(p[0], $3); copy_point(p[1], $5);
            $$.number = fn_number_of_points($1.integer, p);
        }
    | FN_ANG3 '(' point_expr ',' point_expr ',' point_expr ')'
        {
            double p[3][3];
            copy_point(p[0], $3); copy_point(p[1], $5); copy_point(p[2], $7);
            $$.number = fn_number_of_points(FN_ANG3, p);
        }
    | TK_PLUGIN_FN_1        { $$.number = cus_result_number(); }
    ;

fn_of_number
    : FN_SIN { $$.integer = FN_SIN; }     | FN_COS { $$.integer = FN_COS; }
    | FN_TAN { $$.integer = FN_TAN; }     | FN_ASIN { $$.integer = FN_ASIN; }
    | FN_ACOS { $$.integer = FN_ACOS; }   | FN_ATAN { $$.integer = FN_ATAN; }
    | FN_SQRT { $$.integer = FN_SQRT; }   | FN_ABS { $$.integer = FN_ABS; }
    | FN_INT { $$.integer = FN_INT; }     | FN_NINT { $$.integer = FN_NINT; }
    | CMD_HINT { $$.integer = CMD_HINT; } | FN_EXP { $$.integer = FN_EXP; }
    | FN_LOG { $$.integer = FN_LOG; }     | FN_LOGX { $$.integer = FN_LOGX; }
    | FN_RAND { $$.integer = FN_RAND; }
    ;

fn_of_two
    : FN_REM { $$.integer = FN_REM; }     | FN_NVAL { $$.integer = FN_NVAL; }
    ;

fn_of_int
    : TK_SYS_IN_EXPR { $$.integer = TK_SYS_IN_EXPR; }
    | TK_INF_IN_EXPR { $$.integer = TK_INF_IN_EXPR; }
    | TK_INFI_IN_EXPR { $$.integer = TK_INFI_IN_EXPR; }
    | FN_ZIRM { $$.integer = FN_ZIRM; }
    ;

fn_of_points2
    : FN_DOT { $$.integer = FN_DOT; }     | FN_DIST { $$.integer = FN_DIST; }
    | FN_ANG { $$.integer = FN_ANG; }     | FN_HANG { $$.integer = FN_HANG; }
    ;

/* MAX and MIN: the gatherer is reset at the function word and fed with
 * every value of the list, ranges element by element. */
minmax_open
    : '('                   { minmax_reset(); }
    ;

minmax_list
    : minmax_item
    | minmax_list ',' minmax_item
    ;

minmax_item
    : num_expr              { minmax_add($1.number); }
    | num_range
        {
            if ($1.ref.name[0]) {
                SemanticValue walk = $1;
                int index = walk.ref.index, last = walk.ref.last;
                for (bool more = prs_array_index(walk.ref.name, &index, &last) != 0; more;
                     more = prs_array_index(walk.ref.name, &index, &last) != 0) {
                    double value = 0;
                    prs_check_num_var(walk.ref.name, index, &value);
                    minmax_add(value);
                }
            }
        }
    ;

/* ------------------------------------------------------ point expressions */

/* The value of a point expression is its accumulated point. A term that
 * starts with a direction word works on the point built so far (pushed as
 * an accumulator); "&" joins terms and "%" moves the point to a distance
 * from the current point. In conditions and procedure arguments, where a
 * text may stand too, the S- and D-words are texts, not directions. */
point_expr
    : point_first_nt
    | point_first_s
    | point_expr '&' { acc_push($1.point); } point_term       { acc_pop($$.point); }
    | point_expr '%' num_expr   { $$ = $1; coord_point_at_distance($$.point, $3.number); }
    ;

point_expr_nt
    : point_first_nt
    | point_expr_nt '&' { acc_push($1.point); } point_term    { acc_pop($$.point); }
    | point_expr_nt '%' num_expr    { $$ = $1; coord_point_at_distance($$.point, $3.number); }
    ;

/* A first term of an S- or D-word, which only a point expression takes. */
point_first_s
    : first_s_direction component_tail  { acc_pop($$.point); }
    ;

point_first_nt
    : first_direction component_tail    { acc_pop($$.point); }
    | '(' num_expr ',' num_expr ',' num_expr ')'
        { coord_set_mode(0); gv_point3($$, $2.number, $4.number, $6.number); }
    | '(' num_expr ',' num_expr ')'
        {
            double c[3];
            smt_vec_get_cc(c);
            coord_set_mode(0);
            gv_point3($$, $2.number, $4.number, c[2]);
        }
    | coordinate_gaps
        {
            double c[3];
            smt_vec_get_cc(c);
            fill_given(c, $1);
            coord_set_mode(0);
            gv_point($$, c);
        }
    | point_ref             { coord_set_mode(0); $$ = $1; }
    | TK_KW_F               { coord_set_mode(0); rw_point(TK_KW_F, $$.point); }
    | TK_KW_I               { coord_set_mode(0); rw_point(TK_KW_I, $$.point); }
    | qualified_point       { coord_set_mode(0); $$ = $1; }
    ;

/* A later term changes the accumulated point on top of the stack. */
point_term
    : later_direction component_tail
    | '(' num_expr ',' num_expr ',' num_expr ')'
        { double *a = acc_top(); a[0] = $2.number; a[1] = $4.number; a[2] = $6.number; }
    | '(' num_expr ',' num_expr ')'
        { double *a = acc_top(); a[0] = $2.number; a[1] = $4.number; }
    | coordinate_gaps       { fill_given(acc_top(), $1); }
    | point_ref             { double *a = acc_top(); copy_point(a, $1); }
    | qualified_point       { double *a = acc_top(); copy_point(a, $1); }
    ;

/* Coordinates with empty positions: an empty position keeps the coordinate
 * of the point built so far (the current point in the first term). */
coordinate_gaps
    : '(' ',' ')'                           { set_given($$, 0, 0, 0, 0); }
    | '(' num_expr ',' ')'                  { set_given($$, 1, $2.number, 0, 0); }
    | '(' ',' num_expr ')'                  { set_given($$, 2, 0, $3.number, 0); }
    | '(' ',' ',' ')'                       { set_given($$, 0, 0, 0, 0); }
    | '(' num_expr ',' ',' ')'              { set_given($$, 1, $2.number, 0, 0); }
    | '(' ',' num_expr ',' ')'              { set_given($$, 2, 0, $3.number, 0); }
    | '(' ',' ',' num_expr ')'              { set_given($$, 4, 0, 0, $4.number); }
    | '(' num_expr ',' num_expr ',' ')'     { set_given($$, 3, $2.number, $4.number, 0); }
    | '(' num_expr ',' ',' num_expr ')'     { set_given($$, 5, $2.number, 0, $5.number); }
    | '(' ',' num_expr ',' num_expr ')'     { set_given($$, 6, 0, $3.number, $5.number); }
    ;

/* The value of a direction word: pushed back as its own text by the
 * reduction, so it follows as the component's number. */
first_direction
    : TK_DIR_E              { acc_direction(TK_DIR_E, $1.text, true); }
    | TK_DIR_W              { acc_direction(TK_DIR_W, $1.text, true); }
    | TK_DIR_N              { acc_direction(TK_DIR_N, $1.text, true); }
    | TK_DIR_S              { acc_direction(TK_DIR_S, $1.text, true); }
    | TK_S_WORD             { acc_direction(TK_S_WORD, $1.text, true); }
    | TK_DIR_U              { acc_direction(TK_DIR_U, $1.text, true); }
    | TK_DIR_D              { acc_direction(TK_DIR_D, $1.text, true); }
    ;

first_s_direction
    : TK_STRVAR             { acc_direction(TK_STRVAR, $1.text, true); }
    | TK_S_PREFIX           { acc_direction(TK_S_PREFIX, $1.text, true); }
    | TK_RW_D               { acc_direction(TK_RW_D, $1.text, true); }
    ;

later_direction
    : TK_DIR_E              { acc_direction(TK_DIR_E, $1.text, false); }
    | TK_DIR_W              { acc_direction(TK_DIR_W, $1.text, false); }
    | TK_DIR_N              { acc_direction(TK_DIR_N, $1.text, false); }
    | TK_DIR_S              { acc_direction(TK_DIR_S, $1.text, false); }
    | TK_S_WORD             { acc_direction(TK_S_WORD, $1.text, false); }
    | TK_DIR_U              { acc_direction(TK_DIR_U, $1.text, false); }
    | TK_DIR_D              { acc_direction(TK_DIR_D, $1.text, false); }
    | TK_STRVAR             { acc_direction(TK_STRVAR, $1.text, false); }
    | TK_S_PREFIX           { acc_direction(TK_S_PREFIX, $1.text, false); }
    | TK_RW_D               { acc_direction(TK_RW_D, $1.text, false); }
    ;

/* What follows a direction word's value: nothing (a step along the axis),
 * "@" and a polar form, "@" and a move between two points, or a component
 * set from a point or to a value. */
component_tail
    : num_expr              { coord_add_component($1.number, acc_top()); }
    | num_expr '@' num_expr { coord_polar_to_point($1.number, $3.number, 0.0, acc_top()); }
    | num_expr '@' num_expr '@' num_expr
        { coord_polar_to_point($1.number, $3.number, $5.number, acc_top()); }
    | num_expr '@' simple_point '-' simple_point
        { coord_move_along($1.number, $3.point, $5.point, acc_top()); }
    | num_expr '(' point_ref ')'    { coord_set_component_from($3.point, acc_top()); }
    | num_expr '(' num_expr ')'     { coord_set_component($3.number, acc_top()); }
    ;

/* A point written whole: a reference or three coordinates. */
simple_point
    : point_ref
    | '(' num_expr ',' num_expr ',' num_expr ')'    { gv_point3($$, $2.number, $4.number, $6.number); }
    ;

qualified_point
    : TK_QUAL_G             { coord_qualified_point($$.point, $1.text); }
    | TK_QUAL_J             { coord_qualified_point_b($$.point, $1.text); }
    | TK_QUAL_L             { coord_qualified_point_c($$.point, $1.text); }
    | TK_QUAL_L '$'         { std::string w = std::string($1.text) + "$"; coord_qualified_point_c($$.point, w.c_str()); }
    ;

/* Point references: variables and the reserved and named points. The
 * variables are read straight from their tokens, one reduction fewer than
 * through a variable reference. */
point_ref
    : TK_PNTVAR             { SemanticValue r; gv_ref(r, $1.text, 0); gv_read_pnt(r, $$.point); }
    | TK_PNTARRAY '[' int_expr ']'      { SemanticValue r; gv_ref(r, $1.text, $3.integer); gv_read_pnt(r, $$.point); }
    | TK_P_WORD '[' num_expr ']'        { SemanticValue r; gv_numbered_ref(r, 'P', $3.number); gv_read_pnt(r, $$.point); }
    | TK_P_PREFIX prefix_value          { SemanticValue r; gv_numbered_ref(r, 'P', $2.number); gv_read_pnt(r, $$.point); }
    | '(' TK_P_WORD ')' point_var   { gv_read_pnt($4, $$.point); }
    | TK_RW_B1              { rw_point(TK_RW_B1, $$.point); }
    | TK_RW_B2              { rw_point(TK_RW_B2, $$.point); }
    | TK_RW_C               { rw_point(TK_RW_C, $$.point); }
    | TK_RW_P0              { gv_point3($$, 0, 0, 0); }
    | TK_PN_WORD            { char name[33]; coord_pick_point_name($$.point, name); }
    | TK_PN_WORD text_var
        {
            char name[33];
            double p[3];
            coord_pick_point_name(p, name);
            if (!prs_set_str_var(name_of($2), $2.ref.index, name)) warn_variable_access();
            gv_point($$, p);
        }
    | TK_PN_STRVAR
        {
            char name[33];
            double p[3];
            coord_pick_point_name(p, name);
            if (!prs_set_str_var(std::string($1.text).substr(2).c_str(), 0, name)) warn_variable_access();
            gv_point($$, p);
        }
    | TK_PN_STRARRAY '[' int_expr ']'
        {
            char name[33];
            double p[3];
            coord_pick_point_name(p, name);
            if (!prs_set_str_var(std::string($1.text).substr(2).c_str(), $3.integer, name)) warn_variable_access();
            gv_point($$, p);
        }
    | TK_PNS_WORD '[' num_expr ']'
        {
            char name[33];
            double p[3];
            coord_pick_point_name(p, name);
            SemanticValue target;
            gv_numbered_ref(target, 'S', $3.number);
            if (!prs_set_str_var(name_of(target), 0, name)) warn_variable_access();
            gv_point($$, p);
        }
    | TK_PNS_PREFIX
        {
            char name[33];
            double p[3];
            coord_pick_point_name(p, name);
            double n = 0;
            prs_check_num_var(std::string($1.text).substr(3).c_str(), 0, &n);
            SemanticValue target;
            gv_numbered_ref(target, 'S', n);
            if (!prs_set_str_var(name_of(target), 0, name)) warn_variable_access();
            gv_point($$, p);
        }
    | point_function
    ;

point_function
    : fn_of_two_points '(' point_expr ',' point_expr ')'
        {
            double p[2][3];
            copy_point(p[0], $3); copy_point(p[1], $5);
            fn_point_of_points($1.integer, p, 0, $$.point);
        }
    | fn_of_three_points '(' point_expr ',' point_expr ',' point_expr ')'
        {
            double p[3][3];
            copy_point(p[0], $3); copy_point(p[1], $5); copy_point(p[2], $7);
            fn_point_of_points($1.integer, p, 0, $$.point);
        }
    | FN_DROP '(' point_expr ',' point_expr ',' point_expr ',' point_expr ')'
        {
            double p[4][3];
            copy_point(p[0], $3); copy_point(p[1], $5); copy_point(p[2], $7); copy_point(p[3], $9);
            fn_point_of_points(FN_DROP, p, 0, $$.point);
        }
    | FN_PLAX '(' point_expr ',' point_expr ',' point_expr ',' point_expr ',' point_expr ')'
        {
            double p[5][3];
            copy_point(p[0], $3); copy_point(p[1], $5); copy_point(p[2], $7);
            copy_point(p[3], $9); copy_point(p[4], $11);
            fn_point_of_points(FN_PLAX, p, 0, $$.point);
        }
    | perp_word '(' oriented_point ',' point_expr ',' point_expr ')'
        {
            double p[3][3];
            copy_point(p[0], $3); copy_point(p[1], $5); copy_point(p[2], $7);
            fn_point_of_points(FN_PERP, p, $3.ref.last, $$.point);
        }
    | TK_PLUGIN_FN_2        { cus_result_point($$.point); }
    ;

perp_word
    : FN_PERP
        {
            grammar_option(G_OPT_O, "o.", 1); grammar_option(G_OPT_O, "o.", 1);
            grammar_option(G_OPT_O, "o", 1); grammar_option(G_OPT_O, "o", 1);
        }
    ;

fn_of_two_points
    : FN_MIDP { $$.integer = FN_MIDP; }   | FN_DIRC { $$.integer = FN_DIRC; }
    | FN_CROS { $$.integer = FN_CROS; }
    ;

fn_of_three_points
    : FN_FRST { $$.integer = FN_FRST; }   | FN_NRST { $$.integer = FN_NRST; }
    ;

/* ------------------------------------------------------- text expressions */

/* A sequence of text primaries, joined; "//" between them joins as well. */
text_expr
    : text_primary
    | text_expr text_primary            { gv_append($$, $2.text); }
    | text_expr TK_CONCAT text_primary  { gv_append($$, $3.text); }
    ;

text
    : text_expr
    ;

/* A function argument that is a text or a bare name. */
text_or_name
    : text_expr
    | bare_name
    ;

/* A name written without quotes (a string variable stands for its text). */
bare_name
    : TK_WORD | TK_RW_V | TK_NUMVAR | TK_PNTVAR | TK_NUMARRAY | TK_STRARRAY | TK_PNTARRAY
    ;

text_primary
    : TK_STRING             { char t[256]; text_expand(t, $1.text, 0); gv_text($$, t); }
    | text_var_read
    | TK_STRVAR format_open
        {
            SemanticValue ref;
            gv_ref(ref, $1.text, 0);
            strbuf_set(gv_read_str(ref).c_str());
        }
      format_list ']'
        {
            char t[256];
            strbuf_take(t);
            gv_text($$, t);
        }
    | text_function
    | TK_RW_ST              { rw_text(TK_RW_ST, $$.text); }
    | TK_RW_SE              { rw_text(TK_RW_SE, $$.text); }
    | TK_RW_SB              { rw_text(TK_RW_SB, $$.text); }
    | TK_RW_SL              { rw_text(TK_RW_SL, $$.text); }
    | TK_RW_T               { rw_text(TK_RW_T, $$.text); }
    | TK_RW_D               { rw_text(TK_RW_D, $$.text); }
    | TK_TEXT_MARK          { rw_text(TK_TEXT_MARK, $$.text); }
    | TK_DATE_MARK          { rw_text(TK_DATE_MARK, $$.text); }
    | '<' num_expr '>'      { gv_text($$, gv_number_text($2.number)); }
    ;

text_var_read
    : text_var              { gv_text($$, gv_read_str($1)); }
    ;

/* The "[" of a formatted text: the list of character ranges a\b. */
format_open
    : '['
    ;

format_list
    : format_item
    | format_list ',' format_item
    ;

format_item
    : int_expr              { strbuf_append_formatted($1.integer, $1.integer); }
    | int_expr '\\' int_expr    { strbuf_append_formatted($1.integer, $3.integer); }
    ;

text_function
    : fn_of_text '(' text_expr ')'      { fn_text_of_text($1.integer, $3.text, $$.text); }
    | fn_of_file '(' file_name ')'      { fn_text_of_text($1.integer, $3.text, $$.text); }
    | FN_CLAS '(' text_or_name ')'      { fn_text_of_text(FN_CLAS, $3.text, $$.text); }
    | fn_of_item '(' int_expr ')'       { fn_text_of_int($1.integer, $3.integer, $$.text); }
    | FN_M '(' int_expr ',' int_expr ')'    { fn_message($3.integer, $5.integer, $$.text); }
    | FN_FMT '(' num_expr ',' int_expr ')'  { fn_fmt($3.number, $5.integer, $$.text); }
    | env_call
    | TK_PLUGIN_FN_3        { cus_result_string($$.text); }
    ;

/* ENV( and SYSENV( read the rest up to ")" as a name, not as an
 * expression. */
env_call
    : CMD_ENVIRONMENT '('   { fn_env(CMD_ENVIRONMENT, $$.text); }
    | CMD_SYSENV '('        { fn_env(CMD_SYSENV, $$.text); }
    ;

fn_of_text
    : FN_UPP { $$.integer = FN_UPP; }     | FN_LOW { $$.integer = FN_LOW; }
    | FN_LTRIM { $$.integer = FN_LTRIM; } | FN_RTRIM { $$.integer = FN_RTRIM; }
    | CMD_TRIM { $$.integer = CMD_TRIM; } | CMD_PATH { $$.integer = CMD_PATH; }
    | CMD_FILE { $$.integer = CMD_FILE; } | FN_PARAM { $$.integer = FN_PARAM; }
    ;

fn_of_file
    : CMD_SFB { $$.integer = CMD_SFB; }   | FN_FORMAT { $$.integer = FN_FORMAT; }
    | FN_FULL { $$.integer = FN_FULL; }   | CMD_TIME { $$.integer = CMD_TIME; }
    | CMD_DATE { $$.integer = CMD_DATE; }
    ;

fn_of_item
    : CMD_TEXT { $$.integer = CMD_TEXT; } | FN_TEXI { $$.integer = FN_TEXI; }
    | FN_IND { $$.integer = FN_IND; }     | FN_INDI { $$.integer = FN_INDI; }
    | FN_ATT { $$.integer = FN_ATT; }     | FN_ATTI { $$.integer = FN_ATTI; }
    ;

/* The right side of a string assignment: text primaries (their values)
 * and any other tokens (their texts as written), joined. */
/* The items stand in the text itself, not as items of their own: one
 * reduction fewer for each. */
raw_text
    : text_primary
    | TK_CONCAT             { gv_text($$, ""); }
    | raw_token
    | raw_text text_primary { gv_append($$, $2.text); }
    | raw_text TK_CONCAT    { gv_append($$, ""); }
    | raw_text raw_token    { gv_append($$, $2.text); }
    ;

raw_token
    : TK_WORD | TK_INTEGER | TK_REAL | TK_INCH_NUMBER | TK_FEET_NUMBER | TK_NUMVAR | TK_NUMARRAY
    | TK_STRARRAY | TK_S_WORD | TK_PNTVAR | TK_PNTARRAY | TK_P_WORD | TK_PN_WORD | TK_S_INDEX_WORD
    | TK_V_PREFIX | TK_P_PREFIX | TK_PNS_PREFIX | TK_PNS_WORD | TK_PN_STRARRAY | TK_PN_STRVAR
    | TK_RW_P0 | TK_RW_C | TK_RW_B1 | TK_RW_B2 | TK_RW_PI | TK_RW_VB | TK_RW_V | TK_RW_M | TK_RW_MN | TK_RW_BN
    | TK_RW_LN | TK_RW_RN | TK_RW_WT
    | TK_QUAL_T | TK_QUAL_A | TK_QUAL_B | TK_QUAL_H | TK_INCH | TK_FEET | TK_KW_I | TK_KW_F
    | TK_QUAL_J | TK_QUAL_G | TK_QUAL_L | TK_POWER
    | TK_DIR_E | TK_DIR_N | TK_DIR_S | TK_DIR_W | TK_DIR_U | TK_DIR_D | TK_AND_CMP | TK_OR_CMP
    | '+' | '-' | '*' | '/' | '(' | ')' | ']' | '=' | '.' | ':' | '!' | '?' | '@' | '#' | '$' | '%'
    | '&' | '|' | '~' | '{' | '}' | '\\' | '>' | '"' | '^' | '_' | '\''
    | FN_ABS | FN_ACOS | FN_ANG | FN_ANG3 | FN_ASIN | FN_ATAN | FN_COL | FN_COS | FN_CPOS | FN_CROS
    | FN_CRUD | FN_CRUX | FN_DECL | FN_DERIVATIVES | FN_DIRC | FN_DIST | FN_DOT | FN_DROP | FN_EXP | FN_FRAG
    | FN_FRST | FN_HANG | FN_INFOGUI | FN_INFOPANEL | FN_INT | FN_ISNUM | FN_LEN | FN_LOG
    | FN_LOGX | FN_MAX | FN_MIDP | FN_MIN | FN_NINT | FN_NORM | FN_NRST | FN_NVAL | FN_ONIT | FN_PERP
    | FN_PLAX | FN_RAND | FN_REM | FN_SIN | FN_SIZE | FN_SQRT | FN_SURX | FN_TAN | FN_UPOS | FN_UVPOS
    | FN_ZIRM | CMD_HINT | CMD_INDEX | CMD_PANEL
    | TK_SYS_IN_EXPR | TK_INF_IN_EXPR | TK_INFI_IN_EXPR
    ;

/* ---------------------------------------------------- variable references */

num_var
    : TK_NUMVAR                         { gv_ref($$, $1.text, 0); }
    | TK_NUMARRAY '[' int_expr ']'      { gv_ref($$, $1.text, $3.integer); }
    | TK_RW_V '[' num_expr ']'          { gv_numbered_ref($$, 'V', $3.number); }
    | TK_V_PREFIX prefix_value          { gv_numbered_ref($$, 'V', $2.number); }
    ;

text_var
    : TK_STRVAR                         { gv_ref($$, $1.text, 0); }
    | TK_STRARRAY '[' int_expr ']'      { gv_ref($$, $1.text, $3.integer); }
    | TK_S_INDEX_WORD '[' num_expr ']'  { gv_numbered_ref($$, 'S', $3.number); }
    | TK_S_PREFIX prefix_value          { gv_numbered_ref($$, 'S', $2.number); }
    ;

point_var
    : TK_PNTVAR                         { gv_ref($$, $1.text, 0); }
    | TK_PNTARRAY '[' int_expr ']'      { gv_ref($$, $1.text, $3.integer); }
    | TK_P_WORD '[' num_expr ']'        { gv_numbered_ref($$, 'P', $3.number); }
    | TK_P_PREFIX prefix_value          { gv_numbered_ref($$, 'P', $2.number); }
    ;

/* The numeric variable the scanner gave back after a V, S or P glued to
 * its name. */
prefix_value
    : TK_NUMVAR                         { SemanticValue r; gv_ref(r, $1.text, 0); $$.number = gv_read_num(r); }
    ;

var_name
    : TK_WORD
    | TK_RW_V
    | TK_NUMVAR | TK_STRVAR | TK_PNTVAR | TK_NUMARRAY | TK_STRARRAY | TK_PNTARRAY
    | TK_V_PREFIX prefix_value          { gv_numbered_ref($$, 'V', $2.number); gv_text($$, $$.ref.name); }
    | TK_S_PREFIX prefix_value          { gv_numbered_ref($$, 'S', $2.number); gv_text($$, $$.ref.name); }
    | TK_P_PREFIX prefix_value          { gv_numbered_ref($$, 'P', $2.number); gv_text($$, $$.ref.name); }
    ;

num_range
    : TK_NUMARRAY                       { gv_whole_array($$, $1.text, 1); }
    | TK_NUMARRAY '[' int_expr '\\' int_expr ']'   { gv_ref($$, $1.text, $3.integer, $5.integer); }
    | TK_RW_V '[' int_expr '\\' int_expr ']'
        {
            gv_numbered_ref($$, 'V', $3.integer);
            $$.ref.last = $5.integer;
        }
    | TK_NUMVAR '\\' TK_NUMVAR          { gv_named_range($$, 'V', $1.text, $3.text, 0); }
    | TK_NUMVAR '\\' TK_INTEGER         { gv_named_range($$, 'V', $1.text, "", gv_int(std::strtod($3.text, nullptr))); }
    ;

text_range
    : TK_STRARRAY                       { gv_whole_array($$, $1.text, 2); }
    | TK_STRARRAY '[' int_expr '\\' int_expr ']'   { gv_ref($$, $1.text, $3.integer, $5.integer); }
    | TK_S_INDEX_WORD '[' int_expr '\\' int_expr ']'
        {
            gv_numbered_ref($$, 'S', $3.integer);
            $$.ref.last = $5.integer;
        }
    | TK_STRVAR '\\' TK_STRVAR          { gv_named_range($$, 'S', $1.text, $3.text, 0); }
    | TK_STRVAR '\\' TK_INTEGER         { gv_named_range($$, 'S', $1.text, "", gv_int(std::strtod($3.text, nullptr))); }
    ;

point_range
    : TK_PNTARRAY                       { gv_whole_array($$, $1.text, 3); }
    | TK_PNTARRAY '[' int_expr '\\' int_expr ']'   { gv_ref($$, $1.text, $3.integer, $5.integer); }
    | TK_P_WORD '[' int_expr '\\' int_expr ']'
        {
            gv_numbered_ref($$, 'P', $3.integer);
            $$.ref.last = $5.integer;
        }
    | TK_PNTVAR '\\' TK_PNTVAR          { gv_named_range($$, 'P', $1.text, $3.text, 0); }
    | TK_PNTVAR '\\' TK_INTEGER         { gv_named_range($$, 'P', $1.text, "", gv_int(std::strtod($3.text, nullptr))); }
    ;

/* ------------------------------------------ formatted I/O statements */

/* INPUT, OUTPUT, READ, WRITE, ENCODE, DECODE, REWIND, EOF, TABULATE,
 * ZIRMEL, DB and SEARCH: units, items and targets go to the
 * I/O statement layer (io_statements.h, io_units.h). */
io_statement
    : input_statement
    | output_statement
    | read_statement
    | write_statement
    | encode_statement
    | decode_statement
    | rewind_statement
    | eof_statement
    | tabulate_statement
    | zirmel_statement
    | CMD_DB db_rest end                { stmt_db_statement($2.text); }
    | CMD_SEARCH io_raw_rest end        { stmt_search($2.text); }
    ;

/* The rest of the statement read raw, before the scanner reads on, its
 * blanks kept (a command's arguments are separated by them); caret
 * references expanded (SEARCH expands its own). */
io_raw_rest
    : %empty
        {
            char text[256] = {};
            const int skipping = cmd_get_blank_skipping();
            cmd_set_blank_skipping(0);
            cmd_read_word(text, ";\n");
            cmd_set_blank_skipping(skipping);
            const char *p = text;
            while (*p == ' ' || *p == '\t') ++p;
            gv_text($$, p);
        }
    ;

io_rest
    : io_raw_rest           { char text[256] = {}; text_expand_or_report(text, $1.text); gv_text($$, text); }
    ;

/* A database statement's rest: a semicolon inside double quotes (a quoted
 * identifier, the separator) belongs to it. */
db_rest
    : %empty
        {
            char raw[256] = {}, text[256] = {};
            const int skipping = cmd_get_blank_skipping();
            cmd_set_blank_skipping(0);
            cmd_read_word_double_quoted(raw, ";\n");
            cmd_set_blank_skipping(skipping);
            const char *p = raw;
            while (*p == ' ' || *p == '\t') ++p;
            text_expand_or_report(text, p);
            gv_text($$, text);
        }
    ;

/* "#" with a unit number, or "#all" (the "#" registers "all"). */
unit_mark
    : '#'                   { grammar_option(G_OPT_ALL, "all", 3); }
    ;

unit_hash
    : unit_mark int_expr    { $$ = $2; }
    ;

unit_all
    : unit_mark OPT_ALL
    ;

/* The comma after a unit number takes "all" away again. */
unit_comma
    : ','                   { primer_disable_token(G_OPT_ALL, 0); }
    ;

input_statement
    : CMD_INPUT file_name end                       { stmt_input_file(1, $2.text); }
    | CMD_INPUT unit_hash unit_comma file_name end  { stmt_input_file($2.integer, $4.text); }
    | CMD_INPUT unit_all end                        { stmt_input_switch(1, 0); }
    | CMD_INPUT unit_hash end                       { stmt_input_switch(0, $2.integer); }
    | CMD_INPUT end                                 { stmt_input_switch(0, 1); }
    ;

output_statement
    : CMD_OUTPUT file_name output_append end        { stmt_output_file(1, $2.text, $3.integer); }
    | CMD_OUTPUT unit_hash unit_comma file_name output_append end
        { stmt_output_file($2.integer, $4.text, $5.integer); }
    | CMD_OUTPUT unit_all end                       { stmt_output_switch(1, 0); }
    | CMD_OUTPUT unit_hash end                      { stmt_output_switch(0, $2.integer); }
    | CMD_OUTPUT end                                { stmt_output_switch(0, 1); }
    ;

output_append
    : %empty                { $$.integer = 0; }
    | append_comma OPT_A    { $$.integer = 1; }
    ;

append_comma
    : ','                   { grammar_option(G_OPT_A, "a", 1); }
    ;

/* The unit of READ and WRITE: "db", "%" channel or "#" unit, and a comma
 * (which a unit number needs: an item could go on its expression); the
 * option words wait while the number is read. */
io_source
    : %empty
    | ','
    | OPT_DB io_comma               { stmt_io_source(2, 0); }
    | io_percent int_expr ','       { primer_resume(); stmt_io_source(1, $2.integer); }
    | io_hash int_expr ','          { primer_resume(); stmt_io_source(0, $2.integer); }
    ;

io_percent
    : '%'                   { primer_suspend(); }
    ;

io_hash
    : '#'                   { primer_suspend(); }
    ;

io_comma
    : %empty
    | ','
    ;

read_statement
    : read_word io_source read_items end   { stmt_read_end(); }
    ;

read_word
    : CMD_READ              { stmt_io_begin(); grammar_option(G_OPT_DB, "db", 2); read_options(); }
    ;

read_items
    : read_item
    | read_items ',' read_item
    ;

/* A target: a variable or range by its kind; "(s)" and a string; "l" or
 * "l$" (the rest of a line) and "h" or "h$" (the same, comment lines
 * kept), bare or in parentheses, with a string or the number n of S<n>.
 * The option words are registered again once a target is read, for the
 * next target. */
read_item
    : num_var               { stmt_read_item(0, name_of($1), $1.ref.index, 0, 1); }
    | point_var             { stmt_read_item(0, name_of($1), $1.ref.index, 0, 2); }
    | text_var              { stmt_read_item(0, name_of($1), $1.ref.index, 0, 3); }
    | num_range             { if ($1.ref.name[0]) stmt_read_item(0, name_of($1), $1.ref.index, $1.ref.last, 1); }
    | point_range           { if ($1.ref.name[0]) stmt_read_item(0, name_of($1), $1.ref.index, $1.ref.last, 2); }
    | text_range            { if ($1.ref.name[0]) stmt_read_item(0, name_of($1), $1.ref.index, $1.ref.last, 3); }
    | '(' OPT_IO_S ')' text_var
        { grammar_option(G_OPT_IO_S, "s", 1); stmt_read_item(0, name_of($4), $4.ref.index, 0, 3); }
    | read_line_mode text_var
        { read_options(); stmt_read_item($1.integer, name_of($2), $2.ref.index, 0, 3); }
    | read_line_mode int_expr
        {
            read_options();
            SemanticValue target;
            gv_numbered_ref(target, 'S', $2.integer);
            stmt_read_item($1.integer, name_of(target), 0, 0, 3);
        }
    ;

read_line_mode
    : OPT_IO_L              { $$.integer = 1; }
    | '(' OPT_IO_L ')'      { $$.integer = 1; }
    | OPT_IO_H              { $$.integer = 2; }
    | '(' OPT_IO_H ')'      { $$.integer = 2; }
    ;

write_statement
    : write_word io_source write_items end { stmt_write_end(); }
    ;

write_word
    : CMD_WRITE
        {
            stmt_io_begin();
            grammar_option(G_OPT_DB, "db", 2);
            grammar_option(G_OPT_Q, "q", 1);
            grammar_option(G_OPT_QD, "q$", 1);
        }
    ;

write_items
    : write_item
    | write_items ',' write_item
    ;

write_item
    : output_item           { stmt_write_item(0, $1.text, 0, 0, 3); }
    | '$' file_name         { stmt_write_file($2.text); }
    ;

encode_statement
    : encode_word text_var '=' encode_items end     { stmt_encode(name_of($2), $2.ref.index); }
    ;

encode_word
    : CMD_ENCODE            { stmt_io_begin(); grammar_option(G_OPT_Q, "q", 1); grammar_option(G_OPT_QD, "q$", 1); }
    ;

encode_items
    : output_item                       { stmt_write_item(0, $1.text, 0, 0, 3); }
    | encode_items ',' output_item      { stmt_write_item(0, $3.text, 0, 0, 3); }
    ;

decode_statement
    : decode_word text ':' read_items end   { stmt_decode($2.text); }
    ;

decode_word
    : CMD_DECODE            { stmt_io_begin(); read_options(); }
    ;

rewind_statement
    : CMD_REWIND unit_all end       { stmt_rewind(1, 0); }
    | CMD_REWIND unit_hash end      { stmt_rewind(0, $2.integer); }
    | CMD_REWIND end                { stmt_rewind(0, 1); }
    ;

/* EOF with a unit form makes the rest of the line run only at the end of
 * the unit; EOF without one tests data unit 1 at once and leaves the rest
 * of the line to the next run. */
eof_statement
    : eof_word OPT_DB ':'               { cmd_condition_statement(stmt_eof_test(2, 0)); }
    | eof_word io_percent int_expr ':'  { primer_resume(); cmd_condition_statement(stmt_eof_test(1, $3.integer)); }
    | eof_word io_hash int_expr ':'     { primer_resume(); cmd_condition_statement(stmt_eof_test(0, $3.integer)); }
    ;

eof_word
    : CMD_EOF
        {
            if (cmd_eof_operand_probe()) {
                cmd_condition_statement(stmt_eof_test(0, 1));
                set_lex_mode(0);
                grammar_set_result(0);
                YYACCEPT;
            }
            grammar_option(G_OPT_DB, "db", 2);
        }
    ;

tabulate_statement
    : tab_word end                          { tab_end(); }
    | tab_word OPT_ON end                   { tab_switch(1); tab_end(); }
    | tab_word OPT_OFF end                  { tab_switch(-1); tab_end(); }
    | tab_word tab_columns end              { tab_end(); }
    | tab_word tab_unit ',' tab_columns end { tab_end(); }
    ;

tab_word
    : CMD_TABULATE
        {
            tab_begin();
            grammar_option(G_OPT_ON, "on", 2);
            grammar_option(G_OPT_OFF, "off", 3);
            tab_alignment_options();
        }
    ;

tab_unit
    : '%' int_expr          { tab_unit(1, $2.integer); }
    | '#' int_expr          { tab_unit(0, $2.integer); }
    ;

tab_columns
    : tab_column
    | tab_columns ',' tab_column
    ;

tab_column
    : tab_value tab_alignment           { tab_column_value($1.number, $2.integer); }
    | num_range                         { if ($1.ref.name[0]) tab_column_range(name_of($1), $1.ref.index, $1.ref.last); }
    | OPT_TAB_VS int_expr '\\' int_expr
        { grammar_option(G_OPT_TAB_VS, "vs?", 2); tab_column_vs($2.integer, $4.integer); }
    | tab_open tab_columns ')'          { tab_group(0); }
    ;

tab_open
    : '('                   { tab_group(1); }
    ;

/* A column: a number, a numeric variable or a plug-in number, with one
 * more operation and a numeric expression after it. */
tab_value
    : tab_atom
    | tab_atom '+' num_expr     { $$.number = $1.number + $3.number; }
    | tab_atom '-' num_expr     { $$.number = $1.number - $3.number; }
    | tab_atom '*' num_expr     { $$.number = $1.number * $3.number; }
    | tab_atom '/' num_expr     { $$.number = expr_divide($1.number, $3.number); }
    ;

tab_atom
    : number
    | num_var               { $$.number = gv_read_num($1); }
    | TK_PLUGIN_FN_1        { $$.number = cus_result_number(); }
    ;

tab_alignment
    : %empty                { $$.integer = 0; }
    | OPT_TAB_L             { tab_alignment_options(); $$.integer = 0; }
    | OPT_R                 { tab_alignment_options(); $$.integer = 1; }
    | OPT_TAB_P             { tab_alignment_options(); $$.integer = 2; }
    | OPT_TAB_M             { tab_alignment_options(); $$.integer = 3; }
    ;

/* ZIRMEL alone or with a channel closes it; with "r", "w" or "rw" the
 * rest of the statement is the command started on the channel. */
zirmel_statement
    : zirmel_word end                               { stmt_channel_close(1); }
    | zirmel_word '%' int_expr end                  { stmt_channel_close($3.integer); }
    | zirmel_word zirmel_mode ',' io_rest end       { stmt_channel_open(1, $2.integer, $4.text); }
    | zirmel_word '%' int_expr ',' zirmel_mode ',' io_rest end
        { stmt_channel_open($3.integer, $5.integer, $7.text); }
    ;

zirmel_word
    : CMD_ZIRMEL
        {
            grammar_option(G_OPT_R, "r", 1);
            grammar_option(G_OPT_W, "w", 1);
            grammar_option(G_OPT_RW, "rw", 2);
        }
    ;

zirmel_mode
    : OPT_R                 { $$.integer = 1; }
    | OPT_W                 { $$.integer = 2; }
    | OPT_RW                { $$.integer = 3; }
    ;

/* ---------------------------------------------------- auxiliary statements */

/* The second start symbol: one statement text that a family parser has
 * built and pushed back (SAVE's stack number and file name, SEARCH's
 * numbers, a starred point of an item-creation statement). A run ends
 * with its statement: what follows in the input is no part of it. */
aux_statement
    : CMD_SAVE '#' ',' int_expr end                 { aux_save_number($4.integer); YYACCEPT; }
    | CMD_SAVE '#' ',' int_expr ',' text end        { aux_save_number($4.integer); aux_save_file($6.text); YYACCEPT; }
    | CMD_SAVE '$' ',' text end                     { aux_save_file($4.text); YYACCEPT; }
    | CMD_SAVE '$' ',' text ',' int_expr end        { aux_save_file($4.text); aux_save_number($6.integer); YYACCEPT; }
    | TK_STAR_SPECIAL point_expr end                { aux_construction_point($2.point); YYACCEPT; }
    | CMD_SEARCH '#' int_expr end                   { aux_search_setting($3.integer); YYACCEPT; }
    | CMD_SEARCH '&' int_expr '\\' int_expr end     { aux_search_pair($3.integer, $5.integer); YYACCEPT; }
    ;

/* The operands of the command-family grammars (family_operands.h): one
 * point or number expression; the token read after it goes back to the
 * family with the value. */
family_point
    : point_expr                { family_operand_point($1.point, yychar, yylval); YYACCEPT; }
    ;

family_number
    : num_expr                  { family_operand_number($1.number, yychar, yylval); YYACCEPT; }
    ;

family_text
    : text_expr                 { family_operand_text($1.text, yychar, yylval); YYACCEPT; }
    ;

/* LOAD names a plug-in library: loaded, or unloaded when already loaded. */
load_statement
    : CMD_LOAD plugin_name end      { cus_load_library($2.text); }
    ;

plugin_name
    : file_name_first file_name_rest    { gv_text($$, grammar_plain_name_end(std::string($1.text) + $2.text)); }
    ;

/* ------------------------------------------------------------- file names */

/* The longest run of tokens that can belong to a name, blanks included
 * (the scanner returns them while the name is read) and option words off;
 * "<" number ">" inserts the formatted number. */
file_name
    : file_name_first file_name_rest    { gv_text($$, grammar_file_name_end(std::string($1.text) + $2.text)); }
    ;

file_name_first
    : file_name_piece       { grammar_file_name_begin(); $$ = $1; }
    ;

file_name_rest
    : %empty                { gv_text($$, ""); }
    | file_name_rest file_name_piece    { gv_append($$, $2.text); }
    ;

file_name_piece
    : file_name_token
    | '<' num_expr '>'      { gv_text($$, gv_number_text($2.number)); }
    ;

file_name_token
    : TK_WORD | TK_INTEGER | TK_REAL | TK_INCH_NUMBER | TK_FEET_NUMBER | TK_NUMVAR | TK_NUMARRAY | TK_STRVAR
    | TK_STRARRAY | TK_S_WORD | TK_PNTVAR | TK_PNTARRAY | TK_P_WORD | TK_PN_WORD | TK_S_INDEX_WORD
    | TK_V_PREFIX | TK_S_PREFIX | TK_P_PREFIX | TK_PNS_PREFIX | TK_PNS_WORD | TK_PN_STRARRAY | TK_PN_STRVAR
    | TK_RW_P0 | TK_RW_C | TK_RW_B1 | TK_RW_B2 | TK_RW_PI | TK_RW_VB | TK_RW_V | TK_RW_M | TK_RW_T | TK_RW_D
    | TK_RW_MN | TK_RW_BN | TK_RW_LN | TK_RW_RN | TK_RW_WT | TK_RW_SL | TK_RW_SB | TK_RW_SE | TK_RW_ST
    | TK_QUAL_T | TK_QUAL_A | TK_QUAL_B | TK_QUAL_H | TK_INCH | TK_FEET | TK_KW_I | TK_KW_F
    | TK_QUAL_J | TK_QUAL_G | TK_QUAL_L | TK_DIR_E | TK_DIR_N | TK_DIR_S | TK_DIR_W | TK_DIR_U | TK_DIR_D
    | TK_POWER | TK_CONCAT
    | ' ' | ':' | '~' | '{' | '}' | '|' | '\'' | '_' | '^' | '[' | ']' | '\\' | '@' | '?' | '/' | '.'
    | '-' | '+' | '*' | '"' | '&' | '!'
    ;

/* ----------------------------------------------------------- output lists */

/* Items joined by one blank; a trailing comma is allowed. */
output_list
    : output_items
    | output_items ','
    ;

output_items
    : output_item
    | output_items ',' output_item      { gv_append($$, " "); gv_append($$, $3.text); }
    ;

output_item
    : plain_output_item
    | '@' plain_output_item             { gv_text($$, std::string("[") + $2.text + "]"); }
    ;

plain_output_item
    : text_expr
    | num_expr              { gv_text($$, gv_number_text($1.number)); }
    | point_ref             { gv_text($$, gv_point_text($1.point)); }
    | TK_KW_F               { double p[3]; rw_point(TK_KW_F, p); gv_text($$, gv_point_text(p)); }
    | TK_KW_I               { double p[3]; rw_point(TK_KW_I, p); gv_text($$, gv_point_text(p)); }
    | num_range             { char t[256]; t[0] = 0; if ($1.ref.name[0]) prs_format_num_range(t, name_of($1), $1.ref.index, $1.ref.last); gv_text($$, t); }
    | text_range            { char t[256]; t[0] = 0; if ($1.ref.name[0]) prs_format_str_range(t, name_of($1), $1.ref.index, $1.ref.last, 0); gv_text($$, t); }
    | point_range           { char t[256]; t[0] = 0; if ($1.ref.name[0]) prs_format_pnt_range(t, name_of($1), $1.ref.index, $1.ref.last); gv_text($$, t); }
    | CMD_DATA '(' var_name data_index data_file ')'
        {
            char t[256];
            stmt_eval_number_text(t, $3.text, $4.ref.index, $5.text, $4.ref.last);
            gv_text($$, t);
        }
    | quote_word text_range
        { char t[256]; t[0] = 0; if ($2.ref.name[0]) prs_format_str_range(t, name_of($2), $2.ref.index, $2.ref.last, 1); gv_text($$, t); }
    | quote_word text_var
        {
            char quoted[140];
            text_quote(quoted, gv_read_str($2).c_str());
            gv_text($$, quoted);
        }
    ;

quote_word
    : OPT_Q                 { grammar_option(G_OPT_Q, "q", 1); }
    | OPT_QD                { grammar_option(G_OPT_QD, "q$", 1); }
    | '(' OPT_Q ')'         { grammar_option(G_OPT_Q, "q", 1); }
    ;

/* ------------------------------------------------------------- conditions */

/* Comparisons joined from left to right by "&" (and) and "|" (or). */
condition
    : comparison
    | condition '&' comparison  { $$.integer = cond_combine($1.integer, 1, $3.integer); }
    | condition '|' comparison  { $$.integer = cond_combine($1.integer, 2, $3.integer); }
    ;

comparison
    : '(' condition ')'     { $$ = $2; }
    | number_comparison
    | point_comparison
    | text_comparison
    ;

number_comparison
    : num_expr compare num_expr { $$.integer = cond_compare_num($1.number, $3.number); }
    | number_comparison and_or compare num_expr
        { $$.integer = cond_combine($1.integer, $2.integer, cond_compare_num_again($4.number)); }
    ;

/* The closing parenthesis of a point comparison is not typed: the operand
 * reader puts it into the input where the second operand ends. */
point_comparison
    : point_expr_nt compare { cond_read_operand(); } point_expr_nt ')'
        { $$.integer = cond_compare_pnt($1.point, $4.point); }
    | point_comparison and_or compare { cond_read_operand(); } point_expr_nt ')'
        { $$.integer = cond_combine($1.integer, $2.integer, cond_compare_pnt_again($5.point)); }
    ;

text_comparison
    : text_primary text_compare text_operand
        { $$.integer = cond_compare_str($1.text, $3.text); }
    | text_comparison and_or text_compare text_operand
        { $$.integer = cond_combine($1.integer, $2.integer, cond_compare_str_again($4.text)); }
    ;

text_operand
    : text_expr             { cond_set_state(0); $$ = $1; }
    | star text_expr        { cond_set_state(1); $$ = $2; }
    | raw_operand           { cond_set_state(0); $$ = $1; }
    | star raw_operand      { cond_set_state(1); $$ = $2; }
    ;

star
    : '*'
    | TK_STAR_SPECIAL
    ;

/* A single token of raw text, completed from the input without blanks. */
raw_operand
    : raw_operand_token     { char t[256]; cond_read_text_operand(t, $1.text); gv_text($$, t); }
    ;

raw_operand_token
    : TK_WORD | TK_INTEGER | TK_REAL | TK_INCH_NUMBER | TK_FEET_NUMBER | TK_NUMVAR | TK_PNTVAR
    | TK_S_WORD | TK_P_WORD | TK_RW_P0 | TK_RW_C | TK_RW_B1 | TK_RW_B2 | TK_RW_PI | TK_RW_V | TK_RW_M
    | TK_DIR_E | TK_DIR_N | TK_DIR_S | TK_DIR_W | TK_DIR_U | TK_DIR_D | TK_KW_I | TK_KW_F
    | TK_QUAL_J | TK_QUAL_G | TK_QUAL_L | '.' | '-' | '+' | '?' | '!' | '#' | '$' | '/' | '~'
    ;

and_or
    : TK_AND_CMP            { $$.integer = 1; }
    | TK_OR_CMP             { $$.integer = 2; }
    ;

compare
    : '='                   { cond_op_eq(); }
    | '<'                   { cond_op_lt(); }
    | '>'                   { cond_op_gt(); }
    | '<' '='               { cond_op_le(); }
    | '=' '<'               { cond_op_le(); }
    | '>' '='               { cond_op_ge(); }
    | '=' '>'               { cond_op_ge(); }
    | '<' '>'               { cond_op_ne(); }
    | '>' '<'               { cond_op_ne(); }
    ;

text_compare
    : '='                   { cond_op_eq(); }
    | '<'                   { cond_op_lt(); }
    | '>'                   { cond_op_gt(); }
    | '<' '='               { cond_op_le(); }
    | '>' '='               { cond_op_ge(); }
    | '=' '>'               { cond_op_ge(); }
    | '<' '>'               { cond_op_ne(); }
    ;

%%

int main_yylex(SemanticValue *value) { return main_grammar_token(value); }

void main_yyerror(const char *message) {
    if (!grammar_aux_mode()) grammar_report_error(message);
}

int main_grammar_parse_aux() {
    kept_line_spoil();
    const GrammarRunState outer = grammar_begin_run();
    const int saved_mode = grammar_aux_mode();
    grammar_set_aux_mode(1);
    const int parsed = main_yyparse_aux_statement().yystatus;
    if (parsed != 0) grammar_aux_recover();
    grammar_set_aux_mode(saved_mode);
    grammar_end_run(outer);
    return parsed == 0 ? 0 : 1;
}

int main_grammar_parse_family_operand(int kind) {
    kept_line_spoil();
    const GrammarRunState outer = grammar_begin_run();
    const int saved_mode = grammar_aux_mode();
    grammar_set_aux_mode(1);
    const int parsed = kind == kFamilyOperandPoint   ? main_yyparse_family_point().yystatus
                       : kind == kFamilyOperandText ? main_yyparse_family_text().yystatus
                                                    : main_yyparse_family_number().yystatus;
    grammar_set_aux_mode(saved_mode);
    grammar_end_run(outer);
    return parsed == 0 ? 0 : 1;
}

int parse_main_statement(void) {
    int kept = 0;
    if (kept_line_run(&kept)) return kept;
    return parse_main_statement_parsed();
}

int parse_main_statement_parsed(void) {
    kept_line_parse_begin();
    const GrammarRunState outer = grammar_begin_run();
    const int parsed = main_yyparse();
    const int result = grammar_end_run(outer);
    kept_line_parse_end(parsed, result);
    return parsed == 0 ? result : 1;
}

// The grammar's token numbers are those of the scanner and the tables.
static_assert(int(G_TK_SKIPPED_WORD) == int(TK_SKIPPED_WORD), "TK_SKIPPED_WORD");
static_assert(int(G_TK_INTEGER) == int(TK_INTEGER), "TK_INTEGER");
static_assert(int(G_TK_REAL) == int(TK_REAL), "TK_REAL");
static_assert(int(G_TK_STRING) == int(TK_STRING), "TK_STRING");
static_assert(int(G_TK_INCH_NUMBER) == int(TK_INCH_NUMBER), "TK_INCH_NUMBER");
static_assert(int(G_TK_FEET_NUMBER) == int(TK_FEET_NUMBER), "TK_FEET_NUMBER");
static_assert(int(G_TK_NUMVAR) == int(TK_NUMVAR), "TK_NUMVAR");
static_assert(int(G_TK_NUMARRAY) == int(TK_NUMARRAY), "TK_NUMARRAY");
static_assert(int(G_TK_WORD) == int(TK_WORD), "TK_WORD");
static_assert(int(G_TK_STRVAR) == int(TK_STRVAR), "TK_STRVAR");
static_assert(int(G_TK_STRARRAY) == int(TK_STRARRAY), "TK_STRARRAY");
static_assert(int(G_TK_S_WORD) == int(TK_S_WORD), "TK_S_WORD");
static_assert(int(G_TK_PNTVAR) == int(TK_PNTVAR), "TK_PNTVAR");
static_assert(int(G_TK_PNTARRAY) == int(TK_PNTARRAY), "TK_PNTARRAY");
static_assert(int(G_TK_P_WORD) == int(TK_P_WORD), "TK_P_WORD");
static_assert(int(G_TK_PN_WORD) == int(TK_PN_WORD), "TK_PN_WORD");
static_assert(int(G_TK_S_INDEX_WORD) == int(TK_S_INDEX_WORD), "TK_S_INDEX_WORD");
static_assert(int(G_TK_V_PREFIX) == int(TK_V_PREFIX), "TK_V_PREFIX");
static_assert(int(G_TK_S_PREFIX) == int(TK_S_PREFIX), "TK_S_PREFIX");
static_assert(int(G_TK_P_PREFIX) == int(TK_P_PREFIX), "TK_P_PREFIX");
static_assert(int(G_TK_PNS_PREFIX) == int(TK_PNS_PREFIX), "TK_PNS_PREFIX");
static_assert(int(G_TK_PNS_WORD) == int(TK_PNS_WORD), "TK_PNS_WORD");
static_assert(int(G_TK_PN_STRARRAY) == int(TK_PN_STRARRAY), "TK_PN_STRARRAY");
static_assert(int(G_TK_PN_STRVAR) == int(TK_PN_STRVAR), "TK_PN_STRVAR");
static_assert(int(G_TK_TEXT_MARK) == int(TK_TEXT_MARK), "TK_TEXT_MARK");
static_assert(int(G_TK_DATE_MARK) == int(TK_DATE_MARK), "TK_DATE_MARK");
static_assert(int(G_TK_CONCAT) == int(TK_CONCAT), "TK_CONCAT");
static_assert(int(G_TK_HOOKED) == int(TK_HOOKED), "TK_HOOKED");
static_assert(int(G_TK_RW_P0) == int(TK_RW_P0), "TK_RW_P0");
static_assert(int(G_TK_RW_C) == int(TK_RW_C), "TK_RW_C");
static_assert(int(G_TK_RW_B1) == int(TK_RW_B1), "TK_RW_B1");
static_assert(int(G_TK_RW_B2) == int(TK_RW_B2), "TK_RW_B2");
static_assert(int(G_TK_RW_PI) == int(TK_RW_PI), "TK_RW_PI");
static_assert(int(G_TK_RW_VB) == int(TK_RW_VB), "TK_RW_VB");
static_assert(int(G_TK_RW_V) == int(TK_RW_V), "TK_RW_V");
static_assert(int(G_TK_RW_M) == int(TK_RW_M), "TK_RW_M");
static_assert(int(G_TK_RW_T) == int(TK_RW_T), "TK_RW_T");
static_assert(int(G_TK_RW_D) == int(TK_RW_D), "TK_RW_D");
static_assert(int(G_TK_RW_MN) == int(TK_RW_MN), "TK_RW_MN");
static_assert(int(G_TK_RW_BN) == int(TK_RW_BN), "TK_RW_BN");
static_assert(int(G_TK_RW_LN) == int(TK_RW_LN), "TK_RW_LN");
static_assert(int(G_TK_RW_RN) == int(TK_RW_RN), "TK_RW_RN");
static_assert(int(G_TK_RW_WT) == int(TK_RW_WT), "TK_RW_WT");
static_assert(int(G_TK_RW_SL) == int(TK_RW_SL), "TK_RW_SL");
static_assert(int(G_TK_RW_SB) == int(TK_RW_SB), "TK_RW_SB");
static_assert(int(G_TK_RW_SE) == int(TK_RW_SE), "TK_RW_SE");
static_assert(int(G_TK_RW_ST) == int(TK_RW_ST), "TK_RW_ST");
static_assert(int(G_TK_QUAL_T) == int(TK_QUAL_T), "TK_QUAL_T");
static_assert(int(G_TK_QUAL_A) == int(TK_QUAL_A), "TK_QUAL_A");
static_assert(int(G_TK_QUAL_B) == int(TK_QUAL_B), "TK_QUAL_B");
static_assert(int(G_TK_QUAL_H) == int(TK_QUAL_H), "TK_QUAL_H");
static_assert(int(G_TK_INCH) == int(TK_INCH), "TK_INCH");
static_assert(int(G_TK_FEET) == int(TK_FEET), "TK_FEET");
static_assert(int(G_TK_KW_I) == int(TK_KW_I), "TK_KW_I");
static_assert(int(G_TK_KW_F) == int(TK_KW_F), "TK_KW_F");
static_assert(int(G_TK_QUAL_J) == int(TK_QUAL_J), "TK_QUAL_J");
static_assert(int(G_TK_QUAL_G) == int(TK_QUAL_G), "TK_QUAL_G");
static_assert(int(G_TK_QUAL_L) == int(TK_QUAL_L), "TK_QUAL_L");
static_assert(int(G_TK_PLUGIN_FN_1) == int(TK_PLUGIN_FN_1), "TK_PLUGIN_FN_1");
static_assert(int(G_TK_PLUGIN_FN_2) == int(TK_PLUGIN_FN_2), "TK_PLUGIN_FN_2");
static_assert(int(G_TK_PLUGIN_FN_3) == int(TK_PLUGIN_FN_3), "TK_PLUGIN_FN_3");
static_assert(int(G_TK_POWER) == int(TK_POWER), "TK_POWER");
static_assert(int(G_TK_DIR_E) == int(TK_DIR_E), "TK_DIR_E");
static_assert(int(G_TK_DIR_N) == int(TK_DIR_N), "TK_DIR_N");
static_assert(int(G_TK_DIR_S) == int(TK_DIR_S), "TK_DIR_S");
static_assert(int(G_TK_DIR_W) == int(TK_DIR_W), "TK_DIR_W");
static_assert(int(G_TK_DIR_U) == int(TK_DIR_U), "TK_DIR_U");
static_assert(int(G_TK_DIR_D) == int(TK_DIR_D), "TK_DIR_D");
static_assert(int(G_TK_AND_CMP) == int(TK_AND_CMP), "TK_AND_CMP");
static_assert(int(G_TK_OR_CMP) == int(TK_OR_CMP), "TK_OR_CMP");
static_assert(int(G_TK_FN_SYS) == int(TK_FN_SYS), "TK_FN_SYS");
static_assert(int(G_TK_FN_INF) == int(TK_FN_INF), "TK_FN_INF");
static_assert(int(G_TK_FN_INFI) == int(TK_FN_INFI), "TK_FN_INFI");
static_assert(int(G_TK_SYS_IN_EXPR) == int(TK_SYS_IN_EXPR), "TK_SYS_IN_EXPR");
static_assert(int(G_TK_INF_IN_EXPR) == int(TK_INF_IN_EXPR), "TK_INF_IN_EXPR");
static_assert(int(G_TK_INFI_IN_EXPR) == int(TK_INFI_IN_EXPR), "TK_INFI_IN_EXPR");
static_assert(int(G_TK_STAR_SPECIAL) == int(TK_STAR_SPECIAL), "TK_STAR_SPECIAL");
static_assert(int(G_TK_FORMAT_OPEN) == int(TK_FORMAT_OPEN), "TK_FORMAT_OPEN");
static_assert(int(G_CMD_LET) == int(CMD_LET), "CMD_LET");
static_assert(int(G_CMD_DATA) == int(CMD_DATA), "CMD_DATA");
static_assert(int(G_CMD_RETRIEVE) == int(CMD_RETRIEVE), "CMD_RETRIEVE");
static_assert(int(G_CMD_VARIABLES) == int(CMD_VARIABLES), "CMD_VARIABLES");
static_assert(int(G_CMD_IF) == int(CMD_IF), "CMD_IF");
static_assert(int(G_CMD_ELSE) == int(CMD_ELSE), "CMD_ELSE");
static_assert(int(G_CMD_WHILE) == int(CMD_WHILE), "CMD_WHILE");
static_assert(int(G_CMD_FOR) == int(CMD_FOR), "CMD_FOR");
static_assert(int(G_CMD_NEXT) == int(CMD_NEXT), "CMD_NEXT");
static_assert(int(G_CMD_GOTO) == int(CMD_GOTO), "CMD_GOTO");
static_assert(int(G_CMD_JUMP) == int(CMD_JUMP), "CMD_JUMP");
static_assert(int(G_CMD_LABEL) == int(CMD_LABEL), "CMD_LABEL");
static_assert(int(G_CMD_IFERROR) == int(CMD_IFERROR), "CMD_IFERROR");
static_assert(int(G_CMD_IFYES) == int(CMD_IFYES), "CMD_IFYES");
static_assert(int(G_CMD_IFNO) == int(CMD_IFNO), "CMD_IFNO");
static_assert(int(G_CMD_IFOK) == int(CMD_IFOK), "CMD_IFOK");
static_assert(int(G_CMD_SLEEP) == int(CMD_SLEEP), "CMD_SLEEP");
static_assert(int(G_CMD_MTHREAD) == int(CMD_MTHREAD), "CMD_MTHREAD");
static_assert(int(G_CMD_ASK) == int(CMD_ASK), "CMD_ASK");
static_assert(int(G_CMD_ECHO) == int(CMD_ECHO), "CMD_ECHO");
static_assert(int(G_CMD_STEP) == int(CMD_STEP), "CMD_STEP");
static_assert(int(G_CMD_ONINTR) == int(CMD_ONINTR), "CMD_ONINTR");
static_assert(int(G_CMD_PAUSE) == int(CMD_PAUSE), "CMD_PAUSE");
static_assert(int(G_CMD_BREAK) == int(CMD_BREAK), "CMD_BREAK");
static_assert(int(G_CMD_EXIT) == int(CMD_EXIT), "CMD_EXIT");
static_assert(int(G_CMD_DO) == int(CMD_DO), "CMD_DO");
static_assert(int(G_CMD_CALL) == int(CMD_CALL), "CMD_CALL");
static_assert(int(G_CMD_ARGUMENTS) == int(CMD_ARGUMENTS), "CMD_ARGUMENTS");
static_assert(int(G_CMD_NUMERICS) == int(CMD_NUMERICS), "CMD_NUMERICS");
static_assert(int(G_CMD_STRINGS) == int(CMD_STRINGS), "CMD_STRINGS");
static_assert(int(G_CMD_POINTS) == int(CMD_POINTS), "CMD_POINTS");
static_assert(int(G_CMD_DATABASE) == int(CMD_DATABASE), "CMD_DATABASE");
static_assert(int(G_CMD_ZEROISE) == int(CMD_ZEROISE), "CMD_ZEROISE");
static_assert(int(G_CMD_END) == int(CMD_END), "CMD_END");
static_assert(int(G_CMD_NONE) == int(CMD_NONE), "CMD_NONE");
static_assert(int(G_CMD_TELL) == int(CMD_TELL), "CMD_TELL");
static_assert(int(G_CMD_LOAD) == int(CMD_LOAD), "CMD_LOAD");
static_assert(int(G_CMD_SAVE) == int(CMD_SAVE), "CMD_SAVE");
static_assert(int(G_CMD_SEARCH) == int(CMD_SEARCH), "CMD_SEARCH");
static_assert(int(G_CMD_DEGREES) == int(CMD_DEGREES), "CMD_DEGREES");
static_assert(int(G_CMD_RADIANS) == int(CMD_RADIANS), "CMD_RADIANS");
static_assert(int(G_CMD_GRADIANS) == int(CMD_GRADIANS), "CMD_GRADIANS");
static_assert(int(G_CMD_SIGNIFICANCE) == int(CMD_SIGNIFICANCE), "CMD_SIGNIFICANCE");
static_assert(int(G_CMD_MOVE) == int(CMD_MOVE), "CMD_MOVE");
static_assert(int(G_CMD_POPUP) == int(CMD_POPUP), "CMD_POPUP");
static_assert(int(G_CMD_CHOICE) == int(CMD_CHOICE), "CMD_CHOICE");
static_assert(int(G_CMD_OPTIONS) == int(CMD_OPTIONS), "CMD_OPTIONS");
static_assert(int(G_CMD_BSPLINE) == int(CMD_BSPLINE), "CMD_BSPLINE");
static_assert(int(G_CMD_DATE) == int(CMD_DATE), "CMD_DATE");
static_assert(int(G_CMD_TIME) == int(CMD_TIME), "CMD_TIME");
static_assert(int(G_CMD_ENVIRONMENT) == int(CMD_ENVIRONMENT), "CMD_ENVIRONMENT");
static_assert(int(G_CMD_FILE) == int(CMD_FILE), "CMD_FILE");
static_assert(int(G_CMD_HINT) == int(CMD_HINT), "CMD_HINT");
static_assert(int(G_CMD_INDEX) == int(CMD_INDEX), "CMD_INDEX");
static_assert(int(G_CMD_PANEL) == int(CMD_PANEL), "CMD_PANEL");
static_assert(int(G_CMD_PATH) == int(CMD_PATH), "CMD_PATH");
static_assert(int(G_CMD_SFB) == int(CMD_SFB), "CMD_SFB");
static_assert(int(G_CMD_SYSENV) == int(CMD_SYSENV), "CMD_SYSENV");
static_assert(int(G_CMD_TEXT) == int(CMD_TEXT), "CMD_TEXT");
static_assert(int(G_CMD_TRIM) == int(CMD_TRIM), "CMD_TRIM");
static_assert(int(G_CMD_INPUT) == int(CMD_INPUT), "CMD_INPUT");
static_assert(int(G_CMD_OUTPUT) == int(CMD_OUTPUT), "CMD_OUTPUT");
static_assert(int(G_CMD_READ) == int(CMD_READ), "CMD_READ");
static_assert(int(G_CMD_WRITE) == int(CMD_WRITE), "CMD_WRITE");
static_assert(int(G_CMD_ENCODE) == int(CMD_ENCODE), "CMD_ENCODE");
static_assert(int(G_CMD_DECODE) == int(CMD_DECODE), "CMD_DECODE");
static_assert(int(G_CMD_REWIND) == int(CMD_REWIND), "CMD_REWIND");
static_assert(int(G_CMD_EOF) == int(CMD_EOF), "CMD_EOF");
static_assert(int(G_CMD_TABULATE) == int(CMD_TABULATE), "CMD_TABULATE");
static_assert(int(G_CMD_ZIRMEL) == int(CMD_ZIRMEL), "CMD_ZIRMEL");
static_assert(int(G_CMD_DB) == int(CMD_DB), "CMD_DB");
static_assert(int(G_FN_ABS) == int(FN_ABS), "FN_ABS");
static_assert(int(G_FN_ACOS) == int(FN_ACOS), "FN_ACOS");
static_assert(int(G_FN_ANG) == int(FN_ANG), "FN_ANG");
static_assert(int(G_FN_ANG3) == int(FN_ANG3), "FN_ANG3");
static_assert(int(G_FN_ASIN) == int(FN_ASIN), "FN_ASIN");
static_assert(int(G_FN_ATAN) == int(FN_ATAN), "FN_ATAN");
static_assert(int(G_FN_ATT) == int(FN_ATT), "FN_ATT");
static_assert(int(G_FN_ATTI) == int(FN_ATTI), "FN_ATTI");
static_assert(int(G_FN_CLAS) == int(FN_CLAS), "FN_CLAS");
static_assert(int(G_FN_COL) == int(FN_COL), "FN_COL");
static_assert(int(G_FN_COS) == int(FN_COS), "FN_COS");
static_assert(int(G_FN_CPOS) == int(FN_CPOS), "FN_CPOS");
static_assert(int(G_FN_CROS) == int(FN_CROS), "FN_CROS");
static_assert(int(G_FN_CRUD) == int(FN_CRUD), "FN_CRUD");
static_assert(int(G_FN_CRUX) == int(FN_CRUX), "FN_CRUX");
static_assert(int(G_FN_DECL) == int(FN_DECL), "FN_DECL");
static_assert(int(G_FN_DERIVATIVES) == int(FN_DERIVATIVES), "FN_DERIVATIVES");
static_assert(int(G_FN_DIRC) == int(FN_DIRC), "FN_DIRC");
static_assert(int(G_FN_DIST) == int(FN_DIST), "FN_DIST");
static_assert(int(G_FN_DOT) == int(FN_DOT), "FN_DOT");
static_assert(int(G_FN_DROP) == int(FN_DROP), "FN_DROP");
static_assert(int(G_FN_EXP) == int(FN_EXP), "FN_EXP");
static_assert(int(G_FN_FMT) == int(FN_FMT), "FN_FMT");
static_assert(int(G_FN_FORMAT) == int(FN_FORMAT), "FN_FORMAT");
static_assert(int(G_FN_FRAG) == int(FN_FRAG), "FN_FRAG");
static_assert(int(G_FN_FRST) == int(FN_FRST), "FN_FRST");
static_assert(int(G_FN_FULL) == int(FN_FULL), "FN_FULL");
static_assert(int(G_FN_HANG) == int(FN_HANG), "FN_HANG");
static_assert(int(G_FN_IND) == int(FN_IND), "FN_IND");
static_assert(int(G_FN_INDI) == int(FN_INDI), "FN_INDI");
static_assert(int(G_FN_INFOGUI) == int(FN_INFOGUI), "FN_INFOGUI");
static_assert(int(G_FN_INFOPANEL) == int(FN_INFOPANEL), "FN_INFOPANEL");
static_assert(int(G_FN_INT) == int(FN_INT), "FN_INT");
static_assert(int(G_FN_INVOKE) == int(FN_INVOKE), "FN_INVOKE");
static_assert(int(G_FN_ISNUM) == int(FN_ISNUM), "FN_ISNUM");
static_assert(int(G_FN_LEN) == int(FN_LEN), "FN_LEN");
static_assert(int(G_FN_LOG) == int(FN_LOG), "FN_LOG");
static_assert(int(G_FN_LOGX) == int(FN_LOGX), "FN_LOGX");
static_assert(int(G_FN_LOW) == int(FN_LOW), "FN_LOW");
static_assert(int(G_FN_LTRIM) == int(FN_LTRIM), "FN_LTRIM");
static_assert(int(G_FN_M) == int(FN_M), "FN_M");
static_assert(int(G_FN_MAX) == int(FN_MAX), "FN_MAX");
static_assert(int(G_FN_MIDP) == int(FN_MIDP), "FN_MIDP");
static_assert(int(G_FN_MIN) == int(FN_MIN), "FN_MIN");
static_assert(int(G_FN_NINT) == int(FN_NINT), "FN_NINT");
static_assert(int(G_FN_NORM) == int(FN_NORM), "FN_NORM");
static_assert(int(G_FN_NRST) == int(FN_NRST), "FN_NRST");
static_assert(int(G_FN_NVAL) == int(FN_NVAL), "FN_NVAL");
static_assert(int(G_FN_ONIT) == int(FN_ONIT), "FN_ONIT");
static_assert(int(G_FN_PARAM) == int(FN_PARAM), "FN_PARAM");
static_assert(int(G_FN_PERP) == int(FN_PERP), "FN_PERP");
static_assert(int(G_FN_PLAX) == int(FN_PLAX), "FN_PLAX");
static_assert(int(G_FN_RAND) == int(FN_RAND), "FN_RAND");
static_assert(int(G_FN_REM) == int(FN_REM), "FN_REM");
static_assert(int(G_FN_RTRIM) == int(FN_RTRIM), "FN_RTRIM");
static_assert(int(G_FN_SIN) == int(FN_SIN), "FN_SIN");
static_assert(int(G_FN_SIZE) == int(FN_SIZE), "FN_SIZE");
static_assert(int(G_FN_SQRT) == int(FN_SQRT), "FN_SQRT");
static_assert(int(G_FN_SURX) == int(FN_SURX), "FN_SURX");
static_assert(int(G_FN_TAN) == int(FN_TAN), "FN_TAN");
static_assert(int(G_FN_TEXI) == int(FN_TEXI), "FN_TEXI");
static_assert(int(G_FN_UPOS) == int(FN_UPOS), "FN_UPOS");
static_assert(int(G_FN_UPP) == int(FN_UPP), "FN_UPP");
static_assert(int(G_FN_UVPOS) == int(FN_UVPOS), "FN_UVPOS");
static_assert(int(G_FN_ZIRM) == int(FN_ZIRM), "FN_ZIRM");
static_assert(int(G_FAMILY_WORD) == int(kTokenFamilyWord), "FAMILY_WORD");
static_assert(int(G_UNBUILT_STATEMENT) == int(kTokenUnbuiltStatement), "UNBUILT_STATEMENT");
