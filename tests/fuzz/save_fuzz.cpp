#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/system/files.h"
#include "progress/save/player_save.h"
#include "progress/save/save_file.h"
#include "progress/save/save_fixer.h"

// Any text as the save on disk, read the way a start reads it: a text that is no save may be refused, but one that is
// taken must come out of the repair fit to write and to read back.
//
// The game's objects carry no coverage here, so this target tells libFuzzer itself what an input reached: each line
// of the repair's report and each kind of refusal is a feature. An input that makes the repair do something new is
// kept and mutated further.
namespace {
std::unique_ptr<TemporaryFolder> home;
Application* game = nullptr;

constexpr size_t FeatureCount = 1 << 16;
uint8_t features[FeatureCount];
uintptr_t featureTable[2 * FeatureCount];

void Reach(std::string_view what) { ++features[std::hash<std::string_view>()(what) % FeatureCount]; }

// Numbers vary within one kind of line; only the words count.
void ReachEachLine(const std::string& report) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::erase_if(line, [](char letter) { return letter >= '0' && letter <= '9'; });
        Reach(line);
    }
}
}  // namespace

extern "C" {
void __sanitizer_cov_8bit_counters_init(uint8_t* begin, uint8_t* end);
void __sanitizer_cov_pcs_init(const uintptr_t* begin, const uintptr_t* end);

int LLVMFuzzerInitialize(int*, char***) {
    for (size_t index = 0; index < FeatureCount; ++index) featureTable[2 * index] = index + 1;
    __sanitizer_cov_8bit_counters_init(features, features + FeatureCount);
    __sanitizer_cov_pcs_init(featureTable, featureTable + 2 * FeatureCount);

    home = std::make_unique<TemporaryFolder>();
    AppSettings settings;
    settings.home = home->Path();
    settings.headless = true;
    settings.echoLog = false;
    settings.seed = 1;
    settings.startTicks = 639'032'040'000'000'000;
    // Lives until the process ends: libFuzzer leaves by exit().
    game = new Application(settings);
    return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<PlayerSave> save;
    try {
        save = SaveFile::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& error) {
        ReachEachLine(std::string(error.what()).substr(0, 40));
        return 0;
    }
    if (!save) return 0;
    save->OnLoad();
    ReachEachLine(SaveFixer::Fix(save));
    const auto again = SaveFile::FromJson(SaveFile::ToJson(*save, false));
    again->OnLoad();
    SaveFixer::Fix(again);
    return 0;
}
}
