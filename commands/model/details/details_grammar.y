/* The grammar of DETAILS: the statement line, the file line and the group
 * lines of its dialogue. At the keyboard each line is a statement of its
 * own, begun by the continuation token of its prompt; in a command file
 * the lines that follow the statement line belong to it until an empty
 * line, a semicolon or the end of the input.
 */
%code requires {
#include "cmdlang/grammar/semantic_value.h"
}

%code {
#include "commands/family/family_parser.h"
#include "commands/model/details/details_commands.h"

#define YYINITDEPTH FAMILY_STACK_STATES
#define YYMAXDEPTH FAMILY_STACK_STATES
}

%define api.prefix {dtl_yy}
%define api.token.prefix {D_}
%define api.value.type {SemanticValue}
%define api.pure full
%define parse.error simple
%expect 0

%token CMD_DETAILS 1085
%token DW_P 4901 DT_FILE_LINE 4902 DT_GROUP_LINE 4903 DT_NAME 4904 DT_POINT 4905
%token DT_PROMPT_END 4906 DT_LINE_END 4907 DT_EMPTY_LINE 4908 DT_SEMICOLON 4909 DT_END_OF_INPUT 4910

%%

statement
    : details_word details_p statement_line_end
    | DT_FILE_LINE file_line
    | DT_GROUP_LINE group_part
    ;

details_word : CMD_DETAILS      { details_begin(); } ;

details_p
    : %empty
    | DW_P
    ;

statement_line_end
    : DT_PROMPT_END                 { details_statement_line_end(); YYACCEPT; }
    | DT_LINE_END file_line
    | DT_END_OF_INPUT               { details_abandon(); YYACCEPT; }
    ;

/* The file line: "!", nothing (asked again at the keyboard), or the name
 * and perhaps groups after a comma. */
file_line
    : '!' any_end                   { details_abandon(); YYACCEPT; }
    | DT_EMPTY_LINE                 { details_prompt_again(1); YYACCEPT; }
    | DT_END_OF_INPUT               { details_end_of_input(); YYACCEPT; }
    | file_name file_rest
    ;

file_name : DT_NAME                 { if (!details_file($1.text)) YYACCEPT; } ;

file_rest
    : final_end
    | DT_LINE_END group_part
    | ',' items final_end
    | ',' items DT_LINE_END group_part
    ;

/* Group lines, the last ended by a semicolon, an empty line, the end of
 * the input or (at the keyboard) its line end. */
group_part
    : more_lines last_line
    ;

more_lines
    : %empty
    | more_lines items DT_LINE_END
    ;

last_line
    : items final_end
    | DT_SEMICOLON                  { details_finish(); YYACCEPT; }
    | DT_EMPTY_LINE                 { details_finish(); YYACCEPT; }
    | DT_END_OF_INPUT               { details_end_of_input(); YYACCEPT; }
    | '!' any_end                   { details_abandon(); YYACCEPT; }
    ;

final_end
    : DT_SEMICOLON                  { details_finish(); YYACCEPT; }
    | DT_PROMPT_END                 { details_prompt_again(0); YYACCEPT; }
    | DT_END_OF_INPUT               { details_finish(); YYACCEPT; }
    ;

any_end
    : DT_SEMICOLON
    | DT_PROMPT_END
    | DT_LINE_END
    | DT_EMPTY_LINE
    | DT_END_OF_INPUT
    ;

items
    : item
    | items ',' item
    | items ','
    ;

item
    : DT_POINT                      { if (!details_point($1.point)) YYACCEPT; }
    | '('                           { if (!details_branch(1)) YYACCEPT; }
    | ')'                           { if (!details_branch(0)) YYACCEPT; }
    ;

%%

int details_yyparse_statement() { return dtl_yyparse(); }

static_assert(int(D_DT_END_OF_INPUT) == int(kDtEndOfInput), "DT_END_OF_INPUT");
static_assert(int(D_DW_P) == int(kDwP), "DW_P");
