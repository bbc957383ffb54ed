/*
 * Parses the one-line text form of a sound layer: a wave, then its notes if it has a pitch, then
 * pairs of an option and a value. SoundLayer::Parse splits the line and passes each word to a
 * smaller parser, and whatever they cannot read ends in Reject, which quotes the word. Glide::At
 * belongs to the other side, giving the pitch at a moment of a glide that was parsed here.
 */
#include "sound_layer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace {

[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
    throw std::invalid_argument("\"" + std::string(word) + "\" is not " + std::string(expected));
}

// Empty pieces are dropped, so doubled spaces do no harm and no piece is empty. The pieces are
// views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin) pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

float ParseNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "5x" is refused, as are negative and infinite values.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
        Reject(word, "a number from 0 up");
    return value;
}

// Hertz, or a note such as "A4", "F#5" or "Bb2".
float ParsePitch(std::string_view word) {
    // A letter's place in this string is its semitone above C: E is 4, G is 7, A is 9. Any other
    // first character means a number in hertz.
    const size_t semitone = std::string_view("C_D_EF_G_A_B").find(word.front());
    if (semitone == std::string_view::npos) {
        const float hertz = ParseNumber(word);
        if (hertz == 0) Reject(word, "a pitch");
        return hertz;
    }
    // 1 for a sharp, -1 for a flat, 0 for neither; the octave starts one character later when
    // there is a sign.
    const int accidental = word.substr(1).starts_with('#') - word.substr(1).starts_with('b');
    const float octave = ParseNumber(word.substr(accidental == 0 ? 1 : 2));
    // Semitones from A4: Bb2 gives -24 + 11 - 1 - 9 = -23, which is about 116.5 Hz.
    const float fromConcertA = (octave - 4) * 12 + static_cast<float>(static_cast<int>(semitone) + accidental - 9);
    return 440 * std::exp2(fromConcertA / 12);
}

Glide ParseGlide(std::string_view word) {
    Glide glide;
    // A rest is a glide without any points.
    if (word == "-") return glide;
    // "A4>A5" gives two points, and a single pitch gives one.
    for (std::string_view point : Split(word, '>')) glide.hertz.push_back(ParsePitch(point));
    return glide;
}

SoundLayer::Wave ParseWave(std::string_view word) {
    using enum SoundLayer::Wave;
    static const std::map<std::string_view, SoundLayer::Wave> waves = {
        {"sine", Sine}, {"tri", Triangle}, {"saw", Saw},     {"square", Square}, {"pulse", Pulse},
        {"bell", Bell}, {"voice", Voice},  {"noise", Noise}, {"rumble", Rumble}, {"crackle", Crackle}};
    const auto found = waves.find(word);
    if (found == waves.end()) Reject(word, "a wave");
    return found->second;
}

// The tables map a name to a member of the layer, so an option of an existing kind needs just one
// more row. Each table has its own parser for the value.
void ParseOption(SoundLayer& layer, std::string_view name, std::string_view value) {
    static const std::map<std::string_view, float SoundLayer::*> numbers = {
        {"for", &SoundLayer::length}, {"at", &SoundLayer::start},         {"step", &SoundLayer::step},
        {"gain", &SoundLayer::gain},  {"each", &SoundLayer::gainPerNote}, {"attack", &SoundLayer::attack},
        {"hold", &SoundLayer::hold},  {"q", &SoundLayer::resonance},      {"drive", &SoundLayer::drive}};
    static const std::map<std::string_view, Glide SoundLayer::*> filters = {
        {"lp", &SoundLayer::lowPass}, {"hp", &SoundLayer::highPass}, {"bp", &SoundLayer::bandPass}};
    static const std::map<std::string_view, Ratio SoundLayer::*> ratios = {
        {"vib", &SoundLayer::vibrato}, {"trem", &SoundLayer::tremolo}, {"fm", &SoundLayer::modulation}};

    if (numbers.contains(name)) {
        layer.*numbers.at(name) = ParseNumber(value);
    } else if (filters.contains(name)) {
        layer.*filters.at(name) = ParseGlide(value);
    } else if (ratios.contains(name)) {
        layer.*ratios.at(name) = Ratio::Parse(value);
    } else if (name == "times") {
        // A fraction is cut off, so 2.7 counts as 2.
        layer.times = static_cast<int>(ParseNumber(value));
    } else if (name == "say") {
        if (value.find_first_not_of("aeiou") != std::string_view::npos) Reject(value, "a row of vowels");
        layer.vowels = value;
    } else {
        Reject(name, "an option of a layer");
    }
}

}  // namespace

// Progress runs from 0 to 1 and the points are spaced evenly in time. The glide must have a point,
// so a rest has to be handled before calling this.
float Glide::At(float progress) const {
    if (hertz.size() == 1) return hertz.front();
    const float position = progress * static_cast<float>(hertz.size() - 1);
    // At progress 1 the position falls on the last point; the limit keeps a following point to
    // read.
    const size_t from = std::min(static_cast<size_t>(position), hertz.size() - 2);
    // Interpolates by ratio, so that the pitch moves evenly to the ear: halfway from 220 to 880 is
    // 440, not 550.
    return hertz[from] * std::pow(hertz[from + 1] / hertz[from], position - static_cast<float>(from));
}

Ratio Ratio::Parse(std::string_view text) {
    const auto halves = Split(text, '/');
    if (halves.size() != 2) Reject(text, "a pair such as 6/0.5");
    return {ParseNumber(halves[0]), ParseNumber(halves[1])};
}

SoundLayer SoundLayer::Parse(std::string_view line) {
    const auto words = Split(line, ' ');
    if (words.empty()) Reject(line, "a layer");

    SoundLayer layer;
    layer.wave = ParseWave(words[0]);
    size_t next = 1;
    if (layer.IsPitched()) {
        if (words.size() < 2) Reject(line, "followed by a pitch");
        // Commas part the notes, and each note may be a glide or a rest.
        for (std::string_view note : Split(words[next++], ',')) layer.notes.push_back(ParseGlide(note));
    } else {
        layer.notes.push_back({{1}});  // Noise has no pitch, but must not read as a rest.
    }
    // A bell's default, set before the options are read so that "fm" can replace it.
    if (layer.wave == Wave::Bell) layer.modulation = {3.5f, 1.2f};

    for (; next < words.size(); next += 2) {
        // Options come in pairs, so a name that ends the line has no value.
        if (next + 1 == words.size()) Reject(words[next], "followed by a value");
        ParseOption(layer, words[next], words[next + 1]);
    }
    // ParseNumber has refused negatives but lets 0 through, which is not allowed for this option.
    if (layer.resonance == 0) Reject("q 0", "a resonance");
    return layer;
}
