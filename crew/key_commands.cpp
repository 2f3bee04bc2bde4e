#include "module/vantrel.h"

int Vantrel::clbkConsumeBufferedKey(DWORD /*key*/, bool /*down*/, char* /*keystate*/) { return 0; }
