/*
 * Works out how long a tune lasts by walking its MIDI events and adding up the time between them.
 * MidiLength reads the header, then passes each track's chunk to ReadTrack, which returns ticks
 * and puts tempos into a set shared by all tracks. The ticks become seconds only at the end, when
 * the single tempo is known.
 */
#include "midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace {

// A cursor over bytes that the caller keeps alive; every read moves it on.
class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }

    // The one bounds check: all other reads go through here, so a short file throws instead of
    // being read past its end.
    std::string_view Take(size_t count) {
        if (count > _rest.size()) throw std::runtime_error("the MIDI file is cut short");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    uint32_t Number(size_t size) {
        uint32_t value = 0;
        // Highest byte first: 01 e0 gives 480.
        for (unsigned char byte : Take(size)) value = value << 8 | byte;
        return value;
    }

    uint32_t VariableNumber() {
        for (uint32_t value = 0;;) {
            const uint32_t byte = Number(1);
            // Seven bits a byte, with the top bit set on all but the last: 83 60 gives 3 * 128 +
            // 96 = 480.
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    MidiReader Chunk() {
        // Skips the chunk's type. The length and the body follow, and the body gets a reader of
        // its own.
        Take(4);
        return MidiReader(Take(Number(4)));
    }

private:
    std::string_view _rest;
};

// Gives the track's length in ticks and collects its tempos, in microseconds a beat.
uint32_t ReadTrack(MidiReader track, std::set<uint32_t>& tempos) {
    constexpr uint32_t Meta = 0xff, SetTempo = 0x51, ProgramChange = 0xc, ChannelPressure = 0xd;
    uint32_t ticks = 0;
    while (!track.AtEnd()) {
        ticks += track.VariableNumber();
        // abc2midi spells out every status byte and writes no system messages.
        const uint32_t status = track.Number(1);
        if (status == Meta) {
            const uint32_t type = track.Number(1);
            // A separate reader for the data, so the track moves past the whole event even when
            // its content is ignored.
            MidiReader data(track.Take(track.VariableNumber()));
            if (type == SetTempo) tempos.insert(data.Number(3));
        } else {
            // The upper four bits tell the kind of message, the lower four the channel. These two
            // kinds carry one data byte, the other channel messages two.
            track.Take(status >> 4 == ProgramChange || status >> 4 == ChannelPressure ? 1 : 2);
        }
    }
    return ticks;
}

}  // namespace

double MidiLength(std::string_view bytes) {
    MidiReader file(bytes);
    MidiReader header = file.Chunk();
    // Skips the format and the number of tracks.
    header.Take(4);
    const double ticksPerBeat = header.Number(2);

    // A set, so that the same tempo repeated in several tracks still counts as one.
    std::set<uint32_t> tempos;
    uint32_t ticks = 0;
    while (!file.AtEnd()) ticks = std::max(ticks, ReadTrack(file.Chunk(), tempos));
    if (tempos.size() != 1) throw std::runtime_error("a tune must keep one tempo");

    // abc2midi pads each track with a few ticks, which rounding to half beats takes off again.
    const double beats = std::round(2 * ticks / ticksPerBeat) / 2;
    // 3845 ticks at 480 a beat round to 8 beats; at 500000 microseconds each, that is 4 seconds.
    return beats * *tempos.begin() / 1e6;
}
