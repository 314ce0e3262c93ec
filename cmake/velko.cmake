# Helpers shared by every folder: one static library per folder, its
# GoogleTest cases in tests/ beside the sources.

# velko_library(NAME DEPS...) builds the sources of the current folder into
# the static library velko_NAME. Sources are globbed so that files added in
# parallel by different changes need no edit of this list.
function(velko_library name)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(velko_${name} STATIC ${_srcs})
  target_include_directories(velko_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(velko_${name} PUBLIC ${ARGN})
endfunction()

# velko_tests(NAME LIBS...) builds tests/*.cpp of the current folder into one
# test program and registers each GoogleTest case with CTest.
function(velko_tests name)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT _tests)
    return()
  endif()
  add_executable(${name}_tests ${_tests})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    VELKO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    VELKO_MSG_FILE="${VELKO_MSG_FILE}"
    VELKO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  add_dependencies(${name}_tests velko_msg)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VELKO_HOME=${CMAKE_BINARY_DIR}/test-home")
endfunction()
