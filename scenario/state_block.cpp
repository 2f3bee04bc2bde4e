#include "module/vantrel.h"

void Vantrel::clbkSaveState(FILEHANDLE scn) { SaveDefaultState(scn); }

void Vantrel::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line;
    while (oapiReadScenario_nextline(scn, line)) ParseScenarioLineEx(line, status);
}
