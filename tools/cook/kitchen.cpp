/*
 * Brings the output folder up to date with the sources. The cookers plan first; threads then take
 * orders one by one, and each order keeps its earlier outputs, copies them from the cache or runs
 * its job. A key hashed from the job and its inputs names its manifest lines, its cache entry and
 * its work folder. Afterwards a single thread reports errors, deletes outputs that no order made
 * and writes the manifest.
 */
#include "kitchen.h"

#include "cooker.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The outputs of each finished job, by its key. Stored as one "key output" line an output.
using Manifest = std::map<std::string, std::vector<std::string>>;
constexpr const char* ManifestName = ".manifest";

struct Order {
    std::string cooker;
    CookJob job;
    std::string key = {};
    std::vector<std::string> outputs = {};
    std::string error = {};
};

// A missing file gives an empty manifest, so no order is taken as done. The output is the rest of
// the line and may hold spaces.
Manifest ReadManifest(const fs::path& file) {
    Manifest manifest;
    std::ifstream in(file);
    for (std::string key, output; in >> key >> std::ws && std::getline(in, output);) manifest[key].push_back(output);
    return manifest;
}

// Changes whenever anything that decides the job's outputs does.
std::string KeyOf(const Order& order, const fs::path& assets) {
    std::string all = fmt::format("{}\n{}\n{}\n", order.cooker, order.job.name, order.job.version);
    for (const fs::path& input : order.job.inputs) {
        const std::string content = ReadBytes(assets / input);
        // The size marks where a content ends, so text moved from one input to the next changes
        // the key.
        all += fmt::format("{}\n{}\n{}", input.string(), content.size(), content);
    }
    return fmt::format("{:016x}", std::hash<std::string>()(all));
}

void StoreInCache(const fs::path& staging, const fs::path& entry) {
    // Another cook may be storing the same entry, so it appears whole or not at all. Failing only costs time later.
    const fs::path partial = fmt::format("{}.{}", entry.string(), getpid());
    std::error_code error;
    fs::create_directories(partial, error);
    fs::copy(staging, partial, fs::copy_options::recursive, error);
    // Fails when another cook has already put a filled entry there; that one stays, and the line
    // below removes this copy.
    if (!error) fs::rename(partial, entry, error);
    fs::remove_all(partial, error);
}

void Cook(Order& order, const CookFolders& folders, const fs::path& work) {
    const fs::path staging = work / order.key / "out", scratch = work / order.key / "scratch";
    fs::create_directories(staging);
    fs::create_directories(scratch);

    const bool caching = !folders.cache.empty();
    if (caching && fs::is_directory(folders.cache / order.key)) {
        fs::copy(folders.cache / order.key, staging, fs::copy_options::recursive);
    } else {
        order.job.run(CookContext(folders.assets, staging, scratch));
        // Must come before the moves below, which empty staging.
        if (caching) StoreInCache(staging, folders.cache / order.key);
    }

    // Listed in full first, as moving files would change the tree during the walk.
    for (const auto& entry : fs::recursive_directory_iterator(staging))
        if (entry.is_regular_file()) order.outputs.push_back(entry.path().lexically_relative(staging));
    for (const std::string& output : order.outputs) {
        fs::create_directories((folders.out / output).parent_path());
        fs::rename(staging / output, folders.out / output);
    }
    fs::remove_all(work / order.key);
}

void Serve(Order& order, const CookFolders& folders, const Manifest& before, const fs::path& work) {
    // An exception that left a thread would end the whole program, so it becomes the order's
    // error.
    try {
        order.key = KeyOf(order, folders.assets);
        const auto done = before.find(order.key);
        const auto exists = [&](const std::string& output) { return fs::exists(folders.out / output); };
        // A job that made no outputs has no manifest line, so it goes to Cook every time.
        if (done != before.end() && std::ranges::all_of(done->second, exists))
            order.outputs = done->second;
        else
            Cook(order, folders, work);
    } catch (const std::exception& error) {
        order.error = error.what();
        order.outputs.clear();
    }
}

}  // namespace

bool CookAll(const CookFolders& folders) {
    std::vector<Order> orders;
    for (const Cooker& cooker : Cookers()) {
        CookPlan plan(folders.assets);
        cooker.plan(plan);
        for (const CookJob& job : plan.Jobs()) orders.push_back({cooker.name, job});
    }

    // The manifest is away while outputs change, so an interrupted run cannot vouch for a half-replaced folder.
    const Manifest before = ReadManifest(folders.out / ManifestName);
    fs::remove(folders.out / ManifestName);
    const fs::path work = folders.out / ".work";
    fs::remove_all(work);
    {
        // Each index is handed out once, so no two threads serve the same order. The threads are
        // declared after the counter and so join before it goes.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> cooks;
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            cooks.emplace_back([&] {
                for (size_t at = next++; at < orders.size(); at = next++) Serve(orders[at], folders, before, work);
            });
    }
    fs::remove_all(work);

    bool succeeded = true;
    std::string manifest;
    std::set<std::string> made;
    for (Order& order : orders) {
        for (const std::string& output : order.outputs) {
            if (made.insert(output).second)
                manifest += order.key + " " + output + "\n";
            else
                order.error = "another source also makes " + output;
        }
        if (order.error.empty()) continue;
        fmt::print(stderr, "cook: {}: error: {}\n", order.job.name, order.error);
        succeeded = false;
    }
    // A failed order has no outputs, so files it made in an earlier run go too, unless another
    // order made them.
    for (const auto& [key, outputs] : before)
        for (const std::string& output : outputs)
            if (!made.contains(output)) fs::remove(folders.out / output);
    // Written even after errors, so that finished orders need not run again.
    WriteBytes(folders.out / ManifestName, manifest);
    return succeeded;
}
