/* The grammar of the GUI family's statements: the window statements
 * WINDOW, WCURSOR, GWINDOW, WIPE, MESSAGE, PIXEL, GRESET, PAINT, CLEAR,
 * CAMEO, PICTURE, REFRESH and DISPLAY; the cursor and point statements
 * CURSOR, SCURSOR, DCURSOR, UNCURSOR, POPOSITION, WHERE, SERIES, EMBRACE,
 * SLIDE and SNAP; GRID and COLOUR; the document statements DOCUMENT,
 * UNLOAD, PUT (with the lines typed at its prompt), CANCEL and FIELD; the
 * digitiser statements DIGITIZE, PRESERVE, MOUNT, PAD, REMOVE, BUTTON and
 * POSITION (with its dialogue's answer lines); GLLIGHT, GLMATERIAL, GLCLIP,
 * SOUND and HINT; and the
 * obsolete words that only say what replaces them. A statement reaches it with its command word queued first; number,
 * point and text operands arrive as single tokens from the token reader
 * (gui_grammar.h). The production of a command word alone registers the
 * statement's option words before the next token is scanned. Every
 * statement ends at its terminator, which goes back to the input.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include <string>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/lexer_state.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/family/family_parser.h"
#include "commands/gui/gui_grammar.h"
#include "commands/gui/cursor_statements.h"
#include "commands/gui/document/document_statements.h"
#include "commands/gui/digitiser_statements.h"
#include "commands/gui/gl_statements.h"
#include "commands/gui/colour_statement.h"
#include "commands/gui/grid_statement.h"
#include "commands/gui/hint_statement.h"
#include "commands/gui/sound_statement.h"
#include "commands/gui/picture_statements.h"
#include "commands/gui/point_statements.h"
#include "commands/gui/window_area.h"
#include "commands/gui/window_statement.h"
#include "gwin/window_statements.h"
#include "kernel/messages/messages.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

namespace {
int n_of(const SemanticValue &v) { return gv_int(v.number); }
std::string g_text;  // MESSAGE's texts joined
NumericTarget g_targets[3];
int g_target_count = 0;
double g_p1[3], g_p2[3];
void add_target(const SemanticValue &v) {
    if (g_target_count < 3) {
        g_targets[g_target_count].name = v.ref.name;
        g_targets[g_target_count].index = v.ref.index;
        ++g_target_count;
    }
}
void copy_point(double out[3], const SemanticValue &v) {
    for (int k = 0; k < 3; ++k) out[k] = v.point[k];
}
// An obsolete word names the statement that replaces it and ends there:
// what follows it on the line is read as the next statement, from its
// command word on.
void obsolete(const char *word, const char *replacement) {
    show_obsolete_message(word, replacement);
    set_lex_mode(0);
}
}
}

%define api.prefix {gui_yy}
%define api.token.prefix {G_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_ACTIVATE 1004
%token CMD_BUILD 1039
%token CMD_CAMEO 1044
%token CMD_CHOICE 1051
%token CMD_CLEAR 1054
%token CMD_DISPLAY 1091
%token CMD_GRESET 1158
%token CMD_GWINDOW 1163
%token CMD_ICON 1172
%token CMD_MENU 1222
%token CMD_MESSAGE 1224
%token CMD_PAINT 1256
%token CMD_PICTURE 1267
%token CMD_PIXEL 1269
%token CMD_RAP 1297
%token CMD_REFRESH 1305
%token CMD_VIEWPORT 1411
%token CMD_WCURSOR 1415
%token CMD_WINDOW 1420
%token CMD_WIPE 1422

%token TK_NUMVAR 262 TK_NUMARRAY 263 TK_PNTVAR 268 TK_PNTARRAY 269

%token OW_C 4501 OW_N 4502 OW_W 4503 OW_S 4504 OW_B 4505 OW_M 4506 OW_TITLE 4507 OW_A 4508
%token OW_H 4509 OW_E 4510 OW_V 4511 OW_I 4512 OW_O 4513 OW_P 4514 OW_D 4515
%token OW_Q1 4516 OW_Q2 4517 OW_Q3 4518 OW_Q4 4519 OW_H1 4520 OW_H2 4521 OW_T1 4522 OW_T2 4523
%token OW_F 4524 OW_J 4525
%token OW_POS 4526 OW_WIDTH 4527 OW_HEIGHT 4528 OW_DELETE 4529 OW_CASCADE 4530 OW_TILEH 4531
%token OW_TILEV 4532 OW_MAXIMIZE 4533 OW_MINIMIZE 4534 OW_RESTORE 4535 OW_HIDE 4536 OW_SHOW 4537
%token OW_STACK 4538 OW_BACKGROUND 4539 OW_PROGID 4540 OW_FLOAT 4541 OW_FIX 4542
%token OW_CAMEO_W 4543 OW_CAMEO_H 4544 OW_VIEWPORT 4545
%token OW_VIEW_SHOW 4546 OW_VIEW_NORTH 4547 OW_VIEW_EAST 4548 OW_VIEW_WEST 4549
%token OW_VIEW_PLANIMETRIC 4550 OW_VIEW_UNDERNEATH 4551 OW_VIEW_ISOMETRIC 4552
%token OW_VIEW_ORTHOGONAL 4553 OW_VIEW_PERSPECTIVE 4554 OW_VIEW_FIT 4555 OW_VIEW_SHADE 4556
%token OW_VIEW_HIDE 4557 OW_VIEW_GRID 4558 OW_VIEW_WHERE 4559 OW_VIEW_TEXT 4560 OW_VIEW_VANE 4561

%token TK_NUMBER 4701 TK_POINT 4702 TK_TEXT 4703 TK_SEMICOLON 4704 TK_LINE_END 4705
%token TK_END_OF_INPUT 4706 TK_INNER 4707 TK_HINT_ANSWER 4708 TK_PROMPT_END 4709
%token CMD_HINT 1168 CMD_GLLIGHT 1152 CMD_GLMATERIAL 1153 CMD_GLCLIP 1154
%token OW_GL_L 4562 OW_GL_ON 4563 OW_GL_OFF 4564 OW_GL_TYPE 4565 OW_GL_AMBCOL 4566 OW_GL_DIFCOL 4567
%token OW_GL_SPECOL 4568 OW_GL_POSITION 4569 OW_GL_DIRECTION 4570 OW_GL_INTENSITY 4571
%token OW_GL_EXPONENT 4572 OW_GL_CUTOFF 4573 OW_GL_REN 4574 OW_GL_COL 4575 OW_GL_ALPHA 4576
%token OW_GL_SHININESS 4577 OW_GL_EQUATION 4578
%token CMD_SOUND 1363
%token OW_SND_SOUND 4579 OW_SND_VOLUME 4580 OW_SND_PAN 4581 OW_SND_FREQUENCY 4582 OW_SND_FILE 4583
%token OW_SND_OFF 4584 OW_SND_STOP 4585 OW_SND_PLAY 4586 OW_SND_INIT 4587 OW_SND_TERMINATE 4588
%token CMD_CURSOR 1067 CMD_SCURSOR 1332 CMD_DCURSOR 1079 CMD_UNCURSOR 1397 CMD_POPOSITION 1279
%token CMD_WHERE 1418 CMD_SERIES 1338 CMD_EMBRACE 1110 CMD_SLIDE 1356 CMD_SNAP 1358
%token OW_CUR_G 4650 OW_CUR_J 4651 OW_CUR_L 4652 OW_CUR_C 4653 OW_CUR_M 4654 OW_CUR_ON 4655
%token OW_CUR_OFF 4656 OW_CUR_ALL 4657 OW_SNAP_SHAPE 4658 OW_SNAP_LOCK 4659
%token OW_CUR_TQ 4692 OW_CUR_TDOT 4693 OW_CUR_T 4694 OW_CUR_R 4695
%token CMD_GRID 1159
%token OW_GRID_ON 4660 OW_GRID_OFF 4661 OW_GRID_C 4662 OW_GRID_O 4663 OW_GRID_NO 4664 OW_GRID_M 4665
%token OW_GRID_H 4666 OW_GRID_OCC 4667 OW_GRID_A 4668 OW_GRID_U 4669 OW_GRID_ACTUAL 4670
%token OCC_WORD 4671
%token CMD_COLOUR 1058
%token OW_COL_J 4672 OW_COL_B 4673 OW_COL_H 4674 OW_COL_CR 4675 OW_COL_CL 4676 OW_COL_R 4677 OW_COL_G 4678
%token OW_COL_BLUE 4679 OW_COL_S 4680
%token CMD_DOCUMENT 1095 CMD_UNLOAD 1403 CMD_PUT 1290 CMD_CANCEL 1045 CMD_FIELD 1131
%token OW_DOC_ON 4681 OW_DOC_OFF 4682 OW_DOC_NULL 4683 OW_DOC_C 4684 OW_DOC_L 4685 OW_DOC_M 4686
%token OW_UNLOAD_D 4687 OW_PUT_R 4688 OW_PUT_P 4689 OW_PUT_M 4690 OW_CANCEL_ALL 4691
%token TK_PUT_ANSWER 4710 TK_STRVAR 265 TK_STRARRAY 266
%token CMD_DIGITIZE 1087 CMD_PRESERVE 1282 CMD_MOUNT 1230 CMD_PAD 1254 CMD_REMOVE 1307 CMD_BUTTON 1040
%token CMD_POSITION 1280 TK_POSITION_ANSWER 4711
%token OW_DIG_ON 4720 OW_DIG_OFF 4721 OW_DIG_R 4722 OW_DIG_T 4723 OW_DIG_I 4724 OW_DIG_YES 4725
%token OW_DIG_NO 4726 OW_DIG_M 4727 OW_DIG_D 4728 OW_DIG_ALL 4729

%%

/* The statement is accepted as soon as it is complete: the terminator that
 * went back to the input is the main grammar's. */
input
    : statement                             { YYACCEPT; }
    ;

statement
    : window_head '?' end                   { gst_window_list(); }
    | window_head window_first end          { gst_window_apply(); }
    | window_head window_first window_options end { gst_window_apply(); }
    | CMD_WCURSOR end                       { gst_wcursor("", 0); }
    | CMD_WCURSOR nvar end                  { gst_wcursor($2.ref.name, $2.ref.index); }
    | gwindow_head gwindow_options end      { gst_gwindow_apply(); }
    | CMD_WIPE end                          { gst_wipe(); }
    | message_texts end                     { gst_message(g_text); }
    | pixel_head pixel_targets end          { gst_pixel(g_targets, g_target_count); }
    | CMD_GRESET end                        { gst_greset(); }
    | cursor_statement
    | scursor_word scursor_items end        { gst_scursor(); }
    | dcursor_word dcursor_items end        { gst_dcursor(); }
    | CMD_UNCURSOR end                      { gst_uncursor(); }
    | poposition_statement
    | where_word end                        { gst_where(0); }
    | where_word OW_CUR_ALL end             { gst_where(1); }
    | where_word where_items end            { gst_where(0); }
    | series_word end                       { gst_series(); }
    | series_word series_items end          { gst_series(); }
    | embrace_statement
    | slide_word slide_range end            { gst_slide("", 0); }
    | slide_word slide_range ',' pvar end   { gst_slide($4.ref.name, $4.ref.index); }
    | snap_word snap_options end            { gst_snap_apply(); }
    | grid_word end                         { gst_grid_apply(); }
    | grid_word OW_GRID_OFF end             { gst_grid_off(); }
    | grid_word grid_options end            { gst_grid_apply(); }
    | colour_word OW_COL_J end              { gst_colour_request(1); }
    | colour_word '?' end                   { gst_colour_request(2); }
    | colour_word colour_base colour_components end { gst_colour_apply(); }
    | document_word document_name end       { gst_document_open($2.text); }
    | document_word document_name ',' document_options end { gst_document_open($2.text); }
    | document_word OW_DOC_NULL end         { gst_document_switch(0); }
    | document_word OW_DOC_ON end           { gst_document_switch(1); }
    | document_word OW_DOC_OFF end          { gst_document_switch(2); }
    | document_word '%' document_pair ',' document_pair end { gst_document_window(); }
    | unload_word end                       { gst_unload("", 0); }
    | unload_word TK_TEXT end               { gst_unload($2.text, 0); }
    | unload_word TK_TEXT ',' OW_UNLOAD_D end { gst_unload($2.text, 1); }
    | put_word put_body end
        {
            const int result = gst_put_end(kGtPutAnswer);
            if (result) gui_set_result(result);
        }
    | TK_PUT_ANSWER TK_TEXT put_line_end    { gui_set_result(gst_put_line($2.text)); }
    | TK_PUT_ANSWER TK_PROMPT_END           { gui_set_result(1); }
    | cancel_word end                       { gst_cancel(0, 0, 0, 0); }
    | cancel_word OW_CANCEL_ALL end         { gst_cancel(1, 0, 0, 0); }
    | cancel_word TK_NUMBER ',' TK_NUMBER end { gst_cancel(0, 1, $2.number, $4.number); }
    | field_word svar end                   { gst_field(0, 0, 0, $2.ref.name, $2.ref.index, "", 0); }
    | field_word svar ',' nvar end
        {
            gst_field(0, 0, 0, $2.ref.name, $2.ref.index, $4.ref.name, $4.ref.index);
        }
    | field_word TK_NUMBER ',' TK_NUMBER ',' svar end
        {
            gst_field(1, $2.number, $4.number, $6.ref.name, $6.ref.index, "", 0);
        }
    | field_word TK_NUMBER ',' TK_NUMBER ',' svar ',' nvar end
        {
            gst_field(1, $2.number, $4.number, $6.ref.name, $6.ref.index, $8.ref.name, $8.ref.index);
        }
    | CMD_PAINT end                         { gst_paint(); }
    | CMD_CLEAR end                         { gst_clear(); }
    | cameo_statement
    | picture_head end                      { gst_picture(0, g_text, g_p1, g_p2); }
    | picture_head ',' OW_J end             { gst_picture(1, g_text, g_p1, g_p2); }
    | picture_head ',' TK_POINT ',' TK_POINT end
        {
            copy_point(g_p1, $3);
            copy_point(g_p2, $5);
            gst_picture(2, g_text, g_p1, g_p2);
        }
    | raster_head end                       { gst_raster_display($1.integer, 0, g_text, g_p1); }
    | raster_head ',' TK_POINT end
        {
            copy_point(g_p1, $3);
            gst_raster_display($1.integer, 1, g_text, g_p1);
        }
    | CMD_MENU                              { obsolete("MENU", "PANEL,OPTIONS"); }
    | CMD_RAP                               { obsolete("RAP", "PANEL,OPTIONS"); }
    | CMD_ICON                              { obsolete("ICON", "PANEL,OPTIONS"); }
    | CMD_CHOICE                            { obsolete("CHOICE", "POPUP"); }
    | CMD_ACTIVATE                          { obsolete("ACTIVATE", "POLLING"); }
    | CMD_BUILD                             { obsolete("BUILD", "OPTIONS"); }
    | CMD_VIEWPORT                          { obsolete("VIEWPORT", "WINDOW"); }
    | hint_word end                         { gst_hint_unasked(); }
    | light_word light_options end          { gst_gllight_apply(); }
    | material_word material_options end    { gst_glmaterial_apply(); }
    | clip_word clip_options end            { gst_glclip_apply(); }
    | sound_word sound_options end          { gst_sound_apply(); }
    | hint_word TK_PROMPT_END
    | TK_HINT_ANSWER '!' end                { gst_hint_abort(); }
    | TK_HINT_ANSWER hint_texts end         { gst_hint_show(); }
    | TK_HINT_ANSWER end                    { gst_hint_show(); }
    | TK_HINT_ANSWER TK_PROMPT_END          { gui_set_result(1); }
    | digitiser_statement
    ;

/* ------------------------------------------------- digitiser statements */

digitiser_statement
    : digitize_word end                     { gst_digitize(1, "", 0); }
    | digitize_word OW_DIG_ON end           { gst_digitize(1, "", 0); }
    | digitize_word OW_DIG_OFF end          { gst_digitize(-1, "", 0); }
    | digitize_word TK_TEXT end             { gst_digitize(0, $2.text, 0); }
    | digitize_word TK_TEXT ',' OW_DIG_R end { gst_digitize(0, $2.text, 1); }
    | preserve_word TK_TEXT end             { gst_preserve($2.text); }
    | preserve_word TK_TEXT ',' OW_DIG_R end { gst_preserve($2.text); }
    | mount_word end                        { gst_mount(""); }
    | mount_word TK_TEXT end                { gst_mount($2.text); }
    | mount_word TK_TEXT ',' OW_DIG_R end   { gst_mount($2.text); }
    | pad_word end                          { gst_pad(0, ""); }
    | pad_word TK_TEXT end                  { gst_pad(0, $2.text); }
    | pad_word OW_DIG_T '=' TK_TEXT end     { gst_pad(1, $4.text); }
    | remove_word end                       { gst_remove(0); }
    | remove_word OW_DIG_M end              { gst_remove(0); }
    | remove_word OW_DIG_D end              { gst_remove(1); }
    | remove_word OW_DIG_ALL end            { gst_remove(2); }
    | CMD_BUTTON TK_TEXT end                { gst_button($2.text); }
    | position_word TK_PROMPT_END           { gst_position_start(0); }
    | position_word OW_DIG_I TK_PROMPT_END  { gst_position_start(1); }
    | position_word end                     { gst_position_start(0); }
    | position_word OW_DIG_I end            { gst_position_start(1); }
    | TK_POSITION_ANSWER TK_TEXT TK_PROMPT_END { gst_position_answer($2.text); }
    ;

digitize_word
    : CMD_DIGITIZE                          { gui_register(kGuiWordsDigitize); }
    ;

preserve_word
    : CMD_PRESERVE                          { gui_register(kGuiWordsAgain); }
    ;

mount_word
    : CMD_MOUNT                             { gui_register(kGuiWordsAgain); }
    ;

pad_word
    : CMD_PAD                               { gui_register(kGuiWordsPad); }
    ;

remove_word
    : CMD_REMOVE                            { gui_register(kGuiWordsRemove); }
    ;

position_word
    : CMD_POSITION                          { gui_register(kGuiWordsPosition); }
    ;

/* ------------------------------------ GLLIGHT, GLMATERIAL and GLCLIP */

light_word
    : CMD_GLLIGHT                           { gst_gllight_reset(); gui_register(kGuiWordsLight); }
    ;

light_options
    : light_option
    | light_options ',' light_option
    ;

light_option
    : OW_GL_L '=' TK_NUMBER                 { gst_gllight_number($3.number); }
    | OW_GL_ON                              { gst_gllight_on(1); }
    | OW_GL_OFF                             { gst_gllight_on(0); }
    | OW_GL_TYPE '=' TK_NUMBER              { gst_gllight_type($3.number); }
    | OW_GL_AMBCOL '=' TK_POINT             { gst_gllight_colour(kGlAmbient, $3.point); }
    | OW_GL_DIFCOL '=' TK_POINT             { gst_gllight_colour(kGlDiffuse, $3.point); }
    | OW_GL_SPECOL '=' TK_POINT             { gst_gllight_colour(kGlSpecular, $3.point); }
    | OW_GL_POSITION '=' TK_POINT           { gst_gllight_position(0, $3.point); }
    | OW_GL_DIRECTION '=' TK_POINT          { gst_gllight_position(1, $3.point); }
    | OW_GL_INTENSITY '=' TK_NUMBER         { gst_gllight_value(kGlIntensity, $3.number); }
    | OW_GL_EXPONENT '=' TK_NUMBER          { gst_gllight_value(kGlExponent, $3.number); }
    | OW_GL_CUTOFF '=' TK_NUMBER            { gst_gllight_value(kGlCutoff, $3.number); }
    ;

material_word
    : CMD_GLMATERIAL                        { gst_glmaterial_reset(); gui_register(kGuiWordsMaterial); }
    ;

material_options
    : material_option
    | material_options ',' material_option
    ;

material_option
    : OW_GL_REN '=' TK_NUMBER               { gst_glmaterial_number($3.number); }
    | OW_GL_COL '=' TK_POINT                { gst_glmaterial_colour(kGlColour, $3.point); }
    | OW_GL_ALPHA '=' TK_NUMBER             { gst_glmaterial_value(kGlAlpha, $3.number); }
    | OW_GL_AMBCOL '=' TK_POINT             { gst_glmaterial_colour(kGlAmbient, $3.point); }
    | OW_GL_DIFCOL '=' TK_POINT             { gst_glmaterial_colour(kGlDiffuse, $3.point); }
    | OW_GL_SPECOL '=' TK_POINT             { gst_glmaterial_colour(kGlSpecular, $3.point); }
    | OW_GL_SHININESS '=' TK_NUMBER         { gst_glmaterial_value(kGlShininess, $3.number); }
    ;

clip_word
    : CMD_GLCLIP                            { gst_glclip_reset(); gui_register(kGuiWordsClip); }
    ;

clip_options
    : clip_option
    | clip_options ',' clip_option
    ;

clip_option
    : OW_GL_ON                              { gst_glclip_on(1); }
    | OW_GL_OFF                             { gst_glclip_on(0); }
    | OW_GL_EQUATION '=' nvar               { gst_glclip_equation($3.ref.name, $3.ref.index); }
    | OW_GL_EQUATION '=' TK_NUMARRAY        { gst_glclip_equation($3.text, 0); }
    ;

/* -------------------------------------------------------------- SOUND */

sound_word
    : CMD_SOUND                             { gst_sound_reset(); gui_register(kGuiWordsSound); }
    ;

sound_options
    : sound_option
    | sound_options ',' sound_option
    ;

sound_option
    : OW_SND_SOUND '=' TK_NUMBER            { gst_sound_number($3.number); }
    | OW_SND_VOLUME '=' TK_NUMBER           { gst_sound_value(3, $3.number); }
    | OW_SND_PAN '=' TK_NUMBER              { gst_sound_value(4, $3.number); }
    | OW_SND_FREQUENCY '=' TK_NUMBER        { gst_sound_value(5, $3.number); }
    | OW_SND_FILE '=' TK_TEXT               { gst_sound_file($3.text); }
    | OW_SND_OFF                            { gst_sound_request(0); }
    | OW_SND_STOP                           { gst_sound_request(1); }
    | OW_SND_PLAY                           { gst_sound_request(2); }
    | OW_SND_INIT                           { gst_sound_request(10); }
    | OW_SND_TERMINATE                      { gst_sound_request(11); }
    | '?'                                   { gst_sound_request(12); }
    ;

/* ------------------------------------- CURSOR, SCURSOR, DCURSOR ... */

cursor_word
    : CMD_CURSOR                            { gst_cursor_reset(); gui_register(kGuiWordsCursor); }
    ;

cursor_statement
    : cursor_word '?' end                   { gst_cursor_query(); }
    | cursor_word OW_CUR_M '=' TK_NUMBER end { gst_cursor_mode($4.number); }
    | cursor_word OW_CUR_ON end             { gst_cursor_switch(1); }
    | cursor_word OW_CUR_OFF end            { gst_cursor_switch(0); }
    | cursor_word TK_NUMBER end             { gst_cursor_shape($2.number); }
    | cursor_word TK_NUMBER TK_TEXT camera_options end { gst_cursor_camera($2.number, $3.text); }
    | cursor_word end                       { gst_cursor_input(); }
    | cursor_word cursor_kind end           { gst_cursor_input(); }
    | cursor_word cursor_kind ',' cursor_targets end { gst_cursor_input(); }
    | cursor_word cursor_targets end        { gst_cursor_input(); }
    ;

/* The camera's placement and size are read and not used. */
camera_options
    : %empty
    | ',' TK_NUMBER ',' TK_NUMBER
    | ',' OW_CUR_M '=' TK_NUMBER
    | ',' TK_NUMBER ',' TK_NUMBER ',' OW_CUR_M '=' TK_NUMBER
    ;

cursor_kind
    : OW_CUR_G                              { cursor_params().mode = 1; }
    | OW_CUR_J                              { cursor_params().mode = 0; }
    ;

cursor_targets
    : cursor_target
    | cursor_targets ',' cursor_target
    ;

cursor_target
    : nvar                                  { gst_cursor_add_number($1.ref.name, $1.ref.index); }
    | pvar                                  { gst_cursor_add_point($1.ref.name, $1.ref.index); }
    | OW_CUR_T pvar                         { gst_cursor_add_point($2.ref.name, $2.ref.index); }
    | OW_CUR_TDOT pvar                      { gst_cursor_add_point($2.ref.name, $2.ref.index); }
    | OW_CUR_T TK_NUMBER                    { gst_cursor_add_numbered_point(n_of($2)); }
    | OW_CUR_TQ TK_NUMBER                   { gst_cursor_add_numbered_point(n_of($2)); }
    ;

scursor_word
    : CMD_SCURSOR                           { gst_cursor_reset(); }
    ;

scursor_items
    : %empty
    | pvar                                  { gst_cursor_add_point($1.ref.name, $1.ref.index); }
    | x_target
    | x_target ',' y_target
    | x_target ',' y_target ',' pvar        { gst_cursor_add_point($5.ref.name, $5.ref.index); }
    ;

dcursor_word
    : CMD_DCURSOR                           { gst_cursor_reset(); }
    ;

dcursor_items
    : %empty
    | x_target
    | x_target ',' y_target
    ;

x_target
    : nvar                                  { gst_cursor_add_number($1.ref.name, $1.ref.index); }
    ;

y_target
    : nvar                                  { gst_cursor_add_number($1.ref.name, $1.ref.index); }
    ;

poposition_word
    : CMD_POPOSITION                        { gui_register(kGuiWordsPoposition); }
    ;

poposition_statement
    : poposition_word TK_NUMBER ',' TK_NUMBER end { gst_poposition(3, $2.number, $4.number, nullptr); }
    | poposition_word OW_CUR_C end          { gst_poposition(2, 0, 0, nullptr); }
    | poposition_word TK_POINT end          { gst_poposition(2, 0, 0, $2.point); }
    | poposition_word OW_CUR_J end          { gst_poposition(1, 0, 0, nullptr); }
    | poposition_word end                   { gst_poposition(1, 0, 0, nullptr); }
    ;

where_word
    : CMD_WHERE                             { gst_point_list_reset(); gui_register(kGuiWordsWhere); }
    ;

where_items
    : where_item
    | where_items ',' where_item
    ;

where_item
    : pvar                                  { gst_point_list_add($1.ref.name, $1.ref.index); }
    | point_range
    ;

/* A point array whole or by elements, or point variables from one name to
 * another. */
point_range
    : TK_PNTARRAY                           { gst_point_list_add_elements($1.text, 1, 0); }
    | TK_PNTARRAY '[' TK_NUMBER '\\' TK_NUMBER ']'
        {
            gst_point_list_add_elements($1.text, n_of($3), n_of($5));
        }
    | TK_PNTVAR '\\' TK_PNTVAR            { gst_point_list_add_names($1.text, $3.text); }
    ;

series_word
    : CMD_SERIES                            { gst_cursor_reset(); gui_register(kGuiWordsSeries); }
    ;

series_items
    : series_item
    | series_items ',' series_item
    ;

/* One mode word at most: the first takes the words away. */
series_item
    : nvar                                  { gst_cursor_add_number($1.ref.name, $1.ref.index); }
    | pvar                                  { gst_cursor_add_point($1.ref.name, $1.ref.index); }
    | OW_CUR_J                              { cursor_params().mode = 0; primer_clear(); }
    | OW_CUR_G                              { cursor_params().mode = 1; primer_clear(); }
    | OW_CUR_L                              { cursor_params().mode = 2; primer_clear(); }
    ;

embrace_word
    : CMD_EMBRACE                           { gst_cursor_reset(); gui_register(kGuiWordsEmbrace); }
    ;

embrace_statement
    : embrace_word end                      { gst_embrace(); }
    | embrace_word embrace_points end       { gst_embrace(); }
    | embrace_word embrace_c end            { gst_embrace(); }
    | embrace_word embrace_c ',' embrace_points end { gst_embrace(); }
    ;

/* "r" asks for the rectangle drawn with a box band, as without a word. */
embrace_c
    : OW_CUR_C                              { cursor_params().curcor = 1; }
    | OW_CUR_R
    ;

embrace_points
    : pvar                                  { gst_embrace_corner($1.ref.name, $1.ref.index); }
    | embrace_points ',' pvar               { gst_embrace_corner($3.ref.name, $3.ref.index); }
    ;

slide_word
    : CMD_SLIDE                             { gst_point_list_reset(); }
    ;

slide_range
    : point_range
    ;

snap_word
    : CMD_SNAP                              { gst_snap_reset(); gui_register(kGuiWordsSnap); }
    ;

snap_options
    : snap_option
    | snap_options ',' snap_option
    ;

snap_option
    : OW_SNAP_SHAPE '=' TK_NUMBER           { snap_params().shape = n_of($3); }
    | OW_CUR_M '=' TK_NUMBER                { snap_params().mode = n_of($3); }
    | OW_SNAP_LOCK                          { snap_params().lock = 1; }
    | OW_CUR_ON                             { snap_params().on = 1; }
    | OW_CUR_OFF                            { snap_params().on = 0; }
    ;

/* --------------------------------------------------------------- GRID */

grid_word
    : CMD_GRID                              { gst_grid_reset(); gui_register(kGuiWordsGrid); }
    ;

grid_options
    : grid_option
    | grid_options ',' grid_option
    ;

grid_option
    : TK_NUMBER                             { gst_grid_spacing($1.number); }
    | TK_POINT ',' TK_POINT                 { gst_grid_box($1.point, $3.point); }
    | OW_GRID_H '=' TK_NUMBER               { gst_grid_height($3.number); }
    | OW_GRID_M '=' TK_NUMBER               { gst_grid_pen($3.number); }
    | grid_c '=' TK_NUMBER                  { gst_grid_c($3.number, 0); }
    | grid_c '=' TK_NUMBER OW_GRID_ACTUAL   { gst_grid_c($3.number, 1); }
    | OW_GRID_U                             { grid_params().u = 1; }
    | OW_GRID_O                             { grid_params().marks = 1; }
    | OW_GRID_NO                            { grid_params().marks = -1; }
    | OW_GRID_ON                            { grid_params().on = 1; }
    | OW_GRID_OCC '=' occurrence_words
    ;

/* "c=" brings the word that marks its value as an actual size. */
grid_c
    : OW_GRID_C                             { gui_register(kGuiWordsGridActual); }
    ;

occurrence_words
    : OCC_WORD                              { gst_grid_occurrence(n_of($1)); }
    | occurrence_words '|' OCC_WORD         { gst_grid_occurrence(n_of($3)); }
    ;

/* ------------------------------------------------------------- COLOUR */

colour_word
    : CMD_COLOUR                            { gst_colour_reset(); gui_register(kGuiWordsColour); }
    ;

colour_base
    : TK_NUMBER                             { gst_colour_entry($1.number); }
    | OW_COL_B                              { gst_colour_special(0); }
    | OW_COL_H                              { gst_colour_special(-1); }
    | OW_COL_CR                             { gst_colour_special(-2); }
    | OW_COL_CL                             { gst_colour_special(-3); }
    ;

colour_components
    : ',' colour_component
    | colour_components ',' colour_component
    ;

colour_component
    : OW_COL_R '=' TK_NUMBER                { gst_colour_component(0, $3.number); }
    | OW_COL_G '=' TK_NUMBER                { gst_colour_component(1, $3.number); }
    | OW_COL_BLUE '=' TK_NUMBER             { gst_colour_component(2, $3.number); }
    | OW_COL_S '=' TK_NUMBER '\\' TK_NUMBER { gst_colour_shades($3.number, $5.number); }
    ;

/* ------------------------------ DOCUMENT, UNLOAD, PUT, CANCEL, FIELD */

document_word
    : CMD_DOCUMENT                          { gst_document_reset(); gui_register(kGuiWordsDocument); }
    ;

/* The name is read before its options: they stay registered for after it. */
document_name
    : TK_TEXT
    ;

document_options
    : document_option
    | document_options ',' document_option
    ;

document_option
    : OW_DOC_C '=' TK_NUMBER                { gst_document_size('c', $3.number); }
    | OW_DOC_L '=' TK_NUMBER                { gst_document_size('l', $3.number); }
    | OW_DOC_M '=' TK_NUMBER                { gst_document_size('m', $3.number); }
    ;

/* from , to ("*" for the last). */
document_pair
    : TK_NUMBER ',' TK_NUMBER               { gst_document_pair($1.number, $3.number, 0); }
    | TK_NUMBER ',' '*'                     { gst_document_pair($1.number, 0, 1); }
    ;

unload_word
    : CMD_UNLOAD                            { gui_register(kGuiWordsUnload); }
    ;

put_word
    : CMD_PUT                               { gst_put_reset(); gui_register(kGuiWordsPut); }
    ;

put_body
    : %empty
    | put_where ',' put_position put_texts
    | put_position put_texts
    ;

put_where
    : OW_PUT_R                              { gst_put_where(1); }
    | OW_PUT_P                              { gst_put_where(2); }
    | OW_PUT_M                              { gst_put_where(3); }
    ;

put_position
    : TK_NUMBER ',' TK_NUMBER               { gst_put_position($1.number, $3.number); }
    ;

put_texts
    : %empty
    | put_texts ',' TK_TEXT                 { gst_put_text($3.text); }
    ;

/* The typed line's end stays read: the prompt asks for the next line. */
put_line_end
    : TK_LINE_END
    | TK_END_OF_INPUT
    ;

cancel_word
    : CMD_CANCEL                            { gui_register(kGuiWordsCancel); }
    ;

field_word
    : CMD_FIELD
    ;

svar
    : TK_STRVAR                             { gv_ref($$, $1.text, 0); }
    | TK_STRARRAY '[' TK_NUMBER ']'         { gv_ref($$, $1.text, n_of($3)); }
    ;

/* Point variables keep their name and element index ($$.ref). */
pvar
    : TK_PNTVAR                             { gv_ref($$, $1.text, 0); }
    | TK_PNTARRAY '[' TK_NUMBER ']'         { gv_ref($$, $1.text, n_of($3)); }
    ;

/* ---------------------------------------------------------------- HINT */

hint_word
    : CMD_HINT                              { gst_hint_begin(kGtHintAnswer); }
    ;

/* Text items separated by commas; a line end inside the answer is taken
 * by the statement's end. */
hint_texts
    : TK_TEXT                               { gst_hint_text_add($1.text); }
    | hint_texts ',' TK_TEXT                { gst_hint_text_add($3.text); }
    ;

end
    : TK_SEMICOLON                          { gui_push_back_end(';'); }
    | TK_LINE_END                           { gui_push_back_end('\n'); }
    | TK_END_OF_INPUT                       { gui_set_result(1); }
    ;

/* Numeric variables keep their name and element index ($$.ref). */
nvar
    : TK_NUMVAR                             { gv_ref($$, $1.text, 0); }
    | TK_NUMARRAY '[' TK_NUMBER ']'         { gv_ref($$, $1.text, n_of($3)); }
    ;

/* ------------------------------------------------------------- WINDOW */

window_head
    : CMD_WINDOW                            { gst_window_reset(); gui_register(kGuiWordsWindowFirst); }
    ;

/* After the first item the statement's option words replace the first
 * item's. */
window_first
    : window_item                           { gui_register(kGuiWordsWindow); }
    ;

window_item
    : TK_NUMBER                             { gst_window_set_viewport(n_of($1)); }
    | OW_W '(' nvar ')'                     { gst_window_first_free($3.ref.name, $3.ref.index); }
    | OW_N '(' nvar ')'                     { gst_window_picked($3.ref.name, $3.ref.index); }
    | OW_C '(' nvar ')'                     { gst_window_current($3.ref.name, $3.ref.index); }
    ;

window_options
    : ',' window_option
    | window_options ',' window_option
    ;

window_option
    : TK_TEXT                               { gst_window_add_title($1.text); }
    | OW_TITLE '=' TK_TEXT                  { gst_window_add_title($3.text); }
    | '+' OW_P                              { gst_window_set_switch('p', 1); }
    | '-' OW_P                              { gst_window_set_switch('p', -1); }
    | '+' OW_O                              { gst_window_set_switch('o', 1); }
    | '-' OW_O                              { gst_window_set_switch('o', -1); }
    | '+' OW_I                              { gst_window_set_switch('i', 1); }
    | '-' OW_I                              { gst_window_set_switch('i', -1); }
    | OW_C '=' TK_NUMBER                    { gst_window_set_background_pen(n_of($3)); }
    | OW_M '=' TK_NUMBER                    { gst_window_set_frame_pen(n_of($3)); }
    | OW_B '=' TK_NUMBER                    { gst_window_set_frame_pen(n_of($3)); }
    | OW_V                                  { gst_window_set_flag('v'); }
    | OW_E                                  { gst_window_set_flag('e'); }
    | OW_H                                  { gst_window_set_flag('h'); }
    | OW_M                                  { gst_window_set_flag('m'); }
    | OW_A                                  { gst_window_set_flag('a'); }
    | OW_D                                  { gst_window_set_flag('d'); }
    | area_head area_value                  { gui_withdraw_area_words(); }
    ;

area_head
    : OW_S '='                              { gui_register(kGuiWordsWindowArea); }
    ;

area_value
    : TK_NUMBER ',' TK_NUMBER ',' TK_NUMBER ',' TK_NUMBER
        {
            const double f[4] = {$1.number, $3.number, $5.number, $7.number};
            gst_window_set_fractions(f);
        }
    | OW_Q1                                 { gst_window_set_area("q1"); }
    | OW_Q2                                 { gst_window_set_area("q2"); }
    | OW_Q3                                 { gst_window_set_area("q3"); }
    | OW_Q4                                 { gst_window_set_area("q4"); }
    | OW_H1                                 { gst_window_set_area("h1"); }
    | OW_H2                                 { gst_window_set_area("h2"); }
    | OW_T1                                 { gst_window_set_area("t1"); }
    | OW_T2                                 { gst_window_set_area("t2"); }
    | OW_F                                  { gst_window_set_area("f"); }
    | OW_J                                  { gst_window_set_interactive(); }
    ;

/* ------------------------------------------------------------ GWINDOW */

gwindow_head
    : gwindow_word TK_NUMBER                { gst_gwindow_set_id(n_of($2)); }
    ;

gwindow_word
    : CMD_GWINDOW                           { gst_gwindow_reset(); gui_register(kGuiWordsGwindow); }
    ;

gwindow_options
    : %empty
    | gwindow_options ',' gwindow_option
    ;

gwindow_option
    : OW_POS '=' TK_NUMBER ',' TK_NUMBER    { gst_gwindow_set_position(n_of($3), n_of($5)); }
    | OW_WIDTH '=' TK_NUMBER                { gst_gwindow_set_width(n_of($3)); }
    | OW_HEIGHT '=' TK_NUMBER               { gst_gwindow_set_height(n_of($3)); }
    | OW_TITLE '=' TK_TEXT                  { gst_gwindow_set_title($3.text); }
    | OW_DELETE                             { gst_gwindow_set_delete(); }
    | OW_CASCADE                            { gst_gwindow_set_arrange(1); }
    | OW_TILEH                              { gst_gwindow_set_arrange(2); }
    | OW_TILEV                              { gst_gwindow_set_arrange(3); }
    | OW_MAXIMIZE                           { gst_gwindow_set_arrange(4); }
    | OW_MINIMIZE                           { gst_gwindow_set_arrange(5); }
    | OW_RESTORE                            { gst_gwindow_set_arrange(6); }
    | OW_HIDE                               { gst_gwindow_set_arrange(7); }
    | OW_SHOW                               { gst_gwindow_set_arrange(8); }
    | OW_STACK '=' TK_NUMBER                { gst_gwindow_set_stack(n_of($3)); }
    | OW_BACKGROUND '=' TK_NUMBER           { gst_gwindow_set_background(n_of($3)); }
    | OW_PROGID '=' TK_TEXT                 { gst_gwindow_set_prog_id($3.text); }
    | OW_FLOAT                              { gst_gwindow_float(1); }
    | OW_FIX                                { gst_gwindow_float(0); }
    ;

/* ------------------------------------------------- MESSAGE and PIXEL */

message_texts
    : CMD_MESSAGE TK_TEXT                   { g_text = $2.text; }
    | message_texts ',' TK_TEXT             { g_text += $3.text; }
    ;

pixel_head
    : CMD_PIXEL                             { g_target_count = 0; }
    ;

pixel_targets
    : nvar                                  { add_target($1); }
    | nvar ',' nvar                         { add_target($1); add_target($3); }
    | nvar ',' nvar ',' nvar                { add_target($1); add_target($3); add_target($5); }
    ;

/* -------------------------------------------------------------- CAMEO */

cameo_statement
    : cameo_named end                       { gst_cameo_draw(0); gst_cameo_close(); }
    | cameo_comma TK_POINT end
        {
            gst_cameo_set_point($2.point);
            gst_cameo_draw(0);
            gst_cameo_close();
        }
    | cameo_comma OW_VIEWPORT end           { gst_cameo_set_viewport(); gst_cameo_draw(0); gst_cameo_close(); }
    | cameo_open TK_INNER end
        {
            if (n_of($2) != 0) gui_set_result(n_of($2));
            gst_cameo_close();
        }
    | cameo_named '=' cameo_second end      { gst_cameo_draw(0); }
    | cameo_word cameo_size_first cameo_sizes end { gst_cameo_size(); }
    ;

cameo_word
    : CMD_CAMEO                             { gst_cameo_reset(); gui_register(kGuiWordsCameo); }
    ;

cameo_named
    : cameo_word TK_TEXT                    { gst_cameo_set_name(0, $2.text); }
    | cameo_word TK_TEXT '(' OW_A ')'       { gst_cameo_set_name(0, $2.text); gst_cameo_set_all(); }
    | cameo_word TK_TEXT '(' TK_NUMBER ')'  { gst_cameo_set_name(0, $2.text); gst_cameo_set_index(0, n_of($4)); }
    ;

/* The comma after the name brings the words that may follow it. */
cameo_comma
    : cameo_named ','                       { gui_register(kGuiWordsCameoNested); }
    ;

cameo_open
    : cameo_comma view_word                 { gst_cameo_draw(1); }
    ;

view_word
    : OW_VIEW_SHOW | OW_VIEW_NORTH | OW_VIEW_EAST | OW_VIEW_WEST | OW_VIEW_PLANIMETRIC
    | OW_VIEW_UNDERNEATH | OW_VIEW_ISOMETRIC | OW_VIEW_ORTHOGONAL | OW_VIEW_PERSPECTIVE | OW_VIEW_FIT
    | OW_VIEW_SHADE | OW_VIEW_HIDE | OW_VIEW_GRID | OW_VIEW_WHERE | OW_VIEW_TEXT | OW_VIEW_VANE
    ;

cameo_second
    : TK_TEXT                               { gst_cameo_set_name(1, $1.text); }
    | TK_TEXT '(' TK_NUMBER ')'             { gst_cameo_set_name(1, $1.text); gst_cameo_set_index(1, n_of($3)); }
    ;

/* The first size item brings the proportional word. */
cameo_size_first
    : cameo_size                            { gui_register(kGuiWordsCameoSize); }
    ;

cameo_size
    : OW_CAMEO_W '=' TK_NUMBER              { gst_cameo_set_width(n_of($3)); }
    | OW_CAMEO_H '=' TK_NUMBER              { gst_cameo_set_height(n_of($3)); }
    ;

cameo_sizes
    : %empty
    | cameo_sizes ',' cameo_size
    | cameo_sizes ',' OW_V                  { gst_cameo_set_proportional(); }
    ;

/* ---------------------------------------- PICTURE, REFRESH, DISPLAY */

picture_head
    : picture_word TK_TEXT                  { g_text = $2.text; }
    ;

picture_word
    : CMD_PICTURE                           { gui_register(kGuiWordsPicture); }
    ;

raster_head
    : CMD_REFRESH TK_TEXT                   { g_text = $2.text; $$.integer = 1; }
    | CMD_DISPLAY TK_TEXT                   { g_text = $2.text; $$.integer = 0; }
    ;

%%
