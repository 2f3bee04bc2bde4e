# The host simulator's own SDK, as an installed simulator ships it (Orbitersdk/)
# or as ../shared/realhost/sdk lays it out: include/Orbitersdk.h, and in lib/
# the import library of the simulator's executable (Orbiter.lib, libOrbiter.dll.a)
# and the SDK's module support library (Orbitersdk.lib, libOrbitersdk.a).
# Each piece looked for where the SDK keeps it; a folder without one is named
# with what was missing and where it was looked for.
find_path(VANTREL_SDK_INCLUDE_DIR Orbitersdk.h
  PATHS "${VANTREL_ORBITER_SDK}/include" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_library(VANTREL_SDK_ORBITER_LIB NAMES Orbiter orbiter
  PATHS "${VANTREL_ORBITER_SDK}/lib" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_library(VANTREL_SDK_SUPPORT_LIB NAMES Orbitersdk orbitersdk
  PATHS "${VANTREL_ORBITER_SDK}/lib" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
foreach(piece "VANTREL_SDK_INCLUDE_DIR;include/Orbitersdk.h"
    "VANTREL_SDK_ORBITER_LIB;lib/Orbiter.lib or lib/libOrbiter.dll.a"
    "VANTREL_SDK_SUPPORT_LIB;lib/Orbitersdk.lib or lib/libOrbitersdk.a")
  list(GET piece 0 found)
  list(GET piece 1 what)
  if(NOT ${found})
    message(FATAL_ERROR "VANTREL_ORBITER_SDK=${VANTREL_ORBITER_SDK}: no ${what} there: "
      "give the simulator's SDK folder (its Orbitersdk/, or ../shared/realhost/sdk)")
  endif()
endforeach()

add_library(vantrel_host_api INTERFACE)
# SYSTEM: the SDK's own warnings stay out of a -Werror build.
target_include_directories(vantrel_host_api SYSTEM INTERFACE "${VANTREL_SDK_INCLUDE_DIR}")
target_include_directories(vantrel_host_api INTERFACE "${PROJECT_SOURCE_DIR}")
# The SDK includes <windows.h>; the simulator itself is built with NOMINMAX.
target_compile_definitions(vantrel_host_api INTERFACE NOMINMAX)
# The support library first: its references resolve only from later inputs.
target_link_libraries(vantrel_host_api INTERFACE "${VANTREL_SDK_SUPPORT_LIB}" "${VANTREL_SDK_ORBITER_LIB}")
