#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/reflection/reader.h"

// Reads the sections of a controller's file into a graph, which may already hold its base. Each fault is logged with
// its file and place, and the rest is still read.
class GraphReader {
public:
    GraphReader(AnimatorGraph& graph, std::string file);

    void ReadPose(const Json& pose);
    void ReadClips(const Json& clips);
    void ReadTransitions(const Json& transitions);
    void ReadDriven(const Json& driven);

private:
    // What all tracks of a clip have in common.
    struct Timing {
        float length = 0;
        bool loops = false;
        std::optional<EEase> ease{};
    };
    using Visitor = std::function<void(const std::string& key, const Json& value)>;

    void Within(const std::string& step, const Json& json, const std::function<void()>& read);
    void ForEachMember(const Json& object, const Visitor& visit);
    void ForEachItem(const Json& list, const std::function<void(const Json&)>& visit);

    void ReadClip(int state, const Json& json);
    std::vector<AnimationTrack> ReadTrack(const std::string& name, const Json& keys, Timing timing);
    float ReadValue(AnimatedProperty& property, const Json& json);
    AnimationCall ReadCall(const Json& json);
    AnimatorTransition ReadTransition(const Json& json);
    AnimatorTransition::Condition ReadCondition(const std::string& text);
    std::vector<int> ReadStates(const Json& json) const;
    int ReadState(const Json& json) const;

    int AddProperty(const AnimatedProperty& property);
    int AddParameter(const std::string& name);

    AnimatorGraph& _graph;
    Reader _reader;
};
