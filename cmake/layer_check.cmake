# The layer order held against the build: layer_targets.txt records, for
# every velko_library, its folder, its link libraries and its sources as
# configured; the test layers.order (cmake/check_layers.py) reads it
# against cmake/layer_order.txt. Included after every folder is added.
get_property(_layer_libraries GLOBAL PROPERTY VELKO_LIBRARIES)
set(_layer_content "")
foreach(_lib IN LISTS _layer_libraries)
  string(APPEND _layer_content
    "library ${_lib}\n"
    "dir $<TARGET_PROPERTY:velko_${_lib},SOURCE_DIR>\n"
    "links $<TARGET_PROPERTY:velko_${_lib},LINK_LIBRARIES>\n"
    "sources $<TARGET_PROPERTY:velko_${_lib},SOURCES>\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layer_targets.txt CONTENT "${_layer_content}")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers.order
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/check_layers.py
    ${CMAKE_SOURCE_DIR}/cmake/layer_order.txt ${CMAKE_BINARY_DIR}/layer_targets.txt ${CMAKE_SOURCE_DIR})
# The checker itself on small made-up trees.
add_test(NAME layers.checker_cases
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/tests/check_layers_test.py)
