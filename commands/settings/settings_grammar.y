/* The grammar of the settings family: SET with its plain and compound
 * options, DEFAULT with its items, and the single-purpose statements. A
 * statement reaches it with its command word queued first; each head word
 * registers its option words when it is reduced, each option word its value
 * words, and the reader hands number, point and text operands over as one
 * token each (settings_reader.h). Actions run as their option is reduced,
 * left to right, so the options before a syntax error keep their effect.
 */
%code requires {
#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/files/listing/status_sections.h"
#include "commands/settings/status_defaults.h"
#include "commands/settings/default_items.h"
#include "commands/settings/set_option_table.h"
#include "commands/settings/set_options.h"
#include "commands/settings/settings_reader.h"
#include "commands/settings/sheet_metal_display.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/settings/single_statements.h"
#include "commands/settings/status_statement.h"
#include "graphics/picking/tablet.h"
#include "graphics/styles/hatches.h"
#include "graphics/text/text_display.h"
#include "model/api/api_settings.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

namespace {
int n_of(const SemanticValue &v) { return gv_int(v.number); }
}
}

%define api.prefix {set_yy}
%define api.token.prefix {S_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_APPROXIMATION 1012 CMD_AXES 1018 CMD_BORDER 1032 CMD_CENTRELINE 1048 CMD_CLASSIFY 1053
%token CMD_DASH 1072 CMD_DEFAULT 1081 CMD_FIRMWARE 1134 CMD_FONT 1141 CMD_HATCH 1164 CMD_LOCATION 1211
%token CMD_PAGE 1255 CMD_PEN 1265 CMD_PYTHON 1291 CMD_RUBOUT 1324 CMD_SET 1339 CMD_SFB 1342
%token CMD_SOFTWARE 1359 CMD_SUBMODEL 1375 CMD_SWITCH 1379 CMD_THICKNESS 1385 CMD_TOLERANCE 1388
%token CMD_UNITS 1402 CMD_VANE 1408 CMD_COMMAND 1059 CMD_DBLBUFFER 1077 CMD_DIALOGUE 1086 CMD_OPENGL 1246
%token CMD_TILE 1386 CMD_PREVIEW 1281 CMD_ATTRIBUTE 1017 CMD_TEXT 1383 CMD_SANE 1325 CMD_STATUS 1370

%token ON 507 OFF 508 CHOICE 595
%token SET_ONOFF 5100 SET_CHOICE 5200 SET_NUMBER 5300 SET_INTEGER 5400 SET_TEXT 5450
%token HOME 5500 LATCH 5501 VUP 5502 DS 5503 CURSOR 5504 TELL 5505 TRACKING 5506
%token CUTSTYLE 5507 GRID 5508 HIGHLIGHTING 5509 PROTECTION 5510 TRAILING 5511 MN 5512 TN 5513
%token CROSSES 5514 LINES 5515 OWNER 5516 GROUP 5517 WORLD 5518 ALL 5519 LETTERS 5520
%token LARGE 5521 SMALL 5522 STD 5523 PANEL 5524 LIST 5525 TRACK_G 5526

%token D_ANGLE 5600 D_C 5601 D_RATIO 5602 D_AB 5603 D_UNDERLINE 5604 D_D 5605 D_JUSTIFICATION 5606
%token D_OCCURENCE 5607 D_APPROXIMATION 5608 D_BOX 5609 D_A 5610 D_AS 5620 D_BR 5621 D_FRAGMENT 5622
%token D_GRID 5623 D_INPUT 5624 D_OUTPUT 5625 D_POINTS 5626 D_PD 5627 D_PS 5628 D_TOLERANCE 5629
%token D_UNITS 5630 D_VIEW 5631 D_WS 5632 D_ACTUAL 5633 D_B 5634 D_TOLERANCE_WORD 5635

%token W_ACTUAL 5800 W_X 5801 W_Y 5802 W_Z 5803 W_POINT 5804 W_FM 5805 W_R 5806 W_M 5807 W_T 5808
%token W_DASH 5809 W_HATCH 5810 W_FILL 5811 W_TEXT 5812 W_POS 5813 W_M_EQUALS 5814 W_B_EQUALS 5815
%token W_KEYED 5816 W_FIT 5817 W_FILE 5818 W_WIDTH 5819 W_HEIGHT 5820
%token W_PARTITION 5821 W_BACKGROUND 5822 W_DISPLAY 5823 W_LONG 5824 W_SHORT 5825 W_P 5826 W_L 5827

%token NUM 5990 PNT 5991 TXT 5992 RAW 5993 REFERENCE 5994 FILE_NAME 5995 END_OF_INPUT 5999

%%

/* The statement is accepted as soon as it is complete: the terminator that
 * went back to the input is the main grammar's. */
input
    : statement                             { YYACCEPT; }
    ;

end
    : ';'                                   { family_push_back_end(';'); }
    | '\n'                                  { family_push_back_end('\n'); }
    | END_OF_INPUT                          { settings_end_of_input(); }
    ;

statement
    : set_head set_list end
    | set_head compound end
    | default_head default_list end
    | CMD_SFB end                           { statement_sfb(); }
    | CMD_SANE end                          { shm_settings_reload(); }
    | approximation_head NUM end            { statement_approximation($2.number); }
    | pen_head NUM end                      { set_current_pen_checked(n_of($2)); }
    | dash_head NUM end                     { statement_dash(n_of($2)); }
    | dash_head NUM '=' dash_values end     { settings_dash_define(n_of($2)); }
    | font_head NUM end                     { statement_font(n_of($2)); }
    | font_head NUM font_equals TXT end     { statement_font_load(n_of($2), $4.text); }
    | thickness_head NUM end                { statement_thickness(n_of($2), -1); }
    | thickness_head NUM '=' NUM end        { statement_thickness(n_of($2), n_of($4)); }
    | thickness_head '?' end                { thickness_list(); }
    | units_head CHOICE end                 { statement_units(n_of($2)); }
    | tolerance_head tolerance_items end    { settings_tolerance_apply(); }
    | axes_head end                         { statement_axes(nullptr, nullptr, nullptr); }
    | axes_head axes_items end              { settings_axes_apply(); }
    | switch_head end                       { settings_switch(0); }
    | switch_head ON end                    { settings_switch(1); }
    | switch_head OFF end                   { settings_switch(2); }
    | location_head ON location_comma RAW end { location_set($4.text); }
    | location_head ON end                  { location_switch(1); }
    | location_head OFF end                 { location_switch(0); }
    | drawing_head W_DASH end               { settings_drawing(1); }
    | drawing_head W_HATCH end              { settings_drawing(2); }
    | drawing_head W_FILL end               { settings_drawing(3); }
    | drawing_head W_TEXT end               { settings_drawing(4); }
    | hatch_head NUM hatch_equals hatch_definition end { settings_hatch_define(n_of($2)); }
    | hatch_head NUM end                    { statement_hatch_apply(n_of($2)); }
    | hatch_head NUM hatch_equals ON end    { statement_hatch_display(n_of($2), 1); }
    | hatch_head NUM hatch_equals OFF end   { statement_hatch_display(n_of($2), 0); }
    | hatch_head ON end                     { statement_hatch_display(0, 1); }
    | hatch_head OFF end                    { statement_hatch_display(0, 0); }
    | hatch_head '?' end                    { hatch_table_list(); }
    | dash_head '?' end                     { list_dash_table_paged(); }
    | font_head '?' end                     { list_font_table_paged(); }
    | command_head ON end                   { statement_command_window(1); }
    | command_head OFF end                  { statement_command_window(0); }
    | dblbuffer_head end                    { statement_double_buffer(1); }
    | dblbuffer_head ON end                 { statement_double_buffer(1); }
    | dblbuffer_head OFF end                { statement_double_buffer(0); }
    | dialogue_head end                     { statement_dialogue(kDialogueToggle, 0); }
    | dialogue_head ON end                  { statement_dialogue(kDialogueShow, 0); }
    | dialogue_head OFF end                 { statement_dialogue(kDialogueHide, 0); }
    | dialogue_head NUM end                 { statement_dialogue(kDialogueLines, n_of($2)); }
    | tile_head NUM tile_equals TXT tile_options end { settings_tile_load(n_of($2), $4.text); }
    | tile_head '?' end                     { tile_table_list(); }
    | preview_head end                      { settings_preview_write(); }
    | preview_head preview_items end        { settings_preview_write(); }
    | opengl_head ON end                    { opengl_switch(1); }
    | opengl_head OFF end                   { opengl_switch(0); }
    | python_head end                       { statement_python(""); }
    | python_head python_names end          { statement_python(settings_python_name()); }
    | attribute_head attribute_items end    { settings_attribute_apply(); }
    | attribute_head '?' end                { attribute_records_list(); }
    | text_head end                         { statement_text(kTextRedraw, 0); }
    | text_head W_PARTITION end             { statement_text(kTextRedrawPartition, 0); }
    | text_head W_BACKGROUND end            { statement_text(kTextRedrawBackground, 0); }
    | text_head ON end                      { statement_text(kTextShow, 0); }
    | text_head ON ',' W_DISPLAY end        { statement_text(kTextShow, 1); }
    | text_head OFF end                     { statement_text(kTextHide, 0); }
    | text_head OFF ',' W_DISPLAY end       { statement_text(kTextHide, 1); }
    | text_head W_SHORT end                 { set_short_text(1); }
    | text_head W_LONG end                  { set_short_text(0); }
    | status_head end                       { status_request_run(); }
    | status_head status_items end          { status_request_run(); }
    | classify_head ON end                  { statement_classify(1); }
    | classify_head OFF end                 { statement_classify(0); }
    | classify_head FILE_NAME end           { classify_model_file($2.text, nullptr); }
    | classify_head FILE_NAME classify_equals RAW end { classify_model_file($2.text, $4.text); }
    | vane_head end                         { statement_vane(0, nullptr, -1); }
    | vane_head OFF end                     { statement_vane(2, nullptr, -1); }
    | vane_head ON end                      { statement_vane(1, nullptr, -1); }
    | vane_head ON ',' vane_pos PNT end     { statement_vane(1, $5.point, -1); }
    | vane_head ON ',' vane_pos PNT ',' vane_m NUM end { statement_vane(1, $5.point, n_of($8)); }
    ;

/* Heads: each registers its statement's words before the next token is
 * read, and tells the reader what operand comes first. */
set_head : CMD_SET                          { settings_head(S_CMD_SET); } ;
default_head : CMD_DEFAULT                  { settings_head(S_CMD_DEFAULT); default_begin(); } ;
approximation_head : CMD_APPROXIMATION      { settings_head(S_CMD_APPROXIMATION); } ;
pen_head : CMD_PEN                          { settings_head(S_CMD_PEN); } ;
dash_head : CMD_DASH                        { settings_head(S_CMD_DASH); } ;
font_head : CMD_FONT                        { settings_head(S_CMD_FONT); } ;
thickness_head : CMD_THICKNESS              { settings_head(S_CMD_THICKNESS); } ;
units_head : CMD_UNITS                      { settings_head(S_CMD_UNITS); } ;
tolerance_head : CMD_TOLERANCE              { settings_head(S_CMD_TOLERANCE); } ;
axes_head : CMD_AXES                        { settings_head(S_CMD_AXES); } ;
location_head : CMD_LOCATION                { settings_head(S_CMD_LOCATION); } ;
hatch_head : CMD_HATCH                      { settings_head(S_CMD_HATCH); } ;
python_head : CMD_PYTHON                    { settings_head(S_CMD_PYTHON); } ;
vane_head : CMD_VANE                        { settings_head(S_CMD_VANE); } ;
command_head : CMD_COMMAND                  { settings_head(S_CMD_COMMAND); } ;
dblbuffer_head : CMD_DBLBUFFER              { settings_head(S_CMD_DBLBUFFER); } ;
dialogue_head : CMD_DIALOGUE                { settings_head(S_CMD_DIALOGUE); } ;
opengl_head : CMD_OPENGL                    { settings_head(S_CMD_OPENGL); } ;
tile_head : CMD_TILE                        { settings_head(S_CMD_TILE); } ;
preview_head : CMD_PREVIEW                  { settings_head(S_CMD_PREVIEW); } ;
attribute_head : CMD_ATTRIBUTE              { settings_head(S_CMD_ATTRIBUTE); } ;
text_head : CMD_TEXT                        { settings_head(S_CMD_TEXT); } ;
status_head : CMD_STATUS                    { settings_head(S_CMD_STATUS); status_request_clear(); } ;
classify_head : CMD_CLASSIFY                { settings_head(S_CMD_CLASSIFY); } ;
switch_head
    : CMD_CENTRELINE                        { settings_head(S_CMD_CENTRELINE); }
    | CMD_SUBMODEL                          { settings_head(S_CMD_SUBMODEL); }
    | CMD_RUBOUT                            { settings_head(S_CMD_RUBOUT); }
    | CMD_BORDER                            { settings_head(S_CMD_BORDER); }
    | CMD_SWITCH                            { settings_head(S_CMD_SWITCH); }
    | CMD_PAGE                              { settings_head(S_CMD_PAGE); }
    ;
drawing_head
    : CMD_FIRMWARE                          { settings_head(S_CMD_FIRMWARE); }
    | CMD_SOFTWARE                          { settings_head(S_CMD_SOFTWARE); }
    ;

/* SET: plain options separated by commas, "home" last. */
set_list
    : set_items
    | set_items ',' home
    | home
    ;
set_items
    : set_item
    | set_items ',' set_item
    ;
home : HOME                                 { set_home(); } ;

set_item
    : option_word ON                        { set_option_onoff($1.integer, 1); settings_option_done($1.integer); }
    | option_word OFF                       { set_option_onoff($1.integer, 0); settings_option_done($1.integer); }
    | option_word CHOICE                    { set_option_choice($1.integer, n_of($2)); settings_option_done($1.integer); }
    | option_word NUM                       { settings_option_value($1.integer, $2.number, 0); }
    | option_word NUM '%'                   { settings_option_value($1.integer, $2.number, 1); }
    | option_word TXT                       { set_option_text($1.integer, $2.text); settings_option_done($1.integer); }
    | option_word RAW                       { set_latch_letters($2.text); settings_option_done($1.integer); }
    | option_word PNT                       { set_view_up($2.point); settings_option_done($1.integer); }
    | option_word NUM TRAILING              { set_dimension_decimals(n_of($2), 1); settings_option_done($1.integer); }
    | option_word LARGE                     { set_cursor_kind(0); settings_option_done($1.integer); }
    | option_word SMALL                     { set_cursor_kind(1); settings_option_done($1.integer); }
    | option_word STD                       { set_tell(0, 0, 0); settings_option_done($1.integer); }
    | option_word PANEL ',' NUM ',' NUM     { set_tell(1, n_of($4), n_of($6)); settings_option_done($1.integer); }
    | option_word LIST ',' NUM              { set_tell(2, n_of($4), 0); settings_option_done($1.integer); }
    | tracking_word TRACK_G                 { tablet_tracking(2, nullptr, nullptr); settings_option_done(S_TRACKING); }
    | tracking_word ON                      { tablet_tracking(1, nullptr, nullptr); settings_option_done(S_TRACKING); }
    | tracking_word OFF                     { tablet_tracking(0, nullptr, nullptr); settings_option_done(S_TRACKING); }
    | tracking_word PNT tracking_comma PNT  { tablet_tracking(3, $2.point, $4.point); settings_option_done(S_TRACKING); }
    ;
tracking_word : TRACKING '='                { settings_option_word(S_TRACKING); } ;
tracking_comma : ','                        { settings_expect_point(); } ;

/* An option word and its "=": its value words are registered and the
 * reader told what operand follows. */
option_word
    : option_token '='                      { settings_option_word($1.integer); $$ = $1; }
    ;
option_token
    : SET_ONOFF | SET_CHOICE | SET_NUMBER | SET_INTEGER | SET_TEXT
    | LATCH | VUP | DS | CURSOR | TELL
    ;

/* The compound options stand alone in their statement. */
compound
    : compound_word OFF                     { settings_compound_on(0); settings_compound_apply(); }
    | compound_word ON                      { settings_compound_on(1); settings_compound_apply(); }
    | compound_word ON ',' style_items      { settings_compound_on(1); settings_compound_apply(); }
    | compound_word style_items             { settings_compound_apply(); }
    | compound_word ALL                     { protection_all(); settings_compound_apply(); }
    ;
compound_word
    : compound_token '='                    { settings_option_word($1.integer); $$ = $1; }
    ;
compound_token : CUTSTYLE | GRID | HIGHLIGHTING | PROTECTION ;
style_items
    : style_item
    | style_items ',' style_item
    ;
style_item
    : MN NUM                                { settings_compound_item('m', $2.number); }
    | TN NUM                                { settings_compound_item('t', $2.number); }
    | '$' NUM                               { settings_compound_item('$', $2.number); }
    | NUM                                   { settings_compound_item('s', $1.number); }
    | CROSSES                               { settings_compound_item('c', 0); }
    | LINES                                 { settings_compound_item('l', 0); }
    | OWNER ':' LETTERS                     { protection_item('o', $3.text); }
    | GROUP ':' LETTERS                     { protection_item('g', $3.text); }
    | WORLD ':' LETTERS                     { protection_item('w', $3.text); }
    ;

/* DEFAULT: items separated by commas. */
default_list
    : default_item
    | default_list ',' default_item
    ;
default_item
    : item_word NUM                         { settings_default_number($1.integer, $2.number); }
    | item_word NUM D_ACTUAL                { settings_default_number($1.integer, -$2.number); }
    | br_word NUM                           { settings_default_number(S_D_BR, $2.number); }
    | br_word '*' NUM                       { settings_default_number(S_D_BR, $3.number); }
    | item_word NUM '\\' NUM                { default_points(n_of($2), n_of($4)); settings_option_done($1.integer); }
    | item_word ON                          { settings_default_onoff($1.integer, 1); }
    | item_word OFF                         { settings_default_onoff($1.integer, 0); }
    | item_word CHOICE                      { set_option_choice($1.integer, n_of($2)); settings_option_done($1.integer); }
    | item_word RAW                         { settings_default_raw($1.integer, $2.text); }
    | item_word PNT ',' PNT                 { default_box($2.point, $4.point); settings_option_done($1.integer); }
    | item_word D_B                         { default_box_from_current(); settings_option_done($1.integer); }
    | item_word D_TOLERANCE_WORD            { default_tolerance_from_current(); settings_option_done($1.integer); }
    | strings_word REFERENCE                { settings_default_strings($2.text, nullptr); }
    | strings_word REFERENCE '\\' REFERENCE { settings_default_strings($2.text, $4.text); }
    | strings_word REFERENCE slice_open NUM ']' { settings_default_string_slice($2.text, n_of($4), n_of($4)); }
    | strings_word REFERENCE slice_open NUM '\\' NUM ']' { settings_default_string_slice($2.text, n_of($4), n_of($6)); }
    | attribute_word REFERENCE              { default_attribute($1.integer - S_D_A + 1, $2.text); settings_attribute_done(); }
    | arrow                                 { default_arrow_type(0, 0); }
    | arrow NUM                             { default_arrow_type(n_of($2), 1); }
    | NUM                                   { default_bare_size($1.number); }
    | NUM D_ACTUAL                          { default_bare_size(-$1.number); }
    ;
item_word
    : item_token '='                        { settings_option_word($1.integer); $$ = $1; }
    ;
item_token
    : D_ANGLE | D_C | D_RATIO | D_AB | D_UNDERLINE | D_D | D_JUSTIFICATION | D_OCCURENCE
    | D_APPROXIMATION | D_BOX | D_FRAGMENT | D_GRID | D_INPUT | D_OUTPUT | D_POINTS
    | D_PD | D_PS | D_TOLERANCE | D_UNITS | D_VIEW | D_WS
    ;
/* br= takes its number with or without a star before it. */
br_word
    : D_BR '='                              { settings_option_word(S_D_BR); }
    ;
strings_word
    : D_AS '='                              { settings_option_word($1.integer); }
    ;
slice_open : '['                            { settings_expect_number(); } ;
attribute_word
    : D_A '='                               { settings_option_word($1.integer); $$ = $1; }
    ;
arrow
    : '<' '>' '='                           { settings_option_word(0); }
    | '>' '<' '='                           { settings_option_word(0); }
    | '<' '='                               { settings_option_word(0); }
    | '>' '='                               { settings_option_word(0); }
    ;

/* The values of the single-purpose statements. */
dash_values
    : dash_list
    | dash_list W_ACTUAL                    { settings_dash_actual(); }
    ;
dash_list
    : NUM                                   { settings_dash_value($1.number); }
    | dash_list ',' NUM                     { settings_dash_value($3.number); }
    ;
font_equals : '='                           { settings_expect_text(); } ;

tolerance_items
    : tolerance_item
    | tolerance_items ',' tolerance_item
    ;
tolerance_item
    : NUM                                   { settings_tolerance_value(3, $1.number); }
    | W_X '=' NUM                           { settings_tolerance_value(0, $3.number); }
    | W_Y '=' NUM                           { settings_tolerance_value(1, $3.number); }
    | W_Z '=' NUM                           { settings_tolerance_value(2, $3.number); }
    | point_word PNT                        { settings_tolerance_point($2.point); }
    ;
point_word : W_POINT '='                    { settings_expect_point(); } ;

axes_items
    : axes_item
    | axes_items ',' axes_item
    ;
axes_item
    : W_X '=' PNT                           { settings_axis(0, $3.point); }
    | W_Y '=' PNT                           { settings_axis(1, $3.point); }
    | W_Z '=' PNT                           { settings_axis(2, $3.point); }
    ;

location_comma : ','                        { settings_expect_raw(); } ;

hatch_equals : '='                          { settings_hatch_begin(); } ;
hatch_definition
    : W_FM NUM                              { settings_hatch_fill(n_of($2)); }
    | hatch_items
    ;
hatch_items
    : hatch_item
    | hatch_items ',' hatch_item
    ;
hatch_item
    : hatch_angle hatch_open hatch_values ')' { settings_hatch_family(); }
    | W_M NUM                               { settings_hatch_attribute('m', n_of($2)); }
    | W_T NUM                               { settings_hatch_attribute('t', n_of($2)); }
    | '$' NUM                               { settings_hatch_attribute('$', n_of($2)); }
    | W_R                                   { settings_hatch_attribute('r', 0); }
    ;
hatch_angle : NUM                           { settings_hatch_angle($1.number); } ;
hatch_open : '('                            { settings_expect_number(); } ;
hatch_values
    : hatch_value_list
    | hatch_value_list W_ACTUAL             { settings_hatch_actual(); }
    ;
hatch_value_list
    : NUM                                   { settings_hatch_value($1.number); }
    | hatch_value_list ',' NUM              { settings_hatch_value($3.number); }
    ;

python_names
    : TXT                                   { settings_python_file($1.text); }
    | python_names ',' TXT                  { settings_python_file($3.text); }
    ;

/* TILE's options after the file name. */
tile_equals : '='                           { settings_expect_text(); } ;
tile_options
    : %empty
    | tile_options ',' tile_option
    ;
tile_option
    : tile_m NUM                            { settings_tile_option('m', n_of($2)); }
    | tile_b NUM                            { settings_tile_option('b', n_of($2)); }
    | W_KEYED                               { settings_tile_option('k', 0); }
    | W_FIT                                 { settings_tile_option('f', 0); }
    ;
tile_m : W_M_EQUALS '='                     { settings_expect_number(); } ;
tile_b : W_B_EQUALS '='                     { settings_expect_number(); } ;

/* PREVIEW's items. */
preview_items
    : preview_item
    | preview_items ',' preview_item
    ;
preview_item
    : preview_file TXT                      { settings_preview_item('f', 0, $2.text); }
    | preview_width NUM                     { settings_preview_item('w', $2.number, nullptr); }
    | preview_height NUM                    { settings_preview_item('h', $2.number, nullptr); }
    ;
preview_file : W_FILE '='                   { settings_expect_text(); } ;
preview_width : W_WIDTH '='                 { settings_expect_number(); } ;
preview_height : W_HEIGHT '='               { settings_expect_number(); } ;

/* ATTRIBUTE's selection: numbers, ranges a\b, all, and the on or off
 * that the selection takes at the end. */
attribute_items
    : attribute_item
    | attribute_items ',' attribute_item
    ;
attribute_item
    : NUM                                   { settings_attribute_select(n_of($1), n_of($1)); }
    | NUM '\\' NUM                          { settings_attribute_select(n_of($1), n_of($3)); }
    | ALL                                   { settings_attribute_select(1, 10); }
    | ON                                    { settings_attribute_word(kWordOn); }
    | OFF                                   { settings_attribute_word(kWordOff); }
    ;

/* STATUS's items: section numbers, all, p or l, file=. */
status_items
    : status_item
    | status_items ',' status_item
    ;
status_item
    : NUM                                   { status_request_section(n_of($1)); }
    | ALL                                   { status_request_all(); }
    | W_P                                   { status_request_paging(); }
    | W_L                                   { status_request_paging(); }
    | status_file TXT                       { status_request_file($2.text); settings_expect_number(); }
    ;
status_file : W_FILE '='                    { settings_expect_file_words(); } ;

/* CLASSIFY's "=" before the raw description text. */
classify_equals : '='                       { settings_expect_raw(); } ;

vane_pos : W_POS '='                        { settings_expect_point(); } ;
vane_m : W_M_EQUALS '='                     { settings_expect_number(); } ;
