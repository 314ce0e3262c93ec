/* The grammar of the selection statements: SELECT, NEAREST, IDENTIFY,
 * INCLUDE and EXCLUDE with their operands (a point, a type list, a result
 * list), HIGHLIGHT with its skip list, CHECK and QCHECK, and LOCI. The
 * statement reaches it with its command word queued first; tokens come
 * from the family's shared reader (model_tokens.h). The statement end
 * runs the worker.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/model/model_tokens.h"
#include "commands/model/selection/selection_commands.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

static int sel_yylex(SemanticValue *value) { return mdl_yylex(value); }
static void sel_yyerror(const char *message) { mdl_yyerror(message); }
}

%define api.prefix {sel_yy}
%define api.token.prefix {M_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_SELECT 1336
%token CMD_NEAREST 1235
%token CMD_IDENTIFY 1173
%token CMD_INCLUDE 1183
%token CMD_EXCLUDE 1122
%token CMD_HIGHLIGHT 1167
%token CMD_CHECK 1050
%token CMD_QCHECK 1293
%token CMD_LOCI 1212

%token TK_PNTVAR 268

%token SW_HIGHLIGHT 4201 SW_BUFFER 4202 SW_ANY 4203 SW_PFILE 4204 SW_LETTER 4205 SW_SHAPE_LETTER 4206
%token SW_TOLERANCE 4207 SW_ALL 4208 SW_OFF 4209 SW_SKIP 4210 SW_PARTITION 4211 SW_BACKGROUND 4212
%token SW_X 4213 SW_FILE 4214 SW_LONG 4215 SW_ON 4216 SW_TRACE 4217 SW_INC 4218 SW_POINT_TARGET 4219

%token MT_NUMBER 4101 MT_TARGET 4102 MT_NAME 4103 MT_TEXT 4104
%token MT_SEMICOLON 4105 MT_LINE_END 4106 MT_END_OF_INPUT 4107 MT_POINT 4108 MT_TEXT_TARGET 4109

%%

/* The statement is accepted as soon as its terminator is read: a token
 * read after it would belong to the next statement. The terminator goes
 * back to the input once the statement has run (mdl_end_read). */
input
    : statement                             { YYACCEPT; }
    ;

statement
    : pick_word sign pick_body end          { sel_run_pick(); }
    | pick_word SW_OFF end                  { sel_run_select_word(M_SW_OFF); }
    | highlight_word end                    { sel_highlight(); }
    | highlight_word skip_word equals skip_values end  { sel_skip_end(); }
    | check_word check_body end             { sel_run_check(); }
    | loci_word loci_body end               { if (!mdl_refused()) sel_run_loci(); }
    ;

pick_word
    : CMD_SELECT            { mdl_command(1336); }
    | CMD_NEAREST           { mdl_command(1235); }
    | CMD_IDENTIFY          { mdl_command(1173); }
    | CMD_INCLUDE           { mdl_command(1183); }
    | CMD_EXCLUDE           { mdl_command(1122); }
    ;
highlight_word : CMD_HIGHLIGHT  { mdl_command(1167); } ;
check_word
    : CMD_CHECK             { mdl_command(1050); }
    | CMD_QCHECK            { mdl_command(1293); }
    ;
loci_word : CMD_LOCI        { mdl_command(1212); } ;

end : MT_SEMICOLON { mdl_end_read(';'); } | MT_LINE_END { mdl_end_read('\n'); } ;

equals : %empty | '=' ;

/* ---- pick statements ---- */

sign
    : %empty
    | '+'                   { sel_sign(1); }
    | '-'                   { sel_sign(-1); }
    ;

/* A point, a type list and a result list, in this order, each optional. */
pick_body
    : %empty
    | pick_point
    | pick_point ',' pick_lists
    | pick_lists
    ;

pick_point : MT_POINT       { sel_point($1); } ;

pick_lists
    : type_list
    | type_list ',' result_list
    | result_list
    ;

type_list
    : type_element
    | type_list ',' type_element
    ;

type_element
    : SW_LETTER             { sel_type_letter($1.text); }
    | SW_SHAPE_LETTER       { sel_type_letter($1.text); }
    | MT_NUMBER             { sel_type_number($1.number); }
    | SW_ANY                { sel_any(); }
    | '$' MT_TEXT           { sel_model_name($2.text); }
    ;

result_list
    : result_element
    | result_list ',' result_element
    ;

result_element
    : SW_PFILE MT_TEXT      { sel_pick_file($2.text); }
    | SW_BUFFER             { sel_result_word(M_SW_BUFFER); }
    | SW_ALL                { sel_result_word(M_SW_ALL); }
    | SW_TOLERANCE          { sel_result_word(M_SW_TOLERANCE); }
    | SW_HIGHLIGHT          { sel_result_word(M_SW_HIGHLIGHT); }
    | MT_TARGET             { sel_target(0, $1.text); }
    | MT_TEXT_TARGET        { sel_target(1, $1.text); }
    | SW_POINT_TARGET       { sel_target(2, $1.text); }
    ;

/* ---- HIGHLIGHT skip= ---- */

skip_word : SW_SKIP         { sel_skip_begin(); } ;

skip_values
    : skip_item
    | '(' skip_items ')'
    ;

skip_items
    : skip_item
    | skip_items ',' skip_item
    ;

skip_item
    : MT_NUMBER                     { sel_skip_values($1.number, $1.number); }
    | MT_NUMBER '\\' MT_NUMBER      { sel_skip_values($1.number, $3.number); }
    ;

/* ---- CHECK and QCHECK ---- */

check_body
    : %empty
    | check_items
    ;

check_items
    : check_item
    | check_items ',' check_item
    ;

check_item
    : SW_ALL                        { sel_check_what(M_SW_ALL, ""); }
    | SW_PARTITION                  { sel_check_what(M_SW_PARTITION, ""); }
    | SW_BACKGROUND                 { sel_check_what(M_SW_BACKGROUND, ""); }
    | SW_X equals MT_NAME           { sel_check_what(M_SW_X, $3.text); }
    | SW_X equals '?'               { sel_check_what(M_SW_X, "?"); }
    | SW_FILE MT_TEXT               { sel_check_file($2.text); }
    | SW_LONG                       { sel_check_long(); }
    ;

/* ---- LOCI ---- */

loci_body
    : %empty
    | loci_items
    ;

loci_items
    : loci_item
    | loci_items ',' loci_item
    ;

loci_item
    : SW_ON                         { sel_loci_word(M_SW_ON); }
    | SW_OFF                        { sel_loci_word(M_SW_OFF); }
    | SW_TRACE                      { sel_loci_word(M_SW_TRACE); }
    | SW_FILE MT_TEXT               { sel_loci_file($2.text); }
    | SW_INC equals MT_NUMBER       { sel_loci_increment($3.number); }
    | TK_PNTVAR '\\' TK_PNTVAR       { sel_loci_range($1.text, $3.text, 0); }
    | TK_PNTVAR '\\' MT_NUMBER       { sel_loci_range($1.text, "", mdl_int($3.number)); }
    ;
