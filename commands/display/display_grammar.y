/* The grammar of the display family: views and projections, the numeric
 * view values, interactive view control, fitting, hidden-line and shaded
 * pictures, the view box and cube, zoom windows and panning, layer
 * visibility and treatability, the drawing order of layers and rotated
 * views. A statement reaches it with its command word queued first; the
 * word's own rule registers the statement's option words before the next
 * token is scanned. Number and point operands arrive as single tokens read
 * by the main grammar's expression rules (display_tokens.h). Every
 * statement ends at its terminator, which goes back to the input.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/display/display_actions.h"
#include "commands/display/display_params.h"
#include "commands/display/display_tokens.h"
#include "commands/family/family_parser.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

namespace {
int dsp_yylex(SemanticValue *value) { return dsp_next_token(value); }
void dsp_yyerror(const char *message) { dsp_report_error(message); }
}
}

%define api.prefix {dsp_yy}
%define api.token.prefix {D_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_SHOW 1348 CMD_EAST 1101 CMD_WEST 1416 CMD_SOUTH 1362 CMD_NORTH 1239 CMD_PLANIMETRIC 1270
%token CMD_UNDERNEATH 1398 CMD_ELEVATION 1107 CMD_PERSPECTIVE 1266 CMD_ISOMETRIC 1191 CMD_ORTHOGONAL 1250
%token CMD_FIT 1135 CMD_ANGLE 1009 CMD_DEPTH 1084 CMD_EYE 1127 CMD_FOCUS 1138 CMD_SCOPE 1329 CMD_VISTA 1412
%token CMD_ZOOM 1432 CMD_SPIN 1365 CMD_SCROLL 1331 CMD_SCREENSIZE 1330 CMD_MAGNIFY 1217 CMD_JOYSTICK 1194
%token CMD_BLOWUP 1028 CMD_SHRINK 1349 CMD_PAN 1257 CMD_HIDE 1166 CMD_SHADE 1343 CMD_BOX 1033 CMD_CUBE 1066
%token CMD_SEE 1335 CMD_IGNORE 1180 CMD_TREAT 1391 CMD_UNTREAT 1405 CMD_ROTATEDVIEW 1321 CMD_DISORDER 1090

%token TK_NUMVAR 262 TK_NUMARRAY 263

%token DW_ON 5001 DW_OFF 5002 DW_ALL 5003 DW_BACKGROUND 5004 DW_DISPLAY 5005 DW_PARTITION 5006
%token DW_MODEL 5007 DW_BOX 5008 DW_CURCOR 5009 DW_SELECTED 5010 DW_M 5011 DW_T 5012 DW_X 5013
%token DW_Y 5014 DW_S 5015 DW_APP 5016 DW_PIX 5017 DW_ALG 5018 DW_L 5019 DW_B 5020 DW_P 5021
%token DW_V 5022 DW_D 5023 DW_D_DIGITS 5024 DW_INPUT 5025 DW_OUTPUT 5026 DW_UP 5027 DW_DOWN 5028
%token DW_LEFT 5029 DW_RIGHT 5030 DW_WINDOW 5031

%token DT_NUMBER 5101 DT_POINT 5102 DT_J 5103 DT_V_NUMBERED 5104

%%

/* One statement, accepted at its terminator. */
input : statement             { YYACCEPT; } ;

statement
    : show end
    | view end
    | value end
    | isometric end
    | CMD_PERSPECTIVE end     { dsp_perspective(); }
    | CMD_ORTHOGONAL end      { dsp_orthogonal(); }
    | fit end
    | eye end
    | spin end
    | CMD_SCROLL end          { dsp_scroll(); }
    | magnify end
    | CMD_JOYSTICK end        { dsp_joystick(); }
    | zoom_window end
    | hide end
    | shade end
    | box end
    | layers end
    | rotated end
    | order end
    ;

end
    : ';'                     { family_push_back_end(';'); }
    | '\n'                    { family_push_back_end('\n'); }
    ;

integer : DT_NUMBER           { $$.integer = dsp_int($1.number); } ;

/* SHOW [n | background | partition] */
show : show_word show_what    { dsp_show(); } ;
show_word : CMD_SHOW          { dsp_command(D_CMD_SHOW); } ;
show_what
    : %empty
    | integer                 { show_fit_selection().number = $1.integer; }
    | DW_BACKGROUND           { show_fit_selection().background = 1; }
    | DW_PARTITION            { show_fit_selection().partition = 1; }
    ;

/* The six standard views with up to two arguments. */
view : view_word view_args    { dsp_view_direction($1.integer); } ;
view_word
    : CMD_PLANIMETRIC         { dsp_command(D_CMD_PLANIMETRIC); $$.integer = 1; }
    | CMD_UNDERNEATH          { dsp_command(D_CMD_UNDERNEATH); $$.integer = 2; }
    | CMD_EAST                { dsp_command(D_CMD_EAST); $$.integer = 3; }
    | CMD_WEST                { dsp_command(D_CMD_WEST); $$.integer = 4; }
    | CMD_NORTH               { dsp_command(D_CMD_NORTH); $$.integer = 5; }
    | CMD_SOUTH               { dsp_command(D_CMD_SOUTH); $$.integer = 6; }
    ;
view_args
    : %empty                  { dsp_view_args_clear(); }
    | view_arg0
    | view_arg0 ',' view_arg1
    ;
view_arg0
    : DT_NUMBER               { dsp_view_args_clear(); dsp_view_arg_number(0, $1.number); }
    | DT_POINT                { dsp_view_args_clear(); dsp_view_arg_point(0, $1.point); }
    ;
view_arg1
    : DT_NUMBER               { dsp_view_arg_number(1, $1.number); }
    | DT_POINT                { dsp_view_arg_point(1, $1.point); }
    ;

/* The numeric view values. */
value
    : value_word DT_NUMBER    { dsp_view_value($1.integer, $2.number, 0); }
    | depth_word              { dsp_view_value(2, 0.0, 1); }
    | depth_word DT_NUMBER    { dsp_view_value(2, $2.number, 0); }
    | vista_word DT_NUMBER    { dsp_view_value(4, $2.number, 0); }
    | vista_word DT_J         { dsp_view_value(4, 0.0, 1); }
    | zoom_word DT_NUMBER     { dsp_view_value(5, $2.number, 0); }
    | zoom_word DT_NUMBER '%' { dsp_view_value(5, $2.number, 1); }
    | zoom_word '%' DT_NUMBER { dsp_view_value(5, $3.number, 2); }
    ;
value_word
    : CMD_ANGLE               { dsp_command(D_CMD_ANGLE); $$.integer = 1; }
    | CMD_SCOPE               { dsp_command(D_CMD_SCOPE); $$.integer = 3; }
    | CMD_SCREENSIZE          { dsp_command(D_CMD_SCREENSIZE); $$.integer = 6; }
    | CMD_ELEVATION           { dsp_command(D_CMD_ELEVATION); $$.integer = 7; }
    ;
depth_word : CMD_DEPTH        { dsp_command(D_CMD_DEPTH); } ;
vista_word : CMD_VISTA        { dsp_command(D_CMD_VISTA); } ;
zoom_word : CMD_ZOOM          { dsp_command(D_CMD_ZOOM); } ;

isometric
    : isometric_word          { dsp_isometric(1); }
    | isometric_word integer  { dsp_isometric($2.integer); }
    ;
isometric_word : CMD_ISOMETRIC { dsp_command(D_CMD_ISOMETRIC); } ;

/* FIT [box | partition | all] */
fit : fit_word fit_what       { dsp_fit(); } ;
fit_word : CMD_FIT            { dsp_command(D_CMD_FIT); } ;
fit_what
    : %empty
    | DW_BOX                  { show_fit_selection().background = 1; }
    | DW_PARTITION            { show_fit_selection().partition = 1; }
    | DW_ALL                  { show_fit_selection().all = 1; }
    ;

/* EYE point, FOCUS point */
eye
    : eye_word DT_POINT       { dsp_set_eye($2.point); }
    | focus_word DT_POINT     { dsp_set_focus($2.point); }
    ;
eye_word : CMD_EYE            { dsp_command(D_CMD_EYE); } ;
focus_word : CMD_FOCUS        { dsp_command(D_CMD_FOCUS); } ;

/* SPIN [model | box | curcor | selected] */
spin : spin_word spin_what    { dsp_spin(); } ;
spin_word : CMD_SPIN          { dsp_command(D_CMD_SPIN); } ;
spin_what
    : %empty
    | DW_BOX                  { spin_object() = 1; }
    | DW_MODEL                { spin_object() = 2; }
    | DW_CURCOR               { spin_object() = 3; }
    | DW_SELECTED             { spin_object() = 4; }
    ;

magnify
    : magnify_word            { dsp_magnify(); }
    | magnify_word DT_NUMBER  { dsp_magnify_speed($2.number); }
    ;
magnify_word : CMD_MAGNIFY    { dsp_command(D_CMD_MAGNIFY); } ;

/* BLOWUP, SHRINK and PAN with their options. */
zoom_window
    : zoom_window_word                     { dsp_zoom_window($1.integer); }
    | zoom_window_word zoom_options        { dsp_zoom_window($1.integer); }
    ;
zoom_window_word
    : CMD_BLOWUP              { dsp_command(D_CMD_BLOWUP); $$.integer = 1; }
    | CMD_SHRINK              { dsp_command(D_CMD_SHRINK); $$.integer = 2; }
    | CMD_PAN                 { dsp_command(D_CMD_PAN); $$.integer = 3; }
    ;
zoom_options : zoom_option | zoom_options ',' zoom_option ;
zoom_option
    : DW_INPUT '=' integer    { dsp_set_input_window($3.integer); }
    | DW_OUTPUT '=' integer   { dsp_set_output_window($3.integer); }
    | DW_BACKGROUND           { zoom_window_request().background = 1; }
    | DW_PARTITION            { zoom_window_request().partition = 1; }
    | DW_UP '=' DT_NUMBER     { dsp_set_pan_vertical($3.number); }
    | DW_DOWN '=' DT_NUMBER   { dsp_set_pan_vertical(-$3.number); }
    | DW_RIGHT '=' DT_NUMBER  { dsp_set_pan_horizontal($3.number); }
    | DW_LEFT '=' DT_NUMBER   { dsp_set_pan_horizontal(-$3.number); }
    ;

/* HIDE and SHADE with their options. */
hide
    : hide_word               { dsp_hide(); }
    | hide_word hide_options  { dsp_hide(); }
    ;
hide_word : CMD_HIDE          { dsp_command(D_CMD_HIDE); } ;
hide_options : hide_option | hide_options ',' hide_option ;
hide_option
    : DW_M                    { dsp_hide_pen(0); }
    | DW_M '=' integer        { dsp_hide_pen($3.integer); }
    | '$'                     { dsp_hide_dash(0); }
    | '$' '=' integer         { dsp_hide_dash($3.integer); }
    | DW_T '=' integer        { dsp_hide_thick($3.integer); }
    | DW_S                    { dsp_hide_statistics("", 0); }
    | DW_S '=' number_var     { dsp_hide_statistics($3.ref.name, $3.ref.index); }
    | DW_X '=' integer        { dsp_hide_tiles(0, $3.integer); }
    | DW_Y '=' integer        { dsp_hide_tiles(1, $3.integer); }
    | common_option
    ;
common_option
    : DW_PIX '=' DT_NUMBER    { dsp_hide_pix($3.number); }
    | DW_APP '=' integer      { dsp_hide_app($3.integer); }
    | DW_ALG                  { hide_shade_options().alg = 1; }
    ;

shade
    : shade_word              { dsp_shade(); }
    | shade_word shade_options { dsp_shade(); }
    ;
shade_word : CMD_SHADE        { dsp_command(D_CMD_SHADE); } ;
shade_options : shade_option | shade_options ',' shade_option ;
shade_option
    : DW_M                    { dsp_hide_statistics("", 0); }
    | DW_M '=' number_var     { dsp_hide_statistics($3.ref.name, $3.ref.index); }
    | DW_L '=' DW_ON          { hide_shade_options().light = 1; }
    | DW_L '=' DW_OFF
    | common_option
    ;

/* A numeric variable that receives the statistics: its name and index. */
number_var
    : TK_NUMVAR                       { dsp_variable($$, $1.text, 0); }
    | TK_NUMARRAY '[' integer ']'     { dsp_variable($$, $1.text, $3.integer); }
    | DT_V_NUMBERED                   { $$ = $1; }
    ;

/* BOX and CUBE */
box
    : box_word                        { dsp_box($1.integer, 6, nullptr); }
    | box_word '?'                    { dsp_box($1.integer, 1, nullptr); }
    | box_word DT_POINT ',' DT_POINT  { dsp_box_points($1.integer, $2.point, $4.point); }
    | box_word DW_B                   { dsp_box($1.integer, 2, nullptr); }
    | box_word DW_P                   { dsp_box($1.integer, 3, nullptr); }
    | box_word DW_V                   { dsp_box($1.integer, 4, nullptr); }
    | box_word DW_D                   { dsp_box_cloth($1.integer, 0); }
    | box_word DW_D_DIGITS integer    { dsp_box_cloth($1.integer, $3.integer); }
    | box_word DW_ON                  { dsp_box($1.integer, 8, nullptr); }
    | box_word DW_OFF                 { dsp_box($1.integer, 9, nullptr); }
    ;
box_word
    : CMD_BOX                 { dsp_command(D_CMD_BOX); $$.integer = 0; }
    | CMD_CUBE                { dsp_command(D_CMD_CUBE); $$.integer = 1; }
    ;

/* SEE, IGNORE, TREAT and UNTREAT */
layers
    : see_word layer_list             { dsp_layers(1, 3); }
    | see_word DW_BACKGROUND          { dsp_layers(1, 1); }
    | ignore_word layer_list          { dsp_layers(2, 3); }
    | ignore_word DW_BACKGROUND       { dsp_layers(2, 1); }
    | treat_word layer_list           { dsp_layers(3, 3); }
    | untreat_word layer_list         { dsp_layers(4, 3); }
    ;
see_word : CMD_SEE            { dsp_command(D_CMD_SEE); } ;
ignore_word : CMD_IGNORE      { dsp_command(D_CMD_IGNORE); } ;
treat_word : CMD_TREAT        { dsp_command(D_CMD_TREAT); } ;
untreat_word : CMD_UNTREAT    { dsp_command(D_CMD_UNTREAT); } ;
layer_list : layer_item | layer_list ',' layer_item ;
layer_item
    : integer                 { dsp_layer_select_range($1.integer, $1.integer); }
    | integer '\\' integer    { dsp_layer_select_range($1.integer, $3.integer); }
    | DW_DISPLAY              { dsp_layer_select_display(); }
    | DW_ALL                  { dsp_layer_select_all(); }
    ;

/* ROTATEDVIEW with at least one option. */
rotated : rotated_word rotated_options { dsp_rotated_apply(); } ;
rotated_word : CMD_ROTATEDVIEW { dsp_command(D_CMD_ROTATEDVIEW); } ;
rotated_options : rotated_option | rotated_options ',' rotated_option ;
rotated_option
    : DW_X '=' DT_POINT       { dsp_rotated_axis(0, $3.point); }
    | DW_Y '=' DT_POINT       { dsp_rotated_axis(1, $3.point); }
    | DW_WINDOW '=' integer   { dsp_rotated_window($3.integer); }
    | DW_OFF                  { rotated_view_request().off = 1; }
    | DW_ON
    ;

/* DISORDER on | off | list */
order
    : order_word DW_ON        { dsp_order_switch(1); }
    | order_word DW_OFF       { dsp_order_switch(0); }
    | order_word order_list   { dsp_order_apply(); }
    ;
order_word : CMD_DISORDER     { dsp_command(D_CMD_DISORDER); } ;
order_list : order_item | order_list ',' order_item ;
order_item
    : integer                 { dsp_order_add_range($1.integer, $1.integer); }
    | integer '\\' integer    { dsp_order_add_range($1.integer, $3.integer); }
    ;

%%

int dsp_parse_statement() { return dsp_yyparse(); }
