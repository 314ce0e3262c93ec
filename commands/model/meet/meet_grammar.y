/* The grammar of MEET, LOCALMEET, CLUMP and CONFLICT. MEET and LOCALMEET
 * take an optional sign, a figure of two, three or four points and then
 * result variables and flag words; CLUMP and CONFLICT an optional region
 * lead and flag words. The statement end runs the worker.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/model/meet/meet_commands.h"
#include "commands/model/model_tokens.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

int meet_yylex(SemanticValue *value);
void meet_yyerror(const char *message);
}

%define api.prefix {meet_yy}
%define api.token.prefix {M_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_CLUMP 1057
%token CMD_CONFLICT 1060
%token CMD_LOCALMEET 1210
%token CMD_MEET 1221

%token MW_FIGURE_L 4301 MW_FIGURE_C 4302 MW_FIGURE_O 4303 MW_HIGHLIGHT 4304 MW_INCLUDE 4305
%token MW_LINE_MODE 4306 MW_VECTOR_MODE 4307 MW_A 4308
%token MW_REGION_R 4311 MW_REGION_B 4312 MW_REGION_C 4313 MW_REGION_S 4314 MW_VOLUME 4315
%token MW_BOX 4316 MW_VIEWPORT 4317 MW_TEXT 4318 MW_PARTITION 4319 MW_J 4320
%token MT_POINT_VAR 4390 MT_POINT_ARRAY 4391 MT_NUMBER_VAR 4392 MT_NUMBER_ARRAY 4393
%token MT_TEXT_VAR 4394 MT_TEXT_ARRAY 4395

%token MT_NUMBER 4101
%token MT_SEMICOLON 4105 MT_LINE_END 4106 MT_END_OF_INPUT 4107 MT_POINT 4108

%%

/* The statement is accepted as soon as its terminator is read: a token
 * read after it would belong to the next statement. The terminator goes
 * back to the input once the statement has run (mdl_end_read). */
input
    : statement                             { YYACCEPT; }
    ;

statement
    : meet_word meet_sign figure meet_elements end     { if (!mdl_refused()) meet_statement_run(); }
    | clump_word clump_body end                         { clump_run(); }
    ;

meet_word
    : CMD_MEET              { meet_begin(1221); }
    | CMD_LOCALMEET         { meet_begin(1210); }
    ;

clump_word
    : CMD_CLUMP             { meet_begin(1057); }
    | CMD_CONFLICT          { meet_begin(1060); }
    ;

end : MT_SEMICOLON { mdl_end_read(';'); } | MT_LINE_END { mdl_end_read('\n'); } ;

equals : %empty | '=' ;

/* ------------------------------------------------ MEET and LOCALMEET */

meet_sign
    : %empty
    | '+'                   { meet_set_sign(1); }
    | '-'                   { meet_set_sign(-1); }
    ;

figure
    : MW_FIGURE_L equals MT_POINT ',' MT_POINT
        { meet_set_figure(1); meet_set_point(0, $3); meet_set_point(1, $5); }
    | MW_FIGURE_C equals MT_POINT ',' MT_POINT ',' MT_POINT
        { meet_set_figure(2); meet_set_point(0, $3); meet_set_point(1, $5); meet_set_point(2, $7); }
    | MW_FIGURE_O equals MT_POINT ',' MT_POINT ',' MT_POINT ',' MT_POINT
        {
            meet_set_figure(3);
            meet_set_point(0, $3); meet_set_point(1, $5); meet_set_point(2, $7); meet_set_point(3, $9);
        }
    ;

meet_elements
    : %empty
    | meet_elements ',' meet_element
    ;

meet_element
    : MT_POINT_VAR                          { meet_set_target(1, $1.text, 0); }
    | MT_POINT_ARRAY '[' MT_NUMBER ']'      { meet_set_target(1, $1.text, mdl_int($3.number)); }
    | MT_NUMBER_VAR                         { meet_set_target(2, $1.text, 0); }
    | MT_NUMBER_ARRAY '[' MT_NUMBER ']'     { meet_set_target(2, $1.text, mdl_int($3.number)); }
    | MT_TEXT_VAR                           { meet_set_target(3, $1.text, 0); }
    | MT_TEXT_ARRAY '[' MT_NUMBER ']'       { meet_set_target(3, $1.text, mdl_int($3.number)); }
    | MW_HIGHLIGHT                          { meet_set_flag(M_MW_HIGHLIGHT); }
    | MW_INCLUDE                            { meet_set_flag(M_MW_INCLUDE); }
    | MW_LINE_MODE                          { meet_set_flag(M_MW_LINE_MODE); }
    | MW_VECTOR_MODE                        { meet_set_flag(M_MW_VECTOR_MODE); }
    | MW_A equals MT_NUMBER                 { meet_set_a($3.number); }
    ;

/* ------------------------------------------------ CLUMP and CONFLICT */

clump_body
    : %empty
    | lead
    | lead ',' clump_flags
    | clump_flags
    ;

lead
    : region
    | sign
    | sign region
    ;

sign
    : '+'                   { meet_set_sign(1); }
    | '-'                   { meet_set_sign(-1); }
    ;

region
    : MT_POINT ',' MT_POINT                         { meet_set_region(0, 1, $1, $3); }
    | box_kind equals MT_POINT ',' MT_POINT         { meet_set_region($1.integer, 1, $3, $5); }
    | box_kind equals MW_J                          { meet_set_region($1.integer, 0, $3, $3); }
    | round_kind equals MT_POINT ',' MT_POINT       { meet_set_region($1.integer, 1, $3, $5); }
    | round_kind equals MT_POINT ',' MT_NUMBER      { meet_set_region($1.integer, 2, $3, $5); }
    | round_kind equals MW_J                        { meet_set_region($1.integer, 0, $3, $3); }
    | MW_VOLUME equals volume_range ',' MT_POINT    { meet_set_volume_point($5); }
    | MW_BOX                                        { meet_set_flag(M_MW_BOX); }
    | MW_VIEWPORT                                   { meet_set_flag(M_MW_VIEWPORT); }
    ;

box_kind
    : MW_REGION_R           { $$.integer = 1; }
    | MW_REGION_B           { $$.integer = 2; }
    ;

round_kind
    : MW_REGION_C           { $$.integer = 3; }
    | MW_REGION_S           { $$.integer = 4; }
    ;

/* A range of point registers; an array range is read but names none. */
volume_range
    : MT_POINT_VAR '\\' MT_POINT_VAR                    { meet_set_volume_range($1.text, $3.text, 0); }
    | MT_POINT_VAR '\\' MT_NUMBER                       { meet_set_volume_range($1.text, nullptr, $3.number); }
    | MT_POINT_ARRAY '[' MT_NUMBER '\\' MT_NUMBER ']'   { meet_set_volume_range(nullptr, nullptr, 0); }
    ;

clump_flags
    : clump_flag
    | clump_flags ',' clump_flag
    ;

clump_flag
    : MW_HIGHLIGHT          { meet_set_flag(M_MW_HIGHLIGHT); }
    | MW_TEXT               { meet_set_flag(M_MW_TEXT); }
    | MW_PARTITION          { meet_set_flag(M_MW_PARTITION); }
    ;

%%

int meet_yylex(SemanticValue *value) { return meet_commands_lex(value); }

void meet_yyerror(const char *message) { mdl_yyerror(message); }
