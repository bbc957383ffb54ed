#pragma once

#include <string_view>

// What this process holds of the machine's memory, in MB, for the long runs that watch it grow.
namespace ProcessMemory {
// A line of /proc/self/status, such as VmRSS (resident), VmHWM (resident at its most) or RssFile (of that, mapped
// files: code, fonts, sounds); 0 where the system has no such line.
double StatusMegabytes(std::string_view field);
// What the program holds of the heap; the rest of the resident memory is code, mapped files and freed heap that the
// allocator keeps for later.
double HeapMegabytes();
}  // namespace ProcessMemory
