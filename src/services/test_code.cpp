/*
 * Asks the rate manager to show its prompt, or does nothing when Instance gives null.
 */
#include "services/test_code.h"

#include "services/rate_manager.h"

TestCode::TestCode() {
  RegisterAction("ResetRate", [this] { ResetRate(); });
}

void TestCode::ResetRate() {
  if (RateManager* rate = RateManager::Instance()) rate->Show();
}
