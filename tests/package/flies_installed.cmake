# vantrel-sim on the installed tree against vantrel-sim on the build's root:
# the same scenario, by its name under each root's Scenarios/, under the same
# script of each root, must fly to the same bytes (status 0, output, messages,
# the saved scenario).
#
#   cmake -DSIM=... [-DEMULATOR=a|b] -DBUILD_ROOT=... -DINSTALLED_ROOT=...
#         -DSCENARIO=Vantrel/X -DSCRIPT=Vantrel/Y.txt -DWORK=... -P flies_installed.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" emulator "${EMULATOR}")
set(build_root "${BUILD_ROOT}")
set(installed_root "${INSTALLED_ROOT}")
foreach(side build installed)
  set(root "${${side}_root}")
  set(dir "${WORK}/${side}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(
    COMMAND ${emulator} "${SIM}" "${SCENARIO}" --root "${root}" --script "${root}/Scripts/${SCRIPT}" --save saved.scn
    WORKING_DIRECTORY "${dir}" INPUT_FILE /dev/null
    OUTPUT_FILE "${dir}/stdout.txt" ERROR_FILE "${dir}/stderr.txt"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(READ "${dir}/stderr.txt" message)
    message(FATAL_ERROR "vantrel-sim on the ${side} root (${root}) exited with ${status}:\n${message}")
  endif()
endforeach()

foreach(file stdout.txt stderr.txt saved.scn)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/build/${file}" "${WORK}/installed/${file}"
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${file} differs between ${WORK}/build and ${WORK}/installed: the installed tree flies otherwise")
  endif()
endforeach()
