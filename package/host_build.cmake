# Which host build the module of this build loads into: the PLATFORM part of
# the package's name and the readme's texts about it.
#
#   VANTREL_PACKAGE_PLATFORM  linux64-vantrel-sim, win32-vantrel-sim (reference host);
#                             win64-mingw, win32-mingw (a simulator built by mingw-w64);
#                             win32-msvc, win64-msvc (the released simulator)
#   VANTREL_LOADS_INTO        what the module loads into, and why only there
#   VANTREL_INSTALL_STEPS     how to install the package

if(WIN32)
  set(os win)
  set(system "Windows")
else()
  string(TOLOWER "${CMAKE_SYSTEM_NAME}" os)
  set(system "${CMAKE_SYSTEM_NAME}")
endif()
string(REGEX MATCH "^[0-9]+" compiler_major "${CMAKE_CXX_COMPILER_VERSION}")

if(NOT VANTREL_ORBITER_SDK)
  set(VANTREL_PACKAGE_PLATFORM "${os}${bits}-vantrel-sim")
  set(VANTREL_LOADS_INTO "\
Modules/${module_file} is built for vantrel-sim, the headless reference host of
the Vantrel sources, for ${system} (${bits}-bit, ${CMAKE_CXX_COMPILER_ID} ${compiler_major}). It links against
that host's library (vantrelhost) and loads into the vantrel-sim built with
it. It does not load into the simulator: for that, build the module against
the simulator's SDK (see below).")
  set(VANTREL_INSTALL_STEPS "\
1. Unpack this archive into an empty folder, ROOT below.
2. Fly a scenario with vantrel-sim from the build of the Vantrel sources, with
   a flight script of its own (the sources keep them in data/Scripts/Vantrel/):
     vantrel-sim Vantrel/SolarOrbit --root ROOT --script SCRIPT
3. The keys, the HUD texts and the scenario lines: Doc/Vantrel/Vantrel.txt.")
else()
  if(MSVC)
    set(VANTREL_PACKAGE_PLATFORM "${os}${bits}-msvc")
    set(VANTREL_LOADS_INTO "\
Modules/${module_file} is a ${bits}-bit Windows module built by Microsoft Visual C++
${compiler_major} against the SDK (Orbitersdk) of a released simulator. It loads into
that release, and into releases that keep its module interface.")
  else()
    set(VANTREL_PACKAGE_PLATFORM "${os}${bits}-mingw")
    set(VANTREL_LOADS_INTO "\
Modules/${module_file} is a ${bits}-bit Windows module built by GCC ${compiler_major} (mingw-w64)
against the SDK of a simulator built from its sources by the same compiler,
such as the open-source simulator (orbitersim/orbiter) built with mingw-w64
for ${bits}-bit Windows. It loads into such a build only: it imports the
simulator's functions under GCC's names and lays out the vessel classes as
GCC does. It does not load into a released simulator (see below).")
  endif()
  set(VANTREL_INSTALL_STEPS "\
1. Unpack this archive into the simulator's root folder (the folder that holds
   Orbiter.exe), keeping its folders. It only adds files: it replaces none of
   the simulator's own.
2. Start the simulator, open the scenario folder Vantrel and pick a scenario
   (SolarOrbit: a new probe in orbit about the sun).
3. The keys, the HUD texts and the scenario lines: Doc/Vantrel/Vantrel.txt.
To remove the add-on, delete the files listed below.")
endif()
