# Helpers shared by every folder: one static library per folder, its
# GoogleTest cases in tests/ beside the sources.

# velko_library(NAME DEPS... [TOPICS SUBFOLDER...]) builds the sources of the
# current folder, and of each topic sub-folder named after TOPICS, into the
# static library velko_NAME. Sources are globbed so that files added in
# parallel by different changes need no edit of this list. A folder past
# about 40 files is split into topic sub-folders of the same library, and
# their tests go to tests/SUBFOLDER/ (see velko_tests).
function(velko_library name)
  cmake_parse_arguments(ARG "" "" "TOPICS" ${ARGN})
  set(_globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(_topic ${ARG_TOPICS})
    list(APPEND _globs ${CMAKE_CURRENT_SOURCE_DIR}/${_topic}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${_topic}/*.c)
  endforeach()
  file(GLOB _srcs CONFIGURE_DEPENDS ${_globs})
  add_library(velko_${name} STATIC ${_srcs})
  target_include_directories(velko_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(velko_${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
  set_property(TARGET velko_${name} PROPERTY VELKO_TOPICS ${ARG_TOPICS})
  # For the layer test (cmake/layer_check.cmake).
  set_property(GLOBAL APPEND PROPERTY VELKO_LIBRARIES ${name})
endfunction()

# velko_grammar(NAME GRAMMAR.y) generates the bison parser of GRAMMAR into
# the build folder (with its header, warnings as errors) and adds it to the
# library velko_NAME; a grammar names its own parser prefix inside.
find_package(BISON 3.8 REQUIRED)
# A reduction by a rule without an action leaves its value in place
# (in_place_values.cmake) instead of copying it off the stack and back.
function(velko_grammar name grammar)
  get_filename_component(_stem ${grammar} NAME_WE)
  set(_raw ${CMAKE_CURRENT_BINARY_DIR}/${_stem}.raw.cpp)
  set(_parser ${CMAKE_CURRENT_BINARY_DIR}/${_stem}.cpp)
  bison_target(${_stem} ${grammar} ${_raw}
    DEFINES_FILE ${CMAKE_CURRENT_BINARY_DIR}/${_stem}.hpp
    COMPILE_FLAGS "-Wall -Werror")
  add_custom_command(OUTPUT ${_parser}
    COMMAND ${CMAKE_COMMAND} -DIN=${_raw} -DOUT=${_parser} -DSTEM=${_stem} -P ${CMAKE_SOURCE_DIR}/cmake/in_place_values.cmake
    DEPENDS ${_raw} ${CMAKE_SOURCE_DIR}/cmake/in_place_values.cmake
    COMMENT "Leaving the values of action-less rules in place in ${_stem}")
  target_sources(velko_${name} PRIVATE ${_parser} ${CMAKE_CURRENT_BINARY_DIR}/${_stem}.hpp)
  target_include_directories(velko_${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# velko_tests(NAME LIBS...) builds tests/*.cpp of the current folder, and
# tests/TOPIC/*.cpp for each topic of the library velko_NAME, into one test
# program and registers each GoogleTest case with CTest.
function(velko_tests name)
  set(_globs ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(TARGET velko_${name})
    get_property(_topics TARGET velko_${name} PROPERTY VELKO_TOPICS)
    foreach(_topic ${_topics})
      list(APPEND _globs ${CMAKE_CURRENT_SOURCE_DIR}/tests/${_topic}/*.cpp)
    endforeach()
  endif()
  file(GLOB _tests CONFIGURE_DEPENDS ${_globs})
  if(NOT _tests)
    return()
  endif()
  add_executable(${name}_tests ${_tests})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gtest_main)
  # The kernel's test support (kernel/testing/): the resets every folder's
  # fixtures call.
  if(TARGET velko_kernel_testing)
    target_link_libraries(${name}_tests PRIVATE velko_kernel_testing)
  endif()
  target_compile_definitions(${name}_tests PRIVATE
    VELKO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    VELKO_MSG_FILE="${VELKO_MSG_FILE}"
    VELKO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  add_dependencies(${name}_tests velko_msg)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VELKO_HOME=${CMAKE_BINARY_DIR}/test-home")
endfunction()

# velko_one_process_tests(NAME) registers NAME.one_process and
# NAME.one_process_shuffled: the whole test program NAME_tests run as one
# process, in its own order and in a fixed shuffled one, so that a test
# that leaves global state behind for the next one fails.
function(velko_one_process_tests name)
  if(NOT TARGET ${name}_tests)
    return()
  endif()
  # Each run in a folder of its own: some tests write into the working
  # folder, and the two runs go on at the same time.
  foreach(_run one_process one_process_shuffled)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${_run})
  endforeach()
  add_test(NAME ${name}.one_process COMMAND ${name}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/one_process)
  add_test(NAME ${name}.one_process_shuffled COMMAND ${name}_tests --gtest_shuffle --gtest_random_seed=7
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/one_process_shuffled)
  set_tests_properties(${name}.one_process ${name}.one_process_shuffled PROPERTIES TIMEOUT 300
    ENVIRONMENT "VELKO_HOME=${CMAKE_BINARY_DIR}/test-home")
endfunction()

# velko_plugin_transcript(TEST PLUGIN EXPECTED COMMANDS [DATA dir]) registers
# the transcript test transcript.TEST: velko-occ -alpha loads the plug-in
# target PLUGIN with LOAD, then reads the lines of COMMANDS ("\n" between
# them); its output must equal the file EXPECTED. With DATA the folder is
# copied as data/ into the test's working folder.
function(velko_plugin_transcript test plugin expected commands)
  cmake_parse_arguments(ARG "" "DATA" "" ${ARGN})
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/transcript-input/${test})
  file(MAKE_DIRECTORY ${_dir})
  if(ARG_DATA)
    file(COPY ${ARG_DATA}/ DESTINATION ${_dir}/data)
  endif()
  file(GENERATE OUTPUT ${_dir}/input.cmd CONTENT "LOAD $<TARGET_FILE:${plugin}>\n${commands}")
  add_test(NAME transcript.${test}
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM=$<TARGET_FILE:velko-occ>
      -DINPUT=${_dir}/input.cmd
      -DEXPECTED=${expected}
      -DARGS_FILE=none
      -DRC_FILE=none
      -DHOME=${CMAKE_BINARY_DIR}/transcript-home/${test}
      -P ${CMAKE_SOURCE_DIR}/cmake/run_transcript.cmake)
endfunction()
