/* The grammar of the submodel inventories (ITEMISE, QUANTIFY), REPLACE,
 * the polygon boolean (POLYGON) and the generic-dimension statements
 * (EVALUATE, REVALUATE, GCHANGE, GSEARCH, DRAG). Each element stores into
 * its statement's block; the statement end runs the statement's worker.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "cmdlang/scanner/command_tokens.h"
#include "commands/model/inventory/gdim_statements.h"
#include "commands/model/inventory/inventory_commands.h"
#include "commands/model/model_tokens.h"

#define YYINITDEPTH 150
#define YYMAXDEPTH 150

int inventory_yylex(SemanticValue *value);
void inventory_yyerror(const char *message);
}

%define api.prefix {inventory_yy}
%define api.token.prefix {V_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_DRAG 1097 CMD_EVALUATE 1119 CMD_GCHANGE 1147 CMD_GSEARCH 1161 CMD_ITEMISE 1192
%token CMD_POLYGON 1276 CMD_QUANTIFY 1295 CMD_REPLACE 1309 CMD_REVALUATE 1312

%token IW_PARTITION 4801 IW_ATTRIBUTE 4802 IW_P 4803 IW_G 4804 IW_A 4805 IW_F 4806 IW_H 4807
%token IW_B 4808 IW_EP 4809 IW_REP 4810 IW_UNDO 4811 IW_M 4812 IW_X 4813 IW_T 4814 IW_E 4815
%token IW_TYP 4816 IW_OS 4817 IW_SIN 4818 IW_R 4819 IT_FILE 4820 IT_VARIABLE 4821

%token MT_NUMBER 4101 MT_TEXT 4104
%token MT_SEMICOLON 4105 MT_LINE_END 4106 MT_END_OF_INPUT 4107

%%

/* The statement is accepted as soon as its terminator is read: a token
 * read after it would belong to the next statement. The terminator goes
 * back to the input once the statement has run (mdl_end_read). */
input
    : statement                             { YYACCEPT; }
    ;

statement
    : itemise_word list_tail end            { inventory_list_run(2); }
    | quantify_word list_tail end           { inventory_list_run(1); }
    | replace_word replace_tail end         { inventory_replace_run(); }
    | polygon_word polygon_body end         { inventory_polygon_run(); }
    | evaluate_word evaluate_tail end       { gdim_evaluate_run(1); }
    | revaluate_word end                    { gdim_evaluate_run(2); }
    | gchange_word gchange_body end         { gdim_change_run(); }
    | gsearch_word gsearch_tail end         { gdim_search_run(); }
    | drag_word drag_tail end               { gdim_drag_run(0); }
    ;

end : MT_SEMICOLON { mdl_end_read(';'); } | MT_LINE_END { mdl_end_read('\n'); } ;

itemise_word : CMD_ITEMISE                  { inventory_begin(CMD_ITEMISE); } ;
quantify_word : CMD_QUANTIFY                { inventory_begin(CMD_QUANTIFY); } ;
replace_word : CMD_REPLACE                  { inventory_begin(CMD_REPLACE); } ;
polygon_word : CMD_POLYGON                  { inventory_begin(CMD_POLYGON); } ;
evaluate_word : CMD_EVALUATE                { inventory_begin(CMD_EVALUATE); } ;
revaluate_word : CMD_REVALUATE              { inventory_begin(CMD_REVALUATE); } ;
gchange_word : CMD_GCHANGE                  { inventory_begin(CMD_GCHANGE); } ;
gsearch_word : CMD_GSEARCH                  { inventory_begin(CMD_GSEARCH); } ;
drag_word : CMD_DRAG                        { inventory_begin(CMD_DRAG); } ;

/* ------------------------------------------------ ITEMISE and QUANTIFY */

list_tail
    : %empty
    | source
    | source ',' list_rest
    | list_rest
    | ',' list_rest
    ;

source
    : IW_PARTITION                          { inventory_source_partition(); }
    | '$' IT_FILE                           { inventory_source_model($2.text); }
    ;

list_rest
    : files
    | files ',' attributes
    | attributes
    ;

files
    : IT_FILE                               { inventory_data_file($1.text); }
    | files ',' IT_FILE                     { inventory_name($3.text); }
    ;

attributes : IW_ATTRIBUTE equals value_list ;

equals : %empty | '=' ;

value_list
    : value
    | '(' values ')'
    ;

values
    : value
    | values ',' value
    ;

value
    : MT_NUMBER                             { inventory_attributes($1.number, $1.number); }
    | MT_NUMBER '\\' MT_NUMBER              { inventory_attributes($1.number, $3.number); }
    ;

/* ------------------------------------------------ REPLACE */

replace_tail
    : IT_FILE                               { inventory_replace_name($1.text); }
    | IT_FILE ',' IT_FILE                   { inventory_replace_name($1.text); inventory_replace_name($3.text); }
    | IT_FILE ',' IT_FILE ',' replace_flags
        {
            inventory_replace_name($1.text);
            inventory_replace_name($3.text);
        }
    ;

replace_flags
    : replace_flag
    | replace_flag ',' replace_flag
    ;

replace_flag
    : IW_P                                  { inventory_replace_flag('p'); }
    | IW_G                                  { inventory_replace_flag('g'); }
    ;

/* ------------------------------------------------ POLYGON */

polygon_body : polygon_operand polygon_operator polygon_operand ;

polygon_operand : MT_NUMBER                 { inventory_polygon_id($1.number); } ;

polygon_operator
    : '|'                                   { inventory_polygon_operation(1); }
    | '-'                                   { inventory_polygon_operation(2); }
    | '&'                                   { inventory_polygon_operation(3); }
    ;

/* ------------------------------------------------ EVALUATE */

evaluate_tail
    : %empty
    | evaluate_elements
    ;

evaluate_elements
    : evaluate_element
    | evaluate_elements ',' evaluate_element
    ;

evaluate_element
    : IW_F                                  { gdim_evaluate_flag(0); }
    | IW_UNDO                               { gdim_evaluate_flag(1); }
    | IW_H                                  { gdim_evaluate_flag(2); }
    | IW_A                                  { gdim_evaluate_flag(3); }
    | IW_B                                  { gdim_evaluate_flag(4); }
    | IW_EP                                 { gdim_evaluate_flag(5); }
    | IW_REP                                { gdim_evaluate_flag(6); }
    | IW_M equals MT_NUMBER                 { gdim_evaluate_m($3.number); }
    | IW_X MT_TEXT                          { gdim_evaluate_name($2.text); }
    ;

/* ------------------------------------------------ GCHANGE */

gchange_body
    : IW_T MT_TEXT                          { gdim_change_text($2.text); }
    | IW_T MT_TEXT ',' IW_E                 { gdim_change_text($2.text); gdim_change_e(); }
    | IW_E ',' IW_T MT_TEXT                 { gdim_change_e(); gdim_change_text($4.text); }
    ;

/* ------------------------------------------------ GSEARCH */

gsearch_tail
    : %empty
    | gsearch_elements
    ;

gsearch_elements
    : gsearch_element
    | gsearch_elements ',' gsearch_element
    ;

gsearch_element
    : IW_TYP equals MT_NUMBER               { gdim_search_type($3.number); }
    | IW_M equals MT_NUMBER                 { gdim_search_m($3.number); }
    ;

/* ------------------------------------------------ DRAG */

drag_tail
    : %empty
    | drag_elements
    ;

drag_elements
    : drag_element
    | drag_elements ',' drag_element
    ;

drag_element
    : IW_OS IT_VARIABLE                     { gdim_drag_variable(0, $2.text); }
    | IW_SIN IT_VARIABLE                    { gdim_drag_variable(1, $2.text); }
    | IW_R                                  { gdim_drag_run(1); }
    ;

%%

int inventory_yylex(SemanticValue *value) { return inventory_commands_lex(value); }

void inventory_yyerror(const char *message) { mdl_yyerror(message); }
