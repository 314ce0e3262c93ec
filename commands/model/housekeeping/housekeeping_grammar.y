/* The grammar of the workspace housekeeping statements and the further
 * transforms: ROLL, STRETCH, ORIGIN, DUPLICATE, NIB, BACKGROUND, SPLIT,
 * JOIN, MASK, EXPAND, ORDER, EXAMINE and NODE. A statement reaches it with its command word queued
 * first; points and numbers arrive as single tokens read by the main
 * grammar's expression rules (model_tokens.h). The statement end runs the
 * worker.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/model/housekeeping/housekeeping_actions.h"
#include "commands/model/model_tokens.h"
#include "commands/model/transforms/transform_tail.h"
#include "commands/model/transforms/transforms.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

int hk_yylex(SemanticValue *value);
void hk_yyerror(const char *message);
}

%define api.prefix {hk_yy}
%define api.token.prefix {M_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_BACKGROUND 1019
%token CMD_DUPLICATE 1099
%token CMD_EXAMINE 1121
%token CMD_EXPAND 1124
%token CMD_JOIN 1193
%token CMD_MASK 1219
%token CMD_NIB 1237
%token CMD_NODE 1238
%token CMD_ORDER 1248
%token CMD_ORIGIN 1249
%token CMD_ROLL 1319
%token CMD_SPLIT 1367
%token CMD_STRETCH 1373

%token TK_STRVAR 265 TK_S_PREFIX 274 TK_DIR_S 396
%token TK_WORD 264 TK_PNTVAR 268 TK_PNTARRAY 269 TK_P_WORD 270 TK_RW_P0 284

%token MW_X 4010 MW_ON 4017 MW_OFF 4018 MW_REVERSE 4019 MW_PARTITION 4021 MW_BACKGROUND 4022 MW_ERASE 4025 MW_RESTORE 4026
%token MW_STRETCH_X 4504 MW_STRETCH_Y 4505 MW_STRETCH_Z 4506
%token MW_POINTS 4507 MW_REGION_R 4508 MW_REGION_B 4509 MW_REGION_C 4510 MW_REGION_S 4511
%token MW_H 4512 MW_J 4513
%token MW_PN 4520 MW_T 4521 MW_T_NUMBER 4522 MW_T_POINT 4523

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
    : roll_word value ',' MT_POINT end
        { hk_roll_angle($2.number); hk_roll_points(nullptr, &$4); if (!mdl_refused()) mdl_run_housekeeping(); }
    | roll_word value ',' MT_POINT ',' tail_body end
        { hk_roll_angle($2.number); hk_roll_points(nullptr, &$4); if (!mdl_refused()) mdl_run_housekeeping(); }
    | roll_word value ',' MT_POINT ',' MT_POINT tail end
        { hk_roll_angle($2.number); hk_roll_points(&$4, &$6); if (!mdl_refused()) mdl_run_housekeeping(); }
    | stretch_word factors centre_tail end  { if (!mdl_refused()) mdl_run_housekeeping(); }
    | origin_word MT_POINT end              { mdl_point($2); if (!mdl_refused()) mdl_run_housekeeping(); }
    | duplicate_word end                    { if (!mdl_refused()) mdl_run_housekeeping(); }
    | nib_word value end                    { hk_nib($2.number); if (!mdl_refused()) mdl_run_housekeeping(); }
    | background_word background_body end   { if (!mdl_refused()) mdl_run_housekeeping(); }
    | split_word split_body end             { if (!mdl_refused()) mdl_run_housekeeping(); }
    | join_word end                         { if (!mdl_refused()) mdl_run_housekeeping(); }
    | mask_word mask_body end               { if (!mdl_refused()) mdl_run_housekeeping(); }
    | expand_word expand_body end           { if (!mdl_refused()) mdl_run_housekeeping(); }
    | order_word order_body end             { if (!mdl_refused()) mdl_run_housekeeping(); }
    | examine_word examine_body end         { if (!mdl_refused()) mdl_run_housekeeping(); }
    | node_word '?' end                     { hk_node_show(); if (!mdl_refused()) mdl_run_housekeeping(); }
    | node_word node_elements end           { if (!mdl_refused()) mdl_run_housekeeping(); }
    ;

expand_body
    : %empty
    | restore
    | restore ',' text_variable
    | text_variable
    | text_variable ',' restore
    ;

restore : MW_RESTORE                { hk_expand_restore(); } ;

/* A string variable, or a register S<n> (kept as minus n). */
text_variable
    : TK_STRVAR                     { hk_expand_target($1.text, 0); }
    | TK_S_PREFIX value             { hk_expand_target("S", -mdl_int($2.number)); }
    | TK_DIR_S                      { if (!hk_expand_register($1.text)) { hk_yyerror("Syntax error"); YYABORT; } }
    ;

factors
    : factor
    | factors ',' factor
    ;

factor
    : MW_STRETCH_X equals value     { hk_stretch_factor(0, $3.number); }
    | MW_STRETCH_Y equals value     { hk_stretch_factor(1, $3.number); }
    | MW_STRETCH_Z equals value     { hk_stretch_factor(2, $3.number); }
    ;

/* An optional centre, then the tail. */
centre_tail
    : %empty
    | ',' MT_POINT { mdl_point($2); } tail
    | ',' tail_body
    ;

tail
    : %empty
    | ',' tail_body
    ;

tail_body
    : MW_POINTS                     { tail_points(); }
    | MW_POINTS ',' region          { tail_points(); }
    | MW_H                          { tail_h(); }
    | region
    ;

region
    : region_word equals region_operands
    ;

region_word
    : MW_REGION_R                   { tail_region_word(M_MW_REGION_R); }
    | MW_REGION_B                   { tail_region_word(M_MW_REGION_B); }
    | MW_REGION_C                   { tail_region_word(M_MW_REGION_C); }
    | MW_REGION_S                   { tail_region_word(M_MW_REGION_S); }
    ;

region_operands
    : MT_POINT ',' MT_POINT         { tail_region_points($1, $3); }
    | MT_POINT ',' value            { tail_region_point_number($1, $3.number); }
    | j_word ',' value              { tail_region_j_number($3.number); }
    | j_word                        { tail_region_interactive(); }
    | j_word ',' MW_J               { tail_region_interactive(); }
    ;

j_word : MW_J                       { tail_region_j(); } ;

background_body
    : MW_REVERSE                    { hk_background(1); }
    | MW_PARTITION                  { hk_background(2); }
    | MW_OFF                        { hk_background(3); }
    | MW_ON                         { hk_background(4); }
    ;

/* Each element of NODE runs the node routine as soon as it is read. */
node_elements
    : node_element
    | node_elements ',' node_element
    ;

node_element
    : MW_PN                         { hk_node_nearest(); }
    | MT_TARGET                     { hk_node_number_variable($1.text); }
    | TK_PNTVAR                     { if (!hk_node_name($1.text)) { hk_yyerror("Syntax error"); YYABORT; } }
    | TK_WORD                       { if (!hk_node_name($1.text)) { hk_yyerror("Syntax error"); YYABORT; } }
    | TK_RW_P0                      { hk_node_goto(0); }
    | TK_P_WORD '(' value ')'       { hk_node_goto_number($3.number); }
    | TK_P_WORD '[' value ']'       { hk_node_goto_number($3.number); }
    | TK_PNTARRAY '(' value ')'     { hk_node_goto(0); }
    | TK_PNTARRAY '[' value ']'     { hk_node_goto(0); }
    | MW_T value                    { hk_node_store_register($2.number, M_MW_T); }
    | MW_T_NUMBER value             { hk_node_store_register($2.number, M_MW_T_NUMBER); }
    | MW_T TK_PNTVAR                { hk_node_store_point($2.text, M_MW_T); }
    | MW_T_POINT TK_PNTVAR          { hk_node_store_point($2.text, M_MW_T_POINT); }
    ;

/* Each file is examined as soon as its name has been read. */
examine_body
    : %empty                        { hk_examine(""); }
    | examine_files
    ;

examine_files
    : MT_TEXT                       { hk_examine($1.text); }
    | examine_files ',' MT_TEXT     { hk_examine($3.text); }
    ;

order_body
    : %empty                        { hk_order(0); }
    | MW_PARTITION                  { hk_order(1); }
    | MW_BACKGROUND                 { hk_order(2); }
    | MW_ON                         { hk_order(3); }
    | MW_OFF                        { hk_order(4); }
    ;

split_body
    : %empty
    | erases
    ;

erases
    : erase_word
    | erases ',' erase_word
    ;

erase_word : MW_ERASE               { hk_split_erase(); } ;

mask_body
    : %empty
    | mask_elements
    ;

mask_elements
    : mask_element
    | mask_elements ',' mask_element
    ;

mask_element
    : MW_ON                         { hk_mask_flag(1); }
    | MW_OFF                        { hk_mask_flag(0); }
    | MW_X equals MT_NAME           { hk_mask_name($3.text); }
    ;

roll_word       : CMD_ROLL          { mdl_command(1319); } ;
stretch_word    : CMD_STRETCH       { mdl_command(1373); } ;
origin_word     : CMD_ORIGIN        { mdl_command(1249); } ;
duplicate_word  : CMD_DUPLICATE     { mdl_command(1099); } ;
nib_word        : CMD_NIB           { mdl_command(1237); } ;
background_word : CMD_BACKGROUND    { mdl_command(1019); } ;
split_word      : CMD_SPLIT         { mdl_command(1367); } ;
join_word       : CMD_JOIN          { mdl_command(1193); } ;
mask_word       : CMD_MASK          { mdl_command(1219); } ;
expand_word     : CMD_EXPAND        { mdl_command(1124); } ;
examine_word    : CMD_EXAMINE       { mdl_command(1121); } ;
node_word       : CMD_NODE          { mdl_command(1238); } ;
order_word      : CMD_ORDER         { mdl_command(1248); } ;

value : MT_NUMBER ;

equals : %empty | '=' ;

end : MT_SEMICOLON { mdl_end_read(';'); } | MT_LINE_END { mdl_end_read('\n'); } ;
