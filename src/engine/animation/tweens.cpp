/*
 * Builds the ready-made tweens: each reads its start value when it begins to move, then writes a
 * new value for each eased progress. Property pairs a getter with a setter, so the same helpers
 * serve position and scale, while colors and material numbers go straight to Tween::To. The
 * object, sprite or material changed is also the tween's target, so the tween ends with it and
 * KillTweens can find it.
 */
#include "engine/animation/tweens.h"

#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"

namespace {

// One of the vectors of an object's place.
struct Property {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Property Position{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property Scale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// Sets the property to path(its start value, progress).
Tween Follow(Ref<SceneObject> object, Property property, float seconds, auto path) {
    return Tween::Drive(*object, seconds, [=] {
        // Read once; each later value is worked out from it, so changes made to the property
        // meanwhile are overwritten.
        const Vec3 start = (*object.*property.get)();
        return Action<float>([=](float progress) { (*object.*property.set)(path(start, progress)); });
    });
}

Tween Whole(Ref<SceneObject> object, Property property, Vec3 end, float seconds) {
    return Follow(object, property, seconds, [=](Vec3 start, float progress) {
        // The last step gives `end` itself, free of rounding. Before that the blend is unclamped,
        // since an ease with overshoot may go past 1.
        return progress == 1 ? end : LerpUnclamped(start, end, progress);
    });
}

// The other axes stay free for other tweens.
Tween OneAxis(Ref<SceneObject> object, Property property, int axis, float end, float seconds) {
    const auto set = [=](float value) {
        // Read afresh at each step, so that TweenScaleX and TweenScaleY can run on one object
        // without undoing each other.
        Vec3 vector = (*object.*property.get)();
        vector[axis] = value;
        (*object.*property.set)(vector);
    };
    return Tween::To(
        *object, [=] { return (*object.*property.get)()[axis]; }, set, end, seconds);
}

Tween Jump(Ref<SceneObject> object, Property property, Vec3 end, float height, int jumps, float seconds) {
    const auto path = [=](Vec3 start, float progress) {
        if (progress == 1) return end;
        // The part of the present jump that is done, from 0 to 1. With 2 jumps, progress 0.25
        // gives 0.5, where 4 * 0.5 * 0.5 = 1 puts the object at full height; progress 0.5 gives 0,
        // a landing. Fewer than 1 jump counts as 1.
        const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
        return LerpUnclamped(start, end, progress) + Vec3(0, height * 4 * arc * (1 - arc), 0);
    };
    // Replaces the default OutQuad; a caller's own SetEase still wins, as it comes later.
    return Follow(object, property, seconds, path).SetEase(EEase::Linear);
}

}  // namespace

Tween TweenPosition(Ref<SceneObject> object, Vec3 end, float seconds) { return Whole(object, Position, end, seconds); }

Tween TweenLocalPosition(Ref<SceneObject> object, Vec3 end, float seconds) {
    return Whole(object, LocalPosition, end, seconds);
}

Tween TweenLocalPositionX(Ref<SceneObject> object, float end, float seconds) {
    return OneAxis(object, LocalPosition, 0, end, seconds);
}

Tween TweenScale(Ref<SceneObject> object, Vec3 end, float seconds) { return Whole(object, Scale, end, seconds); }
Tween TweenScale(Ref<SceneObject> object, float end, float seconds) { return TweenScale(object, Vec3(end), seconds); }
Tween TweenScaleX(Ref<SceneObject> object, float end, float seconds) { return OneAxis(object, Scale, 0, end, seconds); }
Tween TweenScaleY(Ref<SceneObject> object, float end, float seconds) { return OneAxis(object, Scale, 1, end, seconds); }

Tween TweenPunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // At least 2, since the ends are both 0 and a single swing would have no turning point between
    // them.
    const int swings = std::max(2, ToInt(static_cast<float>(vibrato) * seconds));
    // Where the scale turns round, as a part of the punch: out in full, then to and fro, dying away to 0.
    const auto turningPoint = [=](int index) {
        // With 5 swings and elasticity 1 the points are 0, 1, -0.8, 0.6, -0.4, 0. Elasticity 0
        // turns the negative ones into 0, so the scale never passes its start on the other side.
        if (index <= 0 || index >= swings) return 0.f;
        const float reach = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? reach : -reach * Clamp01(elasticity);
    };
    const auto path = [=](Vec3 start, float progress) {
        const float place = progress * static_cast<float>(swings);
        // At progress 1 this equals `swings`; that point and the next are both 0, so the scale
        // ends exactly at its start.
        const int swing = FloorToInt(place);
        return start +
               punch * Lerp(turningPoint(swing), turningPoint(swing + 1), Ease(EEase::InOutSine, Repeat(place, 1)));
    };
    return Follow(object, Scale, seconds, path);
}

Tween TweenJump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds) {
    return Jump(object, Position, end, height, jumps, seconds);
}

Tween TweenLocalJump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds) {
    return Jump(object, LocalPosition, end, height, jumps, seconds);
}

Tween TweenColor(Ref<SpriteRenderer> sprite, Color end, float seconds) {
    return Tween::To(
        *sprite, [=] { return sprite->GetColor(); }, [=](Color color) { sprite->SetColor(color); }, end, seconds);
}

Tween TweenAlpha(Ref<SpriteRenderer> sprite, float end, float seconds) {
    // Changes only the alpha of the present color, so red, green and blue may be changed by others
    // meanwhile.
    const auto set = [=](float alpha) { sprite->SetColor(sprite->GetColor().WithAlpha(alpha)); };
    return Tween::To(
        *sprite, [=] { return sprite->GetColor().a; }, set, end, seconds);
}

Tween TweenFloat(Ref<Material> material, std::string parameter, float end, float seconds) {
    // Both functions keep their own copy of the name, as they run after this call has returned.
    const auto set = [=](float value) { material->SetFloat(parameter, value); };
    return Tween::To(
        *material, [=] { return material->GetFloat(parameter); }, set, end, seconds);
}
