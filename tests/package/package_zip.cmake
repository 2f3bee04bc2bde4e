# Packs the add-on with cpack and checks the archive: its name, the installed
# add-on at its root (no folder around it) and nothing else, file for file
# the same as installed.
#
#   cmake -DBUILD=... -DCPACK=... -DPACKAGE=.../Vantrel-V-P.zip -DINSTALLED=... -DREADME=name -DUNPACKED=... -P package_zip.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/tree.cmake")

file(REMOVE "${PACKAGE}")
execute_process(COMMAND "${CPACK}" -G ZIP --config "${BUILD}/CPackConfig.cmake"
  WORKING_DIRECTORY "${BUILD}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT EXISTS "${PACKAGE}")
  message(FATAL_ERROR "cpack made no ${PACKAGE} (${status}):\n${output}")
endif()

file(REMOVE_RECURSE "${UNPACKED}")
file(MAKE_DIRECTORY "${UNPACKED}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${PACKAGE}" WORKING_DIRECTORY "${UNPACKED}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${PACKAGE}")
endif()
vantrel_files("${UNPACKED}" packed)
vantrel_readme_files("${INSTALLED}/${README}" listed)
vantrel_expect_same_list("the files of ${PACKAGE} against the readme's list" listed packed)
foreach(file IN LISTS packed)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${INSTALLED}/${file}" "${UNPACKED}/${file}"
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${file}: packed not as installed")
  endif()
endforeach()
