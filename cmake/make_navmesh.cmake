# cmake -DGAME=<vorlanta> -DOUT=<folder> -P make_navmesh.cmake
# Runs the game on the city with an empty cache of its own and keeps the one
# mesh file it writes in OUT (anything older there is removed).
set(cache ${OUT}.cache)
file(REMOVE_RECURSE ${OUT} ${cache})
file(MAKE_DIRECTORY ${OUT} ${cache})
set(script ${cache}/make_navmesh.txt)
file(WRITE ${script} "load 2\nframes 1\nquit\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_CACHE_HOME=${cache} VORLANTA_DATA_DIR=
          ${GAME} --headless --prefs :memory: --script ${script}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game could not make the mesh (status ${status}):\n${out}${err}")
endif()
file(GLOB meshes ${cache}/vorlanta/navmesh/*.navmesh)
list(LENGTH meshes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one mesh from the city, found ${count}:\n${out}${err}")
endif()
file(COPY ${meshes} DESTINATION ${OUT})
file(REMOVE_RECURSE ${cache})
