#include "module/vantrel.h"

void Vantrel::SolarArrayTracking() {}
