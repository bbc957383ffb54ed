#pragma once

#include <cstdint>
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

// A file that is there but cannot be what was asked for: a folder, a pipe, a device, or one larger than the reader
// takes. Unlike other failures it does not pass with time.
class UnfitFileError : public FileError {
public:
    using FileError::FileError;
};

// A lock that another program holds.
class HeldError : public FileError {
public:
    using FileError::FileError;
};

// Whole files. Every failure throws a FileError. Each of these first waits for the writes and work asked of the writing
// thread, so that nothing reads, lists or replaces a file that is still being written.
namespace Files {
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
// Whether anything at all lies there: a file, a folder, a pipe, or a link, even one that leads nowhere. Throws when
// that cannot be told, as in a folder that cannot be entered or for a name too long.
bool IsTaken(const std::string& path);
// Only a regular file (or a link to one) is read, and only when it holds no more than `largest` bytes: anything else
// throws an UnfitFileError at once, where reading a pipe or a device would wait or go on for ever.
std::string Read(const std::string& path, size_t largest = SIZE_MAX);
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
// Keeps a damaged file, or whatever else lies where a file should be, under a name that is still free beside it, and
// gives that name. Throws when no such name can be found.
std::string SetAside(const std::string& path);
// Keeps bytes that could not be used, for a file that cannot be moved, under the name SetAside would give `path`,
// unless a copy of the same bytes is kept there already. Gives the name it is kept under.
std::string KeepCopy(const std::string& path, std::string_view bytes);
// All files below a folder, relative to it and sorted; none when it does not exist.
std::vector<std::string> List(const std::string& folder);
// Deletes the temporary files that writes cut short, by a kill or a power cut, left in a folder (and, when `below`, in
// the folders below it): only those named as Write names them ("<file>.velmars-<thread id>.tmp", which no other
// program's file is), and only when the thread that wrote one is gone. Gives how many.
int RemoveUnfinishedWrites(const std::string& folder, bool below = false);

// The two moments of a Write at which a kill leaves something different on disk.
enum class WriteStep { Flushed, Renamed };
// Told of each step of every Write, on the thread that writes, before the write goes on: for tools that stop the game
// at an exact moment. Empty to stop telling.
void WatchWrites(std::function<void(WriteStep step, const std::string& path)> watch);
}  // namespace Files

// An advisory lock (flock) on a file, made when missing, held from its making to its end or to the end of the program:
// another program that asks for the same lock can tell that it is held. The file names the process that holds it.
// Throws a HeldError when another holds it, and a FileError when it cannot be taken, as on a read-only disk.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    ~FileLock();

private:
    int _file;
};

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
