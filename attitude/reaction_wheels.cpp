#include "module/vantrel.h"

int Vantrel::clbkConsumeDirectKey(char* /*keystate*/) { return 0; }
