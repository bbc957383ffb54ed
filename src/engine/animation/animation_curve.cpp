/*
 * Turns keys into a smooth or eased curve and reads such keys from JSON. The constructor works out
 * one slope per key in advance, and Evaluate finds the two keys around a time and blends between
 * them, by the later key's ease if it has one and by the slopes otherwise. ReadKeys gives keys
 * their times and leaves the values to its caller.
 */
#include "engine/animation/animation_curve.h"

#include "engine/text/number_format.h"
#include "engine/text/utf8.h"

namespace {

using Key = AnimationCurve::Key;

// The two keys must differ in time, or this divides by zero.
float SlopeBetween(const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); }

// The harmonic mean of the slopes on both sides, which is never steep enough to carry the curve past a key.
float SlopeAt(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

// Reads "0.2 OutBack" as time 0.2 with that ease. The value stays 0 for the caller to fill in.
Key ParseKey(const std::string& text) {
    const auto words = Split(text, ' ', ESplit::SkipEmpty);
    const auto time = words.size() == 1 || words.size() == 2 ? ParseFloat(words[0]) : std::nullopt;
    if (!time || !std::isfinite(*time)) throw JsonError("the key \"" + text + "\" is not a time with an optional ease");
    if (words.size() == 1) return {*time, 0, std::nullopt};
    const auto ease = ParseEnum<EEase>(words[1]);
    if (!ease) throw JsonError("there is no ease \"" + words[1] + "\"");
    return {*time, 0, ease};
}

}  // namespace

// Without a loop the first and last slopes stay 0, so the curve starts and ends flat. Inner slopes
// of 1 and 3 on either side of a key average to 1.5, and a peak or valley gets 0.
AnimationCurve::AnimationCurve(std::vector<Key> keys, bool loops) : _keys(std::move(keys)), _slopes(_keys.size()) {
    if (_keys.size() < 2) return;
    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        _slopes[i] = SlopeAt(SlopeBetween(_keys[i - 1], _keys[i]), SlopeBetween(_keys[i], _keys[i + 1]));
    }
    if (loops) {
        // The last and first keys count as one point of the loop, so both take the slope across
        // the seam.
        _slopes[0] = _slopes[last] =
            SlopeAt(SlopeBetween(_keys[last - 1], _keys[last]), SlopeBetween(_keys[0], _keys[1]));
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here, with the first value.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The search cannot run off the end, as time is below the last key's. It stops at a key
    // strictly later than time, so span is above 0.
    size_t next = 1;
    while (_keys[next].time <= time) ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Rounding in the subtractions can bring t to 1 although time is still short of the key, so
    // the ease gets at most the float just below 1.
    if (to.ease) return LerpUnclamped(from.value, to.value, Ease(*to.ease, std::min(t, std::nextafter(1.f, 0.f))));

    // A cubic Hermite curve: bend adds the slopes at both keys and is 0 at either key, so the
    // values there are met exactly.
    const float bend = t * (1 - t) * ((1 - t) * _slopes[next - 1] - t * _slopes[next]);
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + bend * span;
}

void AnimationCurve::ReadKeys(const Json& json, float length, const std::function<void(Key, const Json&)>& add) {
    if (!json.IsArray() && !json.IsObject()) return add({}, json);
    if (json.IsArray() ? json.Items().empty() : json.AsObject().empty()) throw JsonError("expected at least one key");

    if (json.IsArray()) {
        const auto& values = json.Items();
        if (values.size() > 1 && length <= 0) throw JsonError("a list of keys needs the clip's \"length\"");
        // At least 1, so that a single value lands at time 0 instead of dividing by zero. Three
        // values over a length of 2 land at 0, 1 and 2.
        const float gaps = static_cast<float>(std::max<size_t>(values.size() - 1, 1));
        for (size_t i = 0; i < values.size(); ++i) add({static_cast<float>(i) / gaps * length, 0, {}}, values[i]);
        return;
    }

    float previous = -std::numeric_limits<float>::infinity();
    for (const auto& [text, value] : json.AsObject()) {
        const Key key = ParseKey(text);
        // Equal times are refused as well, since the slopes divide by the time between keys.
        if (key.time <= previous) throw JsonError("the key \"" + text + "\" is out of order");
        previous = key.time;
        add(key, value);
    }
}

void Codec<AnimationCurve>::Read(AnimationCurve& curve, const Json& json, Reader&) {
    std::vector<Key> keys;
    AnimationCurve::ReadKeys(json, 1, [&](Key key, const Json& value) {
        key.value = value.AsFloat();
        keys.push_back(key);
    });
    // Assigned only after the keys are read, so content that throws leaves the curve as it was.
    curve = AnimationCurve(std::move(keys));
}
