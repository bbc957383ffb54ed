#pragma once

#include <filesystem>

struct CookFolders {
    std::filesystem::path assets;
    std::filesystem::path out;
    std::filesystem::path cache;  // Optional: finished jobs by content hash, which several build folders may share.
};

// Brings the cooked folder up to date with every registered cooker. A job that fails is reported on standard error,
// leaves no output and does not stop the others. Returns whether all of them succeeded.
bool CookAll(const CookFolders& folders);
