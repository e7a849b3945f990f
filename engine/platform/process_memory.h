// How much memory the process has used. Linux reads /proc; elsewhere the answer is 0.
#pragma once

namespace eng {

// The peak resident set size of the process so far, in megabytes (VmHWM).
double peakResidentMegabytes();

}  // namespace eng
