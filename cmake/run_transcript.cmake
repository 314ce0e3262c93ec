# Runs one transcript test: PROGRAM reads INPUT as typed lines (-alpha), and
# what it prints must equal EXPECTED line for line. ARGS_FILE, when it
# exists, holds further command-line words (one a line; @DIR@ stands for the
# folder of the test). The exit status must be 0 unless RC_FILE says another.
# The test's data folder is copied into HOME, the working folder, so that
# command files can run one another as "data/NAME".
# Every run starts in an empty folder: files an earlier run left there must
# not change what this one prints.
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME})
get_filename_component(_test_dir ${INPUT} DIRECTORY)
if(IS_DIRECTORY ${_test_dir}/data)
  file(COPY ${_test_dir}/data DESTINATION ${HOME})
endif()
set(_args -alpha)
if(EXISTS ${ARGS_FILE})
  file(STRINGS ${ARGS_FILE} _extra)
  foreach(_a IN LISTS _extra)
    get_filename_component(_dir ${INPUT} DIRECTORY)
    string(REPLACE "@DIR@" "${_dir}" _a "${_a}")
    list(APPEND _args "${_a}")
  endforeach()
endif()
set(ENV{VELKO_HOME} ${HOME})
# LOGIN set to nothing: what a transcript prints never depends on the
# start-up file shipped with the program (a test names its own with -cmd=).
execute_process(COMMAND ${CMAKE_COMMAND} -E env LOGIN= ${PROGRAM} ${_args}
  INPUT_FILE ${INPUT}
  OUTPUT_VARIABLE _out
  ERROR_VARIABLE _err
  RESULT_VARIABLE _rc
  WORKING_DIRECTORY ${HOME})
set(_want_rc 0)
if(EXISTS ${RC_FILE})
  file(READ ${RC_FILE} _want_rc)
  string(STRIP "${_want_rc}" _want_rc)
endif()
file(READ ${EXPECTED} _expected)
if(NOT _out STREQUAL _expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected\n${_expected}--- got\n${_out}--- stderr\n${_err}")
endif()
if(NOT _rc STREQUAL _want_rc)
  message(FATAL_ERROR "exit status ${_rc}, expected ${_want_rc}\n${_err}")
endif()
