/* The grammar of the model family's partition statements: PARTITION,
 * INDEX, ERASE, COUNT, BUFFER, UNBUFFER and SWAP with the item filter
 * they share. A statement reaches it with its command word queued first;
 * number operands arrive as single tokens read by the main grammar's
 * expression rules (model_tokens.h). The statement end runs the worker.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/model/selection/item_filter.h"
#include "commands/model/model_tokens.h"
#include "commands/model/transforms/transform_tail.h"
#include "commands/model/transforms/transforms.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES
}

%define api.prefix {mdl_yy}
%define api.token.prefix {M_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_BUFFER 1038
%token CMD_COUNT 1064
%token CMD_ERASE 1117
%token CMD_INDEX 1184
%token CMD_PARTITION 1259
%token CMD_SWAP 1377
%token CMD_UNBUFFER 1396
%token CMD_ADVANCE 1006
%token CMD_ALL 1008
%token CMD_KILL 1197
%token CMD_LAST 1201
%token CMD_WHAT 1417
%token CMD_PACK 1253
%token CMD_FRAGMENT 1144
%token CMD_ENLARGE 1114
%token CMD_FLIP 1136
%token CMD_SHIFT 1345
%token CMD_XROTATE 1427
%token CMD_YROTATE 1428
%token CMD_ZROTATE 1433

%token MW_I 4001 MW_F 4002 MW_M 4003 MW_TH 4004 MW_COL 4005 MW_HATCH 4006 MW_TIL 4007 MW_FONT 4008
%token MW_REN 4009 MW_X 4010 MW_L 4011 MW_CLASS 4012 MW_ATTRIBUTE 4013 MW_SHM 4014 MW_UID 4015
%token MW_PEN 4016 MW_ON 4017 MW_OFF 4018 MW_REVERSE 4019 MW_KILL 4020 MW_PARTITION 4021
%token MW_BACKGROUND 4022 MW_SUBMODEL 4023 MW_APPEND 4024 MW_ERASE 4025 MW_RESTORE 4026
%token MW_RESET 4027 MW_TYPE_LETTER 4028 MW_ALL 4029 MW_AXIS_X 4030 MW_AXIS_Y 4031 MW_AXIS_Z 4032

%token MW_POINTS 4507 MW_REGION_R 4508 MW_REGION_B 4509 MW_REGION_C 4510 MW_REGION_S 4511
%token MW_H 4512 MW_J 4513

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
    : partition_word partition_body end         { mdl_run(); }
    | index_word index_name ',' index_body end  { mdl_run(); }
    | erase_word elements end                   { mdl_run(); }
    | count_word optional_elements end          { mdl_run(); }
    | buffer_word optional_elements end         { mdl_run(); }
    | buffer_word MW_RESET end                  { mdl_flag(M_MW_RESET); mdl_run(); }
    | unbuffer_word optional_elements end       { mdl_run(); }
    | swap_word optional_elements end           { mdl_run(); }
    | kill_word kill_body end                   { mdl_run(); }
    | last_word optional_count end              { mdl_run(); }
    | all_word end                              { mdl_run(); }
    | advance_word optional_count end           { mdl_run(); }
    | shift_word MT_POINT { mdl_point($2); } tail end  { mdl_run(); }
    | factor_word value centre_tail end         { transform_params().factor = $2.number; mdl_run(); }
    | flip_word axes centre_tail end            { mdl_run(); }
    | what_word what_targets end                { mdl_run(); }
    | pack_word pack_body end                   { mdl_run(); }
    | fragment_word value end                   { mdl_set_count(mdl_int($2.number)); mdl_run(); }
    | fragment_word fragment_list end           { mdl_fragment_list($2.integer); }
    ;

/* The forms that ask for the list of fragments in use; the value says
 * whether the list is printed. */
fragment_list
    : %empty                    { $$.integer = 1; }
    | '?'                       { $$.integer = 1; }
    | '?' ',' MT_TEXT_TARGET    { mdl_target(1, $3.text); $$.integer = 1; }
    | MT_TEXT_TARGET            { mdl_target(1, $1.text); $$.integer = 0; }
    ;

pack_body
    : %empty
    | MW_PARTITION
    | MW_ON                 { mdl_flag(M_MW_ON); }
    | MW_OFF                { mdl_flag(M_MW_OFF); }
    ;

what_targets
    : %empty
    | what_target
    | what_target ',' what_target
    ;

what_target
    : MT_TARGET             { mdl_target(0, $1.text); }
    | MT_TEXT_TARGET        { mdl_target(1, $1.text); }
    ;

/* A transform's optional centre, then its tail: "points", h (rotations),
 * a region of items. */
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

axes
    : axis
    | axes ',' axis
    ;

axis
    : MW_AXIS_X             { transform_params().axis_x = 1; }
    | MW_AXIS_Y             { transform_params().axis_y = 1; }
    | MW_AXIS_Z             { transform_params().axis_z = 1; }
    ;

kill_body
    : optional_count
    | MW_PARTITION          { mdl_set_count(-1001); }
    | MW_BACKGROUND         { mdl_set_count(-1002); }
    | MW_SUBMODEL           { mdl_set_count(-1003); }
    | MW_ALL                { mdl_set_count(-1004); }
    ;

optional_count
    : %empty
    | value                 { mdl_set_count(mdl_int($1.number)); }
    ;

partition_word : CMD_PARTITION  { mdl_command(1259); } ;
index_word     : CMD_INDEX      { mdl_command(1184); } ;
erase_word     : CMD_ERASE      { mdl_command(1117); } ;
count_word     : CMD_COUNT      { mdl_command(1064); } ;
buffer_word    : CMD_BUFFER     { mdl_command(1038); } ;
unbuffer_word  : CMD_UNBUFFER   { mdl_command(1396); } ;
swap_word      : CMD_SWAP       { mdl_command(1377); } ;
kill_word      : CMD_KILL       { mdl_command(1197); } ;
last_word      : CMD_LAST       { mdl_command(1201); } ;
all_word       : CMD_ALL        { mdl_command(1008); } ;
advance_word   : CMD_ADVANCE    { mdl_command(1006); } ;
fragment_word  : CMD_FRAGMENT   { mdl_command(1144); } ;
pack_word      : CMD_PACK       { mdl_command(1253); } ;
what_word      : CMD_WHAT       { mdl_command(1417); } ;
shift_word     : CMD_SHIFT      { mdl_command(1345); } ;
flip_word      : CMD_FLIP       { mdl_command(1136); } ;
factor_word
    : CMD_ENLARGE           { mdl_command(1114); }
    | CMD_XROTATE           { mdl_command(1427); }
    | CMD_YROTATE           { mdl_command(1428); }
    | CMD_ZROTATE           { mdl_command(1433); }
    ;

/* The INDEX name is the index to build, not a criterion of the filter. */
index_name
    : MT_NAME
        {
            const int given = item_filter().filter_given;
            filter_set_index_name($1.text);
            item_filter().filter_given = given;
            item_filter().current_kind = kFilterNone;
        }
    ;

end : MT_SEMICOLON { mdl_end_read(';'); } | MT_LINE_END { mdl_end_read('\n'); } ;

partition_body
    : %empty
    | MW_ON                 { mdl_flag(M_MW_ON); }
    | MW_OFF                { mdl_flag(M_MW_OFF); }
    | MW_REVERSE            { mdl_flag(M_MW_REVERSE); }
    | signed_elements
    ;

index_body
    : MW_KILL               { mdl_flag(M_MW_KILL); }
    | signed_elements
    ;

signed_elements
    : elements
    | '+' { item_filter().sign = 1; } elements
    | '-' { item_filter().sign = -1; } elements
    ;

optional_elements
    : %empty
    | elements
    ;

elements
    : element
    | elements ',' element
    ;

element
    : filter_option
    | value                 { mdl_values($1, $1); }
    | value '\\' value      { mdl_values($1, $3); }
    | MT_TARGET             { item_filter().count_target = $1.text; }
    | MW_PARTITION          { mdl_flag(M_MW_PARTITION); }
    | MW_BACKGROUND         { mdl_flag(M_MW_BACKGROUND); }
    | MW_SUBMODEL           { mdl_flag(M_MW_SUBMODEL); }
    | MW_APPEND             { mdl_flag(M_MW_APPEND); }
    | MW_ERASE              { mdl_flag(M_MW_ERASE); }
    | MW_RESTORE            { mdl_flag(M_MW_RESTORE); }
    | MW_PEN equals value   { item_filter().index_pen = mdl_int($3.number); }
    | filter_region
        {
            item_filter().filter_given = 1;
            item_filter().current_kind = kFilterNone;
        }
    ;

/* A region of items in the filter: two points, or a point and a number. */
filter_region
    : region_word equals MT_POINT ',' MT_POINT  { tail_region_points($3, $5); }
    | region_word equals MT_POINT ',' value     { tail_region_point_number($3, $5.number); }
    ;

value : MT_NUMBER ;

equals : %empty | '=' ;

filter_option
    : MW_I equals type_values
    | MW_F equals { mdl_value_option(kFilterFragment); } value_list
    | MW_M equals { mdl_value_option(kFilterPen); } value_list
    | '$' equals { mdl_value_option(kFilterDash); } value_list
    | MW_TH equals { mdl_value_option(kFilterThickness); } value_list
    | MW_COL equals { mdl_value_option(kFilterColour); } value_list
    | MW_HATCH equals { mdl_value_option(kFilterHatch); } value_list
    | MW_TIL equals { mdl_value_option(kFilterTile); } value_list
    | MW_FONT equals { mdl_value_option(kFilterFont); } value_list
    | MW_REN equals { mdl_value_option(kFilterRender); } value_list
    | MW_X equals MT_NAME           { filter_set_index_name($3.text); }
    | MW_L equals MT_TEXT           { filter_set_text(1, $3.text); }
    | MW_CLASS equals MT_TEXT       { filter_set_text(2, $3.text); }
    | MW_ATTRIBUTE equals MT_TEXT   { filter_set_text(10 + $1.integer, $3.text); }
    | MW_SHM equals value
    | MW_UID equals value
        {
            ItemFilter &f = item_filter();
            f.uid_given = 1;
            f.uid = mdl_int($3.number);
            f.filter_given = 1;
        }
    ;

value_list
    : range_item
    | '(' range_items ')'
    ;

range_items
    : range_item
    | range_items ',' range_item
    ;

range_item
    : value                 { mdl_values($1, $1); }
    | value '\\' value      { mdl_values($1, $3); }
    ;

type_values
    : type_item
    | '(' type_items ')'
    | '$' MT_TEXT           { filter_set_model_patterns($2.text); }
    ;

type_items
    : type_item
    | type_items ',' type_item
    ;

type_item
    : { mdl_value_option(kFilterTypes); } range_item
    | MW_TYPE_LETTER        { filter_type_letter($1.text); }
    | MW_PARTITION          { filter_type_letter("p"); }
    ;
