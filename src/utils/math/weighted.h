#pragma once

#include <ranges>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/text/format.h"
#include "utils/math/qev_random.h"

class SceneObject;
template <class T>
class TypeInfo;

// The index of the weight in which a roll of 0 to their sum falls; -1 when there are none. Rounding can leave a
// remainder at the very top, which goes to the last weight above zero.
template <class Weights>
int IndexOfRoll(Weights&& weights, float roll) {
    int index = 0;
    int lastPositive = -1;
    for (const float weight : weights) {
        roll -= weight;
        if (roll <= 0) return index;
        if (weight > 0) lastPositive = index;
        ++index;
    }
    return lastPositive;
}

template <class T = void>
class Weighted;

// An entry of a list from which one is picked at random, with a chance in proportion to its weight. The static
// functions take any list of such entries.
template <>
class Weighted<void> {
public:
    float Weight() const { return _weight; }

    static float TotalWeight(const auto& list) {
        float total = 0;
        for (const Weighted& entry : list) total += entry._weight;
        return total;
    }
    static float Total(const auto& list) { return TotalWeight(list); }

    // -1 for an empty list.
    static int RandomID(const auto& list) {
        return IndexOfRoll(list | std::views::transform(&Weighted::Weight), TotalWeight(list) * QevRandom::Value());
    }

    // Each entry with its share, as in "{[A,25%], [B,75%]}".
    static std::string ToString(const auto& list) {
        const float total = TotalWeight(list);
        std::string text;
        for (const auto& entry : list) {
            text += Format("{0}[{1},{2}%]", text.empty() ? "" : ", ", entry.ToString(), entry.Weight() * 100 / total);
        }
        return "{" + text + "}";
    }

protected:
    float _weight = 1;
};

// A weighted entry that carries a value.
template <class T>
class Weighted : public Weighted<> {
public:
    Weighted() = default;
    explicit Weighted(T t, float weight = 1) : _t(std::move(t)) { _weight = weight; }

    const T& Value() const { return _t; }

    // The value of a picked entry; T's zero for an empty list.
    static T Random(const auto& list) {
        const int id = RandomID(list);
        return id < 0 ? Zero() : list[id].Value();
    }

    using Weighted<>::ToString;
    std::string ToString() const {
        if constexpr (std::is_same_v<T, Color>) {
            return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", _t.r, _t.g, _t.b, _t.a);
        } else if constexpr (requires { _t->DebugName(); }) {
            return _t ? _t->DebugName() : "NULL";
        } else {
            return ToText(_t);
        }
    }

protected:
    T _t = Zero();

private:
    static T Zero() {
        if constexpr (std::is_same_v<T, Color>) {
            return Color::Clear;
        } else {
            return T();
        }
    }
};

class WeightedColor : public Weighted<Color> {
public:
    static void Describe(TypeInfo<WeightedColor>& type);
    using Weighted<Color>::Weighted;

    // White for an empty list.
    static Color Random(std::span<const WeightedColor> list);
};

class WeightedSceneObject : public Weighted<Ref<SceneObject>> {
public:
    static void Describe(TypeInfo<WeightedSceneObject>& type);
    using Weighted<Ref<SceneObject>>::Weighted;
};
