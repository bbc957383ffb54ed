/*
 * Fills an AnimatorGraph from JSON sections, turning names of states, properties and parameters
 * into indexes. Each section goes through Within, which keeps the place for messages, and then
 * through the member and item loops to the functions that read one clip, transition or group.
 * Pose, clips and driven groups share ReadTrack, which registers properties as it meets them. The
 * lists of states, properties and parameters only grow here, so indexes taken earlier, a base's
 * included, stay valid. ReadClips has to run before ReadTransitions, which looks states up but
 * does not add them.
 */
#include "engine/animation/graph_reader.h"

#include "engine/animation/track_name.h"
#include "engine/text/format.h"
#include "engine/text/utf8.h"

namespace {

using EKind = AnimatedProperty::EKind;
using ETest = AnimatorTransition::Condition::ETest;

// Throws at the first key outside `known`, which drops the whole entry: a transition with a
// misspelt key is not added at all.
void RejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.AsObject()) {
        if (std::ranges::count(known, key) == 0) throw JsonError(Format("unknown field \"{0}\"", key));
    }
}

float NumberOr(const Json& object, std::string_view key, float fallback) {
    const Json* number = object.Find(key);
    return number ? number->AsFloat() : fallback;
}

const Type& ReadTypeName(const std::string& name) {
    const Type* type = Type::Find(name);
    if (!type) throw JsonError(Format("there is no class \"{0}\"", name));
    return *type;
}

// Keeps one track per property, the last one given. A clip made "like" another thus replaces the
// tracks it names and inherits the rest.
void SetTracks(std::vector<AnimationTrack>& tracks, const std::vector<AnimationTrack>& added) {
    for (const AnimationTrack& track : added) {
        std::erase_if(tracks, [&](const AnimationTrack& old) { return old.property == track.property; });
        tracks.push_back(track);
    }
}

}  // namespace

GraphReader::GraphReader(AnimatorGraph& graph, std::string file)
    : _graph(graph), _reader(Reader::Rules::Content, std::move(file)) {}

// Null counts as absent, so a null member changes nothing. A JsonError ends only the innermost
// step around it: it is reported there, Leave still matches Enter, and the loops below go on with
// the next entry.
void GraphReader::Within(const std::string& step, const Json& json, const std::function<void()>& read) {
    if (json.IsNull()) return;
    _reader.Enter(step);
    try {
        read();
    } catch (const JsonError& error) {
        _reader.Report(json, error.what());
    }
    _reader.Leave();
}

void GraphReader::ForEachMember(const Json& object, const Visitor& visit) {
    for (const Json::Member& member : object.AsObject()) {
        Within(member.key, member.value, [&] { visit(member.key, member.value); });
    }
}

void GraphReader::ForEachItem(const Json& list, const std::function<void(const Json&)>& visit) {
    const auto& items = list.Items();
    for (size_t i = 0; i < items.size(); ++i) Within(std::to_string(i), items[i], [&] { visit(items[i]); });
}

void GraphReader::ReadPose(const Json& pose) {
    Within("pose", pose, [&] {
        ForEachMember(pose, [&](const std::string& name, const Json& value) {
            // The value is wrapped as a list with a single key, so that [1, 2] for a position is
            // one key with two numbers and not two keys.
            for (const AnimationTrack& track : ReadTrack(name, Json::Array{value}, {})) {
                _graph.properties[track.property].posed = track.curve.Evaluate(0);
            }
        });
    });
}

void GraphReader::ReadClips(const Json& clips) {
    Within("clips", clips, [&] {
        // Every state is named before any is read, since "next" may point ahead.
        for (const auto& [name, json] : clips.AsObject()) {
            // A name known from the base keeps its index, so inherited transitions still lead to
            // it; a new name goes to the end.
            if (!_graph.FindState(name)) _graph.clips.emplace_back().name = name;
        }
        ForEachMember(clips,
                      [&](const std::string& name, const Json& json) { ReadClip(*_graph.FindState(name), json); });
    });
}

// Builds the clip aside and then replaces the slot whole, so an inherited clip leaves nothing
// behind unless "like" names it, which may be the clip's own name. The model is copied as it
// stands at that moment, so one from the same section must be read before the clips that are like
// it.
void GraphReader::ReadClip(int state, const Json& json) {
    const Json* model = json.Find("like");
    AnimationClip clip = model ? _graph.clips[ReadState(*model)] : AnimationClip{};
    clip.name = _graph.clips[state].name;
    // Loop, length and ease are read ahead of the other members because every track needs them,
    // wherever they stand in the object.
    if (const Json* loop = json.Find("loop")) clip.loops = loop->AsBool();
    Timing timing{.length = NumberOr(json, "length", clip.length), .loops = clip.loops};
    if (const Json* ease = json.Find("ease")) Codec<EEase>::Read(timing.ease.emplace(), *ease, _reader);

    ForEachMember(json, [&](const std::string& key, const Json& value) {
        if (key == "next") {
            clip.next = ReadState(value);
        } else if (key == "calls") {
            // Calls and behaviours are added to those copied from the model, whereas tracks
            // replace theirs.
            ForEachItem(value, [&](const Json& call) { clip.calls.push_back(ReadCall(call)); });
        } else if (key == "behaviours") {
            ForEachItem(value, [&](const Json& name) { clip.behaviours.push_back(&ReadTypeName(name.AsString())); });
        } else if (key != "like" && key != "loop" && key != "length" && key != "ease") {
            // Any key left over is taken for a track name, so a misspelt setting ends up as an
            // error from ParseTrackName.
            SetTracks(clip.tracks, ReadTrack(key, value, timing));
        }
    });

    // The next line takes the last call for the latest one. A stable sort also keeps calls at the
    // same time in the order they were added.
    std::ranges::stable_sort(clip.calls, {}, &AnimationCall::time);
    // The given length is only a minimum: with length 1, a last call at 1.5 and a track that ends
    // at 1.2, the clip lasts 1.5.
    clip.length = std::max(timing.length, clip.calls.empty() ? 0 : clip.calls.back().time);
    for (const AnimationTrack& track : clip.tracks) clip.length = std::max(clip.length, track.curve.EndTime());
    _graph.clips[state] = std::move(clip);
}

// Makes one track per channel, each from its own pass over the same keys. `timing` is a copy, so
// shortening it here affects neither the other tracks nor the clip's length.
std::vector<AnimationTrack> GraphReader::ReadTrack(const std::string& name, const Json& keys, Timing timing) {
    const std::vector<AnimatedProperty> channels = ParseTrackName(name);
    const bool isSmooth = channels.front().IsSmooth();
    // Four pictures over a length of 1 get 1 - 1/4 = 0.75 for their keys, which leaves the last
    // quarter to the last picture.
    if (!isSmooth && keys.IsArray() && keys.Items().size() > 1) {
        // A list of pictures or flags: the last one has its share of the time too.
        timing.length -= timing.length / static_cast<float>(keys.Items().size());
    }

    std::vector<AnimationTrack> tracks;
    for (const AnimatedProperty& channel : channels) {
        const int property = AddProperty(channel);
        std::vector<AnimationCurve::Key> curve;
        AnimationCurve::ReadKeys(keys, timing.length, [&](AnimationCurve::Key key, const Json& value) {
            if (value.IsArray() && isSmooth && value.Items().size() != channels.size()) {
                throw JsonError(Format("expected {0} numbers in each key", channels.size()));
            }
            const bool isSplit = value.IsArray() && isSmooth;
            // The number of finished tracks is also the index of the present channel: for a color
            // key of [1, 0.5, 0, 1] the second pass takes 0.5. A key that is not a list goes to
            // every channel, so a scale of 2 sets both x and y.
            key.value = ReadValue(_graph.properties[property], isSplit ? value.Items()[tracks.size()] : value);
            // Pictures and flags cannot be blended, so they step whatever ease is written.
            // Otherwise a key's own ease comes before the clip's.
            key.ease = !isSmooth ? EEase::Step : key.ease ? key.ease : timing.ease;
            curve.push_back(key);
        });
        tracks.push_back({property, AnimationCurve(std::move(curve), timing.loops)});
    }
    return tracks;
}

float GraphReader::ReadValue(AnimatedProperty& property, const Json& json) {
    switch (property.kind) {
        case EKind::Active:
        case EKind::Bool: return json.AsBool() ? 1 : 0;
        case EKind::Integer: return static_cast<float>(json.AsInteger());
        case EKind::Choice: {
            const ValueType& type = *property.field->type;
            const std::shared_ptr<void> choice = type.make();
            type.read(choice.get(), json, _reader);
            // The curve can hold only numbers, so the value is kept in the property and the curve
            // gets its index. Appending leaves the indexes in earlier curves valid.
            property.choices.push_back(choice);
            return static_cast<float>(property.choices.size() - 1);
        }
        default: break;
    }
    // A place such as "x" has no field, so that is tested before the field's type is asked for.
    // Only a Color may be written as a string; each channel then picks its own part, 3 being the
    // alpha.
    if (!json.IsString() || !property.field || *property.field->type->id != typeid(Color)) return json.AsFloat();
    Color color;
    Codec<Color>::Read(color, json, _reader);
    return Vec4(color.r, color.g, color.b, color.a)[property.channel];
}

AnimationCall GraphReader::ReadCall(const Json& json) {
    RejectUnknownKeys(json, {"at", "target", "call", "with"});
    const Json* target = json.Find("target");
    const Json* with = json.Find("with");
    AnimationCall call{NumberOr(json, "at", 0), target ? target->AsString() : "",
                       NamedCall(json.At("call").AsString(), with ? *with : Json(), _reader)};
    // A target of "Lamp?" becomes the path "Lamp" with isOptional set.
    call.isOptional = call.path.ends_with('?');
    if (call.isOptional) call.path.pop_back();
    return call;
}

void GraphReader::ReadTransitions(const Json& transitions) {
    Within("transitions", transitions, [&] {
        ForEachItem(transitions, [&](const Json& json) { _graph.transitions.push_back(ReadTransition(json)); });
    });
}

AnimatorTransition GraphReader::ReadTransition(const Json& json) {
    RejectUnknownKeys(json, {"from", "except", "to", "when", "exitTime", "fade"});
    AnimatorTransition transition;
    if (const Json* from = json.Find("from")) transition.from = ReadStates(*from);
    if (const Json* except = json.Find("except")) transition.except = ReadStates(*except);
    transition.to = ReadState(json.At("to"));
    if (const Json* when = json.Find("when")) {
        for (const auto& text : Split(when->AsString(), "&&"))
            transition.conditions.push_back(ReadCondition(Trim(text)));
    }
    // Without conditions a transition waits by default for the whole clip, as it would otherwise
    // be open from the start. With conditions it need not wait.
    transition.exitTime = NumberOr(json, "exitTime", transition.conditions.empty() ? 1 : 0);
    transition.fade = NumberOr(json, "fade", AnimatorTransition::DefaultFade);
    return transition;
}

// "speed>0.5" gives Greater with 0.5, "!grounded" gives Equal with 0, and "grounded" gives
// NotEqual with 0. When the right side is not a number, as in "speed<fast", the text falls through
// to AddParameter, which rejects it for its sign.
AnimatorTransition::Condition GraphReader::ReadCondition(const std::string& text) {
    constexpr std::pair<std::string_view, ETest> Comparisons[] = {
        {"==", ETest::Equal}, {"!=", ETest::NotEqual}, {"<", ETest::Less}, {">", ETest::Greater}};
    for (const auto& [sign, test] : Comparisons) {
        const auto sides = Split(text, sign);
        const auto value = sides.size() == 2 ? ParseFloat(sides[1]) : std::nullopt;
        if (value) return {AddParameter(Trim(sides[0])), test, *value};
    }
    if (text.starts_with('!')) return {AddParameter(Trim(text.substr(1))), ETest::Equal};
    return {AddParameter(text), ETest::NotEqual};
}

void GraphReader::ReadDriven(const Json& driven) {
    Within("driven", driven, [&] {
        ForEachMember(driven, [&](const std::string& parameter, const Json& tracks) {
            DrivenTracks group{AddParameter(parameter), {}};
            ForEachMember(tracks, [&](const std::string& name, const Json& keys) {
                // The parameter takes the place of time, so a length of 1 stands for its values
                // from 0 to 1. Linear ease makes the pose follow it in proportion unless a key
                // says otherwise.
                SetTracks(group.tracks, ReadTrack(name, keys, {.length = 1, .ease = EEase::Linear}));
            });
            // Groups are not merged: one for a parameter that the base drives too is added after
            // the inherited one.
            _graph.driven.push_back(std::move(group));
        });
    });
}

std::vector<int> GraphReader::ReadStates(const Json& json) const {
    if (!json.IsArray()) return {ReadState(json)};
    std::vector<int> states;
    for (const Json& name : json.Items()) states.push_back(ReadState(name));
    return states;
}

int GraphReader::ReadState(const Json& json) const {
    const auto state = _graph.FindState(json.AsString());
    if (!state) throw JsonError(Format("there is no state \"{0}\"", json.AsString()));
    return *state;
}

// Tracks for the same channel of the same target share one index, in whichever clip they stand,
// and SetTracks relies on that. One optional mention makes the property optional for all of them.
int GraphReader::AddProperty(const AnimatedProperty& property) {
    auto& properties = _graph.properties;
    auto found = std::ranges::find_if(properties, [&](const AnimatedProperty& known) {
        return known.path == property.path && known.kind == property.kind && known.channel == property.channel &&
               known.field == property.field;
    });
    if (found == properties.end()) found = properties.insert(found, property);
    found->isOptional |= property.isOptional;
    return static_cast<int>(found - properties.begin());
}

// A parameter exists from its first mention, unlike a state, which "clips" must name.
int GraphReader::AddParameter(const std::string& name) {
    if (name.empty() || name.find_first_of("!<>=&|") != name.npos) {
        throw JsonError(Format("\"{0}\" is neither a parameter nor a comparison with a number", name));
    }
    if (!_graph.FindParameter(name)) _graph.parameters.push_back(name);
    return *_graph.FindParameter(name);
}
