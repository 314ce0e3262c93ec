# The installed tree: <prefix>/bin holds the programs, <prefix>/lib/velko
# the shared objects they load (the window layer, the Open CASCADE layers,
# the scripting layer, the VRML plug-in), <prefix>/share/velko what a fresh user starts with.
# The build tree is laid out the same way (build/bin, build/share/velko as
# links into the sources), so the programs find their files in both the
# same way: relative to their own folder.
set(_shipped ${CMAKE_BINARY_DIR}/share/velko)
file(MAKE_DIRECTORY ${_shipped})
foreach(_data fonts helps startup vanto)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data/${_data} ${_shipped}/${_data} SYMBOLIC)
endforeach()

install(TARGETS velko-occ vanto vanto-console DESTINATION bin)
install(TARGETS velko_window velko_visual velko_exchange_layer velko_scripting_layer velkovrml
  LIBRARY DESTINATION lib/velko)
install(FILES ${VELKO_MSG_FILE} DESTINATION share/velko)
foreach(_data fonts helps startup vanto)
  install(DIRECTORY data/${_data}/ DESTINATION share/velko/${_data})
endforeach()
