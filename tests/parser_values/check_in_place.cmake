# Runs the parser rewrite on a fixture of reductions and checks which
# actions take their value in place and which keep the copies: an action
# that could change the value of its first symbol must keep them.
# Usage: cmake -DREWRITE=in_place_values.cmake -DFIXTURE=reductions.raw.cpp -DWORK=dir -P check_in_place.cmake
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -DIN=${FIXTURE} -DOUT=${WORK}/reductions.cpp -DSTEM=fixture -P ${REWRITE}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the rewrite failed on the fixture")
endif()
file(READ "${WORK}/reductions.cpp" text)

# case number, and whether its value stays in place
set(cases "2 1" "3 1" "4 0" "5 0" "6 0" "7 0" "8 0" "9 0")
set(failures "")
foreach(entry IN LISTS cases)
  string(REPLACE " " ";" entry "${entry}")
  list(GET entry 0 number)
  list(GET entry 1 in_place)
  string(REGEX MATCH "\n  case ${number}: [^\n]*\n([^\n]*)\n" found "${text}")
  set(first "${CMAKE_MATCH_1}")
  if(in_place)
    set(want "    yyin_place = 1;")
  else()
    set(want "    yyval = yyvsp[1-yylen];")
  endif()
  if(NOT first STREQUAL want)
    string(APPEND failures "case ${number}: '${first}', expected '${want}'\n")
  endif()
endforeach()
# An empty rule starts from the zero value, never from the stack.
string(REGEX MATCH "\n  case 10: [^\n]*\n([^\n]*)\n" found "${text}")
if(NOT CMAKE_MATCH_1 STREQUAL "    yyval = yyval_default;")
  string(APPEND failures "case 10: '${CMAKE_MATCH_1}', expected the zero value\n")
endif()
# The value is pushed only when it was not left in place.
if(NOT text MATCHES "\\+\\+yyvsp;\n  if \\(!yyin_place\\)\n    \\*yyvsp = yyval;")
  string(APPEND failures "the value push does not test yyin_place\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
