#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/reflection/codec.h"

// A number that changes with time, given by keys. Before the first key and after the last it holds still.
//
// In content it is a list of values spread evenly from 0 to 1, such as [0, 1, 0], or values by time, each with an
// optional ease that leads up to it: { "0": 0, "0.2 OutBack": 1, "1": 0 }.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        // Without one, the curve flows through the keys and never overshoots them.
        std::optional<EEase> ease;
    };

    AnimationCurve() = default;
    // The keys must be in order of time. A curve that `loops` flows on from its last key into its first.
    explicit AnimationCurve(std::vector<Key> keys, bool loops = false);

    float Evaluate(float time) const;
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    // Calls `add` with each key of the content form, still without its value. A list is spread over `length`.
    static void ReadKeys(const Json& json, float length, const std::function<void(Key key, const Json& value)>& add);

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
};

template <>
struct Codec<AnimationCurve> {
    static void Read(AnimationCurve& curve, const Json& json, Reader& reader);
};
