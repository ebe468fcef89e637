// The saved brain balance, which the in-memory copies of the brain panels follow.
#pragma once

namespace eng {
class Prefs;
}

namespace brain_balance {

// The saved balance, into `copy`; with nothing saved yet, the copy is saved.
void TakeUp(eng::Prefs& prefs, int& copy);
// Adds `num` to the saved balance (held at the int limits), keeps every copy in step and
// returns the new balance.
int Add(eng::Prefs& prefs, int num);

}  // namespace brain_balance
