/* The grammar of the solids family. A statement reaches it with its
 * command word queued first; the head (the word, and the name after it
 * where the form has one) reduces without a look-ahead beyond that name,
 * so its action resets the statement's record and registers the option
 * words before any option is scanned. Operands arrive as single tokens
 * (solid_tokens.h). Every statement ends at its terminator, which goes
 * back to the input, and its final action runs last.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/solids/chamfers.h"
#include "commands/solids/fillet_front.h"
#include "commands/solids/statements/intersection_action.h"
#include "commands/solids/intersection_curve.h"
#include "commands/model/transforms/pull_params.h"
#include "commands/solids/mesh_solid.h"
#include "commands/solids/builders/multi_section.h"
#include "commands/solids/builders/patch_solid.h"
#include "commands/solids/offset_interference.h"
#include "commands/solids/statements/image_statements.h"
#include "commands/solids/statements/rendering_statements.h"
#include "commands/solids/statements/sheet_metal.h"
#include "commands/solids/builders/skinned_solid.h"
#include "commands/solids/solid_sections.h"
#include "commands/solids/solid_actions.h"
#include "commands/solids/solid_params.h"
#include "commands/solids/solid_tokens.h"
#include "commands/solids/statements/variable_watches.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

namespace {
int sld_yylex(SemanticValue *value) { return sld_next_token(value); }
void sld_yyerror(const char *message) { sld_report_error(message); }
}
}

%define api.prefix {sld_yy}
%define api.token.prefix {S_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_UFO 1394 CMD_BODY 1029 CMD_BOOLEAN 1030 CMD_EXTRUSION 1126
%token CMD_REVOLUTION 1313 CMD_SWEEP 1378 CMD_CHAMFER 1049 CMD_CUT 1069 CMD_FILLET 1133 CMD_SECTION 1334
%token CMD_OFFSET 1243 CMD_INTERFERENCE 1188 CMD_BLEND 1027
%token CMD_SKIN 1353 CMD_HYPERPATCH 1171 CMD_XCURVE 1425 CMD_MESH 1225

%token SO_F 507 SO_H 508 SO_M 509 SO_THI 510 SO_COL 511 SO_TIL 512 SO_REN 513 SO_C 514 SO_R 515
%token SO_DIR 516 SO_LEN 517 SO_ANG 518 SO_ENTITY 519 SO_S 520 SO_ON 521 SO_OFF 522 SO_B 523
%token SO_RES 524 SO_SPINE 525 SO_FILE 526 SO_I 527 SO_ADD 528 SO_KIND_B 529 SO_KIND_C 572 SO_KIND_H 573
%token SO_Z 574 SO_NUM 575 SO_REPL 576 SO_OUT 577 SO_FIL 578 SO_SELF 579
%token SO_T 580 SO_L 581 SO_P 582 SO_SIN 583 SO_OS 584 SO_START 585 SO_BEFORE 586
%token CMD_PULL 1288 CMD_ONCHANGE 1244 CMD_INTERSECTION 1190 CMD_EBENDS 1102
%token CMD_LIGHT 1205 CMD_BACKDROP 1020 CMD_DISPLACEMENT 1092 CMD_PATTERN 1262 CMD_FOREGROUND 1143
%token CMD_TRANSPARENCY 1390 CMD_STATE 1371 CMD_SPACE 1364 CMD_REFLECTANCE 1304 CMD_REGENERATE 1306
%token CMD_REDISPLAY 1302 CMD_IMAGE 1181 CMD_VRESET 1414
%token CMD_OVERLAY 1251 CMD_RFIT 1316 CMD_CALIBRATE 1043 CMD_SQUAREUP 1368 CMD_SCALE 1328 CMD_RSHIFT 1323
%token CMD_BRIGHTEN 1035 CMD_RASTER 1298 CMD_TRIM 1392 CMD_ROTATE 1320 CMD_DITHER 1093 CMD_SMOOTH 1357
%token CMD_BRUSH 1036 CMD_RCOPY 1299 CMD_RFILTERS 1315 CMD_RINFO 1318 CMD_ANIMATE 1010 CMD_PLAY 1271
%token CMD_MAP 1218 CMD_MGRID 1226 CMD_MSURFACE 1233 CMD_MPOINT 1232

%token ST_NUMBER 5201 ST_POINT 5202 ST_TEXT 5203 ST_NAME 5204 ST_RANGE 5205 ST_NUMVAR 5206 ST_VAR 5207
%token SM_INT 5301 SM_NUMBER 5302 SM_TEXT 5303 SM_NAME 5304 SM_PAIR 5305

%token CMD_SHMANA 1346 CMD_BENDANA 1024 CMD_SATSAVE 1326 CMD_BENDIT 1025 CMD_CUTIT 1070 CMD_UNFOLD 1400
%token CMD_FOLD 1139 CMD_ADDBEND 1005 CMD_INSBEND 1186 CMD_EDTBEND 1105 CMD_SHSPLIT 1350 CMD_SHMERGE 1347

%%

input : statement             { YYACCEPT; } ;

statement
    : ufo_head ufo_options end          { solid_load_ufo(1); }
    | body_head ufo_options end         { solid_load_ufo(2); }
    | boolean_head '=' expression boolean_tail end { solid_boolean(); }
    | extrusion_head extrusion_options end { shape_extrusion(); }
    | sheet_head sheet_options end      { sheet_metal_check(); }
    | revolution_head revolution_options end { shape_revolution(); }
    | sweep_head sweep_options end      { shape_sweep(); }
    | chamfer_head ',' edge_options end { solid_chamfer(); }
    | cut_head ',' edge_options end     { solid_cut(); }
    | fillet_head '=' fillet_options end { solid_fillet(); }
    | section_head '=' integer ',' integer end { solid_section($1.text, $3.integer, $5.integer); }
    | offset_head '=' edge_options end  { solid_offset(); }
    | interference_head fillet_options end { solid_interference(); }
    | blend_head ',' blend_options end  { solid_blend(); }
    | skin_head ',' skin_options end    { solid_skin(); }
    | patch_head ',' patch_options end  { solid_hyperpatch(); }
    | xcurve_head integer xcurve_file end { solid_xcurve($2.integer, $3.text); }
    | mesh_head mesh_options end        { solid_mesh(); }
    | intersection_head intersection_options end { shape_intersection(); }
    | pull_head end                     { pull_run(); }
    | pull_head pull_options end        { pull_run(); }
    | onchange_head SO_ON end           { onchange_enable(1); }
    | onchange_head SO_OFF end          { onchange_enable(0); }
    | onchange_head '?' end             { onchange_list(); }
    | onchange_head watched ',' watch_texts end { onchange_apply_held(); }
    | ebends_head ebends_variables end  { ebends_check(); }
    | rendering_head rendering_options end { rendering_check(); }
    | regenerate_head end               { }
    | regenerate_head rendering_options end { rendering_check(); }
    | CMD_VRESET                        { sld_head(S_CMD_VRESET, nullptr); }
    | image_head image_options end      { image_statement_run(); }
    | list_head end                     { image_statement_run(); }
    | list_head image_options end       { image_statement_run(); }
    | CMD_RFIT                          { sld_head(S_CMD_RFIT, nullptr); image_statement_run(); }
    | map_head end                      { image_statement_run(); }
    | map_head ST_NAME end              { image_set_map_name($2.text); image_statement_run(); }
    | map_head ST_NAME ',' { image_set_map_name($2.text); } image_options end { image_statement_run(); }
    | mpoint_head ST_RANGE              { image_set_map_points($2.ref.name, $2.ref.index, $2.ref.last);
                                          image_statement_run(); }
    ;

end
    : ';'                     { family_push_back_end(';'); }
    | '\n'                    { family_push_back_end('\n'); }
    ;

integer : ST_NUMBER           { $$.integer = sld_int($1.number); } ;

/* UFO name [, option ...] and BODY, which takes the same options. */
ufo_head : CMD_UFO ST_NAME    { sld_head(S_CMD_UFO, $2.text); } ;
body_head : CMD_BODY ST_NAME  { sld_head(S_CMD_BODY, $2.text); } ;
ufo_options
    : %empty
    | ufo_options ',' ufo_option
    ;
ufo_option
    : SO_F '=' integer        { solid_params_set_window($3.integer); }
    | SO_H '=' integer        { solid_params_set_hatch($3.integer); }
    | SO_M '=' integer        { solid_params_set_file_word(0, $3.integer); }
    | '$' '=' integer         { solid_params_set_file_word(1, $3.integer); }
    | SO_THI '=' integer      { solid_params_set_file_word(2, $3.integer); }
    | SO_COL '=' integer      { solid_params_set_colour($3.integer); }
    | SO_TIL '=' integer      { solid_params_set_tile($3.integer); }
    | SO_REN '=' integer      { solid_params_set_render($3.integer); }
    ;

/* BOOLEAN name = expression [, r]: each piece appends its token as it is
 * reduced, so the list follows the input. One operator per level. */
boolean_head : CMD_BOOLEAN ST_NAME { sld_head(S_CMD_BOOLEAN, $2.text); } ;
boolean_tail
    : %empty
    | ',' SO_R                { solid_params_set_result_item(); }
    ;
expression
    : operand
    | operand operator operand
    ;
operand
    : primary
    | primary '[' integer ']' { solid_params_add_token(-9); solid_params_add_token($3.integer); }
    | primary SO_C            { solid_params_add_token(-8); sld_register_again(S_SO_C); }
    ;
primary
    : ST_NUMBER               { solid_params_add_token(sld_int($1.number)); }
    | open expression ')'     { solid_params_add_token(-2); }
    ;
open : '('                    { solid_params_add_token(-1); } ;
operator
    : '|'                     { solid_params_add_token(-3); }
    | '-'                     { solid_params_add_token(-4); }
    | '&'                     { solid_params_add_token(-5); }
    | '/'                     { solid_params_add_token(-6); }
    | '%'                     { solid_params_add_token(-7); }
    ;

/* EXTRUSION e {, e}: options and bare operands in any order. */
extrusion_head : CMD_EXTRUSION { sld_head(S_CMD_EXTRUSION, nullptr); } ;
extrusion_options
    : extrusion_option
    | extrusion_options ',' extrusion_option
    ;
extrusion_option
    : SO_DIR '=' ST_POINT     { solid_params_set_direction($3.point); }
    | SO_LEN '=' ST_NUMBER    { solid_params_set_length($3.number); }
    | SO_ANG '=' ST_NUMBER    { solid_params_set_angle($3.number); }
    | SO_ENTITY '=' integer   { shape_params_set_entity($3.integer); }
    | SO_S '=' switch         { solid_params_set_self_check($3.integer); }
    | SO_B '=' switch         { shape_params_set_body($3.integer); }
    | SO_F '=' ST_NAME        { solid_params_set_data_file($3.text); }
    | SO_R                    { solid_params_set_result_item(); }
    | ST_TEXT                 { solid_params_set_profile($1.text); }
    | ST_RANGE                { solid_params_set_points($1.ref.name, $1.ref.index, $1.ref.last); }
    | ST_NAME                 { solid_params_set_ufo_file($1.text); }
    | ST_NUMBER               { solid_params_set_count(sld_int($1.number)); }
    ;
switch
    : SO_ON                   { $$.integer = 1; }
    | SO_OFF                  { $$.integer = 0; }
    ;

/* REVOLUTION r {, r}: numbers, an axis as a pair of points, the profile
 * as a point range and its flag text, or a data file. */
revolution_head : CMD_REVOLUTION { sld_head(S_CMD_REVOLUTION, nullptr); } ;
revolution_options
    : revolution_option
    | revolution_options ',' revolution_option
    ;
revolution_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | ST_POINT ',' ST_POINT   { solid_params_add_axis_point($1.point); solid_params_add_axis_point($3.point); }
    | SO_F '=' ST_NAME        { solid_params_set_data_file($3.text); }
    | ST_TEXT                 { solid_params_set_profile($1.text); }
    | SO_R                    { solid_params_set_result_item(); }
    | SO_B '=' switch         { shape_params_set_body($3.integer); }
    | SO_S '=' switch         { solid_params_set_self_check($3.integer); }
    | SO_ENTITY '=' integer   { shape_params_set_entity($3.integer); }
    | ST_RANGE                { solid_params_set_points($1.ref.name, $1.ref.index, $1.ref.last); }
    | SO_RES '=' ST_NAME      { solid_params_set_ufo_file($3.text); }
    ;

/* SWEEP w {, w}: the profile form's ranges, flag texts, data files and
 * solid file, or the item form's entity and spine. */
sweep_head : CMD_SWEEP         { sld_head(S_CMD_SWEEP, nullptr); } ;
sweep_options
    : sweep_option
    | sweep_options ',' sweep_option
    ;
sweep_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | SO_ENTITY '=' integer   { shape_params_set_entity($3.integer); }
    | SO_SPINE '=' integer    { shape_params_set_spine($3.integer); }
    | SO_R                    { solid_params_set_result_item(); }
    | SO_B '=' switch         { shape_params_set_body($3.integer); }
    | SO_S '=' switch         { solid_params_set_self_check($3.integer); }
    | SO_FILE '=' ST_NAME     { solid_params_set_data_file($3.text); }
    | ST_TEXT                 { solid_params_set_profile($1.text); }
    | ST_NAME                 { solid_params_set_ufo_file($1.text); }
    | ST_RANGE                { solid_params_set_points($1.ref.name, $1.ref.index, $1.ref.last); }
    ;

/* CHAMFER name, c {, c} and CUT name, c {, c}: numbers and "r". */
chamfer_head : CMD_CHAMFER ST_NAME { sld_head(S_CMD_CHAMFER, $2.text); } ;
cut_head : CMD_CUT ST_NAME     { sld_head(S_CMD_CUT, $2.text); } ;
edge_options
    : edge_option
    | edge_options ',' edge_option
    ;
edge_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | SO_R                    { solid_params_set_result_item(); }
    ;

/* FILLET name = f {, f}: numbers, "i=" a numeric variable, "r". */
fillet_head : CMD_FILLET ST_NAME { sld_head(S_CMD_FILLET, $2.text); } ;
fillet_options
    : fillet_option
    | fillet_options ',' fillet_option
    ;
fillet_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | SO_I '=' ST_NUMVAR      { shape_params_set_result_var($3.ref.name, $3.ref.index); }
    | SO_R                    { solid_params_set_result_item(); }
    ;

/* OFFSET name = o {, o} takes CHAMFER's options; INTERFERENCE f {, f}
 * FILLET's. */
offset_head : CMD_OFFSET ST_NAME { sld_head(S_CMD_OFFSET, $2.text); } ;
interference_head : CMD_INTERFERENCE { sld_head(S_CMD_INTERFERENCE, nullptr); } ;

/* BLEND name, b {, b}: numbers, the interpolation kind, the profile
 * list's data file. */
blend_head : CMD_BLEND ST_NAME  { sld_head(S_CMD_BLEND, $2.text); } ;
blend_options
    : blend_option
    | blend_options ',' blend_option
    ;
blend_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | SO_R                    { solid_params_set_result_item(); }
    | SO_ENTITY '=' integer   { shape_params_set_entity($3.integer); }
    | SO_ADD '=' integer      { }
    | SO_KIND_H               { solid_params_set_kind(3); }
    | SO_KIND_C               { solid_params_set_kind(2); }
    | SO_KIND_B               { solid_params_set_kind(1); }
    | SO_S '=' switch         { solid_params_set_self_check($3.integer); }
    | SO_F '=' ST_NAME        { solid_params_set_data_file($3.text); }
    ;

/* SKIN name, s {, s}: numbers, the three orienting points as a point
 * range, the axis and the sections data files. */
skin_head : CMD_SKIN ST_NAME    { sld_head(S_CMD_SKIN, $2.text); } ;
skin_options
    : skin_option
    | skin_options ',' skin_option
    ;
skin_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | SO_R                    { solid_params_set_result_item(); }
    | SO_B '=' switch         { shape_params_set_body($3.integer); }
    | SO_S '=' switch         { solid_params_set_self_check($3.integer); }
    | ST_RANGE                { solid_params_set_points($1.ref.name, $1.ref.index, $1.ref.last); }
    | SO_FILE '=' ST_NAME     { solid_params_set_data_file($3.text); }
    ;

/* HYPERPATCH name, h {, h}: numbers and the grid's data file. */
patch_head : CMD_HYPERPATCH ST_NAME { sld_head(S_CMD_HYPERPATCH, $2.text); } ;
patch_options
    : patch_option
    | patch_options ',' patch_option
    ;
patch_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | SO_R                    { solid_params_set_result_item(); }
    | SO_S '=' switch         { solid_params_set_self_check($3.integer); }
    | SO_F '=' ST_NAME        { solid_params_set_data_file($3.text); }
    ;

/* XCURVE edge [, f= name]: no record is reset. */
xcurve_head : CMD_XCURVE        { sld_head(S_CMD_XCURVE, nullptr); } ;
xcurve_file
    : %empty                  { $$ = SemanticValue{}; }
    | ',' SO_F '=' ST_NAME    { $$ = $4; }
    ;

/* MESH m {, m}: every operand behind its word. */
mesh_head : CMD_MESH            { sld_head(S_CMD_MESH, nullptr); } ;
mesh_options
    : mesh_option
    | mesh_options ',' mesh_option
    ;
mesh_option
    : SO_Z '=' ST_NUMBER      { solid_params_add_value($3.number); }
    | SO_REPL '=' SO_ON       { solid_params_set_result_item(); }
    | SO_REPL '=' SO_OFF      { }
    | SO_SELF '=' switch      { solid_params_set_self_check($3.integer); }
    | SO_FIL '=' ST_NAME      { solid_params_set_data_file($3.text); }
    | SO_NUM '=' integer      { solid_params_set_count($3.integer); }
    | SO_OUT '=' ST_NAME      { solid_params_set_ufo_file($3.text); }
    ;

/* INTERSECTION i {, i}: the item ids, "p=" the first point variable of
 * the results, "n=" the numeric variable of their number. */
intersection_head : CMD_INTERSECTION { sld_head(S_CMD_INTERSECTION, nullptr); } ;
intersection_options
    : intersection_option
    | intersection_options ',' intersection_option
    ;
intersection_option
    : ST_NUMBER               { solid_params_add_value($1.number); }
    | SO_P '=' ST_VAR         { shape_params_set_result_var($3.ref.name, $3.ref.index); }
    | SO_NUM '=' ST_NUMVAR    { shape_params_set_count_var($3.ref.name, $3.ref.index); }
    ;

/* PULL [p {, p}]: the drag's mode, direction, centre and variables. */
pull_head : CMD_PULL           { sld_head(S_CMD_PULL, nullptr); } ;
pull_options
    : pull_option
    | pull_options ',' pull_option
    ;
pull_option
    : SO_DIR '=' ST_POINT ',' ST_POINT { pull_set_direction($3.point, $5.point); }
    | SO_START '=' ST_POINT   { pull_set_rotate_centre($3.point); }
    | SO_L                    { pull_set_l_option(); }
    | SO_OS '=' ST_VAR        { pull_set_reference(0, $3.ref.name, $3.ref.index); }
    | SO_SIN '=' ST_NUMVAR    { pull_set_reference(1, $3.ref.name, $3.ref.index); }
    | SO_T                    { pull_set_translate(); }
    | SO_R                    { pull_set_rotate(); }
    | SO_P                    { pull_set_p_option(); }
    ;

/* ONCHANGE on | off | ?, or ONCHANGE v {, v}, texts: the texts apply to
 * every listed variable once the statement is complete. */
onchange_head : CMD_ONCHANGE   { sld_head(S_CMD_ONCHANGE, nullptr); } ;
watched
    : ST_VAR                  { onchange_add_var($1.ref.name, $1.ref.index); }
    | watched ',' ST_VAR      { onchange_add_var($3.ref.name, $3.ref.index); }
    ;
watch_texts
    : before_text
    | before_text ',' after_text
    | after_text
    | after_text ',' before_text
    ;
before_text : SO_BEFORE '=' ST_TEXT { onchange_hold_text(0, $3.text); } ;
after_text : SO_ADD '=' ST_TEXT { onchange_hold_text(1, $3.text); } ;

/* EBENDS v {, v}: the numeric array element that takes the bends. */
ebends_head : CMD_EBENDS       { sld_head(S_CMD_EBENDS, nullptr); } ;
ebends_variables
    : ST_NUMVAR               { ebends_set_variable($1.ref.name, $1.ref.index); }
    | ebends_variables ',' ST_NUMVAR { ebends_set_variable($3.ref.name, $3.ref.index); }
    ;

/* The rendering statements: r {, r}, each option word on the token of
 * its value's kind (rendering_statements.h); nothing is done with the
 * values. REGENERATE's list may be empty; VRESET is the word alone and
 * leaves its terminator to the statement loop. */
rendering_head
    : CMD_LIGHT               { sld_head(S_CMD_LIGHT, nullptr); }
    | CMD_BACKDROP            { sld_head(S_CMD_BACKDROP, nullptr); }
    | CMD_DISPLACEMENT        { sld_head(S_CMD_DISPLACEMENT, nullptr); }
    | CMD_PATTERN             { sld_head(S_CMD_PATTERN, nullptr); }
    | CMD_FOREGROUND          { sld_head(S_CMD_FOREGROUND, nullptr); }
    | CMD_TRANSPARENCY        { sld_head(S_CMD_TRANSPARENCY, nullptr); }
    | CMD_STATE               { sld_head(S_CMD_STATE, nullptr); }
    | CMD_SPACE               { sld_head(S_CMD_SPACE, nullptr); }
    | CMD_REFLECTANCE         { sld_head(S_CMD_REFLECTANCE, nullptr); }
    | CMD_REDISPLAY           { sld_head(S_CMD_REDISPLAY, nullptr); }
    | CMD_IMAGE               { sld_head(S_CMD_IMAGE, nullptr); }
    ;
regenerate_head : CMD_REGENERATE { sld_head(S_CMD_REGENERATE, nullptr); } ;
rendering_options
    : rendering_option
    | rendering_options ',' rendering_option
    ;
/* SO_F number, SO_H integer, SO_M point, SO_THI triple, SO_COL on-off,
 * SO_TIL name, SO_REN text, SO_C numeric variable, SO_R a value word,
 * SO_DIR "sub=", SO_LEN "vis=", SO_ANG a number or on-off. */
rendering_option
    : SO_F '=' ST_NUMBER
    | SO_H '=' ST_NUMBER
    | SO_M '=' ST_POINT
    | SO_THI '=' ST_POINT
    | SO_COL '=' switch
    | SO_TIL '=' ST_NAME
    | SO_REN '=' ST_TEXT
    | SO_C '=' ST_NUMVAR
    | SO_DIR '=' ST_NUMBER ',' ST_NUMBER ',' ST_NUMBER ',' ST_NUMBER
    | SO_DIR '=' SO_R
    | SO_LEN '=' SO_R
    | SO_ANG '=' ST_NUMBER
    | SO_ANG '=' switch
    | SO_ON                   { rendering_note_bare_switch(); }
    | SO_OFF                  { rendering_note_bare_switch(); }
    | '?'                     { rendering_note_question(); }
    ;

/* The raster-image and mapping statements: i {, i}, each option word on
 * the token of its value's kind (image_statements.h). PLAY, MGRID and
 * MSURFACE may stand alone, MAP also with a name only; RFIT is the word
 * alone and MPOINT the word and its point range, both without a
 * terminator. */
image_head
    : CMD_OVERLAY             { sld_head(S_CMD_OVERLAY, nullptr); }
    | CMD_CALIBRATE           { sld_head(S_CMD_CALIBRATE, nullptr); }
    | CMD_SQUAREUP            { sld_head(S_CMD_SQUAREUP, nullptr); }
    | CMD_SCALE               { sld_head(S_CMD_SCALE, nullptr); }
    | CMD_RSHIFT              { sld_head(S_CMD_RSHIFT, nullptr); }
    | CMD_BRIGHTEN            { sld_head(S_CMD_BRIGHTEN, nullptr); }
    | CMD_RASTER              { sld_head(S_CMD_RASTER, nullptr); }
    | CMD_TRIM                { sld_head(S_CMD_TRIM, nullptr); }
    | CMD_ROTATE              { sld_head(S_CMD_ROTATE, nullptr); }
    | CMD_DITHER              { sld_head(S_CMD_DITHER, nullptr); }
    | CMD_SMOOTH              { sld_head(S_CMD_SMOOTH, nullptr); }
    | CMD_BRUSH               { sld_head(S_CMD_BRUSH, nullptr); }
    | CMD_RCOPY               { sld_head(S_CMD_RCOPY, nullptr); }
    | CMD_RFILTERS            { sld_head(S_CMD_RFILTERS, nullptr); }
    | CMD_RINFO               { sld_head(S_CMD_RINFO, nullptr); }
    | CMD_ANIMATE             { sld_head(S_CMD_ANIMATE, nullptr); }
    ;
list_head
    : CMD_PLAY                { sld_head(S_CMD_PLAY, nullptr); }
    | CMD_MGRID               { sld_head(S_CMD_MGRID, nullptr); }
    | CMD_MSURFACE            { sld_head(S_CMD_MSURFACE, nullptr); }
    ;
map_head : CMD_MAP             { sld_head(S_CMD_MAP, nullptr); } ;
mpoint_head : CMD_MPOINT       { sld_head(S_CMD_MPOINT, nullptr); } ;
image_options
    : image_option
    | image_options ',' image_option
    ;
/* SO_F number, SO_H integer, SO_M point, SO_TIL name, SO_REN text, SO_C
 * numeric variable, SO_R a word alone, SO_ENTITY two points, SO_S two
 * integers, SO_B a point range, SO_RES a string variable, SO_SPINE a
 * point variable, SO_FILE "typ=" with SO_I "ras" or "key". */
image_option
    : SO_F '=' ST_NUMBER      { image_set_number($1.integer, $3.number); }
    | SO_H '=' ST_NUMBER      { image_set_number($1.integer, $3.number); }
    | SO_M '=' ST_POINT       { image_set_point($1.integer, $3.point); }
    | SO_TIL '=' ST_NAME      { image_set_text($1.integer, $3.text); }
    | SO_REN '=' ST_TEXT      { image_set_text($1.integer, $3.text); }
    | SO_C '=' ST_NUMVAR      { image_set_variable($1.integer, $3.ref.name, $3.ref.index); }
    | SO_R                    { image_set_flag($1.integer); }
    | SO_ENTITY '=' ST_POINT ',' ST_POINT { image_set_point_pair($1.integer, $3.point, $5.point); }
    | SO_S '=' ST_NUMBER ',' ST_NUMBER { image_set_pair_numbers($1.integer, $3.number, $5.number); }
    | SO_B '=' ST_RANGE       { image_set_range($1.integer, $3.ref.name, $3.ref.index, $3.ref.last); }
    | SO_RES '=' ST_VAR       { image_set_variable($1.integer, $3.ref.name, $3.ref.index); }
    | SO_SPINE '=' ST_VAR     { image_set_variable($1.integer, $3.ref.name, $3.ref.index); }
    | SO_FILE '=' SO_I        { image_set_flag($3.integer); }
    | ST_VAR                  { image_note_bare_variable($1.ref.name, $1.ref.index); }
    ;

/* SECTION name = solids layer, surface layer: no record is reset. */
section_head : CMD_SECTION ST_NAME { sld_head(S_CMD_SECTION, nullptr); $$ = $2; } ;

/* The sheet-metal statements: o {, o} with one value per option word. */
sheet_head
    : CMD_SHMANA              { sld_head(S_CMD_SHMANA, nullptr); }
    | CMD_BENDANA             { sld_head(S_CMD_BENDANA, nullptr); }
    | CMD_SATSAVE             { sld_head(S_CMD_SATSAVE, nullptr); }
    | CMD_BENDIT              { sld_head(S_CMD_BENDIT, nullptr); }
    | CMD_CUTIT               { sld_head(S_CMD_CUTIT, nullptr); }
    | CMD_UNFOLD              { sld_head(S_CMD_UNFOLD, nullptr); }
    | CMD_FOLD                { sld_head(S_CMD_FOLD, nullptr); }
    | CMD_ADDBEND             { sld_head(S_CMD_ADDBEND, nullptr); }
    | CMD_INSBEND             { sld_head(S_CMD_INSBEND, nullptr); }
    | CMD_EDTBEND             { sld_head(S_CMD_EDTBEND, nullptr); }
    | CMD_SHSPLIT             { sld_head(S_CMD_SHSPLIT, nullptr); }
    | CMD_SHMERGE             { sld_head(S_CMD_SHMERGE, nullptr); }
    ;
sheet_options
    : sheet_option
    | sheet_options ',' sheet_option
    ;
sheet_option
    : SM_INT '=' integer      { sheet_metal_set_int($1.integer, $3.integer); }
    | SM_NUMBER '=' ST_NUMBER { sheet_metal_set_number($1.integer, $3.number); }
    | SM_TEXT '=' ST_TEXT     { sheet_metal_set_text($1.integer, $3.text); }
    | SM_NAME '=' ST_NAME     { sheet_metal_set_text($1.integer, $3.text); }
    | SM_PAIR '=' ST_POINT ',' ST_POINT { sheet_metal_set_pair($1.integer, $3.point, $5.point); }
    ;

%%

int sld_parse_statement() { return sld_yyparse(); }
