#include "module/vantrel.h"

void Vantrel::clbkPreStep(double /*simt*/, double /*simdt*/, double /*mjd*/) {}

void Vantrel::DampRotation() {}
