# vantrel_module_library(NAME SOURCE...): a vessel module as the host loads it,
# NAME.so or NAME.dll (no "lib" before the name), built from the vessel's code
# and the given sources. Nothing of the vessel's code is exported: only what
# the sources export (the four entry points, and a test module's hooks).
function(vantrel_module_library name)
  add_library(${name} SHARED ${ARGN})
  target_link_libraries(${name} PRIVATE vantrel_vessel)
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Unique symbols would pin the library in memory; a test reopens it afresh.
    target_compile_options(${name} PRIVATE -fno-gnu-unique)
  endif()
  if(NOT WIN32)
    target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  endif()
endfunction()
