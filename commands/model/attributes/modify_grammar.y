/* The grammar of MODIFY: a list of attribute options, each storing one
 * value of the attribute-change block, bare values that continue the
 * option before them, and the statement end that applies the block to the
 * partition's items.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/model/attributes/modify_commands.h"
#include "commands/model/model_tokens.h"

#define YYINITDEPTH 150
#define YYMAXDEPTH 150

int modify_yylex(SemanticValue *value);
void modify_yyerror(const char *message);
}

%define api.prefix {modify_yy}
%define api.token.prefix {D_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_MODIFY 1228

%token DW_ANGLE 4601 DW_P 4602 DW_COL 4603 DW_C 4604 DW_ACTUAL 4605 DW_RATIO 4606 DW_AB 4607
%token DW_ON 4608 DW_OFF 4609 DW_ATTRIBUTE 4610 DW_AS 4611 DW_FRAGMENT 4612 DW_FONT 4613
%token DW_HATCH 4614 DW_JUSTIFICATION 4615 DW_LIN 4616 DW_LOC 4617 DW_M 4618 DW_OCCURENCE 4619
%token DW_Q 4620 DW_Q_A 4621 DW_Q_R 4622 DW_SYM 4623 DW_TEXT 4624 DW_TEXT_A 4625 DW_THICKNESS 4626
%token DW_TIL 4627 DW_TRANSPARENCY 4628 DW_RENDER 4629 DW_UNDERLINE 4630 DW_V 4631 DW_W 4632
%token DW_AR1 4633 DW_AR2 4634 DW_DOFF 4635 DW_FILL 4636 DW_PTEXT 4637 DW_INTERN 4638
%token DW_SHATCH 4639 DW_GNODE 4640 DW_ARROW 4641 DW_DASH 4642

%token MT_NUMBER 4101 MT_TEXT 4104
%token MT_SEMICOLON 4105 MT_LINE_END 4106 MT_END_OF_INPUT 4107 MT_POINT 4108

%%

/* The statement is accepted as soon as its terminator is read: a token
 * read after it would belong to the next statement. The terminator goes
 * back to the input once the statement has run (mdl_end_read). */
input
    : statement                             { YYACCEPT; }
    ;

statement
    : CMD_MODIFY                    { modify_begin(); }
      options end                   { modify_run(); }
    ;

end : MT_SEMICOLON { mdl_end_read(';'); } | MT_LINE_END { mdl_end_read('\n'); } ;

equals : %empty | '=' ;

options
    : option
    | options ',' option
    ;

option
    : DW_ANGLE equals MT_NUMBER             { partition_attr_set_angle($3.number, 0); }
    | DW_ANGLE equals DW_P                  { partition_attr_set_angle(12345.0, 1); }
    | DW_COL equals MT_NUMBER               { partition_attr_set_fill(mdl_int($3.number)); }
    | DW_C equals MT_NUMBER actual          { partition_attr_set_char_height($3.number, $4.integer); }
    | DW_RATIO equals MT_NUMBER             { partition_attr_set_char_ratio($3.number); }
    | DW_AB equals on_off                   { partition_attr_set_boxed($3.integer); }
    | DW_ATTRIBUTE equals MT_TEXT           { partition_attr_set_attribute($1.integer, $3.text); }
    | DW_ATTRIBUTE equals MT_NUMBER         { partition_attr_set_attribute_number($1.integer, $3.number); }
    | DW_AS equals MT_TEXT                  { modify_attribute_range($3.text); }
    | DW_FRAGMENT equals MT_NUMBER          { partition_attr_set_fragment(mdl_int($3.number)); }
    | DW_FONT equals MT_NUMBER              { partition_attr_set_font(mdl_int($3.number)); }
    | DW_HATCH equals MT_NUMBER             { partition_attr_set_hatch(mdl_int($3.number)); }
    | DW_JUSTIFICATION MT_TEXT              { modify_justification($2.text); }
    | DW_LIN equals MT_NUMBER               { partition_attr_set_line_subtype(mdl_int($3.number)); }
    | DW_LOC MT_TEXT                        { partition_attr_set_location($2.text); }
    | DW_M equals MT_NUMBER                 { partition_attr_set_pen(mdl_int($3.number)); }
    | DW_OCCURENCE MT_TEXT                  { modify_occurrence($2.text); }
    | DW_Q equals DW_Q_A                    { partition_attr_set_q(1); }
    | DW_Q equals DW_Q_R                    { partition_attr_set_q(2); }
    | DW_SYM equals MT_NUMBER               { partition_attr_set_symbol(mdl_int($3.number)); }
    | DW_TEXT                               { partition_attr_set_text_line(1, 0, ""); }
    | DW_TEXT equals DW_TEXT_A ',' MT_TEXT  { partition_attr_set_text_line(0, -1, $5.text); }
    | DW_TEXT equals MT_NUMBER ',' MT_TEXT  { partition_attr_set_text_line(0, mdl_int($3.number), $5.text); }
    | DW_THICKNESS equals MT_NUMBER         { partition_attr_set_thickness(mdl_int($3.number)); }
    | DW_TIL equals MT_NUMBER               { partition_attr_set_tile(mdl_int($3.number)); }
    | DW_TRANSPARENCY equals on_off         { partition_attr_set_transparency($3.integer); }
    | DW_RENDER equals MT_NUMBER            { partition_attr_set_render(mdl_int($3.number)); }
    | DW_UNDERLINE equals on_off            { partition_attr_set_underline($3.integer); }
    | DW_V equals MT_POINT                  { partition_attr_set_text_position($3.point); }
    | DW_W equals MT_NUMBER                 { modify_witness($3.number); }
    | DW_AR1 MT_TEXT                        { modify_vertical_type(1, $2.text); }
    | DW_AR2 MT_TEXT                        { modify_vertical_type(2, $2.text); }
    | DW_DOFF equals MT_NUMBER              { partition_attr_set_dim_offset($3.number); }
    | DW_FILL equals MT_NUMBER              { partition_attr_set_arrow_fill(mdl_int($3.number)); }
    | DW_PTEXT equals MT_NUMBER             { partition_attr_set_text_position_code(mdl_int($3.number)); }
    | DW_INTERN equals MT_NUMBER            { partition_attr_set_text_internal(mdl_int($3.number)); }
    | DW_SHATCH MT_TEXT                     { partition_attr_set_hatch_pattern($2.text); }
    | DW_GNODE MT_TEXT                      { modify_gnode($2.text); }
    | DW_DASH equals MT_NUMBER              { partition_attr_set_dash(mdl_int($3.number)); }
    | DW_ARROW MT_NUMBER                    { partition_attr_select_arrow($1.integer); partition_attr_set_arrow_type($2.number); }
    | DW_ARROW ',' MT_NUMBER actual
        {
            partition_attr_select_arrow($1.integer);
            partition_attr_set_arrow_size($3.number, $4.integer);
        }
    | MT_NUMBER actual                      { partition_attr_bare_number($1.number, $2.integer); }
    | MT_TEXT                               { partition_attr_bare_text($1.text); }
    ;

on_off
    : DW_ON                 { $$.integer = 1; }
    | DW_OFF                { $$.integer = 0; }
    ;

actual
    : %empty                { $$.integer = 0; }
    | DW_ACTUAL             { $$.integer = 1; }
    ;

%%

int modify_yylex(SemanticValue *value) { return modify_commands_lex(value); }

void modify_yyerror(const char *message) { mdl_yyerror(message); }
