// Test hook for crash tests: the store counts its durable steps (a database write,
// a file write, a rename) and, when told to, stops the process with SIGKILL just
// before the k-th one, so a test can check that a kill at every step loses nothing.
// Off unless a test turns it on; the game never does.
#pragma once

namespace eng {

// Kills the process just before durable step `k` (counted from 1) from now on; 0 turns it off.
void testHookKillBeforePrefsStep(int k);

// Called by the store just before each durable step.
void prefsDurableStep();

}  // namespace eng
