/*
 * Reads memory figures from Linux's process status and glibc's allocator.
 */
#include "drive/process_memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

double ProcessMemory::StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon stops a field from matching a longer name; 2048 kB gives 2.
        if (line.starts_with(field) && line[field.size()] == ':') return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

double ProcessMemory::HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }
