# Cross compiling for Windows with mingw-w64; the programs run under Wine.
# VANTREL_WINDOWS_ARCH picks the target: i686 (32-bit, the default) or x86_64.
#
# The -posix flavour of the compiler is the one GoogleTest builds with (the
# default win32-threads flavour lacks std::mutex and friends). Everything is
# linked -static, so that no program needs the compiler's runtime DLLs
# (libstdc++, libgcc, libwinpthread) beside it.
set(VANTREL_WINDOWS_ARCH i686 CACHE STRING "Windows target: i686 or x86_64")
# try_compile projects read this file again and need the same choice.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTREL_WINDOWS_ARCH)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${VANTREL_WINDOWS_ARCH})

set(VANTREL_MINGW_TRIPLE ${VANTREL_WINDOWS_ARCH}-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${VANTREL_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${VANTREL_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${VANTREL_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VANTREL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Doubles in SSE2 registers, as on x86_64 (where this is the default): the x87 unit's 80-bit intermediates
# would round differently, so that the same step could give another result on
# Windows (a difference of exactly zero coming out as 1e-17, say).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# CTest, test discovery and build steps run the programs through Wine, in a
# prefix of their own inside the build tree (created once by the build, see
# cmake/wine_prefix.cmake). 64-bit programs run under Wine's 64-bit loader
# (Debian's wine64 package), in a 64-bit prefix. No debug channels, and no
# Mono or Gecko installer dialog waiting for an answer.
if(VANTREL_WINDOWS_ARCH STREQUAL "x86_64")
  find_program(VANTREL_WINE NAMES wine64 PATHS /usr/lib/wine)
  set(vantrel_wine_arch win64)
else()
  find_program(VANTREL_WINE NAMES wine)
  set(vantrel_wine_arch)
endif()
if(VANTREL_WINE)
  set(VANTREL_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix the Windows programs run in")
  set(VANTREL_WINE_ENV "WINEPREFIX=${VANTREL_WINEPREFIX}" "WINEDEBUG=-all" "WINEDLLOVERRIDES=mscoree,mshtml=")
  if(vantrel_wine_arch)
    list(APPEND VANTREL_WINE_ENV "WINEARCH=${vantrel_wine_arch}")
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env ${VANTREL_WINE_ENV} "${VANTREL_WINE}")
endif()
