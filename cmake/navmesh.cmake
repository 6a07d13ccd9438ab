# The city is made by the game's own code, so its navigation mesh is made
# when the game is built: the game runs headless on the city once with an
# empty cache, and the file it leaves is shipped in build/navmesh/ (beside the
# binary) and installed to share/vorlanta/navmesh/. At load the game reads it
# only under the city's content key; a changed city builds afresh.
set(VORLANTA_NAVMESH_DIR ${CMAKE_BINARY_DIR}/navmesh)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/navmesh.stamp
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:vorlanta> -DOUT=${VORLANTA_NAVMESH_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/make_navmesh.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/navmesh.stamp
  DEPENDS vorlanta ${CMAKE_SOURCE_DIR}/cmake/make_navmesh.cmake
  COMMENT "Making the city's navigation mesh"
  VERBATIM)
add_custom_target(navmesh ALL DEPENDS ${CMAKE_BINARY_DIR}/navmesh.stamp)
