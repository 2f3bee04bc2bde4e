#include "module/vantrel.h"

void Vantrel::clbkPostStep(double /*simt*/, double simdt, double /*mjd*/) { last_simdt = simdt; }
