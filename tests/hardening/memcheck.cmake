# Runs the test suite of a build under valgrind memcheck, two programs at a
# time: ctest -S tests/hardening/memcheck.cmake -DBUILD=<build folder> [-DJOBS=n]
# Any invalid access, use of uninitialised memory or leak (definite or
# indirect) fails the test it happens in. The soak runs are left out: a
# million key presses take minutes under valgrind, and the sanitizer suite
# runs them with LeakSanitizer. So are the real-host flights: scripts that run
# Wine, whose programs are not ours (valgrind would report bash's own leaks).
if(NOT BUILD)
  message(FATAL_ERROR "memcheck.cmake: pass -DBUILD=<build folder>")
endif()
if(NOT JOBS)
  set(JOBS 2)
endif()
find_program(CTEST_MEMORYCHECK_COMMAND valgrind REQUIRED)
get_filename_component(CTEST_BINARY_DIRECTORY "${BUILD}" ABSOLUTE)
get_filename_component(CTEST_SOURCE_DIRECTORY "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CTEST_MEMORYCHECK_TYPE Valgrind)
set(CTEST_MEMORYCHECK_COMMAND_OPTIONS
  "--error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect --track-origins=yes --num-callers=30")
# What graphics libraries keep for the whole process (valgrind.supp) is not a leak.
set(CTEST_MEMORYCHECK_SUPPRESSIONS_FILE "${CMAKE_CURRENT_LIST_DIR}/valgrind.supp")

# Reports of an earlier run would be taken for this one's.
file(GLOB stale "${CTEST_BINARY_DIRECTORY}/Testing/Temporary/LastTestsFailed*.log"
                "${CTEST_BINARY_DIRECTORY}/Testing/Temporary/MemoryChecker.*.log")
if(stale)
  file(REMOVE ${stale})
endif()
ctest_start(Experimental QUIET)
ctest_memcheck(PARALLEL_LEVEL ${JOBS} EXCLUDE "^Soak\\." EXCLUDE_LABEL realhost RETURN_VALUE failed DEFECT_COUNT defects)
if(failed OR defects GREATER 0)
  # Name the tests and show what valgrind said of each.
  file(GLOB failed_lists "${CTEST_BINARY_DIRECTORY}/Testing/Temporary/LastTestsFailed*.log")
  foreach(list IN LISTS failed_lists)
    file(STRINGS "${list}" entries)
    foreach(entry IN LISTS entries)
      string(REGEX MATCH "^[0-9]+" number "${entry}")
      message("memcheck: failed: ${entry}")
      set(report "${CTEST_BINARY_DIRECTORY}/Testing/Temporary/MemoryChecker.${number}.log")
      if(EXISTS "${report}")
        file(READ "${report}" text)
        message("${text}")
      endif()
    endforeach()
  endforeach()
  message(FATAL_ERROR "memcheck: tests failed or valgrind found ${defects} defects")
endif()
message("memcheck: every test ran clean under valgrind (0 defects)")
