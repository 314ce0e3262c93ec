/* The grammar of the file family: GET, UPDATE, ETCH, SAVE (with its
 * description), M2ASCII, A2MODEL, IMPORT, EXPORT, DRAW, DUMP, CVS, STACK,
 * UNDO, REDO and BOOKMARK. A
 * statement reaches it with its command word queued first. File names,
 * number and point operands and raw rests of lines arrive as single tokens
 * from the token reader (file_tokens.h). Every statement ends at its
 * terminator, which goes back to the input for the main grammar.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include <string>

#include "cmdlang/grammar/grammar_support.h"
#include "commands/family/family_parser.h"
#include "cmdlang/scanner/lexer_state.h"
#include "commands/files/ascii_actions.h"
#include "commands/files/exchange_actions.h"
#include "commands/files/file_params.h"
#include "commands/files/file_tokens.h"
#include "commands/files/plot_actions.h"
#include "commands/files/save_actions.h"
#include "commands/files/stack_undo_actions.h"

// The file grammar's stack holds one state more than the other families'.
#define YYINITDEPTH (FAMILY_STACK_STATES + 1)
#define YYMAXDEPTH (FAMILY_STACK_STATES + 1)

namespace {
int n_of(const SemanticValue &v) { return gv_int(v.number); }
std::string g_description;
}
}

%define api.prefix {fil_yy}
%define api.token.prefix {F_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_A2MODEL 1003
%token CMD_BOOKMARK 1031
%token CMD_CVS 1071
%token CMD_DRAW 1096
%token CMD_DUMP 1098
%token CMD_ETCH 1118
%token CMD_EXPORT 1125
%token CMD_GET 1149
%token CMD_IMPORT 1182
%token CMD_M2ASCII 1216
%token CMD_REDO 1303
%token CMD_SAVE 1327
%token CMD_STACK 1369
%token CMD_UNDO 1399
%token CMD_UPDATE 1406

%token OW_X 4001
%token OW_Y 4002
%token OW_Z 4003
%token OW_E 4004
%token OW_I 4005
%token OW_O 4006
%token OW_F 4007
%token OW_A 4008
%token OW_M 4009
%token OW_T 4010
%token OW_COL 4011
%token OW_ROL 4012
%token OW_P 4013
%token OW_R 4014
%token OW_TR 4015
%token OW_HATCH 4016
%token OW_SPLIT 4017
%token OW_OFF 4018
%token OW_ON 4019
%token OW_ROTATE 4020
%token OW_SKIP 4021
%token OW_INDEX 4022
%token OW_PAUSE 4023
%token OW_AWAKE 4024
%token OW_APPEND 4025
%token OW_BACKGROUND 4026
%token OW_PARTITION 4027
%token OW_IMPORT_A 4028

%token TK_NAME 4201
%token TK_NUMBER 4202
%token TK_POINT 4203
%token TK_POINTREF 4204
%token TK_TEXT 4205
%token TK_REST 4206
%token TK_SEMICOLON 4207
%token TK_LINE_END 4208
%token TK_END_OF_INPUT 4209
%token TK_PROMPT_END 4210
%token TK_DESCRIPTION_START 4211
%token TK_LINE_SEPARATOR 4212
%token TK_INNER_STATEMENT 4213
%token TK_AWAIT_LINE 4214

%token DESCRIPTION_ANSWER 4301
%token MODEL_REFERENCE 4302

%%

/* The statement is accepted as soon as it is complete: the terminator that
 * went back to the input is the main grammar's. */
input
    : statement                             { YYACCEPT; }
    ;

statement
    : get_head placement_options end       { file_load_model_named(0); }
    | CMD_UPDATE OW_OFF end                 { file_update_off(); }
    | update_head update_options end        { file_update_model(); }
    | etch_head etch_options end            { file_etch_plot(); }
    | save_statement
    | ascii_in_head a2_options end          { ascii_in_run(); }
    | ascii_out_head m2_option end          { ascii_out_run(); }
    | import_head import_options end        { import_run(); }
    | CMD_EXPORT TK_NAME end                { export_run($2.text); }
    | draw_word draw_items end              { draw_flush(); }
    | dump_statement
    | CMD_CVS TK_REST end                   { cvs_statement($2.text); }
    | CMD_STACK TK_NUMBER end               { stack_select(n_of($2)); }
    | undo_word undo_rest
    | CMD_REDO end                          { redo_once(); }
    | CMD_REDO TK_NUMBER end                { redo_steps(n_of($2)); }
    | CMD_BOOKMARK end                      { bookmark_set(); }
    | DESCRIPTION_ANSWER description_body
    | DESCRIPTION_ANSWER TK_AWAIT_LINE      { fil_set_result(1); }
    | reference_head placement_options '>'  { file_load_model_named(1); }
    | TK_END_OF_INPUT                       { fil_set_result(1); }
    ;

/* The terminator goes back for the main grammar; the end of input inside
 * a statement gives the result 1 once its actions ran. */
end
    : TK_SEMICOLON                          { fil_push_back_end(';'); }
    | TK_LINE_END                           { fil_push_back_end('\n'); }
    | TK_END_OF_INPUT                       { fil_set_result(1); }
    ;

/* ---------------------------------------------------------------- GET */

/* The model-file reference of a creation statement: the parameters only. */
reference_head
    : MODEL_REFERENCE TK_NAME               { file_params_reset(); file_params_set_name($2.text, 0); }
    ;

get_head
    : CMD_GET TK_NAME                       { file_params_reset(); file_params_set_name($2.text, 0); }
    | CMD_GET '$' TK_NAME                   { file_params_reset(); file_params_set_name($3.text, 1); }
    ;

placement_options
    : %empty
    | placement_options ',' placement_option
    | placement_options ',' reference_option
    ;

reference_option
    : OW_R                                  { file_params_set_reference(); }
    | OW_TR                                 { file_params_set_tr(); }
    ;

placement_option
    : OW_X equals TK_NUMBER                 { file_params_set_scale(0, $3.number); }
    | OW_Y equals TK_NUMBER                 { file_params_set_scale(1, $3.number); }
    | OW_Z equals TK_NUMBER                 { file_params_set_scale(2, $3.number); }
    | OW_E equals TK_NUMBER                 { file_params_set_scale(3, $3.number); }
    | OW_ROL equals TK_NUMBER               { file_params_set_rotation($3.number); }
    | OW_A equals angle_value
    | TK_POINTREF                           { file_params_set_position_ref($1.text, 0, 0); }
    | OW_P                                  { file_params_set_position_flag(); }
    | OW_M equals TK_NUMBER                 { file_params_set_range(0, n_of($3)); }
    | '$' '=' TK_NUMBER                     { file_params_set_range(1, n_of($3)); }
    | OW_T equals TK_NUMBER                 { file_params_set_range(2, n_of($3)); }
    | OW_COL equals TK_NUMBER               { file_params_set_range(3, n_of($3)); }
    | OW_F equals TK_NUMBER                 { file_params_set_layer(n_of($3)); }
    | OW_I equals TK_NUMBER                 { file_params_set_count(1, n_of($3)); }
    | OW_O equals TK_NUMBER                 { file_params_set_count(2, n_of($3)); }
    ;

angle_value
    : TK_NUMBER rotation                    { file_params_set_angle($1.number); }
    | OW_ROTATE TK_NUMBER                   { file_params_set_rotation($2.number); }
    | TK_POINT rotation                     { file_params_set_direction($1.point, nullptr); }
    | '[' TK_POINT ',' TK_POINT ']' rotation
        {
            file_params_set_direction($2.point, $4.point);
        }
    ;

rotation
    : %empty
    | OW_ROTATE TK_NUMBER                   { file_params_set_rotation($2.number); }
    ;

equals
    : %empty
    | '='
    ;

/* ------------------------------------------------------- UPDATE, ETCH */

update_head
    : CMD_UPDATE TK_NAME                    { file_params_reset(); file_params_set_name($2.text, 1); }
    ;

update_options
    : %empty
    | update_options ',' placement_option
    ;

etch_head
    : CMD_ETCH TK_NAME                      { file_params_reset(); file_params_set_name($2.text, 1); }
    ;

etch_options
    : %empty
    | etch_options ',' placement_option
    | etch_options ',' OW_HATCH             { file_params_set_hatch(); }
    | etch_options ',' OW_SPLIT '=' TK_NAME { file_params_set_second_name($5.text); }
    ;

/* --------------------------------------------------------------- SAVE */

save_statement
    : CMD_SAVE end                          { save_model_default(); }
    | CMD_SAVE OW_ON TK_REST end            { save_recovery_switch(1, $3.text); }
    | CMD_SAVE OW_OFF TK_REST end           { save_recovery_switch(0, $3.text); }
    | CMD_SAVE OW_P
        {
            if (save_model_named(2, "")) { fil_description_abandon(); fil_set_result(0); YYACCEPT; }
        }
      description_on_lines
    | CMD_SAVE OW_P TK_NAME
        {
            if (save_model_named(2, $3.text)) { fil_description_abandon(); fil_set_result(0); YYACCEPT; }
        }
      description
    | CMD_SAVE OW_P ',' TK_NAME
        {
            if (save_model_named(1, $4.text)) { fil_description_abandon(); fil_set_result(0); YYACCEPT; }
        }
      description
    | CMD_SAVE TK_NAME
        {
            if (save_model_named(0, $2.text)) { fil_description_abandon(); fil_set_result(0); YYACCEPT; }
        }
      description
    ;

/* The description after a saved name: none (";", or a line end followed by
 * an empty line), one line after a comma on the same line, or the lines
 * that follow the line end up to an empty line. At the keyboard each
 * following line arrives as its own statement behind the description-answer
 * token. A line that is only "!" discards the description file. */
description
    : description_on_lines
    | ',' end                               { save_description_close(); }
    | ',' description_line end              { save_description_close(); }
    | ',' '!' end                           { save_description_discard(); }
    ;

/* After SAVE p alone a comma begins the partition form, so only the
 * forms that begin with the terminator follow it. */
description_on_lines
    : TK_SEMICOLON                          { fil_push_back_end(';'); save_description_close(); }
    | TK_END_OF_INPUT                       { save_description_close(); fil_set_result(1); }
    | TK_PROMPT_END
    | TK_DESCRIPTION_START description_body
    ;

description_body
    : description_lines description_tail
    ;

description_lines
    : %empty
    | description_lines description_line TK_LINE_SEPARATOR
    ;

description_tail
    : end                                   { save_description_close(); }
    | '!' end                               { save_description_discard(); }
    | description_line TK_PROMPT_END
    | description_line TK_END_OF_INPUT      { save_description_close(); fil_set_result(1); }
    ;

/* Texts make one description line; "(" texts ")" is the code kept in the
 * model file. */
description_line
    : description_texts                     { save_description_line(g_description.c_str()); }
    | '(' description_texts ')'             { save_model_code(g_description.c_str()); }
    ;

description_texts
    : description_text                      { g_description = $1.text; }
    | description_texts ',' description_text { g_description += " "; g_description += $3.text; }
    ;

/* Words written one after the other are one text, a blank between them. */
description_text
    : TK_TEXT
    | description_text TK_TEXT              { gv_append($$, " "); gv_append($$, $2.text); }
    ;

/* ---------------------------------------------------- A2MODEL, M2ASCII */

ascii_in_head
    : CMD_A2MODEL TK_NAME                   { ascii_list_begin(); ascii_list_set_name($2.text); }
    ;

a2_options
    : %empty
    | a2_options ',' OW_APPEND              { ascii_in_append(); }
    | a2_options ',' OW_SPLIT '=' TK_NAME   { ascii_in_split_name($5.text); }
    ;

ascii_out_head
    : CMD_M2ASCII TK_NAME                   { ascii_list_begin(); ascii_list_set_name($2.text); }
    ;

m2_option
    : %empty
    | ',' OW_BACKGROUND                     { ascii_out_selection(2); }
    | ',' OW_PARTITION                      { ascii_out_selection(1); }
    ;

/* ---------------------------------------------------- IMPORT and DRAW */

import_head
    : CMD_IMPORT TK_NAME                    { import_begin(); import_name($2.text); }
    ;

import_options
    : %empty
    | import_options ',' OW_IMPORT_A        { import_append(); }
    ;

draw_word
    : CMD_DRAW                              { draw_begin(); }
    ;

draw_items
    : draw_item
    | draw_items ',' draw_item
    ;

draw_item
    : TK_NAME                               { draw_name($1.text); }
    | OW_M equals TK_NUMBER                 { draw_pen(n_of($3)); }
    ;

/* --------------------------------------------------------------- DUMP */

/* The view statements after the comma run while the plot output is open
 * (the token reader hands each to its own family and gives back its
 * result); ";" separates them, so the statement ends at the line end. */
dump_statement
    : CMD_DUMP TK_NAME ','
        {
            if (dump_open($2.text)) {
                lex_skip_statement();
                fil_set_result(999);
                YYACCEPT;
            }
        }
      dump_inner_list dump_end
    ;

dump_inner_list
    : dump_inner
    | dump_inner_list TK_SEMICOLON
    | dump_inner_list TK_SEMICOLON dump_inner
    ;

dump_inner
    : TK_INNER_STATEMENT
        {
            if (n_of($1) != 0) {
                dump_close();
                fil_set_result(n_of($1));
                YYACCEPT;
            }
        }
    ;

dump_end
    : TK_LINE_END                           { dump_close(); fil_push_back_end('\n'); }
    | TK_END_OF_INPUT                       { dump_close(); fil_set_result(1); }
    ;

/* --------------------------------------------------------------- UNDO */

undo_word
    : CMD_UNDO                              { undo_reset_skip(); }
    ;

undo_rest
    : end                                   { undo_once(); }
    | OW_ON end                             { undo_enable(1); }
    | OW_OFF end                            { undo_enable(0); }
    | TK_NUMBER end                         { undo_steps(n_of($1)); }
    | OW_SKIP equals skip_ranges end        { undo_skip_commit(); }
    | OW_INDEX equals OW_ON end             { undo_indices_on(); }
    | OW_INDEX equals OW_OFF end            { undo_indices_off(); }
    | OW_AWAKE end                          { undo_pause(0); }
    | OW_PAUSE end                          { undo_pause(1); }
    ;

skip_ranges
    : skip_range
    | skip_ranges ',' skip_range
    ;

skip_range
    : TK_NUMBER                             { undo_skip_add(n_of($1), n_of($1)); }
    | TK_NUMBER '\\' TK_NUMBER              { undo_skip_add(n_of($1), n_of($3)); }
    ;

%%

int fil_yyparse_statement() { return fil_yyparse(); }
