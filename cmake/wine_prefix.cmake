# Creates the Wine prefix once, as part of the build, so that the tests do not
# each pay for (or race on) its creation. Waits until Wine has written it all.
# The loader the tests run under makes it, so that it has that loader's
# architecture.
find_program(VANTREL_WINESERVER NAMES wineserver)
if(VANTREL_WINESERVER)
  add_custom_command(
    OUTPUT "${VANTREL_WINEPREFIX}/system.reg"
    COMMAND /usr/bin/env ${VANTREL_WINE_ENV} "${VANTREL_WINE}" wineboot --init
    COMMAND /usr/bin/env ${VANTREL_WINE_ENV} "${VANTREL_WINESERVER}" -w
    COMMENT "Creating the Wine prefix ${VANTREL_WINEPREFIX}"
    VERBATIM)
  add_custom_target(wine_prefix ALL DEPENDS "${VANTREL_WINEPREFIX}/system.reg")
else()
  message(WARNING "wineserver not found: the Windows programs cannot be run here")
endif()
