# The Windows builds against the native one, byte for byte.
#
#   cmake -DNATIVE_SIM=... -DTARGET_SIM=... -DTARGET_NAME=... -DEMULATOR=a|b|c
#         [-DOTHER_SIM=... -DOTHER_NAME=...] -DWORK_DIR=...
#         [-DSCENARIO=...] [-DSCRIPT=...] [-DSAVE=name] -P same_output.cmake
# flies the scenario under the script with the native vantrel-sim, with the
# Windows one of this build (through the emulator) and, when OTHER_SIM exists,
# with that of the other Windows build (through the same emulator), and fails
# unless each Windows run gives the native run's exit status, standard output,
# standard error and saved files. Each program runs in a folder of its own
# with the same command line, so that relative saves land apart and nothing
# printed can differ by a path.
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

# The figures the vessel computes with its arctangent: the sun-tracking
# angle, shown as the tracking animation's state (anim 4), the last figure of
# the SOLP line and the pose of the array assembly it turns (mesh group 11).
# The module now takes it from portable_math/ in every build, so these are
# the same too; were it ever built on a platform's own (whose C libraries
# round that arctangent differently), these alone could differ in their last
# digits, and a differing line of these kinds is named, not failed, when both
# lines are of the same kind (SOLP: the same first three figures).
function(module_atan2_kind line owner out)
  set(kind "")
  if(owner STREQUAL "pose 11")
    set(kind "the pose of the sun-tracking array assembly")
  elseif(line MATCHES "^anim 4 ")
    set(kind "the sun-tracking animation's state")
  elseif(line MATCHES "^  SOLP ([^ ]+ [^ ]+ [^ ]+) [^ ]+$")
    set(kind "the sun-tracking position in SOLP ${CMAKE_MATCH_1}")
  endif()
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

# compare(NATIVE TARGET NAME FAULT NOTES): FAULT is the first line where the
# files differ other than in a figure of the module's atan2 (or that one has
# more lines), empty when none; NOTES lists the lines that differ in such a
# figure.
function(compare native target name fault_out notes_out)
  set(${fault_out} "" PARENT_SCOPE)
  set(${notes_out} "" PARENT_SCOPE)
  file(READ "${native}" a HEX)
  file(READ "${target}" b HEX)
  if(a STREQUAL b)
    return()
  endif()
  file(STRINGS "${native}" la)
  file(STRINGS "${target}" lb)
  list(LENGTH la na)
  list(LENGTH lb nb)
  if(NOT na EQUAL nb)
    set(${fault_out} "its length: native ${na} lines, ${name} ${nb}" PARENT_SCOPE)
    return()
  endif()
  set(notes "")
  set(owner "")  # a pose's header, for the three rows after it
  set(rows 0)
  set(i 0)
  while(i LESS na)
    list(GET la ${i} x)
    list(GET lb ${i} y)
    math(EXPR line "${i} + 1")
    set(line_owner "")
    if(rows GREATER 0)
      set(line_owner "${owner}")
      math(EXPR rows "${rows} - 1")
    elseif(x MATCHES "^pose [0-9]+$")
      set(owner "${x}")
      set(rows 3)
    endif()
    if(NOT x STREQUAL y)
      module_atan2_kind("${x}" "${line_owner}" kind_x)
      module_atan2_kind("${y}" "${line_owner}" kind_y)
      if(kind_x STREQUAL "" OR NOT kind_x STREQUAL kind_y)
        set(${fault_out} "line ${line}:\n    native:  ${x}\n    ${name}: ${y}" PARENT_SCOPE)
        return()
      endif()
      string(APPEND notes "\n  line ${line}, ${kind_x}:\n    native:  ${x}\n    ${name}: ${y}")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  if(notes STREQUAL "")
    set(${fault_out} "no line, but in its bytes: line ends, or a last newline" PARENT_SCOPE)
  endif()
  set(${notes_out} "${notes}" PARENT_SCOPE)
endfunction()

if(NATIVE_FILE)
  compare("${NATIVE_FILE}" "${TARGET_FILE}" "target" where notes)
  if(where OR notes)
    message(FATAL_ERROR "${NATIVE_FILE} and ${TARGET_FILE} differ at ${where}${notes}")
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

set(sides native target)
set(name_native "native")
set(name_target "${TARGET_NAME}")
if(OTHER_SIM AND EXISTS "${OTHER_SIM}")
  list(APPEND sides other)
  set(name_other "${OTHER_NAME}")
elseif(OTHER_SIM)
  message("${OTHER_NAME} not compared: no ${OTHER_SIM}")
endif()

foreach(side IN LISTS sides)
  set(dir "${WORK_DIR}/${side}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  if(side STREQUAL "native")
    set(command "${NATIVE_SIM}")
  elseif(side STREQUAL "target")
    set(command ${emulator} "${TARGET_SIM}")
  else()
    set(command ${emulator} "${OTHER_SIM}")
  endif()
  execute_process(COMMAND ${command} ${args}
    WORKING_DIRECTORY "${dir}"
    INPUT_FILE /dev/null
    OUTPUT_FILE "${WORK_DIR}/${side}.stdout"
    ERROR_FILE "${WORK_DIR}/${side}.stderr"
    RESULT_VARIABLE status_${side})
endforeach()
list(REMOVE_ITEM sides native)

set(faults)
set(all_notes "")
file(GLOB_RECURSE saved_native RELATIVE "${WORK_DIR}/native" "${WORK_DIR}/native/*")
foreach(side IN LISTS sides)
  set(name "${name_${side}}")
  if(NOT status_native STREQUAL status_${side})
    list(APPEND faults "exit status: native ${status_native}, ${name} ${status_${side}}")
  endif()
  foreach(stream stdout stderr)
    compare("${WORK_DIR}/native.${stream}" "${WORK_DIR}/${side}.${stream}" "${name}" where notes)
    if(where)
      list(APPEND faults "${name} ${stream} differs at ${where}")
    endif()
    if(notes)
      string(APPEND all_notes "\n${name} ${stream}:${notes}")
    endif()
  endforeach()
  file(GLOB_RECURSE saved RELATIVE "${WORK_DIR}/${side}" "${WORK_DIR}/${side}/*")
  if(NOT saved_native STREQUAL saved)
    list(APPEND faults "saved files: native [${saved_native}], ${name} [${saved}]")
    continue()
  endif()
  foreach(file IN LISTS saved_native)
    compare("${WORK_DIR}/native/${file}" "${WORK_DIR}/${side}/${file}" "${name}" where notes)
    if(where)
      list(APPEND faults "${name} saved ${file} differs at ${where}")
    endif()
    if(notes)
      string(APPEND all_notes "\n${name} saved ${file}:${notes}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "native and Windows runs differ (outputs kept in ${WORK_DIR}):\n  ${text}${all_notes}")
endif()
if(NOT all_notes STREQUAL "")
  message("the same but for figures of the module's own calls of the platform's atan2:${all_notes}")
endif()
