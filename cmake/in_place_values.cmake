# Rewrites a bison-generated C parser so that a reduction by a rule without
# an action leaves its value where it stands. The generated parser copies
# the first right-hand value into $$ before every action and copies $$ back
# onto the stack after it; for a rule without an action both copies move
# the value onto the slot it already occupies. Here the first copy is made
# inside each action's case instead, and a rule that reaches the default
# case skips the second one.
# Usage: cmake -DIN=raw.cpp -DOUT=parser.cpp -DSTEM=grammar -P in_place_values.cmake
file(READ "${IN}" text)

set(copy_in "  yyval = yyvsp[1-yylen];\n")
set(copy_out "  *++yyvsp = yyval;\n\n  /* Now 'shift' the result of the reduction.")
string(FIND "${text}" "yyreduce:\n" reduce_at)
string(FIND "${text}" "      default: break;\n    }\n" default_at)
if(reduce_at LESS 0 OR default_at LESS reduce_at)
  message(FATAL_ERROR "in_place_values: ${IN} is not laid out as expected")
endif()
string(SUBSTRING "${text}" 0 ${reduce_at} head)
math(EXPR body_length "${default_at} - ${reduce_at}")
string(SUBSTRING "${text}" ${reduce_at} ${body_length} body)
string(SUBSTRING "${text}" ${default_at} -1 tail)

string(FIND "${body}" "${copy_in}" copy_at)
if(copy_at LESS 0)
  message(FATAL_ERROR "in_place_values: no default value copy in ${IN}")
endif()
string(REPLACE "${copy_in}" "  int yyin_place;  /* no initialiser: gotos cross this declaration */\n  yyin_place = 0;\n" body "${body}")
# Every action's case takes the default value first, as before; a rule
# with nothing on its right-hand side starts from the zero value instead of
# the stack slot above the top, which holds no value.
string(REGEX REPLACE "\n  case ([0-9]+): (/\\*[^\n]*%empty[^\n]*\\*/)\n" "\n  case \\1: \\2\n    yyval = yyval_default;\n" body "${body}")
string(REGEX REPLACE "\n  case ([0-9]+): (/\\*[^\n]*\\*/)\n(#|    [^y])" "\n  case \\1: \\2\n    yyval = yyvsp[1-yylen];\n\\3" body "${body}")
# An action that only sets the number or integer of $$ from the values on
# the right (no other use of $$, no jump) writes it into the slot of $1,
# which becomes the slot of $$: both copies are saved, and the slot ends
# with the same bytes as the copied-and-set value would have (the bytes of
# $1 with the number or integer set). Rules with an empty right-hand side
# keep their copies, as their slot holds no value yet.
string(REGEX REPLACE "\n    yyval = yyvsp\\[1-yylen\\];\n(#line [^\n]*\n)( *)\\{ yyval\\.(number|integer) = ([^;{}\n]*); \\}\n" "\n\\1\\2{ yyvsp[1-yylen].\\3 = \\4; yyin_place = 1; }\n" body "${body}")

# An action that never names $$ and only reads the values on its right
# (their numbers, integers and indices, or a variable's name through
# name_of) leaves $$ as the copy of $1 it started from: the slot of $1,
# which becomes the slot of $$, already holds exactly that, so both copies
# are saved. Any other use of a value on the right (a text, a point or the
# whole value handed to a function, an address taken, a field written)
# keeps the copies, as the action could change $1 itself.
string(REPLACE ";" "<semicolon>" body "${body}")
string(REPLACE "[" "<open>" body "${body}")
string(REPLACE "]" "<close>" body "${body}")
string(REPLACE "\n  case " ";\n  case " body "${body}")
set(rewritten "")
foreach(piece IN LISTS body)
  string(REGEX MATCH "^\n  case [0-9]+: /\\*[^\n]*\\*/\n    yyval = yyvsp<open>1-yylen<close><semicolon>\n" head_of_case "${piece}")
  if(head_of_case)
    string(LENGTH "${head_of_case}" head_length)
    string(SUBSTRING "${piece}" ${head_length} -1 action)
    set(reads_only TRUE)
    if(action MATCHES "yyval|&[ ]*yyvsp|\\+\\+[ ]*yyvsp|--[ ]*yyvsp")
      set(reads_only FALSE)
    endif()
    if(action MATCHES "yyvsp<open>[^<]*<close>(\\.[a-z_]+)+[ ]*([-+*/|&^]?=[^=]|\\+\\+|--)")
      set(reads_only FALSE)
    endif()
    string(REGEX REPLACE "name_of\\(yyvsp<open>[^<]*<close>\\)" "" stripped "${action}")
    string(REGEX REPLACE "yyvsp<open>[^<]*<close>\\.(number|integer|ref\\.index|ref\\.last)" "" stripped "${stripped}")
    if(stripped MATCHES "yyvsp")
      set(reads_only FALSE)
    endif()
    if(reads_only)
      string(REPLACE "    yyval = yyvsp<open>1-yylen<close><semicolon>\n" "    yyin_place = 1<semicolon>\n" head_of_case "${head_of_case}")
      set(piece "${head_of_case}${action}")
    endif()
  endif()
  string(APPEND rewritten "${piece}")
endforeach()
string(REPLACE "<semicolon>" ";" body "${rewritten}")
string(REPLACE "<open>" "[" body "${body}")
string(REPLACE "<close>" "]" body "${body}")

string(FIND "${tail}" "${copy_out}" out_at)
if(out_at LESS 0)
  message(FATAL_ERROR "in_place_values: no value push after the actions in ${IN}")
endif()
# An empty rule without an action pushes the zero value.
string(REPLACE "      default: break;\n    }\n" "      default:\n        yyin_place = yylen != 0;\n        if (!yyin_place) yyval = yyval_default;\n        break;\n    }\n" tail "${tail}")
string(REPLACE "${copy_out}" "  ++yyvsp;\n  if (!yyin_place)\n    *yyvsp = yyval;\n\n  /* Now 'shift' the result of the reduction." tail "${tail}")

# The look-ahead value and the default value start as zero values: the
# value copies read a value's fixed fields whole, so no byte of a value may
# be left unset.
set(initial_value "YY_INITIAL_VALUE (static YYSTYPE yyval_default;)\nYYSTYPE yylval YY_INITIAL_VALUE (= yyval_default);\n")
string(FIND "${head}" "${initial_value}" initial_at)
if(initial_at LESS 0)
  message(FATAL_ERROR "in_place_values: no look-ahead value declaration in ${IN}")
endif()
string(REPLACE "${initial_value}" "static const YYSTYPE yyval_default = YYSTYPE();\nYYSTYPE yylval = yyval_default;\n" head "${head}")

# The parser's own types are named after its grammar: every generated
# parser defines them at file scope, and one name with different contents in
# two parsers of one program breaks the one-definition rule.
set(text "${head}${body}${tail}")
string(REPLACE "yysymbol_kind_t" "${STEM}_symbol_kind_t" text "${text}")
string(REPLACE "union yyalloc" "union ${STEM}_yyalloc" text "${text}")
file(WRITE "${OUT}.tmp" "${text}")
file(RENAME "${OUT}.tmp" "${OUT}")
