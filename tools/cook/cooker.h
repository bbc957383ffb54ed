#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The cook turns the text sources under assets/ into what the game loads. Each kind of source registers a Cooker in its
// own .cpp; the cook runs the jobs whose inputs changed, in parallel, and removes outputs that nothing makes any more.
//
//     REGISTER_COOKER(Tunes) {
//         for (const auto& source : plan.Sources("audio/music", ".abc"))
//             plan.Add({.inputs = {source}, .version = 1, .run = [source](const CookContext& cook) {
//                 cook.Write(std::filesystem::path(source).replace_extension(".ogg"), Render(cook.Read(source)));
//             }});
//     }

// What a running job may touch. Sources are named from the assets folder, outputs from the cooked folder.
class CookContext {
public:
    CookContext(std::filesystem::path assets, std::filesystem::path staging, std::filesystem::path scratch);

    std::filesystem::path Source(const std::filesystem::path& source) const { return _assets / source; }
    std::string Read(const std::filesystem::path& source) const;

    // Where to put an output that another program writes. Its folder exists; it is moved into place on success.
    std::filesystem::path Output(const std::filesystem::path& output) const;
    void Write(const std::filesystem::path& output, std::string_view bytes) const;

    // A place for an intermediate file, removed after the job.
    std::filesystem::path Scratch(const std::filesystem::path& name) const { return _scratch / name; }

    // Runs a program without a shell and returns all it printed. Throws, with that text, when it fails.
    std::string Run(const std::vector<std::string>& command) const;

private:
    std::filesystem::path _assets, _staging, _scratch;
};

// One unit of work. It runs on any thread, and reports failure by throwing; the message is printed after its name.
struct CookJob {
    std::vector<std::filesystem::path> inputs;  // Every source it reads: it runs again when one's content changes.
    int version = 1;                            // Raise it when the same inputs should give another output.
    std::function<void(const CookContext&)> run;
    std::string name = {};  // Unique among the cooker's jobs; by default the first input.
};

// Collects the jobs of one run. Planning happens on every build, so it lists files and does not parse them.
class CookPlan {
public:
    explicit CookPlan(std::filesystem::path assets) : _assets(std::move(assets)) {}

    // The files with this extension anywhere under a folder of the assets (which need not exist), sorted.
    std::vector<std::filesystem::path> Sources(const std::filesystem::path& folder, std::string_view extension) const;
    void Add(CookJob job);
    const std::vector<CookJob>& Jobs() const { return _jobs; }

private:
    std::filesystem::path _assets;
    std::vector<CookJob> _jobs;
};

struct Cooker {
    std::string name;
    void (*plan)(CookPlan&);
};

bool RegisterCooker(Cooker cooker);
const std::vector<Cooker>& Cookers();

#define REGISTER_COOKER(Name)                                                                  \
    static void Plan##Name(CookPlan& plan);                                                    \
    [[maybe_unused]] static const bool registered##Name = RegisterCooker({#Name, Plan##Name}); \
    static void Plan##Name(CookPlan& plan)

// Whole-file helpers; both throw on failure.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
