# Helpers of the package's test scripts.

# vantrel_files(DIR OUT): the files under DIR, relative to it, sorted.
function(vantrel_files dir out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${dir}" "${dir}/*")
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# vantrel_readme_files(README OUT): the paths the readme's "Files" section
# lists (its lines "  PATH  what it is"), sorted.
function(vantrel_readme_files readme out)
  file(STRINGS "${readme}" lines)
  set(files)
  set(in_section OFF)
  foreach(line IN LISTS lines)
    if(line STREQUAL "Files")
      set(in_section ON)
    elseif(in_section AND line MATCHES "^  ([^ ]+)")
      list(APPEND files "${CMAKE_MATCH_1}")
    elseif(in_section AND files AND NOT line MATCHES "^-*$")
      break()
    endif()
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# vantrel_expect_same_list(WHAT EXPECTED_VAR ACTUAL_VAR): fails naming what is
# missing and what is extra.
function(vantrel_expect_same_list what expected_var actual_var)
  set(missing ${${expected_var}})
  set(extra ${${actual_var}})
  if(${actual_var})
    list(REMOVE_ITEM missing ${${actual_var}})
  endif()
  if(${expected_var})
    list(REMOVE_ITEM extra ${${expected_var}})
  endif()
  if(missing OR extra)
    message(FATAL_ERROR "${what}:\n  missing: ${missing}\n  not expected: ${extra}")
  endif()
endfunction()
