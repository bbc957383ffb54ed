#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Says which file, and what the system answered.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Whole files. Every failure throws a FileError. Each of these first waits for the writes and work asked of the writing
// thread, so that nothing reads, lists or replaces a file that is still being written.
namespace Files {
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
std::string Read(const std::string& path);
// Writes a temporary file, flushes it to disk and renames it, so that `path` is always the old file or the new one.
// Missing folders are made.
void Write(const std::string& path, std::string_view bytes);
// Called with nothing when the write succeeded, else with what failed.
using WriteDone = std::function<void(const std::optional<std::string>& error)>;
// The same write, done on a thread of its own so that the caller does not wait for the disk. Writes are done one
// after another in the order asked. `done` is called back on the asking thread, from CollectWrites or FinishWrites.
void WriteLater(const std::string& path, std::string bytes, WriteDone done = {});
// Adds to the end of a file, making it and its folders when they are missing, on the same thread.
void AppendLater(const std::string& path, std::string bytes, WriteDone done = {});
// Any work on the files and folders in `paths`, done on the same thread in turn with the writes; what it throws is what
// `done` is told. It must use only what it holds, for the game goes on meanwhile.
void WorkLater(std::vector<std::string> paths, std::function<void()> work, WriteDone done = {});
// Calls back the writes that have finished, without waiting for the others.
void CollectWrites();
// Waits for every write and work asked so far, but calls none back: CollectWrites does that.
void WaitUntilWritten();
// Waits for every write asked, calling each back, and for those that the calls back ask in turn.
void FinishWrites();
// A missing file is no failure.
void Delete(const std::string& path);
void CreateFolders(const std::string& path);
// Keeps a damaged file under a name that is still free, and gives that name.
std::string SetAside(const std::string& path);
// All files below a folder, relative to it and sorted; none when it does not exist.
std::vector<std::string> List(const std::string& folder);
// Deletes the temporary files that writes cut short, by a kill or a power cut, left in a folder (and, when `below`, in
// the folders below it): only those named as Write names them, and only when the thread that wrote one is gone. Gives
// how many.
int RemoveUnfinishedWrites(const std::string& folder, bool below = false);
}  // namespace Files

// A fresh folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
