#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

struct RevealParts;
class CanvasGroup;
struct CharacterSave;
class Image;
class Label;
class Material;
class NewCharacterTutorialUnlocker;
class RectTransform;

// The full-screen announcement of a character who has joined the crew: the backdrop fades in, the heading and the
// name slide in, the portrait pops out of a flash, and everything fades away. Made once in the menu and reused.
class NewCharacterAnimation : public Component {
public:
    static void Describe(TypeInfo<NewCharacterAnimation>& type);

    Routine PlayAnimation(Ref<NewCharacterTutorialUnlocker> unlocker, std::shared_ptr<CharacterSave> character);
    // The shared effect of anything that has just been unlocked.
    static Tween UnlockAnimation(Ref<SceneObject> target, Ref<Material> material, float scale);

private:
    void OnCreate() override;
    RevealParts Parts();

    Ref<CanvasGroup> _group;
    Ref<Image> _background;
    Ref<Image> _characterIcon;
    Ref<RectTransform> _labelText;
    Ref<Label> _nameText;
    Ref<Material> _material;

    std::unique_ptr<Material> _ownMaterial;
};
