# Creates the Wine prefix once, as part of the build, so that the tests do not
# each pay for (or race on) its creation. Waits until Wine has written it all.
find_program(VANTREL_WINEBOOT NAMES wineboot)
find_program(VANTREL_WINESERVER NAMES wineserver)
if(VANTREL_WINEBOOT AND VANTREL_WINESERVER)
  add_custom_command(
    OUTPUT "${VANTREL_WINEPREFIX}/system.reg"
    COMMAND /usr/bin/env ${VANTREL_WINE_ENV} "${VANTREL_WINEBOOT}" --init
    COMMAND /usr/bin/env ${VANTREL_WINE_ENV} "${VANTREL_WINESERVER}" -w
    COMMENT "Creating the Wine prefix ${VANTREL_WINEPREFIX}"
    VERBATIM)
  add_custom_target(wine_prefix ALL DEPENDS "${VANTREL_WINEPREFIX}/system.reg")
else()
  message(WARNING "wineboot or wineserver not found: the Windows programs cannot be run here")
endif()
