# The Windows build against the native one, byte for byte.
#
#   cmake -DNATIVE_SIM=... -DTARGET_SIM=... -DEMULATOR=a|b|c -DWORK_DIR=...
#         [-DSCENARIO=...] [-DSCRIPT=...] [-DSAVE=name] -P same_output.cmake
# flies the scenario under the script with the native vantrel-sim and with the
# Windows one (through the emulator) and fails unless both give the same exit
# status, standard output, standard error and saved files. Each program runs in
# a folder of its own with the same command line, so that relative saves land
# apart and nothing printed can differ by a path.
#
#   cmake -DNATIVE_FILE=... -DTARGET_FILE=... -P same_output.cmake
# compares two files that the builds generated.
#
# Skipped (the message starts "SKIPPED: ") when the native build is missing.
cmake_minimum_required(VERSION 3.25)

if(NATIVE_FILE)
  set(NATIVE_SIM "${NATIVE_FILE}")
endif()
if(NOT EXISTS "${NATIVE_SIM}")
  message("SKIPPED: no native ${NATIVE_SIM}; build the default preset first")
  return()
endif()

# The first line where two files differ, or that one has more bytes.
function(first_difference native target out)
  file(READ "${native}" a HEX)
  file(READ "${target}" b HEX)
  if(a STREQUAL b)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  file(STRINGS "${native}" la)
  file(STRINGS "${target}" lb)
  list(LENGTH la na)
  list(LENGTH lb nb)
  set(i 0)
  while(i LESS na AND i LESS nb)
    list(GET la ${i} x)
    list(GET lb ${i} y)
    if(NOT x STREQUAL y)
      math(EXPR line "${i} + 1")
      set(${out} "line ${line}:\n    native:  ${x}\n    Windows: ${y}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  if(na EQUAL nb)
    set(${out} "no line, but in its bytes: line ends, or a last newline" PARENT_SCOPE)
  else()
    set(${out} "its length: native ${na} lines, Windows ${nb}" PARENT_SCOPE)
  endif()
endfunction()

if(NATIVE_FILE)
  first_difference("${NATIVE_FILE}" "${TARGET_FILE}" where)
  if(where)
    message(FATAL_ERROR "${NATIVE_FILE} and ${TARGET_FILE} differ at ${where}")
  endif()
  return()
endif()

string(REPLACE "|" ";" emulator "${EMULATOR}")

set(args)
if(SCENARIO)
  list(APPEND args "${SCENARIO}")
endif()
if(SCRIPT)
  list(APPEND args --script "${SCRIPT}")
endif()
if(SAVE)
  list(APPEND args --save "${SAVE}")
endif()

foreach(side native target)
  set(dir "${WORK_DIR}/${side}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  if(side STREQUAL "native")
    set(command "${NATIVE_SIM}")
  else()
    set(command ${emulator} "${TARGET_SIM}")
  endif()
  execute_process(COMMAND ${command} ${args}
    WORKING_DIRECTORY "${dir}"
    INPUT_FILE /dev/null
    OUTPUT_FILE "${WORK_DIR}/${side}.stdout"
    ERROR_FILE "${WORK_DIR}/${side}.stderr"
    RESULT_VARIABLE status_${side})
endforeach()

set(faults)
if(NOT status_native STREQUAL status_target)
  list(APPEND faults "exit status: native ${status_native}, Windows ${status_target}")
endif()

foreach(stream stdout stderr)
  first_difference("${WORK_DIR}/native.${stream}" "${WORK_DIR}/target.${stream}" where)
  if(where)
    list(APPEND faults "${stream} differs at ${where}")
  endif()
endforeach()

file(GLOB_RECURSE saved_native RELATIVE "${WORK_DIR}/native" "${WORK_DIR}/native/*")
file(GLOB_RECURSE saved_target RELATIVE "${WORK_DIR}/target" "${WORK_DIR}/target/*")
if(NOT saved_native STREQUAL saved_target)
  list(APPEND faults "saved files: native [${saved_native}], Windows [${saved_target}]")
else()
  foreach(name IN LISTS saved_native)
    first_difference("${WORK_DIR}/native/${name}" "${WORK_DIR}/target/${name}" where)
    if(where)
      list(APPEND faults "saved ${name} differs at ${where}")
    endif()
  endforeach()
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "native and Windows runs differ (outputs kept in ${WORK_DIR}):\n  ${text}")
endif()
