#pragma once

#include <string>

#include "engine/scene/component.h"

class Animator;
class SpriteRenderer;

// A figure of the story who stands in a section and keeps facing the player. Patrols borrow the room without it.
class CutsceneCharaceterController : public Component {
public:
    static void Describe(TypeInfo<CutsceneCharaceterController>& type);

    void PlayAnimation(const std::string& animationName);

private:
    void OnStart() override;
    void Update() override;

    Ref<Animator> _animator;
    Ref<SpriteRenderer> _sprite;

    Ref<SceneObject> _player;
};
