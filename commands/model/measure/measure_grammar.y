/* The grammar of the measurement statements: AREA, LENGTH, VOLUME, MASS
 * and ZONE over the partition or a point range, and the point tests
 * POINTINBODY and POINTINSHAPE. Result variables and point ranges arrive
 * as the scanner's variable tokens; points and numbers as single operand
 * tokens read by the main grammar's expression rules (model_tokens.h).
 * The statement end runs the worker.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/model/measure/measure_commands.h"
#include "commands/model/measure/measure_params.h"
#include "commands/model/model_tokens.h"
#include "commands/model/measure/point_tests.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES
}

%define api.prefix {msr_yy}
%define api.token.prefix {M_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_AREA 1014
%token CMD_LENGTH 1202
%token CMD_MASS 1220
%token CMD_VOLUME 1413
%token CMD_ZONE 1431
%token CMD_POINTINBODY 1273
%token CMD_POINTINSHAPE 1274

%token TK_NUMVAR 262 TK_NUMARRAY 263 TK_PNTVAR 268 TK_PNTARRAY 269

%token MW_UNITS 4400 MW_UNIT_WORD 4401 MW_DENSITY 4402 MW_POINT 4403 MW_ID 4404 MW_RESULT 4405

%token MT_NUMBER 4101 MT_SEMICOLON 4105 MT_LINE_END 4106 MT_END_OF_INPUT 4107 MT_POINT 4108

%%

/* The statement is accepted as soon as its terminator is read: a token
 * read after it would belong to the next statement. The terminator goes
 * back to the input once the statement has run (mdl_end_read). */
input
    : statement                             { YYACCEPT; }
    ;

statement
    : area_word area_body end               { if (!mdl_refused()) measure_run(); }
    | length_word area_body end             { if (!mdl_refused()) measure_run(); }
    | volume_word volume_body end           { if (!mdl_refused()) measure_run(); }
    | mass_word mass_body end               { if (!mdl_refused()) measure_run(); }
    | zone_word zone_point zone_body end    { if (!mdl_refused()) measure_run(); }
    | test_word test_elements end           { if (!mdl_refused()) measure_run(); }
    ;

area_word   : CMD_AREA          { measure_command(1014); } ;
length_word : CMD_LENGTH        { measure_command(1202); } ;
volume_word : CMD_VOLUME        { measure_command(1413); } ;
mass_word   : CMD_MASS          { measure_command(1220); } ;
zone_word   : CMD_ZONE          { measure_command(1431); } ;
test_word
    : CMD_POINTINBODY           { measure_command(1273); }
    | CMD_POINTINSHAPE          { measure_command(1274); }
    ;

end : MT_SEMICOLON { mdl_end_read(';'); } | MT_LINE_END { mdl_end_read('\n'); } ;

equals : %empty | '=' ;

/* AREA and LENGTH: [point range] [, number variable] [, units=], the last
 * two in either order. */
area_body
    : %empty
    | range
    | range ',' result_and_unit
    | result_and_unit
    ;

volume_body
    : %empty
    | result_and_unit
    ;

result_and_unit
    : result
    | unit
    | result ',' unit
    | unit ',' result
    ;

result : number_var     { measure_ref_set(measure_params().number_target, $1.ref.name, $1.ref.index, 0); } ;

unit : MW_UNITS equals MW_UNIT_WORD     { measure_set_unit($3.text); } ;

mass_body
    : %empty
    | mass_elements
    ;

mass_elements
    : mass_element
    | mass_elements ',' mass_element
    ;

mass_element
    : point_var         { measure_ref_set(measure_params().point_target, $1.ref.name, $1.ref.index, 0); }
    | result
    | unit
    | MW_DENSITY equals MT_NUMBER       { measure_params().density = $3.number; }
    ;

zone_point
    : MT_POINT
        {
            for (int k = 0; k < 3; ++k) measure_params().zone_point[k] = $1.point[k];
        }
    ;

/* ZONE point [, point range [, number variable [, number variable]]] */
zone_body
    : %empty
    | ',' range
    | ',' range ',' result
    | ',' range ',' result ',' number_var
        {
            measure_ref_set(measure_params().second_number_target, $6.ref.name, $6.ref.index, 0);
        }
    ;

test_elements
    : test_element
    | test_elements ',' test_element
    ;

test_element
    : MW_POINT equals MT_POINT
        {
            PointTestParams &p = point_test_params();
            for (int k = 0; k < 3; ++k) p.point[k] = $3.point[k];
            p.point_given = 1;
        }
    | MW_ID equals MT_NUMBER            { point_test_params().id = mdl_int($3.number); }
    | MW_RESULT equals number_var
        {
            point_test_params().result_name = $3.ref.name;
            point_test_params().result_index = $3.ref.index;
        }
    ;

/* Variables keep their name and element index ($$.ref); a range its last
 * index too. */
number_var
    : TK_NUMVAR                         { measure_variable($$, $1.text, 0, 0); }
    | TK_NUMARRAY '[' MT_NUMBER ']'     { measure_variable($$, $1.text, measure_index($3.number), 0); }
    ;

point_var
    : TK_PNTVAR                         { measure_variable($$, $1.text, 0, 0); }
    | TK_PNTARRAY '[' MT_NUMBER ']'     { measure_variable($$, $1.text, measure_index($3.number), 0); }
    ;

range
    : TK_PNTVAR '\\' TK_PNTVAR          { measure_register_range($1.text, $3.text, 0); }
    | TK_PNTVAR '\\' MT_NUMBER          { measure_register_range($1.text, "", measure_index($3.number)); }
    | TK_PNTARRAY '[' MT_NUMBER '\\' MT_NUMBER ']'
        {
            measure_array_range($1.text, measure_index($3.number), measure_index($5.number));
        }
    ;
