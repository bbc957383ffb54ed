#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "../cooker.h"
#include "event_list.h"
#include "midi_length.h"
#include "samples.h"

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int Channels = 2;
// The RMS level of a tune's loudest three seconds. Effects must be heard above it.
constexpr float Loudness = 0.085f;
constexpr float FadeOut = 0.8f;

std::string EventPathOf(const std::string& tune) {
    constexpr std::string_view Directive = "%%event ";
    std::istringstream lines(tune);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(Directive)) return line.substr(Directive.size());
    }
    throw std::runtime_error("the tune needs a line such as \"%%event event:/Music/Menu\"");
}

void WriteMidi(const CookContext& cook, const std::filesystem::path& source, const std::string& midi) {
    // abc2midi succeeds whatever it finds, yet a bar of the wrong length puts its voice out of step for good.
    const std::string report = cook.Run({"abc2midi", cook.Source(source), "-o", midi});
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos)
        throw std::runtime_error(report);
}

Samples Perform(const CookContext& cook, const std::string& midi) {
    const std::string raw = cook.Scratch("performance.raw");
    // With the chorus on, this sound font's strings come out three times as loud as they are written.
    cook.Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--chorus", "0", "--sample-rate",
              std::to_string(SampleRate), "--audio-file-type", "raw", "--audio-file-format", "float", "--fast-render",
              raw, SoundFont, midi});
    const std::string bytes = ReadBytes(raw);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void CookTune(const CookContext& cook, const std::filesystem::path& source) {
    SoundEvent event;
    event.path = EventPathOf(cook.Read(source));
    event.kind = SoundEvent::Kind::Music;
    event.files = {std::filesystem::path(source).replace_extension(".ogg")};
    event.loops = true;
    event.fadeOut = FadeOut;

    const std::string midi = cook.Scratch("tune.mid");
    WriteMidi(cook, source, midi);
    const double seconds = MidiLength(ReadBytes(midi));
    event.length = static_cast<float>(seconds);

    Samples samples = Perform(cook, midi);
    FoldIntoLoop(samples, Channels * std::lround(seconds * SampleRate));
    SetLoudness(samples, Loudness, 3 * Channels * SampleRate);

    const std::string wave = cook.Scratch("loop.wav");
    WriteBytes(wave, EncodeWave(samples, Channels));
    // A fixed serial number keeps the output the same from one build to the next.
    cook.Run({"oggenc", "--quiet", "--quality", "4", "--serial", "1", "--output", cook.Output(event.files[0]), wave});
    WriteEventList(cook, source, {event});
}

}  // namespace

REGISTER_COOKER(Tunes) {
    for (const auto& source : plan.Sources("audio/music", ".abc"))
        plan.Add({.inputs = {source}, .run = [source](const CookContext& cook) { CookTune(cook, source); }});
}
