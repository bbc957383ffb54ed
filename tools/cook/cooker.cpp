/*
 * Keeps the list of cookers, reads and writes whole files, and gives jobs their folders, programs
 * and sources. Cookers add themselves through static constants in their own files. CookContext
 * joins each name to the assets, staging or scratch folder, and CookPlan gathers jobs for its
 * caller to run.
 */
#include "cooker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A static inside a function is made on the first call, so cookers can register in whatever order
// their files are initialized.
std::vector<Cooker>& Registry() {
    static std::vector<Cooker> cookers;
    return cookers;
}

}  // namespace

bool RegisterCooker(Cooker cooker) {
    Registry().push_back(std::move(cooker));
    return true;
}

const std::vector<Cooker>& Cookers() { return Registry(); }

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the end.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

CookContext::CookContext(fs::path assets, fs::path staging, fs::path scratch)
    : _assets(std::move(assets)), _staging(std::move(staging)), _scratch(std::move(scratch)) {}

std::string CookContext::Read(const fs::path& source) const { return ReadBytes(Source(source)); }

fs::path CookContext::Output(const fs::path& output) const {
    fs::path file = _staging / output;
    fs::create_directories(file.parent_path());
    return file;
}

void CookContext::Write(const fs::path& output, std::string_view bytes) const { WriteBytes(Output(output), bytes); }

// Output goes to a file and not a pipe, so a talkative program cannot block on a full one. Each
// run overwrites the same log, so a job must run its programs one at a time.
std::string CookContext::Run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const fs::path log = Scratch("program.log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of standard output, so that errors join it in the same log.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot run " + command.at(0) + ": " + std::strerror(error));

    int status = 0;
    // A program killed by a signal has no exit code and counts as failed.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string printed = ReadBytes(log);
    if (!succeeded) throw std::runtime_error(command.at(0) + " failed: " + printed);
    return printed;
}

std::vector<fs::path> CookPlan::Sources(const fs::path& folder, std::string_view extension) const {
    std::vector<fs::path> sources;
    if (!fs::is_directory(_assets / folder)) return sources;
    for (const auto& entry : fs::recursive_directory_iterator(_assets / folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            sources.push_back(entry.path().lexically_relative(_assets));
    // The directory walk has no fixed order.
    std::ranges::sort(sources);
    return sources;
}

void CookPlan::Add(CookJob job) {
    // Throws std::out_of_range for a job with neither name nor input.
    if (job.name.empty()) job.name = job.inputs.at(0).string();
    _jobs.push_back(std::move(job));
}
