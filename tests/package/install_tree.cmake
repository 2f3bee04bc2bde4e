# Installs the build into an empty folder and checks the tree, file by file:
# exactly the files the readme lists (and, from a reference-host build, the
# flight scripts), each where the host looks for it, each as the build or the
# sources have it.
#
#   cmake -DBUILD=... -DPREFIX=... -DREADME=name -DSOURCE=... -DMESH=... -DWITH_SCRIPTS=ON|OFF -P install_tree.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/tree.cmake")

file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

if(NOT EXISTS "${PREFIX}/${README}")
  message(FATAL_ERROR "no ${README} at the top of the installed tree")
endif()
vantrel_readme_files("${PREFIX}/${README}" listed)
vantrel_files("${PREFIX}" installed)
set(expected ${listed})
if(WITH_SCRIPTS)
  vantrel_files("${SOURCE}/data/Scripts" scripts)
  list(TRANSFORM scripts PREPEND "Scripts/")
  list(APPEND expected ${scripts})
endif()
list(SORT expected)
vantrel_expect_same_list("the installed files against the readme's list" expected installed)

# Where the host looks: the module in Modules/, the class in Config/Vessels/,
# the mesh in Meshes/, the scenarios and the documentation in folders of
# their own.
set(modules)
foreach(file IN LISTS listed)
  if(NOT file MATCHES "^(Modules/Vantrel\\.(dll|so)|Config/Vessels/Vantrel\\.cfg|Meshes/Vantrel4\\.msh|Scenarios/Vantrel/[^/]+|Doc/Vantrel/[^/]+|${README})$")
    message(FATAL_ERROR "${file}: not a place of the add-on's tree")
  endif()
  if(file MATCHES "^Modules/")
    list(APPEND modules "${file}")
  endif()
endforeach()
foreach(required Config/Vessels/Vantrel.cfg Meshes/Vantrel4.msh Scenarios/Vantrel/Description.txt)
  if(NOT required IN_LIST listed)
    message(FATAL_ERROR "${required} is not installed")
  endif()
endforeach()
list(LENGTH modules module_count)
if(NOT module_count EQUAL 1)
  message(FATAL_ERROR "the tree has ${module_count} modules: ${modules}")
endif()

# The data as the sources have it, every file of it, and the mesh as generated.
vantrel_files("${SOURCE}/data" data)
foreach(file IN LISTS data)
  if(file MATCHES "^Scripts/" AND NOT WITH_SCRIPTS)
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SOURCE}/data/${file}" "${PREFIX}/${file}"
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${file}: installed not as data/${file} has it")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${MESH}" "${PREFIX}/Meshes/Vantrel4.msh"
  RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "Meshes/Vantrel4.msh: installed not as generated (${MESH})")
endif()
