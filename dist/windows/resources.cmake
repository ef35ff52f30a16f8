# The Windows program's resources: its icon, made from res/icon.png, and its version details.
set(GUTTERBITE_ICON ${CMAKE_BINARY_DIR}/gutterbite.ico)
add_custom_command(OUTPUT ${GUTTERBITE_ICON}
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/png-to-ico.sh ${CMAKE_SOURCE_DIR}/res/icon.png ${GUTTERBITE_ICON}
  DEPENDS ${CMAKE_SOURCE_DIR}/res/icon.png ${CMAKE_CURRENT_LIST_DIR}/png-to-ico.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/gutterbite.rc.in ${CMAKE_BINARY_DIR}/gutterbite.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/gutterbite.rc PROPERTIES OBJECT_DEPENDS ${GUTTERBITE_ICON})
target_sources(gutterbite PRIVATE ${CMAKE_BINARY_DIR}/gutterbite.rc)
