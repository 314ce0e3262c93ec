/* The grammar of the item-creation family: LINES, FACES, SOLID and HOLLOW
 * with their attribute lists, the data lines of their outlines, and the
 * answers to the questions FACES and SOLID ask once an outline is closed;
 * GNODE and GUIDE with their options; ARC and CIRCLE; the face strips of
 * ROUTE; PIPES with the size, slope, stub and reducer words of its route.
 * A statement reaches it with its command word (or a continuation token)
 * queued first. Point and number operands are read by the main grammar's
 * expression rules through the token reader (creation_tokens.h), which
 * returns each as one token.
 *
 * A statement ends with YYACCEPT: after its data ended (two terminators in
 * a row; the second is pushed back for the main grammar), at a line end at
 * the keyboard (the definition stays open and the next line arrives as a
 * continuation statement), or when a question was asked in the middle of a
 * line (the rest of the line arrives as the answer).
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/creation/annotations/annotation_statements.h"
#include "commands/creation/annotations/annotation_tokens.h"
#include "commands/creation/annotations/definition_dialogues.h"
#include "commands/family/family_parser.h"
#include "commands/creation/arc_options.h"
#include "commands/creation/arcs/arc_statements.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_track.h"
#include "commands/creation/entity_items.h"
#include "commands/creation/kind_hooks.h"
#include "commands/creation/creation_tokens.h"
#include "commands/creation/outline_words.h"
#include "commands/creation/pipes/pipe_route.h"
#include "commands/creation/pipes/pipe_words.h"
#include "commands/creation/regions/flood.h"
#include "commands/creation/regions/gdim_construct.h"
#include "commands/creation/regions/punch_actions.h"
#include "commands/creation/statements/ellipse_convert.h"
#include "commands/creation/statements/interpolation_actions.h"
#include "commands/creation/statements/nurbs_curve.h"
#include "commands/creation/statements/spline_statements.h"
#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/command_tokens.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

namespace {
int n_of(const SemanticValue &v) { return gv_int(v.number); }
}
}

%define api.prefix {crt_yy}
%define api.token.prefix {C_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_BEZIER 1026
%token CMD_BSPLINE 1037
%token CMD_CONVERT 1061
%token CMD_CSPLINE 1065
%token CMD_CURVE 1068
%token CMD_ELLIPSE 1108
%token CMD_INTERPOLATE 1189
%token CMD_PROFILE 1284
%token CMD_PROJECTION 1285
%token CMD_FACES 1128
%token CMD_GNODE 1155
%token CMD_ENTITY 1112
%token CMD_GUIDE 1162
%token CMD_HOLLOW 1169
%token CMD_LINES 1206
%token CMD_SOLID 1360
%token CMD_PUNCH 1289
%token CMD_EJECT 1106
%token CMD_FLOOD 1137
%token CMD_GDIMENSION 1148
%token CMD_ARC 1013
%token CMD_CIRCLE 1052
%token CMD_ROUTE 1322
%token CMD_PIPES 1268

%token OW_FRAGMENT 3001
%token OW_INTERACTIVE 3002
%token OW_KS 3003
%token OW_K 3004
%token OW_M 3005
%token OW_R 3006
%token OW_AR 3007
%token OW_A_DOT 3008
%token OW_H_DOT 3009
%token OW_B_DOT 3010
%token OW_HATCH 3011
%token OW_COLOUR 3012
%token OW_TILE 3013
%token OW_RENDER 3014
%token OW_DIRECTION 3015
%token OW_NO 3016
%token OW_YES 3017
%token OW_I 3018
%token OW_C 3019
%token OW_AC 3020
%token OW_QJ 3021
%token OW_AQJ 3022
%token OW_QG 3023
%token OW_AQG 3024
%token OW_QL 3025
%token OW_AQL 3026
%token OW_P_EQUALS 3027
%token OW_T 3028
%token OW_LIST_A 3029
%token OW_VECTOR 3030
%token OW_CH 3031
%token OW_M_EQUALS 3032
%token OW_COLORTEXT 3033
%token OW_THICKNESS 3034
%token OW_START 3035
%token OW_MIDDLE 3036
%token OW_END 3037
%token OW_CENTER 3038
%token OW_RADIUS 3039
%token OW_ANGLE 3040
%token OW_ORIENTATION 3041
%token OW_HEIGHT 3042
%token OW_LINES 3043
%token OW_TANGENT 3044
%token OW_HEIGHT_LETTER 3045
%token OW_ORIENT_C 3046
%token OW_ORIENT_A 3047
%token OW_ORDER 3048
%token OW_APPROXIMATION 3049
%token OW_POINT 3050
%token OW_U 3051
%token OW_V 3052
%token OW_L 3053
%token OW_RATIONAL 3054
%token OW_DEG 3055
%token OW_PERIODIC 3056
%token OW_NCPTS 3057
%token OW_CPTS 3058
%token OW_NKNOT 3059
%token OW_KNOTS 3060
%token OW_MULTIPLICITY 3061
%token OW_WEIGHTS 3062
%token OW_MIN 3063
%token OW_MAX 3064
%token OW_X 3065
%token OW_Y 3066
%token OW_MAXRAD 3067
%token OW_MINRAD 3068
%token OW_ANGLE1 3069
%token OW_ANGLE2 3070
%token OW_SENSE 3071
%token OW_POINTS 3072
%token OW_TYPE 3073
%token OW_TOLERANCE 3074
%token OW_ERASE 3075
%token OW_ID 3076
%token OW_R_SHAPE 3077
%token OW_C_SHAPE 3078
%token OW_F_SHAPE 3079
%token OW_B_SHAPE 3080
%token OW_S_SHAPE 3081
%token OW_J 3082
%token OW_E 3083
%token OW_PEN_T 3084
%token OW_ISLAND 3085
%token OW_ISLAND_EQUALS 3086
%token OW_PARTITION 3087
%token OW_PFILE 3088
%token OW_ROUTE_DIRECTION 3089

%token CT_LINES 3101
%token CT_FACES 3102
%token CT_FACES_EXTRUDE 3103
%token CT_FACES_TOP 3104
%token CT_SOLID 3105
%token CT_SOLID_EXTRUDE 3106
%token CT_PUNCH 3107
%token CT_ROUTE 3108
%token CT_PIPES 3141

%token OW_PD 3701
%token OW_BR 3702
%token OW_G 3703
%token OW_CS 3704
%token OW_CD 3705
%token OW_PIPE_R 3706
%token TK_COMPONENT 3710

%token TK_POINT 3201
%token TK_NUMBER 3202
%token TK_QUALIFIER 3203
%token TK_DASHED 3204
%token TK_SEMICOLON 3205
%token TK_LINE_END 3206
%token TK_PROMPT_END 3207
%token TK_END_OF_INPUT 3208
%token TK_POINT_RANGE 3209
%token TK_POINT_PENS 3210
%token TK_PEN_LIST_OPEN 3211
%token TK_COUNT_SEPARATOR 3212
%token TK_NAME 3213
%token TK_TEXT 3214
%token TK_ARC_OPEN 3215
%token TK_REFERENCE 3216

%token CMD_ANNOTATE 1011
%token CMD_DIMENSION 1088
%token CMD_QANNOTATE 1292
%token CMD_QDIMENSION 1294
%token CT_ANNOTATE 3121
%token CT_DIMENSION 3122
%token CT_QDIM_START 3123
%token CT_QDIM_END 3124
%token CT_QDIM_TEXT 3125
%token CT_QDIM_POSITION 3126
%token CT_DIALOGUE 3127
%token CT_DIMENSION_AT 3128
%token OW_ANN_VALUE 3601
%token OW_ANN_INTEGER 3602
%token OW_ANN_SWITCH 3603
%token OW_ANN_SWITCH_EQUALS 3604
%token OW_ANN_WORD 3605
%token OW_ANN_TEXT 3606
%token OW_ANN_POINT 3607
%token OW_DIM_END 3608
%token OW_DIM_WIDTH 3609
%token OW_DIM_STYLE 3610
%token OW_ANN_ON 3611
%token OW_ANN_OFF 3612
%token OW_ANN_ACTUAL 3613
%token OW_QDIM_J 3614

%token OW_GDIM_FIELD 3401
%token OW_GDIM_PAIR 3402
%token OW_GDIM_WORD 3403
%token OW_GDIM_FLAG 3404
%token OW_GDIM_VALUE 3405
%token OW_GDIM_VALUE_PAIR 3406
%token OW_GDIM_POSITION 3407
%token OW_GDIM_TEXT 3408
%token OW_CTYPE 3801

%%

statement
    : lines_word attributes lines_after_attributes
    | CT_LINES line_data
    | faces_word attributes faces_after_attributes
    | CT_FACES outline_data
    | CT_FACES_EXTRUDE faces_extrude_answer
    | CT_FACES_TOP faces_top_answer
    | solid_word attributes solid_after_attributes
    | CT_SOLID outline_data
    | CT_SOLID_EXTRUDE solid_extrude_answer
    | route_word attributes route_after_attributes
    | CT_ROUTE line_data
    | continuation_word '!'    { crt_cancel(); YYACCEPT; }
    | gnode_word node_options marker_end
    | guide_word guide_options marker_end
    | CMD_ENTITY                    { entity_reset(); crt_set_words(kWordsEntity); }
      entity_options entity_end
    | spline_word spline_fragment spline_line_end spline_options statement_end
                                    { crt_spline_execute(); YYACCEPT; }
    | CMD_CURVE                     { curve_reset(); crt_set_words(kWordsCurve); }
      curve_options statement_end   { curve_execute(); YYACCEPT; }
    | CMD_ELLIPSE                   { ellipse_reset(); crt_set_words(kWordsEllipse); }
      ellipse_options statement_end { ellipse_execute(); YYACCEPT; }
    | CMD_INTERPOLATE               { interpolate_reset(); crt_set_words(kWordsInterpolate); }
      interpolate_options statement_end { interpolate_execute(); YYACCEPT; }
    | CMD_PROFILE                   { smt_ite_profile_clean(); crt_set_words(kWordsProfile); }
      profile_options statement_end { profile_execute(); YYACCEPT; }
    | CMD_PROJECTION                { projection_reset(); crt_set_words(kWordsProjection); }
      projection_options statement_end { projection_execute(); YYACCEPT; }
    | CMD_CONVERT                   { crt_set_words(kWordsNone); }
      statement_end                 { convert_partition_items(); YYACCEPT; }
    | punch_word punch_options punch_shape_end
    | punch_word punch_after_options
    | CT_PUNCH outline_data
    | CMD_EJECT                     { punch_reset(); crt_set_words(kWordsEject); }
      eject_shape statement_end     { punch_eject(); YYACCEPT; }
    | CMD_FLOOD                     { flood_reset(); crt_set_words(kWordsFlood); }
      flood_items statement_end     { flood_execute(); YYACCEPT; }
    | CMD_GDIMENSION                { gdim_reset(); crt_set_words(kWordsGdim); }
      gdim_options statement_end    { gdim_execute(); YYACCEPT; }
    | arc_statement
    | annotation_statement
    | pipes_word attributes pipes_after_attributes
    | CT_PIPES pipe_data
    ;

/* ------------------------------------------------------------------ PIPES */

pipes_word
    : CMD_PIPES             { smt_ite_init(kKindPipe); crt_set_words(kWordsPipesStatement); }
    ;

pipes_after_attributes
    : TK_PROMPT_END                 { crt_attributes_end(kWordsPipeData); crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_attributes_end(kWordsPipeData); crt_set_result(1); YYACCEPT; }
    | attributes_terminator         { crt_attributes_end(kWordsPipeData); } pipe_data
    ;

/* The data of a route: the point-data items and the pipe words. */
pipe_data
    : pipe_lines pipe_tail
    ;

pipe_lines
    : %empty
    | pipe_lines pipe_items TK_SEMICOLON
    | pipe_lines pipe_items TK_LINE_END
    ;

pipe_tail
    : TK_SEMICOLON                  { crt_data_end(';'); YYACCEPT; }
    | TK_LINE_END                   { crt_data_end('\n'); YYACCEPT; }
    | TK_PROMPT_END                 { crt_data_open(); YYACCEPT; }
    | pipe_items TK_PROMPT_END      { crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_set_result(1); YYACCEPT; }
    | pipe_items TK_END_OF_INPUT    { crt_set_result(1); YYACCEPT; }
    ;

pipe_items
    : pipe_item
    | pipe_items ',' pipe_item
    | pipe_items ','
    ;

/* "r" alone closes the route like "r" of an outline; with a size and a
 * point it is a reducer, with "[" offset "]" first an eccentric one. */
pipe_item
    : item
    | OW_PD equals TK_NUMBER        { pipe_set_diameter($3.number, 1); }
    | OW_BR equals TK_NUMBER        { pipe_set_bend_radius($3.number, 1); }
    | OW_BR '*' TK_NUMBER           { pipe_set_bend_radius(-$3.number, 1); }
    | OW_G equals TK_NUMBER         { pipe_slope($3.number); }
    | OW_CS                         { pipe_stub_pair(0, 0); }
    | OW_CS TK_NUMBER               { pipe_stub_pair($2.number, 1); }
    | OW_CD TK_POINT                { pipe_stub_to($2.point); }
    | OW_CD TK_NUMBER               { pipe_stub_along($2.number); }
    | OW_PIPE_R                     { smt_ite_close_outline(); }
    | OW_PIPE_R TK_NUMBER pipe_comma TK_POINT
                                    { pipe_reducer_to($2.number, $4.point); }
    | OW_PIPE_R '[' TK_POINT ']' TK_NUMBER pipe_comma TK_POINT
                                    { pipe_eccentric_to($5.number, $3.point, $7.point); }
    ;

pipe_comma
    : %empty
    | ','
    ;

/* ---------------------------------------------------------- ARC and CIRCLE */

/* The options fill the arc slots; the statement end runs the arc worker. */
arc_statement
    : CMD_ARC                       { crt_arc_statement(2); }
      arc_statement_options statement_end { smt_ite_execute(); YYACCEPT; }
    | CMD_CIRCLE                    { crt_arc_statement(1); }
      arc_statement_options statement_end { smt_ite_execute(); YYACCEPT; }
    ;

arc_statement_options
    : %empty
    | arc_options
    ;

/* ------------------------------- ANNOTATE, QANNOTATE, DIMENSION, QDIMENSION */

annotation_statement
    : annotate_word annotate_fragment annotate_line_end
    | CMD_QANNOTATE                 { if (!qannotate_begin()) { crt_statement_end(0); YYACCEPT; } }
      annotate_fragment annotate_line_end
    | annotation_continuation '!'   { crt_cancel(); YYACCEPT; }
    | annotation_continuation annotate_data
    | CMD_QDIMENSION                { qdim_begin(); }
      qdim_options statement_end    { crt_set_result(qdim_statement_end()); YYACCEPT; }
    | CT_QDIM_START qdim_start_answer
    | CT_QDIM_END qdim_end_answer
    | CT_QDIM_TEXT qdim_text_answer
    | CT_QDIM_POSITION qdim_position_answer
    | CT_DIALOGUE step_end          { crt_set_result(dialogue_continue() ? 999 : 0); YYACCEPT; }
    | CT_DIMENSION_AT TK_SEMICOLON qdim_end_point_at step_end
                                    { YYACCEPT; }
    ;

annotate_word
    : CMD_ANNOTATE                  { ann_statement_begin(15); }
    | CMD_DIMENSION                 { ann_statement_begin(16); }
    ;

annotation_continuation
    : CT_ANNOTATE
    | CT_DIMENSION
    ;

/* A fragment out of range fails the statement: the definition is not
 * started. */
annotate_fragment
    : %empty
    | TK_NUMBER                     { if (!ann_fragment(n_of($1))) YYABORT; }
    | OW_FRAGMENT equals TK_NUMBER  { if (!ann_fragment(n_of($3))) YYABORT; }
    ;

/* The statement line alone at the keyboard starts the dialogue; otherwise
 * the data follows on this line (after ";") or on the next lines. */
annotate_line_end
    : TK_PROMPT_END
        {
            if (ann_line_alone()) {
                crt_set_result(999);
            } else {
                crt_data_open();
            }
            YYACCEPT;
        }
    | TK_END_OF_INPUT               { crt_set_result(1); YYACCEPT; }
    | attributes_terminator         { ann_data_begin(); } annotate_data
    ;

annotate_data
    : annotate_lines annotate_tail
    ;

annotate_lines
    : %empty
    | annotate_lines annotate_items TK_SEMICOLON
    | annotate_lines annotate_items TK_LINE_END
    ;

annotate_tail
    : TK_SEMICOLON                  { crt_data_end(';'); YYACCEPT; }
    | TK_LINE_END                   { crt_data_end('\n'); YYACCEPT; }
    | TK_PROMPT_END                 { crt_data_open(); YYACCEPT; }
    | annotate_items TK_PROMPT_END  { crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_set_result(1); YYACCEPT; }
    | annotate_items TK_END_OF_INPUT { crt_set_result(1); YYACCEPT; }
    ;

annotate_items
    : annotate_item
    | annotate_items ',' annotate_item
    | annotate_items ','
    ;

annotate_item
    : OW_ANN_VALUE equals TK_NUMBER                 { ann_set_value($1.integer, $3.number); }
    | OW_ANN_VALUE equals TK_NUMBER OW_ANN_ACTUAL   { ann_set_value($1.integer, $3.number); }
    | OW_ANN_INTEGER equals TK_NUMBER               { ann_set_integer($1.integer, n_of($3)); }
    | OW_ANN_SWITCH                                 { ann_set_integer($1.integer, 1); }
    | OW_ANN_SWITCH_EQUALS equals OW_ANN_ON         { ann_set_integer($1.integer, 1); }
    | OW_ANN_SWITCH_EQUALS equals OW_ANN_OFF        { ann_set_integer($1.integer, 0); }
    | OW_ANN_WORD equals TK_TEXT                    { ann_set_word($1.integer, $3.text); }
    | OW_FRAGMENT equals TK_NUMBER                  { if (!ann_fragment(n_of($3))) YYABORT; }
    | OW_ANN_TEXT equals TK_TEXT                    { ann_add_text($3.text); }
    | OW_ANN_TEXT equals TK_NUMBER                  { ann_add_number_text($3.number); }
    | TK_TEXT                                       { ann_add_text($1.text); }
    | TK_NUMBER                                     { ann_bare_number($1.number); }
    | OW_ANN_POINT equals TK_POINT                  { ann_set_point($1.integer, $3.point); }
    | OW_DIM_END equals dimension_end
    | OW_DIM_WIDTH equals TK_NUMBER                 { ann_set_width($3.number); }
    | OW_DIM_STYLE equals TK_NUMBER                 { ann_set_style($1.integer, n_of($3)); }
    | dimension_bound '=' TK_NUMBER                 { ann_set_bound($1.integer, $3.number); }
    | dimension_bound '=' ',' TK_NUMBER             { ann_set_second_bound($1.integer, $4.number); }
    ;

/* "<=" (3), ">=" (4), "<>=" and "><=" (5): the arrowheads' bounds. */
dimension_bound
    : '<'                           { $$.integer = 3; }
    | '>'                           { $$.integer = 4; }
    | '<' '>'                       { $$.integer = 5; }
    | '>' '<'                       { $$.integer = 5; }
    ;

/* The end with its qualifiers: A or "a." (reached without drawing), "$"
 * (dashed). */
dimension_end
    : TK_POINT                      { ann_set_end($1.point); }
    | OW_AC TK_ARC_OPEN             { ann_end_arc_qualifiers(); crt_arc_begin(); }
      arc_options ')'               { ann_set_end_arc(); }
    | qualifier dimension_end
    | OW_ANN_ACTUAL dimension_end   { coord_set_changed(); }
    ;

qdim_options
    : %empty
    | qdim_option
    | qdim_options ',' qdim_option
    ;

qdim_option
    : OW_QDIM_J                     { qdim_set_digitise(); }
    | TK_NUMBER                     { if (!ann_fragment(n_of($1))) YYABORT; }
    ;

step_end
    : TK_LINE_END
    | TK_SEMICOLON
    | TK_END_OF_INPUT
    ;

qdim_start_answer
    : TK_POINT step_end             { crt_set_result(qdim_start_point($1.point)); YYACCEPT; }
    | step_end                      { crt_set_result(qdim_again()); YYACCEPT; }
    | '!' step_end                  { crt_set_result(qdim_cancel()); YYACCEPT; }
    ;

qdim_end_answer
    : qdim_end_point step_end       { YYACCEPT; }
    | step_end                      { crt_set_result(qdim_again()); YYACCEPT; }
    | '!' step_end                  { crt_set_result(qdim_cancel()); YYACCEPT; }
    ;

qdim_end_point
    : TK_POINT                      { crt_set_result(qdim_end_point($1.point)); }
    | qualifier qdim_end_point
    ;

/* The end of the dimension in progress, given as an answer. */
qdim_end_point_at
    : TK_POINT                      { dimension_end_answer($1.point); }
    | qualifier qdim_end_point_at
    ;

qdim_text_answer
    : TK_TEXT step_end              { crt_set_result(qdim_text($1.text)); YYACCEPT; }
    | step_end                      { crt_set_result(qdim_text_done()); YYACCEPT; }
    | '!' step_end                  { crt_set_result(qdim_cancel()); YYACCEPT; }
    ;

qdim_position_answer
    : OW_YES step_end               { crt_set_result(qdim_position(1)); YYACCEPT; }
    | OW_NO step_end                { crt_set_result(qdim_position(0)); YYACCEPT; }
    | step_end                      { crt_set_result(qdim_again()); YYACCEPT; }
    | '!' step_end                  { crt_set_result(qdim_cancel()); YYACCEPT; }
    ;

/* ------------------------------------------------------------ GDIMENSION */

gdim_options
    : gdim_option
    | gdim_options ',' gdim_option
    ;

/* A refused number stops the statement; a word that is no justification or
 * occurrence is reported and the statement goes on. */
gdim_option
    : OW_GDIM_FIELD equals TK_NUMBER    { if (!gdim_set_field($1.integer, n_of($3))) YYABORT; }
    | OW_GDIM_PAIR equals TK_NUMBER ',' TK_NUMBER
        {
            if (!gdim_set_field($1.integer, n_of($3)) || !gdim_set_field($1.integer + 1, n_of($5))) YYABORT;
        }
    | OW_GDIM_WORD equals TK_TEXT       { crt_gdim_word($1.integer, $3.text); }
    | OW_GDIM_FLAG                      { gdim_set_field($1.integer, 1); }
    | OW_GDIM_VALUE equals TK_NUMBER    { gdim_set_value($1.integer, $3.number); }
    | OW_GDIM_VALUE_PAIR equals TK_NUMBER ',' TK_NUMBER
        {
            gdim_set_value($1.integer, $3.number);
            gdim_set_value($1.integer + 1, $5.number);
        }
    | OW_GDIM_POSITION equals TK_POINT  { gdim_set_point($3.point); }
    | OW_GDIM_TEXT equals TK_TEXT       { gdim_set_text($1.integer, $3.text); }
    | TK_TEXT                           { gdim_set_text(2, $1.text); }
    ;

/* ------------------------------------------------- PUNCH, EJECT and FLOOD */

punch_word
    : CMD_PUNCH             { smt_ite_init(kKindPunch); crt_set_words(kWordsPunch); }
    ;

/* One line with a shape (its cut waits for the pen list); or a pen list
 * alone and the polygon's data lines. */
punch_options
    : punch_shape
    | punch_pens ',' punch_shape
    | punch_options ',' punch_pen_option
    ;

punch_shape_end
    : answer_terminator             { crt_statement_end($1.integer); crt_punch_run(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_statement_end(0); crt_punch_run(); YYACCEPT; }
    ;

punch_pens
    : punch_pen_option
    | punch_pens ',' punch_pen_option
    ;

punch_shape
    : OW_F_SHAPE equals TK_POINT                    { crt_punch_seed($3.point); }
    | OW_R_SHAPE equals TK_POINT ',' TK_POINT       { crt_punch_shape(1, 2, $3.point, $5.point); }
    | OW_R_SHAPE equals OW_J                        { crt_punch_shape(1, 1, nullptr, nullptr); }
    | OW_C_SHAPE equals TK_POINT ',' TK_POINT       { crt_punch_shape(2, 3, $3.point, $5.point); }
    | OW_C_SHAPE equals TK_POINT ',' TK_NUMBER
        {
            const double radius[3] = {$5.number, 0, 0};
            crt_punch_shape(2, 2, $3.point, radius);
        }
    | OW_C_SHAPE equals OW_J                        { crt_punch_shape(2, 1, nullptr, nullptr); }
    ;

punch_pen_option
    : OW_E equals punch_pen
    | punch_pen
    ;

punch_pen
    : OW_M TK_NUMBER                { punch_set_pen_part(1, n_of($2)); }
    | OW_PEN_T TK_NUMBER            { punch_set_pen_part(2, n_of($2)); }
    | TK_DASHED TK_NUMBER           { punch_set_pen_part(3, n_of($2)); }
    | OW_LIST_A                     { punch_set_pen_part(1, 0); }
    ;

punch_after_options
    : punch_data_start
    | punch_pens punch_data_start
    ;

punch_data_start
    : TK_PROMPT_END                 { crt_attributes_end(kWordsPointData); crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_attributes_end(kWordsPointData); crt_set_result(1); YYACCEPT; }
    | attributes_terminator         { crt_attributes_end(kWordsPointData); } outline_data
    ;

eject_shape
    : OW_R_SHAPE equals TK_POINT ',' TK_POINT       { punch_set_shape(1, 2, $3.point, $5.point); }
    | OW_R_SHAPE equals OW_J                        { punch_set_shape(1, 1, nullptr, nullptr); }
    | OW_C_SHAPE equals TK_POINT ',' TK_POINT       { punch_set_shape(2, 3, $3.point, $5.point); }
    | OW_C_SHAPE equals TK_POINT ',' TK_NUMBER
        {
            const double radius[3] = {$5.number, 0, 0};
            punch_set_shape(2, 2, $3.point, radius);
        }
    | OW_C_SHAPE equals OW_J                        { punch_set_shape(2, 1, nullptr, nullptr); }
    | OW_B_SHAPE equals TK_POINT ',' TK_POINT       { punch_set_shape(3, 2, $3.point, $5.point); }
    | OW_S_SHAPE equals TK_POINT ',' TK_POINT       { punch_set_shape(4, 2, $3.point, $5.point); }
    | OW_S_SHAPE equals TK_POINT ',' TK_NUMBER
        {
            const double radius[3] = {$5.number, 0, 0};
            punch_set_shape(4, 3, $3.point, radius);
        }
    ;

flood_items
    : flood_item
    | flood_items ',' flood_item
    ;

flood_item
    : TK_POINT                          { flood_set_seed($1.point); }
    | OW_TOLERANCE equals TK_NUMBER     { flood_set_tolerance($3.number); }
    | OW_PARTITION                      { flood_set_partition(); }
    | OW_M                              { flood_set_mark(); }
    | OW_PFILE equals TK_TEXT           { if (!flood_set_point_file($3.text)) YYABORT; }
    | OW_APPROXIMATION equals TK_NUMBER { flood_set_approximation(n_of($3)); }
    | OW_FRAGMENT equals TK_NUMBER      { flood_set_fragment(n_of($3)); }
    | OW_TILE equals TK_NUMBER          { flood_set_tile(n_of($3)); }
    | OW_COLOUR equals TK_NUMBER        { flood_set_colour(n_of($3)); }
    | OW_HATCH equals TK_NUMBER         { flood_set_hatch(n_of($3)); }
    | OW_ISLAND                         { flood_set_ask_islands(); }
    | OW_ISLAND_EQUALS equals TK_POINT
        {
            flood_set_ask_islands();
            flood_add_island($3.point);
        }
    | OW_ISLAND_EQUALS equals TK_POINT_RANGE { crt_flood_island_range($3); }
    ;

/* ------------------------------------- BEZIER, CSPLINE, BSPLINE and CURVE */

spline_word
    : CMD_BEZIER                    { spline_reset_interp(); crt_spline_begin(2); }
    | CMD_CSPLINE                   { spline_reset_interp(); crt_spline_begin(1); }
    | CMD_BSPLINE                   { spline_reset_bspline(); crt_spline_begin(3); }
    ;

spline_fragment
    : %empty
    | TK_NUMBER                     { if (!spline_set_fragment(n_of($1))) YYABORT; }
    | OW_FRAGMENT equals TK_NUMBER  { if (!spline_set_fragment(n_of($3))) YYABORT; }
    ;

/* At the keyboard a statement line alone starts the dialogue; after ";"
 * or elsewhere the options follow. */
spline_line_end
    : TK_SEMICOLON                  { crt_spline_data_words(); }
    | TK_LINE_END                   { if (crt_spline_line_end()) YYACCEPT; crt_spline_data_words(); }
    | TK_END_OF_INPUT               { crt_set_result(1); YYACCEPT; }
    ;

spline_options
    : spline_option
    | spline_options ',' spline_option
    | spline_options ',' TK_LINE_END spline_option
    ;

spline_option
    : spline_option_body
    | TK_DASHED spline_option_body  { spline_set_dashed(); }
    ;

spline_option_body
    : OW_START equals TK_REFERENCE  { smt_ite_set_first_point($3.ref.name, $3.ref.index); }
    | OW_END equals TK_REFERENCE    { smt_ite_set_last_point($3.ref.name, $3.ref.index); }
    | OW_POINT equals TK_REFERENCE  { spline_set_through_point($3.ref.name, $3.ref.index); }
    | OW_APPROXIMATION equals TK_NUMBER { spline_set_approximation(n_of($3)); }
    | OW_U equals TK_POINT          { spline_set_start_tangent($3.point); }
    | OW_V equals TK_POINT          { spline_set_end_tangent($3.point); }
    | OW_L equals TK_NUMBER         { spline_set_end_mode(n_of($3)); }
    | OW_FRAGMENT equals TK_NUMBER  { crt_spline_fragment_option(n_of($3)); }
    | OW_ORDER equals TK_NUMBER     { smt_ite_set_order(n_of($3)); }
    ;

curve_options
    : curve_option
    | curve_options ',' curve_option
    ;

curve_option
    : OW_RATIONAL equals TK_NUMBER  { curve_set_rational(n_of($3)); }
    | OW_DEG equals TK_NUMBER       { curve_set_degree(n_of($3)); }
    | OW_PERIODIC equals TK_NUMBER  { curve_set_periodic(n_of($3)); }
    | OW_NCPTS equals TK_NUMBER     { curve_set_count(n_of($3)); }
    | OW_NKNOT equals TK_NUMBER     { curve_set_knot_count(n_of($3)); }
    | OW_CPTS equals TK_REFERENCE   { curve_set_points_source($3.ref.name, $3.ref.index); }
    | OW_KNOTS equals TK_REFERENCE  { curve_set_knots_source($3.ref.name, $3.ref.index); }
    | OW_MULTIPLICITY equals TK_REFERENCE { curve_set_multiplicity_source($3.ref.name, $3.ref.index); }
    | OW_WEIGHTS equals TK_REFERENCE { curve_set_weights_source($3.ref.name, $3.ref.index); }
    | OW_MIN equals TK_NUMBER       { curve_set_limits(0, $3.number); }
    | OW_MAX equals TK_NUMBER       { curve_set_limits(1, $3.number); }
    ;

/* ------------------------- ELLIPSE, INTERPOLATE, PROFILE and PROJECTION */

ellipse_options
    : %empty
    | ellipse_option
    | ellipse_options ',' ellipse_option
    ;

ellipse_option
    : OW_CENTER equals TK_POINT     { ellipse_set_centre($3.point); }
    | OW_X equals TK_POINT          { ellipse_set_x_point($3.point); }
    | OW_Y equals TK_POINT          { ellipse_set_y_point($3.point); }
    | OW_MAXRAD equals TK_NUMBER    { ellipse_set_major($3.number); }
    | OW_MINRAD equals TK_NUMBER    { ellipse_set_minor($3.number); }
    | OW_START equals TK_NUMBER     { ellipse_set_start($3.number); }
    | OW_END equals TK_NUMBER       { ellipse_set_end($3.number); }
    | OW_ANGLE1 equals TK_NUMBER    { ellipse_set_angle1($3.number); }
    | OW_ANGLE2 equals TK_NUMBER    { ellipse_set_angle2($3.number); }
    | OW_SENSE equals TK_NUMBER     { ellipse_set_sense(n_of($3)); }
    ;

interpolate_options
    : %empty
    | interpolate_option
    | interpolate_options ',' interpolate_option
    ;

interpolate_option
    : OW_POINTS equals TK_REFERENCE { crt_interpolate_points($3); }
    | OW_TYPE equals TK_NUMBER      { interpolate_set_type(n_of($3)); }
    | OW_START equals TK_POINT      { interpolate_set_start_tangent($3.point); }
    | OW_END equals TK_POINT        { interpolate_set_end_tangent($3.point); }
    ;

profile_options
    : %empty
    | profile_option
    | profile_options ',' profile_option
    ;

profile_option
    : OW_TOLERANCE equals TK_NUMBER { profile_set_tolerance($3.number); }
    | OW_FRAGMENT equals TK_NUMBER  { profile_set_fragment(n_of($3)); }
    | OW_ERASE                      { smt_ite_profile_mode(1); }
    ;

projection_options
    : %empty
    | projection_option
    | projection_options ',' projection_option
    ;

projection_option
    : OW_ID equals TK_NUMBER        { projection_set_curve(n_of($3)); }
    | OW_DIRECTION equals TK_POINT  { projection_set_direction($3.point); }
    ;

/* The terminator goes back to the main grammar; then the execute runs. */
statement_end
    : answer_terminator             { crt_statement_end($1.integer); }
    | TK_END_OF_INPUT               { crt_statement_end(0); }
    ;

continuation_word
    : CT_LINES | CT_FACES | CT_SOLID | CT_FACES_EXTRUDE | CT_FACES_TOP | CT_SOLID_EXTRUDE | CT_PUNCH | CT_ROUTE
    | CT_PIPES
    ;

route_word
    : CMD_ROUTE
        {
            smt_ite_init(kKindStrip);
            smt_ite_set_integer(1, 0, 1);
            crt_set_words(kWordsRouteStatement);
        }
    ;

lines_word
    : CMD_LINES             { smt_ite_init(kKindLine); crt_set_words(kWordsLinesStatement); }
    ;

faces_word
    : CMD_FACES             { smt_ite_init(kKindFace); crt_set_words(kWordsFacesStatement); }
    ;

solid_word
    : CMD_SOLID             { smt_ite_init(kKindSolid); crt_set_words(kWordsSolidStatement); }
    | CMD_HOLLOW
        {
            smt_ite_init(kKindSolid);
            smt_ite_set_integer(1, 0, 1);
            crt_set_words(kWordsSolidStatement);
        }
    ;

/* ------------------------------------------------- GNODE and GUIDE */

gnode_word
    : CMD_GNODE             { smt_ite_init(kKindNode); crt_set_words(kWordsNode); }
    ;

guide_word
    : CMD_GUIDE             { smt_ite_init(kKindGuide); crt_set_words(kWordsGuide); }
    ;

node_options
    : %empty
    | node_option
    | node_options ',' node_option
    ;

node_option
    : marker_option
    | OW_CH equals TK_TEXT          { smt_ite_add_text($3.text); }
    ;

guide_options
    : %empty
    | guide_option
    | guide_options ',' guide_option
    ;

guide_option
    : marker_option
    | OW_DIRECTION equals TK_POINT  { smt_ite_set_point($3.point, 1, 1); }
    | TK_DASHED '=' TK_NUMBER       { set_creation_attribute_c(n_of($3), 0); }
    | OW_COLORTEXT equals TK_NUMBER { set_creation_colour(n_of($3), 0); }
    | OW_THICKNESS equals TK_NUMBER { set_creation_attribute_b(n_of($3), 0); }
    ;

marker_option
    : OW_VECTOR equals TK_POINT     { smt_ite_set_point($3.point, 0, 1); }
    | OW_FRAGMENT equals TK_NUMBER  { set_creation_attribute_a(n_of($3), 0); }
    | OW_M_EQUALS equals TK_NUMBER  { set_creation_pen(n_of($3), 0); }
    ;

/* ENTITY: with an option a custom item, without any the definition in
   progress is built. */
entity_options
    : %empty
    | entity_option
    | entity_options ',' entity_option
    ;

entity_option
    : OW_CTYPE equals TK_NUMBER     { entity_set_type(n_of($3)); entity_note_option(); }
    | OW_FRAGMENT equals TK_NUMBER  { set_creation_attribute_a(n_of($3), 0); entity_note_option(); }
    ;

entity_end
    : answer_terminator             { crt_statement_end($1.integer); entity_end(); YYACCEPT; }
    | TK_END_OF_INPUT               { entity_end(); YYACCEPT; }
    ;

/* The terminator goes back to the main grammar; the item is built. */
marker_end
    : answer_terminator             { crt_marker_end($1.integer); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_marker_end(0); YYACCEPT; }
    ;

/* ------------------------------------------------------------- attributes */

attributes
    : %empty
    | attribute_list
    ;

attribute_list
    : attribute
    | attribute_list ',' attribute
    ;

attribute
    : OW_FRAGMENT TK_NUMBER         { set_creation_attribute_a(n_of($2), 0); }
    | OW_FRAGMENT '=' TK_NUMBER     { set_creation_attribute_a(n_of($3), 0); }
    | TK_NUMBER                     { set_creation_attribute_a(n_of($1), 0); }
    | OW_INTERACTIVE                { smt_ite_note_interactive(); }
    | OW_HATCH equals TK_NUMBER     { set_creation_hatch(n_of($3), 0); }
    | OW_COLOUR equals TK_NUMBER    { set_creation_colour(n_of($3), 0); }
    | OW_TILE equals TK_NUMBER      { set_creation_tile(n_of($3), 0); }
    | OW_RENDER equals TK_NUMBER    { set_creation_attribute_e(n_of($3), 0); }
    | OW_ROUTE_DIRECTION equals TK_POINT { smt_ite_set_point($3.point, 0, 1); }
    | direction_word equals TK_POINT
        {
            /* The orientation is the vector from the cursor point. */
            double cursor[3], d[3];
            smt_vec_get_cc(cursor);
            for (int k = 0; k < 3; ++k) d[k] = $3.point[k] - cursor[k];
            smt_ite_set_point(d, 0, 1);
            coord_set_first_flag(0);
        }
    ;

direction_word
    : OW_DIRECTION                  { coord_set_first_flag(1); }
    ;

/* ------------------------------------------------------------- ROUTE data */

route_after_attributes
    : TK_PROMPT_END                 { crt_attributes_end(kWordsRouteData); crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_attributes_end(kWordsRouteData); crt_set_result(1); YYACCEPT; }
    | attributes_terminator         { crt_attributes_end(kWordsRouteData); } line_data
    ;

/* The width point after "*" was taken before the item was read (the
 * starred sub-expressions of the line); here it is only passed over. */
width_point
    : TK_POINT
    | qualifier width_point
    ;

equals
    : %empty
    | '='
    ;

/* ------------------------------------------------------------- LINES data */

lines_after_attributes
    : TK_PROMPT_END                 { crt_attributes_end(kWordsLinesStatement); crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_attributes_end(kWordsLinesStatement); crt_set_result(1); YYACCEPT; }
    | attributes_terminator         { crt_attributes_end(kWordsLinesStatement); } line_data
    ;

attributes_terminator
    : TK_SEMICOLON
    | TK_LINE_END
    ;

line_data
    : data_lines data_tail
    ;

data_lines
    : %empty
    | data_lines item_list TK_SEMICOLON
    | data_lines item_list TK_LINE_END
    ;

data_tail
    : TK_SEMICOLON                  { crt_data_end(';'); YYACCEPT; }
    | TK_LINE_END                   { crt_data_end('\n'); YYACCEPT; }
    | TK_PROMPT_END                 { crt_data_open(); YYACCEPT; }
    | item_list TK_PROMPT_END       { crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_set_result(1); YYACCEPT; }
    | item_list TK_END_OF_INPUT     { crt_set_result(1); YYACCEPT; }
    ;

/* ------------------------------------------------- FACES and SOLID data */

faces_after_attributes
    : TK_PROMPT_END                 { crt_attributes_end(kWordsPointData); crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_attributes_end(kWordsPointData); crt_set_result(1); YYACCEPT; }
    | attributes_terminator         { crt_attributes_end(kWordsPointData); } outline_data
    ;

solid_after_attributes
    : TK_PROMPT_END                 { crt_attributes_end(kWordsPointData); crt_data_open(); YYACCEPT; }
    | TK_END_OF_INPUT               { crt_attributes_end(kWordsPointData); crt_set_result(1); YYACCEPT; }
    | attributes_terminator         { crt_attributes_end(kWordsPointData); } outline_data
    ;

/* An outline ends when it closes (the point action asks its question and
 * accepts); its data lines otherwise run like those of LINES. */
outline_data
    : line_data
    ;

/* ---------------------------------------------------------- data items */

item_list
    : item
    | item_list ',' item
    | item_list ','
    ;

item
    : point_item
    | point_item TK_COUNT_SEPARATOR width_point
    | TK_COUNT_SEPARATOR width_point
    | TK_COMPONENT                  { pipe_insert_component(0, nullptr); }
    | TK_COMPONENT TK_POINT         { pipe_insert_component(1, $2.point); }
    | OW_K                          { smt_ite_back(1, 0); }
    | OW_K TK_NUMBER                { smt_ite_back(n_of($2), 0); }
    | OW_KS                         { smt_ite_back(1, 1); }
    | OW_M TK_NUMBER                { set_creation_pen(n_of($2), 1); }
    | TK_DASHED TK_NUMBER           { set_creation_attribute_c(n_of($2), 1); }
    | OW_R                          { if (crt_close_outline(0)) YYACCEPT; }
    | OW_AR                         { if (crt_close_outline(1)) YYACCEPT; }
    | OW_FRAGMENT TK_NUMBER         { set_creation_attribute_a(n_of($2), 0); }
    | OW_FRAGMENT '=' TK_NUMBER     { set_creation_attribute_a(n_of($3), 0); }
    | OW_INTERACTIVE                { smt_ite_note_interactive(); }
    | repeat_open
    | OW_C TK_NUMBER                { crt_arc_in_outline(n_of($2), 0); }
    | OW_AC TK_NUMBER               { crt_arc_in_outline(n_of($2), 1); }
    | OW_AC arc_segments TK_ARC_OPEN
                                    { crt_arc_begin(); }
      arc_options ')'               { smt_ite_arc_in_outline($2.integer); }
    | OW_QJ                         { smt_ite_interactive_vectors(0); }
    | OW_AQJ                        { coord_set_changed(); smt_ite_interactive_vectors(0); }
    | OW_QG                         { smt_ite_interactive_vectors(1); }
    | OW_AQG                        { coord_set_changed(); smt_ite_interactive_vectors(1); }
    | OW_QL                         { smt_ite_interactive_vectors(2); }
    | OW_AQL                        { coord_set_changed(); smt_ite_interactive_vectors(2); }
    | OW_P_EQUALS equals TK_TEXT    { pfile_trace($3.text); }
    | OW_T TK_NAME                  { smt_ite_store_cursor($2.text); }
    ;

/* n "[": the bracketed items follow n times, each time after a ",", as if
 * they had been typed; the parser reads them as further items. */
repeat_open
    : TK_NUMBER '['
        {
            const int repeated = crt_repeat(n_of($1));
            if (repeated <= 0) {
                if (repeated == 0) grammar_report_error("syntax error");
                YYABORT;
            }
        }
    ;

/* The qualifiers set their flags as they are read; the point takes them. */
point_item
    : TK_POINT                      { if (crt_point($1.point)) YYACCEPT; }
    | TK_POINT_PENS                 { smt_ite_add_point($1.point); }
      side_pen_list                 { if (crt_after_point()) YYACCEPT; }
    | TK_POINT_RANGE                { if (crt_point_range($1)) YYACCEPT; }
    | qualifier point_item
    ;

qualifier
    : TK_QUALIFIER
    | TK_DASHED
    | OW_A_DOT
    | OW_H_DOT
    | OW_B_DOT
    ;

/* The arc options of ARC, CIRCLE and an arc inside an outline: they fill
 * the arc slots of the definition ("$" in front: the arc is dashed). */
arc_segments
    : %empty                        { $$.integer = 0; }
    | TK_NUMBER                     { $$.integer = n_of($1); }
    ;

arc_options
    : arc_option
    | arc_options ',' arc_option
    ;

arc_option
    : arc_option_body
    | TK_DASHED arc_option_body     { smt_ite_set_integer(1, 1, 1); }
    ;

arc_option_body
    : OW_START equals TK_POINT      { arc_option_point(0, $3.point); }
    | OW_MIDDLE equals TK_POINT     { arc_option_point(1, $3.point); }
    | OW_END equals TK_POINT        { arc_option_point(2, $3.point); }
    | OW_CENTER equals TK_POINT     { arc_option_point(3, $3.point); }
    | direction_word equals TK_POINT
        {
            /* The direction is the vector from the cursor point. */
            double cursor[3], d[3];
            smt_vec_get_cc(cursor);
            for (int k = 0; k < 3; ++k) d[k] = $3.point[k] - cursor[k];
            smt_ite_set_point(d, 4, 1);
            coord_set_first_flag(0);
            arc_option_other();
        }
    | TK_POINT                      { arc_option_bare_point($1.point); }
    | OW_TANGENT equals TK_POINT    { arc_option_tangent($3.point); }
    | OW_RADIUS equals TK_NUMBER    { arc_option_other(); smt_ite_set_value($3.number, 0, 1); }
    | OW_ANGLE equals TK_NUMBER     { arc_option_other(); smt_ite_set_value($3.number, 1, 1); }
    | OW_HEIGHT equals OW_HEIGHT_LETTER TK_NUMBER
        {
            arc_option_other();
            smt_ite_set_integer($3.integer, 4, 1);
            smt_ite_set_value($4.number, 2, 1);
        }
    | OW_ORIENTATION equals OW_ORIENT_C { arc_option_other(); smt_ite_set_integer(1, 2, 1); }
    | OW_ORIENTATION equals OW_ORIENT_A { arc_option_other(); smt_ite_set_integer(2, 2, 1); }
    | OW_LINES equals TK_NUMBER     { arc_option_other(); smt_ite_set_integer(n_of($3), 3, 1); }
    | OW_FRAGMENT equals TK_NUMBER  { arc_option_other(); set_creation_attribute_a(n_of($3), 0); }
    ;

/* A side-pen list after a point of a face or solid outline: each entry
 * gives its pen to the side edges of the next count points (1 without a
 * count). -1 stands for the current pen or dash. */
side_pen_list
    : TK_PEN_LIST_OPEN side_pen_entries ')'
    ;

side_pen_entries
    : side_pen_entry
    | side_pen_entries ',' side_pen_entry
    ;

side_pen_entry
    : side_pen_spec                                 { smt_ite_apply_side_pens(1); }
    | TK_NUMBER TK_COUNT_SEPARATOR side_pen_spec    { smt_ite_apply_side_pens(n_of($1)); }
    ;

side_pen_spec
    : OW_M                                          { smt_ite_side_pen(-1, 0); }
    | OW_M TK_NUMBER                                { smt_ite_side_pen(n_of($2), 0); }
    | OW_M TK_NUMBER TK_DASHED                      { smt_ite_side_pen(n_of($2), -1); }
    | OW_M TK_NUMBER TK_DASHED TK_NUMBER            { smt_ite_side_pen(n_of($2), n_of($4)); }
    | TK_DASHED                                     { smt_ite_side_pen(-1, -1); }
    | TK_DASHED TK_NUMBER                           { smt_ite_side_pen(-1, n_of($2)); }
    | TK_DASHED TK_NUMBER OW_M TK_NUMBER            { smt_ite_side_pen(n_of($4), n_of($2)); }
    | OW_LIST_A                                     { smt_ite_side_pen(0, 0); }
    ;

/* ------------------------------------------------------------- answers */

/* Extruded? Nothing after the token: asked again. A terminator alone or
 * "no": flat faces. Otherwise the extrusion point, then the question
 * whether the extrusion is topped. */
faces_extrude_answer
    : TK_END_OF_INPUT               { crt_question_again(); YYACCEPT; }
    | TK_PROMPT_END                 { crt_question_again(); YYACCEPT; }
    | answer_separator answer_terminator            { crt_faces_build($2.integer, 0); YYACCEPT; }
    | answer_separator OW_NO answer_terminator      { crt_faces_build($3.integer, 0); YYACCEPT; }
    | answer_separator extrusion_point              { YYACCEPT; }
    | answer_separator OW_R answer_separator extrusion_point    { YYACCEPT; }
    ;

extrusion_point
    : TK_POINT                      { smt_ite_add_point($1.point); crt_faces_after_extrusion(); }
    | TK_POINT_PENS                 { smt_ite_add_point($1.point); }
      side_pen_list                 { crt_faces_after_extrusion(); }
    | qualifier extrusion_point
    ;

faces_top_answer
    : TK_END_OF_INPUT               { crt_question_again(); YYACCEPT; }
    | TK_PROMPT_END                 { crt_question_again(); YYACCEPT; }
    | answer_separator answer_terminator            { crt_faces_build($2.integer, 1); YYACCEPT; }
    | answer_separator OW_NO answer_terminator      { crt_faces_build($3.integer, 1); YYACCEPT; }
    | answer_separator OW_YES answer_terminator
        {
            smt_ite_face_topped();
            crt_faces_build($3.integer, 1);
            YYACCEPT;
        }
    ;

solid_extrude_answer
    : TK_END_OF_INPUT               { crt_question_again(); YYACCEPT; }
    | TK_PROMPT_END                 { crt_question_again(); YYACCEPT; }
    | answer_separator answer_terminator            { crt_solid_missing($2.integer); YYACCEPT; }
    | answer_separator solid_irregular solid_extrusion answer_terminator
        {
            crt_solid_build($4.integer);
            YYACCEPT;
        }
    ;

solid_irregular
    : %empty
    | OW_I                          { smt_ite_set_integer(1, 1, 1); }
    ;

solid_extrusion
    : TK_POINT                      { smt_ite_add_point($1.point); }
    | TK_POINT_PENS                 { smt_ite_add_point($1.point); } side_pen_list
    | qualifier solid_extrusion
    ;

answer_separator
    : %empty
    | ','
    ;

/* The terminator's character, to be pushed back. */
answer_terminator
    : TK_SEMICOLON                  { $$.integer = ';'; }
    | TK_LINE_END                   { $$.integer = '\n'; }
    ;

%%



int crt_yyparse_statement() { return crt_yyparse(); }

// The reader's token numbers are the grammar's.
static_assert(int(C_TK_POINT) == int(kTkPoint), "TK_POINT");
static_assert(int(C_OW_CTYPE) == int(kOwCtype), "OW_CTYPE");
static_assert(int(C_TK_END_OF_INPUT) == int(kTkEndOfInput), "TK_END_OF_INPUT");
static_assert(int(C_TK_POINT_RANGE) == int(kTkPointRange), "TK_POINT_RANGE");
static_assert(int(C_OW_I) == int(kOwI), "OW_I");
static_assert(int(C_CT_SOLID_EXTRUDE) == int(kCtSolidExtrude), "CT_SOLID_EXTRUDE");
static_assert(int(C_OW_THICKNESS) == int(kOwThickness), "OW_THICKNESS");
static_assert(int(C_TK_TEXT) == int(kTkText), "TK_TEXT");
static_assert(int(C_OW_ORIENT_A) == int(kOwOrientA), "OW_ORIENT_A");
static_assert(int(C_TK_ARC_OPEN) == int(kTkArcOpen), "TK_ARC_OPEN");
static_assert(int(C_TK_REFERENCE) == int(kTkReference), "TK_REFERENCE");
static_assert(int(C_OW_ID) == int(kOwId), "OW_ID");
static_assert(int(C_CMD_PROFILE) == int(CMD_PROFILE), "CMD_PROFILE");
static_assert(int(C_OW_PFILE) == int(kOwPfile), "OW_PFILE");
static_assert(int(C_CT_PUNCH) == int(kCtPunch), "CT_PUNCH");
static_assert(int(C_CT_ROUTE) == int(kCtRoute) && int(C_OW_ROUTE_DIRECTION) == int(kOwRouteDirection), "CT_ROUTE");
static_assert(int(C_CMD_ROUTE) == int(CMD_ROUTE), "CMD_ROUTE");
static_assert(int(C_CT_PIPES) == int(kCtPipes) && int(C_OW_PIPE_R) == int(kOwPipeR), "CT_PIPES");
static_assert(int(C_CMD_PIPES) == int(CMD_PIPES) && int(C_TK_COMPONENT) == int(kTkComponent), "CMD_PIPES");
static_assert(int(C_CMD_PUNCH) == int(CMD_PUNCH) && int(C_CMD_EJECT) == int(CMD_EJECT), "CMD_PUNCH");
static_assert(int(C_CMD_FLOOD) == int(CMD_FLOOD) && int(C_CMD_GDIMENSION) == int(CMD_GDIMENSION), "CMD_FLOOD");
static_assert(int(C_OW_GDIM_TEXT) == int(kOwGdimText), "OW_GDIM_TEXT");
static_assert(int(C_CT_DIALOGUE) == int(kCtDialogue) && int(C_OW_QDIM_J) == int(kOwQdimJ), "CT_DIALOGUE");
static_assert(int(C_CMD_QDIMENSION) == int(CMD_QDIMENSION) && int(C_CMD_ANNOTATE) == int(CMD_ANNOTATE), "CMD_ANNOTATE");
