# vantrel_stand_in_mesh(OUTPUT): the stand-in "Vantrel4" mesh, written at build
# time by tools/make_stand_in_mesh.cpp (target vantrel_stand_in_mesh).
#
# The generator runs on the build machine. A native build builds it as one of
# its programs. The Windows suite runs its own cross-built generator under Wine,
# so that the two builds' meshes can be compared byte for byte. A build against
# the host's SDK has no Wine prefix and may have no Wine at all: it compiles the
# generator (one file, standard library only) with the build machine's compiler.
function(vantrel_stand_in_mesh output)
  set(source "${PROJECT_SOURCE_DIR}/tools/make_stand_in_mesh.cpp")
  if(NOT CMAKE_CROSSCOMPILING OR (CMAKE_CROSSCOMPILING_EMULATOR AND NOT VANTREL_ORBITER_SDK))
    add_executable(make_stand_in_mesh "${source}")
    set(generator ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:make_stand_in_mesh>)
    set(generator_dependency make_stand_in_mesh)
  else()
    find_program(VANTREL_BUILD_MACHINE_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH
      DOC "The build machine's C++ compiler, for the mesh generator of a cross build")
    if(NOT VANTREL_BUILD_MACHINE_CXX)
      message(FATAL_ERROR "No C++ compiler for the build machine (c++, g++ or clang++) to build the "
        "stand-in mesh generator with; set VANTREL_BUILD_MACHINE_CXX")
    endif()
    set(generator "${CMAKE_CURRENT_BINARY_DIR}/build-machine/make_stand_in_mesh")
    add_custom_command(
      OUTPUT "${generator}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/build-machine"
      COMMAND "${VANTREL_BUILD_MACHINE_CXX}" -std=c++17 -O2 -o "${generator}" "${source}"
      DEPENDS "${source}"
      COMMENT "Building the stand-in mesh generator for the build machine"
      VERBATIM)
    set(generator_dependency "${generator}")
  endif()
  get_filename_component(folder "${output}" DIRECTORY)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
    COMMAND ${generator} "${output}"
    DEPENDS ${generator_dependency}
    COMMENT "Generating the stand-in mesh Vantrel4.msh"
    VERBATIM)
  add_custom_target(vantrel_stand_in_mesh ALL DEPENDS "${output}")
endfunction()
