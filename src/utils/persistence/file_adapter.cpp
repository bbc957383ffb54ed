/*
 * Puts path conversion and folder creation in front of the engine's file functions. All writes,
 * the debug dump included, end in SaveHasUTF8, and reads by path go through ReadOrEmpty. Paths
 * keep the caller's separators until they are handed to the file system.
 */
#include "utils/persistence/file_adapter.h"

#include <algorithm>
#include <filesystem>

#include "engine/system/date_time.h"
#include "engine/system/files.h"
#include "engine/text/utf8.h"

namespace FileAdapter {
namespace {

std::string Native(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

// The view borrows the bytes, so it must not outlive them.
std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A folder at this path also reads as empty, since Exists is false for it.
std::string ReadOrEmpty(const std::string& path) { return Exists(path) ? Files::Read(Native(path)) : ""; }

// "Temp/a.txt" gives "Temp". A file directly under the root, such as "/a.txt", is refused like a
// bare name.
std::string FolderOf(const std::string& filePath) {
    const size_t separator = filePath.find_last_of("/\\");
    if (separator == 0 || separator == filePath.npos) throw std::invalid_argument("No folder in the path " + filePath);
    return filePath.substr(0, separator);
}

std::string GenerateDebugPath() { return std::string(DEBUG_PATH) + DateTime::Now().ToString("yyyy_MM_dd_HH_mm_ss_fff_tt "); }

}  // namespace

bool Exists(const std::string& path) { return Files::Exists(Native(path)) && !Files::IsFolder(Native(path)); }

std::vector<uint8_t> ReadAllBytes(const std::string& path) {
    const std::string bytes = ReadOrEmpty(path);
    return {bytes.begin(), bytes.end()};
}

std::string ReadHasUTF8(std::span<const uint8_t> bytes) { return ToValidUtf8(AsText(bytes)); }

std::string ReadHasUTF8(const std::string& path) { return ToValidUtf8(ReadOrEmpty(path)); }

void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) { SaveHasUTF8(path, AsText(bytes)); }

void SaveHasUTF8(const std::string& path, std::string_view text) {
    // Comes first, so a path that names no folder throws before anything is written.
    RequestFilePath(path);
    Files::Write(Native(path), text);
}

void RequestFilePath(const std::string& filePath) { RequestDirectory(FolderOf(filePath)); }

void RequestDirectory(const std::string& path) { Files::CreateFolders(Native(path)); }

void Delete(const std::string& path) {
    if (Exists(path)) Files::Delete(Native(path));
}

void DeleteDir(const std::string& path, bool recursive) {
    const std::string folder = Native(path);
    if (!Files::IsFolder(folder)) return;
    // With an error code the calls below report failure instead of throwing, so that it can leave
    // here as a FileError naming the folder.
    std::error_code error;
    if (recursive) {
        std::filesystem::remove_all(folder, error);
    } else {
        // Fails for a folder that still has content, which ends in the FileError below.
        std::filesystem::remove(folder, error);
    }
    if (error) throw FileError("Cannot delete " + folder + ": " + error.message());
}

void Debug(std::string_view name, std::string_view text) { SaveHasUTF8(GenerateDebugPath().append(name), text); }

}  // namespace FileAdapter
