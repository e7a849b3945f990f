// Peak resident memory from /proc/self/status.
#include "engine/platform/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace eng {

// Returns the first matching line's kB figure as megabytes, or 0 when no line matches.
double peakResidentMegabytes() {
#ifdef __linux__
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        // Skips the six characters of the label; "VmHWM: 120832 kB" gives 118.
        std::istringstream in(line.substr(6));
        double kilobytes = 0;
        in >> kilobytes;
        return kilobytes / 1024.0;
    }
#endif
    return 0;
}

}  // namespace eng
