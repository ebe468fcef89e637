// Shared values are static fields that live for the whole run and survive scene loads.
#pragma once

// Puts every shared value back to its start value: once when the game starts, and before
// each test.
void ResetSharedValues();
