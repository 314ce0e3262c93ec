/* The grammar of the panel family: PANEL, PBUTTON, LOCK, NOTIFY, MHINT,
 * POLLING, SETBN and BAR, and the obsolete POPANEL and MONITOR. A statement
 * reaches it with its command word queued first; number and text
 * operands arrive as single tokens from the token reader (panel_grammar.h).
 * The production of a command word alone resets the statement's record and
 * registers its option words before the next token is scanned. Every
 * statement ends at its terminator, which goes back to the input; NOTIFY,
 * MHINT and POLLING take their text lines after ";" and end them with ";;".
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include <cstdio>
#include <string>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/scanner/lexer_state.h"
#include "commands/family/family_parser.h"
#include "commands/panel/control_statements.h"
#include "commands/panel/dialog_statements.h"
#include "commands/panel/list_statements.h"
#include "commands/panel/menu_bar.h"
#include "commands/panel/notify_polling.h"
#include "commands/panel/panel_grammar.h"
#include "commands/panel/panel_params.h"
#include "commands/panel/prompt_dialog_statement.h"
#include "commands/panel/window_decorations.h"
#include "gwin/input/event_store.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES

namespace {
int n_of(const SemanticValue &v) { return gv_int(v.number); }
int g_command = 0;  // NOTIFY, MHINT or POLLING: where text lines go
int g_hook_sense = 0;        // HOOK's record
std::string g_hook_command;
std::string g_line;  // the text line being collected

// "off" of PANEL leaves only the panel id and the open words.
const int kAfterPanelOff[] = {kPwOn, kPwUnit, kPwRow, kPwColumns, kPwVr, kPwVc, kPwTitle, kPwJ, kPwMode,
                              kPwPin, kPwName, kPwAtt, kPwOb, kPwOt, kPwOr, kPwOl, kPwPageOf, kPwContainer,
                              kPwTopmost, kPwWindow, 0};
// "open" and "close" leave no defining word.
const int kAfterPanelOpen[] = {kPwOff, kPwOn, kPwUnit, kPwRow, kPwColumns, kPwVr, kPwVc, kPwTitle, kPwMode,
                               kPwPin, kPwName, kPwAtt, kPwOb, kPwOt, kPwOr, kPwOl, kPwPageOf, kPwContainer, 0};
const int kOffOnly[] = {kPwOff, 0};
const int kOnOnly[] = {kPwOn, 0};
const int kOptionsOff[] = {kPwOn, kPwFile, 0};
const int kKindWords[] = {kPwErr, kPwInf, kPwMes, kPwWar, kPwQue, kPwXque, kPwXwar, 0};

// Any PANEL option other than off, open and close.
void panel_option_given() { panel_withdraw(kOffOnly); }

void add_line() {
    if (g_command == 1) notify_add_text(g_line.c_str());
    else if (g_command == 2) polling_params_add_text(g_line.c_str());
    else notify_add_text(g_line.c_str());
    g_line.clear();
}

// MHINT: the lines joined by one blank in the status line.
void mhint_apply() {
    std::string hint = notify_record().text;
    for (char &c : hint)
        if (c == '\n') c = ' ';
    vel_printf("%s\n", hint.c_str());
}

// A variable's name (cut to its field) and index as one value.
void variable_ref(SemanticValue *value, const char *name, int index) {
    const size_t n = std::string(name).copy(value->ref.name, sizeof value->ref.name - 1);
    value->ref.name[n] = 0;
    value->ref.index = index;
}

// The text lines ended: NOTIFY (1) shows its box, POLLING (2) starts the
// polling and waits, MHINT (3) shows its hint.
void apply_text_lines(int which) {
    if (which == 1) notify_show();
    else if (which == 3) mhint_apply();
    else {
        polling_apply();
        panel_set_result(999);
    }
}

void obsolete(const char *word, const char *replacement) {
    report_obsolete_command(word, replacement);
    set_lex_mode(0);
}
}
}

%define api.prefix {panel_yy}
%define api.token.prefix {P_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_BAR 1022
%token CMD_CLICK 1055
%token CMD_COORDINATE 1062
%token CMD_FETCH 1130
%token CMD_FREEZE 1145
%token CMD_INSERT 1187
%token CMD_OPTIONS 1247
%token CMD_UNFREEZE 1401
%token CMD_LOCK 1213
%token CMD_MHINT 1227
%token CMD_MONITOR 1229
%token CMD_NOTIFY 1240
%token CMD_PANEL 1258
%token CMD_PBUTTON 1264
%token CMD_POLLING 1275
%token CMD_POPANEL 1277
%token CMD_SETBN 1340
%token CMD_LIST 1207
%token CMD_GRIDVIEW 1160
%token CMD_PROMPT 1286
%token CMD_FILE 1132 CMD_FOLDER 1140 CMD_POPUP 1278
%token CMD_TOOLBAR 1389 CMD_RIBBON 1317 CMD_SPLASH 1366 CMD_THEME 1384 CMD_HOOK 1170 CMD_XEVENT 1426
%token CMD_SHAPE 1344 CMD_WINFONT 1421 CMD_GIN 1151 CMD_DYNAINPUT 1100

%token TK_INTEGER 257
%token TK_NUMVAR 262 TK_NUMARRAY 263 TK_STRVAR 265 TK_STRARRAY 266 TK_PNTVAR 268 TK_PNTARRAY 269

%token OW_PANEL 5101 OW_UNIT 5102 OW_ROW 5103 OW_COLUMNS 5104 OW_MODE 5105 OW_PIN 5106 OW_NAME 5107
%token OW_TITLE 5108 OW_J 5109 OW_VR 5110 OW_VC 5111 OW_ON 5112 OW_OFF 5113 OW_OPEN 5114 OW_CLOSE 5115
%token OW_ATT 5116 OW_OB 5117 OW_OT 5118 OW_OR 5119 OW_OL 5120 OW_PAGEOF 5121 OW_CONTAINER 5122
%token OW_TAB 5123 OW_PAGE 5124 OW_TABBED 5125 OW_PAGED 5126 OW_DOCK 5127 OW_AUTOHIDE 5128
%token OW_WINDOW 5129 OW_TOPMOST 5130 OW_BUTTON 5131 OW_DELETE 5132 OW_ADD 5133 OW_LAYOUT 5134
%token OW_TYPE 5135 OW_DEFAULT 5136 OW_ERR 5137 OW_INF 5138 OW_MES 5139 OW_WAR 5140 OW_QUE 5141
%token OW_XQUE 5142 OW_XWAR 5143 OW_CC 5144 OW_L 5145 OW_H 5146 OW_PROMPT 5147 OW_R 5148 OW_FOC 5149
%token OW_TIMEOUT 5150 OW_D 5151 OW_CORNER 5152 OW_FILE 5153
%token OW_TOGGLE 5154 OW_COLOUR 5155 OW_BACK 5156 OW_INVERT 5157 OW_SELECT 5158 OW_LABEL 5159 OW_IMAGE 5160
%token OW_UID 5161 OW_ACTION 5162 OW_MENU 5163 OW_DND 5164 OW_SILENT 5165 OW_NODE 5166 OW_MB 5167 OW_ALL 5168
%token OW_TEXT 5169 OW_ADDNODE 5170 OW_DELNODE 5171 OW_ADDTREE 5172 OW_RTF 5173 OW_APPEND 5174
%token OW_COL1 5175 OW_COL2 5176
%token OW_W 5177 OW_COL 5178 OW_CALLBACK 5179 OW_OK 5180 OW_POS 5181 OW_DEL 5182 OW_MOD 5183 OW_PAN 5184
%token OW_BX 5185 OW_BY 5186 OW_DUMP 5187 OW_TYP 5188 OW_ID 5189 OW_X 5190 OW_Y 5191 OW_WIDTH 5192
%token OW_HEIGHT 5193 OW_STYLE 5194 OW_ALIGN 5195 OW_READONLY 5196 OW_COLUMN 5197 OW_SIZE 5198 OW_SET 5199
%token OW_FETCH 5200 OW_HEADER 5201 OW_SORT 5202 OW_OPTIONSVAR 5203 OW_S 5204
%token OW_CWD 5205 OW_FLT 5206 OW_FULL 5207 OW_SAVEAS 5208 OW_OPENMULTIPLE 5209 OW_TREE 5210 OW_OS 5211
%token OW_COLLAPSED 5212 OW_CHANGE 5213 OW_DESCRIPTION 5214 OW_M 5215
%token OW_OP1 5216 OW_OP2 5217 OW_SIN 5218 OW_WP 5219
%token OW_P 5220 OW_SAVE 5221 OW_GALLERY 5222 OW_MINIMIZE 5223 OW_MAXIMIZE 5224 OW_INSERTWORD 5225
%token OW_REMOVE 5226 OW_FREEZE 5227 OW_UNFREEZE 5228 OW_CLICK 5229 OW_STATE 5230 OW_OPTION 5231 OW_CMD 5232
%token OW_SENSE 5233 OW_ENABLE 5234 OW_DISABLE 5235 OW_CUR 5236 OW_BOLD 5237 OW_ITALIC 5238 OW_UNDERLINE 5239
%token OW_START 5240 OW_PICK 5241 OW_W1 5242 OW_W2 5243 OW_BCOL 5244 OW_FCOL 5245 OW_KEY 5246

%token TK_NUMBER 5301 TK_TEXT 5302 TK_WORD 5303 TK_SEMICOLON 5304 TK_LINE_END 5305 TK_END_OF_INPUT 5306
%token TK_NAME 5310 TK_POINT 5311
%token TK_LINES_START 5307 TK_LINE_SEPARATOR 5308 TK_KEYBOARD_LINES 5309
%token TK_NOTIFY_LINES 5312 TK_MHINT_LINES 5313 TK_POLLING_LINES 5314 TK_TEXT_END 5315 TK_AWAIT_LINE 5316

%%

input
    : statement                             { YYACCEPT; }
    ;

statement
    : panel_word panel_options end          { panel_params_apply(); }
    | button_word button_options end        { button_params_apply(); }
    | lock_word lock_options end            { lock_params_apply(); }
    | notify_word notify_options_opt text_body { panel_text_lines_done(); notify_show(); }
    | mhint_word text_body                  { panel_text_lines_done(); mhint_apply(); }
    | polling_word polling_options_opt text_body { panel_text_lines_done(); apply_text_lines(2); }
    | continuation text_end                 { panel_text_lines_done(); apply_text_lines($1.integer); }
    | continuation '!' text_end             { panel_text_lines_done(); }
    | continuation TK_AWAIT_LINE            { panel_set_result(1); }
    | continuation text_line TK_KEYBOARD_LINES { add_line(); }
    | prompt_word prompt_items_opt ':' prompt_answers end { panel_set_result(prompt_apply()); }
    | file_word file_options end            { file_dialog_apply(); }
    | folder_word folder_options end        { folder_dialog_apply(); }
    | popup_word TK_NAME end                { popup_apply($2.text, -1); }
    | popup_word TK_NAME ',' OW_M '=' TK_NUMBER end { popup_apply($2.text, n_of($6)); }
    | toolbar_word toolbar_options end      { toolbar_params_apply(); }
    | ribbon_word ribbon_options end        { ribbon_params_apply(); }
    | splash_word OW_TEXT '=' TK_TEXT end   { splash_apply($4.text); }
    | splash_word OW_OFF end                { splash_apply(""); }
    | CMD_THEME TK_NUMBER end               { theme_apply(n_of($2)); }
    | hook_word hook_options end            { hook_apply(g_hook_sense, g_hook_command.c_str()); }
    | xevent_word xevent_body end           { xevent_apply(); }
    | xevent_word xevent_options end
    | shape_word OW_CUR '=' TK_NUMBER end   { shape_set_cursor(n_of($4)); }
    | winfont_word end                      { winfont_params_apply(); }
    | winfont_word winfont_options end      { winfont_params_apply(); }
    | gin_word OW_START '=' TK_POINT end    { gin_apply($4.point, 0); }
    | gin_word OW_START '=' TK_POINT ',' OW_PICK end { gin_apply($4.point, 1); }
    | dynainput_word dynainput_options end  { dynainput_params_apply(); }
    | CMD_SETBN TK_NUMBER end               { setbn_apply(n_of($2)); }
    | click_word click_options end          { click_params_apply(); }
    | coordinate_word OW_OFF end            { coordinate_off(); }
    | coordinate_word coordinate_options end { coordinate_on(); }
    | freeze_word freeze_options end        { freeze_apply($1.integer); }
    | fetch_word fetch_options end          { fetch_apply(); }
    | insert_word insert_options end        { insert_apply(); }
    | options_word options_options end      { options_params_apply(); }
    | list_word list_options end            { list_params_apply(); }
    | gridview_word gridview_options end    { gridview_params_apply(); }
    | bar_word OW_OFF end                   { menubar_off(); }
    | bar_word OW_FILE '=' TK_NAME ',' OW_ON end { menubar_load($4.text); }
    | bar_word OW_ON ',' OW_FILE '=' TK_NAME end { menubar_load($6.text); }
    | CMD_POPANEL
        {
            panel_params_reset();
            panel_params().panel = 21;
            panel_register(kPanelWordsPopanel);
            obsolete("POPANEL", "PANEL");
        }
    | CMD_MONITOR                           { panel_register(kPanelWordsMonitor); obsolete("MONITOR", "COORDINATE"); }
    ;

end
    : TK_SEMICOLON                          { panel_push_back_end(';'); }
    | TK_LINE_END                           { panel_push_back_end('\n'); }
    | TK_END_OF_INPUT                       { panel_set_result(1); }
    ;

/* ------------------------------------ CLICK, COORDINATE, FREEZE ... */

click_word
    : CMD_CLICK                             { click_params_reset(); panel_register(kPanelWordsClick); }
    ;

click_options
    : click_option
    | click_options ',' click_option
    ;

click_option
    : OW_PANEL '=' TK_NUMBER                { click_params_set_panel(n_of($3)); }
    | OW_BUTTON '=' TK_NUMBER               { click_params_set_button(n_of($3)); }
    | OW_TOGGLE '=' TK_NUMBER               { click_params_set_toggle(n_of($3)); }
    | OW_COLOUR '=' TK_NUMBER               { click_params_set_colour(n_of($3)); }
    | OW_BACK '=' TK_NUMBER                 { click_params_set_back(n_of($3)); }
    | OW_INVERT                             { click_params().invert = 1; }
    | OW_SILENT                             { click_params().silent = 1; }
    | OW_SELECT '=' TK_TEXT                 { click_params_set_text(&click_params().select, $3.text, 1023); }
    | OW_LABEL '=' TK_TEXT                  { click_params_set_text(&click_params().label, $3.text, 131); }
    | OW_IMAGE '=' TK_NAME                  { click_params_set_text(&click_params().image, $3.text, 131); }
    | OW_UID '=' TK_TEXT                    { click_params_set_text(&click_params().uid, $3.text, 15); }
    | OW_ACTION '=' TK_TEXT                 { click_params_set_text(&click_params().action, $3.text, 131); }
    | OW_MENU '=' TK_TEXT                   { click_params_set_text(&click_params().menu, $3.text, 131); }
    | OW_DND '=' TK_TEXT                    { click_params_set_text(&click_params().dnd, $3.text, 131); }
    ;

coordinate_word
    : CMD_COORDINATE                        { click_params_reset(); panel_register(kPanelWordsCoordinate); }
    ;

coordinate_options
    : coordinate_option
    | coordinate_options ',' coordinate_option
    ;

coordinate_option
    : OW_ON
    | OW_PANEL '=' TK_NUMBER                { click_params_set_panel(n_of($3)); }
    | OW_BUTTON '=' TK_NUMBER               { click_params_set_button(n_of($3)); }
    | OW_TYPE '=' TK_NUMBER                 { coordinate_params_set_type(n_of($3)); }
    ;

freeze_word
    : CMD_FREEZE                            { freeze_params_reset(); panel_register(kPanelWordsFreeze); $$.integer = 1; }
    | CMD_UNFREEZE                          { freeze_params_reset(); panel_register(kPanelWordsFreeze); $$.integer = 0; }
    ;

freeze_options
    : freeze_option
    | freeze_options ',' freeze_option
    ;

freeze_option
    : OW_PANEL '=' TK_NUMBER                { freeze_params_set_panel(n_of($3)); }
    | OW_BUTTON '=' TK_NUMBER               { freeze_params_set_button(n_of($3)); }
    | OW_NODE '=' TK_NUMBER                 { freeze_params().node = n_of($3); }
    | OW_MB                                 { freeze_params().menubar = 1; }
    | OW_ALL                                { freeze_params().all = 1; }
    ;

fetch_word
    : CMD_FETCH                             { fetch_params_reset(); panel_register(kPanelWordsFetch); }
    ;

fetch_options
    : fetch_option
    | fetch_options ',' fetch_option
    ;

fetch_option
    : OW_PANEL '=' TK_NUMBER                { fetch_params_set_panel(n_of($3)); }
    | OW_BUTTON '=' TK_NUMBER               { fetch_params_set_button(n_of($3)); }
    | OW_TEXT '=' TK_STRVAR                 { fetch_params_set_variable($3.text, 0); }
    | OW_TEXT '=' TK_STRARRAY '[' TK_NUMBER ']' { fetch_params_set_variable($3.text, n_of($5)); }
    ;

insert_word
    : CMD_INSERT                            { fetch_params_reset(); panel_register(kPanelWordsInsert); }
    ;

insert_options
    : insert_option
    | insert_options ',' insert_option
    ;

insert_option
    : OW_PANEL '=' TK_NUMBER                { fetch_params_set_panel(n_of($3)); }
    | OW_BUTTON '=' TK_NUMBER               { fetch_params_set_button(n_of($3)); }
    | OW_TEXT '=' TK_TEXT                   { fetch_params().text = $3.text; }
    | OW_ADDNODE '=' TK_TEXT                { fetch_params().text = $3.text; fetch_params().mode = 1; }
    | OW_DELNODE '=' TK_NUMBER              { fetch_params().node = n_of($3); fetch_params().mode = 2; }
    | OW_ADDTREE '=' TK_NAME                { fetch_params().file = $3.text; fetch_params().mode = 3; }
    | OW_RTF '=' TK_NAME                    { fetch_params().file = $3.text; fetch_params().mode = 4; }
    | OW_APPEND                             { fetch_params().append = 1; }
    ;

options_word
    : CMD_OPTIONS                           { options_params_reset(); panel_register(kPanelWordsOptions); }
    ;

options_options
    : options_option
    | options_options ',' options_option
    ;

options_option
    : OW_PANEL '=' TK_NUMBER                { options_params_set_panel(n_of($3)); }
    | OW_LAYOUT '=' TK_NAME                 { options_params_set_layout($3.text); panel_withdraw(kOffOnly); }
    | OW_FILE '=' TK_NAME                   { options_params().file = $3.text; panel_withdraw(kOffOnly); }
    | OW_ON                                 { options_params().off = 0; panel_withdraw(kOffOnly); }
    | OW_OFF                                { options_params().off = 1; panel_withdraw(kOptionsOff); }
    ;

bar_word
    : CMD_BAR                               { panel_register(kPanelWordsBar); }
    ;

/* ---------------------------------------------------- LIST, GRIDVIEW */

list_word
    : CMD_LIST                              { list_params_reset(); panel_register(kPanelWordsList); }
    ;

list_options
    : list_option
    | list_options ',' list_option
    ;

list_option
    : OW_W '=' TK_NUMBER                    { list_params_set_window(n_of($3)); }
    | OW_ROW '=' TK_NUMBER                  { list_params_set_rows(n_of($3)); }
    | OW_COL '=' TK_NUMBER                  { list_params_set_columns(n_of($3)); }
    | OW_VR '=' TK_NUMBER                   { list_params_set_vr(n_of($3)); }
    | OW_VC '=' TK_NUMBER                   { list_params_set_vc(n_of($3)); }
    | OW_FILE '=' TK_TEXT                   { list_params_set_text(&list_params().file, $3.text); }
    | OW_TITLE '=' TK_TEXT                  { list_params_set_text(&list_params().title, $3.text); }
    | OW_CALLBACK '=' TK_TEXT               { list_params_set_text(&list_params().callback, $3.text); }
    | OW_J '=' TK_NUMBER ',' TK_NUMBER      { list_params_set_j($3.number, $5.number); }
    | OW_OK                                 { list_params().ok = 1; }
    | OW_POS '=' TK_NUMBER                  { list_params().position = n_of($3); }
    | OW_ADD '=' TK_TEXT                    { list_params_set_text(&list_params().add, $3.text); }
    | OW_DEL                                { list_params().remove = 1; }
    | OW_MOD '=' TK_NUMBER                  { list_params_set_mode(n_of($3)); }
    | OW_PIN '=' TK_NUMBER                  { list_params_set_pin(n_of($3)); }
    | OW_PAN '=' TK_NUMBER                  { list_params_set_pan(n_of($3)); }
    | OW_PANEL '=' TK_NUMBER                { list_params_set_panel(n_of($3)); }
    | OW_BUTTON '=' TK_NUMBER               { list_params_set_button(n_of($3)); }
    | OW_BX '=' TK_NUMBER                   { list_params_set_bx(n_of($3)); }
    | OW_BY '=' TK_NUMBER                   { list_params_set_by(n_of($3)); }
    | OW_DUMP '=' TK_TEXT                   { list_params_set_text(&list_params().dump, $3.text); }
    | OW_TYP '=' TK_NUMBER                  { list_params_set_type(n_of($3)); }
    | OW_ON                                 { list_params().off = 0; panel_withdraw(kOffOnly); }
    | OW_OFF
        {
            // Only the list window may follow "off".
            list_params().off = 1;
            panel_withdraw_all();
            panel_register(kPanelWordsListOff);
        }
    ;

gridview_word
    : CMD_GRIDVIEW                          { gridview_params_reset(); panel_register(kPanelWordsGridView); }
    ;

gridview_options
    : gridview_option
    | gridview_options ',' gridview_option
    ;

gridview_option
    : OW_ON                                 { gridview_params().operation = 1; }
    | OW_OFF                                { gridview_params().operation = 0; }
    | OW_ADD                                { gridview_params().operation = 2; }
    | OW_DELETE                             { gridview_params().operation = 3; }
    | OW_SET                                { gridview_params().operation = 4; }
    | OW_ID '=' TK_NUMBER                   { gridview_params().id = n_of($3); }
    | OW_PANEL '=' TK_NUMBER                { gridview_params_set_panel(n_of($3)); }
    | OW_X '=' TK_NUMBER                    { gridview_params().x = n_of($3); }
    | OW_Y '=' TK_NUMBER                    { gridview_params().y = n_of($3); }
    | OW_WIDTH '=' TK_NUMBER                { gridview_params().width = n_of($3); }
    | OW_HEIGHT '=' TK_NUMBER               { gridview_params().height = n_of($3); }
    | OW_STYLE '=' TK_NUMBER                { gridview_params_set_style(n_of($3)); }
    | OW_ALIGN '=' TK_NUMBER                { gridview_params_set_align(n_of($3)); }
    | OW_MODE '=' TK_NUMBER                 { gridview_params_set_mode(n_of($3)); }
    | OW_READONLY                           { gridview_params().read_only = 1; }
    | OW_COLUMN '=' TK_NUMBER               { gridview_params().column = n_of($3); }
    | OW_ROW '=' TK_NUMBER                  { gridview_params().row = n_of($3); }
    | OW_SIZE '=' TK_NUMBER                 { gridview_params().size = n_of($3); }
    | OW_TYPE '=' TK_NUMBER                 { gridview_params_set_type(n_of($3)); }
    | OW_TITLE '=' TK_TEXT                  { gridview_params().title = std::string($3.text).substr(0, 131); }
    | OW_TEXT '=' TK_TEXT                   { gridview_params().text = std::string($3.text).substr(0, 131); }
    | OW_FETCH '=' string_variable          { gridview_params_set_fetch($3.ref.name, $3.ref.index); }
    | OW_HEADER                             { gridview_params().header = 1; }
    | OW_SORT '=' TK_WORD
        {
            if (!gridview_params_set_sort($3.text)) {
                panel_yyerror("syntax error");
                YYABORT;
            }
        }
    | OW_OPTIONSVAR '=' string_variable
        {
            gridview_params().options_name = $3.ref.name;
            gridview_params().options_index = $3.ref.index;
        }
    | OW_FILE '=' TK_NAME                   { gridview_params_set_file($3.text); }
    ;

/* A string variable, whole or one element: its name and index. */
string_variable
    : TK_STRVAR                             { variable_ref(&$$, $1.text, 0); }
    | TK_STRARRAY '[' TK_NUMBER ']'         { variable_ref(&$$, $1.text, n_of($3)); }
    ;

/* -------------------------------------------------------------- PANEL */

panel_word
    : CMD_PANEL                             { panel_params_reset(); panel_register(kPanelWordsPanel); }
    ;

panel_options
    : panel_option
    | panel_options ',' panel_option
    ;

panel_option
    : OW_OFF                                { panel_params().off = 1; panel_withdraw(kAfterPanelOff); }
    | OW_OPEN                               { panel_params().open = 1; panel_withdraw(kAfterPanelOpen); }
    | OW_CLOSE                              { panel_params().open = 0; panel_withdraw(kAfterPanelOpen); }
    | panel_setting                         { panel_option_given(); }
    ;

panel_setting
    : OW_PANEL '=' TK_NUMBER                { panel_params_set_panel(n_of($3)); }
    | OW_UNIT '=' TK_NUMBER                 { panel_params_set_unit(n_of($3)); }
    | OW_ROW '=' TK_NUMBER                  { panel_params_set_row(n_of($3)); }
    | OW_COLUMNS '=' TK_NUMBER              { panel_params_set_columns(n_of($3)); }
    | OW_MODE '=' TK_NUMBER                 { panel_params_set_mode(n_of($3)); }
    | OW_PIN '=' TK_NUMBER                  { panel_params_set_pin(n_of($3)); }
    | OW_NAME '=' TK_NUMBER                 { panel_params().name = n_of($3); }
    | OW_TITLE '=' TK_TEXT                  { panel_params_set_title($3.text); }
    | OW_J '=' TK_NUMBER ',' TK_NUMBER
        {
            panel_params().j[0] = $3.number;
            panel_params().j[1] = $5.number;
            panel_params().j_given = 1;
        }
    | OW_VR '=' TK_NUMBER                   { panel_params_set_vr(n_of($3)); }
    | OW_VC '=' TK_NUMBER                   { panel_params_set_vc(n_of($3)); }
    | OW_ON                                 { panel_params().off = 0; }
    | OW_ATT '=' TK_NUMBER                  { panel_params_set_att(n_of($3)); }
    | OW_OB '=' TK_NUMBER                   { panel_params().offsets[0] = n_of($3); }
    | OW_OT '=' TK_NUMBER                   { panel_params().offsets[1] = n_of($3); }
    | OW_OR '=' TK_NUMBER                   { panel_params().offsets[2] = n_of($3); }
    | OW_OL '=' TK_NUMBER                   { panel_params().offsets[3] = n_of($3); }
    | OW_PAGEOF '=' TK_NUMBER               { panel_params().page_of = n_of($3); }
    | OW_CONTAINER '=' OW_TAB               { panel_params().container = 1; }
    | OW_CONTAINER '=' OW_PAGE              { panel_params().container = 2; }
    | OW_TABBED                             { panel_params().tab_style = 1; }
    | OW_PAGED                              { panel_params().tab_style = 2; }
    | OW_DOCK '=' TK_NUMBER                 { panel_params_set_dock(n_of($3)); }
    | OW_AUTOHIDE                           { panel_params().auto_hide = 1; }
    | OW_WINDOW '=' TK_NUMBER               { panel_params_set_window(n_of($3)); }
    | OW_TOPMOST                            { panel_params().topmost = 1; }
    | OW_COL1 '=' TK_POINT                  { panel_params_set_colour(0, $3.point); }
    | OW_COL2 '=' TK_POINT                  { panel_params_set_colour(1, $3.point); }
    ;

/* ------------------------------------------------------------ PBUTTON */

button_word
    : CMD_PBUTTON                           { button_params_reset(); panel_register(kPanelWordsButton); }
    ;

button_options
    : button_option
    | button_options ',' button_option
    ;

button_option
    : OW_PANEL '=' TK_NUMBER                { button_params_set_panel(n_of($3)); }
    | OW_BUTTON '=' TK_NUMBER               { button_params_set_button(n_of($3)); }
    | OW_DELETE                             { button_params().remove = 1; }
    | OW_ADD '=' TK_TEXT                    { button_params().description = $3.text; }
    | OW_LAYOUT '=' TK_NUMBER ',' TK_NUMBER ',' TK_NUMBER ',' TK_NUMBER
        {
            const int layout[4] = {n_of($3), n_of($5), n_of($7), n_of($9)};
            button_params_set_layout(layout);
        }
    ;

/* --------------------------------------------------------------- LOCK */

lock_word
    : CMD_LOCK                              { lock_params_reset(); panel_register(kPanelWordsLock); }
    ;

lock_options
    : lock_option
    | lock_options ',' lock_option
    ;

lock_option
    : OW_PANEL '=' TK_NUMBER                { lock_params().panel = n_of($3); }
    | OW_ON                                 { lock_params().off = 0; panel_withdraw(kOffOnly); }
    | OW_OFF                                { lock_params().off = 1; panel_withdraw(kOnOnly); }
    ;

/* ---------------------------------------- NOTIFY, MHINT and POLLING */

notify_word
    : CMD_NOTIFY
        {
            notify_reset();
            g_command = 1;
            panel_register(kPanelWordsNotify);
            panel_text_lines_arm(kPtNotifyLines);
        }
    ;

notify_options_opt
    : %empty
    | notify_options
    ;

notify_options
    : notify_option
    | notify_options ',' notify_option
    ;

notify_option
    : OW_TYPE '=' notify_kind               { notify_set_kind($3.integer); panel_withdraw(kKindWords); }
    | OW_TITLE '=' TK_TEXT                  { notify_set_title($3.text); }
    | OW_DEFAULT '=' TK_NUMBER              { notify_set_default_button($3.number); }
    ;

notify_kind
    : OW_ERR                                { $$.integer = 1; }
    | OW_INF                                { $$.integer = 2; }
    | OW_MES                                { $$.integer = 3; }
    | OW_WAR                                { $$.integer = 4; }
    | OW_QUE                                { $$.integer = 5; }
    | OW_XQUE                               { $$.integer = 6; }
    | OW_XWAR                               { $$.integer = 7; }
    ;

mhint_word
    : CMD_MHINT                             { notify_reset(); g_command = 3; panel_text_lines_arm(kPtMhintLines); }
    ;

polling_word
    : CMD_POLLING
        {
            polling_params_reset();
            g_command = 2;
            panel_register(kPanelWordsPolling);
            panel_text_lines_arm(kPtPollingLines);
        }
    ;

polling_options_opt
    : %empty
    | polling_options
    ;

polling_options
    : polling_option
    | polling_options ',' polling_option
    ;

polling_option
    : OW_ON
    | OW_OFF
    | OW_CC                                 { polling_params().cc = 1; }
    | OW_L                                  { polling_params().l = 1; }
    | OW_H                                  { polling_params().h = 1; }
    | OW_PROMPT '=' TK_TEXT                 { polling_params().prompt = $3.text; }
    | OW_R '=' TK_NUMBER                    { polling_params_set_radius($3.number); }
    | OW_R '=' TK_WORD                      
        {
            if (!polling_params_set_type($3.text)) {
                panel_yyerror("syntax error");
                YYABORT;
            }
        }
    | OW_FOC '=' TK_NUMBER ',' TK_NUMBER    { polling_params_set_focus(n_of($3), n_of($5)); }
    | OW_TIMEOUT '=' TK_NUMBER              { polling_params().timeout = n_of($3); }
    | TK_INTEGER OW_D                       { polling_params().three_d = 1; }
    | OW_OS '=' any_variable                { polling_params_set_variable(&polling_params().os, $3.ref.name, $3.ref.index); }
    | OW_OP1 '=' point_variable             { polling_params_set_variable(&polling_params().op1, $3.ref.name, $3.ref.index); }
    | OW_OP2 '=' point_variable             { polling_params_set_variable(&polling_params().op2, $3.ref.name, $3.ref.index); }
    | OW_SIN '=' numeric_variable           { polling_params_set_variable(&polling_params().sin, $3.ref.name, $3.ref.index); }
    | OW_SIN '=' TK_NUMARRAY                { polling_params_set_variable(&polling_params().sin, $3.text, 0); }
    | OW_WP '=' TK_POINT ',' TK_POINT       { polling_params_set_window_points($3.point, $5.point); }
    ;

/* ------------------------------------------------ FILE, FOLDER, POPUP */

file_word
    : CMD_FILE                              { file_dialog_reset(); panel_register(kPanelWordsFile); }
    ;

file_options
    : file_option
    | file_options ',' file_option
    ;

file_option
    : string_variable                       { file_dialog_set_variable($1.ref.name, $1.ref.index); }
    | OW_CWD '=' TK_TEXT                    { file_dialog_set_text(&file_dialog_params().folder, $3.text); }
    | OW_FLT '=' TK_TEXT                    { file_dialog_set_text(&file_dialog_params().filter, $3.text); }
    | OW_TITLE '=' TK_TEXT                  { file_dialog_set_text(&file_dialog_params().title, $3.text); }
    | OW_FULL '=' TK_WORD
        {
            if (!file_dialog_set_full($3.text)) {
                panel_yyerror("syntax error");
                YYABORT;
            }
        }
    | OW_SAVEAS                             { file_dialog_params().kind = 1; }
    | OW_OPENMULTIPLE                       { file_dialog_params().kind = 2; }
    | OW_TREE                               { file_dialog_params().tree = 1; }
    | OW_OS                                 { file_dialog_params().os = 1; }
    | OW_COLLAPSED                          { file_dialog_params().collapsed = 1; }
    ;

folder_word
    : CMD_FOLDER                            { folder_dialog_reset(); panel_register(kPanelWordsFolder); }
    ;

folder_options
    : folder_option
    | folder_options ',' folder_option
    ;

folder_option
    : string_variable                       { folder_dialog_set_variable($1.ref.name, $1.ref.index); }
    | OW_TITLE '=' TK_TEXT                  { file_dialog_set_text(&folder_dialog_params().title, $3.text); }
    | OW_CHANGE                             { folder_dialog_params().change = 1; }
    | OW_CWD '=' TK_TEXT                    { file_dialog_set_text(&folder_dialog_params().folder, $3.text); }
    | OW_DESCRIPTION '=' TK_TEXT            { folder_dialog_set_description($3.text); }
    ;

popup_word
    : CMD_POPUP                             { panel_register(kPanelWordsPopup); }
    ;

/* ----------------------------------------- bars, decorations, input */

toolbar_word
    : CMD_TOOLBAR                           { toolbar_params_reset(); panel_register(kPanelWordsToolbar); }
    ;

toolbar_options
    : toolbar_option
    | toolbar_options ',' toolbar_option
    ;

toolbar_option
    : OW_P '=' TK_NUMBER                    { toolbar_params().id = n_of($3); }
    | OW_FILE '=' TK_NAME                   { toolbar_params().file = std::string($3.text).substr(0, 131); }
    | OW_ON                                 { toolbar_params().state = 1; }
    | OW_OFF                                { toolbar_params().state = 0; }
    ;

ribbon_word
    : CMD_RIBBON                            { ribbon_params_reset(); panel_register(kPanelWordsRibbon); }
    ;

ribbon_options
    : ribbon_option
    | ribbon_options ',' ribbon_option
    ;

ribbon_option
    : OW_OFF                                { ribbon_params_set_operation(1); }
    | OW_ON
    | OW_FILE '=' TK_NAME                   { ribbon_params().request.file = std::string($3.text).substr(0, 131); }
    | OW_SAVE '=' TK_NAME
        {
            ribbon_params().request.save_file = std::string($3.text).substr(0, 131);
            ribbon_params_set_operation(4);
        }
    | OW_GALLERY                            { ribbon_params().gallery = 1; }
    | OW_MENU
    | OW_ADD '=' TK_TEXT                    { ribbon_params_set_gallery_text(2, $3.text); }
    | OW_TITLE '=' TK_TEXT                  { ribbon_params_set_gallery_text(3, $3.text); }
    | OW_DELETE '=' TK_NUMBER               { ribbon_params_set_delete(n_of($3)); }
    | OW_ACTION '=' TK_TEXT                 { ribbon_params_set_action($3.text); }
    | OW_SIZE '=' TK_NUMBER                 { ribbon_params().request.size = n_of($3); ribbon_params_set_operation(5); }
    | OW_MINIMIZE                           { ribbon_params_set_window_state(0); }
    | OW_MAXIMIZE                           { ribbon_params_set_window_state(1); }
    | OW_INSERTWORD                         { ribbon_params_set_operation(8); }
    | OW_REMOVE                             { ribbon_params_set_operation(9); }
    | OW_SELECT                             { ribbon_params_set_operation(10); }
    | OW_POS '=' TK_NUMBER                  { ribbon_params_set_position(n_of($3)); }
    | OW_OPTION '=' TK_NUMBER
        {
            ribbon_params().request.position = n_of($3);
            ribbon_params_set_operation(11);
        }
    | OW_BUTTON '=' TK_NUMBER               { ribbon_params().request.button = n_of($3); }
    | OW_FREEZE                             { ribbon_params().request.freeze = 1; ribbon_params_set_operation(12); }
    | OW_UNFREEZE                           { ribbon_params().request.freeze = 0; ribbon_params_set_operation(12); }
    | OW_LABEL '=' OW_ON                    { ribbon_params().request.label = 1; ribbon_params_set_operation(13); }
    | OW_LABEL '=' OW_OFF                   { ribbon_params().request.label = 0; ribbon_params_set_operation(13); }
    | OW_CLICK                              { ribbon_params_set_operation(14); }
    | OW_STATE '=' TK_NUMBER                { ribbon_params().request.state = n_of($3); }
    ;

splash_word
    : CMD_SPLASH                            { panel_register(kPanelWordsSplash); }
    ;

hook_word
    : CMD_HOOK
        {
            g_hook_sense = 0;
            g_hook_command.clear();
            panel_register(kPanelWordsHook);
        }
    ;

hook_options
    : hook_option
    | hook_options ',' hook_option
    ;

hook_option
    : OW_CMD '=' TK_TEXT                    { g_hook_command = $3.text; }
    | OW_SENSE '=' TK_NUMBER                { g_hook_sense = n_of($3); }
    ;

xevent_word
    : CMD_XEVENT                            { panel_register(kPanelWordsXevent); }
    ;

xevent_body
    : OW_ON
    | OW_ON ',' OW_FILE '=' TK_NAME
    | OW_OFF
    | '?'
    ;

xevent_options
    : xevent_option
    | xevent_options ',' xevent_option
    ;

xevent_option
    : OW_ENABLE '=' TK_NUMBER               { xevent_set(n_of($3)); panel_register(kPanelWordsXeventAgain); }
    | OW_DISABLE '=' TK_NUMBER              { xevent_set(n_of($3)); panel_register(kPanelWordsXeventAgain); }
    ;

shape_word
    : CMD_SHAPE                             { panel_register(kPanelWordsShape); }
    ;

winfont_word
    : CMD_WINFONT                           { winfont_params_reset(); panel_register(kPanelWordsWinfont); }
    ;

winfont_options
    : winfont_option                        { winfont_params().given = 1; }
    | winfont_options ',' winfont_option
    ;

winfont_option
    : OW_NAME '=' TK_TEXT                   { winfont_params().face = std::string($3.text).substr(0, 31); }
    | OW_HEIGHT '=' TK_NUMBER               { winfont_params().height = n_of($3); }
    | OW_BOLD                               { winfont_params().bold = 1; }
    | OW_ITALIC                             { winfont_params().italic = 1; }
    | OW_UNDERLINE                          { winfont_params().underline = 1; }
    ;

gin_word
    : CMD_GIN                               { panel_register(kPanelWordsGin); }
    ;

dynainput_word
    : CMD_DYNAINPUT                         { dynainput_params_reset(); panel_register(kPanelWordsDynainput); }
    ;

dynainput_options
    : dynainput_option
    | dynainput_options ',' dynainput_option
    ;

dynainput_option
    : OW_MODE '=' TK_NUMBER                 { dynainput_params().mode = n_of($3); }
    | OW_W1 '=' TK_NUMBER                   { dynainput_params().width1 = n_of($3); }
    | OW_W2 '=' TK_NUMBER                   { dynainput_params().width2 = n_of($3); }
    | OW_BCOL '=' TK_POINT                  { dynainput_params_set_colour(dynainput_params().background, $3.point); }
    | OW_FCOL '=' TK_POINT                  { dynainput_params_set_colour(dynainput_params().text, $3.point); }
    | OW_KEY '=' TK_NUMBER                  { dynainput_params().key = $3.number; }
    ;

/* -------------------------------------------------------------- PROMPT */

prompt_word
    : CMD_PROMPT                            { prompt_params_reset(); panel_register(kPanelWordsPrompt); }
    ;

prompt_items_opt
    : %empty
    | prompt_items
    ;

prompt_items
    : prompt_item
    | prompt_items ',' prompt_item
    ;

prompt_item
    : OW_PROMPT '=' TK_TEXT                 { prompt_params_set_text(2, $3.text); }
    | OW_DEFAULT '=' TK_TEXT                { prompt_params_set_text(1, $3.text); }
    | TK_TEXT                               { prompt_params_set_text(3, $1.text); }
    ;

prompt_answers
    : prompt_answer
    | prompt_answers ',' prompt_answer
    ;

prompt_answer
    : numeric_variable                      { prompt_params_add_answer($1.ref.name, $1.ref.index, 2); }
    | point_variable                        { prompt_params_add_answer($1.ref.name, $1.ref.index, 1); }
    | string_variable                       { prompt_params_add_answer($1.ref.name, $1.ref.index, 3); }
    | '(' OW_S ')' string_variable          { prompt_params_add_answer($4.ref.name, $4.ref.index, 3); }
    | OW_L string_variable                  { prompt_params_add_answer($2.ref.name, $2.ref.index, 4); }
    | '(' OW_L ')' string_variable          { prompt_params_add_answer($4.ref.name, $4.ref.index, 4); }
    | OW_L TK_NUMBER
        {
            char name[32];
            std::snprintf(name, sizeof name, "S%d", n_of($2));
            prompt_params_add_answer(name, 0, 4);
        }
    ;

numeric_variable
    : TK_NUMVAR                             { variable_ref(&$$, $1.text, 0); }
    | TK_NUMARRAY '[' TK_NUMBER ']'         { variable_ref(&$$, $1.text, n_of($3)); }
    ;

any_variable
    : numeric_variable
    | point_variable
    | string_variable
    ;

point_variable
    : TK_PNTVAR                             { variable_ref(&$$, $1.text, 0); }
    | TK_PNTARRAY '[' TK_NUMBER ']'         { variable_ref(&$$, $1.text, n_of($3)); }
    ;

/* The text lines: ";" line { ";" line } ";;", the last ";" going back to
 * the input as the statement's terminator; or, in a command file, one line
 * each after the line end, up to an empty line, where a line of "!" alone
 * ends the statement without applying it. At the keyboard the lines are
 * given after ";". */
text_body
    : TK_SEMICOLON text_lines TK_SEMICOLON TK_SEMICOLON { panel_push_back_end(';'); }
    /* No lines at all: "POLLING t=50;;" only waits (the prefix the toolbar
       and gallery actions put before their commands). */
    | TK_SEMICOLON TK_SEMICOLON             { panel_push_back_end(';'); }
    | TK_LINES_START file_lines end
    | TK_LINES_START file_lines '!' TK_LINE_SEPARATOR
        {
            panel_text_lines_done();
            panel_push_back_end('\n');
            YYACCEPT;
        }
    | TK_KEYBOARD_LINES                     { YYACCEPT; }  /* the lines follow at the "Text>" prompt */
    ;

/* A line typed at the "Text>" prompt: which statement's lines they are. */
continuation
    : TK_NOTIFY_LINES                       { $$.integer = 1; }
    | TK_POLLING_LINES                      { $$.integer = 2; }
    | TK_MHINT_LINES                        { $$.integer = 3; }
    ;

/* The empty line that ends the typed text lines. */
text_end
    : end
    | TK_TEXT_END
    ;

file_lines
    : %empty
    | file_lines text_line TK_LINE_SEPARATOR { add_line(); }
    ;

text_lines
    : text_line                             { add_line(); }
    | text_lines TK_SEMICOLON text_line     { add_line(); }
    ;

text_line
    : TK_TEXT                               { g_line = $1.text; }
    | text_line ',' TK_TEXT                 { g_line += " "; g_line += $3.text; }
    ;

%%
