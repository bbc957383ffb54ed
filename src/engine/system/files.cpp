#include "engine/system/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)));
}

[[noreturn]] void TooLarge(const std::string& path, size_t largest) {
    throw UnfitFileError(fmt::format("cannot read {}: it is larger than {} bytes", path, largest));
}

std::mutex watchMutex;
std::function<void(Files::WriteStep, const std::string&)> watch;

void Tell(Files::WriteStep step, const std::string& path) {
    const std::scoped_lock lock(watchMutex);
    if (watch) watch(step, path);
}

class OpenFile {
public:
    OpenFile(std::string path, int flags)
        : _path(std::move(path)), _file(open(_path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_file < 0) Fail("open", _path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_file); }

    // Not past `largest`: a file may grow while it is read.
    std::string ReadAll(size_t largest = SIZE_MAX) const {
        std::string bytes;
        char buffer[1 << 16];
        while (const ssize_t count = read(_file, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) Fail("read", _path);
            if (count > 0) bytes.append(buffer, count);
            if (bytes.size() > largest) TooLarge(_path, largest);
        }
        return bytes;
    }

    // A pipe is opened without waiting for a writer, and then refused with anything else that is no regular file.
    void RequireRegular(size_t largest) const {
        struct stat status = {};
        if (fstat(_file, &status) != 0) Fail("examine", _path);
        if (!S_ISREG(status.st_mode)) throw UnfitFileError(fmt::format("cannot read {}: it is not a file", _path));
        if (static_cast<uint64_t>(status.st_size) > largest) TooLarge(_path, largest);
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_file, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", _path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Flush() const {
        // EINVAL: this file system has nothing to flush for such a file.
        if (fsync(_file) != 0 && errno != EINVAL) Fail("flush", _path);
    }

private:
    std::string _path;
    int _file;
};

// Write's temporary files are named "<file>.velmars-<thread id>.tmp": a name of the game's own, so that tidying up
// takes no other program's file, even in a folder that others share.
constexpr std::string_view TemporaryMark = ".velmars-", TemporaryEnding = ".tmp";

std::optional<std::string> WriterOf(std::string_view name) {
    if (!name.ends_with(TemporaryEnding)) return std::nullopt;
    name.remove_suffix(TemporaryEnding.size());
    const size_t mark = name.rfind(TemporaryMark);
    if (mark == name.npos || mark == 0) return std::nullopt;
    const std::string_view id = name.substr(mark + TemporaryMark.size());
    if (id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::string(id);
}

std::string TemporaryNameFor(const std::string& path) {
    return fmt::format("{}{}{}{}", path, TemporaryMark, gettid(), TemporaryEnding);
}

std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

void WriteNow(const std::string& path, std::string_view bytes);

// The one thread that does the work asked of WriteLater, AppendLater and WorkLater, in order. It finishes what was
// asked before the program ends.
class Writer {
public:
    ~Writer() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _changed.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Ask(std::vector<std::string> paths, std::function<void()> work, Files::WriteDone done) {
        {
            const std::scoped_lock lock(_mutex);
            if (!_thread.joinable()) _thread = std::thread([this] { Work(); });
            _asked.push_back({std::move(paths), std::move(work), std::move(done), {}});
        }
        _changed.notify_all();
    }

    // Every work asked so far on a file or folder that `concerns` names is done, or has failed; all of it when it is
    // empty.
    void Wait(const std::function<bool(const std::string&)>& concerns = {}) {
        std::unique_lock lock(_mutex);
        if (std::this_thread::get_id() == _thread.get_id()) return;
        const auto touches = [&](const std::vector<std::string>& paths) {
            return std::ranges::any_of(paths, concerns);
        };
        _changed.wait(lock, [&] {
            if (!concerns) return _asked.empty() && !_isWriting;
            if (_isWriting && touches(_writing)) return false;
            return std::ranges::none_of(_asked, [&](const Job& job) { return touches(job.paths); });
        });
    }

    // Takes the finished writes, for the asking thread to call back.
    std::deque<std::pair<Files::WriteDone, std::optional<std::string>>> TakeFinished() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_finished, {});
    }

    bool IsIdle() {
        const std::scoped_lock lock(_mutex);
        return _asked.empty() && !_isWriting && _finished.empty();
    }

private:
    struct Job {
        std::vector<std::string> paths;
        std::function<void()> work;
        Files::WriteDone done;
        std::optional<std::string> error;
    };

    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _isEnding || !_asked.empty(); });
            if (_asked.empty()) return;
            Job job = std::move(_asked.front());
            _asked.pop_front();
            _isWriting = true;
            _writing = job.paths;
            lock.unlock();
            try {
                job.work();
            } catch (const std::exception& error) {
                job.error = error.what();
            }
            // What the work held goes here, not while the game's thread may be waiting for the lock.
            job.work = nullptr;
            lock.lock();
            _isWriting = false;
            if (job.done) _finished.emplace_back(std::move(job.done), std::move(job.error));
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _asked;
    std::deque<std::pair<Files::WriteDone, std::optional<std::string>>> _finished;
    std::vector<std::string> _writing;
    bool _isWriting = false, _isEnding = false;
    std::thread _thread;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

std::string Normal(const std::string& path) {
    std::string normal = fs::path(path).lexically_normal().native();
    if (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
    return normal;
}

// For a file, or a folder and all below it, and for work on a folder that holds it.
void WaitForWrites(const std::string& path) {
    const std::string file = Normal(path);
    TheWriter().Wait([&](const std::string& written) {
        const std::string other = Normal(written);
        return other == file || other.starts_with(file + '/') || file.starts_with(other + '/');
    });
}

void WriteNow(const std::string& path, std::string_view bytes) {
    Files::CreateFolders(FolderOf(path));
    const std::string temporary = TemporaryNameFor(path);
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Flush();
        Tell(Files::WriteStep::Flushed, path);
        if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    Tell(Files::WriteStep::Renamed, path);
    OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Flush();
}
}  // namespace

bool Files::Exists(const std::string& path) {
    WaitForWrites(path);
    std::error_code ignored;
    return fs::exists(path, ignored) && !fs::is_directory(path, ignored);
}

bool Files::IsFolder(const std::string& path) {
    WaitForWrites(path);
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool Files::IsTaken(const std::string& path) {
    WaitForWrites(path);
    std::error_code unknown;
    const fs::file_type type = fs::symlink_status(path, unknown).type();
    // Neither there nor free: in a folder that cannot be entered, or under a name longer than the system takes.
    if (type == fs::file_type::none) Fail("look at", path, unknown.value());
    return type != fs::file_type::not_found;
}

std::string Files::Read(const std::string& path, size_t largest) {
    WaitForWrites(path);
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular(largest);
    return file.ReadAll(largest);
}

void Files::Write(const std::string& path, std::string_view bytes) {
    // After the writes asked before it, so that an older one cannot land on top of this one.
    WaitForWrites(path);
    WriteNow(path, bytes);
}

void Files::WriteLater(const std::string& path, std::string bytes, WriteDone done) {
    TheWriter().Ask(
        {path}, [path, bytes = std::move(bytes)] { WriteNow(path, bytes); }, std::move(done));
}

void Files::AppendLater(const std::string& path, std::string bytes, WriteDone done) {
    TheWriter().Ask(
        {path},
        [path, bytes = std::move(bytes)] {
            Files::CreateFolders(FolderOf(path));
            OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
        },
        std::move(done));
}

void Files::WorkLater(std::vector<std::string> paths, std::function<void()> work, WriteDone done) {
    TheWriter().Ask(std::move(paths), std::move(work), std::move(done));
}

void Files::WatchWrites(std::function<void(WriteStep, const std::string&)> watchWith) {
    const std::scoped_lock lock(watchMutex);
    watch = std::move(watchWith);
}

void Files::CollectWrites() {
    for (auto& [done, error] : TheWriter().TakeFinished()) done(error);
}

void Files::WaitUntilWritten() { TheWriter().Wait(); }

void Files::FinishWrites() {
    Writer& writer = TheWriter();
    while (!writer.IsIdle()) {
        writer.Wait();
        CollectWrites();
    }
}

void Files::Delete(const std::string& path) {
    WaitForWrites(path);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void Files::CreateFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error.value());
}

namespace {
// "<path>.damaged", else "<path>.damaged2" and so on: the first free name, or the first that `fits`. A name that
// cannot be looked at throws, and so does a file that has been kept more often than anyone would look through.
std::string KeptName(const std::string& path, const std::function<bool(const std::string&)>& fits = {}) {
    constexpr int MostKept = 1000;
    for (int number = 1; number <= MostKept; ++number) {
        const std::string kept = number == 1 ? path + ".damaged" : fmt::format("{}.damaged{}", path, number);
        if (!Files::IsTaken(kept) || (fits && fits(kept))) return kept;
    }
    throw FileError(fmt::format("cannot keep {}: it is kept {} times already", path, MostKept));
}
}  // namespace

std::string Files::SetAside(const std::string& path) {
    WaitForWrites(path);
    const std::string kept = KeptName(path);
    if (rename(path.c_str(), kept.c_str()) != 0) Fail("set aside", path);
    return kept;
}

std::string Files::KeepCopy(const std::string& path, std::string_view bytes) {
    const std::string kept = KeptName(path, [&](const std::string& name) {
        try {
            return Exists(name) && Read(name, bytes.size()) == bytes;
        } catch (const FileError&) {
            return false;
        }
    });
    if (!Exists(kept)) Write(kept, bytes);
    return kept;
}

std::vector<std::string> Files::List(const std::string& folder) {
    WaitForWrites(folder);
    std::vector<std::string> files;
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) return files;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", folder, error.code().value());
    }
    std::ranges::sort(files);
    return files;
}

int Files::RemoveUnfinishedWrites(const std::string& folder, bool below) {
    WaitForWrites(folder);
    int removed = 0;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!below) entry.disable_recursion_pending();
        std::error_code unreadable;
        if (!entry->is_regular_file(unreadable)) continue;
        const auto writer = WriterOf(entry->path().filename().native());
        if (!writer) continue;
        // A thread's id is listed in /proc, the same as a process's, while it runs. Another game on the same home
        // may be in the middle of a write.
        std::error_code unknown;
        if (fs::exists("/proc/" + *writer, unknown) || unknown) continue;
        if (unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

FileLock::FileLock(const std::string& path) : _file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (_file < 0) Fail("open", path);
    while (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        std::string holder(32, '\0');
        const ssize_t count = pread(_file, holder.data(), holder.size(), 0);
        holder.resize(std::max<ssize_t>(count, 0));
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\0')) holder.pop_back();
        close(_file);
        if (error != EWOULDBLOCK) Fail("lock", path, error);
        throw HeldError(holder.empty() ? fmt::format("{} is locked", path)
                                       : fmt::format("{} is locked by process {}", path, holder));
    }
    // Should this fail, the lock holds all the same: only its holder's name is missing.
    const std::string holder = fmt::format("{}\n", getpid());
    if (ftruncate(_file, 0) == 0) static_cast<void>(pwrite(_file, holder.data(), holder.size(), 0));
}

FileLock::~FileLock() { close(_file); }

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "velmars-XXXXXX") {
    if (!mkdtemp(_path.data())) Fail("create the folder", _path);
}

TemporaryFolder::~TemporaryFolder() {
    // Not from under a write that is still under way.
    WaitForWrites(_path);
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}
