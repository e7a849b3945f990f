// The crash-test hook: one counter, SIGKILL when it reaches the chosen step.
#include "engine/prefs/prefs_kill_hook.h"

#include <csignal>

namespace eng {
namespace {

int g_stepsUntilKill = 0;  // 0: off

}  // namespace

void testHookKillBeforePrefsStep(int k) { g_stepsUntilKill = k; }

void prefsDurableStep() {
    if (g_stepsUntilKill == 0) return;
    if (--g_stepsUntilKill == 0) std::raise(SIGKILL);
}

}  // namespace eng
