#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset.h"
#include "engine/core/json.h"

// A way from one state to another, open while all its conditions hold.
struct AnimatorTransition {
    // Long enough to hide the seam between two poses, too short to be felt as lag.
    static constexpr float DefaultFade = 0.08f;

    struct Condition {
        enum class ETest { Equal, NotEqual, Less, Greater };

        int parameter = 0;
        ETest test = ETest::NotEqual;
        float value = 0;
    };

    std::vector<int> from;  // empty for any state
    std::vector<int> except;
    int to = 0;
    std::vector<Condition> conditions;
    float exitTime = 0;  // the part of the clip that must have played
    float fade = 0;
};

// Tracks that follow a parameter in place of the clock, on top of whichever clip is playing.
struct DrivenTracks {
    int parameter = 0;
    std::vector<AnimationTrack> tracks;
};

// A controller as the Animator uses it, with every name turned into an index. Each clip is a state; the first is
// where an animator starts.
struct AnimatorGraph {
    std::vector<AnimatedProperty> properties;
    std::vector<std::string> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    std::vector<DrivenTracks> driven;

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;
};

// The data asset that holds an Animator's clips and the transitions between them (see docs/animation.md). One that
// names a base is an override controller: it is the base with some clips and parts of the pose exchanged.
class AnimatorController : public Asset {
public:
    static void Describe(TypeInfo<AnimatorController>& type);

    const AnimatorGraph& Graph() const { return _graph; }
    // The controller at the end of the chain of bases.
    Ref<const AnimatorController> Root() const { return _root; }

private:
    void OnLoaded() override;

    Ref<AnimatorController> _base;
    Json _pose;
    Json _clips;
    Json _transitions;
    Json _driven;

    Ref<const AnimatorController> _root;
    AnimatorGraph _graph;
};
