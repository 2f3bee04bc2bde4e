// The benchmark groups, registered by main in the order they are reported.
#pragma once

namespace bench {

void RegisterStepCallbacks();
void RegisterCrewCallbacks();
void RegisterScenarioCallbacks();
void RegisterLifecycle();
void RegisterScale();
void RegisterRegimes();

}  // namespace bench
