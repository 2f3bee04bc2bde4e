# Writes the package's readme from its configured template with the figures
# of the generated mesh (every "GEOM nvtx ntri" line of a group).
#
#   cmake -DMESH=Vantrel4.msh -DTEMPLATE=readme.txt.in -DOUTPUT=readme.txt -P write_readme.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${MESH}" geometry REGEX "^GEOM ")
set(VANTREL_MESH_GROUPS 0)
set(VANTREL_MESH_VERTICES 0)
set(VANTREL_MESH_TRIANGLES 0)
foreach(line IN LISTS geometry)
  if(NOT line MATCHES "^GEOM ([0-9]+) ([0-9]+)")
    message(FATAL_ERROR "${MESH}: a GEOM line without its two counts: ${line}")
  endif()
  math(EXPR VANTREL_MESH_GROUPS "${VANTREL_MESH_GROUPS} + 1")
  math(EXPR VANTREL_MESH_VERTICES "${VANTREL_MESH_VERTICES} + ${CMAKE_MATCH_1}")
  math(EXPR VANTREL_MESH_TRIANGLES "${VANTREL_MESH_TRIANGLES} + ${CMAKE_MATCH_2}")
endforeach()
if(VANTREL_MESH_GROUPS EQUAL 0)
  message(FATAL_ERROR "${MESH}: no mesh groups")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
