#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/named_call.h"

// One number that clips can key: an axis of a child's place, its active flag, or (one channel of) a described field.
// A field that is no number, such as a sprite, is keyed by its index in `choices`.
struct AnimatedProperty {
    enum class EKind { Position, Rotation, Scale, Active, Float, Integer, Bool, Choice };

    std::string name;  // as the tracks spell it
    std::string path;
    EKind kind = EKind::Float;
    int channel = 0;
    const Type* component = nullptr;
    const FieldInfo* field = nullptr;
    // It is no fault when an animator has no such child.
    bool isOptional = false;
    // What the controller's own pose makes of it.
    std::optional<float> posed{};
    std::vector<std::shared_ptr<void>> choices{};

    // Whether values between two keys make sense.
    bool IsSmooth() const { return kind <= EKind::Scale || kind == EKind::Float; }
    // What a key makes of the value at rest: places are keyed relative to it, everything else outright.
    float Apply(float key, float rest) const {
        return kind == EKind::Scale ? rest * key : kind < EKind::Scale ? rest + key : key;
    }
};

struct AnimationTrack {
    int property = 0;
    AnimationCurve curve;
};

// A described method that is called when the clip passes a time.
struct AnimationCall {
    float time = 0;
    std::string path;
    NamedCall call;
    bool isOptional = false;
};

// One animation, and the animator state of the same name.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loops = false;
    std::optional<int> next;  // the state that follows when the clip is over
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationCall> calls;
    std::vector<const Type*> behaviours;
};
